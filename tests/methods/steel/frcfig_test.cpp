// FRCFIG: the preview of a column in a steel tube (dialog 165).
#include "methods/steel/dlg417.h"
#include "preview/figure_test.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::steel::FRCFIG;
using qov::tk::model;

using FrcfigTest = FigureTest;

// 圆套圆, D1 300 in D 400 at scale 1: the column of radius 150, the bar line
// 40 inside it (110), six bars on 0.9 and 0.5 of it, the tube of radius 200.
TEST_F(FrcfigTest, CircularColumnInACircularTube) {
  FRCFIG(300, 400, 1);
  EXPECT_EQ(drawn(qov::tk::DrawKind::Circle), (std::vector<std::string>{
      "circle 500,500 r150 c160 f0.1.1 w2 s0",
      "circle 500,500 r110 c32 f0.1.1 w2 s0",
      "circle 500,401 r12 c32 f0.1.1 w2 s0",
      "circle 500,599 r12 c32 f0.1.1 w2 s0",
      "circle 423.79,555 r12 c32 f0.1.1 w2 s0",
      "circle 423.79,445 r12 c32 f0.1.1 w2 s0",
      "circle 576.21,555 r12 c32 f0.1.1 w2 s0",
      "circle 576.21,445 r12 c32 f0.1.1 w2 s0",
      "circle 500,500 r200 c223 f0.1.1 w2 s0",
  }));
  EXPECT_EQ(model().gstate.colour, 48);
}

// 方套圆 (4) with D = 700: s = 600 / 800 = 0.75, the square tube of half side
// 262.5 round the circular column of radius 0.75 x 150 = 112.5.
TEST_F(FrcfigTest, ALargeTubeIsScaledAndASquareTubeDrawnAsARectangle) {
  FRCFIG(300, 700, 4);
  EXPECT_EQ(drawn(qov::tk::DrawKind::Rectangle), (std::vector<std::string>{
      "rect 237.5,237.5 762.5,762.5 c223 f0.1.1 w2 s0",
  }));
  EXPECT_EQ(drawn(qov::tk::DrawKind::Circle).front(), "circle 500,500 r112.5 c160 f0.1.1 w2 s0");
}

// 方套方 draws the square column, its bar square and eight bars; a jacket
// type outside 1 ... 4 draws nothing.
TEST_F(FrcfigTest, SquareColumnHasEightBarsAndAnUnknownTypeNothing) {
  FRCFIG(300, 400, 2);
  EXPECT_EQ(bars().size(), 8u);
  FRCFIG(300, 400, 7);
  EXPECT_TRUE(drawn().empty());
}
