#include "book/texfigbmt.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "book/book_file.h"
#include "book/swritex.h"
#include "platform/streams.h"
#include "test_support/tex.h"

using qov::book::TEXFIGBMT;

namespace {

std::vector<std::string> bmt(int b, int h, int bf, int hf, int hn) {
  return book_lines([&](qov::Report& rp) { TEXFIGBMT(rp, 4, b, h, bf, hf, hn); });
}

std::vector<std::string> cat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// T section 250 x 600, flange 600 x 100: m = 850, k = 100/1150; G = trunc(52.2)
// = 52, y0 = 24, yT = 76, D = trunc(21.7) = 21, C = 10, E = trunc(26.1) = 26,
// xc = 36, Bf = trunc(8.7) = 8. Width lines from xc - C - 5 = 21 (D + 10 = 31),
// ticks at 26 and 46; flange from xc - E - 5 = 5 (2E + 10 = 62), ticks at 10
// and 62; height from (98, 19) up 62.
std::vector<std::string> tee_tail(int hn, int ln) {
  std::vector<std::string> out = {
      "\\color{black}",
      "\\put(  26, 2){ 250}",
      "\\put(  26,-8){ 600}",
  };
  char buf[64];
  std::snprintf(buf, sizeof buf, "\\put(75, 84){%4d}", hn);
  out.push_back(buf);
  std::snprintf(buf, sizeof buf, "\\put(75,40){%4d}", 600 - hn);
  out.push_back(buf);
  const std::vector<std::string> dims = {
      "\\thinlines",
      "\\put(  21,   1){\\line(1,0){ 31}}",
      "\\put(  26,  -2){\\line(0,1){ 10}}",
      "\\put(  46,  -2){\\line(0,1){ 10}}",
      "\\put(   5,  -9){\\line(1,0){ 62}}",
      "\\put(  10, -13){\\line(0,1){ 10}}",
      "\\put(  62, -13){\\line(0,1){ 10}}",
      "\\put(  98,  19){\\line(0,1){ 62}}",
      "\\put(  75,  24){\\line(1,0){ 28}}",
  };
  out = cat(out, dims);
  std::snprintf(buf, sizeof buf, "\\put(  75,  %2d){\\line(1,0){ 28}}", 76 - ln);
  out.push_back(buf);
  out.push_back("\\put(  75,  68){\\line(1,0){ 28}}");
  out.push_back("\\put(  75,  76){\\line(1,0){ 28}}");
  out.push_back("\\end{picture}");
  out.push_back("\\ \\\\[9pt]");
  return out;
}

const std::vector<std::string> kHead = {"\\begin{picture}(120,120)(-10,-10)", "\\thicklines"};

}  // namespace

TEST(ReplacedLayerFigure, WithinTheFlange) {
  // hn = 60: Ln = trunc(5.2) = 5; labels 60 at (75, 84), 540 at (75, 40).
  auto expected = cat(kHead, {
                                 "\\put(  10,  76){\\line(1,0){ 52}}",
                                 "\\put(  62,  76){\\line(0,-1){  5}}",
                                 "\\put(  62,  71){\\line(-1,0){ 52}}",
                                 "\\put(  10,  71){\\line(0, 1){  5}}",
                                 "\\put(  10,  71){\\line(1,0){ 52}}",
                                 "\\put(  62,  71){\\line(0,-1){  3}}",
                                 "\\put(  62,  68){\\line(-1,0){ 16}}",
                                 "\\put(  46,  68){\\line(0,-1){ 44}}",
                                 "\\put(  46,  24){\\line(-1,0){ 21}}",
                                 "\\put(  26,  24){\\line(0, 1){ 44}}",
                                 "\\put(  26,  68){\\line(-1,0){ 16}}",
                                 "\\put(  10,  68){\\line(0, 1){  8}}",
                             });
  EXPECT_EQ(bmt(250, 600, 600, 100, 60), cat(expected, tee_tail(60, 5)));
}

TEST(ReplacedLayerFigure, TheWholeFlange) {
  // hn = hf = 100: Ln = 8; black flange, blue web from y = 68 to 24.
  auto expected = cat(kHead, {
                                 "\\put(  10,  76){\\line(1,0){ 52}}",
                                 "\\put(  62,  76){\\line(0,-1){  8}}",
                                 "\\put(  62,  68){\\line(-1,0){ 52}}",
                                 "\\put(  10,  68){\\line(0,1){  8}}",
                                 "\\color{blue}",
                                 "\\put(  26,  68){\\line(1,0){ 21}}",
                                 "\\put(  46,  68){\\line(0,-1){ 44}}",
                                 "\\put(  46,  24){\\line(-1,0){ 21}}",
                                 "\\put(  26,  24){\\line(0,1){ 44}}",
                             });
  EXPECT_EQ(bmt(250, 600, 600, 100, 100), cat(expected, tee_tail(100, 8)));
}

