// The external-prestressing, P-SWR and mortar-layer types at the edges of
// what their engineering gives: a tie or strut stressed beyond its steel's
// strength, a tie that falls toward the support and bars that reach past the
// effective depth are refused at "计算"; a capacity of zero or less stops
// without a value; a required area of zero or less reads "按构造"; a value
// beyond its record's columns is printed in full; the transformed section
// of 301 counts the bars by their own modulus. Each case starts from the
// type's defaults with its fields typed over them; the numbers are worked
// out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrestressBounds : public ::testing::TestWithParam<Case> {};

TEST_P(PrestressBounds, RefuseTheImpossibleAndNameNoImpossibleResult) {
  qov::e2e::expect_printable(GetParam(), "e2e-prestress-bounds");
}

const char* const kRefused = "输入数据有误，或超出软件能力！";

// 306, a frame column 170 x 1085 (a 45, h0 1040), l0 12650, C30 (fc 14.3),
// HPB235 bars (fy 210, xi_b = 0.8 / (1 + 210 / (210000 x 0.0033)) = 0.614)
// of As0 = A's0 = 1783.9 mm2, N 448.07 kN, Mm 206.92 and Mn 26.20 kN m, a
// strut of two Q235 L70x7 (Ap = 2 x 942 = 1884 mm2, i = 21.4 mm, f'py =
// 215) tensioned laterally; sigma'p typed after it.
#define k306                                                                                       \
  "choose 1035 14\nchoose 1036 1\nchoose 1037 1\nchoose 1039 18\nset 1019 26.20\nset 1042 12650\n" \
  "set 1089 1085\nset 1086 170\nset 1015 448.07\nset 1007 1783.9\nset 1017 206.92\nset 1057 45\n"

// 304 from its defaults (200 x 700, a 40: h0 660; 2 legs of 6 mm at 100 of
// HPB300, fyv 270, Asv = 2 x 28.3 = 56.6 mm2; a_b 400, a_p 50, L 1000) as
// a rectangle in C30 (fc 14.3, ft 1.43) with Ap = 500 mm2 of the 1860
// strand:
//   Vb0 = 0.7 x 1.43 x 200 x 660 + 270 x 56.6 x 660 / 100
//       = 132132 + 100861 = 232993 N,
//   [V] = 0.25 x 1.0 x 14.3 x 200 x 660 = 471900 N.
#define k304 "set 1122 0\nchoose 1035 14\nset 1023 500\nchoose 1037 8\n"

