// SFIGCG: general column section.
#include <algorithm>
#include <array>

#include "preview/figure_test.h"
#include "preview/qovfig.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace preview_test;
using qov::tk::DrawKind;
using qov::tk::model;

using SfigcgTest = FigureTest;

// 400 x 600 at scale 1: x 300..700, y 200..800; corner bars 40 inside.
TEST_F(SfigcgTest, AnglesAtTheTopCornersAndFourCornerBars) {
  SFIGCG(ColumnWork{ColumnWork::Angles}, 4, 400, 600);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "rect 300,200 700,800 c110 f1.1.1 w2 s0",
                         // top angles 9 outside the faces, legs 100
                         "line 291,800 291,700 c160 w5 s0",
                         "line 300,809 400,809 c160 w5 s0",
                         "line 709,800 709,700 c160 w5 s0",
                         "line 700,809 600,809 c160 w5 s0",
                         // bars keep the pen of the angles
                         "circle 340,240 r12 c32 f3.5.1 w5 s0",
                         "circle 340,760 r12 c32 f3.5.1 w5 s0",
                         "circle 660,240 r12 c32 f3.5.1 w5 s0",
                         "circle 660,760 r12 c32 f3.5.1 w5 s0",
                     }));
  EXPECT_EQ(model().gstate.colour, 48);
}

TEST_F(SfigcgTest, Code305HasAnglesAtAllFourCornersAndNoBarsForCountZero) {
  SFIGCG(ColumnWork{ColumnWork::Angles, true}, 0, 400, 600);
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 291,800 291,700 c160 w5 s0",
                                       "line 300,809 400,809 c160 w5 s0",
                                       "line 709,800 709,700 c160 w5 s0",
                                       "line 700,809 600,809 c160 w5 s0",
                                       "line 291,200 291,300 c160 w5 s0",
                                       "line 300,191 400,191 c160 w5 s0",
                                       "line 709,200 709,300 c160 w5 s0",
                                       "line 700,191 600,191 c160 w5 s0",
                                   }));
  EXPECT_TRUE(bars().empty());
}

TEST_F(SfigcgTest, WrapRectangleIsBrokenAndOffsetByTheFace) {
  // x0 - 25 = 275, y0 - 20 = 180, x1 + 20 = 720, y1 + 25 = 825
  SFIGCG(ColumnWork{ColumnWork::Wrap, false, true}, 4, 400, 600);
  const auto d = drawn();
  ASSERT_GE(d.size(), 3u);
  EXPECT_EQ(d[1], "rect 275,180 720,825 c192 f0.1.1 w3 s2");
  EXPECT_EQ(d[2], "circle 340,240 r12 c32 f3.5.1 w2 s0");
  EXPECT_EQ(model().gstate.line_style, 0);
}

TEST_F(SfigcgTest, PlateSegmentsUnderTheBottomFace) {
  // y0 - 16 = 184; from x0 + 10 = 310 to 450 and from x1 - 10 = 690 to 550
  SFIGCG(ColumnWork{ColumnWork::Plates}, 4, 400, 600);
  EXPECT_EQ(drawn(DrawKind::Line), (std::vector<std::string>{
                                       "line 310,184 450,184 c160 w5 s0",
                                       "line 690,184 550,184 c160 w5 s0",
                                   }));
  EXPECT_EQ(bars().size(), 4u);
}

