// Type 404 end to end: check of an eccentrically compressed column with an
// equal-leg angle bonded at each corner (GB50367-2013 8.2.2), entered into
// dialog 101 as a user would. Each case compares the result file, the status
// line and key book lines with values worked out by hand; every book is
// typeset.
//
// The column: 400 x 500, a_s0 40 (h01 460), C30 (fc 14.3, alpha_1 1.0),
// HRB400 (fy 360, Es 2e5), 4 x 22 at each face (1520), lc 3000, Q235
// (f'a 215); alpha_1 fc b = 5720. Mn/Mm 0.8: lc / i = 20.76 <= 24.4, no
// second-order effect, ei = e0 + 20.
#include <gtest/gtest.h>

#include "e2e/printed_lines.h"
#include "e2e/steel_support.h"
#include "test_support/tex.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

const char* const kResult = "粘钢板偏压柱复核.OUT";

PlatedColumn column(int angle, double e0) {
  PlatedColumn x;
  x.angle = angle, x.m = e0, x.second = 0.8;
  return x;
}

Outcome calculate(Session& s, const PlatedColumn& x) {
  s.open(404);
  enter(s, 404, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z1", 404);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Four L75x8 (A1 1150, t 8, z0 21.5): A_a = 2300, a_a = 13.5, h0 = 486.5;
// N 800, e0 400: ei = 420, e = 420 + 250 - 13.5 = 656.5.
//   B = (360 + 660) x 1520 + 0.9 x (215 + 679.8) x 2300 - 800000 = 2602636
//   C = -0.00264 (2e5 x 1520 x 460 + 185400 x 2300 x 486.5) = -916854391
//   x = (sqrt(B^2 - 4 x 5720 C) - B) / 11440 = 233.0
//   sigma_s0 = (368 / 233 - 1) x 660 = 382.5 > 360, sigma_a 455.8 > 215:
//   state 2, x = 800000 / 5720 = 139.9 (>= 2a = 80)
//   Ne = 800 x 0.6565 = 525.20 kN*m
//   Mu = 800000 x (486.5 - 69.93) + 547200 x 446.5 - 547200 x 26.5
//        + 0.9 x 215 x 2300 x 473 = 773.59 kN*m >= Ne
TEST(Type404, AnglesSuffice) {
  Session s;
  Outcome r = calculate(s, column(23, 400));
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 角钢23:L75×8, Ap1=1150mm^2, z0=21.5mm, ix=22.8mm",
      " 非抗震设计",
      " 既有纵向钢筋面积A’s0=  1520.0mm^2",
      " b=  400mm, h=  500mm, a=   40mm, lc=   3000mm",
      " 既有纵向钢筋面积As0=A’s0=  1520.0mm^2, 轴心压力N=   800.00kN, e0=   400.00mm",
      // (the existing section under the name the input block states it)
      " Ac0=  200000. mm^2; N=    800.00 kN",
      " N×e=      525.20≤         773.59kN·m, 所选角钢满足承载力要求！",
  });
  EXPECT_EQ(r.statuses().back(), "Ne=525.20<=773.59,所选角钢满足！");
  expect_in_order(s.book("Z1", 404), {
      R"({粘角钢加固偏压柱正截面承载力复核                                      }\\)",
      R"(\>偏心距$e_0=   400.00mm$\\)",
      R"(\>柱两端弯矩比值$ M_n/M_m=   0.800$\\)",
      R"(\hspace{3.5em}角钢重心距离截面肢内侧距离$a_{a}= 13.5mm$,\ $a^,_{a}= 13.5mm$\\)",
      R"(\hspace{3.5em}加固后截面高度$h_0=h-a_{a}= 500- 13.5=  486.5mm$\\)",
      R"(偏心距$e=e_i+h/2-a_a=    420.0+ 500/2-  13.5=    656.5mm$\\[9pt])",
      R"(\indent$-   800000.=   2602636.$\\[9pt])",
      R"(求解，得$x=  233.0mm$\\[9pt])",
      R"($\sigma_{s0}>f_{y0}$,\ 取$\sigma_{s0}=f_{y0}$\\[9pt])",
      R"(重新解方程，求得$x=  139.9mm$\\[9pt])",
      R"($Ne=      800.00\times  0.6565=      525.20kN\bullet m$\\[9pt])",
      R"(\indent$=         773.59kN\bullet m$\\[9pt])",
      R"($Ne=      525.20\le         773.59$,\ 所选角钢满足承载力要求！\\[9pt])",
  });
  expect_typesets(s);
}

