// WBXFIG: a column section b x h jacketed round an inner section bi x hi.
#include <string>
#include <vector>

#include "preview/figure_test.h"
#include "preview/wbxfig.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::model;

using WbxfigTest = FigureTest;

TEST_F(WbxfigTest, SolidOuterAndHatchedInnerRectangles) {
  const struct {
    int bi, hi, b, h;
    std::vector<std::string> want;
  } cases[] = {
      // 800 x 800 is drawn at full size: outer 100..900, inner 400 x 300 at
      // 300..700 and 350..650.
      {400, 300, 800, 800,
       {"rect 100,100 900,900 c110 f1.1.1 w2 s0", "rect 300,350 700,650 c160 f3.1.2 w2 s0"}},
      // h = 900 > 800: s = 1000/1000 = 1 all the same (500 x 900 about the centre).
      {300, 700, 500, 900,
       {"rect 250,50 750,950 c110 f1.1.1 w2 s0", "rect 350,150 650,850 c160 f3.1.2 w2 s0"}},
      // 1000 x 600: s = 1000/1100; outer 909.09 x 545.45, inner 800 x 400
      // scaled to 727.27 x 363.64.
      {800, 400, 1000, 600,
       {"rect 45.45,227.27 954.55,772.73 c110 f1.1.1 w2 s0",
        "rect 136.36,318.18 863.64,681.82 c160 f3.1.2 w2 s0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want.front());
    WBXFIG(c.bi, c.hi, c.b, c.h);
    EXPECT_EQ(drawn(), c.want);
    EXPECT_EQ(model().gstate.colour, 48);
    EXPECT_EQ(model().gstate.pen_width, 2);
  }
}

TEST_F(WbxfigTest, CircularColumnGetsOnlyItsDiameter) {
  // b = 0 is a circle of diameter h: no rectangle, the label h at (500, 70).
  for (int h : {400, 600}) {
    WBXFIG(0, 300, 0, h);
    EXPECT_EQ(drawn(), std::vector<std::string>{"int 500,70 " + std::to_string(h) + " c32 a0"});
    EXPECT_EQ(model().gstate.colour, 48);
  }
  // A width that scales below one unit is drawn as the circle too: b = 1 of
  // a 20000 mm high section, s = 1000/20100.
  WBXFIG(1, 100, 1, 20000);
  EXPECT_EQ(drawn(), std::vector<std::string>{"int 500,70 20000 c32 a0"});
}
