// FIGANCHOR1 and FIGANCHORV: the anchor groups in the preview of dialogs 139
// and 151. Values worked by hand in the comments.
#include <string>
#include <vector>

#include "preview/figanchor.h"
#include "preview/figure_test.h"

using namespace preview_test;
using qov::tk::DrawKind;

namespace {

// The operations that start with `prefix` (the points, without the state).
std::vector<std::string> starting(const std::vector<std::string>& ops, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& op : ops)
    if (op.rfind(prefix, 0) == 0) out.push_back(op);
  return out;
}

}  // namespace

using FiganchorTest = FigureTest;

// n = 1, left 100, upper 600, lower 200, right 600, hef 100: X = 700,
// Y = 800, k = min(1000/1100, 700/800) = 0.875; W = 612.5, H = 700;
// x0 = 193.75, y0 = 150; the anchor at x1 = 281.25, y1 = 325. e = 150: the
// left edge (100) cuts the area, the others lie 1.5 k hef = 131.25 from the
// anchor. The dimension lines 30 off the member: c1 under the line at 120,
// at 120 - 55 = 65 between x0 and x1 (237.5); c2 left of the line at 163.75,
// at 103.75, between y0 and y1 (237.5).
TEST_F(FiganchorTest, SingleTensionAnchorCutByTheLeftEdge) {
  FIGANCHOR1(1, 100, 600, 200, 600, 0, 0, 100);
  const auto d = drawn(DrawKind::Rectangle);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0], "rect 193.75,150 806.25,850 c160 f0.2.2 w2 s0");
  EXPECT_EQ(d[1], "rect 193.75,193.75 412.5,456.25 c110 f1.2.1 w2 s0");
  const auto lines = drawn(DrawKind::Line);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "line 254.25,325 304.25,325 c32 w2 s0");
  EXPECT_EQ(lines[1], "line 281.25,300 281.25,350 c32 w2 s0");
  const auto texts = drawn(DrawKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].rfind("text 237.5,65 \"c1\"", 0), 0u) << texts[0];
  EXPECT_EQ(texts[1].rfind("text 103.75,237.5 \"c2\"", 0), 0u) << texts[1];
}

// n = 2, left and lower 100, s1 = 400 > 3 hef: X = 1100, Y = 700,
// k = min(1000/1400, 700/1100) = 0.63636; x0 = 150, y0 = 277.27, x1 =
// 213.64, x2 = 468.18, y1 = 340.91, 1.5 k hef = 95.45; two columns of area,
// 150 ... 309.09 and 372.73 ... 563.64, from 277.27 to 436.36. With s1 = 300
// (= 3 hef) the area is one rectangle.
TEST_F(FiganchorTest, PairSplitsItsAreaAboveThreeHef) {
  FIGANCHOR1(2, 100, 600, 100, 600, 400, 0, 100);
  auto areas = starting(drawn(DrawKind::Rectangle), "rect");
  ASSERT_EQ(areas.size(), 3u);
  EXPECT_EQ(areas[1], "rect 150,277.27 309.09,436.36 c110 f1.2.1 w2 s0");
  EXPECT_EQ(areas[2], "rect 372.73,277.27 563.64,436.36 c110 f1.2.1 w2 s0");
  save("split");

  FIGANCHOR1(2, 100, 600, 100, 600, 300, 0, 100);
  EXPECT_EQ(drawn(DrawKind::Rectangle).size(), 2u);
}

// n = 4, left and lower 100, s1 = s2 = 200: X = Y = 900, k = min(1000/1200,
// 700/900) = 0.77778; x0 = y0 = 150, x1 = y1 = 227.78; one area (150, 150)-
// (500, 500), four crosses, "s2" left of the line at 120, at 60, between y1
// and y2: 227.78 + 77.78 = 305.56 (above c2's 188.89 + 105).
TEST_F(FiganchorTest, FourAnchorsShareOneArea) {
  FIGANCHOR1(4, 100, 600, 100, 600, 200, 200, 100);
  const auto d = drawn(DrawKind::Rectangle);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1], "rect 150,150 500,500 c110 f1.2.1 w2 s0");
  EXPECT_EQ(starting(drawn(DrawKind::Line), "line").size(), 8u + 4u + 4u);
  EXPECT_EQ(drawn(DrawKind::Text)[2].rfind("text 60,305.56 \"s2\"", 0), 0u) << drawn(DrawKind::Text)[2];
}

