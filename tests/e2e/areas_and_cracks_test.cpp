// Required areas, crack widths and existing capacities that the engineering
// cannot give as negative numbers: a required area of zero or less reads
// "按构造...", a compression zone beyond xi_b h0 stops as the check of the
// same member does, bars not in tension under the load do not crack, and an
// existing column whose eccentricity falls short of ea carries no moment
// (not the demand's). Each case starts from the type's defaults or the fill
// fuzzer's seed with the fields of the case typed over it; the numbers are
// worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class AreasAndCracks : public ::testing::TestWithParam<Case> {};

TEST_P(AreasAndCracks, NoNegativeAreaCrackOrCapacityAsTheResult) {
  qov::e2e::expect_printable(GetParam(), "e2e-areas-and-cracks");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AreasAndCracks,
    ::testing::Values(
        // 407 (defaults: 250 x 600, a = 30, h0 = 570, V = 300 kN, d = 6,
        // HPB300 fyv = 270) seismic, class C, C16 (fc = 7.7), 18 legs at
        // s = 58: Asv = 18 x 28.3 = 509.4 mm2, Vs = 270 x 509.4 x 570 / 58 =
        // 1351.67 kN, Vb0 = (56.74 + 1351.67) / 0.85 = 1656.95 kN >= V; the
        // limit [V] = 0.15 x 7.7 x 250 x 570 / 0.85 = 193.13 kN < V fails,
        // and is said before any strip is sized: no ratio (the formula's
        // 0.85 (300000 - 1656950) / (0.8 x 215 x 0.92 x 600) = -12.148 mm),
        // no detailing above the verdict.
        Case{.what = "407 section limit failed before the strips",
             .code = 407,
             .script = "check 1103 1\nchoose 1040 3\nchoose 1035 8\ncheck 1060 0\nset 1059 18\nset 1119 58\n"
                       "set 1057 4",
             .result = {" 加固后受剪承载力不满足剪压比要求",
                        " Vcs= 1656.9kN,V≥[V]=   193.13kN,不满足剪压比要求"},
             .status = "Vcs=1656.9kN,V≥[V]=193.13kN,不满足剪压比要求",
             .absent = "Ab,sp/ssp="},
        // 512 (defaults: C18 fc = 8.64, HPB300 fy = 270, carbon I ff = 2300)
        // 300 x 600, a = 3, As0 = 12000, A's0 = 200 mm2, N = 100 kN, M = 500
        // kN m: e0 = 5000, e = 5000 - 300 + 3 = 4703 mm; the existing check
        // finds xi = 2.063 > xi_b and Nu = 87.38 kN < N. Moments about the
        // sheet: R = 1 - 2 (100000 x 4700 + 270 x 12000 x 3 - 270 x 200 x 597)
        // / (8.64 x 300 x 600^2) = 1 - 2 x 447482000 / 933120000 = 0.04089,
        // x = 600 (1 - 0.20221) = 478.7 mm > xi_b h0 = 0.576 x 597 = 343.9 mm:
        // the bars do not yield (the formula's Af was -802.3 mm2).
        Case{.what = "512 compression zone beyond xi_b h0",
             .code = 512,
             .script = "set 1057 3\nset 1086 300\nset 1089 600\nset 1007 12000\nset 1019 200\nset 1015 100\n"
                       "set 1017 500",
             .result = {" 大偏拉e0=  5000.0mm;Nu=  87.38kN＜N不满足。",
                        " 偏心距e=e0-h/2+a=   5000.0- 600/2+   3=   4703.0mm",
                        " X＞ξb×h0=0.576×  597.0=  343.9mm不符合要求"},
             .status = "X＞ξb×h0=0.576×  597.0=343.9mm不符合要求",
             .book = {R"($=  478.7mm$\\[9pt])", R"($x>\xi_bh_0=0.576\times  597.0=  343.9mm$不符合要求\\[9pt])"},
             .absent = "Af="},
        // 510 (defaults: 250 x 400, a = 40, h0 = 360, C18 fc = 8.64, fy = 270,
        // As0 = A's0 = 804 mm2, lc = 3000, carbon I ff = 2300) with N = 100
        // kN, Mm = 85, Mn = 0: the existing column carries Mu0 = 83.47 kN m <
        // 85. e0 = 850, ei = 870, e = 870 + 200 - 40 = 1030 mm;
        // M' = 2 (100000 x 1070 - 270 x 804 x 320) / (8.64 x 250 x 400^2)
        //    = 2 x 37534400 / 345600000 = 0.2172, x = 400 (1 - 0.88475) =
        // 46.1 mm < 2a' = 80: moments about the compression bars, e' = 870 -
        // 200 + 40 = 710 mm, Af = (100000 x 710 - 270 x 804 x 320) / (2300 x
        // 360) = 1534400 / 828000 = 1.9 mm2 (the force balance with yielding
        // compression bars gave (8.64 x 250 x 46.1 - 100000) / 2300 = -0.2).
        Case{.what = "510 compression bars short of yield",
             .code = 510,
             .script = "set 1015 100\nset 1017 85\nset 1019 0",
             .result = {" Mm0=Mu=       83.47kN·m", " x=   46.1mm<2a\"= 80mm", " 依照GB50010-2010第6.2.14条",
                        " 偏心距e\"=ei-h/2+a=    870.0- 400/2+  40=    710.0mm",
                        " Af=[Ne\"-Fy0×As0×(h0-a\")]/[Ff×(h-a)]",
                        " 大偏心受压, 所需纤维复合材截面积Af=      1.9mm^2"},
             .status = "大偏心受压, 所需纤维复合材截面积Af=1.9mm^2"},
        // 522: the plate's prestress leaves the bars in
        // compression under Mk, sigma_sk = -170.6 N/mm2 (psi by the formula
        // 1.1 - 0.65 x 1.78 / (0.01 x -170.6) = 1.7066): no crack, and the
        // uncracked stiffness Bs = 0.85 Ec I0.
        Case{.what = "522 bars in compression do not crack",
             .code = 522,
             .script = "choose 1037 1\nset 1123 4\nset 1046 13.56\nset 1119 2\nset 1023 0.66\nset 1125 3\n"
                       "set 1057 999\nset 1007 252.2\nset 1121 1406",
             .result = {" 矩形截面γ\"f=0", " σsk≤0, 受拉钢筋未受拉, 不出现裂缝"},
             .book = {R"($\sigma_{sk}\leq0$,\ 受拉钢筋未受拉,\ 不出现裂缝\\[9pt])", R"(加固后挠度计算\\[9pt])"},
             .absent = "Wmax="},
        // 805 (defaults: C18 fc = 8.64, HPB300 fy = 270, xi_b = 0.576) 1000 x
        // 60, a = 5, h0 = 55, As0 = A's0 = 10 mm2, lc = 500 (lc/i = 500 /
        // 17.34 = 28.8 <= 34: no own deflection), N = 215 kN, Mm = 30, Mn = 0:
        // x = 215000 / (8.64 x 1000) = 24.9 mm, within 2a = 10 .. xi_b h0 =
        // 31.7; e = [8.64 x 1000 x 24.9 x (55 - 12.44) + 270 x 10 x 50] / 215000
        //   = (9155000 + 135000) / 215000 = 43.2 mm, e0 = 43.2 + 5 - 30 - 20 =
        // -1.8 < 0: the section carries no more than ea, Mu0 = 0 (it was
        // N (e0 + ea) = 215 x 0.1595 = 34.30 kN m of the demand, "不必加固").
        Case{.what = "805 existing column short of ea carries no moment",
             .code = 805,
             .script = "set 1119 1000\nset 1090 60\nset 1057 5\nset 1007 10\nset 1015 215\nset 1017 30\n"
                       "set 1021 0\nset 1042 500",
             .result = {" Mu=N×e0u=  215000.×      0.0=             0.=        0.00kN·m"},
             .book = {R"(偏心距再减去$e_a=  20.0mm$,\ 建议按轴压计算,\ 取$e_{0u}=0$\\[9pt])", R"(二、柱压弯承载力加固设计\\[9pt])"},
             .absent = "不必加固"},
        // 805 (defaults 400 x 600) with a = a' = 350 > h/2 = 300: the two bar
        // layers change sides and h0 - a' = 250 - 350 = -100 mm is no lever.
        // With N = 50 kN, Mm = 20, Mn = 10, As0 = 1000: x = 50000 / (8.64 x
        // 400) = 14.5 <= 2a, e' = 270 x 1000 x (-100) / 50000 = -540, ei =
        // -540 + 300 - 350 = -590 mm, and the existing column was said to
        // carry Mu0 = 50 x (-0.590) = -29.50 kN m (-88.50 with a = 450 over lc
        // = 999999). Refused at "计算"; lc keeps its range (0 .. 999999, I6 in
        // the file, I7 in the records): a column of a kilometre has an end
        // moment capacity of 0 by eta_ns, which is what the method says.
        Case{.what = "805 a beyond h/2 refused",
             .code = 805,
             .script = "set 1057 350\nset 1007 1000\nset 1015 50\nset 1017 20\nset 1021 10\nset 1042 999999",
             .refused = "a=a'应小于h/2！"},
        // 804 (defaults: 300 x 400, tm = 25, M35 fmc = 16.7) with A's =
        // 1256, N0 = 300 kN, A'se = 0 and a cover c = 150: R' = 0.5 sqrt((400
        // - 300)^2 + 300^2) = 158.1, R = 183.1 mm, 3.14 x 183.1^2 = 105273 <
        // b h = 120000: the circle lies inside the section, and the mortar's
        // "area" of -14727 mm2 gave N2 = 0.3 x 16.7 x (-14727) = -73.72 kN.
        // Refused at "计算".
        Case{.what = "804 circle inside the section refused",
             .code = 804,
             .script = "set 1007 1256\nset 1015 300\nset 1017 0\nset 1119 150",
             .refused = "保护层c过大或砂浆厚tm过小，加固后圆截面面积3.14R^2不大于bh+A'se ！"},
        // 804 as above with c = 30 (the default): 2R' = sqrt(340^2 + 300^2) =
        // sqrt(205600) = 453.4, R = 226.72 + 25 = 251.72 mm, 3.14 x 251.72^2 =
        // 198958 > 120000: N2 = 0.3 x 1 x 16.7 x 78958 = 395.6 kN.
        Case{.what = "804 circle round the section",
             .code = 804,
             .script = "set 1007 1256\nset 1015 300\nset 1017 0",
             .result = {" 矩形截面外截圆直径D=  453.4mm, 外截圆周长=     1424.mm",
                        " N2=k×μ×(F\"ye×A\"se+Fmc×(3.14×R^2-b×h-A\"se))=     395.55kN"}},
        // 519 (seed: h = 400, C30 Ec = 30000, ftk = 2.01, Mk = 80.50 kN m,
        // l = 4000) made 1159 wide, repeated loads: I = 1159 x 400^3 / 12 =
        // 6.18e9 mm4 (its flange, narrower than that, taken out: the
        // rectangle it was calculated as), W = 30.91e6 mm3; sigma_ck - sigma_pc = 2.60 - 0.18 =
        // 2.42 > ftk: cracked, but Mcr = (0.18 + 1.55 x 2.01) x 30.91e6 =
        // 101.85 kN m > Mk: kappa_cr = 1.265, taken 1.0 (it gave Bs =
        // 0.85 Ec I / (1.265 - 0.265 x 13.657) = -66.89e12 and f = -2.006 mm).
        // Bs = 0.85 x 30000 x 6.18e9 = 157.62e12; the long-term stiffness with
        // Mq = Mk (the dialog has none), theta = 2.0: B = Bs / 2 = 78.812e12,
        // f = 5 x 80.5e6 x 4000^2 / (48 x 78.812e12) = 1.702 mm = l / 2349.7.
        Case{.what = "519 kappa_cr held to 1.0",
             .code = 519, .seed = true,
             .script = "check 1060 1\nset 1042 1159\nset 1089 0\nset 1122 0",
             .result = {" Mk=  80.50kN·m;Wmax=1.5ψσsk(1.9Cs+0.08deq/ρte)/Es=   0.3692mm", " κcr>1.0, 取 κcr=1.0",
                        " 长期刚度B=Mk×Bs/[Mq(θ-1)+Mk]= 78.812×10^12N·mm^2",
                        " 加固后简支梁挠度f=5Mk×Lo×Lo/(48B)=    1.702mm=Lo/   2349.7",
                        " 梁裂缝Wmax=   0.369mm,简支梁挠度f=  1.70mm"},
             .status = "梁裂缝Wmax=0.369mm,简支梁挠度f=1.70mm",
             .book = {R"($\kappa_{cr}=M_{cr}/M_k=     101.849/  80.50=  1.265$\\[9pt])", R"($\kappa_{cr}>1.0$,\ 取$\kappa_{cr}=1.0$\\[9pt])"}},
        // 405 (seed: 250 x 600, a = 40, h0 = 560, C20 fc = 9.6, fy = 270,
        // As0 = 1473 mm2, M = 200 kN m; Q235 fsp = 215): x0 = 270 x 1473 /
        // (9.6 x 250) = 165.7 mm, Mu0 = 9.6 x 250 x 165.71 x (560 - 82.86) =
        // 189.76 kN m < M (5.4 % more). With a compression plate A'sp = 400
        // mm2 on the top face, moments about the tension plate: 1200 x^2 -
        // 1440000 x + (200e6 + 270 x 1473 x 40 - 215 x 400 x 600) = 0, C =
        // 164308400, x = (1440000 - 1133543) / 2400 = 127.7 mm; the force
        // balance Asp = (9.6 x 250 x 127.7 - 397710 + 215 x 400) / 215 =
        // -5254 / 215 = -24.4 mm2: the top plate carries the rest of M, the
        // tension plate is detailed.
        Case{.what = "405 tension plate detailed",
             .code = 405, .seed = true,
             .script = "radio 1115\nset 1021 400",
             .result = {" A=  1200.0, B=  -1440000.0, C=    164308400., x=   127.7mm",
                        " 计算所需粘钢截面积Asp≤0, 按构造粘贴钢板。"},
             .status = "Mu0=189.8kN·m,提高  5.4%,计算所需粘钢截面积Asp≤0, 按构造粘贴钢板。",
             .absent = "受拉钢板或角钢Asp="}));

}  // namespace
