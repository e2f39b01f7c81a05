// Beams and eccentric columns whose section, bars or strengthening leave no
// capacity the method can give (types 205-207, 405, 406, 413, 505, 506,
// 601-603, 605 and 801): geometry that cannot be (bars or a flange reaching past
// the effective depth, angles above the compression bars) is refused at
// "计算" with a message box naming the fields; a strengthened section that
// the method holds at its limit depth and that comes out no stronger than
// the existing one says so instead of a lower (or negative) capacity; a
// compression zone below zero is named by the bound the capacity was taken
// at; a required area of zero or less reads "按构造". Each case starts from
// the type's defaults with the fields of the case typed over them; the
// numbers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;
using qov::e2e::Outcome;
using qov::e2e::Session;

const char* const kRefusedLine = "输入数据有误，或超出软件能力！";
const char* const kHrb400 = "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！";

class BeamCapacityBounds : public ::testing::TestWithParam<Case> {};

TEST_P(BeamCapacityBounds, RefusedStoppedOrBounded) {
  qov::e2e::expect_printable(GetParam(), "e2e-beam-bounds");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BeamCapacityBounds,
    ::testing::Values(
        // ---- 207, concrete replacement, flexural check -------------------
        // A flange deeper than the beam: 250 x 500 with b'f 400, h'f 501.
        Case{.what = "207 h'f above h refused",
             .code = 207,
             .script = "set 1090 501\nset 1057 0\nset 1007 1000\nset 1019 200",
             .status = kRefusedLine,
             .refused = "h'f不能大于梁高h ！"},
        // 250 x 500, a = a' = 40 (h0 460), rectangle, C20 (fc0 9.6), a layer
        // of C25 (fc 11.9) 150 deep, bars 270: As 500, A's 1000, M 200 kN m.
        //   Existing: x = 270 x (500 - 1000) / (9.6 x 250) = -56.2 < 2a' = 80,
        //   Mu0 = 270 x 500 x (460 - 40) = 56.70 kN m < M.
        //   Strengthened: T = 270 x (500 - 1000) = -135000 N below the layer's
        //   C = 11.9 x 250 x 150 = 446250 N: xn = -135000 / (11.9 x 250)
        //   = -45.4 mm, no depth of concrete; GB50010-2010 6.2.14 takes
        //   Mu = 270 x 500 x (460 - 40) = 56.70 kN m, and the verdict names
        //   the bound 2a' = 80 mm rather than a depth of -45.4 mm.
        Case{.what = "207 compression bars above the tension force",
             .code = 207,
             .script = "set 1059 0\nset 1090 0\nset 1007 500\nset 1015 1000\nset 1019 200",
             .result = {" xn<2a\"= 80mm",
                        " Mu=Fy×As×(h0-a\")=270.×    500.0×( 460- 40)=       56.70kN·m",
                        " xn<2a\"= 80mm, 加固后梁能承担弯矩Mu=     56.7kN·m,不满足要求"},
             .status = "xn<2a\"=80mm, 加固后梁能承担弯矩Mu=56.7kN·m,不满足要求",
             .absent = "Xn="},

        // ---- 206, concrete replacement, design ----------------------------
        // 250 x 500, a = a' = 40, C20, bars 270, As 1000, A's 10000, M 200:
        //   Mu0 = 270 x 1000 x (460 - 40) = 113.4 kN m < M (x below 2a');
        //   fy As - f'y A's = 270000 - 2700000 = -2430000 N: not a near-zero
        //   denominator but compression bars of more force than the tension
        //   bars, which no replaced concrete can help.
        Case{.what = "206 F'y A's above Fy As",
             .code = 206,
             .script = "set 1007 1000\nset 1015 10000\nset 1057 40\nset 1019 200",
             .result = {" 原梁能承担弯矩 Mu0=       113.4kN·m",
                        " F\"y×A\"s=   2700.0kN>Fy×As=    270.0kN，受压钢筋多于受拉钢筋，置换混凝土不能提高受弯承载力！"},
             .book = {R"($f^,_yA^,_s=   2700.0kN>f_yA_s=    270.0kN$，受压钢筋多于受拉钢筋，置换混凝土不能提高受弯承载力！\\[9pt])"},
             .absent = "接近0"},
        // The same beam with A's = As = 1000 (symmetric bars, no input
        // error): fy As - f'y A's = 0, no concrete in compression, and the
        // bars carry at most 270 x 1000 x 460 - 270 x 1000 x 40 = 124.2 - 10.8
        // = 113.40 kN m (= Mu0 = 270 x 1000 x (460 - 40)) < M = 200: no
        // replacement helps, said by that bound (no division by the zero
        // force difference is made).
        Case{.what = "206 equal bar forces",
             .code = 206,
             .script = "set 1007 1000\nset 1015 1000\nset 1057 40\nset 1019 200",
             .result = {" M≥Fy×As×h0-F\"y×A\"s×a\"=   113.40kN·m, 受拉钢筋不能承担作用弯矩，不满足要求！"},
             .status = "M≥113.40kN·m,受拉钢筋不能承担作用弯矩，不满足要求！",
             .book = {R"($M\geq f_yA_sh_0-f^,_yA^,_sa^,=   113.40kN\bullet m$,\ 受拉钢筋不能承担作用弯矩，不满足要求！\\[9pt])"},
             .absent = "接近0"},

        // ---- 205, concrete replacement, eccentric column check ------------
        // 300 x 600, a 40 (h0 560), C25 (fc 11.9), bars 360, As 6.2, A's
        // 1256, e0 705.9, lc 3000: ei = 1.015 x 705.9 + 20 = 736.4 mm,
        // e' = ei - h/2 + a = 736.4 - 300 + 40 = 476.4 mm. The strengthened
        // zone's root is below zero (xn = -169.9 mm, which the concrete
        // formula turned into Nu = -156.69 kN); GB50010-2010 6.2.17 takes
        // moments about the compression bars, as for the existing column:
        //   Nu = 360 x 6.2 x (560 - 40) / 476.4 = 2436 N = 2.44 kN.
        Case{.what = "205 zone below 2a' of the strengthened column",
             .code = 205,
             .script = "set 1017 6.2\nset 1015 705.9",
             .result = {" Nu0=        2.44 kN", " 加固后是大偏心受压,xn<2a\"=  80mm, Nu=        2.44kN"},
             .status = "加固后是大偏心受压,xn<2a\"=80mm, Nu=2.44kN",
             .book = {R"($x_n<2a^,_s$,\ 按规范GB50010-2010第6.2.17条,\ 对受压钢筋合力点取矩\\[9pt])",
                      R"($N_u=\frac{f_yA_s(h_0-a^,_s)}{e^,}=\frac{360.\times      6.2\times( 560- 40)}{  476.4}=        2.44kN$\\[9pt])"},
             .warnings = {kHrb400}},

        // 205, 300 x 600 (h0 560), e0 300, HRB500 (fy 435, A's at f'_y 400),
        // As 28883.6, A's 1256, a C55 layer: the root with the replaced band
        // and the existing concrete below it is xn = (-60 + 4516.4) / 2 =
        // 2228.1 mm (Sq printed to one place), far beyond xi_b h0: a small
        // eccentricity, said before a capacity is formed (the
        // large-eccentricity formula gives a force far below zero), with the
        // comparison that decided it: xn = 2228.1 > xi_b h0 = 0.4733 x 560 =
        // 265.0 mm. (With A's at 435, as before: Cn1 = -5096368, xn = 2227.6.)
        Case{.what = "205 zone beyond xi_b h0 before Nu",
             .code = 205,
             .script = "choose 1036 3\nchoose 1037 8\nset 1017 28883.6",
             .result = {" 再次解方程Bn1=Bn/An=        60.; Cn1=Cn/An=      -5098508.; Sq=         4516.4",
                        " xn= 2228.1mm>ξb×h0=0.4733× 560=  265.0mm, 小偏心受压柱用此法加固还不能计算！"},
             .status = "xn=2228.1mm>ξb×h0=0.4733× 560=265.0mm, 小偏心受压柱用此法加固还不能计算！",
             .warnings = {kHrb400},
             .absent = "Nu=α1"},

        // ---- 405, 406, 413, bonded steel ----------------------------------
        // 405: 250 x 600, a = a' = 40, C20 (9.6), bars 270, As0 = A's0 =
        // 1473, A'sp 2000 on the compression face (fsp 215), M 220 kN m:
        //   Mu0 = 270 x 1473 x (560 - 40) = 206.81 kN m (x = 0 < 2a');
        //   about the compression bars,
        //   Asp = (220 - 206.81 - 215 x 2000 x 40 / 10^6) x 10^6 / (215 x 560)
        //       = (220 - 206.81 - 17.20) / 0.12040 = -33.30 mm2:
        //   no tension plate needed, "按构造"; the summary keeps Mu0 and the
        //   increase asked, 220 / 206.81 - 1 = 6.4 %.
        Case{.what = "405 Asp of -33.3 mm2",
             .code = 405,
             .script = "set 1057 40\nset 1015 1473\nset 1021 2000\nset 1019 220",
             .result = {" Asp=[M-Fy0×As0×(h01-a\")-Fsp×A\"sp×a\"]/[ψsp×Fsp×(h-aa-a\")]=  -33.3mm^2",
                        " 计算所需粘钢截面积Asp≤0, 按构造粘贴钢板。"},
             .status = "Mu0=206.8kN·m,提高  6.4%,计算所需粘钢截面积Asp≤0, 按构造粘贴钢板。",
             .book = {R"(\indent$=\frac{ 220.00- 206.81-  17.20}{  0.12040}= -33.30mm^2$\\[9pt])",
                      R"(计算所需粘钢截面积$A_{sp}\leq0$,\ 按构造粘贴钢板。\\[9pt])"},
             .absent = "受拉钢板或角钢Asp="},
        // 406: angles whose centroid a_a = 560 lies at the compression bars
        // (a' 40, h 600): a_a + a' = 600 is not below h.
        Case{.what = "406 angles at the compression bars refused",
             .code = 406,
             .script = "set 1057 40\nset 1015 5000\nset 1086 560",
             .status = kRefusedLine,
             .refused = "角钢重心至梁底距离aa应小于h-a'！"},
        // 406: a_a = 559 is 1 mm below them and calculates: x0 < 2a', about
        // the compression bars (fsp 215, Asp 1000),
        //   Mu = 270 x 1473 x (600 - 40 - 40) + 215 x 1000 x (600 - 559 - 40)
        //      = 206.81 + 0.22 = 207.02 kN m, 0.1 % above Mu0 = 206.81.
        Case{.what = "406 angles 1 mm below the compression bars",
             .code = 406,
             .script = "set 1057 40\nset 1015 5000\nset 1086 559",
             .status = "x=80.0mm,弯矩提高=0.1%, Mu=207.02kN·m,Lsp≥ 2154.5mm"},
        // 406: 250 x 600, a 278 (h0 322), C20 (9.6), bars
        // 270, As0 1473, angles a_a 26 with Asp 12472.26 and t 96 (Q235 at
        // f 200, GB50017-2017 table 4.4.1, 80 < t <= 100):
        //   Mu0 = 9.6 x 250 x 165.7 x (322 - 82.9) = 95.11 kN m;
        //   x0 = (200 x 12472.26 + 397710) / 2400 = 1205.07, psi < 0 -> 0;
        //   x = 397710 / 2400 = 165.71, psi 6.02 -> 1; the mean
        //   x = (1205.07 + 165.71) / 2 = 685.39:
        //   the angles make the section over-reinforced (xi =
        //   685.39 / 322 = 2.1285 on the existing h0 of GB50367-2013 9.2.3), x is held at
        //   0.85 xi_b h0 = 0.85 x 0.576 x 322 = 157.7 mm, and about the angles
        //   Mu = 9.6 x 250 x 157.7 x (574 - 78.8) - 270 x 1473 x (278 - 26)
        //      = 187.35 - 100.22 = 87.13 kN m <= Mu0:
        //   the angles do not raise the capacity (not "弯矩提高=-8.4%").
        Case{.what = "406 over-reinforced by the plate",
             .code = 406,
             .script = "check 1060 0\nset 1059 0\nset 1086 26\nset 1042 278\nset 1120 96\nset 1019 12472.26",
             .result = {" ξ=2.1285>0.85ξb=0.4896, 是超筋梁，取x=0.85ξbh0=  157.7mm",
                        " Mu≤Mu0, 加固后是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
             .status = "加固后是超筋梁，仅梁底加强不能提高梁的受弯承载力",
             .book = {R"($M_u=    87.13kN\bullet m\leq M_{u0}=    95.11kN\bullet m$,\ 加固后是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])"},
             .absent = "弯矩提高"},
        // 413: b 7862, h 600, a 550 (h0 50), C20, HRB400
        // (fy 360), As0 26339.7, two L50x6 (Asp 1138, a_a = 14.6 - 6 = 8.6),
        // A'sp 36.6 on the top, seismic design of a class B building (fcm
        // 11.0; the bonded steel at its full strength, gamma_Ra on the whole
        // capacity):
        //   Mu0 = 11.0 x 7862 x 25.9 x (50 - 12.9) = 82.95 kN m (x = xi_b h0);
        //   x held at 0.85 xi_b h0 = 0.85 x 0.518 x 50 = 22.0 mm,
        //   Mu = 11.0 x 7862 x 22.0 x (600 - 11.0) + 215 x 36.6 x 600
        //        - 360 x 26339.7 x 550 - 1.0 x 215 x 1138 x 8.6
        //      = 1120.5 + 4.7 - 5215.3 - 2.1 = -4092.0 kN m <= Mu0:
        //   the strengthening does not raise the capacity; no capacity of
        //   -5456.0 kN m (Mu / 0.75) is named as the result.
        Case{.what = "413 Mu of -4092.0 kN m held at 0.85 xi_b h0",
             .code = 413,
             .script = "choose 1036 4\nchoose 1040 2\ncheck 1060 1\nset 1042 550\nset 1021 36.6\nset 1089 7862\n"
                       "set 1007 26339.7",
             .result = {" 原梁能承担弯矩 Mu0=        83.0kN·m",
                        " Mu≤Mu0, 加固后是超筋梁，所粘钢材不能提高梁的受弯承载力"},
             .status = "加固后是超筋梁，所粘钢材不能提高梁的受弯承载力",
             .book = {R"($M_u= -4092.01kN\bullet m\leq M_{u0}=    82.95kN\bullet m$,\ 加固后是超筋梁，所粘钢材不能提高梁的受弯承载力\\[9pt])"},
             .warnings = {kHrb400},
             .absent = "Mu= -"},

        // ---- 505, 506, FRP U-wrap in shear ---------------------------------
        // h 1300, a 21 (h0 1279), flange t 1288: the web height hw = 1279 -
        // 1288 = -9 mm of the section limit.
        Case{.what = "505 flange deeper than h0 refused",
             .code = 505,
             .script = "set 1089 1300\nset 1042 21\nset 1119 1288\nset 1007 800",
             .status = kRefusedLine,
             .refused = "a或t过大，腹板高度hw=h-a-t不能小于等于0 ！"},
        Case{.what = "506 flange deeper than h0 refused",
             .code = 506,
             .script = "set 1089 1300\nset 1042 21\nset 1119 1288\nset 1007 800",
             .status = kRefusedLine,
             .refused = "a或t过大，腹板高度hw=h-a-t不能小于等于0 ！"},
        // t = h0 = 1279 leaves the web no height, hw = 0: refused as well.
        Case{.what = "505 flange as deep as h0 refused",
             .code = 505,
             .script = "set 1089 1300\nset 1042 21\nset 1119 1279\nset 1007 800",
             .status = kRefusedLine,
             .refused = "a或t过大，腹板高度hw=h-a-t不能小于等于0 ！"},
        // t = 1278 leaves hw = 1 mm and calculates (here to the section
        // limit, hw/b <= 4 as for the rectangle: [V] = 690.7 kN below V =
        // 800).
        Case{.what = "505 flange a millimetre inside h0",
             .code = 505,
             .script = "set 1089 1300\nset 1042 21\nset 1119 1278\nset 1007 800",
             .status = "剪力不满足截面限制条件！[V]=690.7 kN"},

        // ---- 601, 602, 801, mesh and mortar in flexure ----------------------
        // 601: a 300 in a beam 300 high: no effective depth.
        Case{.what = "601 a not below h refused",
             .code = 601,
             .script = "set 1007 1000\nset 1019 100\nset 1057 300",
             .status = kRefusedLine,
             .refused = "a或a'过大，截面有效高度h0不能小于等于0 ！"},
        // 602: h 863 with h'f 1177.
        Case{.what = "602 h'f above h refused",
             .code = 602,
             .script = "radio 1115\nchoose 1040 2\nchoose 1035 16\nchoose 1052 2\nchoose 1054 2\ncheck 1103 1\n"
                       "choose 1036 2\nset 1057 604\nset 1007 41673.5\nset 1120 863\nset 1042 2\nset 1015 0.2\n"
                       "set 1017 5686.19\nset 1119 243\nset 1121 1177\nset 1089 66\nset 1086 2419\nset 1090 1\n"
                       "set 1059 28",
             .status = kRefusedLine,
             .refused = "h’f不能大于h！"},
        // 602: a 300 in a beam 300 high.
        Case{.what = "602 a not below h refused",
             .code = 602,
             .script = "set 1057 300\nset 1059 0\nset 1007 1000",
             .status = kRefusedLine,
             .refused = "a或a'过大，截面有效高度h0不能小于等于0 ！"},
        // 602 and 801: h 300, a 270 (h0 30), a' 40 beyond it; the existing
        // capacity about the compression bars would be 360 x 603 x (30 - 40)
        // below zero.
        Case{.what = "602 a' beyond h0 refused",
             .code = 602,
             .script = "set 1120 300\nset 1057 270\nset 1059 40\nset 1007 603\nset 1015 402",
             .status = kRefusedLine,
             .refused = "a或a'过大，截面有效高度h0不能小于等于0 ！"},
        Case{.what = "801 a' beyond h0 refused",
             .code = 801,
             .script = "set 1120 300\nset 1057 270\nset 1059 40\nset 1007 603\nset 1015 402",
             .status = kRefusedLine,
             .refused = "a或a'过大，截面有效高度h0不能小于等于0 ！"},
        // 602: 200 x 600, a 400 (h0 200), C50 (fc 23.1), bars 270, As 1950,
        // 20 strands of 3.0 mm (Arw 78.8, frw 1050), no side strands:
        //   Mu0 = 23.1 x 200 x 113.96 x (200 - 57.0) = 75.30 kN m
        //   (x = 526500 / 4620 = 113.96 <= xi_b h0 = 115.2);
        //   x = (526500 + 0.93 x 1050 x 78.8) / 4620 = 130.5 > 0.85 x 0.576
        //   x 200 = 97.9 mm: held, and about the soffit
        //   Mu = 23.1 x 200 x 97.9 x (600 - 49.0) - 270 x 1950 x 400
        //      = 249.28 - 210.60 = 38.69 kN m <= Mu0:
        //   the mesh does not raise the capacity.
        Case{.what = "602 over-reinforced by the mesh",
             .code = 602,
             .script = "set 1089 200\nset 1120 600\nset 1057 400\nset 1059 0\nset 1015 0\nset 1086 0\nset 1121 0\n"
                       "choose 1035 18\nset 1007 1950\nset 1042 20\nset 1090 0\nset 1017 0",
             .result = {" 原梁能承担弯矩 Mu0=        75.3kN·m",
                        " x>0.85ξb×h0,取x=0.85ξb×h0=0.85×0.576× 200=  97.9mm", " =  38.69kN·m",
                        " Mu≤Mu0, 加固后是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
             .status = "加固后是超筋梁，仅梁底加强不能提高梁的受弯承载力",
             .book = {R"($M_u=    38.69kN\bullet m\leq M_{u0}=    75.30kN\bullet m$,\ 加固后是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])"}},
        // 602: 200 x 600, a = a' = 40 (h0 560), C23 (fc 11.0), bars 270, As
        // 1500, A's 3000, 10 strands at the soffit (Arw 39.4), eta_r1 1.95,
        // psi_rw held to 1:
        //   x = (270 x (1500 - 3000) + 1.95 x 1050 x 39.4) / (11.0 x 200)
        //     = -147.7 mm, below 2a' = 80: about the compression bars
        //   Mu = 270 x 1500 x (560 - 40) + 1.95 x 1050 x 39.4 x (600 - 40)
        //      = 210.60 + 45.18 = 255.78 kN m,
        //   the summary naming the bound 2a' rather than a depth of -147.7 mm.
        Case{.what = "602 compression bars above the tension force",
             .code = 602,
             .script = "set 1120 600\nset 1007 1500\nset 1015 3000\nset 1059 40",
             .result = {" = 255.78kN·m"},
             .status = "x<2a\"=80mm, Mu=255.78kN·m"},

        // 605: a flange 900 deep in a beam 300 high (b'f 400).
        Case{.what = "605 h'f above h refused",
             .code = 605,
             .script = "set 1007 1000\nset 1021 100\nset 1059 400\nset 1123 900",
             .status = kRefusedLine,
             .refused = "h’f不能大于h！"},

        // ---- 603, mesh in shear --------------------------------------------
        // a 600 in a beam 600 high.
        Case{.what = "603 a not below h refused",
             .code = 603,
             .script = "set 1119 600\nset 1042 600\nset 1007 300",
             .status = kRefusedLine,
             .refused = "a应小于h！"}));

// 207: h 360, a 229 (h0 131) with a' 234 beyond it; the
// capacity about the compression bars would be 270 x 0.4 x (131 - 234)
// below zero. The input is refused, with the advice on HRB400 in C20
// concrete after it.
TEST(BeamCapacityBounds, Type207CompressionBarsBeyondH0AreRefused) {
  Session s;
  s.open(207).set(1029, "M1").choose(1036, 4).choose(1035, 3).choose(1037, 12);
  s.set(1019, "5834.65").set(1007, "0.4").set(1090, 100).set(1057, 234).set(1086, 136).set(1089, 67);
  s.set(1059, 567).set(1015, "99999.9").set(1119, 360).set(1042, 229).calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  // The bars As0 + A's0 = 0.4 + 99999.9 exceed the whole section 136 x 360
  // = 48960 mm2 as well.
  ASSERT_EQ(r.boxes.size(), 3u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "a+a'应小于梁高h ！");
  EXPECT_EQ(r.boxes[1].message, kHrb400);
  EXPECT_EQ(r.boxes[2].message, "纵筋截面积As0+A's0应小于截面积b×h！");
  EXPECT_EQ(r.statuses().back(), kRefusedLine);
  EXPECT_EQ(s.file("置换法受弯梁复核.OUT").find("Mu="), std::string::npos);
}

}  // namespace
