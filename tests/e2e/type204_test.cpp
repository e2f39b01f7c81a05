// Type 204 end to end: the depth of concrete to replace on the compression
// side of a rectangular column under eccentric compression, dialog 130. Each
// case enters the column, presses "计算" and compares the result file, the
// status line and key book lines with values worked out by hand; the books
// are typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "置换法偏压柱设计.OUT";
const char* const kAdvice = "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！";

// A column 300 x 600, a 40 (h0 560), lc 3000, C20 (fc0 9.6) with HRB400
// (fy 360) As = A's = 1256, replaced by C30 (fc 14.3; xi_b 0.518).
Session& enter_column(Session& s, const char* name, double N, double Mm, double Mn) {
  s.open(204).set(1029, name).set(1086, 300).set(1089, 600).set(1057, 3000).set(1042, 40);
  s.choose(1035, 12).choose(1036, 2).set(1017, 1256.0).set(1019, 1256.0);
  s.set(1015, N).set(1021, Mm).set(1023, Mn).choose(1037, 3);
  return s;
}

}  // namespace

// N 700 kN, Mm 350, Mn 210 kN*m: e0 = 500 mm, Mn/Mm = 0.6.
//   ea = 20, ei = 520; N/(fc0 b h) = 700000/(9.6 x 180000) = 0.405 <= 0.9
//   (GB50010-2010 6.2.3) and lc/i = 3000/173.4 = 17.30 <= 34 - 7.2 = 26.8
//   Cm = 0.88; zeta_c = 0.2 + 2.7 x 520/560 = 2.707 -> 1
//   eta_ns = 1 + 25 x 560/(1300 x 520) = 1.021; Cm eta_ns < 1: ei = 520, e = 780
// Existing: A = 0.5 x 9.6 x 300 = 1440, B = 9.6 x 300 x 220/1440 = 440,
//   C = 360 x 1256 x (260 - 780)/1440 = -163280; x = (-440 + 920.2)/2 = 240.1
//   <= 0.518 x 560 = 290: Nu0 = 9.6 x 300 x 240.09 = 691.45 kN < 700.
// Replaced: A = 2145, B = 440, C = -235123200/2145 = -109615;
//   x = (-440 + 795.0)/2 = 177.51; Nu = 14.3 x 300 x 177.51 = 761.52 kN >= 700.
// Across the bending plane (GB50010-2010 6.2.17, GB50367-2013 (6.2.1) with
//   alpha_c 0.8): l0/b = 10, phi 0.98, Azh = 300 x 177.51 = 53253,
//   0.882 x (9.6 x 126747 + 0.8 x 14.3 x 53253 + 360 x 2512) = 2408.13 kN.
TEST(Type204, ReplacementDepth) {
  Session s;
  enter_column(s, "P1", 700.0, 350.0, 210.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;  // C20 with HRB400: advice only
  EXPECT_EQ(r.boxes[0].message, kAdvice);
  EXPECT_EQ(s.file(kResult),
            " 非抗震设计\n"
            " 一、原柱承载力计算\n"
            " b=  300.; h=  600.; a= 40mm; 原C20; C30; Fy=360.MPa; As= 1256.0; A\"s= 1256.0mm^2\n"
            " N=   700.00kN; Fc0= 9.6MPa\n"
            " b=  300.; h=  600.; a= 40mm; C20; Fy=360.MPa; As= 1256.0; A\"s= 1256.0mm^2\n"
            " Lc=   3000mm; e0=    500.00 mm; Mn/Mm= 0.600; ea=   20.00 mm\n"
            " Mn/Mm= 0.600≤0.9, N/(Fc0×b×h)= 0.405≤0.9, lc/i= 17.30≤34-12(Mn/Mm)= 26.80, 不考虑自身挠曲二阶效应, ei=e0+ea=    500.0+     20.0=    520.0mm\n"
            " 首次解方程B1=B/A=       440.; C1=C/A=       -163280.; Sq=          920.2\n"
            " x=   240.09mm; Nu=      691.45kN\n"
            " Nu=   691.45kN<N=   700.00kN, 原柱承载力不足, 需要加固\n"
            " 二、加固计算: 按置换后截面重新计算, 求混凝土置换深度hn\n"
            " Mn/Mm= 0.600≤0.9, N/(Fc0×b×h)= 0.405≤0.9, lc/i= 17.30≤34-12(Mn/Mm)= 26.80, 不考虑自身挠曲二阶效应, ei=e0+ea=    500.0+     20.0=    520.0mm\n"
            " 首次解方程B1=B/A=       440.; C1=C/A=       -109615.; Sq=          795.0\n"
            " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=0.9φ[Fc0×Ac0+αcFc×Azh+Fy0×As0]=     2408.13kN\n"
            " Nu⊥=     2408.13kN≥N=      700.00kN\n"
            " 置换深度hn=x=   177.51mm; Nu=      761.52kN\n");
  EXPECT_EQ(r.statuses().back(), "置换深度hn=x=177.5mm, Nu=761.52kN");
  expect_in_order(s.book("P1", 204), {
      R"(\>钢筋强度等级：  \ HRB400\\)",
      R"(\hspace{4em}置换混凝土强度等级：\ C30\\)",
      R"(\>柱两端弯矩比值$ M_n/M_m=   0.600$\\)",
      // GB50010-2010 6.2.3: Mn/Mm 0.6 <= 0.9 and lc/i = 3000/173.40 = 17.30 <=
      // 34 - 12 x 0.6 = 26.80: the own deflection is left out, no Cm, zeta_c or
      // eta_ns is worked (as in 205), ei = 500.0 + 20.0 = 520.0
      R"(且$\frac{l_c}{i}=\frac{   3000}{ 173.40}= 17.30\leq 34-12(M_n/M_m)= 26.80$不考虑自身挠曲二阶效应\\[9pt])",
      R"(不考虑自身挠曲二阶效应,\ $e_i=e_0+e_a= 500.0+  20.0=  520.0mm$\\[9pt])",
      R"(\indent$=1.00\times 9.6\times 300\times 240.1+360.\times( 1256.0- 1256.0)=  691.45kN$\\[9pt])",
      R"(二、加固计算: 按置换后截面重新计算,\ 求混凝土置换深度\\[9pt])",
      R"($x=\frac{-B_1+\sqrt{B^2_1-4C_1}}{2}=\frac{-(   440.0)+\sqrt{(   440.0)^2-4\times(   -109615.)}}{2}= 177.5mm$\\[9pt])",
      R"(置换深度$h_n=x=   177.51mm;Nu=      761.52kN$\\[9pt])",
      R"(\end{document})",
  });
  EXPECT_EQ(s.book("P1", 204).find(R"(\eta_{ns}=1+)"), std::string::npos);
  EXPECT_EQ(s.book("P1", 204).find(R"(C_m\eta_{ns}<1)"), std::string::npos);
  EXPECT_EQ(s.file("qovshEN.TXT"),
            "   40,  300,  600,  150,   20,   30,  400,   3000,      1256.0,      1256.0,      700.00,"
            "     350.000,     210.000\n"
            " 这是qov屏幕交互输入形成的输入数据文件\n");
  auto tex = s.typeset("P1", 204);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The same eccentricity with N 1000 kN: the depth comes from the moments
// about the load and does not depend on N, so the capacity 761.52 kN at that
// depth is compared with N and found short.
TEST(Type204, CapacityBelowTheLoad) {
  Session s;
  enter_column(s, "P2", 1000.0, 500.0, 300.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "Nu=761.52kN＜N=1000.00kN,置换混凝土强度不足！");
  EXPECT_NE(s.file(kResult).find(" 置换深度hn=x=   177.51mm; Nu=      761.52kN\n"
                                 " Nu＜N=  1000.00kN，置换混凝土强度不足，请提高置换混凝土强度等级！\n"),
            std::string::npos);
  auto tex = s.typeset("P2", 204);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// N 500 kN at e0 = 500 mm: 500 <= Nu0 = 691.45 kN, and across the bending
// plane 0.882 x (9.6 x 180000 + 360 x 2512) = 2321.71 kN >= 500.
TEST(Type204, ExistingColumnSuffices) {
  Session s;
  enter_column(s, "P3", 500.0, 250.0, 150.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "原柱承载力足够，不必加固！");
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find(" x=   240.09mm; Nu=      691.45kN\n"
                        " Nu=   691.45kN≥N=   500.00kN\n"
                        " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0]=     2321.71kN\n"
                        " Nu⊥=     2321.71kN≥N=      500.00kN\n"
                        " 原柱承载力足够，不必加固！\n"),
            std::string::npos)
      << result;
}

// N 2000 kN, Mm 600, Mn 400 kN*m: e0 = 300, r = 0.667, Cm = 0.9,
// eta_ns = 1 + 25 x 560/(1300 x 320) = 1.034, Cm eta_ns < 1: ei = 320.
// Existing: x = (-40 + 809.2)/2 = 384.6 > 290: small eccentricity,
//   e = 580; GB50010-2010 6.2.17 with sigma_s of (6.2.8-3), the forces and
//   the moments about As together (xi_b = 0.8/(1 + 360/660) = 0.5176):
//   2880 x (560 - x/2 - 580) + 452160 x (520 - 580) + sigma_s x 1256 x 580 = 0,
//   sigma_s = 360 (x/560 - 0.8)/(0.5176 - 0.8): x = 327.3, sigma_s = 274.9,
//   Nu0 = 2880 x 327.3 + 452160 - 274.9 x 1256 = 1049.5 kN < 2000
//   (= [2880 x 327.3 x (560 - 163.6) + 452160 x 520] / 580; the former
//   equation with +f'y A's e' and h for h0 gave 1249.31).
// Replaced: x = (-40 + 663.4)/2 = 311.7 > 290: not applicable.
TEST(Type204, SmallEccentricityNotApplicable) {
  Session s;
  enter_column(s, "P4", 2000.0, 600.0, 400.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "x=311.7mm;置换混凝土法不适用于小偏压柱，请换加固方法！");
  expect_in_order(s.book("P4", 204), {
      // (xi = 327.3 / 560 = 0.5844, beta_1 0.80, xi_b 0.5176 stated before sigma_s)
      R"(解得$x=  327.3mm$,\ $\xi=x/h_0=0.5844$,\ $\beta_1=0.80$,\ $\xi_b=0.5176$\\[9pt])",
      R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=360.\times\frac{0.5844-0.80}{0.5176-0.80}= 274.9MPa$\\[9pt])",
      // (the existing concrete under its own name f_{c0}, 9.6; f_c is the
      // replacement's 14.3)
      R"($N_u=\frac{\alpha_1f_{c0}bx(h_0-x/2)+f^,_yA^,_s(h_0-a^,_s)}{e}$\\[9pt])",
      R"(\indent$=[1.00\times 9.6\times 300\times  327.3\times( 560-  163.6)$\\[9pt])",
      R"(\indent$+360.\times   1256.0\times( 560- 40)]/  580.0=  1049.51kN$\\[9pt])",
      R"($N_u=  1049.51kN<N=  2000.00kN$,\ 原柱承载力不足,\ 需要加固\\[9pt])",
      R"(置换混凝土法不适用于小偏压柱，请改换加固方法！\\[9pt])",
  });
  auto tex = s.typeset("P4", 204);
  EXPECT_TRUE(tex.ok) << tex.message;
  // (the N_u fraction in one line ran 48 pt off the page)
  EXPECT_EQ(qov::test::overfull_beyond(tex), "");
}

// A column 300 x 600 with a = 80 (h0 520), C20, HRB400, As = 402 on the far
// face and A's = 3000 on the near one, N 3000 kN, Mm 6, Mn 3 kN*m: e0 = 2,
// ea = 20, ei = 22, e = 22 + 300 - 80 = 242 mm. The existing section is
// wholly in compression, x held at h = 600: xi = 600/520 = 1.154, and the
// far bars' stress by GB50010-2010 (6.2.8-3), with xi_b = 0.8/(1 + 360/
// (2e5 x 0.0033)) = 0.5176, is 360 x (1.1538 - 0.8)/(0.5176 - 0.8)
// = 360 x 0.3538/(-0.2824) = -451.2 N/mm2: the line prints that, then the
// hold at -f'y = -360.0. Nu <= 9.6 x 300 x 600 + 360 x 3000 + 360 x 402
// = 1728000 + 1080000 + 144720 = 2952.72 kN.
TEST(Type204, FarBarStressPrintedBeforeItsHold) {
  Session s;
  s.open(204).set(1029, "P9").set(1086, 300).set(1089, 600).set(1057, 3000).set(1042, 80);
  s.choose(1035, 12).choose(1036, 2).set(1017, 402.0).set(1019, 3000.0);
  s.set(1015, 3000.0).set(1021, 6.0).set(1023, 3.0).choose(1037, 3).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " σs超过强度设计值, 取σs=-fy=  -360.0MPa",
      " 小偏心受压, x=   600.00mm; σs= -360.0MPa; Nu=     2952.72kN",
  });
  expect_in_order(s.book("P9", 204), {
      R"(截面全部受压,\ 取$x=h= 600mm$\\[9pt])",
      R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=360.\times\frac{1.1538-0.80}{0.5176-0.80}=-451.2MPa$\\[9pt])",
      R"($\sigma_s$超过强度设计值,\ 取$\sigma_s=-f_y=  -360.0MPa$\\[9pt])",
  });
}

