// Accepted input of the bonded-steel types (407 to 418) whose results reach
// beyond the columns of their records: the value is printed in the columns
// it needs, in the result file, the book and the status line. Each case
// starts from the type's defaults with the fields of the case typed over it;
// the numbers are worked out by hand in the comments (a printed digit that
// differs in the last place is the single-precision arithmetic of the
// method).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class PrintableResultsG3 : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResultsG3, PrintInFull) {
  qov::e2e::expect_printable(GetParam(), "e2e-printable-g3");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResultsG3,
    ::testing::Values(
        // 407, the defaults (b 250, h 600, C20: fc 9.6, ft 1.10; 2 legs of
        // 6 mm at 200, fyv 270; V = 300 kN, strips 600 high, psi_vb 0.92)
        // with a concentrated load at a = 90000 mm and a = 520 (h0 = 80):
        //   lambda = 90000 / 80 = 1125.00 > 3, taken as 3,
        //   Vc = 1.75 / (3 + 1) x 1.10 x 250 x 80 = 9.63 kN,
        //   Vb0 = 9.63 + 270 x 56.6 x 80 / 200 = 15.74 kN,
        //   [V] = 0.25 x 9.6 x 250 x 80 = 48.0 kN < V: the limit fails, said
        //   before any strip is sized (no Asp/ssp of 2.395 mm above it).
        Case{.what = "407 shear-span ratio of 1125",
             .code = 407,
             .script = "check 1060 1\nset 1042 520\nset 1057 90000",
             .result = {" 加固后受剪承载力不满足剪压比要求",
                        " Vcs=   15.7kN,V≥[V]=    48.00kN,不满足剪压比要求"},
             .status = "Vcs=15.7kN,V≥[V]=48.00kN,不满足剪压比要求",
             .book = {R"($\frac{a}{h_0}=\frac{90000}{  80.}=1125.00\geq3$,\ 取$\lambda=3$\\[9pt])"}},
        // 407, 99 legs of 16 mm (201.1) at 100 and strips 1 mm high, V =
        // 600 kN (a = 30, h0 570):
        //   Vc = 0.7 x 1.10 x 250 x 570 = 109.72 kN,
        //   Vs = 270 x 99 x 201.1 x 570 / 100 = 30639.80 kN, Vb0 = 30749.52 kN;
        // the section limit [V] = 0.25 x 9.6 x 250 x 570 = 342.0 kN fails and
        // is said first, Vcs whole in the verdict; no strip is sized (the
        // formula would give (600000 - 30749524) / (215 x 0.92 x 1) =
        // -152424.28 mm).
        Case{.what = "407 concrete and stirrups carrying 30749.5 kN",
             .code = 407,
             .script = "choose 1052 7\nset 1059 99\nset 1119 100\nset 1086 1\nset 1015 600",
             .result = {" 加固后受剪承载力不满足剪压比要求",
                        " Vcs=30749.5kN,V≥[V]=   342.00kN,不满足剪压比要求"},
             .status = "Vcs=30749.5kN,V≥[V]=342.00kN,不满足剪压比要求",
             .book = {R"($V=   600.00kN\geq[V]=   342.00kN$,\ 加固后受剪承载力不满足剪压比要求\\[9pt])"}},
        // 407, 99 legs of 16 mm at s = 1 (V = 600 kN, h0 570):
        //   Vb0 = 109725 + 270 x 99 x 201.1 x 570 / 1 = 3064089498 N
        //       = 3064089.50 kN, whole in the verdict of the section limit.
        Case{.what = "407 concrete and stirrups carrying 3.06e6 kN",
             .code = 407,
             .script = "choose 1052 7\nset 1059 99\nset 1119 1\nset 1015 600",
             .result = {" 加固后受剪承载力不满足剪压比要求",
                        " Vcs=3064089.5kN,V≥[V]=   342.00kN,不满足剪压比要求"},
             .status = "Vcs=3064089.5kN,V≥[V]=342.00kN,不满足剪压比要求",
             .book = {R"($V_{b0}=V_c+f_{yv}A_{sv}h_0/s=      109.72+270.\times19908.9\times  570./   1=  3064089.50kN$\\[9pt])"}},
        // 407, the defaults (h0 570) with V = 153.29 kN, just above
        //   Vb0 = 0.7 x 1.10 x 250 x 570 + 270 x 56.6 x 570 / 200
        //       = 109725 + 43553.7 = 153278.7 N:
        //   Asp/ssp = 11.3 / (215 x 0.92 x 600) = 9.52e-5 mm,
        //   sa = 2 x 4 x 40 / 9.52e-5 = 3.36e6 mm: the spacing the formula
        // gives printed whole, then held to the beam's largest stirrup
        // spacing (GB50010-2010 table 9.2.9: h 600, V 153.29 > 0.7 ft b h0
        // = 109.72 kN: 250 mm).
        Case{.what = "407 strip spacing of 3.4 km",
             .code = 407,
             .script = "set 1015 153.29",
             .result = {" 扁钢间距Sa=ψvb×Fsp×Asp×Hsp/Vbsp= 0.92×215.×  320.× 600/      11.30=3361779.2mm",
                        " sa>smax=250mm(GB50010-2010表9.2.9构造要求, h= 600mm, V>0.7ftbh0=   109.72kN), 取sa= 250.0mm",
                        " Vcs=  153.3kN,扁钢间距sa=   250.0mm,且满足剪压比要求"},
             .status = "Vcs=153.3kN,扁钢间距s=  250.0mm,且满足剪压比要求",
             .book = {R"($V_{b,sp}=V-V_{b0}=        153290.-  153279.=      11.N$\\[9pt])"}},
        // 409, b 400, C20 (fc 9.6), bars 270, with h = 625, As = A's =
        // 10000 mm2, lc = 9000 and N = 0.1 kN:
        //   x = 100 / (9.6 x 400) = 0.03 <= 2a', e' = 270 x 10000 x 545 / 100
        //   = 14715000, e0 = e' + 312.5 - 40 - 20.83 = 14715251.7 mm,
        //   M = 100 x 14715251.7 = 1471.53 kN m,
        //   zeta_c = 0.5 x 9.6 x 400 x 625 / 100 = 12000 (> 1: 1),
        //   B = 1300 (0.94 x 20.83 - 14715251.7) + 0.94 x 585 x 14.4^2
        //     = -19129686000, C = -1300 x 20.83 x 1471.53e6 = -3.985e13,
        //   Sq = sqrt(B^2 - 4 x 12.22 x C) = 19129737000;
        // a column at a vanishing N, its numbers printed whole (the existing
        // column's x, e, e0, zeta_c and M at N named x_u, e_u, e_0u,
        // zeta_cu and M_u, as the plated column's are x, e, e0, zeta_c, M).
        Case{.what = "409 zeta_c of 12000 and a root of 1.9e10",
             .code = 409,
             .script = "set 1089 625\nset 1007 10000\nset 1042 9000\nset 1015 0.1",
             .result = {" Mu=N×e0u=     100.×14715251.0=    1471525120.=     1471.53kN·m",
                        " 解方程A=12.2200003; B=-19129686016.; C=  -0.398538E+14; Sq=19129737216."},
             .status = "Mum0=1471.53kN·m≥M=250.00,不必加固！",
             .book = {R"(由大偏心受压,\ $\zeta_{cu}=12000.001,\ M_u=C_m\eta_{ns}M_m$得：)",
                      R"($    12.22000M^2_{m0}-19129686016.M_{m0}-    39.85381\times10^{12}=0$\\[9pt])"}},
        // 409, h = 5000, a = a' = 950 (h0 4050), As = A's = 1520, N = 8000 kN
        // (Nb = 8957.95 kN: large eccentricity):
        //   x = 8000000 / (9.6 x 400) = 2083.3 > 2a' = 1900 mm,
        //   e = (3840 x 2083.3 x (4050 - 1041.7) + 270 x 1520 x 3100) / 8e6
        //     = 3167.4 mm, e0 = 3167.4 + 950 - 2500 - 166.7 = 1450.7 mm.
        Case{.what = "409 2a' of 1900 mm",
             .code = 409,
             .script = "set 1089 5000\nset 1057 950\nset 1015 8000",
             .result = {" Mu=N×e0u= 8000000.×   1450.7=   11605573632.=    11605.57kN·m"},
             .status = "Mum0=11605.57kN·m≥M=250.00,不必加固！",
             .book = {R"($x_u>2a^,_s=1900.mm$\\[9pt])",
                      R"($e_{0u}=e_u+a_s-h/2-e_a= 3167.4+950-5000/2- 166.7= 1450.7mm$\\[9pt])"}},
        // 409, a column 60 x 200 (h0 160), C20 (fc 9.6), As = A's = 50000 mm2,
        // N = 99999.99 kN, M = 40000 kN m: e0 400, ei 420, e = 480; the
        // force and moment equations together (GB50367-2013 9.3) leave
        //   1 - 2 [1e8 x 520 - 270 x 50000 x 160 + 270 x 50000 x 40]
        //     / (9.6 x 60 x 200^2) = 1 - 2 x 50.38e9 / 23.04e6 = -4372.263,
        // no depth within the section: the method stops, the radicand
        // printed whole.
        // (Its bars are larger than the whole section b x h that holds them: refused
        // at "计算", nothing calculated.)
        Case{.what = "409 radicand of -4372",
             .code = 409,
             .script = "set 1086 60\nset 1089 200\nset 1007 50000\nset 1015 99999.99\nset 1017 40000",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "纵筋截面积2As0应小于截面积b×h！"},
        // 410, b 400, a = a' 40, C20, bars 270, N 300 kN, with h = 9999,
        // As0 = 100, A's0 = 50000 mm2 and M = 3000 kN m: e0 = 10000 mm >
        // h/2 - a, large eccentric tension, and the bars' term
        //   f'y0 A's0 (h - a') = 270 x 50000 x 9959 = 134446500000 N mm.
        Case{.what = "410 compression bars' moment of 1.3e11 N mm",
             .code = 410,
             .script = "set 1089 9999\nset 1007 100\nset 1019 50000\nset 1017 3000",
             .result = {" e0＞h/2-a, 是大偏拉", " 大偏心受拉, 所需粘钢截面积Asp= 1970.9mm^2"},
             .status = "大偏心受拉, 所需粘钢Asp=1970.9mm^2",
             .book = {R"(其中$f^,_{y0}A^,_{s0}(h-a^,)=270.\times50000.0\times(9999- 40)=134446497792.$\\[9pt])",
                      R"($x=9999\times[1-\sqrt{1-2\times\frac{  300000.\times( 5040.5- 40)+270.\times  100.0\times 40-134446497792.}{1.00\times  9.6\times 400\times9999^2}}]$\\[9pt])"}},
        // 413, a beam 9999 x 9999, a 40, a' 999, C20 (fc 9.6), bars 270,
        // As0 12000, A's0 400, A'sp 300 mm2 of Q235 (215) on the top, two
        // L50x6 (1138 mm2, aa 8.6) below:
        //   Mu0 = 270 x 12000 x (9959 - 999) = 29030.40 kN m;
        //   x0 = (215 x 1138 + 270 x 11600 - 215 x 300) / (9.6 x 9999) = 34.5
        //   < 2a' = 1998 (GB50010-2010 6.2.14; the block at x = 2a' gave
        //   1727584.62 kN m, 5851 %), psi_sp = 1; about the compression bars:
        //   Mu = 270 x 12000 x (9959 - 999) + 215 x 1138 x (9990.4 - 999)
        //      + 215 x 300 x 999 (the top steel at the face, yielding)
        //      = 29030.40 + 2199.93 + 64.44 = 31294.76 kN m, (31294.76 -
        //   29030.40) / 29030.40 = 7.8 %, printed in full.
        Case{.what = "413 Mu of 31295 kN m about the compression bars",
             .code = 413,
             .script = "set 1089 9999\nset 1119 9999\nset 1057 999\nset 1007 12000\nset 1015 400\nset 1021 300\n"
                       "choose 1037 1",
             .result = {" 原梁能承担弯矩 Mu0=     29030.4kN·m",
                        " x=  34.5mm<2a\"=1998mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " x=34.5<2a'=1998mm,弯矩提高      7.8%, Mu= 31294.76kN·m"},
             .status = "x=34.5<2a'=1998mm,弯矩提高      7.8%, Mu=31294.76kN·m,Lsp≥ 2545.5mm",
             .book = {R"($x=34.5<2a^,=1998mm$,\ 弯矩提高      7.8$\%, Mu= 31294.76kN\bullet m$\\[9pt])"}},
        // 413 (seed: b 250, h 600, a 40, C20: fc 9.6, As0 1473 of 270, two
        // L50x6 of Q235: Asp 1138, f_sp 215, aa = 14.6 - 6 = 8.6) with a' 40,
        // A's0 400 mm2 and A'sp 6000 mm2 on the top: Mu0 = 200.91 kN m
        // (x = 270 x 1073 / 2400 = 120.7 mm);
        //   x0 = (215 x 1138 + 270 x 1473 - 270 x 400 - 215 x 6000) / (9.6 x 250)
        //      = (244670 + 397710 - 108000 - 1290000) / 2400 = -314.8 mm:
        // no depth with compression bars, the branch x < 2a' = 80 mm
        // (psi_sp = 1), both files saying the root so; about the compression
        // bars: Mu = 270 x 1473 x (560 - 40) + 215 x 1138 x (591.4 - 40)
        //   + 215 x 6000 x 40 = 206.81 + 134.91 + 51.60 = 393.32 kN m,
        // (393.32 - 200.91) / 200.91 = 95.8 %.
        Case{.what = "413 x0 of -315 mm said as x < 2a'",
             .code = 413, .seed = true,
             .script = "set 1057 40\nset 1015 400\nset 1021 6000",
             .result = {" 取ψsp=1.0, x=(ψsp×Fsp×Asp+Fy0×As0-F\"y0×A\"s0-F\"sp×A\"sp)/(α1×Fc0×B)<2a\"=80mm",
                        " x<2a\"=80mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Mu=Fy0×As0×(h0-a\")+ψsp×Fsp×Asp×(h-aa-a\")+F\"sp×A\"sp×a\"=   393.32kN·m"},
             .status = "x<2a'=80mm,弯矩提高     95.8%, Mu=393.32kN·m,Lsp≥ 2545.5mm",
             .book = {R"($=\frac{ 1.00\times215.\times   1138.0+270.\times   1473.0-270.\times    400.0-215.\times   6000.0}{1.00\times 9.6\times 250}$\\[9pt])",
                      R"($x=x_0<2a^,=80mm$\\[9pt])",
                      R"($x<2a^,=80mm$(受压区高度不为正),\ 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩\\[9pt])"}},
        // 413, a T beam b 250, h 5670 (h0 5630), b'f 321, h'f 5556, C20
        // (fc 9.6), As0 = 99999.9 mm2 of 270: over-reinforced, x = xi_b h0 =
        // 0.576 x 5630 = 3242.9 mm,
        //   Mu0 = 9.6 x 250 x 3242.9 x (5630 - 1621.4)
        //       + 9.6 x (321 - 250) x 5556 x (5630 - 0.5 x 5556)
        //       = 31198.3 + 10800.4 = 41998.7 kN m;
        // the flange depth in the lever arm printed whole. The angles leave
        // the section over-reinforced (x held at 0.85 xi_b h0 = 2756.4 mm),
        // Mu = 27310.04 kN m is below Mu0: they do not raise the capacity.
        Case{.what = "413 flange 5556 mm deep",
             .code = 413,
             .script = "set 1119 5670\nset 1059 321\nset 1090 5556\nset 1007 99999.9",
             .result = {" Mu0=α1Fcbx(h0-0.5x)+α1Fc(b\"f-b)h\"f(h0-0.5h\"f)=    41998.70kN·m",
                        " Mu≤Mu0, 加固后是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
             .status = "加固后是超筋梁，仅梁底加强不能提高梁的受弯承载力",
             .book = {R"(\indent$+1.000\times 9.6\times(  321- 250)\times5556.0\times(5630-0.5\times5556.0)$\\[9pt])"}},
        // 414, the defaults (b 200, h 350, As 942, A's 226, bars 270, plates
        // 4 mm of 235 and 250 high at a'p 50) with stirrups of HPB300 and
        // stiffeners 500 x 500 (Ass = 250000 mm2): with the plates yielding
        // both ways x = (193320 - 117500000 + 2 x 4 x 235 x 350) / 8250.4 < a'p,
        // so the plates are wholly in tension:
        //   x = (270 x (942 - 226) - 2 x 235 x 250000 + 2 x 4 x 235 x 250)
        //       / (alpha1 beta fc b)
        //     = (193320 - 117500000 + 470000) / 4490.4 = -26019.3 mm:
        // no depth with compression bars present (A's 226 at a's 40): the
        // branch x < 2a' = 80 (GB50010-2010 6.2.14), whose moments about the
        // compression bars need no depth (it stopped: "x=-26019.3mm不在截面
        // 高度范围内"); the plates wholly in tension, from a'p = 50 to 300
        // (y_t = 175), their pull with the bars' T = 254340 + 470000 =
        // 724340 N, which the ribs at d's = 40 on the bars hold (Cs = T,
        // not 2 x 235 x 250000):
        //   Mu1 = 270 x 942 x (350 - 40 - 40) - 724340 x 0
        //         + 2 x 235 x 4 x 250 x (175 - 40) = 68.67 + 63.45
        //       = 132.12 kN m.
        // Without the compression bars (GB50010-2010 6.2.14 asks x >= 2a'
        // only of a calculation that counts them) the force equation puts x
        // at the ribs, which carry what the concrete leaves:
        //   Ns = 724340 - 4490.4 x 40 = 544724 N < 2 fyp Ass,
        //   Mu2 = 0.5 x 4490.4 x 40^2 + 254340 x (350 - 40 - 40) + 0
        //         + 470000 x (175 - 40) = 3.59 + 68.67 + 63.45 = 135.71,
        // the larger (it gave 132.12).
        Case{.what = "414 depth x of -26019 mm",
             .code = 414,
             .script = "choose 1037 1\nset 1120 500\nset 1121 500",
             .result = {" 混凝土受压区高度x<2a\"=80mm",
                        " x<2a\"=80mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Mu=Fy×As×(h-as-a\"s)-Cs×(d\"s-a\"s)+2Fyp×tp×ht×(yt-a\"s)-2Fyp×tp×hc×(yc-a\"s)=   132.12kN·m",
                        " 不计受压钢筋, 力平衡: x=d\"s= 40mm, 加劲肋未达屈服: Ns=FyAs+2tpFyp×ht-α1βFcbx-2tpFyp×hc=   544724.N",
                        " 加固后梁的受弯承载力Mu=   135.71kN·m"},
             .status = "x<2a'=80mm,弯矩提高=106.9%, Mu=135.71kN·m",
             .book = {R"($=\frac{   193320.-117500000.+   470000.}{    4490.4+        0.}=\frac{-116836680.}{    4490.4}<2a^,=80mm$\\[9pt])",
                      R"($x<2a^,=80mm$,\ 弯矩提高    106.9$\%, Mu=   135.71kN\bullet m$\\[9pt])"},
             .absent = "-26019"},
        // 414, 200 x 400, a 40, a' 35, C30 (fc 14.3), HRB400 (360) As 942,
        // A's 226; HPB300 stirrups (270) of 8 mm (50.3) at 160, cover 25;
        // plates 4 x 300 of 235 from a'p 50; ribs 252 x 505 (Ass 127260,
        // 2 fyp Ass = 59812200 N) at d's 40; bolts of 16 mm at 56:
        //   p = 2 x 270 x 50.3/(350 x 160) + 2 x 640 x 201.1/(350 x 56)
        //     = 0.49 + 13.13 = 13.62, beta = 1 + 3.7 (13.618/14.3)^0.86 = 4.55,
        //   alpha1 beta fc b = 4.5477 x 14.3 x 200 = 13006.6 N/mm;
        //   x = (339120 - 81360 - 59812200 + 564000)/13006.6 < 0: x < 2a' = 70.
        // The bars and ribs at yield outweigh T = 339120 + 564000 = 903120 N:
        // the ribs (below the bars) hold Cs = T, and about the bars
        //   Mu1 = 339120 x 325 - 903120 x 5 + 564000 x 165 = 198.76 kN m
        // (the ribs at 59812200 N gave -95.79). Without the bars the ribs
        // are where the force equation puts x (in compression x < 0, in
        // tension, the plates then wholly in compression, x = (339120 +
        // 59812200 - 564000)/13006.6 = 4581.3 > 40): x = d's = 40,
        //   Ns = 903120 - 13006.6 x 40 = 382858 N,
        //   Mu2 = 0.5 x 13006.6 x 40^2 + 339120 x 320 + 0 + 564000 x 160
        //       = 10.41 + 108.52 + 90.24 = 209.16 kN m, the larger;
        // gain (209.16 - 107.62)/107.62 = 94.4 %.
        Case{.what = "414 ribs outweighing the tension",
             .code = 414,
             .script = "set 1094 400\nset 1057 35\nchoose 1035 14\nchoose 1036 4\nchoose 1037 2\nchoose 1039 3\n"
                       "choose 1052 8\nset 1059 300\nset 1089 50\nset 1119 50\nset 1120 252\nset 1121 505\n"
                       "set 1122 40\nset 1092 56",
             .result = {" 受压钢筋与加劲肋按屈服强度的压力超过受拉合力T=FyAs+2Fyp×tp×hp=   903120.N, 力平衡: "
                        "加劲肋压力Cs=   903120.N<2FypAss= 59812200.N",
                        " Mu=Fy×As×(h-as-a\"s)-Cs×(d\"s-a\"s)+2Fyp×tp×ht×(yt-a\"s)-2Fyp×tp×hc×(yc-a\"s)=   198.76kN·m",
                        " 不计受压钢筋, 加劲肋受压时x≤0<d\"s, 受拉时x= 4581.3mm>d\"s",
                        " 不计受压钢筋, 力平衡: x=d\"s= 40mm, 加劲肋未达屈服: Ns=FyAs+2tpFyp×ht-α1βFcbx-2tpFyp×hc=   382858.N",
                        " 加固后梁的受弯承载力Mu=   209.16kN·m"},
             .status = "x<2a'=70mm,弯矩提高=94.4%, Mu=209.16kN·m",
             .book = {R"($=0.5\times   13006.6\times   40.0^2+ 360.\times  942.0\times( 400-   40.0- 40)+   382858.\times|   40.0- 40|$\\[9pt])"},
             .absent = "-95.79"},
        // 414, the same beam with the stirrups at 100 (p = 0.78 + 2.45 = 3.23,
        // beta = 2.03, alpha1 beta fc b = 5801.8), ribs 6 x 40 (2 fyp Ass =
        // 112800 N), bolts at 300, and the compression bars at a's = 353
        // (a + a' = 393 < 400):
        //   x = (339120 - 81360 - 112800 + 2 x 4 x 235 x (300 + 100))
        //       / (5801.8 + 3760) = 896960/9561.8 = 93.8 < 2a' = 706.
        // About the bars, 353 deep, most of the plates' pull lies above them
        // (in tension from 93.8 to 350, y_t 221.9; in compression from 50,
        // y_c 71.9):
        //   Mu1 = 339120 x 7 + 112800 x 313 - 1880 x 256.2 x 131.1
        //         + 1880 x 43.8 x 281.1 = 2.37 + 35.31 - 63.14 + 23.15 < 0
        // (it printed -2.31 kN m). Without the bars the force equation gives
        //   x = (339120 - 112800 + 752000)/9561.8 = 978320/9561.8 = 102.3,
        // the ribs above it and the plates split (h_c 52.3 at 76.2, h_t 247.7
        // at 226.2):
        //   Mu2 = 0.5 x 5801.8 x 102.3^2 + 339120 x 257.7 + 112800 x 62.3
        //         + 1880 x 52.3 x 26.2 + 1880 x 247.7 x 123.8
        //       = 30.37 + 87.39 + 7.03 + 2.57 + 57.67 = 185.02 kN m.
        Case{.what = "414 compression bars 353 mm deep",
             .code = 414,
             .script = "set 1094 400\nset 1057 353\nchoose 1035 14\nchoose 1036 4\nchoose 1037 2\nchoose 1039 3\n"
                       "choose 1052 1\nset 1059 300\nset 1089 50\nset 1119 50",
             .result = {" Mu=Fy×As×(h-as-a\"s)-2Fyp×Ass×(d\"s-a\"s)+2Fyp×tp×ht×(yt-a\"s)-2Fyp×tp×hc×(yc-a\"s)≤0",
                        " 不计受压钢筋, 力平衡: x=[FyAs-2FypAss+2tpFyp(hp+2a\"p)]/(α1βFcb+4tpFyp)=  102.3mm",
                        " 加固后梁的受弯承载力Mu=   185.02kN·m"},
             .status = "x=93.8<2a'=706mm,弯矩提高=7694.2%, Mu=185.02kN·m",
             .book = {R"($=\frac{   339120.-   112800.+   752000.}{    5801.8+     3760.}=\frac{   978320.}{    9561.8}=  102.3mm$\\[9pt])"},
             .absent = "-2.31"},
        // 416, a slab 3000 wide, 2250 deep with one hole below h1 = 1000
        // and above h2 = 50: D = 1200,
        //   hR = 0.866 x 1200 = 1039.2, bR = 0.907 x 1200 = 1088.4,
        //   b = 3000 - 1088.4 = 1911.6, h'f = 1000 + (1200 - 1039.2)/2 = 1080.4.
        Case{.what = "416 a hole of 1200 mm",
             .code = 416,
             .script = "set 1089 3000\nset 1119 2250\nset 1059 1000\nset 1090 50\nset 1120 1",
             .result = {" 矩形孔高hR=0.866D=1039.2mm, 矩形孔宽bR=0.907D=1088.4mm",
                        " 工字形截面尺寸b=1911.6mm, h= 2250mm, b\"f= 3000mm, h\"f=1080.4mm, a= 20mm, a\"=  0mm"},
             .status = "原梁受弯承载力足够，不必加固！",
             .book = {R"(可解得：$h_R=0.866D=1039.2mm,\ b_R=0.907D=1088.4mm$\\[9pt])",
                      R"(圆孔个数$n= 1$,\ 截面等效腹板宽度：\ $b=b^,_f-nb_R=3000- 1\times1088.4=1911.6mm$\\[9pt])",
                      R"(截面受压翼缘高度：\ $h^,_f=h_1+(D-h_R)/2=1080.4mm$\\[9pt])"}},
        // 416, the defaults' eight holes of D = 10000 - 25 - 9845 = 130 in a
        // slab 10000 deep: Mu0 = 14.3 x 1200 x 6.29 x (9980 - 3.15) =
        // 1077.5 kN m >= M = 20; the depth echoed in five columns.
        Case{.what = "416 a slab 10000 mm deep",
             .code = 416,
             .script = "set 1119 10000\nset 1090 9845",
             .result = {" 工字形截面尺寸b= 256.7mm, h=10000mm, b\"f= 1200mm, h\"f= 33.7mm, a= 20mm, a\"=  0mm"},
             .status = "原梁受弯承载力足够，不必加固！",
             .book = {R"(\>截面高度：\ $h=10000mm$\\)"}},
        // 416, the defaults (b'f 1200, h 180) with three holes of D = 30
        // (h1 0, h2 150): bR = 27.2, b = 1200 - 3 x 27.21 = 1118.4, h'f =
        // (30 - 26.0) / 2 = 2.0; x = 7.720 > h'f (to 0.001 mm: x moves the
        // area by 14.3 x 1118 / 215 = 74 mm2 a mm), so the flange term of the
        // plate area carries b'f - b = 1200 - 1118 in four columns.
        Case{.what = "416 a web of 1118 mm",
             .code = 416,
             .script = "set 1059 0\nset 1090 150\nset 1120 3",
             .result = {" x>h\"f, 属于第二类T形截面"},
             .status = "Mu0=16.9kN·m,提高 18.1%,受拉钢板Asp=   82.7mm^2",
             .book = {R"(\indent$=\frac{1.00\times14.3\times1118\times    7.720+1.00\times14.3\times(1200-1118)\times  2-270.\times  400.0}{  1.000\times215.}$\\[9pt])"}},
        // 416, b'f = 9999, As0 = 100 and M = 5 kN m (C30, fc 14.3; h 180):
        //   A = 0.5 x 14.3 x 9999 = 71492.9, B = -14.3 x 9999 x 180,
        //   C = 5e6 + 270 x 100 x 20 = 5540000, x = 0.2154 mm,
        //   psi_sp from the depth printed to 0.01 mm, 0.22 (0.2154 gives 2110.8):
        //   (0.00264 x 180 / 0.22 - 0.0033) / (215 / 206000)
        //     = (2.16 - 0.0033) / 0.00104369 = 2066.4195,
        // beyond 1, taken as 1.
        Case{.what = "416 strain factor of 2066.4",
             .code = 416,
             .script = "set 1089 9999\nset 1007 100\nset 1019 5",
             .result = {" ψsp=(0.8×0.0033×h/x-0.0033-εsp0)/(Fsp/Esp)=(0.8×0.0033× 180.0/    0.22-0.0033-0.00000000)/"
                        "(215./ 206000.)=2066.420",
                        " ψsp>1, 取ψsp=1"},
             .status = "Mu0=4.3kN·m,提高 15.8%,受拉钢板Asp=   17.7mm^2",
             .book = {R"(\indent$=\frac{0.8\times0.0033\times 180.0/    0.22-0.0033-   0.0000\times10^{-4}}{215./ 206000.}=2066.4195>1$,\ 取$\psi_{sp}=1.0$\\[5pt])"}},
        // 406, b 9897, h 6047 (a 40: h - a 6007), a' 75, As0 385.48 mm2 of
        // fy0 270, a Q345 plate (f_sp 345) of Asp = 99999.98 mm2, no top
        // plate: the zone lies below 2a', moments about the compression
        // resultant, psi_sp = 1:
        //   Mu = 270 x 385.48 x (6007 - 75) + 1.0 x 345 x 99999.98 x (6047 -
        //   0 - 75) = 617.39 + 206034.0 = 206651.4 kN m,
        // the plate's area printed whole, 100000.0 (it was asterisks).
        Case{.what = "406 plate of 10^5 mm2 about the compression bars",
             .code = 406,
             .script = "choose 1037 3\nchoose 1040 3\nset 1089 9897\nset 1119 6047\nset 1057 75\n"
                       "set 1007 385.476135\nset 1015 99999.9\nset 1019 99999.98",
             .book = {R"(\indent$=270.\times  385.5\times(6007- 75)+1.0000\times345.\times100000.0\times(6047-  0- 75)+345.\times    0.0\times 75=206651.39kN\bullet m$\\[9pt])"}},
        // 403 with the angle fields at their largest (1042 99999, 1015
        // 99999.99, 1017 64805.54: Aa = 10713140.0 mm2 as the design sizes it),
        // l0/b = 250 (phi 0.19), C20 (fc0 9.6), A's0 3040 of 270: across the
        // bending plane (GB50010-2010 6.2.17)
        //   Nu = 0.9 x 0.19 x [1.1 x 9.6 x 200000 + 270 x 3040 + 0.9 x 215 x
        //   10713140] = 0.171 x 2075925390 = 354983.2 kN,
        // the angles' area printed whole (it was asterisks).
        Case{.what = "403 angles of 10^7 mm2 across the bending plane",
             .code = 403,
             .script = "choose 1036 2\nset 1057 50\nset 1059 216\nset 1042 99999\nset 1015 99999.99\nset 1017 64805.543",
             .book = {R"(\indent$=0.9\times0.1900[1.10\times 9.6\times  200000.+270.\times   3040.0+0.9\times215.\times10713140.0]$\\[9pt])"}},
        // 1003 with the edge distances c1 = 136 and c2 = 7792 mm:
        //   psi_s,v = 0.7 + 0.2 x 7792 / 136 = 0.7 + 11.4588 = 12.159
        // (GB50367-2013 16.3.7-2), held at 1; printed whole (it was asterisks).
        Case{.what = "1003 side-edge factor of 12.159",
             .code = 1003,
             .script = "choose 1036 7\nset 1057 331\nset 1007 735.033691\nset 1089 61\nset 1015 0.00\n"
                       "set 1121 9999\nset 1122 7792\nset 1123 136",
             .result = {" ψsv=0.7+0.2×c2/c1=0.7+0.2×7792/ 136=12.159", " 取ψsv=1"}},
        // 416, the defaults with M0k = 10000 and M = 20000 kN m: the slab
        // carries Mu0 = 14.3 x 1200 x 6.29 x (160 - 3.15) = 16.94 kN m, so
        // the moment before strengthening exceeds it; M0k printed whole.
        Case{.what = "416 M0k of 10000 kN m above Mu0",
             .code = 416,
             .script = "set 1017 10000\nset 1019 20000",
             .result = {" 加固前原作用弯矩标准值: M0=10000.00kN·m不得大于梁原有承载力Mu0=  16.94kN·m"},
             .status = "M0k=10000.00kN·m不得大于Mu0=16.94kN·m！",
             .book = {R"(加固前原作用弯矩标准值:\ $M_{0k}=10000.00kN\bullet m$不得大于梁原有承载力$M_{u0}=  16.94kN\bullet m$\\[9pt])"}},
        // 416, the defaults (b'f 1200, h 180, h'f 33.7 of the holes, C30: fc
        // 14.3, bars 270 x 400 mm2 with Es 210000) with a = 170: h0 = 10,
        //   x = 270 x 400 / (14.3 x 1200) = 6.29 mm within the flange,
        //   xi_b = 0.8 / (1 + 270 / (210000 x 0.0033)) = 0.576,
        // x > xi_b h0 = 5.757: over-reinforced, x held at xi_b h0 as in the
        // web (GB50010-2010 6.2.10-3; it went on with x = 6.29, 0.74 kN m),
        //   Mu0 = 14.3 x 1200 x 5.757 x (10 - 5.757/2) = 0.70 kN m,
        // against which M = 20 kN m asks (20 - 0.70)/0.70 = 2742 %.
        Case{.what = "416 zone in the flange beyond xi_b h0",
             .code = 416,
             .script = "set 1042 170",
             // (the existing concrete Fc0, as the existing beam's other lines name it)
             .result = {" x0=fy0(As0-A\"s0)/(α1×Fc0×b\"f)=   6.29mm; 中和轴在翼缘内",
                        " x0>ξb×h0=0.576×  10=   5.8mm,取x0=   5.8mm",
                        " =1.00×14.3×1200×     5.76×(  10-0.5×   5.76)+ 270.×      0.0×(  10-  0)=        0.70kN·m"},
             .status = "弯矩提高系数2741.9%>40%, 不符合粘钢板加固梁条件！",
             .book = {R"($x_0>\xi_bh_0=0.576\times  10=   5.8mm$,\ 取$x_0=\xi_bh_0=   5.8mm$\\[9pt])"}},
        // 418, the defaults (D1 300, C20: fc 9.6) with lc = 20000, N =
        // 0.03 kN and Mm = Mn = 1 kN m: Ac = 0.25 x pi x 300^2 = 70686 mm2,
        //   zeta_c = 0.5 x 9.6 x 70686 / 30 = 11309.76 (> 1: 1).
        Case{.what = "418 zeta_c of 11310",
             .code = 418,
             .script = "set 1042 20000\nset 1015 0.03\nset 1019 1\nset 1021 1",
             .result = {" 0.5×Fc1×A1/N=11309.761>1, 取ζc=1.0"},
             .status = "Mu0=25.25kN·m≥Mm=1.00kN·m,不必加固！",
             .book = {R"($\zeta_c=0.5f_{c1}A_1/N=0.5\times 9.6\times      70686./      30.=11309.761$)"}},
        // 418, an existing round column of D1 = 88 mm at N = 2.34 kN: its
        // bars at a = 45 mm from the face lie on a circle of radius
        //   rs = 88/2 - 45 = -1 mm:
        // no bar ring to convert (the area As0 rs/r/0.86 would be negative),
        // the calculation stops naming rs.
        Case{.what = "418 bars' circle of radius -1 mm",
             .code = 418,
             .script = "set 1059 88\nset 1015 2.34",
             .result = {" 错误！纵筋所在圆周半径rs=r-a=-1mm<0，无法计算！"},
             .status = "错误！纵筋所在圆周半径rs=r-a=-1mm<0，无法计算！",
             .book = {"错误！纵筋所在圆周半径rs=r-a=-1mm<0，无法计算！\\\\[9pt]"}},
        // 418, N = 10 kN with end moments Mm = 99999.99 and Mn = -99999.99
        // kN m (reverse curvature): Mn/Mm = -1.000, 34 - 12 x (-1) = 46.0;
        // beta_m = 0.200 is for the stability checks, the end section's
        // capacity Mmax = 1635.68 x 0.200 = 327.14 kN m (without beta_m).
        Case{.what = "418 Mn of -99999.99 kN m",
             .code = 418,
             .script = "set 1015 10\nset 1019 99999.99\nset 1021 -99999.99",
             .result = {" βm=0.6+0.4×Mn/Mm=0.6+0.4×(-99999.99)/ 99999.99=0.200"},
             .status = "Mmax=327.14kN·m＜Mm=99999.99kN·m,还需要加固！",
             .book = {R"($M_n/M_m=-99999.99/99999.99=-1.000$\\[9pt])",
                      R"($34-12M_n/M_m=  46.0$,\ 所以$l_c/i\leq34-12M_n/M_m$\\[9pt])"}}));

}  // namespace
