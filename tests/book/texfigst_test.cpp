#include "book/texfigst.h"

#include <gtest/gtest.h>

#include "book/book_file.h"
#include "book/swritex.h"
#include "test_support/tex.h"

using qov::book::TEXFIGST;

namespace {

std::vector<std::string> fig(int b, int h, int nb, int nh) {
  return book_lines([&](qov::Report& rp) { TEXFIGST(rp, b, h, nb, nh); });
}

// The inner legs: the records between the hoop and the labels' colour.
std::vector<std::string> legs(const std::vector<std::string>& lines) {
  return std::vector<std::string>(lines.begin() + 12, lines.end() - 12);
}

}  // namespace

TEST(TiedColumnFigure, TwoLegsWholeDrawing) {
  // (400, 600, 2, 2): k = 0.1f; F = trunc(40.0000006) = 40, H = 60, v = 20,
  // w = 30; xR = 50, y0 = 20, yT = 80.
  const std::vector<std::string> expected = {
      "\\begin{picture}(150,120)(-10,-10)",
      "\\thicklines",
      "\\color{blue}",
      "\\put(  10,  80){\\line(1,0){ 40}}",
      "\\put(  50,  80){\\line(0,-1){ 60}}",
      "\\put(  50,  20){\\line(-1,0){ 40}}",
      "\\put(  10,  20){\\line(0,1){ 60}}",
      "\\color{black}",
      "\\put(  13,  77){\\line(1,0){ 34}}",
      "\\put(  47,  77){\\line(0,-1){ 54}}",
      "\\put(  47,  23){\\line(-1,0){ 34}}",
      "\\put(  13,  23){\\line(0,1){ 54}}",
      "\\color{black}",
      "\\put(  20,-4){ 400}",
      "\\put(  57,50){ 600}",
      "\\thinlines",
      "\\put(   5,  -5){\\line(1,0){ 50}}",
      "\\put(  10,  -8){\\line(0,1){ 10}}",
      "\\put(  50,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  15){\\line(0,1){ 70}}",
      "\\put(  75,  20){\\line(1,0){ 28}}",
      "\\put(  75,  80){\\line(1,0){ 28}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(fig(400, 600, 2, 2), expected);
}

TEST(TiedColumnFigure, ThreeLegsOnTheCentreLines) {
  // xc = 30, y0 + w = 50.
  const std::vector<std::string> expected = {
      "\\put(  30,  23){\\line(0,1){ 54}}",
      "\\put(  13,  50){\\line(1,0){ 34}}",
  };
  EXPECT_EQ(legs(fig(400, 600, 3, 3)), expected);
}

TEST(TiedColumnFigure, FourLegs) {
  // (500, 700): F = 50, H = 70, v = 25, w = 35, y0 = 15; F - 6 = 44,
  // c = trunc(0.33f*44 = 14.52) = 14: x = 27, 41; H - 6 = 64,
  // c = trunc(21.12) = 21: y = 18 + 21 = 39, 60.
  const std::vector<std::string> expected = {
      "\\put(  27,  18){\\line(0,1){ 64}}",
      "\\put(  41,  18){\\line(0,1){ 64}}",
      "\\put(  13,  39){\\line(1,0){ 44}}",
      "\\put(  13,  60){\\line(1,0){ 44}}",
  };
  EXPECT_EQ(legs(fig(500, 700, 4, 4)), expected);
}

TEST(TiedColumnFigure, CountsAboveNineBehaveAsNine) {
  // (600, 800): H = trunc(80.0000012) = 80, w = 40, y0 = 10; H - 6 = 74,
  // c = trunc(0.125*74 = 9.25) = 9: y = 13 + 9i, i = 1..7 -> 22 .. 76.
  std::vector<std::string> expected;
  for (int y = 22; y <= 76; y += 9)
    expected.push_back("\\put(  13," + std::string(y < 100 ? "  " : " ") + std::to_string(y) +
                       "){\\line(1,0){ 54}}");
  EXPECT_EQ(legs(fig(600, 800, 2, 9)), expected);
  EXPECT_EQ(legs(fig(600, 800, 2, 12)), expected);
}

TEST(TiedColumnFigure, EightLegs) {
  // (600, 700): F = 60, F - 6 = 54, c = trunc(0.143f*54 = 7.72) = 7:
  // x = 20, 27, ..., 55; H = 70, y0 = 15, H - 6 = 64.
  auto l = legs(fig(600, 700, 8, 2));
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l.front(), "\\put(  20,  18){\\line(0,1){ 64}}");
  EXPECT_EQ(l.back(), "\\put(  55,  18){\\line(0,1){ 64}}");
}

TEST(TiedColumnFigure, LargeSectionScaled) {
  // (900, 1200, 4, 6): k = 100/1500; F = 60, H = 80, v = 30, w = 40, y0 = 10;
  // c = trunc(0.33*54 = 17.82) = 17: x = 30, 47; c = trunc(0.2f*74 = 14.8)
  // = 14: y = 27, 41, 55, 69.
  auto lines = fig(900, 1200, 4, 6);
  const std::vector<std::string> expected = {
      "\\put(  30,  13){\\line(0,1){ 74}}", "\\put(  47,  13){\\line(0,1){ 74}}",
      "\\put(  13,  27){\\line(1,0){ 54}}", "\\put(  13,  41){\\line(1,0){ 54}}",
      "\\put(  13,  55){\\line(1,0){ 54}}", "\\put(  13,  69){\\line(1,0){ 54}}",
  };
  EXPECT_EQ(legs(lines), expected);
  EXPECT_EQ(lines[lines.size() - 11], "\\put(  30,-4){ 900}");
  EXPECT_EQ(lines[lines.size() - 10], "\\put(  77,50){1200}");  // xR + 7 = 70 + 7
}

TEST(TiedColumnFigure, NegativeCountsDrawNoLegs) {
  EXPECT_TRUE(legs(fig(400, 600, -1, 0)).empty());
}

TEST(TiedColumnFigure, LegFactors) {
  using qov::book::stirrup_leg_factor;
  EXPECT_EQ(stirrup_leg_factor(3), 0.0f);
  EXPECT_EQ(stirrup_leg_factor(4), 0.33f);
  EXPECT_EQ(stirrup_leg_factor(7), 0.167f);
  EXPECT_EQ(stirrup_leg_factor(9), 0.125f);
  EXPECT_EQ(stirrup_leg_factor(20), 0.125f);
}

TEST(TiedColumnFigure, BookTypesets) {
  BookFile book("figst_4_6.tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, 701, standards_of(701), "Z1", "钢丝绳缠绕加固柱");
  TEXFIGST(rp, 900, 1200, 4, 6);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}