// n = 1, left 313, upper 600, c1 487, right 789, h 227, s2 passed as 250:
// Xe = 313 + 789 + 0.7 x 563 + 450 = 1946.1 (s2 as passed), Ye = 1387,
// k = 1000/2146.1; then s2 becomes 0.
TEST_F(FiganchorTest, ShearAnchorClearsTheCallersSpacing) {
  int s2 = 250;
  FIGANCHORV(1, 313, 600, 487, 789, 0, s2, 227, 200, 0);
  EXPECT_EQ(s2, 0);
}

// n = 1, left 313, upper 600, c1 487, right 789, s2 0, h 227: Xe = 1771.1,
// Ye = 1387, k = 1000/1971.1 = 0.50733; front face (50.73, 148.17) to
// (609.81, 263.33); h = 227 <= 1.5 c1: the base spans the whole thickness
// from x = 50.73 + 158.79 - 370.61 = -161.08 to 580.13; right 789 >= 730.5:
// not cut. Cross at (382.48, 436.28); arrow (532.48, 541.28) -> (432.48, 471.28).
TEST_F(FiganchorTest, ShearAnchorWithTheWholeBreakoutOnTheFace) {
  int s2 = 0;
  FIGANCHORV(1, 313, 600, 487, 789, 0, s2, 227, 200, 0);
  const auto d = drawn();
  EXPECT_EQ(drawn(DrawKind::Rectangle)[0], "rect 50.73,148.17 609.81,263.33 c160 f0.2.2 w2 s0");
  const auto base = starting(d, "line -161.08,263.33 -161.08,148.17");
  EXPECT_EQ(base.size(), 1u);
  EXPECT_EQ(starting(d, "line -161.08,148.17 580.13,148.17").size(), 1u);
  EXPECT_EQ(starting(d, "line 580.13,263.33 580.13,148.17").size(), 1u);
  EXPECT_EQ(starting(d, "line 355.48,436.28 405.48,436.28").size(), 1u);
  const auto arrows = drawn(DrawKind::Arrow);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_NE(arrows[0].find(" 532.48,541.28 432.48,471.28"), std::string::npos) << arrows[0];
}

// The same with right 389 < 730.5: Xe = 1371.1, k = 1000/1587 = 0.63012;
// front face (68.02, 63.01) to (510.37, 206.05); the base runs to the face's
// end at 510.37 and on along the side face to xw = xr = 725.55, its corners
// raised by 0.7 m = 0.7 x k x 341.5 = 150.63.
TEST_F(FiganchorTest, ShearAnchorWithTheBreakoutCutAtTheRightEnd) {
  int s2 = 0;
  FIGANCHORV(1, 313, 600, 487, 389, 0, s2, 227, 200, 0);
  const auto d = drawn();
  EXPECT_EQ(drawn(DrawKind::Rectangle)[0], "rect 68.02,63.01 510.37,206.05 c160 f0.2.2 w2 s0");
  EXPECT_EQ(starting(d, "line -195.05,206.05 510.37,206.05").size(), 1u);
  EXPECT_EQ(starting(d, "line 725.55,213.64 725.55,356.68").size(), 1u);
  EXPECT_EQ(starting(d, "line 510.37,63.01 725.55,213.64").size(), 1u);
}

// A right end less than 2 mm inside the breakout is drawn as no cut: the base
// is the whole rectangle, 1.5 c1 to each side.
TEST_F(FiganchorTest, ShearAnchorWithTheRightEndJustInsideTheBreakout) {
  int s2 = 0;
  FIGANCHORV(1, 313, 600, 487, 730, 0, s2, 227, 200, 0);  // 730.5 - 730 = 0.5
  const auto d = drawn(DrawKind::Line);
  int verticals_at_the_far_end = 0;
  for (const auto& op : d)
    if (op.find("line -") == 0) ++verticals_at_the_far_end;
  EXPECT_EQ(verticals_at_the_far_end, 3);  // left side, its top and bottom edges
  save("just_inside");
  // Two anchors: the line between them first, two crosses.
  s2 = 300;
  FIGANCHORV(2, 313, 600, 487, 389, 0, s2, 800, 200, 0);
  EXPECT_EQ(s2, 300);
  save("pair");
}

// Distances that leave no extent to scale by draw nothing.
TEST_F(FiganchorTest, NoExtentDrawsNothing) {
  FIGANCHOR1(1, -150, -150, -150, -150, 0, 0, 100);
  EXPECT_TRUE(drawn().empty());
}
