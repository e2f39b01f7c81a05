// The shear clauses' own conditions, end to end: the superposition of a
// jacketed column (GB50010-2010 6.3.12), the shear-span range of a column's
// concrete term, the floor under tension, the member shear of a composite
// beam (GB50010-2010 H.0.3 with H.0.4) and the reach of a sagging tie
// (GB50367-2013 7.2.4). Each case is a member an engineer meets, entered as a
// user would; the numbers are worked out by hand in the comments, and every
// book is typeset.
#include <gtest/gtest.h>

#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class ShearClauses : public ::testing::TestWithParam<Case> {};

TEST_P(ShearClauses, ClauseApplied) { qov::e2e::expect_printable(GetParam(), "e2e-shear-clauses"); }

// A column 400 x 400, a 40 (h10 360), C25 (fc 11.9, ft 1.27), HPB300
// stirrups 2 x 8 mm at 200, Hn 3000, N 1200 kN, jacketed to 600 x 600 with
// C30 (ft2 1.43), HPB300 new stirrups, dN 300 kN:
//   lambda1 = 3000/720 = 4.17 -> 3; 0.3 fc A = 571200 < N
//   Vu0 = 1.75/4 x 1.27 x 400 x 360 + 0.07 x 571200 + 270 x 100.6 x 360/200
//       = 80010 + 39984 + 48892 = 168.89 kN
//   Ac = 600 x 600 - 400 x 400 = 200000; h20 = 560, lambda2 = 3000/1120 = 2.679
//   jacket concrete 1.75/3.679 x 0.7 x 1.43 x 200000 = 95241; N alone is
//   beyond 0.3 fc1 A0 = 571200 of the existing column, so the increment dN
//   counts nothing (GB50010-2010 6.3.12 on the old concrete; it counted
//   0.07 dN = 21000)
#define kJacket                                                                                  \
  "set 1089 400\nset 1119 400\nset 1090 600\nset 1120 600\nset 1057 40\nset 1059 40\n"           \
  "set 1042 3000\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\n"  \
  "set 1086 2\nchoose 1074 12\nset 1017 1200\nset 1019 300\n"

