// Type 403 end to end: design of the steel bonded symmetrically to both
// faces of an eccentrically compressed column (GB50367-2013 (8.2.2-2)),
// entered into dialog 101 as a user would. Each case compares the result
// file, the status line and key book lines with values worked out by hand;
// every book is typeset.
//
// The column: 400 x 500, a_s0 40 (h01 460), a_a 15 (h0 485), C30 (fc 14.3,
// alpha_1 1.0, beta_1 0.8), HRB400 (fy 360, xi_b 0.5176), 4 x 22 at each
// face (1520), lc 3000, Q235 (f'a 215); alpha_1 fc b = 5720,
// 0.9 f'a (h0 - a_a) = 193.5 x 470 = 90945.
// lc / i = 20.76 <= 34 - 12 Mn/Mm below: no second-order effect, ei = e0 + 20.
#include <gtest/gtest.h>

#include "e2e/printed_lines.h"
#include "e2e/steel_support.h"
#include "test_support/tex.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

const char* const kResult = "粘钢板偏压柱设计.OUT";

Outcome calculate(Session& s, const PlatedColumn& x) {
  s.open(403);
  enter(s, 403, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z1", 403);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// N 800, Mm 400, Mn 300: e0 = 500, ei = 520, e = 520 + 250 - 15 = 755
//   Nb = 5720 x 0.5176 x 460 = 1361909 (1362033 with xi_b 0.51763) >= 800000:
//   large eccentricity; the depth is h01 = 500 - 40 = 460 to the existing
//   bars, and its line names it h_{01} as the lines of the small eccentricity
//   do (h_0 = 485 is the angles')
//   x = 800000 / 5720 = 139.86
//   The existing column's own capacity names its depth h01 and the
//   eccentricity it carries e0u (h0 and e0 being the angles' depth and M/N):
//   e = [800000 x (460 - 69.93) + 360 x 1520 x (460 - 40)] / 800000 = 677.35,
//   e0u = 677.35 + 40 - 500/2 - 20 = 447.35, M = 800000 x 447.35 = 357.88 kN m
//   A'a = [800000 x 755 - 800000 x (485 - 69.93) - 547200 x 445 + 547200 x 25] / 90945
//       = (604000000 - 332055944 - 243504000 + 13680000) / 90945 = 463.1 mm2
TEST(Type403, LargeEccentricity) {
  Session s;
  Outcome r = calculate(s, PlatedColumn{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 既有纵向钢筋面积A’s0=  1520.0mm^2",
      // (the section, the concrete and the force before the seismic factors'
      // axial-load ratio, which substitutes them)
      " b=  400mm, h=  500mm, a=   40mm, lc=   3000mm, Ac0=  200000.mm^2",
      " 既有混凝土C30; Fc0=14.3; Fy0=360.MPa; Lo=   3000mm",
      " 既有纵向钢筋面积As0=A’s0=  1520.0mm^2, 轴心压力N=   800.00kN, M2=     400.00kN·m",
      " 非抗震设计",
      " xu=(N-F\"y0×A\"s0+Fy0×As0)/(α1×Fc0×b)",
      " eu=[α1×Fc0×b×xu(h01-0.5xu)+F\"y0×A\"s0(h01-a\"0)]/N",
      " Mu=N×e0u=  800000.×    447.3=     357879936.=      357.88kN·m",
      " Mm0=Mu=      357.88kN·m",
      " 原柱压弯承载力Mu0=      357.88kN·m＜M=      400.00kN·m,需要加固！",
      // (the existing section under the name the input block states it)
      " Ac0=  200000. mm^2; N=    800.00 kN",
      " N×e=      800.00×  0.7550=      604.00kN·m",
      " A\"a=[N×e-α1×Fc0×b×x(h0-x/2)-F\"y0×A\"s0(h0-a\"0)+Fy0×As0(a0-aa)]/[αa×F\"a(h0-a\"a)]",
      " 大偏心受压, 所需角钢截面积Aa=A\"a=       463.1mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "大偏压, 需加角钢Aa=A\"a=463.1mm^2");
  expect_in_order(s.book("Z1", 403), {
      R"({粘角钢加固偏压柱正截面承载力设计                                      }\\)",
      R"(\>钢筋强度等级：  \ HRB400\\)",
      // (the compression angles' distance under its own name too, as A'_a's
      // formula substitutes it)
      R"(\>假设的型钢重心至截面邻近边缘的距离：\ $a_a= 15mm$,\ $a^,_a= 15mm$\\)",
      R"($e_0=\frac{M_m}{N}=\frac{     400.000\times10^6}{  800000.}=  500.0mm$\\[9pt])",
      R"($h_{01}=h-a_{s0}=  500- 40=  460mm$\\[9pt])",
      R"($x_u\leq \xi_bh_{01}=0.518\times 460= 238.1mm$,\ 且)",
      R"($x_u>2a^,_{s0}= 80.mm$\\[9pt])",
      R"(③计算偏心距$e_{0u}$\\[9pt])",
      R"($e_u=\frac{\alpha_1f_{c0} b x_u(h_{01}-0.5x_u)+f^,_{y0}A^,_{s0}(h_{01}-a^,_{s0})}{N}$\\[9pt])",
      R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{ 500}{30},\ 20\}=   20.0mm$\\[9pt])",
      R"($e_{0u}=e_u+a_{s0}-h/2-e_a=  677.3+ 40- 500/2-  20.0=  447.3mm$\\[9pt])",
      R"(④计算弯矩$M_u$\\[9pt])",
      R"($M_u=Ne_{0u}=  800000.\times    447.3=     357879936.=      357.88kN\bullet m$\\[9pt])",
      R"($M_{m0}=M_u=      357.88kN\bullet m$\\[9pt])",
      R"(原柱压弯承载力$M_{u0}=      357.88kN\bullet m<M=      400.00kN\bullet m,$需要加固！\\)",
      R"(二、柱压弯承载力加固设计\\[9pt])",
      R"(偏心距$e=e_i+h/2-a_a=    520.0+ 500/2- 15=    755.0mm$\\[9pt])",
      R"($N_b=\alpha_1f_{c0}\xi_bbh_{01}=1.00\times14.30\times0.518\times 400\times  460= 1362033.\ge N$,\ 属于大偏压\\[9pt])",
      R"($h_0=h-a_a= 500- 15= 485mm$\\[9pt])",
      R"($=\frac{    800000.\times  755.0-1.00\times14.30\times 400\times 139.86\times( 485- 139.86/2)}{0.9\times215.\times( 485- 15)}$\\[9pt])",
      R"(\end{document})",
  });
  // One name, one quantity: no h_0 of the existing bars, no e_0 but M/N,
  // no e, x or M of the existing column's capacity beside the design's.
  const std::string book = s.book("Z1", 403);
  EXPECT_EQ(book.find("$h_0=h-a_s"), std::string::npos) << book;
  EXPECT_EQ(book.find("$e_0=e"), std::string::npos) << book;
  for (const char* other : {"$e=\\frac", "$x=\\frac{N-f", "$M=Ne", "$M$", "=M=", "a^,_s="})
    EXPECT_EQ(book.find(other), std::string::npos) << other;
  expect_typesets(s);
}

// Seismic design, class C, gamma_RE 0.8 (axial ratio 0.28): gamma_Ra S <= R
// multiplies N 800, Mm 500, Mn 375 together: 640, 400, 300 (GB50011-2010
// 5.4.2), and the design is the static one at those actions:
//   e0 = 400e6 / 640e3 = 625, ei = 645, e = 645 + 250 - 15 = 880
//   x = 640000 / 5720 = 111.89
//   A'a = [640000 x 880 - 640000 x (485 - 55.94) - 547200 x 445 + 547200 x 25] / 90945
//       = (563.2e6 - 274.60e6 - 243.50e6 + 13.68e6) / 90945 = 646.3 mm2
// The existing column carries Mu0 = 341.22 kN m at 640 kN (less than 400).
TEST(Type403, SeismicFactorsTheAxialForceAndTheMoments) {
  Session s;
  PlatedColumn x;
  x.seismic = true, x.m = 500, x.second = 375;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×   800.00=   640.00kN",
      " 取M2=γRa×M2=0.8000×   500.00=   400.00kN·m",
      " 以上述作用按非抗震公式计算。",
      " 原柱压弯承载力Mu0=      341.22kN·m＜M=      400.00kN·m,需要加固！",
      " N×e=      640.00×  0.8800=      563.20kN·m",
      " 大偏心受压, 所需角钢截面积Aa=A\"a=       646.3mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "大偏压, 需加角钢Aa=A\"a=646.3mm^2");
  expect_in_order(s.book("Z1", 403), {
      R"(取$M_m=\gamma_{Ra}M_m=0.8000\times   500.00=   400.00kN\bullet m$\\[9pt])",
      R"(以上述作用按非抗震公式计算。\\[9pt])",
  });
  expect_typesets(s);
}

