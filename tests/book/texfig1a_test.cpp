#include "book/texfig1a.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "book/book_file.h"
#include "book/swritex.h"
#include "test_support/tex.h"

using qov::book::TEXFIG1A;

namespace {

std::vector<std::string> fig(int code, int bA, int hA, int bB, int hB, int nb, int nh) {
  return book_lines([&](qov::Report& rp) { TEXFIG1A(rp, code == 115, bA, hA, bB, hB, nb, nh); });
}

}  // namespace

TEST(EnlargedColumnFigure, EnlargedAroundExistingWholeDrawing) {
  // (112, 600, 700, 400, 500): k = 0.1f; FA = trunc(60.0000009) = 60,
  // HA = trunc(70.000001) = 70, IA = 30, JA = trunc(35.0000005) = 35, yA = 15;
  // FB = 40, HB = 50, IB = 20, JB = 25, yB = 25.
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put(  20,  85){\\line(1,0){ 60}}",
      "\\put(  80,  85){\\line(0,-1){ 70}}",
      "\\put(  80,  15){\\line(-1,0){ 60}}",
      "\\put(  20,  15){\\line(0,1){ 70}}",
      "\\color{blue}",
      "\\put(  30,  75){\\line(1,0){ 40}}",
      "\\put(  70,  75){\\line(0,-1){ 50}}",
      "\\put(  70,  25){\\line(-1,0){ 40}}",
      "\\put(  30,  25){\\line(0,1){ 50}}",
      "\\color{black}",
      "\\put(  40,-4){ 600}",
      "\\put(98,46){ 700}",
      "\\thinlines",
      "\\put(  15,  -5){\\line(1,0){ 70}}",
      "\\put(  20,  -8){\\line(0,1){ 10}}",
      "\\put(  80,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  10){\\line(0,1){ 80}}",
      "\\put(  92,  15){\\line(1,0){ 10}}",
      "\\put(  92,  85){\\line(1,0){ 10}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(fig(112, 600, 700, 400, 500, 2, 2), expected);
}

TEST(EnlargedColumnFigure, ScaleSetByTheFirstSection) {
  // (112, 900, 1000, 600, 700): k = 100/1300; FA = trunc(69.2) = 69,
  // HA = trunc(76.9) = 76, IA = trunc(34.6) = 34, JA = trunc(38.5) = 38,
  // yA = 12.
  auto big = fig(112, 900, 1000, 600, 700, 2, 2);
  EXPECT_EQ(big[2], "\\put(  16,  88){\\line(1,0){ 69}}");
  EXPECT_EQ(big[3], "\\put(  84,  88){\\line(0,-1){ 76}}");
  // 800 x 800 keeps 0.1f: trunc(80.0000012) = 80.
  EXPECT_EQ(fig(112, 800, 800, 400, 400, 2, 2)[2], "\\put(  10,  90){\\line(1,0){ 80}}");
  // 801 x 500: k = 100/1101, FA = trunc(72.75) = 72, IA = trunc(36.38) = 36,
  // HA = trunc(45.41) = 45, JA = trunc(22.7) = 22, yA = 28.
  EXPECT_EQ(fig(112, 801, 500, 400, 400, 2, 2)[2], "\\put(  14,  73){\\line(1,0){ 72}}");
}