// Four L50x5 (A1 480, t 5, z0 14.2): A_a = 960, a_a = 9.2, h0 = 490.8;
// e0 900: ei = 920, e = 1160.8.
//   B = 1550400 + 0.9 x 894.8 x 960 - 800000 = 1523507
//   C = -0.00264 (139840000000 + 185400 x 960 x 490.8) = -599793605
//   x = 217.0: sigma_s0 459.5 > 360: state 2, x = 139.9
//   Ne = 800 x 1.1608 = 928.64
//   Mu = 800000 x (490.8 - 69.93) + 547200 x 450.8 - 547200 x 30.8
//        + 0.9 x 215 x 960 x 481.6 = 655.98 kN*m < Ne
TEST(Type404, AnglesDoNotSuffice) {
  Session s;
  Outcome r = calculate(s, column(1, 900));
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" N×e=      928.64＞         655.98kN·m, 所选角钢不满足承载力要求！"});
  EXPECT_EQ(r.statuses().back(), "Ne=928.64>=655.98,所选角钢不满足！");
  expect_typesets(s);
}

// Seismic design, class C: gamma_Ra 0.8 (axial ratio 0.28). gamma_Ra S <= R
// (GB50011-2010 5.4.2) multiplies N and N e0 together: N = 640, e0 = 500
// stays; ei = 520, e = 520 + 250 - 13.5 = 756.5, Ne = 640 x 0.7565 = 484.16.
//   B = 1550400 + 1852236 - 640000 = 2762636; x = 226.1, sigma_s0 = (368 /
//   226.1 - 1) x 660 = 414.4 > 360: state 2, x = 640000 / 5720 = 111.89
//   Mu = 640000 x (486.5 - 55.94) + 547200 x 446.5 - 547200 x 26.5
//        + 0.9 x 215 x 2300 x 473 = 715.89 kN*m >= Ne
TEST(Type404, SeismicScalesTheAxialForceAndKeepsTheEccentricity) {
  Session s;
  PlatedColumn x = column(23, 500);
  x.seismic = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×   800.00=   640.00kN",
      " 偏心距e0=M/N=   500.00mm不变",
      " 以上述作用按非抗震公式计算。",
      " N×e=      484.16≤         715.89kN·m, 所选角钢满足承载力要求！",
  });
  EXPECT_EQ(r.statuses().back(), "Ne=484.16<=715.89,所选角钢满足！");
  expect_in_order(s.book("Z1", 404), {
      R"(\>偏心距$e_{0E}=   500.00mm$\\)",
      R"(偏心距$e_0=M/N=   500.00mm$不变\\[9pt])",
  });
  expect_typesets(s);
}

// Seismic design, class B: the existing concrete at the older code's fcm
// 16.5 (C30), under that name in the second-order step too. L75x8, N 800,
// e0 400, lc 5000: lc / i = 5000 / (0.289 x 500) = 34.6 > 34 - 12 x 0.8 =
// 24.4, the member's own second-order effect counts (GB50010-2010 6.2.3);
// with N = 0.8 x 800 = 640:
//   zeta_c = 0.5 fcm A_c0 / N = 0.5 x 16.5 x 200000 / 640000 = 2.578 -> 1.0
// (the section under the name the input block states, A_c0 = 400 x 500)
TEST(Type404, SeismicClassBNamesTheExistingConcreteFcm) {
  Session s;
  PlatedColumn x = column(23, 400);
  x.seismic = true, x.labc = 2, x.lc = 5000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find("; ζc=0.5×Fcm×Ac0/N=   2.578; 取ζc=1.0"), std::string::npos) << result;
  EXPECT_EQ(result.find("×Fc×"), std::string::npos) << result;
  const std::string book = s.book("Z1", 404);
  EXPECT_NE(book.find(R"($\zeta_c=\frac{0.5f_{cm}A_{c0}}{N}=\frac{0.5\times16.500\times)"), std::string::npos) << book;
  EXPECT_EQ(book.find("f_c"), std::string::npos) << "fcm named f_c";
  expect_typesets(s);
}