INSTANTIATE_TEST_SUITE_P(
    Cases, ShearClauses,
    ::testing::Values(
        // 113 for V = 600 kN on the existing column's own Vu0:
        //   Asv2/s2 = (600000 - 168886 - 95241 - 0)/(0.9 x 270 x 560)
        //           = 335873/136080 = 2.468 mm2/mm
        Case{.what = "113 jacket stirrups on the existing column's Vu0",
             .code = 113,
             .script = kJacket "set 1021 600",
             .status = "混凝土围套加固柱须配置箍筋Asv2/s2=2.468mm",
             .book = {R"(原柱部分取原柱的受剪承载力$V_{u1}=V_{u0}=   168.89kN$\\[9pt])",
                      R"(加固增加的轴力受$N+\Delta N\leq0.3f_cA$限制，$N\geq0.3f_cA=0.3\times11.9\times 400\times 400=    571200.N$，取$\Delta N=0$\\[9pt])",
                      R"(\indent$=\frac{   431114.-\frac{1.75}{ 2.68+1.0}\times0.7\times1.43\times   200000.-0.07\times       0.}{ 0.90\times270.\times 560}=  2.468mm^2/mm$\\[9pt])"}},
        // 114 with what 113 asked for, rounded up to phi16 @160 (2 x 201.1/160
        // = 2.513 mm2/mm): the jacket counted once, the core at its own ft:
        //   Vu = 168.89 + 95.24 + 0.9 x 270 x 402.2 x 560/160 + 0
        //      = 168.89 + 95.24 + 342.07 = 606.20 kN
        //   = 600 + 0.9 x 270 x (2.513 - 2.468) x 560 (the rounding).
        Case{.what = "114 check of 113's stirrups gives its load back",
             .code = 114,
             .script = kJacket "choose 1061 7\nchoose 1076 8",
             .result = {" 原柱部分取原柱的受剪承载力Vu1=Vu0=   168.89kN",
                        " 加固后柱的受剪承载力取[V]和Vcal2的较小值Vu=   606.20kN"},
             .status = "加固后柱受剪承载力Vu=606.20kN"},
        // 121, a circle D1 500 -> D2 700 (C25 -> C30), stirrups 2 x 8 mm at
        // 200, new stirrups 2 x 10 mm (157.0) at 150, Hn 3000, N 1500 kN,
        // dN 300 kN: b1 = 0.88 x 500 = 440, h10 = 400, lambda1 3.75 -> 3;
        //   0.3 fc A1 = 0.3 x 11.9 x 196350 = 700969 < N
        //   Vu0 = 1.75/4 x 1.27 x 440 x 400 + 0.07 x 700969 + 270 x 100.6 x 400/200
        //       = 97790 + 49068 + 54324 = 201.18 kN
        //   Ac = 0.7854 x (700^2 - 500^2) = 188496; h20 = 560, lambda2 2.679
        //   N alone is beyond 0.3 fc1 A1, so dN counts nothing (it counted 21.00):
        //   Vu = 201.18 + 1.75/3.679 x 0.7 x 1.43 x 188496 + 0.9 x 270 x 157.0
        //        x 560/150 + 0 = 201.18 + 89.76 + 142.43 = 433.37 kN
        //   (591.26 with the core counted again at ft2 over the whole circle)
        Case{.what = "121 ring counted once",
             .code = 121,
             .script = "set 1119 500\nset 1120 700\nset 1057 40\nset 1059 40\nset 1042 3000\n"
                       "choose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\n"
                       "set 1086 2\nchoose 1074 12\nchoose 1061 4\nchoose 1076 7\nset 1017 1500\n"
                       "set 1019 300",
             .result = {" 原柱部分取原柱的受剪承载力Vu1=Vu0=   201.18kN",
                        " 加固后柱的受剪承载力取[V]和Vcal2的较小值Vu=   433.37kN"},
             .status = "加固后柱受剪承载力Vu=433.37kN"},
        // 1201, a class A captive column 400 x 500, a 40 (h0 460), C20 (fck
        // 13.5), fyk 335 bars 942 each face, stirrups fyvk 235 d8 2 legs at
        // 100, Hn 600 (held by a sill wall), N 800 kN:
        //   lambda = 600/920 = 0.65, taken as 1 as in the seismic column
        //   formula the appraisal takes over (and 1205 for the same term):
        //   Vc = 0.16/(1 + 1.5) x 13.5 x 400 x 460 = 158.98 kN
        //   Vcy2 = 158.98 + 0.056 x 800 + 235 x 100.6 x 460/100 = 158.98 + 44.80
        //        + 108.75 = 312.53 kN < Vcy1 = 930.7 kN (338.22 with lambda 0.65)
        Case{.what = "1201 short column lambda held at 1",
             .code = 1201,
             .script = "set 1086 400\nset 1089 500\nset 1042 40\nchoose 1035 8\nchoose 1036 3\n"
                       "choose 1037 1\nchoose 1039 3\nset 1057 2\nchoose 1052 1\nset 1007 800\n"
                       "set 1015 942\nset 1059 600",
             .result = {" λ=Hn/(2h0)=  0.65<1, 取λ=1",
                        " Vcy2=(Vc+Vn+Vs)=(   158.98+    44.80+   108.75)=   312.52kN"},
             .status = "Vcy取Vcy1和Vcy2较小者，Vcy=312.5kN",
             .book = {R"($\lambda=\frac{H_n}{2h_0}=\frac{   600}{2\times 460}=  0.65<1$,\ 取$\lambda=1$\\[9pt])"}},
        // 1205, a class B column 400 x 400, a 40 (h0 360), C20 (fc 10.0),
        // stirrups fyv 210 d8 4 legs (201.2) at 100, Hn 3000, tension 400 kN:
        //   seismic: (Vc + Vn + Vs)/0.85 = (51.20 - 80.00 + 152.11)/0.85
        //   = 145.07 kN falls below the stirrups' term, which bounds it divided
        //   by the same gamma_Ra: 210 x 201.2 x 360/100/0.85 = 152.11/0.85
        //   = 178.95 kN (152.11 undivided).
        Case{.what = "1205 tension floor divided by gamma_Ra",
             .code = 1205,
             .script = "set 1089 400\nset 1119 400\nset 1042 40\nchoose 1035 8\nchoose 1036 1\n"
                       "set 1059 3000\nchoose 1039 3\nset 1057 4\nset 1086 100\nset 1015 -400\n"
                       "choose 1040 2",
             .result = {" 公式右端小于FyvAsvh0/(s×γRa)=   178.95kN, 取此值做为抗力值",
                        " Vu取[Vy]和计算值VcalE的较小者，即Vu=   178.95kN"},
             .status = "静载下Vu=190.13, 地震下Vu=178.95kN",
             .book = {R"(公式右端小于$f_{yv}A_{sv}h_0/(s\gamma_{Ra})=   178.95kN$,\ 取此值做为抗力值\\[9pt])"}},
        // 119, a beam 250 x 500, C25 (ft 1.27), 1520 mm2 HRB400 at a 40,
        // stirrups 2 x 8 mm HPB300 at 200, a 120 mm C30 layer on top (h0 580):
        //   the joint (H.0.4): 1.2 x 1.27 x 250 x 580 + 0.85 x 270 x 100.6/200
        //     x 580 = 287.93 kN
        //   the composite beam (H.0.3 by 6.3.4, the lower grade C25):
        //     0.7 x 1.27 x 250 x 580 + 270 x 100.6/200 x 580 = 128.90 + 78.77
        //     = 207.67 kN, the smaller: Vu = 207.7 kN (287.9 from the joint alone)
        Case{.what = "119 member shear of the composite beam",
             .code = 119,
             .script = "set 1042 250\nset 1057 500\nset 1059 120\nset 1086 40\nset 1089 0\n"
                       "choose 1035 13\nchoose 1036 4\nchoose 1037 2\nchoose 1040 3\nchoose 1051 4\n"
                       "set 1007 1520\nset 1015 0\nchoose 1054 3\nset 1119 2\nchoose 1074 12",
             .result = {" =1.2×1.27× 250× 580+0.85×270.× 580× 2×  50.3/ 200=  287.93kN",
                        " Vu取截面限制条件、叠合面和斜截面受剪承载力三者较小值=  207.67kN(斜截面受剪承载力),ρsv=0.201%"},
             .status = "x=176.7mm, 加固后梁Mu=269.0kN·m；Vu=207.7kN",
             .book = {R"(叠合梁斜截面受剪承载力，由GB50010-2010第H.0.3条按式(6.3.4-2)，混凝土取C25\\[9pt])"}},
        // 304, a beam 250 x 600, a 40 (h0 560), C30, HPB300 stirrups 2 x 8 mm
        // at 200, a point load 2400 mm from the support; the tie (2 strands
        // 1860, 280 mm2, level 0.60, ap 50, anchorage 450 above the soffit)
        // inclined over L = 1600 mm:
        //   lambda = 2400/560 = 4.3 -> 3: Vb0 = 1.75/4 x 1.43 x 250 x 560 + 270
        //     x 100.6 x 560/200 = 87.59 + 76.05 = 163.64 kN
        //   the sections between the strut (1600) and the load (2400) carry
        //   the same shear with no vertical component of the tie: Vu = Vb0
        //   = 163.64 kN (234.48 with Vbp = 70.84 kN over the whole span).
        Case{.what = "304 point load beyond the strut",
             .code = 304,
             .script = "set 1057 250\nset 1121 600\nset 1042 40\nset 1059 0\nset 1122 0\n"
                       "choose 1035 14\nchoose 1036 2\nset 1090 2\nchoose 1039 3\nchoose 1052 12\n"
                       "check 1060 1\nset 1120 2400\nchoose 1037 8\nset 1021 0.60\nset 1089 50\n"
                       "set 1023 280\nset 1086 450\nset 1119 1600",
             .result = {" 集中力至支座距离Lds= 2400mm>L= 1600mm, 斜段以外至集中力之间的截面无拉杆竖向分力，取Vu=Vb0=   163641.N"},
             .status = "Vb0=163.64kN,[V]=500.50kN,加固后Vu=163.64kN"},
        // 304 under general load, anchorage a_b = 500 mm: the calculation takes
        // it as the height above the soffit (hp = a_b + ap = 550 mm over L =
        // 2000: alpha = 15.4 deg, Vbp = 68.2 kN, Vu = 297.83 kN), and the book
        // names it so.
        Case{.what = "304 anchorage height named as computed",
             .code = 304,
             .script = "set 1057 250\nset 1121 600\nset 1042 40\nset 1059 0\nset 1122 0\n"
                       "choose 1035 14\nchoose 1036 2\nset 1090 2\nchoose 1039 3\nchoose 1052 9\n"
                       "choose 1037 8\nset 1021 0.65\nset 1089 50\nset 1023 280\nset 1086 500\n"
                       "set 1119 2000",
             .status = "Vb0=229.61kN,[V]=500.50kN,加固后Vu=297.83kN",
             .book = {R"(\>梁端预应力钢筋锚固点至梁底的距离：\ $a_b= 500mm$\\)",
                      R"(预应力筋倾斜段高度差$h_p=a_b+a_p= 500+(    50)= 550mm$\\[9pt])"},
             .absent = "至梁顶"}));

}  // namespace
