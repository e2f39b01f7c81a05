// Types 803 and 804 end to end: the axial capacity of a column strengthened
// with a high-performance ferrocement laminate (HPFL, CECS242-2016 5.5.2),
// through dialog 137. Values worked out by hand; books typeset.
//
// 300 x 400 (corner radius 20), l0 3000, C30 (fc 14.3, fck 20.1), HRB400
// bars A's = 1256 (f'y 360, f'yk 400); mortar M40 (fmc 19.1), tm 30;
// longitudinal mesh HRB400 (f'ye 360) A'se = 600; hoops HPB300 (fyh 270) of
// 6 mm (28.3 mm2) at 50; psi0 = 2.00.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Column {
  int code = 803, b = 300, h = 400, l0 = 3000;
  double N0k = 500;
  double As = 1256.0;
  int bar_item = 4;  // the existing bars: HRB400 (5: HRB500)
  int mesh_item = 4;  // the mesh's longitudinal bars: HRB400 (5: HRB500)
  int r = 20;  // corner radius, mm
};

const char* result_file(int code) {
  return code == 803 ? "HPFL轴压构件加固.OUT" : "HPFL矩加固成圆柱.OUT";
}

Outcome calculate(Session& s, const Column& x) {
  s.open(x.code);
  s.set(1029, "Z").set(1059, x.b).set(1086, x.h).set(1089, 30).set(1120, x.r);
  if (x.code == 804) s.set(1119, 30);
  s.choose(1035, 14).choose(1036, 3).choose(1040, x.bar_item).choose(1051, x.mesh_item).choose(1052, 2);
  s.choose(1054, 1).set(1090, 50).set(1042, x.l0);
  s.set(1007, x.As).set(1017, 600.0).set(1015, x.N0k);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, int code) {
  auto tex = s.typeset("Z", code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// 803, rectangle: lambda = 3000/300 = 10, phi = 0.98; the section with its
// rounded corners Ac = 120000 - 0.8584 x 20^2 = 119656.6, A's/Ac = 1.05 %
// (< 3 %: the whole of it), one concrete for N'1, N'1k and N1.
//   N'1 = 0.9 x 0.98 x (14.3 x 119656.6 + 360 x 1256) = 0.882 x 2163250 = 1907.99 kN
//   N'1k = 0.882 x (20.1 x 119656.6 + 400 x 1256) = 2564.41 kN; beta = 0.195: mu = 1
//   N1 = 0.98 x 2163250 = 2119.98(5) kN
//   N2 = 0.3 x (360 x 600 + 19.1 x (2 x 30 x 700 - 600)) = 302.02 kN
//   l0/(b + 2tm) = 8.33 <= 14: the concrete between the bars Ac - A's =
//     118400.6, Ae = 118400.6 - (360^2 + 260^2)/3 = 118400.6 - 65733.3 = 52667.3
//     (52668 while the third was taken in whole mm2), Ke = 0.4448; rho_t =
//     2 x 28.3 x 700/(50 x 300 x 400) = 0.006603; sigma_r = 0.4448 x 2 x 270 x
//     300 x 0.006603/1400 = 0.3399; N3 = 4 x 0.3399 x 120000 = 163.15 kN (each
//     factor printed to four digits, as it is worked with)
//   phi = 0.98 < 1 reduces the layer's shares as well:
//   Nu = 0.9 x [2119.99 + 0.98 x (302.02 + 163.15)] = 0.9 x 2575.86 = 2318.27 kN
//     <= 1.3 N'1 = 2480.4
TEST(Type803, Rectangle) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(result_file(803)), {
      " 柱截面宽b=  300mm; 截面高h=  400mm; 圆角半径r= 20mm",
      " 钢筋抗压强度设计值 F\"y= 360. N/mm^2; Fc=14.3N/mm^2; A\"s= 1256.0mm^2; N0k= 500.00kN",
      " 加固前长细比lo/b=  10.00 稳定系数φ= 0.9800",
      " Ac=b×h-(4-π)r^2=300×400-(4-π)× 20^2=    119657.mm^2",
      " N\"1k=0.9φ(Fck×Ac+F\"yk×A\"s)= 2564.41kN",
      " 柱第一次受力的应力水平指标β=N0k/N\"1k=   500.00/  2564.41=0.195",
      " 因β≤0.2, 加固层材料强度利用系数μ=1",
      " N1=φ(Fc×Ac+F\"y×A\"s)=0.9800×(14.3×  119657.+360.× 1256.0)=  2119.99kN",
      " N2=k×μ×F\"ye×A\"se+Fmc×[2×tm×(b+h)-A\"se]= 302.02kN",
      " 加固后长细比l0/b=   8.33",
      " N3=4μσr×A=4×1.000×0.3399× 300× 400=   163.15kN",
      " 稳定系数φ=0.9800<1.0, 加固层承担的N2、N3同样乘以φ",
      " 原柱N\"1=  1907.99kN,加固后Nu=0.9[N1+φ(N2+N3)]=  2318.27kN",
  });
  EXPECT_EQ(r.statuses().back(), "原Nu=1908.0kN,加固后Nu=2318.3kN");
  expect_in_order(s.book("Z", 803), {
      R"({水泥复合砂浆钢筋网加固(HPFL)轴压构件正截面承载力                      }\\)",
      R"(\>钢筋网片箍筋强度等级：  \ HPB300\\)",
      R"($A_c=bh-(4-\pi)r^2=300\times400-(4-\pi)\times 20^2=    119657.mm^2$\\[9pt])",
      R"(\indent$=0.9\times0.9800\times(14.3\times  119657.+360.\times 1256.0)= 1908.0kN$\\[9pt])",
      R"($N_1=\varphi(f_cA_c+f^,_yA^,_s)=0.9800\times(14.3\times  119657.+360.\times 1256.0)=  2119.99kN$\\[9pt])",
      R"($=0.3\times1.000\times(360.\times  600.0+19.1\times[2\times 30\times( 300+ 400)-  600.0])$\\[9pt])",
      R"(加固后柱长细比$\frac{l_0}{b+2t_m}=\frac{  3000}{ 300+2\times 30}=   8.3$$\leq 14$,\ 可以考虑横向网筋的约束作用\\[9pt])",
      R"($A_e=A_c-A^,_s-\frac{(b-2r)^2+(h-2r)^2}{3}$\\[9pt])",
      R"(\indent$=  119657.- 1256.0-\frac{( 300-2\times 20)^2+( 400-2\times 20)^2}{3}=   52667.mm^2$\\[9pt])",
      R"(径向有效约束率$K_e=\frac{A_e}{A_c-A^,_s}=\frac{   52667.}{  119657.- 1256.0}= 0.4448$\\[9pt])",
      R"(\indent$=\frac{ 0.4448\times2.00\times270.\times 300\times0.006603}{2\times( 300+ 400)}= 0.3399N/mm^2$\\[9pt])",
      R"(稳定系数$\varphi=0.9800<1.0$,\ 加固层承担的$N_2$、$N_3$同样乘以$\varphi$\\[9pt])",
      R"($N_u=0.9[N_1+\varphi(N_2+N_3)]=0.9\times[ 2119.99+0.9800\times(  302.02+  163.15)]= 2318.27kN$\\[9pt])",
      R"($N_u\leq 1.3N^,_1$,\ 计算完毕。\\[9pt])",
  });
  expect_typesets(s, 803);
}

