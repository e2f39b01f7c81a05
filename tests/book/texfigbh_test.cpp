#include "book/texfigbh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "book/book_file.h"
#include "book/swritex.h"
#include "test_support/tex.h"

using qov::book::TEXFIGBH;

namespace {

std::vector<std::string> fig(int h1, int h, int bf, int h2, int n, double area) {
  return book_lines([&](qov::Report& rp) { TEXFIGBH(rp, 416, h1, h, bf, h2, n, area, 0); });
}

}  // namespace

TEST(HollowSlabFigure, ThreeHolesWholeDrawing) {
  // b'f = 500, h = 120, h1 = h2 = 25, n = 3: D = 70; with 0.3f:
  // B = trunc(150.000006) = 150, Hs = trunc(36.0000014) = 36, H1 = trunc(7.5)
  // = 7, Dh = trunc(21.0000008) = 21, Wb = trunc(0.3*290/4 = 21.75) = 21;
  // t = 12, t2 = 24, d2 = 10, w2 = 10. Holes at 21 + 10 + 20 = 51, +42,
  // at y = 70 - 17 = 53; web bars at 30, 72, 114, 156 and y = 76 - 36 = 40.
  auto lines = fig(25, 120, 500, 25, 3, 100.0);
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put(  20,  70){\\line(1,0){150}}",
      "\\put(   8,  34){\\line(1,0){174}}",  // B + t2 = 174
      "\\put(  20,  58){\\line(0,1){ 12}}",
      "\\put(   8,  46){\\line(1,1){ 12}}",
      "\\put(   8,  34){\\line(0,1){ 12}}",
      "\\put( 170,  58){\\line(0,1){ 12}}",
      "\\put( 182,  46){\\line(-1,1){ 12}}",  // B + t + 20 = 182
      "\\put( 182,  34){\\line(0,1){ 12}}",
      "\\put(  51,  53){\\circle{ 21}}",
      "\\put(  93,  53){\\circle{ 21}}",
      "\\put( 135,  53){\\circle{ 21}}",
      "\\color{red}",
      "\\put(  30,   40){\\circle*{4}}",
      "\\put(  72,   40){\\circle*{4}}",
      "\\put( 114,   40){\\circle*{4}}",
      "\\put( 156,   40){\\circle*{4}}",
      "\\put(  30,   64){\\circle*{4}}",  // top bars: w2 + 20, B - w2 + 20
      "\\put( 160,   64){\\circle*{4}}",
      "\\thinlines",
      "\\color{magenta}",
      "\\thicklines",
      "\\put(  61,  30){\\line(1,0){ 21}}",  // 10 + 21 + 10 + 20, 66 - 36
      "\\put( 108,  30){\\line(1,0){ 21}}",  // 150 - 10 - 21 - 10 - 21 + 20
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(HollowSlabFigure, OneHoleTwoWebBarsNoTopBars) {
  // n = 1: Wb = trunc(0.3*430/2 = 64.5) = 64, w2 = 32; the hole at
  // 64 + 10 + 20 = 94; web bars at 52 and 52 + 21 + 64 = 137.
  auto lines = fig(25, 120, 500, 25, 1, 0.0);
  auto count = [&](const char* what) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(what) != std::string::npos; });
  };
  EXPECT_EQ(count("\\circle{"), 1);
  EXPECT_EQ(count("\\circle*"), 2);
  EXPECT_EQ(lines[10], "\\put(  94,  53){\\circle{ 21}}");
  EXPECT_EQ(lines[12], "\\put(  52,   40){\\circle*{4}}");
  EXPECT_EQ(lines[13], "\\put( 137,   40){\\circle*{4}}");
  EXPECT_EQ(lines[14], "\\thinlines");
}

TEST(HollowSlabFigure, BookTypesets) {
  BookFile book("figbh_3.tex");
  qov::Report& rp = book.rp;
  qov::book::TEXHEAD2(rp, 2026, 3, 7, 416, standards_of(416), "B1",
                      "粘钢板加固空心板受弯承载力设计");
  TEXFIGBH(rp, 416, 25, 120, 500, 25, 3, 100.0, 0);
  rp.book("\\end{document}");
  book.close();
  auto r = qov::test::typeset(book.path(), qov::test::artifacts_dir() / "book");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pages, 1);
}

// The extent of what a picture draws: lowest y and rightmost x of its lines
// and circles.
struct Extent {
  int min_y = 1000, max_x = -1000;
};
Extent extent_of(const std::vector<std::string>& lines) {
  static const std::regex line_re(R"(\\put\(\s*(-?\d+),\s*(-?\d+)\)\{\\line\((-?\d),(-?\d)\)\{\s*(\d+)\}\})");
  static const std::regex circle_re(R"(\\put\(\s*(-?\d+),\s*(-?\d+)\)\{\\circle\*?\{\s*(\d+)\}\})");
  Extent e;
  std::smatch m;
  for (const std::string& l : lines) {
    if (std::regex_search(l, m, line_re)) {
      const int x = std::stoi(m[1]), y = std::stoi(m[2]), dx = std::stoi(m[3]), dy = std::stoi(m[4]);
      const int len = std::stoi(m[5]);
      // \line's length is its horizontal extent, or the vertical one when upright.
      const int x2 = x + (dx == 0 ? 0 : dx * len), y2 = y + (dx == 0 ? dy * len : dy * len / std::abs(dx));
      e.min_y = std::min({e.min_y, y, y2});
      e.max_x = std::max({e.max_x, x, x2});
    } else if (std::regex_search(l, m, circle_re)) {
      const int x = std::stoi(m[1]), y = std::stoi(m[2]), r = std::stoi(m[3]) / 2;
      e.min_y = std::min(e.min_y, y - r);
      e.max_x = std::max(e.max_x, x + r);
    }
  }
  return e;
}

// A slab of ordinary size keeps the scale 0.3; a deep or wide one is drawn
// smaller, so that nothing reaches below the picture (y = -10) or beyond the
// text width (about 480 units), where it would cover the lines after it. The
// largest slab the dialog takes (999999 x 999999) still prints every length
// in its three digits.
TEST(HollowSlabFigure, DeepOrWideSlabsStayWithinThePicture) {
  struct Case {
    int h1, h, bf, h2, n;
  };
  const Case cases[] = {
      {25, 180, 1200, 25, 8},        // 0.3: B = 360, Hs = 54
      {40, 400, 1200, 40, 4},        // deep: K = 76/400
      {30, 250, 3000, 30, 12},       // wide: K = 430/3000
      {1, 999999, 999999, 1, 1},     // both
      {100, 1000, 60000, 100, 70},   // many holes
  };
  for (const Case& c : cases) {
    auto lines = fig(c.h1, c.h, c.bf, c.h2, c.n, 100.0);
    for (const std::string& l : lines) EXPECT_EQ(l.find("**"), std::string::npos) << l;
    const Extent e = extent_of(lines);
    EXPECT_GE(e.min_y, -10) << c.h << " x " << c.bf;
    EXPECT_LE(e.max_x, 480) << c.h << " x " << c.bf;
  }
  // The ordinary slab as before: the top face 0.3 x 1200 = 360 long.
  EXPECT_EQ(fig(25, 180, 1200, 25, 8, 0.0)[2], "\\put(  20,  70){\\line(1,0){360}}");
  // 400 deep: K = 0.19, the top face 228 long, the soffit 76 below it.
  auto deep = fig(40, 400, 1200, 40, 4, 0.0);
  EXPECT_EQ(deep[2], "\\put(  20,  70){\\line(1,0){228}}");
  EXPECT_EQ(deep[3].rfind("\\put(  -5,  -6)", 0), 0u) << deep[3];  // 20 - 25, 70 - 76
}
