// A number that prints as zero carries no minus sign, in the result file,
// the book and the status line: an axial force or a shear typed as "-0", a
// relative depth of -0.0004 that F5.3 prints as zero. Each case starts from
// the type's defaults with the fields of the case typed over it; the numbers
// are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class SignedZero : public ::testing::TestWithParam<Case> {};

TEST_P(SignedZero, PrintsWithoutMinus) { qov::e2e::expect_printable(GetParam(), "e2e-signed-zero"); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SignedZero,
    ::testing::Values(
        // 113 (defaults: column 400 x 500, a 40, h0 460, C18 fc 8.64,
        // ft 1.024, stirrups 270 of 2 x 28.3 mm2 at 100, Hn 3000) with
        // N and V typed as "-0": the axial ratio N/(fc A) = -0 / ... and the
        // axial term 0.07 N are negative zeros, and print as zero:
        //   [V1] = 0.25 x 8.64 x 400 x 460 = 397440.0 N,
        //   lambda = 0.5 x 3000 / 460 = 3.26 > 3, taken 3:
        //   Vc = 1.75 / (3 + 1) x 1.024 x 400 x 460 = 0.4375 x 188416.0 = 82.43 kN,
        //   Vs = 270 x 56.6 / 100 x 460 = 70.30 kN,
        //   Vcal = 82.43 + 0.00 + 70.30 = 152.73 kN >= V = 0: no strengthening.
        Case{.what = "113 N and V of -0",
             .code = 113,
             .script = "set 1017 -0\nset 1021 -0",
             .result = {" 轴向压力N=     0.00kN; 箍筋间距s=100mm",
                        " 轴压比n= 0.000 柱截面x,y方向尺寸= 400mm; 500mm; a= 40mm",
                        " N/(FcA)= 0.000; Ft×b×h10y=       188416.0",
                        " Vc=    82.43kN, Vn=     0.00kN, Vs=    70.30kN, Vcal=Vc+Vn+Vs=    82.43+     0.00+    70.30=   152.73kN",
                        " 原柱受剪承载力Vu0=      152.73kN≥V=     0.00kN,不必加固！"},
             .status = "Vu0=152.73kN≥V=0.00kN,不必加固！",
             .book = {R"(\hspace{4em}剪力设计值$V=   0.00kN$\\)", R"(\hspace{4em}轴向压力$N=     0.00kN$\\)",
                      R"(原柱受剪承载力$V_{u0}=      152.73kN\geq V=     0.00kN,$不必加固！\\)"},
             .absent = "-0.0"},
        // 515 (defaults: column 400 x 500, a 40, h0 460, C22 fc 10.52,
        // bars 270, As = A's = 1000, xi_b 0.576) with N typed as "-0":
        //   Nb = 1.00 x 10.52 x 400 x 460 x 0.576 + 270 x (1000 - 1000)
        //      = 1114951 N = 1115.0 kN >= N = 0: large eccentricity, which
        //   the method does not strengthen.
        Case{.what = "515 N of -0",
             .code = 515,
             .script = "set 1007 -0",
             .result = {" 轴向压力N=     0.00kN", " Nb=  1115.0 kN", " N≤Nb, 原柱是大偏心受压，不能用此法加固。"},
             .status = "N≤Nb, 原柱是大偏心受压，不能用此法加固。",
             .book = {R"(\>轴向压力$N=     0.00kN$\\)"},
             .absent = "-0.0"},
        // 1204, C30 (fcm 16.5), bars 290, As = A's = 1000, b 400, h 500,
        // a 40, N 1 kN, M 100 kN m: e0 = 100000 mm, large eccentric tension,
        //   e = 100000 - 250 + 40 = 99790.0, e' = 100000 + 250 - 40 = 100210.0,
        //   k = 1 + 99790 / 460 = 217.93,
        //   2 (290 x 1000 x 99790 - 290 x 1000 x 100210) / (16.5 x 400 x 460^2)
        //     = -243.6e6 / 1396.56e6 = -0.17443,
        //   xi = k - sqrt(k^2 + 0.17443) = -0.17443 / (2k) = -0.0004: a root
        //   below zero, said as the branch xi < 2a'/h0 = 80/460 = 0.174 it
        //   leads to (neither "-.000" nor a zero it is not);
        //   Nu = 290 x 1000 x (460 - 40) / 100210 = 1215 N = 1.22 kN > N.
        Case{.what = "1204 xi of -0.0004",
             .code = 1204,
             .script = "choose 1035 14\nset 1015 1\nset 1021 100\nset 1017 1000\nset 1019 1000",
             .result = {" e0=100000.0 mm; e=99790.0 mm; e\"=100210.0 mm,ξ<2a\"/h0=0.174",
                        " 大偏心受拉e0=100000.0 mm; Nu=   1.22kN, 满足强度要求。"},
             .status = "大偏心受拉e0=100000.0 mm; Nu=1.22kN,满足要求。",
             .book = {R"(\indent$<\frac{2a^,_s}{h_0}=\frac{2\times 40}{ 460}=  0.174$\\[9pt])",
                      R"($N_u=\frac{f_yA_s(h_0-a^,_s)}{e^,}=\frac{290.\times 1000.0\times( 460- 40)}{100210.0}=    1.22kN$\\[9pt])"},
             .absent = "-.0"}));

}  // namespace
