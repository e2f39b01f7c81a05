// TEXFIGANCHOR1 and TEXFIGANCHORV: anchor groups in the calculation book.
// Values worked by hand in the comments.
#include "book/texfiganchor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/report.h"
#include "test_support/lines.h"

namespace {

using qov::test::has;

#define EXPECT_LINE(lines, want) EXPECT_TRUE(has(lines, want)) << "missing: " << (want)

}  // namespace

// n = 1, left 100, upper 600, lower 200, right 600, hef 100: X = 700,
// Y = 800, k = 100/1000 = 0.1; W = 70, H = 80, x0 = 15, y0 = 10; the anchor at
// (25, 30); A = 15; the left edge (100 < 150) cuts the area: (15, 15)-(40, 45).
TEST(Texfiganchor1, SingleAnchorCutByTheLeftEdge) {
  qov::MemoryReport rp;
  qov::book::TEXFIGANCHOR1(rp, 1, 100, 600, 200, 600, 0, 0, 100);
  const auto& b = rp.book_records();
  ASSERT_GE(b.size(), 3u);
  EXPECT_EQ(b[0], R"(\begin{picture}(120,120)(-10,-10))");
  EXPECT_EQ(b[3], R"(\put(    15,   10){\line(1,0){   70}})");
  EXPECT_EQ(b[5], R"(\put(    85,   90){\line(-1,0){   70}})");
  EXPECT_LINE(b, R"(\color{blue})");
  EXPECT_LINE(b, R"(\put(    15,   15){\line(1,0){   25}})");
  EXPECT_LINE(b, R"(\put(    15,   45){\line(0,-1){   30}})");
  EXPECT_LINE(b, R"(\put(  22,  30){\line(1,0){  6}})");
  EXPECT_LINE(b, R"(\put(  25,  27){\line(0,1){  6}})");
  EXPECT_LINE(b, R"(\put(  17,4){c1})");
  EXPECT_LINE(b, R"(\put(1,  18){c2})");
  EXPECT_EQ(b.back(), R"(\\[9pt])");
  EXPECT_EQ(b[b.size() - 2], R"(\end{picture})");
}

// n = 2, left 100, lower 200, s1 = 400 > 300: X = 1100, Y = 800,
// k = 100/1300; W = 84, H = 61, L = 7, B = 15, S1 = 30, A = 11; x0 = 8,
// y0 = 20; two areas (8, 24)-(26, 46) and (34, 24)-(56, 46).
TEST(Texfiganchor1, PairWithTwoAreas) {
  qov::MemoryReport rp;
  qov::book::TEXFIGANCHOR1(rp, 2, 100, 600, 200, 600, 400, 0, 100);
  const auto& b = rp.book_records();
  EXPECT_LINE(b, R"(\put(     8,   24){\line(1,0){   18}})");
  EXPECT_LINE(b, R"(\put(    34,   24){\line(1,0){   22}})");
  EXPECT_LINE(b, R"(\put(    56,   46){\line(-1,0){   22}})");
  EXPECT_LINE(b, R"(\put(   7,-1){c1})");
  EXPECT_LINE(b, R"(\put(  41,-1){s1})");
}

