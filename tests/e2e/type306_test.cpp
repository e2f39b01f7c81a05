// Type 306 end to end: the check of an eccentric frame column strengthened by
// a prestressed strut of two angles on its compression side. Each case enters
// the column into dialog 101 as a user would, presses "计算", and compares
// the result file, the status line and the key lines of the book with values
// worked out by hand; every book is typeset.
//
// Design values: C30 fc 14.3 (GB50010-2010 table 4.1.4); HRB335 fy 300,
// xi_b = 0.8 / (1 + 300 / (2e5 x 0.0033)) = 0.550; angles Q235 f 215,
// Q345 f 305. L63x6 (item 12): A = 729 mm2, ix = 19.3 mm; the strut of two
// angles A'p = 1458 mm2. Column 400 x 500, a_s = 40 (h0 = 460), l0 = 4000:
//   Q235: 0.9 f'py A'p = 0.9 x 215 x 1458 = 282123 N,
//         0.45 f'py A'p h = 96.75 x 1458 x 500 = 70.53075 kN*m
//   N_b = 1.0 x 14.3 x 400 x 0.550 x 460 = 1447.16 kN
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "型钢PS偏压柱复核.OUT";

struct Column {
  std::string name = "Z306";
  int b = 400, h = 500, a = 40, l0 = 4000, prestress = 60;
  int concrete_item = 14, bar_item = 3;  // C30, 335
  int steel_item = 1, angle_item = 12;   // Q235, L63x6
  bool jacking = false;
  double As0 = 1520.0, N = 800.0, Mm = 300.0, Mn = 240.0;
};

