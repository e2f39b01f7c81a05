// Type 1105 end to end: an axially loaded column wrapped with prestressed
// high-strength wire ropes (JGJ/T325-2014) through dialog 136. Values worked
// out by hand; books typeset.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/line_faults_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Column {
  int b = 400, h = 500, a = 30, l0 = 3000;
  int concrete = 14, bars = 4, stirrups = 2, rope = 2;  // C30, HRB400, HPB300, 1650
  int diameter = 3, spacing = 1, nb = 3, nh = 3;        // 8 mm at 100
  int rope_diameter = 2, sr = 30;                       // 4.5 mm
  double As = 2513;
};

Outcome calculate(Session& s, const Column& x) {
  s.open(1105);
  s.set(1029, "Z1105").set(1090, x.b).set(1120, x.h).set(1042, x.a).set(1119, x.l0);
  s.choose(1035, x.concrete).choose(1040, x.bars).choose(1037, x.stirrups).choose(1053, x.rope);
  s.choose(1039, x.diameter).choose(1051, x.spacing).set(1059, x.nb).set(1086, x.nh);
  s.choose(1052, x.rope_diameter).set(1089, x.sr).set(1007, x.As);
  s.press(1113);
  return s.run();
}

const char* const kResult = "PSWR缠绕柱承载力.OUT";

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z1105", 1105);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// A column 400 x 500, a 30, A's 2513 (HRB400, f'y 360), C30 (fc0 14.3,
// fc0,k 20.1), 8 mm HPB300 stirrups (fyv 270) at 100 with 3 legs each way,
// ropes of 1650 (fr = 1650/1.47 = 1122.4), 4.5 mm (Ar 12.08) at 30, l0 3000.
//   l0/b = 7.50 <= 8.
//   fl = 2 x 1122.45 x 12.08 / (500 x 30) = 1.8079; kr = 0.8^1.4 = 0.73168;
//   fcc = 14.3 + 2 x 0.73168 x 1.8079 / 20.1 = 14.4316, printed as it is
//   taken (to two places, 14.43, the printed numbers of Nu would give
//   3411612, 292 N short of the printed value).
//   Ac = 200000, rho = 0.0126 <= 0.03: Nu0 = 0.9 (14.3 x 200000 + 360 x
//   2513) = 3388212, Nu = 0.9 (14.4316 x 200000 + 904680) = 3411900
//   (3411904 from fcc's unprinted digits), below 1.5 Nu0.
//   lx = 348, ly = 448, Acor = 340 x 440 = 149600; rho_v,sv = (3 x 348 +
//   3 x 448) x 64 x 3.1416 / (4 x 149600 x 100) = 0.80237 %.
//   fc = 16.7 (fc0 below it); ur = 1800; rho_v,r = 0.5 x 0.732 x 12.08 x
//   1800 x 0.4 x 1122.4 / (30 x 200000 x 270) = 0.22047 %; rho_v = 1.023 %,
//   lambda_v = 0.010228 x 270 / 16.7 = 0.165.
TEST(Type1105, RectangularColumn) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 柱截面宽b=  400mm; 截面高h=  500mm; 纵筋保护层厚a= 30mm",
      " 箍筋直径d= 8mm;箍筋间距s=100mm;箍筋肢数:b边= 3; h边= 3",
      " 原箍筋抗拉强度设计值 Fyv= 270. N/mm^2, 钢丝绳抗拉强度设计值 Fr=Frk/1.47=1122.4N/mm^2",
      " L0/B=  3000/ 400=   7.50≤8, 柱的长细比满足要求",
      " Lx=   348. mm; Ly=   448. mm; Acor=     149600. mm^2",
      " ρv,sv=(n×Ly+m×Lx)d^2×π/(4Acor×s)",
      " =(3×   448.+3×   348.)× 8.0^2×π/(4×     149600.×100)=  0.80237%",
      " 计算结果：ρv=ρv,sv+ρv,r= 0.802%+ 0.220%= 1.023%",
  });
  EXPECT_EQ(r.statuses().back(), "Nu=3411.90kN,ρv=1.023%,λv=0.165");
  expect_in_order(s.book("Z1105", 1105), {
      R"({预应力高强钢丝绳加固(PSWR)矩形柱配箍特征值                            }\\)",
      R"(\indent《预应力高强钢丝绳加固混凝土结构技术规程》JGJ/T325-2014②\\)",
      R"(\>纵筋强度等级：  \ HRB400\\)",
      R"(\>箍筋强度等级：  \ HPB300\\)",
      R"(\hspace{4em}\=\ 绕丝直径$d_r= 4.5mm$截面积$A_r= 12.08mm^2$\\)",
      R"(\hspace{3.5em}钢丝绳抗拉强度设计值$f_{r}=f_{rk}/1.47=1122.4N/mm^2$\\)",
      R"($l_0/b=  3000/ 400=   7.50\le 8$,\ 柱的长细比满足要求\\[9pt])",
      // (a rectangle's depth h in the confining stress's place of D)
      R"($f_l=\frac{2f_rA_r}{hs_r}=\frac{2\times1122.4\times 12.08}{  500\times 30}=       1.808N/mm^2$\\[9pt])",
      R"(矩形截面长宽比影响系数,\ $k_r=(\frac{b}{h})^{1.4}=(\frac{ 400}{ 500})^{1.4}= 0.73$,\ 矩形截面$k_s=0.5$\\[9pt])",
      R"($f_{cc}=f_{c0}+4k_sk_rf_l/f_{c0,k}=14.3+4\times0.5\times 0.732\times 1.808/20.1=14.4316N/mm^2$\\[9pt])",
      R"($N_{u0}=0.9(f_{c0}A_c+f^,_yA^,_s)$\\[9pt])",
      R"(\indent$=0.9\times( 14.3\times    200000.0+360.\times  2513.0)=    3388212.N$\\[9pt])",
      R"($N_u=0.9(f_{cc}A_c+f^,_yA^,_s)$\\[9pt])",
      R"(\indent$=0.9\times(14.4316\times    200000.0+360.\times  2513.0)=    3411904.N$\\[9pt])",
      R"(加固后柱的受压承载力计算值不超出原柱承载力150\%，取$N_u=  3411.90kN$\\[9pt])",
      R"($\rho_{v,sv}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{( 3\times   448.+ 3\times   348.)\times 8.0^2\pi}{4\times     149600.\times100}=  0.8024\%$\\[9pt])",
      // (C30: f_c0 = 14.3 below C35's 16.7, which divides)
      R"($f_{c0}=14.3N/mm^2$,\ 混凝土强度等级低于C35,\ 据GB50011-2010第6.3.9条按C35取$f_c=16.7N/mm^2$\\[9pt])",
      R"($\lambda_{v,0}=\rho_{v,sv}\frac{f_{yv,0}}{f_c}= 0.00802\times\frac{270.}{16.7}=  0.130$\\[9pt])",
      R"($\rho_{v,r}=k_sk_r\frac{A_ru_r}{s_rA_c}\bullet \frac{\psi_ef_r}{f_{yv,0}}=0.5\times0.732\times\frac{ 12.08\times    1800.}{ 30\times     200000.}\bullet \frac{0.4\times1122.4}{270.}=  0.22047\%$\\[9pt])",
      R"($\lambda_v=\rho_v\frac{f_{yv,0}}{f_c}= 0.01023\times\frac{270.}{16.7}=  0.165$\\[9pt])",
  });
  expect_typesets(s);
}