TEST(ReplacedLayerFigure, IntoTheWeb) {
  // hn = 150: Ln = trunc(13.04) = 13; black down the web to y = 63, blue
  // from (26, 63), G - Ln = 39.
  auto expected = cat(kHead, {
                                 "\\put(  10,  76){\\line(1,0){ 52}}",
                                 "\\put(  62,  76){\\line(0,-1){  8}}",
                                 "\\put(  62,  68){\\line(-1,0){ 16}}",
                                 "\\put(  46,  68){\\line(0,-1){  5}}",
                                 "\\put(  46,  63){\\line(-1,0){ 21}}",
                                 "\\put(  26,  68){\\line(0,-1){  5}}",
                                 "\\put(  26,  68){\\line(-1,0){ 16}}",
                                 "\\put(  10,  68){\\line(0, 1){  8}}",
                                 "\\color{blue}",
                                 "\\put(  26,  63){\\line(1,0){ 21}}",
                                 "\\put(  46,  63){\\line(0,-1){ 39}}",
                                 "\\put(  46,  24){\\line(-1,0){ 21}}",
                                 "\\put(  26,  24){\\line(0,1){ 39}}",
                             });
  EXPECT_EQ(bmt(250, 600, 600, 100, 150), cat(expected, tee_tail(150, 13)));
}

TEST(ReplacedLayerFigure, Rectangle) {
  // 300 x 700, bf = 300: m = 700, k = 0.1f; G = 70, y0 = 15, yT = 85, D = 30,
  // C = 15, E = trunc(15.0000002) = 15, xc = 25, Bf = 10, Ln = 8.
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put(  10,  85){\\line(1,0){ 30}}",
      "\\put(  40,  85){\\line(0,-1){  8}}",
      "\\put(  40,  77){\\line(-1,0){ 30}}",
      "\\put(  10,  77){\\line(0,1){  8}}",
      "\\color{blue}",
      "\\put(  10,  77){\\line(1,0){ 30}}",
      "\\put(  40,  77){\\line(0,-1){ 62}}",
      "\\put(  40,  15){\\line(-1,0){ 30}}",
      "\\put(  10,  15){\\line(0,1){ 62}}",
      "\\color{black}",
      "\\put(  15, 2){ 300}",
      "\\put(75, 93){  80}",
      "\\put(75,40){ 620}",
      "\\thinlines",
      "\\put(   5,   1){\\line(1,0){ 40}}",
      "\\put(  10,  -2){\\line(0,1){ 10}}",
      "\\put(  40,  -2){\\line(0,1){ 10}}",
      "\\put(  98,  10){\\line(0,1){ 80}}",
      "\\put(  75,  15){\\line(1,0){ 28}}",
      "\\put(  75,  77){\\line(1,0){ 28}}",
      "\\put(  75,  75){\\line(1,0){ 28}}",
      "\\put(  75,  85){\\line(1,0){ 28}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(bmt(300, 700, 300, 100, 80), expected);
}

TEST(ReplacedLayerFigure, RectangleWithoutFlange) {
  // bf = 0: k = 0.1f, E = 0, xc = 10, D = 25, C = 12; x from -2 to 22,
  // y from 20 to 80; Ln = 8; label 250 at (0, 2).
  auto lines = bmt(250, 600, 0, 0, 80);
  ASSERT_GT(lines.size(), 13u);
  EXPECT_EQ(lines[2], "\\put(  -2,  80){\\line(1,0){ 25}}");
  EXPECT_EQ(lines[3], "\\put(  22,  80){\\line(0,-1){  8}}");
  EXPECT_EQ(lines[9], "\\put(  22,  20){\\line(-1,0){ 25}}");
  EXPECT_EQ(lines[12], "\\put(   0, 2){ 250}");
  EXPECT_EQ(lines[13], "\\put(75, 88){  80}");
}

class ReplacedLayerBook : public ::testing::TestWithParam<int> {};

TEST_P(ReplacedLayerBook, Typesets) {
  const int hn = GetParam();
  BookFile book("figbmt_" + std::to_string(hn) + ".tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, 207, standards_of(207), "KL1", "置换混凝土加固梁");
  TEXFIGBMT(rp, 4, 250, 600, 600, 100, hn);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}

INSTANTIATE_TEST_SUITE_P(Depths, ReplacedLayerBook, ::testing::Values(60, 100, 150),
                         ::testing::PrintToStringParamName());
