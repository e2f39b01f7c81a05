// Type 205 end to end: the axial capacity at a given eccentricity of a
// rectangular column whose concrete on the compression side is replaced to
// the depth hn, dialog 128 (calculated from its button 1123). Each case
// enters the column, presses "计算" and compares the result file, the status
// line and key book lines with values worked out by hand; the books are
// typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "置换法偏压柱复核.out";

// A column 300 x 600, a 40 (h0 560), lc 3000, C20 (fc0 9.6) with HRB400
// (fy 360) As = A's = 1256, replaced by C30 (fc 14.3) to hn; Mn/Mm 0.6.
Session& enter_column(Session& s, const char* name, double e0, int hn) {
  s.open(205).set(1029, name).set(1086, 300).set(1089, 600).set(1057, 3000).set(1042, 40);
  s.choose(1035, 12).choose(1036, 2).set(1017, 1256.0).set(1019, 1256.0);
  s.set(1015, e0).set(1021, 0.6).choose(1037, 3).set(1059, hn);
  return s.press(1123);
}

}  // namespace

// e0 = 500, hn = 150. lc/i = 3000/(0.289 x 600) = 17.30 <= 34 - 12 x 0.6
// = 26.80: no second-order effect (the result file says so), ei = 520,
// e = 780, e' = 260.
// Existing: x = (-440 + 920.2)/2 = 240.09 <= 290: Nu0 = 9.6 x 300 x 240.09
//   = 691.45 kN.
// Strengthened: A = 0.5 x 14.3 x 300 = 2145, B = 4290 x 220/2145 = 440,
//   C = (0 - 360 x 1256 x 520)/2145 = -109615: xn = 177.5 > hn = 150.
// Again with C30 over hn and C20 below: A = 1440, B = 2880 x 220/1440 = 440,
//   C = [4290 x 150 x (780 - 485) + 2880 x 150 x (485 - 780)
//        + 360 x 1256 x 260 - 360 x 1256 x 780]/1440
//     = (189832500 - 127440000 + 117561600 - 352684800)/1440 = -119952
//   xn = (-440 + 820.6)/2 = 190.3; Nu = 4290 x 150 + 2880 x 40.3 = 759.58 kN.
// Across the bending plane (GB50010-2010 6.2.17, GB50367-2013 (6.2.1) with
//   alpha_c 0.8): 0.882 x (9.6 x 135000 + 0.8 x 14.3 x 45000 + 360 x 2512)
//   = 2394.74 kN > 759.58: the bending plane governs.
TEST(Type205, ZoneBelowTheReplacedBand) {
  Session s;
  enter_column(s, "Q1", 500.0, 150);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;  // C20 with HRB400: advice only
  EXPECT_EQ(s.file(kResult),
            " 非抗震设计\n"
            " b=  300.; h=  600.; a= 40mm; C30; Fy=360.MPa; As= 1256.0; A\"s= 1256.0mm^2; Fc=14.3MPa; α1=1.00\n"
            // (the axial-load ratio at the capacity without the own
            // deflection: 759582/(9.6 x 300 x 600) = 0.440)
            " Mn/Mm= 0.600≤0.9, N/(Fc0×b×h)= 0.440≤0.9, lc/i= 17.30≤34-12(Mn/Mm)= 26.80, 不考虑自身挠曲二阶效应, "
            "e0=    500.0mm, ea=  20.0mm, ei=e0+ea=    500.0+     20.0=    520.0mm\n"
            " Cm=0.880; ηns= 1.000; ea=  20.0mm; ei=e0+ea= 520.0mm\n"
            " 首次解方程B1=B/A=       440.; C1=C/A=       -163280.; Sq=          920.2\n"
            " x=   240.09mm; Nu0=      691.45 kN\n"
            " An=0.5×α1×Fc×b=0.5×1.00×14.3× 300=    2145.\n"
            " 再次解方程Bn1=Bn/An=       440.; Cn1=Cn/An=       -109615.; Sq=          795.0\n"
            " 再次解方程Bn1=Bn/An=       440.; Cn1=Cn/An=       -119952.; Sq=          820.6\n"
            " Nu=α1×fc×b×hn+α10×fc0×b×(Xn-hn)+f\"y×A\"s-fy×As=   759.58kN\n"
            " 加固后是大偏心受压,Xn= 190.3mm, Nu=      759.58kN\n"
            " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=0.9φ[Fc0×Ac0+αcFc×Azh+Fy0×As0]=     2394.74kN\n"
            " Nu⊥=     2394.74kN≥Nu=      759.58kN\n");
  EXPECT_EQ(r.statuses().back(), "加固后是大偏心受压,Xn=190.3mm, Nu=759.58kN");
  expect_in_order(s.book("Q1", 205), {
      R"(\hspace{4em}\=\ 置换混凝土的厚度$h_n= 150mm$\\)",
      R"(\>荷载偏心距$e_0=      500.00mm$\\)",
      // (f_y and f'_y, 360 both, each under its own name: N_u's line
      // substitutes f'_y A'_s and f_y A_s)
      R"(\hspace{2em}1、钢筋抗拉、抗压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
      R"($h_{0n}=h-a_s-0.5h_n=  600- 40-0.5\times 150= 485.0mm$\\[9pt])",
      R"(\indent$=1.00\times 9.6\times 300\times 240.1+360.\times( 1256.0- 1256.0)=  691.45kN$\\[9pt])",
      R"($x_n>h_n$,\ 重新求$x_n$\\[9pt])",
      R"(\indent$=  189832496.+( -127440000.)+  117561600.-  352684800.$\\[9pt])",
      R"(代入规范GB50367-2013公式(6.2.2-1)，得\\[9pt])",
      R"(\indent$=      759.58\times10^3N$\\[9pt])",
  });
  EXPECT_EQ(s.file("qovshENc.TXT"),
            "   40,  300,  600,  150,   20,   30,  400,   3000,      1256.0,      1256.0,      500.00,"
            "       0.600,       0.000\n"
            " 这是qov屏幕交互输入形成的输入数据文件\n");
  auto tex = s.typeset("Q1", 205);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// hn = 200: the first root xn = 177.5 <= hn, the replacement concrete alone:
//   Nu = 14.3 x 300 x 177.51 = 761.52 kN.
TEST(Type205, ZoneWithinTheReplacedBand) {
  Session s;
  enter_column(s, "Q2", 500.0, 200);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "加固后是大偏心受压,Xn=177.5mm, Nu=761.52kN");
  expect_in_order(s.book("Q2", 205), {
      R"($x_n\le h_n$,\ 代入规范GB50010-2010公式(6.2.17-1)，得\\[9pt])",
      R"(\indent$=1.00\times14.3\times 300\times  177.5+360.\times 1256.0-360.\times 1256.0$\\[9pt])",
      R"(\indent$=      761.52\times10^3N$\\[9pt])",
  });
  auto tex = s.typeset("Q2", 205);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// e0 = 100: ei = 120 <= 0.3 x 560 = 168 is only the first guess: the depth
// decides (GB50010-2010 6.2.17). The existing column's capacity is still
// written (small eccentricity by 6.2.8), then the strengthened column's
// large-eccentricity depth xn = 639.5 > xi_b h0 = 0.5176 x 560 = 289.9: a
// small eccentricity, with the comparison that decided it.
TEST(Type205, SmallEccentricity) {
  Session s;
  enter_column(s, "Q3", 100.0, 150);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "xn=639.5mm>ξb×h0=0.5176× 560=289.9mm, 小偏心受压柱用此法加固还不能计算！");
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find(" xn=  639.5mm>ξb×h0=0.5176× 560=  289.9mm, 小偏心受压柱用此法加固还不能计算！\n"),
            std::string::npos)
      << result;
  auto tex = s.typeset("Q3", 205);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// GB50010-2010 6.2.3 asks for the own deflection above the axial-load ratio
