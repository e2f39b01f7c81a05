// The book picture of a beam with anchored side plates (TEXFIGBSP): the
// section centred in the frame whatever its size, ribs only for code 414.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "methods/steel/bspfig.h"
#include "platform/report.h"

namespace {

std::vector<std::string> picture(int code, int b, int h, int apt, int hp, int bs, int ts, int ds) {
  qov::MemoryReport rp;
  int work = 40;
  qov::steel::TEXFIGBSP(rp, code, b, h, work, apt, hp, bs, ts, ds);
  EXPECT_EQ(work, 5);
  return rp.book_records();
}

// Every \put point lies inside the frame (-10 ... 110), and a line ends
// inside it too.
void expect_inside(const std::vector<std::string>& lines) {
  const std::regex put(R"(\\put\(\s*(-?\d+),\s*(-?\d+)\)\{\\line\((-?\d),(-?\d)\)\{\s*(\d+)\}\})");
  for (const std::string& l : lines) {
    std::smatch m;
    if (!std::regex_search(l, m, put)) continue;
    const int x = std::stoi(m[1]), y = std::stoi(m[2]), dx = std::stoi(m[3]), dy = std::stoi(m[4]);
    const int n = std::stoi(m[5]);
    EXPECT_GE(std::min(x, x + dx * n), -10) << l;
    EXPECT_LE(std::max(x, x + dx * n), 110) << l;
    EXPECT_GE(std::min(y, y + dy * n), -10) << l;
    EXPECT_LE(std::max(y, y + dy * n), 110) << l;
  }
}

// 200 x 500 at 0.1: B 20, H 50; the outline from (40, 75) across 20, down 50.
TEST(Texfigbsp, SectionCentredOnTheFrame) {
  auto lines = picture(414, 200, 500, 50, 400, 60, 8, 40);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], R"(\begin{picture}(120,120)(-10,-10))");
  EXPECT_EQ(lines[2], R"(\put(  40,  75){\line(1,0){ 20}})");
  EXPECT_EQ(lines[3], R"(\put(  60,  75){\line(0,-1){ 50}})");
  // Plates from 5 below the top, 40 long; ribs 4 below the top, 6 + 1 long.
  EXPECT_NE(std::find(lines.begin(), lines.end(), R"(\put(  38,  70){\line(0,-1){ 40}})"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), R"(\put(  38,  71){\line(-1,0){  7}})"), lines.end());
  EXPECT_EQ(lines.back(), R"(\ \\[9pt])");
  expect_inside(lines);
}

TEST(Texfigbsp, NoRibsBut414) {
  for (const std::string& l : picture(415, 200, 500, 50, 400, 60, 8, 40))
    EXPECT_EQ(l.find(R"({\line(-1,0){  7}})"), std::string::npos) << l;
}

// Wide sections and long ribs stay within the frame.
TEST(Texfigbsp, LargeSectionsAndRibsStayInTheFrame) {
  expect_inside(picture(414, 800, 300, 20, 260, 2000, 8, 30));
  expect_inside(picture(414, 999999, 600, 20, 560, 999999, 8, 30));
  expect_inside(picture(414, 900, 600, 50, 500, 100, 10, 60));
}

}  // namespace