// 803, circle of 500: lambda = 6, phi = 1.0 (GETPHIC); Ac = 0.785 x 500^2 =
// 196250 (A's 0.64 %: the whole of it).
//   N'1 = 0.9 x (14.3 x 196250 + 452160) = 2932.68; N'1k = 4002.32; mu = 1
//   N1 = 14.3 x 196250 + 452160 = 3258.54 kN (N'1 = 0.9 N1)
//   N2 = 0.3 x (216000 + 19.1 x (3.14 x 500 x 30 - 600)) = 331.24 kN
//   l0/(D + 2tm) = 5.4 <= 12: rho_t = 4 x 28.3/(50 x 500) = 0.004528, sigma_r =
//     0.25 x 2 x 270 x 0.004528 = 0.6113; N3 = 4 mu sigma_r A with the gross
//     circle A = pi D^2/4: N3 = 0.6113 x 3.1416 x 500^2 = 480.10 kN
//   Nu = 0.9 x (3258.54 + 331.24 + 480.10) = 3662.89 kN <= 1.3 x 2932.68
TEST(Type803, Circle) {
  Session s;
  Column x;
  x.b = 0, x.h = 500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(result_file(803)), {
      " 柱圆截面直径D=  500mm; 圆角半径无用",
      " 加固前长细比lo/d=   6.00 稳定系数φ= 1.0000",
      " Ac=π×D^2/4=3.14× 500^2/4=    196250.mm^2",
      " N1=φ(Fc×Ac+F\"y×A\"s)=1.0000×(14.3×  196250.+360.× 1256.0)=  3258.53kN",
      " N2=k×μ×[F\"ye×A\"se+Fmc×(π×D×tm-A\"se)]=     331.24kN",
      " 加固后柱长细比l0/(D+2tm)=  3000/( 500+2× 30)=   5.4",
      " ρt=(4As1)/(Sh×d)=(4×   28.3)/( 50× 500)=0.004528",
      " σr=0.25×Ke×ψ0×Fyh×ρt=0.25×1×2.00×270.×0.004528=0.6113",
      " N3=4μ×σr×A=μ×σr×π×D^2=1.000×0.6113×3.1416× 500^2=   480.10kN",
      " 原柱N\"1=  2932.68kN,加固后Nu=0.9(N1+N2+N3)=  3662.89kN",
  });
  EXPECT_EQ(r.statuses().back(), "原Nu=2932.7kN,加固后Nu=3662.9kN");
  expect_in_order(s.book("Z", 803), {
      R"(\hspace{4em}\=\ 圆柱截面直径$d=  500mm$\\)",
      R"($=1.000\times0.6113\times3.1416\times 500^2=   480.10kN$\\[9pt])",
  });
  expect_typesets(s, 803);
}

