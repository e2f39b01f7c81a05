// SFIGPC: beam section with tendons or soffit strengthening.
#include "preview/figure_test.h"
#include "preview/qovfig.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using SfigpcTest = FigureTest;

// 250 x 500, a = 40, scale 1: x 375..625, y 250..750.
TEST_F(SfigpcTest, RectangleWithSoffitSheet501) {
  SFIGPC(SoffitWork{SoffitWork::Layer}, 250, 500, 0, 0, 0, 40, 0, 0.0f, 0.0f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 375,250 625,750 c110 f1.2.1 w2 s0",
                         "circle 415,290 r12 c32 f3.2.2 w2 s0",
                         "circle 585,290 r12 c32 f3.2.2 w2 s0",
                         // soffit 20 below
                         "line 375,230 625,230 c192 w5 s0",
                         // width at y0 - 40 - 60 = 150, clear of the thick
                         // soffit line; depth at y0 + (500 - 80)/2 = 460
                         "int 500,150 250 c32 a0",
                         "int 900,460 500 c32 a90",
                     }));
  EXPECT_EQ(model().gstate.pen_width, 2);
  EXPECT_FLOAT_EQ(model().gstate.angle, 0.0f);
}

// b'f = 600 with b = 250: E = 850, k = 1000/1350 = 0.74074.
// b' = 185.19 (x 407.41..592.59), h' = 370.37 (y 314.81..685.19),
// b'f' = 444.44 (x 277.78..722.22), h'f' = 74.07, a' = 29.63.
TEST_F(SfigpcTest, TSection405ScaledByTheSumOfTheWidths) {
  SFIGPC(SoffitWork{SoffitWork::Layer}, 250, 500, 600, 100, 0, 40, 0, 0.0f, 0.0f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         // flange underside 685.19 - 74.07 = 611.11
                         "poly 277.78,685.19 722.22,685.19 722.22,611.11 592.59,611.11 592.59,314.81 "
                         "407.41,314.81 407.41,611.11 277.78,611.11 c110 f1.2.1 w2 s0",
                         // 407.41 + 29.63 = 437.04, 314.81 + 29.63 = 344.44
                         "circle 437.04,344.44 r12 c32 f3.2.2 w2 s0",
                         "circle 562.96,344.44 r12 c32 f3.2.2 w2 s0",
                         "line 407.41,294.81 592.59,294.81 c192 w5 s0",
                         // 314.81 + (370.37 - 59.26)/2 = 470.37
                         "int 500,214.81 250 c32 a0",  // 314.81 - 100
                         "int 900,470.37 500 c32 a90",
                     }));
}

// u = 50: u' = 37.04; flange top 685.19 - 37.04 = 648.15, underside
// 648.15 - 74.07 = 574.07.
TEST_F(SfigpcTest, FlangeBelowTheTopIsACross) {
  SFIGPC(SoffitWork{SoffitWork::Layer}, 250, 500, 600, 100, 50, 40, 0, 0.0f, 0.0f);
  EXPECT_EQ(drawn(DrawKind::Polygon),
            std::vector<std::string>{
                "poly 407.41,685.19 592.59,685.19 592.59,648.15 722.22,648.15 722.22,574.07 592.59,574.07 "
                "592.59,314.81 407.41,314.81 407.41,574.07 277.78,574.07 277.78,648.15 407.41,648.15 "
                "c110 f1.2.1 w2 s0"});
}

TEST_F(SfigpcTest, FlangeAboveTheTopDrawsNoSection) {
  SFIGPC(SoffitWork{SoffitWork::Layer}, 250, 500, 600, 100, -50, 40, 0, 0.0f, 0.0f);
  EXPECT_TRUE(drawn(DrawKind::Polygon).empty());
  EXPECT_TRUE(drawn(DrawKind::Rectangle).empty());
  EXPECT_EQ(bars().size(), 2u);
}

TEST_F(SfigpcTest, TopBarsAndTopPlate) {
  // A's > 0: top bars at yt - a = 710; A'sp > 0: plate from x0 + 20 = 395 to
  // x1 - 20 = 605 at yt + 20 = 770, before the soffit.
  SFIGPC(SoffitWork{SoffitWork::Layer, false, false, true}, 250, 500, 0, 0, 0, 40, 0, 226.0f, 100.0f);
  EXPECT_EQ(bars(), (std::vector<std::string>{"415,290", "415,710", "585,290", "585,710"}));
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 395,770 605,770 c160 w5 s0",
                                       "line 375,230 625,230 c192 w5 s0",
                                   }));
}

