#include "book/picture.h"

#include <array>
#include <gtest/gtest.h>

#include "book/book_file.h"

using namespace qov::book;

TEST(BookPicture, DefaultScaleIsTheFloatNearestOneTenth) {
  // 0.1f = 0.100000001490116..., a little above one tenth; in double,
  // 50 - 0.5*0.1f*600 = 50 - 30.0000004 = 19.9999996, which truncates to 19.
  EXPECT_EQ(static_cast<double>(S_DEFAULT), 0.100000001490116119384765625);
  EXPECT_EQ(itrunc(50 - 0.5 * S_DEFAULT * 600), 19);
  // Truncation toward zero: 49.9 -> 49, -0.5 -> 0, -7.9 -> -7.
  EXPECT_EQ(itrunc(49.9), 49);
  EXPECT_EQ(itrunc(-0.5), 0);
  EXPECT_EQ(itrunc(-7.9), -7);
}

TEST(BookPicture, Rectangle) {
  // x in 6 columns, y and lengths in 5: from (10,20) right 80, from (90,20)
  // up 60, from (90,80) left 80, from (10,80) down 60.
  auto lines = book_lines([&](qov::Report& rp) { TEXRECTANGLE(rp, 10, 20, 90, 80); });
  const std::vector<std::string> expected = {
      "\\put(    10,   20){\\line(1,0){   80}}",
      "\\put(    90,   20){\\line(0,1){   60}}",
      "\\put(    90,   80){\\line(-1,0){   80}}",
      "\\put(    10,   80){\\line(0,-1){   60}}",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BookPicture, StepOutlineUpperRight) {
  // Full width on top, lower part on the right; vertices clockwise from the
  // top left: (0,100) (60,100) (60,0) (30,0) (30,50) (0,50).
  auto lines = book_lines([&](qov::Report& rp) {
    TEXTSRU(rp, {0, 60, 60, 30, 30, 0}, {100, 100, 0, 0, 50, 50});
  });
  const std::vector<std::string> expected = {
      "%Tshape",
      "\\put(    0,  100){\\line(1,0){   60}}",
      "\\put(   60,  100){\\line(0,-1){  100}}",
      "\\put(   60,    0){\\line(-1,0){   30}}",
      "\\put(   30,    0){\\line(0,1){   50}}",  // 4 -> 5 goes up to vertex 5
      "\\put(   30,   50){\\line(-1,0){   30}}",
      "\\put(    0,   50){\\line(0,1){   50}}",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BookPicture, EveryOutlineCloses) {
  // Each segment ends on the next vertex and the last one on the first.
  using Writer6 = void (*)(qov::Report&, const std::array<int, 6>&, const std::array<int, 6>&);
  struct Case {
    const char* name;
    Writer6 writer;
    std::array<int, 6> X, Y;
  };
  const Case cases[] = {
      // Lower part on the left under a full-width top.
      {"TEXTSLU", TEXTSLU, {10, 90, 90, 40, 40, 10}, {90, 90, 60, 60, 10, 10}},
      {"TEXTSRU", TEXTSRU, {10, 90, 90, 60, 60, 10}, {90, 90, 10, 10, 60, 60}},
      // Upper part on the left over a full-width bottom.
      {"TEXTSLD", TEXTSLD, {10, 40, 40, 90, 90, 10}, {90, 90, 40, 40, 10, 10}},
      {"TEXTSRD", TEXTSRD, {60, 90, 90, 10, 10, 60}, {90, 90, 10, 10, 40, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = book_lines([&](qov::Report& rp) { c.writer(rp, c.X, c.Y); });
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "%Tshape");
    auto segs = segments(lines);
    ASSERT_EQ(segs.size(), 6u);
    for (int k = 0; k < 6; ++k) {
      int n = (k + 1) % 6;
      EXPECT_EQ(segs[k].x, c.X[k]);
      EXPECT_EQ(segs[k].y, c.Y[k]);
      EXPECT_GT(segs[k].len, 0);
      EXPECT_EQ(segs[k].x2(), c.X[n]) << "segment " << k + 1;
      EXPECT_EQ(segs[k].y2(), c.Y[n]) << "segment " << k + 1;
    }
  }
}

TEST(BookPicture, TOutline) {
  // Web 30..50 wide from y 20 to 60, flange 10..70 from 60 to 80,
  // counter-clockwise from the web's lower-left corner.
  std::array<int, 8> X{30, 50, 50, 70, 70, 10, 10, 30};
  std::array<int, 8> Y{20, 20, 60, 60, 80, 80, 60, 60};
  auto lines = book_lines([&](qov::Report& rp) { TEXTSHAPE(rp, X, Y); });
  const std::vector<std::string> expected = {
      "%Tshape",
      "\\put(   30,   20){\\line(1,0){   20}}",
      "\\put(   50,   20){\\line(0,1){   40}}",
      "\\put(   50,   60){\\line(1,0){   20}}",
      "\\put(   70,   60){\\line(0,1){   20}}",
      "\\put(   70,   80){\\line(-1,0){   60}}",
      "\\put(   10,   80){\\line(0,-1){   20}}",
      "\\put(   10,   60){\\line(1,0){   20}}",
      "\\put(   30,   60){\\line(0,-1){   40}}",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BookPicture, NumberTooWideForItsField) {
  // 100000 needs 6 columns: in a field of 5 it is written as asterisks.
  std::array<int, 8> X{100000, 100010, 100010, 100020, 100020, 99990, 99990, 100000};
  std::array<int, 8> Y{0, 0, 10, 10, 20, 20, 10, 10};
  auto lines = book_lines([&](qov::Report& rp) { TEXTSHAPE(rp, X, Y); });
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[1], "\\put(*****,    0){\\line(1,0){   10}}");
  EXPECT_EQ(lines[6], "\\put(99990,   20){\\line(0,-1){   10}}");
}

TEST(BookPicture, FrameCommands) {
  auto lines = book_lines([&](qov::Report& rp) {
    begin_picture(rp);
    put_line(rp, -5, 7, UP_, 12, {4, 4, 3});
    put_dot(rp, 25, 75, 4, {3, 3, 3});
    put_circle(rp, 50, 50, 28, {3, 3, 3});
    dash_right(rp, 18, 82, 14, {4, 4, 4});
    dash_up(rp, 52, 17, 21, {4, 4, 4});
    end_picture(rp);
  });
  const std::vector<std::string> expected = {
      "\\begin{picture}(120,120)(-10,-10)",
      "\\put(  -5,   7){\\line(0, 1){ 12}}",
      "\\put( 25, 75){\\circle*{  4}}",
      "\\put( 50, 50){\\circle{ 28}}",
      "\\multiput(  18,  82)(3,0){  14}{\\line(1,0){2}}",
      "\\multiput(  52,  17)(0,3){  21}{\\line(0,1){2}}",
      "\\end{picture}",
      "\\ \\\\[9pt]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BookPicture, OutlineClockwiseFromTheTopLeft) {
  // Sides at 20 and 80, bottom at 30; the lengths as given (60 wide, 40 high).
  auto lines = book_lines([&](qov::Report& rp) {
    outline_clockwise(rp, 20, 80, 30, 60, 40, Fields{4, 4, 3});
  });
  const std::vector<std::string> expected = {
      "\\put(  20,  70){\\line(1,0){ 60}}",
      "\\put(  80,  70){\\line(0,-1){ 40}}",
      "\\put(  80,  30){\\line(-1,0){ 60}}",
      "\\put(  20,  30){\\line(0,1){ 40}}",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BookPicture, WidthAndHeightDimensions) {
  auto lines = book_lines([&](qov::Report& rp) {
    width_dimension(rp, 20, 80, 60, -5, -8, Fields{4, 4, 3});
    height_dimension(rp, 98, 75, 28, 30, 40, Fields{4, 4, 3});
  });
  const std::vector<std::string> expected = {
      "\\put(  15,  -5){\\line(1,0){ 70}}",   // from 5 left of the side, W + 10 long
      "\\put(  20,  -8){\\line(0,1){ 10}}",
      "\\put(  80,  -8){\\line(0,1){ 10}}",
      "\\put(  98,  25){\\line(0,1){ 50}}",   // from 5 below the bottom, H + 10 long
      "\\put(  75,  30){\\line(1,0){ 28}}",
      "\\put(  75,  70){\\line(1,0){ 28}}",
  };
  EXPECT_EQ(lines, expected);
}

TEST(BookPicture, CornerAnglesTurnTheirSecondLegsInwards) {
  auto lines = book_lines([&](qov::Report& rp) {
    corner_angles(rp, 18, 82, 72, DOWN, Fields{4, 4, 3});
  });
  const std::vector<std::string> expected = {
      "\\put(  18,  72){\\line(0,-1){ 10}}",
      "\\put(  18,  72){\\line(1,0){ 10}}",
      "\\put(  82,  72){\\line(0,-1){ 10}}",
      "\\put(  82,  72){\\line(-1,0){ 10}}",
  };
  EXPECT_EQ(lines, expected);
}
