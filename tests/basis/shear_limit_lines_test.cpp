// Records of the seismic column limit of the appraisal (GB50023-2009): the
// shear-span branch, the limit with its numbers and the status line.
#include "basis/shear_limit_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis/shear_limits.h"
#include "basis_streams.h"

using namespace qov::basis;
using Lines = std::vector<std::string>;

class ShearLimitLines : public BasisStreams {};

TEST_F(ShearLimitLines, AppraisalColumnLimitNamesTheShearSpanBranch) {
  // lambda = 2.5 > 2: k = 0.20; [V] = 0.2 x 1.00 x 11.9 x 400 x 360 / 0.8 = 428400 N.
  const float V = seismic_shear_limit(seismic_column_limit_coefficient(2.5f), 1.0f, 11.9f, 400.0f, 360.0f, 0.8f);
  EXPECT_NEAR(V, 428400.0f, 0.5f);
  lines::write_appraisal_column_limit(rp, 2.5f, 0.2f, 1.0f, 11.9f, 400.0f, 360.0f, 0.8f, V,
                                      {R"($[V_{1E}]=0.2\beta_cf_cb_1h_{10}/\gamma_{Ra}=)",
                                       R"($[V_{1E}]=0.15\beta_cf_cb_1h_{10}/\gamma_{Ra}=)", " 400", " 360"});
  EXPECT_EQ(r8(), (Lines{" λ=Hn/(2h0)= 2.500＞2, 截面限制系数取0.2",
                         " [Vy]=0.2βc×Fc×b×h0/γRa=0.2×1.00×11.9× 400.× 360./ 0.8000=    428400.0N"}));
  EXPECT_EQ(b9(), (Lines{R"($\lambda= 2.500>2$,\ 截面限制系数取0.2\\[9pt])",
                         R"($[V_{1E}]=0.2\beta_cf_cb_1h_{10}/\gamma_{Ra}=0.2\times1.00\times11.9\times 400\times 360/0.8000=  428.4kN$\\[9pt])"}));
  EXPECT_EQ(rp.last_status(), " 截面限制条件! [Vy]= 428.4 kN");
  // lambda = 2 exactly is a short column: k = 0.15; a C60 column, beta_c =
  // 0.93 (printed as applied): 0.15 x 0.93 x 11.9 x 400 x 360 / 0.8 = 298809 N.
  lines::write_appraisal_column_limit(rp, 2.0f, 0.15f, 0.93f, 11.9f, 400.0f, 360.0f, 0.8f, 298809.0f,
                                      {R"($[V_{1E}]=0.2\beta_cf_cbh_0/\gamma_{Ra}=)",
                                       R"($[V_{1E}]=0.15\beta_cf_cbh_0/\gamma_{Ra}=)", " 400.0", " 360.0"});
  EXPECT_EQ(r8(), (Lines{" λ=Hn/(2h0)= 2.000≤2, 短柱截面限制系数取0.15",
                         " [Vy]=0.15βc×Fc×b×h0/γRa=0.15×0.93×11.9× 400.× 360./ 0.8000=    298809.0N"}));
  EXPECT_EQ(b9(), (Lines{R"($\lambda= 2.000\leq2$,\ 短柱截面限制系数取0.15\\[9pt])",
                         R"($[V_{1E}]=0.15\beta_cf_cbh_0/\gamma_{Ra}=0.15\times0.93\times11.9\times 400.0\times 360.0/0.8000=  298.8kN$\\[9pt])"}));
}