TEST(EnlargedColumnFigure, Code115HoopLegsAndLabels) {
  // (115, 400, 500, 600, 700, 3, 4): k = 0.1f; FA = 40, HA = trunc(50.0000007)
  // = 50, IA = 20, JA = 25, yA = 25; FB = 60, HB = 70, IB = 30, JB = 35.
  // Height-side legs: c = trunc(0.33f*44 = 14.52) = 14, at y = 28 + 14, + 28.
  auto lines = fig(115, 400, 500, 600, 700, 3, 4);
  const std::vector<std::string> tail(lines.begin() + 11, lines.end());
  const std::vector<std::string> expected = {
      "\\color{black}",
      "\\put(  33,  72){\\line(1,0){ 34}}",
      "\\put(  67,  72){\\line(0,-1){ 44}}",
      "\\put(  67,  28){\\line(-1,0){ 34}}",
      "\\put(  33,  28){\\line(0,1){ 44}}",
      "\\put(  50,  28){\\line(0,1){ 44}}",
      "\\put(  33,  42){\\line(1,0){ 34}}",
      "\\put(  33,  56){\\line(1,0){ 34}}",
      "\\color{black}",
      "\\put(  40, 2){ 400}",
      "\\put(  40,-8){ 600}",
      "\\put(97,44){ 700}",
      "\\thinlines",
      "\\put(  15,  -9){\\line(1,0){ 70}}",  // 45 - IB, 2*IB + 10
      "\\put(  20, -13){\\line(0,1){ 10}}",
      "\\put(  80, -13){\\line(0,1){ 10}}",
      "\\put(  25,   1){\\line(1,0){ 50}}",  // 45 - IA, 2*IA + 10
      "\\put(  30,  -2){\\line(0,1){ 10}}",
      "\\put(  70,  -2){\\line(0,1){ 10}}",
      "\\put(  98,  10){\\line(0,1){ 80}}",  // 45 - JB, HB + 10
      "\\put(  90,  15){\\line(1,0){ 18}}",
      "\\put(  90,  85){\\line(1,0){ 18}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(tail, expected);
}

TEST(EnlargedColumnFigure, Code115FiveLegsEachWay) {
  // c = trunc(0.25*34) = 8: x = 33 + 8, + 16, + 24; c = trunc(0.25*44) = 11:
  // y = 28 + 11, + 22, + 33.
  auto lines = fig(115, 400, 500, 600, 700, 5, 5);
  const std::vector<std::string> legs(lines.begin() + 16, lines.begin() + 22);
  const std::vector<std::string> expected = {
      "\\put(  41,  28){\\line(0,1){ 44}}", "\\put(  49,  28){\\line(0,1){ 44}}",
      "\\put(  57,  28){\\line(0,1){ 44}}", "\\put(  33,  39){\\line(1,0){ 34}}",
      "\\put(  33,  50){\\line(1,0){ 34}}", "\\put(  33,  61){\\line(1,0){ 34}}",
  };
  EXPECT_EQ(legs, expected);
  EXPECT_EQ(lines[22], "\\color{black}");
}

TEST(EnlargedColumnFigure, Code115FourWidthLegsAndNoneForOtherCounts) {
  // bA = 400, FA - 6 = 34: c = trunc(0.33f*34 = 11.22) = 11, legs at
  // 53 - 20 + 11 = 44 and 55; nh = 2 draws no height leg.
  auto lines = fig(115, 400, 500, 600, 700, 4, 2);
  EXPECT_EQ(lines[16], "\\put(  44,  28){\\line(0,1){ 44}}");
  EXPECT_EQ(lines[17], "\\put(  55,  28){\\line(0,1){ 44}}");
  EXPECT_EQ(lines[18], "\\color{black}");
  auto none = fig(115, 400, 500, 600, 700, 6, 0);
  EXPECT_EQ(none[16], "\\color{black}");
}

TEST(EnlargedColumnFigure, OtherCodesDrawNoHoop) {
  auto lines = fig(110, 600, 700, 400, 500, 5, 5);
  EXPECT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[11], "\\color{black}");
  EXPECT_EQ(lines[12], "\\put(  40,-4){ 600}");
}

TEST(EnlargedColumnFigure, CircularFirstSectionIsADisc) {
  // (113, 0, 400, 0, 300): k = 0.1f, HA = trunc(40.0000006) = 40, JA = 20;
  // the outline degenerates to a vertical line through the disc.
  auto lines = fig(113, 0, 400, 0, 300, 2, 2);
  EXPECT_EQ(lines[2], "\\put( 50, 50){\\circle*{ 40}}");
  EXPECT_EQ(lines[3], "\\put(  50,  70){\\line(1,0){  0}}");
  EXPECT_EQ(lines[4], "\\put(  50,  70){\\line(0,-1){ 40}}");
  // hA = 401: k = 40/601, HA = trunc(26.69) = 26.
  EXPECT_EQ(fig(113, 0, 401, 0, 300, 2, 2)[2], "\\put( 50, 50){\\circle*{ 26}}");
}

TEST(EnlargedColumnFigure, BookTypesets) {
  for (int code : {112, 115}) {
    SCOPED_TRACE(code);
    BookFile book("fig1a_" + std::to_string(code) + ".tex");
    qov::Report& rp = book.rp;
    qov::book::TEXHEAD2(rp, 2026, 3, 7, code, standards_of(code), "Z1",
                        "增大截面法加固偏压柱正截面承载力设计");
    if (code == 115)
      TEXFIG1A(rp, true, 400, 500, 600, 700, 3, 4);
    else
      TEXFIG1A(rp, false, 600, 700, 400, 500, 2, 2);
    rp.book("\\end{document}");
    book.close();
    auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.pages, 1);
  }
}
