// SFIG13: beam section strengthened for shear.
#include "preview/figure_test.h"
#include "preview/qovfig.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using Sfig13Test = FigureTest;

// 250 x 600, c = 450, scale 1: x 375..625, y 200..800; existing beam from 800
// down to 350. The height and "(+a)" read upwards at x = 880, end to end,
// centred: 9 columns of 60.5 = 544.5 from 500 - 272.25 = 227.75, "(+a)"
// 5 columns on at 530.25.
TEST_F(Sfig13Test, UHoopsUnderAnAddedLayer104) {
  SFIG13(ShearWork{ShearWork::Hoops, false, true}, 4, 250, 600, 450, 250);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 375,800 625,350 c110 f1.1.1 w2 s0",
                         "rect 375,200 625,350 c110 f0.2.2 w2 s0",
                         // hoops 15 outside
                         "line 360,200 360,800 c160 w2 s2",
                         "line 640,200 640,800 c160 w2 s2",
                         "line 360,185 640,185 c160 w2 s2",
                         "int 500,70 250 c32 a0",
                         "int 880,227.75 600 c32 a90",
                         "text 880,530.25 \"(+a)\" c32 a90",
                         "circle 415,240 r12 c32 f3.2.2 w2 s0",
                         "circle 585,240 r12 c32 f3.2.2 w2 s0",
                         "circle 415,760 r12 c32 f3.2.2 w2 s0",
                         "circle 585,760 r12 c32 f3.2.2 w2 s0",
                     }));
  const auto& s = model().gstate;
  EXPECT_EQ(s.fill_style, 0);
  EXPECT_EQ(s.fill_density, 2);
  EXPECT_EQ(s.fill_direction, 2);
  EXPECT_EQ(s.pen_width, 1);
  EXPECT_EQ(s.colour, 223);
  EXPECT_FLOAT_EQ(s.angle, 0.0f);
}

TEST_F(Sfig13Test, Code103ScalesByTheHeightPlus150AndMarksTheOldBeam) {
  // H' = 850: s = min(1000/950, 600/300, 700/850) = 0.8235; B = 247.06
  // (x0 = 376.47), H = 576.47, the layer below 150 s = 123.53, the two
  // centred: y0 = 500 - 288.24 + 61.76 = 273.53, the layer from 150;
  // p = 32.94. Upwards at x = 880,
  // centred: "原" 2 columns of 60.5 x 0.18/0.11 = 198, the height 302.5,
  // "(+a)" 242, 742.5 in all from 128.75.
  SFIG13(ShearWork{ShearWork::Hoops, true, true}, 4, 300, 700, 500, 300);
  const auto d = drawn();
  ASSERT_EQ(d.size(), 13u);
  // the added concrete up to the existing beam, c = 500 deep from the top
  // 273.53 + 576.47 = 850: 850 - 411.76 = 438.24
  EXPECT_EQ(d[1], "rect 376.47,150 623.53,438.24 c110 f0.2.2 w2 s0");
  EXPECT_EQ(d[6], "text 880,128.75 \"原\" c32 a90");
  EXPECT_FLOAT_EQ(ops()[6].state.char_width, 0.08f);
  EXPECT_FLOAT_EQ(ops()[6].state.char_height, 0.18f);
  EXPECT_EQ(d[7], "int 880,326.75 700 c32 a90");
  EXPECT_EQ(d[8], "text 880,629.25 \"(+a)\" c32 a90");
  EXPECT_FLOAT_EQ(ops()[8].state.char_width, 0.05f);
  EXPECT_FLOAT_EQ(ops()[8].state.char_height, 0.11f);
  EXPECT_EQ(d[9], "circle 409.41,306.47 r12 c32 f3.2.2 w2 s0");
}

