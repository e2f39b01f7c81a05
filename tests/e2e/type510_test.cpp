// Type 510 end to end: fibre sheet on the tension face of a large-
// eccentricity column with symmetric bars, the sheet area by GB50367-2013
// (dialog 117).
//
// Design values: C30 fc 14.3, alpha_1 1.0; HRB400 fy 360, xi_b 0.518; sheet
// kind 1 (carbon I 3400) for an ordinary member ff 2300.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/line_faults_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "粘纤维大偏压设计.OUT";

struct Column {
  int b = 300, h = 500, a = 40, lc = 4000;
  int concrete_item = 14;  // C30
  int bar_item = 4;        // 400
  int fibre = 1, labc = 3;
  double As0 = 1256.0, N = 400.0, Mm = 320.0, Mn = 250.0;
  bool important = false, seismic = false;
};

Outcome calculate(Session& s, const Column& x) {
  s.open(510);
  s.set(1029, "Z510").set(1086, x.b).set(1089, x.h).set(1057, x.a).set(1042, x.lc);
  s.choose(1035, x.concrete_item).choose(1036, x.bar_item).choose(1051, x.fibre).choose(1040, x.labc);
  s.set(1007, x.As0).set(1015, x.N).set(1017, x.Mm).set(1019, x.Mn);
  s.check(1060, x.important).check(1103, x.seismic);
  s.calculate();
  return s.run();
}

}  // namespace

// Column 300 x 500, a = a' = 40 (h0 460), As0 = A's0 = 1256, lc 4000,
// N 400, Mm 320, Mn 250. The existing column carries Mm0 = 263.26 < 320.
// The second-order kernel gives ei = 1018.6 (e0 = 800 + ea 20, eta_ns).
//   Nb = 1.0 x 14.3 x 0.51765 x 300 x 460 = 1021.5 kN >= 400: large eccentricity
//   e = 1018.6 + 250 - 40 = 1228.6
//   M = 2 (400000 x 1268.6 - 360 x 1256 x 420) / (14.3 x 300 x 500^2)
//     = 2 x 317532800 / 1.0725e9 = 0.592
//   x = 500 (1 - sqrt(0.408)) = 180.7 <= 238.1; xi = 0.393
//   Af = (14.3 x 300 x 180.66 - 400000) / 2300 = 375031 / 2300 = 163.1 mm2
//   Across the bending plane (GB50010-2010 6.2.17), checked before the sheet
//   is sized: l0/b = 4000 / 300 = 13.33, phi = 0.95 - 0.03 x 1.333 / 2 =
//   0.93; 0.9 x 0.93 x (14.3 x 150000 + 360 x 2512) = 0.837 x 3049320
//   = 2552.28 kN >= 400.
TEST(Type510, LargeEccentricityDesign) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 一般构件, 纤维品种编号= 1",
      " 既有混凝土C30; Fy0=360.MPa; Lo=   4000mm",
      // (the section and factors the lines below substitute; Mn before the
      // seismic lines take gamma_Ra times it)
      " b=  300mm; h=  500mm; a= 40mm; a\"= 40mm; h0=  460mm; Ac0=  150000.mm^2; α1=1.00; ξb=0.518; Fc0=14.3",
      " 既有纵向钢筋面积As0=A’s0=  1256.0mm^2, 轴向压力N=   400.00kN, Mm=   320.00kN·m, Mn=   250.00kN·m",
      // (the existing column's eccentricity and moment at N under names of
      // their own: 658.1 mm, 400000 x 658.1 = 263.26 kN m)
      " e0u=    658.1mm",
      " Mu=N×e0u=  400000.×    658.1=     263259200.=      263.26kN·m",
      // (the action's e0 = 320/400 = 800 mm)
      " Ac=  150000. mm^2; N=    400.00 kN; e0= 800.0mm",
      " 偏心距 e=ei+h/2-a=   1018.6+ 500/2-  40=   1228.6mm",
      // (the radicand's term m apart from the moment M)
      " m=2(N×(e+a)-Fy0×As0×(h0-a))/(α1×Fc0×b×h^2)=      0.592",
      " x=h×[1-√(1.0-m)]=      180.7mm",
      " x= 180.7 mm; ξ=0.393",
      " 垂直于弯矩作用平面: l0/b= 13.33; φ=0.9300; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     2552.28kN",
      " 大偏心受压, 所需纤维复合材截面积Af=    163.1mm^2",
  });
  EXPECT_EQ(lines_of(result).back(), " 大偏心受压, 所需纤维复合材截面积Af=    163.1mm^2");
  EXPECT_EQ(r.statuses().back(), "大偏心受压, 所需纤维复合材截面积Af=163.1mm^2");
  const std::string book = s.book("Z510", 510);
  expect_in_order(book, {
      R"(\>轴向压力$N=   400.00kN$\\)",
      // the coefficient named as the formulas below name it (it said f_{c})
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=14.3N/mm^2$\\)",
      R"($N_b=\alpha_1f_{c0}\xi_bbh_0=1.00\times14.30\times0.518\times 300\times  460= 1021525.\ge N$,\ 属于大偏压\\[9pt])",
      R"(\indent$=     2552.28kN$\\[9pt])",
      R"($A_f=\frac{\alpha_1f_{c0}bx-N}{f_f}=\frac{1.00\times 14.3\times 300\times  180.7-   400000.}{  2300.}=  163.1mm^2$\\[9pt])",
  });
  EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
  auto tex = s.typeset("Z510", 510);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The other outcomes: the existing column suffices, a small eccentricity by
