// Accepted input of the replaced-concrete, sagging-tie and bonded-steel types
// whose results reach beyond the columns of their records: a value the
// engineer meets is printed in the columns it needs, a value beyond what the
// method treats stops the calculation with the value named, and a field takes
// no more than its records print. Each case starts from the fill fuzzer's seed
// of the type (a calculated case) or from its defaults, with the fields of the
// case typed over it; the numbers are worked out by hand in the comments
// (where single precision moves a last digit, the comment says so).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResultsG2 : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResultsG2, PrintInFullOrStopNamingTheValue) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable-g2");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResultsG2,
    ::testing::Values(
        // 201, a wall-like column 9800 x 200, l0 1000 (l0/b = 5: phi = 1), C20
        // (fc0 9.6), bars 270 x 1256, replaced by C40 (fc 19.1, alpha_c 0.8),
        // N = 20000 kN:
        //   Nd = 20000e3 / 0.9 = 22222222, k = 0.8 x 19.1 - 9.6 = 5.68,
        //   Azh = (22222222 - 339120 - 9.6 x 1960000) / 5.68 = 539983 mm2,
        //   T = (10000 - sqrt(10000^2 - 4 x 539983)) / 4
        //     = (10000 - 9891.41) / 4 = 27.1 mm, Tzh = 28 mm;
        // b + h of 10000 mm printed whole.
        Case{.what = "201 b + h of 10000 mm in the band thickness",
             .code = 201,
             .script = "set 1059 9800\nset 1086 200\nset 1042 1000\nset 1015 20000\nchoose 1036 5",
             .result = {" =[  22222222.-    339120.-  18816000.]/ 5.68=      539982.7mm^2", " 置换混凝土厚度Tzh= 28mm"},
             .status = "置换Azh=539983.mm^2;置换厚 28mm",
             .book = {R"($T_{zh}=\frac{b+h-\sqrt{(b+h)^2-4A_{zh}}}{4}=\frac{10000-\sqrt{10000^2-4\times     539983.}}{4}=   27.1mm$\\[9pt])"}},
        // 201, a round column D 9999 (b 0), l0 999999 (l0/D = 100.01: phi =
        // 1 / (1 + 0.002 (100.01/0.866 - 8)^2) = 0.041484, worked to four
        // digits down, 0.04148), C20 (fc0 9.6), bars 360 x 999999.9 mm2,
        // replaced by C80 (fc 35.9, alpha_c 1.0), N = 99999.99 kN:
        //   Azh = [99999992/(0.9 x 0.04148) - 360 x 999999.9 - 9.6 x 78524288]
        //         / (35.9 - 9.6) = 1564834000 / 26.3 = 59499388 mm2,
        //   t = [9999 - sqrt(9999^2 - 4 x 59499388/3.1416)]/2 = 2538.6 mm,
        // Tzh = 2539 mm printed whole (beyond I3): the band is within the
        // radius, 4999.5 mm.
        Case{.what = "201 band 2539 mm thick in a column of 10 m",
             .code = 201,
             .script = "choose 1035 12\nchoose 1051 2\nchoose 1036 13\nchoose 1040 4\nset 1015 99999.99\nset 1059 0\n"
                       "set 1042 999999\nset 1007 999999.9\nset 1086 9999",
             .result = {" 置换混凝土厚度Tzh=2539mm"},
             .status = "置换Azh=59499388.mm^2;置换厚2539mm",
             .book = {R"($T_{zh}=\frac{D_0-\sqrt{D_0^2-4A_{zh}/\pi}}{2}=\frac{9999-\sqrt{9999^2-4\times   59499388./3.1416}}{2}= 2538.6mm$\\[9pt])",
                      R"(取置换厚$T_{zh}=2539mm$\\[9pt])"}},
        // 202, a round column D 500 so slender that phi is nothing: l0 =
        // 219964 = 0.866 x 500 x 508, l0/b = 508 beyond the table,
        //   phi = 1 / (1 + 0.002 x (508 - 8)^2) = 1 / 501 = 0.0019960, worked
        //   to four digits down, 0.001996,
        // a band t = 1 mm: Azh = 3.1416 x 1 x 499 = 1567.66 mm2,
        // Ac0 = 0.7854 x 500^2 - 1567.66 = 194782.3 mm2, N = 10000 kN:
        //   fc = (10000e3 / (0.9 x 0.001996) - 270 x 1256 - 9.6 x 194782.3)
        //        / (0.8 x 1567.66) = 4436931 MPa
        // (4436936 in single precision): no concrete, the calculation stops.
        Case{.what = "202 a band strength of 4.4e6 MPa stops",
             .code = 202,
             .script = "set 1059 0\nset 1086 500\nset 1089 1\nset 1042 219964\nset 1015 10000",
             .result = {" 错误！置换混凝土强度fc=4436936，超出输出范围，无法计算！"},
             .status = "错误！置换混凝土强度fc=4436936，超出输出范围，无法计算！",
             .book = {R"(既有混凝土面积$A_{c0}=A_0-A_{zh}=  194782.mm^2$\\[9pt])",
                      R"(错误！置换混凝土强度fc=4436936，超出输出范围，无法计算！\\[9pt])"}},
        // 204, the defaults (b 300, h 600, a 40: h0 560; C20, fc0 9.6; N 1000
        // kN) with Mm = 9000, Mn = -9000 kN m and lc = 90000 mm:
        //   e0 = 9000 mm, ea = 20, Cm = 0.7 + 0.3 x (-1) = 0.4 < 0.7: 0.7,
        //   zeta_c = 1, eta = 1 + (90000/600)^2 / (1300 x 9020 / 560) = 2.0745,
        //   ei = 0.7 x 2.0745 x 9000 + 20 = 13089.6 mm,
        //   B = 1.00 x 9.6 x 300 x (13089.6 - 300) = 36833967 (36833972 in
        //   single precision); an eccentricity of 13 m printed whole, and the
        //   result line names the ei the steps go on with.
        Case{.what = "204 ei of 13 m in the quadratic",
             .code = 204,
             .script = "set 1021 9000\nset 1023 -9000\nset 1057 90000",
             .result = {" Cm=0.700; ηns= 2.075; ea=  20.0mm; ei=Cmηns×e0+ea=13089.6mm"},
             .status = "Nu=18.33kN＜N=1000.00kN,置换混凝土强度不足！",
             .book = {R"($e_i=C_m\eta_{ns}e_0+e_a=0.700\times2.075\times9000.0+  20.0=13089.6mm$\\[9pt])",
                      R"($B=1.00\times 9.6\times 300\times(13089.6-0.5\times 600)= 36833972.$\\[9pt])",
                      R"($C=360.\times[   1256.0\times(13089.6-0.5\times 600+ 40)-   1256.0\times(13089.6+0.5\times 600-  40)]$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 204, a column 175 x 600 (a 39, h0 561) with As 10497.4 and A's
        // 86402.0 mm2 (bars 360) under N = 999999.9 kN, e0 = 0.30, ei = 20.3,
        // e = 20.3 + 300 - 39 = 281.3: the first depth xi = 6.207 > xi_b is
        // small eccentricity (GB50010-2010 6.2.17, sigma_s of 6.2.8-3); no
        // depth within h balances the forces and the moments about As, the
        // whole section is in compression: x = h = 600 (xi = 1.0695),
        //   sigma_s = 360 x (1.0695 - 0.8) / (0.5176 - 0.8) = -343.6 MPa
        //   (held within -f'y .. fy; the old equation gave 3028.5 MPa),
        //   moments: [9.6 x 175 x 600 x 261 + 360 x 86402 x 522] / 281.3 = 58652.7 kN,
        //   forces:  9.6 x 175 x 600 + 360 x 86402 + 343.6 x 10497.4 = 35720.0 kN:
        //   Nu0 = 35720.0 kN (the old root x = -883.7 gave 25840.97).
        Case{.what = "204 small eccentricity of a section wholly in compression",
             .code = 204,
             .script = "choose 1036 2\nset 1086 175\nset 1042 39\nset 1017 10497.43\nset 1019 86401.99\nset 1015 999999.9",
             .result = {" 按大偏心受压算得ξ= 6.207>ξb= 0.518, 小偏心受压, 远侧钢筋应力按GB50010-2010式(6.2.8-3)",
                        " 小偏心受压, x=   600.00mm; σs= -343.6MPa; Nu=    35720.01kN"},
             .status = "x=3158.8mm;置换混凝土法不适用于小偏压柱，请换加固方法！",
             .book = {R"(截面全部受压,\ 取$x=h= 600mm$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 207, a T beam 250 x 500 (b'f 400, h'f 36, a = a' 40, h0 460), the
        // existing concrete C9 (fc0 4.2), As 40000, A's 0.2 mm2 (bars 270),
        // a 150 mm layer of C25 (fc 11.9):
        //   fy As - f'y A's = 270 x 39999.8 = 10799946 N,
        //   xn = (10799946 - 11.9 x 250 x 150 + 4.2 x 250 x 150) / (4.2 x 250)
        //      = 10511196 / 1050 = 10010.66 mm > xi_b h0 = 264.96: over-reinforced,
        // a zone of 10 m printed whole; the zone is held at xi_b h0
        // (GB50010-2010 6.2.10-3), the web 250 wide (hn 150 > h'f), and
        //   h0n = 460 - 150/2 = 385, h00 = 460 - 150 - (264.96 - 150)/2 = 252.52,
        //   Mu = 11.9 x 250 x 150 x 385 + 4.2 x 250 x 114.96 x 252.52
        //        + 270 x 0.2 x 420 = 171806250 + 30481184 + 22680
        //      = 202.31 kN m (no moment below zero).
        Case{.what = "207 xn of 10 m held at the limit depth",
             .code = 207, .seed = true,
             .script = "choose 1035 1\nset 1090 36\nset 1007 40000\nset 1015 0.2\nset 1019 9999.99",
             .result = {" Xn=10010.7mm>ξb×h0=  265.0mm, 超筋, 按GB50010-2010第6.2.10条取Xn=ξb×h0=  265.0mm",
                        " Mu=α1×Fc×b×hn×h0n+α10×Fc0×b(xn-hn)h00+F\"y×A\"s(h0-a\")=      202.31kN·m"},
             .status = "Xn=265.0mm, 加固后梁能承担弯矩Mu=202.3kN·m,不满足要求",
             .book = {R"(\indent$=10010.66mm$\\[9pt])",
                      R"($x_n=10010.7mm> \xi_bh_0=0.576\times 460= 264.96mm$,\ 超筋,\ 按GB50010-2010第6.2.10条取$x_n=\xi_bh_0= 264.96mm$\\[9pt])"}},
        // 207, a T beam 250 x 5000 (a 40, h0 4960) with b'f 469, h'f 1200,
        // C20 (fc0 9.6), bars 270 x 81070 mm2, none in compression:
        //   x = 270 x 81070 / (9.6 x 469) = 4861.6 > h'f,
        //   x = (21888900 - 9.6 x 219 x 1200) / (9.6 x 250) = 8069.2
        //     > xi_b h0 = 0.576 x 4960 = 2857.0: x = 2857.0,
        //   Mu0 = 9.6 x 250 x 2857.0 x (4960 - 1428.5)
        //       + 9.6 x 219 x 1200 x (4960 - 600) = 35214.3 kN m;
        // a flange of 1.2 m printed whole in its lever arm.
        Case{.what = "207 h'f of 1200 mm in the flange's lever arm",
             .code = 207, .seed = true,
             .script = "set 1119 5000\nset 1059 469\nset 1090 1200\nset 1057 0\nset 1007 81070",
             .result = {" Mu0=α1Fcbx(h0-0.5x)+α1Fc(b\"f-b)h\"f(h0-0.5h\"f)=    35214.34kN·m"},
             .status = "原梁能承担弯矩 Mu=35214.3kN·m>作用弯矩，不必加固！",
             .book = {R"(\indent$+1.000\times 9.6\times(  469- 250)\times1200.0\times(4960-0.5\times1200.0)$\\[9pt])"}},
        // 207, a' = 499 mm beyond h0 = 460 (a + a' = 539 > h = 500): the
        // moment about the compression bars would be 270 x 99999.9 x (460 -
        // 499) = -1053.00 kN m; the compression bars below the tension bars
        // are refused.
        Case{.what = "207 a' beyond h0 refused",
             .code = 207, .seed = true,
             .script = "set 1090 100\nset 1057 499\nset 1007 99999.9\nset 1015 6\nset 1019 9999.99",
             .refused = "a+a'应小于梁高h ！"},
        // 207, a T beam b 610, h 218 (a 102, h0 116), b'f 773, h'f 23, bars
        // 435: As 1.9 under A's 63522.0 mm2 at a' 88, a layer hn 195 of C45
        // (fc 21.1): fy As - f'y A's = 435 x (1.9 - 63522.0) = -27631.2 kN:
        // the compression bars outweigh the tension, the zone's root
        // -27631244 / (21.1 x 773) = -1694.1 mm is no depth, said as the
        // branch xn < 2a' = 176 it leads to; Mu = 435 x 1.9 x (116 - 88) =
        // 0.02 kN m. The layer deeper than the flange is b'f wide over h'f
        // only: 21.1 x (773 x 23 + 610 x 172) = 2588.9 kN, its line shows
        // those numbers.
        Case{.what = "207 root below zero said as xn < 2a' = 176",
             .code = 207,
             .script = "choose 1036 5\nchoose 1035 1\nchoose 1037 6\nset 1015 63522.0\nset 1090 23\nset 1007 1.9\n"
                       "set 1057 88\nset 1086 610\nset 1089 195\nset 1042 102\nset 1019 3311.64\nset 1119 218\nset 1059 773",
             .result = {" xn<2a\"=176mm", " Mu=Fy×As×(h0-a\")=435.×      1.9×( 116- 88)=        0.02kN·m"},
             .status = "xn<2a\"=176mm, 加固后梁能承担弯矩Mu=0.0kN·m,不满足要求",
             .book = {R"($\alpha_1f_c[b^,_fh^,_f+b(h_n-h^,_f)]=1.00\times21.1\times[ 773\times  23+ 610\times( 195-  23)]= 2588.9\times10^3N$\\[9pt])",
                      R"($x_n=\frac{f_yA_s-f^,_yA^,_s}{\alpha_1f_cb^,_f}=\frac{435.\times(    1.9-63522.0)}{1.00\times21.1\times 773}<2a^,=176mm$\\[9pt])"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 301, a T beam h 3409 with b'f 4572 (C40, fc 19.1), the tendon 50 mm
        // under the soffit (hp = 3459): the quadratic of the rectangle b'f wide
        //   A = 0.5 x 1.00 x 19.1 x 4572 = 43662.6,
        //   B = -1.00 x 19.1 x 4572 x 3459 = -302057867 (-302057888 in
        //   single precision), beyond the F10.0 of the line.
        // The wire 1470 at the level 0.33 (sigma_pe = 485.1) is sized at
        // sigma_p = 485.1 + 100 = 585.1: the tendon's force of 143.5 N asks
        // Ap = 143.5 / 585.1 = 0.2 mm2, 2 strands of 8.6 mm (75.4 mm2),
        // sigma_pt = 24.26 + 485.1 x 0.245 / 75.4 = 25.8.
        Case{.what = "301 B of -3.0e8 in the tendon's quadratic",
             .code = 301,
             .script = "choose 1035 16\nset 1123 3409\nset 1059 4572\nset 1091 0\nset 1057 0\nset 1007 0.1\nset 1019 0.6\n"
                       "set 1021 0.33",
             .result = {},
             .status = "Ap=0.2可配 2φ 8.6mm,Ap=75.4mm^2,σpt=25.8MPa",
             .book = {R"($A=0.5\alpha_1f_{c0}b^,_f=0.5\times1.00\times19.1\times4572=43662.6$\\[9pt])",
                      R"($B=-\alpha_1f_{c0}b^,_fh_p=-1.00\times19.1\times4572\times3459=-302057888.$\\[9pt])"}},
        // 301, M = 99999.99 kN m on the default beam with threaded bars of
        // 40 mm (1256.64 mm2 each, sigma_pe = 0.65 x 930 = 604.5, sigma_l =
        // 0.05 x 604.5 = 30.23), C65 (Ec 36500), HPB300 bars (Es 210000):
        // the transformed section counts them by alpha_E = 210000 / 36500
        // = 5.753, y0 = (0.14 x 350 + 0.02 x 650 + 4.753 x 3441.36e-6 x 40
        //   + 4.753 x 99999e-6 x 699) / 0.65170 = 606.0 mm;
        //   sigma_p = 604.5 + 100 = 704.5 (<= f_py 770),
        //   Ap = 99387.66e6 / [(606.0 + 50) x 704.5 x cos(0.983)]
        //      = 387705.5 mm2, N = 604.5 x 387705.5 = 234368000 N;
        //   310 bars (387705.5 / 308 = 1258.8 > 1256.6) give sigma_pt = 30.23
        //   + 234368000 / 389558.4 = 631.85 > 604.5, so Ap = 234368000 /
        //   (604.50 - 30.23) = 408111.1 mm2, 326 bars (408111.1 / 324 =
        //   1259.6 > 1256.6): 326 x 1256.64 = 409664.64 mm2 (printed
        //   409664.6; worked in single precision it had printed .7),
        //   sigma_pt = 234368000 / 409664.6 = 572.10 MPa;
        // a count of 326 bars printed whole; the answer is the area the
        // moment asks at sigma_p, 387705.5 mm2.
        Case{.what = "301 326 bars of 40 mm",
             .code = 301,
             .script = "choose 1035 21\nchoose 1037 9\nchoose 1039 1\nset 1057 1\nset 1007 3441.3584\nset 1015 99999.0\n"
                       "set 1019 99999.99",
             .result = {" 重新计算钢绞线面积Ap=N/(σpe-σl)=234368000./{  604.50-  30.23}=408111.1mm^2",
                        " 最终选326根直径    40.0mm钢筋, Ap2=    409664.6mm^2",
                        " σpt=N/Ap2=234368000./409664.6=  572.10N/mm^2<σpe=  604.50N/mm^2"},
             .status = "Ap=387705.5可配326φ40.0mm,Ap=409664.6mm^2,σpt=572.1MPa",
             .book = {R"(选326根直径 40.0mm钢筋,\ $A_{p2}=    409664.6mm^2$\\[9pt])"}},
        // 301, the defaults (b 200, h 700, T b'f 400 x h'f 100, a = a' 40,
        // wire 1470 at 0.65: sigma_pe = 955.5, ap 50: hp = 750, h0 660) in
        // C30 (fc 14.3) with As0 1000, A's0 5000 mm2 of 270 and M = 250 kN m:
        // the compression bars outweigh the tension bars, Mu0 = 270 x 1000 x
        // (660 - 40) = 167.4 kN m < M. The tendon's quadratic (GB50367-2013
        // 7.2.3), C0 = 250e6 - 270 x 5000 x 710 + 270 x 1000 x 90 = -684.2e6:
        //   the whole flange: A = 0.5 x 14.3 x 200 = 1430, B/A = -1500,
        //   C/A = (C0 - 14.3 x 200 x 100 x 700) / 1430 = -618462,
        //   x = (1500 - sqrt(1500^2 + 4 x 618462)) / 2 = (1500 - 2173.4) / 2
        //     = -336.7 mm: no depth, the zone is within the flange;
        //   the rectangle b'f: C/A = -684.2e6 / 2860 = -239231,
        //   x = (1500 - 1790.8) / 2 = -145.4 mm: no depth, x < 2a' = 80;
        // each root's line ends with the branch it leads to. About the
        // compression bars, at the design stress sigma_p = 955.5 + 100 =
        // 1055.5 held to f_py = 1040: Ap = (250e6 - 270 x 1000 x (700 - 40 -
        //   40)) / (1040 x (700 + 50 - 40)) = 82.6e6 / 738400 = 111.9 mm2;
        //   2 strands of 10.8 mm (117.8): sigma_pt = 47.77 + 955.5 x 111.86 /
        //   117.8 = 955.1.
        Case{.what = "301 roots of -337 and -145 mm said as their branches",
             .code = 301,
             .script = "choose 1035 14\nset 1007 1000\nset 1015 5000\nset 1019 250",
             .result = {" 解方程B1=B/A=     -1500.; C1=C/A=       -618462.; Sq=         2173.4",
                        " 解方程B1=B/A=     -1500.; C1=C/A=       -239231.; Sq=         1790.8", " x<2a\"=80mm",
                        " =[   250.00×10^6- 270.0×   1000.0×( 700- 40- 40)]/{ 1040.0×[ 700-(  -50)- 40]}=   111.9mm^2"},
             .status = "Ap=111.9可配 2φ10.8mm,Ap=117.8mm^2,σpt=955.1MPa",
             .book = {R"($x=\frac{-B_1-\sqrt{B^2_1-4C_1}}{2}=\frac{-( -1500.0)-\sqrt{( -1500.0)^2-4\times(   -618462.)}}{2}\leq h^,_f=100mm$\\[9pt])",
                      R"($x=\frac{-B_1-\sqrt{B^2_1-4C_1}}{2}=\frac{-( -1500.0)-\sqrt{( -1500.0)^2-4\times(   -239231.)}}{2}<2a^,=80mm$\\[9pt])"},
             .absent = "-145.4"},
        // 302, the defaults (b 200, h 700, T b'f 400 x h'f 100, a = a' 40, tie
        // bars HRB500: fpy 435, at 0.85, ap 50: hp = 750, h0 660) in C30 (fc
        // 14.3) with As0 1000, A's0 5000 mm2 of 270 and M = 200 kN m: Mu0 =
        // 270 x 1000 x (660 - 40) = 167.4 kN m; the flange takes
        // 14.3 x 400 x 100 x (660 - 50) = 348.92 kN m >= M (first class):
        //   x = 750 [1 - sqrt(1 + 2 x (270 x 5000 x 710 - 200e6 - 270 x 1000
        //       x 90) / (14.3 x 400 x 750^2))] = 750 (1 - sqrt(1.45638))
        //     = 750 x (1 - 1.20681) = -155.1 mm: no depth, said as the
        //     branch x < 2a' = 80 mm; x = 2a', moments about the compression
        //     bars: dM = 200e6 - 270 x 1000 x (660 - 40) = 32.60 kN m,
        //   Ap,est = 32.60e6 / (435 x 0.8 x 750) = 124.9 mm2,
        //   Apt = 435 x 124.9 / (348 - 21.25) = 166.3 mm2: 2 bars of 12.
        Case{.what = "302 root of -155 mm said as x < 2a'",
             .code = 302,
             .script = "choose 1035 14\nset 1007 1000\nset 1015 5000\nset 1019 200",
             .result = {" 算出的x<2a\"=80mm, 取x=2a\"=  80.00mm",
                        " 由GB50367-2013式(7.3.1-1), Ap,est=△M/(Fpy×ηh02)=   124.90mm^2"},
             .status = "x=80.0mm,Ap=166.3mm^2,可配2φ12,Ap=226.2mm^2",
             .book = {R"($<2a^,=80mm$\\[9pt])", R"(算出的$x<2a^,=80mm,\ $取$x=2a^,=   80.0mm$\\[9pt])",
                      R"(\indent$=      200.00\times10^6-270.\times 1000.0\times( 660-   40.0)=       32.60kN\bullet m$\\[9pt])"},
             .absent = "x≤0"},
        // 303, a strand 1960 at the level 0.42 (sigma_con = 823.2 MPa, Ep
        // 195000), the anchorage taking up a = 24 mm over l = 3000 mm:
        //   sigma_l1 = 24 / 3000 x 195000 = 1560.00 MPa,
        //   sigma_l2 = 4.90 + 0.02 = 4.92 (kappa 0.004 over 1.493 and 0.007 m),
        //   sigma_l4 = 0 (sigma_con/fptk = 0.42 <= 0.5, GB50010-2010 table
        //   10.2.1, note),
        //   sigma_lI = 1560.00 + 4.92 + 0 = 1564.92,
        //   sigma_pe = 823.2 - 1564.9 = -741.7 MPa: no prestress left.
        // Losses beyond 1000 MPa printed whole before the verdict.
        Case{.what = "303 an anchorage loss of 1560 MPa",
             .code = 303,
             .script = "choose 1035 16\nchoose 1036 1\nchoose 1037 9\nchoose 1039 2\nset 1007 28610.5\nset 1015 99999\n"
                       "set 1019 26602\nset 1021 0.42\nset 1023 278.3\nset 1086 24\nset 1090 14\nset 1120 14",
             .result = {" σl1=(a/l)Ep=( 24/  3000)× 195000.=1560.00MPa",
                        " ④第一批预应力损失σlI=σl1+σl2+σl4=1560.00+  4.92+  0.00=1564.92MPa",
                        " 水平拉杆跨中截面的有效预应力σpe=σcon-σlI=-741.7MPa"},
             .status = "预应力损失不小于张拉控制应力，有效预应力σpe≤0，不能计算！",
             .book = {R"($\sigma_{l1}=(a/l)E_p=( 24/   3000)\times 195000.=1560.00MPa$\\[9pt])",
                      R"($\sigma_{pe}=\sigma_{con}-\sigma_{lI}= 823.2-1564.9=-741.7MPa$\\[9pt])"}},
        // 303, a span l0 = 64809 mm with the tendon's supports l2 = 1000 mm
        // apart: the inclined part runs l1 = (64809 - 1000) / 2 = 31904 mm.
        Case{.what = "303 l1 of 31.9 m",
             .code = 303,
             .script = "choose 1039 1\nset 1042 82\nset 1007 99999\nset 1015 0.1\nset 1019 0.08\nset 1048 55.9\nset 1089 7\n"
                       "set 1023 99999\nset 1090 64809\nset 1052 0",
             .result = {},
             .status = "原梁能承担弯矩 Mu=    368.8kN·m>作用弯矩，不必加固！",
             .book = {R"(\>梁计算跨度：\ $l_0=64809mm$\\)", R"(\>梁跨中预应力筋两支点间距离\ $l_2= 1000mm$\\)",
                      R"(\>梁端预应力钢筋倾斜段水平投影长：\ $l_1=31904mm$\\)"},
             .warnings = {"预应力加固法混凝土强度等级不宜低于C20 ！"}},
        // 304, h 700 with a = 672 (h0 = 28 mm) and a shear span of 99999 mm:
        //   lambda = 99999 / 28 = 3571.39 > 3, taken as 3.
        Case{.what = "304 lambda of 3571 taken as 3",
             .code = 304,
             .script = "check 1060 1\nchoose 1037 7\nset 1042 672\nset 1059 5720\nset 1090 10\nset 1120 99999\nset 1023 14",
             .result = {" λ=   3.00; Vc=1.75×Ft×B×h0/(λ+1)=    2.5 kN"},
             .status = "Vb0=23.90kN,[V]=12.10kN,加固后Vu=12.10kN",
             .book = {R"($\frac{L_{ds}}{h_0}=\frac{99999}{  28.}=3571.39\geq3$,\ 取$\lambda=3$\\[9pt])"},
             .warnings = {"预应力加固法混凝土强度等级不宜低于C20 ！"}},
        // 304, a tie falling towards the support (a_b 400, a_p -999: hp =
        // -599 over L = 157) would take shear away (Vbp = 0.8 sigma_p Ap
        // sin(-75.3 deg) < 0): the anchorage below the tie at mid-span is
        // refused (in C30, at a level within the strand's strength).
        Case{.what = "304 a tie falling to the support refused",
             .code = 304,
             .script = "choose 1035 14\nset 1059 8772\nset 1021 0.96\nset 1089 -999\nset 1023 71736.1\nset 1119 157",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "锚固点高度不能低于跨中预应力筋！"},
        // 403, a column 9999 x 2079 (a 40, h01 2039), C30 (fc 14.3), bars 360
        // (xi_b = 0.8 / (1 + 360 / (200000 x 0.0033)) = 0.51765):
        //   Nb = 1.00 x 14.3 x 0.51765 x 9999 x 2039 = 150918887 N
        //   (150918896 in single precision) >= N: large eccentricity;
        // a balanced force of 151000 kN printed whole. With the seed's N =
        // 800 kN, x = 800000 / (14.3 x 9999) = 5.6 < 2a' = 80 (GB50010-2010
        // 6.2.17 with 6.2.14; the block at x = 5.6 gave 1870.2 mm2): e' = 3891.3
        // - 1039.5 + 40 = 2891.8 mm, angles of Q390 (fa 345) at aa = 15:
        //   A'a = (800000 x 2891.8 - 360 x 1520 x 1999) / (0.9 x 345 x (2064 - 40))
        //       = 1219.59e6 / 628452 = 1940.7 mm2.
        Case{.what = "403 Nb of 151000 kN",
             .code = 403, .seed = true,
             .script = "choose 1037 3\nset 1086 9999\nset 1089 2079\nset 1042 96099",
             .result = {" e\"=ei-h/2+a\"0=   2891.8mm, A\"a=[N×e\"-Fy0×As0(h01-a\"0)]/[αa×Fa(h0-a\"0)]=      1940.7mm^2"},
             .status = "大偏压,x=5.6<2a'=80mm, 需加角钢Aa=A\"a=1940.7mm^2",
             .book = {R"($N_b=\alpha_1f_{c0}\xi_bbh_{01}=1.00\times14.30\times0.518\times9999\times 2039=150918896.\ge N$,\ 属于大偏压\\[9pt])"}},
        // 403, the seismic column 400 x 500 with a = a_a = 1 mm (h01 = h0 =
        // 499), C40 (fc 19.1), bars 360 x 44916.3 mm2 each side, N = 49774.2
        // kN, which gamma_Ra 0.80 makes 39819.36 kN (the moment 320: e0 =
        // 8.036). GB50010-2010 6.2.3: N/(fc A) = 39819360/(19.1 x 200000) =
        // 10.42 > 0.9, the own deflection counts: Cm = 0.925, zeta_c = 0.5 x
        // 19.1 x 200000/39819360 = 0.0480, eta_ns = 1 + 36 x 0.0480 x 499/
        // (1300 x 28.036) = 1.0236, ei = 1.2 x 0.925 x 1.0236 x 8.036 + 20 =
        // 29.13, e = 29.13 + 250 - 1 = 278.13 mm: small eccentricity with x =
        // 504.2 mm > h = 500, the whole section in compression, x = h,
        //   sigma_s0 = (0.8 x 499 / 500 - 1) x 660 = -133.1 MPa,
        // a stress of three digits and its sign printed whole;
        //   A'a = (39819360 x 278.131 - 19.1 x 400 x 500 x (499 - 250)
        //          - 360 x 44916.3 x 498) / (0.9 x 215 x 498)
        //       = (11075.01e6 - 951.18e6 - 8052.59e6) / 96363 = 21494.0 mm2.
        Case{.what = "403 sigma_s0 of -133.1 MPa",
             .code = 403, .seed = true,
             .script = "choose 1035 20\ncheck 1060 1\nradio 1112\nset 1057 1\nset 1059 1\nset 1007 44916.3\nset 1015 49774.2",
             .result = {},
             // Across the bending plane (GB50010-2010 6.2.17, GB50367-2013
             // (8.2.1)): l0/b = 7.5, phi 1.0, psi_sc 1.1, the bars 89832.6 =
             // 44.9 % of the section, its concrete net 110167.4:
             //   0.9 (1.1 x 19.1 x 110167.4 + 360 x 89832.6 + 0.9 x 215 x 42083.2)
             //   = 0.9 x 42797452 = 38517.7 kN < 39819.36; the angles that carry
             //   it (44243733 - 34654353) / 193.5 = 49557.5, 24778.8 a face,
             //   which the design takes.
             .status = "小偏心受压, 需角钢Aa=A\"a=24778.8mm^2(垂直于弯矩作用平面控制)",
             .book = {R"($=(\frac{0.8\times 499}{  500.0}-1)\times660=  -133.1MPa$\\[9pt])",
                      R"($+\frac{-360.\times44916.3\times( 499-  1)+-133.1\times44916.3\times(  1-  1)}{0.9\times215.\times( 499-  1)}=        21494.0mm^2$\\[9pt])"}},
        // 403, a column 400 x 9999 with a = 948 (h0 9051), C30 (fc 14.3), N
        // 21624.84 kN, symmetric bars:
        //   x = 21624840 / (14.3 x 400) = 3780.6 mm > 2a's = 2 x 948 = 1896.
        Case{.what = "403 2a's of 1896 mm",
             .code = 403, .seed = true,
             .script = "set 1089 9999\nset 1057 948\nset 1015 21624.84",
             .result = {},
             .status = "Mu0=64462.73kN·m≥M=400.00kN·m,不必加固！",
             .book = {R"($x_u>2a^,_{s0}=1896.mm$\\[9pt])"}},
        // 403 from its calculated case (400 wide, a 40, C30: fc 14.3, bars
        // 360 x 1520 each side), seismic, h 9999 (h01 = 9959), a_a = 945
        // (h0 = 9054), lc 99999, N = 89552.92 kN. The existing column's squash
        // load is 14.3 x 400 x 9999 + 360 x 3040 = 58288.68 kN < N: Mu0 = 0,
        // and the angles are designed in small eccentricity at gamma_Ra N =
        // 71642.34 kN and gamma_Ra M = 320 kN m with xi = 1.030:
        // x = 1.030 x 9959 = 10253.4 mm, beyond F6.1, printed whole. It lies
        // beyond h = 9999: the whole section is in compression, x taken as h
        // (it went on with the zone of 10253.4 mm),
        //   sigma_s0 = (0.8 x 9959 / 9999 - 1) x 660 = -134.1 MPa,
        //   A'a = [71642336 x 4397.2 - 14.3 x 400 x 9999 x (9054 - 9999/2)
        //          - 360 x 1520 x (9054 - 40) - 134.1 x 1520 x (40 - 945)]
        //         / [0.9 x 410 x (9054 - 945)]
        //       = (315025.7e6 - 231894.2e6 - 4932.5e6 + 184.5e6) / 2992221
        //       = 26195.8 mm2 (26196.9 with e unrounded, single precision).
        Case{.what = "403 x beyond 9999.9 mm taken as h",
             .code = 403, .seed = true,
             .script = "check 1060 1\nchoose 1037 5\nset 1089 9999\nset 1059 945\nset 1042 99999\nset 1015 89552.9219",
             .result = {" x=10253.4mm>h=9999mm, 截面全部受压, 取x=h=9999mm"},
             // Across the bending plane: l0/b = 250, phi held at the table's
             // end 0.19, psi_sc 1.0 (h > 600), the whole concrete (0.08 % of
             // bars); the angles that carry 71642336 N:
             //   (71642336 / 0.171 - 14.3 x 3999600 - 360 x 3040) / (0.9 x 410)
             //   = (418961029 - 58288680) / 369 = 977432, 488715.9 a face,
             //   which the design takes.
             .status = "小偏心受压, 需角钢Aa=A\"a=488715.9mm^2(垂直于弯矩作用平面控制)",
             .book = {R"($N>N_0=\alpha_1f_{c0}bh+f^,_{y0}(A_{s0}+A^,_{s0})=    58288.68kN$,\ 原柱不能承受此轴力,\ 取$M_{u0}=0$\\[9pt])",
                      R"($x=\xi h_{01}=1.030\times9959=10253.4mm$\\[9pt])",
                      R"($x=10253.4mm>h=9999mm$,\ 截面全部受压,\ 取$x=h=9999mm$\\[9pt])",
                      R"($=\frac{  71642336.\times 4397.2-1.00\times14.30\times 400\times9999.0\times(9054-9999.0/2)}{0.9\times410.\times(9054-945)}$\\[9pt])"}},
        // 403 from its calculated case (400 x 500, a 40: h01 460, C30: fc
        // 14.3, bars 360 x 1520 each side, M 400 kN m, angles of Q235: fa
        // 215) with a_a = 225 (h0 = 275) and N = 20000 kN: e0 = 20 mm;
        // GB50010-2010 6.2.3, N/(fc A) = 20e6/(14.3 x 200000) = 6.99 > 0.9:
        // Cm = 0.925, zeta_c = 0.0715, eta_ns = 1 + 36 x 0.0715 x 460/(1300
        // x 40) = 1.02277, ei = 1.2 x 0.925 x 1.02277 x 20 + 20 = 42.71, e =
        // 42.71 + 250 - 225 = 67.71 mm; small eccentricity with xi = 0.5176 +
        // (20e6 - 14.3 x 400 x 460 x 0.5176)/[(20e6 x 67.71 - 0.43 x 14.3 x
        // 400 x 460^2)/((0.8 - 0.5176) x 420) + 14.3 x 400 x 460] = 2.447,
        // x = 2.447 x 460 = 1125.5 mm > h = 500 (its lever 275 - 1125.5/2
        // would print below zero): the whole section in compression, x = h,
        //   sigma_s0 = (0.8 x 460 / 500 - 1) x 660 = -174.24 MPa,
        //   A'a = [20e6 x 67.71 - 14.3 x 400 x 500 x (275 - 250)
        //          - 360 x 1520 x (275 - 40) - 174.24 x 1520 x (40 - 225)]
        //         / [0.9 x 215 x (275 - 225)]
        //       = (1354.11e6 - 71.5e6 - 128.592e6 + 48.996e6) / 9675
        //       = 124342.6 mm2.
        Case{.what = "403 zone beyond the section taken as h",
             .code = 403, .seed = true,
             .script = "set 1059 225\nset 1015 20000",
             .result = {" ξ=           2.447, x= 1125.5mm",
                        " x= 1125.5mm>h= 500mm, 截面全部受压, 取x=h= 500mm"},
             .status = "小偏心受压, 需角钢Aa=A\"a=124342.6mm^2",
             .book = {R"($x= 1125.5mm>h= 500mm$,\ 截面全部受压,\ 取$x=h= 500mm$\\[9pt])",
                      R"($=(\frac{0.8\times 460}{  500.0}-1)\times660=  -174.2MPa$\\[9pt])",
                      R"($=\frac{  20000000.\times   67.7-1.00\times14.30\times 400\times 500.0\times( 275- 500.0/2)}{0.9\times215.\times( 275-225)}$\\[9pt])"}},
        // 404, seismic, a column 64 wide (h 500, a' 104: h01 396, 0.2 mm2 of
        // bars, angles of 2300 mm2 a face, h0 486.5, fa 215) under N =
        // 99999.99 kN, gamma_Ra N = 79999.99 kN: the zone found is
        // x = 85395.6 mm (the bars held at -f'y0, GB50010-2010 6.2.8), far beyond h (it went on to Mu = -5215337.50 kN m
        // and stopped on "Mu≤0"). No depth within the section balances N: at
        // x = h, sigma_s0 = (0.8 x 396 / 500 - 1) x 660 = -241.8 and
        // sigma_a = (0.8 x 486.5 / 500 - 1) x 679.8 = -150.6,
        //   Nu = 14.3 x 64 x 500 + 360 x 0.2 + 0.9 x 215 x 2300 + 241.8 x 0.2
        //        + 0.9 x 150.6 x 2300 = 457600 + 72 + 445050 + 48 + 311825
        //      = 1214.60 kN < N = 79999.99 kN.
        Case{.what = "404 x of 85 m in the bars' stress",
             .code = 404, .seed = true,
             .script = "check 1060 1\nset 1086 64\nset 1057 104\nset 1042 73116\nset 1007 0.2\nset 1015 99999.99",
             .result = {" x=  85395.6mm>h= 500mm, 截面全部受压, 取x=h: Nu=  1214.60kN<N= 79999.99kN, 所选角钢不满足承载力要求！"},
             .status = "x>h, Nu=1214.60kN<N,所选角钢不满足！",
             .book = {R"($\sigma_{s0}=(\frac{0.8h_{01}}{x}-1)E_{s0}\epsilon_{cu}=(\frac{0.8\times 396}{85395.5}-1)\times  200000.\times0.0033= -657.6$\\[9pt])",
                      R"(\indent$=1.00\times14.3\times  64\times 500+360.\times    0.2+0.9\times215.\times 2300.0-( -241.8)\times    0.2-0.9\times( -150.6)\times 2300.0=  1214.60kN$\\[9pt])",
                      R"($N= 79999.99>N_u=  1214.60kN$,\ 轴向压力超过柱全截面受压的承载力,\ 所选角钢不满足承载力要求！\\[9pt])"}},
        // 404, a column 9999 wide (h 500, a 40, h01 460), C45 (fc0 21.1), As0
        // = A's0 = 0.3 mm2, 2 angles of 1230 mm2 a face (Aa 2460, h0 482.2),
        // N = 61091.29 kN: A = 1.00 x 21.1 x 9999 = 210978.9 beyond the
        // column of its line. The force equation: the bars are at fy0 for
        // x <= xs = 238.1, the angles at fa for x <= xa = 0.8 x 482.2 x 679.8 / 894.8
        // = 293.1; F(238.1) = 210978.9 x 238.1 - 61091288 < 0 <= F(293.1):
        // the angles at fa, the bars elastic,
        //   B = 1020 x 0.3 - 61091288 = -61090984, C = -0.00264 x 2e5 x 0.3
        //   x 460 = -72864: x = 289.6;
        //   Mu = 210978.9 x 289.56 x (482.2 - 144.78) + 360 x 0.3 x 442.2
        //        + 0.9 x 215 x 2460 x 464.4 = 20613.34 + 0.05 + 221.06
        //      = 20834.48 kN m < N e = 61091.29 x 0.6522 = 39843.74
        // (it solved the moment equation, whose radicand came out below 0).
        Case{.what = "404 A of 210978.9 in the depth equation",
             .code = 404, .seed = true,
             .script = "choose 1035 21\nchoose 1039 33\nset 1086 9999\nset 1007 0.3\nset 1015 61091.29",
             .result = {" N×e=    39843.74＞       20834.48kN·m, 所选角钢不满足承载力要求！"},
             .status = "Ne=39843.74>=20834.48,所选角钢不满足！",
             .book = {R"($A=1.00\times21.1\times9999=210978.9$\\[9pt])",
                      R"($B=(360.+  200000.\times0.0033)\times    0.3- 61091288.= -61090984.$\\[9pt])",
                      R"(重新解方程，求得$x=  289.6mm$\\[9pt])"}},
        // 406 from its calculated case (250 x 600, a 40: h0 560, C20: fc0
        // 9.6, bars 270 x 1473, angles of Q235: fsp 215, Asp 1000) with the
        // angles' centroid a_a = 578 mm above the soffit (22 mm below the
        // top): x0 = (215 x 1000 + 270 x 1473) / (9.6 x 250) = 612710 / 2400
        // = 255.3 mm, psi_sp = (0.8 x 0.0033 x 22 / 255.3 - 0.0033) /
        // (215 / 206000) = -2.944, taken 0: the angles carry no tension;
        // x = 397710 / 2400 = 165.7 mm, xi = 0.296 <= 0.85 xi_b = 0.4896.
        // Their lever 22 - 165.7/2 and the bars' a - a_a = -538 were printed
        // below zero; moments about the existing bars instead:
        //   Mu = 9.6 x 250 x 165.71 x (560 - 165.71/2) = 397710 x 477.14
        //      = 189.76 kN m (the existing Mu0: the angles add nothing).
        Case{.what = "406 angles above the zone's centre",
             .code = 406, .seed = true,
             .script = "set 1086 578",
             .result = {" ψsp<0, 取ψsp=0",
                        " h-aa-x/2= 600-578-  165.7/2<0, 角钢位于受压区合力点以上, 不承担拉力(ψsp=0), 对原受拉钢筋合力点取矩"},
             .status = "x=165.7mm,弯矩提高=0.0%, Mu=189.76kN·m,Lsp≥ 2154.5mm",
             .book = {R"($M_u=\alpha_1f_{c0}bx(h_0-x/2)+f^,_{y0}A^,_{s0}(h_0-a^,)+f^,_{sp}A^,_{sp}h_0$\\[9pt])",
                      R"(\indent$=1.00\times 9.6\times 250\times  165.7\times( 560-  165.7/2)+270.\times    0.0\times( 560-  0)+215.\times    0.0\times 560=      189.76kN\bullet m$\\[9pt])"}},
        // 405, a' = 753 mm: a zone below 2a' is taken as 2a' = 1506 mm.
        Case{.what = "405 2a' of 1506 mm",
             .code = 405, .seed = true,
             .script = "radio 1112\nset 1119 1208\nset 1059 9999\nset 1090 36\nset 1057 753\nset 1015 855.7\nset 1021 391\n"
                       "set 1086 0",
             .result = {" ξ>0.85ξb=0.4896, 取ξ=1.2894,x= 1506.0mm"},
             .status = "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘钢板加固。",
             .book = {R"($x<2a^,$取$x=2a^,=1506mm$\\[5pt])"}},
        // 405, seismic, a beam 9999 x 5311 (a 322, h0 4989), C25 (fc0 11.9),
        // bars 270 x 66916.5 mm2:
        //   x = 270 x 66916.5 / (11.9 x 9999) = 151.84 mm,
        //   Mu0 = 270 x 66916.5 x (4989 - 75.92) = 88766.84 kN m,
        //   Mu0E = 88766.84 / 0.75 = 118355.78 kN m.
        Case{.what = "405 Mu0E of 118356 kN m",
             .code = 405, .seed = true,
             .script = "choose 1035 17\nradio 1112\ncheck 1060 1\nset 1089 9999\nset 1119 5311\nset 1042 322\n"
                       "set 1007 66916.5\nset 1021 99.86",
             .result = {" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=88766.84/0.7500=118355.78kN·m"},
             .status = "原梁能承担弯矩 Mu0E=118355.78kN·m>作用弯矩，不必加固！",
             .book = {R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=88766.84/0.7500=118355.78kN\bullet m$\\[9pt])"}},
        // 405, seismic, a beam 250 x 9846 (a 40, h01 9806) with a' = 999,
        // As0 1473, A's0 1.4 (bars 270), A'sp 9999.9 (fsp 215), M 17765.43:
        //   gRa M = 0.75 x 17765.43 = 13324.07 kN m,
        //   fy0 As0 (h01 - a') = 270 x 1473 x 8807 = 3502.63 kN m,
        //   f'sp A'sp a' = 215 x 9999.9 x 999 = 2147.83 kN m (the steel at
        //   its full strength: gamma_Ra acts on M alone),
        //   den = 215 x (9846 - 999) = 1.90210e6,
        //   Asp = (13324.07 - 3502.63 - 2147.83) / 1.90210 = 4034.27 mm2.
        Case{.what = "405 gRa M of 13324 kN m about the compression bars",
             .code = 405, .seed = true,
             .script = "choose 1035 11\ncheck 1060 1\nchoose 1040 3\nset 1119 9846\nset 1057 999\nset 1015 1.4\n"
                       "set 1019 17765.43\nset 1021 9999.9\nset 1086 0",
             .result = {" Mu0= 3502.6kN·m,提高280.4%,受拉钢板或角钢Asp= 4034.3mm^2"},
             .status = "Mu0=3502.6kN·m,提高280.4%,受拉钢板或角钢Asp=4034.3mm^2",
             .book = {R"(\indent$=\frac{13324.07\times10^6-270.\times 1473.0\times(9806-999)- 215.0\times 9999.9\times999}{  1.000\times215.\times(9846-999)}$\\[9pt])",
                      R"(\indent$=\frac{13324.07-3502.63-2147.83}{  1.90210}=4034.27mm^2$\\[9pt])"}}));

TEST(PrintableResultsG2, AFieldTakesNoMoreThanItsRecordsPrint) {
  using Refused = qov::e2e::RefusedInput;
  const Refused cases[] = {
      // 301 (and 302, 303): the span l0 printed I5 (up to 99999 mm).
      {301, 1090, "100000", "输入框“跨度lo/mm”中的100000超出允许范围（整数0～99999），请改正！"},
      // 303: the anchorage take-up a printed I3 (up to 999 mm).
      {303, 1086, "1000", "输入框“筋内缩值a”中的1000超出允许范围（整数0～999），请改正！"},
      // 303: the anchor drop d_p printed I4 (-999 to 9999 mm).
      {303, 1121, "10000", "输入框“锚点下沉/mm”中的10000超出允许范围（整数-999～9999），请改正！"},
      {303, 1121, "-1000", "输入框“锚点下沉/mm”中的-1000超出允许范围（整数-999～9999），请改正！"},
      // 303: the tie's length l printed I5 (up to 99999 mm).
      {303, 1122, "100000", "输入框“筋张拉长度l/mm”中的100000超出允许范围（整数0～99999），请改正！"},
      // 403: the angles' centroid a_a printed I3 (up to 999 mm).
      {403, 1059, "1000", "输入框“设aa/mm”中的1000超出允许范围（整数0～999），请改正！"},
  };
  for (const Refused& c : cases) qov::e2e::expect_refused(c);
}

}  // namespace