INSTANTIATE_TEST_SUITE_P(
    Cases, PrestressBounds,
    ::testing::Values(
        // ---- 304: the tie's prestress and its inclination ----
        // Level 5: sigma_con = 5 x 1860 = 9300 N/mm2, five times what the
        // strand can take before it breaks.
        Case{.what = "304 level 5 refused",
             .code = 304,
             .script = k304 "set 1021 5",
             .result = {kRefused},
             .status = kRefused,
             .refused = "预应力程度不能大于 1 (σcon不能超过预应力筋强度) ！"},
        // a_b 0 with a_p -999: hp = 0 - 999 = -999 mm, the tie falls toward
        // the support (sin(alpha) = -0.707: Vbp = 0.8 x 1767 x 500 x -0.707
        // = -499700 N, Vu = 232993 - 499700 < 0 before the refusal).
        Case{.what = "304 tie falling toward the support refused",
             .code = 304,
             .script = k304 "set 1089 -999\nset 1086 0\nset 1021 1",
             .result = {kRefused},
             .status = kRefused,
             .refused = "锚固点高度不能低于跨中预应力筋！"},
        // The bounds themselves are accepted: level 1.00 (sigma_con = 1860,
        // sigma_p = 1860 - 0.05 x 1860 = 1767 N/mm2) with a_b 400, a_p -400:
        // hp = 0, alpha = 0, Vbp = 0, Vu = Vb0 = 232993 N.
        Case{.what = "304 level 1 with a level tie",
             .code = 304,
             .script = k304 "set 1089 -400\nset 1021 1",
             .result = {" 预应力筋应力值σp=σcon-σl=1860.0- 93.00=1767.0N/mm^2",
                        " 预应力筋倾斜段高度差hp=ab+ap= 400+(  -400)=   0mm",
                        " 加固后，梁总的受剪承载力Vu=Vb0+Vbp=   232993.+        0.=   232993.N"},
             .status = "Vb0=232.99kN,[V]=471.90kN,加固后Vu=232.99kN",
             .book = {R"($V_{u}=V_{b0}+V_{bp}=   232993.+        0.=   232993.N$\\[9pt])"}},
        // Level 1.00 with the default a_p 50: hp = 450, alpha =
        // arctan(450 / 1000) = 24.2 deg, sin = 0.45 / 1.09659 = 0.41036;
        //   Vbp = 0.8 x 1767 x 500 x 0.41036 = 290044 N (290046 in single
        //   precision), Vu = 232993 + 290046 = 523039 > [V]: Vu = 471900 N.
        Case{.what = "304 level 1 up to the section limit",
             .code = 304,
             .script = k304 "set 1021 1",
             .result = {" Vbp=0.8×σp×Ap×sin(α)=0.8× 1767.0×  500.0×sin(  24.23°)=   290046.N",
                        " 加固后，梁总的受剪承载力不能超过截面限制值，取Vu=[V]=   471900.N"},
             .status = "Vb0=232.99kN,[V]=471.90kN,加固后Vu=471.90kN"},

        // ---- 301-303: the level of dialog 107 ----
        // 301 (defaults, C30, As0 1000, no compression bars) at level 1.01: sigma_con = 1.01 f_ptk.
        Case{.what = "301 level 1.01 refused",
             .code = 301,
             .script = "choose 1035 14\nset 1057 0\nset 1007 1000\nset 1019 100\nset 1021 1.01",
             .result = {kRefused},
             .status = kRefused,
             .refused = "预应力程度不能大于 1 (σcon不能超过预应力筋强度) ！"},
        // 302's tie of HRB500 bars at level 1.5: 1.5 x 500 = 750 N/mm2 in a
        // bar that yields at 500.
        Case{.what = "302 level 1.5 refused",
             .code = 302,
             .script = "choose 1035 14\nset 1057 0\nset 1007 1000\nset 1019 100\nset 1021 1.5",
             .result = {kRefused},
             .status = kRefused,
             .refused = "预应力程度不能大于 1 (σcon不能超过预应力筋强度) ！"},

        // ---- 302: the moment left to the tie, in full ----
        // 300 x 4000, a = a' = 40 (h0 3960), C30 (fc 14.3), HRB400 (fy 360),
        // As0 = A's0 = 99999 mm2, M = 0:
        //   x = 360 x (99999 - 99999) / (14.3 x 300) = 0 < 2a' = 80: about
        //   the compression bars, Mu0 = 360 x 99999 x (3960 - 40)
        //   = 141 118 588 800 N mm = 141 118.6 kN m;
        //   y'0 = 0.5 x 2a' = 40, Delta M = 0 - 360 x 99999 x (3960 - 40)
        //   = -141 118.59 kN m (ten columns: beyond F9.2), then M <= Mu0.
        Case{.what = "302 Delta M of -141118.59 kN m",
             .code = 302,
             .script = "set 1119 300\nset 1123 4000\nset 1042 40\nset 1057 40\nset 1059 0\nset 1125 0\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 99999\nset 1015 99999\nset 1019 0",
             .result = {" 原梁能承担弯矩 Mu0=    141118.6kN·m",
                        " △M=M-Fy0×As0×(h0-y'0)=     0.00-360.×99999.0×(3960-   40.0)/10^6=-141118.59kN·m",
                        " 原梁能承担弯矩 Mu0=    141118.6kN·m>作用弯矩，不必加固！"},
             .status = "原梁能承担弯矩 Mu=141118.6kN·m>作用弯矩，不必加固！"},

        // 303, one strut, h 9999, C35 (fc 16.7), HRB500 (fy 435), As0 1.53 and
        // A's0 89364.2 mm2, a tie of Ap 42.26 mm2 at sigma_pu = 296.3 N/mm2:
        // the mid-span depth's numerator 296.3 x 42.26 + 435 x 1.53 - 435 x
        // 89364.2 = -38.86e6 N < 0: the compression bars balance the tension
        // alone, no zone (it printed x = -3878.7 mm); within 0.85 xi_b h0.
        Case{.what = "303 mid-span depth below zero",
             .code = 303,
             .script = "choose 1035 19\nchoose 1036 5\nchoose 1039 1\nset 1123 9999\nset 1042 2\nset 1125 999\n"
                       "set 1007 1.52725422\nset 1015 89364.2344\nset 1019 87.8578339\nset 1048 0.0147059923\n"
                       "set 1023 42.256237\nset 1122 7\nset 1052 7.04683113\nset 1027 0.734771073",
             .result = {" 跨中截面x=(σpu×Ap+Fy0×As0-F\"y0×A\"s0)/(α1×Fc0×b)≤0<0.85ξb×h0= 4021.6mm"},
             .absent = "-3878.7"},

        // ---- 301: the modular ratio of its transformed section ----
        // 250 x 640, a 40 (h0 600), a_p 200, C30 (fc 14.3, Ec 30000), HRB400
        // (fy 360, Es 200000), As0 1140, A's0 0, strand 1860 at level 0.55
        // (sigma_pe = 1023.0), one strut at mid-span, l0 7200, M 289.49:
        //   x0 = 360 x 1140 / (14.3 x 250) = 114.80 mm,
        //   Mu0 = 3575 x 114.80 x (600 - 57.40) = 222.68 kN m;
        //   alpha_E = 200000 / 30000 = 6.667, the bars' block
        //   (6.667 - 1) x 1140 = 6460 mm2 = 0.006460 m2, A0 = 0.16646 m2,
        //   y0 = (0.16 x 320 + 0.00646 x 40) / 0.16646 = 309.1 mm;
        //   alpha = arctan(840 / 3600) = 0.229 rad, cos = 0.97387;
        //   at the design stress sigma_p = 1023.0 + 100 = 1123.0,
        //   Ap = 66.81e6 / [(309.1 + 200) x 1123.0 x 0.97387] = 120.0 mm2,
        //   2 strands of 12.9 (169.6 mm2): sigma_pt = 0.05 x 1023 + 1023 x
        //   120.0 / 169.6 = 51.15 + 723.7 = 774.9 N/mm2.
        Case{.what = "301 alpha_E of the bars' modulus",
             .code = 301,
             .script = "set 1119 250\nset 1123 640\nset 1042 40\nset 1089 200\nchoose 1035 14\nchoose 1036 4\n"
                       "set 1007 1140\nset 1057 0\nset 1015 0\nset 1059 0\nset 1125 0\nchoose 1037 6\n"
                       "set 1021 0.55\nchoose 1039 1\nset 1090 7200\nset 1019 289.49",
             .result = {" Ai= 0.160000 0.000000 0.006460 0.000000; An=  0.16646m^2",
                        " σpt=σl+N/Ap1=  51.15+  122742./   169.6=  774.87N/mm^2≤σpe"},
             .status = "Ap=120.0可配 2φ12.9mm,Ap=169.6mm^2,σpt=774.9MPa",
             .book = {R"($\alpha_E=E_s/E_c=  200000./   30000.=6.667$\\[9pt])"}},

        // ---- 305-307: the strut's prestress against its steel ----
        // 305 of Q345 (f_ak = 345) at sigma'p = 346 N/mm2.
        Case{.what = "305 sigma'p above the yield strength refused",
             .code = 305,
             .script = "choose 1035 14\nchoose 1037 2\nset 1119 346",
             .result = {kRefused},
             .status = kRefused,
             .refused = "输入的 σ'p 不能大于型钢屈服强度 345 MPa！"},
        // 305, 400 x 400, C25, l0 4500, four L75x10 (item 25: A 1413, i_x
        // 22.6), lateral tensioning, sigma'p 50. The strut's length l0/2 =
        // 2250 with i = 2 i_x: lambda = 2250 / 45.2 = 49.8. Table D.0.2 of
        // GB50017-2017 is entered with lambda sqrt(fy/235), fy the yield
        // strength (not the design strength 215):
        //   Q235: lambda_n = 49.78 / 3.1416 x sqrt(235 / 206000) = 0.5352,
        //   phi1 = [(0.965 + 0.1606 + 0.2864) - sqrt(1.4120^2 - 4 x 0.2864)]
        //   / (2 x 0.2864) = 0.857 (table at 49.8: 0.857),
        //   sigma'con = 0.857 x 0.75 x 215 = 138.2 (with f: 0.867, 139.8).
        // The column's phi by l0/b = 11.25: 0.98 - 0.03 x 0.625 = 0.96125,
        // worked with as printed, 0.9612: Nu 2919.33 x 0.9612 / 0.96125 =
        // 2919.18 kN.
        Case{.what = "305 phi1 by the yield strength of Q235",
             .code = 305,
             .script = "set 1086 400\nset 1089 400\nchoose 1035 13\nchoose 1036 3\nradio 1110\nchoose 1037 1\n"
                       "choose 1039 25\nset 1042 4500\nset 1007 1256\nset 1119 50",
             .result = {" σ\"p≤σ\"con=138.2MPa, 符合要求。"},
             .status = "加固后Nu=2919.18kN, 张拉△H=58.0mm",
             .book = {R"(横向张拉法,\ 取$l=l_0/2= 2250mm$,\ 长细比$\lambda=l/i=l/(2i_x)=\frac{ 2250}{2\times  22.6}= 49.8$\\[9pt])",
                      R"(格构式撑杆的回转半径取$i=2i_x$,\ $i_x$为单根角钢平行于肢边的回转半径,\ 为四肢格构截面回转半径的安全下限\\[9pt])",
                      R"($\lambda\sqrt{f_y/235}= 49.8\times\sqrt{235/235}=  49.8$,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])",
                      R"(查钢结构设计标准GB50017-2017表D.0.2得$\varphi_1=0.857$\\[9pt])",
                      R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.857\times0.75\times215.=138.2N/mm^2$\\[9pt])",
                      R"(取$L=l_0/2= 2250mm$\\[9pt])",
                      R"($L_1=\sqrt{L^2+\Delta H^2}=\sqrt{ 2250^2+  58.0^2}=  2250.7mm$\\[9pt])"}},
        // The same in Q345 (f 305, fy 345): entered at 49.78 sqrt(345/235) =
        //   60.3, lambda_n = 0.6484, phi1 = (1.5800 - 0.9025) / 0.8409 =
        //   0.806 (table at 60.3: 0.805), sigma'con = 0.8056 x 0.75 x 305 =
        //   184.3 (with f: 0.824, 188.5).
        Case{.what = "305 phi1 by the yield strength of Q345",
             .code = 305,
             .script = "set 1086 400\nset 1089 400\nchoose 1035 13\nchoose 1036 3\nradio 1110\nchoose 1037 2\n"
                       "choose 1039 25\nset 1042 4500\nset 1007 1256\nset 1119 50",
             .result = {" σ\"p≤σ\"con=184.3MPa, 符合要求。"},
             .book = {R"($\lambda\sqrt{f_y/235}= 49.8\times\sqrt{345/235}=  60.3$,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])",
                      R"(查钢结构设计标准GB50017-2017表D.0.2得$\varphi_1=0.806$\\[9pt])",
                      R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.806\times0.75\times305.=184.3N/mm^2$\\[9pt])"}},
        // 306 as k306 at sigma'p = 8375 N/mm2 in Q235 (f_ak = 235).
        Case{.what = "306 sigma'p of 8375 refused",
             .code = 306,
             .script = k306 "set 1119 8375",
             .result = {kRefused},
             .status = kRefused,
             .refused = "输入的 σ'p 不能大于型钢屈服强度 235 MPa！"},
        // 306 as k306 at sigma'p = 50:
        //   N01 = 448070 - 0.9 x 215 x 1884 = 83516 N,
        //   M01 = 206.92e6 - 0.45 x 215 x 1884 x 1085 = 9.149e6 N mm,
        //   e0 = 109.55 mm; Cm = 0.7 + 0.3 x 26.20 / 206.92 = 0.738, ea =
        //   1085 / 30 = 36.17, zeta_c = 1.0, eta_ns = 1 + (12650 / 1085)^2 /
        //   (1300 x 145.72 / 1040) = 1.746, ei = 0.738 x 1.746 x 109.55 +
        //   36.17 = 177.3 mm; Nb = 14.3 x 170 x 0.614 x 1040 = 1552.3 kN >= N01;
        //   e = 177.3 + 542.5 - 45 = 674.8, x = 83516 / (14.3 x 170) = 34.4
        //   < 2a' = 90: GB50010-2010 6.2.17 about the compression bars,
        //   e' = 177.3 - 542.5 + 45 = -320.2 (the force between the layers),
        //   As = 83516 x (-320.2) / [210 x (1040 - 45)] = -128.0 mm2 <= 0: the
        //   bars by detailing;
        //   the strut: the two angles of one face buckle about their
        //   material axis, i = i_x: lambda = (12650 / 2) / 21.4 = 295.6,
        //   lambda_n = 295.56 / 3.1416 x sqrt(235 / 206000) = 3.1776, s =
        //   0.965 + 0.95327 + 10.09700 = 12.01527, phi1 = (12.01527 -
        //   sqrt(12.01527^2 - 40.38800)) / 20.19400 = 0.0900, sigma'con =
        //   0.0900 x 0.75 x 215 = 14.5 < 50: the strut is unfit (the bars'
        //   lines stand before its verdict).
        Case{.what = "306 required As of -128.0 by detailing",
             .code = 306,
             .script = k306 "set 1119 50",
             .result = {" x=   34.4mm<2a\"s=  90mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
                        " A\"s=As=N01×e\"/[Fy(h0-a\"s)]= -128.0mm^2",
                        " 计算所需钢筋截面积As≤0, 原柱钢筋按构造配置即可",
                        " σ\"p>σ\"con= 14.5MPa, 不符合要求。"},
             .status = "σ\"p>σ\"con= 14.5MPa, 不符合要求。",
             .book = {R"(计算所需钢筋截面积$A_s\leq0$,\ 原柱钢筋按构造配置即可\\[9pt])"}},
        // The same at sigma'p = 200 (within f_ak, above 80: the advice):
        // the bars suffice but 200 > sigma'con = 14.5, the one verdict of the
        // status line.
        Case{.what = "306 sigma'p above sigma'con",
             .code = 306,
             .script = k306 "set 1119 200",
             .result = {" 计算所需钢筋截面积As≤0, 原柱钢筋按构造配置即可",
                        " σ\"p>σ\"con= 14.5MPa, 不符合要求。"},
             .status = "σ\"p>σ\"con= 14.5MPa, 不符合要求。",
             .warnings = {"输入的 σ'p 不宜大于 80 MPa！"}},
        // 307, 400 x 500 (a 40, h0 460), l0 6000, C30, HRB500 (fy 435),
        // As0 1520, N 800, M 130, two Q235 L63x6 (Ap = 1458 mm2, i = 19.3)
        // tensioned laterally at sigma'p = 50:
        //   N01 = 800000 - 0.9 x 215 x 1458 = 517877 N,
        //   M01 = 130e6 - 0.45 x 215 x 1458 x 500 = 59.47e6, e0 = 114.83,
        //   ea = 20, eta_s = 1 + 12^2 / (1500 x 134.83 / 460) = 1.328,
        //   ei = 1.328 x 114.83 + 20 = 172.44; e = 172.4 + 250 - 40 = 382.4,
        //   x = 517877 / (14.3 x 400) = 90.5,
        //   As = [517877 x 382.4 - 5720 x 90.5 x (460 - 45.3)] / (435 x 420)
        //      = (198.06e6 - 214.78e6) / 182700 = -91.5 mm2: by detailing;
        //   the strut (i = i_x, the two angles of one face about their
        //   material axis): lambda = 3000 / 19.3 = 155.4, lambda_n = 1.6711,
        //   phi1 = 0.2899, sigma'con = 0.2899 x 0.75 x 215 = 46.7 < 50: the
        //   strut is unfit after the bars' lines.
        Case{.what = "307 required As of -91.5 by detailing",
             .code = 307,
             .script = "set 1086 400\nset 1089 500\nset 1057 40\nchoose 1035 14\nchoose 1036 5\nchoose 1039 12\n"
                       "set 1042 6000\nradio 1110\nset 1119 50\nset 1007 1520\nset 1015 800\nset 1017 130",
             .result = {" 计算所需钢筋截面积As≤0, 原柱钢筋按构造配置即可",
                        " σ\"p>σ\"con= 46.7MPa, 不符合要求。"},
             .status = "σ\"p>σ\"con=46.7MPa, 不符合要求。",
             .book = {R"(\indent$=\frac{   517877.\times  382.4-1.00\times14.3\times 400\times  90.5\times( 460-0.5\times  90.5)}{435.\times( 460- 40)}=    -91.5mm^2$\\[9pt])",
                      R"(计算所需钢筋截面积$A_s\leq0$,\ 原柱钢筋按构造配置即可\\[9pt])"}},

        // ---- 1101-1104: bars within the height ----
        // 1102 from its defaults (b 250, h 500, a 40) with a' = 999 and
        // A's = As = 99999.9: the compression bars 499 mm below the soffit.
        // (and As0 + A's0 = 2 x 99999.9 = 199999.8 mm2 beyond 250 x 500 = 125000)
        Case{.what = "1102 a' of 999 in a beam 500 high refused",
             .code = 1102,
             .script = "choose 1040 1\nchoose 1035 23\nset 1057 999\nset 1121 0\nset 1015 99999.9\nset 1007 99999.9",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "纵筋截面积As0+A's0应小于截面积b×h！",
             .warnings = {"a+a'应小于h！"}},
        // 1101, a = 40 and a' = 470 in h = 500: a + a' = 510 >= h.
        Case{.what = "1101 a+a' beyond h refused",
             .code = 1101,
             .script = "set 1007 1000\nset 1015 500\nset 1057 470\nset 1017 100",
             .result = {kRefused},
             .status = kRefused,
             .refused = "a+a'应小于h！"},
        // 1103 from its defaults (h 600) with a = 600: h0 = 0.
        Case{.what = "1103 a of h refused",
             .code = 1103,
             .script = "set 1007 187.8\nset 1057 600",
             .result = {kRefused},
             .status = kRefused,
             .refused = "a应小于梁高h ！"},
        // 1102, C30 (fc0 14.3, alpha1 1.0), HPB300 (fy 270, xi_b 0.576),
        // important member (0.90 xi_b), a' = 440 with As = 100 and A's =
        // 99999.9, one 7 mm rope (29.25 mm2; fr = 1650 / 1.47 = 1122) on
        // each side at S = 125 (ac = 125), none on the soffit:
        //   a = (270 x 100 x 40 + 1122 x 58.5 x 125) / (27000 + 65660)
        //     = 100.2 mm, h0 = 399.8 mm, below a' = 440;
        //   x = (27000 + 65660 - 27000000) / 3575 < 0 < 2a' = 880 (it took
        //   x = 2a' = 880, held at 0.90 xi_b h0 = 238.5, and found
        //   3575 x 238.5 x (399.8 - 119.3) + 270 x 99999.9 x (399.8 - 440)
        //   = -847.0e6 N mm); GB50010-2010 6.2.14, moments about the
        //   compression bars, each tension force at its own level:
        //   Mu = 270 x 100 x (500 - 40 - 440) + 1122 x 58.5 x (500 - 125 - 440)
        //      = 0.54e6 - 4.27e6 = -3.73e6 N mm <= 0: stopped without a value.
        Case{.what = "1102 Mu of -847 kN m stops",
             .code = 1102,
             .script = "choose 1035 14\nchoose 1040 6\nset 1057 440\nset 1015 99999.9\nset 1007 100\n"
                       "set 1089 1\nset 1119 125\nset 1086 0",
             .result = {" a=(Fy×As×a0+Fr×Arc×ac)/(Fy×As+Fr×Arc+Fr×Ard)= 100.2mm",
                        " x<2a\"=880mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " 错误！Mu≤0，受压钢筋合力点低于加固后受拉合力点，无法计算！"},
             .status = "错误！Mu≤0，受压钢筋合力点低于加固后受拉合力点，无法计算！",
             .absent = "Mu=α1×Fc×b×x×(h0-x/2)"},

        // 1101 from its defaults (250 x 500, a 40, C18 fc0 8.64, HPB300 fy
        // 270, rope 1650: fr 1122.4, important member) with As 100, A's
        // 5000 at a' = 40 and M = 18 kN m:
        //   Mu0 = 270 x 100 x (460 - 40) = 11.34 kN m (x0 < 2a');
        //   M <= 1.6 Mu0 = 18.14 kN m (JGJ/T325-2014 4.2.1-3);
        //   D = 1 - 2 (18e6 + 270 x 100 x 40 - 270 x 5000 x 460) /
        //       (8.64 x 250 x 500^2) = 1 + 1203.84e6 / 540e6 = 3.2293,
        //   x = 500 (1 - 1.7970) = -398.5 mm: no depth; moments about the
        //   compression bars,
        //   Ar = (18e6 - 270 x 100 x 420) / (1122.45 x 460) = 6.66e6 /
        //   516327 = 12.90 mm2. The summary names 2a' = 80.
        Case{.what = "1101 negative root of x named by 2a'",
             .code = 1101,
             .script = "set 1057 40\nset 1015 5000\nset 1007 100\nset 1017 18",
             .result = {" x<2a\"=80mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Ar=[M-FyAs(h0-a\")]/[Fr(h-a\")]=   12.90mm^2"},
             .status = "x<2a'=80mm,Ar=12.90mm^2"},
        // 1105 from its defaults with b 400, h 500 and a cover c = 200 =
        // b / 2: no stirrup core (b - 2c = 0); refused by the dialog,
        // naming the field, before anything is calculated (2c = 400 < h =
        // 500 holds).
        Case{.what = "1105 cover of half the width refused without a core",
             .code = 1105,
             .script = "set 1090 400\nset 1120 500\nset 1042 200",
             .result = {kRefused},
             .status = kRefused,
             .refused = "纵筋保护层厚c应小于b/2！",
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "Acor"},

        // ---- 601 (calculated by 501's routine): Mu in full ----
        // A B-class building (Mu0E = Mu / 0.75), b'f 7503, h 9824,
        // a 999 (h0 8825), C23 (fcm 12.5), HRB400 (fy 360), As 99999.9,
        // A's 17739.1:
        //   x = 360 x (99999.9 - 17739.1) / (1.0 x 12.5 x 7503) = 315.76 mm
        //   within the flange;
        //   Mu = 12.5 x 7503 x 315.76 x (8825 - 157.88) = 256667.17 kN m,
        //   ten columns where its record gives eight.
        Case{.what = "601 Mu of 256667 kN m",
             .code = 601,
             .script = "choose 1036 4\nchoose 1040 2\nradio 1112\ncheck 1060 1\nchoose 1039 4\nchoose 1035 11\n"
                       "choose 1037 3\nset 1089 9824\nset 1007 99999.9\nset 1057 999\nset 1059 72\n"
                       "set 1015 17739.1\nset 1019 0.62\nset 1017 0.24\nset 1090 8664\nset 1086 7503\n"
                       "set 1119 8\nset 1042 4232",
             .result = {" Mu=α1×Fcm×b\"f×x(h0-0.5x)=1.00×12.5× 7503×315.76×(8825-0.5×315.76)=256667.17kN·m"},
             .book = {R"(\indent$=1.00\times12.5\times 7503\times315.76\times(8825-0.5\times315.76)=256667.17kN\bullet m$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

// 306 as k306 at sigma'p = 200: the existing bars suffice (As <= 0) but the
// strut's prestress does not (200 > sigma'con = 14.5). The status line
// shows the one verdict of the calculation: no "满足" put before it.
TEST(PrestressBoundsStatus, OneVerdictOf306) {
  qov::e2e::Session s;
  s.open(306).set(1029, "Z1").script(k306 "set 1119 200").calculate();
  const qov::e2e::Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::vector<std::string> statuses = r.statuses();
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(statuses.back(), "σ\"p>σ\"con= 14.5MPa, 不符合要求。");
  for (const std::string& line : statuses) EXPECT_EQ(line.find("满足"), std::string::npos) << line;
}

}  // namespace
