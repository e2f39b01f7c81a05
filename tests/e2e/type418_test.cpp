// Type 418 end to end: the check of an eccentrically compressed column
// jacketed by a steel tube filled with new concrete (T/CECS1217-2022 4.3).
// Each case enters the column into dialog 165 as a user would, presses
// "计算", and compares the result file, the status line and the key lines of
// the book with values worked out by hand; every book is typeset.
//
// The jacketed sections are those of type417_test.cpp: 圆套圆 D1 300 in
// 400 x 10 (Nu = 4758.81 kN, phi 0.9230, xi 1.613, fsc 35.62) and 方套方 B1 400
// in 500 x 8 (Nu = 8874.87 kN, phi 0.9211, xi 1.312, fsc 32.93), phi and Nu
// worked as printed.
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

const char* const kResult = "钢套管偏压柱加固.OUT";

struct Column {
  std::string name = "Z418";
  int D1 = 300, D = 400, l0 = 3000;
  int jacket = 1, concrete_item = 12, bar_item = 2, steel_item = 1, new_item = 1;
  double t = 10, As = 1206, N = 2000, Mm = 150, Mn = 100;
};

Outcome calculate(Session& s, const Column& x) {
  s.open(418);
  s.set(1029, x.name).set(1059, x.D1).set(1086, x.D).set(1017, x.t).set(1042, x.l0);
  s.choose(1051, x.jacket).choose(1035, x.concrete_item).choose(1040, x.bar_item);
  s.choose(1036, x.steel_item).choose(1037, x.new_item);
  s.set(1007, x.As).set(1015, x.N).set(1019, x.Mm).set(1021, x.Mn);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 418);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// 方套方 B1 400 in Ba 500 x 8, C25 / C45, HRB400 1964 mm2, class 2, l0 4000.
Column square_column() {
  Column x;
  x.D1 = 400, x.D = 500, x.t = 8, x.jacket = 2, x.concrete_item = 17, x.bar_item = 4;
  x.steel_item = 2, x.new_item = 2, x.l0 = 4000, x.As = 1964;
  return x;
}

}  // namespace