// Only the angles reach their strength: the force equation with the bars
// elastic (GB50010-2010 6.2.17-1 and 6.2.8). L75x8, N 1500, e0 200: ei = 220,
// e = 456.5.
//   B = 1550400 + 1852236 - 1500000 = 1902636; x = 267.2 (sigma_s0 248.9
//   <= 360, sigma_a 310.3 > 215)
//   The bars are at fy0 for x <= xs = 0.8 x 460 x 660 / 1020 = 238.1, the
//   angles at fa for x <= xa = 0.8 x 486.5 x 679.8 / 894.8 = 295.7:
//   F(238.1) = 5720 x 238.1 - 1500000 = -138068 < 0, F(295.7) = 1691404 +
//   547200 - 161.4 x 1520 - 1500000 = 493276 >= 0: the angles at fa, the
//   bars elastic:
//   5720 x^2 + B' x + C' = 0, B' = 1020 x 1520 - 1500000 = 50400,
//   C' = -0.00264 x 2e5 x 1520 x 460 = -369177600
//   x = (sqrt(50400^2 + 22880 x 369177600) - 50400) / 11440 = 249.7
//   (it solved the moment equation about the tension bars alone: 85.8)
//   sigma_s0 = (368 / 249.68 - 1) x 660 = 312.8
//   Ne = 1500 x 0.4565 = 684.75
//   Mu = 5720 x 249.68 x (486.5 - 124.84) + 547200 x 446.5 - 312.8 x 1520
//        x 26.5 + 0.9 x 215 x 2300 x 473 = 516.51 + 244.32 - 12.60 + 210.51
//      = 958.75 kN*m >= Ne
TEST(Type404, AnglesAtTheirStrengthTakeTheForceEquation) {
  Session s;
  PlatedColumn x = column(23, 200);
  x.N = 1500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z1", 404), {
      R"(求解，得$x=  267.2mm$\\[9pt])",
      R"($\sigma_a>f_a$,\ 取$\sigma_a=f_a$\\[9pt])",
      R"($B=(360.+  200000.\times0.0033)\times 1520.0-  1500000.=     50400.$\\[9pt])",
      R"($C=-0.8\times0.0033\times  200000.\times 1520.0\times 460=       -369177600.$\\[9pt])",
      R"(重新解方程，求得$x=  249.7mm$\\[9pt])",
      R"($Ne=     1500.00\times  0.4565=      684.75kN\bullet m$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {" N×e=      684.75≤         958.75kN·m, 所选角钢满足承载力要求！"});
  EXPECT_EQ(r.statuses().back(), "Ne=684.75<=958.75,所选角钢满足！");
  expect_typesets(s);
}

// The first column of AnglesSuffice under N 10: both steels strained past
// their strengths, x = N / (alpha_1 fc b) = 10000 / 5720 = 1.74825 mm, and
// the stress lines that hold them print the depth to the places they need
// (d sigma_s0 / dx = 0.8 x 460 x 660 / x^2 = 79467 a mm: "1.7" moved
// sigma_s0 by 5 %; at three places by 40 of its 691 allowed):
//   sigma_s0 = (368 x 0.572 - 1) x 660 = 209.496 x 660 = 138267.36 (138267.3
//     in single precision; the printed 1.748: 368 / 1.748 = 210.526, 138287,
//     0.01 % off)
//   sigma_a = (389.2 x 0.572 - 1) x 679.8 = 221.6224 x 679.8 = 150658.9.
TEST(Type404, ASmallDepthIsPrintedToThePlacesItsStressesNeed) {
  Session s;
  PlatedColumn x = column(23, 400);
  x.N = 10;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z1", 404), {
      R"(重新解方程，求得$x=    1.748mm$\\[9pt])",
      R"($\sigma_{s0}=(\frac{0.8h_{01}}{x}-1)E_{s0}\epsilon_{cu}=(\frac{0.8\times 460}{    1.748}-1)\times  200000.\times0.0033=138267.3$\\[9pt])",
      R"($\sigma_a=(\frac{0.8h_0}{x}-1)E_a\epsilon_{cu}=(\frac{0.8\times    486.5}{      1.748}-1)\times  206000.\times0.0033=150658.9$\\[9pt])",
  });
  expect_typesets(s);
}

