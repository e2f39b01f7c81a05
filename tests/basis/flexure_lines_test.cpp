#include <gtest/gtest.h>

#include "basis/concrete_factors.h"
#include "basis/flexure_lines.h"
#include "kernel_test.h"

using namespace qov::basis;

TEST(ConcreteFactors, BetaCIsOneUpToC50AndFallsToAboutEightTenthsAtC80) {
  EXPECT_EQ(beta_c(30), 1.0f);
  EXPECT_EQ(beta_c(50), 1.0f);
  EXPECT_FLOAT_EQ(beta_c(60), 1.0f - 10 * 0.00667f);
  EXPECT_NEAR(beta_c(80), 0.8f, 1e-3f);
}

TEST(ConcreteFactors, Alpha1IsOneUpToC50And094FromC80) {
  EXPECT_EQ(alpha_1(30), 1.0f);
  EXPECT_EQ(alpha_1(50), 1.0f);
  EXPECT_NEAR(alpha_1(55), 0.99f, 1e-6f);
  EXPECT_EQ(alpha_1(80), 0.94f);
  EXPECT_EQ(alpha_1(90), 0.94f);
}

class FlexureLines : public KernelTest {};

TEST_F(FlexureLines, DepthWithinAndBeyondTheLimit) {
  flexure::write_x_within_limit(rp, 0.518f, 560, 289.9f);
  flexure::write_x_held_to_limit(rp, 0.518f, 560, 289.9f);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0], R"($x\leq\xi_bh_0=0.518\times 560= 289.9mm$\\[9pt])");
  EXPECT_EQ(b[1], R"($x>\xi_bh_0=0.518\times 560= 289.9mm$,\ 取$x=\xi_bh_0= 289.9mm$\\[9pt])");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], " x≤ξb×h0=0.518× 560= 289.9mm");
  EXPECT_EQ(r[1], " x>ξb×h0=0.518× 560= 289.9mm,取x= 289.9mm");
}

TEST_F(FlexureLines, FlangeDepthAndTwiceTheCoverGoToTheBookOnly) {
  flexure::write_x_flange(rp, 360.0f, 1964.0f, 0.0f, 1.0f, 14.3f, 600, 82.406f, 40);
  flexure::write_x_against_2a(rp, true, 35);
  flexure::write_x_against_2a(rp, false, 35);
  const Lines b = b9(), r = r8();
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0], R"($x=\frac{f_y(A_s-A^,_s)}{\alpha_1f_{c0}b^,_f}=\frac{360.\times( 1964.0-    0.0)}{1.00\times14.3\times 600}=  82.41mm$\\[9pt])");
  EXPECT_EQ(b[1], R"(且$x\geq 2a^,_s=2\times  35=  70mm$\\[9pt])");
  EXPECT_EQ(b[2], R"(且$x<2a^,_s=2\times  35=  70mm$\\[9pt])");
  EXPECT_TRUE(r.empty());
}

TEST_F(FlexureLines, MomentAboutTheCompressionBarsInTheFieldWidthsGiven) {
  flexure::write_mu_tension_only(rp, 360.0f, 760.0f, 465, 35, 117.648e6f, 5, 8);
  flexure::write_mu_tension_only(rp, 360.0f, 760.0f, 465, 35, 117.648e6f, 4, 7);
  const Lines b = b9();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0], R"($M_{u0}=f_yA_s(h_0-a^,_s)= 360.\times   760.0\times( 465- 35)=      117.65kN\bullet m$\\[9pt])");
  EXPECT_EQ(b[1], R"($M_{u0}=f_yA_s(h_0-a^,_s)=360.\times  760.0\times( 465- 35)=      117.65kN\bullet m$\\[9pt])");
  EXPECT_TRUE(r8().empty());
}

TEST(FlexureLinesText, WebTermNumbersStopAtTheBracket) {
  EXPECT_EQ(flexure::web_term_numbers(1.0f, 14.3f, 250, 255.446f, 560),
            R"(\indent$=1.000\times14.3\times 250\times 255.4\times( 560-0.5\times 255.4))");
}
