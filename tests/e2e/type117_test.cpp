// Type 117 end to end: a column under eccentric compression enlarged on its
// compression side with new concrete and new compression bars A's, the
// existing tension bars at the stress that the strain of the enlarged section
// gives them (GB50367-2013 5.4), dialog 135. Each case enters the column,
// presses "计算" and compares the result file, the status line and key book
// lines with values worked out by hand; every book is typeset.
//
// The column: b 400, h 600 enlarged to h1 650, a' = a = 40, d' = 90 (h0 =
// 610), C25 existing (fc0 11.9), C30 new (fc 14.3): fcc = (11.9 + 0.9 x 14.3)
// / 2 = 12.385, combined grade (25 + 27) / 2 = 26: alpha1 1.0; existing HRB335
// As0 = A's0 = 1256 (fy0 300, Es0 2e5), new HRB400 (f'y 360), lc 3000.
// Second order (GB50010-2010 6.2.3): Mn/Mm 0.8 and lc/i 16.0 would leave it
// out, the axial-load ratio decides where N/(fc0 b h1) > 0.9.
//   A = 0.5 x 12.385 x 400 = 2477, B = -12.385 x 400 x 40 = -198160
//   D = -0.00264 x 2e5 x 1256 x 610 x 570 = -230583513600
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/design_check_support.h"
#include "e2e/e2e_support.h"
#include "e2e/line_faults_support.h"
#include "e2e/one_sided_column_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::one_sided;