// 803, l0 = 8000 with N0k = 1500: lambda = 26.67, phi = 0.60 - 0.04 x
// 0.667/2 = 0.58667 (26: 0.60, 28: 0.56), worked with as printed, 0.5866;
// Ac = 119656.6 as above. N'1k = 0.9 x 0.5866 x (20.1 x 119656.6 + 400 x
// 1256) = 0.52794 x 2907498 = 1534.98, beta = 1500/1534.98 = 0.977 >= 0.7:
// mu = 0, N2 = 0; l0/(b + 2tm) = 22.2 > 14: N3 = 0. N1 = 0.5866 x (14.3 x
// 119656.6 + 360 x 1256) = 0.5866 x 2163249 = 1268.96 kN; Nu = 0.9 x
// [1268.96 + 0.5866 x (0 + 0)] = 1142.07 kN = N'1: the layer adds nothing,
// and the strengthened column carries what the existing one does. Every
// line's printed numbers give its printed value (phi worked unrounded,
// 0.58667, gave N1 = 1269.11 under a line whose 0.587 x 2163249 is 1269.83).
// The result line of N3 = 0 is plain text (no TeX space).
TEST(Type803, SlenderColumnUnderHighStress) {
  Session s;
  Column x;
  x.l0 = 8000, x.N0k = 1500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(result_file(803)), {
      " 加固前长细比lo/b=  26.67 稳定系数φ= 0.5866",
      " N\"1k=0.9φ(Fck×Ac+F\"yk×A\"s)= 1534.98kN",
      " 柱第一次受力的应力水平指标β=N0k/N\"1k=  1500.00/  1534.98=0.977",
      " 因β≥0.7, 加固层材料强度利用系数μ=0",
      " N1=φ(Fc×Ac+F\"y×A\"s)=0.5866×(14.3×  119657.+360.× 1256.0)=  1268.96kN",
      " N2=k×μ×F\"ye×A\"se+Fmc×[2×tm×(b+h)-A\"se]=   0.00kN",
      " 长细比>14, 不能考虑横向网筋的约束作用, N3=0kN",
      " 稳定系数φ=0.5866<1.0, 加固层承担的N2、N3同样乘以φ",
      " 原柱N\"1=  1142.07kN,加固后Nu=0.9[N1+φ(N2+N3)]=  1142.07kN",
      " μ=0, 加固层不提高承载力, 加固后Nu=0.9N1=N\"1",
  });
  EXPECT_EQ(r.statuses().back(), "原Nu=1142.1kN,加固后Nu=1142.1kN");
  expect_in_order(s.book("Z", 803), {
      R"(\indent$=0.9\times0.5866\times(14.3\times  119657.+360.\times 1256.0)= 1142.1kN$\\[9pt])",
      R"(\indent$=0.9\times0.5866\times(20.1\times  119657.+ 400\times 1256.0)= 1534.98kN$\\[9pt])",
      R"($N_1=\varphi(f_cA_c+f^,_yA^,_s)=0.5866\times(14.3\times  119657.+360.\times 1256.0)=  1268.96kN$\\[9pt])",
      R"($N_u=0.9[N_1+\varphi(N_2+N_3)]=0.9\times[ 1268.96+0.5866\times(    0.00+    0.00)]= 1142.07kN$\\[9pt])",
  });
}