Outcome calculate(Session& s, const Column& x) {
  s.open(306);
  s.set(1029, x.name).set(1086, x.b).set(1089, x.h).set(1057, x.a).set(1042, x.l0);
  s.set(1119, x.prestress);
  s.choose(1035, x.concrete_item).choose(1036, x.bar_item);
  s.choose(1037, x.steel_item).choose(1039, x.angle_item);
  s.set(1007, x.As0).set(1015, x.N).set(1017, x.Mm).set(1019, x.Mn);
  s.script(x.jacking ? "radio 1111" : "radio 1110");
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 306);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Lateral tensioning, large eccentricity, the bars suffice. N = 800 kN,
// Mm = 300, Mn = 240 kN*m, As0 = 1520, sigma'p = 60.
//   N01 = 800000 - 282123 = 517877 N; M01 = 300 - 70.53 = 229.47 kN*m
//   e0 = 229469250 / 517877 = 443.10 mm; ea = max(500/30, 20) = 20
//   Mn/Mm = 0.8 <= 0.9 but lc/i = 4000 / 144.5 = 27.68 > 34 - 9.6 = 24.4
//   Cm = 0.94; zeta_c = 0.5 x 14.3 x 200000 / 517877 = 2.761 -> 1
//   eta_ns = 1 + 64 x 460 / (1300 x 463.10) = 1.049; Cm eta_ns = 0.986 < 1
//   ei = 463.1 > 0.3 h0 = 138; N_b = 1447.16 >= N01
//   e = 463.1 + 250 - 40 = 673.1; x = 517877 / 5720 = 90.5
//   As = (517877 x 673.1 - 517877 x (460 - 45.27)) / (300 x 420)
//      = (348583009 - 214779646) / 126000 = 1061.9 <= 1520
//   The two angles of one face buckle about their material axis parallel
//   to the face: i = i_x of one angle, lambda = (4000 / 2) / 19.3 = 103.6;
//   table D.0.2 entered with lambda sqrt(fy/235), fy = 235 the yield
//   strength: lambda_n = 103.63 / 3.1416 x sqrt(235/206000) = 1.1141,
//   s = 0.965 + 0.3 x 1.1141 + 1.1141^2 = 2.54052,
//   phi1 = (2.54052 - sqrt(2.54052^2 - 4 x 1.24128)) / (2 x 1.24128)
//        = 1.32021 / 2.48256 = 0.532; sigma'con = 0.5318 x 0.75 x 215 = 85.8
//   (with i = 2 i_x it was 136.7, 59 % above)
//   dH = 2000 x sqrt(2.2 x 60 / 206000) + 6 = 56.6; L1 = sqrt(2000^2 + 56.6^2) = 2000.8
//   Across the bending plane (GB50010-2010 6.2.17, GB50367-2013 (7.4.1)):
//   l0/b = 10, phi 0.98; Nu = 0.9 x 0.98 x (14.3 x 200000 + 300 x 3040
//   + 0.9 x 215 x 1458) = 0.882 x 4054123 = 3575.74 kN >= 800
TEST(Type306, LargeEccentricityWithEnoughBarsGivesTheDeflection) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_EQ(lines_of(result), (std::vector<std::string>{
      " b=  400mm, h=  500mm, l0=   4000mm, 横向张拉法",
      " 撑杆预加的压应力σ\"p=  60 MPa",
      " 非抗震设计",
      " 既有纵向钢筋面积A’s0=  1520.0mm^2",
      // (h0 = 500 - 40 = 460, Ac0 = 400 x 500 = 200000 mm2, stated)
      " as= 40mm, a\"s= 40mm, h0=  460mm, Ac0= 200000mm^2",
      " Fc0=14.3; F\"y0=300.MPa; α1=1.00",
      " 角钢12:L63×6, Ap1=729mm^2, z0=17.8mm, ix=19.3mm",
      " 既有混凝土C30; Fy0=300.MPa; Lo=   4000mm",
      " 既有纵向钢筋面积As0=A’s0=  1520.0mm^2",
      // (N01 = 800000 - 0.9 x 215 x 1458 = 517877 N, stated)
      " N01=N-0.9F\"py×A\"p=      517.88kN",
      " Lc=   4000mm; e0=    443.10 mm; Mn/Mm= 0.800; ea=   20.00 mm",
      " Cm=0.940; ζc=0.5×Fc0×Ac0/N01=   2.761; 取ζc=1.0",
      " h0/[1300×(e0+ea)]= 460./[1300×(   443.10+ 20.00)]=0.00076",
      " ηns=1.049",
      " Cm×ηns=0.940×1.049= 0.986<1, 取Cm×ηns=1.0, ei=e0+ea=    443.1+     20.0=    463.1mm",
      " Nb=      1447.2kN",
      " Nb≥N01,确定是大偏心受压状态",
      " e=ei+0.5h-a\"s=  463.1+0.5× 500- 40=  673.1mm",
      " x=N01/(α1×Fc0×b)=   517877./(1.00×14.3× 400)=   90.5mm",
      " A\"s=As=[N01×e-α1×Fc0×b×x×(h0-0.5x)]/[F\"y0(h0-a\"s)]= 1061.9mm^2",
      " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.9Fpy×Ap]=     3575.74kN",
      " Nu⊥=     3575.74kN≥N=      800.00kN",
      " σ\"p≤σ\"con= 85.8MPa, 符合要求。",
      " 加固后原柱需要配筋As≤As0满足要求！横向张拉量△H=  56.6mm",
      " L1=√{L^2+△H^2}=√{ 2000^2+  56.6^2}=  2000.8mm",
  }));
  // The bars' verdict at once, then the summary squeezed after its "=".
  const auto statuses = r.statuses();
  ASSERT_GE(statuses.size(), 2u);
  EXPECT_EQ(statuses[statuses.size() - 2], "加角钢后As= 1061.9≤As0= 1520.0mm^2,满足要求！");
  EXPECT_EQ(statuses.back(), "加固后As≤As0,满足！张拉△H=56.6mm");

  const std::string book = s.book("Z306", 306);
  expect_in_order(book, {
      R"({单侧型钢预应力撑杆加固偏心受压柱设计                                  }\\)",
      // (each face's bars under its own name, as the lines substitute them)
      R"(\>受拉、受压钢筋截面积：\ $A_{s0}= 1520.0mm^2$,\ $A^,_{s0}= 1520.0mm^2$\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"(\>轴向压力$N=   800.00kN$\\)",
      R"(\>弯矩设计值$ M_m=      300.00kN\bullet m$\\)",
      R"(\>弯矩设计值$ M_n=      240.00kN\bullet m$\\)",
      R"(\hspace{2em}3、角钢抗压强度$f^,_{py}=215.N/mm^2$,\ (Q235,\ $t\leq16$mm)\\)",
      R"(六、计算\\)",
      R"(两根角钢截面积$A^,_p=  1458.mm^2$,\ 强度$f^,_{py}=215.MPa$\\[9pt])",
      R"($N_{01}=N-0.9f^,_{py}A^,_p=   800000.-0.9\times215.\times 1458.0=      517.88kN$\\[9pt])",
      R"($M_{01}=M_m-0.9f^,_{py}A^,_ph/2=    300.00\times10^6-0.9\times215.\times 1458.0\times 500/2$\\[9pt])",
      R"($= 229.47kN\bullet m$\\[9pt])",
      R"($e_0=\frac{M_{01}}{N_{01}}=\frac{  229.47\times10^6}{      517.88\times10^3}=   443.1mm$\\[9pt])",
      R"(3、判断是否考虑自身挠曲二阶效应\\[9pt])",
      // (the existing concrete and section as the coefficients and the check
      // across the plane name them: 0.5 x 14.3 x 200000 / 517877 = 2.761)
      R"($\zeta_c=\frac{0.5f_{c0}A_{c0}}{N_{01}}=\frac{0.5\times14.300\times      200000}{     517877.}=     2.761$)",
      R"(4、$e_i>0.3h_0$\\[9pt])",
      R"($=1.00\times14.3\times 400\times0.550\times 460=     1447.16kN$\\[9pt])",
      R"($N_b\ge N_{01}$,\ 确定是大偏心受压状态\\[9pt])",
      R"($e=e_i+0.5h-a^,_s=  463.1+0.5\times 500- 40=  673.1mm$\\[9pt])",
      R"($x=\frac{N_{01}}{\alpha_1f_{c0}b}=\frac{   517877.}{1.00\times14.3\times 400}=   90.5mm$\\[9pt])",
      // (the existing bars' f'_{y0} = 300, as the coefficients name it)
      R"($A^,_s=A_s=\frac{N_{01}e-\alpha_1f_{c0}bx(h_0-0.5x)}{f^,_{y0}(h_0-a^,_s)}$\\[9pt])",
      R"(\indent$=\frac{   517877.\times  673.1-1.00\times14.3\times 400\times  90.5\times( 460-0.5\times  90.5)}{300.\times( 460- 40)}=   1061.9mm^2$\\[9pt])",
      R"($A_s\leq A_{s0}$,\ 满足承载力要求！\\[9pt])",
      R"(5、计算预应力控制值\\[9pt])",
      R"(取$l=l_0/2= 2000mm$,\ 长细比$\lambda=l/i=l/i_x=\frac{ 2000}{  19.3}=103.6$\\[9pt])",
      R"(单侧撑杆两肢绕平行于柱面的实轴屈曲, 取$i=i_x$,\ $i_x$为单根角钢平行于肢边的回转半径\\[9pt])",
      R"($\lambda\sqrt{f_y/235}=103.6\times\sqrt{235/235}= 103.6$,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])",
      R"(查钢结构设计标准GB50017-2017表D.0.2得$\varphi_1=0.532$\\[9pt])",
      R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.532\times0.75\times215.= 85.8N/mm^2$\\[9pt])",
      R"($=\frac{ 4000}{2}\sqrt{\frac{2.2\times   60}{206000}}+6= 56.6mm$\\[9pt])",
      R"($L_1=\sqrt{L^2+\Delta H^2}=\sqrt{ 2000^2+  56.6^2}=  2000.8mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "Z306");
}

