// The HPFL mesh-and-mortar columns (CECS242-2016 5.5): each line's operands
// give its value as printed, and each name one value.
//  - The utilisation mu = 2 (0.7 - beta) (5.5.1) is worked from beta
//    unrounded; beta is printed to the places mu's line needs (within one
//    unit of mu's last place), four significant digits at least.
//  - zeta_c = 0.5 fc b h / N names the strength it substitutes: the older
//    code's f_cm in an A- or B-class appraisal.
//  - sigma_r's coefficient is k_sigma (k is 5.5.2's 0.3 of N_2), the
//    quadratic of the small eccentricity x^2 + p x + q = 0 (b is the width).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;
using qov::e2e::expect_pieces_in_order;

namespace {

// 805 E6: beta = 1500/4120.56 = 0.36403, mu = 2 (0.7 - 0.36403) = 0.6719;
//   from the printed beta 0.3640: 2 x 0.3360 = 0.6720, one unit of mu's last
//   place (from "0.36" it was 0.6800, 1.2 % off).
// 803 E2: beta = 2250/3260.47 = 0.690085, mu = 2 x 0.009915 = 0.01983; from
//   0.69008: 0.01984 (from "0.690": 0.0200, 0.9 % off).
TEST(HpflStressLevel, IsPrintedToThePlacesMuIsWorkedWith) {
  Session s;
  const Outcome r = s.run_script(
      "open 805\nset 1029 E6\nset 1119 400\nset 1090 500\nset 1057 40\nset 1086 25\nchoose 1035 14\n"
      "choose 1036 4\nchoose 1037 4\nset 1089 30\nset 1042 4500\nset 1007 942.5\nset 1015 2600\nset 1017 250\n"
      "set 1021 200\nset 1019 1500\ncheck 1060 1\ncheck 1103 0\npress 1113\npress 1105\n"
      "open 803\nset 1029 E2\nset 1059 400\nset 1086 400\nset 1089 30\nset 1120 25\nchoose 1035 14\n"
      "choose 1036 3\nchoose 1040 4\nchoose 1051 4\nchoose 1052 2\nchoose 1054 3\nset 1090 80\nset 1042 4800\n"
      "set 1007 1520.5\nset 1017 800\nset 1015 2250\npress 1113");
  ASSERT_EQ(r.status, 0) << r.trace;
  // (C30, HRB400: the characteristic strengths N_1k substitutes, stated)
  expect_pieces_in_order(s.book("E6", 805), {R"(其中强度标准值$f_{ck}=20.1N/mm^2,\ f_{yk}=400.N/mm^2$)",
                                             R"($N_{1k}=0.9\phi (f_{ck}A_c+f_{yk}(A^,_s+A_s))$)",
                                             R"($\beta=N_{0k}/N_{1k}=  1500.00/  4120.56= 0.3640$)",
                                             R"($\mu=2(0.7-\beta)= 0.6719$)"});
  expect_pieces_in_order(s.file("HPFL偏压杆件设计.OUT"), {"β=Nok/N1k=  1500.00/  4120.56= 0.3640", "μ= 0.6719"});
  expect_pieces_in_order(s.book("E2", 803), {R"(其中强度标准值$f_{ck}=20.1N/mm^2,\ f^,_{yk}=400.N/mm^2$)",
                                             R"($N^,_{1k}=0.9\varphi(f_{ck}A_c+f^,_{yk}A^,_s)$)",
                                             R"($\beta=N_{0k}/N^,_{1k}=  2250.00/  3260.47=0.69008$)",
                                             R"($\mu=2(0.7-\beta)=0.01983$)"});
  expect_pieces_in_order(s.file("HPFL轴压构件加固.OUT"), {"β=N0k/N\"1k=  2250.00/  3260.47=0.69008", "μ=2(0.7-β)=0.01983"});
}

// 805 R1B (class B, C25: f_cm 13.5, today's f_c 11.9): zeta_c = 0.5 x 13.5 x
//   200 000/1 200 000 = 1.125 (with f_c it would read 0.992).
TEST(HpflZetaC, NamesTheOlderStrengthItTakes) {
  Session s;
  const Outcome r = s.run_script(
      "open 805\nset 1029 R1B\nset 1119 400\nset 1090 500\nset 1057 40\nset 1086 0\nchoose 1035 13\n"
      "choose 1036 3\nchoose 1037 2\nset 1089 30\nset 1042 4000\nset 1007 942\nset 1015 1500\nset 1017 340\n"
      "set 1021 250\nset 1019 800\ncheck 1060 1\ncheck 1103 1\nchoose 1040 2\npress 1113");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_pieces_in_order(s.book("R1B", 805), {R"(1、混凝土弯曲抗压强度$f_{cm}=13.5N/mm^2$)",
                                              R"($\zeta_c=\frac{0.5f_{cm}bh}{N}=\frac{0.5\times13.500\times)",
                                              R"(=     1.125$)"});
  expect_pieces_in_order(s.file("HPFL偏压杆件设计.OUT"), {"ζc=0.5×Fcm×b×h/N=   1.125"});
}

// 805 X805B (450 x 450 C30 class B, f_cm 16.5, small eccentricity):
//   k_sigma = Ke psi0 f'ye/h = 0.4665 x 2.00 x 360/450 = 0.7464 (0.74637 from
//   Ke unrounded); As1/sh = (18.1576 - 16.50)/(4 x 0.4693 x 0.74637) =
//   1.6576/1.40110 = 1.183 mm2/mm;
//   x^2 + p x + q = 0, p = -1689.92, q = 351 300.4: x = 1689.92/2 -
//   sqrt(1689.92^2 - 4 x 351 300.4)/2 = 844.96 - sqrt(1 450 619)/2 = 242.8 mm;
//   the first depth x = N/(alpha1 f_cm b) = 2 080 000/(1.00 x 16.5 x 450) =
//   2 080 000/7425 = 280.13 mm (gamma_Ra N = 0.80 x 2600 = 2080 kN).
TEST(HpflSmallEccentricity, NamesEachQuantityOnce) {
  Session s;
  const Outcome r = s.run_script(
      "open 805\nset 1029 X805B\nset 1119 450\nset 1090 450\nset 1057 40\nset 1086 25\nchoose 1035 14\n"
      "choose 1036 4\nchoose 1037 4\nset 1089 30\nset 1042 4500\nset 1007 1017\nset 1015 2600\nset 1017 320\n"
      "set 1021 250\nset 1019 2000\ncheck 1060 0\ncheck 1103 1\nchoose 1040 2\npress 1113");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("X805B", 805);
  expect_pieces_in_order(book, {
      R"(柱截面受压区高度$x=\frac{N}{\alpha_1f_{cm}b}=\frac{ 2080000.}{        7425.}=   280.13mm$)",
      R"($x^2+px+q=0,\ p=\frac{0.5A_1-h_0A_2}{0.5A_2}=    -1689.92,\ q=-\frac{C+h_0A_1}{0.5A_2}=        351300.4$)",
      R"($x=\frac{-p}{2}-\frac{\sqrt{p^2-4q}}{2}=\frac{     1689.92}{2}-\frac{\sqrt{       1450619.0}}{2}=  242.8mm$)",
      R"($\sigma_r=k_{\sigma}\frac{A_{s1}}{s_h},\ k_{\sigma}=\frac{K_e\psi_0f^,_{ye}}{h}=\frac{ 0.4665\times2.00\times360.}{ 450}= 0.74637$)",
      R"($\frac{A_{s1}}{s_h}=\frac{f_{cc}-f_{cm}}{4\mu k_{\sigma}}=\frac{18.1576-16.50}{4\times0.4693\times 0.74637}= 1.183mm^2/mm$)",
      R"($N_2=k\mu f^,_{ye}(A_{se}+A^,_{se})=0.3\times)",
  });
  for (const char* gone : {"A=N=", "x=A/B", R"(\frac{-b}{2})", R"(4\mu k}=)"})
    EXPECT_EQ(book.find(gone), std::string::npos) << gone;
  EXPECT_TRUE(s.typeset("X805B", 805).ok);
}

}  // namespace