namespace {

const char* const kResult = "偏压柱受压侧增大.OUT";

Column column(double N, double Mm) {
  Column x;
  x.c0 = 25, x.cs = 30, x.s0 = 335, x.ss = 400;
  x.N = N, x.Mm = Mm, x.Mn = 0.8 * Mm;
  return x;
}

Outcome calculate(Session& s, const Column& x) {
  enter(s, 117, "Z7", x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z7", 117);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// N 3000, Mm 450: e0 = 150, ea = 650/30 = 21.67. GB50010-2010 6.2.3: the
//   axial-load ratio N/(fc0 b h1) = 3e6/(11.9 x 260000) = 0.970 > 0.9, so the
//   own deflection counts although Mn/Mm = 0.8 <= 0.9 and lc/i = 15.97 <= 24.4.
//   Cm = 0.7 + 0.3 x 0.8 = 0.94; zeta_c = 0.5 x 11.9 x 260000/3e6 = 0.5157;
//   eta_ns = 1 + (3000/650)^2 x 0.5157 x 610/(1300 x 171.67) = 1.0300;
//   psi Cm eta_ns = 1.3 x 0.94 x 1.0300 = 1.2587 (GB50367-2013 5.4.3),
//   ei = 1.2587 x 150 + 21.67 = 210.47, e = 210.47 + 325 - 40 = 495.47.
//   C = 3e6 x (495.47 - 610 + 40) - 300 x 1256 x 520 + (300 + 660) x 1256 x 570
//     = -223.59e6 - 195.94e6 + 687.28e6 = 267.76e6
//   the cubic 2477 x^3 - 198160 x^2 + 267.76e6 x - 230.58e9 = 0 has its root
//   at 397.41 (the search stops at 397.5); sigma_s0 = (0.8 x 610 / 397.5 - 1)
//   x 660 = 150.3 (elastic)
//   the existing compression bars by plane sections (GB50010-2010 6.2.8):
//   660 x (1 - 0.8 x 90 / 397.4) = 540.4 > 300: at f'y0; the equilibria with
//   A's eliminated, 2477 x^2 - 198160 x - 223.59e6 + 300 x 1256 x 50
//   - (0.8 x 610 / x - 1) 660 x 1256 x 570 = 0: x = 397.4, sigma_s0 = 150.4
//   A's = (3e6 - 12.385 x 400 x 397.4 - 376800 + 150.4 x 1256) / (0.9 x 360)
//       = 843382.8 / 324 = 2603.0
TEST(Type117, DesignsTheNewCompressionBars) {
  Session s;
  Outcome r = calculate(s, column(3000, 450));
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const auto lines = lines_of(s.file(kResult));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], " 偏压柱受压侧增大截面加固受压弯承载力设计IS0= 335");
  EXPECT_EQ(lines[2], " b= 400.mm; a1= 40mm; a\"= 40mm; a\"1= 90mm; h=  600.mm; h0=  610.mm; h1= 650mm");
  EXPECT_EQ(lines[4], " C25; α1=1.00; β1=0.80; Fy= 360 N/mm^2; Fc=11.9 N/mm^2; ξb=0.518");
  expect_in_order(s.file(kResult), {
      " e0=Mm/N=   450000.00/     3000.00=       150.0mm",
      // (the axial-load ratio above 0.9 asks for the own deflection)
      " 轴压比n=N/(Fc×b×h1)= 3000000./(11.9×  260000.)= 0.970>0.9, 考虑自身挠曲二阶效应",
      " Cm=0.940; ζc=0.5×Fc×b×h1/N=   0.516",
      " σs0=(0.8h0/x-1)×Es0×εcu=   150.3MPa",
      " 第二次计算, 原受压钢筋应力σ\"s0按平截面假定(GB50010-2010第6.2.8条), 不超过F\"y0, 与σs0一并代入下面方程组",
      " x=  397.4mm; σ\"s0=  300.0MPa; σs0=  150.4MPa",
      " A\"s=(N-α1×Fcc×B×x-σ\"s0×A\"s0+σs0×As0)/(0.9×F\"y)=      2603.0mm^2",
      " x= 397.4mm, 算得A\"s=      2603.0mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=397.4mm, 算得A\"s=2603.0mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z7", 117), {
      R"({偏压柱受压侧增大截面加固受压弯承载力设计                              }\\)",
      R"(\>原受拉钢筋合力点至砼近边距离：\ $a= 40mm$\\)",
      R"(\>新受压钢筋合力点至砼近边距离：\ $a^,= 40mm$\\)",
      R"(\>原受压钢筋合力点至加固后砼近边距离：\ $d^,= 90mm$\\)",
      R"(\>加固用混凝土强度等级：  \ C 30\\)",
      // Mn/Mm 0.8 <= 0.9 but N/(fc0 b h1) = 0.970 > 0.9: the effect counts.
      R"(但轴压比$n=\frac{N}{f_{c0}bh_1}=\frac{ 3000000.}{11.9\times  260000.}= 0.970>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times( 0.800)=  0.940$\\[9pt])",
      R"($e_i=\psi C_m\eta_{ns}e_0+e_a=1.3\times0.940\times1.030\times    150.0+     21.7=    210.5mm$\\[9pt])",
      // fcc printed as it is taken, 12.385, in every line that uses it: the
      // A's fraction's printed numbers give (3000000 - 12.385 x 400 x 397.4
      // - 376800 + 150.4 x 1256) / 324 = 843382.8 / 324 = 2603.0, its printed
      // value (from 12.39 they would give 2600.6).
      R"($f_{cc}=\frac{1}{2}(f_{c0}+0.9f_c)=\frac{1}{2}(11.9+0.9\times14.3)=12.385N/mm^2$\\[9pt])",
      R"($e=e_i+h_1/2-a=  210.5+ 650/2-  40=  495.5mm$\\[9pt])",
      R"(2、第一次计算(原受压钢筋取$f^,_{y0}$)：$x$三次方程系数\\[9pt])",
      R"($A=0.5\alpha_1f_{cc}b=0.5\times1.00\times12.385\times 400=    2477.$\\[9pt])",
      R"($B=-\alpha_1f_{cc}ba^,=-1.00\times12.385\times 400\times  40=   -198160.$\\[9pt])",
      R"($=    -223589172.-     195936000.+     687283200.=     267758028.$\\[9pt])",  // e in single precision
      R"($=-0.8\times0.0033\times  200000.\times   1256.0\times 610\times( 610- 40)$\\[9pt])",
      R"($=(\frac{0.8\times 610}{  397.5}-1)\times660=   150.3MPa$\\[9pt])",
      R"($Ne=\alpha_1f_{cc}bx(h_0-x/2)+0.9f^,_{y}A^,_{s}(h_0-a^,)+\sigma^,_{s0}A^,_{s0}(h_0-d^,)$\\[9pt])",
      R"($=\frac{    3000000.-1.00\times12.385\times 400\times  397.4-  300.0\times   1256.0+  150.4\times   1256.0}{0.9\times360.}$\\[9pt])",
      R"($=      2603.0mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// N 2700, Mm 810: e0 = 300; the axial-load ratio 2.7e6/(11.9 x 260000) =
// 0.873 <= 0.9, Mn/Mm 0.8 and lc/i 15.97 <= 24.4: no second-order effect
// (GB50010-2010 6.2.3), e = 300 + 21.67 + 285 = 606.67. C = 2.7e6 x
// (606.67 - 570) - 195.94e6 + 687.28e6 = 590.35e6; the cubic's root 303.86
// (the search stops at 303.9) gives sigma_s0 = (488 / 303.9 - 1) x 660 =
// 399.8 > 300: held at fy0, and the
// quadratic is the one of yielding bars (the existing compression bars at
// 660 x (1 - 72 / 241.8) = 463.5 > 300 yield too): 2477 x^2 - 198160 x +
// 2.7e6 x (606.67 - 570) + 300 x 1256 x 50 - 300 x 1256 x 570 = 2477 x^2 -
// 198160 x - 96.92e6, x = (sqrt(198160^2 + 4 x 2477 x 96.92e6) + 198160) /
// 4954 = 241.8; A's = (2.7e6 - 4954 x 241.83 - 376800 + 376800) / 324 = 4635.8
TEST(Type117, TensionBarsYieldingTakeTheYieldStress) {
  Session s;
  Outcome r = calculate(s, column(2700, 810));
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " σs0=(0.8h0/x-1)×Es0×εcu=   399.8MPa",
      " 取σs0=Fy0=    300.MPa",
  });
  EXPECT_EQ(r.statuses().back(), "x=241.8mm, 算得A\"s=4635.8mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z7", 117), {
      R"(取$\sigma_{s0}=f_{y0}=    300.MPa$\\[9pt])",
      R"(解得$x=     241.8mm,\ \sigma^,_{s0}=  300.0MPa,\ \sigma_{s0}=  300.0MPa$\\[9pt])",
  });
  expect_typesets(s);
}

// Seismic design at S is the static design at gamma_Ra S (GB50011-2010
// 5.4.2): a column 364 x 470 enlarged to h1 589 (a 44, d' 186, h0 545),
// As0 = A's0 = 1173.2, lc 4297, class C (gamma_Ra 0.80 as the book prints).
// N 1705, Mm 515.5, Mn 361.0 seismic against N 0.8 x 1705 = 1364.0, Mm 0.8
// x 515.5 = 412.4, Mn 0.8 x 361.0 = 288.8 static (values the fields take
// whole, to 0.1): e0 = 412.4e6 / 1364e3 = 302.3 either way, and the two
// give one x = 220.4 mm and one A"s = 1105.8 mm2. (Typed as 412.24 the
// static moment is taken as 412.2: a different load, not a different rule.)
TEST(Type117, SeismicAtSIsStaticAtGammaS) {
  const std::string member =
      "choose 1035 14\nchoose 1039 4\nchoose 1036 2\nchoose 1037 2\nchoose 1040 3\nset 1089 364\n"
      "set 1119 470\nset 1042 44\nset 1057 589\nset 1059 186\nset 1007 1173.2\nset 1086 4297\n";
  Session s;
  const Outcome e = s.run_script(qov::e2e::script_of(
      117, std::string("check 1060 1\n") + member + "set 1017 1705\nset 1019 515.5\nset 1021 361.0"));
  const Outcome t = s.run_script(qov::e2e::script_of(
      117, std::string("check 1060 0\n") + member + "set 1017 1364\nset 1019 412.4\nset 1021 288.8"));
  ASSERT_EQ(e.status, 0) << e.trace;
  ASSERT_EQ(t.status, 0) << t.trace;
  const std::string want = "x= 220.4mm, 算得A\"s=      1105.8mm^2";
  EXPECT_NE(e.trace.find(want), std::string::npos) << e.trace;
  EXPECT_NE(t.trace.find(want), std::string::npos) << t.trace;
  EXPECT_NE(e.trace.find("Mm=γRa×Mm=0.8000×   515.50=   412.40kN·m"), std::string::npos) << e.trace;
}

// The new compression bars by detailing (GB50010-2010 8.5.1, the existing
// bars counted). The column in C30 with C30 new concrete (fcc = 0.5 x (14.3
// + 0.9 x 14.3) = 13.585, alpha1 1.0), existing HRB400 As0 = A's0 = 400,
// new HRB400; N 1600, Mm 340, Mn 272: e0 = 212.5, ei = 234.17, e = 234.17 +
// 325 - 40 = 519.17. Both existing layers held at 360 (by plane sections
// 660 x (1 - 0.8 x 90 / 283.1) = 492 and 660 x (0.8 x 610 / 283.1 - 1) =
// 478), the depth from
//   13.585 x 400 x x (x/2 - 40) + 1.6e6 (519.17 - 570) + 360 x 400 x 50
//     - 360 x 400 x 570 = 2717 x^2 - 217360 x - 156.21e6 = 0:
//   x = (217360 + sqrt(217360^2 + 4 x 2717 x 156.21e6)) / 5434 = 283.1
//   A's = (1.6e6 - 5434 x 283.1 - 360 x 400 + 360 x 400) / 324 = 190.3
// The least: the face 0.2 % x 400 x 650 - 400 = 120.0; all the bars 0.55 %:
// 1430 - 2 x 400 = 630.0: the new bars 630.0 (it answered 190.3).
TEST(Type117, AllTheBarsReachTheLeastRatioOfAColumn) {
  Session s;
  Column x;
  x.As0 = 400, x.N = 1600, x.Mm = 340, x.Mn = 272;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 一侧纵筋≥0.2%bh1(GB50010-2010 8.5.1,含原有A\"s0): 0.002bh1-A\"s0=0.002× 400× 650-  400.0=120.0mm^2",
      " 全部纵筋≥0.55%bh1(GB50010-2010 8.5.1,新增纵筋400MPa级,含原有钢筋): 0.0055bh1-2As0=0.0055× 400× 650-2×400.0=630.0mm^2",
      " x= 283.1mm, A\"s按构造配筋=630.0mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=283.1mm, A\"s按构造配筋=630.0mm^2, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z7", 117), {
      R"(全部纵向钢筋最小配筋率$0.55\%$(GB50010-2010第8.5.1条,\ 新增纵筋400MPa级,\ 计入原有钢筋)：\\[9pt])",
      R"(\indent$0.0055bh_1-2A_{s0}=0.0055\times 400\times 650-2\times400.0=630.0mm^2$\\[9pt])",
      R"(算得$A^,_s=190.3mm^2$小于构造要求,\ 按构造配筋,\ 取$A^,_s=630.0mm^2$\\[9pt])",
  });
  expect_typesets(s);
}

