#include "book/texfigjb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "book/book_file.h"
#include "book/swritex.h"
#include "platform/fortran.h"
#include "platform/streams.h"
#include "test_support/tex.h"

using qov::book::TEXFIGJ0;
using qov::book::TEXFIGJB;
using qov::book::TEXFIGJZ;

namespace {

// TEXFIGJ0(400, 500, 250, 600, e0, flag): k = 60/900; w = trunc(33.3) = 33,
// B = 16, B1 = trunc(26.7) = 26, D = 13, ob = trunc(16.7) = 16, G = 8,
// ub = trunc(40.0000006) = 40; C = 34, E = 117, xl = 42, xr = 58;
// Q = 117 + (26 - 16)/2 + le = 122 + le.
std::vector<std::string> joint(int e0, int flag) {
  const int le = e0 == 0 ? 0 : 3;  // trunc(50/15) = 3
  auto at = [](int v) { return qov::Iw(v, 4); };
  auto seg = [&](int x, int y, const char* dir, const std::string& len) {
    return "\\put(" + at(x) + "," + at(y) + "){\\line(" + dir + "){" + len + "}}";
  };
  const int q = 122 + le, q2 = 138 + le;
  std::vector<std::string> out = {
      "\\begin{picture}(120,200)(-10,-10)",
      "\\thicklines",
      "\\color{blue}",
      // plan column from (34, 117) to (66, 143)
      "\\put(    34,  117){\\line(1,0){   32}}",
      "\\put(    66,  117){\\line(0,1){   26}}",
      "\\put(    66,  143){\\line(-1,0){   32}}",
      "\\put(    34,  143){\\line(0,-1){   26}}",
      // transverse beam, 15 up to a break line at 158 (L = 16/2 - 3 = 5, c = 47)
      "\\put(  42, 143){\\line(0,1){ 15}}",
      "\\put(  58, 143){\\line(0,1){ 15}}",
      "\\put(  37, 158){\\line(1,0){  5}}",
      "\\put(  42, 158){\\line(2,5){4}}",
      "\\put(  46, 167){\\line(2,-5){8}}",
      "\\put(  54, 149){\\line(2,5){4}}",
      "\\put(  58, 158){\\line(1,0){  5}}",
      // and 15 down to 102
      "\\put(  42, 117){\\line(0,-1){ 15}}",
      "\\put(  58, 117){\\line(0,-1){ 15}}",
      "\\put(  37, 102){\\line(1,0){  5}}",
      "\\put(  42, 102){\\line(2,5){4}}",
      "\\put(  46, 111){\\line(2,-5){8}}",
      "\\put(  54,  93){\\line(2,5){4}}",
      "\\put(  58, 102){\\line(1,0){  5}}",
      // left beam from x = 20 - 16 = 4; break M = 16/2 - 3 = 5, a = q + 5
      seg(4, q, "1,0", " 30"),
      seg(4, q2, "1,0", " 30"),
      seg(4, q - 5, "0,1", "  5"),
      seg(4, q, "5,2", " 10"),
      seg(13, q + 4, "-5,2", " 18"),
      seg(-5, q + 12, "5,2", " 10"),
      seg(4, q + 16, "0,1", "  5"),
  };
  if (flag == 0) {
    const std::vector<std::string> right = {
        seg(66, q, "1,0", " 30"),        seg(66, q2, "1,0", " 30"),
        seg(96, q - 5, "0,1", "  5"),    seg(96, q, "5,2", " 10"),
        seg(105, q + 4, "-5,2", " 18"),  seg(87, q + 12, "5,2", " 10"),
        seg(96, q + 16, "0,1", "  5"),
    };
    out.insert(out.end(), right.begin(), right.end());
  }
  const std::vector<std::string> elevation = {
      // transverse beam section from (42, 5) to (58, 45)
      "\\put(    42,    5){\\line(1,0){   16}}",
      "\\put(    58,    5){\\line(0,1){   40}}",
      "\\put(    58,   45){\\line(-1,0){   16}}",
      "\\put(    42,   45){\\line(0,-1){   40}}",
      // column 34 to 67: L = 33/2 - 3 = 13, c = 47
      "\\put(  29,  68){\\line(1,0){ 13}}",
      "\\put(  42,  68){\\line(2,5){4}}",
      "\\put(  46,  77){\\line(2,-5){8}}",
      "\\put(  54,  59){\\line(2,5){4}}",
      "\\put(  58,  68){\\line(1,0){ 13}}",
      "\\put(  34, -17){\\line(0,1){ 85}}",
      "\\put(  67,  68){\\line(0,-1){ 85}}",
      "\\put(  29, -17){\\line(1,0){ 13}}",
      "\\put(  42, -17){\\line(2,5){4}}",
      "\\put(  46,  -8){\\line(2,-5){8}}",
      "\\put(  54, -26){\\line(2,5){4}}",
      "\\put(  58, -17){\\line(1,0){ 13}}",
      // left beam, faces 45 and 5; break M = 40/2 - 3 = 17, a = 22
      "\\put(   4,  45){\\line(1,0){ 30}}",
      "\\put(   4,   5){\\line(1,0){ 30}}",
      "\\put(   4,   0){\\line(0,1){ 17}}",
      "\\put(   4,  17){\\line(5,2){ 10}}",
      "\\put(  13,  21){\\line(-5,2){ 18}}",
      "\\put(  -5,  29){\\line(5,2){ 10}}",
      "\\put(   4,  33){\\line(0,1){ 17}}",
  };
  out.insert(out.end(), elevation.begin(), elevation.end());
  if (flag == 0) {
    const std::vector<std::string> right = {
        "\\put(  67,  45){\\line(1,0){ 30}}",   "\\put(  67,   5){\\line(1,0){ 30}}",
        "\\put(  97,   0){\\line(0,1){ 17}}",   "\\put(  97,  17){\\line(5,2){ 10}}",
        "\\put( 106,  21){\\line(-5,2){ 18}}",  "\\put(  88,  29){\\line(5,2){ 10}}",
        "\\put(  97,  33){\\line(0,1){ 17}}",
    };
    out.insert(out.end(), right.begin(), right.end());
  }
  // axis from C - 25 = 9 to C + w + 25 = 92: 83/10 = 8 dashes
  out.push_back("\\color{red}");
  out.push_back("\\thinlines");
  out.push_back("\\multiput(   9, 130)(11,0){   8}{\\line(1,0){8}}");
  out.push_back("\\multiput(  18, 130)(11,0){   7}{\\line(1,0){1}}");
  if (e0 != 0) {
    out.push_back("\\multiput(   9, 133)(11,0){   8}{\\line(1,0){8}}");
    out.push_back("\\multiput(  18, 133)(11,0){   7}{\\line(1,0){1}}");
  }
  // Hc at E + 3 = 120; Bc at C + w - 15 = 52 above the axes (132 + le);
  // Bb over the plan beam at 20 - B + 2 = 6, Q + ob + 2; Hb over the
  // elevation beam at C - 28 = 6, 47: no line runs through them.
  out.push_back("\\put(45, 120){Hc}");
  out.push_back(e0 == 0 ? "\\put(  52, 132){Bc}" : "\\put(  52, 135){Bc}");
  out.push_back(e0 == 0 ? "\\put(   6, 140){Bb}" : "\\put(   6, 143){Bb}");
  out.push_back("\\put(   6,  47){Hb}");
  out.push_back("\\end{picture}");
  out.push_back("\\ \\\\[9pt]");
  return out;
}

}  // namespace