// the balanced force, seismic design of a C-class building, and an existing
// column left no eccentricity beyond e_a.
TEST(Type510, HandCheckedBranches) {
  struct Case {
    const char* what;
    Column column;
    std::vector<std::string> result;
    std::string status;
    std::vector<std::string> book = {};
  };
  std::vector<Case> cases;
  {
    // Mm 200 with Mn 150: the kernel's Mm0 at N 400 is above 200.
    Column x;
    x.Mm = 200.0, x.Mn = 150.0;
    cases.push_back({"existing column suffices",
                     x,
                     {" 原柱压弯承载力Mu0=      263.26kN·m≥M=      200.00kN·m,不必加固！"},
                     "Mu0=263.26kN·m≥M=      200.00kN·m,不必加固！"});
  }
  {
    // N 1100 > Nb = 1021.5 kN: small eccentricity. Mm 500, Mn 400.
    Column x;
    x.N = 1100.0, x.Mm = 500.0, x.Mn = 400.0;
    cases.push_back({"small eccentricity by Nb",
                     x,
                     {" N>Nb=1021.52kN, 小偏心受压不能用此法加固！"},
                     "N>Nb=1021.52kN,小偏压不能用此法加固！"});
  }
  {
    // Seismic design of a C-class building: gamma_Ra = 0.80 (axial-load
    // ratio 400000 / (14.3 x 150000) = 0.19, not below 0.15). gamma_Ra S <= R
    // (GB50011-2010 5.4.2): N 400, Mm 320, Mn 250 times 0.80 together, 320,
    // 256, 200; then the static design:
    //   the existing column at 320 kN: Mm0 = 250.71 < 256 kN m
    //   e0 = 256e6 / 320e3 = 800; psi Cm eta_ns = 1.3 x 0.934 x 1.0276: ei = 1018.6
    //   e = 1018.6 + 210 = 1228.6; M = 2 (320000 x 1268.6 - 189907200) / 1.0725e9 = 0.403
    //   x = 500 (1 - sqrt(0.597)) = 113.6
    //   Af = (14.3 x 300 x 113.6 - 320000) / 2300 = 72.8 mm2 (the sheet at its
    //   full strength: gamma_Ra acts once, on the actions)
    // The book's e0 prints the factor with the entered actions:
    //   0.8 x 320 x 10^6 / (0.8 x 400000) = 800.0 mm
    Column x;
    x.seismic = true;
    cases.push_back({"seismic C class",
                     x,
                     {" 抗震设计：C类建筑, γRa= 0.8000",
                      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8000×   400.00=   320.00kN",
                      " 取Mm=γRa×Mm=0.8000×   320.00=   256.00kN·m", " Mm0与Mu两者中较小的, 取Mm0=      250.71kN·m",
                      " 偏心距 e=ei+h/2-a=   1018.6+ 500/2-  40=   1228.6mm", " x= 113.6 mm; ξ=0.247"},
                     "大偏心受压, 所需纤维复合材截面积Af=72.8mm^2",
                     {R"(抗震设计,\ $e_0=\frac{\gamma_{Ra}M}{\gamma_{Ra}N}=\frac{0.8000\times      320.00\times10^6}{0.8000\times  400000.}= 800.0mm$\\[9pt])"}});
  }
  {
    // An existing column whose eccentricity at N falls short of e_a: 400 x
    // 600, a = a' = 69 (h0 531), lc 4800, As0 = A's0 = 1256, N 4225.6, Mm
    // 2218.44, Mn 1663.83 (the axial-load ratio 4225600/(14.3 x 240000) =
    // 1.231 > 0.9):
    //   Nb = 1.0 x 14.3 x 400 x 531 x 0.5176 = 1572.26 kN < N: small
    //   eccentricity (below N0 = 14.3 x 240000 + 360 x 2512 = 4336.32 kN);
    //   x_u = (4225600 - 452160 + 2.8333 x 452160)/(3037320 + 452160/0.28235)
    //   x 531 = 5054560/4638720 x 531 = 578.6 mm;
    //   e_u = (14.3 x 400 x 578.6 x (531 - 289.3) + 452160 x 462)/4225600
    //   = (799.93e6 + 208.90e6)/4225600 = 238.7 mm;
    //   e_iu = 238.7 - 300 + 69 = 7.7 mm < e_a = 20: taken e_0u = 0 (stated,
    //   under the name the moment's formula substitutes, before it), M_u = 0;
    //   then N > Nb: the sheet cannot strengthen a small eccentricity.
    Column x;
    x.b = 400, x.h = 600, x.a = 69, x.lc = 4800;
    x.N = 4225.6, x.Mm = 2218.44, x.Mn = 1663.83;
    cases.push_back({"existing column short of e_a",
                     x,
                     {" Nb=  1572.3 kN", " e0u=      0.0mm",
                      " Mu=N×e0u= 4225600.×      0.0=             0.=        0.00kN·m",
                      " N>Nb=1572.26kN, 小偏心受压不能用此法加固！"},
                     "N>Nb=1572.26kN,小偏压不能用此法加固！",
                     {R"(\indent$=     238.7mm$\\[9pt])",
                      R"($e_{iu}=e_u-h/2+a_s=  238.7- 600/2+ 69=    7.7mm$\\[9pt])",
                      R"(偏心距再减去$e_a=  20.0mm$,\ 建议按轴压计算,\ 取$e_{0u}=0$\\[9pt])",
                      R"($M_u=Ne_{0u}= 4225600.\times      0.0=             0.=        0.00kN\bullet m$\\[9pt])"}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    Outcome r = calculate(s, c.column);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string result = s.file(kResult);
    for (const std::string& want : c.result) EXPECT_NE(result.find(want), std::string::npos) << want << "\n" << result;
    if (!c.status.empty()) EXPECT_EQ(r.statuses().back(), c.status);
    if (!c.book.empty()) expect_in_order(s.book("Z510", 510), c.book);
    auto tex = s.typeset("Z510", 510);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}
namespace {

const char* const kResult511 = "粘纤维大偏压复核.OUT";

// Code 511 on dialog 117: e0 (1015), Af (1017) and Mn/Mm (1019).
Outcome check511(Session& s, double e0, double Af, double ratio, bool seismic, int building = 3, int bar_item = 4) {
  s.open(511).set(1029, "Z511").set(1086, 300).set(1089, 500).set(1057, 40).set(1042, 4000);
  s.choose(1035, 14).choose(1036, bar_item).choose(1051, 1).choose(1040, building);
  s.set(1007, 1256.0).set(1015, e0).set(1017, Af).set(1019, ratio).check(1103, seismic);
  s.calculate();
  return s.run();
}

}  // namespace

// The column of type 510 with e0 = 800, Af = 163.1, Mn/Mm = 0.78.
//   ISDEFL2: ea = 20; i = 0.289 x 500 = 144.5, lc/i = 27.7 > 34 - 12 x 0.78 = 24.6
//   Cm = 0.7 + 0.3 x 0.78 = 0.934; zeta_c = 0.2 + 2.7 x 820 / 460 = 5.013 -> 1.0
//   eta_ns = 1 + (4000/500)^2 x 460 / (1300 x 820) = 1.0276; asymmetric
//   strengthening as the design (510) takes it (GB50367-2013 5.4.3):
//   psi Cm eta_ns = 1.3 x 0.960 = 1.248 >= 1: ei = 1.248 x 800 + 20 = 1018.2
//   (without psi, Cm eta_ns < 1 gave 820 and a capacity above the design's)
//   e = 1018.2 + 250 - 40 = 1228.2
//   A = 14.3 x 300 / 2 = 2145; B = 4290 x (1228.2 - 460) = 3295578
//   C = -(2300 x 163.1 x 1268.2 + 360 x 1256 x 420) = -665.65e6
//   B' = 1536.4, C' = -310327; x = (-1536.4 + sqrt(1536.4^2 + 4 x 310327)) / 2 = 180.7 <= 238.1
//   Nu = 4290 x 180.7 - 2300 x 163.1 = 775203 - 375130 = 400.1 kN (400181 N unrounded x)
TEST(Type511, LargeEccentricityCheck) {
  Session s;
  Outcome r = check511(s, 800.0, 163.1, 0.78, false);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult511);
  expect_in_order(result, {
      " 既有纵向钢筋面积As0=A’s0=  1256.0mm^2, 偏心距e0=   800.00mm, Af=   163.10mm^2",
      // (Ac = 300 x 500; e0 a length, in mm)
      " Ac=  150000.mm^2; e0=    800.00 mm",
      " Cm=0.934; ζc=0.2+2.7×(e0+ea)/h0=    5.013; 取ζc=1.0",
      " 偏心距 e=ei+h/2-a=   1018.2+ 500/2-  40=   1228.2mm",
      " x=[-B1+√(B1^2-4C1)]/2=  180.7mm",
      " Nu=α1×fc×b×x-Ff×Af=1.00×14.3× 300×   180.7- 2300.×   163.1=  400181.N",
  });
  EXPECT_EQ(r.statuses().back(), "x=180.7mm,大偏压, Nu=  400.2kN");
  const std::string book = s.book("Z511", 511);
  expect_in_order(book, {
      R"($\zeta_c=0.2+2.7\frac{e_0+e_a}{h_0}=0.2+2.7\times\frac{    820.0}{ 460}=  5.013>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      R"(采用非对称形式加固,\ 取修正系数$\psi=1.3$\\[9pt])",
      R"($e_i=\psi C_m\eta_{ns}e_0+e_a=1.3\times0.934\times1.028\times    800.0+     20.0=   1018.2mm$\\[9pt])",
  });
  auto tex = s.typeset("Z511", 511);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic design (C class): gamma_Ra N <= Nu at the entered e0 = 1000
// (GB50011-2010 5.4.2): e0 stays; eta_ns = 1 + 64 x 460 / (1300 x
// 1020) = 1.0222, psi Cm eta_ns = 1.3 x 0.934 x 1.0222 = 1.241 (as 510
// takes it): ei = 1261.2, e = 1471.2; the sheet at its full strength:
//   B' = 4290 x (1471.2 - 460) / 2145 = 2022.4
//   C = -(2300 x 163.1 x 1511.2 + 189907200) = -756.81e6; C' = -352825
//   x = (-2022.4 + sqrt(2022.4^2 + 4 x 352825)) / 2 = 161.6
//   Nu = 4290 x 161.6 - 375130 = 317.94 kN. The axial force is the capacity:
//   gamma_RE 0.80 gives NuE = 317.94 / 0.80 = 397.43 kN, its ratio
//   397425 / (14.3 x 150000) = 0.185 >= 0.15: 0.80 holds.
// A small eccentricity: e0 = 100, Af 163.1, Mn/Mm 1.0 (> 0.9: second-order
// effect counted): x above xi_b h0 = 238.1 stops the check.
TEST(Type511, Seismic) {
  {
    Session s;
    Outcome r = check511(s, 1000.0, 163.1, 0.78, true);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string result = s.file(kResult511);
    expect_in_order(result, {" 偏心距e0=M/N=  1000.00mm不变", " 偏心距 e=ei+h/2-a=   1261.2+ 500/2-  40=   1471.2mm",
                             " x=[-B1+√(B1^2-4C1)]/2=  161.6mm",
                             " Nu=α1×fc×b×x-Ff×Af=1.00×14.3× 300×   161.6- 2300.×   163.1=  317940.N",
                             " γRE=0.80, γRa=0.8000: NuE=   317.94/0.8000=   397.43kN, nE=    397425./(14.3×  150000.)=0.185≥0.15, 相符",
                             " 抗震设计, 按γRa·N≤Nu(GB50011-2010 5.4.2): NuE=Nu/γRa=   317.94/0.8000=   397.43kN"});
    EXPECT_EQ(r.statuses().back(), "x=161.6mm,大偏压, NuE=Nu/γRa=397.43kN");
    const std::string book = s.book("Z511", 511);
    expect_in_order(book, {R"(\hspace{4em}\=\ 抗震设计,\ C类建筑,\ 后续使用所限50年,\ $\gamma_{Ra}=\gamma_{RE}$,\ $\gamma_{RE}$按轴压力$N=N_{uE}$的轴压比确定(见后)\\)",
                           R"($C=-[f_fA_f(e+a)+f^,_{y0}A^,_{s0}(h_0-a^,)]$\\[9pt])",
                           R"(抗震设计,\ 按$\gamma_{Ra}N\leq N_u$(GB50011-2010\ 5.4.2):\ $N_{uE}=N_u/\gamma_{Ra}=   317.94/0.8000=   397.43kN$\\[9pt])"});
    auto tex = s.typeset("Z511", 511);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// Seismic design (C class) below the axial ratio 0.15: the axial force is the
// capacity found, and gamma_RE goes by its ratio (GB50011-2010 5.4.2). The
// column above at e0 = 1200: eta_ns = 1 + 64 x 460 / (1300 x 1220) = 1.0186,
// ei = 1.3 x 0.934 x 1.0186 x 1200 + 20 = 1504.1, e = 1714.1, B' = 2 x
// (1714.1 - 460) = 2508.2; fc A = 14.3 x 150000 = 2145 kN, 0.15 fc A = 321.75.
//  - Af 125: C' = -(2300 x 125 x 1754.1 + 189907200) / 2145 = -323640,
//    x = (-2508.2 + sqrt(2508.2^2 + 4 x 323640)) / 2 = 123.0,
//    Nu = 4290 x 123.0 - 287500 = 240.18 kN; 0.80: NuE = 300.22, ratio 0.140
//    < 0.15, not 0.80's; 0.75: NuE = 320.24, ratio 0.149 < 0.15, holds.
//  - Af 130: C' = -333044, x = 126.4, Nu = 4290 x 126.4 - 299000 = 243.31 kN;
//    0.80: NuE = 304.14, ratio 0.142 < 0.15; 0.75: NuE = 324.41, ratio 0.151
//    >= 0.15: neither holds. Every force below 0.15 fc A passes with 0.75
//    (0.75 N < 0.75 x 321.75 = 241.31 <= Nu), none from it with 0.80
//    (0.80 x 321.75 = 257.4 > Nu): NuE = 0.15 fc A = 321.75 kN.
// An assumed ratio of 0.15 or more took 0.80 (300.22 and 304.14 kN).
TEST(Type511, SeismicRatioFromItsCapacity) {
  struct Row {
    double Af;
    std::vector<std::string> result;
    std::string status;
    std::string book;
  };
  const Row rows[] = {
      {125.0,
       {" Nu=α1×fc×b×x-Ff×Af=1.00×14.3× 300×   123.0- 2300.×   125.0=  240178.N",
        " γRE=0.80, γRa=0.8000: NuE=   240.18/0.8000=   300.22kN, nE=    300223./(14.3×  150000.)=0.140<0.15, 不符",
        " γRE=0.75, γRa=0.7500: NuE=   240.18/0.7500=   320.24kN, nE=    320238./(14.3×  150000.)=0.149<0.15, 相符",
        " 抗震设计, 按γRa·N≤Nu(GB50011-2010 5.4.2): NuE=Nu/γRa=   240.18/0.7500=   320.24kN"},
       "x=123.0mm,大偏压, NuE=Nu/γRa=320.24kN",
       R"($\gamma_{RE}=0.75,\ \gamma_{Ra}=0.7500:\ N_{uE}=   240.18/0.7500=   320.24kN,\ n_E=\frac{    320238.}{14.3\times  150000.}=0.149<0.15$,\ 相符\\[9pt])"},
      {130.0,
       {" Nu=α1×fc×b×x-Ff×Af=1.00×14.3× 300×   126.4- 2300.×   130.0=  243308.N",
        " γRE=0.80, γRa=0.8000: NuE=   243.31/0.8000=   304.14kN, nE=    304136./(14.3×  150000.)=0.142<0.15, 不符",
        " γRE=0.75, γRa=0.7500: NuE=   243.31/0.7500=   324.41kN, nE=    324411./(14.3×  150000.)=0.151≥0.15, 不符",
        " 轴压比0.15以下γRE=0.75均满足, 达0.15时γRE=0.80不满足: NuE=0.15×fc×Ac0=0.15×14.3×  150000.=   321.75kN"},
       "x=126.4mm,大偏压, NuE=0.15fcAc0=321.75kN",
       R"(轴压比0.15以下$\gamma_{RE}=0.75$均满足,\ 达0.15时$\gamma_{RE}=0.80$不满足:\ $N_{uE}=0.15f_cA_{c0}=0.15\times14.3\times  150000.=   321.75kN$\\[9pt])"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Af);
    Session s;
    Outcome r = check511(s, 1200.0, row.Af, 0.78, true);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult511);
    expect_in_order(result, row.result);
    EXPECT_EQ(lines_of(result).back(), row.result.back());
    EXPECT_EQ(r.statuses().back(), row.status);
    expect_in_order(s.book("Z511", 511), {row.book});
    auto tex = s.typeset("Z511", 511);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// The same in class B (GB50023-2009): the existing concrete at the older
// code's fcm = 16.5 (C30) in every line of the bending plane. The ratio at
// the capacity, an axial quantity, at the older code's axial fca = 15.0,
// stated before its lines and named Fca (f_{ca}). e0 = 1200 (ei 1504.1,
// e 1714.1 as above), Af 190:
//   A = 16.5 x 300 / 2 = 2475, B' = 2 x (1714.1 - 460) = 2508.2,
//   C' = -(2300 x 190 x 1754.1 + 360 x 1256 x 420) / 2475
//      = -(766.54e6 + 189.91e6) / 2475 = -386442
//   x = (-2508.2 + sqrt(2508.2^2 + 4 x 386442)) / 2 = 145.6
//   Nu = 4950 x 145.6 - 2300 x 190 = 283.8 kN; fca A = 15.0 x 150000 =
//   2250 kN: 0.80: NuE = 283.81 / 0.80 = 354.77, ratio 354765 / 2250000 =
//   0.158 >= 0.15, holds: NuE = 354.77 kN. (At fcm A = 2475 kN it read
//   0.143 < 0.15 with 0.80 and 0.153 with 0.75, neither, and took the force
//   at the ratio 0.15, 0.15 x 16.5 x 150000 = 371.25 kN: the unsafe side.)
TEST(Type511, SeismicRatioOfAClassBBuildingAtTheOlderAxialFca) {
  Session s;
  Outcome r = check511(s, 1200.0, 190.0, 0.78, true, 2);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult511);
  expect_in_order(result, {
      " 既有混凝土C30; Fcm=16.5; Fy0=360.MPa; Lo=   4000mm",
      " Nu=α1×Fcm×b×x-Ff×Af=1.00×16.5× 300×   145.6- 2300.×   190.0=  283812.N",
      " 轴压力取N=NuE=Nu/γRa, 轴压比nE=NuE/(Fca×Ac0): nE<0.15时γRE=0.75, nE≥0.15时γRE=0.80(GB50011-2010 5.4.2)",
      " γRE=0.80, γRa=0.8000: NuE=   283.81/0.8000=   354.77kN, nE=    354765./(15.0×  150000.)=0.158≥0.15, 相符",
      " 抗震设计, 按γRa·N≤Nu(GB50011-2010 5.4.2): NuE=Nu/γRa=   283.81/0.8000=   354.77kN",
  });
  EXPECT_EQ(result.find("×fc×"), std::string::npos);
  EXPECT_EQ(result.find("γRE=0.75, γRa"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "x=145.6mm,大偏压, NuE=Nu/γRa=354.77kN");
  // (the book names fcm f_c, said f_c = f_{cm} before its lines; the
  // coefficient line names fcm the flexural compressive strength)
  // (f_ca stated once, before 6.2.3's ratio; the seismic factor's ratio
  // takes the same)
  const std::string book = s.book("Z511", 511);
  const std::string fca = R"(轴压比取原规范轴心抗压强度$f_{ca}=15.0N/mm^2$)";
  EXPECT_EQ(book.find(fca), book.rfind(fca));
  expect_in_order(book, {
      R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=16.5N/mm^2$\\)",
      R"(抗震A类或B类建筑,\ 以下取$f_c=f_{cm}=16.5N/mm^2$\\[9pt])",
      R"(轴压比取原规范轴心抗压强度$f_{ca}=15.0N/mm^2$\\[9pt])",
      R"(轴压力取$N=N_{uE}=N_u/\gamma_{Ra}$,\ 轴压比$n_E=\frac{N_{uE}}{f_{ca}A_{c0}}$:\ $n_E<0.15$时$\gamma_{RE}=0.75$,\ $n_E\geq0.15$时$\gamma_{RE}=0.80$(GB50011-2010\ 5.4.2)\\[9pt])",
  });
  auto tex = s.typeset("Z511", 511);
  EXPECT_TRUE(tex.ok) << tex.message;
}

TEST(Type511, SmallEccentricity) {
  {
    Session s;
    Outcome r = check511(s, 100.0, 163.1, 1.0, false);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult511);
    EXPECT_NE(result.find("mm,小偏心受压不能用此法加固！"), std::string::npos) << result;
    EXPECT_NE(r.statuses().back().find("mm,小偏压不能用此法加固！"), std::string::npos) << r.statuses().back();
    EXPECT_NE(s.book("Z511", 511).find(R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])"), std::string::npos);
    auto tex = s.typeset("Z511", 511);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// GB50010-2010 6.2.3's axial-load ratio in a check at a given e0: the force
// is the capacity sought, tested at the capacity found without the own
// deflection. The column above with e0 = 800, Af = 163.1, Mn/Mm = 0 (lc/i =
// 27.7 <= 34): ei = 820, e = 1030; B' = 4290 x 570 / 2145 = 1140, C' =
// -(2300 x 163.1 x 1070 + 360 x 1256 x 420) / 2145 = -275663; x = (-1140 +
// 1549.92) / 2 = 204.96 <= 238.1; Nu = 4290 x 204.96 - 375130 = 504147 N,
// n = 504147 / (14.3 x 300 x 500) = 0.235 <= 0.9: left out, as the
// slenderness lets it. (A large eccentricity of one concrete stays below
// 0.9: alpha_1 fc b xi_b h0 is about 0.48 fc b h.)
TEST(Type511, AxialRatioTestedAtTheCapacityWithoutTheOwnDeflection) {
  Session s;
  const Outcome r = check511(s, 800, 163.1, 0.0, false);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z511", 511), {
      // (the capacity without the own deflection under a name of its own,
      // stated before the ratio substitutes it)
      R"(不计自身挠曲二阶效应的承载力$N_{u1}=     504147.N$\\[9pt])",
      R"($M_n/M_m \leq 0.9$\\[9pt])",
      R"($N_{u1}$为不计自身挠曲二阶效应的承载力\\[9pt])",
      R"(且轴压比$n=\frac{N_{u1}}{f_cbh}=\frac{  504147.}{14.3\times  150000.}= 0.235\leq 0.9$\\[9pt])",
      R"(且$\frac{l_c}{i}=\frac{   4000}{ 144.50}= 27.68\leq 34-12(M_n/M_m)= 34.00$不考虑自身挠曲二阶效应\\[9pt])",
  });
  EXPECT_NE(r.statuses().back().find("Nu=  504.1kN"), std::string::npos) << r.statuses().back();
  auto tex = s.typeset("Z511", 511);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Two ratios, two names: the column above, seismic (C class). GB50010-2010
// 6.2.3 tests n = Nu/(fc b h) at the capacity without the own deflection;
// GB50011-2010 5.4.2 chooses gamma_RE by the ratio of the seismic capacity,
// n_E = NuE/(fc A):
//   n = 504147 / (14.3 x 150000) = 0.235 <= 0.9: left out, Nu = 504.15 kN
//   gamma_RE 0.80: NuE = 504.15 / 0.80 = 630.18 kN,
//   n_E = 630184 / 2145000 = 0.294 >= 0.15: 0.80 holds
TEST(Type511, SeismicRatioNamedApartFromTheOwnDeflectionRatio) {
  Session s;
  const Outcome r = check511(s, 800, 163.1, 0.0, true);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z511", 511);
  expect_in_order(book, {
      R"(且轴压比$n=\frac{N_{u1}}{f_cbh}=\frac{  504147.}{14.3\times  150000.}= 0.235\leq 0.9$\\[9pt])",
      R"(轴压力取$N=N_{uE}=N_u/\gamma_{Ra}$,\ 轴压比$n_E=\frac{N_{uE}}{f_cA_{c0}}$:\ $n_E<0.15$时$\gamma_{RE}=0.75$,\ $n_E\geq0.15$时$\gamma_{RE}=0.80$(GB50011-2010\ 5.4.2)\\[9pt])",
      R"($\gamma_{RE}=0.80,\ \gamma_{Ra}=0.8000:\ N_{uE}=   504.15/0.8000=   630.18kN,\ n_E=\frac{    630184.}{14.3\times  150000.}=0.294\geq0.15$,\ 相符\\[9pt])",
  });
  expect_in_order(s.file(kResult511), {
      " γRE=0.80, γRa=0.8000: NuE=   504.15/0.8000=   630.18kN, nE=    630184./(14.3×  150000.)=0.294≥0.15, 相符",
  });
  EXPECT_EQ(r.statuses().back(), "x=205.0mm,大偏压, NuE=Nu/γRa=630.18kN");
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::book_name_faults(book, checked)) EXPECT_NE(f.label, "n") << f.what;
  EXPECT_GT(checked, 0);
  auto tex = s.typeset("Z511", 511);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Every symbol the existing and strengthened column's lines substitute is
// stated before, under the name they use: the column of
// LargeEccentricityDesign (C30: alpha_1 = 1.00; HRB400 fy0 = f'y0 = 360;
// a = a' = 40, stated as a_s, a'_s and a' as the formulas name them).
TEST(Type510, EverySubstitutedSymbolIsStated) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z510", 510), {
      R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_{y0}=360.N/mm^2,\ f^,_{y0}=360.N/mm^2$\\)",
      // (h0 = 500 - 40 = 460, the depth the formulas substitute)
      R"(\hspace{2em}3、系数$\alpha_1=1.00$,\ 钢筋合力点至砼近边距离$a_s= 40mm,\ a^,_s= 40mm,\ a^,= 40mm$\\)",
      R"(\hspace{2em}4、相对界限受压区高度$\xi_b=0.518$,\ 截面有效高度$h_0=h-a_s= 500- 40= 460mm$\\)",
      R"(六、计算\\)",
  });
}

// Grade-500 bars (fy 435): the bars in compression take f'y0 = 400
// (GB50010-2010 4.2.3) in the strengthened column's equilibrium, stated
// apart from fy0 = 435 of the bars in tension. The first case's column with
// them (xi_b 0.482; e = 1228.6 as before):
//   Nb = 14.3 x 0.482 x 300 x 460 + (400 - 435) x 1256 = 951557 - 43960
//      = 907597 >= 400000 (at 435 for both: 951557), as RCENM's 907.60 kN
//   S = 400000 x 1268.6 - 400 x 1256 x (500 - 40) + 435 x 1256 x 40
//     = 507440000 - 231104000 + 21854400 = 298190400
//   m = 2 x 298190400 / 1.0725e9 = 0.556; x = 500 (1 - sqrt(0.444)) = 166.9
//   Af = (4290 x 166.86 + 400 x 1256 - 435 x 1256 - 400000) / 2300
//      = (715829 - 43960 - 400000) / 2300 = 118.2 mm2
// (at 435 for both: S = 507440000 - 435 x 1256 x 420 = 277965200, m = 0.518,
// x = 153.0, Af = (4290 x 152.99 - 400000) / 2300 = 111.4 mm2)
TEST(Type510, GradeFiveHundredBarsTakeFourHundredInCompression) {
  Session s;
  Column c;
  c.bar_item = 5;  // 500
  Outcome r = calculate(s, c);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z510", 510);
  expect_in_order(book, {
      R"(\hspace{2em}1、原钢筋抗拉强度$f_{y0}=435.N/mm^2$,\ 抗压强度$f^,_{y0}=400.N/mm^2$\\)",
      R"($N_b=\alpha_1f_{c0}\xi_bbh_0+f^,_{y0}A_{s0}-f_{y0}A_{s0}=1.00\times14.30\times0.482\times 300\times  460+400.\times 1256.0-435.\times 1256.0=  907597.\ge N$,\ 属于大偏压\\[9pt])",
      R"($x=h[1-\sqrt{1-2\frac{N(e+a)-f^,_{y0}A_{s0}(h-a^,)+f_{y0}A_{s0}a}{\alpha_1f_{c0}bh^2}}]$\\[9pt])",
      R"(\indent$= 500\times[1-\sqrt{1-2\frac{  400000.\times( 1228.6+ 40)-400.\times 1256.0\times( 500- 40)+435.\times 1256.0\times 40}{1.00\times 14.3\times 300\times 500^2}}]$\\[9pt])",
      R"(\indent$=  166.9mm$\\[9pt])",
      R"($A_f=\frac{\alpha_1f_{c0}bx+f^,_{y0}A_{s0}-f_{y0}A_{s0}-N}{f_f}$\\[9pt])",
      R"(\indent$=\frac{1.00\times 14.3\times 300\times  166.9+400.\times 1256.0-435.\times 1256.0-   400000.}{  2300.}=  118.2mm^2$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " m=2(N×(e+a)-F\"y0×As0×(h-a)+Fy0×As0×a)/(α1×Fc0×b×h^2)=      0.556",
      " x=h×[1-√(1.0-m)]=      166.9mm",
  });
  auto tex = s.typeset("Z510", 510);
  EXPECT_TRUE(tex.ok) << tex.message;
  qov::e2e::expect_strengths_kept(book, {"f\"y0", "fy0"});
}

// The check of the grade-500 design above (Af 118.2 at e0 800, Mn/Mm 0.78;
// ei = 1018.2, e = 1228.2 as in the check at grade 400): the bars in
// compression at f'y0 = 400, those in tension at fy0 = 435, so moments about
// N keep (fy0 - f'y0) As0 e and the force balance f'y0 A's0 - fy0 As0.
//   C = -(2300 x 118.2 x 1268.2 + 400 x 1256 x 420 + 35 x 1256 x 1228.2)
//     = -(344772852 + 211008000 + 53991672) = -609772524 (-609768192 at
//     e unrounded, 1228.186)
//   B1 = 3295578 / 2145 = 1536.4, C1 = -284276
//   x = (-1536.4 + sqrt(1536.4^2 + 4 x 284276)) / 2 = 166.9 (the design's)
//   Nu = 4290 x 166.9 + 400 x 1256 - 435 x 1256 - 2300 x 118.2
//      = 716001 - 43960 - 271860 = 400.2 kN (the design's N)
// (at 435 for both: C = -574247652, x = 158.0, Nu = 4290 x 158.0 - 271860
// = 406.0 kN, above the N the design was made for)
TEST(Type511, GradeFiveHundredBarsTakeFourHundredInCompression) {
  Session s;
  Outcome r = check511(s, 800.0, 118.2, 0.78, false, 3, 5);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z511", 511);
  expect_in_order(book, {
      R"(\hspace{2em}1、原钢筋抗拉强度$f_{y0}=435.N/mm^2$,\ 抗压强度$f^,_{y0}=400.N/mm^2$\\)",
      R"($C=-[f_fA_f(e+a)+f^,_{y0}A^,_{s0}(h_0-a^,)+(f_{y0}-f^,_{y0})A_{s0}e]$\\[9pt])",
      R"($=-[    2300.\times   118.2\times(   1228.2+ 40)+   400.\times  1256.0\times( 460- 40)+(435.-400.)\times  1256.0\times   1228.2]=    -609768192.$\\[9pt])",
      R"($x=[-B_1+\sqrt{B^2_1-4\times C_1}]/2=  166.9mm$\\[9pt])",
      R"($N_u=\alpha_1f_c b x+f^,_{y0}A^,_{s0}-f_{y0}A_{s0}-f_fA_f=1.00\times14.3\times 300\times   166.9+400.\times  1256.0-435.\times  1256.0-    2300.\times   118.2=       400176.4N$\\[9pt])",
  });
  expect_in_order(s.file(kResult511), {" x=[-B1+√(B1^2-4C1)]/2=  166.9mm"});
  auto tex = s.typeset("Z511", 511);
  EXPECT_TRUE(tex.ok) << tex.message;
  EXPECT_EQ(r.statuses().back(), "x=166.9mm,大偏压, Nu=  400.2kN");
  qov::e2e::expect_strengths_kept(book, {"f\"y0", "fy0"});
}

// What the books and result files of 510 and 511 state before their
// formulas substitute it, and one value a name, on the members where it
// failed (each label below was a fault there):
//   - 510, Mn/Mm -0.783 (Cm = 0.7 - 0.235 = 0.465 < 0.7, held 0.7 by the
//     existing column's pass): the design works the second-order effect again
//     at the action, a pass of its own ("按作用弯矩重新计算...").
//   - 510, N 18763.2 on 400 x 600 (n = 18763200 / (14.3 x 240000) = 5.467):
//     the existing column's ratio substitutes the existing concrete under the
//     name the result file states it, Fc0 = 14.3.
//   - 510, class B (fca of C30 = 15.0): "Fca= 15.0" stated in the result file
//     before the ratio γRa·N/(γRa×Fca×b×h) substitutes it.
//   - 510 and 511: " ei=...mm" before e = ei + h/2 - a (688.2 + 329 - 40 =
//     977.2 at 382 x 658).
//   - 511: e_a = 658/30 = 21.9 stated before ζc = 0.2 + 2.7 (e0 + ea)/h0;
//     a" = 75 in the result file (e" = ei - h/2 + a"); the seismic capacity
//     held at n = 0.15
//     substitutes the section A_c0 = 300 x 500 = 150000 (A is the quadratic's
//     coefficient alpha1 fc b / 2).
TEST(Type510, FormulasSubstituteWhatIsStatedAndNamesKeepOneValue) {
  struct Case {
    const char* what;
    int code;
    std::string script;
    std::vector<std::string> labels;
  };
  const std::string m658 = "set 1086 382\nset 1089 658\nset 1057 40\nchoose 1035 14\nchoose 1036 4\nset 1042 5252\n"
                           "set 1007 1247\nchoose 1051 1\ncheck 1103 0\n";
  const std::vector<Case> cases = {
      {"Cm held", 510,
       "choose 1035 14\nchoose 1036 4\ncheck 1103 0\nchoose 1040 3\ncheck 1060 1\nchoose 1051 2\nset 1086 300\n"
       "set 1089 129\nset 1057 40\nset 1042 3000\nset 1007 804.0\nset 1015 400.00\nset 1017 320.00\nset 1019 -250.50\n",
       {"Cm"}},
      {"Fc of the ratio", 510,
       "set 1086 400\nset 1089 600\nset 1057 40\nchoose 1035 14\nchoose 1036 4\nset 1042 1\nset 1007 1256\n"
       "choose 1051 1\ncheck 1103 0\nset 1015 18763.2\nset 1017 9850.68\nset 1019 7388.01\n",
       {"Fc", "Fc0"}},
      {"Fca of a class-B ratio", 510,
       "set 1086 400\nset 1089 600\nset 1057 40\nchoose 1035 14\nchoose 1036 4\nset 1042 4800\nset 1007 32428.4\n"
       "choose 1051 1\ncheck 1103 1\nchoose 1040 2\nset 1015 53715.6\nset 1017 37600.92\nset 1019 28200.69\n",
       {"Fca"}},
      {"ei of 510", 510, m658 + "set 1015 905.6\nset 1017 475.44\nset 1019 356.58\n", {"ei"}},
      {"ei, ea, A's0 of 511", 511, m658 + "set 1015 525\nset 1017 132\nset 1019 0.75\n",
       {"ei", "ea"}},
      {"a\" of 511", 511,
       "set 1086 400\nset 1089 513\nset 1057 75\nchoose 1035 14\nchoose 1036 4\nset 1042 4800\nset 1007 0.2\n"
       "choose 1051 1\ncheck 1103 0\nset 1015 525\nset 1017 26.5\nset 1019 0.75\n",
       {"a\""}},
      {"A of the seismic capacity", 511,
       "choose 1035 14\nchoose 1036 4\ncheck 1103 1\ncheck 1060 0\nchoose 1051 1\nset 1086 300\nset 1089 500\n"
       "set 1057 40\nset 1042 4000\nset 1015 1000.00\nset 1017 163.10\nset 1019 0.78\nchoose 1040 2\n"
       "set 1007 817.873962\n",
       {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    Outcome r = s.run_script("open " + std::to_string(c.code) + "\nset 1029 Z1\n" + c.script + "press 1113\n");
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(c.code == 510 ? kResult : kResult511), book = s.book("Z1", c.code);
    for (const auto& f : qov::e2e::line_faults(book, result))
      for (const std::string& label : c.labels) EXPECT_NE(f.label, label) << f.what << " | " << f.line;
  }
}

// The moments about N substitute the compression face's bars at f'_{y0},
// f'_{y0}A'_{s0}: the input states each face's bars under its own name
// (a chain A_{s0}=A'_{s0}=... states the first alone), and the check across
// the bending plane names both faces' apart, A_{s0,tot} = 2 x 1247 = 2494.
//   382 x 658 (a 40, h0 618), C30, HRB400, A_{s0} = A'_{s0} = 1247, Af 132
//   at 2300; e = 688.2 + 329 - 40 = 977.2;
//   C = -[2300 x 132 x (977.2 + 40) + 360 x 1247 x (618 - 40)]
//     = -(308.82e6 + 259.48e6) = -568.30e6.
TEST(Type511, StatesEachFacesBarsTheMomentsSubstitute) {
  Session s;
  const Outcome r = s.run_script(
      "open 511\nset 1029 Z1\nset 1086 382\nset 1089 658\nset 1057 40\nchoose 1035 14\nchoose 1036 4\n"
      "set 1042 5252\nset 1007 1247\nchoose 1051 1\ncheck 1103 0\nset 1015 525\nset 1017 132\nset 1019 0.75\n"
      "press 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z1", 511), result = s.file(kResult511);
  expect_in_order(book, {
      R"(\>纵向钢筋截面积： \ $A_{s0}=  1247.0mm^2,\ A^,_{s0}=  1247.0mm^2$\\)",
      R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_{y0}=360.N/mm^2,\ f^,_{y0}=360.N/mm^2$\\)",
      R"($C=-[f_fA_f(e+a)+f^,_{y0}A^,_{s0}(h_0-a^,)]$\\[9pt])",
      R"($=-[    2300.\times   132.0\times(    977.2+ 40)+   360.\times  1247.0\times( 618- 40)]=    -568299008.$\\[9pt])",
      R"(全部原纵筋$A_{s0,tot}=2494.0mm^2$\\[9pt])",
  });
  for (const qov::e2e::LineFault& f : qov::e2e::line_faults(book, result)) ADD_FAILURE() << f.label << ": " << f.line;
}
