// The branch rules of the eccentric-compression clauses against values
// worked out by hand: the branch of a depth, the far bars' stress of
// GB50010-2010 6.2.8 held to its bounds, and the small-eccentricity capacity
// of 6.2.17 (the end-to-end tests show the records the types write).
#include <gtest/gtest.h>

#include "basis/eccentric_branches.h"

using namespace qov::basis;

namespace {

// xi_b h0 = 0.518 x 460 = 238.3, 2a' = 80: the balanced depth first.
TEST(EccentricBranches, DepthBranch) {
  EXPECT_EQ(eccentric_branch(60.0, 238.3, 80.0), EccentricBranch::BelowTwiceCover);
  EXPECT_EQ(eccentric_branch(80.0, 238.3, 80.0), EccentricBranch::LargeEccentricity);
  EXPECT_EQ(eccentric_branch(238.3, 238.3, 80.0), EccentricBranch::LargeEccentricity);
  EXPECT_EQ(eccentric_branch(240.0, 238.3, 80.0), EccentricBranch::SmallEccentricity);
  // A zone deeper than xi_b h0 is small eccentricity even where 2a' is deeper.
  EXPECT_EQ(eccentric_branch(100.0, 90.0, 120.0), EccentricBranch::SmallEccentricity);
}

// (6.2.8-3) with fy = 360, beta1 = 0.8, xi_b = 0.518:
//   xi = 0.5287: 360 (0.5287 - 0.8)/(0.518 - 0.8) = 346.3 (tension);
//   xi = 1.2:    360 (0.4)/(-0.282) = -510.6, held at -f'y = -360;
//   xi = 0.3:    360 (-0.5)/(-0.282) = 638.3, held at fy = 360.
// Plane sections, Es eps_cu = 660: h0i 460 at x 294.1: 660 (368/294.1 - 1)
// = 165.9; at x 100 the bar yields (1768 MPa): 360.
TEST(EccentricBranches, BarStressHeldToItsStrength) {
  EXPECT_NEAR(bar_stress_by_xi(0.5287, 0.518, 0.8, 360.0, 360.0), 346.3, 0.1);
  EXPECT_DOUBLE_EQ(bar_stress_by_xi(1.2, 0.518, 0.8, 360.0, 360.0), -360.0);
  EXPECT_DOUBLE_EQ(bar_stress_by_xi(0.3, 0.518, 0.8, 360.0, 360.0), 360.0);
  EXPECT_NEAR(bar_stress_by_plane_sections(294.1, 460.0, 0.8, 2.0e5, 0.0033, 360.0, 360.0), 165.9, 0.1);
  EXPECT_DOUBLE_EQ(bar_stress_by_plane_sections(100.0, 460.0, 0.8, 2.0e5, 0.0033, 360.0, 360.0), 360.0);
  EXPECT_TRUE(bar_stress_at_bound(-360.0, 360.0, 360.0));
  EXPECT_FALSE(bar_stress_at_bound(346.3, 360.0, 360.0));
}

// x < 2a': e' = ei - h/2 + a' = 596.0 - 200 + 40 = 436.0; As = N e' / [fy (h0
// - a')] = 79797 x 436.0 / (270 x 320) = 402.7; the capacity back:
// 270 x 402.7 x 320 / 436.0 = 79.8 kN. A force between the layers (e' <= 0)
// carries whatever the bars: no capacity from this branch.
TEST(EccentricBranches, AboutTheCompressionBars) {
  const double ep = eccentricity_about_compression_bars(596.0, 400.0, 40.0);
  EXPECT_DOUBLE_EQ(ep, 436.0);
  const double As = area_about_compression_bars(79797.0, ep, 0.0, 270.0, 320.0);
  EXPECT_NEAR(As, 402.7, 0.05);
  EXPECT_NEAR(capacity_about_compression_bars(270.0 * As * 320.0, ep), 79797.0, 0.5);
  EXPECT_DOUBLE_EQ(capacity_about_compression_bars(1.0e8, -65.2), 0.0);
}

// 400 x 500 C25 (alpha1 fc b = 4760), h0 460, a' 40, As = A's = 1256 at 360,
// xi_b = 0.8/(1 + 360/660) = 0.51765, e = 495.14:
//   4760 x (460 - x/2 - 495.14) + 452160 x (420 - 495.14) + sigma_s 1256 x 495.14 = 0
//   x = 243.1, sigma_s = 346.2, Nu = (4760 x 243.1 x 338.45 + 452160 x 420) / 495.14
//   = 1174.5 kN (= 4760 x 243.1 + 452160 - 346.2 x 1256).
TEST(EccentricBranches, SmallEccentricityCapacity) {
  const SmallEccentricitySection s{.alpha1_fc_b = 4760.0, .h = 500.0, .h0 = 460.0, .ap = 40.0,
                                   .As = 1256.0, .Asp = 1256.0, .fy = 360.0, .fyc = 360.0,
                                   .xib = 0.8 / (1.0 + 360.0 / 660.0), .beta1 = 0.8};
  const SmallEccentricityResult r = small_eccentricity_capacity(s, 495.14);
  EXPECT_FALSE(r.whole_section);
  EXPECT_NEAR(r.x, 243.1, 0.05);
  EXPECT_NEAR(r.sigma_s, 346.2, 0.1);
  EXPECT_NEAR(r.Nu / 1000.0, 1174.5, 0.1);
  EXPECT_NEAR(r.Nu, 4760.0 * r.x + 452160.0 - r.sigma_s * 1256.0, 100.0);
}

// A root that leaves the range: rising(lo) >= 0 gives lo, rising(hi) < 0 a
// value below lo; x^2 - 2 in [0, 3] gives sqrt(2) to 0.01.
TEST(EccentricBranches, DepthWhereRising) {
  EXPECT_NEAR(depth_where_rising([](double x) { return x * x - 2.0; }, 0.0, 3.0), 1.41421, 0.01);
  EXPECT_DOUBLE_EQ(depth_where_rising([](double x) { return x; }, 1.0, 3.0), 1.0);
  EXPECT_LT(depth_where_rising([](double x) { return x - 5.0; }, 1.0, 3.0), 1.0);
}

// Each layer takes 2a' of its own depth (GB50010-2010 6.2.14, 6.2.8-1):
// existing bars 110 mm below the face with x = 98.7 mm carry
// 660 (1 - 0.8 x 110/98.7) = 71.55 MPa, not f'y0; x >= 2 x 110 puts them at
// -f'y; a layer below the neutral axis (x = 60) is in tension,
// 660 (0.8 x 110/60 - 1) = 308.0; HRB500 at 435: just below 2d plane
// sections give 396, at 2d the layer reaches 435.
TEST(EccentricBranches, EachLayerTakesTwiceItsOwnDepth) {
  EXPECT_NEAR(layer_stress(98.7, 110.0, 0.8, 2.0e5, 0.0033, 300.0, 300.0), -71.55, 0.01);
  EXPECT_DOUBLE_EQ(layer_stress(220.0, 110.0, 0.8, 2.0e5, 0.0033, 300.0, 300.0), -300.0);
  EXPECT_NEAR(layer_stress(60.0, 110.0, 0.8, 2.0e5, 0.0033, 360.0, 360.0), 308.0, 0.05);
  EXPECT_NEAR(layer_stress(219.999, 110.0, 0.8, 2.0e5, 0.0033, 435.0, 435.0), -396.0, 0.01);
  EXPECT_DOUBLE_EQ(layer_stress(220.0, 110.0, 0.8, 2.0e5, 0.0033, 435.0, 435.0), -435.0);
}

// The jacketed column of a design with the existing near bars below yield:
// 600 x 600, alpha1 fcc b = 14.665 x 600 = 8799, layers A's at 40 (0.9,
// HRB400), A's0 = 1256 at 135, As0 = 1256 at 465, As = 590 at 560 (0.9),
// the load 780 from the far added bars (yN = 560 - 780 = -220). The
// design's area for N = 960 kN is 983.5 mm2 (x = 130.0, s's0 = 111.8);
// the check of that area gives N back, the area grows as As shrinks, and
// the moments about A's alone give the same depth.
TEST(EccentricBranches, LayeredDesignAndCheckGiveEachOtherBack) {
  LayeredSection s{.alpha1_fc_b = 8799.0, .h = 600.0, .beta1 = 0.8, .ecu = 0.0033, .layers = {}};
  s.layers = {{0.0, 40.0, 2.0e5, 360.0, 360.0, 0.9},
              {1256.0, 135.0, 2.0e5, 360.0, 360.0, 1.0},
              {1256.0, 465.0, 2.0e5, 360.0, 360.0, 1.0},
              {590.0, 560.0, 2.0e5, 360.0, 360.0, 0.9}};
  const double A = layered_design_area(s, {0}, -220.0, 960.0e3, 360000.0);
  EXPECT_NEAR(A, 983.5, 0.1);
  LayeredSection built = s;
  built.layers[0].area = A;
  const LayeredDepth r = layered_capacity(built, -220.0);
  EXPECT_NEAR(r.x, 130.0, 0.05);
  EXPECT_NEAR(r.Nu, 960.0e3, 1.0);
  EXPECT_NEAR(-layered_stress(built, 1, r.x), 111.8, 0.05);
  const LayeredDepth about = layered_depth_about(s, 40.0, 960.0e3 * (-220.0 - 40.0));
  EXPECT_NEAR(about.x, r.x, 1e-6);
  LayeredSection less = s;
  less.layers[3].area = 500.0;
  EXPECT_GT(layered_design_area(less, {0}, -220.0, 960.0e3, 360000.0), A);
}

}  // namespace
