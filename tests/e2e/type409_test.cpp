// Type 409 end to end: a large-eccentricity column with symmetric bars
// strengthened by a steel plate bonded to its tension face, entered into
// dialog 101 as a user would. Each case compares the result file, the status
// line and key book lines with values worked out by hand; every book is
// typeset.
//
// The column: 400 x 500, a 40 (h0 460), C30 (fc 14.3, alpha_1 1.0),
// HRB400 (fy 360, xi_b 0.5176: xi_b h0 = 238.1), 4 x 22 at each face (1520),
// lc 3000, Q235 plate (fsp 215); ea = max(500/30, 20) = 20.
// lc / i = 3000 / (0.289 x 500) = 20.76 <= 34 - 12 Mn/Mm for the ratios
// below: eta_ns = 1, and Cm = 0.7 + 0.3 Mn/Mm < 1 is taken as 1 (M = Mm).
#include <gtest/gtest.h>

#include "e2e/printed_lines.h"
#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

const char* const kResult = "大偏压柱粘钢设计.OUT";

Outcome calculate(Session& s, const PlatedColumn& x) {
  s.open(409);
  enter(s, 409, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z1", 409);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// N 800, Mm 400, Mn 300 (Mn/Mm 0.75): lc/i = 3000/(0.289 x 500) = 20.76 <=
//   34 - 12 x 0.75 = 25.00: no second-order effect (GB50010-2010 6.2.3),
//   M = Mm = 400, no Cm eta_ns worked.
//   e0 = 400000 / 800 = 500; ei = 520; e = 520 + 250 - 40 = 730
//   x by the force and moment equations together (GB50367-2013 9.3), the
//   moments about the plate: S = 800000 x 770 - 360 x 1520 x 460
//   + 360 x 1520 x 40 = 386.18e6, x = 500 [1 - sqrt(1 - 2 x 386.18e6 /
//   (14.3 x 400 x 500^2))] = 500 (1 - 0.67815) = 160.9 (80 <= x <= 238.1)
//   Asp = [800000 x 730 - 5720 x 160.9 x (460 - 80.46) - 360 x 1520 x 420] / (215 x 40)
//       = (5720 x 160.9 - 800000) / 215 = 560.4 mm2
//   Across the bending plane (GB50010-2010 6.2.17), checked before the plate
//   is sized: l0/b = 3000 / 400 = 7.5, phi 1.0; 0.9 x (14.3 x 200000 +
//   360 x 3040) = 0.9 x 3954400 = 3558.96 kN >= 800.
// Every result line names the existing bars As0, A"s0 at Fy0, F"y0 (360 x
// 1520) and the concrete Fc0 (14.3), as the input line, the existing
// column's and the check across the plane do, and the book's f_{y0}A_{s0},
// f_{c0}.
TEST(Type409, DesignsThePlate) {
  Session s;
  Outcome r = calculate(s, PlatedColumn{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " b=  400mm, h=  500mm, a= 40mm, lc=   3000mm, 顶升法",
      " 既有混凝土C30; Fy0=360.MPa; Lo=   3000mm",
      " 既有纵向钢筋面积As0=A’s0=  1520.0mm^2, 轴心压力N=   800.00kN, M2=   400.00kN·m",
      // (the existing section and its concrete under the names the input
      // block and the coefficients state them)
      " Ac0=  200000. mm^2; N=    800.00 kN",
      " Mn/Mm= 0.750≤0.9, N/(Fc0×Ac0)= 0.280≤0.9, lc/i= 20.76≤34-12(Mn/Mm)= 25.00, 不考虑自身挠曲二阶效应, M=Mm=   400.00kN·m",
      " x=h[1-√(1-2[N(e+a)-F\"y0×A\"s0(h-a\")+Fy0×As0×a]/(α1×Fc0×b×h^2))]=  160.9mm",
      " 垂直于弯矩作用平面: l0/b=  7.50; φ=1.0000; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     3558.96kN",
      " Asp=[Ne-α1×Fc0×b×x×(h0-x/2)-Fy0×A\"s0(h0-a\")]/(Fsp×a)=  560.4mm^2",
      " 大偏心受压, 所需粘钢截面积Asp=   560.4mm^2",
  });
  expect_in_order(s.file(kResult), {
      " b=  400.; h=  500.; a= 40mm; C30; Fy0=360.MPa; As0= 1520.0; A\"s0= 1520.0mm^2",
      // (the existing column's capacity at N names its depth and lever arm
      // x_u, e_u, as x and e are the plated column's below)
      " eu=[α1×Fc0×b×xu(h0-0.5xu)+F\"y0×A\"s0(h0-a\"s)]/N",
  });
  for (const char* plain : {"Fy×", "F\"y×", "A\"s(", "×As×", "α1×Fc×"})
    EXPECT_EQ(s.file(kResult).find(plain), std::string::npos) << plain;
  EXPECT_EQ(r.statuses().back(), "大偏心受压, 所需粘钢Asp=560.4mm^2");
  expect_in_order(s.book("Z1", 409), {
      R"({粘钢板法加固偏压柱正截面承载力设计                                    }\\)",
      R"(\>纵筋强度等级：  \ HRB400\\)",
      R"(\>纵向钢筋合力点至砼近边距离：\ $a_{s}= 40mm$,\ $a^,_{s}= 40mm$\\)",
      R"(\>顶升法\\)",
      R"(二、柱压弯承载力加固设计\\[9pt])",
      R"(非抗震设计,\ $e_0=M_m/N=400000.00/   800.00=     500.0mm$\\[9pt])",
      R"(不考虑自身挠曲二阶效应,\ $M=M_m=   400.00kN\bullet m$\\[9pt])",
      R"($e_i=e_0+e_a=  500.0+   20.0=  520.0mm$\\[9pt])",
      R"(偏心距$e=e_i+h/2-a_s=    520.0+ 500/2-  40=    730.0mm$\\[9pt])",
      R"(由GB50367-2013第9.3节的力平衡与力矩平衡方程联立(对钢板合力点取矩)得：\\[9pt])",
      R"(\indent$=  160.9mm$\\[9pt])",
      R"($=  560.4mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Seismic design, class C: axial ratio 800000 / (14.3 x 200000) = 0.28 >=
// 0.15, gamma_Ra = gamma_RE = 0.8. gamma_Ra S <= R (GB50011-2010 5.4.2): N
// 800, Mm 500, Mn 300 times 0.8 together, 640, 400, 240, and the static
// design at those actions (Cm 0.88 taken as 1, M = 400):
//   e0 = 400e6 / 640e3 = 625, ei = 645, e = 645 + 250 - 40 = 855
//   S = 640000 x 895 - 360 x 1520 x 460 + 360 x 1520 x 40 = 342.98e6,
//   x = 500 [1 - sqrt(1 - 2 x 342.98e6 / 1.43e9)] = 500 (1 - 0.72132) = 139.3
//   Asp = (5720 x 139.34 - 640000) / 215 = 730.2 mm2
// The existing column at 640 kN carries Mum0 = 341.22 kN m < 400, its
// quantities at N named apart from the plated column's x, e, e_0 and M:
//   x_u = 640000 / 5720 = 111.89, e_u = (640000 x (460 - 55.94) + 547200
//   x 420) / 640000 = 763.2, e_0u = 763.2 + 40 - 250 - 20 = 533.2,
//   M_u = 640000 x 533.16 = 341.22 kN m.
TEST(Type409, SeismicFactorsTheActionsOnce) {
  Session s;
  PlatedColumn x;
  x.seismic = true, x.m = 500, x.second = 300;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      // (the entered actions stated before the lines that take 0.8 of them)
      " N=   800.00kN, Mm=   500.00kN·m, Mn=   300.00kN·m",
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×   800.00=   640.00kN",
      " 取Mm=γRa×Mm=0.8000×   500.00=   400.00kN·m",
      " 取Mn=γRa×Mn=0.8000×   300.00=   240.00kN·m",
      " 原柱压弯承载力Mum0=      341.22kN·m＜Mm=      400.00kN·m,需要加固！",
      " Asp=[Ne-α1×Fc0×b×x×(h0-x/2)-Fy0×A\"s0(h0-a\")]/(Fsp×a)=  730.2mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "大偏心受压, 所需粘钢Asp=730.2mm^2");
  expect_in_order(s.book("Z1", 409), {
      // (the ratio's strength and section stated before it: f_c0 on the
      // concrete's line, A_c0 = 400 x 500 = 200000)
      R"(\>混凝土强度等级：\ C30,\ 轴心抗压强度$f_{c0}=14.3N/mm^2$\\)",
      R"(\>截面面积：\ $A_{c0}=bh= 200000mm^2$\\)",
      R"(\hspace{4em}\=\ 轴压比$n=\frac{N}{f_{c0}A_{c0}}=\frac{    800000.}{14.3\times  200000.}=0.280$\\[9pt])",
      R"($e_{0u}=e_u+a_s-h/2-e_a=  763.2+ 40- 500/2-  20.0=  533.2mm$\\[9pt])",
      R"($M_u=Ne_{0u}=  640000.\times    533.2=     341219808.=      341.22kN\bullet m$\\[9pt])",
      R"($M_{m0}=M_u=      341.22kN\bullet m$\\[9pt])",
      // (the factor among the numbers: 0.8 x 500000 / (0.8 x 800) = 625)
      R"(抗震设计,\ $e_0=\gamma_{Ra}M_m/(\gamma_{Ra}N)=0.8000\times500000.00/(0.8000\times   800.00)=     625.0mm$\\[9pt])",
      R"(偏心距$e=e_i+h/2-a_s=    645.0+ 500/2-  40=    855.0mm$\\[9pt])",
  });
  expect_typesets(s);
}

// Seismic design, class B: the same actions (640, 400, 240) with the
// existing concrete at the older code's fcm 16.5 (C30), said once under the
// name every line after it uses (f_{cm}, Fcm in the result file):
//   S = 342.98e6 as above, x = 500 [1 - sqrt(1 - 2 x 342.98e6 /
//   (16.5 x 400 x 500^2))] = 500 (1 - 0.76437) = 117.8 (80 <= x <= 238.1)
//   Asp = (6600 x 117.81 - 640000) / 215 = 639.8 mm2
TEST(Type409, SeismicClassBNamesTheExistingConcreteFcm) {
  Session s;
  PlatedColumn x;
  x.seismic = true, x.labc = 2, x.m = 500, x.second = 300;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " xu=(N-F\"y0×A\"s0+Fy0×As0)/(α1×Fcm×b)",
      " eu=[α1×Fcm×b×xu(h0-0.5xu)+F\"y0×A\"s0(h0-a\"s)]/N",
      " x=h[1-√(1-2[N(e+a)-F\"y0×A\"s0(h-a\")+Fy0×As0×a]/(α1×Fcm×b×h^2))]=  117.8mm",
      " Asp=[Ne-α1×Fcm×b×x×(h0-x/2)-Fy0×A\"s0(h0-a\")]/(Fsp×a)=  639.8mm^2",
  });
  EXPECT_EQ(result.find("α1×Fc×"), std::string::npos) << result;
  const std::string book = s.book("Z1", 409);
  expect_in_order(book, {
      R"(抗震A类或B类建筑,\ 以下取$f_{cm}=16.5N/mm^2$\\[9pt])",
      R"($A_{sp}=\frac{Ne-\alpha_1f_{cm}bx(h_0-x/2)-f_{y0}A^,_{s0}(h_0-a^,_s)}{f_{sp}(h-h_0)}$\\[9pt])",
  });
  EXPECT_EQ(book.find("f_c"), std::string::npos) << "fcm named f_c";
  expect_typesets(s);
}

// The axial ratio that picks gamma_RE (GB50011-2010 5.4.2) is an axial
// quantity: in class B at the older code's axial fca 15.0 (C30), stated
// before it, not the flexural fcm 16.5. N 480, Mm 300, Mn 200 on 400 x 500:
//   n = 480000 / (15.0 x 200000) = 0.160 >= 0.15: gamma_RE = gamma_Ra = 0.80
//   (at fcm: 480000 / (16.5 x 200000) = 0.145 < 0.15 would have taken 0.75,
//   the unsafe side), N = 0.80 x 480 = 384.00 kN (not 0.75 x 480 = 360.00).
TEST(Type409, SeismicClassBRatioAtTheOlderAxialStrengthTakes080) {
  Session s;
  PlatedColumn x;
  x.seismic = true, x.labc = 2, x.N = 480, x.m = 300, x.second = 200;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z1", 409), {
      R"(轴压比取原规范轴心抗压强度$f_{ca}=15.0N/mm^2$\\[9pt])",
      // (the section under the name the input block states it, A_c0 = 400 x 500)
      R"(\hspace{4em}\=\ 轴压比$n=\frac{N}{f_{ca}A_{c0}}=\frac{    480000.}{15.0\times  200000.}=0.160$\\[9pt])",
      R"(\>抗震设计,\ B类建筑,\ 后续使用所限40年,\ $\gamma_{Ra}=\gamma_{RE}=0.80$\\)",
  });
  expect_in_order(s.file(kResult), {
      " 抗震设计：B类建筑, γRa= 0.8000",
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×   480.00=   384.00kN",
      " 取Mm=γRa×Mm=0.8000×   300.00=   240.00kN·m",
  });
  expect_typesets(s);
}

// A shallow zone: N 200, Mm 300, Mn 0 (Cm 0.7 taken as 1, M = 300).
//   x = 200000 / 5720 = 34.97 < 2a = 80: moments about the compression bars
//   e0 = 1500, ei = 1520, e' = 1520 - 250 + 40 = 1310
//   Asp = (200000 x 1310 - 360 x 1520 x 420) / [215 x (500 - 40)]
//       = (262000000 - 229824000) / 98900 = 325.3 mm2
TEST(Type409, ShallowZoneTakesMomentsAboutTheCompressionBars) {
  Session s;
  PlatedColumn x;
  x.N = 200, x.m = 300, x.second = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x＜2a\"=  80mm, 依照GB50010-2010第6.2.14条",
      " Asp=[Ne\"-Fy0×As0×(h0-a\")]/[Fsp×(h-a\")]=  325.3mm^2",
      " 大偏心受压, 所需粘钢截面积Asp=   325.3mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "大偏心受压, 所需粘钢Asp=325.3mm^2");
  expect_in_order(s.book("Z1", 409), {
      R"(偏心距$e^,=e_i-h/2+a^,_s=   1520.0- 500/2+  40=   1310.0mm$\\[9pt])",
  });
  expect_typesets(s);
}

// N 2000, Mm 600: e0 300, ei 320, e = 530; the moments about the plate
// S = 2e6 x 570 - 360 x 1520 x 460 + 360 x 1520 x 40 = 910.2e6 leave the
// radicand 1 - 2 x 910.2e6 / 1.43e9 = -0.273: no depth within the section
// carries the moment, not a large eccentricity: the method does not apply
// and no area is reported.
TEST(Type409, SmallEccentricityIsRefused) {
  Session s;
  PlatedColumn x;
  x.N = 2000, x.m = 600, x.second = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {" 根号下数值=  -0.273<0, 受压区超出截面, 不是大偏心受压，不能用此法加固！"});
  EXPECT_EQ(result.find("所需粘钢"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "根号下=-0.273<0,不是大偏压,不能用此法加固！");
  expect_typesets(s);
}

// N 1000, Mm 530, Mn 0: e0 530, ei 550, e = 760; S = 1e6 x 800
// - 229.82e6 = 570.18e6, x = 500 [1 - sqrt(1 - 2 x 570.18e6 / 1.43e9)]
// = 500 (1 - 0.4500) = 275.0 > xi_b h0 = 238.1: not a large eccentricity.
TEST(Type409, DepthBeyondTheBalancedDepthIsRefused) {
  Session s;
  PlatedColumn x;
  x.N = 1000, x.m = 530, x.second = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {" x=h[1-√(1-2[N(e+a)-F\"y0×A\"s0(h-a\")+Fy0×As0×a]/(α1×Fc0×b×h^2))]=  275.0mm",
                           " X＞ξb×h0=0.518×  460.0=  238.1mm, 不是大偏心受压，不能用此法加固！"});
  EXPECT_EQ(result.find("所需粘钢"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "X＞ξb×h0=238.1mm,不是大偏压,不能用此法加固！");
  expect_typesets(s);
}

// Mm 150 kN*m is within the existing column's capacity: the verdict ends
// the book.
TEST(Type409, ExistingColumnSuffices) {
  Session s;
  PlatedColumn x;
  x.m = 150, x.second = 100;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find("kN·m≥Mm=      150.00kN·m,不必加固！"), std::string::npos) << result;
  EXPECT_EQ(result.find("二、柱压弯"), std::string::npos);
  EXPECT_NE(r.statuses().back().find("kN·m≥M=150.00,不必加固！"), std::string::npos) << r.statuses().back();
  expect_typesets(s);
}