// Seismic design, class B: the existing concrete at the older code's fcm
// 16.5 (C30), named Fcm in every result-file line that works with it (the
// material line's "Fcm=", the existing column's and the angles' area), with
// N 640, Mm 400, Mn 300 as in the class-C case above:
//   Nb = 16.5 x 0.51765 x 400 x 460 = 1571.6 kN
//   x = 640000 / (16.5 x 400) = 96.97
//   A'a = [640000 x 880 - 6600 x 96.97 x (485 - 48.48) - 547200 x 445 + 547200 x 25] / 90945
//       = (563.20e6 - 279.37e6 - 243.50e6 + 13.68e6) / 90945 = 593.8 mm2
TEST(Type403, SeismicClassBNamesTheExistingConcreteFcm) {
  Session s;
  PlatedColumn x;
  x.seismic = true, x.labc = 2, x.m = 500, x.second = 375;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      // (with the older code's axial fca = 15.0 of the seismic factors'
      // axial-load ratio, which substitutes it)
      " 既有混凝土C30; Fcm=16.5; Fca=15.0; Fy0=360.MPa; Lo=   3000mm",
      " Nb=  1571.6 kN",
      " xu=(N-F\"y0×A\"s0+Fy0×As0)/(α1×Fcm×b)",
      " eu=[α1×Fcm×b×xu(h01-0.5xu)+F\"y0×A\"s0(h01-a\"0)]/N",
      " A\"a=[N×e-α1×Fcm×b×x(h0-x/2)-F\"y0×A\"s0(h0-a\"0)+Fy0×As0(a0-aa)]/[αa×F\"a(h0-a\"a)]",
      " 大偏心受压, 所需角钢截面积Aa=A\"a=       593.8mm^2",
  });
  EXPECT_EQ(result.find("α1×Fc0"), std::string::npos) << result;
  EXPECT_EQ(result.find("α1×Fc×"), std::string::npos) << result;
  EXPECT_EQ(s.book("Z1", 403).find("f_c"), std::string::npos) << "fcm named f_c";
  expect_typesets(s);
}

