// The shear section limits of basis/shear_limits, values worked out by hand.
#include "basis/shear_limits.h"

#include <gtest/gtest.h>

using namespace qov::basis;

// GB50010-2010 6.3.1: 0.25 up to hw/b = 4, 0.20 from 6, 0.025 (14 - hw/b)
// between, taken to the four places it is printed with (4.333: 0.241667 ->
// 0.2417; 5.142: 0.21445 -> 0.2145 or 0.2144 by the float's last bit, kept
// out of the table; 4.58: 0.2355).
TEST(ShearLimits, StaticCoefficientByWebRatio) {
  const struct {
    float ratio, k;
  } rows[] = {{1.0f, 0.25f}, {4.0f, 0.25f}, {4.5f, 0.2375f}, {5.0f, 0.225f}, {5.9f, 0.2025f},
              {1300.0f / 300.0f, 0.2417f}, {4.58f, 0.2355f}, {5.777f, 0.2056f}, {6.0f, 0.2f}, {9.0f, 0.2f}};
  for (const auto& r : rows) EXPECT_NEAR(static_limit_coefficient(r.ratio), r.k, 1e-6f) << r.ratio;
  // 0.225 x 1.00 x 9.6 x 200 x 1000 with hw = 1000: 432000 N.
  EXPECT_NEAR(static_shear_limit(1.0f, 9.6f, 200.0f, 1000.0f, 1000.0f), 432000.0f, 0.5f);
  // A flange 100 deep: hw/b = 900/200 = 4.5, 0.2375 x 9.6 x 200 x 1000 = 456000 N.
  EXPECT_NEAR(static_shear_limit(1.0f, 9.6f, 200.0f, 1000.0f, 900.0f), 456000.0f, 0.5f);
}

// The least h0 whose limit carries V, one case in each band of hw/b.
TEST(ShearLimits, LeastHeightInEachBand) {
  const struct {
    const char* what;
    float V, fc, b, t, h0;
  } rows[] = {
      // 240000 / (0.25 x 7.2 x 200) = 666.67; 666.67/200 = 3.33 <= 4.
      {"first band", 240000.0f, 7.2f, 200.0f, 0.0f, 666.67f},
      // With a flange of 100: 300000 / (0.25 x 9.6 x 200) = 625, (625 - 100)/200 = 2.63.
      {"first band, flanged", 300000.0f, 9.6f, 200.0f, 100.0f, 625.0f},
      // 0.025 (14 - h0/200) x 1920 x h0 = 432000: h0^2 - 2800 h0 + 900000 = 0,
      // h0 = (2800 - 800)/2 = 1000 (5.0).
      {"middle band", 432000.0f, 9.6f, 200.0f, 0.0f, 1000.0f},
      // 400000 / (0.25 x 1440) = 1111 (5.56, not the first band); the middle
      // band's 2800^2 < 160 x 200 x 400000 / 1440; 400000 / (0.2 x 1440) = 1388.9 (6.94).
      {"last band", 400000.0f, 7.2f, 200.0f, 0.0f, 1388.89f},
      // 0.025 (14 - h0/300) x 9.6 x 300 x h0 = 880000: h0^2 - 4200 h0 + 4888889 = 0,
      // h0 = (4200 - sqrt(2973333))/2 = 1237.83 (4.126, k 0.246847); with k as
      // printed, 0.2468: 880000 / (0.2468 x 2880) = 1238.07.
      {"middle band, k as printed", 880000.0f, 9.6f, 300.0f, 0.0f, 1238.07f},
  };
  for (const auto& r : rows) {
    const float h0 = least_h0_static_limit(r.V, 1.0f, r.fc, r.b, r.t);
    EXPECT_NEAR(h0, r.h0, 0.01f) << r.what;
    // The limit at that height carries V.
    EXPECT_NEAR(static_shear_limit(1.0f, r.fc, r.b, h0, h0 - r.t), r.V, 1e-5f * r.V) << r.what;
  }
}