// N 8000, Mm 400: e0 = 50, ei = 71.67; the cubic's root 818.5 lies beyond
// h1: the whole section in compression, x = h1 = 650, the existing
// compression bars at 300, the existing tension bars 660 (0.8 x 610/650 -
// 1) = -164.5:
//   A's = (8e6 - 12.385 x 400 x 650 - 300 x 1256 + (-164.5) x 1256) / (0.9 x 360)
//       = (8e6 - 3220100 - 376800 - 206602) / 324 = 12952.2
// All the bars, 2 x 1256 + 12952.2 = 15464.2, over b h1 = 400 x 600 + 400 x
// 50 = 260000: 5.95 % > 5 % (GB50010-2010 9.3.1): the design stops, the
// section too small.
TEST(Type117, MoreBarsThanTheColumnHoldsStops) {
  Session s;
  Outcome r = calculate(s, column(8000, 400));
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " x=  650.0mm; σ\"s0=  300.0MPa; σs0= -164.5MPa",
      " A\"s=(N-α1×Fcc×B×x-σ\"s0×A\"s0+σs0×As0)/(0.9×F\"y)=     12952.2mm^2",
      " 全部纵筋配筋率ρ=(2As0+A\"s)/(bh+b(h1-h))=(2512.0+12952.2)/(240000+20000)=5.95% 大于 5%(GB50010-2010 9.3.1), "
      "截面太小，请增大后再算",
  });
  EXPECT_EQ(r.statuses().back(), "全部纵筋配筋率ρ=5.95% 大于 5%, 截面太小，请增大后再算");
  expect_typesets(s);
}

