#include "book/texfigpc.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "book/book_file.h"

using qov::book::TEXFIGPC;

namespace {

struct Args {
  int kind, b, h, bf, hf, fd, lv;
  float asb, tp;
};

std::vector<std::string> figpc(const Args& a, int* scratch_out = nullptr) {
  return book_lines([&](qov::Report& rp) {
    int scratch = 40;
    TEXFIGPC(rp, a.kind, a.b, a.h, a.bf, a.hf, a.fd, scratch, a.lv, a.asb, a.tp);
    if (scratch_out) *scratch_out = scratch;
  });
}

int count_dots(const std::vector<std::string>& lines) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("\\circle*{") != std::string::npos;
  }));
}

// Every segment of the outline (the records after "\thicklines" up to the
// first bar) starts where the one before it ended, and the last ends where
// the first began.
void expect_closed_outline(const std::vector<std::string>& lines, std::size_t count) {
  std::vector<std::string> outline;
  for (std::size_t i = 2; i < lines.size() && lines[i].find("\\circle*") == std::string::npos; ++i)
    outline.push_back(lines[i]);
  auto segs = segments(outline);
  ASSERT_EQ(segs.size(), count);
  for (std::size_t k = 0; k < segs.size(); ++k) {
    const Seg& next = segs[(k + 1) % segs.size()];
    EXPECT_GT(segs[k].len, 0) << outline[k];
    EXPECT_EQ(segs[k].x2(), next.x) << outline[k];
    EXPECT_EQ(segs[k].y2(), next.y) << outline[k];
  }
}

}  // namespace

TEST(BeamFlexureFigure, TBeamWithBondedPlate) {
  // b = 250, h = 500, b'f = 600, h'f = 100, kind 405: the largest of 250,
  // 500 and 250 + 600 = 850 exceeds 800, S = float(100/1150) = 0.0869565;
  // W = trunc(21.74) = 21, H = trunc(43.48) = 43, w2 = 10,
  // xc = trunc(50 - 10.87) = 39, yb = trunc(50 - 21.74) = 28,
  // BF = trunc(52.17) = 52, bf2 = 26, HF = trunc(8.70) = 8.
  int scratch = 0;
  auto lines = figpc({405, 250, 500, 600, 100, 0, 0, 0.0f, 0.0f}, &scratch);
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put(  13,  71){\\line(1,0){ 52}}",
      "\\put(  65,  71){\\line(0,-1){  8}}",
      "\\put(  65,  63){\\line(-1,0){ 16}}",
      "\\put(  49,  63){\\line(0,-1){ 35}}",
      "\\put(  49,  28){\\line(-1,0){ 21}}",
      "\\put(  29,  28){\\line(0, 1){ 35}}",
      "\\put(  29,  63){\\line(-1,0){ 16}}",
      "\\put(  13,  63){\\line(0, 1){  8}}",
      "\\put( 34, 33){\\circle*{  4}}",
      "\\put( 44, 33){\\circle*{  4}}",
      "\\color{magenta}",
      "\\put(  29,  26){\\line(1,0){ 21}}",
      "\\color{black}",
      "\\put(  29,-4){ 250}",
      "\\put(75,50){ 500}",
      "\\thinlines",
      "\\put(  24,  -5){\\line(1,0){ 31}}",
      "\\put(  29,  -8){\\line(0,1){ 10}}",
      "\\put(  49,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  23){\\line(0,1){ 53}}",
      "\\put(  75,  28){\\line(1,0){ 28}}",
      "\\put(  75,  71){\\line(1,0){ 28}}",
      "\\thicklines",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(scratch, 5);
}

TEST(BeamFlexureFigure, SinglePrecisionScale) {
  // 250 + 700 = 950: S = float(100/1250) = 0.0799999982 (double 0.08 would
  // give W 20, H 40, xc 39, yb 29, BF 56). W = trunc(19.99999955) = 19,
  // w2 = 9, H = trunc(39.9999991) = 39, xc = trunc(40.0000002) = 40,
  // yb = trunc(30.0000004) = 30, BF = trunc(55.9999987) = 55, bf2 = 27,
  // HF = trunc(7.9999998) = 7.
  auto lines = figpc({405, 250, 500, 700, 100, 0, 0, 0.0f, 0.0f});
  ASSERT_GT(lines.size(), 9u);
  EXPECT_EQ(lines[2], "\\put(  13,  69){\\line(1,0){ 55}}");
  EXPECT_EQ(lines[3], "\\put(  67,  69){\\line(0,-1){  7}}");
  EXPECT_EQ(lines[4], "\\put(  67,  62){\\line(-1,0){ 18}}");
  EXPECT_EQ(lines[5], "\\put(  49,  62){\\line(0,-1){ 32}}");
  EXPECT_EQ(lines[6], "\\put(  49,  30){\\line(-1,0){ 19}}");
}

