#include "book/texrcfig.h"

#include <gtest/gtest.h>

#include "book/book_file.h"
#include "book/swritex.h"
#include "platform/streams.h"
#include "test_support/tex.h"

using qov::book::TEXRCFIG;

TEST(RoundedColumnFigure, WholeDrawing) {
  // (400, 600, 50): D0 = sqrt(400^2 + (100 - 600)^2) = sqrt(410000) = 640.3,
  // R = 320, u = 0.125, dc = 40; F = 50, G = 75, qx = 12 - 1 = 11,
  // qy = 18 - 1 = 17, F2 = 25, G2 = 37.
  auto lines = book_lines([&](qov::Report& rp) { TEXRCFIG(rp, 400, 600, 50, 30); });
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\color{blue}",
      "\\thicklines",
      "\\put(50,50){\\circle{ 40}}",
      "\\color{black}",
      "\\put(  39,  67){\\line(1,0){ 25}}",
      "\\put(  39,  33){\\line(1,0){ 25}}",
      "\\put(  39,  33){\\line(0,1){ 37}}",
      "\\put(  61,  33){\\line(0,1){ 37}}",
      "\\put(  40,-4){ 400}",
      "\\thinlines",
      "\\put(  34,  -5){\\line(1,0){ 35}}",
      "\\put(  39,  -8){\\line(0,1){ 10}}",
      "\\put(  61,  -8){\\line(0,1){ 10}}",
      "\\put(97,48){ 600}",
      "\\put(  98,  28){\\line(0,1){ 47}}",
      "\\put(  90,  33){\\line(1,0){ 18}}",
      "\\put(  90,  67){\\line(1,0){ 18}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(RoundedColumnFigure, CircleFallsShort) {
  // (500, 500, 100): D0 = sqrt(500^2 + 300^2) = 583.1, R = 291,
  // u = 40/291 in single precision = 0.13745704..., R*u = 39.9999995 -> 39.
  // F = G = trunc(68.7) = 68, qx = qy = 16, F2 = G2 = 34.
  auto lines = book_lines([&](qov::Report& rp) { TEXRCFIG(rp, 500, 500, 100, 30); });
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[3], "\\put(50,50){\\circle{ 39}}");
  EXPECT_EQ(lines[5], "\\put(  34,  66){\\line(1,0){ 34}}");
  EXPECT_EQ(lines[9], "\\put(  40,-4){ 500}");
  EXPECT_EQ(lines[14], "\\put(97,48){ 500}");
}

TEST(RoundedColumnFigure, LabelsStayInPlace) {
  // 800 x 300, r = 0: D0 = sqrt(640000 + 90000) = 854.4, R = 427.
  auto lines = book_lines([&](qov::Report& rp) { TEXRCFIG(rp, 800, 300, 0, 30); });
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[9], "\\put(  40,-4){ 800}");
  EXPECT_EQ(lines[14], "\\put(97,48){ 300}");
}

TEST(RoundedColumnFigure, Typesets) {
  BookFile book("rcfig_804.tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, 804, standards_of(804), "KZ1", "矩形柱改圆柱加固");
  TEXRCFIG(rp, 400, 600, 50, 30);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}