// Jacking with Q345 angles; ei <= 0.3 h0 but N01 <= N_b, so the column is
// still checked as a large-eccentricity section ("确认"). l0 = 2500 (the
// jacked strut of two L63x6 over 4000 would hold sigma'con = 28.0 only,
// below the least sigma'p of 50), N = 1200 kN, Mm = Mn = 150 kN*m (Mn/Mm =
// 1 > 0.9: the own deflection counts).
//   0.9 f'py A'p = 0.9 x 305 x 1458 = 400221 N; N01 = 799779 N
//   M01 = 150e6 - 137.25 x 1458 x 500 = 49944750; e0 = 62.45 mm
//   Cm = 1.0; zeta_c = 1430000 / 799779 = 1.788 -> 1
//   eta_ns = 1 + 25 x 460 / (1300 x 82.45) = 1.107; ei = 1.107 x 62.45 + 20 = 89.1 <= 138
//   e = 89.15 + 210 = 299.1; x = 799779 / 5720 = 139.8
//   As = 799779 x (299.15 - (460 - 69.91)) / 126000 = -577.2 <= 0: by detailing
//   The strut's own steel: lambda = 2500 / 19.3 = 129.5 (i = i_x), entered
//   at 129.5 sqrt(345/235) = 156.9 (fy = 345 the yield strength of Q345):
//   lambda_n = 129.53 / 3.1416 x sqrt(345 / 206000) = 1.6874,
//   phi1 = (4.31839 - 2.69440) / 5.69437 = 0.285; sigma'con = 0.2852 x 0.75 x 305 = 65.2
//   dL = 2500 x 60 / 185400 + 4 = 4.8 mm
TEST(Type306, SmallEccentricityBelowNbIsCheckedWithTheStrutsOwnSteel) {
  Session s;
  Column x;
  x.name = "Z306J", x.jacking = true, x.steel_item = 2, x.l0 = 2500, x.N = 1200, x.Mm = 150, x.Mn = 150;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b=  400mm, h=  500mm, l0=   2500mm, 顶升法",
      " Nb=  1447.2kN",
      " Nb≥N01,确认是大偏心受压状态",
      " e=ei+0.5h-a\"s=   89.1+0.5× 500- 40=  299.1mm",
      " x=N01/(α1×Fc0×b)=   799779./(1.00×14.3× 400)=  139.8mm",
      " A\"s=As=[N01×e-α1×Fc0×b×x×(h0-0.5x)]/[F\"y0(h0-a\"s)]= -577.2mm^2",
      " 计算所需钢筋截面积As≤0, 原柱钢筋按构造配置即可",
      " σ\"p≤σ\"con= 65.2MPa, 符合要求。",
      " △L=(Lσ\"p)/(0.9Ea)+4=  4.8mm",
      " 加固后原柱需要配筋As≤As0满足要求！顶升量△L=  4.8mm",
  });
  EXPECT_EQ(lines_of(result).back(), " 加固后原柱需要配筋As≤As0满足要求！顶升量△L=  4.8mm");
  const auto statuses = r.statuses();
  ASSERT_GE(statuses.size(), 2u);
  // The need of -577.2 mm2 is no area: the bars by detailing.
  EXPECT_EQ(statuses[statuses.size() - 2], "加角钢后算出As≤0,按构造配筋,满足承载力要求！");
  EXPECT_EQ(statuses.back(), "加固后As≤As0,满足！顶升量△L=4.8mm");
  const std::string book = s.book("Z306J", 306);
  expect_in_order(book, {
      R"(\>加固用型钢强度等级：  \ Q355\\)",
      R"($C_m=0.7+0.3\frac{M_n}{M_m}=0.7+0.3\times( 1.000)=  1.000$\\[9pt])",
      R"(4、$e_i\leq 0.3h_0$\\[9pt])",
      R"($N_b\ge N_{01}$,\ 确认是大偏心受压状态\\[9pt])",
      R"($x=\frac{N_{01}}{\alpha_1f_{c0}b}=\frac{    799779.}{1.00\times14.3\times 400}=  139.8mm$\\[9pt])",
      R"(顶升法,\ 取$l=l_0= 2500mm$,\ 长细比$\lambda=l/i=l/i_x=\frac{ 2500}{  19.3}=129.5$\\[9pt])",
      R"($\lambda\sqrt{f_y/235}=129.5\times\sqrt{345/235}= 156.9$,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])",
      R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.285\times0.75\times305.= 65.2N/mm^2$\\[9pt])",
      R"($=\frac{ 2500\times   60}{0.9\times206000}+4=  4.8mm$\\[9pt])",
  });
  expect_typesets(s, "Z306J");
}

