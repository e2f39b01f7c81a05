// The branches of the flexure clauses that the main formulas leave out,
// through whole calculations: a compression zone shallower than twice the
// cover of the compression bars (x < 2a', GB50010-2010 6.2.14: moments about
// the compression bars, each tension force at its own level) and one deeper
// than the limit depth (x > xi_b h0 or 0.85 xi_b h0: the zone held there, the
// tension steel below yield, or the clause's stop). Each case starts from the
// type's defaults with the fields of the member typed over them; every case
// shows the record of the branch taken in the result file and the book, and
// the status line. The numbers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

// The record of the branch x < 2a' as the result file and the book write it.
std::string below_result(const char* x, const char* twice) {
  return std::string(" x=") + x + "mm<2a\"=" + twice +
         "mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩";
}
std::string below_book(const char* x, const char* twice) {
  return std::string("$x=") + x + "mm<2a^,=" + twice +
         R"(mm$,\ 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩\\[9pt])";
}

class EveryFlexureType : public ::testing::TestWithParam<Case> {};

TEST_P(EveryFlexureType, TakesTheClausesBranch) { qov::e2e::expect_printable(GetParam(), "e2e-flexure-branches"); }

INSTANTIATE_TEST_SUITE_P(
    Cases, EveryFlexureType,
    ::testing::Values(
        // 102: 250 x 700 (h01 565, a 40, a' 120), C30, HRB400, As0 = 300,
        // A's0 = 1900, M0k = 100, no added bars.
        //   x = (360 x 300 + 0 - 360 x 1900) / (14.3 x 250) = -161.1 mm: no
        //   zone at all, the branch x < 2a' = 240 (it printed "x/h01=-.285"
        //   and stopped with "Mu<=0"). About the compression bars:
        //   Mu = 360 x 300 x (565 - 120) + 0 = 48.06 kN*m (= the existing Mu0).
        Case{.what = "102 x below 2a' with no zone",
             .code = 102,
             .script = "set 1059 250\nset 1086 565\nset 1089 700\nset 1119 0\nset 1090 0\nchoose 1035 14\n"
                       "choose 1036 4\nchoose 1037 4\nset 1057 40\nset 1042 120\nset 1007 1900\nset 1015 300\n"
                       "set 1017 100\nset 1019 0",
             .result = {" x=(Fy0×As0+αs×Fy×As-F\"y0×A\"s0)/(α1×Fc×b)≤0",
                        " x<2a\"=240mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Mu=Fy0×As0×(h01-a\")+αs×Fy×As×(h0-a\")=    48.06kN·m"},
             .status = "x<2a'=240mm, 加固后梁Mu=48.1kN·m",
             .book = {R"($x<2a^,=240mm$(受压区高度不为正),\ 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩\\[9pt])",
                      R"(\indent$=360.\times    300.0\times( 565-120)+0.9\times360.\times    0.0\times( 660-120)=    48.06kN\bullet m$\\[9pt])"},
             .absent = "x/h01="},
        // 413: 250 x 600, a = a' = 40, C30, HRB400 As0 = A's0 = 1964, two
        // angles L50x5 (Q235, fsp 215, A = 2 x 480 = 960, aa = 14.2 - 5 = 9.2,
        // h - aa = 590.8), M0k = 0.
        //   x0 = (215 x 960 + 360 x 1964 - 360 x 1964) / (14.3 x 250) = 57.7
        //   < 2a' = 80, psi_sp = 1 (it took x = 2a' with moments about the
        //   soffit: 514.73). About the compression bars:
        //   Mu = 360 x 1964 x (560 - 40) + 215 x 960 x (590.8 - 40)
        //      = 367.66 + 113.69 = 481.35 kN*m.
        Case{.what = "413 x below 2a'",
             .code = 413,
             .script = "set 1089 250\nset 1119 600\nset 1042 40\nset 1059 0\nset 1090 0\nset 1057 40\n"
                       "choose 1035 18\nchoose 1036 4\nset 1007 1964\nset 1015 1964\nset 1017 0\nchoose 1037 1\n"
                       "set 1021 0\nchoose 1039 1",
             .result = {below_result("  57.7", "80"),
                        " Mu=Fy0×As0×(h0-a\")+ψsp×Fsp×Asp×(h-aa-a\")+F\"sp×A\"sp×a\"=   481.35kN·m"},
             .status = "x=57.7<2a'=80mm,弯矩提高     30.9%, Mu=481.35kN·m,Lsp≥ 1703.5mm",
             .book = {below_book("  57.7", "80")},
             .absent = "取x=2a"},
        // 416, a hollow-core slab 1200 wide, 120 deep (h1 = h2 = 22, eight
        // holes of D = 76: an I section with h'f = 27.1), C30 (fc 14.3),
        // HPB300 As0 = 400 at a = 20 (h0 = 100), A's0 = 226 at a' = 30, a Q235
        // plate (fsp 215, Esp 206000), M = 10, M0k = 0; Mu0 = 270 x 400 x
        // (100 - 30) = 7.56 kN*m, +32.3 %.
        //   (9.2.3-1) about the soffit: 8580 x^2 - 2059200 x + 6668200 = 0,
        //   6668200 = 10e6 - 270 x 226 x 90 + 270 x 400 x 20; x = 3.3 mm
        //   < 2a' = 60 (it took x = 60 and stopped at 60/120 = 0.500 >
        //   0.85 xi_b = 0.4896 as over-reinforced). About the compression bars,
        //   psi_sp at x = 2a': (0.00264 x 120/60 - 0.0033)/(215/206000) =
        //   1.897, taken 1;
        //   Asp = (10e6 - 270 x 400 x (100 - 30))/(1 x 215 x (120 - 30))
        //       = 2.44e6 / 19350 = 126.1 mm2.
        Case{.what = "416 x below 2a'",
             .code = 416,
             .script = "set 1119 120\nset 1059 22\nset 1090 22\nset 1015 226\nset 1057 30\nset 1019 10",
             .result = {" A=  8580.0, B=  -2059200.0, C=      6668200., x=     3.3mm",
                        below_result("   3.3", "60"), " ψsp按x=2a\"=60mm计算",
                        " Asp=[M-Fy0×As0×(h0-a\")]/[ψsp×Fsp×(h-a\")]=  126.1mm^2",
                        " x=3.3<2a'=60mm,Mu0=    7.6kN·m,提高 32.3%,受拉钢板Asp=  126.1mm^2"},
             .status = "x=3.3<2a'=60mm,Mu0=7.6kN·m,提高 32.3%,受拉钢板Asp=  126.1mm^2",
             .book = {below_book("   3.3", "60"), R"($\psi_{sp}$按$x=2a^,=60mm$计算\\[9pt])"},
             .absent = "取x=2a"},
        // 416, the defaults' slab (180 deep, eight holes of D = 130, h'f =
        // 33.7) with A's0 = 1000 at a' = 25, M = 20: the bars alone outweigh
        // the tension, C = 20e6 - 270 x 1000 x 155 + 270 x 400 x 20 =
        // -19690000 and the root is below zero: no zone, the branch x < 2a'
        // = 50 named as such. Mu0 = 270 x 400 x 135 = 14.58 kN*m (+37.2 %);
        //   Asp = (20e6 - 14.58e6)/(1 x 215 x 155) = 162.6 mm2.
        Case{.what = "416 no zone, x below 2a'",
             .code = 416,
             .script = "set 1015 1000\nset 1057 25",
             .result = {" x<2a\"=50mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Asp=[M-Fy0×As0×(h0-a\")]/[ψsp×Fsp×(h-a\")]=  162.6mm^2"},
             .status = "x<2a'=50mm,Mu0=14.6kN·m,提高 37.2%,受拉钢板Asp=  162.6mm^2",
             .absent = "取x=2a"},
        // 416, the defaults' slab (an I section b 256.7 taken 256, h 180,
        // b'f 1200, h'f 33.7 taken 33, a 20: h0 160), C30 (fc 14.3), HPB300
        // As0 = 2700, M = 100 (Mu0 98.72, +1.3 %): a T of the second kind,
        //   1830.4 x^2 - 658944 x + 41522328 = 0 (41522328 = 100e6 + 270 x
        //   2700 x 20 - 14.3 x 944 x 33 x (180 - 16)), x = 81.4;
        //   xi = x / h0 = 81.4 / 160 = 0.509 > 0.85 x 0.576 = 0.4896
        //   (GB50367-2013 9.2.3; it divided by h: 0.452, and designed a
        //   plate for an over-reinforced section).
        Case{.what = "416 xi on h0",
             .code = 416,
             .script = "set 1007 2700\nset 1019 100",
             .result = {" A=  1830.4, B=   -658944.0, C=     41522328., x=    81.4mm",
                        " ξ>0.85ξb=0.4896, 取ξ=0.5090,x=   81.4mm"},
             .status = "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘钢板加固。"},
        // 1102 rectangle 250 x 500, a = a' = 40, C30, As = 942, A's = 628
        // (HRB400), 8 soffit ropes of 5.0 mm (Ar = 119.36, fr = 1650 / 1.47 =
        // 1122.45), no side ropes.
        //   x = (360 x 942 + 1122.45 x 119.36 - 360 x 628) / 3575 = 69.1 < 80
        //   (it took x = 2a' in the block: 220.87). About the compression bars:
        //   Mu = 360 x 942 x 420 + 1122.45 x 119.36 x 460 = 142.43 + 61.63
        //      = 204.06 kN*m.
        Case{.what = "1102 rectangle x below 2a'",
             .code = 1102,
             .script = "set 1090 250\nset 1120 500\nset 1042 40\nset 1057 40\nset 1059 0\nset 1121 0\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 942\nset 1015 628\ncheck 1060 0\nchoose 1037 2\n"
                       "choose 1040 3\nset 1086 8\nset 1089 0\nset 1119 0",
             .result = {below_result("  69.1", "80"),
                        " Mu=Fy×As×(h-as-a\"s)+Fr×Ard×(h-a\"s)+Fr×Arc×(h-ac-a\"s)=   204.06kN·m"},
             .status = "x=69.1<2a'=80mm,Mu=204.06kN·m",
             .book = {below_book("  69.1", "80")},
             .absent = "x<2a\", 取x=2a"},
        // 1102 T beam 250 x 600, flange 1000 x 100, a = a' = 40, C30, As = 1520,
        // A's = 402, 8 soffit ropes of 5.0 mm (119.36) and 3 on each side at 50
        // mm (89.52, centroid ac = 100 above the soffit).
        //   x = (547200 + 1122.45 x 208.88 - 144720) / 14300 = 44.5 < 80, in the
        //   flange. Each tension force at its own level about the compression
        //   bars (it put the bars at the combined centroid and every rope at the
        //   soffit: 415.37):
        //   360 x 1520 x 520 + 1122.45 x 119.36 x 560 + 1122.45 x 89.52 x 460
        //   = 284.54 + 75.03 + 46.22 = 405.79 kN*m.
        Case{.what = "1102 tee with side ropes x below 2a'",
             .code = 1102,
             .script = "set 1090 250\nset 1120 600\nset 1042 40\nset 1057 40\nset 1059 1000\nset 1121 100\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 1520\nset 1015 402\ncheck 1060 0\nchoose 1037 2\n"
                       "choose 1040 3\nset 1086 8\nset 1089 3\nset 1119 50",
             .result = {" x=   44.5mm≤h\"f, 属于第一类T形截面", below_result("  44.5", "80"),
                        " Mu=Fy×As×(h-as-a\"s)+Fr×Ard×(h-a\"s)+Fr×Arc×(h-ac-a\"s)=   405.79kN·m"},
             .status = "x=44.5<2a'=80mm,Mu=405.79kN·m",
             .book = {below_book("  44.5", "80"),
                      R"(\indent$=360.\times   1520.0\times( 600- 40- 40)+ 1122.4\times  119.36\times( 600- 40)+ 1122.4\times   89.52\times( 600-100.0- 40)$\\[9pt])"}},
        // The same beam with the soffit ropes only: x = (547200 + 133977 -
        // 144720) / 14300 = 37.5; 284.54 + 75.03 = 359.57 kN*m (was 363.88).
        Case{.what = "1102 tee soffit ropes x below 2a'",
             .code = 1102,
             .script = "set 1090 250\nset 1120 600\nset 1042 40\nset 1057 40\nset 1059 1000\nset 1121 100\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 1520\nset 1015 402\ncheck 1060 0\nchoose 1037 2\n"
                       "choose 1040 3\nset 1086 8\nset 1089 0\nset 1119 0",
             .result = {below_result("  37.5", "80"),
                        " Mu=Fy×As×(h-as-a\"s)+Fr×Ard×(h-a\"s)+Fr×Arc×(h-ac-a\"s)=   359.57kN·m"},
             .status = "x=37.5<2a'=80mm,Mu=359.57kN·m"},
        // 1102 T beam 250 x 600 with a flange 600 x 60, thinner than 2a' = 80,
        // a = a' = 40, C30, As = 1520, A's = 402 (HRB400), 9 soffit ropes of
        // 5.0 mm (Ard = 9 x 14.92 = 134.28, fr Ard = 1122.45 x 134.28 =
        // 150722), no side ropes.
        //   x = (547200 + 150722 - 144720) / (14.3 x 600) = 64.5 > h'f = 60:
        //   second class, x = (553202 - 14.3 x 350 x 60) / (14.3 x 250)
        //   = 252902 / 3575 = 70.7 < 80. About the compression bars, each
        //   tension force at its own level (it took the web and flange blocks
        //   about the combined centroid, h0 = 568.6: 373.12):
        //   Mu = 360 x 1520 x (600 - 40 - 40) + 150722 x (600 - 40)
        //      = 284.54 + 84.40 = 368.95 kN*m.
        Case{.what = "1102 tee second class x below 2a'",
             .code = 1102,
             .script = "set 1090 250\nset 1120 600\nset 1042 40\nset 1057 40\nset 1059 600\nset 1121 60\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 1520\nset 1015 402\ncheck 1060 0\nchoose 1037 2\n"
                       "choose 1040 3\nset 1086 9\nset 1089 0\nset 1119 0",
             .result = {" x=   64.5mm>h\"f, 属于第二类T形截面", " 重新计算x", below_result("  70.7", "80"),
                        " Mu=Fy×As×(h-as-a\"s)+Fr×Ard×(h-a\"s)+Fr×Arc×(h-ac-a\"s)=   368.95kN·m"},
             .status = "x=70.7<2a'=80mm,Mu=368.95kN·m",
             .book = {below_book("  70.7", "80"),
                      R"(\indent$=360.\times   1520.0\times( 600- 40- 40)+ 1122.4\times  134.28\times( 600- 40)+ 1122.4\times    0.00\times( 600-  0.0- 40)$\\[9pt])"},
             .absent = "ξ=x/h00"},
        // 601 T beam 250 x 600, flange 1000 x 100, a = a' = 40, C30, As0 =
        // 1473, A's0 = 628 (HRB400), M0k = 0, M = 380, rope mesh 1050 at the
        // soffit: x = 32.9 < 2a' = 80 (psi_rw = 1, eta = 1). About the
        // compression bars, as the rectangle (it used the flange block:
        // 158.46):
        //   Arw = (380e6 - 360 x 1473 x 520) / (1050 x 560) = 104.26e6 / 588000
        //       = 177.30 mm2;
        // M = 380 > 1.3 Mu0 = 358.47 kN m: advised against, as 602 says it.
        Case{.what = "601 tee x below 2a'",
             .code = 601,
             .script = "set 1042 250\nset 1089 600\nset 1057 40\nset 1059 40\nset 1086 1000\nset 1090 100\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 1473\nset 1015 628\nset 1017 0\nset 1019 380\n"
                       "set 1119 0\nradio 1112",
             .result = {below_result("  32.9", "80"), " Arw=[M-Fy×As(h0-a\")]/[ηr1×ψrw×Frw(h-a\")]=  177.30mm^2"},
             .status = "Arw=177.30mm^2, M=380.00kN·m不宜＞1.3Mu0=358.47kN·m！",
             .book = {below_book("  32.9", "80")}},
        // 404 column 400 x 500, a = a' = 40, C30, HRB400 As0 = A's0 = 942 per
        // face, lc 4000, 2 L50x5 per face (Aa = 960, aa = 9.2, h0 = 490.8),
        // N = 300, e0 = 1150, Mn/Mm 0.5 (ei = 1170).
        //   x = 300000 / 5720 = 52.4 < 2a' = 80 (it took x = 80 about the
        //   tension angles and passed: 423.24 <= 438.18). GB50010-2010 6.2.17
        //   with 6.2.14: e' = 1170 - 250 + 40 = 960, N e' = 288.00 kN*m against
        //   360 x 942 x 420 + 0.9 x 215 x 960 x 450.8 = 142.43 + 83.74 = 226.17:
        //   not enough.
        Case{.what = "404 x below 2a'",
             .code = 404,
             .script = "set 1086 400\nset 1089 500\nset 1057 40\nchoose 1035 18\nchoose 1036 4\nchoose 1037 1\n"
                       "choose 1039 1\nset 1042 4000\nset 1007 942\nset 1015 300\nset 1017 1150\nset 1019 0.5",
             .result = {below_result("  52.4", "80"),
                        " e\"=ei-h/2+a\"=    960.0mm, M\"u=Fy0×As0×(h01-a\")+αa×Fa×Aa×(h0-a\")=   226.17kN·m",
                        " N×e\"=      288.00＞   226.17kN·m, 所选角钢不满足承载力要求！"},
             .status = "x=52.4<2a'=80mm,Ne'=288.00>226.17,所选角钢不满足！",
             .book = {below_book("  52.4", "80")}},
        // 404 column 400 x 600, a = a' = 40 (h01 560), C30, HRB400 As0 = A's0
        // = 1256, lc 4800, Mn/Mm 0.6, 2 L80x8 Q235 per face (Aa = 2460, aa =
        // 22.7 - 8 = 14.7, h0 = 585.3), N = 1500, e0 = 100: ei = 149.9, e =
        // 149.9 + 300 - 14.7 = 435.2. Both steels elastic: x = 306.2. The
        // force equation decides the branch: the bars are at fy0 for x <= xs,
        //   xs = 0.8 x 560 x 660 / (360 + 660) = 289.9, the angles at fa for
        //   x <= xa = 0.8 x 585.3 x 679.8 / (215 + 679.8) = 355.7;
        //   F(289.9) = 5720 x 289.9 - 1500000 = 158228 >= 0: both at strength,
        //   x = 1500000 / 5720 = 262.2 >= 2a' = 80 (it took x = 34.8 from the
        //   moment equation, went below 2a' and compared N e' = -165.21).
        //   Mu = 5720 x 262.2 x (585.3 - 131.1) + 360 x 1256 x (585.3 - 40)
        //        - 360 x 1256 x (40 - 14.7) + 0.9 x 215 x 2460 x (585.3 - 14.7)
        //      = 681.2 + 246.6 - 11.4 + 271.6 = 1188.0 kN*m >= N e = 652.74.
        Case{.what = "404 large eccentricity by the force equation",
             .code = 404,
             .script = "set 1086 400\nset 1089 600\nset 1057 40\nchoose 1035 18\nchoose 1036 4\nchoose 1037 1\n"
                       "choose 1039 29\nset 1042 4800\nset 1007 1256\nset 1015 1500\nset 1017 100\nset 1019 0.6",
             .result = {" N×e=      652.74≤        1188.01kN·m, 所选角钢满足承载力要求！"},
             .status = "Ne=652.74<=1188.01,所选角钢满足！",
             .book = {R"(求解，得$x=  306.2mm$\\[9pt])",
                      R"($\sigma_{s0}=f_{y0},\ \sigma_a=f_a$时由力平衡重新求得$x=\frac{N}{\alpha_1f_{c0}b}=\frac{  1500000.}{ 5720.0}=  262.2mm$\\[9pt])",
                      R"(重新解方程，求得$x=  262.2mm$\\[9pt])"},
             .absent = "2a\""},
        // 403, the same column designed for N = 300, Mm = 345, Mn = 172.5 with
        // aa = 12 (h0 = 488): x = 52.4 < 80; about the compression bars
        //   A'a = (300000 x 960 - 360 x 942 x 420) / (0.9 x 215 x (488 - 40))
        //       = 145.57e6 / 86688 = 1679.2 mm2 (it gave 1535.6, and 404 passed
        //   960.6).
        Case{.what = "403 x below 2a'",
             .code = 403,
             .script = "set 1086 400\nset 1089 500\nset 1057 40\nset 1059 12\nchoose 1035 18\nchoose 1036 4\n"
                       "choose 1037 1\nset 1042 4000\nset 1007 942\nset 1015 300\nset 1017 345\nset 1019 172.5",
             // (403 names the existing compression cover a"0, a^,_{s0})
             .result = {" x=  52.4mm<2a\"0=80mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " e\"=ei-h/2+a\"0=    960.0mm, A\"a=[N×e\"-Fy0×As0(h01-a\"0)]/[αa×Fa(h0-a\"0)]=      1679.2mm^2"},
             .status = "大偏压,x=52.4<2a'=80mm, 需加角钢Aa=A\"a=1679.2mm^2",
             .book = {R"($x=  52.4mm<2a^,_{s0}=80mm$,\ 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩\\[9pt])"}},
        // 805 column 400 x 400, a = a' = 40, C30, As0 = A's0 = 763 (HRB400),
        // mesh HRB400 (fye 360), t = 30, lc = 4000, N = 300, Mm = 150, Mn = -75
        // (e0 = 500, ea = 20), Nok = 150 (mu = 1). No second-order effect by
        // GB50010-2010 6.2.3: Mn/Mm = -0.5, n = 300000 / (14.3 x 160000) =
        // 0.13, lc/i = 4000 / 115.6 = 34.6 <= 34 + 6 = 40.
        //   x = 300000 / 5720 = 52.4 < 2a' = 80 (it used the block about the
        //   tension bars: 123.2). GB50010-2010 6.2.17 with 6.2.14:
        //   e' = 680 - 360 + 40 = 360, A'se = (300000 x 360 - 360 x 763 x 320)
        //   / (1 x 360 x 360) = (108.0e6 - 87.90e6) / 129600 = 155.1 mm2.
        Case{.what = "805 x below 2a'",
             .code = 805,
             .script = "set 1119 400\nset 1090 400\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1037 4\nset 1089 30\nset 1042 4000\nset 1007 763\nset 1015 300\nset 1017 150\n"
                       "set 1021 -75\nset 1019 150\ncheck 1060 0",
             .result = {" e=e0+ea+(h)/2-a= 500.0+  20.0+ 400/2-  40=  680.0mm", below_result("  52.4", "80"),
                        " e\"=e-h0+a\"=  360.0mm", " 大偏心受压Ase=    155.1mm^2,横向网筋按构造配"},
             .status = "大偏压,x=52.4<2a'=80mm,Ase=155.1mm^2,横网筋按构造",
             .book = {below_book("  52.4", "80"),
                      R"($=\frac{  300000.\times  360.0-360.\times  763.0\times( 360- 40)}{1.00\times360.\times( 400- 40)}=    155.1mm^2$\\[9pt])"}},
        // 806 with what 805 asks, rounded up: A'se = 156, e0 = 500, Mn/Mm =
        // -0.5, Nok = 150, transverse d6 @100. The quadratic gives xi = 0.142,
        // x = 51.2 < 80 (no second-order effect: Mn/Mm = -0.5, lc/i = 34.6
        // <= 40, n = 300320 / (14.3 x 160000) = 0.13):
        //   Nu = (360 x 763 x 320 + 1 x 360 x 156 x 360) / 360
        //      = (87.90e6 + 20.22e6) / 360 = 300.32 kN >= 300: design and check
        //   agree.
        Case{.what = "806 x below 2a' checks what 805 designed",
             .code = 806,
             .script = "set 1119 400\nset 1090 400\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1037 4\nset 1089 30\nset 1042 4000\nset 1007 763\nset 1015 150\nset 1017 500\n"
                       "set 1021 -0.5\nset 1019 156\nchoose 1051 1\nset 1059 100\ncheck 1060 0",
             .result = {below_result("  51.2", "80"),
                        " e\"=e-h0+a\"=  360.0mm, Nu=[Fy×As0×(h0-a\")+μ×Fye×Ase×(h-a\")]/e\"=   300.32kN, 大偏心受压"},
             .status = "x=51.2<2a'=80mm,Nu=300.32kN, 大偏心受压",
             .book = {below_book("  51.2", "80")}},
        // The pair 805 -> 806 at 400 x 500, As0 = A's0 = 1140, N = 800, Mm = Mn
        // = 320 (e0 = 400), Nok = 400 (mu = 1): 805 asks A'se = 118.2 with
        // e = 400 + 20 + 500/2 - 40 = 630; 806 with A'se = 120 measured e from
        // (h + 2t)/2 (660 mm) and gave 736.01 kN. From h/2 as 805 (the layers
        // on both faces leave the centroid h/2 - a from the bars): e = 630,
        // fcc = 15.034 (A = 0.5 x 15.034 x 400 x 460^2 = 636.26e6),
        // B = 15.034 x 400 x 460 x 170 = 470.28e6, C = -(360 x 1140 x 420
        // + 360 x 120 x 460) = -192.24e6, xi = (-470.28e6 + 842.87e6) /
        // 1272.52e6 = 0.2928, Nu = 15.034 x 400 x 0.2928 x 460 = 809.97 kN.
        // Mn/Mm = -0.5, lc/i = 4000 / 144.5 = 27.7 <= 40, n = 809970 / (14.3
        // x 200000) = 0.28: no second-order effect (GB50010-2010 6.2.3).
        Case{.what = "806 checks what 805 designed, e from h/2",
             .code = 806,
             .script = "set 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1037 4\nset 1089 30\nset 1042 4000\nset 1007 1140\nset 1015 400\nset 1017 400\n"
                       "set 1021 -0.5\nset 1019 120\nchoose 1051 1\nset 1059 100\ncheck 1060 0",
             .result = {" e=e0+ea+(h)/2-a= 400.0+  20.0+ 500/2-  40=  630.0mm",
                        " Nu=α1×Fcc×b×ξ×h0=   809.97kN, 大偏心受压"},
             .status = "Nu=809.97kN, 大偏心受压",
             .book = {R"(偏心距$e=e_0+e_a+\frac{h}{2}-a_s= 400.0+  20.0+\frac{ 500}{2}-  40=  630.0mm$\\[9pt])"}},
        // 801 first loading: 250 x 600, a 40 (h0 560), C25 (fc 11.9), As 2350
        // (HRB400), no A's, M0k 50; mesh HRB400 (fmy 360) 12 mm (113.1) at 50
        // (Asm 678.6) and 100 (Asm1 1357.2), M30 (fmc 14.3), t1 30.
        //   x = (846000 + 244296 + 390874 - 0) / (2975 + 858 + 651.5) = 330.3
        //   > xi_b h = 0.5176 x 600 = 310.6 (it kept every tension force at
        //   yield with x = 310.6: 513.04). Held there: C = (2975 + 858) x
        //   310.6 = 1190.5 kN; T = 846000 + 244296 + 0.8 x 360 x 1357.2 x
        //   289.4 / 600 = 1278.8 kN (C/T = 0.931); the tension resultant at
        //   dT = (846000 x 560 + 244296 x 600 + 188530 x 484.2) / 1278826 =
        //   556.5, xc = 310.6/2 = 155.3 (no compression bars),
        //   Mu = 1190.5 x (556.5 - 155.3) = 477.60 kN*m.
        Case{.what = "801 first loading x above xi_b h",
             .code = 801,
             .script = "set 1089 250\nset 1120 600\nset 1057 40\nset 1059 0\nchoose 1035 13\nchoose 1036 4\n"
                       "set 1007 2350\nset 1015 0\nset 1017 50\nchoose 1052 4\nchoose 1054 5\nset 1042 50\n"
                       "set 1090 100\nchoose 1037 1\nset 1119 30",
             .result = {" x=  330.3mm>ξb×h=  310.6mm, 按CECS242-2016第5.3.1条取x=ξb×h=  310.6mm, "
                        "受拉钢筋未达屈服，其合力与受压区合力平衡",
                        " C=   1190.5kN, T=   1278.8kN, C/T= 0.931, xc= 155.29mm, dT= 556.47mm, "
                        "Mu=C(dT-xc)=1190485.×( 556.47- 155.29)= 477.60kN·m"},
             .status = "一次受力,x=310.6mm, Mu=477.60kN·m",
             .book = {R"($x=  330.3mm>\xi_bh_{m0}=  310.6mm$,\ 按CECS242-2016第5.3.1条取$x=\xi_bh_{m0}=  310.6mm$,\ 受拉钢筋未达屈服，其合力与受压区合力平衡\\[9pt])"}},
        // 801 second loading: 250 x 600, C30, As 2700, M0k 300; mesh 10 mm
        // (78.5) at 50 (Asm 471.0) and 100 (Asm1 942.0), t1 30: eps_sm0 =
        // 0.0012706, xi'_b = 0.414; x = 258.2 in (xi'_b h = 248.6, xi_b0 h0 =
        // 289.9]: the bars yield, the mesh does not (it took the mesh at fmy
        // with x = 248.6: 534.48). The mesh-elastic equations (5.3.3-2 with
        // 5.3.3-3): x = 254.3, eps_sm1 = (480 - 254.3) x 0.0033 / 254.3 -
        // 0.0012706 = 0.0016593, sigma = 331.9 MPa; Mu = 972000 x (560 -
        // 127.15) + 331.9 x 471 x (600 - 127.15) + 331.9 x 942 x 0.4 x 345.7/600
        // x (1320 - 178.0)/3 = 420.73 + 73.92 + 27.43 = 522.09 kN*m.
        Case{.what = "801 second loading mesh below yield",
             .code = 801,
             .script = "set 1089 250\nset 1120 600\nset 1057 40\nset 1059 0\nchoose 1035 14\nchoose 1036 4\n"
                       "set 1007 2700\nset 1015 0\nset 1017 300\nchoose 1052 4\nchoose 1054 4\nset 1042 50\n"
                       "set 1090 100\nchoose 1037 3\nset 1119 30",
             .result = {" x>ξ\"b×h=0.414× 600= 248.6mm, 网筋未达屈服，其应力按平截面假定", " x= 254.3mm",
                        " 二次受力计算,x= 254.3mm, Mu=  522.09kN·m",
                        " x≤ξb0×h0=0.518× 560= 289.9mm, 钢筋屈服, 网筋应力Esm×εsm1= 331.9MPa"},
             .status = "二次受力,x=254.3mm>ξ'b×h(网筋未屈服), Mu=522.09kN·m"},
        // 602 T beam 250 x 600, flange 500 x 80, C30, As 3081 (two rows, a 60,
        // h0 540), M0k 150; 20 soffit wires of 4.5 mm (192.4), 4 a side at 30,
        // eta_r1 1.70, psi_rw 0.248: the zone below the flange,
        //   x = (1109160 - 286000 + 1.70 x 0.248 x 1050 x 192.4) / 3575 = 254.1
        //   > 0.85 xi_b h0 = 0.85 x 0.5176 x 540 = 237.6 (the limit the
        //   rectangle takes; it had none: 523.24). Held there:
        //   Mu = 3575 x 237.6 x (600 - 118.8) + 14.3 x 250 x 80 x (600 - 40)
        //      - 360 x 3081 x 60 = 408.74 + 160.16 - 66.55 = 502.35 kN*m.
        Case{.what = "602 flanged x above 0.85 xi_b h0",
             .code = 602,
             .script = "set 1089 250\nset 1120 600\nset 1057 60\nset 1059 0\nset 1086 500\nset 1121 80\n"
                       "choose 1035 14\nchoose 1036 4\nradio 1112\nset 1007 3081\nset 1015 0\nset 1017 150\n"
                       "choose 1052 2\nchoose 1054 6\nset 1042 20\nset 1090 4\nset 1119 30",
             .result = {" x=  254.1mm>0.85ξb×h0=  237.6mm, 按GB50367-2013第13.2.3条取x=0.85ξb×h0=  237.6mm, "
                        "受拉钢筋未达屈服，其合力与受压区合力平衡",
                        " = 502.35kN·m"},
             .status = "x=0.85ξb×h0=237.6mm, Mu=502.35kN·m"},
        // 206: 250 x 500, a 60 (h0 440), C15 (fc0 7.2), HRB400 As 2281 (fy As
        // = 821.16 kN), C35 (fc 16.7) replacing, M = 220.
        //   (the uniform block's centroid would ask xn = 2 (440 - 220e6 /
        //   821160) = 344.2, a depth the design does not use: not printed); by
        //   GB50367-2013 6.2.3 with each block about its own centroid: M00 =
        //   821160 x 440 - 821160^2 / 3600 = 174.00 kN*m, hn = (821160 -
        //   sqrt(821160^2 - 2 x 4175 x 45996196 / 1.31944)) / 4175 = 48.41,
        //   xn = 48.41 + (821160 - 4175 x 48.41) / 1800 = 392.3 > xi_b h0 =
        //   0.5176 x 440 = 227.8 (a trial the design discards, named hn1,
        //   xn1 apart from the depth found): the lever arm suffices for any zone within
        //   the limit (it stopped: "受拉钢筋不能承担作用弯矩"); the existing
        //   concrete's own zone 821160 / 1800 = 456.2 is what lies beyond it.
        //   The zone held at x = 227.76 for any hn short of the one whose
        //   balance reaches it (as 207 holds it), by GB50367-2013 6.2.3-1
        //   about the tension bars, Mu(hn) = Mub + b (fc - fc0)(h0 hn -
        //   hn^2/2), Mub = 7.2 x 250 x 227.76 x (440 - 113.88) = 133.70 kN*m:
        //   hn = 440 - sqrt(440^2 - 2 x 86.30e6 / (250 x 9.5)) = 92.25 mm
        //   (the depth whose balance reaches 227.76, 173.13 mm, asked 80 mm
        //   more than the check needs).
        Case{.what = "206 xn beyond xi_b h0 names the replacement depth",
             .code = 206,
             .script = "set 1086 250\nset 1119 500\nset 1042 60\nset 1057 0\nchoose 1035 7\nchoose 1036 4\n"
                       "choose 1037 4\nset 1007 2281\nset 1015 0\nset 1019 220",
             .result = {" hn1=[T-√(T^2-2α1×Fc×b×(M-M00)/(Fc/Fc0-1))]/(α1×Fc×b)=    48.41mm",
                        " xn1=hn1+(T-α1×Fc×b×hn1)/(α1×Fc0×b)=    392.3mm",
                        " xn1>ξb×h0=0.518× 440=  227.8mm, 力臂足够; 原混凝土受压区"
                        "x0=(Fy×As-F\"y×A\"s)/(α1×Fc0×b)=  456.2mm>ξb×h0, 取x=ξb×h0求置换深度",
                        " hn=0时Mub=   133.70kN·m; hn=xn时Mut=   310.11kN·m",
                        " hn=h0-√[h0^2-2(M-Mub)/(α1×b×(Fc-Fc0))]=       92.25mm"},
             .status = "xn取ξb×h0=  227.8mm,置换混凝土厚度hn=  92.25mm",
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "344.2"},
        // 207 with the 92.25 mm rounded up to 93: the balance xn = (821160 -
        // 16.7 x 250 x 93 + 7.2 x 250 x 93) / 1800 = 333.5 > 227.76, held there
        // (GB50010-2010 6.2.10-3):
        //   Mu = 4175 x 93 x (440 - 46.5) + 1800 x (227.76 - 93) x (440 -
        //        160.38) = 152.79 + 67.83 = 220.62 kN*m >= 220 (92 gives less):
        // design and check agree.
        Case{.what = "207 checks what 206 designed",
             .code = 207,
             .script = "set 1086 250\nset 1119 500\nset 1059 0\nset 1090 0\nset 1042 60\nset 1057 0\n"
                       "set 1089 93\nchoose 1035 7\nchoose 1036 4\nchoose 1037 4\nset 1007 2281\nset 1015 0\n"
                       "set 1019 220",
             .status = "Xn=227.8mm, 加固后梁能承担弯矩Mu=220.6kN·m,满足要求",
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 303, one strut at mid-span: 250 x 600, C30, HRB400 As 2281 (a 65,
        // h0 535), A's 226 (a' 35), span 6000, M0k 150, M 420; 2 strands of
        // 1860 (Ap 280) at level 0.65, ap 50 (hp 650), sigma_pu = 1074.3.
        //   x = (1074.3 x 280 + 360 x 2281 - 360 x 226) / 3575 = 291.1 > 0.85
        //   x 0.518 x 535 = 235.4 (it took Mu0 + Mp = 459, "满足", with no depth
        //   check). The mid-span section as two struts take it (7.2.3-1):
        //   Mu = 3575 x 235.4 x (650 - 117.7) + 360 x 226 x 615 - 360 x 2281
        //      x 115 = 447.96 + 50.04 - 94.43 = 403.56 kN*m < 420.
        Case{.what = "303 one strut, the mid-span depth beyond 0.85 xi_b h0",
             .code = 303,
             .script = "set 1119 250\nset 1123 600\nset 1059 0\nset 1125 0\nset 1091 0\nset 1042 65\nset 1057 35\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 2281\nset 1015 226\nset 1017 150\nset 1019 420\n"
                       "set 1043 0\nset 1048 0\nchoose 1037 8\nset 1021 0.65\nset 1089 50\nset 1023 280\n"
                       "set 1086 5\ncheck 1103 1\nset 1121 100\nchoose 1039 1\nset 1090 6000\nset 1120 0\n"
                       "set 1122 6200\nset 1052 0.17\nset 1027 0.004\nset 1026 0.2\ncheck 1060 1",
             .result = {" 跨中截面x=  291.1mm>0.85ξb×h0=  235.4mm, 按GB50367-2013第7.2.3条复核跨中截面",
                        " Mu=α1×Fc0×b×x×(hp-x/2)+F\"y0×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)=      403.56kN·m",
                        " 跨中截面承载力控制, Mu=      403.56kN·m<Mu0+Mp", " 现加固配筋不满足受弯承载力要求！"},
             .status = "现加固配筋不满足受弯承载力要求！"},
        // 303 section check under the tie force, x < 2a': 300 x 650, C35,
        // As 1256 (a 45, h0 605), A's 942 (a' 45), the tie at hp = 700 at the
        // ultimate state, N = sigma_pu Ap = (910.5 + 100) x 280 = 282946 N;
        // about the tension bars Ne = 432 - 282.946 x (700 - 605)/1000 =
        // 405.12 kN*m; x = (282946 + 360 x 314)/5010 = 79.0 < 2a' = 90.
        // GB50010 6.2.17 with 6.2.14 (it once counted the tie again as a bar
        // at sigma_con): N e' <= fy As (h0 - a'), about the tension bars
        //   Mu = 360 x 1256 x 560 + 282946 x 560 = 253.21 + 158.45 = 411.66
        //   >= Ne: the margin 6.54 of the capacity's 438.54 - 432.
        Case{.what = "303 section check x below 2a', the tie counted once",
             .code = 303,
             .script = "set 1119 300\nset 1123 650\nset 1059 0\nset 1125 0\nset 1091 0\nset 1042 45\nset 1057 45\n"
                       "choose 1035 15\nchoose 1036 4\nset 1007 1256\nset 1015 942\nset 1017 150\nset 1019 432\n"
                       "set 1043 0\nset 1048 0\nchoose 1037 8\nset 1021 0.60\nset 1089 50\nset 1023 280\n"
                       "set 1086 5\ncheck 1103 1\nset 1121 100\nchoose 1039 2\nset 1090 7200\nset 1120 2400\n"
                       "set 1122 7400\nset 1052 0.20\nset 1027 0.004\nset 1026 0.2\ncheck 1060 1",
             .result = {below_result("  79.0", "90"), below_result("  79.0", "90"),
                        " Ne\"≤Fy0×As0×(h0-a\"), 即Mue=Fy0×As0×(h0-a\")+N×(h0-a\")",
                        " =360.0× 1256.0×( 605- 45)+  282946.×( 605- 45)=      411.66kN·m",
                        " Mue≥Ne, 满足正截面承载力要求"},
             .status = "加固后满足承载力要求，挠度为：f=8.63mm,f/lo=1/834.8"},
        // 303 basket section, x inside the ledge: b 250, h 700, ledge 490 x
        // 120 under u = 150, C30, As 1964 (a 65, h0 635), A's 226 (a' 35),
        // Ap 280 (hp 750), sigma_pu 1019.1: x = 203.5 (150 <= x <= 270). The
        // ledge compressed over x - u = 53.5 only, as the balance of x has it
        // (the moment took the whole 120: 522.86):
        //   285348 x (750 - 101.75) + 707040 x (635 - 101.75) + 81360 x
        //   (101.75 - 35) - 14.3 x 240 x 53.5 x 75 = 184.98 + 377.03 + 5.43
        //   - 13.77 = 553.68 kN*m.
        Case{.what = "303 basket, the ledge strip the balance gives",
             .code = 303,
             .script = "set 1119 250\nset 1123 700\nset 1059 490\nset 1125 120\nset 1091 150\nset 1042 65\n"
                       "set 1057 35\nchoose 1035 14\nchoose 1036 4\nset 1007 1964\nset 1015 226\nset 1017 200\n"
                       "set 1019 480\nset 1043 0\nset 1048 0\nchoose 1037 8\nset 1021 0.60\nset 1089 50\n"
                       "set 1023 280\nset 1086 5\ncheck 1103 1\nset 1121 100\nchoose 1039 2\nset 1090 7800\n"
                       "set 1120 2600\nset 1122 8000\nset 1052 0.20\nset 1027 0.004\nset 1026 0.2\ncheck 1060 1",
             .result = {" Mu=σpu×Ap×(hp-x/2)+Fy0×As0×(h0-x/2)+F\"y0×A\"s0(x/2-a\")-α1×Fc0×(b\"f-b)×(x-u)×u/2=      553.68kN·m"},
             .status = "Mu=553.68kN·m≥M, 加固配筋满足受弯承载力要求！"},
        // 303 basket section, x below the ledge: b 250, h 600, ledge 450 x 100
        // under u = 100, As 2281 (a 60, h0 540), A's 226, Ap 420 (hp 650),
        // sigma_pu 1019.1, M 560: x = 246.7 held at the bound 0.4 h0 = 216.0
        // of T/CECS 1111-2022 5.2.1 the book cites (it then took moments about
        // x/2 with the full tension: 580.66, "满足"). With the zone held the
        // tie is below sigma_pu: moments about the tie, as 7.2.3-1:
        //   3575 x 216 x (650 - 108) + 286000 x (650 - 150) + 81360 x 615
        //   - 821160 x 110 = 418.55 + 143.00 + 50.04 - 90.33 = 521.24 < 560.
        Case{.what = "303 basket below the ledge, the zone held",
             .code = 303,
             .script = "set 1119 250\nset 1123 600\nset 1059 450\nset 1125 100\nset 1091 100\nset 1042 60\n"
                       "set 1057 35\nchoose 1035 14\nchoose 1036 4\nset 1007 2281\nset 1015 226\nset 1017 200\n"
                       "set 1019 560\nset 1043 0\nset 1048 0\nchoose 1037 8\nset 1021 0.60\nset 1089 50\n"
                       "set 1023 420\nset 1086 5\ncheck 1103 1\nset 1121 100\nchoose 1039 2\nset 1090 7800\n"
                       "set 1120 2600\nset 1122 8000\nset 1052 0.20\nset 1027 0.004\nset 1026 0.2\ncheck 1060 1",
             .result = {" 受压区高度受限，预应力筋未达σpu，对预应力筋合力点取矩",
                        " Mu=α1×Fc0×b×x×(hp-x/2)+α1×Fc0×(b\"f-b)h\"f(hp-u-h\"f/2)+F\"y0×A\"s0(hp-a\")-Fy0×As0(hp-h0)=      521.24kN·m",
                        " 现加固配筋不满足受弯承载力要求！"},
             .status = "现加固配筋不满足受弯承载力要求！"},

        // 303, two struts, a tie of threaded bars (yield 785, f_py 650) at
        // level 0.85: 250 x 600, C30, HRB400 As 1473 (a 40, h0 560), A's 226
        // (a' 35), span 6000, l2 2000, ap 50 (hp 650), Ap 509, anchorage
        // set 1 mm over l = 6200, kappa 0.004, mu 0.2, theta 0.17:
        //   sigma_con = 0.85 x 785 = 667.2; sigma_l1 = 1/6200 x 200000 = 32.26,
        //   sigma_l2 = 667.2 (1 - e^-(0.004 x 2.1 + 0.2 x 0.17)) + 667.2 (1 -
        //   e^-(0.004 x 1.0)) = 27.70 + 2.66, sigma_l4 = 0.03 x 667.2 = 20.02:
        //   sigma_pe = 667.2 - 82.64 = 584.6, sigma_pu = 584.6 + 100 = 684.6 >
        //   f_py = 650: held at 650 (it took 684.6: x 223.0, Mu 431.69);
        //   x = (650 x 509 + 360 x 1473 - 360 x 226) / 3575 = 218.1 mm,
        //   Mu = 3575 x 218.1 x (650 - 109.05) + 360 x 226 x 615 - 360 x 1473
        //      x 90 = 421.81 + 50.04 - 47.73 = 424.12 kN*m >= 330.
        Case{.what = "303 tie stress held at f_py",
             .code = 303,
             .script = "set 1119 250\nset 1123 600\nset 1059 0\nset 1125 0\nset 1091 0\nset 1042 40\nset 1057 35\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 1473\nset 1015 226\nset 1017 120\nset 1019 330\n"
                       "set 1043 0\nset 1048 0\nchoose 1037 10\nset 1021 0.85\nset 1089 50\nset 1023 509\n"
                       "set 1086 1\ncheck 1103 1\nset 1121 100\nchoose 1039 2\nset 1090 6000\nset 1120 2000\n"
                       "set 1122 6200\nset 1052 0.17\nset 1027 0.004\nset 1026 0.2\ncheck 1060 1",
             .result = {" 体外预应力筋的应力设计值σpu=σpe+△σp= 584.6+100= 684.6MPa",
                        " σpu=684.6MPa>fpy=650.0MPa, 预应力筋的应力设计值不应大于其抗拉强度设计值, 取σpu=fpy=650.0MPa",
                        " x={σpu×Ap+Fy0×As0-F\"y0×A\"s0}/{α1×Fc0×b}=  218.1mm",
                        " Mu=α1×Fc0×b×x×(hp-x/2)+F\"y0×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)=      424.12kN·m"},
             .status = "加固后满足承载力要求，挠度为：f=7.46mm,f/lo=1/804.6",
             .book = {R"($\sigma_{pu}=684.6MPa>f_{py}=650.0MPa$,\ 预应力筋的应力设计值不应大于其抗拉强度设计值,\ 取$\sigma_{pu}=f_{py}=650.0MPa$\\[9pt])"}},

        // ---- Every flexure type: x < 2a' and x beyond its limit ----
        // 101 on the beam of 102 above (h01 565, h 700, h0 660, a' 120, As0 300,
        // A's0 1900, M0k 100, xi_b = 0.283 with the lag), M = 120: the root
        // x = -94.6 is no zone: the branch x < 2a' = 240, moments about the
        // compression bars: As = (120e6 - 360 x 300 x 445) / (0.9 x 360 x 540)
        // = 71.94e6 / 174960 = 411.2 mm2; no x/h0 printed.
        Case{.what = "101 x below 2a'",
             .code = 101,
             .script = "set 1059 250\nset 1086 565\nset 1089 700\nset 1119 0\nset 1090 0\nchoose 1035 14\nchoose 1036 4\nchoose 1037 4\nset 1057 40\nset 1042 120\nset 1007 1900\nset 1015 300\nset 1017 100\nset 1019 120",
             .result = {" x<2a\"=240mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " As=    411.2mm^2"},
             .status = "x<2a'=240mm, 需补配As=411.2mm^2",
             .absent = "加固后x/h0"},
        // 101, the same beam with As0 1473, A's0 402 at a' 35, M = 600: C =
        // 600e6 + 360 x 1473 x 95 - 360 x 402 x 625 = 559.926e6, x = (2359500 -
        // sqrt(2359500^2 - 7150 x 559.926e6)) / 3575 = 310.2 with the existing
        // bars at yield; x/h01 = 0.549 > xi_b0 = 0.518: found again from the
        // moments with sigma_s0 = 660 (0.8 x 565/x - 1) = 298320/x - 660 by
        // plane sections (GB50010-2010 6.2.8-1): 3575 x (660 - x/2) + 360 x 402
        // x 625 - sigma_s0 x 1473 x 95 = 600e6 at x = 305.4 (553.88 + 90.45 -
        // 44.33 = 600.0, sigma_s0 = 316.8), still > xi_b h0 = 0.454 x 660 =
        // 299.54: the clause's stop (GB50367-2013 5.2.3).
        Case{.what = "101 x beyond xi_b h0",
             .code = 101,
             .script = "set 1059 250\nset 1086 565\nset 1089 700\nset 1119 0\nset 1090 0\nchoose 1035 14\nchoose 1036 4\nchoose 1037 4\nset 1057 40\nset 1042 35\nset 1007 402\nset 1015 1473\nset 1017 100\nset 1019 600",
             .result = {" x=    310.2mm,ξ=0.470",
                        " x/h01=  310.2/  565.0=0.549>ξb0=0.518, 原受拉钢筋未屈服，σs0按平截面假定(GB50010-2010式6.2.8-1)，"
                        "由M=α1×Fc×b×x×(h0-x/2)+F\"y0×A\"s0×(h0-a\")-σs0×As0×(h0-h01)重新求得x=  305.4mm",
                        " x>ξb×h0=0.4538× 660= 299.54mm, 不满足要求！"}},
        // 102, the same beam with 6000 mm2 added: x = (360 x 1473 + 0.9 x 360
        // x 6000 - 360 x 402) / 3575 = 651.6 with the existing bars at yield,
        // x/h01 = 1.153 > 0.518: found again from the forces, 3575 x + 144720 =
        // 1944000 + 1473 sigma_s0(x) at x = 484.9 (sigma_s0 = -44.7: the bars
        // lie in the compression zone), > 299.54: the clause's stop.
        Case{.what = "102 x beyond xi_b h0",
             .code = 102,
             .script = "set 1059 250\nset 1086 565\nset 1089 700\nset 1119 0\nset 1090 0\nchoose 1035 14\nchoose 1036 4\nchoose 1037 4\nset 1057 40\nset 1042 35\nset 1007 402\nset 1015 1473\nset 1017 100\nset 1019 6000",
             .result = {" x/h01=  651.6/  565.0=1.153>ξb0=0.518, 原受拉钢筋未屈服，σs0按平截面假定(GB50010-2010式6.2.8-1)，"
                        "由α1×Fc×b×x=σs0×As0+αs×Fy×As-F\"y0×A\"s0重新求得x=  484.9mm",
                        " σs0=(0.8×h01/x-1)×0.0033×Es0=(0.8×  565.0/  484.9-1)×0.0033×  200000.= -44.7MPa",
                        " x>ξb×h0=0.4538× 660=   299.54mm, 不满足要求！"}},
        // 101 on a beam 250 x h01 500 enlarged to 600 (a = a' 40, h0 560), C25
        // (fc 11.9), HRB400 old and new, As0 1473, A's0 402, M0k 0, M = 400:
        // xi_b = 0.537, xi_b h0 = 300.49. With the existing bars at yield, C =
        // 400e6 + 360 x 1473 x 60 - 360 x 402 x 520 = 356.56e6, x = 288.2,
        // x/h01 = 0.576 > xi_b0 = 0.518: they do not yield. Found again from the
        // moments about the added bars with sigma_s0 = 660 (0.8 x 500/x - 1) =
        // 264000/x - 660 (GB50367-2013 5.2.3, GB50010-2010 6.2.8-1):
        //   2975 x (560 - x/2) + 360 x 402 x 520 - sigma_s0 x 1473 x 60 = 400e6
        //   x = 279.9: 349.78 + 75.25 - 25.03 = 400.0 kN*m, sigma_s0 = 283.2
        //   As = (2975 x 279.9 - 283.2 x 1473 + 144720) / 324 = 1729.3 mm2
        // (it took fy0 in the moments: x = 288.2, As = 1928.1, which 102 then
        // stopped as beyond xi_b h0).
        Case{.what = "101 existing bars below yield",
             .code = 101,
             .script = "set 1059 250\nset 1086 500\nset 1089 600\nset 1119 0\nset 1090 0\nchoose 1035 13\n"
                       "choose 1036 4\nchoose 1037 4\nset 1057 40\nset 1042 40\nset 1007 402\nset 1015 1473\n"
                       "set 1017 0\ncheck 1060 0\nset 1019 400",
             .result = {" x=    288.2mm,ξ=0.515",
                        " x/h01=  288.2/  500.0=0.576>ξb0=0.518, 原受拉钢筋未屈服，σs0按平截面假定(GB50010-2010式6.2.8-1)，"
                        "由M=α1×Fc×b×x×(h0-x/2)+F\"y0×A\"s0×(h0-a\")-σs0×As0×(h0-h01)重新求得x=  279.9mm",
                        " x<ξb×h0=0.537× 560= 300.49mm, 满足要求！",
                        " σs0=(0.8×h01/x-1)×0.0033×Es0=(0.8×  500.0/  279.9-1)×0.0033×  200000.= 283.2MPa",
                        " As=   1729.3mm^2"},
             .status = "x=279.9mm, 需补配As=1729.3mm^2,x/h0=0.500",
             .book = {R"($x/h_{01}=  288.2/  500.0=0.576> \xi_{b0}=0.518$,\ 原受拉钢筋未屈服，$\sigma_{s0}$按平截面假定(GB50010-2010式6.2.8-1)，由\\[9pt])",
                      R"($M=\alpha_1f_cbx(h_0-x/2)+f^,_{y0}A^,_{s0}(h_0-a^,)-\sigma_{s0}A_{s0}(h_0-h_{01})$\ 重新求得$x=  279.9mm$\\[9pt])"}},
        // 102 with what 101 asked, 1729.3 mm2: with the existing bars at yield
        // x = (360 x 1473 + 0.9 x 360 x 1729.3 - 360 x 402) / 2975 = 317.9,
        // x/h01 = 0.636 > 0.518: found again from the forces,
        //   2975 x = 264000 x 1473/x - 660 x 1473 + 560293 - 144720
        //   2975 x^2 + 556607 x - 388872000 = 0: x = (-556607 + 2222024) / 5950 = 279.9
        //   sigma_s0 = 264000/279.9 - 660 = 283.2
        //   Mu = 560293 x (560 - 139.95) + 283.2 x 1473 x (500 - 139.95)
        //      + 144720 x (139.95 - 40) = 235.35 + 150.20 + 14.46 = 400.0 kN*m
        // (it stopped at x = 317.9 > 300.49 with every bar at yield).
        Case{.what = "102 existing bars below yield checks what 101 designed",
             .code = 102,
             .script = "set 1059 250\nset 1086 500\nset 1089 600\nset 1119 0\nset 1090 0\nchoose 1035 13\n"
                       "choose 1036 4\nchoose 1037 4\nset 1057 40\nset 1042 40\nset 1007 402\nset 1015 1473\n"
                       "set 1017 0\ncheck 1060 0\nset 1019 1729.3",
             .result = {" x=(Fy0×As0+αs×Fy×As-F\"y0×A\"s0)/(α1×Fc×b)=  317.9mm",
                        " x/h01=  317.9/  500.0=0.636>ξb0=0.518, 原受拉钢筋未屈服，σs0按平截面假定(GB50010-2010式6.2.8-1)，"
                        "由α1×Fc×b×x=σs0×As0+αs×Fy×As-F\"y0×A\"s0重新求得x=  279.9mm",
                        " σs0=(0.8×h01/x-1)×0.0033×Es0=(0.8×  500.0/  279.9-1)×0.0033×  200000.= 283.2MPa",
                        " Mu=0.9Fy×As×(h0-x/2)+σs0×As0×(h01-x/2)+F\"y0×A\"s0×(x/2-a\")=   400.01kN·m"},
             .status = "x=279.9mm, 加固后梁Mu=400.0kN·m,x/h0=0.500",
             .book = {R"($\alpha_1f_cbx=\sigma_{s0}A_{s0}+\alpha_sf_yA_s-f^,_{y0}A^,_{s0}$\ 重新求得$x=  279.9mm$\\[9pt])"},
             .absent = "不满足要求"},
        // 1101 rectangle 250 x 500, a = a' = 40, C30, As 942, A's 628, M 180:
        // x = 52.9 < 80: Ar = (180e6 - 360 x 942 x 420) / (1122.45 x 460) =
        // 37.57e6 / 516327 = 72.76 mm2.
        Case{.what = "1101 x below 2a'",
             .code = 1101,
             .script = "set 1090 250\nset 1120 500\nset 1042 40\nset 1057 40\nset 1059 0\nset 1121 0\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 942\nset 1015 628\ncheck 1060 0\nchoose 1037 2\n"
                       "set 1017 180",
             .result = {below_result("  52.9", "80"), " Ar=[M-FyAs(h0-a\")]/[Fr(h-a\")]=   72.76mm^2"},
             .status = "x=52.9<2a'=80mm,Ar=72.76mm^2"},
        // 1101, a T beam 2689 x 8846 (b'f 6222, h'f 51), a 140, a' 376, C15
        // (fc 7.2), HRB400 (fy 360), As 16.3, A's 486.4, ropes of 1770 (fr =
        // 1770 / 1.47 = 1204.08), M 78, within 1.6 Mu0 = 1.6 x 360 x 16.3 x
        // 8330 = 78.21 kN m (JGJ/T325-2014 4.2.1-3): about the soffit
        //   D = 1 - 2 (78e6 + 360 x 16.3 x 140 - 360 x 486.4 x 8470) /
        //       (7.2 x 6222 x 8846^2) = 1 + 2 x 1404.31e6 / 3.50556e12 = 1.000801,
        //   x = 8846 (1 - 1.000401) = -3.5 mm: no depth (not to be printed as
        //   " x= -3.5mm" nor xi = -3.5/8706); the branch x < 2a' = 752 it
        //   leads to, moments about the compression bars:
        //   Ar = (78e6 - 360 x 16.3 x 8330) / (1204.08 x 8470) = 29119560 /
        //   10198571 = 2.86 mm2.
        Case{.what = "1101 negative root of x named by its branch in both files",
             .code = 1101,
             .script = "choose 1036 4\nchoose 1035 3\ncheck 1060 1\nchoose 1037 3\nset 1120 8846\nset 1121 51\n"
                       "set 1017 78\nset 1059 6222\nset 1007 16.3\nset 1057 376\nset 1015 486.4\nset 1042 140\n"
                       "set 1090 2689",
             .result = {" 2、计算加固梁受压区高度", " x<2a\"=752mm",
                        " x<2a\"=752mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Ar=[M-FyAs(h0-a\")]/[Fr(h-a\")]=    2.86mm^2"},
             .status = "x<2a'=752mm,Ar=2.86mm^2",
             .book = {R"($<2a^,=752mm$\\[9pt])", R"($\xi=\frac{x}{h_0}<0)"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "-3.5"},
        // 1102 on the same T beam with no ropes: x = (360 x 16.3 - 360 x
        // 486.4) / (7.2 x 6222) = -169236 / 44798 = -3.8 <= 0: a zone of no
        // positive depth, within the flange (it printed "x=   -3.8mm<h'_f");
        // about the compression bars Mu = 360 x 16.3 x (8706 - 376) = 48.88.
        Case{.what = "1102 first-class T with no positive depth",
             .code = 1102,
             .script = "choose 1036 4\nchoose 1035 3\nchoose 1037 3\nset 1120 8846\nset 1121 51\nset 1059 6222\n"
                       "set 1007 16.3\nset 1057 376\nset 1015 486.4\nset 1042 140\nset 1090 2689",
             .result = {" x≤0≤h\"f, 属于第一类T形截面"},
             .status = "x<2a'=752mm,Mu=48.88kN·m",
             .book = {R"($x\leq0\leq h^,_f$,\ 属于第一类T形截面\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "-3.8"},
        // 1101 with As 2000 and M 420: x = 500 (1 - sqrt(1 - 2 x 344.8e6 /
        // 893.75e6)) = 261.0, xi = 0.567 > 0.95 xi_b = 0.4918: the stop of
        // JGJ/T325-2014 4.2.5.
        Case{.what = "1101 x beyond 0.95 xi_b h0",
             .code = 1101,
             .script = "set 1090 250\nset 1120 500\nset 1042 40\nset 1057 40\nset 1059 0\nset 1121 0\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 2000\nset 1015 628\ncheck 1060 0\nchoose 1037 2\n"
                       "set 1017 420",
             .status = "ξ>0.95ξb,原截面(接近)超筋不能仅在受拉区采用PSWR法加固。"},
        // 1102 with As 2800: a = 360 x 2800 x 40 / 1141977 = 35.3, h0 = 464.7;
        // x = (1008000 + 133977 - 226080) / 3575 = 256.2 > 0.95 x 0.5176 x 460
        // = 226.2: held there, about the tension resultant
        //   Mu = 3575 x 226.2 x (464.7 - 113.1) + 360 x 628 x 424.7 = 284.32
        //      + 96.02 = 380.35 kN*m.
        Case{.what = "1102 x beyond 0.95 xi_b h0",
             .code = 1102,
             .script = "set 1090 250\nset 1120 500\nset 1042 40\nset 1057 40\nset 1059 0\nset 1121 0\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 2800\nset 1015 628\ncheck 1060 0\nchoose 1037 2\n"
                       "choose 1040 3\nset 1086 8\nset 1089 0\nset 1119 0",
             .result = {" ξ>0.95ξb=0.4918, 不满足要求。取0.95ξb"},
             .status = "x=226.2mm,Mu=380.35kN·m"},
        // 413, 250 x 600, C30, As0 2200, no A's, two L75x5 (A 1482, aa 15.4):
        // x = (360 x 2200 + 215 x 1482) / 3575 = 310.7, xi = 0.555 > 0.85 x
        // 0.5176 = 0.440: held at 246.4 (psi_sp = 1 there);
        //   Mu = 3575 x 246.4 x 476.8 - 360 x 2200 x 40 - 215 x 1482 x 15.4
        //      = 420.01 - 31.68 - 4.91 = 383.42 kN*m.
        Case{.what = "413 x beyond 0.85 xi_b h0",
             .code = 413,
             .script = "set 1089 250\nset 1119 600\nset 1042 40\nset 1059 0\nset 1090 0\nset 1057 0\n"
                       "choose 1035 18\nchoose 1036 4\nset 1007 2200\nset 1015 0\nset 1017 0\nchoose 1037 1\n"
                       "set 1021 0\nchoose 1039 20",
             .result = {" ξ=0.5548>0.85ξb=0.4400, 是超筋梁，取x=0.85ξb×h0=  246.4mm"},
             .status = "x=246.4mm,弯矩提高      7.8%, Mu=   383.42kN·m,Lsp≥ 1703.5mm"},
        // 413 on a T beam: 200 x 550, b'f 500, h'f 100, a 40 (h0 510), C25
        // (fc 11.9), HRB400 As0 = 1140, no A's0, two L50x5 (Asp 960, a_a =
        // 14.2 - 5 = 9.2), M0k 0 (the angles 405 asks for M = 267.6):
        //   a1 fc b'f h'f = 11.9 x 500 x 100 = 595000 < 215 x 960 + 360 x 1140
        //   = 616800: a T of the second kind (GB50010-2010 6.2.11),
        //   x = (616800 - 11.9 x 300 x 100) / (11.9 x 200) = 109.2 (it took
        //   the web alone: xi = 0.5082 > 0.85 xi_b, Mu = 215.50);
        //   psi_sp = (0.00264 x 540.8 / 109.2 - 0.0033) / (215 / 206000) > 1;
        //   xi = 109.2 / 510 = 0.214 <= 0.4400;
        //   Mu = 2380 x 109.16 x (550 - 54.58) + 357000 x (550 - 50) - 360 x
        //        1140 x 40 - 215 x 960 x 9.2 = 128.71 + 178.50 - 16.42 - 1.90
        //      = 288.90 kN m, above 1.4 Mu0 = 1.4 x 195.15 = 273.21: held
        //   there, >= 267.6.
        Case{.what = "413 tee of the second kind",
             .code = 413,
             .script = "set 1089 200\nset 1119 550\nset 1042 40\nset 1059 500\nset 1090 100\nset 1057 0\n"
                       "choose 1035 17\nchoose 1036 4\nset 1007 1140\nset 1015 0\nset 1017 0\nchoose 1037 1\n"
                       "set 1021 0\ncheck 1060 0\nchoose 1040 3\nchoose 1039 1",
             .result = {" ξ=  0.214≤0.85ξb=0.4400, 满足要求。"},
             .status = "x=109.2mm,采取弯矩提高40%, Mu=   273.21kN·m,Lsp≥ 1892.9mm",
             .book = {R"($=  109.2mm$\\[9pt])",
                      R"(\indent$=      288.90kN\bullet m$\\[9pt])"},
             .absent = "超筋"},
        // 406, 250 x 600, a 40 (h0 560), C30, HRB400 As0 1964, no A's0, a
        // Q235 plate of 952 mm2 (t 4) on the soffit, M0k 0:
        //   x = (215 x 952 + 360 x 1964) / 3575 = 255.0, psi_sp > 1;
        //   xi = x / h0 = 255.0 / 560 = 0.455 > 0.85 x 0.5176 = 0.4400
        //   (GB50367-2013 9.2.3; it divided by h: 0.425, and passed 402.49):
        //   held at 0.4400 x 560 = 246.4,
        //   Mu = 3575 x 246.4 x (600 - 123.2) - 360 x 1964 x 40 = 420.00
        //        - 28.28 = 391.72 kN m.
        Case{.what = "406 xi on h0",
             .code = 406,
             .script = "set 1089 250\nset 1119 600\nset 1042 40\nset 1059 0\nset 1090 0\nset 1057 0\n"
                       "choose 1035 18\nchoose 1036 4\nset 1007 1964\nset 1015 0\nset 1017 0\nset 1019 952\n"
                       "choose 1037 1\nset 1021 0\nset 1086 0\nset 1120 4",
             .result = {" ξ=0.4554>0.85ξb=0.4400, 是超筋梁，取x=0.85ξbh0=  246.4mm"},
             .status = "x=246.4mm,弯矩提高=20.2%, Mu=391.72kN·m,Lsp≥ 1402.8mm"},
        // 414, 250 x 600, a = a' = 40, C30, HRB400 As = 603, A's = 402, two
        // Q235 side plates 3 x 250 from a'p = 50 below the top (to 300 above
        // the soffit), no rib, bolts M12 (640) 24 in 2 rows at 100 (beta =
        // 1.71, alpha1 beta fc b = 6099.3):
        //   x = [360 x (603 - 402) + 2 x 3 x 235 x (250 + 2 x 50)]
        //       / (6099.3 + 4 x 3 x 235) = 565860 / 8919.3 = 63.4 < 2a' = 80.
        // About the compression bars, each force at its own level, the plates
        // split at x (in tension from 63.4 to 300: 236.6 at 181.7; in
        // compression from 50 to 63.4: 13.4 at 56.7):
        //   Mu = 360 x 603 x 520 + 1410 x 236.6 x 141.7 - 1410 x 13.4 x 16.7
        //      = 112.88 + 47.27 - 0.32 = 159.84 kN*m
        // (the former form took the plate strip above 2a' about the top face:
        // 162.16).
        Case{.what = "414 x below 2a'",
             .code = 414,
             .script = "set 1093 250\nset 1094 600\nset 1042 40\nset 1057 40\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1037 2\nchoose 1039 3\nchoose 1052 7\nset 1086 25\nset 1007 603\nset 1015 402\n"
                       "set 1127 3\nset 1059 250\nset 1089 300\nset 1119 50\nset 1090 235\nset 1120 0\nset 1121 0\n"
                       "set 1122 0\nset 1123 12\nset 1033 24\nset 1125 2\nset 1091 640\nset 1092 100",
             .result = {below_result("  63.4", "80"),
                        " Mu=Fy×As×(h-as-a\"s)-2Fyp×Ass×(d\"s-a\"s)+2Fyp×tp×ht×(yt-a\"s)-2Fyp×tp×hc×(yc-a\"s)=   159.84kN·m"},
             .status = "x=63.4<2a'=80mm,弯矩提高=41.6%, Mu=159.84kN·m",
             .book = {below_book("  63.4", "80"),
                      R"($+2\times 235\times  3\times  236.6\times(  181.7- 40)-2\times 235\times  3\times   13.4\times(   56.7- 40)=   159.84kN\bullet m$\\[9pt])"}},
        // 414, 250 x 600, a = a' = 40 (h0 560), C30, HRB400 As = 4200, A's =
        // 402, two Q235 side plates 6 x 370 at a'p = 150, no rib, bolts M12
        // (640) 24 in 2 rows at 200 (beta = 1.441 of the confinement, alpha1
        // beta fc b = 5152.4):
        //   x = [360 x (4200 - 402) + 2 x 6 x 235 x (370 + 2 x 150)]
        //       / (5152.4 + 4 x 6 x 235) = (1367280 + 1889400) / 10792.4
        //     = 301.7 > xi_b h0 = 0.518 x 560 = 289.9:
        // the tension bars do not yield, the formulas that take them at yield
        // give no capacity (it went on with every bar at yield).
        Case{.what = "414 x beyond xi_b h0",
             .code = 414,
             .script = "set 1093 250\nset 1094 600\nset 1042 40\nset 1057 40\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1037 2\nchoose 1039 3\nchoose 1052 7\nset 1086 25\nset 1007 4200\nset 1015 402\n"
                       "set 1127 6\nset 1059 370\nset 1089 80\nset 1119 150\nset 1090 235\nset 1120 0\nset 1121 0\n"
                       "set 1122 0\nset 1123 12\nset 1033 24\nset 1125 2\nset 1091 640\nset 1092 200",
             .result = {" 混凝土受压区高度x=  301.7mm",
                        " x=  301.7mm>ξb×h0=0.518× 560=  289.9mm, 受拉钢筋未达屈服(超筋), 不能按此式计算受弯承载力！"},
             .status = "x=301.7mm>ξb×h0=289.9mm,受拉钢筋未达屈服(超筋), 不能按此式计算受弯承载力！",
             .book = {R"($x=  301.7mm>\xi_bh_0=0.518\times 560=  289.9mm$,\ 受拉钢筋未达屈服(超筋), 不能按此式计算受弯承载力！\\[9pt])"},
             .absent = "加固后梁的受弯承载力Mu"},
        // 601 rectangle 250 x 600, C30, As0 2700, M = 560: x = 442.0, xi =
        // 0.789 > 0.85 xi_b = 0.440: the stop of GB50367-2013 13.2.
        Case{.what = "601 x beyond 0.85 xi_b h0",
             .code = 601,
             .script = "set 1042 250\nset 1089 600\nset 1057 40\nset 1059 0\nset 1086 0\nset 1090 0\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 2700\nset 1015 0\nset 1017 0\nset 1019 560\n"
                       "set 1119 0\nradio 1112",
             .result = {" ξ>0.85ξb=0.4400, 取ξ=0.4400,x=  246.4mm"},
             .status = "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘钢丝绳网加固。"},
        // 602 rectangle 250 x 600 (a 60, h0 540), As 942, A's 1520 (a' 40),
        // M0k 150, 20 wires of 4.5 mm (192.4): x = 37.9 < 80 (psi_rw = 1):
        //   Mu = 360 x 942 x 500 + 1.70 x 1050 x 192.4 x 560 = 169.56 + 192.32
        //      = 361.88 kN*m, above 1.4 Mu0 = 1.4 x 169.56 = 237.38.
        Case{.what = "602 x below 2a'",
             .code = 602,
             .script = "set 1089 250\nset 1120 600\nset 1057 60\nset 1059 40\nset 1086 0\nset 1121 0\n"
                       "choose 1035 14\nchoose 1036 4\nradio 1112\nset 1007 942\nset 1015 1520\nset 1017 150\n"
                       "choose 1052 2\nchoose 1054 6\nset 1042 20\nset 1090 4\nset 1119 30",
             .result = {below_result("  37.9", "80")},
             .status = "Mu=361.88kN·m不应＞1.4Mu0=237.38kN·m！"},
        // 602 rectangle with As 2600: x = 279.1 > 0.85 x 0.5176 x 540 = 237.6,
        // held: Mu = 3575 x 237.6 x 481.2 - 360 x 2600 x 60 = 408.74 - 56.16 =
        // 352.58 <= Mu0 = 382.9: the strengthening does not raise it.
        Case{.what = "602 x beyond 0.85 xi_b h0",
             .code = 602,
             .script = "set 1089 250\nset 1120 600\nset 1057 60\nset 1059 0\nset 1086 0\nset 1121 0\n"
                       "choose 1035 14\nchoose 1036 4\nradio 1112\nset 1007 2600\nset 1015 0\nset 1017 150\n"
                       "choose 1052 2\nchoose 1054 6\nset 1042 20\nset 1090 4\nset 1119 30",
             .result = {" x>0.85ξb×h0,取x=0.85ξb×h0=0.85×0.518× 540= 237.6mm"},
             .status = "加固后是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
        // 801 second loading, 250 x 500 (a 35, h0 465), a' 60, C30, HRB335
        // As 1520, A's 402, M0k 80; mesh 6.5 mm at 120 / 200, t1 25: x = 85.0
        // < 120: Mu = 300 x 1520 x 405 + 270 x 102.4 x 440 + 270 x 132.8 x 0.4
        // x 380/500 x (1100 + 96)/3 = 184.68 + 12.16 + 3.69 = 200.53 kN*m.
        Case{.what = "801 x below 2a'",
             .code = 801,
             .script = "set 1089 250\nset 1120 500\nset 1057 35\nset 1059 60\nchoose 1035 14\nchoose 1036 3\n"
                       "set 1007 1520\nset 1015 402\nset 1017 80\nchoose 1052 2\nchoose 1054 2\nset 1042 120\n"
                       "set 1090 200\nchoose 1037 2\nset 1119 25",
             .result = {below_result("  85.0", "120"), " 据CECS242-2016公式(5.3.2-1), Mu= 200.53kN·m"},
             .status = "二次受力,x=85.0<2a'=120mm, Mu=200.53kN·m"},
        // 801 second loading beyond xi_b0 h0: 200 x 500, a 40, C25, As 1500,
        // M0k 60, mesh 8 mm HRB400 at 50 / 100, M30 10 mm (the beam of type
        // 801's own test): x = 243.7 > 0.5176 x 460 = 238.1, the bars below
        // yield: held there, sigma_sm = 334.8, C = 634.8 kN, T = 659.5 kN,
        // Mu = 634.8 x (463.5 - 119.05) = 218.67 kN*m.
        Case{.what = "801 second loading x beyond xi_b0 h0",
             .code = 801,
             .script = "set 1089 200\nset 1120 500\nset 1057 40\nset 1059 0\nchoose 1035 13\nchoose 1036 4\n"
                       "set 1007 1500\nset 1015 0\nset 1017 60\nchoose 1052 4\nchoose 1054 3\nset 1042 50\n"
                       "set 1090 100\nchoose 1037 1\nset 1119 10",
             .result = {" x=  243.7mm>ξb0×h0=  238.1mm, 按CECS242-2016第5.3.3条取x=ξb0×h0=  238.1mm, "
                        "受拉钢筋未达屈服，其合力与受压区合力平衡",
                        " σsm= 334.8MPa, C=    634.8kN, T=    659.5kN, xc= 119.06mm, dT= 463.51mm, "
                        "Mu=C(dT-xc)= 634822.×( 463.51- 119.06)= 218.67kN·m"},
             .status = "二次受力,x=ξb0×h0=238.1mm, Mu=218.67kN·m",
             .book = {R"($x=  243.7mm>\xi_{b0}h_0=  238.1mm$,\ 按CECS242-2016第5.3.3条取$x=\xi_{b0}h_0=  238.1mm$,\ 受拉钢筋未达屈服，其合力与受压区合力平衡\\[9pt])"}},
        // 303 with two struts (the beam of the one-strut case): x = 291.1 >
        // 235.4, held; Mu = 403.56 kN*m by (7.2.3-1) < 420.
        Case{.what = "303 x beyond 0.85 xi_b h0",
             .code = 303,
             .script = "set 1119 250\nset 1123 600\nset 1059 0\nset 1125 0\nset 1091 0\nset 1042 65\nset 1057 35\n"
                       "choose 1035 14\nchoose 1036 4\nset 1007 2281\nset 1015 226\nset 1017 150\nset 1019 420\n"
                       "set 1043 0\nset 1048 0\nchoose 1037 8\nset 1021 0.65\nset 1089 50\nset 1023 280\n"
                       "set 1086 5\ncheck 1103 1\nset 1121 100\nchoose 1039 2\nset 1090 6000\nset 1120 2000\n"
                       "set 1122 6200\nset 1052 0.17\nset 1027 0.004\nset 1026 0.2\ncheck 1060 1",
             .result = {" 取x=  235.4mm", " Mu=α1×Fc0×b×x×(hp-x/2)+F\"y0×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)=      403.56kN·m"},
             .status = "现加固配筋不满足受弯承载力要求！"},
        // 403 at N = 2500 kN, Mm 250, Mn 125: N > Nb = 14.3 x 0.5176 x 400 x
        // 460 = 1362 kN: small eccentricity, xi = 0.714 by GB50010 (6.2.17-8),
        // the far steel's stress from the plane sections (6.2.8).
        Case{.what = "403 x beyond xi_b h0",
             .code = 403,
             .script = "set 1086 400\nset 1089 500\nset 1057 40\nset 1059 12\nchoose 1035 18\nchoose 1036 4\n"
                       "choose 1037 1\nset 1042 4000\nset 1007 942\nset 1015 2500\nset 1017 250\nset 1019 125",
             .result = {" 小偏心受压, 所需角钢截面积Aa=A\"a=      1485.3mm^2"},
             .status = "小偏心受压, 需角钢Aa=A\"a=1485.3mm^2"},
        // 805 at N = 2000, Mm = Mn = 200: x = 2000000 / 5720 = 349.7 > xi_b h0
        // = 0.518 x 360 = 186.4: small eccentricity, the transverse mesh. Mn =
        // -100 (Mn/Mm = -0.5), n = 2e6 / (14.3 x 160000) = 0.874, lc/i = 34.6
        // <= 40: no second-order effect (GB50010-2010 6.2.3).
        Case{.what = "805 x beyond xi_b h0",
             .code = 805,
             .script = "set 1119 400\nset 1090 400\nset 1057 40\nset 1086 25\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1037 4\nset 1089 30\nset 1042 4000\nset 1007 763\nset 1015 2000\nset 1017 200\n"
                       "set 1021 -100\nset 1019 150\ncheck 1060 0",
             .result = {" x>ξb×h0=0.518× 360=   186.4mm, 是小偏心受压"},
             .status = "小偏压As1/s=2.01mm,纵向网筋按构造"},
        // 206, 250 x 500 (h0 440), C15, As 1520, A's 1000 (a' 40), M = 222:
        //   xn = 2 (547200 x 440 - 360000 x 40 - 222e6) / 187200 = 46.7 < 2a'
        //   = 80 (it asked hn = 43.45 mm, which 207 then finds short): by
        //   GB50010-2010 6.2.14 Mu = 360 x 1520 x 400 = 218.88 kN*m < 222
        //   whatever the concrete (xn < 2a' is M > fy As (h0 - a')): the
        //   branch said by the comparison that decides it, not by the depth
        //   of a uniform block that the design does not use; said as the
        //   bound of every replacement it is.
        Case{.what = "206 xn below 2a'",
             .code = 206,
             .script = "set 1086 250\nset 1119 500\nset 1042 60\nset 1057 40\nchoose 1035 7\nchoose 1036 4\n"
                       "choose 1037 4\nset 1007 1520\nset 1015 1000\nset 1019 222",
             .result = {" M>Fy×As×(h0-a\")=360.×  1520.0×( 440- 40)=   218.88kN·m, "
                        "为置换后受弯承载力的上限(GB50010-2010第6.2.10、6.2.14条), 置换混凝土不能承担作用弯矩！"},
             .status = "M>Fy×As×(h0-a')=218.88kN·m(承载力上限),置换混凝土不能承担作用弯矩！",
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"},
             .absent = "46.7"},
        // 207 on that beam with 44 mm of C35: xn = 45.9 < 80, Mu = 218.88
        // kN*m < 222: the check agrees with the design.
        Case{.what = "207 agrees with 206 below 2a'",
             .code = 207,
             .script = "set 1086 250\nset 1119 500\nset 1059 0\nset 1090 0\nset 1042 60\nset 1057 40\n"
                       "set 1089 44\nchoose 1035 7\nchoose 1036 4\nchoose 1037 4\nset 1007 1520\nset 1015 1000\n"
                       "set 1019 222",
             .status = "Xn=45.9mm, 加固后梁能承担弯矩Mu=218.9kN·m,不满足要求",
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 404 with what 403 asks, rounded up to the angles: 2 L75x6 per face
        // (2 x 880 = 1760 mm2, aa = 20.7 - 6 = 14.7, h0 = 485.3): x = 52.4 <
        // 80; 142.43 + 0.9 x 215 x 1760 x 445.3 = 142.43 + 151.65 = 294.08
        // >= N e' = 288.00: the check accepts what the design asked.
        Case{.what = "404 checks what 403 designed",
             .code = 404,
             .script = "set 1086 400\nset 1089 500\nset 1057 40\nchoose 1035 18\nchoose 1036 4\nchoose 1037 1\n"
                       "choose 1039 21\nset 1042 4000\nset 1007 942\nset 1015 300\nset 1017 1150\nset 1019 0.5",
             .result = {below_result("  52.4", "80"), " N×e\"=      288.00≤   294.08kN·m, 所选角钢满足承载力要求！"},
             .status = "x=52.4<2a'=80mm,Ne'=288.00<=294.08,所选角钢满足！"}));

}  // namespace