// Four L180x18 (A1 6196, t 18, z0 51.3): legs of 18 mm take Q235 at f'a 205
// (GB50017-2017 table 4.4.1, 16 < t <= 40). A_a = 12392, a_a = 51.3 - 18 =
// 33.3, h0 = 466.7; N 800, e0 400: ei = 420, e = 420 + 250 - 33.3 = 636.7.
//   The first root (x 263.8) strains the angles past f'a: both at yield,
//   x = 800000 / 5720 = 139.86; Ne = 800 x 0.6367 = 509.36 kN*m
//   Mu = 800000 x (466.7 - 69.93) + 547200 x (466.7 - 40) - 547200 x (40 - 33.3)
//        + 0.9 x 205 x 12392 x (466.7 - 33.3)
//      = 317.42 + 233.49 - 3.67 + 990.89 = 1538.13 kN*m (215 gave 1586.47)
TEST(Type404, ThickAnglesTakeTheirThicknessBand) {
  Session s;
  Outcome r = calculate(s, column(73, 400));
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 角钢73:L180×18, Ap1=6196mm^2, ix=55.0mm, z0=51.3mm",
      " N×e=      509.36≤        1538.13kN·m, 所选角钢满足承载力要求！",
  });
  expect_in_order(s.book("Z1", 404), {
      R"(\hspace{2em}3、角钢强度设计值$f_a=205.N/mm^2$,\ $f^,_a=205.N/mm^2$,\ (Q235,\ $16<t\leq40$mm)\\)",
      R"($B=(360.+  200000.\times0.0033)\times 1520.0+0.9\times(205.+  206000.\times0.0033)\times12392.0$\\[9pt])",
      R"($\sigma_{s0}=f_{y0},\ \sigma_a=f_a$时由力平衡重新求得$x=\frac{N}{\alpha_1f_{c0}b}=\frac{   800000.}{ 5720.0}=  139.9mm$\\[9pt])",
      R"($Ne=      800.00\times  0.6367=      509.36kN\bullet m$\\[9pt])",
      R"(\indent$-  360.0\times 1520.0\times( 40- 33.3)+0.9\times205.\times  12392.0\times( 466.7- 33.3)$\\[9pt])",
      R"(\indent$=        1538.13kN\bullet m$\\[9pt])",
  });
  expect_typesets(s);
}

// What the angles' and the check's lines substitute is stated with the
// coefficients (four L75x8, A_p1 1150, a_a 13.5; N 800, e0 400):
//   A_a = A'_a = 2 A_p1 = 2300 mm2 on each face; h01 = 500 - 40 = 460;
//   e_a = max(500 / 30, 20) = 20.0 (GB50010-2010 6.2.5); alpha_a 0.9 and
//   psi_sc 1.10 of the 400 x 500 frame (GB50367-2013 8.2.1);
//   A_c0 = 400 x 500 = 200000.
// Across the plane: l0 / b = 7.5, phi 1.0;
//   0.9 x (1.10 x 14.3 x 200000 + 360 x 3040 + 0.9 x 215 x 4600)
//   = 0.9 x 5130500 = 4617.45 kN >= 800.
TEST(Type404, StatesTheAnglesOfAFaceAndTheExistingDepth) {
  Session s;
  Outcome r = calculate(s, column(23, 400));
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " h01=h-as0= 460mm, 附加偏心距ea= 20.0mm",
      " Ac0=  200000. mm^2; N=    800.00 kN",
      " 垂直于弯矩作用平面: l0/b=  7.50; φ=1.0000; Nu⊥=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa,tot]=     4617.45kN",
  });
  expect_in_order(s.book("Z1", 404), {
      R"(\>截面面积：\ $A_{c0}=bh= 200000mm^2$\\)",
      R"(\hspace{2em}5、新增型钢强度利用系数$\alpha_a=0.9$,\ 型钢构架约束的混凝土承载力提高系数$\psi_{sc}=1.10$\\)",
      R"(\hspace{3.5em}每侧两根角钢截面积$A_a=2A_{p1}=  2300.mm^2$,\ $A^,_a=  2300.mm^2$\\)",
      R"(\hspace{3.5em}原柱截面有效高度$h_{01}=h-a_{s0}= 500- 40= 460mm$,\ 附加偏心距$e_a= 20.0mm$\\)",
      R"(六、计算\\)",
      R"($l_0/b=  7.50,\ \varphi=1.0000,\ N_{u\perp}=0.9\varphi[\psi_{sc}f_{c0}A_{c0}+f^,_{y0}A_{s0,tot}+\alpha_af^,_aA^,_{a,tot}]$\\[9pt])",
  });
}