// The column of a stress level above 0.7 (mu = 0, nothing added): the
// strengthened capacity is the existing one, never below it. 350 x 500, r
// 20, C30 (fc 14.3, fck 20.1), HRB400 A's 1964 (f'y 360, f'yk 400), l0 7000
// (l0/b 20, phi 0.75), mortar M35 25 mm, mesh HRB400 A'se 628, hoops HPB300
// d6 @60, N0k 2500 kN.
//   Ac = 175000 - 0.8584 x 20^2 = 174656.6; A's/Ac = 1.12 % < 3 %: the whole
//   N'1 = 0.9 x 0.75 x (14.3 x 174656.6 + 360 x 1964) = 0.675 x 3204630 = 2163.13 kN
//   N'1k = 0.675 x (20.1 x 174656.6 + 400 x 1964) = 2899.93 kN; beta = 2500/2899.93
//     = 0.862 >= 0.7: mu = 0, N2 = N3 = 0
//   N1 = 0.75 x 3204630 = 2403.47 kN; Nu = 0.9 x [2403.47 + 0.75 x 0] = 2163.13 = N'1
//   (the net area for N1 alone gave 2144.17 against N'1 = 2166.44 on the gross)
TEST(Type803, NothingAddedGivesTheExistingCapacityBack) {
  Session s;
  s.open(803);
  s.set(1029, "F3").set(1059, 350).set(1086, 500).set(1089, 25).set(1120, 20);
  s.choose(1035, 14).choose(1036, 2).choose(1040, 4).choose(1051, 4).choose(1052, 2);
  s.choose(1054, 1).set(1090, 60).set(1042, 7000);
  s.set(1007, 1964.0).set(1017, 628.0).set(1015, 2500.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(result_file(803)), {
      " Ac=b×h-(4-π)r^2=350×500-(4-π)× 20^2=    174657.mm^2",
      " N\"1k=0.9φ(Fck×Ac+F\"yk×A\"s)= 2899.93kN",
      " 柱第一次受力的应力水平指标β=N0k/N\"1k=  2500.00/  2899.93=0.862",
      " 因β≥0.7, 加固层材料强度利用系数μ=0",
      " N1=φ(Fc×Ac+F\"y×A\"s)=0.7500×(14.3×  174657.+360.× 1964.0)=  2403.47kN",
      " 原柱N\"1=  2163.13kN,加固后Nu=0.9[N1+φ(N2+N3)]=  2163.13kN",
      " μ=0, 加固层不提高承载力, 加固后Nu=0.9N1=N\"1",
  });
  EXPECT_EQ(r.statuses().back(), "原Nu=2163.1kN,加固后Nu=2163.1kN");
  expect_in_order(s.book("F3", 803), {
      R"(\indent$=0.9\times0.7500\times(14.3\times  174657.+360.\times 1964.0)= 2163.1kN$\\[9pt])",
      R"($N_1=\varphi(f_cA_c+f^,_yA^,_s)=0.7500\times(14.3\times  174657.+360.\times 1964.0)=  2403.47kN$\\[9pt])",
      R"($\mu=0$,\ 加固层不提高承载力,\ 加固后$N_u=0.9N_1=N^,_1$\\[9pt])",
  });
  auto tex = s.typeset("F3", 803);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// 803, a slender square column: the stability factor reduces every share,
// the mortar-and-mesh layer's as the existing column's (as the concrete
// jacket's formula, GB50367-2013 5.3.1, does). 400 x 400, r 25, C25 (fc
// 11.9), HRB335 (f'y 300) A's = 1256, l0 8000; mortar 30 mm of M35 (fmc
// 16.7), mesh bars 400 (f'ye 360) A'se = 628, hoops 6 mm at 50; N0k 400.
//   l0/b = 20: phi = 0.75; Ac = 160000 - 0.8584 x 625 = 159463.5 (A's 0.79 %)
//   N'1 = 0.9 x 0.75 x (11.9 x 159463.5 + 300 x 1256) = 1535.23 kN
//   N1 = 0.75 x (11.9 x 159463.5 + 300 x 1256) = 1705.81 kN
//   N2 = 0.3 x (360 x 628 + 16.7 x (2 x 30 x 800 - 628)) = 305.16 kN
//   l0/(b + 2 tm) = 8000/460 = 17.39 > 14: N3 = 0
//   Nu = 0.9 x [1705.81 + 0.75 x (305.16 + 0)] = 1741.21 kN
//   (1809.87 kN with phi on N1 alone, 4 % more)
TEST(Type803, SlenderColumnPhiOnEveryShare) {
  Session s;
  s.open(803);
  s.set(1029, "Z").set(1059, 400).set(1086, 400).set(1089, 30).set(1120, 25);
  s.choose(1035, 13).choose(1036, 2).choose(1040, 3).choose(1051, 4).choose(1052, 2);
  s.choose(1054, 1).set(1090, 50).set(1042, 8000);
  s.set(1007, 1256.0).set(1017, 628.0).set(1015, 400.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(result_file(803)), {
      " 加固前长细比lo/b=  20.00 稳定系数φ= 0.7500",
      " N1=φ(Fc×Ac+F\"y×A\"s)=0.7500×(11.9×  159464.+300.× 1256.0)=  1705.81kN",
      " N2=k×μ×F\"ye×A\"se+Fmc×[2×tm×(b+h)-A\"se]= 305.16kN",
      " 长细比>14, 不能考虑横向网筋的约束作用, N3=0kN",
      " 稳定系数φ=0.7500<1.0, 加固层承担的N2、N3同样乘以φ",
      " 原柱N\"1=  1535.23kN,加固后Nu=0.9[N1+φ(N2+N3)]=  1741.21kN",
  });
  EXPECT_EQ(r.statuses().back(), "原Nu=1535.2kN,加固后Nu=1741.2kN");
  expect_in_order(s.book("Z", 803), {
      R"(稳定系数$\varphi=0.7500<1.0$,\ 加固层承担的$N_2$、$N_3$同样乘以$\varphi$\\[9pt])",
      R"($N_u=0.9[N_1+\varphi(N_2+N_3)]=0.9\times[ 1705.81+0.7500\times(  305.16+    0.00)]= 1741.21kN$\\[9pt])",
  });
  expect_typesets(s, 803);
}

// 803, circle held at 1.3 N'1: the result file gives the sum under its own
// formula, then the value the cap holds (the book did; the file gave the held
// value under the sum). D 500, C25 (fc 11.9), HRB335 A's 1884 (f'y 300), l0
// 6000 (l0/D 12, phi 0.92), mortar M40 (fmc 19.1) 30 mm, mesh HRB400 A'se 628,
// hoops HRB400 (fyh 360) d8 (50.3) @50, N0k 600 kN.
//   Ac = 0.785 x 500^2 = 196250 (A's 0.96 %: the whole)
//   N'1 = 0.9 x 0.92 x (11.9 x 196250 + 300 x 1884) = 0.828 x 2900575 = 2401.68 kN
//   N1 = 0.92 x 2900575 = 2668.53 kN; mu = 1 (beta 0.185)
//   N2 = 0.3 x [360 x 628 + 19.1 x (3.14 x 500 x 30 - 628)] = 334.11 kN
//   rho_t = 4 x 50.3/(50 x 500) = 0.00805, sigma_r = 0.25 x 2 x 360 x 0.00805 =
//     1.449; N3 = 1.449 x 3.1416 x 500^2 = 1137.76 kN
//   0.9 x [2668.53 + 0.92 x (334.11 + 1137.76)] = 0.9 x 4022.65 = 3620.39 kN
//     > 1.3 N'1 = 1.3 x 2401.68 = 3122.18 kN, taken
TEST(Type803, CapSaidAfterTheSum) {
  Session s;
  s.open(803);
  s.set(1029, "F2").set(1059, 0).set(1086, 500).set(1089, 30).set(1120, 0);
  s.choose(1035, 13).choose(1036, 3).choose(1040, 3).choose(1051, 4).choose(1052, 4);
  s.choose(1054, 3).set(1090, 50).set(1042, 6000);
  s.set(1007, 1884.0).set(1017, 628.0).set(1015, 600.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(result_file(803)), {
      " N1=φ(Fc×Ac+F\"y×A\"s)=0.9200×(11.9×  196250.+300.× 1884.0)=  2668.53kN",
      " N2=k×μ×[F\"ye×A\"se+Fmc×(π×D×tm-A\"se)]=     334.11kN",
      " N3=4μ×σr×A=μ×σr×π×D^2=1.000×1.449×3.1416× 500^2=  1137.76kN",
      " 原柱N\"1=  2401.68kN,加固后Nu=0.9[N1+φ(N2+N3)]=  3620.39kN",
      " Nu>1.3N\"1, 取Nu=1.3N\"1=1.3×  2401.68=  3122.18kN",
  });
  EXPECT_EQ(r.statuses().back(), "原Nu=2401.7kN,加固后Nu=3122.2kN");
}

// 804: the 300 x 400 column (cover 30) wrapped into a circle.
//   Ac = 120000 - 0.8584 x 20^2 = 119656.6 (A's 1.05 %: the whole of it)
//   N'1 = 0.882 x (14.3 x 119656.6 + 360 x 1256) = 0.882 x 2163250 = 1907.99 kN
//   N1 = 0.98 x 2163250 = 2119.99 kN, printed with the bracket phi multiplies
//   R' = 0.5 sqrt((400 - 60)^2 + 300^2) = 226.7; R = 256.7
//   N2 = 0.3 x (216000 + 19.1 x (3.14 x 256.7^2 - 120000 - 600)) = 559.50 kN
//   l0/2R = 5.84 <= 12: rho_t = 2 x 28.3/(50 x 256.7) = 0.004410; sigma_r =
//     0.5 x 2 x 270 x 300 x 0.004410/700 = 0.5102; N3 = 4 x 0.5102 x 120000 = 244.92
//   Nu = 0.9 x [2119.99 + 0.98 x (559.50 + 244.92)] = 0.9 x 2908.32 = 2617.48 kN
//     above 1.3 N'1 = 1.3 x 1907.986 = 2480.38, which is taken: the result file
//     gives the sum under its formula, then the held value.
TEST(Type804, CappedAt13TimesTheExistingColumn) {
  Session s;
  Column x;
  x.code = 804;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(result_file(804)), {
      " 柱截面宽b=  300mm; 截面高h=  400mm; 圆角半径r= 20mm",
      " 加固前长细比lo/b=  10.00 稳定系数φ= 0.9800",
      " Ac=b×h-(4-π)r^2=300×400-(4-π)× 20^2=    119657.mm^2",
      " N1=φ(Fc×Ac+F\"y×A\"s)=0.9800×(14.3×  119657.+360.× 1256.0)=  2119.99kN",
      " 矩形截面外截圆直径D=  453.4mm, 外截圆周长=     1424.mm",
      " N2=k×μ×(F\"ye×A\"se+Fmc×(3.14×R^2-b×h-A\"se))=     559.50kN",
      " 加固后长细比lo/d=   5.84",
      " N3=4μ×σr×A=4×1.000×0.5102× 300× 400=   244.92kN",
      " N1=  2119.99kN, N2=   559.50kN, N3=   244.92kN",
      " 稳定系数φ=0.9800<1.0, 加固层承担的N2、N3同样乘以φ",
      " 原柱N\"1=  1907.99kN,加固后Nu=0.9[N1+φ(N2+N3)]=  2617.48kN",
      " Nu>1.3N\"1, 取Nu=1.3N\"1=1.3×  1907.99=  2480.38kN",
  });
  EXPECT_EQ(r.statuses().back(), "原Nu=1908.0kN,加固后Nu=2480.4kN");
  expect_in_order(s.book("Z", 804), {
      R"($A_c=bh-(4-\pi)r^2=300\times400-(4-\pi)\times 20^2=    119657.mm^2$\\[9pt])",
      R"(柱第一次受力的应力水平指标$\beta=N_{0k}/N^,_{1k}=   500.00/  2564.41=0.195$\\[9pt])",
      R"($R^,=0.5\sqrt{(h-2c)^2+b^2}=0.5\times\sqrt{( 400-2\times 30)^2+ 300^2}=  226.7mm$\\[9pt])",
      R"(方柱或矩形截面柱加固成圆柱后的半径$R=R^,+t_m=  226.7+ 30=  256.7mm$\\[9pt])",
      R"(加固后柱长细比$\frac{l_0}{2R}=\frac{  3000}{2\times 256.7}=   5.8$$\leq 12$,\ 可以考虑横向网筋的约束作用\\[9pt])",
      R"($\rho_t=\frac{2A_{s1}}{S_hR}=\frac{2\times    28.3}{ 50\times  256.7}=0.004410$\\[9pt])",
      R"($N_u=0.9[N_1+\varphi(N_2+N_3)]=0.9\times[ 2119.99+0.9800\times(  559.50+  244.92)]= 2617.48kN$\\[9pt])",
      R"($N_u> 1.3N^,_1$,\ 取$N_u=1.3N^,_1= 2480.38kN$\\[9pt])",
  });
  expect_typesets(s, 804);
}