// n = 1, left 313, upper 600, c1 487, right 389, h 227: Xe = 313 + 389 + 31
// + 45 = 778, Ye = 1117 > 800: k = 100/1317. Box (20, 7)-(72, 24), receding
// lines 57 long; B = 36, Wc = 54, a = 25: the base from x = -11 over 83 (to
// the face end 72), heights 7 ... 24 (h <= 1.5 c1); the side-face piece at
// xF + Wc = 97 raised by m = 0.7 k 341.5 = 18; cross at (68, 49), arrow from
// (80, 61).
TEST(Texfiganchorv, SingleAnchorCutAtTheRightEnd) {
  qov::MemoryReport rp;
  int s2 = 120;
  qov::book::TEXFIGANCHORV(rp, 1, 313, 600, 487, 389, 0, s2, 227, 200, 0);
  EXPECT_EQ(s2, 0);
  const auto& b = rp.book_records();
  EXPECT_LINE(b, R"(\put(    20,    7){\line(1,0){   52}})");
  EXPECT_LINE(b, R"(\put(  72,  24){\line(1,1){ 57}})");
  EXPECT_LINE(b, R"(\put( -11,   7){\line(0,1){ 17}})");
  EXPECT_LINE(b, R"(\put( -11,  24){\line(1,0){ 83}})");
  EXPECT_LINE(b, R"(\put( -11,   7){\line(1,0){ 83}})");
  EXPECT_LINE(b, R"(\put(  97,  25){\line(0,1){ 17}})");
  EXPECT_LINE(b, R"(\put(  72,   7){\line(0,1){ 17}})");
  EXPECT_LINE(b, R"(\put(  65,  49){\line(1,0){  6}})");
  EXPECT_LINE(b, R"(\put(  80,  61){\vector(-1,-1){ 10}})");
  // h right of the ticks half way up the face (7 + 17/2 - 3 = 12), c1 right
  // of its slanted line half way up (136 + 25/2 = 148, 24 + 12 - 8 = 28).
  EXPECT_LINE(b, R"(\put(138,  12,){h})");
  EXPECT_LINE(b, R"(\put( 148,  28,){c1})");
}

// A pair, s2 = 300, left 313, right 900, c1 487, h 800 (> 1.5 c1): Xe =
// 313 + 900 + 61 + 45 + 300 = 1619 with the spacing in full, Ye = 1117:
// k = 100/1819. L = 17, S2 = 16, R = 49, B = 26, Wc = 39; x0 = 5, y0 = 19,
// Hm = 43, yT = 62, xF = 22, xR = 87. Thick member: the base from
// yb = yT - Wc = 23 over 39. Right 900 >= 730.5: not cut, the outline is
// closed over the pair: top and bottom from xF - Wc = -17 over S2 + 3B = 94,
// the sides at -17 and at xF + S2 + Wc = 77.
TEST(Texfiganchorv, PairOutlineIsClosed) {
  qov::MemoryReport rp;
  int s2 = 300;
  qov::book::TEXFIGANCHORV(rp, 2, 313, 600, 487, 900, 0, s2, 800, 200, 0);
  const auto& b = rp.book_records();
  const auto blue = std::find(b.begin(), b.end(), R"(\color{blue})");
  const auto red = std::find(b.begin(), b.end(), R"(\color{red})");
  ASSERT_TRUE(blue != b.end() && red != b.end());
  EXPECT_EQ(std::vector<std::string>(blue + 1, red),
            (std::vector<std::string>{
                R"(\put( -17,  23){\line(0,1){ 39}})",
                R"(\put( -17,  62){\line(1,0){ 94}})",
                R"(\put( -17,  23){\line(1,0){ 94}})",
                R"(\put(  77,  23){\line(0,1){ 39}})",
            }));
  // Two crosses, a = 18: at (40, 80) and (56, 80).
  EXPECT_LINE(b, R"(\put(  37,  80){\line(1,0){  6}})");
  EXPECT_LINE(b, R"(\put(  53,  80){\line(1,0){  6}})");
}

// A wide group leaves less than 5 units left of the member: hef 600 (far
// edges 901), left 600, s1 1200: X = 2701, k = 100/2901, W = 93, x0 = 4. The
// extension lines left of the member, x0 - 5 = -1 long, are written from
// their other end: LaTeX refuses a negative length.
TEST(Texfiganchor1, NoNegativeLengthsLeftOfAWideGroup) {
  qov::MemoryReport rp;
  qov::book::TEXFIGANCHOR1(rp, 2, 600, 901, 700, 901, 1200, 0, 600);
  for (const auto& r : rp.book_records()) EXPECT_EQ(r.find("{-"), std::string::npos) << r;
  EXPECT_LINE(rp.book_records(), R"(\put(  -2,  23){\line(1,0){  1}})");  // y0 = 50 - 55/2
}