// A force far above what the existing column can carry at any eccentricity:
// 100 x 500, C30, 1520 mm2 at each face, N = 99999 kN.
//   Squash load N0 = 14.3 x 100 x 500 + 360 x (1520 + 1520)
//                  = 715000 + 1094400 = 1809400 N = 1809.40 kN < N.
// The small-eccentricity equations would put x far beyond h and read a
// reverse-bending eccentricity of metres as a capacity of 10^5 kN m ("不必加固").
// The existing column carries no moment: Mum0 = 0, strengthening is needed.
TEST(Type409, ForceAboveTheSquashLoadLeavesNoExistingCapacity) {
  Session s;
  PlatedColumn x;
  x.b = 100;
  x.N = 99999.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kResult);
  expect_in_order(out, {
      // (the existing bars and concrete under this book's names)
      " N>N0=α1×Fc0×b×h+F\"y0×(As0+A\"s0)=     1809.40kN, 原柱不能承受此轴力, Mu0=0",
      " 原柱压弯承载力Mum0=        0.00kN·m＜Mm=      400.00kN·m,需要加固！",
  });
  EXPECT_EQ(out.find("不必加固"), std::string::npos) << out;
  expect_in_order(s.book("Z1", 409), {
      R"($N>N_0=\alpha_1f_{c0}bh+f^,_{y0}(A_{s0}+A^,_{s0})=     1809.40kN$,\ 原柱不能承受此轴力,\ 取$M_{u0}=0$\\[9pt])",
  });
  expect_typesets(s);
}