// HRB500 bars (fy0 435): in compression they take f'y0 = 400 (GB50010-2010
// 4.2.3), in tension fy0 = 435, in the strengthened column's force and
// moment equations alike.
//   Four L75x8 (Aa 2300, a_a 13.5, h0 486.5), N 800, e0 400 (e 656.5):
//   B = (400 + 660) x 1520 + 0.9 x 894.8 x 2300 - 800000 = 2663436
//   (all at 435: 2716636); both steels past their strengths:
//   x = (800000 - 400 x 1520 + 435 x 1520) / 5720 = 853200 / 5720 = 149.2
//      (all at 435: 139.9)
//   Mu = 853200 x (486.5 - 74.58) + 400 x 1520 x 446.5 - 435 x 1520 x 26.5
//        + 0.9 x 215 x 2300 x 473 = 351.45 + 271.47 - 17.52 + 210.51
//      = 815.91 kN*m (all at 435: 333.26 + 295.23 - 17.52 + 210.51 = 821.47)
//   N 1500, e0 200: the angles at fa, the bars elastic:
//   B' = (400 + 660) x 1520 - 1500000 = 111200 (all at 435: 164400)
//   x = (sqrt(111200^2 + 22880 x 369177600) - 111200) / 11440 = 244.5
//      (all at 435: 240.1)
//   sigma_s0 = (368 / 244.5 - 1) x 660 = 333.3
//   Mu = 5720 x 244.5 x (486.5 - 122.25) + 400 x 1520 x 446.5
//        - 333.3 x 1520 x 26.5 + 210.51 = 978.00 kN*m (all at 435: 994.8)
TEST(Type404, GradeFiveHundredBarsTakeFourHundredInCompression) {
  struct Case {
    double N, e0;
    std::vector<std::string> result, book;
  } cases[] = {
      {800, 400,
       {" 既有混凝土C30; Fc0=14.3; Fy0=435.; F\"y0=400.MPa; Lo=   3000mm",
        " N×e=      525.20≤         815.91kN·m, 所选角钢满足承载力要求！"},
       {R"(\hspace{2em}2、原钢筋抗拉强度$f_{y0}=435.N/mm^2$,\ 抗压强度$f^,_{y0}=400.N/mm^2$\\)",
        R"($B=(400.+  200000.\times0.0033)\times 1520.0+0.9\times(215.+  206000.\times0.0033)\times 2300.0$\\[9pt])",
        R"(\indent$-   800000.=   2663436.$\\[9pt])",
        R"($x=\frac{N-f^,_{y0}A^,_{s0}+f_{y0}A_{s0}}{\alpha_1f_{c0}b}=\frac{   800000.-400.\times 1520.0+435.\times 1520.0}{ 5720.0}=  149.2mm$\\[9pt])",
        R"(\indent$=1.00\times14.3\times 400\times 149.2\times( 486.5-0.5\times 149.2)+400.\times   1520.0\times( 486.5- 40)$\\[9pt])",
        R"(\indent$=         815.91kN\bullet m$\\[9pt])"}},
      {1500, 200,
       {" N×e=      684.75≤         978.00kN·m, 所选角钢满足承载力要求！"},
       {R"($B=(400.+  200000.\times0.0033)\times 1520.0-  1500000.=    111200.$\\[9pt])",
        R"(重新解方程，求得$x=  244.5mm$\\[9pt])",
        R"(\indent$=         978.00kN\bullet m$\\[9pt])"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    Session s;
    PlatedColumn x = column(23, c.e0);
    x.bar = 500, x.N = c.N;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), c.result);
    const std::string book = s.book("Z1", 404);
    expect_in_order(book, c.book);
    int checked = 0;
    qov::e2e::expect_strengths_kept(book, {"f\"y0", "fy0"}, {.checked = &checked});
    expect_typesets(s);
  }
}

