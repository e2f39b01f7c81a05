#include <gtest/gtest.h>

#include "basis/bars.h"
#include "basis_streams.h"

using namespace qov::basis;

class BarAreas : public BasisStreams {};

TEST_F(BarAreas, BarAreaTableAndDiameterOutsideIt) {
  // 7 is the 6.5 mm bar: pi/4 * 6.5^2 = 33.18 -> 33.2.
  struct Case {
    int d;
    float a;
  };
  for (Case c : {Case{6, 28.3f}, {7, 33.2f}, {8, 50.3f}, {25, 490.9f}, {28, 615.8f},
                 {32, 804.2f}, {40, 1256.6f}, {50, 1963.5f}})
    EXPECT_EQ(FASGJ(rp, c.d), c.a) << c.d;
  EXPECT_TRUE(r8().empty());
  EXPECT_TRUE(m().editor_text.empty());

  // 9 mm is no bar of the table: reported without a pause; the area of the
  // 8 mm bar below it is taken (safe side). Above 50 the 50 mm area, below 6
  // the 6 mm area.
  EXPECT_EQ(FASGJ(rp, 9), 50.3f);
  EXPECT_EQ(r8(), Lines{" ERROR ! in FASGJ,idg=    9"});
  EXPECT_EQ(m().editor_text, " ERROR ! in FASGJ\r\n");
  EXPECT_EQ(m().virtual_ms, 0);
  EXPECT_EQ(FASGJ(rp, 60), 1963.5f);
  EXPECT_EQ(FASGJ(rp, 4), 28.3f);
  EXPECT_EQ(r8(), (Lines{" ERROR ! in FASGJ,idg=   60", " ERROR ! in FASGJ,idg=    4"}));
}

TEST_F(BarAreas, TwoLegStirrupArea) {
  struct Case {
    int d;
    float a;
  };
  for (Case c : {Case{6, 56.6f}, {7, 66.4f}, {8, 100.6f}, {10, 157.0f}, {16, 402.2f}})
    EXPECT_EQ(GETAS2G(rp, 1, c.d), c.a) << c.d;
  // No stirrup is no error.
  EXPECT_EQ(GETAS2G(rp, 1, 0), 1.0f);
  EXPECT_TRUE(r8().empty());
  EXPECT_TRUE(m().editor_text.empty());
  // 18 mm: column number in I4, diameter in I2; the 16 mm area is kept.
  EXPECT_EQ(GETAS2G(rp, 1, 18), 402.2f);
  EXPECT_EQ(r8(), Lines{" GETAS2G, 第   1 号柱箍筋直径有误18 可能是纵筋配筋失败引起。"});
  EXPECT_EQ(m().editor_text, " 柱箍筋直径有误！可能是纵筋配筋失败引起。\r\n");
  EXPECT_EQ(m().virtual_ms, 0);
}

TEST(BarCounts, JointCoreLegsByDiameter) {
  struct Case {
    float D;
    int n;
  };
  for (Case c : {Case{200, 2}, {250, 2}, {250.5f, 3}, {400, 3}, {401, 4}, {600, 4}, {601, 5}})
    EXPECT_EQ(JCFZSOFGZ(c.D), c.n) << c.D;
}

TEST(BarCounts, BarsAroundRectangleAtBandEdges) {
  // 2 (nb + nh) - 4 with the bars per side of each band; h is packed in
  // centimetres, so 401 mm is read as 400.
  struct Case {
    int b, h, n;
  };
  for (Case c : {Case{250, 250, 4},     // 2, 2
                 {251, 250, 6},         // 3, 2
                 {400, 600, 10},        // 3, 4
                 {401, 601, 12},        // 4, and 601 packed as 600: 4
                 {600, 800, 14},        // 4, 5
                 {1000, 1200, 22},      // 6, 7
                 {1400, 1600, 30},      // 8, 9
                 {1601, 1610, 32}})     // beyond the table: 9 per side
    EXPECT_EQ(KFDND1(1000 * c.b + c.h / 10), c.n) << c.b << " x " << c.h;
  // A side beyond 1600 mm gets 9 whatever was asked before.
  const int big = 1000 * 2000 + 2000 / 10;
  KFDND1(1000 * 250 + 25);
  int after_small = KFDND1(big);
  KFDND1(1000 * 1500 + 150);
  EXPECT_EQ(KFDND1(big), after_small);
  EXPECT_EQ(after_small, 32);
}

