// FIGIO: the flanged beam section in the preview picture. Values worked by
// hand in the comments.
#include <string>
#include <vector>

#include "methods/frp/figio.h"
#include "preview/figure_test.h"

using namespace preview_test;
using qov::tk::DrawKind;

using FigioTest = FigureTest;

namespace {
void figio(int sign, int b, int h, float bf, float hf, float bfc, float hfc, float dtop) {
  qov::frp::FIGIO(13, sign, b, h, bf, hf, bfc, hfc, dtop);
}
}  // namespace

// Inverted T, b 250, h 600, bf 400, hf 150, no top flange: E = b + bf = 650,
// k = 1, e = 40; y0 = 500 - 300 = 200, y1 = 800. The outline from (375, 800)
// clockwise, the flange 400 wide (300 .. 700) and 150 deep (200 .. 350);
// b at (500, 200 - 80 = 120), h turned at (900, 200 + (600 - 80)/2 = 460).
TEST_F(FigioTest, InvertedTeeFullSize) {
  figio(-1, 250, 600, 400.0f, 150.0f, 0.0f, 0.0f, 0.0f);
  const auto poly = drawn(DrawKind::Polygon);
  ASSERT_EQ(poly.size(), 1u);
  EXPECT_EQ(poly[0],
            "poly 375,800 625,800 625,800 625,800 625,350 700,350 700,200 300,200 300,350 "
            "375,350 375,800 375,800 c223 f0.2.2 w2 s0");
  const auto ints = drawn(DrawKind::Integer);
  ASSERT_EQ(ints.size(), 2u);
  EXPECT_EQ(ints[0], "int 500,120 250 c32 a0");
  EXPECT_EQ(ints[1], "int 900,460 600 c32 a90");
  EXPECT_TRUE(drawn(DrawKind::Circle).empty());
}

// bf = 200 < b: no bottom flange, a rectangle 250 x 600. bf = 700: E = 950,
// k = 1000/1150 = 0.869565; bs = 217.39, hs = 521.74, wb = 608.70,
// tb = 130.43; y0 = 500 - 260.87 = 239.13, y1 = 760.87; e = 34.78, so h
// stands at 239.13 + (521.74 - 69.57)/2 = 465.22.
TEST_F(FigioTest, NarrowFlangeLeftOutWideFlangeScales) {
  figio(-1, 250, 600, 200.0f, 150.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(drawn(DrawKind::Polygon)[0],
            "poly 375,800 625,800 625,800 625,800 625,200 625,200 625,200 375,200 375,200 "
            "375,200 375,800 375,800 c223 f0.2.2 w2 s0");
  save("rectangle");

  figio(-1, 250, 600, 700.0f, 150.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(drawn(DrawKind::Polygon)[0],
            "poly 391.3,760.87 608.7,760.87 608.7,760.87 608.7,760.87 608.7,369.57 "
            "804.35,369.57 804.35,239.13 195.65,239.13 195.65,369.57 391.3,369.57 "
            "391.3,760.87 391.3,760.87 c223 f0.2.2 w2 s0");
  EXPECT_EQ(drawn(DrawKind::Integer)[1], "int 900,465.22 600 c32 a90");
}

// I section with flanges 400 deep below and 300 deep on top of a 600 mm
// section: 700 > 600, both drawn 300 deep (E = 650, k = 1), meeting at
// mid-height y = 500. Corner bars (sign > 0) 40 in from the web's corners.
TEST_F(FigioTest, FlangesDeeperThanTheSectionShareItsHeightAndBarsSit40In) {
  figio(1, 250, 600, 400.0f, 400.0f, 400.0f, 300.0f, 0.0f);
  // (sign > 0 leaves the fill style in force for the outline)
  EXPECT_EQ(drawn(DrawKind::Polygon)[0].substr(0, 105),
            "poly 300,800 700,800 700,500 625,500 625,500 700,500 700,200 300,200 300,500 "
            "375,500 375,500 300,500 c223");
  EXPECT_EQ(bars(), (std::vector<std::string>{"415,240", "415,760", "585,240", "585,760"}));
}

// A layer 100 thick on a 250 x 600 rectangle (dtop = 700): E = 700, k = 1;
// y0 = 500 - 350 = 150, y1 = 750; the dashed layer 750 .. 850, its thickness
// 100 at (850, 800); b at (500, 70).
TEST_F(FigioTest, TopLayerDashedWithItsThickness) {
  figio(0, 250, 600, 0.0f, 0.0f, 0.0f, 0.0f, 700.0f);
  const auto rects = drawn(DrawKind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].substr(0, 25), "rect 375,750 625,850 c223");
  EXPECT_NE(rects[0].find(" s2"), std::string::npos);
  const auto ints = drawn(DrawKind::Integer);
  ASSERT_EQ(ints.size(), 3u);
  EXPECT_EQ(ints[0], "int 500,70 250 c32 a0");
  EXPECT_EQ(ints[2], "int 850,800 100 c32 a90");
}

// A shallow wide section puts b low on the right: b 2000, h 100: E = 2000,
// k = 1000/2200; hs = 45.45, y0 = 477.27, y0 - 80 > 70 so b stays below.
// b 300, h 5000: k = 1000/5200, y0 = 500 - 480.77 = 19.23: b at (700, 70).
TEST_F(FigioTest, WidthLabelMovesRightWhenThereIsNoRoomBelow) {
  figio(0, 300, 5000, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(drawn(DrawKind::Integer)[0], "int 700,70 300 c32 a0");
}
