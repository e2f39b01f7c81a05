#include "book/texfigzh.h"

#include <gtest/gtest.h>

#include "book/book_file.h"
#include "book/swritex.h"
#include "test_support/tex.h"

using qov::book::TEXFIGZH;

namespace {

std::vector<std::string> fig(int b, int h, int hn) {
  return book_lines([&](qov::Report& rp) { TEXFIGZH(rp, b, h, hn); });
}

std::vector<std::string> drawing_400_600(const std::vector<std::string>& labels) {
  // k = 0.1f; F = 40, H = 60, F2 = 20, xL = 10, y0 = 20, yT = 80,
  // zi = trunc(float(0.1f*600*0.25) = 15) = 15 or trunc(0.1f*150) = 15.
  std::vector<std::string> l = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put(  10,  80){\\line(1,0){ 40}}",
      "\\put(  50,  80){\\line(0,-1){ 15}}",
      "\\put(  50,  65){\\line(-1,0){ 40}}",
      "\\put(  10,  65){\\line(0,1){ 15}}",
      "\\color{blue}",
      "\\put(  10,  65){\\line(1,0){ 40}}",
      "\\put(  50,  65){\\line(0,-1){ 45}}",
      "\\put(  50,  20){\\line(-1,0){ 40}}",
      "\\put(  10,  20){\\line(0,1){ 45}}",
      "\\color{black}",
      "\\put(  20,-4){ 400}",  // 50 - 20 - 10
  };
  l.insert(l.end(), labels.begin(), labels.end());
  const std::vector<std::string> tail = {
      "\\thinlines",
      "\\put(   5,  -5){\\line(1,0){ 50}}",
      "\\put(  10,  -8){\\line(0,1){ 10}}",
      "\\put(  50,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  15){\\line(0,1){ 70}}",
      "\\put(  75,  20){\\line(1,0){ 28}}",
      "\\put(  75,  65){\\line(1,0){ 28}}",
      "\\put(  75,  80){\\line(1,0){ 28}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  l.insert(l.end(), tail.begin(), tail.end());
  return l;
}

}  // namespace

TEST(ReplacedZoneFigure, UnknownDepthQuarterHeightWholeDrawing) {
  EXPECT_EQ(fig(400, 600, 0), drawing_400_600({"\\put(83,70){hn}", "\\put(98,46){ 600}"}));
}

TEST(ReplacedZoneFigure, KnownDepthLabelsBothParts) {
  EXPECT_EQ(fig(400, 600, 150), drawing_400_600({"\\put(75,70){ 150}", "\\put(75,40){ 450}"}));
}

TEST(ReplacedZoneFigure, LargeSectionTopEdgePassesTheRightEdge) {
  // (900, 1000, 200): k = 100/1300; F = trunc(69.2) = 69, F2 = 34,
  // H = trunc(76.9) = 76, y0 = 50 - 38 = 12, yT = 88, zi = trunc(15.38) = 15.
  // Ending at x = 50 the section would start at 50 - 68 = -18, outside the
  // picture: it starts at -8 and its right side stands at -8 + 68 = 60.
  auto lines = fig(900, 1000, 200);
  EXPECT_EQ(lines[2], "\\put(  -8,  88){\\line(1,0){ 69}}");
  EXPECT_EQ(lines[3], "\\put(  60,  88){\\line(0,-1){ 15}}");
  EXPECT_EQ(lines[12], "\\put(  16,-4){ 900}");  // 60 - 34 - 10
}

TEST(ReplacedZoneFigure, QuarterHeightOfATallSection) {
  // (350, 910, 0): k = 100/1210; F = trunc(28.93) = 28, F2 = 14, xL = 22,
  // H = trunc(75.21) = 75, y0 = 50 - 37 = 13, yT = 88,
  // zi = trunc(75.21*0.25 = 18.8) = 18.
  auto lines = fig(350, 910, 0);
  EXPECT_EQ(lines[2], "\\put(  22,  88){\\line(1,0){ 28}}");
  EXPECT_EQ(lines[3], "\\put(  50,  88){\\line(0,-1){ 18}}");
  EXPECT_EQ(lines[8], "\\put(  50,  70){\\line(0,-1){ 57}}");  // H - zi = 57
}

TEST(ReplacedZoneFigure, NegativeDepthKeepsThePreviousStripAndWritesNoHeightLabel) {
  fig(400, 600, 200);  // zi = trunc(0.1f*200 = 20.0000003) = 20
  auto lines = fig(400, 600, -1);
  EXPECT_EQ(lines[3], "\\put(  50,  80){\\line(0,-1){ 20}}");
  EXPECT_EQ(lines[12], "\\put(  20,-4){ 400}");
  EXPECT_EQ(lines[13], "\\thinlines");
}

TEST(ReplacedZoneFigure, BookTypesets) {
  BookFile book("figzh_150.tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, 205, standards_of(205), "Z1",
                      "置换混凝土法加固偏压柱正截面承载力复核");
  TEXFIGZH(rp, 400, 600, 150);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}

TEST(ReplacedZoneFigure, ZoneDeeperThanTheSectionTypesets) {
  // hn = 700 > h = 600: trunc(0.1f*700) = 70 exceeds H = 60; the strip is
  // drawn 60 - 3 = 57 deep and the rest 3 high, instead of -10, which LaTeX
  // rejects ("Bad \\line or \\vector argument"), or 0, which draws nothing.
  auto lines = fig(400, 600, 700);
  EXPECT_EQ(lines[3], "\\put(  50,  80){\\line(0,-1){ 57}}");
  EXPECT_EQ(lines[7], "\\put(  10,  23){\\line(1,0){ 40}}");
  EXPECT_EQ(lines[8], "\\put(  50,  23){\\line(0,-1){  3}}");
  EXPECT_EQ(lines[10], "\\put(  10,  20){\\line(0,1){  3}}");
  EXPECT_EQ(lines[13], "\\put(75,70){ 700}");
  EXPECT_EQ(lines[14], "\\put(75,40){-100}");
  BookFile book("figzh_deep.tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, 205, standards_of(205), "Z1",
                      "置换混凝土法加固偏压柱正截面承载力复核");
  TEXFIGZH(rp, 400, 600, 700);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
}