// The one-sided strut's radius of gyration. Two Q235 L80x8 (item 29: A 1230,
// i_x 24.4) on one face of a column 400 x 600 (a 40), C30, HRB400 As0 =
// A's0 = 1256, l0 4800, N 1200, Mm 260, Mn 200, tensioned laterally at
// sigma'p = 50. The two angles, battened across the face, buckle normal to
// it about the material axis parallel to the face through both: the pair's
// radius is one angle's i_x (about the other axis, through the battens, i
// is about half the face's width and never governs):
//   l = 4800 / 2 = 2400, lambda = 2400 / 24.4 = 98.4,
//   lambda_n = 98.36 / 3.1416 x sqrt(235 / 206000) = 1.0575,
//   s = 0.965 + 0.31724 + 1.11824 = 2.40048,
//   phi1 = (2.40048 - sqrt(2.40048^2 - 4.47297)) / 2.23648 = 1.26499 / 2.23648 = 0.566,
//   sigma'con = 0.5656 x 0.75 x 215 = 91.2 >= 50 (with i = 2 i_x: lambda
//   49.2, phi1 0.860 and 138.7, half as much again).
TEST(Type306, OneSidedStrutBucklesAboutItsMaterialAxis) {
  Session s;
  Column x;
  x.name = "Z306I", x.h = 600, x.l0 = 4800, x.prestress = 50, x.bar_item = 4, x.angle_item = 29;
  x.As0 = 1256, x.N = 1200, x.Mm = 260, x.Mn = 200;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" 角钢29:L80×8, Ap1=1230mm^2, z0=22.7mm, ix=24.4mm",
                                    " σ\"p≤σ\"con= 91.2MPa, 符合要求。"});
  expect_in_order(s.book("Z306I", 306), {
      R"(取$l=l_0/2= 2400mm$,\ 长细比$\lambda=l/i=l/i_x=\frac{ 2400}{  24.4}= 98.4$\\[9pt])",
      R"(单侧撑杆两肢绕平行于柱面的实轴屈曲, 取$i=i_x$,\ $i_x$为单根角钢平行于肢边的回转半径\\[9pt])",
      R"(查钢结构设计标准GB50017-2017表D.0.2得$\varphi_1=0.566$\\[9pt])",
      R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.566\times0.75\times215.= 91.2N/mm^2$\\[9pt])",
  });
  expect_typesets(s, "Z306I");
}

