// Type 111 end to end: a rectangular column under eccentric compression
// enlarged on its sides, the added near-side bars A's designed for chosen
// far-side bars As by the cubic in x with the strain-dependent far-side
// stresses, then the quadratic once a far-side bar yields (GB50367-2013
// 5.4.2), dialog 105. Each case enters the column, presses "计算" and compares
// the result file, the status line and key book lines with values worked out
// by hand; every book is typeset.
//
// The column of every case: 400 x 450 enlarged to 500 x 550, d 90, a 35 (h0
// 515, h01 460), As0 = A's0 = 1256 mm2 HRB335, added HRB400, lc 3000; C25
// existing (fc 11.9), C30 new (fc 14.3): fcc = 0.5 (11.9 + 0.9 x 14.3) =
// 12.385, alpha1 1.0; A = 0.5 x 12.385 x 500 = 3096.25, B = -3096.25 x 2 x 35.
#include <gtest/gtest.h>

#include <string>

#include "e2e/column_enlargement_support.h"
#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::columns;

namespace {

const char* const kResult = "增大柱非对称设计.OUT";

Outcome calculate(Session& s, Column x) {
  x.Asp0 = x.Asp0 > 0 ? x.Asp0 : 1256;
  enter(s, 111, "Z2", x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z2", 111);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// As 628, N 4000, Mm 300, Mn 240: e0 75, ei 95, e 335.
//   C = 4e6 x (335 - 480) + 480 x (300 x 1256 + 0.9 x 660 x 628 + 660 x 1256)
//       - 425 x 376800 + 55 x 1256 x 660 = 63.27e6
//   D = 0.00264 x (2e5 x 460 x 55 x 1256 - 0.9 x 2e5 x 515 x 480 x 628
//       - 2e5 x 460 x 480 x 1256) = -2.0342e11
//   root 410.3: sigma_s = (412 / 410.3 - 1) x 660 = 2.7, sigma_s0 = (368 /
//   410.3 - 1) x 660 = -68.0, both elastic:
//   A's = [4e6 x 335 - 6192.5 x 410.3 x (515 - 205.15) - 376800 x 425
//         - 68.0 x 1256 x 55] / (0.9 x 360 x 480) = 2494.2
TEST(Type111, BothFarSideBarsElastic) {
  Session s;
  Column x;
  x.As = 628, x.N = 4000, x.Mm = 300, x.Mn = 240;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 增截面柱加固设计非对称配筋矩形偏心受压柱承载力计算",
      " N=     4000.00 kN; Mm=  300.00kN·m; Mn=  240.00kN·m",
      " b= 500.mm; a=a\"= 35.mm; h=  550.mm; h0=  515.mm; h1= 450mm; d=d\"= 90mm",
      " C30; α1=1.00; β1=0.80; Fy= 360 N/mm^2; Fc=12.4 N/mm^2; ξb=0.518",
      " 新旧混凝土组合截面的轴心抗压强度Fcc=0.5(Fc0+0.9Fc)=12.39N/mm^2",
      " x= 410.3mm, A\"s=      2494.2mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=410.3mm, A\"s=2494.2mm^2");
  expect_in_order(s.book("Z2", 111), {
      R"({增大截面法加固非对称配筋矩形偏心受压柱正截面承载力计算                }\\)",
      R"(\>纵向钢筋截面积： \ $A^,_{s0}=  1256.0mm^2$\\)",
      R"(\>加固用纵向受拉钢筋截面积： \ $A_{s0}=   628.0mm^2$\\)",
      R"(\hspace{4em}轴向压力$N=  4000.00kN$\\)",
      R"(非抗震设计,\ $e_0=\frac{M}{N}=\frac{      300.00\times10^6}{ 4000000.}=  75.0mm$\\[9pt])",
      R"($A=0.5\alpha_1f_{cc}b=0.5\times1.00\times12.39\times 500=    3096.$\\[9pt])",
      R"($B=-\alpha_1f_{cc}ba=-1.00\times12.39\times 500\times 35=   -216738.$\\[9pt])",
      R"($x= 410.3mm,\ A^,_s=  2494.2mm^2$\\[9pt])",
  });
  EXPECT_EQ(s.book("Z2", 111).find("再次确定作用力远侧钢筋应力"), std::string::npos);
  expect_typesets(s);
}

// As 4000, N 800, Mm 800, Mn 480: e0 1000, e 1260. Root 252.7: sigma_s =
// (412 / 252.7 - 1) x 660 = 416 > 360, sigma_s0 = (368 / 252.7 - 1) x 660 =
// 301 > 300: both held. The quadratic x^2 - 70 x + C2 / 3096.25 with
//   C2 = 8e5 x (1260 - 480) + 480 x (376800 - 0.9 x 360 x 4000 - 300 x 1256)
//        - 425 x 376800 + 300 x 55 x 1256 = -137.50e6, C' = -44407.3
//   x = (sqrt(4900 + 177629) + 70) / 2 = 248.6: the stresses stay at 360 and
//   300, no second solution.
//   A's = [8e5 x 1260 - 6192.5 x 248.6 x (515 - 124.3) - 376800 x 425
//         + 300 x 1256 x 55] / 155520 = 1717.4
TEST(Type111, YieldingStressesThatHoldNeedNoSecondSolution) {
  Session s;
  Column x;
  x.As = 4000, x.N = 800, x.Mm = 800, x.Mn = 480;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=248.6mm, A\"s=1717.4mm^2");
  expect_in_order(s.book("Z2", 111), {
      R"(,\ 取$\sigma_s=    360.MPa$\\[9pt])",
      R"(规一化得$A=1,\ B=   -70.0,\ C=    -44407.3$\\[9pt])",
      R"(由GB50367式(5.4.2-1),\ 式(5.4.2-2)得$x=  248.6mm$\\[9pt])",
      R"(再次确定作用力远侧钢筋应力$\sigma_s= 360.0,\ \sigma_{s0}= 300.0N/mm^2$\\[9pt])",
      R"(钢筋应力与上次求出的相同，不需重新计算\\[9pt])",
      R"($=  1717.4mm^2$\\[9pt])",
  });
  expect_typesets(s);
}

// As 2500, N 1200, Mm 600, Mn 480: e 760; root 255.1 holds sigma_s at 360
// (sigma_s0 292.1); the quadratic gives 283.9, where sigma_s = 297.9 and
// sigma_s0 = 195.6 differ: C3 with them, x = 188.7,
//   A's = [1.2e6 x 760 - 6192.5 x 188.7 x (515 - 94.35) - 376800 x 425
//         + 195.6 x 1256 x 55] / 155520 = 1760.7
TEST(Type111, ChangedStressesAreSolvedOnceMore) {
  Session s;
  Column x;
  x.As = 2500, x.N = 1200, x.Mm = 600, x.Mn = 480;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=188.7mm, A\"s=1760.7mm^2");
  expect_in_order(s.book("Z2", 111), {
      R"(钢筋应力与上次求出的不同，重新计算\\[9pt])",
      R"(由GB50367式(5.4.2-1),\ 式(5.4.2-2)得$x=  188.7mm$\\[9pt])",
  });
}