// Each strength, area and cover of the bonded-steel columns is stated under
// every name the formulas substitute (a chain "f_y0=f'_y0=360" states the
// first alone), with alpha_1, beta_1, eps_cu, E_s0, E_a and xi_b beside them
// (GB50010-2010 6.2.1, 6.2.6, 6.2.7; C30, HRB400: xi_b = 0.8/(1 + 360/(2e5
// x 0.0033)) = 0.518), on the column the dialogs offer (400 x 500, a 40,
// As0 = A's0 = 1520, Q235 t <= 16: 215); 410 states f_c0 (the existing
// concrete its formulas name), alpha_1 and h0 = 500 - 40 = 460.
TEST(Type409, ColumnsStateEveryNameTheirFormulasSubstitute) {
  for (int code : {403, 409, 410}) {
    SCOPED_TRACE(code);
    Session s;
    s.open(code);
    enter(s, code, PlatedColumn{});
    s.calculate();
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string book = s.book("Z1", code);
    const std::string steel = code == 410 || code == 409 ? R"(钢板强度设计值$f_{sp}=215.N/mm^2$)"
                                                          : R"(角钢强度设计值$f_a=215.N/mm^2$,\ $f^,_a=215.N/mm^2$)";
    for (const std::string& piece :
         {std::string(R"(钢筋抗拉、抗压强度$f_{y0}=360.N/mm^2$,\ $f^,_{y0}=360.N/mm^2$\\)"), steel,
          std::string(code == 410 ? R"(4、$\alpha_1=1.00$,\ 截面有效高度$h_0=h-a_s= 500- 40= 460mm$\\)"
                                  : R"(4、$\alpha_1=1.00$,\ $\beta_1=0.80$,\ $\epsilon_{cu}=0.0033$,\ $E_{s0}=200000.N/mm^2$,\ $E_a=206000N/mm^2$,\ $\xi_b=0.518$\\)")})
      EXPECT_NE(book.find(piece), std::string::npos) << piece;
    if (code != 410)
      EXPECT_NE(book.find(R"(纵向钢筋截面积：\ $A_{s0}= 1520.0mm^2$,\ $A^,_{s0}= 1520.0mm^2$\\)"), std::string::npos);
    else
      EXPECT_NE(book.find(R"(混凝土抗压强度$f_{c}=14.3N/mm^2$,\ $f_{c0}=14.3N/mm^2$\\)"), std::string::npos);
  }
}