// 圆套圆, N = 2000, Mm = 150, Mn = 100: the existing column's axial ratio
// 2e6 / (9.6 x 70686) = 2.947 > 0.8, so it is not checked.
//   zeta0 = 1 + 0.24 x 1.613^-0.89 = 1.157; eta0 = 0.1 + 0.13 x 1.613^-0.83 = 0.187
//   Wsc = 3.1416 x 400^3 / 32 = 6283200; gamma_m = 1.22 + 0.44 ln 1.713 = 1.457
//   Mu = 1.457 x 6283200 x 35.615 = 326.00 kN*m
//   phi = 0.92306 and Nu worked as printed (as in type417_test.cpp): phi
//   0.9230 (prints 0.923), Nu = 35.62 x 124458 + 270 x 1206 = 4433193.96 +
//   325620 = 4758813.96 N = 4758.81 kN (the unrounded fsc gave 4758240)
//   r = 2000000 / 4758813.96 = 0.42027 >= 2 eta0 = 0.37484: (4.3.1-1),
//   the end section carries Mm itself (beta_m = 0.6 + 0.4 x 100/150 = 0.867
//   is for the stability checks): Mmax = 326.00 x (1 - 0.42027) / (1 - 0.37484)
//   = 326.00 x 0.57973 / 0.62516 = 302.31 (was 302.29 of r = 0.42032)
//   kE = 0.68 x 206000 / 157.45 = 889.7; Esc = 1.3 x 889.7 x 35.62 = 41192
//   NE = 9.86965 x 41192 x 125664 / 30^2 = 56.77e6 N; d = 1 - 0.4 x 2000 / (56766 / 1.1) = 0.9845
//   2 phi^3 eta0 = 0.295 <= r: (4.3.5-1) 0.4554 + 0.6806 x 0.867 x 150 / 326.00 / 0.9845 = 0.731
//   out of plane 0.4554 + 0.867 x 150 / (1.4 x 326.00) = 0.74
TEST(Type418, CircularJacketPassesBothStabilityChecks) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 既有纵向钢筋面积As=  1206.0mm^2, 轴心压力N=  2000.00kN",
      " 1、计算原柱承载力",
      " n=N/(FcA)=2.947>0.8, 原圆柱轴压比过大，不能计算其所受弯矩，放弃计算",
      " 2、计算加固柱的轴心受压承载力",
      " 加固柱的轴心受压承载力Nu=FscA0+FyAs= 35.62×     124458.+270.0× 1206.0=     4758.81kN",
      " 3、计算加固柱的偏心受压承载力",
      " 外套钢管截面形状为圆形ζ0= 1.157, η0= 0.187, Wsc=    6283200.",
      " 加固柱的受弯承载力Mu=γm×Wsc×Fsc=1.457×    6283200.×35.615=   326.00kN·m",
      " N/Nu=    2000000./    4758814.= 0.420; 2η0=0.375",
      " βm=0.6+0.4×Mn/Mm=0.6+0.4×(   100.00)/   150.00=0.867",
      " 截面强度验算取端截面弯矩Mm, 等效弯矩系数βm仅用于稳定验算",
      " Mmax=Mu×(1-N/Nu)/(1-2η0)=   326.00×(1- 0.420)/(1- 0.375)=   302.31kN·m",
      " 加固柱在N=  2000.00kN下, Mmax=   302.31kN·m",
      " 加固柱的承载力Mmax=   302.31kN·m≥Mm=      150.00kN·m,截面强度满足要求，尚需验算稳定性",
      " 圆形外套钢管附加挠度影响系数φm=0.4",
      " N/Nu= 0.420; 2φ^3η0=2×0.9230^3×0.1874=0.295",
      " N/(φNu)+[(1-2φ^2η0)/(1-φmN/(NE/1.1))]×(βm×Mm)/Mu=0.731",
      "  0.73≤1, 满足弯矩作用平面内的稳定性要求。",
      " 6、验算加固柱弯矩作用平面外的稳定性",
      " N/(φNu)+βmMm/(1.4Mu)=0.420/0.923+0.867×   150.00/(1.4×   326.00)=  0.74",
      "  0.74≤1, 满足弯矩作用平面外的稳定性要求。",
      " Mmax=   302.31kN·m,满足面内、面外稳定要求！",
  });
  EXPECT_EQ(lines_of(result).back(), " Mmax=   302.31kN·m,满足面内、面外稳定要求！");
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "Mmax=302.31kN·m,满足面内、面外稳定要求！");
  const std::string book = s.book("Z418", 418);
  expect_in_order(book, {
      "{\t外套钢管混凝土加固混凝土偏压柱正截面承载力复核" + std::string(23, ' ') + "}\\\\",
      R"(\hspace{4em}\=\ 较大的柱端弯矩$M_m=   150.00kN\bullet m$\\)",
      R"(\hspace{4em}\=\ 较小的柱端弯矩$M_n=   100.00kN\bullet m$\\)",
      // (the existing circle's area under a name of its own, A_1 = 3.1416 x
      // 300^2/4 = 70686, n = 2e6/(9.6 x 70686) = 2.947; A is the jacket's)
      R"($A_1=\pi D^2_1/4=3.1416\times 300^2/4=   70686.mm^2,\ n=N/(f_{c1}A_1)= 2000000./( 9.6\times   70686.)=2.947>0.8$\\[9pt])",
      R"(原圆柱轴压比过大，不能计算其所受弯矩，放弃计算\\[9pt])",
      R"($N/N_u\geq 2\eta_0$,\ 根据T/CECS1217-2022式（4.3.1-1）解为：\\[9pt])",
      R"($N/N_u\geq 2\varphi^3\eta_0$,\ T/CECS1217-2022式（4.3.5-1）左端为：\\[9pt])",
      R"($  0.73\leq 1$,\ 满足弯矩作用平面内的稳定性要求。\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "Z418");
}

// 方套方 with N = 1500, Mm = 400, Mn = -200: the existing column is checked
// (n = 1.5e6 / (11.9 x 160000) = 0.788; As1 = 3 x 1964 / 8 = 736.5) and
// falls short; the jacket by (4.3.1-2) and (4.3.5-2).
//   eta0 = 0.1 + 0.1 x 1.312^-0.8 = 0.180; zeta0 = 1 + 0.23 x 1.312^-0.92 = 1.179
//   Wsc = 500^3 / 6 = 20833333; gamma_m = 1.22 + 0.44 ln 1.412 = 1.372; Mu = 941.09
//   phi = 0.92116 worked and printed as 0.9211; Nu = 32.93 x 248036 + 360 x 1964
//   = 8167825.48 + 707040 = 8874865.48 N (fsc as printed; 8875083 unrounded)
//   r = 1500000 / 8874865.48 = 0.16902 < 0.361; beta_m = 0.6 - 0.2 = 0.4
//   Mmax = 941.09 x [1 - 0.179 x 0.169^2 / 0.180^2 + 0.358 x 0.169 / 0.180] = 1109.04
//   (r 0.16902 for 0.16898 moves it by less than half a cent)
//   (beta_m only in the stability checks)
//   2 phi^3 eta0 = 0.282 > r: (4.3.5-2)
//   -(-0.2010) - 0.3356 + 0.4 x 400 / 941.09 / 0.9956 = 0.04; out 0.1835 + 0.1214 = 0.30
TEST(Type418, SquareJacketByTheSecondFormulas) {
  Session s;
  Column x = square_column();
  x.name = "Z418S", x.N = 1500, x.Mm = 400, x.Mn = -200;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 原柱压弯承载力Mu0=      101.70kN·m<Mm=      400.00kN·m,需要加固！",
      " 外套钢管截面形状为方形ζ0= 1.179, η0= 0.180, Wsc=   20833334.",
      " 加固柱的受弯承载力Mu=γm×Wsc×Fsc=1.372×   20833334.×32.931=   941.09kN·m",
      " N/Nu=    1500000./    8874866.= 0.169; 2η0=0.361",
      " βm=0.6+0.4×Mn/Mm=0.6+0.4×(  -200.00)/   400.00=0.400",
      " Mmax=Mu×[1+(1-ζ0)/η0^2×(N/Nu)^2+(N/Nu)×2(ζ0-1)/η0]=  1109.04kN·m",
      " 方形外套钢管附加挠度影响系数φm=0.25",
      " -(1-ζ0)/(φ^3η0^2)(N/Nu)^2-2(ζ0-1)/η0(N/Nu)+1/(1-φmN/(NE/1.1))×(βm×Mm/Mu)= 0.04",
      "  0.04≤1, 满足弯矩作用平面内的稳定性要求。",
      " N/(φNu)+βmMm/(1.4Mu)=0.169/0.9211+0.400×   400.00/(1.4×   941.09)=  0.30",
      "  0.30≤1, 满足弯矩作用平面外的稳定性要求。",
      " Mmax=  1109.04kN·m,满足面内、面外稳定要求！",
  });
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "Mmax=1109.04kN·m,满足面内、面外稳定要求！");
  const std::string book = s.book("Z418S", 418);
  expect_in_order(book, {
      R"(取截面一侧纵筋面积$A_s=A^,_s=3\times 1964.0/8=  736.5mm^2,\ a=45mm$\\[9pt])",
      R"($N/N_u<2\eta_0$,\ 根据T/CECS1217-2022式（4.3.1-2）解为：\\[9pt])",
      R"($N/N_u<2\varphi^3\eta_0$,\ T/CECS1217-2022式（4.3.5-2）左端为：\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "Z418S");
}

// The tube's yield and design strengths by its wall: the first opening's
// column in a Q235 tube of 600 x 17 (GB50017-2017 table 4.4.1, 16 < t <= 40:
// fak 225, fa 205), N 2000, Mm 150, Mn 100. As in type417_test.cpp: xi =
// 0.1170 x 205 / 16.76 = 1.432, fsc = 39.38, Nu = 39.38 x 281538 + 270 x 1206
// = 11412.59 kN (fsc as printed), phi = 0.95029 worked and printed as 0.9502.
//   kE = (0.192 x 225 / 235 + 0.488) x 206000 / (0.67 x 225)
//      = (0.18383 + 0.488) x 1366.50 = 918.1 (fak 235 gave 889.7)
//   Wsc = 3.1416 x 600^3 / 32 = 21205800; gamma_m = 1.22 + 0.44 ln 1.532 = 1.408
//   Mu = 1.4077 x 21205800 x 39.384 = 1175.65 kN*m
//   out of plane 2000 / 11412.59 / 0.9502 + 0.867 x 150 / (1.4 x 1175.65)
//     = 0.1844 + 0.0790 = 0.26
TEST(Type418, TubeStrengthGoesByItsWall) {
  Session s;
  Column x;
  x.name = "T418", x.D = 600, x.t = 17;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 正则长细比λn=0.01λsc(0.001Fak+0.781)=0.01×  20.00×(0.001×225.0+0.781)=   0.20",
      " 加固柱的套箍系数ξ=αsc×Fa/Fcw= 0.1170× 205.0/ 16.76= 1.432",
      " 加固柱的受弯承载力Mu=γm×Wsc×Fsc=1.408×   21205800.×39.384=  1175.65kN·m",
      " N/Nu=    2000000./   11412586.= 0.175; 2η0=0.393",
      " 加固柱的组合弹性模量Esc=1.3kE×Fsc=1.3×    918.1× 39.38=  47003.4MPa",
      " N/(φNu)+βmMm/(1.4Mu)=0.175/0.9502+0.867×   150.00/(1.4×  1175.65)=  0.26",
  });
  EXPECT_EQ(r.statuses().back(), "Mmax=1378.23kN·m,满足面内、面外稳定要求！");
  expect_in_order(s.book("T418", 418), {
      R"(\hspace{2em}外套钢管的抗压强度标准值$f_{ak}= 225.0N/mm^2$,\ (Q235,\ $16<t\leq40$mm)\\)",
      R"(\hspace{2em}外套钢管的抗压强度设计值$f_{a}= 205.0N/mm^2$,\ (Q235,\ $16<t\leq40$mm)\\)",
      R"($\overline{\lambda_{sc}}=0.01\lambda_{sc}(0.001f_{ak}+0.781)=0.01\times  20.00\times(0.001\times225.0+0.781)= 0.2012$\\[9pt])",
  });
  expect_typesets(s, "T418");
}

