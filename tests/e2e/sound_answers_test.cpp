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

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"
#include "e2e/wired_fields.h"
#include "shell/types.h"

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
        // 8.64): the wrapped circle (glass indoors, eps_ru = 0.014/(1.4 x
        // 1.25) = 0.0080) carries N at emax = 0.1 mm, e2max = (0.1 - 20)/1.000
        // = -19.9 < 0, taken 0: M2max = 0 < M.
        Case{.what = "514 no end moment at N, weak wrap",
             .code = 514,
             .script = "choose 1036 4\nchoose 1037 5\nset 1059 0\nset 1007 0.030\nset 1019 99999.99",
             .result = {" e2max<0, 原柱不能承担柱端弯矩，取e2max=0",
                        " M2max＜M, 原柱承担力不足，需要加固！",
                        " 加固后柱端能承担的最大偏心距e2max=(emax-ea)/η=(      0.06- 20.00)/1.000=    -19.94mm",
                        " e2max<0, 加固后柱不能承担柱端弯矩，取e2max=0",
                        " 加固后柱端能承担的最大弯矩M2max=N×e2max=   2000000.0×      0.0=     0.00kN·m",
                        " M2max＜M, 加固后柱承担力不足，需继续加固！"},
             .status = "Fcc＜Fc, 纤维约束太弱，没有效果。",
             .book = {R"(原柱端能承担的最大偏心距$e_{2max}=(e_{max}-e_a)/\eta_{ns}=(     13.14- 20.00)/1.000=     -6.86mm$\\[9pt])",
                      R"($e_{2max}<0$,\ 原柱不能承担柱端弯矩，取$e_{2max}=0$\\[9pt])",
                      R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   2000000.0\times      0.0=     0.00kN\bullet m$\\[9pt])",
                      R"($e_{2max}<0$,\ 加固后柱不能承担柱端弯矩，取$e_{2max}=0$\\[9pt])",
                      R"(加固后柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   2000000.0\times      0.0=     0.00kN\bullet m$\\[9pt])",
                      R"($M_{2max}< M$,\ 加固后柱承担力不足，需继续加固！\\[9pt])"},
             .absent = "-39.98"},
        // 514 under N = 2755.16 kN with a 0.569 mm sheet and As = 5225.7 mm2:
        // the wrapped circle (carbon outdoors, eps_ru = 0.005952/(1.4 x 1.1) =
        // 0.003865) carries N at emax = 39.74e6/2755160 = 14.4 mm (the status
        // line on the way: "可承担Mmax=39.74kN·m或Emax=14.4mm"), eta = 1.163:
        // e2max = (14.424 - 20.000)/1.163 = -4.794 < 0, taken 0; the column carries no
        // end moment at this N (was -18.52 kN m).
        Case{.what = "514 wrapped circle below ea",
             .code = 514,
             .script = "choose 1039 2\nchoose 1036 1\nset 1015 2755.16\nset 1007 0.569\nset 1017 5225.7",
             .result = {" emax=M/N=       39.74×10^6/    2755160.=    14.42mm",
                        " 加固后柱端能承担的最大偏心距e2max=(emax-ea)/η=(     14.424- 20.000)/1.163=     -4.794mm",
                        " e2max<0, 加固后柱不能承担柱端弯矩，取e2max=0",
                        " 加固后柱端能承担的最大弯矩M2max=N×e2max=   2755160.0×      0.0=     0.00kN·m",
                        " M2max＜M, 加固后柱承担力不足，需继续加固！"},
             .book = {R"($e_{2max}<0$,\ 加固后柱不能承担柱端弯矩，取$e_{2max}=0$\\[9pt])",
                      R"(加固后柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=   2755160.0\times      0.0=     0.00kN\bullet m$\\[9pt])"},
             .absent = "-18.52"},
        // The same column with As = 3700 (2.94 %) under N = 2405 kN with l0 =
        // 0 (eta = 1): the wrapped circle carries N at emax = 43.9e6/2405000 =
        // 18.3 mm < ea = 20: e2max = -1.7 < 0, taken 0; out of plane (fcc
        // held to 1.75 fc = 15.12) Nu = 0.9 x 1.0 x (15.12 x 125664 + 210 x
        // 3700) = 2409.34 kN >= N, so the status line is the end-moment
        // verdict, which names the branch. (With As = 5225.7, 4.16 %, the
        // out-of-plane check takes the net concrete of GB50010-2010 6.2.15,
        // 2626.58 kN, below every N at which emax < ea.)
        Case{.what = "514 status of a column with no end moment",
             .code = 514,
             .script = "choose 1039 2\nchoose 1036 1\nset 1015 2405\nset 1007 0.569\nset 1017 3700\nset 1059 0",
             .result = {" 加固后柱端能承担的最大偏心距e2max=(emax-ea)/η=(     18.268- 20.000)/1.000=     -1.732mm",
                        " e2max<0, 加固后柱不能承担柱端弯矩，取e2max=0",
                        " 平面外轴心受压承载力Nu≥N满足要求，但平面内加固后柱承担力不足，需继续加固！"},
             .status = "e2max<0, 加固后柱不能承担柱端弯矩，M2max=0, 加固后柱承担力不足！"},
        // 120, the existing circle of 4391 mm under N = 22502.21 kN: it
        // carries N at emax = 0.0 mm < ea = 20 mm, eta_ns = 1.014, Cm 0.9:
        // Cm eta_ns = 0.913 < 1, taken 1: e2max = 0.0 - 20 = -20.0 < 0 (one
        // place holds it, and emax and ea with it), taken 0, M2max = 0 (was
        // -443.87 kN m); the ring is then designed for the whole moment.
        Case{.what = "120 existing circle below ea",
             .code = 120,
             .script = "check 1060 0\nchoose 1036 1\nset 1086 4391\nset 1015 22502.21\nset 1089 286",
             .result = {" e2max<0, 原柱不能承担柱端弯矩，取e2max=0", " M2max＜M, 原柱承担力不足，需要加固！"},
             .book = {R"($C_m\eta_{ns}=0.900\times1.014<1$,\ 取$C_m\eta_{ns}=1$,\ 原柱端能承担的最大偏心距$e_{2max}=e_{max}-e_a=      0.0- 20.0=    -20.0mm$\\[9pt])",
                      R"($e_{2max}<0$,\ 原柱不能承担柱端弯矩，取$e_{2max}=0$\\[9pt])",
                      R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=  22502210.0\times      0.0=     0.00kN\bullet m$\\[9pt])",
                      R"($M_{2max}< M$,\ 原柱承担力不足，需要加固！\\[9pt])"},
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
             .absent = "30.99"},
        // 1203, a column 174 x 2461 with its bars 244 from the faces (h0
        // 2217), C40 (fcm 21.5), fy 360 (xi_b = 0.8/(1 + 360/660) = 0.518),
        // As 5.7, A's 41227.4, l0 8870, A class with earthquake action, N
        // 27.03 kN (axial ratio below 0.15: gamma_Ra 0.6375, gamma N = 17232 N):
        //   Nb = 21.5 x 174 x 2217 x 0.518 + 360 x (41227.4 - 5.7) = 19133.07 kN
        //   >= gamma N: large eccentricity;
        //   x = (17232 + 360 x (5.7 - 41227.4))/(21.5 x 174) = -14822580/3741
        //     = -3962.2 mm: no depth, the compression bars outweigh the
        //     tension; the lines end with the branch x < 2a' = 488 it leads to
        //     (the result file printed the root below zero, and its numbers
        //     without the numerator's parentheses gave 13265, not the root);
        //   e' = 360 x 5.7 x (2217 - 244)/17232 = 235.0, eta ei = 235.0 +
        //   1230.5 - 244 = 1221.5, Delta = (8870/2461)^2 x 2217/1400 = 20.6,
        //   ei = 1200.9, e0 = 1200.9 - 82.0 = 1118.8: Mu = 27030 x 1118.8 =
        //   30.24 kN m.
        Case{.what = "1203 x below zero",
             .code = 1203,
             .script = "check 1060 1\nchoose 1036 5\nchoose 1035 16\nchoose 1040 1\nset 1015 27.03\n"
                       "set 1086 2461\nset 1017 5.7\nset 1042 244\nset 1019 41227.4\nset 1059 174\nset 1057 8870",
             .result = {" x=(γRa×N-F\"y×A\"s+Fy×As)/(Fcm×b)=(0.6375×     27030.0+360.×(    5.7-41227.4))/(21.5× 174)<2a\"=488mm",
                        " x≤ξb×h0=0.518×2217=1147.6mm, 且x≤2a\"=488.mm",
                        " N×e0=   27030.×   1118.8=      30242432.=       30.24kN·m"},
             .status = "大偏心受压Mu=30.24kN·m",
             .book = {R"(0.6375\times     27030.0+360.\times(    5.7-41227.4)}{21.5\times 174}<2a^,=488mm$\\[9pt])",
                      R"($x\leq \xi_bh_0=0.518\times2217=1147.6mm$,\ 且$x\leq 2a^,_s=488.mm$\\[9pt])"},
             .absent = "-3962.2"},
        // 1204, 400 x 400, a = a' = 40 (h0 360), C20, fy 310, As = A's = 942,
        // without earthquake action, N = 500 kN in tension with M = 50 kN m:
        // e0 = 100 mm <= 0.5 (360 - 40) = 160, small eccentric tension;
        //   e = 200 - 100 - 40 = 60, e' = 200 + 100 - 40 = 260,
        //   Nu2 = 310 x 942 x 320/60 = 1557.44 kN, Nu1 = 310 x 942 x 320/260
        //   = 359.41 kN governs < N = 500 kN: the member fails, and the
        //   result file, the book and the status line say so, as they do in
        //   large eccentric tension (there was no verdict).
        Case{.what = "1204 small eccentric tension fails",
             .code = 1204,
             .script = "set 1059 400\nset 1086 400\nset 1042 40\nchoose 1035 8\nchoose 1036 3\nset 1017 942\n"
                       "set 1019 942\nset 1015 500\nset 1021 50\ncheck 1060 0\nchoose 1040 2",
             .result = {" Nu2=1557440.0 Nu1= 359409.2N, 取小者",
                        " 小偏心受拉e0=   100.0 mm; 取Nu= 359.41kN, 不满足强度要求。"},
             .status = "小偏心受拉e0=100.0 mm; Nu=359.41kN,不满足要求。",
             .book = {R"(取两者较小者，得$N_u=  359.41kN$\\[9pt])",
                      R"($N_u\leq N$,\ 不满足强度要求。\\[9pt])"}},
        // 1204, the defaults (400 x 500, a = a' = 40, h0 460, C18 fcm 10.0,
        // fy 290) with As 500, A's 3000, N = 100 kN in tension, M = 100 kN m:
        // e0 = 1000 > 210, large eccentric tension, e = 790, e' = 1210;
        //   1 + e/h0 = 2.7174, 2(290 x 500 x 790 - 290 x 3000 x 1210)
        //   /(10.0 x 400 x 460^2) = -2.2168,
        //   xi = 2.7174 - sqrt(7.3843 + 2.2168) = -0.381: no depth (the
        //   compression bars outweigh), said as the branch xi < 2a'/h0 =
        //   80/460 = 0.174 it leads to (was "ξ=-.381");
        //   Nu = 290 x 500 x 420/1210 = 50.33 kN < N: the member fails.
        Case{.what = "1204 xi below zero",
             .code = 1204,
             .script = "set 1017 500\nset 1019 3000\nset 1015 100\nset 1021 100",
             .result = {" e0=1000.0 mm; e= 790.0 mm; e\"=1210.0 mm,ξ<2a\"/h0=0.174",
                        " 大偏心受拉e0=  1000.0 mm; Nu=  50.33kN, 不满足强度要求。"},
             .status = "大偏心受拉e0=1000.0 mm; Nu=50.33kN,不满足要求。",
             .book = {R"(\indent$<\frac{2a^,_s}{h_0}=\frac{2\times 40}{ 460}=  0.174$\\[9pt])",
                      R"($N_u=\frac{f_yA_s(h_0-a^,_s)}{e^,}=\frac{290.\times  500.0\times( 460- 40)}{ 1210.0}=   50.33kN$\\[9pt])"},
             .absent = "-.381"},
        // The same member with As 20000, A's 1000: 2(290 x 20000 x 790 - 290
        // x 1000 x 1210)/(10.0 x 400 x 460^2) = 9.998 > 7.3843 = (1 + e/h0)^2:
        // no real xi, taken beyond xi_b = 0.576 as the book says (the result
        // file printed "ξ=0.000");
        //   Nu = 290 x 20000 - 290 x 1000 - 10.0 x 400 x 0.576 x 460 = 4450.16 kN,
        //   Nu1 = (10.0 x 400 x 0.576 x 460^2 x 0.712 + 290 x 1000 x 420)/790
        //       = 593.57 kN governs > N.
        Case{.what = "1204 no real xi",
             .code = 1204,
             .script = "set 1017 20000\nset 1019 1000\nset 1015 100\nset 1021 100",
             .result = {" e0=1000.0 mm; e= 790.0 mm; e\"=1210.0 mm,ξ无实数解, 按ξ>ξb计算",
                        " 大偏心受拉e0=  1000.0 mm; Nu= 593.57kN, 满足强度要求。"},
             .status = "大偏心受拉e0=1000.0 mm; Nu=593.57kN,满足要求。",
             .book = {R"(\indent 根号内为负，$\xi$无实数解，按$\xi>\xi_b=0.576$计算\\[9pt])",
                      R"(取两者较小者，得$N_u=  593.57kN$\\[9pt])"},
             .absent = "ξ=0.000"}));