// 804 with b > h: the longer side b takes the cover and the formula names it
// so, R' = 0.5 sqrt((b - 2c)^2 + h^2) = 0.5 sqrt((400 - 60)^2 + 300^2) = 0.5
// sqrt(115600 + 90000) = 0.5 x 453.4 = 226.7 as for 300 x 400 above (there
// (h - 2c)^2 + b^2); l0 = 8000: l0/2R = 15.6 > 12, N3 = 0.
TEST(Type804, WiderThanHighAndSlender) {
  Session s;
  Column x;
  x.code = 804, x.b = 400, x.h = 300, x.l0 = 8000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(result_file(804)), {
      " 矩形截面外截圆直径D=  453.4mm, 外截圆周长=     1424.mm",
      " 长细比>12, 不能考虑横向网筋的约束作用, N3=0kN",
  });
  expect_in_order(s.book("Z", 804), {
      R"($R^,=0.5\sqrt{(b-2c)^2+h^2}=0.5\times\sqrt{( 400-2\times 30)^2+ 300^2}=  226.7mm$\\[9pt])",
  });
  expect_typesets(s, 804);
}

// The existing column's N'1 and N'1k by GB50010-2010 6.2.15, and its share
// N1 in the strengthened column on the same concrete: above 3 % of bars over
// the section Ac = 120000 - 0.8584 x 20^2 = 119656.6 (3589.7 mm2) the
// concrete is Ac - A's; phi = 0.98, 0.9 phi = 0.882.
//   A's = 4000 (3.34 %): N'1 = 0.882 x [14.3 x (119656.6 - 4000) + 360 x 4000]
//     = 0.882 x 3093889 = 2728.8 kN (2779.3 with the whole concrete);
//     N'1k = 0.882 x [20.1 x 115656.6 + 400 x 4000] = 3461.58 kN;
//     N1 = 0.98 x 3093889 = 3032.01 kN
//   A's = 3500 (2.93 %), the whole: N'1 = 0.882 x (14.3 x 119656.6 + 360 x 3500)
//     = 2620.5 kN; N'1k = 0.882 x (20.1 x 119656.6 + 400 x 3500) = 3356.10 kN
// 804 counts N'1 on the same section.
TEST(Type803, ExistingColumnNetOfBarsAboveThreePerCent) {
  const struct {
    int code;
    double As;
    bool net;
    const char* N1k;     // 803's result line
    const char* status;  // its head, N'1
  } rows[] = {
      {803, 4000.0, true, " N\"1k=0.9φ[Fck×(Ac-A\"s)+F\"yk×A\"s]= 3461.58kN", "原Nu=2728.8kN,"},
      {803, 3500.0, false, " N\"1k=0.9φ(Fck×Ac+F\"yk×A\"s)= 3356.10kN", "原Nu=2620.5kN,"},
      {804, 4000.0, true, nullptr, "原Nu=2728.8kN,"},
      {804, 3500.0, false, nullptr, "原Nu=2620.5kN,"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.code << " A's " << row.As);
    Session s;
    Column x;
    x.code = row.code;
    x.As = row.As;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string out = s.file(result_file(row.code));
    const std::string ratio = " 全部纵筋配筋率ρ=A\"s/Ac=4000.0/119657=3.34% 大于 3%, 截面积扣除钢筋面积再算";
    EXPECT_EQ(out.find("全部纵筋配筋率") != std::string::npos, row.net) << out;
    if (row.net) {
      expect_in_order(out, {ratio});
      expect_in_order(out, {" N1=φ[Fc×(Ac-A\"s)+F\"y×A\"s]=0.9800×[14.3×(  119657.- 4000.0)+360.× 4000.0]=  3032.01kN"});
    }
    if (row.N1k) expect_in_order(out, {row.N1k});
    EXPECT_EQ(r.statuses().back().rfind(row.status, 0), 0u) << r.statuses().back();
    expect_typesets(s, row.code);
  }
}

