#include "book/texfig13.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "book/book_file.h"

using qov::book::TEXFIG13;

namespace {

// The drawing each calculation type asks for.
qov::book::ShearFigure figure_of(int code) {
  using enum qov::book::ShearFigure;
  switch (code) {
    case 103: return WeldedLayerFound;
    case 104: case 105: return WeldedLayer;
    case 106: case 107: return Jacket;
    case 407: return BondedPlates;
    case 408: return BondedSides;
    case 505: case 506: return FibreSheet;
    default: return WireMesh;
  }
}

std::vector<std::string> fig13(int code, int wrap, int b, int h, int ht, int bj, int tf,
                               int hoop, int* ht_out = nullptr) {
  return book_lines([&](qov::Report& rp) {
    TEXFIG13(rp, figure_of(code), wrap, 4, b, h, ht, bj, tf, hoop);
    if (ht_out) *ht_out = ht;
  });
}

// The records from `first` up to (not including) the first bar.
std::vector<std::string> before_bars(const std::vector<std::string>& lines, std::size_t first) {
  auto bar = std::find_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("\\circle*") != std::string::npos; });
  return std::vector<std::string>(lines.begin() + first, bar);
}

}  // namespace

TEST(BeamShearFigure, EnlargedBeamWholeDrawing) {
  // b = 300, h = 600, code 105, existing part 200: S = 0.1f;
  // W = trunc(30.0000004) = 30, H = trunc(float 60.0000009 = 60) = 60,
  // w2 = trunc(15.0000002) = 15, xc = trunc(float(50 - 15.0000002) = 35) = 35
  // (in double it would be 34), yb = trunc(50 - 0.5*60) = 20, t6 = 20.
  int ht_out = 0;
  auto lines = fig13(105, 0, 300, 600, 200, 300, 0, 2, &ht_out);
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      // existing part on top (y 60..80), added concrete below (20..60)
      "\\put(  20,  80){\\line(1,0){ 30}}",
      "\\put(  50,  80){\\line(0,-1){ 20}}",
      "\\put(  50,  60){\\line(-1,0){ 30}}",
      "\\put(  20,  60){\\line(0, 1){ 20}}",
      "\\put(  20,  60){\\line(1,0){ 30}}",
      "\\put(  50,  60){\\line(0,-1){ 40}}",
      "\\put(  50,  20){\\line(-1,0){ 30}}",
      "\\put(  20,  20){\\line(0,1){ 40}}",
      // U-stirrup 2 units outside, open at the top: H + 2 = 62, W + 4 = 34
      "\\color{blue}",
      "\\put(  18,  18){\\line(0,1){ 62}}",
      "\\put(  52,  18){\\line(0,1){ 62}}",
      "\\put(  18,  18){\\line(1,0){ 34}}",
      "\\put( 25, 25){\\circle*{  4}}",
      "\\put( 45, 25){\\circle*{  4}}",
      "\\put( 25, 75){\\circle*{  4}}",
      "\\put( 45, 75){\\circle*{  4}}",
      "\\color{black}",
      "\\put(75,40){ 600}",
      "\\put(  25,-4){ 300}",
      "\\thinlines",
      "\\put(  15,  -5){\\line(1,0){ 40}}",
      "\\put(  20,  -8){\\line(0,1){ 10}}",
      "\\put(  50,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  15){\\line(0,1){ 70}}",
      "\\put(  75,  20){\\line(1,0){ 28}}",
      "\\put(  75,  80){\\line(1,0){ 28}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(ht_out, 20);  // the scaled part height goes back to the caller
}