// GB50010-2010 11.4.6 and 11.3.3, and the appraisal of A- and B-class
// buildings: 0.15 for a short column (lambda not above 2) or a short beam.
TEST(ShearLimits, SeismicCoefficientsAndHeight) {
  EXPECT_EQ(seismic_column_limit_coefficient(1.0f), 0.15f);
  EXPECT_EQ(seismic_column_limit_coefficient(2.0f), 0.15f);
  EXPECT_EQ(seismic_column_limit_coefficient(2.001f), 0.20f);
  EXPECT_EQ(seismic_beam_limit_coefficient(false), 0.15f);
  EXPECT_EQ(seismic_beam_limit_coefficient(true), 0.20f);
  // 0.15 x 15.0 x 400 x 360 / 0.85 = 381176.5 N.
  EXPECT_NEAR(seismic_shear_limit(0.15f, 1.0f, 15.0f, 400.0f, 360.0f, 0.85f), 381176.5f, 0.1f);
  // 0.85 x 200000 / (0.15 x 7.5 x 200) = 755.56 mm.
  EXPECT_NEAR(least_h0_seismic_limit(200000.0f, 0.15f, 1.0f, 7.5f, 200.0f, 0.85f), 755.56f, 0.01f);
}

// GB50367-2013 10.4.2 compares the longer side with the shorter.
TEST(ShearLimits, LongerSideOverShorter) {
  EXPECT_NEAR(long_over_short(350.0f, 600.0f), 1.7143f, 1e-4f);
  EXPECT_NEAR(long_over_short(600.0f, 350.0f), 1.7143f, 1e-4f);
  EXPECT_EQ(long_over_short(0.0f, 600.0f), 0.0f);
}

// GB50010-2010 11.4.6 on a jacketed column: the coefficient of the
// strengthened column's own shear span lambda2 in both terms.
//   500 x 500 C30 (fc1 14.3, h10 460) jacketed to 620 x 620 C35 (fc2 16.7,
//   Ac = 620^2 - 500^2 = 134400), Hn 2000, gamma_RE 0.85:
//   lambda2 = 2000/(2 x 580) = 1.72 <= 2 (lambda1 = 2000/920 = 2.17 > 2): k 0.15,
//   0.15 x 14.3 x 500 x 460/0.85 = 580411.8, 0.7 x 0.15 x 16.7 x 134400/0.85
//   = 277259.3, [V] = 857671.1 N.
//   The same column at Hn 3000: lambda2 = 2.59 > 2, k 0.20, 773882.4 +
//   369679.1 = 1143561.5 N. A circle 600 -> 760 (b1 = 0.88 x 600 = 528,
//   h10 = 480, Ac = 0.7854 (760^2 - 600^2) = 170903.0), Hn 2000, lambda2 =
//   2000/(2 x 608) = 1.64: 0.15 x 14.3 x 528 x 480/0.85 = 639563.3,
//   0.7 x 0.15 x 16.7 x 170903.0/0.85 = 352562.9, 992126.2 N.
//   At lambda2 exactly 2 the column is short (0.15).
TEST(ShearLimits, JacketedColumnTakesItsOwnShearSpan) {
  const struct {
    const char* what;
    float lambda2, b1, h10, Ac, k, existing, jacket;
  } rows[] = {
      {"short strengthened column", 1000.0f / 580.0f, 500.0f, 460.0f, 134400.0f, 0.15f, 580411.8f, 277259.3f},
      {"slender", 1500.0f / 580.0f, 500.0f, 460.0f, 134400.0f, 0.20f, 773882.4f, 369679.1f},
      {"circle", 1000.0f / 608.0f, 528.0f, 480.0f, 170903.0f, 0.15f, 639563.3f, 352562.9f},
      {"lambda2 at 2", 2.0f, 500.0f, 460.0f, 134400.0f, 0.15f, 580411.8f, 277259.3f},
  };
  for (const auto& r : rows) {
    const JacketedColumnLimit l =
        jacketed_column_seismic_limit(r.lambda2, 1.0f, 14.3f, r.b1, r.h10, 1.0f, 16.7f, r.Ac, 0.85f);
    EXPECT_FLOAT_EQ(l.k, r.k) << r.what;
    EXPECT_NEAR(l.existing, r.existing, 0.5f) << r.what;
    EXPECT_NEAR(l.jacket, r.jacket, 0.5f) << r.what;
    EXPECT_NEAR(l.V, r.existing + r.jacket, 1.0f) << r.what;
  }
}
