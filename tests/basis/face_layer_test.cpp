// The depth of a column with a layer on its tension face from the force and
// moment equations together (GB50367-2013 9.3, 10.6).
#include "basis/face_layer.h"

#include <gtest/gtest.h>

using qov::basis::face_layer_depth;

// 400 x 500, a = a' = 40, C30 (14.3), As = A's = 1256 (360), N 800 kN at
// e = 730 mm from the tension bars:
//   S = 800000 x 770 - 360 x 1256 x 460 + 360 x 1256 x 40 = 426.09e6
//   R = 1 - 2 x 426.09e6 / (14.3 x 400 x 500^2) = 0.40407, x = 500 (1 - 0.63567) = 182.2
TEST(FaceLayerDepth, BothEquationsTogether) {
  const auto d = face_layer_depth(800000.0f, 730.0f, 500.0f, 40.0f, 40.0f, 400.0f, 1.0f, 14.3f, 360.0f,
                                  1256.0f, 360.0f, 1256.0f);
  EXPECT_NEAR(d.radicand, 0.40407f, 1.0e-4f);
  EXPECT_NEAR(d.x, 182.2f, 0.05f);
  // The layer's force from the force equation: (5720 x 182.2 - 800000) / 215 = 1126 mm2 of Q235.
  EXPECT_NEAR((14.3f * 400.0f * d.x - 800000.0f) / 215.0f, 1125.6f, 0.5f);
}

// N 2000 kN at e = 530: S = 2e6 x 570 - 229.82e6 = 910.2e6, R = -0.273: no
// depth within the section (x reported as 0).
TEST(FaceLayerDepth, NoDepthWithinTheSection) {
  const auto d = face_layer_depth(2.0e6f, 530.0f, 500.0f, 40.0f, 40.0f, 400.0f, 1.0f, 14.3f, 360.0f, 1520.0f,
                                  360.0f, 1520.0f);
  EXPECT_LT(d.radicand, 0.0f);
  EXPECT_NEAR(d.radicand, -0.273f, 1.0e-3f);
  EXPECT_EQ(d.x, 0.0f);
}
