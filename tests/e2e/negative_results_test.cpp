// Accepted input never presents a capacity below zero as the result: where
// the design code bounds a term, the bound is applied with a record that says
// so; geometry no section can have is refused at "计算"; a capacity of zero
// or less from possible input stops the calculation naming it. Each case
// starts from the type's defaults or the fill fuzzer's seed of it (a
// calculated case) with the fields of the case typed over it; the numbers
// are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/printable_case.h"

namespace {

using Case = qov::e2e::PrintableCase;

class NegativeResults : public ::testing::TestWithParam<Case> {};

TEST_P(NegativeResults, BoundRefusedOrStopped) { qov::e2e::expect_printable(GetParam(), "e2e-negative-results"); }

INSTANTIATE_TEST_SUITE_P(
    Cases, NegativeResults,
    ::testing::Values(
        // 118 (defaults: wall hw 3000, hw0 2900, no flanges, C25 existing
        // fc0 11.9 ft0 1.27, two 6 mm bars (56.6 mm2) at 200, V 500 kN,
        // lambda 1.5; new layer t 100 of C40, fc1 19.1 ft1 1.71, one 6 mm
        // bar (28.3 mm2) at 200, bars 270) with bw 82 and N = -9999.99 kN:
        //   A = Aw = (82 + 100) x 3000 = 546000 mm2,
        //   N0 = 11.9 x 82 x 9999.99 / (11.9 x 82 + 19.1 x 100) = -3381.38 kN,
        //   N1 = 19.1 x 100 x 9999.99 / 2885.8 = -6618.61 kN;
        //   Vc0 = 0.5 x 1.27 x 82 x 2900 - 0.13 x 3381381 = -288577 N < 0,
        //     Vu0 = Vs0 = 270 x 56.6 / 200 x 2900 = 221589 N (JGJ3-2010 7.2.11);
        //   Vc1 = 0.35 x 1.71 x 100 x 2900 - 0.13 x 6618609 = -686854 N < 0,
        //     Vu1 = Vs1 = 0.9 x 270 x 28.3 / 200 x 2900 = 99715 N (the same
        //     bound, JGJ3-2010 7.2.11; before: Vu1 = -587.14 kN and
        //     Vu = -365.55 kN);
        //   Vu = 221.59 + 99.72 = 321.30 kN < [V] = 1815.3 kN, < V = 500 kN.
        Case{.what = "118 new layer's concrete term below zero under tension",
             .code = 118,
             .script = "choose 1039 3\nchoose 1036 5\nset 1059 82\nset 1015 -9999.99",
             .result = {" N1=Fc1×B1×N/(Fc0×Bw+Fc1×B1)= -6618.61kN",
                        " Vw1的混凝土项＜0, 按GB50010-2010第6.3.22条取Vw1=αs×Fyh1×Ash1×hw0/s1=    99.72kN",
                        " Vw0=   221.59kN, Vw1=    99.72kN, Vu=Vw0+Vw1=   221.59+    99.72=   321.30kN",
                        " 取[V]和Vu较小值, 得剪力墙受剪承载力=   321.30kN",
                        " 加固后剪力墙受剪承载力＜V=   500.00kN，仍不满足要求！"},
             .status = "剪力墙受剪承载力=321.30kN＜V=500.00kN，加固后仍不满足要求！",
             .book = {R"($=    -288577.+     221589.=   -66.99kN$\ 取\ $V_{w0}=     221589.=   221.59kN$\\[9pt])",
                      R"($=    -686854.+      99715.$\ 取\ $V_{w1}=      99715.=    99.72kN$\\[9pt])",
                      R"($V_u=V_{w0}+V_{w1}=   221.59+    99.72=   321.30kN$\\[9pt])"},
             .absent = "-365.55"},
        // 102 (seed: b 200, h 500, h0 460, b'f 600, h'f 80, C55 fc0 25.3,
        // existing bars 435, no added bars) with h01 86, a' 41, A's0 =
        // 15488.2, As0 = 15658.4 mm2:
        //   x = 435 x (15658.4 - 15488.2) / (0.99 x 25.3 x 600) = 4.9 mm
        //     < 2a' = 82. With x = 2a' in the block the existing bars came out
        //   in compression (sigma_s0 = -106.2 MPa) and Mu = -74.9 kN m; by
        //   GB50010-2010 6.2.14 the compression bars do not yield and the
        //   moment is taken about them, the existing bars (x / h01 = 0.057)
        //   yielding: Mu = 435 x 15658.4 x (86 - 41) + 0 = 306.51 kN m.
        Case{.what = "102 x below 2a' where the block gave -74.9 kN m",
             .code = 102,
             .seed = true,
             .script = "choose 1035 19\nchoose 1036 5\nchoose 1037 3\nset 1086 86\nset 1042 41\n"
                       "set 1007 15488.1553\nset 1015 15658.4004",
             .result = {" x=   4.9mm<2a\"=82mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Mu=Fy0×As0×(h01-a\")+αs×Fy×As×(h0-a\")=   306.51kN·m"},
             .status = "x=4.9<2a'=82mm, 加固后梁Mu=306.5kN·m",
             .book = {R"(\indent$=435.\times  15658.4\times(  86- 41)+0.9\times300.\times    0.0\times( 460- 41)=   306.51kN\bullet m$\\[9pt])"},
             .absent = "σs0="},
        // 119 (seed: b 200, h1 400, new layer d 120, a 40, h0 = 520 - 40 =
        // 480) with new compression bars A's1 = 402 mm2 at a' = 120 from the
        // top: the bars would lie at the bottom face of the new layer or
        // below it, in the existing concrete, and with a' beyond h0 the
        // capacity fy0 As0 (h0 - a') came out negative; refused.
        Case{.what = "119 a' of the new bars not inside the new layer",
             .code = 119,
             .seed = true,
             .script = "set 1007 1000\nset 1015 402\nset 1089 120",
             .refused = "新筋距梁顶a'应小于压区增高d ！"},
        // 119 as above with a' = 119, inside the layer: C25 new concrete
        // (fc 11.9), bars 270, As0 = 1000:
        //   x = (270 x 1000 - 0.9 x 270 x 402) / (0.9 x 1.00 x 11.9 x 200)
        //     = 172314 / 2142 = 80.4 mm < 2a' = 238: moments about A's1,
        //   Mu = 270 x 1000 x (480 - 119) = 97.47e6 N mm = 97.5 kN m; the
        //   status names that branch;
        //   Vu = 0.7 x 1.024 x 200 x 480 + 270 x 56.6 x 480/100 = 142.2 kN (the
        //   composite beam's own shear, GB50010-2010 H.0.3).
        Case{.what = "119 a' of 119 inside a layer of 120",
             .code = 119,
             .seed = true,
             .script = "set 1007 1000\nset 1015 402\nset 1089 119",
             .result = {" x=  80.4mm<2a\"=238mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                        " Mu=Fy0×As0×(h0-a\")=270.×  1000.0×( 480- 119)=          97.kN·m"},
             .status = "x<2a\"=238mm, 加固后梁Mu=97.5kN·m；Vu=142.2kN"},
        // 404 (seed: column 400 x 500, h0 486.5 to the angles, C30 fc 14.3,
        // bars 360 As0 = A's0 = 1520 at 40, angles fa 215, Aa 2300 at 13.5;
        // e = 420 + 250 - 13.5 = 656.5 mm) under N = 99999.99 kN:
        //   5720 x^2 + B x + C = 0 with both tension-side steels elastic gives
        //   x = 16897.1 mm, where the bars are compressed past f'y0: with
        //   sigma_s0 = -360 (GB50010-2010 6.2.8) B = 2 x 360 x 1520 + 0.9 x
        //   894.8 x 2300 - 99999990 = -97053354 and C = -0.00264 x 185400 x
        //   2300 x 486.5 = -547676791 give x = 16973.0 mm, about 35 h0,
        //   beyond h = 500 (it went on to Mu = 14.3 x 400 x x (486.5 - x/2)
        //   + ... = about -770000 kN m and stopped on "Mu≤0"). No depth
        //   within the section balances N: at x = h,
        //   sigma_s0 = (0.8 x 460 / 500 - 1) x 660 = -174.2 and sigma_a =
        //   (0.8 x 486.5 / 500 - 1) x 679.8 = -150.6, and the whole section
        //   in compression carries
        //   Nu = 14.3 x 400 x 500 + 360 x 1520 + 0.9 x 215 x 2300 + 174.2 x 1520
        //        + 0.9 x 150.6 x 2300 = 2860000 + 547200 + 445050 + 264845
        //        + 311825 = 4428.93 kN < N: the angles do not suffice, and no
        //   moment of a zone deeper than the section is printed.
        Case{.what = "404 capacity below zero under a force beyond the section",
             .code = 404,
             .seed = true,
             .script = "set 1015 99999.99",
             .result = {" x=  16973.0mm>h= 500mm, 截面全部受压, 取x=h: Nu=  4428.93kN<N= 99999.99kN, 所选角钢不满足承载力要求！"},
             .status = "x>h, Nu=4428.93kN<N,所选角钢不满足！",
             .book = {R"($x=  16973.0mm>h= 500mm$,\ 截面全部受压,\ 取$x=h$:\\[9pt])",
                      R"($N= 99999.99>N_u=  4428.93kN$,\ 轴向压力超过柱全截面受压的承载力,\ 所选角钢不满足承载力要求！\\[9pt])"},
             .absent = "Mu≤0"},
        // 905 (seed: column bc 200 x hc 300 enlarged to 400 x 400, C18 ft
        // 1.024 both, joint stirrups 4 legs of 6 mm (Asvj = 113.2) and new
        // two-leg 6 mm (56.6) at 100, fyv 210, hb0 - a's = 260 - 40, class C
        // gamma_Ra 0.85, eta_j 1.00) under a tension N = -9999.99 kN, taken
        // as 0 (GB50010-2010 11.6.4):
        //   Vc0 = 1.1 x 1.00 x 1.024 x 200 x 300 + 0 = 67584 N (before:
        //     67584 - 0.05 x 9999990 = -432416 N and Vj = -450.34 kN),
        //   Vs0 = 210 x 113.2 x 220 / 100 = 52298 N,
        //   Vc1 = 1.1 x 1.024 x (160000 - 60000) = 112640 N,
        //   Vs1 = 210 x 56.6 x 220 / 100 = 26149 N, psi_c = 1.167,
        //   Vj = (1.1667 x 67584 + 52298 + 0.5 x 112640 + 0.5 x 26149) / 0.85
        //      = 200540 / 0.85 = 235.93 kN.
        Case{.what = "905 tension taken as 0 in the old core",
             .code = 905,
             .seed = true,
             .script = "set 1043 -9999.99",
             .result = {" 轴向力为拉力，取N=0",
                        " Vj=[ψc×Vc0+Vs0+0.5×Vc1+0.5×Fyv1×Asv1×(hb0-a\")/s1]/γRa=   235.93kN"},
             .status = "[Vj]=487.91kN, Vj=235.93kN, 新增层厚50mm<60mm不满足构造要求",
             .book = {R"(轴向力为拉力，取$N=0$\\[9pt])",
                      R"($=1.1\times1.00\times1.024\times 200\times 300+0.05\times1.00\times         0.\times\frac{ 200}{ 200}=     67584.N$\\[9pt])",
                      R"($=   235.93kN$\\[9pt])"}},
        // 522 (seed: b 250, h 600, b'f 800, As 1256 of 360, no A's, C30 fc
        // 14.3) with the tension bars' cover a = 590 (h0 = 10):
        //   x = 360 x 1256 / (1.0 x 14.3 x 800) = 452160 / 11440 = 39.52 mm
        //   within the flange, beyond 0.8 xi_b h0 = 0.8 x 0.518 x 10 = 4.1 mm:
        //   by GB50608-2020 5.2.3 the beam is not to be strengthened in
        //   flexure, and no capacity is formed (before: Mu0 = 11440 x 39.52
        //   x (10 - 0.5 x 39.52) = -4.41 kN m with the zone's lever below
        //   zero, taken as 0).
        Case{.what = "522 no existing capacity below zero: the fibre limit",
             .code = 522,
             .seed = true,
             .script = "set 1057 590",
             .result = {" x0=fy(As-A\"s)/(α1×Fc×b\"f)=  39.52mm; 中和轴在翼缘内",
                        " 按照《纤维增强复合材料工程应用技术标准》GB50608第5.2.3条，不宜进行抗弯加固。"},
             .status = "ξ>0.8ξb按照GB50608-2020第5.2.3条，不宜进行抗弯加固。",
             .book = {R"($x_0>0.8\xi_bh_0=0.8\times0.518\times  10mm=    4.1mm$\\[9pt])"},
             .absent = "Mu0"},
        // 416 (seed: slab h 180, b'f 1200, holes converted to an I section,
        // C30 fc 14.3, bars 270 with Es 210000) with a = 177 (h0 = 3) and
        // h'f 26:
        //   x = fy As / (14.3 x 1200) = 6.29 mm (fy As = 107935 N) within the
        //   flange, beyond xi_b h0 = 0.576 x 3 = 1.727: over-reinforced, held
        //   there (GB50010-2010 6.2.10-3),
        //   Mu0 = 14.3 x 1200 x 1.727 x (3 - 0.864) = 0.06 kN m (before: the
        //   lever 3 - 6.29/2 below zero gave -0.02 kN m, taken as 0);
        //   M = 20 kN m asks (20 - 0.0633)/0.0633 = 31477 %, beyond the 40 %
        //   a bonded plate may give.
        Case{.what = "416 no existing capacity below zero: the zone held",
             .code = 416,
             .seed = true,
             .script = "choose 1037 1\nset 1042 177\nset 1090 132",
             .result = {" x0>ξb×h0=0.576×   3=   1.7mm,取x0=   1.7mm",
                        " 弯矩提高系数31476.8%>40%, 不符合粘钢板加固梁条件！"},
             .status = "弯矩提高系数31476.8%>40%, 不符合粘钢板加固梁条件！",
             .absent = "Mu0<0"},
        // 410 (seed: b 400, h 500, a = a' = 40, As 1520, A's 628 of 360,
        // M 300 kN m) in C18 (fc 8.6, a warning for the bars' grade) with
        // a tension N = 0.14 kN:
        //   e0 = 300e6 / 140 = 2142857 mm, e = e0 - 250 + 40 = 2142647 mm;
        //   at such an eccentricity the section carries about its bending
        //   capacity over e: x = 0.202 x 460 = 92.9 mm,
        //   Nu e = 8.6 x 400 x 92.9 x (460 - 46.5) + 360 x 628 x 420
        //        = 132.1e6 + 95.0e6 = 227.1e6 N mm, Nu = 106 N = 0.11 kN
        //   (before: the root taken as the difference of two numbers near
        //   4659 kept no digit and gave Nu = -0.25 kN). xi itself, k = 1 +
        //   e/460 = 4658.9286, c = 2 (360 x 1520 e - 360 x 628 e') / (8.64 x
        //   400 x 460^2) = 1881.4759, xi = c / (k + sqrt(k^2 - c)) =
        //   0.2019259, is printed to the places Nu's line needs: 547200 -
        //   226080 - 1589760 x 0.201926 = 106 N (with "0.202", -12 N).
        Case{.what = "410 eccentric tension of kilometres",
             .code = 410,
             .seed = true,
             .script = "choose 1035 10\nset 1015 0.14",
             .result = {" e0=2142857.2 mm; e=2142647.2 mm; e\"=2143067.2 mm,ξ=0.201926",
                        " 大偏拉e0=2142857.2mm;Nu=   0.11kN＜N不满足。"},
             .warnings = {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}},
        // 303 (defaults: T beam b 200, h 700, b'f 2778, a = a' = 40, h0 =
        // 660; a concrete below C20, which draws a warning) with bars As = A's of 99999 mm2 and M 99999.99 kN m: the zone
        // below the flange comes out x = 74893.6 mm, beyond the section; it is
        // limited as in a T of the first kind, x = 0.85 xi_b h0 = 0.85 x
        // 0.576 x 660 = 323.1 mm, and Mu stays a capacity (before:
        // -4468068.00 kN m).
        // (As0 + A's0 = 2 x 99999.0 = 199998 mm2 fill more than the whole 200 x 700
        // = 140000 mm2: refused at "计算", nothing calculated.)
        Case{.what = "303 second-kind T depth limited",
             .code = 303,
             .script = "choose 1035 5\nchoose 1037 5\ncheck 1103 0\nset 1059 2778\nset 1125 33\n"
                       "set 1007 99999.0\nset 1015 99999.0\nset 1019 99999.99\nset 1023 99999.0",
             .result = {"输入数据有误，或超出软件能力！"},
             .status = "输入数据有误，或超出软件能力！",
             .refused = "纵筋截面积As0+A's0应小于截面积b×h！",
             .warnings = {"预应力加固法混凝土强度等级不宜低于C20 ！"}},
        // 112 (seed: column enlarged to h = 550) with the existing bars d =
        // 536 from each enlarged face: 2d = 1072 > 550, the far bars would lie
        // 14 mm from the near face, above the near ones (before: Nu =
        // -123.50 kN).
        Case{.what = "112 existing bars changing sides refused",
             .code = 112,
             .seed = true,
             .script = "set 1057 536",
             .refused = "d应小于加固后截面高h的一半！"}));

}  // namespace
