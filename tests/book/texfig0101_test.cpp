#include "book/texfig0101.h"

#include <gtest/gtest.h>

#include "book/book_file.h"
#include "book/swritex.h"
#include "test_support/lines.h"
#include "test_support/tex.h"

using qov::book::TEXFIG0101;

namespace {

// The layer drawing each calculation type asks for.
qov::book::LayerFigure layer_figure_of(int code) {
  using enum qov::book::LayerFigure;
  return code == 101 || code == 102 ? TopLayerWithBars : code == 117 ? BottomLayer : TopLayer;
}

std::vector<std::string> fig(int code, int nbar, int b, int h, int bt, int tt, int tl,
                             double area) {
  return book_lines([&](qov::Report& rp) { TEXFIG0101(rp, layer_figure_of(code), nbar, b, h, bt, tt, tl, area); });
}

using qov::test::has;

}  // namespace

TEST(EnlargementSectionFigure, SlabStripWholeDrawing) {
  // b = 1000, h = 120, layer 40: S = 100/1300 = 0.0769231; W = trunc(76.92)
  // = 76 = Wt, H = trunc(9.23) = 9, yb = trunc(50 - 4.615) = 45, w = wt = 38,
  // T7 = trunc(3.08) = 3; dots from 55 - 38 = 17 at 45 + 3 = 48.
  auto lines = fig(119, 2, 1000, 120, 0, 0, 40, 0.0);
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put(  12,  54){\\line(1,0){ 76}}",
      "\\put(  88,  54){\\line(0,-1){  9}}",
      "\\put(  88,  45){\\line(-1,0){ 76}}",
      "\\put(  12,  45){\\line(0,1){  9}}",
      "\\multiput( 17, 48)(17,0){5}{\\circle*{1}}",
      "\\put(40,0){1000}",
      "\\thinlines",
      "\\put(   7,  -5){\\line(1,0){ 86}}",
      "\\put(  12,  -8){\\line(0,1){ 10}}",
      "\\put(  88,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  37){\\line(0,1){ 25}}",  // yb - 8 = 37, H + 16 = 25
      "\\put(  90,  47){\\line(1,0){ 12}}",
      "\\put(  90,  54){\\line(1,0){ 12}}",
      "\\put(105,50){ 120}",
      "\\thicklines",
      "\\color{blue}",
      "\\put(  88,  51){\\line(-1,0){ 76}}",  // yb + H - T7 = 54 - 3
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(EnlargementSectionFigure, H151IsNoSlabStrip) {
  // S = 100/1300: H = trunc(11.62) = 11, yb = trunc(50 - 5.81) = 44, w = 38:
  // bars at (17, 49) and (83, 49).
  auto lines = fig(119, 2, 1000, 151, 0, 0, 40, 0.0);
  EXPECT_TRUE(has(lines, "\\put( 17, 49){\\circle*{4}}"));
  EXPECT_TRUE(has(lines, "\\put( 83, 49){\\circle*{4}}"));
  EXPECT_TRUE(has(lines, "\\put(85,50){ 151}"));
  EXPECT_TRUE(has(lines, "\\put(  75,  44){\\line(1,0){ 28}}"));
  EXPECT_FALSE(has(lines, "\\put(105,50){ 151}"));
  for (const auto& l : lines) EXPECT_EQ(l.find("multiput"), std::string::npos) << l;
}

TEST(EnlargementSectionFigure, TSectionWholeDrawing) {
  // Code 101, b = 250, h = 600, top 600 x 100, layer 100, top bars: S = 0.1f;
  // Wt = trunc(60.0000009) = 60, W = trunc(25.0000004) = 25, H = 60,
  // yb = trunc(50 - 30.00000045) = 19, T6 = T7 = 10, wt = 30, w = 12.
  auto lines = fig(101, 2, 250, 600, 600, 100, 100, 226.0);
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put(  20,  79){\\line(1,0){ 60}}",
      "\\put(  80,  79){\\line(0,-1){ 10}}",
      "\\put(  80,  69){\\line(-1,0){ 18}}",  // wt - w = 18
      "\\put(  62,  69){\\line(0,-1){ 50}}",
      "\\put(  62,  19){\\line(-1,0){ 25}}",
      "\\put(  38,  19){\\line(0, 1){ 50}}",
      "\\put(  38,  69){\\line(-1,0){ 18}}",
      "\\put(  20,  69){\\line(0, 1){ 10}}",
      "\\put( 43, 24){\\circle*{4}}",  // 55 - 12, yb + 5
      "\\put( 57, 24){\\circle*{4}}",  // 12 + 45
      "\\put( 43, 74){\\circle*{4}}",  // yb + H - T7 + 5 = 74
      "\\put( 57, 74){\\circle*{4}}",
      "\\put( 43, 74){\\circle*{4}}",  // top bars at yb + H - 5 = 74
      "\\put( 57, 74){\\circle*{4}}",
      "\\put(40,0){ 250}",
      "\\thinlines",
      "\\put(  33,  -5){\\line(1,0){ 35}}",
      "\\put(  38,  -8){\\line(0,1){ 10}}",
      "\\put(  62,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  11){\\line(0,1){ 76}}",
      "\\put(  75,  19){\\line(1,0){ 28}}",
      "\\put(  75,  79){\\line(1,0){ 28}}",
      "\\put(85,50){ 600}",
      "\\thicklines",
      "\\color{blue}",
      "\\put(  62,  69){\\line(-1,0){ 25}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(EnlargementSectionFigure, TopWidthEqualToWidthDrawsTheRectangle) {
  auto lines = fig(101, 2, 250, 600, 250, 100, 100, 0.0);
  // Wt = W = 25, wt = w = 12, yb = 19, H = 60.
  ASSERT_GT(lines.size(), 6u);
  EXPECT_EQ(lines[2], "\\put(  38,  79){\\line(1,0){ 25}}");
  EXPECT_EQ(lines[3], "\\put(  62,  79){\\line(0,-1){ 60}}");
  EXPECT_EQ(lines[4], "\\put(  62,  19){\\line(-1,0){ 25}}");
  EXPECT_EQ(lines[5], "\\put(  38,  19){\\line(0,1){ 60}}");
  EXPECT_EQ(lines[6], "\\put( 43, 24){\\circle*{4}}");
}

TEST(EnlargementSectionFigure, LayerOneMillimetreLiesOnTheTopEdge) {
  // Code 1203, b = 300, h = 500, layer 1 mm, top area 1.0: S = 0.1f, W = 30,
  // H = trunc(50.0000007) = 50, yb = trunc(50 - 25.0000004) = 24, w = 15,
  // T7 = trunc(0.1) = 0: the blue line runs on the top edge y = 74.
  auto lines = fig(1203, 8, 300, 500, 0, 0, 1, 1.0);
  EXPECT_EQ(lines[2], "\\put(  35,  74){\\line(1,0){ 30}}");
  EXPECT_TRUE(has(lines, "\\put( 40, 29){\\circle*{4}}"));
  EXPECT_TRUE(has(lines, "\\put( 60, 29){\\circle*{4}}"));
  EXPECT_TRUE(has(lines, "\\put( 40, 69){\\circle*{4}}"));
  EXPECT_TRUE(has(lines, "\\put( 60, 69){\\circle*{4}}"));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "\\color{blue}");
  EXPECT_EQ(lines[lines.size() - 3], "\\put(  65,  74){\\line(-1,0){ 30}}");
}

