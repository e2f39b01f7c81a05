// SFIG1A: enlarged rectangular column.
#include "preview/figure_test.h"
#include "preview/qovfig.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using Sfig1aTest = FigureTest;

// 500 x 600 around 400 x 500, scale 1, cover 40:
// enlarged x 250..750, y 200..800; existing x 300..700, y 250..750.
TEST_F(Sfig1aTest, EnlargedColumnWithTwoLegHoops) {
  SFIG1A(false, 500, 600, 400, 500, 2, 2);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 250,200 750,800 c223 f0.1.1 w2 s0",
                         "int 500,70 500 c32 a0",
                         "int 920,500 600 c32 a90",
                         // corners, then 250 + 0.33*500 = 415 and 250 + 0.67*500 = 585
                         "circle 290,240 r12 c32 f3.2.2 w2 s0",
                         "circle 290,760 r12 c32 f3.2.2 w2 s0",
                         "circle 710,240 r12 c32 f3.2.2 w2 s0",
                         "circle 710,760 r12 c32 f3.2.2 w2 s0",
                         "circle 415,240 r12 c32 f3.2.2 w2 s0",
                         "circle 415,760 r12 c32 f3.2.2 w2 s0",
                         "circle 585,240 r12 c32 f3.2.2 w2 s0",
                         "circle 585,760 r12 c32 f3.2.2 w2 s0",
                         "rect 300,250 700,750 c110 f1.1.1 w2 s0",
                         // 300 + 0.33*400 = 432, 300 + 0.67*400 = 568
                         "circle 340,290 r12 c32 f3.2.2 w2 s0",
                         "circle 340,710 r12 c32 f3.2.2 w2 s0",
                         "circle 660,290 r12 c32 f3.2.2 w2 s0",
                         "circle 660,710 r12 c32 f3.2.2 w2 s0",
                         "circle 432,290 r12 c32 f3.2.2 w2 s0",
                         "circle 432,710 r12 c32 f3.2.2 w2 s0",
                         "circle 568,290 r12 c32 f3.2.2 w2 s0",
                         "circle 568,710 r12 c32 f3.2.2 w2 s0",
                         // hoops half a cover inside
                         "rect 320,270 680,730 c32 f0.1.1 w2 s0",
                         "rect 270,220 730,780 c32 f0.1.1 w2 s0",
                     }));
  EXPECT_EQ(model().gstate.colour, 48);
}

TEST_F(Sfig1aTest, CodesAbove112AddSideBars) {
  // enlarged sides: y = 200 + 0.33*600 = 398, 602; existing: 250 + 0.33*500 =
  // 415, 585
  SFIG1A(true, 500, 600, 400, 500, 2, 2);
  std::vector<std::string> want;
  add_grid(want, {290, 710}, {240, 760, 398, 602});
  add_grid(want, {415, 585}, {240, 760});
  add_grid(want, {340, 660}, {290, 710, 415, 585});
  add_grid(want, {432, 568}, {290, 710});
  EXPECT_EQ(bars(), want);
}

TEST_F(Sfig1aTest, InteriorHoopLegs) {
  struct Case {
    int nh, nv;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // NH = 3: x = 300 + 0.5*400 = 500 from 270 to 730; NV = 4: y = 250 +
      // 0.333*500 = 416.5 and 250 + 0.667*500 = 583.5 from 320 to 680
      {3, 4,
       {"line 500,270 500,730 c32 w2 s0", "line 320,416.5 680,416.5 c32 w2 s0",
        "line 320,583.5 680,583.5 c32 w2 s0"}},
      // NH = 4 uses 0.33 and 0.67: 432 and 568; NV = 3: y = 500
      {4, 3,
       {"line 432,270 432,730 c32 w2 s0", "line 568,270 568,730 c32 w2 s0",
        "line 320,500 680,500 c32 w2 s0"}},
      {10, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.nh) + "x" + std::to_string(c.nv));
    SFIG1A(true, 500, 600, 400, 500, c.nh, c.nv);
    EXPECT_EQ(drawn(DrawKind::Line), c.lines);
  }
  // Vertical legs, the existing hoop, horizontal legs, the enlarged hoop,
  // after the outline, two labels, 12 new bars, the existing section and its
  // 12 bars.
  SFIG1A(true, 500, 600, 400, 500, 3, 4);
  const auto d = drawn();
  ASSERT_EQ(d.size(), 33u);
  EXPECT_EQ(d[28], "line 500,270 500,730 c32 w2 s0");
  EXPECT_EQ(d[29], "rect 320,270 680,730 c32 f0.1.1 w2 s0");
  EXPECT_EQ(d[30], "line 320,416.5 680,416.5 c32 w2 s0");
  EXPECT_EQ(d[32], "rect 270,220 730,780 c32 f0.1.1 w2 s0");
}

// b = 0, h = 600: k = 400/700, kh = 342.86; bars 0.9 kh = 308.57 above and
// below, 0.6928 kh = 237.53 across, 0.5 kh = 171.43 up and down.
TEST_F(Sfig1aTest, CircularVariant) {
  SFIG1A(false, 0, 600, 0, 400, 2, 2);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "circle 500,500 r342.86 c223 f1.2.1 w2 s0",
                         "int 500,70 600 c32 a0",
                         "circle 500,191.43 r12 c32 f1.2.1 w2 s0",
                         "circle 500,808.57 r12 c32 f1.2.1 w2 s0",
                         "circle 262.47,671.43 r12 c32 f1.2.1 w2 s0",
                         "circle 262.47,328.57 r12 c32 f1.2.1 w2 s0",
                         "circle 737.53,671.43 r12 c32 f1.2.1 w2 s0",
                         "circle 737.53,328.57 r12 c32 f1.2.1 w2 s0",
                     }));
  EXPECT_EQ(model().gstate.colour, 48);
}

TEST_F(Sfig1aTest, LargeSectionScalesTheCover) {
  // 1000 x 900: the rule's 1000/1100 held to 700/1000 = 0.7 (720/900
  // leaves more), c = 28; b' = 700 (x0 = 150), h' = 630 (y0 = 185).
  // Corner bar (178, 213); enlarged hoop from (150 + 14, 185 + 14) =
  // (164, 199) to (836, 801).
  SFIG1A(false, 1000, 900, 800, 700, 2, 2);
  const auto d = drawn();
  EXPECT_EQ(d[0], "rect 150,185 850,815 c223 f0.1.1 w2 s0");
  EXPECT_EQ(d[3], "circle 178,213 r12 c32 f3.2.2 w2 s0");
  EXPECT_EQ(d.back(), "rect 164,199 836,801 c32 f0.1.1 w2 s0");
}