// Two L180x18 (t 18, A1 6196, ix 55.0: A'p = 12392) of Q235 on an 800 x 800
// C35 column (fc 16.7), a 45, HRB400 As0 = A's0 = 4000, l0 6000, lateral
// tensioning, N 6000, Mm 1200, Mn 800, sigma'p 60. Legs of 18 mm take Q235
// at f 205, fy 225 (GB50017-2017 table 4.4.1, 16 < t <= 40):
//   N01 = 6000000 - 0.9 x 205 x 12392 = 6000000 - 2286324 = 3713.68 kN (215 gave 3602.15)
//   M01 = 1200e6 - 0.45 x 205 x 12392 x 800 = 1200e6 - 914529600 = 285.47 kN*m
//   e0 = 285.47e6 / 3713676 = 76.9 mm; x = 3713676 / (16.7 x 800) = 278.0 mm
//   lambda = 3000 / 55.0 = 54.5, entered at 54.5 sqrt(225/235) = 53.4;
//   lambda_n = 54.55 / 3.1416 x sqrt(225 / 206000) = 0.5738,
//   phi1 = (1.46640 - 0.91285) / 0.65851 = 0.841,
//   sigma'con = 0.8406 x 0.75 x 205 = 129.2 (215 and 235 gave 134.6)
TEST(Type306, ThickAnglesTakeTheirThicknessBand) {
  Session s;
  Column x;
  x.name = "S6T", x.b = 800, x.h = 800, x.a = 45, x.l0 = 6000, x.concrete_item = 15, x.bar_item = 4;
  x.angle_item = 73, x.As0 = 4000, x.N = 6000, x.Mm = 1200, x.Mn = 800;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" 角钢73:L180×18, Ap1=6196mm^2, ix=55.0mm, z0=51.3mm",
                                    " x=N01/(α1×Fc0×b)=  3713676./(1.00×16.7× 800)=  278.0mm",
                                    " σ\"p≤σ\"con=129.2MPa, 符合要求。"});
  expect_in_order(s.book("S6T", 306), {
      R"(\hspace{2em}3、角钢抗压强度$f^,_{py}=205.N/mm^2$,\ (Q235,\ $16<t\leq40$mm)\\)",
      R"($N_{01}=N-0.9f^,_{py}A^,_p=  6000000.-0.9\times205.\times12392.0=     3713.68kN$\\[9pt])",
      R"($e_0=\frac{M_{01}}{N_{01}}=\frac{  285.47\times10^6}{     3713.68\times10^3}=    76.9mm$\\[9pt])",
      R"($\lambda\sqrt{f_y/235}= 54.5\times\sqrt{225/235}=  53.4$,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])",
      R"(查钢结构设计标准GB50017-2017表D.0.2得$\varphi_1=0.841$\\[9pt])",
      R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.841\times0.75\times205.=129.2N/mm^2$\\[9pt])",
  });
  expect_typesets(s, "S6T");
}

namespace {

// Each early end: its last result line, its status line and its book line.
struct EarlyEnd {
  const char* name;
  void (*edit)(Column&);
  const char* last_result;
  const char* status;
  const char* book;
};

class Type306Ends : public ::testing::TestWithParam<EarlyEnd> {};

}  // namespace

