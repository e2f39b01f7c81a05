// Type 116 end to end: a column with large eccentricity enlarged on its
// tension side by a layer with new tension bars As (GB50367-2013 5.4),
// dialog 135. Each case enters the column, presses "计算" and compares the
// result file, the status line and key book lines with values worked out by
// hand; every book is typeset.
//
// The column: b 400, h 600 enlarged to h1 650, a = a'1 = 40, d = 90 (h0 =
// 610), C30 (fc0 14.3, alpha1 1.0), existing HRB400 bars As0 = A's0 = 1256
// (fy0 360), new HRB400 (fy 360), lc 3000, static design.
// Second order: Mn/Mm = 0.8 <= 0.9 and lc/i = 3000 / (0.289 x 650) = 16.0 <=
// 34 - 9.6: ignored, ei = e0 + ea with ea = 650/30 = 21.67.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/one_sided_column_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::one_sided;

namespace {

const char* const kResult = "大偏压柱单侧增大.OUT";

Outcome calculate(Session& s, const Column& x) {
  enter(s, 116, "Z6", x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z6", 116);
  EXPECT_TRUE(tex.ok) << tex.message;
  // (the small-eccentricity As line ran 38 pt off the page with its numbers
  // after the formula)
  EXPECT_EQ(qov::test::overfull_beyond(tex), "");
}

}  // namespace

// N 1000, Mm 600, Mn 480: e0 = 600; the depth decides the branch:
//   ei = 621.67, e = 621.67 + 610 - 325 = 906.67
//   alpha_s = (1e6 x 906.67 - 360 x 1256 x (610 - 90)) / (14.3 x 400 x 610^2)
//           = (906.67e6 - 235.12e6) / 2128.41e6 = 0.316
//   xi = 1 - sqrt(1 - 0.6310) = 0.393 <= xi_b = 0.518, x = 239.5 >= 2a = 80:
//   large eccentricity (GB50010-2010 6.2.17)
//   As = (14.3 x 400 x 239.5 - 1e6) / (0.9 x 360) = 1141.2
TEST(Type116, DesignsTheNewTensionBars) {
  Session s;
  Column x;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const auto lines = lines_of(s.file(kResult));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], " 大偏压柱受拉侧增大截面加固受压弯承载力设计IS0= 400");
  EXPECT_EQ(lines[1], " N=     1000.00 kN; Mm=  600.00kN·m; Mn=  480.00kN·m");
  EXPECT_EQ(lines[2], " b= 400.mm; a= 40mm; a\"1= 40mm; d= 90mm; h=  600.mm; h0=  610.mm; h1= 650mm");
  EXPECT_EQ(lines[3], " 非抗震设计");
  EXPECT_EQ(lines[4], " C30; α1=1.00; β1=0.80; Fy= 360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518");
  expect_in_order(s.file(kResult), {
      " e0=Mm/N=   600000.00/     1000.00=       600.0mm",
      " 先按大偏心受压求x, 以ξ与ξb判断大、小偏心受压",
      " αs={N×e-F\"y0×A\"s0[(h0-a\"1)-(d-a)]}/{α1×Fc×b×h0^2}=0.316",
      " ξ=1-√(1-2αs)= 0.393≤ξb=0.518, 大偏心受压",
      " As=(α1×Fc×B×x-N)/(0.9×Fy)=      1141.2mm^2",
      " x= 239.5mm, 算得As=      1141.2mm^2",
  });
  EXPECT_EQ(lines.back(), " x= 239.5mm, 算得As=      1141.2mm^2");
  EXPECT_EQ(r.statuses().back(), "x=239.5mm, 算得As=1141.2mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z6", 116), {
      R"({大偏压柱受拉侧增大截面加固受压弯承载力设计                            }\\)",
      R"(\>原受压钢筋合力点至砼近边距离：\ $a^,_{1}= 40mm$\\)",
      R"(\>原受拉钢筋合力点至加固后砼近边距离：\ $d= 90mm$\\)",
      R"(\hspace{4em}弯矩设计值$ M_m=      600.00kN\bullet m$\\)",
      // the existing concrete f_{c0} in every line that substitutes it (f_c
      // the new concrete's in the check across the bending plane)
      R"(认为拉区混凝土对截面受压强度不起作用，$f_{cc}=f_{c0}=14.3N/mm^2$\\[9pt])",
      R"(\hspace{2em}3、自身挠曲修正系数$\psi=1.3$\\)",
      R"($h_0=h_1-a=  610mm,\ e_a=\max\{\frac{h_1}{30},\ 20\}=\max\{\frac{ 650}{30},\ 20\}=  21.7mm$\\[9pt])",
      R"(非抗震设计,\ $e_0=\frac{M_m}{N}=\frac{      600.00\times10^6}{ 1000000.}=       600.0mm$\\[9pt])",
      R"($e=e_i+h_{0}-h_1/2=  621.7+ 610- 650/2=  906.7mm$\\[9pt])",
      R"($\alpha_s=\frac{Ne-f^,_{y0}A^,_{s0}[(h_{0}-a^,_1)-(d-a)]}{\alpha_1f_{c0}bh^2_{0}}$\\[9pt])",
      R"($x=\xi h_{0}=0.3926\times 610=  239.5mm$\\[9pt])",
      R"($A_s=\frac{\alpha_1f_{c0}bx-N}{0.9f_y}=\frac{1.00\times 14.3\times 400\times  239.5- 1000000.}{0.9\times360.}=      1141.2mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Mm 150, Mn 120: e0 = 150 <= 0.3 h0 = 183 no longer refuses; the depth
// decides. ei = 171.67, e = 171.67 + 610 - 325 = 456.67;
//   alpha_s = (456.67e6 - 235.12e6) / 2128.41e6 = 0.1041,
//   xi = 1 - sqrt(1 - 0.2082) = 0.110, x = 67.2 < 2a'1 = 80:
// GB50010-2010 6.2.17 about the existing compression bars,
//   e' = ei - h1/2 + a'1 = 171.67 - 325 + 40 = -113.3 (the force between the layers),
//   As = [N e' - fy0 As0 (h01 - a'1)] / [0.9 fy (h0 - a'1)]
//      = (-113.3e6 - 360 x 1256 x 520) / (0.9 x 360 x 570) < 0: no new bars
// by calculation, and the existing column alone (400 x 600, both covers 40
// (d - (h1 - h) = 90 - 50), h0 560) carries N and Mm (GB50010-2010 6.2.17,
// symmetric bars): Nb = 14.3 x 400 x 560 x 0.518 = 1659.3 kN >= N, large
// eccentricity, x = 1e6 / (14.3 x 400) = 174.8 (80 <= x <= 290.1),
//   e = [5720 x 174.8 x (560 - 87.4) + 360 x 1256 x 520] / 1e6
//     = (472.6e6 + 235.1e6) / 1e6 = 707.7, ei = 707.7 - 300 + 40 = 447.7,
//   e0 = 447.7 - 20 = 427.7: Mu0 = 427.7 kN m (no second-order effect:
//   Mn/Mm 0.8, lc/i = 3000 / 173.4 = 17.3 <= 24.4) >= Mm 150: the member
//   needs no strengthening, as its capacity says.
TEST(Type116, ShallowZoneTakesMomentsAboutTheCompressionBars) {
  Session s;
  Column x;
  x.Mm = 150, x.Mn = 120;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x=   67.2mm<2a\"1=  80mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
      " e\"=ei-h1/2+a\"1=  171.7-  650/2+ 40= -113.3mm",
  });
  expect_in_order(s.file(kResult), {" 原柱压弯承载力Mu0=      427.71kN·m≥Mm=      150.00kN·m"});
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 算得As<0, 原柱Mu0=      427.71kN·m≥Mm=      150.00kN·m,承载力足够，不必加固。");
  EXPECT_EQ(r.statuses().back(), "算得As<0, 原柱Mu0=427.71kN·m≥Mm=150.00kN·m,承载力足够，不必加固。");
  expect_in_order(s.book("Z6", 116), {
      R"($x=   67.2mm<2a^,_1=  80mm$,\ 按GB50010-2010第6.2.17条对受压钢筋合力点取矩\\[9pt])",
      R"(原柱压弯承载力$M_{u0}=      427.71kN\bullet m\geq M_m=      150.00kN\bullet m$\\[9pt])",
      R"(算得As<0,承载力足够，不必加固。\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Mm 400, Mn 320: e0 400, ei 421.67, e 706.67; alpha_s = (706.67e6 -
// 235.12e6) / 2128.41e6 = 0.2216, xi = 0.2537, x = 154.8;
// As = (14.3 x 400 x 154.8 - 1e6) / 324 = -353.9 <= 0, and the existing
// column alone carries Mu0 = 427.7 kN m >= 400 (as above): it suffices.
TEST(Type116, ExistingSectionSuffices) {
  Session s;
  Column x;
  x.Mm = 400, x.Mn = 320;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" 原柱压弯承载力Mu0=      427.71kN·m≥Mm=      400.00kN·m"});
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 算得As<0, 原柱Mu0=      427.71kN·m≥Mm=      400.00kN·m,承载力足够，不必加固。");
  EXPECT_EQ(r.statuses().back(), "算得As<0, 原柱Mu0=427.71kN·m≥Mm=400.00kN·m,承载力足够，不必加固。");
  expect_in_order(s.book("Z6", 116), {R"(算得As<0,承载力足够，不必加固。\\[9pt])"});
}

