// The anchors' tensions over a rigid plate (GB50367-2013 F.1.2), worked by
// hand for the layouts of 1001 (a pair, four anchors), 1005 (a row of five,
// two rows) and the shear pair of 1002/1003.
#include <gtest/gtest.h>

#include <vector>

#include "basis/anchor_plate.h"

using namespace qov::basis;

TEST(AnchorPlate, OrdinatesFromTheCentroidLargestFirst) {
  EXPECT_EQ(group_ordinates(2, 1, 200), (std::vector<float>{100.0f, -100.0f}));
  EXPECT_EQ(group_ordinates(2, 2, 150), (std::vector<float>{75.0f, 75.0f, -75.0f, -75.0f}));
  EXPECT_EQ(group_ordinates(3, 1, 101), (std::vector<float>{101.0f, 0.0f, -101.0f}));
  EXPECT_EQ(group_ordinates(2, 1, 41), (std::vector<float>{20.5f, -20.5f}));
  EXPECT_TRUE(group_ordinates(0, 1, 100).empty());
}

TEST(AnchorPlate, MostLoadedAnchorByTheFormulaItsGroupTurnsBy) {
  struct Row {
    const char* what;
    std::vector<float> y;
    float N, M;
    bool all_in_tension;
    float Nh;
  } rows[] = {
      // A pair at 200, N 1 at e 50: 1/2 - 50 x 100/20000 = 0.25 >= 0,
      // N_h = 1/2 + 0.25 = 0.75 (F.1.2-1).
      {"pair e 50", group_ordinates(2, 1, 200), 1.0f, 50.0f, true, 0.75f},
      // e 150: 1/2 - 0.75 < 0, about the far anchor (F.1.2-2): l = 100,
      // y'1 = 200, Sum y'^2 = 40000: (150 + 100) x 200/40000 = 1.25.
      {"pair e 150", group_ordinates(2, 1, 200), 1.0f, 150.0f, false, 1.25f},
      // Four at s 150, e 60: Sum y^2 = 22500, 1/4 + 60 x 75/22500 = 0.45.
      {"four e 60", group_ordinates(2, 2, 150), 1.0f, 60.0f, true, 0.45f},
      // Five in a row at 100, N 50 kN, M 10 kN m = 10000 kN mm: Sum y^2 =
      // 2 (200^2 + 100^2) = 100000; 50/5 - 10000 x 200/100000 = -10 < 0:
      // l = 200, y'1 = 400, Sum y'^2 = 400^2 + 300^2 + 200^2 + 100^2 =
      // 300000; N_h = (10000 + 50 x 200) x 400/300000 = 26.667 kN.
      {"row of five", group_ordinates(5, 1, 100), 50.0f, 10000.0f, false, 26.6667f},
      // Two rows of three at 150, N 60 kN, M 3 kN m: Sum y^2 = 4 x 150^2 =
      // 90000; 60/6 - 3000 x 150/90000 = 5 >= 0: N_h = 10 + 5 = 15 kN.
      {"two rows of three", group_ordinates(3, 2, 150), 60.0f, 3000.0f, true, 15.0f},
      // One anchor has no lever: it takes N whatever the moment.
      {"one anchor", group_ordinates(1, 1, 0), 1.0f, 50.0f, true, 1.0f},
  };
  for (const Row& r : rows) {
    const PlateTension t = plate_tension(r.y, r.N, r.M);
    EXPECT_EQ(t.all_in_tension, r.all_in_tension) << r.what;
    EXPECT_NEAR(t.Nh, r.Nh, 1e-4f * r.Nh) << r.what;
  }
  // A pair at 8200 with e = 4100 = y_1 sits on the boundary, 1/2 - 4100 x
  // 4100/33620000 = 0 (a round-off either side in single precision): all
  // in tension, the far anchor at nought, N_h = 1.
  const PlateTension edge = plate_tension(group_ordinates(2, 1, 8200), 1.0f, 4100.0f);
  EXPECT_TRUE(edge.all_in_tension);
  EXPECT_EQ(edge.least, 0.0f);
  EXPECT_NEAR(edge.Nh, 1.0f, 1e-6f);
  // The share of a force at e: the same rows at N = 1.
  EXPECT_NEAR(most_loaded_share(group_ordinates(2, 1, 300), 60.0f), 0.5f + 60.0f / 300.0f, 1e-6f);
  EXPECT_EQ(most_loaded_share({}, 60.0f), 0.0f);
}