// 804 at C55 (fc 25.3): psi0 = 2.0 - 0.3 x (55 - 50)/30 = 1.95 (CECS242-2016
// 5.5.2, between C50 and C80), printed to two places. R' = 0.5 sqrt((400 -
// 60)^2 + 300^2) = 0.5 x 453.4 = 226.7, R = 256.7; l0/2R = 5.8 <= 12;
// rho_t = 2 x 28.3/(50 x 256.7) = 0.004410;
//   sigma_r = 1.00 x 1.95 x 270 x 300 x 0.004410/(2 x 700) = 0.4975 N/mm2
//   (printed "2.0", the line's numbers gave 0.5103)
//   N3 = 4 x 0.4975 x 300 x 400 = 238.80 kN.
TEST(Type803, Type804PrintsPsi0BetweenC50AndC80ToTwoPlaces) {
  Session s;
  s.open(804).set(1029, "Z").set(1059, 300).set(1086, 400).set(1089, 30).set(1120, 20).set(1119, 30);
  s.choose(1035, 19).choose(1036, 3).choose(1040, 4).choose(1051, 4).choose(1052, 2);
  s.choose(1054, 1).set(1090, 50).set(1042, 3000);
  s.set(1007, 1256.0).set(1017, 600.0).set(1015, 500.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(result_file(804)), {
      " N3=4μ×σr×A=4×1.000×0.4975× 300× 400=   238.80kN",
  });
  expect_in_order(s.book("Z", 804), {
      R"($\rho_t=\frac{2A_{s1}}{S_hR}=\frac{2\times    28.3}{ 50\times  256.7}=0.004410$\\[9pt])",
      R"(\indent$=\frac{1.00\times1.95\times270.\times 300\times0.004410}{2\times( 300+ 400)}= 0.4975N/mm^2$\\[9pt])",
      R"($N_3=4\mu\sigma_rA=4\times1.000\times 0.4975\times 300\times 400=   238.80kN$\\[9pt])",
  });
  expect_typesets(s, 804);
}