// Seismic design, class C: gamma_Ra by the axial ratio n = 1e6 / (14.3 x 400
// x 600) = 0.291 >= 0.15: 0.80. gamma_Ra S <= R: N and the moments times 0.80
// together, N = 800, Mm = 480, Mn = 384; e0 = 480e6 / 800e3 = 600 as static,
// ei = 621.67, e = 906.67; alpha_s = (800e3 x 906.67 - 235.12e6) / 2128.41e6
// = 490.21e6 / 2128.41e6 = 0.2303, xi = 1 - sqrt(0.5394) = 0.2656,
// x = 162.0; As = (14.3 x 400 x 162.0 - 800e3) / 324 = 391.0 (the static
// design at 800 kN and 480 kN m).
TEST(Type116, SeismicDesignScalesTheAxialForceAndTheMoments) {
  Session s;
  Column x;
  x.seismic = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计：C类建筑, γRa= 0.8000",
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×  1000.00=   800.00kN",
      " 取Mm=γRa×Mm=0.8000×   600.00=   480.00kN·m",
      " 取Mn=γRa×Mn=0.8000×   480.00=   384.00kN·m",
      " 以上述作用按非抗震公式计算。",
      " e0=Mm/N=   480000.00/      800.00=       600.0mm",
      " x= 162.0mm, 算得As=       391.0mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=162.0mm, 算得As=391.0mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z6", 116), {
      R"(抗震设计,\ 按$\gamma_{Ra}S\leq R$(GB50011-2010\ 5.4.2)轴力与弯矩同乘$\gamma_{Ra}$:\ 取$N=\gamma_{Ra}N=0.8000\times  1000.00=   800.00kN$\\[9pt])",
      R"(取$M_m=\gamma_{Ra}M_m=0.8000\times   600.00=   480.00kN\bullet m$\\[9pt])",
      R"($x=\xi h_{0}=0.2656\times 610=  162.01mm$\\[9pt])",
  });
  expect_typesets(s);
}

// The default column with lc 7600 and Mn = -300 (double curvature, Mn/Mm =
// -0.5): lc/i = 7600/(0.289 x 650) = 40.46 > 34 + 6 = 40, so the second-order
// effect is worked out on the section designed (h1 650, its bars at a = 40:
// h0 = 610, as the flexural steps take it; with h0 = 650 - 90 = 560 of the
// existing bars eta_ns was 1.095 and psi Cm eta_ns 0.996 < 1, As 1141.2):
//   Cm = 0.7 + 0.3 x (-0.5) = 0.55 < 0.7: 0.7; zeta_c = 0.5 x 14.3 x 260000
//   /1e6 = 1.859 > 1: 1.0
//   eta_ns = 1 + (7600/650)^2 x 1.0/(1300 x 621.67/610) = 1 + 136.71/1324.9
//          = 1.1032
//   psi Cm eta_ns = 1.3 x 0.7 x 1.1032 = 1.0039 >= 1:
//   ei = 1.0039 x 600 + 21.67 = 624.0, e = 624.0 + 610 - 325 = 909.0
//   alpha_s = (1e6 x 909.0 - 235.12e6) / 2128.41e6 = 0.3166,
//   xi = 1 - sqrt(1 - 0.6332) = 0.394, x = 240.6,
//   As = (14.3 x 400 x 240.57 - 1e6) / 324 = 1160.7
TEST(Type116, SecondOrderFactorOfTheSectionDesigned) {
  Session s;
  Column x;
  x.lc = 7600, x.Mn = -300;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " Lc=   7600mm; e0=    600.00 mm; Mn/Mm=-0.500; ea=   21.67 mm",
      " Cm=0.700; ζc=0.5×Fc×b×h1/N=   1.859; 取ζc=1.0",
      " h0/[1300×(e0+ea)]= 610./[1300×(   600.00+ 21.67)]=0.00075",
      " x= 240.6mm, 算得As=      1160.7mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=240.6mm, 算得As=1160.7mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z6", 116), {
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times(-0.500)=  0.550<0.7$,\ 取$C_m=0.7$\\[9pt])",
      // zeta_c = 0.5 x 14.3 x 400 x 650 / 1e6 = 1.859: the existing concrete
      // over the section designed, not the new concrete's f_c A_c
      R"($\zeta_c=\frac{0.5f_{c0}bh_1}{N}=\frac{0.5\times14.300\times      260000}{    1000000.}=     1.859$)",
      R"(\indent$=1+\frac{1}{1300\times(    600.0+  21.7)/ 610}(\frac{   7600}{ 650})^2\times1.000=1.103$\\[9pt])",
      R"($e_i=\psi C_m\eta_{ns}e_0+e_a=1.3\times0.700\times1.103\times    600.0+     21.7=    624.0mm$\\[9pt])",
      R"($e=e_i+h_{0}-h_1/2=  624.0+ 610- 650/2=  909.0mm$\\[9pt])",
      R"($x=\xi h_{0}=0.3944\times 610=  240.6mm$\\[9pt])",
  });
  expect_typesets(s);
}