TEST(BeamShearFigure, ScaleOfLargeSections) {
  struct Case {
    const char* what;
    int code, b, h, ht;
    std::string top_edge;  // first outline segment
    std::string height;    // height dimension line
  };
  const Case cases[] = {
      // h' = 700 + 150 = 850 > 800: S = 100/1150 = 0.0869565; W = trunc(26.09)
      // = 26, H = trunc(60.87) = 60, w2 = trunc(13.04) = 13,
      // xc = trunc(50 - 13.04) = 36, yb = trunc(50 - 30.43) = 19.
      {"code 103 counts 150 mm more", 103, 300, 700, 0, "\\put(  23,  79){\\line(1,0){ 26}}",
       "\\put(  98,  14){\\line(0,1){ 70}}"},
      // Same section, code 104: 700 <= 800, S = 0.1f; H = 70, xc = 35,
      // yb = trunc(50 - 35) = 15.
      {"code 104 keeps 0.1", 104, 300, 700, 300, "\\put(  20,  85){\\line(1,0){ 30}}",
       "\\put(  98,  10){\\line(0,1){ 80}}"},
      // b = 900: S = 100/1200; W = trunc(75.0) = 75, H = 50, w2 = trunc(37.5)
      // = 37, yb = 25; xc = trunc(50 - 37.5) = 12 would put the left side at
      // -25, outside the picture: xc = w2 + 2 - 8 = 31, the side at -6.
      {"wide section", 105, 900, 600, 200, "\\put(  -6,  75){\\line(1,0){ 75}}",
       "\\put(  98,  20){\\line(0,1){ 60}}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = fig13(c.code, 0, c.b, c.h, c.ht, c.b, 0, 2);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[2], c.top_edge);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.height), lines.end());
    // Labels stay in millimetres.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\\put(75,40){ " + std::to_string(c.h) + "}"),
              lines.end());
  }
}

TEST(BeamShearFigure, Code103MarksH01) {
  auto lines = fig13(103, 0, 300, 700, 0, 300, 0, 2);
  auto at = std::find(lines.begin(), lines.end(), "\\put(75,50){h01}");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at - 1), "\\color{black}");
  EXPECT_EQ(*(at + 1), "\\color{blue}");
}

TEST(BeamShearFigure, ThreeSideJacketOfATBeam) {
  // b = 250, h = 500, existing web to 400, jacket 350 wide, slab 100:
  // S = 0.1f; W = 25, H = 50, w2 = trunc(12.5000002) = 12,
  // xc = trunc(float(37.4999998) = 37.5) = 37, yb = 25, t6 = 40,
  // a7 = trunc(17.5000003) = 17, t8 = 10.
  auto lines = fig13(106, 0, 250, 500, 400, 350, 100, 2);
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      // T: web x 25..49 from y 35 to 65, slab 5..69 from 65 to 75
      "%Tshape",
      "\\put(   25,   35){\\line(1,0){   24}}",
      "\\put(   49,   35){\\line(0,1){   30}}",
      "\\put(   49,   65){\\line(1,0){   20}}",
      "\\put(   69,   65){\\line(0,1){   10}}",
      "\\put(   69,   75){\\line(-1,0){   64}}",
      "\\put(    5,   75){\\line(0,-1){   10}}",
      "\\put(    5,   65){\\line(1,0){   20}}",
      "\\put(   25,   65){\\line(0,-1){   30}}",
      // jacket x 20..54 from the slab underside (65) down to 25
      "\\put(  20,  65){\\line(1,0){  5}}",
      "\\put(  49,  65){\\line(1,0){  5}}",
      "\\put(  54,  65){\\line(0,-1){ 40}}",
      "\\put(  54,  25){\\line(-1,0){ 34}}",
      "\\put(  20,  25){\\line(0,1){ 40}}",
      // U-stirrup 3 outside the web, its top bar across the slab
      "\\color{blue}",
      "\\put(  22,  28){\\line(0,1){ 54}}",
      "\\put(  52,  28){\\line(0,1){ 54}}",
      "\\put(  22,  28){\\line(1,0){ 31}}",
      "\\put(  19,  78){\\line(1,0){ 37}}",
      "\\put( 30, 30){\\circle*{  4}}",
      "\\put( 44, 30){\\circle*{  4}}",
      "\\put( 30, 70){\\circle*{  4}}",
      "\\put( 44, 70){\\circle*{  4}}",
      "\\color{black}",
      "\\put(75,40){ 500}",
      "\\put(  27, 2){ 250}",
      "\\put(  27,-8){ 350}",
      "\\thinlines",
      "\\put(  20,   1){\\line(1,0){ 35}}",
      "\\put(  25,  -2){\\line(0,1){ 10}}",
      "\\put(  49,  -2){\\line(0,1){ 10}}",
      "\\put(  15,  -9){\\line(1,0){ 44}}",
      "\\put(  20, -13){\\line(0,1){ 10}}",
      "\\put(  54, -13){\\line(0,1){ 10}}",
      "\\put(  98,  20){\\line(0,1){ 60}}",
      "\\put(  75,  25){\\line(1,0){ 28}}",
      "\\put(  75,  75){\\line(1,0){ 28}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BeamShearFigure, JacketOfARectangularBeam) {
  // Same as above with no slab: the existing beam hangs from the top
  // (y 35..75) and the jacket runs from the top (t8 = 0) to the bottom.
  auto lines = fig13(107, 0, 250, 500, 400, 350, 0, 2);
  const std::vector<std::string> expected = {
      "\\put(  25,  75){\\line(1,0){ 25}}",
      "\\put(  49,  75){\\line(0,-1){ 40}}",
      "\\put(  49,  35){\\line(-1,0){ 25}}",
      "\\put(  25,  35){\\line(0,1){ 40}}",
      "\\put(  20,  75){\\line(1,0){  5}}",
      "\\put(  49,  75){\\line(1,0){  5}}",
      "\\put(  54,  75){\\line(0,-1){ 50}}",
      "\\put(  54,  25){\\line(-1,0){ 34}}",
      "\\put(  20,  25){\\line(0,1){ 50}}",
  };
  ASSERT_GT(lines.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 11), expected);
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "%Tshape"), lines.end());
}

