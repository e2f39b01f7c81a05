// Type 307 end to end: the check of an eccentric bent-frame column (排架柱)
// strengthened by a prestressed strut of two angles on its compression side,
// with the bent-frame moment magnifier eta_s. Each case enters the column
// into dialog 101 as a user would, presses "计算", and compares the result
// file, the status line and the key lines of the book with values worked out
// by hand; every book is typeset.
//
// Design values as in type306_test.cpp: C30 fc 14.3, HRB335 fy 300,
// xi_b 0.550; L63x6 A = 729 mm2, ix = 19.3 mm, A'p = 1458 mm2. Column
// 400 x 500, a_s = 40 (h0 = 460): N_b = 1447.16 kN; with Q235 angles the
// strut takes 282123 N and 70.53075 kN*m.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "型钢PS排架柱复核.OUT";

struct Column {
  std::string name = "Z307";
  int b = 400, h = 500, a = 40, l0 = 6000, prestress = 50;
  int concrete_item = 14, bar_item = 3;  // C30, 335
  int steel_item = 1, angle_item = 12;   // Q235, L63x6
  bool jacking = false;
  double As0 = 1520.0, N = 800.0, M = 300.0;
};

Outcome calculate(Session& s, const Column& x) {
  s.open(307);
  s.set(1029, x.name).set(1086, x.b).set(1089, x.h).set(1057, x.a).set(1042, x.l0);
  s.set(1119, x.prestress);
  s.choose(1035, x.concrete_item).choose(1036, x.bar_item);
  s.choose(1037, x.steel_item).choose(1039, x.angle_item);
  s.set(1007, x.As0).set(1015, x.N).set(1017, x.M);
  s.script(x.jacking ? "radio 1111" : "radio 1110");
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 307);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Lateral tensioning, large eccentricity, the bars suffice. l0 = 5000 (over
// 6000 the strut of two L63x6 would hold sigma'con = 46.7 only, below the
// least sigma'p of 50), N = 800 kN, M = 300 kN*m, As0 = 1520, sigma'p = 50.
//   N01 = 517877 N; M01 = 229.47 kN*m; e0 = 443.10 mm; ea = 20
//   l0/i = 5000 / (0.289 x 500) = 34.6; l0/h = 10.0
//   zeta_c = 0.5 x 14.3 x 200000 / 517877 = 2.76 -> 1
//   eta_s = 1 + 100 / (1500 x 463.10 / 460) = 1.0662
//   ei = 1.0662 x 443.10 + 20 = 492.4 > 138; e' = 492.44 - 250 + 40 = 282.44
//   e = 492.4 + 210 = 702.4; x = 90.5
//   As = 517877 x (702.44 - 414.73) / 126000 = 1182.5 <= 1520
//   The two angles of one face buckle about their material axis parallel
//   to the face: i = i_x, lambda = (5000 / 2) / 19.3 = 129.5; table D.0.2
//   entered with lambda sqrt(fy/235), fy = 235 the yield strength:
//   lambda_n = 129.53 / 3.1416 x sqrt(235/206000) = 1.3926,
//   phi1 = (3.32217 - 1.51129) / 3.87877 = 0.390; sigma'con = 0.3896 x 0.75 x 215 = 62.8
//   (with i = 2 i_x it was 126.0)
//   dH = 2500 x sqrt(2.2 x 50 / 206000) + 6 = 63.8; L1 = sqrt(2500^2 + 63.8^2) = 2500.8
//   Across the bending plane (GB50010-2010 6.2.17, GB50367-2013 (7.4.1)):
//   l0/b = 12.5, phi = 0.95 - 0.03 x 0.25 = 0.9425; Nu = 0.9 x 0.9425 x
//   (14.3 x 200000 + 300 x 3040 + 0.9 x 215 x 1458) = 3438.91 kN >= 800
TEST(Type307, LargeEccentricityWithEnoughBarsGivesTheDeflection) {
  Session s;
  Column x;
  x.l0 = 5000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_EQ(lines_of(result), (std::vector<std::string>{
      " b=  400mm, h=  500mm, l0=   5000mm, 横向张拉法",
      " 撑杆预加的压应力σ\"p=  50 MPa",
      " 非抗震设计",
      " 既有纵向钢筋面积A’s0=  1520.0mm^2",
      // (h0 = 500 - 40 = 460, Ac0 = 400 x 500 = 200000 mm2, stated)
      " as= 40mm, a\"s= 40mm, h0=  460mm, Ac0= 200000mm^2",
      " Fc0=14.3; F\"y0=300.MPa; α1=1.00",
      " 角钢12:L63×6, Ap1=729mm^2, z0=17.8mm, ix=19.3mm",
      " 既有混凝土C30; Fy0=300.MPa; Lo=   5000mm",
      " 既有纵向钢筋面积As0=A’s0=  1520.0mm^2",
      // (N01 = 800000 - 0.9 x 215 x 1458 = 517877 N, stated)
      " N01=N-0.9F\"py×A\"p=      517.88kN",
      " 长细比lo/i= 34.6; lo/h= 10.0; ζc=    1.000; M/N=  443.1 mm",
      " ea=  20.0mm; e0+ea= 463.1 mm",
      " ηs=1+(lo/h)^2ζc×h0/(1500ei)=    1.066",
      " ea=  20.0mm; ei=ηs×e0+ea= 492.4mm; ηs=    1.066",
      " 计入ηs后ei= 492.4mm; e\"= 282.44 mm",
      " Nb=      1447.2 kN",
      " 垂直于弯矩作用平面: l0/b= 12.50; φ=0.9425; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.9Fpy×Ap]=     3438.91kN",
      " Nu⊥=     3438.91kN≥N=      800.00kN",
      " σ\"p≤σ\"con= 62.8MPa, 符合要求。",
      " 加固后原柱需要配筋As≤As0满足要求！横向张拉量△H= 63.8mm",
      " L1=√{L^2+△H^2}=√{ 2500^2+  63.8^2}=  2500.8mm",
  }));
  // The magnified eccentricity at once, then the summary squeezed after "=".
  const auto statuses = r.statuses();
  ASSERT_GE(statuses.size(), 2u);
  EXPECT_EQ(statuses[statuses.size() - 2], "ea=  20.0mm; ei=ηs×e0+ea= 492.4mm; ηs=    1.066");
  EXPECT_EQ(statuses.back(), "加固后As≤As0,满足!张拉△H=63.8mm");

  const std::string book = s.book("Z307", 307);
  expect_in_order(book, {
      R"({单侧型钢预应力撑杆加固偏压排架柱复核                                  }\\)",
      R"(\>轴向压力$N=   800.00kN$\\)",
      R"(\>弯矩设计值$ M=      300.00kN\bullet m$\\)",
      R"(两根角钢截面积$A^,_p=  1458.mm^2$\\[9pt])",
      R"(加固计算\\)",
      R"($= 229.47kN\bullet m$\\[9pt])",
      R"($e_0=\frac{M_{01}}{N_{01}}=\frac{  229.47\times10^6}{      517.88\times10^3}=   443.1mm$\\[9pt])",
      R"(3、判断是否考虑自身挠曲二阶效应\\[9pt])",
      R"($e_a=  20.0mm$\\[9pt])",
      R"($\zeta_c=0.5f_{c0}A_{c0}/N_{01}=0.5\times14.3\times  200000./     517877.=     2.76>1.0$,\ 取$\zeta_c=1.0$\\[9pt])",
      R"(根据混凝土规范式(B.0.4-2)\\[9pt])",
      R"(\indent$=1+\frac{1}{1500\times( 443.1+  20.0)/ 460}(\frac{   5000}{ 500})^2\times1.000=1.066$\\[9pt])",
      R"($e_i=\eta_se_0+e_a=1.066\times 443.10+  20.00= 492.44mm$\\[9pt])",
      R"(4、$e_i>0.3h_0$\\[9pt])",
      R"($N_b\ge N_{01}$,\ 确认是大偏心受压状态\\[9pt])",
      R"($e=e_i+0.5h-a^,_s=  492.4+0.5\times 500- 40=  702.4mm$\\[9pt])",
      R"($A_s\leq A_{s0}$,\ 满足承载力要求！\\[9pt])",
      R"(取$l=l_0/2= 2500mm$,\ 长细比$\lambda=l/i=l/i_x=\frac{ 2500}{  19.3}=129.5$\\[9pt])",
      R"(单侧撑杆两肢绕平行于柱面的实轴屈曲, 取$i=i_x$,\ $i_x$为单根角钢平行于肢边的回转半径\\[9pt])",
      R"($\lambda\sqrt{f_y/235}=129.5\times\sqrt{235/235}= 129.5$,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])",
      R"(查钢结构设计标准GB50017-2017表D.0.2得$\varphi_1=0.390$\\[9pt])",
      R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.390\times0.75\times215.= 62.8N/mm^2$\\[9pt])",
      R"($L_1=\sqrt{L^2+\Delta H^2}=\sqrt{ 2500^2+  63.8^2}=  2500.8mm$\\[9pt])",
      R"(\end{document})",
  });
  EXPECT_EQ(book.find("六、计算"), std::string::npos);
  expect_typesets(s, "Z307");
}

