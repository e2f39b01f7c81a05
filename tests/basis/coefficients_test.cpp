#include <gtest/gtest.h>

#include "basis/coefficients.h"
#include "basis_streams.h"

using namespace qov::basis;

class SectionLimit : public BasisStreams {};

TEST_F(SectionLimit, CoefficientAndBookLineInEachBand) {
  struct Case {
    int b, h0, t, label;
    float coefficient;
    const char* line;
  };
  const Case cases[] = {
      // hw/b = 800/200 = 4: the first band, 0.25.
      {200, 800, 0, 1, 0.25f, "$h_w/b_1=  800/ 200=  4.00\\leq4$\\\\[9pt]"},
      // (1100 - 100)/200 = 5: 0.025*(14 - 5) = 0.225.
      {200, 1100, 100, 2, 0.225f, "$4< h_w/b_2= 1000/ 200=  5.00<6$\\\\[9pt]"},
      // 900/200 = 4.5: 0.025*9.5 = 0.2375.
      {200, 900, 0, 1, 0.2375f, "$4< h_w/b_1=  900/ 200=  4.50<6$\\\\[9pt]"},
      // (1300 - 100)/200 = 6: 0.20.
      {200, 1300, 100, 0, 0.2f, "$h_w/b= 1200/ 200=  6.00\\geq6$\\\\[9pt]"},
      {250, 2000, 0, 3, 0.2f, "$h_w/b= 2000/ 250=  8.00\\geq6$\\\\[9pt]"},
      // A flange deeper than h0: hw < 0, r < 0, 0.25.
      {200, 100, 150, 1, 0.25f, "$h_w/b_1=  -50/ 200= -0.25\\leq4$\\\\[9pt]"},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(FDSCALE(rp, c.b, c.h0, c.t, c.label), c.coefficient, 1e-6f) << c.line;
    EXPECT_EQ(b9(), Lines{c.line});
  }
  EXPECT_TRUE(r8().empty());
}

TEST_F(SectionLimit, ZeroWidthTakesFirstBand) {
  // No ratio exists: the field is starred and 0.25 taken, without a division by zero.
  EXPECT_EQ(FDSCALE(rp, 0, 500, 0, 0), 0.25f);
  EXPECT_EQ(b9(), Lines{"$h_w/b=  500/   0=******\\leq4$\\\\[9pt]"});
}

class WireRopeSideFactor : public BasisStreams {};

TEST_F(WireRopeSideFactor, TableWindowsAndBothLines) {
  // GB50367-2013 table 13.2.3.
  EXPECT_FLOAT_EQ(CALETAR1(rp, 250, 500, 100), 1.56f);  // h/b 2.0, hr1/h 0.20
  EXPECT_EQ(b9(), Lines{"$h/b= 2.0,\\ h_{r1}/h= 0.20$,\\ 查GB50367-2013表13.2.3,\\ $\\eta_{r1}=1.56$\\\\[5pt]"});
  EXPECT_EQ(r8(), Lines{" h/b= 2.0, hr1/h= 0.20, 查GB50367-2013表13.2.3, ηr1=1.56"});
  // hr1/h = 250/600 = 0.4167 is read at the last column 0.25: the line
  // prints the beam's 0.42, then the column taken; h/b 3.0 -> 1.95.
  EXPECT_FLOAT_EQ(CALETAR1(rp, 200, 600, 250), 1.95f);
  EXPECT_EQ(r8(), Lines{" h/b= 3.0, hr1/h= 0.42, 取hr1/h=0.25, 查GB50367-2013表13.2.3, ηr1=1.95"});

  struct Case {
    int b, h, hr1;
    float eta;
  };
  for (Case c : {Case{250, 600, 60, 1.42f},   // h/b 2.4: row 2.5 (row 2.25 ends at 2.25)
                 {200, 450, 45, 1.38f},       // 2.25 on the border: row 2.25
                 {200, 550, 55, 1.42f},       // 2.75 on the border: row 2.5
                 {200, 650, 65, 1.50f},       // 3.25 on the border: row 3.0
                 {400, 500, 50, 1.21f},       // 1.25 exactly, column 0.10
                 {400, 750, 75, 1.30f},       // 1.875 on the border: row 1.75
                 {200, 400, 30, 1.18f},       // hr1/h 0.075 on the border: column 0.05
                 {200, 400, 50, 1.34f},       // 0.125 on the border: column 0.10
                 {200, 900, 90, 1.76f}})      // 4.5, 0.10
    EXPECT_FLOAT_EQ(CALETAR1(rp, c.b, c.h, c.hr1), c.eta) << c.b << " " << c.h << " " << c.hr1;
}

TEST_F(WireRopeSideFactor, OutsideTheTable) {
  // A side mesh lower than 2.5 % of the height, or a beam flatter than
  // h/b = 0.875, gains nothing (1.0, as with no side mesh); deeper than 4.75
  // keeps the row 4.5. The lines are written in every case.
  EXPECT_EQ(CALETAR1(rp, 200, 500, 10), 1.0f);   // 0.02
  EXPECT_EQ(CALETAR1(rp, 500, 400, 40), 1.0f);   // h/b 0.8
  EXPECT_FLOAT_EQ(CALETAR1(rp, 100, 500, 50), 1.76f);  // h/b 5.0, 0.10
  EXPECT_EQ(r8(), (Lines{" h/b= 2.5, hr1/h= 0.02, 查GB50367-2013表13.2.3, ηr1=1.00",
                         " h/b= 0.8, hr1/h= 0.10, 查GB50367-2013表13.2.3, ηr1=1.00",
                         " h/b= 5.0, 取h/b=4.5, hr1/h= 0.10, 查GB50367-2013表13.2.3, ηr1=1.76"}));
  EXPECT_EQ(b9().size(), 3u);
}