TEST(BeamFlexureFigure, OutlinesClose) {
  // Rectangle: 4 segments; T: 8; cross (flange top 100 below the top): 12.
  // b = 200, h = 500, b'f = 500: 700 <= 800, S = 0.1f.
  expect_closed_outline(figpc({405, 200, 500, 200, 0, 0, 0, 0, 0}), 4);
  expect_closed_outline(figpc({405, 200, 500, 500, 100, 0, 0, 0, 0}), 8);
  expect_closed_outline(figpc({405, 200, 500, 500, 100, 100, 0, 0, 0}), 12);
  // A flange depth below 0 with b'f > b draws no outline: the bars follow.
  auto none = figpc({405, 200, 500, 500, 100, -1, 0, 0, 0});
  ASSERT_GT(none.size(), 2u);
  EXPECT_NE(none[2].find("\\circle*"), std::string::npos);
}

TEST(BeamFlexureFigure, AddedLayerByKind) {
  // Rectangle b = 300, h = 600 (b'f = b): S = 0.1f, W = 30, H = 60, w2 = 15,
  // xc = trunc(50 - 15.0000002) = 34, yb = trunc(50 - 30.0000004) = 19.
  // The records between the two bottom bars and the labels.
  struct Case {
    const char* what;
    int kind, lv;
    float tp;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // tendons 100 below the soffit: L8 = 10
      {"tendons", 301, 100, 0,
       {"\\color{magenta}", "\\put( 14,  9){\\circle*{  4}}", "\\put( 54,  9){\\circle*{  4}}"}},
      // sheet as wide as the soffit: a centred strip, L8 = 30
      {"fibre strip", 502, 300, 0, {"\\color{magenta}", "\\put(  19,  17){\\line(1,0){ 30}}"}},
      // 200 wider than b: wraps the sides by trunc(0.1f*100) = 10
      {"fibre wrap", 502, 500, 0,
       {"\\color{magenta}", "\\put(  17,  17){\\line(1,0){ 34}}", "\\put(  17,  17){\\line(0,1){ 10}}",
        "\\put(  51,  17){\\line(0,1){ 10}}"}},
      {"kind 503 draws no layer", 503, 0, 0, {"\\color{magenta}"}},
      {"bottom corner angles", 413, 0, 0,
       {"\\color{blue}", "\\put(  17,  17){\\line(0,1){ 10}}", "\\put(  17,  17){\\line(1,0){ 10}}",
        "\\put(  51,  17){\\line(0,1){ 10}}", "\\put(  51,  17){\\line(-1,0){ 10}}"}},
      // top plate (W - 6 = 24), bottom and top plates of the layer
      {"plates top and bottom", 406, 1, 2.0f,
       {"\\color{blue}", "\\put(  22,  82){\\line(1,0){ 24}}", "\\color{magenta}",
        "\\put(  19,  17){\\line(1,0){ 30}}", "\\put(  19,  81){\\line(1,0){ 30}}"}},
      {"kind 404 without a top plate", 404, 0, 0, {}},
      // mortar layer 200 up the sides: L8 + 2 = 22
      {"mortar wrap", 801, 200, 0,
       {"\\color{magenta}", "\\put(  17,  17){\\line(1,0){ 34}}", "\\put(  17,  17){\\line(0,1){ 22}}",
        "\\put(  51,  17){\\line(0,1){ 22}}"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = figpc({c.kind, 300, 600, 300, 0, 0, c.lv, 0.0f, c.tp});
    auto labels = std::find(lines.begin(), lines.end(), "\\put(  24,-4){ 300}");
    ASSERT_NE(labels, lines.end());
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[6], "\\put( 24, 24){\\circle*{  4}}");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, labels - 1), c.lines);
  }
}

TEST(BeamFlexureFigure, TopBarsAboveOneTenthOfASquareMillimetre) {
  EXPECT_EQ(count_dots(figpc({405, 300, 600, 300, 0, 0, 0, 0.1f, 0})), 2);
  EXPECT_EQ(count_dots(figpc({405, 300, 600, 300, 0, 0, 0, 0.2f, 0})), 4);
}