// The reported column: 400 x 400 C20 (1256 mm2, grade 300, l0 4500) in a
// square Q235 tube of 500 inside, t 8, filled with C40; N 2000, Mm 900,
// Mn -450 (double curvature): Mu = 718.35 kN m; Nu of fsc as printed,
// 26.69 x 248744 + 270 x 1256 = 6638977.36 + 339120 = 6978097.36 N (a
// float at 7e6 steps by 0.5: 6978097.5, which the N/Nu line prints whole as
// 6978098.), so
// N/Nu = 2000000 / 6978097.36 = 0.28661 < 2 eta0 = 0.388, zeta0 = 1.215,
// eta0 = 0.194. The end section carries Mm itself;
// beta_m = 0.6 + 0.4 x (-0.5) = 0.400 belongs to the member's stability:
//   Mmax = 718.35 x [1 - 0.215 x 0.28661^2 / 0.194^2 + 0.430 x 0.28661 / 0.194]
//        = 718.35 x (1 - 0.4693 + 0.6353) = 837.6 kN m < 900: not adequate
//   (the line 837.63 of the unrounded zeta0, eta0; 837.62 with the N/Nu of
//   the unrounded fsc, a Nu smaller by a few tens of newtons)
//   (2094.05 with Mu / beta_m, 2.9 times the section's bending capacity).
TEST(Type418, EndMomentFactorStaysOutOfTheSectionStrength) {
  Session s;
  const Outcome r = s.run_script(
      "open 418\nset 1029 KZ418B\nset 1059 400\nset 1086 500\nset 1017 8\nchoose 1035 12\nchoose 1037 1\n"
      "choose 1051 2\nset 1042 4500\nset 1007 1256\nset 1015 2000\nset 1019 900\nset 1021 -450\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "Mmax=837.63kN·m＜Mm=900.00kN·m,还需要加固！");
  expect_in_order(s.file(kResult), {
      " 加固柱的轴心受压承载力Nu=FscA0+FyAs= 26.69×     248744.+270.0× 1256.0=     6978.10kN",
      " N/Nu=    2000000./    6978098.= 0.287; 2η0=0.388",
      " βm=0.6+0.4×Mn/Mm=0.6+0.4×(  -450.00)/   900.00=0.400",
      " 截面强度验算取端截面弯矩Mm, 等效弯矩系数βm仅用于稳定验算",
      " Mmax=Mu×[1+(1-ζ0)/η0^2×(N/Nu)^2+(N/Nu)×2(ζ0-1)/η0]=   837.63kN·m",
      " 加固柱的承载力Mmax=      837.63kN·m＜Mm=      900.00kN·m,还需要加固！",
  });
  expect_in_order(s.book("KZ418B", 418), {
      R"(截面强度验算取端截面弯矩$M_m$,\ 等效弯矩系数$\beta_m$仅用于下面的稳定验算\\[9pt])",
      R"($M_{max}=M_u\times[1+\frac{1-\zeta_0}{\eta^2_0}(\frac{N}{N_u})^2+\frac{2(\zeta_0-1)}{\eta_0}(\frac{N}{N_u})]$\\[9pt])",
  });
  expect_typesets(s, "KZ418B");
}

// A circular existing column that is checked (N = 500: n = 500000 / (9.6 x
// 70686) = 0.737) and falls short of Mm = 150: its check reduces the bar
// ring for itself (CCIRCFH), while the jacketed section keeps the 1206 mm2
// as entered. (Its end moment divides emax - ea by Cm eta_ns, GB50010-2010
// 6.2.4-1: 24.09 kN m; by eta_ns alone it was 23.13.)
TEST(Type418, JacketKeepsTheBarsTheExistingCheckReduced) {
  Session s;
  Column x;
  x.name = "Z418C", x.N = 500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 1、计算原柱承载力",
      " 原柱压弯承载力Mu0=       24.09kN·m<Mm=      150.00kN·m,需要加固！",
      " 加固后柱的截面净面积A0=A-As=     125664.- 1206.0=     124458.mm^2",
      " 原柱混凝土的截面面积Ac1=πD1^2/4-As=3.1416× 300^2/4- 1206.0=      69480.mm^2",
      " 加固柱的轴心受压承载力Nu=FscA0+FyAs= 35.62×     124458.+270.0× 1206.0=     4758.81kN",
      " N/Nu=     500000./    4758814.= 0.105; 2η0=0.375",
  });
  expect_typesets(s, "Z418C");
}

