// A factor worked out from others and multiplied into a force, or set in a
// difference that cancels, is printed to the places it is worked with
// (basis::Ffactor: four significant digits, six for rho_te and sigma_sq in
// psi), so that a line's own numbers give the value it prints. The members
// are those on which the lines missed; each line worked by hand below (the
// old print in brackets).
//
// 803, 274 x 259 C25 with mortar M55 27 mm, the hoops' ratio and mu:
//   mu = 2 (0.7 - beta) = 0.3719 ("0.372"), sigma_r 0.6745 ("0.675", from
//   Ke 0.5670 and rho_t 0.009067, "0.57" and "0.0091");
//   N3 = 4 x 0.3719 x 0.6745 x 274 x 259 = 1.00338 x 70966 = 71206 N = 71.21 kN
//   from the printed factors; 71.20 printed, mu worked as 0.371858 (beta =
//   590.58 / 1148.83 = 0.514071, N'1k by phi 0.8991 as printed, l0/b
//   14.83): 4 x 0.371858 x 0.6745 x 70966 = 71198 N.
// 806, 423 x 465: Ke = 89205 / (196201 - 2158) = 0.4597, rho_t = 2 x 28.3 x
//   888 / (300 x 423 x 465) = 0.0008518 ("0.46", "0.0009": their numbers gave
//   0.0710 against the 0.067 printed);
//   sigma_r = 0.4597 x 2.00 x 360 x 423 x 0.0008518 / (2 x 888) = 0.06715;
//   N3 = 4 x 1.000 x 0.06715 x 423 x 465 = 52832 N = 52.83 kN.
// 805, 437 x 543, the perpendicular check: sigma_r 0.01041 ("0.010", 4 %):
//   N3 = 4 x 1.000 x 0.01041 x 437 x 543 = 9881 N = 9.88 kN.
// 807, the shear of the layer: gamma = 1 - 0.3 x 400 / 513.19 = 0.7662,
//   lambda 1.327, xi = 1.327 / 1.5 = 0.8850 ("0.766", "1.33", "0.88": the
//   numbers gave 163.44 against 164.34):
//   0.5 x 0.7662 x 2.1 / 2.327 x 1.80 x 25 x 600 = 9335 (9333 printed),
//   0.9 x 0.7662 x 0.8850 x 360 x 66.4 / 80 x 600 = 109410 (109401);
//   Vcm = (9333 + 109401) / 0.7225 = 164.34 kN.
// 809, the increment of a beam: rho_te = 1416.5 / (0.5 x 330 x 499) =
//   0.0172042, sigma_sq = 40.52e6 / (0.87 x 469 x 1416.5) = 70.1064:
//   psi = 1.1 - 0.65 x 2.01 / (0.0172042 x 70.1064) = 1.1 - 1.3065 / 1.20613 =
//   0.0168 (with "0.0172 x 70.1" the numbers gave 0.0164), held at 0.2.
// 605, the strengthened beam: rho'/rho = 0.002897 / 0.01145 = 0.2530
//   ("0.0029/0.0114" gave 0.2544), theta = 1.6 + 0.4 x (1 - 0.2530) = 1.899.
// 904, a class B joint's stirrups: psi_c = 1.12462 ("1.125": 0.0004 x 201996
//   moved the numerator by 120 N of about 5 100, and its numbers gave 0.0488):
//   (0.85 x 703640 - 1.12462 x 201996 - 242104 - 0.5 x 247423)
//     / (0.5 x 360 x (616 - 43)) = (598094 - 227168.7 - 242104 - 123711.5)
//     / 103140 = 5109.8 / 103140 = 0.0495 -> 0.050 mm2/mm.
// 501, 250 x 634 C30 with A's 975 and M 320.1: x = h [1 - sqrt(1 - q)],
//   q = 2 (320.10e6 + 360 x 1380 x 43 - 360 x 975 x (634 - 41)) / (14.3 x 250
//   x 634^2) = 2 x 133319400 / 1436992700 = 0.185553, sqrt(0.814447) =
//   0.902467: x = 634 x (1 - 0.9025) = 61.8 mm ("0.902" gave 62.13).
// 502, 254 x 631 C30, As 1365.7, Mi 76.5: C = fy As (0.0033 + eps_i) - 0.8 x
//   0.0033 fc b h, the difference of 1745 N and 6050.66 N: with eps_i =
//   0.00025, 491652 x 0.00355 - 6050.66 = -4305.3 (-4303.02 printed, eps_i
//   0.000255); "0.0003" gave -4280.72.
// 511, a 250 x 640 column (a 40) at e0 300: ea = 640 / 30 = 21.333, e = 321.333
//   + 320 - 40 = 601.333 against h0 600: B = 1.00 x 8.64 x 250 x (601.333 -
//   600) = 2160 x 1.3334 = 2880.1 ("601.3" would give 2808).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "shell/types.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