// N 3000, Mm 300, Mn 0: e0 = 100, ei = 120, e = 355
//   Nb = 5720 x 0.5176 x h01 460 = 1361909 < 3000000: small eccentricity
//   T = (3000000 x 355 - 0.43 x 5720 x 460^2) / [(0.8 - 0.5176) x 420]
//     = 544548640 / 118.608 = 4591196 (N mm / mm: a force of the
//     denominator of GB50010-2010 (6.2.17-8), printed in N, not a depth)
//   xi = 0.5176 + (3000000 - 1361909) / (2631200 + 4591196) = 0.744; x = 342.4
//   sigma_s0 = (0.8 x 460 / 342.43 - 1) x 660 = 49.3 N/mm2
//   A'a = [1065000000 - 5720 x 342.43 x (485 - 171.2) - 243504000
//          + 49.3 x 1520 x 25] / 90945 = 208757960 / 90945 = 2295.4 mm2
// The existing column's capacity at N names its own quantities x_u, e_u,
// e_{iu}, e_{0u}, M_u (x, e, e_i, M being the design's and the action's):
//   x_u = (3000000 - 547200 + 547200 x 0.8 / 0.2824) x 460
//         / (2631200 + 547200 / 0.2824) = 4002962 x 460 / 4568877 = 403.0
//   e_u = [5720 x 403.0 x (460 - 201.5) + 547200 x 420] / 3000000 = 275.2
//   e_{iu} = 275.2 - 250 + 40 = 65.2, e_{0u} = 65.2 - 20 = 45.2,
//   M_u = 3000000 x 45.24 = 135.71 kN m < M = 300: to be strengthened.
TEST(Type403, SmallEccentricity) {
  Session s;
  PlatedColumn x;
  x.N = 3000, x.m = 300, x.second = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Mu=N×e0u= 3000000.×     45.24=     135713840.=      135.71kN·m",
      " 原柱压弯承载力Mu0=      135.71kN·m＜M=      300.00kN·m,需要加固！",
      " GB50010-2010式(6.2.17-8)分母项(Ne-0.43α1×Fc0×b×h01^2)/[(β1-ξb)(h01-a\"0)]=       4591928.0N",
      " ξ=           0.744, x=  342.4mm",
      " A\"a=[N×e-α1×Fc0×b×x(h0-x/2)-F\"y0×A\"s0(h0-a\"0)+σs0×As0(a0-aa)]/[αa×F\"a(h0-a\"a)]",
      " 小偏心受压, 所需角钢截面积Aa=A\"a=      2295.4mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "小偏心受压, 需角钢Aa=A\"a=2295.4mm^2");
  expect_in_order(s.book("Z1", 403), {
      R"($x_u=(\frac{N-f^,_{y0}A^,_{s0}-\frac{0.8}{\xi_b-0.8}f_{y0}A_{s0}})",
      R"(\indent$=     275.2mm$\\[9pt])",
      R"($e_{iu}=e_u-h/2+a_{s0}=  275.2- 500/2+ 40=   65.2mm$\\[9pt])",
      R"($e_{0u}=e_{iu}-e_a=   65.2-   20.0=   45.2mm$\\[9pt])",
      R"($M_u=Ne_{0u}= 3000000.\times     45.24=     135713840.=      135.71kN\bullet m$\\[9pt])",
      R"(原柱压弯承载力$M_{u0}=      135.71kN\bullet m<M=      300.00kN\bullet m,$需要加固！\\)",
      R"(偏心距$e=e_i+h/2-a_a=    120.0+ 500/2- 15=    355.0mm$\\[9pt])",
      R"($N_b=\alpha_1f_{c0}\xi_bbh_{01}=1.00\times14.30\times0.518\times 400\times  460=    1362033.<N$,\ 属于小偏压\\[9pt])",
      R"($\xi=\xi_b+\frac{N-\alpha_1f_{c0}bh_{01}\xi_b}{\frac{Ne-0.43\alpha_1f_{c0}bh^2_{01}}{(\beta_1-\xi_b)(h_{01}-a^,_{s0})}+\alpha_1f_{c0}bh_{01}}$\\[9pt])",
      R"($x=\xi h_{01}=0.744\times 460=  342.4mm$\\[9pt])",
      R"($\sigma_{s0}=(\frac{0.8h_{01}}{x}-1)E_{s0}\epsilon_{cu}$)",
  });
  expect_typesets(s);
}