// The far bars' stress with xi near beta_1, where xi - beta_1 keeps few
// digits: the column 300 x 600, a 40 (h0 560), C20 (fc 9.6), HRB400,
// As = A's = 1256, N 2400 kN, Mm = Mn = 240 kN*m: e0 = 100, ea = 20,
// zeta_c = 0.2 + 2.7 x 120/560 = 0.779, eta_ns = 1 + 0.00359 x 25 x 0.779
// = 1.070, ei = 127.0, e = 127.0 + 300 - 40 = 387.0. GB50010-2010 6.2.17
// with sigma_s of (6.2.8-3), xi_b = 0.5176:
//   Nu = 2880 x + 452160 - 1256 x 360 (x/560 - 0.8)/(0.5176 - 0.8),
//   Nu x 387.0 = 2880 x (560 - x/2) + 1256 x 360 x 520
// give x = 445.02, xi = 0.79468, sigma_s = 360 x 0.00532/0.2824 = 6.8 MPa,
// Nu = 1281658 + 452160 - 8518 = 1725.30 kN. With xi to three places the
// line read 360 x (0.795 - 0.80)/(0.518 - 0.80) = 6.38, not its 6.8; xi and
// xi_b to four, 360 x (0.7947 - 0.80)/(0.5176 - 0.80) = 360 x 0.0053/0.2824
// = 6.76.
TEST(Type204, FarBarStressNearBeta1GivenByItsPrintedXi) {
  Session s;
  s.open(204).set(1029, "P9").set(1086, 300).set(1089, 600).set(1057, 3000).set(1042, 40);
  s.choose(1035, 12).choose(1036, 2).set(1017, 1256.0).set(1019, 1256.0);
  s.set(1015, 2400.0).set(1021, 240.0).set(1023, 240.0).choose(1037, 3).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Cm=1.000; ηns= 1.070; ea=  20.0mm; ei=Cmηns×e0+ea= 127.0mm",
      " 小偏心受压, x=   445.02mm; σs=    6.8MPa; Nu=     1725.30kN",
  });
  expect_in_order(s.book("P9", 204), {
      R"($e=e_i+0.5h-a_s=  127.0+0.5\times 600- 40=  387.0mm$\\[9pt])",
      R"($\sigma_s=f_y\frac{\xi-\beta_1}{\xi_b-\beta_1}=360.\times\frac{0.7947-0.80}{0.5176-0.80}=   6.8MPa$\\[9pt])",
  });
}

