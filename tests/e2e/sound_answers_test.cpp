// Accepted input whose plain answer the engineering cannot give: a column
// that cannot take its axial force even at the additional eccentricity has no
// end moment to offer (not a negative one); a value is printed in the columns
// it needs; a line names the branch a rule took, not a depth below zero; a
// stop ends the calculation. The result file, the book and the status line
// say the same. Each case starts from the type's defaults with the fields of
// the case typed over it for the member "Z1"; the numbers are worked out by
// hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class SoundAnswers : public ::testing::TestWithParam<Case> {};

TEST_P(SoundAnswers, SayWhatTheEngineeringGives) { qov::e2e::expect_printable(GetParam(), "e2e-sound-answers"); }

INSTANTIATE_TEST_SUITE_P(
    EndMoments, SoundAnswers,
    ::testing::Values(
        // 514, a 400 mm circle (fc 8.64 as its book prints it), As 3000 mm2,
        // N 2000 kN, Mm 99999.99 kN m, a GFS1500 wrap of 0.030 mm, l0 = 0:
        // the existing circle carries N at emax = 13.1 mm, below ea =
        // max(400/30, 20) = 20 mm: e2max = (13.1 - 20)/1.000 = -6.9 < 0,
        // taken 0, M2max = 0. The wrap is too weak to raise fc (fcc = 6.51 <
        // 8.64): the wrapped circle carries N at emax = 0.02e6/2e6 = 0.0 mm,
        // e2max = (0.0 - 20)/1.000 = -20.0 < 0, taken 0: M2max = 0 < M.
        Case{.what = "514 no end moment at N, weak wrap",
             .code = 514,
             .script = "choose 1036 4\nchoose 1037 5\nset 1059 0\nset 1007 0.030\nset 1019 99999.99",
             .result = {" e2max<0, 原柱不能承担柱端弯矩，取e2max=0",
                        " Mmmax＜M, 原柱承担力不足，需要加固！",
                        " 加固后柱端能承担的最大偏心距e_{2max}=(e_{max}-e_a)/η=(      0.0- 20.0)/1.000=    -20.0mm",
                        " e2max<0, 加固后柱不能承担柱端弯矩，取e2max=0",
                        " 加固后柱端能承担的最大弯矩M_{2max}=Ne_{2max}=   2000000.0×      0.0=     0.00kN·m",
                        " Mmmax＜M, 加固后柱承担力不足，需继续加固！"},
             .status = "Fcc＜Fc, 纤维约束太弱，没有效果。",
             .book = {R"(原柱端能承担的最大偏心距$e_{2max}=(e_{max}-e_a)/\eta_{ns}=(     13.1- 20.0)/1.000=     -6.9mm$\\[9pt])",
                      R"($e_{2max}<0$,\ 原柱不能承担柱端弯矩，取$e_{2max}=0$\\[9pt])",
                      R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   2000000.0\times      0.0=     0.00kN\bullet m$\\[9pt])",
                      R"($e_{2max}<0$,\ 加固后柱不能承担柱端弯矩，取$e_{2max}=0$\\[9pt])",
                      R"(加固后柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   2000000.0\times      0.0=     0.00kN\bullet m$\\[9pt])",
                      R"($M_{mmax}< M$,\ 加固后柱承担力不足，需继续加固！\\[9pt])"},
             .absent = "-39.98"},
        // 514 under N = 2755.16 kN with a 0.569 mm sheet and As = 5225.7 mm2:
        // the wrapped circle carries N at emax = 33.85e6/2755160 = 12.3 mm
        // (the status line on the way: "可承担Mmax=33.85kN·m或Emax=12.3mm"),
        // eta = 1.147: e2max = (12.3 - 20)/1.147 = -6.7 < 0, taken 0; the
        // column carries no end moment at this N (was -18.52 kN m).
        Case{.what = "514 wrapped circle below ea",
             .code = 514,
             .script = "choose 1039 2\nchoose 1036 1\nset 1015 2755.16\nset 1007 0.569\nset 1017 5225.7",
             .result = {" Emax(=η×e0+ea)=Mmax/N=        33.9×10^6/    2755160.=     12.3mm",
                        " 加固后柱端能承担的最大偏心距e_{2max}=(e_{max}-e_a)/η=(     12.3- 20.0)/1.147=     -6.7mm",
                        " e2max<0, 加固后柱不能承担柱端弯矩，取e2max=0",
                        " 加固后柱端能承担的最大弯矩M_{2max}=Ne_{2max}=   2755160.0×      0.0=     0.00kN·m",
                        " Mmmax＜M, 加固后柱承担力不足，需继续加固！"},
             .book = {R"($e_{2max}<0$,\ 加固后柱不能承担柱端弯矩，取$e_{2max}=0$\\[9pt])",
                      R"(加固后柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   2755160.0\times      0.0=     0.00kN\bullet m$\\[9pt])"},
             .absent = "-18.52"},
        // 120, the existing circle of 4391 mm under N = 22502.21 kN: it
        // carries N at emax = 0.0 mm < ea = 20 mm, eta_ns = 1.014: e2max =
        // (0.0 - 20)/1.014 = -19.7 < 0, taken 0, M2max = 0 (was -443.87
        // kN m); the ring is then designed for the whole moment.
        Case{.what = "120 existing circle below ea",
             .code = 120,
             .script = "check 1060 0\nchoose 1036 1\nset 1086 4391\nset 1015 22502.21\nset 1089 286",
             .result = {" e2max<0, 原柱不能承担柱端弯矩，取e2max=0", " Mmmax＜M, 原柱承担力不足，需要加固！"},
             .book = {R"(原柱端能承担的最大偏心距$e_{2max}=(e_{max}-e_a)/\eta_{ns}=(      0.0- 20.0)/1.014=    -19.7mm$\\[9pt])",
                      R"($e_{2max}<0$,\ 原柱不能承担柱端弯矩，取$e_{2max}=0$\\[9pt])",
                      R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=  22502210.0\times      0.0=     0.00kN\bullet m$\\[9pt])",
                      R"($M_{mmax}< M$,\ 原柱承担力不足，需要加固！\\[9pt])"},
             .absent = "-443.87"},
        // 1203, 400 x 400, a 40, C20, fy 310, As = A's = 942, l0 3000, N
        // 2100 kN (below the squash load 1600 + 584 = 2184 kN): small
        // eccentricity, eta ei = 20.3, Delta = 5.5, ei = 14.8 mm < ea = 20:
        // e0 = 14.8 - 20.0 = -5.2 < 0, the section carries no end moment at
        // this N: Mu = 0 in the result file, the book and the status line
        // (the result file and the book took e0 = ei and Mu = 30.99 kN m).
        Case{.what = "1203 e0 below zero",
             .code = 1203,
             .script = "set 1059 400\nset 1086 400\nset 1057 3000\nset 1042 40\nchoose 1035 8\nchoose 1036 3\n"
                       "set 1017 942\nset 1019 942\nset 1015 2100\ncheck 1060 0",
             .result = {" ei=η×ei-    5.5=   14.8mm", " e0=ei-ea=   14.8-  20.0=   -5.2mm",
                        " e0<0, 截面在此轴力下不能承担弯矩，取Mu=0，建议按轴压计算"},
             .status = "小偏心受压,Mu=0 kN·m, 建议按轴压计算",
             .book = {R"($e_0=e_i-e_a=   14.8-  20.0=   -5.2mm$\\[9pt])",
                      R"($e_0<0$,\ 截面在此轴力下不能承担弯矩，取$M_u=0$，建议按轴压计算\\[9pt])"},
             .absent = "30.99"}));

