// FIGSTRIP: column section with hoop and tie legs.
#include "preview/figure_test.h"
#include "preview/qovfig2.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using FigstripTest = FigureTest;

// 400 x 500 at scale 1: x 300..700, y 250..750, hoop 20 inside; one vertical
// leg at 0.5; horizontal legs at 250 + 0.333 x 500 = 416.5 and 583.5.
TEST_F(FigstripTest, RectangleWithHoopAndLegs) {
  FIGSTRIP(400, 500, 3, 4);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 300,250 700,750 c48 f1.2.1 w2 s0",
                         "int 500,70 400 c32 a0",
                         "int 920,500 500 c32 a90",
                         "rect 320,270 680,730 c32 f0.2.2 w2 s0",
                         "line 500,270 500,730 c32 w2 s0",
                         "line 320,416.5 680,416.5 c32 w2 s0",
                         "line 320,583.5 680,583.5 c32 w2 s0",
                     }));
  EXPECT_EQ(model().gstate.colour, 48);
  EXPECT_EQ(model().gstate.fill_style, 1);
}

// Legs across the 400 width from x0 = 300; none for 2 or fewer, or 10 and
// more.
TEST_F(FigstripTest, LegsAcrossTheWidth) {
  struct Case {
    int nb;
    std::vector<std::string> xs;
  };
  const Case cases[] = {
      {2, {}},
      {4, {"432", "568"}},  // 0.33 x 400 = 132, 0.67 x 400 = 268
      {7, {"366.8", "433.2", "500", "566.8", "633.2"}},
      {9, {"350", "400", "450", "500", "550", "600", "650"}},
      {10, {}},
      {1, {}},
      {-3, {}},
  };
  for (const Case& c : cases) {
    FIGSTRIP(400, 500, c.nb, 2);
    save("nb" + std::to_string(c.nb));
    SCOPED_TRACE(c.nb);
    std::vector<std::string> expected;
    for (const auto& x : c.xs) expected.push_back("line " + x + ",270 " + x + ",730 c32 w2 s0");
    EXPECT_EQ(drawn(DrawKind::Line), expected);
  }
}

// 1000 x 600: k = 1000/1100 = 0.90909; 909.09 x 545.45 from (45.45, 227.27);
// hoop offset 20k = 18.18.
// 1000 x 600: the rule's 1000/1100 held to 700/1000 = 0.7 (700 wide,
// clear of the height label): 700 x 420 from (150, 290); the hoop 20 x
// 0.7 = 14 inside: (164, 304) to (836, 696).
TEST_F(FigstripTest, ScaledHoop) {
  FIGSTRIP(1000, 600, 2, 2);
  EXPECT_EQ(drawn(DrawKind::Rectangle), (std::vector<std::string>{
                                            "rect 150,290 850,710 c48 f1.2.1 w2 s0",
                                            "rect 164,304 836,696 c32 f0.2.2 w2 s0",
                                        }));
}

// b = 0, h = 600: k = 400/700, H = 342.86, y0 = 500 - 171.43 = 328.57.
// Bars at y0 - 0.35H = 208.57, y0 + 1.35H = 791.43, 500 -/+ 0.93H
// (181.14, 818.86), 500 -/+ 0.584H (299.77, 700.23) at y0 + 1.1H = 705.71 and
// y0 - 0.1H = 294.29; hoop 0.95H = 325.71; ties of pattern 3.
TEST_F(FigstripTest, CircularColumnWithCrossTies) {
  FIGSTRIP(0, 600, 3, 7);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "circle 500,500 r342.86 c48 f1.2.1 w2 s0",
                         "int 500,70 600 c32 a0",
                         "circle 500,208.57 r12 c32 f1.2.1 w2 s0",
                         "circle 500,791.43 r12 c32 f1.2.1 w2 s0",
                         "circle 181.14,500 r12 c32 f1.2.1 w2 s0",
                         "circle 818.86,500 r12 c32 f1.2.1 w2 s0",
                         "circle 299.77,705.71 r12 c32 f1.2.1 w2 s0",
                         "circle 299.77,294.29 r12 c32 f1.2.1 w2 s0",
                         "circle 700.23,705.71 r12 c32 f1.2.1 w2 s0",
                         "circle 700.23,294.29 r12 c32 f1.2.1 w2 s0",
                         "circle 500,500 r325.71 c32 f0.2.2 w2 s0",
                         "line 500,208.57 500,791.43 c32 w2 s0",
                         "line 174.29,500 825.71,500 c32 w2 s0",
                     }));
}

// Pattern 4: vertical ties at 500 -/+ 0.3H (397.14, 602.86), horizontal ones at
// y0 + 0.8H = 602.86 and y0 + 0.2H = 397.14 from 500 -/+ 0.93H. Pattern 2 has
// none.
TEST_F(FigstripTest, CircularTiePatterns) {
  FIGSTRIP(0, 600, 4, 0);
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 397.14,208.57 397.14,791.43 c32 w2 s0",
                                       "line 602.86,208.57 602.86,791.43 c32 w2 s0",
                                       "line 181.14,602.86 818.86,602.86 c32 w2 s0",
                                       "line 181.14,397.14 818.86,397.14 c32 w2 s0",
                                   }));
  save("nb4");
  FIGSTRIP(0, 600, 2, 0);
  EXPECT_TRUE(drawn(DrawKind::Line).empty());
  EXPECT_EQ(bars().size(), 8u);
}

// A positive width scaled below one unit: b = 2, h = 5000, k = 1000/5100,
// H = 980.39, drawn at most 360/1.1 = 327.27; the outer circle takes 1.1
// times it, 360, about x = 500 - 0.2; b = 1 draws none, nor does a negative
// width (circle rule: 400/5100).
TEST_F(FigstripTest, OuterCircleOfANarrowOrNegativeWidth) {
  FIGSTRIP(2, 5000, 2, 2);
  EXPECT_EQ(drawn()[0], "circle 499.8,500 r360 c48 f1.2.1 w2 s0");
  save("b2");
  FIGSTRIP(1, 5000, 2, 2);
  EXPECT_EQ(drawn()[0], "int 500,70 5000 c32 a0");
  save("b1");
  FIGSTRIP(-5, 5000, 2, 2);
  EXPECT_EQ(drawn()[0], "int 500,70 5000 c32 a0");
  // hoop 0.95 x 5000 x 400/5100 = 372.55, drawn 0.95 x 360 = 342, about
  // x = 500 + 5 x 0.0784 / 2
  EXPECT_EQ(drawn(DrawKind::Circle).back(), "circle 500.2,500 r342 c32 f0.2.2 w2 s0");
}