namespace {

// Each other end: its last result line, its status line and its book line.
struct EarlyEnd {
  const char* name;
  Column (*column)();
  const char* last_result;
  const char* status;
  const char* book;
};

class Type418Ends : public ::testing::TestWithParam<EarlyEnd> {};

}  // namespace

TEST_P(Type418Ends, EndsWithItsReason) {
  const EarlyEnd& c = GetParam();
  Session s;
  Column x = c.column();
  x.name = std::string("E") + c.name;
  x.name.resize(std::min<std::size_t>(x.name.size(), 12));
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_EQ(lines_of(result).back(), c.last_result) << result;
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), c.status);
  const std::string book = s.book(x.name, 418);
  expect_in_order(book, {c.book, R"(\end{document})"});
  expect_typesets(s, x.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type418Ends,
    ::testing::Values(
        // N = 300 (n = 0.44) and Mm = 10: the existing circular column
        // carries 23.01 kN*m at N (CCIRCFH).
        EarlyEnd{"NotNeeded",
                 [] { Column x; x.N = 300, x.Mm = 10, x.Mn = 10; return x; },
                 " 原柱压弯承载力Mu0=       23.01kN·m≥Mm=       10.00kN·m,不必加固！",
                 "Mu0=23.01kN·m≥Mm=10.00kN·m,不必加固！",
                 R"(原柱压弯承载力$M_{u0}=       23.01kN\bullet m\geq M_m=       10.00kN\bullet m,$不必加固！\\)"},
        // Mm = Mn = 600: beta_m = 1, Mmax = 326.00 x 0.57973 / 0.62516 = 302.31 < 600
        // (r = 2000000 / 4758813.96 = 0.42027, Nu of fsc as printed).
        EarlyEnd{"Short",
                 [] { Column x; x.Mm = 600, x.Mn = 600; return x; },
                 " 加固柱的承载力Mmax=      302.31kN·m＜Mm=      600.00kN·m,还需要加固！",
                 "Mmax=302.31kN·m＜Mm=600.00kN·m,还需要加固！",
                 R"(加固柱的承载力$M_{max}=   302.31kN\bullet m< M_m=      600.00kN\bullet m,$还需要加固！\\)"},
        // N = 6000 above Nu = 4758.81: Mmax = 0.
        EarlyEnd{"AboveNu",
                 [] { Column x; x.N = 6000; return x; },
                 " 加固柱的承载力Mmax=        0.00kN·m＜Mm=      150.00kN·m,还需要加固！",
                 "Mmax=0.00kN·m＜Mm=150.00kN·m,还需要加固！",
                 R"(加固柱在$N=  6000.00kN,\ M_{max}=     0.00kN\bullet m$\\[9pt])"},
        // l0 = 20000 (lambda_sc 200): NE = 9.86965 x 41192 x 125664 / 200^2
        // = 1277 kN, and N = 3500 > NE / (1.1 x 0.4): the in-plane amplifier
        // 1 - 0.4 x 3500 / (1277.29 / 1.1) = -0.2057, no stable state;
        // r = 3500000 / 4758813.96 = 0.73548 (Nu of fsc as printed);
        // Mmax = 326.00 x (1 - 0.73548) / 0.62516 = 137.94 (was 137.90 of 0.7356).
        EarlyEnd{"BeyondEuler",
                 [] { Column x; x.l0 = 20000, x.N = 3500, x.Mm = 10, x.Mn = 10; return x; },
                 " Mmax=   137.94kN·m,不满足面内、面外稳定要求！",
                 "Mmax=137.94kN·m,不满足面内、面外稳定要求！",
                 R"($1-\varphi_mN/(N_E/1.1)=-0.2057\leq0$,\ 不满足弯矩作用平面内的稳定性要求！\\[9pt])"}),
    [](const ::testing::TestParamInfo<EarlyEnd>& i) { return std::string(i.param.name); });

