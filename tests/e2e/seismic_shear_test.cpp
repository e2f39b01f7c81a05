// The seismic shear of a strengthened member, end to end: the existing part
// and the added part (sheet, strips, mesh, hoops, jacket) make one capacity,
// divided once by one gamma_Ra, the same in a design type and its check type
// (GB50011-2010 5.4.2; basis/seismic_shear.h). Each case is a member an
// engineer meets, entered as a user would; the numbers are worked out by hand
// in the comments, and every book is typeset.
#include <gtest/gtest.h>

#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class SeismicShear : public ::testing::TestWithParam<Case> {};

TEST_P(SeismicShear, OneCapacityDividedOnce) { qov::e2e::expect_printable(GetParam(), "e2e-seismic-shear"); }

// A class-A beam strengthened with bonded strips (407 design, 408 check).
// b 250, h 600, a 40 (h0 560), C30 (older-code fc 15.0), HPB300 stirrups 2 x
// 8 mm at 200 (Asv 100.6), U-hoops anchored by adhesive (psi_vb 0.92), Q235
// strips 4 x 60 (fsp 215) over h_sp 500, L/h > 2.5; gamma_Ra = 0.85 x 0.85
// = 0.7225.
#define kStripBeam                                                                               \
  "set 1089 250\nset 1090 600\nset 1120 0\nset 1042 40\nchoose 1039 2\nchoose 1035 18\n"         \
  "choose 1036 2\nchoose 1037 1\nchoose 1052 3\nset 1059 2\nset 1119 200\nset 1086 500\n"        \
  "choose 1053 1\nchoose 1054 5\ncheck 1103 1\nchoose 1040 1\ncheck 1069 1\n"

// A column 400 x 400, a 40 (h10 360), C25, HPB300 stirrups 2 x 8 mm at 200,
// Hn 3000, N 1200 kN, jacketed to 600 x 600 in C30 with HPB300 stirrups,
// dN 300 kN; seismic, class C (gamma_Ra 0.85, alpha_s 0.85):
//   Vu0E = (1.05/4 x 1.27 x 400 x 360 + 0.056 x 571200 + 48892)/0.85
//        = (48006 + 31987 + 48892)/0.85 = 151.63 kN
//   jacket concrete 1.05/3.679 x 0.7 x 1.43 x 200000 = 57145 (lambda2 2.679);
//   0.056 dN = 16800
#define kSeismicJacket                                                                           \
  "set 1089 400\nset 1119 400\nset 1090 600\nset 1120 600\nset 1057 40\nset 1059 40\n"           \
  "set 1042 3000\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\nchoose 1052 2\nchoose 1054 3\n"  \
  "set 1086 2\nchoose 1074 12\nset 1017 1200\nset 1019 300\ncheck 1060 1\nchoose 1040 3\n"