// Circle D = 600: k = 400/700, kD = 342.857. Wrap circle 0.58 kD = 198.86,
// disc 0.53 kD = 181.71; ring 0.4 kD = 137.14, 0.3464 kD = 118.77,
// 0.2 kD = 68.57. The section is the disc, no rectangle.
TEST_F(SfigcgTest, CircularWrapWithoutNoteFor514) {
  SFIGCG(ColumnWork{ColumnWork::Wrap}, 0, 0, 600);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "circle 500,500 r198.86 c192 f0.1.1 w3 s2",
                         "circle 500,500 r181.71 c110 f1.1.1 w3 s0",
                         "int 500,170 600 c32 a0",
                         "circle 500,362.86 r12 c32 f3.5.1 w2 s0",
                         "circle 500,637.14 r12 c32 f3.5.1 w2 s0",
                         "circle 381.23,568.57 r12 c32 f3.5.1 w2 s0",
                         "circle 381.23,431.43 r12 c32 f3.5.1 w2 s0",
                         "circle 618.77,568.57 r12 c32 f3.5.1 w2 s0",
                         "circle 618.77,431.43 r12 c32 f3.5.1 w2 s0",
                     }));
}

TEST_F(SfigcgTest, CircularWrapOf507CarriesTheNote) {
  SFIGCG(ColumnWork{ColumnWork::Wrap, false, true}, 0, 0, 600);
  EXPECT_EQ(drawn(DrawKind::Text),
            std::vector<std::string>{"text 500,70 \"(注：倒角半径不起作用)\" c32 a0"});
  EXPECT_EQ(bars().size(), 6u);
}

TEST_F(SfigcgTest, SectionAtTheScaleLimits) {
  const std::pair<std::array<int, 2>, const char*> cases[] = {
      // both sides 800: scale 1
      {{800, 800}, "rect 100,100 900,900 c110 f1.1.1 w2 s0"},
      // 801 x 400: k = 1000/901; b' = 889.01, h' = 443.95 about (500, 500)
      {{801, 400}, "rect 55.49,278.02 944.51,721.98 c110 f1.1.1 w2 s0"},
  };
  for (const auto& [size, rect] : cases) {
    SCOPED_TRACE(rect);
    SFIGCG(ColumnWork{ColumnWork::Bare, false, false, false}, 4, size[0], size[1]);
    EXPECT_EQ(drawn(), std::vector<std::string>{rect});
  }
}

TEST_F(SfigcgTest, NoBarsWhenTheWorkHasNone) {
  for (const ColumnWork& work : {ColumnWork{ColumnWork::Wrap, false, true, false},
                                 ColumnWork{ColumnWork::Bare, false, false, false}}) {
    SCOPED_TRACE(work.kind);
    SFIGCG(work, 12, 400, 600);
    EXPECT_TRUE(bars().empty());
  }
}