// HRB500 bars (fy0 435): in compression they take f'y0 = 400 (GB50010-2010
// 4.2.3), in tension fy0 = 435. N 800, Mm 480: e0 600, ei 620,
// e = 620 + 250 - 40 = 830.
//   S = 800000 x 870 - 400 x 1520 x 460 + 435 x 1520 x 40
//     = 696000000 - 279680000 + 26448000 = 442768000
//   x = 500 [1 - sqrt(1 - 2 x 442768000 / (5720 x 500^2))] = 500 (1 - 0.61705)
//     = 191.5 (all at 435: S = 418296000, x = 177.9)
//   Asp = [800000 x 830 - 5720 x 191.48 x (460 - 95.74) - 400 x 1520 x 420]
//         / (215 x 40) = (664000000 - 398961000 - 255360000) / 8600 = 1125.8
//     (all at 435: (664000000 - 377592000 - 277704000) / 8600 = 1012)
TEST(Type409, GradeFiveHundredBarsTakeFourHundredInCompression) {
  Session s;
  PlatedColumn x;
  x.bar = 500, x.m = 480;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 既有混凝土C30; Fy0=435.; F\"y0=400.MPa; Lo=   3000mm",
      " Asp=[Ne-α1×Fc0×b×x×(h0-x/2)-F\"y0×A\"s0(h0-a\")]/(Fsp×a)= 1125.8mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "大偏心受压, 所需粘钢Asp=1125.8mm^2");
  const std::string book = s.book("Z1", 409);
  expect_in_order(book, {
      R"(\hspace{2em}2、原钢筋抗拉强度$f_{y0}=435.N/mm^2$,\ 抗压强度$f^,_{y0}=400.N/mm^2$\\)",
      R"(\indent$= 500\times[1-\sqrt{1-2\frac{    800000.\times(  830.0+ 40)-400.\times 1520.0\times( 500- 40)+435.\times 1520.0\times 40}{1.00\times14.30\times 400\times 500^2}}]$\\[9pt])",
      R"(\indent$=  191.5mm$\\[9pt])",
      R"($A_{sp}=\frac{Ne-\alpha_1f_{c0}bx(h_0-x/2)-f^,_{y0}A^,_{s0}(h_0-a^,_s)}{f_{sp}(h-h_0)}$\\[9pt])",
      R"($=\frac{     800000.\times  830.0-1.000\times14.3\times 400\times  191.48\times(  460.0-  191.48/2)- 400.\times 1520.0\times(  460.0- 40)}{   215.\times 40}$\\[9pt])",
      R"($= 1125.8mm^2$\\[9pt])",
  });
  int checked = 0;
  qov::e2e::expect_strengths_kept(book, {"f\"y0", "fy0"}, {.checked = &checked});
  expect_typesets(s);
}