// A circular column D 500 (b 0), a 30, A's 3000 (HRB335, 300), C40 (fc0
// 19.1, fc0,k 26.8), 10 mm HRB335 stirrups (fyv 300) at 150 with 3 legs,
// ropes of 1770 (fr 1204.1), 6.0 mm (Ar 21.49) at 40, l0 3000.
//   l0/D = 6.00 <= 7.
//   fl = 2 x 1204.08 x 21.49 / (500 x 40) = 2.5874; fcc = 19.1 + 4 x 2.5874
//   / 26.8 = 19.4862.
//   Ac = 196350, rho = 0.0153: Nu0 = 0.9 (19.1 x 196350 + 900000) =
//   4185256, Nu = 0.9 (19.4862 x 196350 + 900000) = 4253504.
//   dcor = 440: rho_vo = 4 x 78.54 / (440 x 150) = 0.00476; three legs add
//   2 x 440 x 100 x 3.1416 / (4 x 152053 x 150) = 0.00303: 0.00779.
//   ur = 1571; rho_v,r = 21.49 x 1570.8 x 0.4 x 1204.1 / (40 x 196350 x 300)
//   = 0.69002 %; rho_v = 1.469 %, lambda_v = 0.01469 x 300 / 19.1 = 0.231.
TEST(Type1105, CircularColumnWithThreeLegs) {
  Column x;
  x.b = 0, x.h = 500, x.concrete = 16, x.bars = 3, x.stirrups = 3, x.rope = 3, x.diameter = 4;
  x.spacing = 7, x.nb = 3, x.nh = 3, x.rope_diameter = 5, x.sr = 40, x.As = 3000;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 柱截面宽b=    0mm; 截面高h=  500mm; 纵筋保护层厚a= 30mm",
      " 箍筋直径d=10mm;箍筋间距s=150mm;箍筋肢数:b边= 3; h边= 3",
      " 原箍筋抗拉强度设计值 Fyv= 300. N/mm^2, 钢丝绳抗拉强度设计值 Fr=Frk/1.47=1204.1N/mm^2",
      " L0/D=  3000/ 500=   6.00≤7, 柱的长细比满足要求",
      " 计算结果：ρv=ρv,sv+ρv,r= 0.779%+ 0.690%= 1.469%",
  });
  EXPECT_EQ(r.statuses().back(), "Nu=4253.50kN,ρv=1.469%,λv=0.231");
  // Every symbol the formulas substitute is stated before them: s = 150
  // and s_r = 40 apart, A'_s = 3000 and f'_y = 300 of the bars all in
  // compression, f_yv,0 = 300, f_c0 = 19.1, f_c0,k = 26.8, D = h = 500,
  // d_cor = 500 - 2 x 30 = 440, A_ss1 = 3.1416 x 10^2/4 = 78.54 and
  // A_cor = 3.1416 x 440^2/4 = 152053.4.
  expect_in_order(s.book("Z1105", 1105), {
      R"(\>原箍筋间距：\ $s=150mm$\\)",
      R"(\>绕丝间距\ $s_r= 40mm$\\)",
      R"(\hspace{3.5em}纵筋全部受压,\ $f^,_y=300.N/mm^2$,\ $A^,_s= 3000.0mm^2$\\)",
      R"(\hspace{2em}2、原箍筋抗拉强度设计值$f_{yv,0}=300.N/mm^2$\\)",
      R"(\hspace{2em}4、原混凝土抗压强度设计值$f_{c0}=19.1N/mm^2$,\ 标准值$f_{c0,k}=26.8N/mm^2$\\)",
      R"($l_0/D=  3000/ 500=   6.00\le 7$,\ 柱的长细比满足要求\\[9pt])",
      R"(圆形截面直径$D=h= 500mm$\\[9pt])",
      R"(矩形截面长宽比影响系数,\ 圆形截面$k_r=1$,\ $k_s=1$\\[9pt])",
      R"($f_{cc}=f_{c0}+4k_sk_rf_l/f_{c0,k}=19.1+4\times1\times1\times 2.588/26.8=19.4862N/mm^2$\\[9pt])",
      R"($A_c=\pi D^2/4=3.1416\times 500^2/4=    196350.0mm^2$\\[9pt])",
      R"($N_{u0}=0.9(f_{c0}A_c+f^,_yA^,_s)$\\[9pt])",
      R"(\indent$=0.9\times( 19.1\times    196350.0+300.\times  3000.0)=    4185256.N$\\[9pt])",
      R"($N_u=0.9(f_{cc}A_c+f^,_yA^,_s)$\\[9pt])",
      R"(\indent$=0.9\times(19.4862\times    196350.0+300.\times  3000.0)=    4253504.N$\\[9pt])",
      R"(加固后柱的受压承载力计算值不超出原柱承载力150\%，取$N_u=  4253.50kN$\\[9pt])",
      R"($d_{cor}=D-2c= 500-2\times 30= 440mm$,\ $A_{ss1}=\pi d^2/4=3.1416\times10.0^2/4= 78.54mm^2$,\ )"
      R"($A_{cor}=\pi d^2_{cor}/4=3.1416\times 440^2/4=    152053.4mm^2$\\[9pt])",
      R"(外圈筋的配箍率$\rho_{vo}=\frac{4A_{ss1}}{d_{cor}s}=\frac{4\times 78.54}{ 440\times150}= 0.00476$\\[9pt])",
      // the ties' part with its numbers: 2 x 440 x 78.54/(3.1416 x 440^2/4 x 150)
      // = 69115/(152053 x 150) = 0.00303
      R"(外圈筋的配箍率+二直径长拉筋产生的配箍率,\ $A_{cor}=\pi d_{cor}^2/4$\\[9pt])",
      R"($\rho_{v,sv}=\rho_{vo}+\frac{2d_{cor}A_{ss1}}{A_{cor}s}= 0.00476+\frac{2\times 440\times 78.54}{3.1416\times 440^2/4\times150}= 0.00779$\\[9pt])",
      // (C40: f_c0 = 19.1 divides)
      R"($f_c=f_{c0}=19.1N/mm^2$\\[9pt])",
      R"($\lambda_{v,0}=\rho_{v,sv}\frac{f_{yv,0}}{f_c}= 0.00779\times\frac{300.}{19.1}=  0.122$\\[9pt])",
      R"(柱截面周长$u_r=\pi D=3.1416\times 500=    1571.mm$\\[9pt])",
      R"($\rho_{v,r}=k_sk_r\frac{A_ru_r}{s_rA_c}\bullet \frac{\psi_ef_r}{f_{yv,0}}=1.0\times1.000\times\frac{ 21.49\times    1571.}{ 40\times     196350.}\bullet \frac{0.4\times1204.1}{300.}=  0.69002\%$\\[9pt])",
      R"($\rho_{v}=\rho_{v,sv}+\rho_{v,r}= 0.00779+ 0.00690=  0.01469$\\[9pt])",
      R"($\lambda_v=\rho_v\frac{f_{yv,0}}{f_c}= 0.01469\times\frac{300.}{19.1}=  0.231$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Slenderness above 8 (3000/300 = 10.00): the calculation stops there.
TEST(Type1105, SlenderColumnStops) {
  Column x;
  x.b = 300, x.h = 300;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " L0/B=  3000/ 300=  10.00>8, 柱的长细比不满足要求");
  EXPECT_EQ(r.statuses().back(), "L0/B=3000/ 300=10.00>8,柱的长细比不满足要求");
  expect_in_order(s.book("Z1105", 1105), {
      R"($l_0/b=  3000/ 300=  10.00>8$,\ 柱的长细比不满足要求\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// A cover of half the section leaves no stirrup core, and the dialog
// refuses it at "计算", naming the field, for each side it fills: 100 x 100
// with c 50 (2 x 50 = 100, not below b nor h); the circle of D 300 with c
// 150 (2 x 150 = 300, not below D; the width 0 of the circle is no side);
// the column 600 x 600 with c 618 beyond the side. Nothing is calculated.
// A millimetre inside, the core is there and the calculation goes on to
// its slenderness: c 49 on 100 x 100, l0/b = 800/100 = 8.00 <= 8; c 149
// in the circle of 300, l0/D = 2000/300 = 6.67 <= 7.
TEST(Type1105, CoverOfHalfTheSectionIsRefused) {
  const std::string b_half = "纵筋保护层厚c应小于b/2！", h_half = "纵筋保护层厚c应小于h/2(圆截面D/2)！";
  struct Case {
    int b, h, c, l0;
    std::vector<std::string> boxes;  // none: calculated
  };
  for (const Case& k : {Case{100, 100, 50, 800, {b_half, h_half}}, Case{0, 300, 150, 2000, {h_half}},
                        Case{600, 600, 618, 3000, {b_half, h_half}}, Case{100, 100, 49, 800, {}},
                        Case{0, 300, 149, 2000, {}}}) {
    SCOPED_TRACE(std::to_string(k.b) + " x " + std::to_string(k.h) + ", c " + std::to_string(k.c));
    Column x;
    x.b = k.b, x.h = k.h, x.a = k.c, x.l0 = k.l0, x.As = 600;
    if (k.b == 0) x.nb = 2, x.nh = 2;
    Session s;
    const Outcome r = calculate(s, x);
    if (!k.boxes.empty()) {
      qov::e2e::expect_member_refused(1105, s, r, k.boxes);
      std::size_t errors = 0;
      for (const auto& b : r.boxes) errors += b.title == "错误！";
      EXPECT_EQ(errors, k.boxes.size()) << r.trace;
      continue;
    }
    ASSERT_EQ(r.status, 0) << r.trace;
    for (const auto& b : r.boxes) EXPECT_NE(b.title, "错误！") << b.message;
    EXPECT_NE(s.file(kResult).find(k.b == 0 ? "L0/D=  2000/ 300=   6.67≤7" : "L0/B=   800/ 100=   8.00≤8"),
              std::string::npos)
        << s.file(kResult);
    expect_typesets(s);
  }
}

// The stirrups wrap the bars, their outside at c - d from the face: a cover
// below the stirrups' diameter puts them out of the concrete (c 2 with 8 mm
// stirrups gave lx = 400 - 2 (2 - 4) = 404 on the 400 side), and the dialog
// refuses it at "计算", 8 mm at c 7 as 6.5 mm (stored as 7) at c 6. At c =
// d = 8: lx = 400 - 2 (8 - 4) = 392, ly = 492, Acor = 384 x 484 = 185856.
TEST(Type1105, CoverBelowTheStirrupsIsRefused) {
  for (const auto& [c, diameter] : {std::pair{7, 3}, std::pair{6, 2}, std::pair{2, 3}}) {
    Column x;
    x.a = c, x.diameter = diameter;
    Session s;
    const Outcome r = calculate(s, x);
    qov::e2e::expect_member_refused(1105, s, r, {"纵筋保护层厚c不能小于箍筋直径d！"});
  }
  Column x;
  x.a = 8;
  Session s;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  for (const auto& b : r.boxes) EXPECT_NE(b.title, "错误！") << b.message;
  EXPECT_NE(s.file(kResult).find("Acor=     185856."), std::string::npos) << s.file(kResult);
}

// A circular C15 column (fc0 7.2, fc0,k 10.0) D 300, a 30, 8 mm HPB300
// stirrups at 100 with 2 legs, ropes of 1770 (fr 1204.1), 7.0 mm (Ar 29.25)
// at 20, l0 2000 (6.67 <= 7): fl = 2 x 1204.1 x 29.25 / (300 x 20) = 11.740,
// fcc = 7.2 + 4 x 11.740 / 10.0 = 11.896; Ac = 70686.
//   A's 2200 (HRB335): rho = 2200 / 70686 = 0.0311, all the bars over the
//   whole section (GB50010-2010 6.2.15), above 0.03 takes A's out of Ac:
//   Nu0 = 0.9 [7.2 (70686 - 2200) + 300 x 2200] = 1037789, Nu = 0.9 [11.896
//   x 68486 + 660000] = 1327238 (1327234 from fcc's unprinted digits; from
//   the 11.90 it was printed as, 1327485), below 1.5 Nu0.
//   A's 0: Nu0 = 0.9 x 7.2 x 70686 = 458045, Nu = 0.9 x 11.896 x 70686 =
//   756787 above 1.5 Nu0: Nu = 687068.
TEST(Type1105, HeavyBarsAndTheGainLimit) {
  Column x;
  x.b = 0, x.h = 300, x.l0 = 2000, x.concrete = 3, x.bars = 3, x.rope = 3, x.nb = 2, x.nh = 2;
  x.rope_diameter = 6, x.sr = 20, x.As = 2200;
  {
    Session s;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.book("Z1105", 1105), {
        R"($N_{u0}=0.9[f_{c0}(A_c-A^,_s)+f^,_yA^,_s]$\\[9pt])",
      R"(\indent$=0.9\times[  7.2\times(     70686.0-  2200.0)+300.\times  2200.0]=    1037789.N$\\[9pt])",
        R"($N_u=0.9[f_{cc}(A_c-A^,_s)+f^,_yA^,_s]$\\[9pt])",
      R"(\indent$=0.9\times[11.896\times(     70686.0-  2200.0)+300.\times  2200.0]=    1327234.N$\\[9pt])",
        R"(加固后柱的受压承载力计算值不超出原柱承载力150\%，取$N_u=  1327.23kN$\\[9pt])",
    });
    EXPECT_EQ(r.statuses().back().find("Nu=1327.23kN,"), 0u) << r.statuses().back();
    expect_typesets(s);
  }
  x.As = 0;
  {
    Session s;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.book("Z1105", 1105), {
        R"($N_u=0.9(f_{cc}A_c+f^,_yA^,_s)$\\[9pt])",
      R"(\indent$=0.9\times(11.896\times     70686.0+300.\times     0.0)=     756787.N$\\[9pt])",
        R"(加固后柱的受压承载力计算值超出原柱承载力150\%，取$N_u=1.5N_{u0}=   687.07kN$\\[9pt])",
    });
    EXPECT_EQ(r.statuses().back().find("Nu=687.07kN,"), 0u) << r.statuses().back();
    expect_typesets(s);
  }
}

// Lines a reader checks by their own numbers.
//   R1105D: 350 x 500, l0 2801: 2801/350 = 8.003 > 8 is refused, and printed
//   to the places that show it ("8.00>8" read as printed is not above 8).
//   R1105B: circular D 450, c 35 (d_cor 380), phi8 @100 with 4 legs:
//     rho_vo = 4 x 50.27/(380 x 100) = 0.00529; A_cor = 3.1416 x 380^2/4 =
//     113411.8; the four ties of 0.8 d_cor add 3.2 x 380 x 50.27/(113411.8 x
//     100) = 0.00539: rho_v = 0.01068.
TEST(Type1105, RatiosWithTheNumbersAndPlacesThatShowThem) {
  Session s;
  s.script(
      "open 1105\nset 1029 R1105D\nset 1090 350\nset 1120 500\nset 1042 30\nset 1119 2801\nchoose 1035 13\n"
      "choose 1040 4\nchoose 1037 2\nchoose 1053 2\nchoose 1039 3\nchoose 1051 7\nset 1059 2\nset 1086 2\n"
      "choose 1052 3\nset 1089 30\nset 1007 5890\npress 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " L0/B=  2801/ 350=   8.003>8, 柱的长细比不满足要求");
  EXPECT_EQ(r.statuses().back(), "L0/B=2801/ 350=8.003>8,柱的长细比不满足要求");
  expect_in_order(s.book("R1105D", 1105), {R"($l_0/b=  2801/ 350=   8.003>8$,\ 柱的长细比不满足要求\\[9pt])"});

  s.script("open 1105\nset 1029 R1105B\nset 1090 0\nset 1120 450\nset 1042 35\nset 1119 3150\nchoose 1035 8\nchoose 1040 3\n"
           "choose 1037 2\nchoose 1053 1\nchoose 1039 3\nchoose 1051 1\nset 1059 4\nset 1086 4\nchoose 1052 2\n"
           "set 1089 20\nset 1007 3927\npress 1113\n");
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("R1105B", 1105), {
      R"(外圈筋的配箍率$\rho_{vo}=\frac{4A_{ss1}}{d_{cor}s}=\frac{4\times 50.27}{ 380\times100}= 0.00529$\\[9pt])",
      R"(外圈筋的配箍率+四根0.8直径长拉筋产生的配箍率,\ $A_{cor}=\pi d_{cor}^2/4$\\[9pt])",
      R"($\rho_{v,sv}=\rho_{vo}+\frac{3.2d_{cor}A_{ss1}}{A_{cor}s}= 0.00529+\frac{3.2\times 380\times 50.27}{3.1416\times 380^2/4\times100}= 0.01068$\\[9pt])",
  });
  auto tex = s.typeset("R1105B", 1105);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Grade-500 longitudinal bars of the axially compressed column: fy 435, but
// in axial compression f'y = 400 N/mm2 (GB50010-2010 4.2.3). The column of
// RectangularColumn with HRB500 A's 2513:
//   Nu0 = 0.9 (14.3 x 200000 + 400 x 2513) = 0.9 x 3865200 = 3478680 N
//   Nu = 0.9 (14.4316 x 200000 + 1005200) = 0.9 x 3891520 = 3502368 N
//     (3502372 from fcc's unprinted digits), below 1.5 Nu0
//   (435 would give Nu0 3557835, Nu 3581527).
TEST(Type1105, GradeFiveHundredBarsTakeFourHundredInCompression) {
  Session s;
  Column x;
  x.bars = 5;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "Nu=3502.37kN,ρv=1.023%,λv=0.165");
  const std::string book = s.book("Z1105", 1105);
  int checked = 0;
  qov::e2e::expect_strengths_kept(book, {"f\"y"}, {.relations = qov::e2e::kSubstituted, .label_holds = true, .checked = &checked});
  EXPECT_GT(checked, 0);
  expect_in_order(book, {
      R"(\>纵筋强度等级：  \ HRB500\\)",
      R"(\hspace{2em}1、原纵筋抗拉强度设计值$f_{y}=435.N/mm^2$\\)",
      R"(\hspace{3.5em}纵筋全部受压,\ $f^,_y=400.N/mm^2$\ 轴心受压构件(GB50010-2010第4.2.3条),\ $A^,_s= 2513.0mm^2$\\)",
      R"(\indent$=0.9\times( 14.3\times    200000.0+400.\times  2513.0)=    3478680.N$\\[9pt])",
      R"(\indent$=0.9\times(14.4316\times    200000.0+400.\times  2513.0)=    3502372.N$\\[9pt])",
      R"(加固后柱的受压承载力计算值不超出原柱承载力150\%，取$N_u=  3502.37kN$\\[9pt])",
  });
  expect_typesets(s);
}

// The legs of the existing stirrups under the names the volumetric ratio
// substitutes: n = 2 on the b side, m = 4 on the h side of the column of
// RectangularColumn (lx 348, ly 448, Acor 149600, d 8 at 100):
//   rho_v,sv = (2 x 448 + 4 x 348) x 8^2 x 3.1416 / (4 x 149600 x 100)
//            = 2288 x 201.06 / 59840000 = 0.76875 %
// stated in the input block ("b边 n=2肢; h边 m=4肢") before the ratio; no
// symbol of the book or the result file substituted unstated.
TEST(Type1105, StirrupLegsAreStatedUnderTheRatiosNames) {
  Column x;
  x.nb = 2, x.nh = 4;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z1105", 1105), result = s.file(kResult);
  expect_in_order(book, {
      R"(\>原箍筋肢数：b边\ $n= 2$肢;\ h边$m= 4$肢\\)",
      R"($\rho_{v,sv}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{( 2\times   448.+ 4\times   348.)\times 8.0^2\pi}{4\times     149600.\times100}=  0.7688\%$\\[9pt])",
  });
  int checked = 0;
  for (const auto& f : qov::e2e::line_faults(book, result, checked)) ADD_FAILURE() << f.label << ": " << f.what << "\n  " << f.line;
  EXPECT_GT(checked, 10);
  expect_typesets(s);
}
