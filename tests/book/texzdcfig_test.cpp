#include "book/texzdcfig.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "book/book_file.h"

using qov::book::TEXZDCFIG;

namespace {

std::vector<std::string> zdc(int b0, int h0, int b, int h, int kind) {
  return book_lines([&](qov::Report& rp) { TEXZDCFIG(rp, b0, h0, b, h, kind); });
}

}  // namespace

TEST(ColumnBeforeAfterFigure, EnlargedRectangleWholeDrawing) {
  // b0 = 300, h0 = 500, b = 400, h = 600: S = 0.1f; w = 20, hh = 30,
  // y1 = 20, W = 40, H = 60; existing W0 = 30, H0 = trunc(50.0000007) = 50,
  // w0 = 15, h0h = 25, y0 = 25.
  auto lines = zdc(300, 500, 400, 600, 0);
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put(    30,   20){\\line(1,0){   40}}",
      "\\put(    70,   20){\\line(0,1){   60}}",
      "\\put(    70,   80){\\line(-1,0){   40}}",
      "\\put(    30,   80){\\line(0,-1){   60}}",
      "\\color{blue}",
      "\\put(  35,  75){\\line(1,0){ 30}}",
      "\\put(  65,  75){\\line(0,-1){ 50}}",
      "\\put(  65,  25){\\line(-1,0){ 30}}",
      "\\put(  35,  25){\\line(0,1){ 50}}",
      "\\color{black}",
      "\\put(  40,-4){ 400}",
      "\\thinlines",
      "\\put(  25,  -5){\\line(1,0){ 50}}",
      "\\put(  30,  -8){\\line(0,1){ 10}}",
      "\\put(  70,  -8){\\line(0,1){ 10}}",
      "\\put(97,45){ 600}",
      "\\put(  98,  15){\\line(0,1){ 70}}",
      "\\put(  90,  20){\\line(1,0){ 18}}",
      "\\put(  90,  80){\\line(1,0){ 18}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(ColumnBeforeAfterFigure, ScaleTestsTheExistingSection) {
  struct Case {
    const char* what;
    int b0, h0, b, h;
    std::string outer;     // first record of the strengthened rectangle
    std::string existing;  // first record of the existing one
  };
  const Case cases[] = {
      // Existing 700 <= 800 keeps 0.1f although 1100 is wider:
      // W = trunc(110.0000016) = 110, w = hh = 55, from x = -5 to 105;
      // W0 = 70, w0 = 35, y0 + H0 = 15 + 70 = 85.
      {"existing within 800", 700, 700, 1100, 1100, "\\put(    -5,   -5){\\line(1,0){  110}}",
       "\\put(  15,  85){\\line(1,0){ 70}}"},
      // Existing 900: S = 100/(1100 + 300) = 0.0714286; W = trunc(78.57) = 78,
      // w = hh = trunc(39.29) = 39; W0 = trunc(64.29) = 64, w0 = h0h = 32.
      {"existing above 800", 900, 900, 1100, 1100, "\\put(    11,   11){\\line(1,0){   78}}",
       "\\put(  18,  82){\\line(1,0){ 64}}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = zdc(c.b0, c.h0, c.b, c.h, 0);
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[2], c.outer);
    EXPECT_EQ(lines[7], c.existing);
  }
}

TEST(ColumnBeforeAfterFigure, WrappedCircle) {
  // h0 = h = 500: S = 40/700; both diameters trunc(28.57) = 28, the second
  // in blue; hh = trunc(14.29) = 14, y1 = 36.
  auto lines = zdc(0, 500, 0, 500, 0);
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put( 50, 50){\\circle{ 28}}",
      "\\color{blue}",
      "\\put( 50, 50){\\circle{ 28}}",
      "\\color{black}",
      "\\thicklines",
      "\\put(97,45){ 500}",
      "\\put(  98,  31){\\line(0,1){ 38}}",
      "\\put(  90,  36){\\line(1,0){ 18}}",
      "\\put(  90,  64){\\line(1,0){ 18}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(ColumnBeforeAfterFigure, WrapPatterns) {
  // h = 600, h0 = 500: S = 40/800 = 0.05; H = 30, hh = 15, H0 = 25;
  // c9 = 135/10 = 13, c3 = 5, c45 = 60/5 = 12, L = 270/10 = 27.
  const std::string v1 = "\\put(  35,  50){\\line(1,0){ 30}}";  // 50 - hh, right H
  const std::string v2 = "\\put(  50,  35){\\line(0,1){ 30}}";
  struct Case {
    int kind;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {3, {v1, v2}},
      // chords from x = 48 - 13 at y = 50 +- 5, and at x = 50 -+ 5 from
      // y = 50 - 12 - 2, all L + 2 = 29 long
      {4,
       {"\\put(  35,  55){\\line(1,0){ 29}}", "\\put(  35,  45){\\line(1,0){ 29}}",
        "\\put(  45,  36){\\line(0,1){ 29}}", "\\put(  55,  36){\\line(0,1){ 29}}"}},
      {5,
       {"\\thicklines", v1, v2, "\\put(  36,  56){\\line(1,0){ 27}}", "\\put(  36,  44){\\line(1,0){ 27}}",
        "\\put(  44,  37){\\line(0,1){ 27}}", "\\put(  56,  37){\\line(0,1){ 27}}"}},
      {0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    auto lines = zdc(0, 500, 0, 600, c.kind);
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[2], "\\put( 50, 50){\\circle{ 30}}");
    EXPECT_EQ(lines[4], "\\put( 50, 50){\\circle{ 25}}");
    EXPECT_EQ(lines[6], "\\thicklines");
    auto label = std::find(lines.begin(), lines.end(), "\\put(97,45){ 600}");
    ASSERT_NE(label, lines.end());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, label), c.lines);
  }
}