// The 300 x 400 column of both types: the quantities the layer's shares
// substitute are stated before them under the formulas' names, the force
// before strengthening is N_0k in the input and in beta alike:
//   S_h = 50, t_m = 30 (the input's spacing and mortar), k = 0.3, psi_0 =
//   2.00 (C30); phi = 0.9800 (l0/b = 3000/300 = 10); A_s1 = 28.3 mm2 (6 mm);
//   A = b h = 300 x 400 = 120000 mm2 (what N3 = 4 mu sigma_r A takes);
//   beta = 500/2564.41 = 0.195; the result file states F'y 360, fc 14.3 and
//   A's 1256.0 before N1 substitutes them.
TEST(Type803, BothTypesStateWhatTheLayersSharesSubstitute) {
  for (int code : {803, 804}) {
    Session s;
    Column x;
    x.code = code;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string book = s.book("Z", code);
    for (const char* piece :
         {R"(\>钢筋网片的钢筋间距：  \ $S_h= 50mm$\\)", R"(\>聚合物砂浆厚度：  \ $t_m= 30mm$\\)",
          R"(\hspace{2em}3、计算系数$k=0.3$,\ $\psi_0=2.00$\\)",
          R"(原柱长细比$l_0/b=   3000/ 300=  10.0$,\ 稳定系数$\varphi= 0.9800$\\[9pt])",
          R"(柱第一次受力的应力水平指标$\beta=N_{0k}/N^,_{1k}=   500.00/  2564.41=0.195$\\[9pt])",
          R"($A=bh= 300\times 400=   120000mm^2$\\[9pt])"})
      EXPECT_NE(book.find(piece), std::string::npos) << code << ": " << piece;
    EXPECT_NE(book.find(R"(单根箍筋截面积$A_{s1}=)"), std::string::npos) << code;
    EXPECT_NE(s.file(result_file(code)).find(" 钢筋抗压强度设计值 F\"y= 360. N/mm^2; Fc=14.3N/mm^2; A\"s= 1256.0mm^2"),
              std::string::npos)
        << code;
  }
}