// GB50010-2010 6.2.3 leaves the column's own deflection out only where
// M1/M2 <= 0.9, the axial-load ratio N/(fc A) <= 0.9 and lc/i <= 34 - 12
// M1/M2 all hold. The column above (300 x 600 C20, fc0 9.6) under N 1700 kN,
// Mm 34, Mn 30 kN*m: M1/M2 = 0.882 <= 0.9 and lc/i = 3000/173.4 = 17.30 <=
// 34 - 12 x 0.882 = 23.41, but N/(fc0 b h) = 1700000/(9.6 x 180000) = 0.984
// > 0.9: the effect counts (it was left out). e0 = 20, ea = 20;
//   Cm = 0.7 + 0.3 x 0.8824 = 0.965; zeta_c = 0.2 + 2.7 x 40/560 = 0.393;
//   eta_ns = 1 + 25 x 0.3929 x 560/(1300 x 40) = 1.106; Cm eta_ns = 1.0667
//   > 1: ei = 1.0667 x 20 + 20 = 41.3 (40.0 without the effect),
//   e = 41.3 + 300 - 40 = 301.3.
// The existing section in small eccentricity (GB50010-2010 6.2.17 with
// sigma_s of 6.2.8-3, xi_b 0.5176): Nu e = 2880 x (560 - x/2) + 452160 x 520,
// Nu = 2880 x + 452160 - sigma_s x 1256, sigma_s = 360 (x/560 - 0.8)/(0.5176
// - 0.8): x = 541.2, sigma_s = -212.1, Nu0 = 2277.2 kN >= 1700 in the plane;
// across it 0.9 x 0.98 x (9.6 x 180000 + 360 x 2512) = 2321.71 kN >= 1700.
TEST(Type204, AnAxialRatioAbove0_9CountsTheOwnDeflection) {
  Session s;
  enter_column(s, "ZH3", 1700.0, 34.0, 30.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  // (N = 1700 kN and Fc0 = 9.6 stated in the result file before the ratio
  // substitutes them)
  expect_in_order(s.file(kResult), {
      " N=  1700.00kN; Fc0= 9.6MPa",
      " 轴压比n=N/(Fc0×b×h)= 1700000./( 9.6×  180000.)= 0.984>0.9, 考虑自身挠曲二阶效应",
      " Cm=0.965; ηns= 1.106; ea=  20.0mm; ei=Cmηns×e0+ea=  41.3mm",
      " 小偏心受压, x=   541.18mm; σs= -212.1MPa; Nu=     2277.19kN",  // (541.175 by hand)
  });
  EXPECT_EQ(s.file(kResult).find("不考虑自身挠曲二阶效应"), std::string::npos);
  int checked = 0;
  for (const auto& f : qov::e2e::result_file_substitution_faults(s.file(kResult), checked))
    EXPECT_TRUE(f.label != "N" && f.label != "Fc0") << f.what << " | " << f.line;
  // (the existing section's area stated before the check across the plane
  // substitutes it: A_c0 = 300 x 600 = 180000)
  expect_in_order(s.book("ZH3", 204), {
      R"(原柱截面面积$A_{c0}=bh= 300\times 600= 180000mm^2$\\[9pt])",
      R"($l_0/b= 10.00,\ \varphi=0.9800,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_yA_{s,tot}]$\\[9pt])",
      R"($N_{u\perp}=     2321.71kN\geq N=     1700.00kN$\\[9pt])",
  });
  EXPECT_EQ(r.statuses().back(), "原柱承载力足够，不必加固！");
  expect_in_order(s.book("ZH3", 204), {
      R"($M_n/M_m \leq 0.9$\\[9pt])",
      R"(但轴压比$n=\frac{N}{f_{c0}bh}=\frac{ 1700000.}{ 9.6\times  180000.}= 0.984>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"(\indent$=1+\frac{1}{1300\times(     20.0+  20.0)/ 560}(\frac{   3000}{ 600})^2\times0.393=1.106$\\[9pt])",
      R"($e_i=C_m\eta_{ns}e_0+e_a=0.965\times1.106\times  20.0+  20.0=   41.3mm$\\[9pt])",
  });
  auto tex = s.typeset("ZH3", 204);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// What the lines substitute is stated before them (the column of the first
// case, N 700, Mm 350, Mn 210): M_m and M_n themselves, e0 = 350 x 10^3 /
// 700 = 500.0 mm, f_y = 360 and f'_y = 360 each under its own name (the
// across-plane line substitutes f'_y), alpha_1 = 1.00; the coefficients over A named
// B_1 = 440 and C_1 = -163280; the replaced section worked again as a pass of
// its own; before the check across the plane A_c0 = 300 x 600 - 53253 =
// 126747, A_zh = 300 x 177.51 = 53253 mm2 and alpha_c = 0.8.
TEST(Type204, LinesStateWhatTheySubstitute) {
  Session s;
  enter_column(s, "P1", 700.0, 350.0, 210.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("P1", 204), {
      R"(\>柱端弯矩设计值$M_m=   350.00kN\bullet m$,\ $M_n=   210.00kN\bullet m$\\)",
      R"(\>荷载偏心距$e_0=M_m/N=    500.0mm$\\)",
      R"(\hspace{2em}1、钢筋抗拉、抗压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
      R"(\hspace{2em}3、受压区混凝土矩形应力图系数$\alpha_1=1.00$\\)",
      R"(化为标准二次方程$x^2+B_1x+C_1=0$\\[9pt])",
      R"(二、加固计算: 按置换后截面重新计算,\ 求混凝土置换深度\\[9pt])",
      R"(原混凝土截面面积$A_{c0}=  126747.mm^2$,\ 置换混凝土截面面积$A_{zh}=   53253.mm^2$,\ 置换混凝土强度利用系数$\alpha_c=0.8$\\[9pt])",
  });
}

// e_i is stated once, where the second-order steps end (GB50010-2010
// 6.2.4): before them the first-order sum e0 + ea and the factors' lines
// that take it (a column 413 x 545, a 42, h0 503, lc 3035, C20 with HRB400
// As 1305, A's 1165; N 984, Mm = Mn = 344.4 kN*m):
//   e0 = 344.4 / 984 = 350.0, ea = max(545/30, 20) = 20.0, e0 + ea = 370.0;
//   zeta_c = 0.2 + 2.7 x 370.0/503 = 2.186 -> 1.0;
//   eta_ns = 1 + (3035/545)^2 x 1.0 / (1300 x 370.0/503) = 1 + 31.01/956.3
//   = 1.032; Cm = 1.0: ei = 1.000 x 1.032 x 350.0 + 20.0 = 381.4 mm.
// The replaced section is worked again as a pass of its own, with the same
// e_i.
TEST(Type204, EccentricityStatedOnceTheSecondOrderStepsEnd) {
  Session s;
  s.open(204).set(1029, "Z1").set(1086, 413).set(1089, 545).set(1057, 3035).set(1042, 42);
  s.choose(1035, 12).choose(1036, 2).set(1017, 1305).set(1019, 1165).choose(1037, 5);
  s.set(1015, 984).set(1021, 344.4).set(1023, 344.4).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z1", 204);
  expect_in_order(book, {
      R"($e_0+e_a=  350.0+   20.0=  370.0mm$\\[9pt])",
      R"($\zeta_c=0.2+2.7\frac{e_0+e_a}{h_0}=0.2+2.7\times\frac{    370.0}{ 503}=  2.186$)",
      R"($\eta_{ns}=1+\frac{1}{1300(e_0+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
      R"($e_i=C_m\eta_{ns}e_0+e_a=1.000\times1.032\times 350.0+  20.0=  381.4mm$\\[9pt])",
  });
  EXPECT_EQ(book.find("$e_i=e_0+e_a="), std::string::npos);
  int checked = 0;
  for (const auto& f : qov::e2e::book_name_faults(book, checked)) EXPECT_NE(f.label, "ei") << f.what;
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) EXPECT_NE(f.label, "ei") << f.what;
  EXPECT_GT(checked, 0);
  auto tex = s.typeset("Z1", 204);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Grade-500 bars: f_y = 435 in tension, f'_y = 400 in compression
// (GB50010-2010 4.2.3), each under its own name in the coefficients and the
// one f'_y through the book, the eccentric formulas and the check across the
// bending plane alike. A column 300 x 600, a 40 (h0 560), lc 3000, C17
// (f_c0 8.16, beta_1 0.80) with As = A's = 1256, replaced by C30 (f_c 14.3);
// N 800, Mm 350, Mn 210: e0 = 437.5, ei = 457.5 (no second order), e = 717.5,
// xi_b = 0.8/(1 + 435/660) = 0.4822, h0 xi_b = 270.0.
// Existing: A = 1224, B1 = 8.16 x 300 x 157.5/1224 = 315.0,
//   C = 400 x 1256 x 197.5 - 435 x 1256 x 717.5 = -292789300, C1 = -239207
//   (with A's at 435, as before: C = 435 x 1256 x (197.5 - 717.5)
//   = -284107200, C1 = -232114); x = (-315 + 1027.6)/2 = 356.3 > 270.0:
//   small eccentricity, the forces and the moments about As give x = 300.29,
//   sigma_s = 435 x (0.5362 - 0.80)/(0.4822 - 0.80) = 361.0,
//   N_u = [8.16 x 300 x 300.29 x (560 - 150.1) + 400 x 1256 x 520]/717.5
//       = 784.02 kN < 800: strengthening is needed
//   (before: x = 297.67, N_u = [... + 435 x 1256 x 520]/717.5 = 813.55 kN
//   >= 800, "不必加固").
// Replaced: A = 2145, B1 = 315.0, C1 = -292789300/2145 = -136499,
//   x = (-315 + 803.3)/2 = 244.13 <= 270.0,
//   N_u = 14.3 x 300 x 244.13 + 400 x 1256 - 435 x 1256 = 1003.35 kN >= 800;
//   across: 0.882 x (8.16 x 106762 + 0.8 x 14.3 x 73238 + 400 x 2512)
//   = 2393.59 kN >= 800, f'_y as stated (no second value "取f'_y=400").
TEST(Type204, GradeFiveHundredBarsInCompressionAt400) {
  Session s;
  s.open(204).set(1029, "Z5").choose(1035, 9).choose(1036, 3).choose(1037, 3);
  s.set(1086, 300).set(1089, 600).set(1057, 3000).set(1042, 40);
  s.set(1017, 1256.0).set(1019, 1256.0).set(1015, 800.0).set(1021, 350.0).set(1023, 210.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z5", 204), result = s.file(kResult);
  expect_in_order(book, {
      R"(\hspace{2em}1、钢筋抗拉、抗压强度$f_y=435.N/mm^2$,\ $f^,_y=400.N/mm^2$\\)",
      R"($C=400.\times   1256.0\times( 457.5-0.5\times 600+ 40)-435.\times   1256.0\times( 457.5+0.5\times 600-  40)$\\[9pt])",
      R"(\indent$=    -292789312.$\\[9pt])",  // (the float nearest -292789300)
      R"(\indent$+400.\times   1256.0\times( 560- 40)]/  717.5=   784.02kN$\\[9pt])",
      R"($N_u=   784.02kN<N=   800.00kN$,\ 原柱承载力不足,\ 需要加固\\[9pt])",
      R"($N_u=\alpha_1f_c b x+f^,_yA^,_s-f_yA_s$\\[9pt])",
      R"(\indent$=1.00\times14.3\times 300\times 244.1+400.\times 1256.0-435.\times 1256.0= 1003.35kN$\\[9pt])",
      R"(\indent$=0.9\times0.9800[ 8.16\times  106762.+0.8\times14.3\times   73238.+400.\times   2512.0]$\\[9pt])",
      R"(\indent$=     2393.59kN$\\[9pt])",
      R"(置换深度$h_n=x=   244.13mm;Nu=     1003.35kN$\\[9pt])",
  });
  EXPECT_EQ(book.find("取$f^,_y"), std::string::npos);
  expect_in_order(result, {
      " b=  300.; h=  600.; a= 40mm; 原C17; C30; Fy=435.; F\"y=400.MPa; As= 1256.0; A\"s= 1256.0mm^2",
      " x=   300.29mm;原柱承载力Nu0=      784.02kN",
      " 置换深度hn=x=   244.13mm; Nu=     1003.35kN",
  });
  EXPECT_EQ(result.find("取F\"y"), std::string::npos);
  int checked = 0;
  qov::e2e::expect_strengths_kept(book, {"f\"y", "fy"}, {.relations = qov::e2e::kSubstituted, .checked = &checked});
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) EXPECT_NE(f.label, "A\"s") << f.what;
  EXPECT_GT(checked, 0);
  auto tex = s.typeset("Z5", 204);
  EXPECT_TRUE(tex.ok) << tex.message;
}