// Mm 100 kN*m is within the existing column's capacity: the verdict ends
// the book.
TEST(Type403, ExistingColumnSuffices) {
  Session s;
  PlatedColumn x;
  x.m = 100, x.second = 50;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find("kN·m≥M=      100.00kN·m,不必加固！"), std::string::npos) << result;
  EXPECT_EQ(result.find("Ac="), std::string::npos);
  EXPECT_NE(r.statuses().back().find("kN·m≥M=100.00kN·m,不必加固！"), std::string::npos) << r.statuses().back();
  expect_typesets(s);
}

// Seismic design, class B, N 5000 and a small moment: the existing column
// carries its moment in the bending plane but not N across it. The older
// code's axial strength of the check across the plane is stated once in each
// file, with the existing column's check, though the strengthened column is
// checked across the plane as well. gamma_RE 0.8: N 4000, M 0.8 x 9 = 7.2
// (the action gamma_Ra M keeps its name in the existing column's seismic
// line). In the plane, GB50010-2010 6.2.3: N/(fca b h) = 4e6/(15.0 x 200000)
// = 1.333 > 0.9 (the older code's axial fca), so the own deflection counts:
// the section carries M = N e0 = 4e6 x 2.020 = 8.08 kN*m, and M = Cm eta_ns
// Mm0 with Cm = 0.85, zeta_c = 0.5 x 16.5 x 200000/4e6 = 0.4125 gives
// 2.7625e-4 Mm0^2 + 25280 Mm0 - 2.1008e11 = 0 (B = 1300 (0.85 x 20 - 2.02)
// + 0.85 x 0.4125 x 460 x 36), Mm0 = 7.67 kN*m >= 7.2. Across it, older
// code's fca of C30 15.0: Nu_perp = 0.9 x 1.0 x (15 x 200000 + 360 x 3040)
// = 0.9 x 4094400 = 3684.96 kN < 4000.
TEST(Type403, ClassBStatesTheOlderAxialStrengthOnce) {
  Session s;
  PlatedColumn x;
  x.seismic = true, x.labc = 2, x.N = 5000, x.m = 9, x.second = 4.5;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult), book = s.book("Z1", 403);
  EXPECT_NE(result.find("Mm0与Mu两者中较小的, 取Mm0=        7.67kN·m"), std::string::npos) << result;
  auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(result, "原混凝土取原规范轴心抗压强度Fca="), 1u) << result;
  EXPECT_EQ(count(book, "原混凝土取原规范轴心抗压强度$f_{ca}="), 1u) << book;
  EXPECT_NE(result.find("Nu⊥=0.9φ[Fca×Ac0+Fy0×As0]=     3684.96kN"), std::string::npos) << result;
  EXPECT_NE(result.find("原柱垂直于弯矩作用平面Nu⊥<N, 需要加固！"), std::string::npos) << result;
  EXPECT_NE(book.find(R"(与$\gamma_{Ra}M$验算原构件)"), std::string::npos) << book;
  expect_typesets(s);
}