// Where the enlarged section needs no new bars by calculation, "原构件承载力
// 足够" only where the existing column alone carries N and Mm (GB50010-2010
// 6.2.17; its capacity printed); else the new concrete carries part of the
// load and its new bars take the detailing (GB50010-2010 8.5.1 over b h1,
// the existing bars counted, and 2 phi 14 of GB50367-2013 5.5).
// K2: 400 x 500 C30 enlarged on the compression side to h1 650 with C35
// (d' 190: the existing compression bars 190 - 150 = 40 below the old face),
// HRB400 2 phi 16 = 402.1 a face, lc 4000.
//   N 1800, Mm 250, Mn 150: the enlarged section gives x 343.7 and A's =
//   -769.7. The existing column alone (h0 460): Nb = 14.3 x 400 x 460 x
//   0.518 = 1363.0 kN < N, small eccentricity (6.2.8-3), x = (1800000 -
//   144756 + 2.8369 x 144756) x 460 / (2631200 + 144756 / 0.282) = 302.2,
//   e = (5720 x 302.2 x 308.9 + 144756 x 420) / 1.8e6 = 330.4, ei = 330.4 -
//   250 + 40 = 120.4, e0 = ei - 20 = 100.4: M = 1800 x 0.1004 = 180.8 kN m
//   < 250, less again with its own second-order effect (lc/i = 4000 /
//   144.5 = 27.7 > 34 - 12 x 0.6 = 26.8: Mu0 178.46 as the end moment):
//   the existing column does not carry the load. The new bars: a face 0.2 %
//   x 400 x 650 - 402.1 = 117.9; all the bars 0.55 % x 400 x 650 - 2 x
//   402.1 = 1430 - 804.2 = 625.8; 2 phi 14 = 307.9: A's = 625.8 (it answered
//   no bars and "原构件承载力足够").
//   N 1000, Mm 150, Mn 100: A's = -2085.0; the existing column: Nb 1363.0 >=
//   N, large eccentricity, x = 1e6 / 5720 = 174.8 (80 ... 238.3), e = (5720
//   x 174.8 x 372.6 + 144756 x 420) / 1e6 = 433.4, ei = 223.4, e0 = 203.4:
//   Mu0 = 203.4 kN m >= 150 (lc/i 27.7 <= 34 - 12 x 0.667 = 26.0 fails, but
//   the end moment is the smaller, as printed): the member suffices.
// Z117A: 450 x 450 C25 to h1 600 with C30, HRB400 942 a face, lc 4200, N
//   2600, Mm 180, Mn 120: A's = -243.9; the existing column carries about
//   2017 kN at ei 89.2 (Mu0 33.09 kN m at N 2600) < 2600: the detailing,
//   a face 0.2 % x 450 x 600 = 540 <= 942, all the bars 0.55 % x 270000 =
//   1485 <= 1884: 2 phi 14 = 307.9.
TEST(Type117, TheExistingColumnAloneDecidesWhetherNoStrengtheningIsNeeded) {
  const struct {
    int b, h, c0, cs, lc;
    double As0, N, Mm, Mn;
    const char* capacity;  // the result file's line of the existing column
    const char* status;
  } cases[] = {
      {400, 500, 30, 35, 4000, 402.1, 1800, 250, 150,
       " 原柱压弯承载力Mu0=      178.46kN·m<Mm=      250.00kN·m, 原构件承载力不足, 新增钢筋按构造配置",
       "x=343.7mm, A\"s按构造配筋=625.8mm^2"},
      {400, 500, 30, 35, 4000, 402.1, 1000, 150, 100, " 原柱压弯承载力Mu0=      203.38kN·m≥Mm=      150.00kN·m",
       "原柱Mu0=203.38kN·m≥Mm=150.00kN·m,原构件承载力足够。"},
      {450, 450, 25, 30, 4200, 942, 2600, 180, 120,
       " 原柱压弯承载力Mu0=       33.09kN·m<Mm=      180.00kN·m, 原构件承载力不足, 新增钢筋按构造配置",
       "x=425.7mm, A\"s按构造配筋=307.9mm^2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    Session s;
    Column x;
    x.b = c.b, x.h = c.h, x.h1 = c.h + 150, x.a = 40, x.d = 190, x.lc = c.lc;
    x.c0 = c.c0, x.cs = c.cs, x.s0 = 400, x.ss = 400;
    x.As0 = c.As0, x.N = c.N, x.Mm = c.Mm, x.Mn = c.Mn;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.file(kResult), {" 新增钢筋按计算不需要, 验算原柱单独的压弯承载力(GB50010-2010 6.2.17):", c.capacity});
    EXPECT_EQ(r.statuses().back(), c.status);
    expect_typesets(s);
  }
}

