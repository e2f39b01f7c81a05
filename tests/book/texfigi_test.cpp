#include "book/texfigi.h"

#include <gtest/gtest.h>

#include <functional>

#include "book/book_file.h"
#include "book/swritex.h"
#include "platform/streams.h"
#include "test_support/tex.h"

using qov::book::TEXFIGI;
using qov::book::TEXFIGI7;

namespace {

// TEXFIGI(4, 10, 4, 70, n, 30, 5, 40, 8): hmax = 70, g = 1; D = 10, E = 70,
// G = 4, M = 30, O = 5, I = 40, K = 8; off = 0 (30/70 = 40/70 = 0);
// S = 20, X = 5, Y = 15, G2 = 2; xr = 55, xl = 45; yT = 70, yK = 62, yO = 5.
const std::vector<std::string> kWallOutline = {
    "\\begin{picture}(120,120)(0,0)",
    "\\put(  30,  70){\\line(1,0){ 40}}",
    "\\put(  70,  70){\\line(0,-1){  8}}",
    "\\put(  70,  62){\\line(-1,0){ 15}}",
    "\\put(  55,  62){\\line(0,-1){ 57}}",
    "\\put(  55,   5){\\line(1,0){ 10}}",
    "\\put(  65,   5){\\line(0,-1){  5}}",
    "\\put(  65,   0){\\line(-1,0){ 30}}",
    "\\put(  35,   0){\\line(0,1){  5}}",
    "\\put(  35,   5){\\line(1,0){ 10}}",
    "\\put(  45,   5){\\line(0,1){ 57}}",
    "\\put(  45,  62){\\line(-1,0){ 15}}",
    "\\put(  30,  62){\\line(0,1){  8}}",
    "\\color{blue}",
};

std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  head.push_back("\\end{picture}");
  head.push_back("\\ \\\\[9pt]");
  return head;
}

}  // namespace

TEST(FlangedWallFigure, OneFace) {
  // both flanges wider than the wall: from (xr + G = 59, yO = 5) up yK - yO = 57
  auto lines = book_lines([&](qov::Report& rp) { TEXFIGI(rp, 4, 10, 4, 70, 1, 30, 5, 40, 8); });
  EXPECT_EQ(lines, with(kWallOutline, {"\\put(  59,   5){\\line(0,1){ 57}}"}));
}

TEST(FlangedWallFigure, BothFaces) {
  // G2 = 2: from (57, 5) and (43, 5) up 57
  auto lines = book_lines([&](qov::Report& rp) { TEXFIGI(rp, 4, 10, 4, 70, 2, 30, 5, 40, 8); });
  EXPECT_EQ(lines, with(kWallOutline, {"\\put(  57,   5){\\line(0,1){ 57}}",
                                       "\\put(  43,   5){\\line(0,1){ 57}}"}));
}

TEST(FlangedWallFigure, NoThickenedFace) {
  auto lines = book_lines([&](qov::Report& rp) { TEXFIGI(rp, 4, 10, 4, 70, 0, 30, 5, 40, 8); });
  EXPECT_EQ(lines, with(kWallOutline, {}));
}

TEST(FlangedWallFigure, NoFlanges) {
  // I = M = D = 10, O = K = 0: S = Y = X = 5; the wall's rectangle from
  // x 45 to 55 and y 0 to 70, its flange steps of length 0 not written;
  // neither flange wider: from (55, 70) and (55, 0) right G = 4, from
  // (59, 0) up E = 70.
  auto lines = book_lines([&](qov::Report& rp) { TEXFIGI(rp, 4, 10, 4, 70, 1, 0, 0, 0, 0); });
  const std::vector<std::string> expected = with(
      {
          "\\begin{picture}(120,120)(0,0)",
          "\\put(  45,  70){\\line(1,0){ 10}}",
          "\\put(  55,  70){\\line(0,-1){ 70}}",
          "\\put(  55,   0){\\line(-1,0){ 10}}",
          "\\put(  45,   0){\\line(0,1){ 70}}",
          "\\color{blue}",
      },
      {"\\put(  55,  70){\\line(1,0){  4}}", "\\put(  55,   0){\\line(1,0){  4}}",
       "\\put(  59,   0){\\line(0,1){ 70}}"});
  EXPECT_EQ(lines, expected);
}