// Seismic design, class C, the axial-load ratio of GB50010-2010 6.2.3 at the
// combination's own N: 400 x 500 C30 (fc 14.3), Mm 300, Mn 270 (0.9), lc
// 3300, N 2700.
//   n = 2700000/(14.3 x 200000) = 0.944 >= 0.15: gamma_RE = gamma_Ra = 0.80
//   the check works on gamma_Ra N = 2160 kN, gamma_Ra M = 240 kN m; the
//   ratio of 6.2.3 is that of N: 2160000/(0.8 x 14.3 x 200000) = 0.944 >
//   0.9, the own deflection counts (at 2160000/(14.3 x 200000) = 0.755, and
//   lc/i = 3300/144.5 = 22.84 <= 34 - 12 x 0.9 = 23.2, it had been left out)
//   existing column, small eccentricity: x_u = (2160000 - 547200 + 547200 x
//   0.8/0.2824)/(14.3 x 400 x 460 + 547200/0.2824) x 460 = 3162941/4568877
//   x 460 = 318.45; e_u = [5720 x 318.45 x 300.78 + 547200 x 420]/2160000 =
//   360.04, e_0u = 360.04 - 250 + 40 - 20 = 130.04, M_u = 2160000 x 130.04
//   = 280.90 kN m
//   Cm = 0.7 + 0.3 x 0.9 = 0.970, zeta_c = 0.5 x 14.3 x 200000/2160000 =
//   0.662; the largest end moment M_m0 with M_u = Cm eta_ns M_m0: at M_m0 =
//   270.58, e = 125.27, eta_ns = 1 + 460 x 43.56 x 0.662/(1300 x 145.27) =
//   1.0702, 0.970 x 1.0702 x 270.58 = 280.90: M_u0 = 270.58 kN m (280.90
//   had been taken) >= 240: no strengthening.
TEST(Type403, SeismicAxialRatioOfTheOwnDeflectionIsThatOfTheLoad) {
  Session s;
  PlatedColumn x;
  x.name = "Z9", x.seismic = true, x.N = 2700, x.m = 300, x.second = 270, x.lc = 3300;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×  2700.00=  2160.00kN",
      " 轴压比n=γRa·N/(γRa×Fc0×b×h)= 2160000./(0.8000×14.3×  200000.)= 0.944>0.9, 考虑自身挠曲二阶效应",
      " Mu=N×e0u= 2160000.×    130.0=     280897696.=      280.90kN·m",
      " Mm0与Mu两者中较小的, 取Mm0=      270.58kN·m",
      " 原柱压弯承载力Mu0=      270.58kN·m≥M=      240.00kN·m,不必加固！",
  });
  expect_in_order(s.book("Z9", 403), {
      // (the section under the name the input block states it: A_{c0} =
      // 400 x 500 = 200000; 2700000 / (14.3 x 200000) = 0.944)
      // (the ratio's strength stated before it, on the concrete's line: the
      // coefficients that state it come after)
      R"(\>混凝土强度等级：\ C30,\ 轴心抗压强度$f_{c0}=14.3N/mm^2$\\)",
      R"(\>截面面积：\ $A_{c0}=bh= 200000mm^2$\\)",
      R"(\hspace{4em}\=\ 轴压比$n=\frac{N}{f_{c0}A_{c0}}=\frac{   2700000.}{14.3\times  200000.}=0.944$\\[9pt])",
      R"(但轴压比$n=\frac{\gamma_{Ra}N}{\gamma_{Ra}f_{c0}bh}=\frac{ 2160000.}{0.8000\times14.3\times  200000.}= 0.944>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times 0.900=  0.970$\\[9pt])",
      R"(由小偏心受压,\ $\zeta_{cu}=0.5f_{c0}A_{c0}/N=0.662,\ M_u=C_m\eta_{ns}M_m$得：)",
      R"(解方程，得$M_{m0}=      270.58kN\bullet m$\\[9pt])",
  });
  auto tex = s.typeset("Z9", 403);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A load far beyond the column (C30, b x h = 400 x 1999, a_s0 40, a_a 999,
// As0 1520, lc 3000, N = 94043.49 kN, Mm 400, Mn 300): small eccentricity
// with e = 71.9, h01 = 1959 and
//   xi = 0.5176 + (94043496 - 5720 x 1959 x 0.5176)
//        / [(94043496 x 71.9 - 0.43 x 5720 x 1959^2) / (0.2824 x 1919) + 5720 x 1959]
//      = 0.5176 + 88243012 / (-4941000 + 11205480) = 14.60 (14.617 unrounded),
// a relative depth of two figures before the point: the line of
// x = xi h01 = 14.617 x 1959 = 28635 mm shows it in full, not as asterisks,
// and goes on to take x = h.
TEST(Type403, RelativeDepthOfTwoFiguresIsShownInFull) {
  Session s;
  s.open(403).set(1029, "Z1").script(
      "choose 1035 18\nchoose 1036 4\ncheck 1060 0\nchoose 1040 3\nchoose 1037 5\nradio 1112\n"
      "set 1086 400\nset 1089 1999\nset 1057 40\nset 1059 999\nset 1042 3000\nset 1007 1520.0\n"
      "set 1015 94043.4922\nset 1017 400.00\nset 1019 300.00\n");
  s.calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z1", 403);
  expect_in_order(book, {
      R"(\indent$=14.617$\\[9pt])",
      R"($x=\xi h_{01}=14.617\times1959=28635.1mm$\\[9pt])",
      R"($x=28635.1mm>h=1999mm$,\ 截面全部受压,\ 取$x=h=1999mm$\\[9pt])",
  });
  EXPECT_EQ(book.find("**"), std::string::npos) << book;
}

// The design of a slender column (lc 6000; N 800, Mm 400, Mn 300) names the
// existing section's concrete and area as the input block and the
// coefficients state them, f_{c0} = 14.3 and A_{c0} = 400 x 500 = 200000,
// and states the angles' factor and the frame's confinement before the
// check across the bending plane substitutes them:
//   lc / i = 6000 / 144.5 = 41.52 > 34 - 12 x 0.75 = 25: the own deflection
//   counts; n = 800000 / (14.3 x 200000) = 0.280;
//   zeta_c = 0.5 x 14.3 x 200000 / 800000 = 1.788 -> 1.0 (GB50010-2010 6.2.4)
//   eta_ns = 1 + 460 / (1300 x 520) x 12^2 = 1.098
//   ei = 1.2 x 0.925 x 1.0980 x 500 + 20 = 629.4 (psi 1.2, GB50367-2013
//   5.4.3), e = 629.4 + 250 - 15 = 864.4; x = 800000 / 5720 = 139.86
//   A'a = (691.51e6 - 800000 x (485 - 69.93) - 547200 x 445 + 547200 x 25)
//       / 90945 = 129.63e6 / 90945 = 1425.3 mm2
// Across the plane (GB50367-2013 (8.2.1), alpha_a 0.9, psi_sc 1.10 of a
// 400 x 500 section): l0 / b = 15, phi 0.895;
//   0.9 x 0.895 x (1.10 x 14.3 x 200000 + 360 x 3040 + 0.9 x 215 x 2850.7)
//   = 0.8055 x 4792010 = 3859.96 kN >= 800.
// The existing column's own pass names its zeta_c zeta_{cu} (held at 1 with
// "取"; the design works its own zeta_c again) and holds the smaller of the
// quadratic's root and M_u with "取":
//   M_u = 357.88 (as in the first case); A = 1300 x 0.925 / 800000 =
//   0.0015031, B = 1300 x (0.925 x 20 - 447.35) + 0.925 x 460 x 144 =
//   -496233, C = -1300 x 20 x 357.88e6 = -9.30488e12;
//   M_m0 = (496233 + sqrt(496233^2 + 4 x 0.0015031 x 9.30488e12))
//          / 0.0030063 = 347.93 kN m < M_u: M_m0 = 347.93 < 400.
TEST(Type403, SecondOrderStepsNameTheExistingSection) {
  Session s;
  PlatedColumn x;
  x.lc = 6000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " e0=Mm/N=  500.0mm",
      " Mm0与Mu两者中较小的, 取Mm0=      347.93kN·m",
      " Ac0=  200000. mm^2; N=    800.00 kN",
      " Cm=0.925; ζc=0.5×Fc0×Ac0/N=   1.788; 取ζc=1.0",
      " Nu⊥=     3859.96kN≥N=      800.00kN",
      " 大偏心受压, 所需角钢截面积Aa=A\"a=      1425.3mm^2",
  });
  expect_in_order(s.book("Z1", 403), {
      R"(\>截面面积：\ $A_{c0}=bh= 200000mm^2$\\)",
      R"(\>假设的型钢重心至截面邻近边缘的距离：\ $a_a= 15mm$,\ $a^,_a= 15mm$\\)",
      R"(\hspace{2em}5、新增型钢强度利用系数$\alpha_a=0.9$,\ 型钢构架约束的混凝土承载力提高系数$\psi_{sc}=1.10$\\)",
      R"(由大偏心受压,\ $\zeta_{cu}=   1.788,\ M_u=C_m\eta_{ns}M_m$得：)",
      R"($\zeta_{cu}>1.0$取$\zeta_{cu}=1.0$\\[9pt])",
      R"($     0.00150M^2_{m0}-     496233.M_{m0}-     9.30488\times10^{12}=0$\\[9pt])",
      R"(解方程，得$M_{m0}=      347.93kN\bullet m$\\[9pt])",
      R"($M_{m0}$与$M_u$两者中较小的,\ 取$M_{m0}=      347.93kN\bullet m$\\[9pt])",
      R"(二、柱压弯承载力加固设计\\[9pt])",
      R"(且轴压比$n=\frac{N}{f_{c0}A_{c0}}=\frac{  800000.}{14.3\times  200000.}= 0.280\leq 0.9$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_{c0}A_{c0}}{N}=\frac{0.5\times14.300\times      200000}{     800000.}=     1.788$)",
      // (the depth to the existing bars, 460, under the name their lines
      // state it: h_0 is the depth to the angles, 485)
      R"($\eta_{ns}=1+\frac{1}{1300(e_0+e_a)/h_{01}}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
      R"(\indent$=1+\frac{1}{1300\times(    500.0+  20.0)/ 460}(\frac{   6000}{ 500})^2\times1.000=1.098$\\[9pt])",
      R"($e_i=\psi C_m\eta_{ns}e_0+e_a=1.2\times0.925\times1.098\times    500.0+     20.0=    629.4mm$\\[9pt])",
      R"($l_0/b= 15.00,\ \varphi=0.8950,\ N_{u\perp}=0.9\varphi[\psi_{sc}f_{c0}A_{c0}+f^,_{y0}A_{s0,tot}+\alpha_af^,_aA^,_{a,tot}]$\\[9pt])",
      R"(\indent$=0.9\times0.8950[1.10\times14.3\times  200000.+360.\times   3040.0+0.9\times215.\times   2850.7]$\\[9pt])",
  });
  expect_typesets(s);
}