// The column of the first case at l0 = 12000: the section's strength holds
// (Mmax = 302.31 >= Mm, as there: l0 enters neither Nu nor Mu), its
// stability does not, and the line of the strength says no more than the
// strength ("加固后满足要求" above a verdict that the column does not hold
// was a contradiction). lambda_sc = 12000 / 100 = 120, normalised
// 0.01 x 120 x (0.235 + 0.781) = 1.2192:
//   phi = [1.4864 + 1.3048 - sqrt(2.7912^2 - 4 x 1.4864)] / (2 x 1.4864) = 0.48195,
//   worked and printed as 0.4819
//   out of plane 0.42027 / 0.4819 + 0.867 x 150 / (1.4 x 326.00) = 0.872 + 0.285 = 1.16 > 1
//   in plane NE = 9.86965 x 41192 x 125664 / 120^2 = 3548.2 kN,
//     d = 1 - 0.4 x 2000 / (3548.2 / 1.1) = 0.752;
//     0.872 + (1 - 2 x 0.4819^2 x 0.1874) x 0.867 x 150 / 326.00 / 0.752 = 0.872 + 0.484 = 1.36 > 1
TEST(Type418, StrengthLineSaysNoMoreThanTheStrengthWhereStabilityFails) {
  Session s;
  Column x;
  x.l0 = 12000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 加固柱的承载力Mmax=   302.31kN·m≥Mm=      150.00kN·m,截面强度满足要求，尚需验算稳定性",
      "  1.36＞1, 不满足弯矩作用平面内的稳定性要求！",
      " N/(φNu)+βmMm/(1.4Mu)=0.420/0.4819+0.867×   150.00/(1.4×   326.00)=  1.16",
      "  1.16＞1, 不满足弯矩作用平面外的稳定性要求！",
      " Mmax=   302.31kN·m,不满足面内、面外稳定要求！",
  });
  EXPECT_EQ(result.find("加固后满足要求"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "Mmax=302.31kN·m,不满足面内、面外稳定要求！");
  const std::string book = s.book("Z418", 418);
  EXPECT_EQ(book.find("加固后满足要求"), std::string::npos);
  expect_in_order(book, {R"(加固柱的承载力$M_{max}=   302.31kN\bullet m\geq M_m=      150.00kN\bullet m,$)"
                         R"(截面强度满足要求，尚需验算稳定性\\[9pt])",
                         R"($  1.16>1$,\ 不满足弯矩作用平面外的稳定性要求！\\[9pt])"});
  expect_typesets(s, "Z418");
}

