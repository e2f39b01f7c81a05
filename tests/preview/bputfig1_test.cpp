// BPUTFIG1 and BPUTFIG: the existing section of the appraisal checks.
#include "preview/bputfig1.h"

#include "preview/figure_test.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using BputfigTest = FigureTest;

// 300 x 500 at scale 1: x 350..650, y 250..750; cover 40.
TEST_F(BputfigTest, RectangleWithCornerBarsAndLabels) {
  BPUTFIG1(1, 4, 300, 500, 0);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 350,250 650,750 c48 f1.2.1 w2 s0",
                         "int 500,70 300 c32 a0",
                         "int 920,500 500 c32 a90",
                         "circle 390,290 r12 c32 f3.2.2 w2 s0",
                         "circle 390,710 r12 c32 f3.2.2 w2 s0",
                         "circle 610,290 r12 c32 f3.2.2 w2 s0",
                         "circle 610,710 r12 c32 f3.2.2 w2 s0",
                     }));
  const auto& s = model().gstate;
  EXPECT_EQ(s.colour, 48);
  EXPECT_EQ(s.fill_style, 1);
  EXPECT_EQ(s.fill_density, 2);
  EXPECT_EQ(s.fill_direction, 1);
  EXPECT_EQ(s.angle, 0.0f);
}

// The rectangle and its first bar at the standard rule's scale, held to 700
// units wide and 720 high, clear of the labels.
TEST_F(BputfigTest, RectangleScaledByTheLargerSide) {
  struct Case {
    int b, h;
    const char* rect;
    const char* first_bar;
  };
  const Case cases[] = {
      // both sides 800: the rule's k = 1 held to 700/800 = 0.875: 700 x 700,
      // 150..850, cover 35: 150 + 35 = 185
      {800, 800, "rect 150,150 850,850 c48 f1.2.1 w2 s0", "185,185"},
      // the rule's 1000/1300 = 0.76923 held to 720/1200 = 0.6: 540 x 720
      // (x 230..770, y 140..860), cover 24: 254, 164
      {900, 1200, "rect 230,140 770,860 c48 f1.2.1 w2 s0", "254,164"},
      // held to 700/1200 = 0.58333: 700 x 175 (y 412.5..587.5), cover
      // 23.33: 173.33, 435.83
      {1200, 300, "rect 150,412.5 850,587.5 c48 f1.2.1 w2 s0", "173.33,435.83"},
  };
  for (const Case& c : cases) {
    BPUTFIG1(1, 4, c.b, c.h, 0);
    save(std::to_string(c.b) + "x" + std::to_string(c.h));
    SCOPED_TRACE(c.b);
    ASSERT_FALSE(drawn().empty());
    EXPECT_EQ(drawn()[0], c.rect);
    EXPECT_EQ(bars().size(), 4u);
    EXPECT_EQ(describe(ops()[3]), std::string("circle ") + c.first_bar + " r12 c32 f3.2.2 w2 s0");
  }
}

// b = 0, h = 300: radius the whole 300; bars 0.9 h' above and below, and at
// 0.6928 h' = 207.84 to each side, 0.5 h' = 150 up and down; the bars keep
// the section's hatch.
TEST_F(BputfigTest, ZeroWidthDrawsACircleWithSixBars) {
  BPUTFIG(1, 4, 0, 300);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "circle 500,500 r300 c48 f1.2.1 w2 s0",
                         "int 500,70 300 c32 a0",
                         "circle 500,230 r12 c32 f1.2.1 w2 s0",
                         "circle 500,770 r12 c32 f1.2.1 w2 s0",
                         "circle 292.16,650 r12 c32 f1.2.1 w2 s0",
                         "circle 292.16,350 r12 c32 f1.2.1 w2 s0",
                         "circle 707.84,650 r12 c32 f1.2.1 w2 s0",
                         "circle 707.84,350 r12 c32 f1.2.1 w2 s0",
                     }));
}

TEST_F(BputfigTest, CircleScale) {
  struct Case {
    int b, h;
    const char* circle;
  };
  const Case cases[] = {
      // k = 1: the radius 400 is drawn 360, its foot above the label
      {0, 400, "circle 500,500 r360 c48 f1.2.1 w2 s0"},
      {0, 500, "circle 500,500 r333.33 c48 f1.2.1 w2 s0"},  // 500 x 400/600
      // the rectangle's k = 1000/2100 makes b' = 0.48 < 1: the circle at
      // x = 500 - 0.24, radius 2000 x 0.47619 = 952.38, drawn 360
      {1, 2000, "circle 499.76,500 r360 c48 f1.2.1 w2 s0"},
  };
  for (const Case& c : cases) {
    BPUTFIG1(1, 4, c.b, c.h, 0);
    save(std::to_string(c.b) + "x" + std::to_string(c.h));
    ASSERT_FALSE(drawn().empty());
    EXPECT_EQ(drawn()[0], c.circle);
    EXPECT_EQ(drawn(DrawKind::Integer), std::vector<std::string>{"int 500,70 " + std::to_string(c.h) + " c32 a0"});
  }
}

TEST_F(BputfigTest, BothRoutinesDrawTheSameFigure) {
  BPUTFIG1(1, 4, 250, 650, 0);
  const auto one = drawn();
  BPUTFIG(1, 4, 250, 650);
  EXPECT_EQ(drawn(), one);
}