INSTANTIATE_TEST_SUITE_P(
    Cases, SeismicShear,
    ::testing::Values(
        // 505, class C, a frame beam 250 x 600, a 35 (h0 565), C30, HPB300
        // 2 x 8 mm at 200; CFRP sheet grade I (ff' = 0.28 x 2300 = 644),
        // U-wraps anchored by adhesive or plates (psi_vb 0.88), hf 600,
        // V = 350 kN. Vcs = 84.83 + 76.73 = 161.56 kN, Vb0 = 161.56/0.85
        // = 190.08 kN. The sheet's share is divided as Vcs is:
        //   0.85 V <= Vcs + Vbf: Vbf = 0.85 x (350 - 190.08) = 135.93 kN
        //   Af/sf = 135933/(0.88 x 644 x 600) = 0.400 mm (0.470 with the
        //   sheet's share left undivided).
        Case{.what = "505 sheet share divided by gamma_Ra",
             .code = 505,
             .script = "set 1057 250\nset 1089 600\nset 1042 35\nset 1119 0\nchoose 1035 14\n"
                       "choose 1036 2\nchoose 1039 1\nradio 1111\nchoose 1052 2\nchoose 1054 3\n"
                       "choose 1074 12\nset 1086 2\ncheck 1060 0\ncheck 1103 1\ncheck 1069 1\n"
                       "choose 1040 3\ncheck 1070 1\nset 1007 350",
             .result = {" Vbf=γRa×(V-Vb0)=0.8500×(   350.00-   190.08)=   135.93kN",
                        " Af/Sf=Vbf/(ψvb×Ff×hf)=  135933./(0.88× 644.× 600)=0.400mm"},
             .status = "V≤[V]=475.3kN;纤维布用量Af/Sf=0.400mm",
             .book = {R"($V_{bf}=\gamma_{Ra}(V-V_{b0})=0.8500\times(   350.00-   190.08)=   135.93kN$\\[9pt])"}},
        // 407 with the strip beam, V = 400 kN:
        //   Vb0 = (0.056 x 15.0 x 250 x 560 + 1.2 x 270 x 100.6 x 560/200)/0.7225
        //       = 289.09 kN
        //   Vb,sp = 0.7225 x (400000 - 289085) = 80136 N
        //   Asp/ssp = 80136/(0.8 x 215 x 0.92 x 500) = 1.013 mm; sa = 480/1.0128 = 473.9 mm,
        //   held to the beam's largest stirrup spacing (GB50010-2010 table
        //   9.2.9: h 600, V 400 > 0.7 x 1.50 x 250 x 560 = 147.00 kN: 250 mm;
        //   the existing C30 of the class A building at the older code's ft
        //   1.50 as its fc 15.0, not today's 1.43)
        Case{.what = "407 class A strips designed with gamma_Ra",
             .code = 407,
             .script = kStripBeam "set 1015 400",
             .result = {" =   80136./(0.8×215.× 0.92× 500)=       1.013mm",
                        " 扁钢间距Sa=0.8ψvb×Fsp×Asp×Hsp/Vbsp=0.8× 0.92×215.×  480.× 500/   80136.= 473.9mm",
                        " sa>smax=250mm(GB50010-2010表9.2.9构造要求, h= 600mm, V>0.7ftbh0=   147.00kN), 取sa= 250.0mm"},
             .status = "Vcs=289.1kN,扁钢间距s=  250.0mm,且满足剪压比要求"},
        // 408 with the spacing 407's formula gave (before the detailing
        // limit): Va = 0.92 x 0.8 x 215 x 480 x 500/473.9
        //   = 80.14 kN, divided by the same 0.7225:
        //   Vu = 289.09 + 80.14/0.7225 = 400.00 kN (383.37 with a fixed 0.85).
        // 473.9 mm is beyond both rows of table 9.2.9 (h 600: 350 where V <=
        // 0.7 ft b h0 = 147.00 kN, 250 above): the check says so.
        Case{.what = "408 class A strips checked with gamma_Ra",
             .code = 408,
             .script = kStripBeam "set 1015 473.9",
             .result = {" Vu=Vb0+Va/γRa= 289.09+  80.14/0.7225=   400.00kN",
                        " sa= 473.9mm>smax=350mm(GB50010-2010表9.2.9构造要求, h= 600mm), 不满足构造要求"},
             .status = "扁钢缀板加固梁的受剪承载力Vu=400.00 kN, 但扁钢间距sa>smax=350mm, 不满足构造要求",
             .book = {R"($V_u=V_{b0}+V_a/\gamma_{Ra}= 289.09+  80.14/0.7225=   400.00kN$\\[9pt])"}},
        // 407 with the strip beam, V = 520 kN: the existing beam by the same
        // appraisal forms, whose limit governs:
        //   [V] = 0.2 x 15.0 x 250 x 560/0.7225 = 581.31 kN, Vb0 = 289.09 kN,
        //   Vu0 = min(289.09, 581.31) = 289.09 < 520 (it showed first the
        //   GB50010 form 0.20 x 14.3 x 250 x 560/0.85 = 471.06 kN, 19 % low,
        //   as the section limit, and Vu0 = 188.40)
        //   Vb,sp = 0.7225 x (520000 - 289086) = 166836 N
        //   Asp/ssp = 166836/(0.8 x 215 x 0.92 x 500) = 2.109 mm; sa = 480/2.109 = 227.6 mm
        Case{.what = "407 class A: the limit that governs",
             .code = 407,
             .script = kStripBeam "set 1015 520",
             .result = {" h0=  560.; h0/b=   2.24; 跨高比＞2.5; [V]=0.2fcbh0/0.7225=    581.3 kN",
                        " Vu0取Vb0和[V]的较小值，Vu0=      289.09kN",
                        " 扁钢间距Sa=0.8ψvb×Fsp×Asp×Hsp/Vbsp=0.8× 0.92×215.×  480.× 500/  166836.= 227.6mm"},
             .status = "Vcs=289.1kN,扁钢间距s=  227.6mm,且满足剪压比要求",
             .book = {R"(混凝土、箍筋承担的剪力与剪压比限值同原构件：$V_{b0}=   289.09kN,\ [V]=   581.31kN$\\[9pt])"},
             .absent = "471.06"},
        // 508, static: a 500 x 500 short column, a 40 (h0 460), Hn 1120,
        // C30, HPB300 2 x 8 mm at 200, N 2145 kN, V 600 kN, CFRP sheet I
        // (ff' = 0.5 x 2300 = 1150).
        //   lambda = 1120/(2 x 460) = 1.217; n = 2145000/(14.3 x 500 x 500) = 0.600
        //   psi_vc (GB50367-2013 table 10.5.2, linear in lambda and n):
        //     lambda <= 1: 0.54 - 0.5 x 0.20 = 0.44; lambda >= 3: 0.72 - 0.5 x 0.10 = 0.67
        //     0.44 + 0.217/2 x 0.23 = 0.465 (the band row of lambda 1.2 .. 1.8
        //     gave 0.4975)
        //   Vcf = 600 - 397.12 = 202.88 kN; Af/sf = 202879/(0.465 x 1150 x 500) = 0.759 mm
        Case{.what = "508 psi_vc interpolated in lambda and n",
             .code = 508,
             .script = "set 1086 500\nset 1089 500\nset 1042 40\nchoose 1035 14\nchoose 1039 3\n"
                       "choose 1036 2\nchoose 1051 1\nset 1057 2\nchoose 1037 12\nset 1059 1120\n"
                       "set 1007 2145\nset 1015 600",
             .result = {" 查GB50367-2013表10.5.2，按λ1=1.22, n=0.600线性插值得ψvc=0.465",
                        " Af/sf=Vcf/(ψvc×Ff×h)=    202879./(0.465×1150.× 500)=          0.759mm"},
             .status = "碳纤维承担剪力Vcf=202.88kN, 碳纤维布用量Af/sf=0.759mm",
             .book = {R"(查GB50367-2013表10.5.2，按$\lambda_1=1.22,\ n=0.600$线性插值得$\psi_{vc}=0.465$\\[9pt])"}},
        // 113 for V = 450 kN: the jacket carries 0.85 x (450 - 151.63) = 253.61 kN;
        // N = 1200 kN is beyond 0.3 fc1 A0 = 0.3 x 11.9 x 400 x 400 = 571.2 kN
        // of the existing column, so the increment dN counts nothing (it
        // counted 0.056 x 300000 = 16800):
        //   Asv2/s2 = (253615 - 57145)/(0.85 x 270 x 560) = 196470/128520
        //           = 1.529 mm2/mm
        Case{.what = "113 seismic jacket on the existing column's Vu0E",
             .code = 113,
             .script = kSeismicJacket "set 1021 450",
             .status = "混凝土围套加固柱须配置箍筋Asv2/s2=1.529mm"},
        // 114 with that rounded up to phi14 @200 (2 x 153.9/200 = 1.539):
        //   Vcz = (57145 + 0.85 x 270 x 307.8 x 560/200 + 0)/0.85
        //       = (57145 + 197793)/0.85 = 299.93 kN, divided as Vu0E is
        //   Vu = 151.626 + 299.927 = 451.55 kN = 450 + (1.539 - 1.529) x 128520/0.85
        //   (the rounding).
        Case{.what = "114 seismic check of 113's jacket",
             .code = 114,
             .script = kSeismicJacket "choose 1061 6\nchoose 1076 12",
             .result = {" 原柱部分取原柱的受剪承载力Vu1=Vu0=   151.63kN",
                        " VczE=[1/γRa]×[1.05/(λ+1)]×αc×Ft2×Ac+αs×Fyv2×h20×Asv2/s2+0.056△N= 299.93kN, αc=0.7, αs=0.85",
                        " 加固后柱的受剪承载力取[V]和Vcal2E的较小值Vu=   451.55kN"},
             .status = "增截面柱加固柱的Vu=451.55kN"}));

}  // namespace
