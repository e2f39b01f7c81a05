// Test frame of the preview figures: a dialog of its own with one picture,
// 1003, selected as the drawing target; the display list read back as one
// line per operation; each test's picture written as SVG under the artifacts
// folder for a person to look at.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/model.h"

namespace preview_test {

// One operation as text: kind, points (user units, up to two decimals), then
// the state it was drawn with.
//   line x1,y1 x2,y2 c<colour> w<pen> s<line style>
//   rect x1,y1 x2,y2 c<colour> f<style>.<density>.<direction> w<pen> s<line style>
//   circle x,y r<radius> c.. f.. w.. s..
//   poly x,y x,y ... c.. f.. w.. s..
//   arc x,y r<radius> a<start>+<sweep> c.. w.. s..
//   int x,y <value> c<colour> a<angle>
//   text x,y "<text>" c<colour> a<angle>
std::string describe(const qov::tk::DrawOp& op);
// "x,y" of a point, as in describe().
std::string point(float x, float y);

class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Writes the picture as <artifacts>/preview/<suite>.<test>.svg.
  void TearDown() override;
  // Writes the picture as it stands as <artifacts>/preview/<suite>.<test>.<name>.svg,
  // so that a test of several cases keeps each case's picture.
  void save(const std::string& name) const;

  const std::vector<qov::tk::DrawOp>& ops() const;
  // describe() of every operation, in order.
  std::vector<std::string> drawn() const;
  // describe() of the operations of one kind (qov::tk::DrawKind), in order.
  std::vector<std::string> drawn(qov::tk::DrawKind kind) const;
  // Centres of the circles of radius 12 (bar marks), sorted.
  std::vector<std::string> bars() const;
};

// Every combination of the xs with the ys as "x,y", sorted together with the
// rest of `into` (a grid of bar centres).
void add_grid(std::vector<std::string>& into, const std::vector<float>& xs, const std::vector<float>& ys);

}  // namespace preview_test