// As 628 at e 760: C2 = 1.2e6 x 280 + 480 x (376800 - 0.9 x 360 x 628 - 300 x
// 1256) - 160.14e6 + 20.72e6 = 98.92e6 > 0: C' = 31947 > 35^2, no root.
TEST(Type111, QuadraticWithoutRootFails) {
  Session s;
  Column x;
  x.As = 628, x.N = 1200, x.Mm = 600, x.Mn = 480;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " x的二次方程根号下数小于0！求解失败");
  EXPECT_EQ(r.statuses().back(), "x的二次方程根号下数小于0！求解失败");
}

// Existing bars As0 2000 and added As 4000, N 600, Mm 500: the bars suffice,
// A's = -844.6 (root 279.9, both far-side bars elastic): detailing.
TEST(Type111, NegativeAreaIsDetailing) {
  Session s;
  Column x;
  x.As0 = 2000, x.As = 4000, x.N = 600, x.Mm = 500, x.Mn = 400;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=279.9mm, A\"s=-844.6mm^2，按构造配筋");
  expect_in_order(s.book("Z2", 111), {R"(算得$A^,_s\leq0$,\ 按构造配筋\\[9pt])"});
}

// Seismic design of a B-class building: fc0 = fcm(C25) = 13.5, fcc = 0.5 x
// (13.5 + 0.85 x 14.3) = 12.83; n = 1.8e6 / (12.83 x 275000) = 0.51: gamma_Ra
// 0.80. gamma_Ra S <= R (GB50011-2010 5.4.2): N 1800, Mm 600, Mn 480 times
// 0.80 together, 1440, 480, 384: e0 = 480e6 / 1440e3 = 333.3, ei = 353.3,
// e = 353.3 + 275 - 35 = 593.3; k 0.85. As 2500:
//   root 274.9 with sigma_s 329.2, sigma_s0 223.5 (elastic):
//   A's = [1.44e6 x 593.33 - 6413.75 x 274.9 x 377.55 - 376800 x 425
//         + 223.5 x 1256 x 55] / (0.85 x 360 x 480)
//       = (854.40 - 665.67 - 160.14 + 15.44)e6 / 146880 = 299.8
TEST(Type111, SeismicDesignOfAClassBBuilding) {
  Session s;
  Column x;
  x.As = 2500, x.N = 1800, x.Mm = 600, x.Mn = 480, x.seismic = true, x.building = 2;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=274.9mm, A\"s=299.8mm^2");
  expect_in_order(s.file(kResult), {
      " 新旧混凝土组合截面的轴心抗压强度Fcc=0.5(Fcm+0.85Fc)=12.83N/mm^2",
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×  1800.00=  1440.00kN",
      " Mm=γRa×Mm=0.8000×   600.00=   480.00kN·m",
      " ei=e0+ea=    333.3+     20.0=    353.3mm",
      " 确定作用力远侧钢筋应力σs= 329.2, σs0= 223.5N/mm^2",
  });
  expect_in_order(s.book("Z2", 111), {
      R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=13.5N/mm^2$\\[9pt])",
      R"(\hspace{2em}2、原混凝土轴心抗压强度$f_{c0}=13.5N/mm^2$\\)",
      R"(抗震设计,\ $e_0=\frac{M}{N}=\frac{      480.00\times10^6}{ 1440000.}= 333.3mm$\\[9pt])",
      R"($C=N(e-h_0+a)+(h_0-a^,)(f^,_{y0}A^,_{s0}+0.85E_s\epsilon_{cu}A_s+E_{s0}\epsilon_{cu}A_{s0})$\\[9pt])",
  });
  expect_typesets(s);
}