// The second-order factor of the section designed, slender (lc 7000) and in
// both branches. Existing 400 x 500, HRB400 1256 each face (a = a'1 = 40),
// d 190 (h01 = 460), enlarged to h1 650 with new HRB400 at a 40 (h0 610);
// psi = 1.3 (GB50367-2013 5.4.3), lc/i = 7000 / (0.289 x 650) = 37.26 > 26;
// zeta_c = 0.5 x 14.3 x 400 x 650 / N above 1 for both: 1.
//   Large eccentricity, N 900, Mm 450, Mn 300: Cm = 0.9,
//     eta_ns = 1 + 610 / (1300 x 521.67) x (7000 / 650)^2 = 1.1043
//     (1.079 with the existing h0 460 under h1 650: As 1305.4),
//     ei = 1.3 x 0.9 x 1.1043 x 500 + 21.67 = 667.7, e = 667.7 + 610 - 325 = 952.7
//     alpha_s = (900e3 x 952.7 - 360 x 1256 x 420) / (14.3 x 400 x 610^2)
//             = 667.52e6 / 2128.41e6 = 0.3136, xi = 0.389, x = 237.6
//     As = (14.3 x 400 x 237.57 - 900000) / 324 = 1416.4
//   Small eccentricity, N 1500, Mm = Mn = 380: Cm = 1,
//     eta_ns = 1 + 610 / (1300 x 275.0) x 115.98 = 1.1979,
//     ei = 1.3 x 1.1979 x 253.33 + 21.67 = 416.2, e = 701.2;
//     N e = a1 fc0 b x (h0 - x/2) + f'y0 A's0 (h0 - a'1) - sigma_s0 As0 (d - a),
//     sigma_s0 = (0.8 x 460 / x - 1) 660: x = 314.8 (below xi_b h0 = 315.8:
//     the new bars at fy), sigma_s0 = 111.5,
//     As = (5720 x 314.83 + 452160 - 111.5 x 1256 - 1.5e6) / 324 = 1891.9
//     (it printed x = xi_b h0 = 315.8, a depth that does not solve the
//     equation, and As 1917.3).
TEST(Type116, SlenderColumnInBothBranches) {
  Column x;
  x.h = 500, x.d = 190, x.lc = 7000, x.N = 900, x.Mm = 450, x.Mn = 300;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Cm=0.900; ζc=0.5×Fc×b×h1/N=   2.066; 取ζc=1.0",
      " h0/[1300×(e0+ea)]= 610./[1300×(   500.00+ 21.67)]=0.00090",
      " x= 237.6mm, 算得As=      1416.4mm^2",
  });
  expect_in_order(s.book("Z6", 116), {
      R"($e_i=\psi C_m\eta_{ns}e_0+e_a=1.3\times0.900\times1.104\times    500.0+     21.7=    667.7mm$\\[9pt])",
      R"($e=e_i+h_{0}-h_1/2=  667.7+ 610- 650/2=  952.7mm$\\[9pt])",
  });
  expect_typesets(s);

  x.N = 1500, x.Mm = 380, x.Mn = 380;
  Session t;
  r = calculate(t, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(t.file(kResult), {
      " 小偏心受压, 解得x=  314.8mm; σs0=  111.5MPa; σs=  360.0MPa",
      " As=(α1×Fc×b×x+F\"y0×A\"s0-σs0×As0-N)/(0.9×σs)=      1891.9mm^2",
  });
  expect_in_order(t.book("Z6", 116), {
      R"($e_i=\psi C_m\eta_{ns}e_0+e_a=1.3\times1.000\times1.198\times    253.3+     21.7=    416.2mm$\\[9pt])",
      R"($e=e_i+h_{0}-h_1/2=  416.2+ 610- 650/2=  701.2mm$\\[9pt])",
  });
  expect_typesets(t);
}

// The new tension bars by detailing: all the longitudinal bars of the
// enlarged section at least the least ratio of a compression member
// (GB50010-2010 8.5.1), the existing ones counted. The column with existing
// bars As0 = A's0 = 400 (HRB400), N 1000, Mm 330, Mn 264: e0 = 330, ei =
// 351.67, e = 351.67 + 610 - 325 = 636.67;
//   alpha_s = (1e6 x 636.67 - 360 x 400 x 520) / (14.3 x 400 x 610^2)
//           = (636.67e6 - 74.88e6) / 2128.41e6 = 0.2639
//   xi = 1 - sqrt(1 - 0.5279) = 0.3129, x = 190.9 (large eccentricity)
//   As = (14.3 x 400 x 190.9 - 1e6) / (0.9 x 360) = 283.2
// The least: the tension face 0.2 % x 400 x 650 - 400 = 520 - 400 = 120.0;
// all the bars 0.55 % (new bars of 400 N/mm2, C30): 0.0055 x 400 x 650 - 2 x
// 400 = 1430 - 800 = 630.0: the new bars 630.0 (it answered 283.2, all the
// bars (800 + 283.2) / 260000 = 0.42 %).
TEST(Type116, AllTheBarsReachTheLeastRatioOfAColumn) {
  Session s;
  Column x;
  x.As0 = 400, x.Mm = 330, x.Mn = 264;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " As=(α1×Fc×B×x-N)/(0.9×Fy)=       283.2mm^2",
      " 一侧纵筋≥0.2%bh1(GB50010-2010 8.5.1,含原有As0): 0.002bh1-As0=0.002× 400× 650-  400.0=120.0mm^2",
      " 全部纵筋≥0.55%bh1(GB50010-2010 8.5.1,新增纵筋400MPa级,含原有钢筋): 0.0055bh1-2As0=0.0055× 400× 650-2×400.0=630.0mm^2",
      " x= 190.9mm, As按构造配筋=630.0mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=190.9mm, As按构造配筋=630.0mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z6", 116), {
      R"(\indent$0.002bh_1-A_{s0}=0.002\times 400\times 650-  400.0=120.0mm^2$\\[9pt])",
      R"(全部纵向钢筋最小配筋率$0.55\%$(GB50010-2010第8.5.1条,\ 新增纵筋400MPa级,\ 计入原有钢筋)：\\[9pt])",
      R"(\indent$0.0055bh_1-2A_{s0}=0.0055\times 400\times 650-2\times400.0=630.0mm^2$\\[9pt])",
      R"(算得$A_s=283.2mm^2$小于构造要求,\ 按构造配筋,\ 取$A_s=630.0mm^2$\\[9pt])",
  });
  expect_typesets(s);
}