// What the jacket's lines substitute is stated under its own name before
// its first use (the circular jacket of CircularJacketPassesBothStability-
// Checks: D1 300 in D 400 x 10, l0 3000, C20 fc1 9.6, C40 fc2 19.1, Q235
// fa 215, fak 235, Ea 206000, Mm 150, Mn 100): the sizes and strengths in
// the result file, fcw = (9.6 x 69480 + 19.1 x 54978)/124458 = 13.80 under
// its name, the normalised slenderness under a name of its own (lambda_n =
// 0.01 x 30.00 x (0.235 + 0.781) = 0.30, beside lambda_sc = 30.00), gamma_m
// and k_E = (0.192 + 0.488) x 206000/(0.67 x 235) = 889.7 before the lines
// that substitute them.
TEST(Type418, JacketLinesStateWhatTheySubstitute) {
  Session s;
  const Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " D= 400mm; D1= 300mm; t=10.0mm; L0=   3000mm; Fa= 215.0; Fak= 235.0; Fc1= 9.6; Fc2=19.1MPa; Ea=206000MPa",
      " 正则长细比λn=0.01λsc(0.001Fak+0.781)=0.01×  30.00×(0.001×235.0+0.781)=   0.30",
      " Fcw= 13.80N/mm^2",
      " Mm=   150.00kN·m; Mn=   100.00kN·m",
      " kE=(0.192Fak/235+0.488)Ea/(0.67Fak)=    889.7",
  });
  expect_in_order(s.book("Z418", 418), {R"(\hspace{2em}外套钢管的弹性模量$E_a=206000N/mm^2$\\)"});
}