TEST_P(Type306Ends, EndsWithItsReason) {
  const EarlyEnd& c = GetParam();
  Session s;
  Column x;
  x.name = std::string("E") + c.name;
  x.name.resize(std::min<std::size_t>(x.name.size(), 12));
  c.edit(x);
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_EQ(lines_of(result).back(), c.last_result) << result;
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), c.status);
  const std::string book = s.book(x.name, 306);
  expect_in_order(book, {c.book, R"(\end{document})"});
  expect_typesets(s, x.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type306Ends,
    ::testing::Values(
        // As0 = 1000 below the 1061.9 the column needs.
        EarlyEnd{"Bars", [](Column& x) { x.As0 = 1000; },
                 " 算出加固后原柱需要配筋As>As0, 不满足承载力要求！", "加固后柱需要As>As0, 不满足要求！",
                 R"($A_s>A_{s0}$,\ 不满足承载力要求！\\[9pt])"},
        // sigma'p = 150 above sigma'con = 85.8 (warned of above 80).
        EarlyEnd{"Prestress", [](Column& x) { x.prestress = 150; },
                 " σ\"p>σ\"con= 85.8MPa, 不符合要求。", "σ\"p>σ\"con= 85.8MPa, 不符合要求。",
                 R"($\sigma^,_p>\sigma^,_{con}$,\ 不符合要求。\\[9pt])"},
        // N = 2500, Mm = Mn = 800: N01 = 2217877 N > N_b, e0 = 328.9 > 0.3 h0.
        EarlyEnd{"LargeAboveNb", [](Column& x) { x.N = 2500, x.Mm = 800, x.Mn = 800; },
                 " 加固后Nb<N01, 是小偏心受压状态, 此加固方法不适用。",
                 "加固后Nb<N01, 是小偏压, 此方法不适用。",
                 R"(加固后$N_b<N_{01}$,\ 是小偏心受压状态,\ 此加固方法不适用。\\[9pt])"},
        // N = 2500, Mm = Mn = 100: e0 = 29469250 / 2217877 = 13.3, ei = 39.1.
        EarlyEnd{"SmallAboveNb", [](Column& x) { x.N = 2500, x.Mm = 100, x.Mn = 100; },
                 " 此加固方法不能用于小偏心受压状态", "此加固方法不能用于小偏心受压状态",
                 R"(此加固方法不能用于小偏心受压状态\\[9pt])"},
        // N = 200 kN below the strut's 282.1 kN: nothing left to the column.
        EarlyEnd{"StrutTakesN", [](Column& x) { x.N = 200; },
                 " N01≤0, 撑杆承担了全部轴力, 此加固方法不适用。",
                 "N01≤0, 撑杆承担了全部轴力, 此加固方法不适用。",
                 R"($N_{01}\leq0$,\ 撑杆承担了全部轴力,\ 此加固方法不适用。\\[9pt])"},
        // Mm = 50 below the strut's 70.53 kN*m: the column bends the other way.
        EarlyEnd{"StrutTakesM", [](Column& x) { x.Mm = 50, x.Mn = 0; },
                 " M01<0, 撑杆使原柱反向受弯, 此加固方法不适用。",
                 "M01<0, 撑杆使原柱反向受弯, 此加固方法不适用。",
                 R"($M_{01}<0$,\ 撑杆使原柱反向受弯,\ 此加固方法不适用。\\[9pt])"}),
    [](const ::testing::TestParamInfo<EarlyEnd>& i) { return std::string(i.param.name); });

// The same column at Mm = 300.45 kN*m: the moment printed to the two places
// its field takes. M01 = 300.45 x 10^6 - 0.9 x 215 x 1458.0 x 500/2
// = 300450000 - 70530750 = 229.92 kN*m (with M shown "300." the numbers
// gave 229.47).
TEST(Type306, MomentInTheStrutLinePrintsItsDecimals) {
  Session s;
  Column x;
  x.Mm = 300.45;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book(x.name, 306), {
      R"($M_{01}=M_m-0.9f^,_{py}A^,_ph/2=    300.45\times10^6-0.9\times215.\times 1458.0\times 500/2$\\[9pt])",
      R"($= 229.92kN\bullet m$\\[9pt])",
  });
}

// What the lines substitute is stated before them (the column of the first
// case: 400 x 500, a_s = a'_s = 40, C30, HRB335, l0 4000): A_c0 = 400 x 500
// = 200000 mm2; h0 = 500 - 40 = 460; l_c = l0 = 4000; e_a = max(20, 500/30)
// = 20.0 mm (GB50010-2010 6.2.5); f_y0 = f'_y0 = 300 apart; beta_2 = 0.9,
// beta_3 = 0.75 (GB50367-2013 7.4), alpha_1 = 1.00; xi_b = 0.8 / (1 + 300 /
// 660) = 0.550 before N_b; the moment M01 takes named M_m as the input names it.
TEST(Type306, LinesStateWhatTheySubstitute) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z306", 306), {
      R"(\>截面面积：\ $A_{c0}=bh= 200000mm^2$\\)",
      R"(\>钢筋合力点至砼近边距离：\ $a_s= 40mm$,\ $a^,_s= 40mm$,\ $h_0=h-a_s=  460mm$\\)",
      R"(\>$l_c=   4000mm$,\ 附加偏心距$e_a= 20.0mm$\\)",
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=300.N/mm^2$,\ $f^,_{y0}=300.N/mm^2$\\)",
      R"(\hspace{2em}4、撑杆强度利用系数$\beta_2=0.9$,\ 张拉控制应力系数$\beta_3=0.75$,\ 受压区混凝土矩形应力图系数$\alpha_1=1.00$\\)",
      R"($M_{01}=M_m-0.9f^,_{py}A^,_ph/2=    300.00\times10^6-0.9\times215.\times 1458.0\times 500/2$\\[9pt])",
      R"($\xi_b=0.550$\\[9pt])",
  });
}

