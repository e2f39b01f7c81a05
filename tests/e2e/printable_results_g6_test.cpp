// Accepted input of the HPFL, wire-rope, anchor and appraisal types whose
// values reach beyond the columns of their records: a value the engineer
// meets is printed in the columns it needs; one that no section can have
// (a compression zone of -35 m, a relative depth of 10.9, a hoop ratio of
// 171 %, a slenderness factor below -1) stops the calculation with the
// value named. Each case starts from the type's defaults or the fill
// fuzzer's seed of it (a calculated case) with the fields of the case typed
// over it; the numbers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResultsG6 : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResultsG6, PrintInFullOrStopNamingTheValue) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable-g6");
}

// 806: the column of its own tests (400 x 600, a 40, r 30, t 25, lc 4000,
// C30 fc 14.3, HRB400 fy 360, As0 1256, 8 mm bars at 100, Nok 500, e0 300,
// Mn/Mm 0.5) with an HRB400 mesh (fye 360) of A'se = 99999.9 mm2.
#define k806                                                                                         \
  "set 1119 400\nset 1090 600\nset 1057 40\nset 1086 30\nset 1089 25\nset 1042 4000\n"            \
  "choose 1035 14\nchoose 1036 4\nchoose 1037 4\nset 1007 1256\nset 1015 500\nset 1017 300\n"      \
  "set 1021 0.5\nset 1019 99999.9\ncheck 1060 1\nchoose 1051 3\nset 1059 100"

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResultsG6,
    ::testing::Values(
        // 801, b 200, a 40, C18 (fc0 11.0 printed), bars 270, h 2000, a' 600,
        // As 10000, A's 5000; the mesh 11320 mm2 of the type's defaults:
        //   x = 270 x 5000 / (11.0 x 200) = 614.8 < 2a' = 1200 mm,
        //   Mu = 270 x 10000 x 1360 + 270 x 594.3 x 1400
        //      + 270 x 11320 x 0.8 (2000 - 1200) / 2000 x (1200 - 120)
        //      = 3672.00e6 + 224.65e6 + 1056.29e6 = 4952.94 kN m;
        // 2a' of 1200 mm in full.
        Case{.what = "801 2a' of 1200 mm",
             .code = 801,
             .script = "set 1120 2000\nset 1059 600\nset 1007 10000\nset 1015 5000",
             .result = {" 一次受力计算,x= 894.8mm, Mu= 4952.94kN·m"},
             .status = "一次受力,x=894.8<2a'=1200mm, Mu=4952.94kN·m",
             .book = {R"($+270.\times11320.0\times\frac{0.8\times(2000-1200)}{2000}\times(0.6\times2000-0.2\times600)=4952.94kN\bullet m$\\[9pt])"}},
        // 801 as above under M0k = 1500 kN m (1500 / 3672 = 40.8 %: the
        // second loading), x = 717.5 < 2a':
        //   Mu = 3672.00e6 + 224.65e6 + 270 x 11320 x 0.4 (2000 - 1200) / 2000
        //      x (4400 - 840) / 3 = 3672.00e6 + 224.65e6 + 580.31e6
        //      = 4476.95 kN m; 2a' of 1200 mm in full.
        Case{.what = "801 2a' of 1200 mm, second loading",
             .code = 801,
             .script = "set 1120 2000\nset 1059 600\nset 1007 10000\nset 1015 5000\nset 1017 1500",
             .result = {" 二次受力计算,x= 717.5mm, Mu= 4476.95kN·m"},
             .status = "二次受力,x=717.5<2a'=1200mm, Mu=4476.95kN·m",
             .book = {R"(\indent$+270.\times11320.0\times\frac{0.4\times(2000-1200)}{2000}\frac{(2.2\times2000-1.4\times600)}{3}=4476.95kN\bullet m$\\[9pt])"}},
        // 801, h 6000 with As 48000, A's 35000, M0k 29000 kN m, mesh from
        // its choices (Asm 2375.1, Asm1 135720 mm2): x beyond xi_b0 h0, the
        // quadratic of the depth;
        //   C = -210000 x (0.32 x 135720 + 0.8 x 2375.1) x 6000 x 0.0033
        //     = -210000 x 45330.48 x 19.8 = -1.884841e11, beyond F13.1; its
        //   A is not above 0 (with a mortar layer t1 of 25: one of none is
        //   refused), so the section cannot be solved.
        Case{.what = "801 C of -1.88e11 in the depth equation",
             .code = 801,
             .script = "choose 1054 5\nchoose 1037 1\nset 1120 6000\nset 1007 48000\nset 1015 35000\nset 1017 29000\n"
                       "set 1119 25",
             .result = {" Asm= 2375.1mm^2, Asm1=135720.0mm^2", " 二次方程系数A不大于0, 可能截面尺寸过小！"},
             .status = "二次方程系数A不大于0, 可能截面尺寸过小！",
             .book = {R"($=-  210000.\times(0.32\times135720.00+0.8\times2375.10)\times6000\times0.0033=-188484124672.0$\\[9pt])"}},
        // 801, b 199, h 334, side mesh at s1 = 418 mm (12 mm HRB335 bars,
        // 113.10 mm2): the sides take n1 = 334 div 418 = 0 whole bars a face,
        // A_sm1 = 2 x 0 x 113.10 = 0.0 mm2 (the book showed the fraction
        // 334/418 x 113.10 x 2 = 180.7 and printed 0.0); the soffit (199/11 +
        // 1) x 113.10 = 2159.2 mm2.
        // (Its bars are larger than the whole section b x h that holds them: refused
        // at "计算", nothing calculated.)
        Case{.what = "801 side bars counted whole",
             .code = 801,
             .script = "choose 1040 2\nchoose 1036 5\nchoose 1052 1\nchoose 1054 5\nchoose 1035 9\ncheck 1060 1\n"
                       "choose 1037 5\nset 1089 199\nset 1007 70839.8\nset 1017 0.00\nset 1090 418\nset 1042 11\n"
                       "set 1059 45\nset 1119 272\nset 1015 99999.9\nset 1120 334\nset 1057 43",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "纵筋截面积As0+A's0应小于截面积b×h！",
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 802 from its seed (b 250, h 500) under a point load, a 450 (h0 50)
        // and a shear span of 99999 mm: lambda = 99999 / 50 = 1999.98, taken
        // as 3.
        Case{.what = "802 lambda of 1999.98",
             .code = 802, .seed = true,
             .script = "check 1060 1\nset 1042 450\nset 1059 99999",
             .result = {" λ=   3.00; Vc=      5.6 kN"},
             .status = "γ≤0，加固前剪力V0k过大，钢筋网不能参与受剪！",
             .book = {R"($\frac{a}{h_0}=\frac{  99999}{  50}=1999.98>3$,\ 取$\lambda=3$\\[9pt])"}},
        // 805, b 400, C18 (alpha1 fc b = 8.64 x 400 = 3456), bars 270, h 3000,
        // a 600 (h0 2400), As0 1000, N 4500, M 100 kN m:
        //   x = 4500000 / 3456 = 1302.1 > 2a' = 1200 mm (and < 0.576 x 2400),
        //   e = (3456 x 1302.08 x (2400 - 651.04) + 270 x 1000 x 1800) / 4.5e6
        //     = 1856.96, e0 = 1856.96 + 600 - 1500 - 100 = 857.0 mm,
        //   Mu0 = 4500 x 0.85696 = 3856.31 kN m >= M: no strengthening.
        Case{.what = "805 2a' of 1200 mm in the existing column",
             .code = 805,
             .script = "set 1090 3000\nset 1057 600\nset 1015 4500\nset 1017 100\nset 1007 1000",
             .result = {" Mu=N×e0u= 4500000.×    857.0=    3856312064.=     3856.31kN·m"},
             .status = "Mu0=3856.31kN·m≥M=100.00kN·m,不必加固！",
             .book = {R"($x_u>2a^,_s=1200.mm$\\[9pt])"}},
        // 805, b 400, h 600, a 40 (h0 560), C18, As0 10000, lc 30000, N 0.1 kN,
        // M 9999.99 kN m: the existing column at N = 100 N is its bars,
        //   e' = 270 x 10000 x 520 / 100 = 14040000, M = 100 x 14040240
        //      = 1404.02 kN m; lc/h = 50 brings the second-order effect:
        //   zeta_c = 0.5 x 8.64 x 400 x 600 / 100 = 10368 (10367.999 in single
        //   precision, fc 8.64 held just below; taken 1),
        //   Cm = 0.7, A = 1300 x 0.7 / 100 = 9.1,
        //   B = 1300 (0.7 x 20 - 14040240.6) + 0.7 x 560 x 50^2 = -1.82513e10,
        //   C = -1300 x 20 x 1.404024e9 = -3.65046e13,
        //   Sq = sqrt(B^2 - 4AC) = 1.82513e10 (1 + 2.0e-6) = 18251350016,
        //   Mm0 = (Sq - B) / (2A) = 2005.64 kN m; zeta_c and Sq in full.
        //   The strengthened x = 100 / 5720 = 0.0 < 2a' = 80: the branch of
        //   GB50010-2010 6.2.14 (a = a', so h - a' = h0 and the area is the
        //   large-eccentricity one's to six digits).
        // With the second-order steps written once, e0 = M/N = 14040240 mm passes F6.1: the stop names it.
        Case{.what = "805 zeta_c of 10368 and Sq of 1.8e10",
             .code = 805,
             .script = "set 1042 30000\nset 1007 10000\nset 1015 0.1\nset 1017 9999.99",
             .result = {" 错误！偏心距e0=M/N过大，超出输出范围，无法计算！"},
             .status = "错误！偏心距e0=M/N过大，超出输出范围，无法计算！",
             .book = {}},
        // 805, C60 (alpha1 0.98, fc 27.5, beta1 0.78, xi_b 0.556), h 800
        // (h0 760), As0 0.4, N 9000, M 200 kN m: small eccentricity
        // (x = 9e6 / 10780 = 834.9 > 422.9); the axial ratio n = 9e6 / (27.5
        // x 400 x 800) = 1.023 > 0.9 brings the own second-order effect
        // (GB50010-2010 6.2.3): zeta_c = 0.5 x 27.5 x 320000 / 9e6 = 0.489,
        // eta_ns = 1 + 760 / (1300 x 48.9) x (3000 / 800)^2 x 0.489 = 1.082,
        // Cm = 0.7 (Mn 0): Cm eta_ns = 0.758 < 1, taken 1 (it took Cm = 1
        // and e = 410.5, x = 699.0, As1/s 6.78); e = 22.2 + 26.7 + 360 = 408.9,
        //   A1 = 9000000 + (0.78 / 0.224 - 1) x 270 x 0.4 = 9000269,
        //   A2 = -270 x 0.4 / (0.224 x 760) = -0.634,
        //   b = A1 / A2 - 2 h0 = -1.41612e7, c = 9.8980e9,
        //   b^2 - 4c = 2.00499e14: beyond F16.1, x = (14161180 - sqrt(b^2 - 4c))
        //   / 2 = 702.5 mm, still > 422.9 with the fcc it asks.
        Case{.what = "805 radicand of 2.0e14",
             .code = 805,
             .script = "choose 1035 20\nset 1090 800\nset 1015 9000\nset 1017 200\nset 1007 0.4",
             .result = {" x=(-p-√{p^2-4q})/2=  702.5mm"},
             .status = "小偏压As1/s=6.59mm,纵向网筋按构造",
             .book = {R"($x=\frac{-p}{2}-\frac{\sqrt{p^2-4q}}{2}=\frac{ 14161180.00}{2}-\frac{\sqrt{200499240370176.0}}{2}=  702.5mm$\\[9pt])"}},
        // 805, h 9999, a 40 (h0 9959), C18 (alpha1 fc b = 4000 printed), As0
        // 40000, lc 999999, seismic class A (gamma_Ra 0.68): N 9000, M 2000
        // kN m times 0.68 together, 6120 and 1360; large eccentricity:
        //   C = 270 x 40000 x (9959 - 40) = 1.071252e11 N mm (beyond F12.0),
        //   A'se = (6.12e6 x 35861.8 - 6.12e6 x 9959 + 6.12e6^2 / 8000 - 1.071252e11)
        //        / (300 x 9959) = 5.6081e10 / 2987700 = 18770.8 mm2 (e of
        //   35861.8 as the magnified eccentricity prints it).
        // With the second-order steps on the existing section (lc/h, not lc/(h + 2t)) eta_ns passes F5.3: the stop names it.
        Case{.what = "805 C of 1.07e11 N mm",
             .code = 805,
             .script = "choose 1037 3\ncheck 1103 1\nchoose 1040 1\nset 1090 9999\nset 1042 999999\nset 1007 40000\n"
                       "set 1015 9000\nset 1017 2000",
             .result = {" 错误！偏心距增大系数ηns过大，超出输出范围，无法计算！"},
             .status = "错误！偏心距增大系数ηns过大，超出输出范围，无法计算！",
             .book = {}},
        // 805, b 400, h 600 (h0 560), r 30, C18 (fc 8.64), As0 50000, N 1200,
        // M 9999.99 kN m with the second-order effect asked for: small
        // eccentricity (x = 1200000 / 3456 = 347.2 > xi_b h0 = 0.576 x 560 =
        // 322.6). The small-eccentricity equations' root x = 261.9 lies below
        // 322.6: sigma_s would pass fy (GB50010-2010 6.2.8), the far bars
        // yield and the tension side governs (Ke = (240000 - 0.8584 x 30^2 -
        // 100000 - 135733.3) / 139227.4 = 0.025096, k = 0.025096 x 2 x 270 /
        // 600 = 0.02259):
        //   fcc = 1200000 / (400 x 322.6) = 9.3006 (printed as it is taken),
        //   As1/sh = (9.3006 - 8.64) / (4 x 1.00 x 0.022587) = 7.312 mm2/mm,
        // and at x = 322.6 (e = 8613.3, C = 270 x 50000 x 520 = 7.02e9)
        //   A'se = (1200000 x 8053.3 + 1200000 x 161.3 - 7.02e9) / (270 x 560)
        //        = 2.83752e9 / 151200 = 18766.7 mm2.
        // (It took 261.9 as a small-eccentricity depth: fcc 73.78, As1/sh
        // 721.24 from a sigma_s above fy.)
        Case{.what = "805 As1/sh where the far bars yield",
             .code = 805,
             .script = "check 1060 1\nchoose 1040 3\nset 1007 50000\nset 1015 1200\nset 1017 9999.99",
             .result = {" x<ξb×h0=   322.6mm, 受拉钢筋屈服",
                        " 受拉侧控制: 取Fcc=N/(α1×b×ξb×h0)= 9.3006N/mm^2",
                        " As1/sh=(Fcc-Fc)/( 0.02259×4μ)=( 9.3006- 8.64)/( 0.02259×4×1.00)= 7.312mm^2/mm",
                        " 大偏心受压Ase=  18766.7mm^2,As1/s= 7.312mm"},
             .status = "大偏压Ase=18766.7mm^2,As1/s=7.31mm",
             .book = {R"($\frac{A_{s1}}{s_h}=\frac{f_{cc}-f_c}{4\mu k_{\sigma}}=\frac{ 9.3006- 8.64}{4\times1.00\times 0.02259}= 7.312mm^2/mm$\\[9pt])"}},
        // 805, b 9999, h 400 (h0 360), bars 270, As0 99999.9, lc 999999,
        // N 9999.99, M 7000 kN m, large eccentricity with e as the magnified
        // eccentricity prints it (1330412.0 mm):
        //   C = 270 x 99999.9 x 320 = 8.63999e9,
        //   A'se = (9999990 x 1330412.0 - 9999990 x 360 + 9999990^2 /
        //   (2 x 86391) - 8.63999e9) / (270 x 360) = 1.3292445e13 / 97200
        //        = 136753554 mm2 (136753552 in single precision).
        // With the second-order steps on the existing section (lc/h, not lc/(h + 2t)) eta_ns passes F5.3: the stop names it.
        Case{.what = "805 A'se of 1.37e8 mm2",
             .code = 805,
             .script = "set 1119 9999\nset 1090 400\nset 1042 999999\nset 1007 99999.9\nset 1015 9999.99\nset 1017 7000",
             .result = {" 错误！偏心距增大系数ηns过大，超出输出范围，无法计算！"},
             .status = "错误！偏心距增大系数ηns过大，超出输出范围，无法计算！",
             .book = {}},
        // 805 as above with As0 99999.9: e' = 270 x 99999.9 x 520 / 100
        // = 1.403999e8, e0 = 1.404001e8 mm, M = 100 x 1.404001e8 = 14040.01
        // kN m; B = 1300 (0.7 x 20 - 1.404001e8) + 0.7 x 560 x 50^2
        // = -1.825191e11 (beyond F12.0 in the equation), C = -1300 x 20 x
        // 1.404001e10 = -3.65040e14; Mu0 = 14040.01 >= M: no strengthening.
        Case{.what = "805 B of -1.8e11 in the equation of Mm0",
             .code = 805,
             .script = "set 1042 30000\nset 1007 99999.9\nset 1015 0.1\nset 1017 9999.99",
             .result = {" 解方程A= 9.1000004; B=-182519136256.; C=  -0.365040E+15; Sq=182519169024."},
             .status = "Mu0=14040.01kN·m≥M=9999.99kN·m,不必加固！",
             .book = {R"($     9.10000M^2_{m0}-182519136256.M_{m0}-   365.04028\times10^{12}=0$\\[9pt])"}},
        // 805, b 400, h 600 (h0 560), As0 20, lc 999999, N 9999.99, M 9999.99
        // kN m (e0 1000 mm) with the second-order effect: e = 104916.4 mm as
        // the magnified eccentricity prints it;
        //   C = 270 x 20 x 520 - 9999990 x 104916.4 = -1.04916e12 N mm, beyond
        //   F14.0; the depth then lies at -132412 mm: the calculation stops.
        // With the second-order steps on the existing section (lc/h, not lc/(h + 2t)) eta_ns passes F5.3: the stop names it.
        // (N 9999.99 lies above 1.3 N'1 of this column, refused before any
        // eccentricity; at N 300 kN, M 300 kN m, e0 is the same 1000 mm and
        // eta_ns, with zeta_c held to 1, as large.)
        Case{.what = "805 C of -1.05e12 N mm, then x of -132412 mm stops",
             .code = 805,
             .script = "check 1060 1\nset 1042 999999\nset 1007 20\nset 1015 300\nset 1017 300",
             .result = {" 错误！偏心距增大系数ηns过大，超出输出范围，无法计算！"},
             .status = "错误！偏心距增大系数ηns过大，超出输出范围，无法计算！",
             .book = {}},
        // 805 with the end moments Mm = 9999.99 and Mn = -9999.99 kN m (double
        // curvature), As0 1000, N 1000: Mn echoed in full.
        Case{.what = "805 Mn of -9999.99 kN m",
             .code = 805,
             .script = "set 1007 1000\nset 1015 1000\nset 1017 9999.99\nset 1021 -9999.99",
             .result = {},
             .status = "大偏压Ase=64313.9mm^2,横网筋按构造",
             .book = {R"(\hspace{4em}作用弯矩设计值：  \ $M_n=-9999.99kN\bullet m$\\)"}},
        // 805, b = h = 120, a 40 (h0 80), C18 (alpha1 fc b = 1037), As0 1,
        // N 50 kN, M 9999.99 kN m: x = 50000 / 1037 = 48.2 > 46.1, small
        // eccentricity with e = 199999.8 + 20 + 20 = 200059 mm;
        //   Ac = 14400 - 774 - 2 = 13624, Ae = 13624 - 2 x 60^2 / 3 = 11224,
        //   A1 = 50000 + (0.8 / 0.224 - 1) x 270 = 50694,
        //   A2 = -270 / (0.224 x 80) = -15.07,
        //   C = 270 x 40 - 50000 x 200059 = -1.00029e10,
        //   b = (25347 + 1205.4) / -7.5335 = -3524.6,
        //   c = -(-1.00029e10 + 80 x 50694) / -7.5335 = -1.32726e9,
        //   x = 1762.3 - sqrt(3524.6^2 + 5.30904e9) / 2 = 1762.3 - 36474.2
        //     = -34711.9 mm: no compression zone; the calculation stops.
        // With the second-order steps written once, e0 = M/N = 199999.8 mm passes F6.1: the stop names it.
        Case{.what = "805 x of -34711.9 mm stops",
             .code = 805,
             .script = "set 1119 120\nset 1090 120\nset 1015 50\nset 1017 9999.99\nset 1007 1",
             .result = {" 错误！偏心距e0=M/N过大，超出输出范围，无法计算！"},
             .status = "错误！偏心距e0=M/N过大，超出输出范围，无法计算！",
             .book = {}},
        // 805, b 400, h 2000, a 40 (h0 1960), r 30, C18, As0 1000, N 8000,
        // M 100 kN m: x = 8e6 / 3456 = 2314.8 > 0.576 x 1960, small
        // eccentricity; the axial ratio 8e6 / (8.64 x 800000) = 1.157 > 0.9
        // brings the own second-order effect (GB50010-2010 6.2.3): zeta_c =
        // 0.5 x 8.64 x 800000 / 8e6 = 0.432, eta_ns = 1 + 1960 / (1300 x
        // 79.2) x (3000 / 2050)^2 x 0.432 = 1.018, e = 1.018 x 12.5 + 66.7
        // + 960 = 1039.4;
        //   Ac = 400 x 2000 - 0.8584 x 30^2 = 799227 mm2 (h in full), the
        //   concrete between the bars 797227,
        //   Ae = 797227 - ((400 - 60)^2 + (2000 - 60)^2) / 3
        //      = 797227 - 1293067 < 0: no effectively confined core, Ke =
        //   0 (a negative Ke would lower fc); the section needs fcc 10.17 >
        //   fc 8.64, which no transverse mesh then gives: the verdict.
        Case{.what = "805 Ae <= 0 takes Ke = 0",
             .code = 805,
             .script = "set 1090 2000\nset 1015 8000\nset 1017 100\nset 1007 1000",
             .result = {" e=ei+(h)/2-a=   79.2+2000/2-  40= 1039.2mm",
                        " Ae≤0, 截面过扁，横向网筋无有效约束，取Ke=0",
                        " 有效约束率Ke≤0, 横向网筋不能约束混凝土, 无法加固！"},
             .status = "有效约束率Ke≤0, 横向网筋不能约束混凝土, 无法加固！",
             .book = {R"(原柱截面面积$A_c=bh-(4-\pi)r^2=  400\times 2000-(4-\pi)\times 30^2=  799227.mm^2$\\[9pt])",
                      R"(\indent$=  799227.- 2000.0-\frac{( 400-2\times 30)^2+(2000-2\times 30)^2}{3}\leq0$,\ 截面过扁，横向网筋无有效约束，取$K_e=0$\\[9pt])",
                      R"(有效约束率$K_e\leq0$,\ 横向网筋不能约束混凝土,\ 无法加固！\\[9pt])",
                      R"(\end{document})"}},
        // 806 with A'se 99999.9 (k806): sigma_r = 0.427 x 2 x 360 x 400 x
        // 0.0041917 / 2000 = 0.2575, fcc = 14.3 + 4 x 0.2575 = 15.33,
        // xi_b = 0.8 / (1 + 360 / 660) = 0.5176 (xi_b h0 = 289.9); e = 300
        // + 20 + 600/2 - 40 = 580 mm before the own effect (from h/2, as 805
        // measures it; from (h + 2t)/2 it was 605 and Nu 35216.04). The
        // large-eccentricity equations first (at the e = 580.7 below):
        //   A = 0.5 x 15.33 x 400 x 560^2 = 961.5e6,
        //   B = 15.33 x 400 x 560 x (580.7 - 560) = 71.1e6,
        //   C = -(360 x 1256 x 520 + 360 x 99999.9 x 560) = -20395.1e6,
        //   xi = (-71.1e6 + sqrt(5.06e15 + 7.8439e19)) / 1.923e9 = 4.569:
        //   x = 4.569 x 560 = 2558.5 mm, far beyond the section and printed
        //   in full, > xi_b h0: small eccentricity. (A balanced eccentricity
        //   e0b of 12438.84 mm, beyond F7.2, decided this before.) The
        //   small-eccentricity quadratic's xi = 0.7815; steel = 360 x 1256 +
        //   360 x 99999.9 = 36452124 N,
        //   Nu = 15.33 x 400 x 560 x 0.7815 + 36452124 x (1 + (0.7815 - 0.8)
        //   / 0.28235) = 2.6836e6 + 34.0590e6 = 36742.55 kN.
        // That capacity is 36742.55 / (14.3 x 400 x 600 / 1000) = 10.71 times
        // fc b h: the axial ratio above 0.9 brings the own second-order effect
        // (GB50010-2010 6.2.3): zeta_c = 0.5 x 14.3 x 240000 / 36742550 = 0.047,
        // eta_ns = 1 + 560 / (1300 x 320) x (4000 / 600)^2 x 0.047 = 1.003,
        // Cm = 0.850: Cm eta_ns = 0.852 < 1, taken 1 (M not below M2): ei =
        // 320, e = 320 + 260 = 580.0, the e of the capacity above (with Cm =
        // 1 it was 580.7 and Nu 36697.04 kN).
        // Perpendicular to the bending plane (GB50010-2010 6.2.17, phi 0.98
        // at lc/b = 10) the axial capacity of CECS242-2016 5.5.2 is held to
        // 1.3 N'1 = 1.3 x 0.9 x 0.98 x (14.3 x 239227.4 + 360 x 2512) = 1.3
        // x 3814.89 = 4959.36 (the section with its rounded corners, 240000 -
        // 0.8584 x 30^2): it governs.
        Case{.what = "806 trial depth of 2559.2 mm",
             .code = 806,
             .script = k806,
             .result = {" e=ei+(h)/2-a=  320.0+ 600/2-  40=  580.0mm",
                        " 方程系数：C=-[Fy×As×(h0-a\")+μ×Fye×Ase×h0]=-20395102208.N-mm",
                        " ξ=(-B+√{B^2-4A×C})/(2A)=4.570", " x=ξ×h0=4.570× 560=  2559.2mm",
                        " x>ξb×h0=0.518× 560= 289.9mm, 属于小偏压", " ξ=(-B+√{B^2-4A×C})/(2A)=0.781",
                        " Nu= 36742.55kN, 小偏心受压",
                        " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=1.3N\"1=  4959.36kN",
                        " Nu⊥<Nu, 取Nu=Nu⊥=     4959.36kN"},
             .status = "Nu=Nu⊥=4959.36kN, 垂直于弯矩作用平面控制",
             .book = {R"(判断大、小偏压,\ $x=\xi h_0=4.570\times 560=  2559.2mm>\xi_bh_0=0.518\times 560= 289.9mm$,\ 属于小偏压\\[9pt])"}},
        // 806, b 9912, h 8505, a 2 (h0 8503), r 27, C45 (fc 21.1), HPB300 bars
        // and mesh, As0 70221, A'se 24757.8, 14 mm @143, t 725, lc 793982,
        // Nok 9999.99, e0 0.1, Mn/Mm -0.05: the quadratic gives xi = 0.936
        // and Nu = 1713042.38 kN, with which zeta_c = 0.5 x 21.1 x 9912 x
        // 8505 / 1713042432 = 0.519 (the force printed in full, not as
        // asterisks). Perpendicular to the bending plane (lc/b = 80.1, beyond
        // the table: phi 0.19), Ac = 84301560 - 627 - 140442 = 84160491,
        //   N1 = 0.19 x (21.1 x 84160491 + 270 x 140442) = 344604.08 kN,
        //   N2 = 0.3 x 270 x 49515.6 = 4010.76 kN, N3 = 0 (793982 / 9955 > 14),
        //   Nu_perp = 0.9 x (344604.09 + 0.19 x 4010.76) = 310829.53 kN < Nu.
        // With the second-order steps on the existing section (lc/h, not lc/(h + 2t)) eta_ns passes F5.3: the stop names it.
        Case{.what = "806 zeta_c's Nu of 1.7e9 N",
             .code = 806,
             .script = "choose 1035 17\ncheck 1060 1\nchoose 1051 6\nchoose 1037 2\nchoose 1036 2\nset 1015 9999.99\n"
                       "set 1019 24757.8\nset 1021 -0.05\nset 1090 8505\nset 1086 27\nset 1057 2\nset 1042 793982\n"
                       "set 1017 0.1\nset 1119 9912\nset 1089 725\nset 1007 70221.0\nset 1059 143",
             .result = {" 错误！偏心距增大系数ηns过大，超出输出范围，无法计算！"},
             .status = "错误！偏心距增大系数ηns过大，超出输出范围，无法计算！",
             .book = {}},
        // 806, the column of its tests widened to b = h = 9999 (A'se 300,
        // HPB300 mesh): ea = 9999 / 30 = 333.3,
        //   e = 300 + 333.3 + 9999 / 2 - 40 = 5592.8 mm (from h/2, as 805;
        //   from (h + 2t)/2 = 10049/2 it was 5617.8 and Nu 1.2457e6 kN),
        //   Ac = 9999^2 - 0.8584 x 30^2 = 99979228 (99979224 in single
        //   precision), N1k = 0.9 x 1.000 x (20.1 x 99979228 + 400 x 2512) =
        //   0.9 x 2.0105873e9 = 1809528.5 kN (beyond F9.2), beta = 500 /
        //   1809528.5 = 0.000; xi = 0.877, Nu = 14.34 x 9999 x 0.877 x 9959 + ...
        //   = 1.2529e6 kN.
        Case{.what = "806 h of 9999 mm and N1k of 1.8e6 kN",
             .code = 806,
             .script = "set 1119 9999\nset 1090 9999\nset 1057 40\nset 1086 30\nset 1089 25\nset 1042 4000\n"
                       "choose 1035 14\nchoose 1036 4\nchoose 1037 2\nset 1007 1256\nset 1015 500\nset 1017 300\n"
                       "set 1021 0.5\nset 1019 300\ncheck 1060 1\nchoose 1051 3\nset 1059 100",
             .result = {" e=e0+ea+(h)/2-a= 300.0+ 333.3+9999/2-  40= 5592.8mm"},
             .status = "Nu=1252867.75kN, 小偏心受压",
             .book = {R"($=0.9\times1.0000\times(20.1\times99979224.+400\times 2512.0)=1809528.50kN$\\[9pt])",
                      R"(柱第一次受力的应力水平指标$\beta=N_{0k}/N_{1k}=   500.00/1809528.50= 0.000$\\[9pt])",
                      R"(偏心距$e=e_0+e_a+\frac{h}{2}-a_s= 300.0+ 333.3+\frac{9999}{2}-  40= 5592.8mm$\\[9pt])"}},
        // 806, the column of its tests with a = 580 (h0 20), As0 5000 and e0
        // 5000 mm: e = 5000 + 20 + 325 - 580 = 4765.0, fcc = 15.04, large
        // eccentricity;
        //   A = 0.5 x 15.04 x 400 x 20^2 = 1203084,
        //   B = 15.04 x 400 x 20 x (4765 - 20) = 5.708636e8,
        //   C = -(360 x 5000 x (20 - 580) + 270 x 300 x 20) = 1.00638e9,
        //   xi = (-5.708636e8 + sqrt(3.258853e17 - 4.84306e15)) / 2406168
        //      = (-5.708636e8 + 5.666060e8) / 2406168 = -1.7695: the bars of
        //   a = a' = 580 > h/2 = 300 change sides (h0 - a' = -560) and leave
        //   no compression zone. The dialog refuses such an a at "计算".
        Case{.what = "806 xi of -1.77 stops",
             .code = 806,
             .script = "set 1119 400\nset 1090 600\nset 1057 580\nset 1086 30\nset 1089 25\nset 1042 4000\n"
                       "choose 1035 14\nchoose 1036 4\nchoose 1037 2\nset 1007 5000\nset 1015 500\nset 1017 5000\n"
                       "set 1021 0.5\nset 1019 300\ncheck 1060 1\nchoose 1051 3\nset 1059 100",
             .refused = "a=a'应小于h/2！"},
        // 1001, C25, one anchor with hef 1200 in a member 9999 thick, edges
        // 9999: s_cr,N = 3 x 1200 = 3600, A0_c,N = A_c,N = 3600^2
        // = 12960000 mm2 (beyond F9.1); psi_N = 0.95;
        //   Nct = 2.8 x 0.9 x 0.95 x sqrt(25) x 1200^1.5 = 497584 N,
        //   Nat = 370 x 10.0 = 3700 N governs.
        Case{.what = "1001 A0_cN of 12960000 mm2",
             .code = 1001,
             .script = "set 1042 9999\nset 1089 1200\nset 1122 9999\nset 1123 9999",
             .result = {" 混凝土C25, ScrN=3hef=3×1200=3600.0mm", " A0cN=ScrN^2=3600.0^2=12960000.0mm^2",
                        " AcN=ScrN^2=3600.0^2=12960000.0mm^2",
                        " ψN=ψsh×ψeN×AcN/A0cN=0.95×1.000×12960000.0/12960000.0=0.950"},
             .status = "混凝土和钢材破坏较小值Nt=3.70kN",
             .book = {R"(据GB50367-2013式(16.3.4)：$A^0_{c,N}=s^2_{cr,N}= 3600.0^2=12960000.0mm^2$\\[9pt])",
                      R"($A_{c,N}=s^2_{cr,N}=3600.0^2=12960000.0mm^2$\\[9pt])"}},
        // 1003, an undercut anchor with a lever arm, hef 100, As 1.0 mm2,
        // N 20000 kN: sigma = 20000000 / (1 x 1.0) = 20000000.0 N/mm2 >=
        // f_ud,t: the anchor is to be strengthened.
        Case{.what = "1003 sigma of 2e7 N/mm2",
             .code = 1003,
             .script = "choose 1051 3\nset 1007 1\nset 1015 20000\nset 1089 100",
             .result = {" σ≥Fud,t，锚栓承受的轴向拉应力过大，应增强锚栓！"},
             .status = "锚栓拉应力σ≥Fud,t，应增强锚栓！",
             .book = {R"(锚栓承受的轴向拉应力$\sigma=\frac{N}{nA_s}=\frac{20000000.}{ 1\times     1.0}=20000000.0N/mm^2$\\[9pt])"}},
        // 1102, b 250, h 500, C18 (fc0 = 7.2 + 3/5 x 2.4 = 8.64), bars 270,
        // As 100, A's 90000, a' 40, no ropes:
        //   x = 270 x (100 - 90000) / (1 x 8.64 x 250) = -11237.5 mm (beyond
        //   F7.1): no zone, printed as such, the branch x < 2a' = 80 (GB50010-2010
        //   6.2.14; it took x = 80 in the block and capped at 1.6 Mu0 = 18.1):
        //   Mu = 270 x 100 x (500 - 40 - 40) = 11.34 kN m (= Mu0).
        Case{.what = "1102 x of -11237.5 mm named by its branch",
             .code = 1102,
             .script = "set 1007 100\nset 1015 90000\nset 1057 40",
             .result = {" x=(Fy×As+Fr×Ar-Fy×A\"s)/(α1×Fc×b)≤0",
                        " x<2a\"=80mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Mu=Fy×As×(h-as-a\"s)+Fr×Ard×(h-a\"s)+Fr×Arc×(h-ac-a\"s)=    11.34kN·m"},
             .status = "x<2a'=80mm,Mu=11.34kN·m",
             .book = {R"($x=\frac{270.\times  100.0+ 1122.4\times   0.00-270.\times90000.0}{1.00\times 8.64\times 250}\leq0$\\[9pt])"}},
        // 1102, h 6000, As 1000, two side ropes (m 2, 2 x 2 x 5.37 = 21.48
        // mm2) at S 700: ac = 700 x 3 / 2 = 1050.0 mm (beyond F5.1), fr =
        // 1650 / 1.47 = 1122.4;
        //   a = (270 x 1000 x 40 + 1122.4 x 21.48 x 1050) / (270000 + 1122.4
        //     x 21.48) = 36115700 / 294110 = 122.8 mm.
        Case{.what = "1102 ac of 1050 mm",
             .code = 1102,
             .script = "set 1120 6000\nset 1089 2\nset 1119 700\nset 1007 1000",
             .result = {" a=(Fy×As×a0+Fr×Arc×ac)/(Fy×As+Fr×Arc+Fr×Ard)= 122.8mm"},
             .status = "x=136.2mm,Mu=1708.52kN·m",
             .book = {R"($=\frac{270.\times 1000.0\times 40+ 1122.4\times  21.48\times1050.0+0}{270.\times 1000.0+ 1122.4\times  21.48+ 1122.4\times   0.00}= 122.8mm$\\[9pt])"}},
        // 1102, a T beam b 250, b'f 1700, h'f 1100, h 9000 (h0 8960), C16
        // (fc0 = 7.2 + 2.4 / 5 = 7.68), As 99999.9: x = 270 x 99999.9 /
        // (7.68 x 1700) = 2068.0 > h'f, x = (26999973 - 7.68 x 1450 x 1100)
        // / 1920 = 7682.5 > 0.576 x 8960 = 5161.0: over-reinforced;
        //   Mu0 = 1920 x 5161 x (8960 - 2580.5) + 12249600 x (8960 - 550)
        //       = 6.32146e10 + 1.03019e11 = 166234.08 kN m; h'f in full.
        Case{.what = "1102 h'f of 1100 mm in the existing beam",
             .code = 1102,
             .script = "choose 1035 4\nset 1120 9000\nset 1059 1700\nset 1121 1100\nset 1007 99999.9",
             .result = {" x0>ξb×h00=0.576×8960=5161.0mm,取x0=5161.0mm"},
             .status = "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力",
             .book = {R"(\indent$+1.000\times 7.68\times( 1700- 250)\times1100.0\times(8960-0.5\times1100.0)$\\[9pt])",
                      R"(\indent$=   166234.08kN\bullet m$\\[9pt])"}},
        // 1102, b 9999, h 8000 (h0 7960), C18 (fc0 8.64), As 50000, no
        // ropes: x = 270 x 50000 / (8.64 x 9999) = 156.27 mm,
        //   Mu = 13.5e6 x (7960 - 78.13) = 106405 kN m, beyond F9.2.
        Case{.what = "1102 Mu of 106405 kN m",
             .code = 1102,
             .script = "set 1090 9999\nset 1120 8000\nset 1007 50000",
             .result = {" Mu=α1×Fc×b×x×(h0-x/2)+F\"y×A\"s×(h0-a\"s)=106405.21kN·m"},
             .status = "x=156.3mm,Mu=106405.21kN·m",
             .book = {R"(\indent$=106405.21kN\bullet m$\\[9pt])"}},
        // 1102, h 150 (h00 110), As 100, A's 1000, a' 600: the compression
        // bars 490 mm below the soffit (x = 2a' = 1200 mm, xi = 1200 / 110
        // = 10.9 before the refusal): a + a' = 640 >= h is refused.
        Case{.what = "1102 a' below the soffit refused",
             .code = 1102,
             .script = "set 1120 150\nset 1007 100\nset 1015 1000\nset 1057 600",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "a+a'应小于h！"},
        // 1105 from its seed (a circular column D 500, 10 mm hoops at 150, a
        // tie across) with a cover of 249: dcor = 500 - 2 x 249 = 2 mm,
        //   rho_vo = 4 x 78.54 / (2 x 150) = 1.04720,
        //   + 2 x 2 x 10^2 x pi / (4 x pi x 2^2 / 4 x 150) = 0.66667:
        //   rho_v,sv = 1.71387 = 171.387 %, the hoops fill the core; the
        //   calculation stops.
        Case{.what = "1105 rho_v,sv of 171 % stops",
             .code = 1105, .seed = true,
             .script = "set 1042 249",
             .result = {" 错误！原柱体积配箍率ρv,sv/%=171.387，超出输出范围，无法计算！"},
             .status = "错误！原柱体积配箍率ρv,sv/%=171.387，超出输出范围，无法计算！",
             .book = {R"($\rho_{v,sv}=\rho_{vo}+\frac{2d_{cor}A_{ss1}}{A_{cor}s}= 1.04720+\frac{2\times   2\times 78.54}{3.1416\times   2^2/4\times150}= 1.71387$\\[9pt])",
                      R"(\end{document})"}},
        // 1203, C30 (fcm 16.5), bars of 1000 N/mm2 (one of the listed
        // strengths; in compression the older code's f'y = 400), As = A's =
        // 1000, N 1000 kN:
        //   xi_b = 0.8 / (1 + 1000 / (0.0033 x 200000)) = 0.318,
        //   Nb = 16.5 x 400 x 460 x 0.318 + 400 x 1000 - 1000 x 1000 = 365.67 kN < N;
        //   x = 460 (1e6 - 400000 + 1.66e6)/(3036000 + 2075000) = 203.4 >= 2a';
        //   e = (6600 x 203.4 x 358.3 + 400 x 1000 x 420)/1e6 = 649.0,
        //   eta ei = 439.0, Delta = 36 x 460/1400 = 11.8, e0 = 407.2:
        //   Mu = 407.18 kN m (558.10 with the bars at 1000 in compression).
        Case{.what = "1203 fy of 1000 N/mm2",
             .code = 1203,
             .script = "choose 1036 6\nchoose 1035 14\nset 1015 1000\nset 1017 1000\nset 1019 1000",
             .result = {" b=  400.; h=  500.; a= 40mm; C30; Fy=1000.MPa; F\"y=400.MPa; As= 1000.0; A\"s= 1000.0mm^2",
                        " =16.5× 400× 460×0.3181+400.× 1000.0-1000.× 1000.0=      365.67kN"},
             .status = "小偏心受压Mu=407.18kN·m",
             .book = {R"(\indent$=16.5\times 400\times 460\times0.3181+400.\times 1000.0-1000.\times 1000.0=      365.67kN$\\[9pt])"}},
        // 1203, b 1000, C18 (fc 9.0), As = A's = 1000, N 0.01 kN:
        //   zeta1 = 0.5 x 9.0 x 1000 x 500 / 10 = 225000.000 (beyond F9.3),
        //   taken 1.
        Case{.what = "1203 zeta1 of 225000",
             .code = 1203,
             .script = "set 1059 1000\nset 1015 0.01\nset 1017 1000\nset 1019 1000",
             .result = {},
             .status = "大偏心受压Mu=121.80kN·m",
             .book = {R"($\zeta_1=\frac{0.5f_cbh}{N}=\frac{0.5\times 9.0\times1000\times 500}{         10.}=225000.000$\\[9pt])",
                      R"(取\ $\zeta_1=1$\\[9pt])"}},
        // 1203, h 400, l0 99999, As = A's = 1000, N 1000 kN: l0/h = 250,
        // zeta2 = 1.15 - 0.01 x 249.9975 = -1.350 <= 0: beyond the formula;
        // the calculation stops.
        Case{.what = "1203 zeta2 of -1.35 stops",
             .code = 1203,
             .script = "set 1086 400\nset 1057 99999\nset 1015 1000\nset 1017 1000\nset 1019 1000",
             .result = {" 长细比l0/h=250.0≥115, ζ2=1.15-0.01l0/h=-1.350≤0, 柱过于细长, 超出公式适用范围，无法计算！"},
             .status = "长细比l0/h=250.0≥115, ζ2=1.15-0.01l0/h=-1.350≤0, 柱过于细长, 超出公式适用范围，无法计算！",
             .book = {R"($l_0/h=250.0\geq115$,\ $\zeta_2=1.15-0.01l_0/h=-1.350\leq0$,\ 柱过于细长,\ 超出公式适用范围，无法计算！\\[9pt])", R"(\end{document})"}},
        // 1203, the defaults (b 400, h 500, a = a' 40, h0 460, C18: fcm 10.0;
        // fy 290) with As = A's = 1000 mm2 and N = 3000 kN:
        //   xi_b = 0.8 / (1 + 290 / 660) = 0.556, Nb = 1022.65 kN < N: small
        //   eccentricity, k = 1 / (0.556 - 0.8) = -4.095,
        //   x = 460 x (3e6 - 290000 - 0.8 x (-4.095) x 290000)
        //         / (10 x 400 x 460 - (-4.095) x 290000)
        //     = 460 x 3660040 / 3027550 = 556.1 mm > h = 500
        // (its lever 460 - 556.1/2 was printed below zero). Even the whole
        // section in compression carries less than N:
        //   sigma_s = 290 x (500/460 - 0.8) x (-4.095) = -340.8, held to -290,
        //   Nu = 10 x 400 x 500 + 290 x 1000 + 290 x 1000 = 2580.00 kN < N,
        // so the column takes no moment at this N: Mu = 0.
        Case{.what = "1203 zone beyond the section",
             .code = 1203,
             .script = "set 1015 3000\nset 1017 1000\nset 1019 1000",
             .result = {" x=  556.1mm>h= 500mm, 截面全部受压, 取x=h: σs= -290.0N/mm^2, Nu=Fcm×b×h+F\"y×A\"s-σs×As=  2580.00kN",
                        " N=  3000.00>Nu=  2580.00kN, 柱全截面受压也不能承受此轴力，取Mu=0"},
             .status = "小偏心受压,x>h,Nu=2580.00kN<N, Mu=0 kN·m",
             .book = {R"($x=  556.1mm>h= 500mm$,\ 截面全部受压,\ 取$x=h$:\\[9pt])",
                      R"(\indent$=10.0\times 400\times 500+290.\times 1000.0-( -290.0)\times 1000.0=  2580.00kN$\\[9pt])"},
             .absent = "e0=ei-ea"},
        // 1204, C30, bars of 1000 N/mm2, As = A's = 2000, N 1000 kN, M 10 kN m:
        // e0 = 10 mm, small eccentric tension, e = 250 - 10 - 40 = 200,
        // e' = 220;
        //   Nu = 1000 x 2000 x 420 / 200 = 4200.00 kN,
        //   Nu1 = 1000 x 2000 x 420 / 220 = 3818.18 kN governs.
        Case{.what = "1204 fy of 1000 N/mm2",
             .code = 1204,
             .script = "choose 1036 6\nchoose 1035 14\nset 1015 1000\nset 1021 10\nset 1017 2000\nset 1019 2000",
             .result = {" Nu=4200000.0 Nu1=3818181.8N, 取小者"},
             .status = "小偏心受拉e0=10.0 mm; Nu=3818.18kN,满足要求。",
             .book = {R"($N_u=\frac{f_yA^,_s(h_0-a_s)}{e}=\frac{1000.\times 2000.0\times( 460- 40)}{  200.0}= 4200.00kN$\\[9pt])"}},
        // 1204, C30 (fcm 16.5), bars 290, As = A's = 1000, N 1 kN, M 200 kN m:
        // e0 = 200000 mm, large eccentric tension, e = 200000 - 250 + 40 =
        // 199790.0, e' = 200210.0 (beyond F7.1);
        //   k = 1 + 199790 / 460 = 435.33, xi = k - sqrt(k^2 + 290 x 1000 x
        //   2 x 420 / (16.5 x 400 x 460^2)) = -0.1744 / (2k) = -0.0002, a
        //   root below zero, said as the branch xi < 2a'/h0 = 80/460 = 0.174,
        //   Nu = 290 x 1000 x 420 / 200210 = 0.61 kN < N.
        Case{.what = "1204 e of 199790 mm",
             .code = 1204,
             .script = "choose 1035 14\nset 1015 1\nset 1021 200\nset 1017 1000\nset 1019 1000",
             .result = {" e0=200000.0 mm; e=199790.0 mm; e\"=200210.0 mm,ξ<2a\"/h0=0.174"},
             .status = "大偏心受拉e0=200000.0 mm; Nu=0.61kN,不满足要求。",
             // (c = 2 x 290 x 1000 x (199790 - 200210) / (16.5 x 400 x 460^2)
             // = -243600000 / 1396560000 = -0.1744, below zero in brackets)
             .book = {R"(\indent$c=\frac{2(290.\times 1000.0\times199790.0-290.\times 1000.0\times200210.0)}{16.5\times 400\times 460^2}=  -0.1744$\\[9pt])",
                      R"(\indent$\xi=(1+\frac{199790.0}{ 460})-\sqrt{(1+\frac{199790.0}{ 460})^2-(  -0.1744)}$\\[9pt])",
                      R"($N_u=\frac{f_yA_s(h_0-a^,_s)}{e^,}=\frac{290.\times 1000.0\times( 460- 40)}{200210.0}=    0.61kN$\\[9pt])"}}));

}  // namespace