INSTANTIATE_TEST_SUITE_P(
    InFull, SoundAnswers,
    ::testing::Values(
        // 801 (seismic) with h0 = 7743 mm and a seismic capacity Mu0 =
        // 419561.77 kN m of the existing beam: the mesh limit of CECS242-2016
        // (5.2.2-8) Asm,max = 0.4 x 419561.77e6/(210 x 7743) = 167824.7e6 /
        // 1626030 = 103211.3 mm2, in full (was "*******" before the verdict
        // that compares with it).
        Case{.what = "801 Asm,max of 103211 mm2",
             .code = 801,
             .script = "choose 1040 1\nchoose 1036 5\nchoose 1035 9\nchoose 1054 2\nchoose 1052 1\nchoose 1037 3\n"
                       "check 1060 1\nset 1059 587\nset 1119 0\nset 1015 1033.1\nset 1089 2990\nset 1042 60\n"
                       "set 1017 213.96\nset 1090 2\nset 1057 379\nset 1120 8122\nset 1007 85924.4",
             .result = {" A_{sm,max}=(0.4×Mu0)/(Fmy×h0)=(0.4×   419561.77×10^6)/( 210.×7743)=103211.3mm^2",
                        " A_{sm}≤A_{sm,max}, 满足CECS242-2016式(5.2.2-8)要求。"},
             .book = {R"($A_{sm,max}=\frac{0.4M_{u0}}{f_{my}{h_0}}=\frac{0.4\times   419561.77\times10^6}{ 210.\times7743}=103211.3mm^2$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 1102, a T section: the three terms of Mu, 100876427264 +
        // 7160096256 + 73093292032 = 181129815552 N mm = 181129.81 kN m, the
        // first in full (was "************").
        Case{.what = "1102 web term of 1.0e11 N mm",
             .code = 1102,
             .script = "choose 1040 5\nchoose 1037 2\ncheck 1060 1\nchoose 1036 1\nchoose 1035 5\nset 1015 37373.3\n"
                       "set 1059 7245\nset 1089 17\nset 1090 2723\nset 1007 86430.0\nset 1086 11\nset 1057 399\n"
                       "set 1042 5\nset 1121 20\nset 1119 29\nset 1120 9728",
             .status = "x=479.3mm,Mu=181129.81kN·m",
             .book = {R"(\indent$=100876427264.+ 7160096256.+73093292032.=181129.81kN\bullet m$\\[9pt])"}},
        // 120, a ring of D2 = 710 about D1 = 469: A2 = pi (710^2 - 469^2)/4 =
        // 223163 mm2; 18 bars of 40 mm, As = 22609.8 mm2: rho = 22609.8 /
        // 223163 = 10.13 %, the same in the result file, the book and the
        // status line (the result file and the book printed "****").
        Case{.what = "120 rho of 10.13 %",
             .code = 120,
             .script = "choose 1036 3\ncheck 1060 0\nchoose 1037 10\nchoose 1035 22\nchoose 1039 3\nchoose 1040 1\n"
                       "set 1015 6666.89\nset 1017 5736.3\nset 1059 2598\nset 1086 710\nset 1042 469\nset 1057 21\n"
                       "set 1021 1147.59\nset 1089 70\nset 1019 1667.11",
             .result = {" N=  6666.9 M2=  1667.1 bars18D40 As=22609.8mm^2,ρ=10.13%"},
             .status = "18根40mm直径钢筋,As=22609.8mm^2,ρ=10.13%",
             .book = {R"( 配筋结果： 18根，直径D40钢筋，$A_s=22609.8mm^2,\ \rho_s=10.13\%$\\[9pt])"}}));

}  // namespace
