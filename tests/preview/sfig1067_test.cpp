// SFIG1067: beam with a three-side concrete jacket.
#include "preview/figure_test.h"
#include "preview/qovfig.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using Sfig1067Test = FigureTest;

// b = 250, h = 600, h01 = 550, b2 = 400, t = 100, scale 1, p = 40:
// web x 375..625, y 200..800; web bottom 800 - 550 - 40 = 210; flange 175..825
// between 700 and 800; jacket 300..700.
TEST_F(Sfig1067Test, TBeamWithClosedJacket) {
  SFIG1067(4, 250, 600, 550, 400, 100, 0);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "poly 375,210 625,210 625,700 825,700 825,800 175,800 175,700 375,700 "
                         "c110 f1.1.1 w2 s0",
                         "rect 300,700 700,200 c110 f0.2.2 w2 s0",
                         // hoops 30 outside the web, from 230 to 840
                         "line 345,230 345,840 c160 w2 s0",
                         "line 655,230 655,840 c160 w2 s0",
                         "line 345,230 655,230 c160 w2 s0",
                         "line 325,815 675,815 c192 w2 s0",
                         "int 500,70 400 c32 a0",
                         "int 850,500 600 c32 a90",
                         // bottom bars at y0 + 1.35 p = 254
                         "circle 415,254 r12 c32 f3.2.2 w2 s0",
                         "circle 585,254 r12 c32 f3.2.2 w2 s0",
                         "circle 415,760 r12 c32 f3.2.2 w2 s0",
                         "circle 585,760 r12 c32 f3.2.2 w2 s0",
                     }));
}

TEST_F(Sfig1067Test, RectangularBeamStopsAtTheExistingDepth) {
  SFIG1067(4, 250, 600, 550, 400, 0, 0);
  const auto d = drawn();
  EXPECT_EQ(d[0], "rect 375,800 625,250 c110 f1.1.1 w2 s0");
  EXPECT_EQ(d[1], "rect 300,800 700,200 c110 f0.2.2 w2 s0");
}

TEST_F(Sfig1067Test, OpenJacketMeetsTheWebFaces) {
  SFIG1067(4, 250, 600, 550, 400, 100, 1);
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 300,700 375,700 c110 w2 s0",
                                       "line 300,700 300,200 c110 w2 s0",
                                       "line 300,200 700,200 c110 w2 s0",
                                       "line 700,200 700,700 c110 w2 s0",
                                       "line 700,700 625,700 c110 w2 s0",
                                       "line 345,230 345,840 c160 w2 s0",
                                       "line 655,230 655,840 c160 w2 s0",
                                       "line 345,230 655,230 c160 w2 s0",
                                       "line 325,820 675,820 c192 w2 s0",
                                   }));
  EXPECT_TRUE(drawn(DrawKind::Rectangle).empty());
}

TEST_F(Sfig1067Test, WideBeamScalesTheFlangeOverhangWithTheJacket) {
  // b = 1000, jacket b2 = 1100: s = 1000/(1100 + 100) = 0.83333 held to
  // 700/1100 = 0.63636 (the jacket 700 wide); web x 181.82..818.18, flange
  // 200 x 0.63636 = 127.27 beyond: 54.55 and 945.45; H = 381.82 (y 309.09..
  // 690.91), T = 63.64, C = 550 x 0.63636 = 350, p = 25.45: web bottom
  // 690.91 - 350 - 25.45 = 315.45, flange underside 690.91 - 63.64 = 627.27.
  SFIG1067(4, 1000, 600, 550, 1100, 100, 0);
  EXPECT_EQ(drawn()[0],
            "poly 181.82,315.45 818.18,315.45 818.18,627.27 945.45,627.27 945.45,690.91 "
            "54.55,690.91 54.55,627.27 181.82,627.27 c110 f1.1.1 w2 s0");
}

TEST_F(Sfig1067Test, NegativeFlangeDrawsNoBeam) {
  // A flange below 0 is drawn as none: jacket top at y1 = 500 + 600/2 = 800.
  SFIG1067(4, 250, 600, 550, 400, -50, 0);
  const auto d = drawn();
  EXPECT_EQ(d[0], "rect 300,800 700,200 c110 f0.2.2 w2 s0");
  EXPECT_TRUE(drawn(DrawKind::Polygon).empty());
}

TEST_F(Sfig1067Test, LineStyleCarriesOverUntilTheLabels) {
  WinGrLineStyle(2);
  SFIG1067(2, 250, 600, 550, 400, 100, 0);
  const auto d = drawn();
  EXPECT_EQ(d[2], "line 345,230 345,840 c160 w2 s2");
  EXPECT_EQ(d[5], "line 325,815 675,815 c192 w2 s2");
  EXPECT_EQ(model().gstate.line_style, 0);
  EXPECT_EQ(bars(), (std::vector<std::string>{"415,254", "585,254"}));
}