// 0.9 only (tested, as the design 204 does, on the existing concrete over the
// section, f_c0 b h): the capacity sought at e0 is the force the ratio takes.
// A column 300 x 600, a 40 (h0 560), lc 4000, C15 (fc0 7.2), HRB400 As = A's
// = 1256, replaced by C60 (alpha_1 0.98, fc 27.5) to hn 300; e0 405, Mn/Mm
// 0.9: lc/i = 4000/173.4 = 23.07 <= 34 - 12 x 0.9 = 23.20, so the ratio
// alone decides. 0.9 fc0 b h = 0.9 x 7.2 x 180000 = 1166.40 kN.
//   Without the effect: ei = 425, e = 685; A = 0.5 x 0.98 x 27.5 x 300 =
//     4042.5, B = 8085 x 125/4042.5 = 250, C = -360 x 1256 x 520/4042.5 =
//     -58163: xn = (-250 + 543.28)/2 = 146.64, Nu = 8085 x 146.64 = 1185.58
//     kN > 1166.40 (ratio 0.915): the effect counts.
//   With it: Cm = 0.97, zeta_c = 0.2 + 2.7 x 425/560 > 1, 1; eta_ns = 1 +
//     (4000/600)^2 x 560/(1300 x 425) = 1.045; ei = 0.97 x 1.045 x 405 + 20
//     = 430.5, e = 690.5; B = 8085 x 130.5/4042.5 = 261.0: xn = (-261.0 +
//     548.5)/2 = 143.7, Nu = 1161.72 kN < 1166.40.
//   No force is its own capacity: Nu = 1166.40 kN (across the plane 2956.55).
TEST(Type205, CapacityHeldAtTheForceOfTheAxialRatio0_9) {
  Session s;
  s.open(205).set(1029, "Q9").set(1086, 300).set(1089, 600).set(1057, 4000).set(1042, 40);
  s.choose(1035, 7).choose(1036, 2).set(1017, 1256.0).set(1019, 1256.0);
  s.set(1015, 405.0).set(1021, 0.9).choose(1037, 9).set(1059, 300);
  s.press(1123);
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 轴压比n=Nu/(Fc0×b×h)= 1185577./( 7.2×  180000.)= 0.915>0.9, 考虑自身挠曲二阶效应",
      " ei=Cm×ηns×e0+ea=0.970×1.045× 405.0+  20.0=  430.5mm",
      " 加固后是大偏心受压,Xn= 143.7mm, Nu=     1161.72kN",
      " 不计自身挠曲二阶效应时Nu=1185.58kN>0.9×Fc0×b×h=1166.40kN, 计入时Nu=1161.72kN<0.9×Fc0×b×h, "
      "轴压比不大于0.9时可不计自身挠曲二阶效应(GB50010-2010第6.2.3条), 取Nu=0.9×Fc0×b×h=1166.40kN",
      " Nu⊥=     2956.55kN≥Nu=     1166.40kN",
  });
  EXPECT_EQ(r.statuses().back(), "加固后是大偏心受压,Xn=143.7mm, Nu=1161.72kN, 取Nu=0.9fc0bh=1166.40kN");
  expect_in_order(s.book("Q9", 205), {
      R"($N_u$为不计自身挠曲二阶效应的承载力\\[9pt])",
      R"(但轴压比$n=\frac{N_u}{f_{c0}bh}=\frac{ 1185577.}{ 7.2\times  180000.}= 0.915>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"(不计自身挠曲二阶效应时$N_u=1185.58kN>0.9f_{c0}bh=1166.40kN$,\ 计入时$N_u=1161.72kN<0.9f_{c0}bh$,\ )"
      R"(轴压比不大于0.9时可不计自身挠曲二阶效应(GB50010-2010第6.2.3条),\ 取$N_u=0.9f_{c0}bh=1166.40kN$\\[9pt])",
  });
  auto tex = s.typeset("Q9", 205);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The check states e_i once too (the column of 204's case, 413 x 545, a 42,
// h0 503, lc 3035, C20 with HRB400, replaced 154 deep by C40; e0 350, Mn/Mm
// 1.0): before the steps the sum e0 + ea = 350.0 + 20.0 = 370.0; then
// eta_ns = 1 + (3035/545)^2 / (1300 x 370.0/503) = 1.032 and
// ei = 1.000 x 1.032 x 350.0 + 20.0 = 381.4 mm, the one value under e_i.
TEST(Type205, EccentricityStatedOnceTheSecondOrderStepsEnd) {
  Session s;
  s.open(205).set(1029, "Z1").set(1086, 413).set(1089, 545).set(1057, 3035).set(1042, 42);
  s.choose(1035, 12).choose(1036, 2).set(1017, 1305).set(1019, 1165).choose(1037, 5);
  s.set(1059, 154).set(1015, 350).set(1021, 1).press(1123);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z1", 205);
  expect_in_order(book, {
      R"($e_0+e_a=  350.0+   20.0=  370.0mm$\\[9pt])",
      R"($e_i=C_m\eta_{ns}e_0+e_a=1.000\times1.032\times 350.0+  20.0=  381.4mm$\\[9pt])",
  });
  EXPECT_EQ(book.find("$e_i=e_0+e_a="), std::string::npos);
  int checked = 0;
  for (const auto& f : qov::e2e::book_name_faults(book, checked)) EXPECT_NE(f.label, "ei") << f.what;
  EXPECT_GT(checked, 0);
  auto tex = s.typeset("Z1", 205);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The existing column's capacity is N_u0, apart from the strengthened
// column's N_u (a column 365 x 517, a 40, h0 477, lc 3039, C20 with HRB400
// As 1352, A's 1300, replaced 155 deep by C40; e0 350, Mn/Mm 1.0):
// ei = 1.000 x 1.036 x 350.0 + 20.0 = 382.0, e = 382.0 + 258.5 - 40 =
// 600.5; the existing section in small eccentricity (GB50010-2010 6.2.17,
// sigma_s of 6.2.8-3): x = 247.5, xi = 0.5189 > xi_b = 0.5176,
//   sigma_s = 360 x (0.5189 - 0.80)/(0.5176 - 0.80) = 358.4 MPa,
//   N_u0 = [1.00 x 9.6 x 365 x 247.5 x (477 - 123.8) + 360 x 1300 x 437]
//        / 600.5 = 850.78 kN;
// strengthened: N_u = 1.00 x 19.1 x 365 x 154.3 + 360 x (1300 - 1352)
//   = 1056.71 kN.
TEST(Type205, ExistingCapacityNamedApartFromTheStrengthened) {
  Session s;
  s.open(205).set(1029, "Z1").set(1086, 365).set(1089, 517).set(1057, 3039).set(1042, 40);
  s.choose(1035, 12).choose(1036, 2).set(1017, 1352).set(1019, 1300).choose(1037, 5);
  s.set(1059, 155).set(1015, 350).set(1021, 1).press(1123);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z1", 205), result = s.file(kResult);
  expect_in_order(book, {
      R"($N_{u0}=\frac{\alpha_1f_{c0}bx(h_0-x/2)+f^,_yA^,_s(h_0-a^,_s)}{e}$\\[9pt])",
      R"(\indent$+360.\times   1300.0\times( 477- 40)]/  600.5=   850.78kN$\\[9pt])",
      R"($N_u=\alpha_1f_c b x_n+f^,_yA^,_s-f_yA_s$\\[9pt])",
  });
  expect_in_order(result, {" 小偏心受压, x=   247.52mm; σs=  358.4MPa; Nu0=      850.78kN",
                           " 加固后是大偏心受压,Xn= 154.3mm, Nu=     1056.71kN"});
  int checked = 0;
  for (const auto& f : qov::e2e::book_name_faults(book, checked)) EXPECT_NE(f.label, "Nu") << f.what;
  for (const auto& f : qov::e2e::result_file_name_faults(result, checked)) EXPECT_NE(f.label, "Nu") << f.what;
  EXPECT_GT(checked, 0);
  auto tex = s.typeset("Z1", 205);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Grade-500 bars: f_y = 435 in tension, f'_y = 400 in compression
// (GB50010-2010 4.2.3), each under its own name in the coefficients and the
// one f'_y through the book. The column of enter_column with HRB500 (xi_b =
// 0.8/(1 + 435/660) = 0.4822, h0 xi_b = 270.0), e0 = 500, hn = 150: ei = 520
// (no second order), e = 780.
// Existing: A = 1440, B1 = 440.0,
//   C = 400 x 1256 x 260 - 435 x 1256 x 780 = -295536800, C1 = -205234
//   (with A's at 435, as before: -284107200, C1 = -197297);
//   x = (-440 + 1007.2)/2 = 283.6 > 270.0: small eccentricity, x = 275.13,
//   sigma_s = 435 x (0.4913 - 0.80)/(0.4822 - 0.80) = 422.5,
//   N_u0 = [9.6 x 300 x 275.1 x (560 - 137.6) + 400 x 1256 x 520]/780
//        = 764.07 kN (before: 790.21 kN with 435 x 1256 x 520).
// Strengthened: C_n = (400 x 1256 - 435 x 1256) x 780 - 400 x 1256 x 520
//   = -295536800, x_n = (-440 + 863.0)/2 = 211.5 > hn = 150; again with the
//   existing concrete below the band:
//   C_n = 189832496 - 127440000 + 400 x 1256 x 260 - 435 x 1256 x 780
//       = 189832496 - 127440000 + 130624000 - 426160800, C_n1 = -161906,
//   x_n = (-440 + 917.2)/2 = 238.6 <= 270.0,
//   N_u = 14.3 x 300 x 150 + 9.6 x 300 x (238.6 - 150) + 400 x 1256
//         - 435 x 1256 = 854.68 kN (before: 873.48 kN, 435 x 1256 both faces);
//   across the plane 2483.36 kN (f'_y = 400 as before, now as stated).
TEST(Type205, GradeFiveHundredBarsInCompressionAt400) {
  Session s;
  s.open(205).set(1029, "Q5").set(1086, 300).set(1089, 600).set(1057, 3000).set(1042, 40);
  s.choose(1035, 12).choose(1036, 3).set(1017, 1256.0).set(1019, 1256.0);  // HRB500
  s.set(1015, 500.0).set(1021, 0.6).choose(1037, 3).set(1059, 150).press(1123);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Q5", 205), result = s.file(kResult);
  expect_in_order(book, {
      R"(\hspace{2em}1、钢筋抗拉、抗压强度$f_y=435.N/mm^2$,\ $f^,_y=400.N/mm^2$\\)",
      R"($C=f^,_yA^,_s(e_i-0.5h+a^,_s)-f_yA_s(e_i+0.5h-a_s)$\\[9pt])",
      R"(\indent$=400.\times   1256.0\times( 520.0-0.5\times 600+ 40)-435.\times   1256.0\times(    520.0+0.5\times 600-  40)$\\[9pt])",
      R"(\indent$=    -295536800.$\\[9pt])",
      R"(\indent$+400.\times   1256.0\times( 560- 40)]/  780.0=   764.07kN$\\[9pt])",
      R"($C_n=(f^,_yA^,_s-f_yA_s)e-f^,_yA^,_s(h_0-a^,_s)=         -295536800.$\\[9pt])",
      R"(\indent$+400.\times 1256.0\times(  780.0- 560+ 40)-435.\times 1256.0\times  780.0$\\[9pt])",
      R"(\indent$=  189832496.+( -127440000.)+  130624000.-  426160800.$\\[9pt])",
      R"(\indent$+400.\times 1256.0-435.\times 1256.0$\\[9pt])",
      R"(\indent$=      854.68\times10^3N$\\[9pt])",
      R"($N_{u\perp}=     2483.36kN\geq N_u=      854.68kN$\\[9pt])",
  });
  EXPECT_EQ(book.find("取$f^,_y"), std::string::npos);
  expect_in_order(result, {
      " b=  300.; h=  600.; a= 40mm; C30; Fy=435.; F\"y=400.MPa; As= 1256.0; A\"s= 1256.0mm^2; Fc=14.3MPa; α1=1.00",
      " 小偏心受压, x=   275.13mm; σs=  422.5MPa; Nu0=      764.07kN",
      " 加固后是大偏心受压,Xn= 238.6mm, Nu=      854.68kN",
  });
  EXPECT_EQ(result.find("取F\"y"), std::string::npos);
  int checked = 0;
  qov::e2e::expect_strengths_kept(book, {"f\"y", "fy"}, {.relations = qov::e2e::kSubstituted, .checked = &checked});
  EXPECT_GT(checked, 0);
  auto tex = s.typeset("Q5", 205);
  EXPECT_TRUE(tex.ok) << tex.message;
}