TEST_F(BarAreas, SmallestDiameterReachingArea) {
  struct Case {
    float a;
    int d;
  };
  for (Case c : {Case{0, 6}, {28.3f, 6}, {28.4f, 8}, {78.5f, 10}, {78.6f, 12}, {615.3f, 28},
                 {615.4f, 32}, {1256.6f, 40}})
    EXPECT_EQ(IFINDSD(rp, c.a), c.d) << c.a;
  EXPECT_TRUE(r8().empty());
  EXPECT_EQ(IFINDSD(rp, 1300), 60);
  EXPECT_EQ(r8(), Lines{" 单根钢筋所需面积1300.0mm^2>直径40mm钢筋面积1256.6mm^2, 无合适直径的钢筋"});
}

TEST(BarCounts, BarsOnCircle) {
  // int((D - 2c) * pi / 200 + 1), at least 6:
  // 300, 40: 220*pi/200 + 1 = 4.46 -> 6;  1000, 40: 920*pi/200 + 1 = 15.45 -> 15;
  // 600, 50: 500*pi/200 + 1 = 8.85 -> 8.
  EXPECT_EQ(IFDNBAR(300, 40.0f), 6);
  EXPECT_EQ(IFDNBAR(1000, 40.0f), 15);
  EXPECT_EQ(IFDNBAR(600, 50.0f), 8);
}

TEST(BarCounts, DiameterForBarsSpreadsOverMoreBars) {
  // The tables of the circular column type: 12 ... 40 mm.
  const int dtab[11] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
  const float atab[11] = {113.1f, 153.9f, 201.1f, 254.5f, 314.2f, 380.1f,
                          490.9f, 615.8f, 804.2f, 1017.9f, 1256.1f};
  // Fits at once: 300 <= 314.2 -> 20 mm, Ad = 6 * 314.2 = 1885.2.
  int n = 6, d = 0;
  float a1 = 300, Ad = 0;
  FDASD1T(n, a1, d, Ad, dtab, atab);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(d, 20);
  EXPECT_NEAR(Ad, 1885.2f, 1e-3f);
  // 1500 > 1256.1: 6 bars become 8 of 1500*6/8 = 1125 -> 40 mm, Ad = 8 * 1256.1.
  n = 6, a1 = 1500;
  FDASD1T(n, a1, d, Ad, dtab, atab);
  EXPECT_EQ(n, 8);
  EXPECT_FLOAT_EQ(a1, 1125.0f);
  EXPECT_EQ(d, 40);
  EXPECT_NEAR(Ad, 10048.8f, 1e-2f);
  // 3000 over 6: 8 bars 2250, 10 bars 1800, 12 bars 1500, 14 bars 1285.7,
  // 16 bars 1125 -> 40 mm.
  n = 6, a1 = 3000;
  FDASD1T(n, a1, d, Ad, dtab, atab);
  EXPECT_EQ(n, 16);
  EXPECT_EQ(d, 40);
}

TEST(BarCounts, DiameterSearchEndsWithUnusableTable) {
  // A table whose largest area is not positive can never fit: the search
  // stops at the largest bar instead of running for ever.
  const int dtab[11] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
  const float atab[11] = {};
  int n = 6, d = 0;
  float a1 = 100, Ad = -1;
  FDASD1T(n, a1, d, Ad, dtab, atab);
  EXPECT_EQ(d, 40);
  EXPECT_EQ(Ad, 0.0f);
}