TEST(FlangedWallFigure, OnlyOneFlangeWider) {
  // Head flange only (bf1 = 0): M = D, O = 0, yO = 0; n = 2, G2 = 2:
  // from (57, 0) and (43, 0) up yK - off = 62, feet from (45, 0) left 2 and
  // (55, 0) right 2.
  // The outline has 8 edges: the foot's 4 steps of length 0 are not written.
  auto head = book_lines([&](qov::Report& rp) { TEXFIGI(rp, 4, 10, 4, 70, 2, 0, 0, 40, 8); });
  ASSERT_EQ(head.size(), 16u);
  const std::vector<std::string> head_blue = {
      "\\put(  57,   0){\\line(0,1){ 62}}", "\\put(  43,   0){\\line(0,1){ 62}}",
      "\\put(  45,   0){\\line(-1,0){  2}}", "\\put(  55,   0){\\line(1,0){  2}}"};
  EXPECT_EQ(std::vector<std::string>(head.begin() + 10, head.end() - 2), head_blue);
  // Foot flange only (bf2 = hf2 = 0): I = D, K = 0; n = 1, G = 4:
  // from (55, 70) and (55, 5) right 4, from (59, 5) up yT - yO = 65.
  auto foot = book_lines([&](qov::Report& rp) { TEXFIGI(rp, 4, 10, 4, 70, 1, 30, 5, 0, 0); });
  ASSERT_EQ(foot.size(), 15u);  // the head's 4 steps of length 0 not written
  const std::vector<std::string> foot_blue = {"\\put(  55,  70){\\line(1,0){  4}}",
                                              "\\put(  55,   5){\\line(1,0){  4}}",
                                              "\\put(  59,   5){\\line(0,1){ 65}}"};
  EXPECT_EQ(std::vector<std::string>(foot.begin() + 10, foot.end() - 2), foot_blue);
}

TEST(FlangedWallFigure, ScaledWall) {
  // (4, 200, 100, 3000, 1, 400, 200, 400, 200): hmax = 3000, g = 100/3020;
  // D = trunc(6.6) = 6, E = trunc(99.3) = 99, G = trunc(3.3) = 3,
  // M = I = trunc(13.2) = 13, O = K = 6; S = Y = 6, X = 3; xl = 47, xr = 53;
  // yT = 99, yK = 93, yO = 6.
  auto lines =
      book_lines([&](qov::Report& rp) { TEXFIGI(rp, 4, 200, 100, 3000, 1, 400, 200, 400, 200); });
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[1], "\\put(  44,  99){\\line(1,0){ 12}}");
  EXPECT_EQ(lines[4], "\\put(  53,  93){\\line(0,-1){ 87}}");
  EXPECT_EQ(lines[10], "\\put(  47,   6){\\line(0,1){ 87}}");
  EXPECT_EQ(lines[14], "\\put(  56,   6){\\line(0,1){ 87}}");
}

TEST(FlangedWallFigure, WideFlangeLiftsTheDrawing) {
  // bf1 = 350 = 5 hw: 350/70 = 5 > 4.5, off = 30; hmax = 360, g = 100/380:
  // D = trunc(2.63) = 2, E = trunc(18.4) = 18, M = trunc(92.1) = 92,
  // O = trunc(1.3) = 1, I = trunc(10.5) = 10, K = trunc(2.1) = 2;
  // S = 5, X = 1, Y = 46; yT = 48, yK = 46, yO = 31.
  auto lines = book_lines([&](qov::Report& rp) { TEXFIGI(rp, 4, 10, 4, 70, 1, 350, 5, 40, 8); });
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[1], "\\put(  45,  48){\\line(1,0){ 10}}");
  EXPECT_EQ(lines[7], "\\put(  96,  30){\\line(-1,0){ 92}}");
}

TEST(FlangedWallFigure, ZeroWallLengthDoesNotDivide) {
  // hw = 0: no flange test, off = 0; hmax = bf1 + b = 40, g = 1.
  auto lines = book_lines([&](qov::Report& rp) { TEXFIGI(rp, 4, 10, 4, 0, 1, 30, 5, 40, 8); });
  ASSERT_GT(lines.size(), 7u);
  EXPECT_EQ(lines[7], "\\put(  65,   0){\\line(-1,0){ 30}}");
}