TEST(JointFigure, ExistingJointBothSides) {
  auto lines = book_lines([&](qov::Report& rp) { TEXFIGJ0(rp, 400, 500, 250, 600, 0, 0); });
  EXPECT_EQ(lines, joint(0, 0));
  EXPECT_EQ(lines[21], "\\put(   4, 122){\\line(1,0){ 30}}");
}

TEST(JointFigure, ExistingJointOneSide) {
  auto lines = book_lines([&](qov::Report& rp) { TEXFIGJ0(rp, 400, 500, 250, 600, 0, 1); });
  EXPECT_EQ(lines, joint(0, 1));
  EXPECT_EQ(lines.size() + 14, joint(0, 0).size());
}

TEST(JointFigure, EccentricBeam) {
  // e0 = 50: le = trunc(3.33) = 3; plan beam at 125 and 141.
  auto lines = book_lines([&](qov::Report& rp) { TEXFIGJ0(rp, 400, 500, 250, 600, 50, 0); });
  EXPECT_EQ(lines, joint(50, 0));
  EXPECT_EQ(lines[22], "\\put(   4, 141){\\line(1,0){ 30}}");
}

TEST(JointFigure, ScaleFactor) {
  float k = 0;
  BookFile book;
  qov::Report& rp = book.rp;
  TEXFIGJB(rp, 400, 500, 250, 600, 0, 0, k);
  EXPECT_EQ(k, 60.0f / 900.0f);
  // circular column: 0.1 up to 400 mm, then 30/(hc + 400)
  TEXFIGJB(rp, 0, 400, 250, 600, 0, 0, k);
  EXPECT_EQ(k, 0.1f);
  TEXFIGJB(rp, 0, 600, 250, 600, 0, 0, k);
  EXPECT_EQ(k, 30.0f / 1000.0f);
}

