#include "book/texcpfig.h"

#include <gtest/gtest.h>

#include "book/book_file.h"
#include "book/swritex.h"
#include "test_support/tex.h"

using qov::book::TEXCPFIG;

namespace {

std::vector<std::string> fig(int D, int kind) {
  return book_lines([&](qov::Report& rp) { TEXCPFIG(rp, D, kind); });
}

}  // namespace

TEST(CircularWrapFigure, Kind3WholeDrawing) {
  // D = 400: S = 40/600 = 0.0667; Dd = trunc(26.67) = 26, c = trunc(13.33)
  // = 13, h = 13, yb = 37, yc = 50.
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\color{blue}",
      "\\put( 50, 50){\\circle{ 26}}",
      "\\color{black}",
      "\\put( 50, 50){\\circle{ 23}}",
      "\\thicklines",
      "\\put(  37,  50){\\line(1,0){ 26}}",
      "\\put(  50,  37){\\line(0,1){ 26}}",
      "\\put(100,   50){ 400}",
      "\\put(  98,  32){\\line(0,1){ 36}}",
      "\\put(  90,  37){\\line(1,0){ 18}}",
      "\\put(  90,  63){\\line(1,0){ 18}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(fig(400, 3), expected);
}

TEST(CircularWrapFigure, Kind4Chords) {
  // D = 600: S = 0.05, Dd = 30, c = 15, h = 15, yb = 35; x4 = 50 - 135/10
  // = 37, L = 270/10 = 27, q = 15/4 = 3; y = 35 + 45/4 = 46, 35 + 75/4 = 53;
  // vertical chords at 47 and 53 from 35 + 3 - 2 = 36.
  auto lines = fig(600, 4);
  ASSERT_EQ(lines.size(), 17u);
  const std::vector<std::string> pattern(lines.begin() + 6, lines.begin() + 11);
  const std::vector<std::string> expected = {
      "\\thicklines",
      "\\put(  37,  46){\\line(1,0){ 27}}",
      "\\put(  37,  53){\\line(1,0){ 27}}",
      "\\put(  47,  36){\\line(0,1){ 27}}",
      "\\put(  53,  36){\\line(0,1){ 27}}",
  };
  EXPECT_EQ(pattern, expected);
  EXPECT_EQ(lines[3], "\\put( 50, 50){\\circle{ 30}}");
  EXPECT_EQ(lines[11], "\\put(100,   50){ 600}");
}

TEST(CircularWrapFigure, OtherKindsDrawNoPattern) {
  for (int kind : {5, 0, 1}) {
    SCOPED_TRACE(kind);
    auto lines = fig(400, kind);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[5], "\\put( 50, 50){\\circle{ 23}}");
    EXPECT_EQ(lines[6], "\\put(100,   50){ 400}");
  }
}

TEST(CircularWrapFigure, BookTypesets) {
  BookFile book("cpfig_4.tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, 516, standards_of(516), "Z1", "粘纤维复合材加固圆柱");
  TEXCPFIG(rp, 600, 4);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}
