// A name means one quantity through a book, and each value a line
// substitutes is stated under the name it uses: members whose books gave one
// symbol two or three values, or substituted a value never stated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// Each piece found in the text after the one before it.
void expect_pieces_in_order(const std::string& text, const std::vector<std::string>& pieces) {
  std::size_t at = 0;
  for (const std::string& p : pieces) {
    const std::size_t i = text.find(p, at);
    if (i == std::string::npos) {
      ADD_FAILURE() << "missing (in this order): [" << p << "]\nin:\n" << text;
      return;
    }
    at = i + p.size();
  }
}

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
      R"($f_{p2}=\frac{Ne_p(2l^2_1+6l_1l_3+3l^2_3)}{6B_p}$)",
      R"(预应力引起的反拱：跨内双支撑点,\ $f_{p2}=     7.61mm$)",
      R"($f_{p1}=\frac{Ne_1l^2_0}{8B_p}=\frac{   482236.28\times(   -307.9)\times 6600^2}{8\times0.75\times       153755.8\times10^9}=    -7.01mm$)",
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
      R"(折减系数$C=0.86/(r_s/r)=0.86/(   210/   250)=0.86/       0.840= 1.024$)",
      R"($e_{max}=M/N=    91.18\times10^6/    2600000.=    35.07mm$)",
      R"(圆截面回转半径$i=D_1/4=  125.0mm)",
      R"($e_{2max}=e_{max}-e_a=     35.07- 20.00=     15.07mm$)",
      R"($M_{2max}< M$,\ 原柱承担力不足，需要加固！)",
      R"($e_2=M_m/N_1=   380.00\times10^3/  1275.60=    297.9mm$)",
      R"(圆环截面回转半径$i=)",
      R"($N/(0.9f_cA)= 1324397./(0.9\times14.3\times  188496.)=0.546$)",
      R"(N/(0.9f_cA)\leq0.9$,\ 需考虑二阶效应)",
      R"(试算,\ $\alpha= 0.1000,)",
      R"(纵筋沿圆周间距约200mm,\ 试配10根)",
      R"(每根所需面积$A_{s2}/10=   37.6mm^2$)",
      R"( 配筋结果： 10根，直径D12钢筋，$A_s= 1131.0mm^2,\ \rho_s=0.60\%$)",
      R"($A_{s2}=    375.8mm^2\geq\rho_{min}A_c= 0.00\%\times  188496.=      0.0mm^2$)",
  });
  for (const char* gone : {"GETRN", "Nbar", "NBAR", "惯性矩", "M_{mmax}", "N_n", R"(\rho>\rho_{min})"})
    EXPECT_EQ(book.find(gone), std::string::npos) << gone;
  EXPECT_TRUE(s.typeset("X120A", 120).ok);
}

}  // namespace
