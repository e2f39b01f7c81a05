// The branches of the eccentric-compression clauses beside their main
// formula, end to end: a compression zone shallower than twice the
// compression bars' cover (GB50010-2010 6.2.17 about the compression bars,
// e' = ei - h/2 + a') and one deeper than xi_b h0 (small eccentricity, the
// far bars below yield by 6.2.8 or plane sections). Each case types a member
// into the type's dialog, presses "计算" and finds the record of the branch
// taken in the result file and the book, and the value worked out by hand in
// the comment above it; every book is typeset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

// Members an engineer meets, one per defect that the branch mends.
class EccentricBranchMembers : public ::testing::TestWithParam<Case> {};

TEST_P(EccentricBranchMembers, TakeTheClauseBranch) {
  qov::e2e::expect_printable(GetParam(), "e2e-eccentric-branches");
}

INSTANTIATE_TEST_SUITE_P(
    Members, EccentricBranchMembers,
    ::testing::Values(
        // 116: 400 x 500 C30 enlarged on its tension side to h1 = 600, a = a'1
        // = 40, d = 140 (h0 = 560, h01 = 460), As0 = A's0 = 1520 HRB400,
        // N = 1800 kN, Mm = 450, Mn = 225 (lc 4000: no second order):
        // e0 = 250, ei = 270, e = 270 + 560 - 300 = 530.
        //   alpha_s = (954e6 - 360 x 1520 x 420) / (14.3 x 400 x 560^2)
        //           = (954e6 - 229.82e6) / 1793.79e6 = 0.404,
        //   xi = 1 - sqrt(1 - 0.807) = 0.561 > xi_b = 0.518: small eccentricity
        //   (the existing tension bars do not yield).
        // GB50367-2013 5.4.2 about the new bars, sigma_s0 = 660 (0.8 x 460/x - 1):
        //   954e6 = 5720 x (560 - x/2) + 360 x 1520 x 520 - sigma_s0 x 1520 x 100
        //   x = 294.1, sigma_s0 = 165.9, sigma_s = 660 (0.8 x 560/294.1 - 1) = 345.4
        //   As = (5720 x 294.1 + 547200 - 165.9 x 1520 - 1.8e6) / (0.9 x 345.4)
        //      = 177284 / 310.9 = 570.3 mm2 (the program said "不必加固").
        Case{.what = "116 xi above xi_b",
             .code = 116,
             .script = "set 1089 400\nset 1119 500\nset 1042 40\nset 1057 600\nset 1059 140\n"
                       "choose 1035 14\nchoose 1036 2\nchoose 1037 2\nset 1017 1800\nset 1019 450\n"
                       "set 1021 225\nset 1007 1520\nset 1086 4000",
             .result = {" ξ= 0.561>ξb= 0.518, 小偏心受压, 远侧钢筋应力按GB50367-2013式(5.4.2-3)、(5.4.2-4)",
                        " 小偏心受压, 解得x=  294.1mm; σs0=  165.9MPa; σs=  345.4MPa",
                        " x= 294.1mm, 算得As=       570.3mm^2"},
             .status = "x=294.1mm, 算得As=570.3mm^2",
             .book = {R"($\xi= 0.561>\xi_b= 0.518$,\ 小偏心受压,\ 远侧钢筋应力按GB50367-2013式(5.4.2-3)、(5.4.2-4)\\[9pt])",
                      R"(解得$x=  294.1mm,\ \sigma_{s0}=  165.9MPa,\ \sigma_s=  345.4MPa$\\[9pt])"},
             .absent = "不必加固"}));

}  // namespace