TEST(FlangedBeamFigure, BothFlanges) {
  // lmax = 850, m = 100/1050; W = trunc(23.8) = 23, Hh = trunc(57.1) = 57,
  // At = 57, hc = trunc(9.5) = 9, Ab = trunc(47.6) = 47, hb = trunc(11.4) = 11;
  // off = 20 (500/600 = 0, 600/600 = 1); M = 11, at = 28, ab = 23; xl = 39,
  // xr = 61; top = 77, tfb = 68, bfy = 31.
  auto lines = book_lines([&](qov::Report& rp) { TEXFIGI7(rp, 4, 250, 600, 500, 120, 600, 100); });
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(0,0)",
      "\\put(  22,  77){\\line(1,0){ 56}}",
      "\\put(  78,  77){\\line(0,-1){  9}}",
      "\\put(  78,  68){\\line(-1,0){ 17}}",
      "\\put(  61,  68){\\line(0,-1){ 37}}",
      "\\put(  61,  31){\\line(1,0){ 12}}",
      "\\put(  73,  31){\\line(0,-1){ 11}}",
      "\\put(  73,  20){\\line(-1,0){ 46}}",
      "\\put(  27,  20){\\line(0,1){ 11}}",
      "\\put(  27,  31){\\line(1,0){ 12}}",
      "\\put(  39,  31){\\line(0,1){ 37}}",
      "\\put(  39,  68){\\line(-1,0){ 17}}",
      "\\put(  22,  68){\\line(0,1){  9}}",
      "\\thinlines",
      "\\put(  39,  -2){\\line(0,1){ 18}}",
      "\\put(  61,  -2){\\line(0,1){ 18}}",
      "\\put(  34,   2){\\line(1,0){ 33}}",
      "\\put( 43,  6){\\shortstack{ 250}}",
      // Ab + 88 = 135, Ab + 106 = 153, off - 5 = 15, Hh + 10 = 67;
      // label at Ab + 80 = 127, off + 57/2 - 5 = 43
      "\\put( 135,  77){\\line(1,0){ 30}}",
      "\\put( 135,  20){\\line(1,0){ 30}}",
      "\\put( 153,  15){\\line(0,1){ 67}}",
      "\\put(127, 43){\\shortstack{ 600}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(FlangedBeamFigure, PlainRectangle) {
  // lmax = 600, m = 0.125: W = 31, Hh = 75, At = Ab = 31, hc = hb = 0;
  // M = at = ab = 15; x 35 to 65, y 20 to 95 (the 8 flange steps of length
  // 0 not written); height dimension at 31 + 88 = 119.
  auto lines = book_lines([&](qov::Report& rp) { TEXFIGI7(rp, 4, 250, 600, 0, 0, 0, 0); });
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[1], "\\put(  35,  95){\\line(1,0){ 30}}");
  EXPECT_EQ(lines[2], "\\put(  65,  95){\\line(0,-1){ 75}}");
  EXPECT_EQ(lines[3], "\\put(  65,  20){\\line(-1,0){ 30}}");
  EXPECT_EQ(lines[4], "\\put(  35,  20){\\line(0,1){ 75}}");
  EXPECT_EQ(lines[10], "\\put( 119,  95){\\line(1,0){ 30}}");
  EXPECT_EQ(lines[12], "\\put( 137,  15){\\line(0,1){ 85}}");
  EXPECT_EQ(lines[13], "\\put(111, 52){\\shortstack{ 600}}");
}

class FlangedSectionBook : public ::testing::TestWithParam<int> {};

TEST_P(FlangedSectionBook, Typesets) {
  struct Book {
    const char* name;
    int code;
    std::function<void(qov::Report&)> draw;
  };
  const Book books[] = {
      {"figi_118", 118,
       [](qov::Report& rp) { TEXFIGI(rp, 4, 200, 100, 3000, 2, 400, 200, 400, 200); }},
      {"figi_118_small", 118, [](qov::Report& rp) { TEXFIGI(rp, 4, 10, 4, 70, 1, 0, 0, 0, 0); }},
      {"figi7_504", 504, [](qov::Report& rp) { TEXFIGI7(rp, 4, 250, 600, 500, 120, 600, 100); }},
  };
  const Book& b = books[GetParam()];
  BookFile book(std::string(b.name) + ".tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, b.code, standards_of(b.code), "KL1", "截面");
  b.draw(rp);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}

INSTANTIATE_TEST_SUITE_P(Sections, FlangedSectionBook, ::testing::Values(0, 1, 2),
                         ::testing::PrintToStringParamName());
