// Columns and walls in shear under axial tension. The tension takes 0.2 N
// from the capacity (GB50010-2010 6.3.14, static; 11.4.8, seismic); once the
// concrete term and the tension together fall below zero, the capacity is the
// stirrups' term alone, with the line that says so, and a strengthening
// carries the design shear less that capacity. Stirrups short of the clauses'
// 0.36 ft b h0 are named; their term is still all that is taken. Where no
// stirrups leave a capacity of zero or less, the calculation stops without
// naming one. Each case starts from the type's defaults with the fields of
// the case typed over it; the numbers are worked out by hand in the comments
// (forces in N unless kN is named).
#include <gtest/gtest.h>

#include "e2e/e2e_support.h"
#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class ShearUnderTension : public ::testing::TestWithParam<Case> {};

TEST_P(ShearUnderTension, TheStirrupsTermBoundsTheCapacity) {
  qov::e2e::expect_printable(GetParam(), "e2e-shear-under-tension");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShearUnderTension,
    ::testing::Values(
        // 509, static, b 6631, h 400, a 390 (h10 = 10), C18 (ft = 0.91 +
        // 0.6 x 0.19 = 1.024), stirrups d 6 (Asv = 2 x 28.3 = 56.6) at 140,
        // Hn 3000, N = -21123.99 kN, no fibre:
        //   lambda = 3000/(2 x 10) = 150, taken 3;
        //   Vc = 1.75/4 x 1.024 x 6631 x 10 = 29707.9; Vn = -0.2 x 21123990 = -4224798;
        //   Vs = 270 x 56.6 x 10/140 = 1091.6;
        //   Vc + Vn + Vs = -4193998.5 < Vs: Vcal = Vs = 1.09 kN
        //   (0.36 ft b h10 = 0.36 x 1.024 x 6631 x 10 = 24444.5 > Vs: named);
        //   [V1] = 0.25 x 8.64 x 6631 x 10 = 143.2 kN; Vu = 1.09 kN + Vcf 0.
        Case{.what = "509 tension of 21124 kN on a column of h10 = 10",
             .code = 509,
             .script = "check 1060 0\nchoose 1051 6\nchoose 1037 6\nset 1007 -21123.99\nset 1042 390\n"
                       "set 1086 6631",
             .result = {" Vc=    29.71kN, Vn= -4224.80kN, Vs=     1.09kN, Vcal=Vc+Vn+Vs=    29.71+(-4224.80)+     1.09= -4194.00kN",
                        " Vcal＜Fyv×Asv/s×h10, 按GB50010-2010第6.3.14条取Vcal=Fyv×Asv/s×h10=     1.09kN",
                        " Fyv×Asv/s×h10=     1.09kN＜0.36Ft×b×h10=    24.44kN, 箍筋不满足GB50010-2010第6.3.14条的要求",
                        " Vu0取[V1]和计算值Vcal的较小者，即Vu0=     1.09kN",
                        " Vu=Vu0+Vcf=     1.09+     0.00=       1.09kN"},
             .status = "碳纤维加固梁的受剪承载力Vu=1.09 kN",
             .book = {R"(\indent$= -4194.00kN$\\[9pt])",
                      R"($V_{cal}<f_{yv}\frac{A_{sv}}{s}h_{10}$,\ 按GB50010-2010第6.3.14条取$V_{cal}=f_{yv}\frac{A_{sv}}{s}h_{10}=     1.09kN$\\[9pt])",
                      R"($f_{yv}\frac{A_{sv}}{s}h_{10}=     1.09kN<0.36f_tb_1h_{10}=    24.44kN$,\ 箍筋不满足GB50010-2010第6.3.14条的要求\\[9pt])",
                      R"($V_{u0}$取$[V_1]$和计算值$V_{cal}$的较小者，即$V_{u0}=     1.09kN$\\[9pt])"}},
        // 411, static, b 9999, h 500, a 40 (h10 = 460), C20 (ft 1.10), stirrups
        // d 6 at 100 (Asv 56.6), Hn 3000, Q460 strips (fay 410) 14 x 40,
        // V = 10000.00 kN, N = -99999.99 kN:
        //   lambda = 3000/920 = 3.26, taken 3;
        //   Vc = 1.75/4 x 1.10 x 9999 x 460 = 2213528.6; Vn = -0.2 x 99999990 = -19999998;
        //   Vs = 270 x 56.6 x 460/100 = 70297.2;
        //   Vc + Vn + Vs = -17716172 < Vs: Vcal = Vs = 70.30 kN
        //   (0.36 x 1.10 x 9999 x 460 = 1821417.8 > Vs: named);
        //   Vu = 70.30 kN; Va = 10000.00 - 70.30 = 9929.70 kN (not V plus the
        //   17716 kN of a negative capacity);
        //   Aa/sa = 9929702/(0.9 x 410 x 500) = 53.820; sa = 2 x 14 x 40/53.820 = 20.8.
        Case{.what = "411 tension of 100000 kN",
             .code = 411,
             .script = "choose 1053 7\nchoose 1037 5\nchoose 1039 1\nset 1086 9999\nset 1015 9999.999\n"
                       "set 1007 -99999.99",
             .result = {" Vc=  2213.53kN, Vn=-20000.00kN, Vs=    70.30kN, Vcal=Vc+Vn+Vs=  2213.53+(-20000.00)+    70.30=-17716.17kN",
                        " Vcal＜Fyv×Asv/s×h10, 按GB50010-2010第6.3.14条取Vcal=Fyv×Asv/s×h10=    70.30kN",
                        " Fyv×Asv/s×h10=    70.30kN＜0.36Ft×b×h10=  1821.42kN, 箍筋不满足GB50010-2010第6.3.14条的要求",
                        " Vu0取[V1]和计算值Vcal的较小者，即Vu0=    70.30kN",
                        " Va=V-Vu0= 10000.00-    70.30=  9929.70kN",
                        " Aa/sa=Va/(0.9×Fay×h)=   9929702./(0.9×410.× 500)=53.820mm"},
             .status = "扁钢缀板承担Va=9929.70kN, 缀板用量Aa/s=53.820mm,缀板s=  20.8mm",
             .book = {R"($V_a=V-V_{u0}= 10000.00-    70.30=  9929.70kN$\\[9pt])"},
             .absent = "--"},
        // 412, the column of the 411 case with strips at S = 100:
        //   Vu = 70.30 kN as there; Va = 0.9 x 410 x 2 x 14 x 40 x 500/100 = 2066400;
        //   Vu = 70.30 + 2066.40 = 2136.70 kN < [V1] = 0.25 x 9.6 x 9999 x 460 = 11038.9 kN.
        Case{.what = "412 tension of 100000 kN",
             .code = 412,
             .script = "choose 1053 7\nchoose 1037 5\nchoose 1039 1\nset 1086 9999\nset 1015 100\n"
                       "set 1007 -99999.99",
             .result = {" Vcal＜Fyv×Asv/s×h10, 按GB50010-2010第6.3.14条取Vcal=Fyv×Asv/s×h10=    70.30kN",
                        " Vu0取[V1]和计算值Vcal的较小者，即Vu0=    70.30kN",
                        " Va=0.9Fay×h×Aa/sa=0.9×410.×2×14× 40× 500/ 100.0=  2066.40kN",
                        " Vu=Vu0+Va=  70.30+2066.40=  2136.70kN"},
             .status = "扁钢缀板加固柱的受剪承载力Vu=2136.70 kN",
             .book = {R"($V_u=V_{u0}+V_a=  70.30+2066.40=  2136.70kN$\\[9pt])"}},
        // 508, static, b 9999, h 400, a 40 (h10 = 360), C18 (ft 1.024), stirrups
        // d 6 at 100, Hn 3000, carbon sheet (ff 2300, half 1150), V = 5600 kN,
        // N = -99999.99 kN:
        //   lambda = 3000/720 = 4.17, taken 3;
        //   Vc = 1.75/4 x 1.024 x 9999 x 360 = 1612638.7; Vn = -19999998;
        //   Vs = 270 x 56.6 x 360/100 = 55015.2;
        //   Vc + Vn + Vs = -18332344 < Vs: Vcal = Vs = 55.02 kN
        //   (0.36 x 1.024 x 9999 x 360 = 1326971.3 > Vs: named);
        //   Vcf = 5600.00 - 55.02 = 5544.98 kN;
        //   Af/sf = 5544985/(0.95 x 1150 x 400) = 12.689 mm.
        Case{.what = "508 tension of 100000 kN",
             .code = 508,
             .script = "check 1060 0\nset 1086 9999\nset 1015 5600\nset 1007 -99999.99",
             .result = {" Vc=  1612.64kN, Vn=-20000.00kN, Vs=    55.02kN, Vcal=Vc+Vn+Vs=  1612.64+(-20000.00)+    55.02=-18332.34kN",
                        " Vcal＜Fyv×Asv/s×h10, 按GB50010-2010第6.3.14条取Vcal=Fyv×Asv/s×h10=    55.02kN",
                        " Fyv×Asv/s×h10=    55.02kN＜0.36Ft×b×h10=  1326.97kN, 箍筋不满足GB50010-2010第6.3.14条的要求",
                        " Vu0取[V1]和计算值Vcal的较小者，即Vu0=    55.02kN",
                        " Vcf=V-Vu0=  5600.00-    55.02=  5544.98kN",
                        " Af/sf=Vcf/(ψvc×Ff×h)=   5544985./(0.950×1150.× 400)=         12.689mm"},
             .status = "碳纤维承担剪力Vcf=5544.98kN, 碳纤维布用量Af/sf=12.689mm",
             .absent = "--"},
        // 412, seismic, C-class building, the defaults (400 x 500, a 40, C20,
        // d 6 at 100, Q235 strips 4 x 40 at S = 100) under N = -2000 kN:
        //   Vc = 1.05/4 x 1.10 x 400 x 460 = 53130; Vn = -400000; Vs = 70297.2;
        //   (Vc + Vn + Vs)/0.85 = -325379.8 < Vs/0.85 = 82702.6: Vcal = 82.70 kN
        //   (0.36 x 1.10 x 400 x 460 = 72864 > Vs: named, 11.4.8);
        //   [V1] = 0.20 x 9.6 x 400 x 460/0.85 = 415.62 kN;
        //   Va = 0.7 x 215 x 2 x 4 x 40 x 500/100 = 240800, divided by the same
        //   gamma_Ra as the column's share: Vu = 82.70 + 240.80/0.85 = 366.00 kN.
        Case{.what = "412 seismic, tension of 2000 kN",
             .code = 412,
             .script = "check 1060 1\nchoose 1040 3\nset 1015 100\nset 1007 -2000",
             .result = {" Vc=    53.13kN, Vn=  -400.00kN, Vs=    70.30kN, γRE=0.85, Vcal=(Vc+Vn+Vs)/γRE=(    53.13+(-400.00)+    70.30)/0.85=  -325.38kN",
                        " Vcal＜Fyv×Asv/s×h10/γRE, 按GB50010-2010第11.4.8条取Vcal=Fyv×Asv/s×h10/γRE=    82.70kN",
                        " Fyv×Asv/s×h10=    70.30kN＜0.36Ft×b×h10=    72.86kN, 箍筋不满足GB50010-2010第11.4.8条的要求",
                        " Vu0取[V1]和计算值Vcal的较小者，即Vu0=    82.70kN",
                        " Vu=Vu0+Va/γRa=  82.70+ 240.80/0.8500=   366.00kN"},
             .status = "扁钢缀板加固柱的受剪承载力Vu=366.00 kN",
             .book = {R"($V_{cal}<\frac{1}{\gamma_{RE}}f_{yv}\frac{A_{sv}}{s}h_{10}$,\ 按GB50010-2010第11.4.8条取$V_{cal}=\frac{1}{0.85}f_{yv}\frac{A_{sv}}{s}h_{10}=    82.70kN$\\[9pt])"}},
        // 509, seismic appraisal of a B-class building (older-code fc = 9.0 for
        // C18, gamma_Ra 0.85), the defaults (400 x 400, a 40, d 6 at 100),
        // Af/sf = 0.5, N = -2000 kN:
        //   Vc = 0.16 x 9.0 x 400 x 360/4.5 = 46080; Vn = -0.16 x 2000000 = -320000;
        //   Vs = 55015.2; (Vc + Vn + Vs)/0.85 = -257535.1 < Vs/0.85 = 64723.8:
        //   Vcal = 64.72 kN (no ft: no least term);
        //   Vcf = 0.5 x 0.95 x 1150 x 400 = 218500, divided by the same gamma_Ra:
        //   Vu = 64.72 + 218.50/0.85 = 321.78 kN > [Vy] = 0.2 x 9.0 x 400 x 360/0.85
        //   = 304.94 kN, which is taken.
        Case{.what = "509 B-class appraisal, tension of 2000 kN",
             .code = 509,
             .script = "check 1060 1\nchoose 1040 2\nset 1015 0.5\nset 1007 -2000",
             .result = {" Vc=    46.08kN, Vn=  -320.00kN, Vs=    55.02kN, γRa= 0.8500, Vcal=(Vc+Vn+Vs)/γRa=(    46.08+(-320.00)+    55.02)/ 0.8500=  -257.54kN",
                        " Vcal＜Fyv×Asv/s×h0/γRa, 参照GB50010-2010第11.4.8条取Vcal=Fyv×Asv/s×h0/γRa=    64.72kN",
                        " Vu0取[Vy]和计算值Vcal的较小者，即Vu0=    64.72kN",
                        " Vu=Vu0+Vcf/γRa=    64.72+   218.50/0.8500=     321.78kN"},
             .status = "碳纤维加固梁的受剪承载力Vu=304.94 kN",
             .book = {R"($V_{cal}<\frac{1}{\gamma_{Ra}}f_{yv}\frac{A_{sv}}{s}h_0$,\ 参照GB50010-2010第11.4.8条取$V_{cal}=\frac{1}{0.8500}f_{yv}\frac{A_{sv}}{s}h_0=    64.72kN$\\[9pt])"},
             .absent = "箍筋不满足"},
        // 412, the defaults under N = -100 kN: the concrete term outlasts the
        // tension and nothing is bounded:
        //   Vc = 1.75/4 x 1.10 x 400 x 460 = 88550; Vn = -20000; Vs = 70297.2;
        //   Vcal = 138847.2 > Vs.
        Case{.what = "412 tension of 100 kN, no bound",
             .code = 412,
             .script = "set 1007 -100",
             .result = {" Vc=    88.55kN, Vn=   -20.00kN, Vs=    70.30kN, Vcal=Vc+Vn+Vs=    88.55+(-20.00)+    70.30=   138.85kN",
                        " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   138.85kN"},
             .status = "扁钢缀板加固柱的受剪承载力Vu=293.65 kN",
             .absent = "第6.3.14条"},
        // 1205, B-class building, 600 x 600, a 40 (h0 560), older-code C20
        // (fc 10.0), Hn 1000 (lambda 0.89, taken 1), stirrups of two 6 mm legs
        // (Asv 56.6) at 200, fyv 210 (a column without legs is refused by
        // its dialog), N = -2000 kN:
        //   Vc = 0.2 x 10 x 600 x 560/2.5 = 268800; Vn = 0.2 x 2000000 = 400000;
        //   Vs = 1.25 x 210 x 56.6 x 560/200 = 41601;
        //   Vcal = 268.80 - 400.00 + 41.60 = -89.60 kN: the stirrups' term is
        //   taken, Vu = 41.60 kN; seismic VcE = 0.16 x 10 x 600 x 560/2.5 =
        //   215040, VsE = 210 x 56.6 x 560/200 = 33280.8,
        //   VcalE = (215.04 - 400.00 + 33.28)/0.85 = -178.45 kN: taken
        //   33.28/0.85 = 39.15 kN.
        Case{.what = "1205 tension of 2000 kN, the stirrups' term taken",
             .code = 1205,
             .script = "choose 1035 8\nchoose 1036 1\nset 1057 2\nset 1086 200\nset 1059 1000\n"
                       "set 1015 -2000\nchoose 1040 2",
             .result = {" Vcal=Vc-Vn+Vs=   268.80-   400.00+    41.60=   -89.60kN",
                        " 公式右端小于1.25FyvAsvh0/s=    41.60kN, 取此值做为抗力值",
                        " Vu取[V]和计算值Vcal的较小者，即Vu=    41.60kN",
                        " VcalE=(VcE-VnE+VsE)/γRa=(   215.04-   400.00+    33.28)/0.8500=  -178.45kN",
                        " 公式右端小于FyvAsvh0/(s×γRa)=    39.15kN, 取此值做为抗力值",
                        " Vu取[Vy]和计算值VcalE的较小者，即Vu=    39.15kN"},
             .status = "静载下Vu=41.60, 地震下Vu=39.15kN",
             .absent = "错误！"},
        // 1205, the same with N = -1300 kN: without earthquake action
        //   Vcal = 268.80 - 260.00 + 41.60 = 50.40 kN, above the stirrups' term;
        // with it VcalE = (215.04 - 260.00 + 33.28)/0.85 = -13.74 kN: 39.15 kN.
        Case{.what = "1205 tension of 1300 kN, the seismic capacity the stirrups' term",
             .code = 1205,
             .script = "choose 1035 8\nchoose 1036 1\nset 1057 2\nset 1086 200\nset 1059 1000\n"
                       "set 1015 -1300\nchoose 1040 2",
             .result = {" Vcal=Vc-Vn+Vs=   268.80-   260.00+    41.60=    50.40kN",
                        " Vu取[V]和计算值Vcal的较小者，即Vu=    50.40kN",
                        " VcalE=(VcE-VnE+VsE)/γRa=(   215.04-   260.00+    33.28)/0.8500=   -13.74kN",
                        " 公式右端小于FyvAsvh0/(s×γRa)=    39.15kN, 取此值做为抗力值",
                        " Vu取[Vy]和计算值VcalE的较小者，即Vu=    39.15kN"},
             .status = "静载下Vu=50.40, 地震下Vu=39.15kN"},
        // 118, static, the defaults (web 200, wall 3000, hw0 2900, C25 ft 1.27
        // both, bars 2 x d 6 at 200 existing, 1 x d 6 at 200 new, fy 270,
        // layer 100, lambda taken 1.5) under N = -9999.99 kN, V = 500 kN:
        //   N1 = 11.9 x 100 x 9999.99/(11.9 x 200 + 11.9 x 100) = 3333.33 kN;
        //   Vc1 = (0.35 x 1.27 x 100 x 2900 - 0.13 x 3333330 x 1)/(1.5 - 0.5) = -304428;
        //   Vs1 = 0.9 x 270 x 28.3 x 2900/200 = 99715: Vu1 = Vs1 = 99.72 kN
        //   (not -204.71, which left the thickened wall weaker than the old);
        //   Vu0 = Vs0 = 270 x 56.6 x 2900/200 = 221589 (its own floor);
        //   Vu = 221.59 + 99.72 = 321.30 kN < V.
        Case{.what = "118 new layer under tension of 10000 kN",
             .code = 118,
             .script = "set 1015 -9999.99",
             .result = {" Vw1的混凝土项＜0, 按GB50010-2010第6.3.22条取Vw1=αs×Fyh1×Ash1×hw0/s1=    99.72kN",
                        " Vw0=   221.59kN, Vw1=    99.72kN, Vu=Vw0+Vw1=   221.59+    99.72=   321.30kN"},
             .status = "剪力墙受剪承载力=321.30kN＜V=500.00kN，加固后仍不满足要求！",
             .book = {R"($=    -304428.+      99715.$\ 取\ $V_{w1}=      99715.=    99.72kN$\\[9pt])",
                      R"($V_u=V_{w0}+V_{w1}=   221.59+    99.72=   321.30kN$\\[9pt])"}}));

}  // namespace