// Every name the result file and the book substitute is stated before, with
// one value, over members that had them otherwise. Seismic class C
// (gamma_Ra 0.8: N 640, Mm 320, Mn 240) with lc 33869: lc/i = 234 > 34, the
// own deflection counts,
//   eta_ns = 1 + (33869/500)^2 x 1.0 / [1300 x (500 + 20) / 460] = 4.122
//   M = 0.925 x 4.122 x 320 = 1220.20 kN m, and e_0 worked again from M:
//   e_0 = 1220203 / 640 = 1906.6 mm (500 = M_m/N before, which the
//   second-order steps take);
// the existing column's root of its end moment named M_{m0} (Mm0) as its
// book line, Mum0 being the capacity compared with M_m; the depth's formula
// with the cover a_s, a'_s the input block states; the second-order steps of
// the existing section f_{c0} over A_{c0} (Fc0, Ac0); the existing column
// short of e_a (h 81) holding e_{0u} = 0; the existing column's axial-load
// ratio after N and Fc0 (Fca in A class) in the result file.
TEST(Type409, StatesWhatItsLinesSubstitute) {
  PlatedColumn slender, shallow, a_class, b_class, wide, own;
  for (PlatedColumn* x : {&slender, &shallow, &a_class, &b_class, &own}) x->seismic = true;
  slender.lc = 33869;
  shallow.h = 81;
  a_class.labc = 1, a_class.N = 99999.99;
  b_class.bar = 335, b_class.labc = 2, b_class.steel = 3, b_class.lc = 99999;
  wide.b = 9999, wide.N = 99999.99, wide.m = 85470.2578;
  own.b = 399, own.h = 496, own.a = 43, own.lc = 2703, own.As0 = 1369.9, own.N = 733.77, own.m = 394.61,
  own.second = 305.23;
  for (const PlatedColumn& x : {slender, shallow, a_class, b_class, wide, own}) {
    SCOPED_TRACE(std::to_string(x.b) + " x " + std::to_string(x.h) + ", lc " + std::to_string(x.lc));
    Session s;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(name_and_substitution_faults(s, kResult, 409), std::vector<std::string>{});
  }
  Session s;
  ASSERT_EQ(calculate(s, slender).status, 0);
  expect_in_order(s.book("Z1", 409), {
      R"(抗震设计,\ $e_0=\gamma_{Ra}M_m/(\gamma_{Ra}N)=0.8000\times400000.00/(0.8000\times   800.00)=     500.0mm$\\[9pt])",
      R"(\indent$=1+\frac{1}{1300\times(    500.0+  20.0)/ 460}(\frac{  33869}{ 500})^2\times1.000=4.122$\\[9pt])",
      R"($M=C_m\eta_{ns}M_m=0.925\times4.122\times   320.00=  1220.20kN\bullet m$\\[9pt])",
      R"(重新计算$e_0=\frac{M}{N}=\frac{    1220203.}{   640.00}=1906.6mm$\\[9pt])",
      R"($x=h[1-\sqrt{1-2\frac{N(e+a_s)-f^,_{y0}A^,_{s0}(h-a^,_s)+f_{y0}A_{s0}a_s}{\alpha_1f_{c0}bh^2}}]$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " Ac0=  200000. mm^2",
      " Lc=  33869mm; N=  640.00 kN; ea=   20.00 mm",
      " xu=   111.89mm; Mm0=        6.84kN·m",
      " Mm0与Mu两者中较小的, 取Mm0=        6.84kN·m",
      " 原柱压弯承载力Mum0=        6.84kN·m＜Mm=      320.00kN·m,需要加固！",
      " Ac0=  200000. mm^2; N=    640.00 kN",
      " Cm=0.925; ζc=0.5×Fc0×Ac0/N=   2.234; 取ζc=1.0",
  });
  Session t;
  ASSERT_EQ(calculate(t, shallow).status, 0);
  EXPECT_NE(t.book("Z1", 409).find(R"(建议按轴压计算,\ 取$e_{0u}=0$\\[9pt])"), std::string::npos);
}