// A square column in its square tube (D1 = 300 in C20, tube 400 of 10 mm,
// lc 3000, N 2000, Mm 150, Mn 100) checked in its plane by
// T/CECS1217-2022 (4.3.5-2): the operands of the line worked out of them
// to four significant digits, as the terms printed to four places need
// (1 - zeta0 and eta0 squared magnify a rounding: 1.166 and 0.175 gave
// -0.5267 for the first term where the line prints -0.5248):
//   -(1 - 1.1661)/(0.9265^3 x 0.1754^2) x 0.2780^2
//     = 0.1661/(0.79532 x 0.030765) x 0.077284 = 0.5246 (-0.5248 printed)
//   2 x (1.1661 - 1)/0.1754 x 0.2780 = 1.8940 x 0.2780 = 0.5265 (0.5267)
//   beta_m = 0.6 + 0.4 x 100/150 = 0.8667.
TEST(Type418, StabilityTermsFromOperandsToFourDigits) {
  Session s;
  const Outcome r = s.run_script(
      "open 418\nset 1029 ETA418\nchoose 1051 1\nchoose 1035 12\nchoose 1040 2\nchoose 1036 1\nchoose 1037 1\n"
      "set 1059 300\nset 1086 400\nset 1017 10.0\nset 1042 3000\nset 1007 1206.0\nset 1015 2000.00\n"
      "set 1019 150.00\nset 1021 100.00\nchoose 1051 4\nchoose 1036 2\nchoose 1037 7\nset 1007 644.649597\n"
      "press 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("ETA418", 418);
  expect_in_order(book, {
      R"($=-\frac{1-1.1661}{0.9265^3\times0.1754^2}(0.2780)^2-\frac{2\times(1.1661-1)}{0.1754}(0.2780)$\\[9pt])",
      R"($+\frac{1}{1-0.25\times  2000.00/( 92146.80/1.1)}(\frac{0.8667\times   150.00}{   660.51})$\\[9pt])",
      R"($=-(-0.5248)-( 0.5267)+ 0.1980= 0.20$\\[9pt])",
  });
  int checked = 0;
  // (every line of the book gives its value from its numbers)
  for (const auto& f : qov::e2e::book_faults(book, checked)) ADD_FAILURE() << f.what << "\n" << f.line;
  EXPECT_GT(checked, 0);
}

// The existing circle's eccentric check takes grade-500 bars in tension at
// fy = 435 and in compression at f'y = 400 (GB50010-2010 4.2.3; E.0.4 with
// each zone's bars at their own strength): they were all taken at 400.
// D1 300, C20 (fc1 9.6), HRB500 1206 mm^2 reduced to As1 = 1206 x 0.7/0.86 =
// 981.6, N 300, Mm = Mn = 10, l0 3000; P = 9.6 x 70686 = 678586 N:
//   N = alpha (1 - sin 2 pi alpha/(2 pi alpha)) P + alpha 400 As1 - (1.25 - 2 alpha) 435 As1
//   at alpha = 0.4503: 272396 + 176811 - 149197 = 300010 N (within 200 N)
//   M = (0.667 x 9.6 x 70686 x 150 x 0.9878^3 + 400 x 981.6 x 105 x 0.9878
//        + 435 x 981.6 x 105 x 0.8902)/3.1416
//     = (65.44e6 + 40.72e6 + 39.91e6)/3.1416 = 46.50 kN*m; e_max = 155.00 mm
//   Cm eta_ns = 1.368: e2max = (155.00 - 20)/1.368 = 98.68, Mu0 = 300 x 98.68 = 29.61 kN*m
//   (all at 400: alpha 0.4455, M 45.46, e_max 151.55, Mu0 = 28.85 kN*m)
// The lines state both strengths, and the names the jacket's lines share
// with the existing circle's are apart: its l_c (the jacket's l_0), its
// radius of gyration i (the jacket's i_sc) and angle alpha (the jacket's
// steel ratio alpha_sc); the section's largest moment is M_max (M is the
// circle's capacity); the check across the bending plane finds the circle's
// quantities stated under the names it substitutes (f_c0, A_c0, f'_y0 at
// 400, A'_s0).
TEST(Type418, GradeFiveHundredBarsInTensionAtFyInCompressionAtFpy) {
  Session s;
  Column x;
  x.name = "Z418G", x.bar_item = 5, x.N = 300, x.Mm = 10, x.Mn = 10;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z418G", 418);
  expect_in_order(book, {
      R"(原柱计算长度$l_c=l_0=   3000mm$\\[9pt])",
      R"(受拉钢筋$f_{y1}= 435.N/mm^2$,\ 受压钢筋按GB50010-2010第4.2.3条$f^,_{y1}= 400.N/mm^2$\\[9pt])",
      R"($f_{y1}A_{s1}= 435.\times    981.6=     427008.N$\\[9pt])",
      R"($f^,_{y1}A_{s1}= 400.\times    981.6=     392651.N$\\[9pt])",
      R"(求解得$\alpha=    0.4503,\ N_R=     299999.N$\\[9pt])",
      R"($M=\frac{2}{3}\alpha_1f_{c1}A_1r_1\frac{sin^3\pi\alpha}{\pi}+f^,_{y1}A_{s1}r_{s1}\frac{sin\pi\alpha}{\pi}+f_{y1}A_{s1}r_{s1}\frac{sin\pi\alpha_{t1}}{\pi}$\\[9pt])",
      R"($=(0.667\times1.00\times 9.60\times      70686.\times 150\times 0.9878^3+ 400.\times    981.6\times 105\times 0.9878)/3.1416$\\[9pt])",
      R"($+ 435.\times    981.6\times 105\times( 0.8902)/3.1416=       46.50kN\bullet m$\\[9pt])",
      R"(垂直于弯矩作用平面按原柱全截面验算:\ $f_{c0}=f_{c1}= 9.6N/mm^2,\ A_{c0}=A_1=   70686.mm^2,\ f^,_{y0}=400.N/mm^2,\ A^,_{s0}=A_s=   1206.0mm^2$\\[9pt])",
      R"(原柱压弯承载力$M_{u0}=       29.61kN\bullet m\geq M_m=       10.00kN\bullet m,$不必加固！\\)",
  });
  int checked = 0;
  for (const auto& f : qov::e2e::book_name_faults(book, checked)) ADD_FAILURE() << f.what << " | " << f.line;
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) ADD_FAILURE() << f.what << " | " << f.line;
  expect_typesets(s, "Z418G");
}

