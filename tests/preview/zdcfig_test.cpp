// ZDCFIG: section before and after enlargement.
#include "preview/figure_test.h"
#include "preview/qovfig.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using ZdcfigTest = FigureTest;

TEST_F(ZdcfigTest, ScaledRectanglesWithoutLabels) {
  // s = 1000/1100: outer 909.09 x 545.45, inner 727.27 x 363.64 about (500, 500)
  ZDCFIG(800, 400, 1000, 600);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 45.45,227.27 954.55,772.73 c110 f1.1.1 w2 s0",
                         "rect 136.36,318.18 863.64,681.82 c160 f3.1.2 w2 s0",
                     }));
  const auto& s = model().gstate;
  EXPECT_EQ(s.fill_style, 1);
  EXPECT_EQ(s.fill_density, 2);
  EXPECT_EQ(s.fill_direction, 1);
  EXPECT_EQ(s.colour, 48);
}

TEST_F(ZdcfigTest, Outer800IsNotScaled) {
  ZDCFIG(600, 600, 800, 800);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 100,100 900,900 c110 f1.1.1 w2 s0",
                         "rect 200,200 800,800 c160 f3.1.2 w2 s0",
                     }));
}

TEST_F(ZdcfigTest, CirclesLabelTheOuterDiameter) {
  ZDCFIG(0, 300, 0, 400);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "circle 500,500 r200 c110 f1.1.1 w2 s0",
                         "circle 500,500 r150 c160 f3.1.2 w2 s0",
                         "int 500,70 400 c32 a0",
                     }));
  // h = 600: s = 400/700, radii 171.43 and 400 s / 2 = 114.29
  ZDCFIG(0, 400, 0, 600);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "circle 500,500 r171.43 c110 f1.1.1 w2 s0",
                         "circle 500,500 r114.29 c160 f3.1.2 w2 s0",
                         "int 500,70 600 c32 a0",
                     }));
}

TEST_F(ZdcfigTest, BranchByInnerWidthScaleByOuterWidth) {
  // b1 = 0, b = 500, h = 900: the rectangle rule, s = 1000/1000 = 1, held
  // to 700/900 for circles: radii 350 and 116.67 (their foot above the
  // label); label at 500 - 250 + 250 = 500.
  ZDCFIG(0, 300, 500, 900);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "circle 500,500 r350 c110 f1.1.1 w2 s0",
                         "circle 500,500 r116.67 c160 f3.1.2 w2 s0",
                         "int 500,70 900 c32 a0",
                     }));
  // b1 = 300, b = 0, h = 600: the circle rule s = 400/700; the outer
  // rectangle has no width and is not drawn, the inner one is 171.43 x
  // 228.57.
  ZDCFIG(300, 400, 0, 600);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 414.29,385.71 585.71,614.29 c160 f3.1.2 w2 s0",
                     }));
}