// Bars of the "tension" face compressed past f'y0 are held at -f'y0
// (GB50010-2010 6.2.8), in the force equation that finds x and in the
// moment. 400 x 300 with the bars at a_s0 = 140 (h01 = 160), four L75x8
// (Aa 2300, a_a 13.5, h0 286.5), N 3500, e0 5 (ei 25 -> 26.3 with the own
// deflection, e = 162.8): both tension-side steels elastic give x = 289.4,
// where sigma_s0 = (0.8 x 160 / 289.4 - 1) x 660 = -368.1 < -360. With
// sigma_s0 = -360 and the angles elastic:
//   B = 2 x 360 x 1520 + 0.9 x (215 + 679.8) x 2300 - 3500000 = -553364
//   C = -0.8 x 0.0033 x 0.9 x 206000 x 2300 x 286.5 = -322527031
//   x = (sqrt(553364^2 + 4 x 5720 x 322527031) + 553364) / 11440 = 290.7
//   sigma_a = (0.8 x 286.5 / 290.7 - 1) x 679.8 = -143.8 (within -215)
//   Mu = 5720 x 290.7 x (286.5 - 145.35) + 360 x 1520 x (286.5 - 140)
//        + 360 x 1520 x (140 - 13.5) + 0.9 x 215 x 2300 x 273 = 505.59 kN m
// (the bars taken at -368.1 and x at 289.4 gave Mu = 507.17 kN m).
TEST(Type404, BarsCompressedPastTheirStrengthAreHeldAtIt) {
  Session s;
  PlatedColumn x = column(23, 5);
  x.h = 300, x.a = 140, x.N = 3500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "Ne=569.87>=505.59,Nu⊥<N,所选角钢不满足！");
  expect_in_order(s.book("Z1", 404), {
      R"(求解，得$x=  289.4mm$\\[9pt])",
      R"($\sigma_{s0}<-f^,_{y0}$,\ 取$\sigma_{s0}=-f^,_{y0}=-360.N/mm^2$\\[9pt])",
      R"($\sigma_{s0}=-f^,_{y0}$,\ $\sigma_a=(\frac{0.8h_0}{x}-1)E_a\epsilon_{cu}$时由力平衡重新确定系数：\\[9pt])",
      R"($B=2\times360.\times 1520.0+0.9\times(215.+  206000.\times0.0033)\times 2300.0-  3500000.=   -553364.$\\[9pt])",
      R"($C=-0.8\times0.0033\times0.9\times  206000.\times 2300.0\times 286.5=       -322527040.$\\[9pt])",
      R"(重新解方程，求得$x=  290.7mm$\\[9pt])",
      R"($\sigma_{s0}<-f^,_{y0}$,\ 取$\sigma_{s0}=-f^,_{y0}=-360.N/mm^2$\\[9pt])",
      R"(\indent$-( -360.0)\times 1520.0\times(140- 13.5)+0.9\times215.\times   2300.0\times( 286.5- 13.5)$\\[9pt])",
      R"(\indent$=         505.59kN\bullet m$\\[9pt])",
  });
  // (the lines fit the page)
  const auto tex = s.typeset("Z1", 404);
  ASSERT_TRUE(tex.ok) << tex.message;
  EXPECT_EQ(qov::test::overfull_beyond(tex), "");
}