// Jacking with Q345 angles, l0 = 2500, N = 1200 kN, M = 150 kN*m: ei <= 0.3
// h0 is only the first guess; the depth decides (GB50010-2010 6.2.17: N01
// <= N_b is x <= xi_b h0 in a symmetric section), as in 306.
//   N01 = 1200000 - 0.9 x 305 x 1458 = 799779 N; M01 = 49944750; e0 = 62.45
//   zeta_c = 1430000 / 799779 = 1.79 -> 1; eta_s = 1 + 25 / (1500 x 82.45 / 460) = 1.093
//   ei = 1.093 x 62.45 + 20 = 88.3 <= 0.3 x 460 = 138, N_b = 1447.16 kN >= N01:
//   large eccentricity, x = 799779 / (14.3 x 400) = 139.8 >= 2a' = 80,
//   e = 88.3 + 250 - 40 = 298.3, e" = 88.26 - 250 + 40 = -121.74,
//   As = (799779 x 298.3 - 5720 x 139.8 x (460 - 69.9)) / (300 x 420)
//      = (238.5e6 - 311.9e6) / 126000 < 0: the existing bars suffice.
//   The strut (i = i_x): lambda = 2500 / 19.3 = 129.5, phi1 = 0.278 and
//   sigma'con = 63.7 >= 60 as in 306 (fy 355 of the class up to 16 mm);
//   dL = 2500 x 60 / 185400 + 4 = 4.8 mm.
TEST(Type307, SmallEccentricityGuessIsDecidedByTheDepth) {
  Session s;
  Column x;
  x.name = "Z307J", x.jacking = true, x.steel_item = 2, x.l0 = 2500, x.prestress = 60;
  x.N = 1200, x.M = 150;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b=  400mm, h=  500mm, l0=   2500mm, 顶升法",
      " ea=  20.0mm; ei=ηs×e0+ea=  88.3mm; ηs=    1.093",
      " 计入ηs后ei=  88.3mm; e\"=-121.74 mm",
      " Nb=      1447.2 kN",
      " Nb≥N01,确认是大偏心受压状态",
      " 计算所需钢筋截面积As≤0, 原柱钢筋按构造配置即可",
  });
  EXPECT_EQ(result.find("此加固方法不能用于小偏心受压状态"), std::string::npos);
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "加固后As≤As0,满足！顶升△L=4.8mm");
  expect_in_order(s.book("Z307J", 307), {
      R"(4、$e_i\leq 0.3h_0$\\[9pt])",
      R"($N_b\ge N_{01}$,\ 确认是大偏心受压状态(按$\xi\le\xi_b$判断)\\[9pt])",
      R"(计算所需钢筋截面积$A_s\leq0$,\ 原柱钢筋按构造配置即可\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "Z307J");
}

// Two L200x20 (t 20, A1 7651, ix 61.2: A'p = 15302) of Q235 on an 800 x 800
// C35 bent-frame column, a 45, HRB400 As0 = A's0 = 4000, l0 6000, lateral
// tensioning, N 6000, M 1200, sigma'p 50. Legs of 20 mm take Q235 at f 205,
// fy 225 (GB50017-2017 table 4.4.1, 16 < t <= 40):
//   N01 = 6000000 - 0.9 x 205 x 15302 = 6000000 - 2823219 = 3176.78 kN
//   M01 = 1200e6 - 0.45 x 205 x 15302 x 800 = 1200e6 - 1129287600 = 70.71 kN*m
//   lambda = 3000 / 61.2 = 49.0, entered at 49.0 sqrt(225/235) = 48.0;
//   lambda_n = 49.02 / 3.1416 x sqrt(225 / 206000) = 0.5157,
//   phi1 = (1.38562 - 0.92535) / 0.53184 = 0.865,
//   sigma'con = 0.8654 x 0.75 x 205 = 133.1
TEST(Type307, ThickAnglesTakeTheirThicknessBand) {
  Session s;
  Column x;
  x.name = "S7T", x.b = 800, x.h = 800, x.a = 45, x.l0 = 6000, x.concrete_item = 15, x.bar_item = 4;
  x.angle_item = 77, x.As0 = 4000, x.N = 6000, x.M = 1200;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" 角钢77:L200×20, Ap1=7651mm^2, ix=61.2mm, z0=56.9mm",
                                    " σ\"p≤σ\"con=133.1MPa, 符合要求。"});
  expect_in_order(s.book("S7T", 307), {
      R"(\hspace{2em}3、角钢抗压强度$f^,_{py}=205.N/mm^2$,\ (Q235,\ $16<t\leq40$mm)\\)",
      R"($N_{01}=N-0.9f^,_{py}A^,_p=  6000000.-0.9\times205.\times15302.0=     3176.78kN$\\[9pt])",
      R"($M_{01}=M-0.9f^,_{py}A^,_ph/2=   1200.00\times10^6-0.9\times205.\times15302.0\times 800/2$\\[9pt])",
      R"($=  70.71kN\bullet m$\\[9pt])",
      R"($\lambda\sqrt{f_y/235}= 49.0\times\sqrt{225/235}=  48.0$,\ $f_y$为角钢的屈服强度,\ b类截面\\[9pt])",
      R"(查钢结构设计标准GB50017-2017表D.0.2得$\varphi_1=0.865$\\[9pt])",
      R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.865\times0.75\times205.=133.1N/mm^2$\\[9pt])",
  });
  expect_typesets(s, "S7T");
}

