// The core of an existing frame joint: the effective width by the rule of
// GB50010-2010 11.6.3, and the section limit and capacity of narrow deep
// columns, tension and a capped axial force, worked out by hand.
#include "methods/joints/joint_core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/report.h"
#include "test_support/lines.h"

using qov::basis::joint_width;
using qov::basis::JointWidthRule;
using qov::joints::JointCoreInput;
using qov::joints::WUGJPJC;

namespace {

struct WidthCase {
  int bc, hc, bb, e0, bj;
  JointWidthRule rule;
};

// Whole millimetres, rounded down from the clause's halves and quarters.
TEST(JointWidth, ByTheRuleOfTheCode) {
  using R = JointWidthRule;
  for (const WidthCase& c : std::vector<WidthCase>{
           {400, 500, 200, 0, 400, R::ColumnWidth},         // bb = bc/2: the column's width
           {600, 300, 299, 0, 449, R::BeamAndHalfDepth},    // bb < bc/2: bb + hc/2
           {600, 300, 199, 0, 349, R::BeamAndHalfDepth},
           {401, 503, 201, 0, 401, R::ColumnWidth},         // 2 x 201 = 402 >= 401
           {401, 503, 200, 0, 401, R::BeamAndHalfDepth},    // 200 + 251.5 = 451.5 > 401
           {601, 301, 200, 0, 350, R::BeamAndHalfDepth},    // 200 + 150.5 = 350.5: 350
           {400, 500, 250, 100, 350, R::Eccentric},         // 4 e0 = bc: 125 + 200 + 125 - 100
           {400, 500, 250, -100, 350, R::Eccentric},        // shifted to the other side
           {401, 503, 201, 50, 376, R::Eccentric},          // 100.5 + 200.5 + 125.75 - 50 = 376.75
           {500, 500, 200, 125, 350, R::Eccentric},         // 100 + 250 + 125 - 125
           {500, 500, 200, 100, 375, R::Eccentric},
           // Beyond bc/4 the rule defines no width.
           {400, 500, 250, 101, 0, R::Undefined},
           {400, 500, 250, -150, 0, R::Undefined},
           {400, 600, 200, 150, 0, R::Undefined},
           {500, 500, 200, 150, 0, R::Undefined},
       }) {
    const qov::basis::JointWidth w = joint_width(c.bc, c.hc, c.bb, c.e0);
    EXPECT_EQ(w.bj, c.bj) << c.bc << " " << c.hc << " " << c.bb << " " << c.e0;
    EXPECT_EQ(w.rule, c.rule) << c.bc << " " << c.hc << " " << c.bb << " " << c.e0;
  }
}

using qov::test::has;

// A column 250 wide and 400 deep is calculated like every other: beams
// 200 x 500, a = a' = 35, C30 (fc 14.3, ft 1.43), stirrups HPB235 (fyv 210)
// of 6 mm, 2 legs at 100, C class (gamma_Ra 0.85), N = 200 kN.
//   bb = 200 >= 250/2: bj = 250; [Vj] = 0.3 x 14.3 x 250 x 400/0.85 = 504705.9 N;
//   Asvj = 2 x 0.5 x 56.6 = 56.6;
//   Vcs = (1.1 x 1.43 x 250 x 400 + 0.05 x 200000 + 210 x 56.6 x (465 - 35)/100)/0.85
//       = (157300 + 10000 + 51109.8)/0.85 = 256952.7 N.
TEST(JointCore, NarrowDeepColumnIsCalculated) {
  qov::MemoryReport rp;
  const auto core = WUGJPJC(rp, {.bc = 250, .hc = 400, .bb = 200, .hb = 500, .concrete = 30,
                                 .stirrup_grade = 235, .stirrup_d = 6, .s = 100, .e0 = 0,
                                 .as = 35, .as2 = 35, .legs = 2, .labc = 3, .gamma_ra = 0.85f,
                                 .eta = 1.0f, .N = 200.0f});
  EXPECT_EQ(core.bj, 250);
  EXPECT_NEAR(core.limit, 504705.9f, 0.5f);
  EXPECT_NEAR(core.Vcs, 256952.7f, 0.5f);
  const auto& r = rp.result_records();
  EXPECT_TRUE(has(r, " [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=   504.71kN"));
  EXPECT_TRUE(has(r, " Vcs=[1.1ηj×Ft×Bj×Hj+0.05ηj×N×Bj/Bc+Fyv×Asvj×(Hb0-a\")/s]/γRa=   256.95kN"));
  ASSERT_EQ(rp.statuses.size(), 2u);
  EXPECT_EQ(rp.statuses[1], "Vcs=[Vc+Vn+Fyv×Asvj×(hb0-a\")/(sγRa)]=   256.95kN");
}

// The same joint under 1000 kN (above 0.5 x 14.3 x 100000 = 715 kN: capped)
// and under a tension of 100 kN (taken as 0); 6.5 mm stirrups print as such.
TEST(JointCore, CappedCompressionAndTension) {
  JointCoreInput in{.bc = 250, .hc = 400, .bb = 200, .hb = 500, .concrete = 30,
                    .stirrup_grade = 235, .stirrup_d = 7, .s = 100, .e0 = 0, .as = 35,
                    .as2 = 35, .legs = 2, .labc = 3, .gamma_ra = 0.85f, .eta = 1.0f, .N = 1000.0f};
  qov::MemoryReport capped;
  WUGJPJC(capped, in);
  EXPECT_TRUE(has(capped.result_records(), " 上层柱底压力=  1000.00kN>0.5FcAc,取=   715.00kN"));
  EXPECT_TRUE(has(capped.result_records(), " FN=      715000.00N; ec=   0mm"));
  EXPECT_TRUE(has(capped.result_records(),
                  " C30; Fc= 14.3;Ft= 1.43;Fyv= 210.MPa; ηj=1.00; 箍筋:肢数= 2, 直径=6.5,s=100mm"));
  EXPECT_TRUE(has(capped.book_records(),
                  R"(取$N=0.5f_cA_c=0.5\times14.30\times     100000.=   715.00kN$\\[9pt])"));

  in.N = -100.0f;
  qov::MemoryReport tension;
  WUGJPJC(tension, in);
  EXPECT_TRUE(has(tension.result_records(), " 上层柱底压力=  -100.00kN"));
  EXPECT_TRUE(has(tension.result_records(), " FN=           0.00N; ec=   0mm"));
}

}  // namespace
