// Accepted input of ordinary members, drawn near the types' own cases, whose
// results once came out negative at the end of a chain: each now takes the
// bound the engineering sets, with a record in the result file and the book
// that says which bound it took. Each case starts from the type's defaults
// or the fill fuzzer's seed of it, with the fields of the case typed over
// it; the numbers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResultsH : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResultsH, BoundedWithTheirRecord) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable-h");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResultsH,
    ::testing::Values(
        // 415, the defaults (b 200, a_s 40, b1 75, C20 fc 8.6 with HRB400
        // stirrups, which draws the grade's warning, plates t_p 8
        // at a'_p 50 of width h_p 300) with h 465 and a shear span of 226:
        // h0 = 425, the plates' lower edge at a'_p + h_p = 350 mm. The
        // search climbs from x = 0.25 x 465 = 116.2 in 1 mm steps to 350.2,
        // where alpha = arctan((425 - 350.2) / (226 - 75)) = 0.46 rad. The
        // zone then holds the plates whole: A_p = 0 (not 8 x (350 - 350.2)
        // / sin 0.46 = -3.5 mm2), T_p = 0, and the plates add nothing.
        Case{.what = "415 zone below the plates' lower edge",
             .code = 415,
             .script = "set 1121 465\nset 1086 226",
             .result = {" x= 350.2mm≥a'p+hp= 350mm, 钢板全部位于剪压区内，不跨越斜裂缝，Ap=0",
                        " 钢板拉力Tp=       0.N", " 钢板不起作用，梁的受剪承载力没有提高！"},
             .status = "钢板不起作用，梁的受剪承载力没有提高！",
             .book = {R"($x= 350.2mm\ge a^,_p+h_p= 350mm$,\ 钢板全部位于剪压区内，不跨越斜裂缝，$A_p=0$\\[9pt])",
                      R"($T_p=0.0$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}}));

}  // namespace
