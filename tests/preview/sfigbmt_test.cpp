// SFIGBMT: beam section with replaced compression concrete.
#include "preview/figure_test.h"
#include "preview/qovfig.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using SfigbmtTest = FigureTest;

// 250 x 500, flange 600 x 100: m = 850, s = 1000/1050 = 0.95238, p = 38.10.
// Web x 380.95..619.05, y 261.90..738.10; flange x 214.29..785.71, underside
// 738.10 - 95.24 = 642.86.
TEST_F(SfigbmtTest, ZoneInsideTheFlange) {
  // hn = 80: zone underside 738.10 - 76.19 = 661.90
  SFIGBMT(4, 250, 500, 600, 100, 80);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 214.29,738.1 785.71,661.9 c160 f0.2.1 w2 s0",
                         "poly 214.29,661.9 785.71,661.9 785.71,642.86 619.05,642.86 619.05,261.9 "
                         "380.95,261.9 380.95,642.86 214.29,642.86 c160 f1.2.1 w2 s0",
                         // 380.95 + 38.10 = 419.05, 261.90 + 38.10 = 300
                         "circle 419.05,300 r12 c32 f3.2.2 w2 s0",
                         "circle 419.05,700 r12 c32 f3.2.2 w2 s0",
                         "circle 580.95,300 r12 c32 f3.2.2 w2 s0",
                         "circle 580.95,700 r12 c32 f3.2.2 w2 s0",
                         // y0 - 80 = 181.90; y0 + (476.19 - 76.19)/2 = 461.90
                         "int 500,181.9 250 c32 a0",
                         "int 900,461.9 500 c32 a90",
                     }));
  EXPECT_EQ(model().gstate.fill_style, 0);
  EXPECT_EQ(model().gstate.fill_direction, 2);
}

TEST_F(SfigbmtTest, ZoneReachingIntoTheWeb) {
  // hn = 150: zone underside 738.10 - 142.86 = 595.24
  SFIGBMT(4, 250, 500, 600, 100, 150);
  const auto d = drawn();
  ASSERT_GE(d.size(), 3u);
  EXPECT_EQ(d[0],
            "poly 214.29,738.1 785.71,738.1 785.71,642.86 619.05,642.86 619.05,595.24 380.95,595.24 "
            "380.95,642.86 214.29,642.86 c160 f0.2.1 w2 s0");
  EXPECT_EQ(d[1], "rect 380.95,261.9 619.05,595.24 c160 f1.2.1 w2 s0");
  EXPECT_EQ(d[2], "poly 380.95,595.24 619.05,595.24 619.05,261.9 380.95,261.9 c160 f1.2.1 w2 s0");
}

TEST_F(SfigbmtTest, ZoneEqualToTheFlange) {
  SFIGBMT(4, 250, 500, 600, 100, 100);
  const auto d = drawn();
  ASSERT_GE(d.size(), 3u);
  EXPECT_EQ(d[0], "rect 214.29,738.1 785.71,642.86 c160 f0.2.1 w2 s0");
  EXPECT_EQ(d[1],
            "poly 214.29,642.86 785.71,642.86 785.71,642.86 619.05,642.86 619.05,261.9 380.95,261.9 "
            "380.95,642.86 214.29,642.86 c160 f1.2.1 w2 s0");
  EXPECT_EQ(d[2], "rect 380.95,261.9 619.05,642.86 c160 f1.2.1 w2 s0");
}

TEST_F(SfigbmtTest, RectangleWhenTheFlangeIsNoWider) {
  // bf = b: m = 500, scale 1; x 375..625, y 250..750; zone 60 deep to 690.
  SFIGBMT(4, 250, 500, 250, 100, 60);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 375,690 625,750 c160 f0.2.1 w2 s0",
                         "rect 375,250 625,690 c160 f1.2.1 w2 s0",
                         "circle 415,290 r12 c32 f3.2.2 w2 s0",
                         "circle 415,710 r12 c32 f3.2.2 w2 s0",
                         "circle 585,290 r12 c32 f3.2.2 w2 s0",
                         "circle 585,710 r12 c32 f3.2.2 w2 s0",
                         // y0 + (500 - 80)/2 = 460
                         "int 500,170 250 c32 a0",
                         "int 900,460 500 c32 a90",
                     }));
}

TEST_F(SfigbmtTest, WidthLabelMovesWhenTheSectionIsDeep) {
  // h = 780, scale 1: y0 = 110, y0 - 80 = 30 < 70
  SFIGBMT(0, 250, 780, 0, 0, 60);
  EXPECT_EQ(drawn(DrawKind::Integer)[0], "int 700,70 250 c32 a0");
  EXPECT_TRUE(bars().empty());
}