TEST_F(SfigpcTest, TendonsBesideTheSoffit) {
  // (x0 - a, y0 - t) = (335, 150) and (x1 + a, 150)
  SFIGPC(SoffitWork{SoffitWork::Tendons}, 250, 500, 0, 0, 0, 40, 100, 0.0f, 0.0f);
  EXPECT_EQ(drawn(DrawKind::Circle), (std::vector<std::string>{
                                         "circle 415,290 r12 c32 f3.2.2 w2 s0",
                                         "circle 585,290 r12 c32 f3.2.2 w2 s0",
                                         "circle 335,150 r12 c32 f3.2.2 w2 s0",
                                         "circle 665,150 r12 c32 f3.2.2 w2 s0",
                                     }));
  EXPECT_TRUE(drawn(DrawKind::Line).empty());
}

TEST_F(SfigpcTest, TendonsHeldInThePicture) {
  // 301: E = h + t = 800 > 700, k = 1000/1300 = 0.769, but the section and
  // the tendons are held to 600 up: k = 600/800 = 0.75. h' = 450, t' = 150;
  // y0 = max(500 - 225, 150 + 150) = 300, the tendons at 150; x0 = 500 -
  // 93.75 = 406.25, a' = 30 -> 376.25.
  SFIGPC(SoffitWork{SoffitWork::Tendons, true}, 250, 600, 0, 0, 0, 40, 200, 0.0f, 0.0f);
  EXPECT_EQ(drawn(DrawKind::Circle)[2], "circle 376.25,150 r12 c32 f3.2.2 w2 s0");
  // 302 (E = 600, scale 1 by the extent) is held the same way.
  SFIGPC(SoffitWork{SoffitWork::Tendons}, 250, 600, 0, 0, 0, 40, 200, 0.0f, 0.0f);
  EXPECT_EQ(drawn(DrawKind::Circle)[2], "circle 376.25,150 r12 c32 f3.2.2 w2 s0");
}

TEST_F(SfigpcTest, AnglesAtTheBottomCorners413) {
  SFIGPC(SoffitWork{SoffitWork::Angles}, 250, 500, 0, 0, 0, 40, 1, 0.0f, 0.0f);
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 366,250 366,310 c160 w5 s0",
                                       "line 375,241 435,241 c160 w5 s0",
                                       "line 634,250 634,310 c160 w5 s0",
                                       "line 625,241 565,241 c160 w5 s0",
                                   }));
}

TEST_F(SfigpcTest, SheetWiderThanTheSoffitTurnsUp502) {
  // t = 401: (401 - 250)/2 = 75 in integers; ends at 500 -/+ 0.55*250 =
  // 362.5 and 637.5 from 230 to 305.
  SFIGPC(SoffitWork{SoffitWork::WrappedSheet}, 250, 500, 0, 0, 0, 40, 401, 0.0f, 0.0f);
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 375,230 625,230 c192 w5 s0",
                                       "line 362.5,230 362.5,305 c192 w5 s0",
                                       "line 637.5,230 637.5,305 c192 w5 s0",
                                   }));
  // t = 100: a strip 100 wide under the middle.
  SFIGPC(SoffitWork{SoffitWork::WrappedSheet}, 250, 500, 0, 0, 0, 40, 100, 0.0f, 0.0f);
  EXPECT_EQ(drawn(DrawKind::Line), std::vector<std::string>{"line 450,230 550,230 c192 w5 s0"});
}

TEST_F(SfigpcTest, TopSheetAndSideLegsByWork) {
  const SoffitWork top{SoffitWork::Layer, false, true}, legs{SoffitWork::Layer, false, false, true};
  struct Case {
    const char* name;
    SoffitWork work;
    int t;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"top t=1", top, 1, {"line 375,230 625,230 c192 w5 s0", "line 375,770 625,770 c192 w5 s0"}},
      {"top t=0", top, 0, {"line 375,230 625,230 c192 w5 s0"}},
      // t' must exceed 1
      {"legs t=1", legs, 1, {"line 375,230 625,230 c192 w5 s0"}},
      // legs 20 outside the faces from y0 - 20 = 230 to y0 + 80 = 330
      {"legs t=80", legs, 80,
       {"line 375,230 625,230 c192 w5 s0", "line 355,230 355,330 c192 w5 s0",
        "line 645,230 645,330 c192 w5 s0"}},
      // nothing at the soffit: only a top plate would be drawn
      {"nothing", SoffitWork{SoffitWork::Nothing}, 80, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SFIGPC(c.work, 250, 500, 0, 0, 0, 40, c.t, 0.0f, 0.0f);
    EXPECT_EQ(drawn(DrawKind::Line), c.lines);
  }
}

TEST_F(SfigpcTest, WidthLabelUnderTheDeepSection) {
  // h = 1200: k = min(1000/1700, 600/1200) = 0.5, h' = 600, y0 = 200; the
  // label under the layer at 200 - 40 - 60 = 100.
  SFIGPC(SoffitWork{SoffitWork::Layer}, 250, 1200, 0, 0, 0, 40, 0, 0.0f, 0.0f);
  EXPECT_EQ(drawn(DrawKind::Integer)[0], "int 500,100 250 c32 a0");
}