// Grade-500 existing bars in the axially compressed column: fy 435, but in
// axial compression f'y = 400 N/mm2 (GB50010-2010 4.2.3); f'yk 500. The
// rectangle of the first case, HRB500 A's = 1256:
//   N'1 = 0.882 x (14.3 x 119656.6 + 400 x 1256) = 0.882 x 2213489 = 1952.30 kN
//     (435 would give 1991.07)
//   N'1k = 0.882 x (20.1 x 119656.6 + 500 x 1256) = 2675.19 kN; beta = 500 /
//     2675.19 = 0.187: mu = 1
//   N1 = 0.98 x 2213489 = 2169.22 kN
//   803: Nu = 0.9 x [2169.22 + 0.98 x (302.02 + 163.15)] = 2362.58 kN
//   804: the layer's shares 559.50 + 244.92 of its circle give 0.9 x (2169.22
//     + 0.98 x 804.42) > 1.3 N'1 = 1.3 x 1952.30 = 2537.99: Nu = 2537.99 kN
//     (the cap from 400 too: 435 gave 2588.39)
TEST(Type803, GradeFiveHundredBarsTakeFourHundredInCompression) {
  const struct {
    int code;
    const char* Nu;
    const char* status;
  } rows[] = {
      {803, " 原柱N\"1=  1952.30kN,加固后Nu=0.9[N1+φ(N2+N3)]=  2362.58kN", "原Nu=1952.3kN,加固后Nu=2362.6kN"},
      {804, " Nu>1.3N\"1, 取Nu=1.3N\"1=1.3×  1952.30=  2537.99kN", "原Nu=1952.3kN,加固后Nu=2538.0kN"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    Session s;
    Column x;
    x.code = row.code, x.bar_item = 5;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(result_file(row.code));
    EXPECT_NE(result.find(" 钢筋抗压强度设计值 F\"y= 400. N/mm^2; Fc=14.3N/mm^2; A\"s= 1256.0mm^2"),
              std::string::npos);
    expect_in_order(result, {
        " N1=φ(Fc×Ac+F\"y×A\"s)=0.9800×(14.3×  119657.+400.× 1256.0)=  2169.22kN",
        row.Nu,
    });
    EXPECT_EQ(r.statuses().back(), row.status);
    const std::string book = s.book("Z", row.code);
    int checked = 0;
    qov::e2e::expect_strengths_kept(book, {"f\"y"}, {.relations = qov::e2e::kSubstituted, .label_holds = true, .checked = &checked});
    EXPECT_GT(checked, 0);
    expect_in_order(book, {
        row.code == 803 ? R"(\>钢筋强度等级：  \ HRB500\\)" : R"(\>纵筋强度等级：  \ HRB500\\)",
        R"(\hspace{2em}1、原钢筋抗压强度$f^,_y=400.N/mm^2$\ 轴心受压构件(GB50010-2010第4.2.3条)\\)",
        R"(\indent$=0.9\times0.9800\times(14.3\times  119657.+400.\times 1256.0)= 1952.3kN$\\[9pt])",
        R"(\indent$=0.9\times0.9800\times(20.1\times  119657.+ 500\times 1256.0)= 2675.19kN$\\[9pt])",
    });
    expect_typesets(s, row.code);
  }
}

// The mesh's longitudinal bars of grade 500 (f'ye 435) in the axial
// capacity are taken at 400 (GB50010-2010 4.2.3), said where f'ye is
// stated. The first case's column (803, rectangle) with them:
//   N2 = 0.3 x (400 x 600 + 19.1 x (2 x 30 x 700 - 600)) = 0.3 x 1030740 = 309.22 kN
//   Nu = 0.9 x [2119.99 + 0.98 x (309.22 + 163.15)] = 2324.62 kN <= 1.3 N'1 = 2480.4
//   (at 435: N2 = 0.3 x 1051740 = 315.52 kN, Nu = 2330.18 kN)
TEST(Type803, GradeFiveHundredMeshTakesFourHundred) {
  Session s;
  Column x;
  x.mesh_item = 5;  // HRB500
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z", 803);
  expect_in_order(book, {
      R"(\hspace{3.5em}钢筋网片的纵筋抗压强度$f^,_{ye}=400.N/mm^2$\ 轴心受压构件(GB50010-2010第4.2.3条)\\)",
      R"($=0.3\times1.000\times(400.\times  600.0+19.1\times[2\times 30\times( 300+ 400)-  600.0])$\\[9pt])",
      R"($N_u=0.9[N_1+\varphi(N_2+N_3)]=0.9\times[ 2119.99+0.9800\times(  309.22+  163.15)]= 2324.62kN$\\[9pt])",
  });
  EXPECT_NE(s.file(result_file(803)).find(" N2=k×μ×F\"ye×A\"se+Fmc×[2×tm×(b+h)-A\"se]= 309.22kN"), std::string::npos);
  int checked = 0;
  qov::e2e::expect_strengths_kept(book, {"f\"ye"}, {.relations = qov::e2e::kSubstituted, .checked = &checked});
  expect_typesets(s, 803);
}

// A corner radius past half the smaller side leaves no rectangle to round:
// 300 x 400 with r 151 (> 150) is stopped before the section's area (it was
// worked as 120000 - 0.8584 x 151^2 = 100427 mm2 of a section that cannot
// be); r 150 is calculated: Ac = 120000 - 0.8584 x 22500 = 100686 mm2.
TEST(Type803, CornerRadiusPastHalfTheSideIsStopped) {
  for (int code : {803, 804}) {
    SCOPED_TRACE(code);
    Session s;
    Column x;
    x.code = code, x.r = 151;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(result_file(code));
    EXPECT_NE(result.find("错误！倒角半径r=151mm大于截面短边的一半，无法计算！"), std::string::npos) << result;
    EXPECT_EQ(result.find("Ac=b×h-(4-π)r^2"), std::string::npos) << result;
  }
  Session s;
  Column x;
  x.r = 150;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_NE(s.file(result_file(803)).find(" Ac=b×h-(4-π)r^2=300×400-(4-π)×150^2=    100686.mm^2"), std::string::npos);
}