// 1000 x 700: s = min(1000/1100, 600/1000, 700/700) = 0.6; B = 600 (x 200..800),
// H = 420 (y 290..710), C = 180, p = 24.
TEST_F(Sfig13Test, SidePlates407Scaled) {
  SFIG13(ShearWork{ShearWork::Plates}, 4, 1000, 700, 300, 1000);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 200,290 800,710 c110 f1.1.1 w2 s0",
                         "int 500,70 1000 c32 a0",
                         // beyond the plates: 800 + 40 + 55; from 500 - 302.5/2
                         "int 895,348.75 700 c32 a90",
                         // 18 outside the scaled faces, from y0 up C
                         "line 182,290 182,470 c160 w4 s0",
                         "line 818,290 818,470 c160 w4 s0",
                         "circle 224,314 r12 c32 f3.2.2 w2 s0",
                         "circle 776,314 r12 c32 f3.2.2 w2 s0",
                         "circle 224,686 r12 c32 f3.2.2 w2 s0",
                         "circle 776,686 r12 c32 f3.2.2 w2 s0",
                     }));
}

TEST_F(Sfig13Test, SheetWrappedAsAU505) {
  SFIG13(ShearWork{ShearWork::WrappedSheet}, 4, 250, 600, 600, 250);
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 357,200 357,800 c192 w4 s0",
                                       "line 643,200 643,800 c192 w4 s0",
                                       "line 357,182 643,182 c192 w4 s0",
                                   }));
}

TEST_F(Sfig13Test, MortarLayers802InTheTextColour) {
  SFIG13(ShearWork{ShearWork::Mortar}, 4, 250, 600, 600, 250);
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 357,200 357,800 c32 w4 s0",
                                       "line 643,200 643,800 c32 w4 s0",
                                   }));
  EXPECT_TRUE(drawn(DrawKind::Text).empty());
}

TEST_F(Sfig13Test, HoopsWithoutNote) {
  SFIG13(ShearWork{ShearWork::Hoops}, 4, 250, 600, 450, 250);
  EXPECT_EQ(drawn(DrawKind::Line).size(), 3u);
  EXPECT_TRUE(drawn(DrawKind::Text).empty());
}

TEST_F(Sfig13Test, BarCount) {
  const std::pair<int, size_t> cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {6, 4}};
  for (const auto& [k, count] : cases) {
    SCOPED_TRACE(k);
    SFIG13(ShearWork{ShearWork::Hoops, false, true}, k, 250, 600, 450, 250);
    EXPECT_EQ(bars().size(), count);
  }
  SFIG13(ShearWork{ShearWork::Hoops, false, true}, 2, 250, 600, 450, 250);
  EXPECT_EQ(bars(), (std::vector<std::string>{"415,240", "585,240"}));
}

// b = 0, h = 600: s = 400/700, H = 342.86 (y0 = 328.57, y1 = 671.43); bars at
// y0 - 0.4 H = 191.43, y0 + 1.4 H = 808.57, 500 -/+ 0.6928 H = 262.47, 737.53.
TEST_F(Sfig13Test, CircularSection) {
  SFIG13(ShearWork{ShearWork::Hoops, false, true}, 4, 0, 600, 450, 0);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "circle 500,500 r342.86 c110 f1.1.1 w2 s0",
                         "int 500,70 600 c32 a0",
                         "circle 500,191.43 r12 c32 f1.1.1 w2 s0",
                         "circle 500,808.57 r12 c32 f1.1.1 w2 s0",
                         "circle 262.47,671.43 r12 c32 f1.1.1 w2 s0",
                         "circle 262.47,328.57 r12 c32 f1.1.1 w2 s0",
                         "circle 737.53,671.43 r12 c32 f1.1.1 w2 s0",
                         "circle 737.53,328.57 r12 c32 f1.1.1 w2 s0",
                     }));
  EXPECT_EQ(model().gstate.pen_width, 1);
  EXPECT_EQ(model().gstate.colour, 223);
}

TEST_F(Sfig13Test, CircleOf103IsShrunkByTheDiameterToTheRaisedHeight) {
  // h = 600 > 400: s = 400/(750 + 100), radius 600 s = 282.35
  SFIG13(ShearWork{ShearWork::Hoops, true, true}, 4, 0, 600, 450, 0);
  EXPECT_EQ(drawn()[0], "circle 500,500 r282.35 c110 f1.1.1 w2 s0");
  // h = 380 is not above 400: full size although h + 150 is, the radius
  // drawn at most 360
  SFIG13(ShearWork{ShearWork::Hoops, true, true}, 4, 0, 380, 300, 0);
  EXPECT_EQ(drawn()[0], "circle 500,500 r360 c110 f1.1.1 w2 s0");
}