// Every name the result file and the book substitute is stated before, with
// one value: C_m = 0.7 + 0.3 M_n/M_m takes the end moments, stated from N,
// e0 and the ratio entered (M_m = N e_0 = 800 x 0.4 = 320.00 kN m,
// M_n = 0.8 M_m = 256.00); eta_ns takes the depth to the existing bars,
// h_{01} = 460 (h_0 = 486.5 is the angles'); the trial depth of both
// tension-side steels elastic and the depth of the branch they fall in are
// passes of one equation (its B and C those of each pass); the result file
// states Fc0 before the axial-load ratio substitutes it. lc 4000:
// lc/i = 4000 / 144.5 = 27.7 > 34 - 12 x 0.8 = 24.4, the own deflection
// counts:
//   eta_ns = 1 + (4000/500)^2 x 1.0 / [1300 x (400 + 20) / 460] = 1.054
//   ei = 1.2 x 0.94 x 1.054 x 400 + 20 = 495.5, e = 495.5 + 250 - 13.5 = 732.0
//   x: trial 233.0 (sigma_s0 382.5 > 360), both at strength
//   x = 800000 / 5720 = 139.9; Ne = 800 x 0.7320 = 585.62 <= 773.59.
// The other members: the angles at fa with the bars elastic (N 1500, e0
// 200), bars of grade 500 in a deep section (HRB500, L125x10, h 7248: the
// trial depth 1758.4 beside the force equation's 149.2), seismic class C,
// and the axial-load ratio above 0.9 (N 5000).
TEST(Type404, StatesWhatItsLinesSubstitute) {
  PlatedColumn own = column(23, 400), quadratic = column(23, 200), deep = column(66, 400), seismic = column(23, 500),
               heavy = column(23, 100);
  own.lc = 4000, quadratic.N = 1500, deep.bar = 500, deep.h = 7248, seismic.seismic = true, heavy.N = 5000;
  for (const PlatedColumn& x : {own, quadratic, deep, seismic, heavy}) {
    SCOPED_TRACE(x.N);
    Session s;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(name_and_substitution_faults(s, kResult, 404), std::vector<std::string>{});
    if (x.lc != 4000) continue;
    expect_in_order(s.book("Z1", 404), {
        R"(\>柱端弯矩$M_m=Ne_0=   320.00kN\bullet m$,\ $M_n=0.800M_m=   256.00kN\bullet m$\\)",
        R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times( 0.800)=  0.940$\\[9pt])",
        R"($\eta_{ns}=1+\frac{1}{1300(e_0+e_a)/h_{01}}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
        R"(\indent$=1+\frac{1}{1300\times(    400.0+  20.0)/ 460}(\frac{   4000}{ 500})^2\times1.000=1.054$\\[9pt])",
        R"(求解，得$x=  233.0mm$\\[9pt])",
        R"($\sigma_{s0}=f_{y0},\ \sigma_a=f_a$时由力平衡重新求得$x=\frac{N}{\alpha_1f_{c0}b}=\frac{   800000.}{ 5720.0}=  139.9mm$\\[9pt])",
        R"($Ne=      585.62\le         773.59$,\ 所选角钢满足承载力要求！\\[9pt])",
    });
    expect_in_order(s.file(kResult), {
        " 既有混凝土C30; Fc0=14.3; Fy0=360.MPa; Lo=   4000mm",
        " h01/[1300×(e0+ea)]= 460./[1300×(   400.00+ 20.00)]=0.00084",
    });
  }
}