// Bar layouts by count and width band. Cover 40, never scaled.
struct LayoutCase {
  const char* name;
  int n, b, h;
  std::vector<std::pair<std::vector<float>, std::vector<float>>> grids;  // xs x ys
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class SfigcgLayout : public FigureTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SfigcgLayout, BarCentres) {
  const LayoutCase& c = GetParam();
  SFIGCG(ColumnWork{ColumnWork::Angles}, c.n, c.b, c.h);
  std::vector<std::string> want;
  for (const auto& [xs, ys] : c.grids) add_grid(want, xs, ys);
  EXPECT_EQ(bars(), want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SfigcgLayout,
    ::testing::Values(
        // 400 x 600: x 300..700, y 200..800
        LayoutCase{"count2_bottom_corners", 2, 400, 600, {{{340, 660}, {240}}}},
        LayoutCase{"count3_none", 3, 400, 600, {}},
        LayoutCase{"count30_corners_only", 30, 400, 600, {{{340, 660}, {240, 760}}}},
        // 300 x 500 (x 350..650, y 250..750), b <= h: sides longer; 1 x S2
        // at y = 250 + 0.5*500 = 500
        LayoutCase{"count6_sides", 6, 300, 500, {{{390, 610}, {290, 710}}, {{390, 610}, {500}}}},
        // 600 x 400 (x 200..800, y 300..700), b > h: top and bottom longer;
        // x = 200 + 0.5*600 = 500
        LayoutCase{"count6_top_bottom", 6, 600, 400, {{{240, 760}, {340, 660}}, {{500}, {340, 660}}}},
        // b = 250 (x 375..625, y 250..750): sides 2 x S3 plain,
        // y = 250 + 0.33*500 = 415 and 250 + 0.67*500 = 585
        LayoutCase{"count8_narrow", 8, 250, 500, {{{415, 585}, {290, 710, 415, 585}}}},
        // b = 300: every face 1 x S2: x = 500 and y = 500
        LayoutCase{"count8_every_face", 8, 300, 500,
                   {{{390, 610}, {290, 710}}, {{500}, {290, 710}}, {{390, 610}, {500}}}},
        // 400 x 437: y0 = 281.5; top/bottom 1 x S2 at x = 500; sides 2 x S3
        // between corners: 321.5 + 0.33*357 = 439.31, 321.5 + 0.67*357 = 560.69
        LayoutCase{"count10_between", 10, 400, 437,
                   {{{340, 660}, {321.5f, 678.5f}}, {{500}, {321.5f, 678.5f}}, {{340, 660}, {439.31f, 560.69f}}}},
        // 300 x 600 (x 350..650, y 200..800): top/bottom 1 x S2, sides 3 x S4
        // plain: y = 200 + 0.25/0.5/0.75 * 600 = 350, 500, 650
        LayoutCase{"count12_band2", 12, 300, 600,
                   {{{390, 610}, {240, 760}}, {{500}, {240, 760}}, {{390, 610}, {350, 500, 650}}}},
        // 700 x 700 (150..850): top/bottom 3 x S4 between: 190 + f*620 =
        // 345, 500, 655; sides 3 x S4 plain: 150 + f*700 = 325, 500, 675
        LayoutCase{"count16_band621", 16, 700, 700,
                   {{{190, 810}, {190, 810}}, {{345, 500, 655}, {190, 810}}, {{190, 810}, {325, 500, 675}}}},
        // 610 x 700 (x 195..805, y 150..850), band 601..620 takes the layout
        // of 401..600: top/bottom 2 x S3 plain: 195 + 0.33*610 = 396.3,
        // 195 + 0.67*610 = 603.7; sides 6 x S7 plain: 150 + f*700 =
        // 248, 353, 451, 549, 647, 752
        LayoutCase{"count20_width610", 20, 610, 700,
                   {{{235, 765}, {190, 810}},
                    {{396.3f, 603.7f}, {190, 810}},
                    {{235, 765}, {248, 353, 451, 549, 647, 752}}}},
        // 1200 x 900: k = 1000/1300; b' = 923.08, h' = 692.31, x0 = 38.46,
        // y0 = 153.85; corners at 78.46, 921.54 and 193.85, 806.15; all faces
        // 5 x S6 between: x = 78.46 + f*843.08 = 221.78, 356.68, 500, 643.32,
        // 778.22; y = 193.85 + f*612.31 = 297.94, 395.91, 500, 604.09, 702.06
        LayoutCase{"count24_wide_scaled", 24, 1200, 900,
                   {{{78.46f, 921.54f}, {193.85f, 806.15f}},
                    {{221.78f, 356.68f, 500, 643.32f, 778.22f}, {193.85f, 806.15f}},
                    {{78.46f, 921.54f}, {297.94f, 395.91f, 500, 604.09f, 702.06f}}}},
        // 300 x 500: all faces 6 x S7 between: x = 390 + f*220 = 420.8,
        // 453.8, 484.6, 515.4, 546.2, 579.2; y = 290 + f*420 = 348.8, 411.8,
        // 470.6, 529.4, 588.2, 651.2
        LayoutCase{"count28_between", 28, 300, 500,
                   {{{390, 610}, {290, 710}},
                    {{420.8f, 453.8f, 484.6f, 515.4f, 546.2f, 579.2f}, {290, 710}},
                    {{390, 610}, {348.8f, 411.8f, 470.6f, 529.4f, 588.2f, 651.2f}}}},
        // b = 250 has no layout for 14: corners only
        LayoutCase{"count14_narrow_none", 14, 250, 500, {{{415, 585}, {290, 710}}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });
