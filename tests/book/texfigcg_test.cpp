#include "book/texfigcg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "book/book_file.h"

using qov::book::TEXFIGCG;

namespace {

std::vector<std::string> figcg(int code, int nbar, int b, int h) {
  return book_lines([&](qov::Report& rp) { TEXFIGCG(rp, column_figure_of(code), nbar, b, h); });
}

// The records between the last bar and "\color{black}".
std::vector<std::string> strengthening(const std::vector<std::string>& lines) {
  auto black = std::find(lines.begin(), lines.end(), "\\color{black}");
  auto first = lines.begin() + 12;  // picture, thicklines, 4 outline, 2 labels, 4 bars
  return std::vector<std::string>(first, black);
}

}  // namespace

TEST(ColumnFigure, SteelCageColumnWholeDrawing) {
  // b = 400, h = 600, code 305: S = 0.1f; W = 40, H = 60, w2 = 20,
  // xg = trunc(20.0000003 + 10) = 30, yb = trunc(50 - 30.0000004) = 19;
  // outline x 10..50, y 19..79; height label at xg + w2 + 27 = 77.
  auto lines = figcg(305, 4, 400, 600);
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\thicklines",
      "\\put(  10,  79){\\line(1,0){ 40}}",
      "\\put(  50,  79){\\line(0,-1){ 60}}",
      "\\put(  50,  19){\\line(-1,0){ 40}}",
      "\\put(  10,  19){\\line(0,1){ 60}}",
      "\\put(  25,-18){ 400}",
      "\\put(  77,50){ 600}",
      "\\put( 15, 24){\\circle*{  4}}",
      "\\put( 45, 24){\\circle*{  4}}",
      "\\put( 15, 74){\\circle*{  4}}",
      "\\put( 45, 74){\\circle*{  4}}",
      "\\color{blue}",
      "\\put(   8,  81){\\line(0,-1){ 10}}",
      "\\put(   8,  81){\\line(1,0){ 10}}",
      "\\put(  52,  81){\\line(0,-1){ 10}}",
      "\\put(  52,  81){\\line(-1,0){ 10}}",
      "\\put(   8,  17){\\line(0,1){ 10}}",
      "\\put(   8,  17){\\line(1,0){ 10}}",
      "\\put(  52,  17){\\line(0,1){ 10}}",
      "\\put(  52,  17){\\line(-1,0){ 10}}",
      "\\color{black}",
      "\\thinlines",
      "\\put(   5,  -5){\\line(1,0){ 50}}",
      "\\put(  10,  -8){\\line(0,1){ 10}}",
      "\\put(  50,  -8){\\line(0,1){ 10}}",
      "\\put( 118,  14){\\line(0,1){ 70}}",
      "\\put( 108,  19){\\line(1,0){ 28}}",
      "\\put( 108,  79){\\line(1,0){ 28}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(ColumnFigure, Scale) {
  struct Case {
    const char* what;
    int b, h;
    std::string top_edge;  // first outline segment
    std::string first_bar;
  };
  const Case cases[] = {
      // 900 > 800: S = 100/1000 computed in double, 0.5*S*600 = 30 exactly,
      // so yb = 20 (not 19); W = 90, w2 = 45, xg = 55.
      {"wide column", 900, 600, "\\put(  10,  80){\\line(1,0){ 90}}", "\\put( 15, 25){\\circle*{  4}}"},
      // h = 1000: S = 100/1100; W = trunc(36.36) = 36, w2 = 18,
      // xg = trunc(18.18 + 10) = 28, H = trunc(90.9) = 90, yb = trunc(4.55) = 4.
      {"tall column", 400, 1000, "\\put(  10,  94){\\line(1,0){ 36}}", "\\put( 15,  9){\\circle*{  4}}"},
      // 800 x 800 keeps 0.1f: W = trunc(80.0000012) = 80,
      // yb = trunc(50 - 40.0000006) = 9, xg = 50.
      {"800 mm keeps 0.1", 800, 800, "\\put(  10,  89){\\line(1,0){ 80}}", "\\put( 15, 14){\\circle*{  4}}"},
      // width 0, h = 500 > 400: S = 40/510; H = trunc(39.2) = 39,
      // yb = trunc(50 - 19.6) = 30, xg = 10, W = 0 and the bar inset 0.
      {"no width", 0, 500, "\\put(  10,  69){\\line(1,0){  0}}", "\\put( 10, 30){\\circle*{  4}}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = figcg(307, 4, c.b, c.h);
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[2], c.top_edge);
    EXPECT_EQ(lines[8], c.first_bar);
  }
}

TEST(ColumnFigure, StrengtheningByCode) {
  // b = 400, h = 600 as above: xg = 30, w2 = 20, yb = 19, W = 40, H = 60.
  const std::vector<std::string> top_angles = {
      "\\color{blue}",
      "\\put(   8,  81){\\line(0,-1){ 10}}",
      "\\put(   8,  81){\\line(1,0){ 10}}",
      "\\put(  52,  81){\\line(0,-1){ 10}}",
      "\\put(  52,  81){\\line(-1,0){ 10}}",
  };
  // A plate 2 below the bottom face with a gap of 10 at the centre
  // (w2 - 5 = 15 from each corner).
  const std::vector<std::string> plate = {
      "\\color{blue}",
      "\\put(  10,  17){\\line(1,0){ 15}}",
      "\\put(  50,  17){\\line(-1,0){ 15}}",
  };
  // Dashed wrap 2 outside: (40 + 4)/3 = 14 dashes across, (60 + 4)/3 = 21 up.
  const std::vector<std::string> wrap = {
      "\\color{magenta}",
      "\\multiput(   8,  81)(3,0){  14}{\\line(1,0){2}}",
      "\\multiput(  52,  17)(0,3){  21}{\\line(0,1){2}}",
      "\\multiput(   8,  17)(3,0){  14}{\\line(1,0){2}}",
      "\\multiput(   8,  17)(0,3){  21}{\\line(0,1){2}}",
  };
  struct Case {
    int code;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {307, top_angles}, {306, top_angles}, {409, plate}, {513, plate},
      {411, wrap},       {807, wrap},       {1202, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(strengthening(figcg(c.code, 4, 400, 600)), c.lines);
  }
  for (int code : {305, 401, 402, 403, 404}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(strengthening(figcg(code, 4, 400, 600)).size(), 9u);  // all four angles
  }
}

TEST(ColumnFigure, NoBarsWithACountOfZero) {
  for (const auto& l : figcg(1202, 0, 400, 600)) EXPECT_EQ(l.find("\\circle*"), std::string::npos);
}