// HRB500 bars (fy0 435, xi_b 0.8 / (1 + 435 / 660) = 0.482): in compression
// they take f'y0 = 400 (GB50010-2010 4.2.3), in tension fy0 = 435; the
// strengthened column's equilibrium takes each at its own strength.
//   Large eccentricity, Mm 600 (e0 750, ei 770, e = 770 + 250 - 15 = 1005):
//   Nb = 5720 x 0.482 x 460 + 400 x 1520 - 435 x 1520 = 1268743 - 53200
//      = 1215543 >= 800000 (all at 435: 1268743)
//   x = (800000 - 400 x 1520 + 435 x 1520) / 5720 = 853200 / 5720 = 149.2
//      (all at 435: 800000 / 5720 = 139.9)
//   A'a = [800000 x 1005 - 853200 x (485 - 74.58) - 400 x 1520 x 445
//          + 435 x 1520 x 25] / 90945
//       = (804000000 - 350170000 - 270560000 + 16530000) / 90945 = 2196.9
//      (all at 435: (804000000 - 332056000 - 294234000 + 16530000) / 90945
//       = 2135.8)
//   Small eccentricity, N 3000, Mm 300 (xi 0.740, x 340.5, sigma_s0 53.3
//   within the bars' strengths): the compression bars' term
//   400 x 1520 x 445 = 270560000 in place of 294234000:
//   A'a = 2017.3 (all at 435: 2017.3 + 23674000 / 90945 = 2277.6).
TEST(Type403, GradeFiveHundredBarsTakeFourHundredInCompression) {
  struct Case {
    double N, m, second;
    std::vector<std::string> result, book;
  } cases[] = {
      {800, 600, 300,
       {" 既有混凝土C30; Fc0=14.3; Fy0=435.; F\"y0=400.MPa; Lo=   3000mm",
        " 大偏心受压, 所需角钢截面积Aa=A\"a=      2196.9mm^2"},
       {R"(\hspace{2em}2、原钢筋抗拉强度$f_{y0}=435.N/mm^2$,\ 抗压强度$f^,_{y0}=400.N/mm^2$\\)",
        R"($N_b=\alpha_1f_{c0}\xi_bbh_{01}+f^,_{y0}A^,_{s0}-f_{y0}A_{s0}$\\[9pt])",
        R"(\indent$=1.00\times14.30\times0.482\times 400\times  460+400.\times 1520.0-435.\times 1520.0= 1215543.\ge N$,\ 属于大偏压\\[9pt])",
        R"($x=\frac{N-f^,_{y0}A^,_{s0}+f_{y0}A_{s0}}{\alpha_1f_{c0}b}=\frac{    800000.-400.\times 1520.0+435.\times 1520.0}{1.00\times14.30\times 400}=  149.2mm$\\[9pt])",
        R"($+\frac{-400.\times 1520.0\times( 485- 40)+435.\times 1520.0\times( 40- 15)}{0.9\times215.\times( 485- 15)}=         2196.9mm^2$\\[9pt])"}},
      {3000, 300, 0,
       {" 小偏心受压, 所需角钢截面积Aa=A\"a=      2017.3mm^2"},
       {R"(\hspace{2em}2、原钢筋抗拉强度$f_{y0}=435.N/mm^2$,\ 抗压强度$f^,_{y0}=400.N/mm^2$\\)",
        R"(\indent$=1.00\times14.30\times0.482\times 400\times  460+400.\times 1520.0-435.\times 1520.0=    1215543.<N$,\ 属于小偏压\\[9pt])",
        R"($+\frac{-400.\times 1520.0\times( 485- 40)+ 53.3\times 1520.0\times( 40- 15)}{0.9\times215.\times( 485- 15)}=         2017.3mm^2$\\[9pt])"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    Session s;
    PlatedColumn x;
    x.bar = 500, x.N = c.N, x.m = c.m, x.second = c.second;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), c.result);
    const std::string book = s.book("Z1", 403);
    expect_in_order(book, c.book);
    int checked = 0;
    qov::e2e::expect_strengths_kept(book, {"f\"y0", "fy0"}, {.checked = &checked});
    for (const auto& f : qov::e2e::book_name_faults(book, checked)) EXPECT_NE(f.label, "N_b") << f.line;
    expect_typesets(s);
  }
}

