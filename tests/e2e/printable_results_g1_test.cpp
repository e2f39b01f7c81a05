// Accepted input of the section-enlargement types (beams, columns, walls)
// whose results reach beyond the columns of their records: a value the
// engineer meets is printed in the columns it needs, and a field takes no
// more than its records print. Each case starts from the type's defaults or
// the fill fuzzer's seed of it (a calculated case) with the fields of the case
// typed over it; the numbers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResultsG1 : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResultsG1, PrintInFull) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable-g1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResultsG1,
    ::testing::Values(
        // 101, the T beam of the seed (b'f 600, h0 460, a' 40, C18: fc 8.64)
        // with A's0 = 99999.9, As0 = 109.3 mm2, M = 27.6 kN m:
        //   A = 0.5 x 8.64 x 600 = 2592, B = -8.64 x 600 x 460 = -2384640,
        //   C = -11310617600 (the huge compression bars), sqrt(B^2 - 4AC) =
        //   11088506.6; (2384640 + 11088506.6) / 5184 = 2599.0 >= h0, so
        //   x = (2384640 - 11088506.6) / 5184 = -1679.0 mm: no zone, the
        //   root is said as the branch it leads to, x < 2a' = 80
        //   (GB50010-2010 6.2.14), moments about the compression bars; no
        //   depth or relative depth printed (-1679.0, -3.650).
        // (Its bars are larger than the whole section b x h that holds them: refused
        // at "计算", nothing calculated.)
        Case{.what = "101 root below zero said as x < 2a'",
             .code = 101, .seed = true,
             .script = "choose 1037 5\nchoose 1040 3\nset 1007 99999.9\nset 1015 109.3\nset 1017 0.3\nset 1019 27.6",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "纵筋截面积As0+A's0应小于截面积b×h！"},
        // 101 seismic (C class, gamma_Ra 0.75), a T beam b 1245, b'f 4214,
        // h'f 5, h01 1930, h 7366 (a 351, h0 7015), a' 339, C60 (fc 27.5,
        // alpha1 0.98), As0 19695.3 and A's0 99999.9 mm2 of 270, M0k 349238.9,
        // M 29973.5 kN m: A = 0.5 x 0.98 x 27.5 x 4214 = 56784, B =
        // -796674624, C = 0.75 x 29973.5e6 + 270 x 19695.3 x 5085 - 270 x
        // 99999.9 x 6676 = -130731032576; sqrt(B^2 - 4AC) = 815097539.3,
        // (796674624 + 815097539.3)/113568 = 14192 >= h0, so the root is
        // (796674624 - 815097539.3)/113568 = -162.2 mm: no zone, said as the
        // branch x < 2a' = 678 it leads to (no -162.2, no xi of -.023);
        //   As = [0.75 x 29973.5e6 - 270 x 19695.3 x (1930 - 339)]
        //        / [0.9 x 360 x (7015 - 339)] = 6481.5 mm2.
        Case{.what = "101 seismic root below zero said as x < 2a' = 678",
             .code = 101,
             .script = "choose 1035 20\nchoose 1037 4\nchoose 1036 2\nchoose 1040 3\ncheck 1060 1\nset 1059 1245\n"
                       "set 1019 29973.5\nset 1090 5\nset 1017 349238.9\nset 1015 19695.3\nset 1042 339\nset 1057 351\n"
                       "set 1086 1930\nset 1119 4214\nset 1089 7366\nset 1007 99999.9",
             .result = {" x<2a\"=678mm",
                        " x<2a\"=678mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " As=   6481.5mm^2"},
             .status = "x<2a'=678mm, 需补配As=6481.5mm^2",
             .book = {R"(方程：$Ax^2+Bx+C=0$,\ 解得$x<2a^,=678mm$\\[9pt])"},
             .absent = "-162.2"},
        // 101 seismic, h01 8151, a' 999, C19, As0 91712.3, A's0 66247.3 mm2:
        // the existing beam's Mu0 = 172075.20 kN m (over the web, x = 3609.5
        // mm), its seismic capacity Mu0 / 0.75 = 229433.6 kN m, both beyond
        // F8.2: no strengthening needed for M = 0.
        Case{.what = "101 seismic Mu0E of 229434 kN m",
             .code = 101, .seed = true,
             .script = "choose 1035 7\nchoose 1037 1\ncheck 1060 1\nset 1086 8151\nset 1089 9999\nset 1042 999\n"
                       "set 1007 66247.3\nset 1015 91712.3",
             .result = {" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=172075.20/0.75=229433.61kN·m"},
             .book = {R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=172075.20/0.75=229433.61kN\bullet m$\\[9pt])"}},
        // 102, b'f 4983 with a flange of 2 mm, a' 128, C18 (fc 8.64), bars
        // 360 (As0 18941.7) under A's0 = 48945.4 mm2 (fy' 360), As 0:
        //   x = (360 x 18941.7 - 360 x 48945.4) / (8.64 x 4983) = -250.9 mm:
        // no zone, the branch x < 2a' = 256 (GB50010-2010 6.2.14; it took
        // x = 256 in the block, the bars at 165.0 MPa, and 850.1 kN m), no
        // depth over the web; moments about the compression bars:
        //   Mu = 360 x 18941.7 x (400 - 128) = 1854.77 kN m.
        Case{.what = "102 thin flange: x below 2a' within the flange",
             .code = 102, .seed = true,
             .script = "choose 1036 4\ncheck 1060 0\nset 1119 4983\nset 1090 2\nset 1042 128\nset 1007 48945.4\n"
                       "set 1015 18941.7",
             .result = {" x=[Fy0×As0+αs×Fy×As-F\"y0×A\"s0]/(α1×Fc×b\"f)≤0",
                        " x<2a\"=256mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Mu=Fy0×As0×(h01-a\")+αs×Fy×As×(h0-a\")=  1854.77kN·m"},
             .status = "x<2a'=256mm, 加固后梁Mu=1854.8kN·m",
             .book = {R"(\indent$=360.\times  18941.7\times( 400-128)+0.9\times270.\times    0.0\times( 460-128)=  1854.77kN\bullet m$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "重新计算x"},
        // 102, h01 7779, h 9999 (a 1), a' = 879 mm, A's0 = As0 = 99999.9
        // mm2: x over b'f is 0, below 2a' = 2 x 879 = 1758 mm (beyond I3),
        // the branch named: Mu = 435 x 99999.9 x (7779 - 879) = 300149.70 kN m.
        Case{.what = "102 2a' of 1758 mm",
             .code = 102, .seed = true,
             .script = "choose 1035 24\nchoose 1036 5\nchoose 1040 3\nset 1086 7779\nset 1089 9999\nset 1057 1\n"
                       "set 1042 879\nset 1007 99999.9\nset 1015 99999.9",
             .result = {" x<2a\"=1758mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Mu=Fy0×As0×(h01-a\")+αs×Fy×As×(h0-a\")=300149.70kN·m"},
             .book = {R"($x<2a^,=1758mm$(受压区高度不为正),\ 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩\\[9pt])"}},
        // 102, b 1000, h01 9000, h 9999 (h0 9959), b'f 1500, h'f 100, C18
        // (fc 8.64), bars 270: As0 2000, A's0 10, As 60000 mm2:
        //   N = 270 x 2000 + 0.9 x 270 x 60000 - 270 x 10 = 15117300 N,
        //   x = 15117300 / (8.64 x 1500) = 1166.5 > h'f: over the web
        //   x = (15117300 - 8.64 x 500 x 100) / (8.64 x 1000) = 1699.7 mm,
        //   Mu = 14580000 x 9109.2 + 540000 x 8150.2 + 2700 x 809.8
        //      + 432000 x 799.8 = 137560 kN m (beyond F7.2).
        Case{.what = "102 Mu of 137560 kN m over the web",
             .code = 102, .seed = true,
             .script = "set 1059 1000\nset 1086 9000\nset 1089 9999\nset 1119 1500\nset 1090 100\nset 1007 10\n"
                       "set 1015 2000\nset 1017 0.6\nset 1019 60000",
             .result = {" x=[Fy0×As0+αs×Fy×As-F\"y0×A\"s0-α1×Fc×(b\"f-b)×h\"f]/(α1×Fc×b)= 1699.7mm",
                        " =137560.31kN·m"},
             .book = {R"(\indent$=137560.31kN\bullet m$\\[9pt])"}},
        // 102 seismic (C class, gamma_Ra 0.75), a T beam b 3833, b'f 8913,
        // h'f 892, h01 4044, h 4925 (a 94, h0 4831), C80 (fc 35.9, alpha1
        // 0.94), As0 54519.5 and A's0 51496.5 mm2 of 270, added As 313229.1
        // mm2 of 300 (beyond F7.1, printed whole):
        //   x = (270 x 54519.5 + 0.9 x 300 x 313229.1 - 270 x 51496.5)
        //       / (0.94 x 35.9 x 8913) = 85388067 / 300774 = 283.9 mm <= h'f,
        //   Mu = [270 x 54519.5 x (4044 - 283.9/2) + 0.9 x 300 x 313229.1
        //        x (4831 - 283.9/2)] / 0.75
        //      = (57439.3 + 396561.6) x 10^6 / 0.75 = 605335 kN m.
        Case{.what = "102 added As of 313229.1 mm2 in the capacity",
             .code = 102,
             .script = "choose 1035 24\nchoose 1037 3\ncheck 1060 1\nchoose 1040 3\nchoose 1036 2\nset 1015 54519.5\n"
                       "set 1086 4044\nset 1119 8913\nset 1057 94\nset 1007 51496.5\nset 1089 4925\nset 1090 892\n"
                       "set 1019 313229.1\nset 1059 3833\nset 1017 0.0\nset 1042 5",
             .result = {" =[270.×  54519.5×(4044- 283.9/2)+0.9×300.×313229.1×(4831- 283.9/2)]/ 0.7500",
                        " =605335.1kN·m"},
             .status = "x=283.9mm, 加固后梁Mu=605335.1kN·m,x/h0=0.059",
             .book = {R"($=[270.\times  54519.5\times(4044- 283.9/2)+0.9\times300.\times313229.1\times(4831- 283.9/2)]/ 0.7500$\\[9pt])"}},
        // 103, b 70, h01 5599, t 0, V 10000 kN: the section limit of the
        // strengthened section with the existing C18 (fc0 8.64) asks, with
        // hw/b >= 6, for Hv = 9999999 / (0.20 x 8.64 x 70) = 82671.98 mm,
        // printed in full (82672.0), above the capacity's 22104.5 mm; the
        // height adopted, 82671 + 1 = 82672 mm, is beyond the 9999 mm of any
        // beam: the design says so and goes no further (no hw/b of 1181).
        Case{.what = "103 height the limit asks beyond any beam",
             .code = 103,
             .script = "choose 1036 5\nchoose 1054 5\ncheck 1069 0\nset 1086 70\nset 1089 5599\nset 1059 1\nset 1042 0\n"
                       "set 1015 9999.999",
             .result = {" 由截面限制条件确定有效高度至少需要增加到Hv=82672.0mm",
                        " 所需有效高度h0=82672mm＞9999mm，不能按此加固！"},
             .status = "所需有效高度h0=82672mm＞9999mm，不能按此加固！",
             .book = {R"(所需有效高度$h_0=82672mm>9999mm$，不能按此加固！\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 103, b 1322, h01 9999 with a flange t of 1689 mm (a slab over a
        // deep beam): t printed whole in the section line, beyond its I3.
        Case{.what = "103 flange t of 1689 mm",
             .code = 103,
             .script = "choose 1039 9\nchoose 1054 7\nchoose 1074 9\ncheck 1103 1\ncheck 1069 0\nset 1086 1322\n"
                       "set 1089 9999\nset 1120 1689\nset 1015 4723.89",
             .result = {" b=1322; h01= 9999, 翼缘高t=1689; 箍筋直径=16mm, 箍筋肢数= 2, 箍筋间距=170mm"}},
        // 104 with no added depth: b 210, h01 = h0 = 455. ft = (V - V0)/(0.49
        // b (h0 - h01)) has no value (h0 - h01 = 0): no layer is added, and
        // the dialog refuses the member at "计算" naming h0 (it went on to
        // say that no grade of a layer that is not there makes up the
        // shortfall).
        Case{.what = "104 h0 = h01: no layer, refused",
             .code = 104,
             .script = "set 1086 210\nset 1089 455\nset 1119 455\nchoose 1035 13\nchoose 1074 5\nset 1015 150",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "输入的 h0 应大于 h01 ！",
             .absent = "∞"},
        // 107, b 200, h01 3000, h0 3500, a jacket b2 400, t 1500 mm:
        //   Ac = 400 x (3500 - 3000) + (400 - 200)(3000 - 1500)
        //      = 200000 + 300000 = 500000 mm2, t beyond its I3.
        Case{.what = "107 flange t of 1500 mm in Ac",
             .code = 107,
             .script = "set 1086 200\nset 1089 3000\nset 1119 3500\nset 1090 400\nset 1120 1500\nset 1059 2\n"
                       "choose 1054 4\nset 1015 500",
             .result = {" b= 200; h01= 3000; h0= 3500, 翼缘高t=1500; 箍筋直径=10mm, 箍筋肢数= 2, 箍筋间距=100mm"},
             .book = {R"(\indent$= 400\times(3500-3000)+( 400- 200)(3000-1500)$\\[9pt])"}},
        // 108, a circular column (b 0) with l0 = 999999 mm and N = 99999.99
        // kN: phi = 1 / (1 + 0.002 (1666.67/0.866 - 8)^2) = 0.00013610 at
        // l0/D = 1666.67, worked to four digits down, 0.0001361, so N / (0.9
        // phi) is of 8.2e11 N and A's = 3779585792 mm2 (beyond F12.2),
        // 1336752 % of the section with the existing bars (beyond F5.2): with
        // the net concrete 3953847808 mm2, all the bars (0.13 + 3953847808) /
        // (125664 + 157080) = (0.13 + 3953847808) / 282744 =
        // 1398384 % of the section, far above 5 %: the section is too small.
        Case{.what = "108 A's of 3.8e9 mm2 for a column of 1 km",
             .code = 108,
             .script = "set 1059 0\nset 1089 0\nset 1042 999999\nset 1007 0.13\nset 1015 99999.99",
             .result = {" A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=3779585792.0mm^2",
                        " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(0.1+3779585792.0)/(125664+157080)=1336751.87% 大于 3%, 截面积扣除钢筋面积再算",
                        " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(0.1+3953847808.0)/(125664+157080)=1398384.34% 大于 5%"
                        "(GB50010-2010 9.3.1), 截面太小，请增大后再算"},
             .book = {R"(\indent$=3779585792.00mm^2$\\[9pt])"}},
        // 110, b = h = 9999 (h0 9964), N = 81050.09 kN: the concrete carries
        // the load by far (without added bars Nu = 1154599.28 kN at x =
        // 9319.5 mm, beyond F6.1 ... printed in full); the added bars of a
        // face by detailing (GB50010-2010 8.5.1): 0.2 % x 9999 x 9999 less
        // the existing 1256 of the face = 198704.0 mm2, and all the bars at
        // least 0.60 % (the existing HRB335's row, weaker than the new
        // bars'), (0.0060 x 9999 x 9999 - 2 x 1256) / 2 = 298684.0 mm2 a
        // face, printed in full, and no negative area (the program printed
        // -110280.7 mm2).
        Case{.what = "110 detailing area of 199960 mm2",
             .code = 110, .seed = true,
             .script = "choose 1052 2\ncheck 1060 0\nset 1089 9999\nset 1119 9999\nset 1090 9999\nset 1017 81050.09\n"
                       "set 1021 182.36",
             .result = {" As=A\"s=0时Nu=  1154599.28kN≥N", " x=9319.5mm, As=A\"s按构造配筋=298684.0mm^2"},
             .book = {R"($A_s=A^,_s=0$时$N_u=  1154599.28kN\geq N$\\[9pt])"},
             .absent = "-110280.7"},
        // 110, b 500, h 9999 (h0 9964), N = 99999.99 kN: GB50010-2010 6.2.3,
        // N/(fcc A) = 99999992/(12.385 x 4999500) = 1.615 > 0.9, so the own
        // deflection counts: zeta_c = 0.3096, eta_ns = 1 + (3000/9999)^2 x
        // 0.3096 x 9964/(1300 x 339.3) = 1.00063, ei = 1.2 x 0.94 x 1.00063 x
        // 6.0 + 333.3 = 340.07, e = 340.07 + 4999.5 - 35 = 5304.57. The
        // equilibria of the four layers by plane sections (far ones unheld)
        // at that e give x = 10753.0 by hand (10754.2 without the effect);
        // the program's search stops within its step, at 10753.5 (it stopped
        // at 10754.5 before) (beyond F6.1, a zone deeper than the section:
        // both far bars in compression, s = -170.8, s0 = -173.5 MPa); found
        // again by plane sections the whole section is in compression, x =
        // h = 9999, s = -133.8, s0 = -136.8 MPa, the near layers at 360:
        //   As = (99999992 - 12.385 x 500 x 9999 - 360 x 1256 - 136.8 x 1256)
        //        / [0.9 (360 + 133.8)] = 84275.3 mm2
        // (the program took the concrete 10754.5 mm deep: 68523.1; As here does
        // not depend on e). The
        // axial check perpendicular to the bending plane (GB50010-2010 6.2.17)
        // with each concrete less the bars it holds (all the bars above 3 %,
        // GB50010-2010 6.2.15) gives 94576.72 kN < N: the new bars' total
        // the axial check asks, 190339.1 mm2, printed whole in the summary.
        Case{.what = "110 x of 10754.5 mm",
             .code = 110, .seed = true,
             .script = "choose 1039 2\nchoose 1052 2\nset 1086 88\nset 1089 9936\nset 1090 9999\nset 1017 99999.99",
             .result = {" 求解结束x=10753.5mm", " x=10753.5mm>h= 9999mm, 重求x",
                        " x=9999.0mm, As=A\"s=     84275.3mm^2, Nu⊥<N, 新增纵筋总面积需≥190339.1mm^2"},
             .book = {R"($A_s=A^,_s=\frac{N-\alpha_1f_{cc}bh-\sigma^,_{s0}A^,_{s0}+\sigma_{s0}A_{s0}}{0.9(\sigma^,_s-\sigma_s)}$\\[9pt])",
                      R"($=\frac{  99999992.-1.00\times12.385\times 500\times 9999-( 360.0)\times 1256.0+(-136.8)\times 1256.0}{0.9\times( 360.0-(-133.8))}=  84275.3mm^2$\\[9pt])"}},
        // 110, h 9999 (a 76, h0 9923), N = 99999.99 kN, Mm = 99999.99 kN m:
        // the quartic in x over its leading coefficient has D = -1.0364e12
        // (beyond F15.1); its root x = 9384.5 mm (refined: As = 99284.8 mm2;
        // the existing HRB500 bars in compression at f'y0 = 400, GB50010-2010
        // table 4.2.3-1).
        Case{.what = "110 quartic coefficient D of -1.04e12",
             .code = 110, .seed = true,
             .script = "choose 1039 3\nset 1086 385\nset 1089 9999\nset 1090 9999\nset 1059 76\nset 1017 99999.99\n"
                       "set 1019 99999.99\nset 1021 9.39",
             .result = {" x=9384.4mm, As=A\"s=     99284.8mm^2"},
             .book = {R"(规一化得$B/A=-18031.8,\ C/A= 191667184.0,\ D/A=-1037121028096.0,\ E/A=     -152623759360.0$\\[9pt])"}},
        // 111, b 3205, h 9999 (h0 9964), A's0 5410.8 mm2, N 1200 kN: both far
        // layers held at their strength, x = 809.5 mm and A's by the force
        // equation below zero (-136462 mm2 by (5.4.2-2)): the added bars of a
        // face by detailing (GB50010-2010 8.5.1), 0.2 % x 3205 x 9999 less
        // the existing near bars 5410.8 (as the field holds them) = 58682.8
        // mm2, and all the bars at least 0.60 % (the existing HRB335's row):
        // 0.0060 x 3205 x 9999 - (1256 + 5410.8 + 2500) = 192280.8 - 9166.8
        // = 183114.0 mm2, printed
        // in full; no negative area printed. The far-side As 2500 given is
        // below its face's least area, 0.002 x 3205 x 9999 - 1256 = 62837.6
        // mm2: said as the check says it.
        Case{.what = "111 detailing area of 64093.6 mm2",
             .code = 111, .seed = true,
             .script = "choose 1036 8\nset 1089 9999\nset 1119 3205\nset 1090 9999\nset 1015 5410.83",
             .result = {" x= 809.5mm, A\"s按构造配筋=183114.0mm^2, As<62837.6mm^2不满足构造要求"},
             .book = {R"(\indent$0.002bh-A^,_{s0}=0.002\times3205\times9999- 5410.8=58682.8mm^2$\\[9pt])",
                      R"(算得$A^,_s\leq0$小于构造要求,\ 按构造配筋,\ 取$A^,_s=183114.0mm^2$\\[9pt])"},
             .absent = "-136462"},
        // 112, seismic, b 99, h 550 (h0 515), d = d' = 270 mm (s = d - a =
        // 235), As0 7154.8 mm2, e0 4000 (gamma_Ra leaves it as entered) so
        // that ei = 4020.0 and e = 4020.0 + 275 - 35 = 4260.0 mm: the last
        // term of C,
        //   660 As0 (e - s) = 660 x 7154.8 x (4260.0 - 235) = 19006725681
        // (beyond the seismic F11.0), printed in full. (d beyond h/2, where
        // the first term once came out -1057765603, is refused.)
        Case{.what = "112 C's term of 1.90e10",
             .code = 112, .seed = true,
             .script = "choose 1036 6\ncheck 1060 1\nchoose 1040 2\nset 1086 84\nset 1119 99\nset 1057 270\n"
                       "set 1007 7154.84\nset 1015 0.17\nset 1017 4000",
             .result = {" 由GB50367式(5.4.3-1), e=ei+0.5h-a=   4020.0+0.5× 550- 35=   4260.0mm"},
             .book = {R"(\indent$=     726395060.+(        240900.)+    1500832122.+   19006725681.=   21234193764.$\\[9pt])"}},
        Case{.what = "112 d beyond h/2 refused",
             .code = 112, .seed = true,
             .script = "choose 1036 6\ncheck 1060 1\nchoose 1040 2\nset 1086 84\nset 1119 99\nset 1057 999\n"
                       "set 1007 7154.84\nset 1015 0.17",
             .refused = "d应小于加固后截面高h的一半！"},
        // 112, seismic, h 550, d = d' 90 with a = a' 274 (h0 276): the
        // distance between the two layers s = d - a = 90 - 274 = -184 mm
        // (beyond F4.0 with its sign), printed in the first cubic's D line;
        // e = 20.1 + 275 - 274 = 21.1 mm. The root 786.1 puts both far
        // layers beyond yield; held to fy and fy0 (GB50367-2013 5.4.2) no
        // depth within h balances the moments: the whole section in
        // compression, x = h = 550. The axial check perpendicular to the
        // bending plane (GB50010-2010 6.2.17, lc/b = 3000/500 = 6, phi 1)
        // governs: all the bars (1256 + 9069.86 + 628 + 628) / 275000 = 4.2 %
        // > 3 %, each concrete less the bars it holds (GB50010-2010 6.2.15):
        // 6342.92 on the gross areas less the concrete the bars displace,
        // 0.9 x (fc0 x 10325.86 + 0.8 x fc x 1256) = 88.8 kN: Nu = 6254.15 kN.
        Case{.what = "112 s of -184 mm",
             .code = 112, .seed = true,
             .script = "choose 1035 5\nchoose 1039 3\ncheck 1060 1\nset 1059 274\nset 1015 9069.86\nset 1017 0.08",
             .result = {" 截面全部受压, 取x=h", " Nu⊥<Nu, 取Nu=Nu⊥=     6254.15kN",
                        " x=  550.0mm, Nu=     6254.15kN"},
             .book = {R"($s=d-a= 90-274=-184mm$\\[9pt])",
                      R"(\indent$=-0.8\times[0.85\times660\times  628.0\times 276\times     21.1+660\times   1256.0\times 460\times(     21.1--184.)]$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 116, seismic, b 162, h0 610: N and the moments times gamma_Ra = 0.8
        // (N 800, Mm 240, Mn 192: e0 300, ea 21.67). GB50010-2010 6.2.3 at
        // the combination's own N: 800000/(0.8 x 8.64 x 105300) = 1.099 >
        // 0.9, the own deflection counts: Cm = 0.94, zeta_c = 0.5 x 8.64 x
        // 105300/800000 = 0.569, eta_ns = 1 + (3000/650)^2 x 0.569 x
        // 610/(1300 x 321.67) = 1.0177, ei = 1.3 x 0.94 x 1.0177 x 300 +
        // 21.67 = 394.7. alpha_s = -2.550 (A's0 = 9999.9 mm2 carry the
        // moment), xi = 1 - sqrt(1 + 5.100) < 0: no depth, the branch x <
        // 2a'1 of GB50010-2010 6.2.17 (said as x <= 0, no negative depth
        // printed): e' = ei - h1/2 + a'1 = 394.7 - 325 + 40 = 109.7,
        // As = [N e' - fy0 As0 (h01 - a'1)] / [0.9 fy (h0 - a'1)]
        //    = (800000 x 109.75 - 360 x 9999.9 x 520) / (0.9 x 360 x 570) = -9661.0 < 0.
        Case{.what = "116 xi of -1.468",
             .code = 116,
             .script = "check 1060 1\nset 1089 162\nset 1007 9999.9",
             .result = {" x≤0<2a\"1=  80mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
                        " e\"=ei-h1/2+a\"1=  394.7-  650/2+ 40=  109.7mm",
                        " As=[N×e\"-Fy0×As0×(h01-a\"1)]/[0.9×Fy×(h0-a\"1)]=     -9661.0mm^2",
                        " 算得As<0, 原柱Mu0=     1822.37kN·m≥Mm=      240.00kN·m,承载力足够，不必加固。"},
             .book = {R"($x\leq0<2a^,_1=  80mm$,\ 按GB50010-2010第6.2.17条对受压钢筋合力点取矩\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 116, C40, b 55, h0 610: GB50010-2010 6.2.3, N/(fc b h1) = 1e6/(19.1
        // x 55 x 650) = 1.465 > 0.9: the own deflection counts, zeta_c =
        // 0.3414, eta_ns = 1 + (3000/650)^2 x 0.3414 x 610/(1300 x 321.67) =
        // 1.0106, ei = 1.3 x 0.94 x 1.0106 x 300 + 21.67 = 392.16; alpha_s
        // < 0, x < 2a'1, e' = 392.16 - 325 + 40 = 107.16,
        // As = (107.16e6 - 360 x 9999.9 x 520) / 184680 = -9556.1 < 0 (the
        // existing column alone: Mu0 = N e0 = 1726.21 kN m, as before).
        Case{.what = "116 x of -1057.7 mm",
             .code = 116,
             .script = "choose 1035 16\nset 1089 55\nset 1007 9999.9",
             .result = {" e\"=ei-h1/2+a\"1=  392.2-  650/2+ 40=  107.2mm",
                        " As=[N×e\"-Fy0×As0×(h01-a\"1)]/[0.9×Fy×(h0-a\"1)]=     -9556.1mm^2",
                        " 算得As<0, 原柱Mu0=     1726.21kN·m≥Mm=      300.00kN·m,承载力足够，不必加固。"},
             .absent = "-1057.7"},
        // 118, M = 99999.99 kN m, V = 0.05 kN, hw0 = 473 mm:
        //   lambda = M/(V hw0) = 99999.99 / (0.05 x 0.473) = 4228329.50 (beyond
        // F9.2), taken as 2.2.
        Case{.what = "118 lambda of 4.2e6",
             .code = 118,
             .script = "choose 1054 2\nchoose 1053 3\nchoose 1051 1\nset 1086 573\nset 1057 16\nset 1007 99999.99\n"
                       "set 1017 0.05\nset 1123 996",
             .result = {" Ash=nAs1=16× 28.3= 452.8mm^2; λ=M/(V×h0)=4228329.50;取λ=2.2"},
             .book = {R"($A_{s10}=  28.3mm^2,\ A_{sh}=nA_{s10}=16\times  28.3=  452.8mm^2,\ \lambda=\frac{M}{Vh_{w0}}=\frac{99999.99}{   0.05\times  0.473}=4228329.50>2.2$,\ 取$\lambda=2.2$\\[9pt])"}},
        // 118 seismic, a wall 200 x 3000 (Aw = 600000 mm2) between flanges
        // 6732 x 5833 and 9999 x 9999 mm:
        //   A = 600000 + (6732 - 200) x 5833 + (9999 - 200) x 9999
        //     = 600000 + 38101156 + 97980201 = 136681357 mm2 (beyond F9.0),
        //   Vc = 0.4 x 1.27 x 200 x 2900 + 0.1 x 87270 x 600000 / 136681357
        //      = 294640 + 38.3 = 294678.3 N (lambda 1.5).
        Case{.what = "118 A of the flanged wall",
             .code = 118,
             .script = "check 1060 1\nchoose 1037 2\nchoose 1051 3\nchoose 1052 7\nset 1089 9999\nset 1119 9999\n"
                       "set 1090 6732\nset 1120 5833\nset 1015 87.27",
             .result = {" Vu0=   591.34kN"},
             .book = {R"($=     600000.+(6732- 200)\times 5833+(9999- 200)\times 9999=  136681357.mm^2$\\[9pt])",
                      R"(\indent$=\frac{1}{0.85}[\frac{1}{1.50-0.5}(0.4\times1.27\times 200\times2900+0.1\times      87270.\times\frac{  600000.}{136681357.})$\\[9pt])",
                      R"(\indent$=\frac{1}{0.85}[ 294678.3+ 207964.8]=   591.34kN$\\[9pt])"}},
        // 119, b 5422, h0 3604, bars 435: As0 = 99999.9 mm2, x = 829.2 mm:
        //   Mu = 435 x 99999.9 x (3604 - 829.2 / 2) = 1.3874e11 N mm
        // (beyond F12.0; 138738.0 kN m); the composite beam's own shear
        // (GB50010-2010 H.0.3 by 6.3.4, the existing C18, ft 1.024) governs:
        //   0.7 x 1.024 x 5422 x 3604 + 300 x 66.4 x 3604/100 = 14006.9 + 717.9
        //   = 14724.8 kN (the joint's H.0.4 gives 24622.1).
        Case{.what = "119 Mu of 1.39e11 N mm",
             .code = 119, .seed = true,
             .script = "choose 1036 5\nchoose 1037 3\nchoose 1051 1\nchoose 1054 2\nset 1042 5422\nset 1057 3524\n"
                       "set 1007 99999.9",
             .result = {" Mu=Fy0×As0×(h0-x/2)=138737975296.", " x=  829.2mm, 加固后梁Mu=138738.0kN·m；Vu=  14724.8kN"},
             .book = {R"($M_u=f_{y0}A_{s0}(h_0-x/2)=435.\times 99999.9\times(3604-  829.2/2)=138737975296.N\bullet mm$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 119, b 200, h0 480, a' 119 (inside the new layer of 120; a' of 999
        // is refused), As0 0.7, A's1 99999.9 mm2 (fy' 270), C25 new
        // concrete (fc 11.9):
        //   x = (360 x 0.7 - 0.9 x 270 x 99999.9) / (0.9 x 11.9 x 200)
        //     = -24299724 / 2142 = -11344.4 mm (beyond F7.1); x < 2a':
        //   Mu = 360 x 0.7 x (480 - 119) = 90972 N mm = 0.1 kN m; the
        //   closing lines name that branch, x < 2a' = 238 mm;
        //   Vu = 0.7 x 1.024 x 200 x 480 + 270 x 56.6 x 480/100 = 68.81 + 73.35
        //   = 142.2 kN (the composite beam's own shear, below the joint's 180.3).
        Case{.what = "119 x of -11344.4 mm",
             .code = 119, .seed = true,
             .script = "choose 1036 4\nset 1089 119\nset 1007 0.7\nset 1015 99999.9",
             .result = {" x<2a\"=238mm, 加固后梁Mu=     0.1kN·m；Vu=    142.2kN"},
             .book = {R"($x<2a^,=238mm$,加固后梁$M_u=     0.1kN\bullet m$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 120, D = 9693 mm, C55 (fc 25.3), As = 2306.4 mm2 (fy 270):
        //   A = 0.25 x 3.1416 x 9693^2 = 0.7854 x 93954249 = 73791666 mm2
        //   (73791664 in single precision, as its line prints it),
        //   Nk = 0.7375402 x 25.3 x 73791664 + 0.625 x 270 x 2306.4
        //      = 1376935.3 + 389.2 = 1377324.5 kN (beyond F9.2).
        Case{.what = "120 Nk of 1.38e6 kN",
             .code = 120, .seed = true,
             .script = "choose 1035 23\nchoose 1036 2\nchoose 1037 10\nset 1042 9693\nset 1015 0.03\nset 1086 9999",
             .result = {" 设α=0.625则Nk=α×α1×FcA(1-(sin2πα)/{2πα})+(3α-1.25)Fy×As=1377324.50kN≥N"},
             .book = {R"(设$\alpha=0.625$则$N_k=\alpha\alpha_{11}f_{c1}A_1(1-{sin2\pi\alpha}/{2\pi\alpha})+(3\alpha-1.25)f_{y1}A_{s1}=1377324.50kN\geq N$\\[9pt])"}},
        // 120, D 600 (A 282744 mm2), fc0 11.44, N = 0.07 kN:
        //   zeta_c = 0.5 x 11.44 x 282744 / 70 = 23104.2 (beyond F8.3),
        // taken as 1.0.
        // (Its bars are larger than the existing circle that holds them: refused at
        // "计算", nothing calculated.)
        Case{.what = "120 zeta_c of 23104",
             .code = 120, .seed = true,
             .script = "choose 1035 16\nchoose 1039 4\nset 1057 86\nset 1059 99999\nset 1015 0.07\nset 1017 999999.9",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "原纵筋面积As应小于原柱截面积πD1^2/4！"},
        // 120, N = 0.12 kN: the ring takes N2 = 55.8 N with M = 596.3 kN m:
        //   e0 = 596299712 / 55.75 = 10695933 mm (beyond F9.1),
        //   ei = e0 + ea = 10695933.0 + 26.7 = 10695960.0 mm (no second-order factor).
        Case{.what = "120 e_i of 10.7 km",
             .code = 120, .seed = true,
             .script = "choose 1039 4\nchoose 1040 8\ncheck 1060 0\nset 1015 0.12\nset 1017 45.88",
             .result = {" ei=e0+ea=10695933.0+  26.7=10695960.0mm",
                        " ei/rs=10695960.0/    355.0=30129.4648"},
             .book = {R"($e_i=e_0+e_a=10695933.0+  26.7=10695960.0mm$\\[9pt])"}}));

TEST(PrintableResultsG1, AFieldTakesNoMoreThanItsRecordsPrint) {
  using Refused = qov::e2e::RefusedInput;
  const Refused cases[] = {
      // 110 to 112: a = a' printed I3 in the book's formulas (up to 999 mm).
      {110, 1059, "1000", "输入框“a=a'”中的1000超出允许范围（整数0～999），请改正！"},
      // 116 and 117: a' (a1) printed I3 (up to 999 mm), from 10 mm.
      {117, 1042, "1000", "输入框“a'1=a1”中的1000超出允许范围（整数10～999），请改正！"},
  };
  for (const Refused& c : cases) qov::e2e::expect_refused(c);
}

}  // namespace