// Existing bars As0 = A's0 = 5800 (4.83 % of the existing 400 x 600), N 1000,
// Mm 1520, Mn 1216: e0 = 1520, ei = 1541.67, e = 1541.67 + 610 - 325 = 1826.67
//   alpha_s = (1e6 x 1826.67 - 360 x 5800 x 520) / (14.3 x 400 x 610^2)
//           = (1826.67e6 - 1085.76e6) / 2128.41e6 = 0.348
//   xi = 1 - sqrt(1 - 0.6962) = 0.449 <= 0.518, x = 273.8 >= 80: large
//   eccentricity, As = (14.3 x 400 x 273.8 - 1e6) / (0.9 x 360) = 1747.0
// All the bars, 2 x 5800 + 1747.0 = 13347.0, over b h1 = 400 x 600 + 400 x
// 50 = 260000: 5.13 % > 5 % (GB50010-2010 9.3.1): the design stops, the
// section too small.
TEST(Type116, MoreBarsThanTheColumnHoldsStops) {
  Session s;
  Column x;
  x.As0 = 5800, x.Mm = 1520, x.Mn = 1216;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " ξ=1-√(1-2αs)= 0.449≤ξb=0.518, 大偏心受压",
      " As=(α1×Fc×B×x-N)/(0.9×Fy)=      1747.0mm^2",
      " 全部纵筋配筋率ρ=(2As0+As)/(bh+b(h1-h))=(11600.0+1747.0)/(240000+20000)=5.13% 大于 5%(GB50010-2010 9.3.1), "
      "截面太小，请增大后再算",
  });
  EXPECT_EQ(r.statuses().back(), "全部纵筋配筋率ρ=5.13% 大于 5%, 截面太小，请增大后再算");
  expect_in_order(s.book("Z6", 116), {
      R"(全部纵筋配筋率$\rho=\frac{2A_{s0}+A_s}{bh+b(h_1-h)}=\frac{11600.0+1747.0}{240000+20000}=5.13\%>5\%$(GB50010-2010第9.3.1条),\ 截面太小，请增大后再算\\[9pt])",
  });
  expect_typesets(s);
}

// No new bars by calculation, the existing column short: 400 x 500 C30,
// HRB400 2 phi 16 = 402.1 a face (a 40, d 190: 40 from the old face),
// enlarged on the tension side to h1 650, lc 4000, N 1000, Mm 230, Mn 150:
// the large-eccentricity depth gives As = -324.5 (x 156.4). The existing
// column alone (h0 460): Nb = 14.3 x 400 x 460 x 0.518 = 1363.0 kN >= N,
// x = 1e6 / 5720 = 174.8, e = (5720 x 174.8 x 372.6 + 360 x 402.1 x 420) /
// 1e6 = 433.4, ei = 433.4 - 250 + 40 = 223.4, e0 = 203.4: Mu0 = 203.4 kN m
// < 230 (at e0 230 + 20 it carries about 834 kN < 1000): the new layer is
// needed, its bars by detailing: a face 0.2 % x 400 x 650 - 402.1 = 117.9,
// all the bars 0.55 % x 400 x 650 - 2 x 402.1 = 625.8 (it answered "不必
// 加固"). Across the bending plane l0/b = 10, phi 0.98: 0.9 x 0.98 x [14.3 x
// 200000 + 360 x 804.2 + 0.8 (14.3 x 60000 + 360 x 625.8)] = 3542.2 kN >= N.
TEST(Type116, NoBarsByCalculationYetTheExistingColumnShortTakesTheDetailing) {
  Session s;
  Column x;
  x.h = 500, x.d = 190, x.lc = 4000, x.As0 = 402.1, x.N = 1000, x.Mm = 230, x.Mn = 150;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " As=(α1×Fc×B×x-N)/(0.9×Fy)=      -324.5mm^2",
      " 原柱压弯承载力Mu0=      203.38kN·m<Mm=      230.00kN·m, 原构件承载力不足, 新增钢筋按构造配置",
      " 全部纵筋≥0.55%bh1(GB50010-2010 8.5.1,新增纵筋400MPa级,含原有钢筋): 0.0055bh1-2As0=0.0055× 400× 650-2×402.1=625.8mm^2",
      " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     3542.24kN",
  });
  EXPECT_EQ(r.statuses().back(), "x=156.4mm, As按构造配筋=625.8mm^2");
  EXPECT_EQ(s.file(kResult).find("不必加固"), std::string::npos);
  expect_typesets(s);
}

// An existing column that carries N and Mm in its bending plane but not as
// an axial member across it (GB50010-2010 6.2.17, last paragraph) is not
// sufficient: the new layer is needed and its bars take the detailing. Z6X:
// 300 x 600 C25 (fc0 11.9), HRB400 942 a face (fy0 360), enlarged on the
// tension side to h1 660 (d 90), lc 6000, N 2000, Mm = Mn = 60: the
// enlarged section asks no bars (As = -2420.2), the existing column carries
// Mu0 = 123.01 kN m >= 60 in its plane. Across it l0/b = 6000 / 300 = 20,
// phi = 0.75 (table 6.2.15), bars 1884 / 180000 = 1.05 % (gross):
//   Nu = 0.9 x 0.75 x (11.9 x 180000 + 360 x 1884)
//      = 0.675 x (2142000 + 678240) = 1903.66 kN < 2000 (it answered "不必加固").
// The detailing: a face 0.2 % x 300 x 660 = 396 <= 942, all the bars 0.55 %
// x 198000 = 1089 <= 1884, 2 phi 14 = 307.9; the enlarged column across its
// plane, 0.675 x [2820240 + 0.8 (11.9 x 18000 + 360 x 307.9)] = 2079.18 kN
// >= N.
TEST(Type116, ExistingColumnShortAcrossItsBendingPlaneIsStrengthened) {
  Session s;
  Column x;
  x.b = 300, x.h = 600, x.h1 = 660, x.d = 90, x.lc = 6000, x.c0 = 25;
  x.As0 = 942, x.N = 2000, x.Mm = 60, x.Mn = 60;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 新增钢筋按计算不需要, 验算原柱单独的压弯承载力(GB50010-2010 6.2.17):",
      " 垂直于弯矩作用平面: l0/b= 20.00; φ=0.7500; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     1903.66kN",
      " 原柱压弯承载力Mu0=      123.01kN·m≥Mm=       60.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 原构件承载力不足, "
      "新增钢筋按构造配置",
      " 垂直于弯矩作用平面: l0/b= 20.00; φ=0.7500; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     2079.18kN",
  });
  EXPECT_EQ(r.statuses().back(), "x=344.1mm, As按构造配筋=307.9mm^2");
  EXPECT_EQ(s.file(kResult).find("不必加固"), std::string::npos);
  // The existing column's own lines name its bars and concrete as the rest
  // of the book does (A_s, A'_s are the new bars here, A_s = 307.9 below):
  //   Nb = 1.00 x 11.9 x 300 x 560 x 0.518 + 360 x (942 - 942) = 1034.88 kN
  expect_in_order(s.file(kResult), {
      " b=  300.; h=  600.; as= 40mm; C25; Fy0=360.MPa; As0=  942.0; A\"s0=  942.0mm^2",
  });
  expect_in_order(s.book("Z6", 116), {
      R"($N_b=\alpha_1f_{c0}bh_{0u}\xi_{b0}+f_{y0}(A^,_{s0}-A_{s0})$\\[9pt])",
      R"(\indent$=1.00\times11.9\times 300\times 560\times0.518+360.\times(  942.0-  942.0)=     1034.88kN$\\[9pt])",
      R"($e_u=\frac{\alpha_1f_{c0} b x_u(h_{0u}-0.5x_u)+f^,_{y0}A^,_{s0}(h_{0u}-a^,_s)}{N}$\\[9pt])",
      R"(算得$A_s\leq0$小于构造要求,\ 按构造配筋,\ 取$A_s=307.9mm^2$\\[9pt])",
  });
  // The book in the result file's order: the existing column's Mm0 in its
  // plane, its capacity across the plane, then the verdict on both.
  expect_in_order(s.book("Z6", 116), {
      R"($M_{m0}$与$M_u$两者中较小的,\ 取$M_{m0}=      123.01kN\bullet m$\\[9pt])",
      R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50010-2010式(6.2.15))：\\[9pt])",
      R"(\indent$=     1903.66kN$\\[9pt])",
      R"(原柱压弯承载力$M_{u0}=      123.01kN\bullet m\geq M_m=       60.00kN\bullet m$,\ )"
      R"(原柱垂直于弯矩作用平面$N_{u\perp}<N$,\ 原构件承载力不足,\ 新增钢筋按构造配置\\[9pt])",
  });
  expect_typesets(s);
}