TEST(BeamShearFigure, SideStrengthening) {
  // b = 300, h = 600, side height 300: S = 0.1f, W = 30, H = 60, w2 = 15,
  // xc = 35, yb = 20, t6 = 30. The records between the outline and the bars.
  struct Case {
    const char* what;
    int code, wrap, hoop;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"plates closed by a top line", 407, 0, 1,
       {"\\color{blue}", "\\put(  18,  20){\\line(0,1){ 30}}", "\\put(  52,  20){\\line(0,1){ 30}}",
        "\\put(  18,  18){\\line(0,1){ 32}}", "\\put(  52,  18){\\line(0,1){ 32}}",
        "\\put(  18,  18){\\line(1,0){ 34}}", "\\put(  18,  82){\\line(1,0){ 34}}"}},
      {"plates open at the top", 407, 0, 2,
       {"\\color{blue}", "\\put(  18,  20){\\line(0,1){ 30}}", "\\put(  52,  20){\\line(0,1){ 30}}",
        "\\put(  18,  18){\\line(0,1){ 32}}", "\\put(  52,  18){\\line(0,1){ 32}}",
        "\\put(  18,  18){\\line(1,0){ 34}}"}},
      {"fibre sheets", 505, 0, 2,
       {"\\color{magenta}", "\\put(  18,  20){\\line(0,1){ 30}}", "\\put(  52,  20){\\line(0,1){ 30}}",
        "\\put(  18,  18){\\line(1,0){ 34}}"}},
      {"mesh closed at the top", 604, 1, 2,
       {"\\color{magenta}", "\\put(  18,  18){\\line(1,0){ 34}}", "\\put(  18,  18){\\line(0,1){ 34}}",
        "\\put(  52,  18){\\line(0,1){ 34}}", "\\put(  18,  52){\\line(1,0){ 34}}"}},
      {"open mesh", 604, 0, 2,
       {"\\color{magenta}", "\\put(  18,  18){\\line(1,0){ 34}}", "\\put(  18,  18){\\line(0,1){ 32}}",
        "\\put(  52,  18){\\line(0,1){ 32}}"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = fig13(c.code, c.wrap, 300, 600, 300, 300, 0, c.hoop);
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[2], "\\put(  20,  80){\\line(1,0){ 30}}");  // plain rectangle
    EXPECT_EQ(before_bars(lines, 6), c.lines);
  }
}

TEST(BeamShearFigure, CircularSection) {
  // b = 0, diameter 500 > 400: S = 40/700 = 0.0571429; H = trunc(28.57) = 28,
  // h2 = trunc(14.29) = 14, xc = 50, yb = trunc(50 - 14.29) = 35.
  auto lines = fig13(104, 0, 0, 500, 0, 0, 0, 2);
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put( 50, 49){\\circle*{ 28}}",
      "\\color{magenta}",
      "\\put(  50,70){ 500}",
      "\\color{black}",
      "\\put(75,40){ 500}",
      "\\put(  40,-4){   0}",
      "\\thinlines",
      "\\put(  45,  -5){\\line(1,0){ 10}}",
      "\\put(  50,  -8){\\line(0,1){ 10}}",
      "\\put(  50,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  30){\\line(0,1){ 38}}",
      "\\put(  75,  35){\\line(1,0){ 28}}",
      "\\put(  75,  63){\\line(1,0){ 28}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
}
