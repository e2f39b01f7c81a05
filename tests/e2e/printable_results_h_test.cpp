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
             .result = {" x= 350.25mm≥a'p+hp= 350mm, 钢板全部位于剪压区内，不跨越斜裂缝，Ap=0",
                        " 钢板拉力Tp=       0.N", " 钢板不起作用，梁的受剪承载力没有提高！"},
             .status = "钢板不起作用，梁的受剪承载力没有提高！",
             .book = {R"($x= 350.25mm\ge a^,_p+h_p= 350mm$,\ 钢板全部位于剪压区内，不跨越斜裂缝，$A_p=0$\\[9pt])",
                      R"($T_p=0.0$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 502, the defaults (b 250, h 600, a = a' 40, h0 560, C18 fc 8.64,
        // bars 270, CFS2500 ffd = 2500 / 1.4 = 1785.7 governing) with As =
        // 600, A's = 1500 mm2 and a sheet 250 mm wide of tf 0.167: Af =
        // 41.75 mm2,
        //   x = (270 x 600 - 270 x 1500 + 1785.71 x 41.75) / (8.64 x 250)
        //     = -168446 / 2160 = -78.0 mm < 2a' = 80 mm: no depth, its line
        //     ends with the branch; about the compression bars,
        //   Mu = 270 x 600 x (560 - 40) + 1785.71 x 41.75 x (600 - 40)
        //      = 84.24 + 41.75 = 125.99 kN m.
        // The summary names that branch as well, not the depth of -78.0 mm.
        Case{.what = "502 compression bars outweighing the tension",
             .code = 502,
             .script = "set 1007 600\nset 1015 1500\nset 1121 250\nset 1021 0.167",
             .result = {" ={270.×  600.0-270.× 1500.0+1785.7× 41.75}/{ 1.000×  8.64× 250}<2a\"=80mm",
                        " Mu=Fy×As×(h0-a\")+σf,md×Af×(hfe-a\")=   125.99kN·m",
                        " x<2a'=80mm; Mu=   125.99kN·m"},
             .status = "x<2a'=80mm; Mu=125.99kN·m",
             .book = {R"(\indent$=270.\times  600.0\times( 560-  40)+1785.7\times 41.75\times( 600-  40)=         125.99kN\bullet m$\\[9pt])"},
             .absent = "-78.0"},
        // 303, a T beam with h0 = 629 whose zone is held at xi_b h0 = 0.576
        // x 629 = 362.3 mm (Mu0 = 408.81 kN m), under a moment before
        // strengthening M0k = 10063.81 kN m: more than the beam carries,
        // the calculation stops, and M0k (eight columns, beyond F7.2) is
        // printed in full in the result file, the book and the status line.
        Case{.what = "303 M0k of 10063.81 kN m above Mu0",
             .code = 303,
             .script = "check 1060 0\nset 1042 71\nset 1125 132\nset 1057 94\nset 1007 99999.0\n"
                       "set 1015 0.0767174587\nset 1017 10063.8105\nset 1019 24481.043\nset 1021 0.422396302\n"
                       "set 1089 102\nset 1023 69782.625\nset 1090 386",
             .result = {" x0>ξb×h0=0.576× 629= 362.3mm,取x0= 362.3mm",
                        " 加固前原作用弯矩标准值: M0=10063.81kN·m不得大于梁原有承载力Mu0= 408.81kN·m"},
             .status = "M0k=10063.81kN·m不得大于Mu0= 408.81kN·m！",
             .book = {R"(加固前原作用弯矩标准值:\ $M_{0k}=10063.81kN\bullet m$不得大于梁原有承载力$M_{u0}= 408.81kN\bullet m$\\[9pt])"},
             .warnings = {"预应力加固法混凝土强度等级不宜低于C20 ！"}},
        // 103, a web b = 67 mm, h = 468 under V = 9999.999 kN: the design
        // looks for the depth the section limit needs, tries hw = 120365
        // mm (six columns, beyond I5), hw/b = 120365 / 67 = 1796.49 >= 6,
        // and stops because that depth is beyond any beam. The ratio's line
        // prints hw in full on the way.
        Case{.what = "103 hw of 120365 mm tried",
             .code = 103,
             .script = "choose 1035 1\nchoose 1074 8\nset 1086 67\nset 1089 468\nset 1015 9999.999",
             .result = {},
             .status = "所需有效高度h0=120366mm＞9999mm，不能按此加固！",
             .book = {R"($h_w/b=120365/  67=1796.49\geq6$\\[9pt])"}}));

}  // namespace
