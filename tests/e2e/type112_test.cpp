// Type 112 end to end: the axial capacity Nu of a rectangular column enlarged
// on its sides with known bars at a given initial eccentricity e0, by the
// cubic in x; when the added far-side bars yield, the second cubic in closed
// form (GB50367-2013 5.4.2), dialog 105. Each case enters the column, presses
// "计算" and compares the result file, the status line and key book lines
// with values worked out by hand; every book is typeset.
//
// The column of every case: 400 x 450 enlarged to 500 x 550, d 90, a 35 (h0
// 515, h01 460, s 55), As0 = A's0 = 1256 mm2 HRB335, added As = A's = 628 mm2
// HRB400, lc 3000, Mn/Mm 0.8; C25 existing (fc 11.9), C30 new (fc 14.3):
// static fcc = 12.385, alpha1 1.0, A = 0.5 x 12.385 x 500 = 3096.25.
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

const char* const kResult = "偏压截面加固复核.OUT";

Outcome calculate(Session& s, Column x) {
  x.Asp0 = 1256, x.As = 628, x.Asp = 628, x.Mm = 0.8;
  enter(s, 112, "Z3", x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z3", 112);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// e0 150: Mn/Mm 0.8 and lc/i 18.87: ei = 170, e = 170 + 275 - 35 = 410.
//   B = 6192.5 x (410 - 515) = -650212.5
//   C = 0.9 x 360 x 628 x (410 - 480) + 300 x 1256 x (410 - 425)
//       + 0.9 x 660 x 628 x 410 + 660 x 1256 x (410 - 90 + 35)
//     = -14.24e6 - 5.65e6 + 152.94e6 + 294.28e6 = 427.33e6
//   root 319.7: sigma_s = (412 / 319.7 - 1) x 660 = 190.6, sigma_s0 = (368 /
//   319.7 - 1) x 660 = 99.7, the added bars elastic:
//   Nu = 6192.5 x 319.7 + 0.9 x 360 x 628 + 300 x 1256 - 0.9 x 190.6 x 628
//        - 99.7 x 1256 = 2327.1 kN
TEST(Type112, AddedFarSideBarsElastic) {
  Session s;
  Column x;
  x.N = 150;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 增截面柱加固设计承载力计算",
      " e0=  150.00 mm; Mn/Mm=   0.800",
      " b= 500.mm; a=a\"= 35.mm; h=  550.mm; h0=  515.mm; b1= 400mm; h1= 450mm; d=d\"= 90mm",
      " 柱两端弯矩比值Mn/Mm=   0.800",
      " 新旧混凝土组合截面的轴心抗压强度Fcc=0.5(Fc0+0.9Fc)=12.39N/mm^2",
      " 1、判断是否考虑二阶效应",
      " 由GB50367式(5.4.3-1), e=ei+0.5hc-a=    170.0+0.5× 550- 35=    410.0mm",
      " 2、计算x三次方程系数, 求解三次方程",
      " Nu=α1×Fcc×b×x+0.9F\"y×A\"s+F\"y0×A\"s0-0.9σs×As-σs0×As0",
      " x=  319.7mm, Nu=     2327.08kN",
  });
  EXPECT_EQ(r.statuses().back(), "x=319.7mm, Nu=2327.08kN");
  expect_in_order(s.book("Z3", 112), {
      R"({增大截面法加固偏心受压柱正截面承载力复核                              }\\)",
      R"(\>加固受拉钢筋合力点至砼近边距离：\ $a=a^,_1= 35mm$\\)",
      R"(\>加固用纵向受压钢筋截面积： \ $A^,_{s0}=   628.0mm^2$\\)",
      R"(\hspace{4em}\=\ 偏心距$e_0=   150.00mm$\\)",
      R"(假设轴压比$=0.2,\ N=0.2f_{cc}A=0.2\times12.4\times  275000.=      681.17kN$\\[9pt])",
      R"($s=a_0-a= 90- 35= 55mm$\\[9pt])",
      R"($B=\alpha_1f_{cc}b(e-h_0)=1.00\times12.39\times 500\times(    410.0- 515)=    -650212.5$\\[9pt])",
      R"(\indent$=1.00\times12.39\times 500\times  319.7+0.9\times360.\times  628.0+300.\times 1256.0$\\[9pt])",
      R"($x=  319.7mm,\ N_u=     2327.08kN$\\[9pt])",
  });
  expect_typesets(s);
}

// e0 600: ei 620, e 860. Root 208.7: sigma_s = (412 / 208.7 - 1) x 660 =
// 643 > 360: the second cubic with sigma_s = 360,
//   C2 = 660 x 1256 x 805 - 0.9 x 360 x 628 x 860 - 0.9 x 360 x 628 x (480 - 860)
//        - 300 x 1256 x (425 - 860) = 667.30e6 - 174.99e6 + 77.32e6 + 163.91e6 = 733.55e6
//   D2 = -528 x 1256 x 460 x 805 = -245.57e9
//   3096.25 x^3 + 6192.5 x 345 x^2 + C2 x + D2 = 0: one real root 194.1
//   sigma_s = (412 / 194.1 - 1) x 660 > 360, sigma_s0 = (368 / 194.1 - 1) x 660 > 300
//   Nu = 6192.5 x 194.1 + 203472 + 376800 - 203472 - 376800 = 1202.2 kN
TEST(Type112, YieldingAddedBarsGiveTheSecondCubic) {
  Session s;
  Column x;
  x.N = 600;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " C=660As0(e-s)-0.9Fy×As×e-0.9Fy×A\"s(h0-a\"-e)-Fy0×A\"s0(h0-a\"0-e)",
      " x=  194.1mm",
      " x=  194.1mm, Nu=     1202.15kN",
  });
  EXPECT_EQ(r.statuses().back(), "x=194.1mm, Nu=1202.15kN");
  expect_in_order(s.book("Z3", 112), {
      R"($C=660A_{s0}(e-s)-f_y0.9A_se-0.9f_yA^,_s(h_0-a^,-e)-f_{y0}A^,_{s0}(h_0-a^,_0-e)$\\[9pt])",
      R"(\indent$=660\times 1256.0\times(    860.0- 55.)-)",
      R"( 360.\times0.9\times    628.0\times    860.0$\\[9pt])",
      R"($x=  194.1mm$\\[9pt])",
  });
  expect_typesets(s);
}