TEST(JointFigure, EnlargedJoint) {
  // TEXFIGJZ(600, 700, 400, 500, 250, 600, 0, 0): the members as above, then
  // P = trunc(20.0000006) = 20, U = trunc(23.3) = 23; W = 27, R = 73,
  // Y = 150, Z = 110, gl = 42, gr = 58, cl = 34, cr = 66, cT = 143,
  // cB = 117, bU = 138, bD = 122.
  auto lines =
      book_lines([&](qov::Report& rp) { TEXFIGJZ(rp, 600, 700, 400, 500, 250, 600, 0, 0); });
  auto members = joint(0, 0);
  ASSERT_EQ(lines.size(), members.size() + 34);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + members.size() - 2),
            std::vector<std::string>(members.begin(), members.end() - 2));
  const std::vector<std::string> added = {
      "\\color{black}",
      "\\thicklines",
      // upper left (27,150) (42,150) (42,143) (34,143) (34,138) (27,138)
      "%Tshape",
      "\\put(   27,  150){\\line(1,0){   15}}",
      "\\put(   42,  150){\\line(0,-1){    7}}",
      "\\put(   42,  143){\\line(-1,0){    8}}",
      "\\put(   34,  143){\\line(0,-1){    5}}",
      "\\put(   34,  138){\\line(-1,0){    7}}",
      "\\put(   27,  138){\\line(0,1){   12}}",
      // upper right (58,150) (73,150) (73,138) (66,138) (66,143) (58,143)
      "%Tshape",
      "\\put(   58,  150){\\line(1,0){   15}}",
      "\\put(   73,  150){\\line(0,-1){   12}}",
      "\\put(   73,  138){\\line(-1,0){    7}}",
      "\\put(   66,  138){\\line(0,1){    5}}",
      "\\put(   66,  143){\\line(-1,0){    8}}",
      "\\put(   58,  143){\\line(0,1){    7}}",
      // lower left (27,122) (34,122) (34,117) (42,117) (42,110) (27,110)
      "%Tshape",
      "\\put(   27,  122){\\line(1,0){    7}}",
      "\\put(   34,  122){\\line(0,-1){    5}}",
      "\\put(   34,  117){\\line(1,0){    8}}",
      "\\put(   42,  117){\\line(0,-1){    7}}",
      "\\put(   42,  110){\\line(-1,0){   15}}",
      "\\put(   27,  110){\\line(0,1){   12}}",
      // lower right (66,122) (73,122) (73,110) (58,110) (58,117) (66,117)
      "%Tshape",
      "\\put(   66,  122){\\line(1,0){    7}}",
      "\\put(   73,  122){\\line(0,-1){   12}}",
      "\\put(   73,  110){\\line(-1,0){   15}}",
      "\\put(   58,  110){\\line(0,1){    7}}",
      "\\put(   58,  117){\\line(1,0){    8}}",
      "\\put(   66,  117){\\line(0,1){    5}}",
      // enlarged region from (27, 38 - 40 = -2) to (73, 54)
      "\\put(    27,   -2){\\line(1,0){   46}}",
      "\\put(    73,   -2){\\line(0,1){   56}}",
      "\\put(    73,   54){\\line(-1,0){   46}}",
      "\\put(    27,   54){\\line(0,-1){   56}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(std::vector<std::string>(lines.end() - added.size(), lines.end()), added);
}

namespace {

struct JointBook {
  const char* name;
  int code;
  std::function<void(qov::Report&)> draw;
};

}  // namespace

class JointFigureBook : public ::testing::TestWithParam<int> {};

TEST_P(JointFigureBook, Typesets) {
  const JointBook books[] = {
      {"figjb_1206", 1206, [](qov::Report& rp) { TEXFIGJ0(rp, 400, 500, 250, 600, 50, 0); }},
      {"figjb_1206_one", 1206, [](qov::Report& rp) { TEXFIGJ0(rp, 400, 500, 250, 600, 0, 1); }},
      {"figjb_904", 904, [](qov::Report& rp) { TEXFIGJZ(rp, 600, 700, 400, 500, 250, 600, 0, 0); }},
  };
  const JointBook& b = books[GetParam()];
  BookFile book(std::string(b.name) + ".tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, b.code, standards_of(b.code), "KL1", "梁柱节点");
  b.draw(rp);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}

INSTANTIATE_TEST_SUITE_P(Joints, JointFigureBook, ::testing::Values(0, 1, 2),
                         ::testing::PrintToStringParamName());

// A beam far deeper or wider than the column scales the picture down with
// it: hb = 99999 gives k = 150/100399, and every field of the picture holds
// its number.
TEST(JointFigure, ExtremeBeamStaysInsideThePicture) {
  float k = 0;
  BookFile book;
  qov::Report& rp = book.rp;
  TEXFIGJB(rp, 1000, 1000, 50, 99999, 0, 0, k);
  EXPECT_EQ(k, 150.0f / 100399.0f);
  TEXFIGJB(rp, 50, 50, 99999, 300, 0, 0, k);
  EXPECT_EQ(k, 100.0f / 100399.0f);
  for (const std::string& l :
       book_lines([](qov::Report& r) { TEXFIGJZ(r, 10000, 10000, 1000, 1000, 50, 99999, -475, 0); }))
    EXPECT_EQ(l.find('*'), std::string::npos) << l;
}