// The angles in compression are held at their own strength f'a (GB50010-2010
// 6.2.8 with GB50367-2013 8.2.2), not at the bars' f'y0. a_a 120 (h0 = 380),
// N 5000, Mm 100, Mn 80: a small eccentricity whose depth passes the section
// (x = xi h01 = 1.167 x 460 = 536.7 > h), taken as x = h = 500, where
//   sigma_a = (0.8 x 380 / 500 - 1) x 206000 x 0.0033 = -0.392 x 679.8 = -266.5
//   beyond -f'a = -215: held at -215 (it stood at -266.5, inside the bars'
//   -360 it was held to), and sigma_s0 = (0.8 x 460 / 500 - 1) x 660 = -174.2
//   stays within -f'y0 = -360.
// The area (moments about the tension-side angles) does not take sigma_a:
// 6686.8 mm2 before and after.
// The existing column's ratio line in the result file substitutes N and fc
// after they are stated: N/(fc b h) = 5e6 / (14.3 x 200000) = 1.748 > 0.9.
TEST(Type403, AnglesInCompressionAreHeldAtTheirOwnStrength) {
  Session s;
  PlatedColumn x;
  x.aa = 120, x.N = 5000, x.m = 100, x.second = 80;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "小偏心受压, 需角钢Aa=A\"a=6686.8mm^2");
  expect_in_order(s.book("Z1", 403), {
      R"($x=  536.7mm>h= 500mm$,\ 截面全部受压,\ 取$x=h= 500mm$\\[9pt])",
      R"($h_0=h-a_a= 500-120= 380mm$\\[9pt])",
      R"($=(\frac{0.8\times 380.}{    500.0}-1)\times206000.0\times0.0033=  -266.5MPa$\\[9pt])",
      R"(取$\sigma_a=-f^,_a=   -215.MPa$\\[9pt])",
      R"($=(\frac{0.8\times 460}{  500.0}-1)\times660=  -174.2MPa$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " Lc=   3000mm; N= 5000.00 kN; ea=   20.00 mm",
      " Fc0=14.3N/mm^2",
      " 轴压比n=N/(Fc0×b×h)= 5000000./(14.3×  200000.)= 1.748>0.9, 考虑自身挠曲二阶效应",
  });
  // (the lines fit the page)
  const auto tex = s.typeset("Z1", 403);
  ASSERT_TRUE(tex.ok) << tex.message;
  EXPECT_EQ(qov::test::overfull_beyond(tex), "");
}