// GB50010-2010 6.2.17: the design is checked as an axial member across its
// bending plane, as the columns enlarged on their sides are. Z117P: 400 x
// 400 C30, HRB400 1256 a face, to h1 550 with C35 (fc 16.7), new HRB400, lc
// 6000, N 3600, Mm = Mn = 90: A's = 1246.5 (x 453.6). Across the plane l0/b
// = 6000 / 400 = 15, phi = 0.895 (table 6.2.15: 14 -> 0.92, 16 -> 0.87),
//   Nu = 0.9 x 0.895 x [14.3 x 160000 + 360 x 2512 + 0.8 (16.7 x 60000 +
//        360 x 1246.5)] = 0.8055 x 4352912.0 = 3506.3 kN < 3600,
// all the bars (2512 + 1246.5) / 220000 = 1.71 % (gross): the new bars the
// axial check asks, (3600000 / 0.8055 - 2288000 - 904320 - 801600) / 288 =
// 1650.5 (it answered 1246.5: 24.5 % short).
TEST(Type117, TheDesignIsCheckedAsAnAxialMemberAcrossItsBendingPlane) {
  Session s;
  Column x;
  x.b = 400, x.h = 400, x.h1 = 550, x.a = 40, x.d = 190, x.lc = 6000;
  x.c0 = 30, x.cs = 35, x.s0 = 400, x.ss = 400;
  x.As0 = 1256, x.N = 3600, x.Mm = 90, x.Mn = 90;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 垂直于弯矩作用平面: l0/b= 15.00; φ=0.8950; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     3506.26kN",
      " Nu⊥<N, 垂直于弯矩作用平面需新增纵筋总面积A\"s,req=    1650.5mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=453.6mm, 算得A\"s=1246.5mm^2, Nu⊥<N, 新增纵筋总面积需≥1650.5mm^2");
  expect_in_order(s.book("Z7", 117), {
      R"(按GB50010-2010第6.2.17条验算垂直于弯矩作用平面的轴心受压承载力(GB50367-2013式(5.3.1))：\\[9pt])",
      R"($N_{u\perp}<N$,\ 垂直于弯矩作用平面需新增纵筋总面积$A^,_{s,req}=    1650.5mm^2$\\[9pt])",
  });
  expect_typesets(s);
}

// The new layer, h1 - h, against the least of a layer on a column
// (GB50367-2013 5.5.1: 60 mm cast, 50 mm sprayed; the fields do not say
// which): h 600 to h1 650, 50 mm, is said; to h1 660, 60 mm, is not.
// (N 3000, Mm 450 as the design above.)
TEST(Type117, ALayerThinnerThanTheClauseAllowsIsSaid) {
  for (const int h1 : {650, 660}) {
    SCOPED_TRACE(h1);
    Session s;
    Column x = column(3000, 450);
    x.h1 = h1;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string line =
        " 新增混凝土层厚度h1-h=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求";
    if (h1 == 650)
      expect_in_order(s.file(kResult), {line, " x= 397.4mm, 算得A\"s=      2603.0mm^2"});
    else
      EXPECT_EQ(s.file(kResult).find("新增混凝土层厚度"), std::string::npos);
  }
}

