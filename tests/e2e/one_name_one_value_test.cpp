// A name means one quantity through a book, and each value a line
// substitutes is stated under the name it uses: members whose books gave one
// symbol two or three values, or substituted a value never stated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;
using qov::e2e::expect_pieces_in_order;

namespace {

// 303 X303A (unbonded strands, two supports in the span, anchorage 307.9 mm
// below the centroid): the supports' camber and the anchorage's are two
// values, and f_p their sum the deflection takes:
//   f_p2 = N e_p (2 l1^2 + 6 l1 l3 + 3 l3^2)/(6 Bp) = 482 236.28 x 392.1 x
//          27.83e6/(6 x 0.75 x 153 755.8e9) = 7.61 mm,
//   f_p1 = N e1 l0^2/(8 Bp) = 482 236.28 x (-307.9) x 6600^2/(8 x 0.75 x
//          153 755.8e9) = -7.01 mm,
//   f_p = 7.61 - 7.01 = 0.59 mm; f = f1 - f_p + f2 = 7.08 - 0.59 + 0.86 = 7.34.
TEST(TieCamber, NamesTheSupportsAndTheAnchoragesCamberApart) {
  Session s;
  const Outcome r = s.run_script(
      "open 303\nset 1029 X303A\nset 1119 250\nset 1123 600\nset 1059 0\nset 1125 0\nset 1091 0\nset 1042 40\n"
      "set 1057 40\nchoose 1035 14\nchoose 1036 4\nset 1007 1256\nset 1015 402\nset 1019 500\nchoose 1037 8\n"
      "set 1021 0.6\nset 1089 100\nchoose 1039 2\nset 1090 6600\nset 1017 120\nset 1043 6\nset 1048 0\n"
      "set 1023 540\nset 1086 5\ncheck 1103 1\nset 1121 0\nset 1120 2200\nset 1122 6800\nset 1052 0.3\n"
      "set 1027 0.004\nset 1026 0.2\ncheck 1060 0\npress 1113");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("X303A", 303);
  expect_pieces_in_order(book, {
      R"($f_{p2}=\frac{N_se_p(2l^2_1+6l_1l_3+3l^2_3)}{6B_p}$)",
      R"(预应力引起的反拱：跨内双支撑点,\ $f_{p2}=     7.61mm$)",
      R"($f_{p1}=\frac{N_se_1l^2_0}{8B_p}=\frac{   482236.28\times(   -307.9)\times 6600^2}{8\times0.75\times       153755.8\times10^9}=    -7.01mm$)",
      R"(预应力引起的反拱$f_p=f_{p2}+f_{p1}=  7.61+( -7.01)=  0.59mm$)",
      R"($f=f_1-f_p+f_2=   7.08-(   0.59)+   0.86=   7.34mm)",
  });
  EXPECT_EQ(book.find("$f_p+f_{p1}"), std::string::npos);
  expect_pieces_in_order(s.file("PC加固受弯梁复核.OUT"), {" 预应力引起的反拱fp=fp2+fp1=  7.61+( -7.01)=  0.59mm",
                                                         " 梁加固后的挠度为：f=f1-fp+f2=   7.08-   0.59+   0.86=   7.34mm"});
}

// 120 X120A (existing circle D1 500 C25 HRB335 As0 2513, ring to D2 700 C30
// HRB400, N 2600, Mm 380, Mn 200): the book names no routine or variable of
// the program, the radius of gyration by its name, and states what it works
// with and judges against.
//   C = 0.86/(rs/r) = 0.86/(210/250) = 0.86/0.840 = 1.024;
//   e_max = M/N = 91.18e6/2 600 000 = 35.07 mm (then e_2max = 35.07 - 20.00);
//   i = D1/4 = 125.0 mm is the circle's radius of gyration (回转半径);
//   e_2 = Mm/N1 = 380.00e3/1275.60 = 297.9 mm (N1 the circle's share);
//   the ring: N2/(0.9 fc A) = 1 324 397/(0.9 x 14.3 x 188 496) = 0.546, judged
//   so (<= 0.9);
//   bars: 10 on the circle about 200 mm apart, 375.8/10 = 37.6 mm2 a bar, the
//   least size 12 mm (113.1): 10 D12 = 1131.0 mm2; the need 375.8 against the
//   target least ratio 0.00 % x 188 496 = 0.0.
TEST(CircularJacket, BookNamesWhatItWorksWith) {
  Session s;
  const Outcome r = s.run_script(
      "open 120\nset 1029 X120A\nset 1042 500\nset 1057 40\nset 1059 4500\nchoose 1035 17\nchoose 1036 3\n"
      "set 1015 2600\nset 1019 380\nset 1021 200\nset 1017 2513\nset 1086 700\nset 1089 40\nchoose 1037 3\n"
      "choose 1039 4\npress 1113");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("X120A", 120);
  expect_pieces_in_order(book, {
      R"(折减系数$C=0.86/(r_{s1}/r_1)=0.86/(   210/   250)=0.86/       0.840= 1.024$)",
      R"($e_{max}=M/N=    91.18\times10^6/    2600000.=    35.07mm$)",
      R"(圆截面回转半径$i=D_1/4=  125.0mm)",
      R"($e_{2max}=e_{max}-e_a=     35.07- 20.00=     15.07mm$)",
      R"($M_{2max}< M$,\ 原柱承担力不足，需要加固！)",
      R"($e_2=M_m/N_1=   380.00\times10^3/  1275.60=    297.9mm$)",
      R"(圆环截面回转半径$i=)",
      R"($N/(0.9f_{c2}A_2)= 1324397./(0.9\times14.3\times  188496.)=0.546$)",
      R"(N/(0.9f_{c2}A_2)\leq0.9$,\ 需考虑二阶效应)",
      R"(试算,\ $\alpha= 0.1000,)",
      R"(纵筋沿圆周间距约200mm,\ 试配10根)",
      R"(每根所需面积$A_{s2}/10=   37.6mm^2$)",
      R"( 配筋结果： 10根，直径D12钢筋，$A_s= 1131.0mm^2,\ \rho_s=0.60\%$)",
      R"($A_{s2}=    375.8mm^2\geq\rho_{min}A_2=\frac{ 0.00}{100}\times  188496.=      0.0mm^2$)",
  });
  for (const char* gone : {"GETRN", "Nbar", "NBAR", "惯性矩", "M_{mmax}", "N_n", R"(\rho>\rho_{min})"})
    EXPECT_EQ(book.find(gone), std::string::npos) << gone;
  EXPECT_TRUE(s.typeset("X120A", 120).ok);
}

// Minor lines of seven members: each value a line substitutes stated, each
// name one value.
//   406 X406A (class A): M_u0E = M_u0/(0.85 gamma_RE) = 235.12/0.6375 =
//     368.82 kN m (M_u is the strengthened capacity below, 333.10); the
//     input's moment named M_0k as the formulas name it.
//   1003 X1003B: the pair's steel capacity V^a = 19 945 N, with the shear
//     50 mm off the pair's centre V^a_e = 19 945/(2 x 0.8333) = 11 967 N.
//   1002 X1002A: edges left 300, right 400, upper 600, lower c_1 200: c_2 =
//     300, the nearer side (psi_s,v = 0.7 + 0.2 x 300/200 = 1.0).
//   201 X201A (C20, HRB335): the section b x h = 450 x 450 as its formulas
//     name it (h_0 is a depth elsewhere); N_uk at f_ck 13.4 and f'_yk 335
//     N/mm2, stated.
//   203 X203A: the replaced column's capacity N_u,zh = 2395.31 kN (N is the
//     load, N_u the existing column's).
//   510 X510B (class B, gamma_Ra 0.80): M_u0 = 397.45 < gamma_Ra M = 0.80 x
//     560 = 448.00 kN m: 需要加固, with the comparison.
//   305 X305A: Delta H = 4500/2 x sqrt(2.2 x 60/206 000) + 6 = 56.95 + 6 =
//     63.0 mm, E_a 206 000 and a_2 6 mm stated.
TEST(MinorLines, StateWhatTheySubstitute) {
  Session s;
  const Outcome r = s.run_script(
      "open 406\nset 1029 X406A\nset 1089 250\nset 1119 600\nset 1042 40\nset 1059 0\nset 1090 0\nset 1057 40\n"
      "choose 1035 18\nchoose 1036 4\nset 1007 1256\nset 1015 402\nset 1017 80\nset 1019 900\nchoose 1037 1\n"
      "set 1021 0\nset 1086 0\nset 1120 4\ncheck 1060 1\nchoose 1040 1\npress 1113\npress 1105\n"
      "open 1003\nset 1122 300\nset 1121 400\nset 1123 200\nset 1042 300\nset 1057 50\nset 1086 150\n"
      "set 1089 160\nchoose 1035 3\nchoose 1036 6\nchoose 1037 2\nchoose 1051 1\nchoose 1052 2\nchoose 1053 1\n"
      "choose 1054 1\nset 1119 0\nset 1007 157\nset 1015 0\nset 1090 20\ncheck 1060 0\nset 1029 X1003B\n"
      "set 1121 250\nset 1089 130\nset 1090 30\ncheck 1060 1\npress 1113\npress 2\n"
      "open 201\nset 1029 X201A\nset 1059 450\nset 1086 450\nchoose 1035 12\nchoose 1040 3\nchoose 1036 4\n"
      "choose 1051 2\nset 1042 4500\nset 1007 1520\nset 1015 2600\npress 1113\npress 1105\n"
      "open 203\nset 1029 X203A\nset 1059 400\nset 1086 500\nset 1089 60\nchoose 1035 12\nchoose 1040 3\n"
      "choose 1036 3\nchoose 1051 2\nset 1042 4200\nset 1007 1256\npress 1113\npress 1105\n"
      "open 510\nset 1029 X510B\nset 1086 400\nset 1089 600\nset 1057 40\nchoose 1035 14\nchoose 1036 4\n"
      "set 1042 4500\nset 1007 1256\nset 1015 900\nset 1017 560\nset 1019 250\nchoose 1051 1\ncheck 1103 1\n"
      "choose 1040 2\npress 1113\npress 2\n"
      "open 305\nset 1029 X305A\nset 1086 400\nset 1089 400\nchoose 1035 13\nchoose 1036 3\nradio 1110\n"
      "choose 1037 1\nchoose 1039 21\nset 1042 4500\nset 1007 1256\nset 1119 60\npress 1113\npress 2\n"
      "open 1002\nset 1029 X1002A\nchoose 1035 3\nchoose 1036 6\nchoose 1037 2\nchoose 1051 2\nchoose 1052 2\n"
      "choose 1053 3\nchoose 1054 1\nset 1042 300\nset 1057 0\nset 1086 150\nset 1089 160\nset 1007 200\n"
      "set 1119 0\nset 1121 400\nset 1122 300\nset 1123 200\npress 1113");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_pieces_in_order(s.book("X406A", 406), {
      R"(加固前原作用弯矩标准值:\ $M_{0k}=    80.00kN\bullet m$)",
      R"(抗震设计时$M_{u0E}=\frac{M_{u0}}{0.85\gamma_{RE}}=\frac{  235.12}{0.85\times0.75}=  368.82kN\bullet m$)"});
  expect_pieces_in_order(s.book("X1003B", 1003), {
      R"($V^a_e=\frac{V^a}{n(0.5+e_v/s_2)}=\frac{   19945.}{2\times 0.833}=   11967.N$)"});
  expect_pieces_in_order(s.book("X1002A", 1002), {
      R"(\>锚栓(群)左、右、上、下边的尺寸:\ 左300mm,\ 右400mm,\ 上600mm,\ 下$c_1=200mm$,\ 取左、右的较小值$c_2=300mm$,\ 较大值$c^,_2=400mm$\\)",
      R"($\psi_{s,v}=0.7+0.2c_2/c_1=0.7+0.2\times 300/ 200=1.000$)"});
  expect_pieces_in_order(s.book("X201A", 201), {R"(柱截面宽度：\ $b= 450mm$)", R"(柱截面高度： \ $h= 450mm$)",
                                                R"(原柱截面积$A_0=     450\times     450=)", R"(其中强度标准值$f_{ck}=13.4N/mm^2,\ f^,_{yk}=335.N/mm^2$\\[9pt])",
                                                R"($N_{u0k}=0.9\varphi_0(f_{ck}A_0+f^,_{yk}A^,_{s0})$\\[9pt])"});
  expect_pieces_in_order(s.book("X203A", 203), {R"($N_{u0}=0.9\varphi_0(f_{c0}A_0)", R"($N_{u,zh}=0.9\varphi()",
                                                R"(置换混凝土柱的轴心受压承载力$N_{u,zh}=  2395.31kN$)"});
  expect_pieces_in_order(s.book("X510B", 510), {
      R"($M_{m0}=M_u=      397.45kN\bullet m$)",
      R"(原柱压弯承载力$M_{u0}=      397.45kN\bullet m<M=      448.00kN\bullet m,$需要加固！\\)",
      R"(二、柱压弯承载力加固设计)"});
  expect_pieces_in_order(s.book("X305A", 305), {R"(其中角钢弹性模量$E_a=206000N/mm^2$,\ 附加量$a_2=6mm$\\[9pt])",
                                                R"($\Delta H=\frac{l_0}{2}\sqrt{\frac{2.2\sigma^,_p}{E_a}}+a_2$)",
                                                R"(}{206000}}+6= 63.0mm$)"});
}

}  // namespace