// Seismic design (C class): the assumed axial ratio 0.2 gives gamma_Ra 0.80;
// fcc = 0.5 (11.9 + 0.85 x 14.3) = 12.03, k 0.85 (the seismic share of the
// added concrete and bars). gamma_Ra N <= Nu at the entered e0 (GB50011-2010
// 5.4.2): e0 600 stays, ei 620, e = 620 + 275 - 35 = 860.
//   root 209.1 yields; second cubic: one real root 195.1
//   Nu = 6013.75 x 195.15 + 0.85 x 360 x 628 + 376800 - 0.85 x 360 x 628
//        - 300 x 1256 = 1173.58 kN; NuE = 1173.58 / 0.80 = 1466.97 kN
TEST(Type112, SeismicCapacityOverGammaRa) {
  Session s;
  Column x;
  x.N = 600, x.seismic = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=195.1mm, NuE=Nu/γRa=1466.97kN");
  expect_in_order(s.file(kResult), {
      " 偏心距e0=M/N=   600.00mm不变",
      " C=660As0(e-s)-0.85Fy×As×e-0.85Fy×A\"s(h0-a\"-e)-Fy0×A\"s0(h0-a\"0-e)",
      " x=  195.1mm, Nu=     1173.58kN",
      " 抗震设计, 按γRa·N≤Nu(GB50011-2010 5.4.2): NuE=Nu/γRa=  1173.58/0.8000=  1466.97kN",
  });
  expect_in_order(s.book("Z3", 112), {
      R"(\hspace{4em}\=\ 偏心距$e_{0E}=   600.00mm$\\)",
      R"($D=-0.8\times660(0.85A_sh_0e+A_{s0}h_{01}(e+a-d))$\\[9pt])",
      R"($N_u=\alpha_1f_{cc}bx+0.85f^,_yA^,_s+f^,_{y0}A^,_{s0}-0.85\sigma_sA_s-\sigma_{s0}A_{s0}$\\[9pt])",
      R"(抗震设计,\ 按$\gamma_{Ra}N\leq N_u$(GB50011-2010\ 5.4.2):\ $N_{uE}=N_u/\gamma_{Ra}=  1173.58/0.8000=  1466.97kN$\\[9pt])",
  });
  expect_typesets(s);
}

// Added bars HRB335 (fy 300) at a = 250 with the existing bars at d = 250
// (h0 = h01 = 300, s 0), e0 1: nearly axial, ea 20, ei 21, e = 21 + 275 - 250
// = 46. The far-side bars yield in compression.
//   A = 3096.25, B = 6192.5 x (46 - 300) = -1572895
//   C = 0.9 x 300 x 628 x (46 - 50) + 300 x 1256 x (46 - 50) + 0.9 x 660 x 628
//       x 46 + 660 x 1256 x 46 = -678240 - 1507200 + 17159472 + 38132160
//     = 53106192
//   D = -528 x (0.9 x 628 x 300 x 46 + 1256 x 300 x 46) = -1.32700e10
//   root 490.9: sigma_s = sigma_s0 = (0.8 x 300/490.9 - 1) x 660 = -337.3
//   <= -300: the second cubic with sigma_s = -300,
//   C2 = 660 x 1256 x 46 - 0.9 x (-300) x 628 x 46 - 0.9 x 300 x 628 x (300
//        - 250 - 46) - 300 x 1256 x (300 - 250 - 46)
//      = 38132160 + 7799760 - 678240 - 1507200 = 43746480
//   D2 = -528 x 1256 x 300 x 46 = -9.1517e9
//   3096.25 x^3 - 1572895 x^2 + C2 x + D2 = 0: one real root 491.5
//   sigma_s = sigma_s0 = -300 (held): both layers yield in compression:
//   Nu = 6192.5 x 491.49 + 2 x (0.9 x 300 x 628 + 300 x 1256) = 4136.265 kN
//   (printed 4136.27)
TEST(Type112, FarSideBarsYieldingInCompression) {
  Session s;
  Column x;
  x.a = 250, x.d = 250, x.ss = 335, x.N = 1;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 由GB50367式(5.4.3-1), e=ei+0.5hc-a=     21.0+0.5× 550-250=     46.0mm",
      " C=660As0(e-s)-0.9Fy×As×e-0.9Fy×A\"s(h0-a\"-e)-Fy0×A\"s0(h0-a\"0-e)",
      " x=  491.5mm",
      " x=  491.5mm, Nu=     4136.27kN",
  });
  EXPECT_EQ(r.statuses().back(), "x=491.5mm, Nu=4136.27kN");
  expect_in_order(s.book("Z3", 112), {
      // The compressive stress subtracted in brackets: 660 As0 (e - s) - (-300) x
      // 0.9 As e.
      R"(\indent$=660\times 1256.0\times(     46.0-  0.)-)",
      R"((-300.)\times0.9\times    628.0\times     46.0$\\[9pt])",
      R"($x=  491.5mm$\\[9pt])",
      R"($x=  491.5mm,\ N_u=     4136.27kN$\\[9pt])",
  });
  expect_typesets(s);
}
