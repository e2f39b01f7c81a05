// SFIG603: beam section with a wire-rope mesh for shear.
#include <algorithm>

#include "preview/figure_test.h"
#include "preview/qovfig2.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using Sfig603Test = FigureTest;

// Code 1103, ring over the full height, 250 x 600 at scale 1: x 375..625,
// y 200..800; the mesh 18 outside (357, 643), the ring's top at 818 from
// 375 - 19 = 356; bars 40 inside.
TEST_F(Sfig603Test, ClosedRing) {
  SFIG603(1103, 1, 4, 250, 600, 600, 250);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 375,200 625,800 c110 f1.1.1 w2 s0",
                         "int 500,70 250 c32 a0",
                         "int 850,500 600 c32 a90",
                         "line 357,200 357,800 c32 w4 s0",
                         "line 643,200 643,800 c32 w4 s0",
                         "line 357,200 357,182 c32 w4 s0",
                         "line 643,200 643,182 c32 w4 s0",
                         "line 357,182 643,182 c32 w4 s0",
                         "line 356,818 643,818 c32 w4 s0",
                         "line 357,798 357,802 c32 w4 s0",
                         "line 643,798 643,802 c32 w4 s0",
                         "circle 415,240 r12 c32 f3.2.2 w2 s0",
                         "circle 585,240 r12 c32 f3.2.2 w2 s0",
                         "circle 415,760 r12 c32 f3.2.2 w2 s0",
                         "circle 585,760 r12 c32 f3.2.2 w2 s0",
                     }));
  const auto& s = model().gstate;
  EXPECT_EQ(s.angle, 0.0f);
  EXPECT_EQ(s.fill_style, 3);
  EXPECT_EQ(s.colour, 32);
  EXPECT_EQ(s.pen_width, 2);
}

// An open U, or a ring short of the top, is not closed; a flange t = 100
// (hr = h - t for 603) stops the side lines at 800 - 100.
TEST_F(Sfig603Test, OpenMesh) {
  struct Case {
    int code, w, hr;
    const char* side;
  };
  const Case cases[] = {
      {1103, 1, 599, "line 357,200 357,799 c32 w4 s0"},
      {1103, 2, 600, "line 357,200 357,800 c32 w4 s0"},
      {603, 1, 500, "line 357,200 357,700 c32 w4 s0"},
  };
  for (const Case& c : cases) {
    SFIG603(c.code, c.w, 4, 250, 600, c.hr, 250);
    save(std::to_string(c.code) + "w" + std::to_string(c.w) + "hr" + std::to_string(c.hr));
    SCOPED_TRACE(c.hr * 10 + c.w);
    const auto lines = drawn(DrawKind::Line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], c.side);
  }
}

TEST_F(Sfig603Test, BarCount) {
  const std::pair<int, size_t> cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {6, 4}};
  for (const auto& [k, n] : cases) {
    SFIG603(603, 2, k, 250, 600, 500, 250);
    save("k" + std::to_string(k));
    EXPECT_EQ(bars().size(), n) << k;
  }
}

// 1000 x 600: k = 1000/1100 = 0.90909 held to 700/1000 = 0.7 (700 wide,
// clear of the height label): 700 x 420 from (150, 290); the bar offset
// 40k = 28 (first bar at 178, 318), the mesh still 18 outside (x = 132,
// over the top at 710 + 18 = 728 from 131 to 868), the width label still
// at 70 and the height label beside the mesh at 850 + 18 + 20 + 55 = 943.
TEST_F(Sfig603Test, Scaled) {
  SFIG603(1104, 1, 4, 1000, 600, 600, 1000);
  const auto d = drawn();
  EXPECT_EQ(d[0], "rect 150,290 850,710 c110 f1.1.1 w2 s0");
  EXPECT_EQ(d[1], "int 500,70 1000 c32 a0");
  EXPECT_EQ(d[2], "int 943,500 600 c32 a90");
  EXPECT_EQ(d[3], "line 132,290 132,710 c32 w4 s0");
  EXPECT_EQ(d[8], "line 131,728 868,728 c32 w4 s0");
  EXPECT_EQ(d[11], "circle 178,318 r12 c32 f3.2.2 w2 s0");
}

// b = 0, h = 600: the circle rule k = 400/700, H = 342.86; a section of no
// width draws no rectangle, the mesh 18 either side of x = 500 and the bars
// on that line.
TEST_F(Sfig603Test, ZeroWidth) {
  SFIG603(603, 1, 4, 0, 600, 600, 0);
  EXPECT_TRUE(drawn(DrawKind::Rectangle).empty());
  const auto lines = drawn(DrawKind::Line);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "line 482,328.57 482,671.43 c32 w4 s0"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "line 518,328.57 518,671.43 c32 w4 s0"), lines.end());
  EXPECT_EQ(bars(), (std::vector<std::string>{"500,328.57", "500,328.57", "500,671.43", "500,671.43"}));
}