// The same on the compression side: Z7X, 300 x 600 C25 (fc0 11.9), HRB400
// 942 a face, enlarged to h1 750 (d' 190) with C30 (fc 14.3), lc 6000, N
// 2000, Mm = Mn = 30: A's = -1345.4, the existing column carries Mu0 =
// 123.01 kN m >= 30 in its plane, but across it (l0/b = 20, phi 0.75 by
// table 6.2.15) Nu = 0.675 x (11.9 x 180000 + 360 x 1884) = 1903.66 kN
// < 2000 (it answered "原构件承载力足够。"). The detailing: a face 0.2 % x
// 300 x 750 = 450 <= 942, all 0.55 % x 225000 = 1237.5 <= 1884, 2 phi 14 =
// 307.9; the enlarged column across, 0.675 x [2820240 + 0.8 (14.3 x 45000
// + 360 x 307.9)] = 2311.00 kN >= N.
TEST(Type117, ExistingColumnShortAcrossItsBendingPlaneIsStrengthened) {
  Session s;
  Column x;
  x.b = 300, x.h = 600, x.h1 = 750, x.a = 40, x.d = 190, x.lc = 6000;
  x.c0 = 25, x.cs = 30, x.s0 = 400, x.ss = 400;
  x.As0 = 942, x.N = 2000, x.Mm = 30, x.Mn = 30;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=(N-α1×Fcc×B×x-σ\"s0×A\"s0+σs0×As0)/(0.9×F\"y)=     -1345.4mm^2",
      " 垂直于弯矩作用平面: l0/b= 20.00; φ=0.7500; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     1903.66kN",
      " 原柱压弯承载力Mu0=      123.01kN·m≥Mm=       30.00kN·m, 原柱垂直于弯矩作用平面Nu⊥<N, 原构件承载力不足, "
      "新增钢筋按构造配置",
      " 垂直于弯矩作用平面: l0/b= 20.00; φ=0.7500; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=     2311.00kN",
  });
  EXPECT_EQ(r.statuses().back(), "x=565.2mm, A\"s按构造配筋=307.9mm^2");
  EXPECT_EQ(s.file(kResult).find("原构件承载力足够"), std::string::npos);
  expect_typesets(s);
}

// A check across the bending plane that holds says what it is compared with.
// X117A: 400 x 450 C30 (class A: fca 15.0), HRB400 As0 = A's0 = 1017,
// enlarged to h1 600 with C35 (fc 16.7), lc 5000, N 3200, Mm 300, Mn 250,
// seismic class A (gamma_Ra = 0.85 x 0.80 = 0.68: the check takes gamma_Ra N
// = 2176 kN). l0/b = 12.5, phi 0.9425: Nu_perp = 0.84825 x (15.0 x 180000 +
// 360 x 2034 + 0.8 x 16.7 x 60000 + 0.8 x 360 x 307.9) = 3666.57 kN >= 2176.
// The new concrete's f_c and its area A_c = b (h1 - h) = 400 x 150 = 60000
// are stated before the formula takes them.
TEST(Type117, TheCheckAcrossSaysWhatItComparesWith) {
  Session s;
  const Outcome r = s.run_script(
      "open 117\nset 1029 X117A\nset 1089 400\nset 1119 450\nset 1042 40\nset 1057 600\nset 1059 190\n"
      "choose 1035 14\nchoose 1039 4\nchoose 1036 2\nchoose 1037 2\nset 1017 3200\nset 1019 300\nset 1021 250\n"
      "set 1007 1017\nset 1086 5000\ncheck 1060 1\nchoose 1040 1\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Ac0=b×h= 400× 450=  180000.mm^2; Ac=b(h1-h)= 400×( 600- 450)=   60000.mm^2",
      " Nu⊥=     3666.57kN≥γRa·N=     2176.00kN",
  });
  expect_in_order(s.book("X117A", 117), {
      R"(\hspace{3.5em}加固用混凝土轴心抗压强度$f_c=16.7N/mm^2$\\)",
      R"($A_{c0}=bh= 400\times 450=  180000.mm^2,\ A_c=b(h_1-h)= 400\times( 600- 450)=   60000.mm^2$\\[9pt])",
      R"(\indent$=     3666.57kN$\\[9pt])",
      R"($N_{u\perp}=     3666.57kN\geq \gamma_{Ra}N=     2176.00kN$\\[9pt])",
  });
  auto tex = s.typeset("X117A", 117);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The design's passes, and the existing column checked alone, name their
