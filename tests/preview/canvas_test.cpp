// The preview canvas: set-up sequence, shrink rules, labels.
#include "preview/canvas.h"

#include <functional>

#include "preview/figure_test.h"
#include "preview/qovfig.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::model;

using CanvasTest = FigureTest;

TEST_F(CanvasTest, SetUpClearsThePictureAndSetsFontAreaUnitsAndPen) {
  WinGrLine(1, 2, 3, 4);
  WGrTextFont(7, 3, 0.2f, 0.3f);
  WinGrPenOptions(5);
  qov::preview::set_up(223);
  EXPECT_TRUE(ops().empty());
  const auto& s = model().gstate;
  EXPECT_EQ(s.font_family, 102);
  EXPECT_EQ(s.font_style, 1);
  EXPECT_FLOAT_EQ(s.char_width, 0.05f);
  EXPECT_FLOAT_EQ(s.char_height, 0.11f);
  EXPECT_EQ(s.colour, 223);
  EXPECT_EQ(s.pen_width, 2);
  EXPECT_FLOAT_EQ(s.area[0], 0.05f);
  EXPECT_FLOAT_EQ(s.area[1], 0.05f);
  EXPECT_FLOAT_EQ(s.area[2], 0.95f);
  EXPECT_FLOAT_EQ(s.area[3], 0.95f);
  // Square units on the test picture of 180 x 180 dialog units, 270 x 288
  // pixels: 0.243 pixels a unit fits 1000 units across; up, 259.2 pixels of
  // area hold 1066.67 units, 500 -+ 533.33.
  EXPECT_FLOAT_EQ(s.units[0], 0.0f);
  EXPECT_NEAR(s.units[1], -33.33f, 0.01f);
  EXPECT_FLOAT_EQ(s.units[2], 1000.0f);
  EXPECT_NEAR(s.units[3], 1033.33f, 0.01f);
  EXPECT_EQ(s.hjust, 1);
  EXPECT_EQ(s.vjust, 1);
  EXPECT_FLOAT_EQ(s.angle, 0.0f);
}

TEST_F(CanvasTest, SetUpWithoutColourKeepsTheColourAndOtherStatesInForce) {
  IGrColourN(77);
  WinGrFillStyle(3, 1, 2);
  WinGrLineStyle(2);
  qov::preview::set_up(std::nullopt);
  const auto& s = model().gstate;
  EXPECT_EQ(s.colour, 77);
  EXPECT_EQ(s.fill_style, 3);
  EXPECT_EQ(s.line_style, 2);
}

TEST(CanvasScale, ShrinkRules) {
  struct Case {
    float got, want;
  };
  const Case cases[] = {
      {qov::preview::rectangle_scale(800, 800), 1.0f},            // both at most 800
      {qov::preview::rectangle_scale(801, 400), 1000.0f / 901},   // 1000 / (801 + 100)
      {qov::preview::rectangle_scale(400, 1200), 1000.0f / 1300},
      {qov::preview::circle_scale(400), 1.0f},
      {qov::preview::circle_scale(401), 400.0f / 501},            // 400 / (401 + 100)
      {qov::preview::shrink(850, 700, 1000.0f, 500), 1000.0f / 1350},
      {qov::preview::shrink(700, 700, 1000.0f, 500), 1.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want);
}

TEST_F(CanvasTest, HeightLabelIsTurnedAndTurnedBack) {
  qov::preview::height_label(920, 500, 600);
  EXPECT_EQ(drawn(), std::vector<std::string>{"int 920,500 600 c0 a90"});
  EXPECT_EQ(ops()[0].digits, 5);
  EXPECT_FLOAT_EQ(model().gstate.angle, 0.0f);
}

// Every figure, drawn twice with the same arguments, draws the same picture
// (the first drawing is cleared), and leaves the text upright.
TEST_F(CanvasTest, EveryFigureRedrawsFromScratchAndLeavesTextUpright) {
  const std::vector<std::pair<const char*, std::function<void()>>> figures = {
      {"SFIGCG", [] { SFIGCG(ColumnWork{ColumnWork::Angles}, 10, 400, 437); }},
      {"SFIGCG circle", [] { SFIGCG(ColumnWork{ColumnWork::Wrap, false, true}, 0, 0, 600); }},
      {"SFIGPC", [] { SFIGPC(SoffitWork{SoffitWork::Layer, false, false, true}, 250, 500, 600, 100, 0, 40, 80, 100.0f, 50.0f); }},
      {"SFIG1A", [] { SFIG1A(true, 500, 600, 400, 500, 3, 4); }},
      {"SFIG1A circle", [] { SFIG1A(false, 0, 600, 0, 400, 2, 2); }},
      {"DBCIRCLE", [] { DBCIRCLE(400, 800, 5); }},
      {"SFIG13", [] { SFIG13(ShearWork{ShearWork::Hoops, true, true}, 4, 300, 700, 500, 300); }},
      {"SFIG13 circle", [] { SFIG13(ShearWork{ShearWork::Hoops, false, true}, 4, 0, 600, 450, 0); }},
      {"ZDCFIG", [] { ZDCFIG(800, 400, 1000, 600); }},
      {"ZDCFIG circle", [] { ZDCFIG(0, 300, 0, 400); }},
      {"SFIG1067", [] { SFIG1067(4, 250, 600, 550, 400, 100, 0); }},
      {"SFIGBMT", [] { SFIGBMT(4, 250, 500, 600, 100, 150); }},
  };
  for (const auto& [name, draw] : figures) {
    SCOPED_TRACE(name);
    draw();
    const auto first = drawn();
    ASSERT_FALSE(first.empty());
    draw();
    EXPECT_EQ(drawn(), first);
    EXPECT_FLOAT_EQ(model().gstate.angle, 0.0f);
  }
}

TEST_F(CanvasTest, SixBarsRoundAPointInTheirOrder) {
  qov::preview::six_bars(500, 500, 100, 80, 50);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "circle 500,400 r12 c0 f0.1.1 w1 s0",
                         "circle 500,600 r12 c0 f0.1.1 w1 s0",
                         "circle 420,550 r12 c0 f0.1.1 w1 s0",
                         "circle 420,450 r12 c0 f0.1.1 w1 s0",
                         "circle 580,550 r12 c0 f0.1.1 w1 s0",
                         "circle 580,450 r12 c0 f0.1.1 w1 s0",
                     }));
}

TEST_F(CanvasTest, BeamBarsByTheirCount) {
  qov::preview::beam_bars(0, 300, 700, 200, 800);
  EXPECT_TRUE(drawn().empty());
  qov::preview::beam_bars(2, 300, 700, 200, 800);
  EXPECT_EQ(bars(), (std::vector<std::string>{"300,200", "700,200"}));
  qov::preview::beam_bars(4, 300, 700, 200, 800);
  EXPECT_EQ(bars().size(), 6u);  // two more at the bottom, two at the top
  EXPECT_EQ(drawn().back(), "circle 700,800 r12 c0 f0.1.1 w1 s0");
}