// The one-sided strut's radius of gyration. Two Q235 L90x7 (item 33: A 1230,
// i_x 27.8) on one face of a column 400 x 600 (a 40), C25, HRB335 As0 =
// A's0 = 1256, l0 7200, N 900, M 250, jacked at sigma'p = 50. The pair
// buckles normal to the face about its material axis: i = i_x of one angle,
//   lambda = 7200 / 27.8 = 259.0,
//   lambda_n = 258.99 / 3.1416 x sqrt(235 / 206000) = 2.7844,
//   s = 0.965 + 0.83532 + 7.75291 = 9.55323,
//   phi1 = (9.55323 - sqrt(9.55323^2 - 31.01165)) / 15.50582 = 0.116,
//   sigma'con = 0.1155 x 0.75 x 215 = 18.6 < sigma'p = 50: the strut is
//   unfit (with i = 2 i_x: lambda 129.5, phi1 0.390, 62.9, accepted).
TEST(Type307, OneSidedStrutBucklesAboutItsMaterialAxis) {
  Session s;
  Column x;
  x.name = "Z307I", x.h = 600, x.l0 = 7200, x.jacking = true, x.concrete_item = 13, x.angle_item = 33;
  x.As0 = 1256, x.N = 900, x.M = 250;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_EQ(lines_of(result).back(), " σ\"p>σ\"con= 18.6MPa, 不符合要求。") << result;
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "σ\"p>σ\"con=18.6MPa, 不符合要求。");
  expect_in_order(s.book("Z307I", 307), {
      R"(顶升法,\ 取$l=l_0= 7200mm$,\ 长细比$\lambda=l/i=l/i_x=\frac{ 7200}{  27.8}=259.0$\\[9pt])",
      R"(单侧撑杆两肢绕平行于柱面的实轴屈曲, 取$i=i_x$,\ $i_x$为单根角钢平行于肢边的回转半径\\[9pt])",
      R"(查钢结构设计标准GB50017-2017表D.0.2得$\varphi_1=0.116$\\[9pt])",
      R"($\sigma^,_{con}=\varphi_1\beta_3f^,_{py}=0.116\times0.75\times215.= 18.6N/mm^2$\\[9pt])",
      R"($\sigma^,_p>\sigma^,_{con}$,\ 不符合要求。\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "Z307I");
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

class Type307Ends : public ::testing::TestWithParam<EarlyEnd> {};

}  // namespace

TEST_P(Type307Ends, EndsWithItsReason) {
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
  const std::string book = s.book(x.name, 307);
  expect_in_order(book, {c.book, R"(\end{document})"});
  expect_typesets(s, x.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type307Ends,
    ::testing::Values(
        // As0 = 1000 below the 1235.6 the column needs.
        EarlyEnd{"Bars", [](Column& x) { x.As0 = 1000; },
                 " 算出加固后原柱需要配筋As>As0, 不满足承载力要求！", "加固后柱需要As>As0, 不满足要求！",
                 R"($A_s>A_{s0}$,\ 不满足承载力要求！\\[9pt])"},
        // sigma'p = 150 above sigma'con = 46.7 (l0 6000: lambda = 3000 /
        // 19.3 = 155.4, phi1 0.290); squeezed, as every end of 307.
        EarlyEnd{"Prestress", [](Column& x) { x.prestress = 150; },
                 " σ\"p>σ\"con= 46.7MPa, 不符合要求。", "σ\"p>σ\"con=46.7MPa, 不符合要求。",
                 R"($\sigma^,_p>\sigma^,_{con}$,\ 不符合要求。\\[9pt])"},
        // N = 2500, M = 800: N01 = 2217877 N > N_b, e0 = 328.9 > 0.3 h0.
        EarlyEnd{"LargeAboveNb", [](Column& x) { x.N = 2500, x.M = 800; },
                 " 加固后Nb<N01, 是小偏心受压状态, 此加固方法不适用。",
                 "加固后Nb<N01, 是小偏压, 此方法不适用。",
                 R"(加固后$N_b<N_{01}$,\ 是小偏心受压状态,\ 此加固方法不适用。\\[9pt])"},
        // N = 2500, M = 100: e0 = 13.3, zeta_c = 0.645, eta_s = 1.855, ei = 44.7.
        EarlyEnd{"SmallAboveNb", [](Column& x) { x.N = 2500, x.M = 100; },
                 " 此加固方法不能用于小偏心受压状态", "此加固方法不能用于小偏心受压状态",
                 R"(此加固方法不能用于小偏心受压状态\\[9pt])"},
        // N = 200 kN below the strut's 282.1 kN.
        EarlyEnd{"StrutTakesN", [](Column& x) { x.N = 200; },
                 " N01≤0, 撑杆承担了全部轴力, 此加固方法不适用。",
                 "N01≤0, 撑杆承担了全部轴力, 此加固方法不适用。",
                 R"($N_{01}\leq0$,\ 撑杆承担了全部轴力,\ 此加固方法不适用。\\[9pt])"},
        // M = 0 (the field's lower bound) below the strut's 70.53 kN*m.
        EarlyEnd{"StrutTakesM", [](Column& x) { x.M = 0; },
                 " M01<0, 撑杆使原柱反向受弯, 此加固方法不适用。",
                 "M01<0, 撑杆使原柱反向受弯, 此加固方法不适用。",
                 R"($M_{01}<0$,\ 撑杆使原柱反向受弯,\ 此加固方法不适用。\\[9pt])"}),
    [](const ::testing::TestParamInfo<EarlyEnd>& i) { return std::string(i.param.name); });

// Grade-500 bars (fy0 = 435) in the check across the bending plane, an
// axial check, are taken at f'y0 = 400 (GB50010-2010 4.2.3), stated under
// the name the sum substitutes; the eccentric lines keep f'y0 = 435. The
// first case's column (l0 = 5000) with them: l0/b = 12.5, phi 0.9425;
//   Nu = 0.9 x 0.9425 x (14.3 x 200000 + 400 x 3040 + 0.9 x 215 x 1458)
//      = 0.84825 x 4358123 = 3696.78 kN
//   (the sum took 400 before as well, under the f'y0 the book stated only
//   as 435; at 435 it would be 0.84825 x 4464523 = 3787.03 kN)
TEST(Type307, GradeFiveHundredBarsTakeFourHundredAcrossThePlane) {
  Session s;
  Column x;
  x.l0 = 5000;
  x.bar_item = 5;  // 500
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z307", 307);
  expect_in_order(book, {
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=435.N/mm^2$,\ $f^,_{y0}=435.N/mm^2$\\)",
      R"(取$f^,_{y0}=400.N/mm^2$\ 轴心受压构件(GB50010-2010第4.2.3条)\\[9pt])",
      R"(\indent$=0.9\times0.9425[14.3\times  200000.+400.\times   3040.0+0.9\times215.\times   1458.0]$\\[9pt])",
      R"($N_{u\perp}=     3696.78kN\geq N=      800.00kN$\\[9pt])",
  });
  EXPECT_NE(s.file(kResult).find(" 取F\"y0=400.MPa 轴心受压构件(GB50010-2010第4.2.3条)"), std::string::npos);
  int checked = 0;
  qov::e2e::expect_strengths_kept(book, {"f\"y0"}, {.relations = qov::e2e::kSubstituted, .checked = &checked});
}

// The same nought cover on 307's column (l0 6000, HRB335: fy0 300,
// xi_b = 0.8/(1 + 300/660) = 0.550): a_s, a'_s, h0 = 500 stated before the
// lines; and e_i named once in the result file, where it is the design
// eccentricity: first the sum e0 + ea = 443.1 + 20.0 = 463.1, then
//   eta_s = 1 + (6000/500)^2 x 1.0 / (1500 x 463.1/500) = 1 + 144/1389.3
//   = 1.104 (GB50010-2010 B.0.4-2), ei = 1.104 x 443.10 + 20.00 = 509.0;
//   N_b = 1.00 x 14.3 x 400 x 0.550 x 500 = 1573.00 kN;
//   e = 509.0 + 0.5 x 500 - 0 = 759.0 mm.
TEST(Type307, NoughtCoverIsStatedAndEiNamedOnce) {
  Session s;
  Column x;
  x.a = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z307", 307), result = s.file(kResult);
  expect_in_order(book, {
      R"(\>钢筋合力点至砼近边距离：\ $a_s=  0mm$,\ $a^,_s=  0mm$,\ $h_0=h-a_s=  500mm$\\)",
      R"($N_b=\alpha_1f_{c0}b\xi_bh_0$)",
      R"($=1.00\times14.3\times 400\times0.550\times 500=     1573.00kN$\\[9pt])",
      R"($e=e_i+0.5h-a^,_s=  509.0+0.5\times 500-  0=  759.0mm$\\[9pt])",
  });
  expect_in_order(result, {" ea=  20.0mm; e0+ea= 463.1 mm", " ea=  20.0mm; ei=ηs×e0+ea= 509.0mm; ηs=    1.104"});
  int checked = 0;
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked))
    for (const char* name : {"h0", "a\"s", "α1fc0bξbh0"}) EXPECT_NE(f.label, name) << f.what;
  for (const auto& f : qov::e2e::result_file_name_faults(result, checked)) EXPECT_NE(f.label, "ei") << f.what;
  EXPECT_GT(checked, 0);
  expect_typesets(s, "Z307");
}