// quantities apart; every symbol a line substitutes is stated first.
// DesignsTheNewCompressionBars's column (N 3000, Mm 450): the cubic with the
//   existing compression bars at f'y0 is the first pass (its x and sigma_s0),
//   the equilibria by plane sections the second (x 397.4); the result file
//   states ei = 1.2587 x 150 + 21.67 = 210.5 and e = 210.5 + 650/2 - 40 =
//   495.5 before the lines that take them.
// K2 (TheExistingColumnAloneDecides...: 400 x 500 C30 to h1 650 with C35,
//   402.1 a face, lc 4000, N 1000, Mm 150, Mn 100): the design's h0 = 610, i
//   = 0.289 x 650 = 187.85; the existing column alone: h0u = 500 - 40 =
//   460, i_0 = 0.289 x 500 = 144.50, n_0 = 1e6 / (14.3 x 200000) = 0.350,
//   x_u = 1e6 / 5720 = 174.8, e_0u = 433.4 + 40 - 250 - 20 = 203.4, its own
//   deflection counted (lc/i_0 = 27.68 > 34 - 12 x 0.667 = 26.0) with
//   zeta_cu = 0.5 x 14.3 x 200000 / 1e6 = 1.430, held at 1.0.
//   The same in a class A appraisal (C30: fca 15.0, fcm 16.5; gamma_RE
//   0.80, gamma_Ra = 0.85 x 0.80 = 0.68, gamma_Ra N = 680 kN): the existing
//   section's axial-load ratio n_0 = 1e6 / (15.0 x 200000) = 0.333 for
//   gamma_RE and again in its own check, 680000 / (0.68 x 15.0 x 200000);
//   the enlarged section's n = 680000 / (0.68 x 15.0 x 260000) = 0.256.
// The thin layer (400 x 500 to h1 560, d' 70, N 300, Mm 235, Mn 188, lc
//   4000): ei = 1.3 x 0.94 x 1.025 x 783.3 + 20 = 1001.6, x = 44.0 < 2a' = 80:
//   e' = ei - h1/2 + a' = 1001.6 - 560/2 + 40 = 761.6 (h1 the enlarged depth,
//   h = 500 the existing one).
TEST(Type117, PassesAndTheExistingColumnNameTheirQuantitiesApart) {
  {
    Session s;
    ASSERT_EQ(calculate(s, column(3000, 450)).status, 0);
    const std::string book = s.book("Z7", 117), result = s.file(kResult);
    expect_in_order(book, {
        R"(2、第一次计算(原受压钢筋取$f^,_{y0}$)：$x$三次方程系数\\[9pt])",
        R"(第二次计算,\ 原受压钢筋应力$\sigma^,_{s0}$按平截面假定(GB50010-2010第6.2.8条)：\\[9pt])",
        R"(解得$x=     397.4mm,\ \sigma^,_{s0}=  300.0MPa,\ \sigma_{s0}=  150.4MPa$\\[9pt])",
    });
    expect_in_order(result, {
        " b= 400.mm; a1= 40mm; a\"= 40mm; a\"1= 90mm; h=  600.mm; h0=  610.mm; h1= 650mm",
        " ei=  210.5mm; e=ei+h1/2-a1=  210.5+ 650/2-  40=  495.5mm",
        " 第二次计算, 原受压钢筋应力σ\"s0按平截面假定(GB50010-2010第6.2.8条), 不超过F\"y0, 与σs0一并代入下面方程组",
    });
    expect_names_apart(book, result, {"x", "σs0", "σ\"s0", "e", "ei"}, {"ei", "e", "a1", "h01"});
  }
  {
    Session s;
    Column x;
    x.b = 400, x.h = 500, x.h1 = 650, x.a = 40, x.d = 190, x.lc = 4000;
    x.c0 = 30, x.cs = 35, x.s0 = 400, x.ss = 400;
    x.As0 = 402.1, x.N = 1000, x.Mm = 150, x.Mn = 100;
    ASSERT_EQ(calculate(s, x).status, 0);
    const std::string book = s.book("Z7", 117), result = s.file(kResult);
    expect_in_order(book, {
        R"($i=0.289h_c= 187.85mm$\\[9pt])",
        R"($h_{0u}=h-a_s=  500- 40=  460mm$\\[9pt])",
        R"($i_0=0.289h_c= 144.50mm$\\[9pt])",
        R"(且轴压比$n_0=\frac{N}{f_{c0}bh}=\frac{ 1000000.}{14.3\times  200000.}= 0.350\leq 0.9$\\[9pt])",
        R"($e_{0u}=e_u+a_s-h/2-e_{au}=  433.4+ 40- 500/2-  20.0=  203.4mm$\\[9pt])",
        R"($\zeta_{cu}>1.0$取$\zeta_{cu}=1.0$\\[9pt])",
    });
    expect_names_apart(book, result, {"h0", "ea", "i", "n", "e0", "ei", "e", "x", "M", "a", "ζc"},
                       {"ξb", "ξb0", "α1fc0bh0ξb", "Ac0", "h0", "ei"});
  }
  {
    Session s;
    Column x;
    x.b = 400, x.h = 500, x.h1 = 650, x.a = 40, x.d = 190, x.lc = 4000;
    x.c0 = 30, x.cs = 35, x.s0 = 400, x.ss = 400;
    x.As0 = 402.1, x.N = 1000, x.Mm = 150, x.Mn = 100;
    x.seismic = true, x.building = 1;
    ASSERT_EQ(calculate(s, x).status, 0);
    const std::string book = s.book("Z7", 117), result = s.file(kResult);
    expect_in_order(book, {
        R"(\hspace{4em}\=\ 轴压比$n_0=\frac{N}{f_{ca}bh}=\frac{   1000000.}{15.0\times  200000.}=0.333$\\[9pt])",
        R"(且轴压比$n=\frac{\gamma_{Ra}N}{\gamma_{Ra}f_{ca}bh_1}=\frac{  680000.}{0.6800\times15.0\times  260000.}= 0.256\leq 0.9$\\[9pt])",
        R"(且轴压比$n_0=\frac{\gamma_{Ra}N}{\gamma_{Ra}f_{ca}bh}=\frac{  680000.}{0.6800\times15.0\times  200000.}= 0.333\leq 0.9$\\[9pt])",
        R"($N_b=\alpha_1f_{cm}bh_{0u}\xi_{b0}+f_{y0}(A^,_{s0}-A_{s0})$\\[9pt])",
    });
    expect_names_apart(book, result, {"h0", "ea", "i", "n", "e0", "ei", "e", "x", "M", "a", "ζc"},
                       {"ξb", "ξb0", "α1fcmbh0ξb", "Ac0", "h0", "ei", "fcabh"});
  }
  {
    Session s;
    Column x;
    x.b = 400, x.h = 500, x.h1 = 560, x.a = 40, x.d = 70, x.lc = 4000;
    x.c0 = 30, x.cs = 35, x.s0 = 400, x.ss = 400;
    x.As0 = 1256, x.N = 300, x.Mm = 235, x.Mn = 188;
    ASSERT_EQ(calculate(s, x).status, 0);
    const std::string book = s.book("Z7", 117), result = s.file(kResult);
    expect_in_order(book, {R"($e^,=e_i-h_1/2+a^,= 1001.6-  560/2+ 40=  761.6mm$\\[9pt])"});
    expect_in_order(result, {
        " ei= 1001.6mm; e=ei+h1/2-a1= 1001.6+ 560/2-  40= 1241.6mm",
        " e\"=ei-h1/2+a\"= 1001.6-  560/2+ 40=  761.6mm",
    });
    expect_names_apart(book, result, {"x", "σs0", "e", "ei"}, {"h", "a\"", "ei", "h1"});
  }
}