// The seismic check of an A-class building takes the older code's flexural
// strength fcm for the existing column checked alone, as the enlarged
// section does; its lines name it f_{cm}, said once before them, and never
// f_{c0}.
TEST(Type116, OlderCodeConcreteOfTheExistingColumnNamedFcm) {
  Session s;
  Column x;
  x.seismic = true, x.building = 1, x.Mm = 150, x.Mn = 120;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z6", 116);
  expect_in_order(book, {
      R"(抗震A类或B类建筑,\ 原柱验算取混凝土弯曲抗压强度$f_{cm}=16.5N/mm^2$\\[9pt])",
      R"($N_b=\alpha_1f_{cm}bh_{0u}\xi_{b0}+f_{y0}(A^,_{s0}-A_{s0})$\\[9pt])",
  });
  EXPECT_EQ(book.find(R"(\alpha_1f_{c0}bh_{0u}\xi_{b0})"), std::string::npos);
  expect_typesets(s);
}

// In the seismic appraisal of an A- or B-class building (GB50023-2009) the
// enlarged section is designed with the existing concrete at the older
// code's fcm in every line, said once (以下取f_{c0}=f_{cm}) and named Fcm in
// the result file, and checked across its bending plane, an axial check, at
// the older code's axial fca, f_{ca} (Fca); class C keeps today's fc0 in
// both. The column: 400 x 600 to h1
// 660 (a 40, d 100, h0 620), C30, HRB400 bars As0 = A's0 = 1256 (fy0 = fy
// = 360), lc 3000, seismic, N 1000, Mm 700, Mn 500.
//   axial ratio, an axial quantity: B at the older code's axial fca 15.0,
//     1e6 / (15.0 x 240000) = 0.278 (at fcm 16.5 it said 0.253), C
//     1e6 / (14.3 x 240000) = 0.291, both >= 0.15: gamma_RE = gamma_Ra = 0.80; N = 800 kN,
//     Mm = 560, Mn = 400; e0 = 560e6 / 800e3 = 700.0
//   second order: Mn/Mm = 0.714 <= 0.9, lc/i = 3000 / (0.289 x 660) = 15.73
//     <= 25.43: none; ea = 660/30 = 22.0, ei = 722.0,
//     e = 722.0 + 620 - 330 = 1012.0
//   N e - fy0 A's0 (h0 - d) = 800000 x 1012.0 - 360 x 1256 x 520
//     = 809.6e6 - 235.1232e6 = 574.4768e6
//   B, fcm 16.5: alpha_s = 574.4768e6 / (16.5 x 400 x 620^2 = 2537.04e6)
//     = 0.2264; xi = 1 - sqrt(1 - 0.4529) = 0.2603; x = 0.2603 x 620 = 161.4;
//     As = (16.5 x 400 x 161.40 - 800000) / (0.9 x 360) = 265217 / 324 = 818.6;
//     across (l0/b 7.5, phi 1), an axial check, at the older code's axial
//     fca 15.0 (C30), stated before it: 0.9 x [15.0 x 240000 + 360 x 2512 +
//     0.8 x 14.3 x 24000 + 0.8 x 360 x 818.57] = 0.9 x (3600000 + 904320 +
//     274560 + 235748) = 4513.17 kN (at fcm 16.5 it said 4837.17)
//   C, fc0 14.3: alpha_s = 574.4768e6 / 2198.768e6 = 0.2613; xi = 1 -
//     sqrt(0.4775) = 0.3090; x = 191.6; As = (14.3 x 400 x 191.59 - 800000)
//     / 324 = 295900 / 324 = 913.3; across 0.9 x (3432000 + 904320 + 274560 +
//     263022) = 4386.51 kN
// (fcm above fc0: the class's own concrete asks fewer new bars.)
TEST(Type116, EnlargedSectionOfAnOlderClassTakesFcm) {
  struct Row {
    int building;
    std::vector<std::string> result, book;
    std::string status;
  };
  const std::vector<Row> rows = {
      {2,
       {" C30; α1=1.00; β1=0.80; Fy= 360 N/mm^2; Fcm=16.5 N/mm^2; ξb=0.518",
        " αs={N×e-F\"y0×A\"s0[(h0-a\"1)-(d-a)]}/{α1×Fcm×b×h0^2}=0.226",
        " ξ=1-√(1-2αs)= 0.260≤ξb=0.518, 大偏心受压",
        " As=(α1×Fcm×B×x-N)/(0.9×Fy)=       818.6mm^2",
        " A类或B类建筑, 垂直于弯矩作用平面按轴心受压验算, 原混凝土取原规范轴心抗压强度Fca=15.0N/mm^2",
        " 垂直于弯矩作用平面: l0/b=  7.50; φ=1.0000; Nu⊥=0.9φ[Fca×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     4513.17kN",
        " x= 161.4mm, 算得As=       818.6mm^2"},
       {R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=16.5N/mm^2$\\[9pt])",
        R"(轴压比取原规范轴心抗压强度$f_{ca}=15.0N/mm^2$\\[9pt])",
        R"(\hspace{4em}\=\ 轴压比$n_0=\frac{N}{f_{ca}bh}=\frac{   1000000.}{15.0\times  240000.}=0.278$\\[9pt])",
        R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=16.5N/mm^2$\\)",
        R"($=\frac{    800000.\times 1012.0-360.\times 1256.0\times[( 620- 40)-(100- 40)]}{1.00\times16.5\times 400\times 620^2}=0.226$\\[9pt])",
        R"($x=\xi h_{0}=0.2603\times 620=  161.40mm$\\[9pt])",
        R"($A_s=\frac{\alpha_1f_{c0}bx-N}{0.9f_y}=\frac{1.00\times 16.5\times 400\times  161.40-  800000.}{0.9\times360.}=       818.6mm^2$\\[9pt])",
        R"(原混凝土取原规范轴心抗压强度$f_{ca}=15.0N/mm^2$\\[9pt])",
        R"($l_0/b=  7.50,\ \varphi=1.0000,\ N_{u\perp}=0.9\varphi[f_{ca}A_{c0}+f^,_{y0}A_{s0,tot}+0.8f_cA_c+0.8f^,_yA^,_{s,tot}]$\\[9pt])",
        R"(\indent$=0.9\times1.0000[15.0\times  240000.+360.\times   2512.0$\\[9pt])",
        R"(\indent$=     4513.17kN$\\[9pt])"},
       "x=161.4mm, 算得As=818.6mm^2"},
      {3,
       {" C30; α1=1.00; β1=0.80; Fy= 360 N/mm^2; Fc=14.3 N/mm^2; ξb=0.518",
        " αs={N×e-F\"y0×A\"s0[(h0-a\"1)-(d-a)]}/{α1×Fc×b×h0^2}=0.261",
        " ξ=1-√(1-2αs)= 0.309≤ξb=0.518, 大偏心受压",
        " As=(α1×Fc×B×x-N)/(0.9×Fy)=       913.3mm^2",
        " 垂直于弯矩作用平面: l0/b=  7.50; φ=1.0000; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     4386.51kN",
        " x= 191.6mm, 算得As=       913.3mm^2"},
       {R"(\hspace{4em}\=\ 轴压比$n_0=\frac{N}{f_{c0}bh}=\frac{   1000000.}{14.3\times  240000.}=0.291$\\[9pt])",
        R"(\hspace{2em}2、原混凝土轴心抗压强度$f_{c0}=14.3N/mm^2$\\)",
        R"($A_s=\frac{\alpha_1f_{c0}bx-N}{0.9f_y}=\frac{1.00\times 14.3\times 400\times  191.6-  800000.}{0.9\times360.}=       913.3mm^2$\\[9pt])",
        R"(\indent$=     4386.51kN$\\[9pt])"},
       "x=191.6mm, 算得As=913.3mm^2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.building == 2 ? "class B" : "class C");
    Session s;
    Column x;
    x.h1 = 660, x.d = 100, x.seismic = true, x.building = row.building, x.Mm = 700, x.Mn = 500;
    const Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), row.result);
    const std::string book = s.book("Z6", 116);
    expect_in_order(book, row.book);
    EXPECT_EQ(r.statuses().back(), row.status);
    // (class C states no older strength)
    EXPECT_EQ(book.find("f_{cm}") != std::string::npos, row.building == 2);
    expect_typesets(s);
  }
}