TEST(EnlargementSectionFigure, Code117FourBarsLayerAtTheBottom) {
  // b = 300, h = 500, layer 150: W = 30, H = 50, yb = 24, w = 15, q = 7,
  // T7 = trunc(15.0000002) = 15; rows at yb + 5 = 29 and yb + T7 - 5 = 34;
  // x = 55 - 15 = 40, 15 + 45 = 60, 55 - 7 = 48, 7 + 45 = 52.
  auto lines = fig(117, 4, 300, 500, 0, 0, 150, 0.0);
  const std::vector<std::string> bars(lines.begin() + 6, lines.begin() + 14);
  const std::vector<std::string> expected = {
      "\\put( 40, 29){\\circle*{4}}", "\\put( 60, 29){\\circle*{4}}",
      "\\put( 48, 29){\\circle*{4}}", "\\put( 52, 29){\\circle*{4}}",
      "\\put( 40, 34){\\circle*{4}}", "\\put( 60, 34){\\circle*{4}}",
      "\\put( 48, 34){\\circle*{4}}", "\\put( 52, 34){\\circle*{4}}",
  };
  EXPECT_EQ(bars, expected);
  EXPECT_EQ(lines[14], "\\put(40,0){ 300}");
  EXPECT_EQ(lines[lines.size() - 3], "\\put(  65,  39){\\line(-1,0){ 30}}");  // yb + T7
}

TEST(EnlargementSectionFigure, NoBarsBelowOne) {
  auto lines = fig(101, 0, 250, 600, 600, 100, 100, 226.0);
  for (const auto& l : lines) EXPECT_EQ(l.find("circle"), std::string::npos) << l;
}

TEST(EnlargementSectionFigure, BookTypesets) {
  BookFile book("fig0101_T.tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, 101, standards_of(101), "KL1",
                      "增大截面法加固梁正截面受弯承载力设计");
  TEXFIG0101(rp, layer_figure_of(101), 2, 250, 600, 600, 100, 100, 226.0);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}