// A light load leaves the column's share below the compression bars' depth
// (N 400, Mm 200, Mn 160 on the column of the first case):
//   N01 = 400000 - 282123 = 117877 N; M01 = 200 - 70.53 = 129.47 kN*m
//   e0 = 129469250 / 117877 = 1098.3; ei = 1118.3; zeta_c = 0.5 x 14.3 x
//   200000 / 117877 = 12.131 -> 1; eta_ns = 1 + 64 x 460 / (1300 x 1118.34)
//   = 1.020, Cm eta_ns = 0.94 x 1.020 = 0.959 < 1: ei = 1118.3
//   x = 117877 / 5720 = 20.6 < 2a'_s = 80 (GB50010-2010 6.2.17, moments
//   about the compression bars): e' = 1118.3 - 250 + 40 = 908.3,
//   A's = As = 117877 x 908.34 / (300 x 420) = 849.8 <= 1520.
// The lines name the cover a'_s and the bars of each face as the input
// block states them.
TEST(Type306, BelowTheCompressionBarsNamesTheirCoverAsTheInput) {
  Session s;
  Column x;
  x.N = 400.0, x.Mm = 200.0, x.Mn = 160.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x=   20.6mm<2a\"s=  80mm, 按GB50010-2010第6.2.17条对受压钢筋合力点取矩",
      " e\"=ei-h/2+a\"s= 1118.3-  500/2+ 40=  908.3mm",
      " A\"s=As=N01×e\"/[Fy(h0-a\"s)]=  849.8mm^2",
  });
  expect_in_order(s.book("Z306", 306), {
      R"(\>受拉、受压钢筋截面积：\ $A_{s0}= 1520.0mm^2$,\ $A^,_{s0}= 1520.0mm^2$\\)",
      R"(\>钢筋合力点至砼近边距离：\ $a_s= 40mm$,\ $a^,_s= 40mm$,\ $h_0=h-a_s=  460mm$\\)",
      R"($x=   20.6mm<2a^,_s=  80mm$,\ 按GB50010-2010第6.2.17条对受压钢筋合力点取矩\\[9pt])",
      R"($e^,=e_i-h/2+a^,_s= 1118.3-  500/2+ 40=  908.3mm$\\[9pt])",
      R"(\indent$=\frac{   117877.\times  908.3}{300.\times( 460- 40)}=    849.8mm^2$\\[9pt])",
  });
  expect_typesets(s, "Z306");
}

// Grade-500 bars (fy0 = 435) in the check across the bending plane, an
// axial check, are taken at f'y0 = 400 (GB50010-2010 4.2.3); the eccentric
// lines keep f'y0 = 435. The first case's column with them: l0/b = 10,
// phi 0.98, 0.9 phi = 0.882;
//   Nu = 0.882 x (14.3 x 200000 + 400 x 3040 + 0.9 x 215 x 1458)
//      = 0.882 x (2860000 + 1216000 + 282123) = 0.882 x 4358123 = 3843.86 kN
//   (the sum took 400 before as well, but substituted it for the f'y0 the
//   book stated only as 435: the line of the value taken is new; at 435 it
//   would be 0.882 x (2860000 + 1322400 + 282123) = 3937.71 kN)
TEST(Type306, GradeFiveHundredBarsTakeFourHundredAcrossThePlane) {
  Session s;
  Column x;
  x.bar_item = 5;  // 500
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z306", 306);
  expect_in_order(book, {
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=435.N/mm^2$,\ $f^,_{y0}=435.N/mm^2$\\)",
      R"(取$f^,_{y0}=400.N/mm^2$\ 轴心受压构件(GB50010-2010第4.2.3条)\\[9pt])",
      R"(\indent$=0.9\times0.9800[14.3\times  200000.+400.\times   3040.0+0.9\times215.\times   1458.0]$\\[9pt])",
      R"($N_{u\perp}=     3843.86kN\geq N=      800.00kN$\\[9pt])",
  });
  EXPECT_NE(s.file(kResult).find(" 取F\"y0=400.MPa 轴心受压构件(GB50010-2010第4.2.3条)"), std::string::npos);
  int checked = 0;
  qov::e2e::expect_strengths_kept(book, {"f\"y0"}, {.relations = qov::e2e::kSubstituted, .checked = &checked});
}