// The check across the bending plane of a steel frame substitutes the
// angles of both faces: it states their total under its own name, A'_{a,tot}
// (book) and Aa,tot (result file), before the sum, where a face's A'_a is
// the bending plane's (403's design, 404's check).
//   403: 433 x 470, 3111 + 2 x 1559 bars; A'_a = 2233.9 a face (the bending
//   plane's equation), A'_{a,tot} = 2 x 2233.9 = 4467.7; l0/b = 3111 / 433
//   = 7.18, phi 1.0;
//   Nu = 0.9 x 1.0 [1.10 x 14.3 x 203510 + 360 x 3118 + 0.9 x 215 x 4467.7]
//      = 0.9 (3201212 + 1122480 + 864480) = 4669.37 kN.
//   404: 404 x 495, 2 x 1649 bars; two angles at a face, A'_a = 2 x 942 =
//   1884, A'_{a,tot} = 3768.0; l0/b = 3290 / 404 = 8.14, phi 0.9985;
//   Nu = 0.9 x 0.9985 [1.10 x 14.3 x 199980 + 360 x 3298 + 0.9 x 215 x 3768]
//      = 0.89865 (3145685 + 1187280 + 729108) = 4549.03 kN.
TEST(Type404, FrameAcrossThePlaneStatesTheAnglesTotal) {
  struct Case {
    int code;
    const char* script;
    const char* result_file;
    const char* total;
    const char* numbers;
    const char* ratio;  // l0/b and phi, in the book's and the result's form
    const char* ratio_result;
    const char* nu;
  };
  const Case cases[] = {
      {403,
       "open 403\nset 1029 Z1\nset 1086 433\nset 1089 470\nset 1057 41\nset 1042 3111\nchoose 1035 18\n"
       "choose 1036 4\nchoose 1037 1\nset 1007 1559\nset 1059 13\nradio 1112\ncheck 1060 0\nset 1015 800\n"
       "set 1017 530\nset 1019 371\npress 1113\n",
       "粘钢板偏压柱设计.OUT", "4467.7",
       R"(\indent$=0.9\times1.0000[1.10\times14.3\times  203510.+360.\times   3118.0+0.9\times215.\times   4467.7]$\\[9pt])",
       R"($l_0/b=  7.18,\ \varphi=1.0000,\ )", "l0/b=  7.18; φ=1.0000", "     4669.37"},
      {404,
       "open 404\nset 1029 Z1\nset 1086 404\nset 1089 495\nset 1057 44\nset 1042 3290\nchoose 1035 18\n"
       "choose 1036 4\nchoose 1037 1\nset 1007 1649\nchoose 1039 18\ncheck 1060 0\nset 1015 800\n"
       "set 1017 662.5\nset 1019 0.7\npress 1113\n",
       kResult, "3768.0",
       R"(\indent$=0.9\times0.9985[1.10\times14.3\times  199980.+360.\times   3298.0+0.9\times215.\times   3768.0]$\\[9pt])",
       R"($l_0/b=  8.14,\ \varphi=0.9985,\ )", "l0/b=  8.14; φ=0.9985", "     4549.03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    const Outcome r = s.run_script(c.script);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string book = s.book("Z1", c.code), result = s.file(c.result_file);
    expect_in_order(book, {
        std::string(R"(全部角钢$A^,_{a,tot}=)") + c.total + R"(mm^2$\\[9pt])",
        std::string(c.ratio) +
            R"(N_{u\perp}=0.9\varphi[\psi_{sc}f_{c0}A_{c0}+f^,_{y0}A_{s0,tot}+\alpha_af^,_aA^,_{a,tot}]$\\[9pt])",
        c.numbers,
        std::string(R"(\indent$=)") + c.nu + R"(kN$\\[9pt])",
    });
    expect_in_order(result, {
        std::string(" 全部角钢Aa,tot=") + c.total + "mm^2",
        std::string(" 垂直于弯矩作用平面: ") + c.ratio_result + "; Nu⊥=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa,tot]=" + c.nu +
            "kN",
    });
    // (no line of the check reads a name with two values or substitutes
    // one not stated)
    int checked = 0;
    std::vector<qov::e2e::LineFault> faults = qov::e2e::book_substitution_faults(book, checked);
    for (auto* more : {&qov::e2e::book_name_faults}) {
      const auto m = (*more)(book, checked);
      faults.insert(faults.end(), m.begin(), m.end());
    }
    for (auto* more : {&qov::e2e::result_file_substitution_faults, &qov::e2e::result_file_name_faults}) {
      const auto m = (*more)(result, checked);
      faults.insert(faults.end(), m.begin(), m.end());
    }
    for (const qov::e2e::LineFault& f : faults)
      EXPECT_TRUE(f.line.find("N_{u\\perp}") == std::string::npos && f.line.find("Nu⊥") == std::string::npos)
          << f.label << ": " << f.line;
  }
}