// The jacket's lines after the existing circle's (HPB300, N 2000: the
// circle is not checked, n = 2.947 > 0.8) name its radius of gyration
// i_sc, its steel ratio alpha_sc and the largest moment M_max:
//   i_sc = 0.25 x 400 = 100.0, lambda_sc = 3000/100 = 30.00;
//   alpha_sc = 12880.5/(69480 + 54978) = 0.1035; xi = 0.1035 x 215/13.80 = 1.613;
//   M_max = 326.00 x (1 - 0.42027)/(1 - 0.37484) = 302.31 kN*m.
TEST(Type418, JacketNamesItsQuantitiesApartFromTheExistingCircles) {
  Session s;
  const Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z418", 418), {
      R"(加固柱截面的回转半径$i_{sc}=0.25D=0.25\times    400=  100.0mm$\\[9pt])",
      R"(加固后柱的长细比$\lambda_{sc}=l_0/i_{sc}=   3000/  100.0=  30.00$\\[9pt])",
      R"(加固柱的含钢率$\alpha_{sc}=\frac{A_a}{A_{c1}+A_{c2}}=\frac{     12880.5}{      69480.+      54978.}= 0.1035$\\[9pt])",
      R"(加固柱的套箍系数$\xi=\alpha_{sc}\frac{f_a}{f_{cw}}= 0.1035\times\frac{ 215.0}{ 13.80}= 1.613$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {" 加固柱截面的回转半径isc=0.25D=0.25×    400=  100.0mm",
                                    " 加固柱的含钢率αsc=Aa/{Ac1+Ac2}=     12880.5/{      69480.+      54978.}= 0.1035",
                                    " Mmax=Mu×(1-N/Nu)/(1-2η0)=   326.00×(1- 0.420)/(1- 0.375)=   302.31kN·m"});
}