// A cover of nought (the dialog takes it: the bars' centroid at the face)
// on the first case's column, HPB235 bars (fy0 210, Es 210000), the strut
// pulled sideways: the book states a_s = a'_s = 0, h0 = 500 - 0 = 500,
// l_c = 4000 and e_a = max(500/30, 20) = 20.0 mm before the lines that
// substitute them, as it does for any other cover:
//   N01 = 800000 - 0.9 x 215 x 1458 = 517877 N, M01 = 229.47 kN*m,
//   e0 = 443.1, e0 + ea = 463.1;
//   eta_ns = 1 + (4000/500)^2 x 1.0 / (1300 x 463.1/500) = 1 + 64/1204.1
//   = 1.053, Cm eta_ns = 0.94 x 1.053 = 0.990 < 1: ei = 463.1;
//   xi_b = 0.8/(1 + 210/(0.0033 x 210000)) = 0.614,
//   N_b = 1.00 x 14.3 x 400 x 0.614 x 500 = 1756.04 kN;
//   e = 463.1 + 0.5 x 500 - 0 = 713.1 mm.
TEST(Type306, NoughtCoverIsStatedBeforeItsLines) {
  Session s;
  Column x;
  x.a = 0, x.bar_item = 1, x.jacking = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z306", 306);
  expect_in_order(book, {
      R"(\>钢筋合力点至砼近边距离：\ $a_s=  0mm$,\ $a^,_s=  0mm$,\ $h_0=h-a_s=  500mm$\\)",
      R"(\>$l_c=   4000mm$,\ 附加偏心距$e_a= 20.0mm$\\)",
      R"($\eta_{ns}=1+\frac{1}{1300(e_0+e_a)/h_0}(\frac{l_c}{h})^2\zeta_c$\\[9pt])",
      R"($N_b=\alpha_1f_{c0}b\xi_bh_0$)",
      R"($=1.00\times14.3\times 400\times0.614\times 500=     1756.04kN$\\[9pt])",
      R"($e=e_i+0.5h-a^,_s=  463.1+0.5\times 500-  0=  713.1mm$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {" as=  0mm, a\"s=  0mm, h0=  500mm, Ac0= 200000mm^2"});
  int checked = 0;
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked))
    for (const char* name : {"ea", "h0", "lc", "a\"s", "α1fc0bξbh0"}) EXPECT_NE(f.label, name) << f.what;
  EXPECT_GT(checked, 0);
  expect_typesets(s, "Z306");
}

// The check across the bending plane (GB50010-2010 6.2.17, GB50367-2013
// (7.4.1)) takes all the existing bars, both faces: it states their total
// A_s0,tot = 2 x 1520 = 3040 mm2 under its own name before its sum
// substitutes it (A'_s0 is one face's 1520); the first case's column:
//   0.9 x 0.98 x (14.3 x 200000 + 300 x 3040 + 0.9 x 215 x 1458)
//   = 0.882 x (2860000 + 912000 + 282123) = 3575.74 kN.
TEST(Type306, AcrossThePlaneNamesTheTotalOfTheBars) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z306", 306);
  expect_in_order(book, {
      R"(\>受拉、受压钢筋截面积：\ $A_{s0}= 1520.0mm^2$,\ $A^,_{s0}= 1520.0mm^2$\\)",
      R"(全部原纵筋$A_{s0,tot}=3040.0mm^2$\\[9pt])",
      R"($l_0/b= 10.00,\ \varphi=0.9800,\ N_{u\perp}=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A_{s0,tot}+\beta_2f^,_{py}A^,_p]$\\[9pt])",
      R"(\indent$=0.9\times0.9800[14.3\times  200000.+300.\times   3040.0+0.9\times215.\times   1458.0]$\\[9pt])",
      R"(\indent$=     3575.74kN$\\[9pt])",
  });
  int checked = 0;
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked))
    EXPECT_TRUE(f.label != "A\"s0" && f.label != "As0,tot" && f.label != "As0tot") << f.what << " | " << f.line;
  EXPECT_GT(checked, 0);
}