// Where the enlarged section needs no new bars, the existing column is
// checked alone and its own depth is the last one printed: the verdict says
// the existing column's check, not a depth of the enlarged section (it
// read "x<0, ..." right after the existing column's x = 81.89 mm).
// 400 x 600 to h1 650, C70 (fc 31.8, alpha1 0.96, beta1 0.76), existing
// As0 = A's0 = 9999.9 (HRB500: fy0 435, f'y0 400), new fy 300, lc 13147,
// N 1000, Mm 300, Mn 8.76: the enlarged section's alpha_s = -0.333 < 0, no
// depth (x <= 0 < 2a'1), As = -13540.7 < 0. The existing column alone (a 40,
// h0 560), its bars in compression at f'y0 = 400, in tension at fy0 = 435:
//   x = (N - 400 x 9999.9 + 435 x 9999.9) / (alpha1 fc b)
//     = 1349996.5 / (0.96 x 31.8 x 400) = 1349996.5 / 12211.2 = 110.55
//     (>= 2a' = 80),
//   e = [12211.2 x 110.55 x (560 - 55.28) + 400 x 9999.9 x 520] / 1e6
//     = (681.37e6 + 2079.98e6) / 1e6 = 2761.35,
//   ei = 2761.35 - 300 + 40 = 2501.35, e0 = 2501.35 - ea 20 = 2481.35:
//   Mu0 = 2481.35 kN m >= Mm 300 (at 435 in compression, as it was once
//   taken, x 81.89 and Mu0 2501.03);
//   across: l0/b = 13147 / 400 = 32.87, phi = 0.48 - 0.04 x 0.435 = 0.4626,
//   rho = 19999.8 / 240000 = 8.33 % > 3 %: Nu = 0.9 x 0.4626 x [31.8 x
//   (240000 - 19999.8) + 400 x 19999.8] = 0.41634 x 14995926 = 6243.4 kN >= N.
TEST(Type116, NoBarsNeededSaysTheExistingColumnsCheck) {
  Session s;
  Outcome r = s.run_script(
      "open 116\nset 1029 R97\nchoose 1035 22\nchoose 1036 3\nchoose 1037 1\nset 1021 8.76394749\n"
      "set 1007 9999.9\nset 1086 13147\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " As=[N×e\"-Fy0×As0×(h01-a\"1)]/[0.9×Fy×(h0-a\"1)]=    -13540.7mm^2",
      " xu=   110.55mm; Mum0=     3295.21kN·m",
      " Mm0与Mu两者中较小的, 取Mm0=     2481.35kN·m",
      " 垂直于弯矩作用平面: l0/b= 32.87; φ=0.4626; Nu⊥=0.9φ[Fc0×(Ac0-As0)+Fy0×As0]=     6243.40kN",
      " 原柱压弯承载力Mu0=     2481.35kN·m≥Mm=      300.00kN·m",
  });
  EXPECT_EQ(lines_of(s.file(kResult)).back(),
            " 算得As<0, 原柱Mu0=     2481.35kN·m≥Mm=      300.00kN·m,承载力足够，不必加固。");
  EXPECT_EQ(r.statuses().back(), "算得As<0, 原柱Mu0=2481.35kN·m≥Mm=300.00kN·m,承载力足够，不必加固。");
  expect_in_order(s.book("R97", 116), {
      R"(原柱压弯承载力$M_{u0}=     2481.35kN\bullet m\geq M_m=      300.00kN\bullet m$\\[9pt])",
      R"(算得As<0,承载力足够，不必加固。\\[9pt])",
      R"(\end{document})",
  });
}