// The ratio of all the bars across the bending plane sums the totals it
// names, each stated before it in the result file: the existing bars of
// both faces As0,tot = 2 x 1256 = 2512, and the new bars the whole section
// asks A"s,g (the bending plane's new bars of a face keep their name A"s),
// or the new bars' total A"s,tot taken as the area the plane asks.
//   400 x 500 enlarged to h1 650 (Ac0 200000, Ac 400 x 150 = 60000), C30
//   (fc0 14.3), new C35 (fc 16.7), HRB400; lc 4000: l0/b = 10, phi 0.98;
//   N 5937.3: N / (0.9 phi) = 6731633;
//   A"s,g = (6731633 - 14.3 x 200000 - 360 x 2512 - 0.8 x 16.7 x 60000)
//         / (0.8 x 360) = 2165713 / 288 = 7519.8;
//   (2512 + 7519.8) / 260000 = 3.86 % > 3 %: the concrete net of the bars.
//   Enlarged to h1 560 (Ac 24000): A"s,g = (6731633 - 2860000 - 904320
//   - 320640) / 288 = 9189.8, 5.22 % > 3 %; net,
//   A"s,req = (6731633 - 14.3 x 197488 - 904320 - 320640) / (0.8 x 343.3)
//           = 2682595 / 274.64 = 9767.7;
//   (2512 + 9767.7) / 224000 = 5.48 % > 5 %: the section is too small.
TEST(Type117, AllBarsRatioAcrossThePlaneStatesItsTotals) {
  struct Case {
    const char* h1;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"650",
       {" 全部原纵筋As0,tot=2512.0mm^2; 以全截面算得所需新增纵筋总面积A\"s,g=7519.8mm^2",
        " 全部纵筋配筋率ρ=(As0,tot+A\"s,g)/(Ac0+Ac)=(2512.0+7519.8)/(200000+60000)=3.86% 大于 3%, "
        "截面积扣除钢筋面积(GB50010-2010第6.2.15条)"}},
      {"560",
       {" 全部原纵筋As0,tot=2512.0mm^2; 以全截面算得所需新增纵筋总面积A\"s,g=9189.8mm^2",
        " Nu⊥<N, 垂直于弯矩作用平面需新增纵筋总面积A\"s,req=    9767.7mm^2",
        " 复核全部纵筋配筋率, 新增纵筋总面积取垂直于弯矩作用平面所需值", " As0,tot=2512.0mm^2; A\"s,tot=9767.7mm^2",
        " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2512.0+9767.7)/(200000+24000)=5.48% 大于 5%(GB50010-2010 "
        "9.3.1), 截面太小，请增大后再算"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h1);
    Session s;
    const Outcome r = s.run_script(
        std::string("open 117\nchoose 1035 14\nchoose 1039 4\nchoose 1036 2\nchoose 1037 2\ncheck 1060 0\n"
                    "choose 1040 3\nset 1089 400\nset 1119 500\nset 1042 40\nset 1057 ") +
        c.h1 +
        "\nset 1059 190\nset 1017 1600.0\nset 1019 500.0\nset 1021 400.0\nset 1007 1256.0\nset 1086 4000\n"
        "choose 1037 2\nset 1017 5937.33057\npress 1113\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    expect_in_order(result, c.lines);
    // (what the ratios substitute is stated)
    int checked = 0;
    for (const qov::e2e::LineFault& f : qov::e2e::result_file_substitution_faults(result, checked))
      EXPECT_EQ(f.line.find("配筋率"), std::string::npos) << f.label << ": " << f.line;
  }
}