TEST(FactorsAsWorked, LinesPrintTheFactorsToThePlacesTheyAreWorkedWith) {
  const struct {
    int code;
    const char* script;
    std::vector<std::string> result, book;
  } cases[] = {
      {803,
       "choose 1035 13\nchoose 1040 3\nchoose 1036 3\nchoose 1051 4\nchoose 1052 2\nchoose 1054 2\nset 1059 274\n"
       "set 1086 259\nset 1089 27\nset 1120 27\nset 1042 3842\nset 1007 731.5\nset 1015 590.58\nset 1017 445.4\n"
       "set 1090 55",
       {" N3=4μσr×A=4×0.3719×0.6745× 274× 259=    71.20kN"},
       {R"($\rho_t=\frac{2A_{s1}}{S_hbh}(b+h)=\frac{2\times   33.2}{ 55\times 274\times 259}( 274+ 259)=0.009067$\\[9pt])",
        R"($N_3=4\mu\sigma_rA=4\times0.3719\times 0.6745\times 274\times 259=    71.20kN$\\[9pt])"}},
      {806,
       "set 1119 423\nset 1090 465\nset 1057 43\nset 1086 24\nchoose 1035 14\nchoose 1036 4\nchoose 1037 4\n"
       "set 1089 28\nset 1007 1079\nset 1042 4373\nset 1015 400\nset 1017 400\nset 1021 1\nset 1019 505.6\n"
       "choose 1051 1\nset 1059 300\ncheck 1060 0",
       {},
       {R"($=\frac{1}{2\times( 423+ 465)}\times 0.4597\times2.00\times360.\times 423\times0.0008518=0.06715N/mm^2$\\[9pt])",
        R"($\frac{l_c}{b_{min}+2t_m}=\frac{   4373}{ 479}=   9.1\leq14$,\ $\sigma_r= 0.06715N/mm^2$,\ $N_3=4\mu\sigma_rbh=4\times1.000\times 0.06715\times 423\times 465=    52.83kN$\\[9pt])"}},
      {805,
       "set 1119 437\nset 1090 543\nset 1057 41\nset 1086 25\nchoose 1035 14\nchoose 1036 4\nchoose 1037 4\n"
       "set 1089 30\nset 1007 1189\nset 1042 6203\nset 1015 1933.2\nset 1017 289.98\nset 1021 289.98\n"
       "set 1019 400\ncheck 1060 1\ncheck 1103 0",
       {},
       {R"($\frac{l_c}{b_{min}+2t_m}=\frac{   6203}{ 497}=  12.5\leq14$,\ $\sigma_r= 0.01041N/mm^2$,\ $N_3=4\mu\sigma_rbh=4\times1.000\times 0.01041\times 437\times 543=     9.88kN$\\[9pt])"}},
      {807,
       "choose 1035 13\nchoose 1036 3\nchoose 1039 4\nchoose 1037 4\nchoose 1051 7\nchoose 1053 4\nchoose 1052 2\n"
       "check 1060 1\nchoose 1040 1\nset 1119 350\nset 1090 600\nset 1042 35\nset 1057 25\nset 1086 4\n"
       "set 1089 80\nset 1059 1500\nset 1007 150.00\nset 1015 400.00\nset 1017 0.00",
       {" Vcm=      164.34kN"},
       {R"($\lambda= 1.327,\ \xi=0.8850$\\[9pt])",
        R"(\indent$=\frac{1}{0.7225}(0.5\times0.7662\times\frac{2.1}{ 1.327+1.0}\times1.80\times 25\times 600)$\\[9pt])",
        R"(\indent$+\frac{1}{0.7225}(0.9\times0.7662\times0.8850\times360.\times\frac{   66.4}{ 80}\times 600+0.056\times       0.)$\\[9pt])",
        R"(\indent$= 164.34kN$\\[9pt])"}},
      {809,
       "choose 1035 14\nchoose 1036 4\nchoose 1037 2\nchoose 1039 2\nchoose 1054 2\nset 1090 270\nset 1120 469\n"
       "set 1042 35\nset 1119 0\nset 1057 30\nset 1059 4315\nset 1015 0.0\nset 1017 885.3\nset 1086 9\n"
       "set 1089 8\nset 1007 95.97\nset 1019 136.49",
       {" ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×2.01/(0.0172042× 70.1064)=   0.0168"},
       {R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{2.01}{0.0172042\times 70.1064}=   0.0168$\\[9pt])"}},
      {904,
       "set 1122 372\nset 1123 362\nset 1120 250\nset 1121 655\nset 1057 39\nset 1059 43\nset 1042 0\n"
       "set 1119 546\nset 1090 554\nset 1043 1471\nchoose 1035 8\nchoose 1027 14\nchoose 1052 1\nchoose 1054 3\n"
       "set 1086 4\nchoose 1097 1\nchoose 1062 4\nchoose 1040 2\nset 1046 703.64",
       {},
       {R"($=\frac{0.8500\times  703640.-1.12462\times    201996.-    242104.-0.5\times    247423.}{0.5\times360.\times( 616- 43)}$\\[9pt])",
        R"($=    0.050mm^2/mm$\\[9pt])"}},
      {605,
       "choose 1035 13\nchoose 1036 3\nchoose 1054 4\nchoose 1039 3\nchoose 1037 5\nset 1121 250\nset 1122 600\n"
       "set 1059 600\nset 1123 100\nset 1042 45\nset 1057 35\nset 1007 1520.0\nset 1015 402.0\nset 1086 7200\n"
       "set 1019 0.00\nset 1021 150.00\nset 1089 12\nset 1090 3\nset 1119 60\nset 1120 30",
       {" ρ\"/ρ=0.002897/0.01145= 0.253 θ=1.899"},
       {R"($\theta=1.6+0.4(1-\frac{\rho^,}{\rho})=1.6+0.4(1-\frac{0.002897}{0.01145})=1.899$\\[9pt])"}},
      {501,
       "choose 1035 14\nchoose 1036 4\nchoose 1037 1\nchoose 1052 2\nradio 1111\nradio 1112\ncheck 1060 0\n"
       "choose 1040 3\nset 1042 250\nset 1119 634\nset 1057 43\nset 1059 41\nset 1086 0\nset 1090 0\n"
       "set 1007 1380.0\nset 1015 975.0\nset 1017 0\nset 1019 320.1\nset 1089 1",
       {},
       {R"($= 634\times[1-0.9025]=   61.8mm$\\[9pt])"}},
      {502,
       "choose 1035 14\nchoose 1036 4\nchoose 1037 1\nchoose 1039 1\ncheck 1060 0\nchoose 1040 3\ncheck 1103 0\n"
       "set 1042 254\nset 1119 631\nset 1057 43\nset 1059 0\nset 1086 0\nset 1090 0\nset 1007 1365.7\n"
       "set 1015 0\nset 1017 76.5\nset 1121 212\nset 1021 0.178\nset 1120 755",
       {},
       {R"($=360.\times( 1365.7-    0.0)\times(0.0033+ 0.00025)-0.8\times0.0033\times14.3\times 254\times 631=    -4303.02$\\[9pt])"}},
      {511, "set 1089 640", {}, {R"($B=\alpha_1f_cb(e-h_0)=1.00\times 8.64\times 250\times(  601.333- 600)=      2880.1$\\[9pt])"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const qov::shell::TypeRow* row = qov::shell::find_type(c.code);
    ASSERT_NE(row, nullptr);
    Session s;
    s.open(c.code).set(1029, "Z1").script(c.script).press(row->calc_button);
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(row->result), c.result);
    expect_in_order(s.book("Z1", c.code), c.book);
  }
}