// Every name the result file and the book substitute is stated before, with
// one value, on members that had them otherwise: the seismic factors'
// axial-load ratio in the result file (N, Fc0 and the section Ac0 stated
// first, Fca where a B-class appraisal takes the older code's axial
// strength, the entered gamma_RE 0.75 under the ratio's 0.80 writing the
// ratio out), and the depth of eta_ns, h - a_s0 = 460 to the existing bars,
// named h_{01} (h_0 = 485 is the angles'):
//   eta_ns = 1 + (6000/500)^2 x 1.0 / [1300 x (500 + 20) / 460] = 1.098.
TEST(Type403, StatesWhatItsLinesSubstitute) {
  struct Case {
    const char* what;
    PlatedColumn x;
  };
  PlatedColumn long_column, seismic_c, seismic_b;
  long_column.lc = 6000;
  seismic_c.seismic = true, seismic_c.gre075 = true;
  seismic_b.seismic = true, seismic_b.gre075 = true, seismic_b.labc = 2;
  for (const Case& c : {Case{"own deflection", long_column}, Case{"seismic, gamma_RE 0.75 entered", seismic_c},
                        Case{"seismic class B, fca", seismic_b}}) {
    SCOPED_TRACE(c.what);
    Session s;
    Outcome r = calculate(s, c.x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(name_and_substitution_faults(s, kResult, 403), std::vector<std::string>{});
    if (c.x.lc == 6000)
      expect_in_order(s.book("Z1", 403), {
          R"($h_{01}=h-a_{s0}=  500- 40=  460mm$\\[9pt])",
          R"($\eta_{ns}=1+\frac{1}{1300(e_0+e_a)/h_{01}}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
          R"(\indent$=1+\frac{1}{1300\times(    500.0+  20.0)/ 460}(\frac{   6000}{ 500})^2\times1.000=1.098$\\[9pt])",
      });
    if (c.x.labc == 2)
      expect_in_order(s.file(kResult), {
          " 既有混凝土C30; Fcm=16.5; Fca=15.0; Fy0=360.MPa; Lo=   3000mm",
          " 轴压比n=N/(Fca×Ac0)=    800000./(15.0×  200000.)=0.267",
      });
    else if (c.x.seismic)
      expect_in_order(s.file(kResult), {
          " b=  400mm, h=  500mm, a=   40mm, lc=   3000mm, Ac0=  200000.mm^2",
          " 既有混凝土C30; Fc0=14.3; Fy0=360.MPa; Lo=   3000mm",
          " 既有纵向钢筋面积As0=A’s0=  1520.0mm^2, 轴心压力N=   800.00kN, M2=     400.00kN·m",
          " 轴压比n=N/(Fc0×Ac0)=    800000./(14.3×  200000.)=0.280",
      });
  }
}
