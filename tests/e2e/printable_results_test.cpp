// Accepted input that a record cannot print: a value the engineer meets is
// printed in the columns it needs, one beyond what the method treats stops the
// calculation with the value named in the result file and the status line.
// Each case starts from the type's defaults or the fill fuzzer's seed of it (a
// calculated case) with the fields of the case typed over it; the expected numbers are worked
// out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResults : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResults, PrintInFullOrStopNamingTheValue) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable");
}

// 504: an inverted T beam 250 x 600 (bf 400, hf 150), l0 6000, a 60, As 1256, A's 0,
// C30, Mq1 80, Mq2 150 kN m, CFS2500 0.334 x 250.
#define k504                                                                                          \
  "set 1059 250\nset 1089 600\nset 1086 400\nset 1019 150\nset 1090 0\nset 1023 0\nset 1057 6000\n" \
  "set 1042 60\nset 1015 1256\nset 1017 0\nchoose 1035 3\nchoose 1036 2\nset 1007 80\nset 1043 150\n"  \
  "choose 1037 1\nset 1021 0.334\nset 1119 250\n"

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResults,
    ::testing::Values(
        // 803, b = 300, r = 20 (defaults) with h = 1056 and A's = 92.6:
        // Ac = 300 x 1056 - (4 - pi) 20^2 = 316800 - 343.36 = 316456.64 mm2
        // (the bars 0.03 %: the whole); h in the four columns it needs. The
        // section is too elongated for the hoops: Ae = 316364 - (1016^2 +
        // 260^2) / 3 <= 0, so N3 = 0. N1 = 0.98 x (8.64 x 316456.64 + 270 x
        // 92.6) = 2704.00 kN, N'1 = 0.9 N1 = 2433.60; phi = 0.98 (l0/b = 10)
        // reduces N2 as well: Nu = 0.9 x (2704.00 + 0.98 x 339.68) = 2733.20
        // kN (2739.4 with phi on N1 alone).
        Case{.what = "803 h of 1056 mm",
             .code = 803,
             .script = "set 1007 92.6\nset 1086 1056",
             .result = {" 柱截面宽b=  300mm; 截面高h= 1056mm; 圆角半径r= 20mm",
                        " Ac=b×h-(4-π)r^2=300×1056-(4-π)× 20^2=    316457.mm^2"},
             .status = "原Nu=2433.6kN,加固后Nu=2733.2kN"},
        // 512, N = 300 kN (defaults) with M = 99999 kN m (the top of its
        // field): e0 = 99999 / 300 m = 333.33 m = 333330 mm, beyond the F6.1
        // that prints it (a tie loaded almost in pure bending).
        Case{.what = "512 e0 of 333.3 m",
             .code = 512,
             .script = "set 1017 99999",
             .result = {" 错误！偏心距e0/mm=333330，超出输出范围，无法计算！"},
             .status = "错误！偏心距e0/mm=333330，超出输出范围，无法计算！"},
        // 508, 100 x 100 of C18 (fc = 7.2 + 3/5 (9.6 - 7.2) = 8.64 N/mm2)
        // with N = 99999 kN (the top of its field): n = 99999000 / (8.64 x
        // 100 x 100) = 99999000 / 86400 = 1157.39, beyond the F6.3 of n.
        Case{.what = "508 axial ratio of 1157",
             .code = 508,
             .script = "set 1086 100\nset 1089 100\nset 1007 99999",
             .result = {" 轴向压力N= 99999.00kN; 箍筋间距s=100mm", " 错误！轴压比n=1157.4，超出输出范围，无法计算！"},
             .status = "错误！轴压比n=1157.4，超出输出范围，无法计算！"},
        // 509: a fibre amount Af/sf of 150 mm, beyond its F6.3.
        Case{.what = "509 Af/sf of 150 mm",
             .code = 509, .seed = true,
             .script = "set 1015 150",
             .result = {" 错误！纤维布用量Af/sf=150，超出输出范围，无法计算！"},
             .status = "错误！纤维布用量Af/sf=150，超出输出范围，无法计算！"},
        // 503, 250 x 600, a = 60, As = 800 (the defaults) with Mq = 5000 kN m:
        // sigma_sq = 5000e6 / (0.87 x 540 x 800) = 5e9 / 375840 = 13303.6
        // N/mm2 (13303.53 in single precision), far beyond yield.
        Case{.what = "503 sigma_sq of 13303 N/mm2",
             .code = 503,
             .script = "set 1007 5000",
             .result = {" 混凝土C25, Es= 200000.MPa, As= 800.0mm^2, 弯矩Mq=  5000.00kN·m, Ftk=  1.78MPa, αcr=1.9",
                        " 错误！钢筋应力σsq=13303.5，超出输出范围，无法计算！"},
             .status = "错误！钢筋应力σsq=13303.5，超出输出范围，无法计算！"},
        // 1007: psi_N = psi_br psi_w psi_T = 5.4 x 5.2 x 1.00 = 28.08, beyond
        // its F4.2 (the factors of the code lie near 1).
        Case{.what = "1007 psi_N of 28.08",
             .code = 1007, .seed = true,
             .script = "set 1015 5.4\nset 1017 5.2",
             .result = {" 错误！修正系数ψN=28.08，超出输出范围，无法计算！"},
             .status = "错误！修正系数ψN=28.08，超出输出范围，无法计算！"},
        // 504, the beam of 250 x 600 (a = 60, h0 = 540), l0 6000, As 1256,
        // Mq1 80, Mq2 150, with A's = 10000: rho'/rho = 10000 / 1256 = 7.962
        // and theta = 1.2 x (1.6 + 0.4 (1 - 7.962)) = 1.2 x -1.1847 = -1.4217
        // (1.2 for the flange in tension), beyond its F5.3 (the formula holds
        // for rho'/rho up to 1). sigma_sq = 80e6 / (0.87 x 540 x 1256) =
        // 135.6 N/mm2 before it prints.
        Case{.what = "504 theta of -1.42",
             .code = 504,
             .script = k504 "set 1017 10000\n",
             .result = {" 错误！θ=-1.42166，超出输出范围，无法计算！"},
             .status = "错误！θ=-1.42166，超出输出范围，无法计算！"},
        // 504 with As = 100, A's = 10000, Mq1 = 20 and Mq2 = 30: sigma_sq =
        // 20e6 / (0.87 x 540 x 100) = 425.7 N/mm2, the added 10e6 / (0.87 x
        // 540 x Ase) with Ase > 100 below 213; rho'/rho = 10000 / 100 = 100,
        // beyond its F6.3.
        Case{.what = "504 rho'/rho of 100",
             .code = 504,
             .script = k504 "set 1015 100\nset 1017 10000\nset 1007 20\nset 1043 30\n",
             .result = {" 错误！ρ'/ρ=100，超出输出范围，无法计算！"},
             .status = "错误！ρ'/ρ=100，超出输出范围，无法计算！"},
        // 503, 250 x 600 inverted T, a = 60 (h0 540), As = 1 mm2, Mq = 0.1
        // kN m (sigma_sq = 0.1e6 / (0.87 x 540 x 1) = 212.9 N/mm2 prints),
        // CFS2500 (Ef 210000) 0.334 x 250: Af = 83.5 mm2 and beta_f = 1.08 x
        // (1 + 1.15 x 60 / 540) x 210000 x 83.5 / (200000 x 1) = 1.218 x
        // 87.675 = 106.79, beyond its F6.3.
        Case{.what = "503 beta_f of 106.8",
             .code = 503,
             .script = "set 1059 250\nset 1089 600\nset 1086 400\nset 1019 150\nset 1057 60\nset 1042 25\n"
                       "set 1015 20\nset 1017 1\nchoose 1035 3\nchoose 1036 2\nset 1007 0.1\nchoose 1037 1\n"
                       "set 1021 0.334\nset 1119 250\n",
             .result = {" 错误！βf=106.788，超出输出范围，无法计算！"},
             .status = "错误！βf=106.788，超出输出范围，无法计算！"},
        // 507, a circular column of D = 200 wrapped by 10 layers of 9.99 mm:
        // rho_f = 4 x 10 x 9.99 / 200 = 1.998 = 199.8 %, beyond its F6.3;
        // the calculation stops before the ratio is printed.
        Case{.what = "507 rho_f of 199.8 %",
             .code = 507,
             .script = "set 1015 9.99\nset 1057 10\nset 1089 200\nset 1059 1000",
             .result = {" 长细比l0/D=   1000/ 200=   5.0", " 错误！ρf/%=199.8，超出输出范围，无法计算！"},
             .status = "错误！ρf/%=199.8，超出输出范围，无法计算！"},
        // 510, 300 x 500, a = 40 (h0 460), lc = 30000, N = 400, M = 1 kN m:
        // e0 = 2.5 mm, ei = 2.5 + 20 = 22.5, zeta_c = 0.5 x 14.3 x 300 x 500
        // / 400000 = 2.68 -> 1, eta_ns = 1 + (30000 / 500)^2 x 460 / (1300 x
        // 22.5) = 1 + 3600 x 0.015726 = 57.615, beyond its F5.3 (lc/i =
        // 30000 / (0.289 x 500) = 207.6 prints).
        Case{.what = "510 eta_ns of 57.6",
             .code = 510,
             .script = "set 1086 300\nset 1089 500\nset 1057 40\nset 1042 30000\nchoose 1035 14\nchoose 1036 4\n"
                       "choose 1051 1\nchoose 1040 3\nset 1007 1256\nset 1015 400\nset 1017 1\nset 1019 1\n",
             .result = {" 错误！弯矩增大系数ηns=57.6154，超出输出范围，无法计算！"},
             .status = "错误！弯矩增大系数ηns=57.6154，超出输出范围，无法计算！"},
        // 808 (seed: 250 x 500, h0 465, equivalent tension area As0 =
        // 2166.7 mm2) with M = 9999 kN m: sigma_sq = 9999e6 / (0.87 x 465 x
        // 2166.7) = 9999e6 / 876540 = 11407.5 N/mm2, far beyond yield.
        Case{.what = "808 sigma_sq of 11407 N/mm2",
             .code = 808, .seed = true,
             .script = "set 1007 9999",
             .result = {" 错误！钢筋应力σsq=11407.5，超出输出范围，无法计算！"},
             .status = "错误！钢筋应力σsq=11407.5，超出输出范围，无法计算！"},
        // 804 (seed: 500 x 300, c = 25, mortar tm = 30, hoops of 6.5 mm,
        // As1 = 33.2 mm2, fyh = 210, psi_0 = 2.0 for C <= 50) with the hoops
        // at sh = 1 mm: R = 0.5 sqrt(450^2 + 300^2) + 30 = 270.4 + 30 =
        // 300.4, rho_t = 2 x 33.2 / (1 x 300.4) = 0.2210, sigma_r = 0.5 x
        // 2.0 x 210 x 300 x 0.2210 / (500 + 300) = 17.406 N/mm2, printed in
        // the six columns it needs. The existing column (C25, HRB335 A's
        // 1520, r 15, l0/b = 16: phi 0.87) on its section with the rounded
        // corners Ac = 150000 - 0.8584 x 15^2 = 149806.9: N'1 = 0.783 x
        // (11.9 x 149806.9 + 300 x 1520) = 1752.90 kN; Nu held at 1.3 N'1 =
        // 2278.77 kN.
        Case{.what = "804 sigma_r of 17.4 N/mm2",
             .code = 804, .seed = true,
             .script = "set 1090 1",
             .result = {" N3=4μ×σr×A=4×1.000×17.406× 500× 300= 10443.51kN"},
             .status = "原Nu=1752.9kN,加固后Nu=2278.8kN"},
        // 804 on 100 x 100 (l0 500, short) with hoops of 12 mm (As1 =
        // 113.1) at sh = 1: R = 0.5 sqrt(50^2 + 100^2) + 30 = 55.9 + 30 =
        // 85.9, rho_t = 2 x 113.1 / 85.9 = 2.6332, sigma_r = 0.5 x 2.0 x 210
        // x 100 x 2.6332 / 200 = 276.49 N/mm2, beyond its F5.2.
        Case{.what = "804 sigma_r of 276 N/mm2",
             .code = 804, .seed = true,
             .script = "set 1059 100\nset 1086 100\nset 1090 1\nchoose 1054 5\nset 1042 500",
             .result = {" 加固后长细比lo/d=   2.91", " 错误！σr/(N/mm^2)=276.49，超出输出范围，无法计算！"},
             .status = "错误！σr/(N/mm^2)=276.49，超出输出范围，无法计算！"},
        // 1205, 600 x 600, a = 40, 12 legs of 6 mm (Asv = 12 x 28.3 = 339.6
        // mm2) at s = 50, fyv = 1000 N/mm2 (the list's last item) taken at
        // 360 in the shear (GB50010-2010 4.2.3):
        // Vs = 360 x 339.6 x 560 / 50 = 1369267 N, printed in the ten
        // columns it needs; the strength chosen in five.
        Case{.what = "1205 Vs of 1369267 N",
             .code = 1205,
             .script = "choose 1036 6\nset 1059 2500\nset 1086 50\nset 1057 12\nset 1015 1000",
             .result = {" 箍筋强度1000.N/mm^2用于受剪时取360.N/mm^2 (GB50010-2010第4.2.3条)",
                        " C18; Fc=  9.0MPa; Fyv=360.MPa",
                        " VsE=Fyv×Asv×h0/s= 360.×  339.6× 560/  50=1369267.00N"},
             .status = "静载下Vu=756.00, 地震下Vu=711.53kN"},
        // 1205, a wall-like column 1460 x 8325 (a 2, h0 8323), C60 (fc 26.5),
        // Hn 12340 (lambda = 12340/(2 x 8323) = 0.74, taken 1), 46 legs of
        // 14 mm (Asv = 46 x 153.9 = 7079.4 mm2) at 27, fyv 1000 taken 360,
        // N = 91352.04 kN (below 0.3 fc A = 96628 kN):
        //   Vc = 0.2/(1 + 1.5) x 26.5 x 1460 x 8323 = 25761.35 kN,
        //   Vn = 0.07 x 91352.04 = 6394.64 kN,
        //   Vs = 1.25 x 360 x 7079.4 x 8323/27 = 982030.8 kN,
        //   Vcal = 1014186.8 kN, beyond F9.2, printed whole (was "*********");
        //   Vu = [V] = 0.25 x 26.5 x 1460 x 8323 = 80504.22 kN.
        Case{.what = "1205 Vcal of 1014187 kN",
             .code = 1205,
             .script = "choose 1036 6\nchoose 1040 2\nchoose 1035 20\nchoose 1039 6\nset 1089 1460\n"
                       "set 1015 91352.04\nset 1057 46\nset 1086 27\nset 1059 12340\nset 1042 2\nset 1119 8325",
             .result = {" Vcal=Vc+Vn+Vs= 25761.35+  6394.64+982030.81=1014186.75kN",
                        " Vu取[V]和计算值Vcal的较小者，即Vu= 80504.22kN"},
             .status = "静载下Vu=80504.22, 地震下Vu=56826.51kN",
             .book = {R"(\indent$=1014186.75kN$\\[9pt])"}},
        // 602 from its calculated case, a section 96 wide and 9999 deep (a
        // 0, a' 40, C23, As 4.3, A's 27768.7): the side-mesh factor's table
        // is read with h/b = 9999/96 = 104.2, beyond F4.1, printed whole; the
        // ratio is past the table's last row (4.75): it is read in the row
        // h/b = 4.5, and the line says so (取h/b=4.5).
        Case{.what = "602 h/b of 104.2",
             .code = 602, .seed = true,
             .script = "radio 1112\ncheck 1103 0\nset 1089 96\nset 1120 9999\nset 1057 0\nset 1007 4.31691456\n"
                       "set 1015 27768.6543\nset 1042 0",
             .result = {" h/b=104.2, 取h/b=4.5, hr1/h= 0.03, 查GB50367-2013表13.2.3, ηr1=1.41"},
             .book = {R"($h/b=104.2$,\ 取$h/b=4.5,\ h_{r1}/h= 0.03$,\ 查GB50367-2013表13.2.3,\ $\eta_{r1}=1.41$\\[5pt])"}},
        // 302 from the defaults with a beam 9999 wide, hp 1740 (h 1690 with
        // the tendon 50 below the soffit), As 0.17, A's 386.9, M = 82951.77 kN m:
        // the existing beam carries almost nothing (Mu0 = 0.06 kN m), and the
        // first estimate of the tendon area for dM = 82951.72 kN m is
        //   Ap = 82951.72e6 / (435 x 0.8 x 1740) = 82951.72e6 / 605520
        //      = 136992.5 mm2, beyond F7.1, printed whole.
        Case{.what = "302 first tendon area of 136993 mm2",
             .code = 302,
             .script = "set 1119 9999\nset 1123 1690\nset 1042 101\nset 1059 0\nset 1125 0\nset 1057 499\n"
                       "set 1007 0.167923972\nset 1015 386.895233\nset 1019 82951.7656",
             .result = {" 由GB50367-2013式(7.3.1-1), Ap,est=△M/(Fpy×ηh02)=136992.53mm^2"},
             .book = {R"($A_{p,est}=\frac{\Delta M}{f_{py}\eta h_{02}}=\frac{    82951.72\times10^6}{ 435.\times0.8\times1740}=136992.5mm^2$\\[9pt])"},
             .warnings = {"预应力加固法混凝土强度等级不宜低于C20 ！",
                          "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 303 from the defaults with a basket zone in a T section 9999 wide
        // (web 200, u 165): a tendon area Ap = 15726.30 mm2 typed, which the
        // lines before print F7.1 and the moment's first terms F7.2: printed
        // whole there too (sigma_pu = 228.8 and x = 194.1 as the lines above
        // show: 165 <= x <= 265, the zone ends in the flange).
        Case{.what = "303 Ap of 15726.30 mm2 in the basket moment",
             .code = 303,
             .script = "choose 1035 10\nchoose 1036 3\ncheck 1060 0\nset 1042 87\nset 1059 9999\nset 1091 165\n"
                       "set 1007 0.167716905\nset 1015 647.142151\nset 1019 2253.63525\nset 1023 15726.3203\n"
                       "set 1086 1\nset 1052 0.106199734",
             .book = {R"($=  228.8\times15726.30\times( 750-  194.1/2)+300.\times    0.2\times( 613-  194.1/2)$\\[9pt])"}},
        // 901 from its calculated case with a joint 9999 x 7403 (fc 31.80 of
        // concrete item 22, C70: beta_c = 1 - 20 x 0.00667 = 0.8666, eta_j 1.5
        // with beams 9499 >= 9999/2 on the column's axis, gamma_Ra 0.85, as the
        // line prints them):
        //   [Vj] = 0.3 x 1.50 x 0.8666 x 31.80 x 9999 x 7403 / 0.85
        //        = 917957630 / 0.85 = 1079950153 N = 1079950.15 kN (1079950.38 in
        // single precision),
        // beyond F9.2, printed whole.
        Case{.what = "901 [Vj] of 1079950 kN",
             .code = 901, .seed = true,
             .script = "choose 1039 3\ncheck 1060 0\nchoose 1035 22\nset 1122 9999\nset 1123 7403\nset 1120 9499\n"
                       "set 1121 9999\nset 1057 13\nset 1043 -9999.99\nset 1046 0.0317837223",
             .result = {" [Vj]=0.3ηj×βc×Fc×bj×hj/γRa=1079950.38kN"},
             .book = {R"($[V_j]=0.3\eta_j\beta_cf_cb_jh_j/\gamma_{Ra}=0.3\times1.50\times0.867\times31.80\times9999\times 7403./0.8500=  1079950.38kN$\\[9pt])"}},
        // 403 from its calculated case (C30: fc 14.3, a column 7959 wide with
        // h01 = 460, a's 40, e = 42.0 mm, xi_b 0.576 as printed) under N =
        // 99999.99 kN: Nb = 14.3 x 7959 x 460 x 0.576 = 30156078 N < N, and
        //   xi = 0.576 + (99999992 - 30156078)
        //        / [(99999992 x 42.0 - 0.43 x 14.3 x 7959 x 460^2)/(0.224 x 420)
        //           + 14.3 x 7959 x 460]
        //      = 0.576 + 69843914/(-65430300 + 52354302) = 0.576 - 5.341 = -4.765,
        // no depth: said as xi <= 0 before the stop for x <= 0, not printed
        // as a negative relative depth.
        Case{.what = "403 xi of -4.765 before the stop",
             .code = 403, .seed = true,
             .script = "choose 1036 2\nradio 1112\nset 1086 7959\nset 1059 232\nset 1015 99999.99",
             .result = {" ξ≤0, x≤0", " 求得的受压区高度x≤0, 不能计算！"},
             .status = "求得的受压区高度x≤0, 不能计算！",
             .book = {R"(\indent$\leq0$\\[9pt])", R"(求得的受压区高度$x\leq0$,\ 不能计算！\\[9pt])"}},
        // 605 from its calculated case with a section 51 wide, 103 deep and h0
        // = 4 mm (a' = 3 above it), A's = 83245.16 mm2 typed: rho' =
        // 83245.16/(51 x 4) = 408.065, beyond F8.5 (the section check that
        // follows reads it as typed).
        // (A's = 83245.16 mm2 in a section of 51 x 103 = 5253 mm2: refused at "计算",
        // nothing calculated.)
        Case{.what = "605 rho' of 408.06",
             .code = 605, .seed = true,
             .script = "set 1121 51\nset 1122 103\nset 1059 468\nset 1042 99\nset 1057 3\nset 1015 83245.1641\n"
                       "set 1086 4894\nset 1119 999\nset 1120 20",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "纵筋截面积As0+A's0应小于截面积b×h！"},
        // 513 from its calculated case, 55 wide (fc 9.6, h0 460), e0 = 8170.54
        // mm, A's = 96094.1 mm2: e = 8170.5 - 250 + 40 = 7960.5 mm and the
        // quadratic normalised by A = 264.0 has B = -16841.1, C = -1072529280:
        //   x = [16841.1 - sqrt(283621649 + 4290117120)]/2
        //     = (16841.1 - 67629.4)/2 = -25394.2 mm,
        // a root below zero: no depth, the line names the branch it leads to,
        // x < 2a' = 80 mm (e0 > h/2 - a: large-eccentricity tension); below
        // 2a' the routine solves again about A's.
        // (Its bars are larger than the whole section b x h that holds them: refused
        // at "计算", nothing calculated.)
        Case{.what = "513 x of -25394.2 mm",
             .code = 513, .seed = true,
             .script = "choose 1035 8\ncheck 1103 0\nchoose 1051 5\nset 1086 55\nset 1042 75691\nset 1019 96094.0625\n"
                       "set 1015 8170.53516",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "纵筋截面积As0+A's0应小于截面积b×h！",
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}}));

}  // namespace

namespace {

// A dimension beyond the columns that print it is refused by its field's
// range: the calculation is refused.
TEST(PrintableResults, AFieldTakesNoMoreThanItsRecordsPrint) {
  using Refused = qov::e2e::RefusedInput;
  const Refused cases[] = {
      // 503: h printed I4 (up to 9999 mm).
      {503, 1089, "10000", "输入框“h”中的10000超出允许范围（整数0～9999），请改正！"},
      // 1205: s printed I3 (up to 999 mm).
      {1205, 1086, "1000", "输入框“间距s”中的1000超出允许范围（整数0～999），请改正！"},
      // 510: a = a' printed I3 and 2a' F4.0 (up to 999 mm): a up to 499.
      {510, 1057, "500", "输入框“a=a'”中的500超出允许范围（整数0～499），请改正！"},
      // 512: As0 = A's0 printed F7.1 (up to 99999.9 mm2).
      {512, 1007, "100000", "输入框“As0/mm^2”中的100000超出允许范围（0.0～99999.9），请改正！"},
  };
  for (const Refused& c : cases) qov::e2e::expect_refused(c);
}

}  // namespace
