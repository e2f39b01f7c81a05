// SFIGZH: column section with replaced compression concrete.
#include "preview/figure_test.h"
#include "preview/qovfig2.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using SfigzhTest = FigureTest;

// 400 x 500, hn = 100: x 300..700, y 250..750, the band 650..750; bars 40
// inside and at 300 + 0.33 x 400 = 432, 300 + 0.67 x 400 = 568.
TEST_F(SfigzhTest, BandAndEightBars) {
  SFIGZH(204, 400, 500, 100);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 300,650 700,750 c160 f0.2.1 w2 s0",
                         "rect 300,250 700,650 c160 f1.2.1 w2 s0",
                         "int 500,70 400 c32 a0",
                         "int 920,500 500 c32 a90",
                         "circle 340,290 r12 c32 f3.2.2 w2 s0",
                         "circle 340,710 r12 c32 f3.2.2 w2 s0",
                         "circle 660,290 r12 c32 f3.2.2 w2 s0",
                         "circle 660,710 r12 c32 f3.2.2 w2 s0",
                         "circle 432,290 r12 c32 f3.2.2 w2 s0",
                         "circle 568,290 r12 c32 f3.2.2 w2 s0",
                         "circle 432,710 r12 c32 f3.2.2 w2 s0",
                         "circle 568,710 r12 c32 f3.2.2 w2 s0",
                     }));
  EXPECT_EQ(model().gstate.fill_style, 0);
  EXPECT_EQ(model().gstate.fill_direction, 1);
  EXPECT_EQ(model().gstate.colour, 48);
  EXPECT_EQ(model().gstate.angle, 0.0f);
}

// The two rectangles by size and depth.
TEST_F(SfigzhTest, ScaleAndDepth) {
  struct Case {
    int b, h, hn;
    const char* band;
    const char* rest;
  };
  const Case cases[] = {
      // h = 900: 1000/(900 + 100) = 1 held to 720/900 = 0.8 (720 high,
      // clear of the width label): 320 x 720 from (340, 140); band 225k =
      // 180 deep, from 860 - 180 = 680
      {400, 900, 225, "rect 340,680 660,860 c160 f0.2.1 w2 s0", "rect 340,140 660,680 c160 f1.2.1 w2 s0"},
      // h = 1100: k = 720/1100 = 0.65455; 261.82 x 720 from (369.09, 140);
      // band 275k = 180
      {400, 1100, 275, "rect 369.09,680 630.91,860 c160 f0.2.1 w2 s0",
       "rect 369.09,140 630.91,680 c160 f1.2.1 w2 s0"},
      // hn = 0: no band (one of no height draws nothing)
      {400, 500, 0, nullptr, "rect 300,250 700,750 c160 f1.2.1 w2 s0"},
      // hn above h: the band reaches below the section
      {400, 500, 600, "rect 300,150 700,750 c160 f0.2.1 w2 s0", "rect 300,250 700,150 c160 f1.2.1 w2 s0"},
  };
  for (const Case& c : cases) {
    SFIGZH(205, c.b, c.h, c.hn);
    save(std::to_string(c.h) + "hn" + std::to_string(c.hn));
    SCOPED_TRACE(c.h * 10 + c.hn);
    const auto rects = drawn(DrawKind::Rectangle);
    ASSERT_EQ(rects.size(), c.band ? 2u : 1u);
    if (c.band) EXPECT_EQ(rects[0], c.band);
    EXPECT_EQ(rects.back(), c.rest);
  }
  // the scaled cover 40 x 0.65455 = 26.18 (from the second case): 369.09 +
  // 26.18 = 395.27, 140 + 26.18 = 166.18
  SFIGZH(205, 400, 1100, 275);
  EXPECT_EQ(describe(ops()[4]), "circle 395.27,166.18 r12 c32 f3.2.2 w2 s0");
}

// b = 0, h = 500: the circle rule k = 400/600, H = 333.33; no rectangle, the
// bars on the line x = 500, the cover almost 0.
TEST_F(SfigzhTest, ZeroWidth) {
  SFIGZH(204, 0, 500, 125);
  EXPECT_TRUE(drawn(DrawKind::Rectangle).empty());  // a section of no width
  const auto b = bars();
  ASSERT_EQ(b.size(), 8u);
  EXPECT_EQ(b.front(), "500,333.33");
  EXPECT_EQ(b.back(), "500,666.67");
}
