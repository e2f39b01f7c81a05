// The two branches of the flexure clauses as values, each case worked out by
// hand: moments about the compression bars (x < 2a', GB50010-2010 6.2.14),
// the area of one layer by the same rule, a zone held at its limit, the
// plane-section stress (6.2.8-1) and the capacity at the held depth.
#include <gtest/gtest.h>

#include "basis/flexure_branches.h"

using namespace qov::basis::branches;

namespace {

TEST(FlexureBranches, TwiceTheCoverNeedsCompressionBars) {
  EXPECT_TRUE(below_twice_cover(52.4, 40, 942));
  EXPECT_TRUE(below_twice_cover(-161.1, 120, 1900));  // no zone at all
  EXPECT_FALSE(below_twice_cover(80.0, 40, 942));     // at 2a' the bars yield
  EXPECT_FALSE(below_twice_cover(52.4, 40, 0));       // no bars: the block
}

TEST(FlexureBranches, MomentsAboutTheCompressionBarsEachForceAtItsLevel) {
  // 1102 beam with side ropes: bars 360 x 1520 at 560, soffit ropes 1122.45 x
  // 119.36 at 600, side ropes 1122.45 x 89.52 at 500, a' = 40:
  //   547200 x 520 + 133976 x 560 + 100482 x 460 = 284.54 + 75.03 + 46.22
  //   = 405.79 kN*m.
  const double Mu = moment_about_compression_bars(
      {{360.0 * 1520, 560}, {1122.449 * 119.36, 600}, {1122.449 * 89.52, 500}}, 40);
  EXPECT_NEAR(Mu / 1e6, 405.79, 0.01);
  // A force above the compression bars counts against the capacity.
  EXPECT_NEAR(moment_about_compression_bars({{1000.0, 20}}, 40), -20000.0, 1e-9);
}

TEST(FlexureBranches, TheAreaOfOneLayerAboutTheCompressionBars) {
  // 601 tee: (380e6 - 360 x 1473 x 520) / (1050 x (600 - 40)) = 177.30 mm2.
  EXPECT_NEAR(area_about_compression_bars(380e6, {{360.0 * 1473, 560}}, 1050, 600, 40), 177.30, 0.01);
  // A layer at the compression bars has no lever: no area.
  EXPECT_EQ(area_about_compression_bars(380e6, {}, 1050, 40, 40), 0.0);
}

TEST(FlexureBranches, AZoneHeldAtItsLimit) {
  const Depth within = held_to_limit(200.0, 235.4);
  EXPECT_FALSE(within.held);
  EXPECT_EQ(within.x, 200.0);
  const Depth held = held_to_limit(291.1, 235.4);
  EXPECT_TRUE(held.held);
  EXPECT_EQ(held.x, 235.4);
}

TEST(FlexureBranches, PlaneSectionStressHeldToTheStrengths) {
  // x = 254.3, d = 600, beta1 0.8, eps_cu 0.0033, Es 2e5, a lag of 0.0012706
  // (801 second loading): 2e5 x (0.0033 x (480 / 254.3 - 1) - 0.0012706)
  // = 2e5 x (0.0029288 - 0.0012706) = 331.65.
  EXPECT_NEAR(plane_section_stress(254.3, 600, 0.8, 0.0033, 2e5, 360, 360, 0.0012706), 331.65, 0.01);
  // A shallow zone: the bar yields; a bar inside the zone: at most -f'y.
  EXPECT_EQ(plane_section_stress(50, 560, 0.8, 0.0033, 2e5, 360, 360), 360.0);
  EXPECT_EQ(plane_section_stress(300, 40, 0.8, 0.0033, 2e5, 360, 300), -300.0);
}

TEST(FlexureBranches, TheCapacityAtTheHeldDepth) {
  // 801 first loading: C = 1190.5 kN at 155.3 mm; tension 846000 at 560,
  // 244296 at 600, 188530 at 484.2: dT = 556.47, Mu = 1190.5 x 401.17 =
  // 477.6 kN*m.
  const double Mu = moment_at_depth_limit(1190.5e3, 155.3, {{846000, 560}, {244296, 600}, {188530, 484.2}});
  EXPECT_NEAR(Mu / 1e6, 477.6, 0.1);
  EXPECT_EQ(moment_at_depth_limit(1190.5e3, 155.3, {}), 0.0);
}

}  // namespace

// The compression bars' stress by the strain at the depth itself, on either
// side of 2a's (GB50010-2010 6.2.8-1, beta1 0.8, eps_cu 0.0033, Es 200000):
//   x 157.53, a's 60: 660 (1 - 48/157.53) = 458.9 (beyond 2a's = 120, f'y 1000
//   not reached: kept; the held zone's rule would give f'y 1000 there)
//   x 114.93: 660 (1 - 48/114.93) = 384.3; x 400: 660 x 0.88 = 580.8 held to
//   f'y 360; x 40: 660 (1 - 1.2) = -132 (a tension).
TEST(FlexureBranches, CompressionBarStressAtItsOwnDepth) {
  const struct {
    double x, fy, stress;
  } rows[] = {{157.53, 1000.0, 458.90}, {114.93, 1000.0, 384.35}, {400.0, 360.0, 360.0}, {40.0, 360.0, -132.0}};
  for (const auto& r : rows)
    EXPECT_NEAR(qov::basis::branches::compression_bar_stress_at(r.x, 60.0, 0.8, 0.0033, 200000.0, r.fy, r.fy),
                r.stress, 0.05)
        << r.x;
  EXPECT_DOUBLE_EQ(qov::basis::branches::held_zone_compression_stress(157.53, 60.0, 0.8, 0.0033, 200000.0, 1000.0,
                                                                       1000.0),
                   1000.0);
}