INSTANTIATE_TEST_SUITE_P(
    InFull, SoundAnswers,
    ::testing::Values(
        // 801 (seismic) with h0 = 7743 mm and the existing beam's own
        // capacity Mu0 = 267470.62 kN m (seismic 419561.77): the mesh limit
        // of CECS242-2016 (5.2.2-8) Asm,max = 0.4 x 267470.62e6/(210 x 7743)
        // = 106988.2e6 / 1626030 = 65797.2 mm2, in full (was "*******"
        // before the verdict that compares with it). A mortar layer of 25
        // (none is refused).
        Case{.what = "801 Asm,max of 65797 mm2",
             .code = 801,
             .script = "choose 1040 1\nchoose 1036 5\nchoose 1035 9\nchoose 1054 2\nchoose 1052 1\nchoose 1037 3\n"
                       "check 1060 1\nset 1059 587\nset 1119 25\nset 1015 1033.1\nset 1089 2990\nset 1042 60\n"
                       "set 1017 213.96\nset 1090 2\nset 1057 379\nset 1120 8122\nset 1007 85924.4",
             .result = {" Asm,max=(0.4×Mu0)/(Fmy×h0)=(0.4×   267470.62×10^6)/( 210.×7743)=65797.2mm^2",
                        " Asm≤Asm,max, 满足CECS242-2016式(5.2.2-8)要求。"},
             .book = {R"($A_{sm,max}=\frac{0.4M_{u0}}{f_{my}{h_0}}=\frac{0.4\times   267470.62\times10^6}{ 210.\times7743}=65797.2mm^2$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 1102, a T section of the second class (flange 20 mm deep): the three
        // terms of Mu, 100876427264 + 7160096256 + 73093292032 =
        // 181129815552 N mm = 181129.81 kN m, the first in full (was
        // "************"), is no capacity now: x = 479.3 < 2a' = 798 takes the
        // moments about the compression bars (GB50010-2010 6.2.14), each
        // tension force at its own level (fr = 1122.45, Ard = 236.39, Arc =
        // 730.66 at ac = 261.0):
        //   Mu = 210 x 86430 x (9728 - 5 - 399) + 1122.45 x 236.39 x (9728 - 399)
        //        + 1122.45 x 730.66 x (9728 - 261 - 399)
        //      = 169233.40 + 2475.32 + 7436.90 = 179145.6 kN m.
        Case{.what = "1102 web term of 1.0e11 N mm, x below 2a'",
             .code = 1102,
             .script = "choose 1040 5\nchoose 1037 2\ncheck 1060 1\nchoose 1036 1\nchoose 1035 5\nset 1015 37373.3\n"
                       "set 1059 7245\nset 1089 17\nset 1090 2723\nset 1007 86430.0\nset 1086 11\nset 1057 399\n"
                       "set 1042 5\nset 1121 20\nset 1119 29\nset 1120 9728",
             .status = "x=479.3<2a'=798mm,Mu=179145.64kN·m",
             .book = {R"(\indent$=179145.64kN\bullet m$\\[9pt])"}},
        // The same beam with a' = 239 (2a' = 478 < x = 479.3): the web term in
        // full again, h0 = 9712.2, the bars' term 210 x 37373.3 x (9712.2 -
        // 239) = 74349035520: 100876427264 + 7160096256 + 74349035520 =
        // 182385559040 N mm = 182385.56 kN m.
        Case{.what = "1102 web term of 1.0e11 N mm",
             .code = 1102,
             .script = "choose 1040 5\nchoose 1037 2\ncheck 1060 1\nchoose 1036 1\nchoose 1035 5\nset 1015 37373.3\n"
                       "set 1059 7245\nset 1089 17\nset 1090 2723\nset 1007 86430.0\nset 1086 11\nset 1057 239\n"
                       "set 1042 5\nset 1121 20\nset 1119 29\nset 1120 9728",
             .status = "x=479.3mm,Mu=182385.56kN·m",
             .book = {R"(\indent$=100876427264.+ 7160096256.+74349035520.=182385.56kN\bullet m$\\[9pt])"}},
        // 809, a beam of h = 2100 with a = 25 (h0 = 2075) and a' = 999: the
        // depth held at x = xi_b h0 = 0.518 x 2075 = 1074.1 mm, below 2a' =
        // 2 x 999 = 1998 mm (was "***" in its three columns), the
        // compression bars at sigma's = 200000 x 0.0033 x (1 - 0.80 x 999 /
        // 1074.12) = 660 x 0.25595 = 168.9 N/mm2.
        Case{.what = "809 2a' of 1998 mm",
             .code = 809,
             .script = "choose 1039 1\nchoose 1037 4\nchoose 1036 4\nchoose 1054 5\nchoose 1035 8\nset 1119 999\n"
                       "set 1090 606\nset 1120 2100\nset 1089 11\nset 1057 35\nset 1019 90074.18\nset 1017 62781.7\n"
                       "set 1086 22\nset 1007 0.59\nset 1015 8.5\nset 1042 25\nset 1059 4941",
             .result = {" 取x0=ξb×h0=0.518×2075=  1074.1mm",
                        " x0=ξb×h0<2a\"=1998mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
                        "σ\"s=Es×εcu×(1-β1×a\"/x0)=200000.×0.00330×(1-0.80×999/1074.12)= 168.9N/mm^2"},
             .book = {R"($x_0=\xi_bh_0<2a^,=1998mm$,\ 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条)\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 120, a ring of D2 = 710 about D1 = 469: A2 = pi (710^2 - 469^2)/4 =
        // 223163 mm2; it had proposed 18 bars of 40 mm, As = 22609.8 mm2, rho
        // = 10.13 % of the ring. All the bars of the column at most 5 % of it
        // (GB50010-2010 9.3.1): A1 = 0.7854 x 469^2 = 172757, (As0 + As2)/
        // (A1 + Ac) = (5736.3 + 20825.2)/(172757 + 223163) = 26561.5/395920 =
        // 6.71 % > 5 %: the ring is too thin, said before any bars.
        Case{.what = "120 ring bars beyond 5 % of the column",
             .code = 120,
             .script = "choose 1036 3\ncheck 1060 0\nchoose 1037 10\nchoose 1035 22\nchoose 1039 3\nchoose 1040 1\n"
                       "set 1015 6666.89\nset 1017 5736.3\nset 1059 2598\nset 1086 710\nset 1042 469\nset 1057 21\n"
                       "set 1021 1147.59\nset 1089 70\nset 1019 1667.11",
             .result = {" As2=s1×Fc2×A2/Fy2= 0.9426×29.70× 223162.8/300.0=  20825.2mm^2",
                        " 全部纵筋配筋率ρ=(As0+As2)/(A1+A2)=(5736.3+20825.2)/(172757+223163)=6.71% 大于 "
                        "5%(GB50010-2010 9.3.1), 截面太小，请增大后再算"},
             .status = "全部纵筋配筋率ρ=6.71% 大于 5%, 截面太小，请增大后再算",
             .book = {R"(全部纵筋配筋率$\rho=\frac{A_{s0}+A_{s2}}{A_1+A_2}=\frac{5736.3+20825.2}{172757+223163}=6.71\%>5\%$(GB50010-2010第9.3.1条),\ 截面太小，请增大后再算\\[9pt])"},
             .absent = " bars18D40"}));

INSTANTIATE_TEST_SUITE_P(
    BranchesNamed, SoundAnswers,
    ::testing::Values(
        // 805 on the column of the 806 rows below (400 x 500, As0 1140, HRB400
        // mesh in 30 mm, Nok 400, mu 1) with corners rounded to r 60, at N
        // 3400, Mm = Mn = 30 (e0 8.8), the
        // box cleared: x = 3400000 / 5720 = 594.4 > 238.1, small eccentricity;
        // Mn/Mm = 1 asks for the own second-order effect (GB50010-2010 6.2.3),
        // on the existing section (h 500): zeta_c = 0.5 x 14.3 x 200000 / 3.4e6
        // = 0.421, eta_ns = 1 + 460 / (1300 x 28.8) x (4000 / 500)^2 x 0.421 =
        // 1.330, Cm = 1, ei = 1.330 x 8.8 + 20 = 31.7, e = 241.7; fcc = 15.36;
        // Ke = (194629.8 - (280^2 + 380^2)/3) / 194629.8 = 0.618 (Ac =
        // 200000 - 0.8584 x 60^2 = 196909.8, less the bars 2280), k = 0.618
        // x 2 x 360 / 500 = 0.8905, As1/sh = (15.362 - 14.30) / (4 x 0.8905)
        // = 0.298, sigma_r = 0.266; with fcc x = 3400000 / (15.36 x 400) =
        // 553.3, still small.
        // Perpendicular to the bending plane (6.2.17, CECS242-2016 5.5.2), on
        // the section Ac = 196909.8 (bars 1.16 %: the whole):
        //   N1 = 0.98 x (14.3 x 196909.8 + 360 x 2280) = 3563.88 kN,
        //   Nu_perp = 0.9 x (3563.88 + 0.98 x 4 x 0.2655 x 400 x 500 / 1000)
        //           = 0.9 x (3563.88 + 0.98 x 212.42) = 3394.85 < 3400 kN,
        //   A'se = ((3400000 / 0.9 - 3563877) / 0.98 - 212421) / (2 x 0.3 x 360)
        //        = 27.1 mm2 a face (it asked the transverse mesh only).
        Case{.what = "805 mesh the perpendicular axial check asks",
             .code = 805,
             .script = "set 1119 400\nset 1090 500\nset 1057 40\nset 1086 60\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1037 4\nset 1089 30\nset 1042 4000\nset 1007 1140\nset 1015 3400\nset 1017 30\n"
                       "set 1021 30\nset 1019 400\ncheck 1060 0\ncheck 1103 0",
             .result = {" 输入未选择考虑柱挠曲效应, 但按GB50010-2010第6.2.3条应考虑, 计入自身挠曲二阶效应",
                        " ei=Cm×ηns×e0+ea=1.000×1.330×   8.8+  20.0=   31.7mm",
                        " e=ei+(h)/2-a=   31.7+ 500/2-  40=  241.7mm",
                        " 按Fcc重新判断: x=N/(α1×Fcc×b)=   553.31mm≥ξb×h0=   238.1mm, 仍为小偏心受压",
                        " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=0.9[N1+φ(N2+N3)]=  3394.85kN",
                        " Nu⊥<N, 垂直于弯矩作用平面需纵向网筋Ase⊥=     27.1mm^2",
                        " 小偏心受压As1/s= 0.298mm,Ase=     27.1mm^2"},
             .status = "小偏压As1/s=0.30mm,Ase=27.1mm^2",
             .book = {R"($=\frac{( 3400000./0.9-   3563878.)/0.9800-    212421.}{2\times0.3\times1.000\times360.}=     27.1mm^2$\\[9pt])"}},
        // 806, column 400 x 500 (a 40, h0 460, r 25), C30 (fc 14.3), HRB400
        // bars As0 = A's0 = 1140 and mesh A'se = 120 a face, 6 mm @100, t 30,
        // lc 4000, Nok 400 (mu 1), fcc = 14.3 + 4 x 0.1836 = 15.03, e0 120, Mn/Mm
        // = 1 with the box "考虑柱挠曲效应" cleared. Mn/Mm > 0.9: GB50010-2010
        // 6.2.3 asks for the member's own second-order effect, which the box
        // cannot waive: zeta_c = 0.5 x 14.3 x 200000 / Nu = 0.685 with Nu, on
        // the existing section, Cm = 1:
        // eta_ns = 1 + 460 / (1300 x 140) x (4000 / 500)^2 x 0.685 = 1.111,
        // ei = 1.111 x 120 + 20 = 153.3, e = 363.3, xi = 0.799, Nu = 2086.70 kN
        // (it said the effect counts and left it out: e = 350, 2194.79 kN;
        // with lc/(h + 2t) it was e 360.5 and 2108.87 kN).
        Case{.what = "806 own second-order effect the clause asks for",
             .code = 806,
             .script = "set 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1037 4\nset 1089 30\nset 1042 4000\nset 1007 1140\nset 1015 400\nset 1017 120\n"
                       "set 1021 1\nset 1019 120\nchoose 1051 1\nset 1059 100\ncheck 1060 0",
             .result = {" 输入未选择考虑柱挠曲效应, 但按GB50010-2010第6.2.3条应考虑, 计入自身挠曲二阶效应",
                        " ei=Cm×ηns×e0+ea=1.000×1.111× 120.0+  20.0=  153.3mm",
                        " e=ei+(h)/2-a=  153.3+ 500/2-  40=  363.3mm",
                        " Nu=  2086.70kN, 小偏心受压"},
             .status = "Nu=2086.70kN, 小偏心受压",
             .book = {R"(\>不考虑柱自身挠曲二阶效应\\)", R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
                      R"(输入未选择考虑柱挠曲效应,\ 但按GB50010-2010第6.2.3条应考虑,\ 计入自身挠曲二阶效应\\[9pt])",
                      R"(偏心距$e=e_i+\frac{h}{2}-a_s=  153.3+\frac{ 500}{2}-  40=  363.3mm$\\[9pt])"},
             .absent = "2194.79"},
        // The same column at e0 = 76 with Mn/Mm = 0.5 (lc/i = 4000 / 144.5 =
        // 27.7 <= 34 - 6 = 28): without the effect it carries 0.914 fc b h,
        // an axial ratio above 0.9 that asks for the effect (GB50010-2010
        // 6.2.3): zeta_c = 0.5 x 14.3 x 200000 / 2614030 = 0.547, eta_ns = 1
        // + 460 / (1300 x 96) x 64 x 0.547 = 1.129, Cm = 0.7 + 0.3 x 0.5 =
        // 0.85: Cm eta_ns = 0.960 < 1, M = M2: ei = 96, e = 306.0 as without
        // the effect, Nu = 2614.03 kN (with Cm taken as 1 and lc/(h + 2t) it
        // was e 314.1, 2529.39 kN, held at 0.9 fc b h = 2574.00 kN).
        Case{.what = "806 axial ratio that asks for the own effect",
             .code = 806,
             .script = "set 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1037 4\nset 1089 30\nset 1042 4000\nset 1007 1140\nset 1015 400\nset 1017 76\n"
                       "set 1021 0.5\nset 1019 120\nchoose 1051 1\nset 1059 100\ncheck 1060 1",
             .result = {" 轴压比n=Nu1/(Fc×b×h)= 2614031./(14.3×  200000.)= 0.914>0.9, 考虑自身挠曲二阶效应",
                        " Cm×ηns=0.850×1.129= 0.960<1, 取Cm×ηns=1.0, ei=e0+ea=     76.0+     20.0=     96.0mm",
                        " e=ei+(h)/2-a=   96.0+ 500/2-  40=  306.0mm",
                        " Nu=  2614.03kN, 小偏心受压"},
             .status = "Nu=2614.03kN, 小偏心受压"},
        // The same column at e0 = 10: with the effect (eta_ns = 1 + 460 /
        // (1300 x 30) x 64 x 0.420 = 1.317, Cm = 1, ei = 33.2, e = 243.2) the
        // quadratic gives Nu = 3404.51 kN. Perpendicular to the bending plane the column is an
        // axial member (GB50010-2010 6.2.17, phi 0.98 at lc/b = 10) of
        // CECS242-2016 5.5.2, on the section Ac = 200000 - 0.8584 x 25^2 =
        // 199463.5 (bars 1.14 %: the whole), as N'1 takes it,
        //   N1 = 0.98 x (14.3 x 199463.5 + 360 x 2280) = 3599.67 kN,
        //   N2 = 0.3 x 1 x 360 x 240 = 25.92 kN (the mortar not counted),
        //   N3 = 4 x 1 x 0.1836 x 400 x 500 = 146.90 kN (4000 / 460 <= 14),
        //   Nu_perp = 0.9 x (3599.67 + 0.98 x 172.82) = 3392.13 kN < 3404.51:
        // it governs (it gave 3450.95 kN without either).
        Case{.what = "806 axial capacity perpendicular to the bending plane",
             .code = 806,
             .script = "set 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1037 4\nset 1089 30\nset 1042 4000\nset 1007 1140\nset 1015 400\nset 1017 10\n"
                       "set 1021 1\nset 1019 120\nchoose 1051 1\nset 1059 100\ncheck 1060 0",
             .result = {" e=ei+(h)/2-a=   33.2+ 500/2-  40=  243.2mm",
                        " Nu=  3404.51kN, 小偏心受压",
                        " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=0.9[N1+φ(N2+N3)]=  3392.13kN",
                        " Nu⊥<Nu, 取Nu=Nu⊥=     3392.13kN"},
             .status = "Nu=Nu⊥=3392.13kN, 垂直于弯矩作用平面控制",
             .book = {R"($N_1=\varphi(f_cA_c+f^,_y(A_s+A^,_s))=0.9800\times(14.3\times  199464.+360.\times  2280.0)=  3599.67kN$\\[9pt])",
                      R"(不计砂浆的贡献,\ $N_2=k\mu f^,_{ye}(A_{se}+A^,_{se})=0.3\times1.000\times360.\times   240.0=    25.92kN$\\[9pt])",
                      R"($\frac{l_c}{b_{min}+2t_m}=\frac{   4000}{ 460}=   8.7\leq14$,\ $\sigma_r= 0.1836N/mm^2$,\ $N_3=4\mu\sigma_rbh=4\times1.000\times 0.1836\times 400\times 500=   146.90kN$\\[9pt])",
                      R"($N_{u\perp}=0.9[N_1+\varphi(N_2+N_3)]=0.9\times[  3599.67+0.9800\times(    25.92+   146.90)]=  3392.13kN$\\[9pt])",
                      R"($N_{u\perp}<N_u$,\ 取$N_u=N_{u\perp}=     3392.13kN$\\[9pt])"},
             .absent = "3450.95"},
        // 302, a second-type T beam with A's0 = 87786.3 mm2 (C15 fc 6.7, hp
        // 2108): the compression bars outweigh the tension side and the
        // first kind's root (b'f wide) comes out below zero: the zone is held
        // at x = 2a' = 2 x 87 = 174 mm, as every depth below 2a' is, and the
        // status gives the depth taken, not the root (a negative root of the
        // web, -4425.2 mm, was said as x < 2a' while the first kind's held
        // depth was said as x = 2a').
        Case{.what = "302 root below zero",
             .code = 302,
             .script = "choose 1037 2\nchoose 1035 2\nchoose 1036 4\nset 1089 28\nset 1119 495\nset 1019 465.37\n"
                       "set 1015 87786.3\nset 1021 0.55\nset 1125 41\nset 1057 87\nset 1123 2080\nset 1042 327\n"
                       "set 1059 505\nset 1007 6.9",
             .status = "x=174.0mm,Ap=1744.8mm^2,可配2φ36,Ap=2035.8mm^2",
             .warnings = {"预应力加固法混凝土强度等级不宜低于C20 ！", "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 119, A's1 = 99999.9 mm2 on a 9999 mm wide beam: x = (435 x 29023.5
        // - 0.9 x 360 x 99999.9)/(0.9 x 11.9 x 9999) = -184.7 mm < 2a' = 2 x
        // 553 = 1106 mm: Mu about the compression bars; the closing lines name
        // that branch. Vu is the beam's own diagonal shear (C25, ft 1.27, h0
        // 4923, stirrups 300 x 226.2 at 110): 0.7 x 1.27 x 9999 x 4923 + 300 x
        // 226.2 x 4923/110 = 43761.1 + 3037.0 = 46798.1 kN, below the joint's
        // 77600.5 kN.
        Case{.what = "119 root below zero",
             .code = 119,
             .script = "choose 1074 2\nchoose 1037 3\nchoose 1051 4\nchoose 1040 2\nchoose 1035 13\nchoose 1036 5\n"
                       "choose 1054 5\nset 1089 553\nset 1007 29023.5\nset 1057 4708\nset 1059 589\nset 1042 9999\n"
                       "set 1015 99999.9\nset 1086 374\nset 1119 2",
             .result = {" x<2a\"=1106mm, 加固后梁Mu= 55172.2kN·m；Vu=  46798.1kN"},
             .status = "x<2a\"=1106mm, 加固后梁Mu=55172.2kN·m；Vu=46798.1kN",
             .book = {R"($x<2a^,=1106mm$,加固后梁$M_u= 55172.2kN\bullet m$\\[9pt])"}},
        // 116 with A's0 = 9999.9 mm2: alpha_s = -0.984, xi = 1 - sqrt(1 + 1.968)
        // = -0.723, x = -0.723 x 610 = -440.9 mm; As < 0: the branch line says
        // the root is at or below zero ("x<=0<2a'"), not x = -440.9; the
        // existing column's check follows and carries (2007.31 >= 300 kN m),
        // and the summary after it names no depth of the enlarged section and
        // says the existing column's own verdict.
        Case{.what = "116 root below zero",
             .code = 116,
             .script = "choose 1036 2\nset 1007 9999.9",
             .result = {" x≤0<2a\"1=  80mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
                        " 原柱压弯承载力Mu0=     2007.31kN·m≥Mm=      300.00kN·m",
                        " 算得As<0, 原柱Mu0=     2007.31kN·m≥Mm=      300.00kN·m,承载力足够，不必加固。"},
             .status = "算得As<0, 原柱Mu0=2007.31kN·m≥Mm=300.00kN·m,承载力足够，不必加固。",
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "x<0"},
        // 801, b 91, h 300, a 250 (h0 50), a' 40, C23 (fc 10.98), HRB500 (fy
        // 435, xi_b 0.482), As 11536.2, A's 3753.8 mm2: x = 435 x 7782.4 /
        // (10.98 x 91) = 3388.1 > xi_b h0 = 24.1, held there; below 2a' the
        // compression bars by plane sections, sigma's = 200000 x 0.0033 x
        // (1 - 0.8 x 40 / 24.11) = -216.0 N/mm2;
        //   Mu0 = 10.98 x 91 x 24.11 x (50 - 12.05) - 216.0 x 3753.8 x 10
        //       = 0.91 - 8.11 = -7.19 kN m:
        // no capacity: held at 0 by the line right after its equation (a line
        // "原梁能承担弯矩 Mu0= -7.2kN·m" stood between), and the check stops.
        Case{.what = "801 existing capacity below zero held at once",
             .code = 801,
             .script = "choose 1036 5\nchoose 1052 1\nchoose 1037 5\ncheck 1060 0\nset 1089 91\nset 1057 250\n"
                       "set 1007 11536.2432\nset 1015 3753.83374\nset 1017 0.00",
             .result = {" =1.00×10.98×  91×    24.11×(  50-0.5×  24.11)+(-216.0)×   3753.8×(  50- 40)=       -7.19kN·m",
                        " 算得原梁受弯承载力Mu0<0, 取Mu0=0", " 原梁受弯承载力Mu0不大于0，无法复核！"},
             .status = "原梁受弯承载力Mu0不大于0，无法复核！",
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "-7.2kN"},
        // The same beam appraised in an A-class building (801, seismic, A
        // class): E.0.2 of GB50023-2009 with the older code's fcm, C23: fcm =
        // 8.5 + 0.5 x (23 - 15) = 12.5 N/mm2; x = 435 x (11536.2 - 3753.8) /
        // (12.5 x 91) = 2976.1 > xi_b h0 = 24.11, held there; sigma's = 660 x
        // (1 - 0.8 x 40 / 24.11) = -216.0 N/mm2;
        //   Mu = 12.5 x 91 x 24.11 x (50 - 12.05) - 216.0 x 3753.8 x 10
        //      = 1.04 - 8.11 = -7.07 kN m:
        // held at 0 right after its equation, before the division by 0.85
        // gamma_RE = 0.6375 (Mu0E = 0, was "原梁能承担弯矩 Mu= -7.1kN·m" and
        // Mu0E = -7.07 / 0.6375 = -11.09 kN m), and the check stops.
        Case{.what = "801 A-class existing capacity below zero held before the seismic division",
             .code = 801,
             .script = "choose 1036 5\nchoose 1052 1\nchoose 1037 5\ncheck 1060 1\nchoose 1040 1\nset 1089 91\n"
                       "set 1057 250\nset 1007 11536.2432\nset 1015 3753.83374\nset 1017 0.00",
             .result = {" Mu0=α1×Fcm×b×x0×(h0-x0/2)+σ\"s×A\"s×(h0-a\")", " 算得原梁受弯承载力Mu0<0, 取Mu0=0",
                        " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=Mu0/0.6375=    0.00kN·m",
                        " 原梁受弯承载力Mu0不大于0，无法复核！"},
             .status = "原梁受弯承载力Mu0不大于0，无法复核！",
             .book = {R"(\indent$=1\times12.5\times  91\times 24.11\times(  50-0.5\times  24.11)+(-216.0)\times   3753.8\times(  50- 40)$\\[9pt])",
                      R"(\indent$=  -7.07kN\bullet m$\\[9pt])",
                      R"(算得原梁受弯承载力$M_{u0}<0$,\ 取$M_{u0}=0$\\[9pt])",
                      R"(抗震设计时$M_{u0E}=\frac{M_{u0}}{0.85\gamma_{RE}}=\frac{    0.00}{0.85\times0.75}=    0.00kN\bullet m$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "-7.1kN"},
        // The same beam in a B-class building through 602 (seismic, B class):
        // Mu = -7.07 kN m as above, held at 0 before the division by gamma_RE
        // = 0.75 (was -9.42 kN m); the zone held at xi_b h0 then ends the
        // check as over-reinforced.
        Case{.what = "602 B-class existing capacity below zero held before the seismic division",
             .code = 602,
             .script = "choose 1036 5\ncheck 1103 1\nchoose 1040 2\nset 1089 91\nset 1057 250\n"
                       "set 1007 11536.2432\nset 1015 3753.83374\nset 1017 0.00",
             .result = {" 算得原梁受弯承载力Mu0<0, 取Mu0=0", " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=    0.00kN·m",
                        " 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
             .status = "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力",
             .book = {R"(算得原梁受弯承载力$M_{u0}<0$,\ 取$M_{u0}=0$\\[9pt])",
                      R"(抗震设计时$M_{u0E}=\frac{M_{u0}}{\gamma_{RE}}=\frac{M_{u0}}{0.75}=\frac{    0.00}{0.75}=    0.00kN\bullet m$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "原梁能承担弯矩 Mu="},
        // 116 as the defaults (400 x 600 existing, h1 650, a 40, d 90: h0
        // 610), C16 (fc 7.68), HRB400 (fy 360), A's0 = As0 = 9999.9 mm2,
        // seismic (gamma_Ra 0.8: N 800 kN, Mm 240 kN m), lc 5555: e0 = 300,
        // ei = 321.7, alpha_s = -1.139 < 0: x <= 0 < 2a'1 = 80, about the
        // compression bars As = -9519.8 mm2 < 0. The existing column alone
        // (h0 560) is large-eccentric: x = N / (fc b) = 800000 / (7.68 x 400)
        // = 260.42 mm < xi_b h0 = 0.518 x 560 = 290.1, its largest end moment
        // at N 800 x 2.4898 = 1991.81 kN m >= 240: it carries the load. The
        // depth printed last is the existing column's 260.42 mm: the summary
        // is the verdict alone, no "x<0" after it.
        Case{.what = "116 existing column's depth before the summary",
             .code = 116,
             .script = "choose 1035 4\ncheck 1060 1\nset 1007 9999.9\nset 1086 5555",
             .result = {" x≤0<2a\"1=  80mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
                        " As=[N×e\"-Fy0×As0×(h01-a\"1)]/[0.9×Fy×(h0-a\"1)]=     -9519.8mm^2",
                        " xu=   260.42mm; Mum0=     2089.64kN·m",
                        " 原柱压弯承载力Mu0=     1991.81kN·m≥Mm=      240.00kN·m",
                        " 算得As<0, 原柱Mu0=     1991.81kN·m≥Mm=      240.00kN·m,承载力足够，不必加固。"},
             .status = "算得As<0, 原柱Mu0=1991.81kN·m≥Mm=240.00kN·m,承载力足够，不必加固。",
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "x<0"},
        // 116, 400 x 500 C25 (fc 11.9), HRB335 942 mm2 a face, enlarged to
        // h1 600 (d 140, a 40: h0 560), new HRB400, N 3000 kN, Mm 300, Mn 150
        // kN m, lc 6000: ei = 146.0, e = 146.0 + 560 - 300 = 406.0 mm,
        // alpha_s = (3000000 x 406.0 - 300 x 942 x 420)/(11.9 x 400 x 560^2)
        // = 0.736, 1 - 2 alpha_s <= 0: small eccentricity; even x = h0 gives
        // 11.9 x 400 x 560^2/2 + 300 x 942 x 520 + ... = 914.7 < N e = 1218
        // kN m: the stop, written once.
        Case{.what = "116 small-eccentricity stop written once",
             .code = 116,
             .script = "set 1089 400\nset 1119 500\nset 1042 40\nset 1057 600\nset 1059 140\nchoose 1035 13\n"
                       "choose 1036 1\nchoose 1037 2\nset 1017 3000\nset 1019 300\nset 1021 150\nset 1007 942\nset 1086 6000",
             .result = {" 1-2αs≤0, 大偏心受压方程无解, 按小偏心受压计算", " 小偏心受压, x≤h0时截面承载力仍不足, 截面尺寸过小！"},
             .status = "小偏心受压, x≤h0时截面承载力仍不足, 截面尺寸过小！",
             .book = {R"(小偏心受压, x≤h0时截面承载力仍不足, 截面尺寸过小！\\[9pt])"},
             .absent = "截面尺寸过小！\n 小偏心受压"},
        // 117, b 5772, h1 650 (a' 48: h0 602), d' 90, C18 existing (fc0
        // 8.64) under C25 (fc 11.9): fcc = (8.64 + 0.9 x 11.9)/2 = 9.67; N
        // 6619.3 kN, Mm 2524.7 kN m, ei = 381.4 + 21.7 = 403.1, e = 680.1 mm.
        // The cubic's trial root 145.9 mm asks sigma_s0 = 1518.6 > fy0; with
        // the stresses held, at x = 0 the equation's left side is
        //   N (e - h0 + a') + sigma's0 A's0 (d' - a') - sigma_s0 As0 (h0 - a')
        //   = 834.57 + (-360 x 1256 x 42 = -18.99) - 360 x 1256 x 554 (250.50)
        //   = 565.08 kN m >= 0, and rises with x: no positive root, the record
        // x <= 0 < 2a' = 96 follows the root it speaks of.
        Case{.what = "117 the root of the record printed",
             .code = 117,
             .script = "choose 1039 2\nchoose 1037 1\nset 1017 6619.3\nset 1019 2524.7\nset 1089 5772\nset 1042 48",
             .result = {" 试算第  280步(f变号),求解结束x=  145.9mm",
                        " x=0时, N(e-h0+a\")+σ\"s0×A\"s0×(d\"-a\")-σs0×As0×(h0-a\")=   834.57+(   -18.99)-   250.50=   565.08kN·m≥0, 方程无正根",
                        " x≤0<2a\"=  96mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩"},
             .book = {R"(求解三次方程得$x=   145.9mm$\\[9pt])",
                      R"($x=0$时,\ $N(e-h_0+a^,)+\sigma^,_{s0}A^,_{s0}(d^,-a^,)-\sigma_{s0}A_{s0}(h_0-a^,)=   834.57+(   -18.99)-   250.50=   565.08kN\bullet m\geq0$,\ 方程无正根\\[9pt])",
                      R"($x\leq0<2a^,=  96mm$,\ 按GB50010-2010第6.2.17条对受压钢筋合力点取矩\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 504 (M 9999 on As 6059.5): psi = 1.1 - 0.65 x 1.78/(0.01 x 0.2) =
        // -595.06 < 0.2, taken 0.2 with its record in the result file too.
        Case{.what = "504 psi taken 0.2",
             .code = 504,
             .script = "choose 1037 8\nset 1042 225\nset 1015 6059.50\nset 1043 289.22\nset 1019 0.0\nset 1089 9999",
             .result = {" ψ=1.1-0.65Ftk/(ρte×σsq)=-595.0585", " ψ<0.2, 取ψ=0.2"},
             .book = {R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])"},
             .warnings = {"bf与hf应同为0或同＞0！"}},
        // 205, 400 x 500 (h0 460), HRB400 bars with xi_b = 0.5176: ei = 322.0 >
        // 0.3 h0 = 138, but the replaced zone reaches xn = 238.7 mm > xi_b h0
        // = 0.5176 x 460 = 238.1 mm: small eccentricity, said with the
        // comparison that decided it.
        Case{.what = "205 xn above xi_b h0",
             .code = 205,
             .script = "set 1086 400\nset 1089 500\nset 1057 4000\nset 1042 40\nset 1017 1256\nset 1019 1256\n"
                       "set 1015 300\nset 1021 0.8\nset 1059 120",
             .result = {" xn=  238.7mm>ξb×h0=0.5176× 460=  238.1mm, 小偏心受压柱用此法加固还不能计算！"},
             .status = "xn=238.7mm>ξb×h0=0.5176× 460=238.1mm, 小偏心受压柱用此法加固还不能计算！",
             .book = {R"($x_n=  238.7mm>\xi_bh_0=0.5176\times 460=  238.1mm$,\ 小偏心受压柱用此法加固还不能计算！\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 205, the same column at e0 500 mm with hn 120 (C20 existing, fc0
        // 9.6, C25 replacement, fc 11.9): ei = 520.0, e = 730.0 mm; the replaced
        // band alone gives xn = 120.8 > hn, the two concretes xn = 120.9 mm
        // <= xi_b h0 = 0.5176 x 460 = 238.1: large eccentricity, by the depth
        // (not by ei > 0.3 h0), and the book says that test;
        //   Nu = 11.9 x 400 x 120 + 9.6 x 400 x 0.9 + 360 x 1256 - 360 x 1256
        //      = 571200 + 3456 = 574.7 kN (574.81 with xn unrounded).
        Case{.what = "205 the depth decides large eccentricity",
             .code = 205,
             .script = "set 1086 400\nset 1089 500\nset 1057 4000\nset 1042 40\nset 1017 1256\nset 1019 1256\n"
                       "set 1015 500\nset 1021 0.8\nset 1059 120",
             .status = "加固后是大偏心受压,Xn=120.9mm, Nu=574.81kN",
             .book = {R"(先按大偏心受压求$x_n$,\ 以$x_n$与$\xi_bh_0$判断\\[9pt])",
                      R"($x_n=  120.9mm\leq\xi_bh_0=0.5176\times 460=  238.1mm$,\ 大偏心受压\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 514: the bar area, a field whose label is its unit, is named by its
        // group in the message that refuses it.
        Case{.what = "514 bar area named by its group",
             .code = 514,
             .script = "set 1017 -1",
             .refused = "输入框“纵筋As(输入)”中的-1超出允许范围（0.0～999999.9），请改正！"},
        // 416, the first opening's slab with A's0 = 200 at a' = 20: the root
        // of 8580 x^2 - 3088800 x + 13520000 = 0 is x = 4.43 mm <= h'f = 33:
        // a first-type T section (the class of the root, not of 2a' = 40 >
        // h'f), then x < 2a' named as the branch (GB50010-2010 6.2.14):
        // moments about the compression bars, psi_sp = 1 at x = 2a',
        //   Asp = (20e6 - 270 x 400 x (160 - 20))/(215 x (180 - 20))
        //       = 4.88e6 / 34400 = 141.9 mm2.
        Case{.what = "416 class of the root, then 2a'",
             .code = 416,
             .script = "set 1015 200\nset 1057 20",
             .result = {" A=  8580.0, B=  -3088800.0, C=     13520000., x=     4.4mm",
                        " x≤h\"f, 属于第一类T形截面",
                        " x=   4.4mm<2a\"=40mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩"},
             .status = "x=4.4<2a'=40mm,Mu0=15.1kN·m,提高 32.3%,受拉钢板Asp=  141.9mm^2",
             .absent = "第二类T形截面"},
        // 512, 300 x 500, C30, HRB400, As0 942 and A's0 4000, N 255 kN, M 136
        // kN m: e0 = 533.3, e = 323.3, e' = 743.3; the existing member's
        // xi = -0.537 and the sheet's depth x = -220.3 mm are roots below
        // zero: the lines name the branch, xi < 2a'/h0 = 80/460 = 0.174 and x
        // < 2a' = 80 mm (moments about the compression bars).
        Case{.what = "512 roots below zero",
             .code = 512,
             .script = "set 1086 300\nset 1089 500\nset 1057 40\nchoose 1035 14\nchoose 1036 4\nset 1042 4000\n"
                       "set 1007 942\nset 1015 255\nset 1017 136\nset 1019 4000\nchoose 1051 1",
             .result = {" e0= 533.3 mm; e= 323.3 mm; e\"= 743.3 mm,ξ<2a\"/h0=0.174", " x<2a\"= 80mm"},
             .book = {R"(\indent$\xi)", R"(<\frac{2a^,_s}{h_0}=\frac{2\times 40}{ 460}=  0.174$\\[9pt])",
                      R"($<2a^,= 80mm$\\[9pt])"},
             .absent = "-220.3"},
        // 410 (seed: 400 x 500, a 40, N 300 kN, e = 790 mm) in C45 (fc 21.1)
        // with A's0 = 38314.1 mm2 of fy0 435 (HRB500): the term f'y0 A's0
        // (h - a') = 435 x 38314.1 x 460 = 7666651648 N mm
        // outweighs N (e - a) + fy0 As0 a, the root of the depth is below
        // zero: the lines say x < 0 and name the branch, x < 2a' = 80 mm
        // (moments about the compression bars), not x = -916.7 mm.
        Case{.what = "410 root below zero",
             .code = 410, .seed = true,
             .script = "choose 1035 21\nchoose 1036 5\nset 1019 38314.1055",
             .result = {" x<0", " x＜2a\"= 80mm"},
             .status = "大偏心受拉, 所需粘钢Asp=862.4mm^2",
             .book = {R"($<0$\\[9pt])", R"($x<2a^,= 80mm$\\[9pt])"},
             .absent = "-916.7"},
        // 522 (defaults) with Af 240 at 0.7 ffk, no temperature difference,
        // Mk 105.37 and Mq 20: the deflection f1 = 7.191 mm and the camber of
        // the prestress fv = 7.1918 mm cancel, f = f1 - fv prints as 0.000:
        // neither a sag nor a camber (it was "f=0.000mm≤0,梁跨中上拱").
        Case{.what = "522 net deflection of zero",
             .code = 522,
             .script = "set 1043 240\nset 1023 0.7\nset 1086 0\nset 1017 105.37\nset 1021 20",
             .result = {" 加固后简支梁挠度f1=5Mk×Lo×Lo/(48Bl)=    7.191mm", " 预应力引起的梁跨中反拱变形为：fv= 7.1918",
                        " 扣除反拱后简支梁在均布荷载作用下的挠度为：f=f1-fv=0.000mm, 反拱与挠度相抵，梁跨中无挠度"},
             .status = "Mu=139.47kN·m;不出现裂缝,f=0.000mm,反拱与挠度相抵，梁跨中无挠度",
             .book = {R"(扣除反拱后简支梁在均布荷载作用下的挠度为：$f=f_1-f_v=0.000mm$,\ 反拱与挠度相抵，梁跨中无挠度\\[9pt])"},
             .absent = "上拱"}));

INSTANTIATE_TEST_SUITE_P(
    Stops, SoundAnswers,
    ::testing::Values(
        // 108, 400 x 400 C25 (fc0 11.9) with 1256 mm2 of HRB335 (f'y0 300)
        // jacketed to 550 x 550 in C30 (fc 14.3), HRB400 bars (f'y 360), l0
        // 4500 (phi 0.99818, worked as printed 0.9981), N 7000: Nd = 7e6 /
        // (0.9 x 0.9981) = 7792583.7, fc0 Ac0 + f'y0 A's0 + 0.8 fc Ac =
        // 1904000 + 376800 + 1630200 = 3911000, A's = 3881583.7 / 288 =
        // 13477.7; all the bars (1256 + 13477.7) / 302500 = 4.87 % > 3 %: each
        // concrete less the bars it holds, A's = (3881583.7 + 11.9 x 1256) /
        // (0.8 x 345.7) = 14089.3; all the bars (1256 + 14089.3) / 302500 =
        // 5.07 % > 5 %
        // (GB50010-2010 9.3.1): the section is too small and the calculation
        // ends, the line naming the ratio it tested, the one of the line
        // before. (N 5900, all the bars 3.46 %, net 9659.5, 3.61 %, was
        // refused at 6.78 % of the new concrete alone, a ratio no line named.)
        Case{.what = "108 net bars above 5 % of the section",
             .code = 108,
             .script = "set 1059 400\nset 1086 400\nset 1089 550\nset 1119 550\nchoose 1035 13\nchoose 1040 3\n"
                       "choose 1036 3\nchoose 1051 4\nset 1042 4500\nset 1007 1256\nset 1015 7000",
             .result = {" 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(1256.0+13477.7)/(160000+142500)=4.87% 大于 3%, 截面积扣除钢筋面积再算",
                        " A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]=  14089.3mm^2",
                        " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(1256.0+14089.3)/(160000+142500)=5.07% 大于 5%"
                        "(GB50010-2010 9.3.1), 截面太小，请增大后再算"},
             .status = "全部纵筋配筋率ρ=5.07% 大于 5%, 截面太小，请增大后再算",
             .book = {R"(全部纵筋配筋率$\rho=\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\frac{1256.0+13477.7}{160000+142500}=4.87\%>3\%$,\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\[9pt])",
                      R"(全部纵筋配筋率$\rho=\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\frac{1256.0+14089.3}{160000+142500}=5.07\%>5\%$(GB50010-2010第9.3.1条),\ 截面太小，请增大后再算\\[9pt])",
                      R"(\end{document})"},
             .absent = "可选配"},
        // 501, 250 x 600 (a 40, a' 40), C23 with HRB400 bars As 1256 on the
        // (10.2.3-2) path (x = 135.1 mm, xi = 0.241): GB50010 4.1.2 does not
        // use HRB400 and above below C25, and the calculation ends with that
        // stop (it went on to "Afe=58.4mm^2,...纤维布总宽=350.mm").
        Case{.what = "501 stop that ends the calculation",
             .code = 501,
             .script = "set 1042 250\nset 1119 600\nset 1057 40\nset 1059 40\nchoose 1035 11\nchoose 1036 4\n"
                       "set 1007 1256\nset 1015 226\nset 1017 80\nset 1019 260\nset 1089 1\nchoose 1052 2\nradio 1111",
             .result = {" HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .status = "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！",
             .book = {R"(HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！\\[9pt])", R"(\end{document})"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "Afe"}));

// A root of the depth below zero on the way, in the result file and the book:
// no depth, the line that works it out ends with the branch it leads to
// (x < 2a' where the compression bars take the moments, the stop where none
// do), never with a negative depth; a positive root prints as before.
INSTANTIATE_TEST_SUITE_P(
    RootsBelowZero, SoundAnswers,
    ::testing::Values(
        // 805 at b 257 (h 600, a 40, h0 560), C23 (fc 10.98), As0 433.7 of
        // 270 N/mm2, HPB mesh (fye 210), N 2100, Mm 3194.18 kN m: x = 2100000
        // / 2822 = 744.2 > 322.6, small eccentricity. The depth equation
        //   b = -3692.14, c = -5091914.5, b^2 - 4c = 13631898 + 20367658
        //   = 33999556 (33999588 from b unrounded),
        //   x = 3692.14/2 - sqrt(33999588)/2 = 1846.07 - 2915.46 = -1069.4 < 0:
        // no positive root; the tension side governs (no negative depth):
        // fcc = 2100000 / (257 x 322.56) = 25.3324. Across the bending plane
        // N = 2100 <= 1.3 N'1 = 1.3 x 1649.06 = 2143.78 kN, so the mesh is
        // designed.
        Case{.what = "805 small-eccentricity root below zero",
             .code = 805,
             .script = "choose 1035 11\nchoose 1037 1\nset 1119 257\nset 1007 433.748749\nset 1015 2100\n"
                       "set 1017 3194.17529\nset 1019 0.0",
             .result = {" x=(-p-√{p^2-4q})/2: 小偏心受压方程无正根, 受拉侧控制",
                        " 受拉侧控制: 取Fcc=N/(α1×b×ξb×h0)=25.3324N/mm^2"},
             .book = {R"($x=\frac{-p}{2}-\frac{\sqrt{p^2-4q}}{2}=\frac{     3692.14}{2}-\frac{\sqrt{      33999588.0}}{2}$,\ 小偏心受压方程无正根,\ 受拉侧控制\\[9pt])"},
             .absent = "-1069"},
        // The same column under N 6006.48 kN: across the bending plane N >
        // 1.3 N'1 = 2143.78 kN, a cap of the existing column alone (N'1 =
        // 0.9 phi (fc Ac + fy As), phi 0.9549 at l0/b = 3000/257 = 11.67):
        // the method is refused before any depth, strength or mesh is
        // worked out (it printed the transverse mesh As1/sh above the refusal).
        Case{.what = "805 across the bending plane beyond 1.3N'1",
             .code = 805,
             .script = "choose 1035 11\nchoose 1037 1\nset 1119 257\nset 1007 433.748749\nset 1015 6006.47949\n"
                       "set 1017 3194.17529\nset 1019 0.0",
             .result = {" 按照CECS242-2016公式(5.5.1)得μ= 1.00", " 1.3N\"1=1.3×  1649.06=  2143.78kN",
                        " N>1.3N'1, 垂直于弯矩作用平面承载力不足, 不能用此法加固！"},
             .status = "N>1.3N'1, 垂直于弯矩作用平面承载力不足, 不能用此法加固！",
             .book = {R"($N_{u\perp}<N=  6006.48kN$,\ $N>1.3N^,_1$,\ 垂直于弯矩作用平面承载力不足,\ 不能用此法加固！\\[9pt])"},
             .absent = "As1/sh"},
        // 204 (replaced column design) with As 516.5 mm2 of HRB500 (f_y 435,
        // A's 1256 at f'_y 400), lc 277, N 200 kN, M 179 kN m: the replaced
        // section's quadratic, normalised, has B = 1230.2, C = 65100896/1785
        // = 36471: sqrt(1230.2^2 - 4 x 36471) = sqrt(1367508) = 1169.4,
        // x = (-1230.2 + 1169.4)/2 = -30.4 mm: no depth, x < 2a' = 80 mm (Nu
        // about the compression bars, 178.35 kN < N). The existing column's
        // root (C = 65100896/1509 = 43142) the same way. (With A's at 435, as
        // before, C was 52604 and 62226.)
        Case{.what = "204 root below zero",
             .code = 204,
             .script = "choose 1035 13\nchoose 1036 3\nset 1057 277\nset 1017 516.536133\nset 1015 200\nset 1021 179",
             .result = {" Nu=      178.35kN", " Nu＜N=   200.00kN，置换混凝土强度不足，请提高置换混凝土强度等级！"},
             .book = {R"($x=\frac{-B_1+\sqrt{B^2_1-4C_1}}{2}=\frac{-(  1230.2)+\sqrt{(  1230.2)^2-4\times(     43142.)}}{2}<2a^,=80mm$\\[9pt])",
                      R"($x=\frac{-B_1+\sqrt{B^2_1-4C_1}}{2}=\frac{-(  1230.2)+\sqrt{(  1230.2)^2-4\times(     36471.)}}{2}<2a^,=80mm$\\[9pt])",
                      R"($x\leq2a^,_s$,\ 大偏心受压\\[9pt])",
                      // (e' = ei - h/2 + a's = 915.1 - 300 + 40 = 655.1, stated
                      // before Nu = 435 x 516.5 x 520 / 655.1 = 178.35 kN divides by it)
                      R"($e^,=e_i-h/2+a^,_s=  915.1- 600/2+ 40=  655.1mm$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 205 (replaced column check) with As 6.2 mm2 at e0 705.9 mm: the
        // strengthened section's quadratic has B = 872.7, C = 119424:
        // sqrt(761605 - 477696) = 532.8, xn = (-872.7 + 532.8)/2 = -169.9
        // mm: no depth, xn < 2a' = 80 mm, moments about the compression bars.
        Case{.what = "205 root below zero",
             .code = 205,
             .script = "set 1017 6.21457577\nset 1015 705.925903",
             .result = {" 加固后是大偏心受压,xn<2a\"=  80mm, Nu=        2.44kN"},
             .book = {R"($x_n=\frac{-B_{n1}+\sqrt{B^2_{n1}-4C_{n1}}}{2}=\frac{-(   872.7)+\sqrt{(   872.7)^2-4\times(    119424.)}}{2}<2a^,=80mm$\\[9pt])",
                      R"($x_n<2a^,_s$,\ 按规范GB50010-2010第6.2.17条,\ 对受压钢筋合力点取矩\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 206 from its fill seed with b 1587, As 0.1 and A's 26119.3 mm2: the
        // existing beam's x = 270 x (0.1 - 26119.3)/(9.6 x 1587) = -462.9
        // mm: no depth, x < 2a' = 324 mm (the existing-beam kernel of every
        // beam type).
        Case{.what = "206 existing beam root below zero",
             .code = 206, .seed = true,
             .script = "set 1086 1587\nset 1057 162\nset 1007 0.0930097029\nset 1015 26119.291",
             .result = {" x=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 270.×(     0.1- 26119.3)]/(1× 9.6×1587)<2a\"=324mm",
                        " 算出的x≤0, 2a\"= 324.00mm"},
             .book = {R"($x=\frac{f_yA_s-f^,_yA^,_s}{\alpha_{10}f_{c0}b}=\frac{ 270.\times(     0.1- 26119.3)}{1\times 9.6\times1587}<2a^,=324mm$\\[9pt])"}},
        // 206, 280 x 1044 (a 72: h0 972, a' 50), C15 (fc0 7.2) replaced by
        // C75 (fc 33.8, alpha1 0.95, xi_b 0.4716: xi_b h0 = 458.4), HRB400
        // As 99734.2 under A's 22991.3 mm2, M 9902.52 kN m (the existing
        // beam, held at xi_b h0, carries 8362.04): T = 360 x 76742.9 =
        // 27627.4 kN, the zone all in C75 T/(0.95 x 33.8 x 280) = 3072.9 mm
        // > 458.4: over-reinforced with any replacement, the bars do not
        // yield and the zone is held at xn = 458.4 (GB50010-2010 6.2.10):
        //   Mub = 0.95 x 7.2 x 280 x 458.4 x (972 - 229.2) + 360 x 22991.3
        //         x 922 = 652.1 + 7631.2 = 8283.4 kN m (hn = 0),
        //   Mut = 0.95 x 33.8 x 280 x 458.4 x 742.8 + 7631.2 = 10692.8 (hn = xn),
        //   hn = 972 - sqrt(972^2 - 2 x 1619.08e6 / (0.95 x 280 x 26.6))
        //      = 972 - sqrt(944784 - 457648) = 972 - 697.95 = 274.05 mm.
        // It stopped with "受压区全部置换后Mu=-7962.45kN·m<M" (the moment of
        // a zone all in C15, far deeper than the section), after a depth of
        // the zone's centroid (x=2(Fy×As×h0-...)=1779.6mm) the design does
        // not use.
        Case{.what = "206 over-reinforced with any replacement",
             .code = 206,
             .script = "choose 1035 7\nchoose 1036 4\nchoose 1037 12\nset 1019 9902.52\nset 1015 22991.3\n"
                       "set 1119 1044\nset 1042 72\nset 1086 280\nset 1057 50\nset 1007 99734.2",
             .result = {" T=Fy×As-F\"y×A\"s=  27627.4kN, 受压区全部置换xn=T/(α1×Fc×b)=   3072.9mm>ξb×h0=  458.4mm, 超筋",
                        " hn=0时Mub=  8283.44kN·m; hn=xn时Mut= 10692.83kN·m",
                        " hn=h0-√[h0^2-2(M-Mub)/(α1×b×(Fc-Fc0))]=      274.05mm"},
             .status = "xn取ξb×h0=  458.4mm,置换混凝土厚度hn= 274.05mm",
             .book = {R"($h_n=h_0-\sqrt{h_0^2-\frac{2(M-M_{ub})}{\alpha_1b(f_c-f_{c0})}}=      274.05mm$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "1779.6"},
        // 101 from its fill seed, a T beam (b'f 600, C20 fc 8.6) with A's
        // 39163.7 mm2: x = 270 x (0.9 - 39163.7)/(8.6 x 600) = -2049.2 mm
        // within the flange: no depth, x < 2a' = 80 mm.
        Case{.what = "101 flange root below zero",
             .code = 101, .seed = true,
             .script = "choose 1037 1\ncheck 1060 1\nset 1089 9999\nset 1090 308\nset 1007 39163.6719\nset 1015 0.931981683",
             .result = {" x0=fy0(As0-A\"s0)/(α10×Fc0×b\"f)<2a\"=80mm; 中和轴在翼缘内"},
             .book = {R"($x_0=\frac{f_{y0}(A_{s0}-A^,_{s0})}{\alpha_1f_{c0}b^,_f}=\frac{270.\times(    0.9-39163.7)}{1.00\times 8.64\times 600}<2a^,=80mm$\\[9pt])"}},
        // 404 from its fill seed (400 x 500, a 40, C20 fc 10.52, HRB335 fy0
        // 300, As0 = A's0 = 1520, angles L62 of 6982 mm2 a face, aa 29.5, h0
        // 470.5), N 800 kN at e0 400 + 20 (e = 640.5): the first root, both
        // steels elastic, is 267.0 (the angles past fa). The force equation
        // decides the branch: the bars are at fy0 for x <= xs = 0.8 x 460 x
        // 660 / 960 = 253.0, F(253.0) = 4208 x 253.0 - 800000 = 264624 >= 0: both at
        // strength, x = 800000 / 4208 = 190.1 >= 2a' = 80 (the moment
        // equation about the tension bars gave a root of -128.4 mm, which it
        // took as the branch x < 2a').
        //   Mu = 4208 x 190.1 x (470.5 - 95.05) + 456000 x 430.5 - 456000 x
        //        10.5 + 0.9 x 215 x 6982 x 441 = 300.34 + 196.31 - 4.79
        //        + 595.80 = 1087.67 kN*m >= N e = 512.40.
        Case{.what = "404 the force equation in place of a root below zero",
             .code = 404, .seed = true,
             .script = "choose 1035 14\nchoose 1036 3\nchoose 1039 62\nset 1042 280",
             .result = {" N×e=      512.40≤        1087.67kN·m, 所选角钢满足承载力要求！"},
             .book = {R"(重新解方程，求得$x=  190.1mm$\\[9pt])"},
             .absent = "2a\""},
        // 404 from its fill seed (400 x 500, a 40, C30 fc 14.3, HRB400 fy0
        // 360, Es 200000, As0 = A's0 = 1520, angles L125x10 of 4874 mm2 a
        // face, aa 24.5, h0 475.5, fa 345), N 99999.99 kN at e0 400: the
        // force equation's root, with the bars compressed past f'y0 held at
        // -360 (GB50010-2010 6.2.8), is x = 16517.3 mm (16441.5 with them
        // elastic), beyond h = 500 (it went on to a moment with the lever
        // 475.5 - 0.5 x 16441.5 < 0). No depth
        // within the section balances N: at x = h (the whole section in
        // compression) sigma_s0 = (0.8 x 460 / 500 - 1) x 660 = -174.2 and
        // sigma_a = (0.8 x 475.5 / 500 - 1) x 679.8 = -162.6, and
        //   Nu = 14.3 x 400 x 500 + 360 x 1520 + 0.9 x 345 x 4874
        //        + 174.2 x 1520 + 0.9 x 162.6 x 4874
        //      = 2860000 + 547200 + 1513377 + 264845 + 713303 = 5898.72 kN < N.
        Case{.what = "404 zone beyond the section",
             .code = 404, .seed = true,
             .script = "check 1060 0\nchoose 1037 3\nchoose 1039 52\nset 1015 99999.99",
             .result = {" x=  16517.3mm>h= 500mm, 截面全部受压, 取x=h: Nu=  5898.72kN<N= 99999.99kN, 所选角钢不满足承载力要求！"},
             .status = "x>h, Nu=5898.72kN<N,所选角钢不满足！",
             .book = {R"($x=  16517.3mm>h= 500mm$,\ 截面全部受压,\ 取$x=h$:\\[9pt])",
                      R"(\indent$=1.00\times14.3\times 400\times 500+360.\times 1520.0+0.9\times345.\times 4874.0-( -174.2)\times 1520.0-0.9\times( -162.6)\times 4874.0=  5898.72kN$\\[9pt])"},
             .absent = "Mu≤0"},
        // 413 from its fill seed with angles L73 (L180x18: legs of 18 mm,
        // Q235 at f 205 by GB50017-2017 table 4.4.1, 16 < t <= 40, for the
        // angles and the steel on the compression face alike) and M0k
        // 3131.96 kN m: x0 = (205 x 12392 + 397710 - 205 x 3132) / 2400 =
        // 956.67, psi_sp0 = -1.745 < 0, taken 0, and x1 = (205 x 0 x 12392 +
        // 270 x 1473 - 270 x 0 - 205 x 3132)/(9.6 x 250) = (397710 -
        // 642060)/2400 = -101.8 mm: the iterated factor overshot (it stopped
        // there, "受压区钢材过多", with no compression bars). The force
        // equation with the factor of its own depth, psi(x) = 0.00264 x 566.7
        // / x / (205 / 206000) - 0.0033 / (205 / 206000) = 1503.39 / x -
        // 3.3161, rises with x and is below 0 near x = 0; psi f Asp does not
        // hang on f (1503.39 x 2540360 = 1433.45 x 2664280 = 3819133000):
        //   2400 x + 642060 - 397710 - (1503.39 / x - 3.3161) x 2540360 = 0,
        //   2400 x^2 + (244350 + 8424087) x - 3819133000 = 0, x = 397.0,
        //   psi_sp = 1503.39 / 396.95 - 3.3161 = 0.471;
        //   xi = 397.0 / 560 = 0.709 > 0.85 x 0.576 = 0.4896: held at 274.2
        //   (psi_sp 1 there),
        //   Mu = 2400 x 274.18 x 462.91 + 205 x 3132 x 600 - 270 x 1473 x 40
        //        - 205 x 12392 x 33.3 = 304.61 + 385.24 - 15.91 - 84.59
        //      = 589.34 kN m (210.6 % above Mu0 = 189.76).
        Case{.what = "413 iterated root below zero",
             .code = 413, .seed = true,
             .script = "choose 1039 73\nradio 1112\nset 1021 3131.96118",
             .result = {" 由式(9.2.3-2)与式(9.2.3-3)联立求解，得x=  397.0mm, ψsp= 0.471",
                        " x=    274.2mm,弯矩提高    210.6%, Mu=   589.34kN·m"},
             .book = {R"($x_1=\frac{ 0.00\times205.\times  12392.0+270.\times   1473.0-270.\times      0.0-205.\times   3132.0}{1.00\times 9.6\times 250}\leq0$\\[9pt])",
                      R"(由式(9.2.3-2)与式(9.2.3-3)联立求解，得$x=  397.0mm,\ \psi_{sp}= 0.471$\\[9pt])"},
             .absent = "受压区钢材过多"},
        // 413 from its fill seed with angles L50x6 (Asp 1138) and 8044.6 mm2
        // of steel on the compression face, no compression bars: x0 = (215 x
        // 1138 + 270 x 1473 - 215 x 8044.6)/(9.6 x 250) = (244670 + 397710 -
        // 1729589)/2400 = -453.0 <= 0 at psi_sp = 1 already: the steel on
        // the compression face outweighs all the tension, the stop; both
        // files name the root it speaks of (the result file said only "x≤0"
        // after the existing beam's x = 165.7 mm).
        Case{.what = "413 first root below zero",
             .code = 413, .seed = true,
             .script = "choose 1035 12\nradio 1112\nradio 1115\nset 1021 8044.6001",
             .result = {" 取ψsp=1.0, x=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)≤0",
                        " 求得的受压区高度x≤0, 受压区钢材过多, 不能按此式复核！"},
             .book = {R"($x=x_0\leq0$\\[9pt])",
                      R"(求得的受压区高度$x\leq0$,\ 受压区钢材过多,\ 不能按此式复核！\\[9pt])"}},
        // The same member with compression bars, A's0 300 at a' 40 (x0 =
        //   (2540360 + 397710 - 81000 - 642060) / 2400 = 922.92, psi_sp0 =
        //   -1.687): x1 = (397710 - 81000 - 642060) / 2400 = -135.6 < 2a' = 80
        //   (it stopped: "受压区钢材过多"). The iteration does not settle it;
        //   the force equation with psi(x) = 1503.39 / x - 3.3161 does:
        //   F(80) = 192000 + 81000 + 642060 - 397710 - 2540360 x (1503.39 /
        //   80 - 3.3161) < 0, the root lies above 2a':
        //   2400 x^2 + (325350 + 8424087) x - 3819133000 = 0,
        //   x = 393.9, psi_sp = 1503.39 / 393.93 - 3.3161 = 0.500; xi = 393.9 / 560
        //   = 0.704 > 0.85 x 0.576 = 0.4896: held at 274.2 (psi_sp 1 there),
        //   Mu = 2400 x 274.18 x 462.91 + 270 x 300 x 560 + 205 x 3132 x 600
        //        - 270 x 1473 x 40 - 205 x 12392 x 33.3 = 304.61 + 45.36
        //        + 385.24 - 15.91 - 84.59 = 634.70 kN m (219.6 % above 198.58).
        Case{.what = "413 iterated root below zero with compression bars",
             .code = 413, .seed = true,
             .script = "choose 1039 73\nradio 1112\nset 1021 3131.96118\nset 1057 40\nset 1015 300",
             .result = {" 由式(9.2.3-2)与式(9.2.3-3)联立求解，得x=  393.9mm, ψsp= 0.500",
                        " x=    274.2mm,弯矩提高    219.6%, Mu=   634.70kN·m"},
             .book = {R"($x_1=\frac{ 0.00\times205.\times  12392.0+270.\times   1473.0-270.\times    300.0-205.\times   3132.0}{1.00\times 9.6\times 250}<2a^,=80mm$\\[9pt])",
                      R"(由式(9.2.3-2)与式(9.2.3-3)联立求解，得$x=  393.9mm\geq2a^,,\ \psi_{sp}= 0.500$\\[9pt])"},
             .absent = "受压区钢材过多"},
        // 406 from its fill seed with a' = 0 and the compression-face plate of
        // 9999.9 mm2: x0 below zero with no compression bars to take the
        // moments about: x0 <= 0, the branch of x0 < 2a'.
        Case{.what = "406 root below zero",
             .code = 406, .seed = true,
             .script = "choose 1036 1\nchoose 1037 4\nradio 1112\nchoose 1040 3\nset 1021 9999.9",
             .result = {" x0=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)≤0",
                        " x0<2a\", 取ψsp=1, 对受压钢筋合力点起矩，得："}},
        // 602 from its fill seed (200 wide, fc 33.8 with alpha1 0.95), As
        // 42140.2 and A's 51816.5 mm2: the mesh's depth x = [270 x (42140.2 -
        // 51816.5) + 1.47 x 1.000 x 1050 x 39.40]/(0.95 x 33.8 x 200) =
        // (-2612601 + 60813)/6422 = -397.4 mm: no depth, x < 2a' = 80 mm.
        // (Its bars are larger than the whole section b x h that holds them: refused
        // at "计算", nothing calculated.)
        Case{.what = "602 root below zero",
             .code = 602, .seed = true,
             .script = "choose 1035 23\nradio 1112\nradio 1115\ncheck 1103 1\nset 1007 42140.2227\nset 1015 51816.543",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "纵筋截面积As0+A's0应小于截面积b×h！"},
        // 522 from its fill seed (T beam b'f 800, C30 fc 14.3, a' 6), As 146.5
        // and A's 15524.9 mm2: x = (360 x 146.5 - 360 x 15524.9 + 1672.7 x
        // 101.40)/(0.515 x 14.3 x 800) = (52740 - 5589000 + 169616)/5891.6
        // = -911.1 mm: no depth, x < 2a' = 12 mm.
        Case{.what = "522 root below zero",
             .code = 522, .seed = true,
             .script = "set 1042 293\nset 1059 6\nset 1120 4\nset 1123 0\nset 1007 146.469116\nset 1015 15524.874\n"
                       "set 1043 101.377327\nset 1090 26\nset 1019 607.997681\nset 1021 1.92547476\nset 1086 26",
             .result = {" ={360.×  146.5-360.×15524.9+1672.7×101.40}/{ 0.515× 14.3× 800}<2a\"=12mm"},
             .book = {R"($x=\frac{f_yA_s-f^,_yA^,_s+\sigma_{f,md}A_f}{\omega f_cb^,_f}=\frac{360.\times  146.5-360.\times15524.9+1672.7\times101.40}{ 0.515\times 14.3\times 800}<2a^,=12mm$\\[9pt])"},
             .absent = "-911.1"},
        // 119 from its fill seed (200 wide, C45 fc 21.1, a' 15) with As0 0.12
        // and the new top bars A's1 4.95 mm2: x = (360 x 0.12 - 0.9 x 270 x
        // 4.95)/(0.9 x 21.1 x 200) = (44.4 - 1201.7)/3798 = -0.3 mm: no
        // depth, x < 2a' = 30 mm, moments about the compression bars.
        Case{.what = "119 root below zero",
             .code = 119, .seed = true,
             .script = "choose 1036 4\nchoose 1037 3\nchoose 1040 6\nchoose 1054 7\nset 1057 1140\nset 1089 15\n"
                       "set 1007 0.123378031\nset 1015 4.9454565",
             .result = {" X=(Fy0×As0-0.9×F\"y×A\"s1)/(0.9×α1×Fc×b)=(360.×     0.1-0.9×270.×     4.9)/(0.9×1.00×21.1× 200)<2a\"=30mm",
                        " x<2a\"=30mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩"},
             .book = {R"($x=\frac{f_{y0}A_{s0}-0.9f^,_yA^,_{s1}}{0.9\alpha_1f_cb}=\frac{360.\times     0.1-0.9\times270.\times     4.9}{0.9\times1.00\times21.1\times 200}<2a^,=30mm$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 801's second loading from its fill seed (200 x 300, fc 11.0,
        // a' 50) with As 35663.8 and A's 99999.9 mm2: x = 270 x (35663.8 +
        // 594.3 + 0.4 x 1698.0 - 99999.9)/(2200 + 2 x 16.7 x 50 + 0.4 x 270
        // x 1698.0/300) = -17026900/4481.3, about -3800 mm: no depth, x <
        // 2a' = 80 mm, moments about the compression bars.
        // (Its bars are larger than the whole section b x h that holds them: refused
        // at "计算", nothing calculated.)
        Case{.what = "801 second loading root below zero",
             .code = 801, .seed = true,
             .script = "set 1007 35663.8203\nset 1015 99999.9\nset 1017 1626.06433\nset 1119 50",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "纵筋截面积As0+A's0应小于截面积b×h！"},
        // 406 from its fill seed (250 x 600, C20 fc 9.6, HPB300 fy 270, As0
        // 1473 at a 331) with a' 28, A's0 4149.1, the soffit plate 67530.4
        // and the compression plate 9999.9 mm2 (fsp 215), M0k 0:
        //   x0 = (14519036 + 397710 - 1120257 - 2149978) / 2400 = 4852.7,
        //   psi_sp = (0.00264 x 600 / 4852.7 - 0.0033) / (215 / 206000)
        //   = -2.849, taken 0, and the depth again x = (0 + 397710 - 1120257
        //   - 2149978) / 2400 = -1196.9 mm < 2a' = 56 with compression bars
        //   (it stopped: "受压区钢材过多"). The iteration does not settle it;
        //   the force equation with psi(x) = 1517.7 / x - 3.1619 does:
        //   F(56) = 134400 + 2872525 - 14519036 < 0, so the root lies above
        //   2a': 2400 x^2 + (2872525 + 3.1619 x 14519036) x - 1517.7 x
        //   14519036 = 0, x = 442.1, psi_sp = 1517.7 / 442.1 - 3.1619 = 0.271;
        //   xi = 442.1 / 269 = 1.644 > 0.85 x 0.576 = 0.4896: held at
        //   0.4896 x 269 = 131.7, about the plate
        //   Mu = 2400 x 131.7 x 534.2 + 270 x 4149.1 x 572 + 215 x 9999.9 x
        //        600 - 270 x 1473 x 331 = 168.85 + 640.79 + 1289.99 - 131.64
        //      = 1967.97 kN m.
        Case{.what = "406 iterated root below zero",
             .code = 406, .seed = true,
             .script = "set 1042 331\nset 1057 28\nset 1015 4149.09082\nset 1019 67530.4141\nset 1021 9999.9",
             .result = {" x=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)<2a\"=56mm",
                        " 由式(9.2.3-2)与式(9.2.3-3)联立求解，得x=  442.1mm, ψsp= 0.271",
                        " ξ=1.6436>0.85ξb=0.4896, 是超筋梁，取x=0.85ξbh0=  131.7mm",
                        " x=    131.7mm,弯矩提高   1953.2%, Mu=     1967.97kN·m"},
             .book = {R"($x=\frac{        0.+   397710.-  1120257.-  2149978.}{  2400.0}<2a^,=56mm$\\[9pt])",
                      R"(由式(9.2.3-2)与式(9.2.3-3)联立求解，得$x=  442.1mm\geq2a^,,\ \psi_{sp}= 0.271$\\[9pt])"},
             .absent = "受压区钢材过多"},
        // 1202 (appraisal of a beam) 273 x 1903, fcm 10.0, a' 771, with the
        // hogging section's bars As 2.3 and A's 430148.5 mm2: x = 290 x (2.3 -
        // 430148.5)/(10.0 x 273) = -124742398/2730 = -45693 mm: no depth, x
        // < 2a' = 1542 mm, moments about the compression bars.
        Case{.what = "1202 root below zero",
             .code = 1202,
             .script = "choose 1037 6\nchoose 1052 5\nset 1089 273\nset 1119 1903\nset 1042 771\nset 1057 999\n"
                       "set 1059 27\nset 1007 430148.5\nset 1015 2.26750135\nset 1017 47.6303558\nset 1019 300144.812",
             .result = {" x={Fy(As-A\"s)}/{Fcm×b}={ 290.×(      2.3- 430148.5)}/{10.0× 273}<2a\"=1542mm",
                        " x<2a\"(受压区高度不为正)"},
             .book = {R"($x=\frac{f_y(A_s-A^,_s)}{f_{cm}b}=\frac{ 290.\times(      2.3- 430148.5)}{10.0\times 273}<2a^,=1542mm$\\[9pt])",
                      R"($x<2a^,$(受压区高度不为正)\\[9pt])"},
             // (the beam without stirrups is asked about, not called an error)
             .warnings = {"箍筋肢数确实是 0 （无箍筋）吗？"},
             .absent = "-45693"}));

// The existing beam's summary on the way (the kernel of every beam type):
// a root below zero is named as the branch x < 2a', in every status line.
// 809 from its fill seed with b 9999 and a' 969 in a beam of h 1000 (a = 0:
// h0 - a' = 31 mm), a root of 300 x (942.0 - 13525.0)/(1 x 14.3 x 9999) =
// -26.4 mm against 2a' = 1938 mm; and 801 from its fill seed with A's
// 19525.9 mm2 (x = -162.8 mm in the first loading's closing line).
TEST(SoundAnswersStatus, NoStatusLineShowsADepthBelowZero) {
  struct Case {
    int code;
    const char* script;
    const char* branch;  // the status line that names the branch
  };
  const Case cases[] = {
      {809, "choose 1036 3\nchoose 1037 3\nchoose 1039 5\nset 1090 9999\nset 1042 0\nset 1119 969\nset 1120 1000\n"
            "set 1015 13525.0068\n",
       "x<2a\"=1938.00mm, 对受压钢筋合力点取矩"},
      {801, "choose 1036 2\nchoose 1052 2\ncheck 1060 0\nset 1089 1941\nset 1007 3866.0249\nset 1015 19525.8594\n"
            "set 1042 712\n",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    qov::e2e::Session s;
    const auto [input, seed] = qov::e2e::calculated_case(c.code);
    ASSERT_FALSE(input.empty());
    s.put_bytes(input, seed);
    s.open(c.code).set(1029, "Z1").script(c.script).press(qov::shell::find_type(c.code)->calc_button);
    const qov::e2e::Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    bool named = c.branch == nullptr;
    for (const std::string& line : r.statuses()) {
      EXPECT_EQ(line.find("x=-"), std::string::npos) << line;
      EXPECT_EQ(line.find("x= -"), std::string::npos) << line;
      named = named || line == c.branch;
    }
    EXPECT_TRUE(named) << r.trace;
  }
}

}  // namespace