// The shallow-zone column of C70 (fc0 31.8, alpha_1 0.96, GB50010-2010
// 6.2.6): the existing column's own check (Mm 150, Mn 120, N 1000) finds
// x = 1e6 / (0.96 x 31.8 x 400) = 1e6 / 12211.2 = 81.9 >= 2a' = 80 and
//   e = [0.96 x 31.8 x 400 x 81.9 x (560 - 40.95) + 360 x 1256 x 520] / 1e6
//     = (12211.2 x 81.9 x 519.05 + 235123200) / 1e6 = 754.2 mm;
// alpha_1 printed "1.0" there, and the line's numbers gave 775.9.
TEST(Type116, ExistingColumnEccentricityLinePrintsAlpha1AsWorked) {
  Session s;
  Column x;
  x.c0 = 70, x.Mm = 150, x.Mn = 120;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z6", 116), {
      R"(\indent$=\frac{0.96\times31.8\times 400\times  81.9\times( 560-0.5\times  81.9)+360.\times   1256.0\times( 560- 40)}{ 1000000.}$\\[9pt])",
      R"(\indent$=     754.2mm$\\[9pt])",
  });
}

// The new concrete's strength and area are stated before the check across
// the bending plane takes them. X116B: 400 x 500 C30 (class B: fca 15.0),
// HRB400 As0 = A's0 = 1017, enlarged on the tension side to h1 650 (the
// layer of the existing grade: 116's dialog asks no other, fc 14.3), lc 4500,
// N 1100 (gamma_Ra 0.80: 880 kN checked), Mm 380, Mn 260. A_c = b (h1 - h) =
// 400 x 150 = 60000; l0/b = 11.25, phi 0.9612: Nu_perp = 0.86508 x (15.0 x
// 200000 + 360 x 2034 + 0.8 x 14.3 x 60000 + 0.8 x 360 x 307.9) = 3899.19
// kN (3899.18 as its record rounds) >= gamma_Ra N = 880.
TEST(Type116, TheNewConcreteIsStatedBeforeTheCheckAcross) {
  Session s;
  const Outcome r = s.run_script(
      "open 116\nset 1029 X116B\nset 1089 400\nset 1119 500\nset 1042 40\nset 1057 650\nset 1059 190\n"
      "choose 1035 14\nchoose 1036 2\nchoose 1037 2\nset 1017 1100\nset 1019 380\nset 1021 260\nset 1007 1017\n"
      "set 1086 4500\ncheck 1060 1\nchoose 1040 2\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("X116B", 116), {
      R"(\hspace{3.5em}加固用混凝土(同原混凝土C30)轴心抗压强度$f_c=14.3N/mm^2$\\)",
      R"($A_{c0}=bh= 400\times 500=  200000.mm^2,\ A_c=b(h_1-h)= 400\times( 650- 500)=   60000.mm^2$\\[9pt])",
      R"($N_{u\perp}=     3899.18kN\geq \gamma_{Ra}N=      880.00kN$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {" Nu⊥=     3899.18kN≥γRa·N=      880.00kN"});
  auto tex = s.typeset("X116B", 116);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The column of ExistingSectionSuffices (400 x 600 existing, h1 = 650, a 40,
// As0 = A's0 = 1256 HRB400, C30): the names its lines substitute are stated
// first, the enlarged section's and the existing column's alone.
//   e_a = max(650/30, 20) = max(21.67, 20) = 21.7; h0 = 650 - 40 = 610
//   e0 = Mm/N = 400e6/1e6 = 400.0 (the end moment Mm named as such)
//   the existing column alone: a_s = a'_s = 40, Ac0 = 400 x 600 = 240000
TEST(Type116, NamesTheFormulasSubstituteAreStatedFirst) {
  Session s;
  Column x;
  x.Mm = 400, x.Mn = 320;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z6", 116), {
      R"($\alpha_1=1.00,\ f_{c0}=14.30,\ f_{y0}=360.,\ f^,_{y0}=360.,\ f_y=360.,\ f^,_y=360.MPa,\ A^,_{s0}=A_{s0}=  1256.0mm^2$\\[9pt])",
      R"($h_0=h_1-a=  610mm,\ e_a=\max\{\frac{h_1}{30},\ 20\}=\max\{\frac{ 650}{30},\ 20\}=  21.7mm$\\[9pt])",
      R"(非抗震设计,\ $e_0=\frac{M_m}{N}=\frac{      400.00\times10^6}{ 1000000.}=       400.0mm$\\[9pt])",
      R"($a_s= 40mm,\ a^,_s= 40mm,\ A_{c0}=bh= 400\times 600=  240000mm^2,\ \xi_{b0}=0.518$\\[9pt])",
  });
}

// DesignsTheNewTensionBars's column with HRB500 existing bars: fy0 = 435 in
// tension, f'y0 = 400 in compression (GB50010-2010 table 4.2.3-1), so the
// existing bars' moments about the new bars and their forces no longer cancel:
//   alpha_s = [N e - f'y0 A's0 (h0 - a'1) + fy0 As0 (d - a)] / (a1 fc0 b h0^2)
//           = (906.67e6 - 400 x 1256 x 570 + 435 x 1256 x 50) / (14.3 x 400 x 610^2)
//           = (906.67e6 - 286.37e6 + 27.32e6) / 2128.41e6 = 0.304
//   xi = 1 - sqrt(1 - 0.6085) = 0.374, x = 228.3 (>= 2a'1 = 80, <= xi_b h0)
//   As = (a1 fc0 b x + f'y0 A's0 - fy0 As0 - N) / (0.9 fy)
//      = (5720 x 228.3 - 35 x 1256 - 1e6) / 324 = 809.2
// (with 435 in compression the two cancelled and the design gave 745.2).
TEST(Type116, ExistingHrb500BarsInCompressionAt400) {
  Session s;
  Column x;
  x.s0 = 500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " αs=[N×e-F\"y0×A\"s0(h0-a\"1)+Fy0×As0(d-a)]/(α1×Fc×b×h0^2)=0.304",
      " As=(α1×Fc×B×x+F\"y0×A\"s0-Fy0×As0-N)/(0.9×Fy)=       809.2mm^2",
  });
  expect_in_order(s.book("Z6", 116), {
      R"(\hspace{2em}1、原钢筋抗拉强度$f_{y0}=435.N/mm^2$,\ 抗压强度$f^,_{y0}=400.N/mm^2$\\)",
      R"($\alpha_s=\frac{Ne-f^,_{y0}A^,_{s0}(h_{0}-a^,_1)+f_{y0}A_{s0}(d-a)}{\alpha_1f_{c0}bh^2_{0}}$\\[9pt])",
      R"($A_s=\frac{\alpha_1f_{c0}bx+f^,_{y0}A^,_{s0}-f_{y0}A_{s0}-N}{0.9f_y}$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// The enlarged section and the existing column checked alone name their
// quantities apart; every symbol a line substitutes is stated first.
// ShallowZone's column (Mm 150, Mn 120, N 1000; C30, fc0 14.3):
//   the enlarged section: h0 = 650 - 40 = 610, ea = 650/30 = 21.7,
//   i = 0.289 x 650 = 187.85, n = 1e6 / (14.3 x 400 x 650) = 0.269,
//   ei = 150 + 21.7 = 171.7, e = 171.7 + 610 - 650/2 = 456.7; x = 67.2 < 2a'1
//   = 80: e' = ei - h1/2 + a'1 = 171.7 - 325 + 40 = -113.3 (h1, a'1 as the
//   input names them), h01 = h1 - d = 650 - 90 = 560 stated before As takes it;
//   the existing column alone (400 x 600, a_s = a'_s = 40): xi_b0 = 0.518,
//   h0u = 600 - 40 = 560, e_au = 20.0, i_0 = 0.289 x 600 = 173.40,
//   n_0 = 1e6 / (14.3 x 240000) = 0.291, N_b = 14.3 x 400 x 560 x 0.518 =
//   1659.3 kN >= N, x_u = 1e6 / 5720 = 174.8, e_u = (5720 x 174.8 x 472.6 +
//   360 x 1256 x 520) / 1e6 = 707.7, e_0u = 707.7 + 40 - 300 - 20 = 427.7,
//   M_u = 1e6 x 427.7 = 427.71 kN m.
// X116A, the same column in a class A appraisal (gamma_RE 0.80, gamma_Ra =
// 0.85 x 0.80 = 0.68; C30: fca 15.0, fcm 16.5) under N 4000, Mm 600, Mn 480:
//   the existing section's ratio n_0 = 4e6 / (15.0 x 240000) = 1.111 (the
//   strength f_ca stated before it, Fca in the result file too); the
//   enlarged section's, of the entered force, gamma_Ra N / (gamma_Ra fca b
//   h1) = 2720000 / (0.68 x 15.0 x 260000) = 1.026 > 0.9: its own deflection
//   counts (the area b x h1 in the result file as in the book).
TEST(Type116, ExistingColumnsCheckNamesItsQuantitiesApart) {
  {
    Session s;
    Column x;
    x.Mm = 150, x.Mn = 120;
    ASSERT_EQ(calculate(s, x).status, 0);
    const std::string book = s.book("Z6", 116), result = s.file(kResult);
    expect_in_order(book, {
        R"($i=0.289h_c= 187.85mm$\\[9pt])",
        R"(且轴压比$n=\frac{N}{f_{c0}bh_1}=\frac{ 1000000.}{14.3\times  260000.}= 0.269\leq 0.9$\\[9pt])",
        R"($e_i=e_0+e_a=    150.0+     21.7=    171.7mm$\\[9pt])",
        R"($x=   67.2mm<2a^,_1=  80mm$,\ 按GB50010-2010第6.2.17条对受压钢筋合力点取矩\\[9pt])",
        R"($e^,=e_i-h_1/2+a^,_1=  171.7-  650/2+ 40= -113.3mm$\\[9pt])",
        R"($h_{01}=h_1-d= 650- 90= 560mm$\\[9pt])",
        R"($a_s= 40mm,\ a^,_s= 40mm,\ A_{c0}=bh= 400\times 600=  240000mm^2,\ \xi_{b0}=0.518$\\[9pt])",
        R"($h_{0u}=h-a_s=  600- 40=  560mm$\\[9pt])",
        R"($e_{au}$取$\frac{h}{30}$和$20mm$的较大值，即取$e_{au}=   20.0mm$\\[9pt])",
        R"($i_0=0.289h_c= 173.40mm$\\[9pt])",
        R"(且轴压比$n_0=\frac{N}{f_{c0}bh}=\frac{ 1000000.}{14.3\times  240000.}= 0.291\leq 0.9$\\[9pt])",
        R"($N_b=\alpha_1f_{c0}bh_{0u}\xi_{b0}+f_{y0}(A^,_{s0}-A_{s0})$\\[9pt])",
        R"($x_u\leq \xi_{b0}h_{0u}=0.518\times 560= 289.9mm$,\ 且)",
        R"($e_{0u}=e_u+a_s-h/2-e_{au}=  707.7+ 40- 600/2-  20.0=  427.7mm$\\[9pt])",
        R"($M_u=Ne_{0u}= 1000000.\times    427.7=     427710560.=      427.71kN\bullet m$\\[9pt])",
    });
    expect_in_order(result, {
        " b= 400.mm; a= 40mm; a\"1= 40mm; d= 90mm; h=  600.mm; h0=  610.mm; h1= 650mm",
        " ei=  171.7mm; e=ei+h0-h1/2=  171.7+ 610- 650/2=  456.7mm",
        " x=   67.2mm<2a\"1=  80mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
        " e\"=ei-h1/2+a\"1=  171.7-  650/2+ 40= -113.3mm",
        " h01=h1-d= 650- 90= 560mm",
        " Ac0=b×h= 400× 600=  240000mm^2; ξb0=0.518",
        " b=  400.; h=  600.; as= 40mm; C30; Fy0=360.MPa; As0= 1256.0; A\"s0= 1256.0mm^2",
        " Lc=   3000mm; N= 1000.00 kN; eau=   20.00 mm",
        " e0u=    427.7mm",
        " Mm0=Mu=      427.71kN·m",
    });
    expect_names_apart(book, result, {"h0", "ea", "i", "n", "e0", "ei", "e", "e\"", "x", "M", "a", "ζc"},
                       {"h", "a\"", "a\"1", "h01", "ξb", "ξb0", "ei", "e", "Ac0", "α1fc0bh0ξb", "fc0bh"});
  }
  {
    Session s;
    Column x;
    x.seismic = true, x.building = 1, x.N = 4000, x.Mm = 600, x.Mn = 480;
    enter(s, 116, "X116A", x);
    s.calculate();
    ASSERT_EQ(s.run().status, 0);
    const std::string book = s.book("X116A", 116), result = s.file(kResult);
    expect_in_order(book, {
        R"(轴压比取原规范轴心抗压强度$f_{ca}=15.0N/mm^2$\\[9pt])",
        R"(\hspace{4em}\=\ 轴压比$n_0=\frac{N}{f_{ca}bh}=\frac{   4000000.}{15.0\times  240000.}=1.111$\\[9pt])",
    });
    expect_in_order(result, {
        " 轴压比取原规范轴心抗压强度Fca=15.0N/mm^2",
        " 轴压比n=γRa·N/(γRa×Fca×b×h1)= 2720000./(0.6800×15.0×  260000.)= 1.026>0.9, 考虑自身挠曲二阶效应",
    });
    expect_names_apart(book, result, {"n", "i", "h0", "ea", "e0", "ei", "e", "x", "ζc"},
                       {"Fca", "Ac", "fcaA", "fcabh", "fc0bh", "γRE", "ei"});
  }
}
