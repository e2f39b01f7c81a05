// Type 521 end to end: the axial-load ratio of a column lowered by wrapping
// it with fibre sheet (dialog 157, GB50608-2020 5.4.4 and 5.5.3). Each case
// enters the column, presses "确定", and compares the result file, the
// status line and key book lines with values worked out by hand; every book
// typesets.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "粘纤维降柱轴压比.OUT";

// C30 (fck 20.1, fc 14.3); the rest is each case's.
Outcome calculate(Session& s, const std::string& column) {
  s.open(521).script("set 1029 Z521\nchoose 1035 14\n").script(column).calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z521", 521);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// A circle D 500, l0 5000, CFS2500 (ffk 2500, Ef 210000) of 0.167 mm
// indoors, N 3000 kN.
//   l0/D = 10.00; eps_ru,k = 0.5 x 2500 / 210000 = 0.005952; [l0/D] = 12.5 - 375 x 0.005952 = 10.27
//   R = 250; beta_j = 210000 x 0.167 / (20.1 x 250) = 6.979
//   eps_ru = 0.005952 / (1.4 x 1.0) = 0.004252; ks = 1.0
//   fcc = 14.3 + 3.5 x 140.28 x (1 - 6.5 / 6.979) x 0.004252 = 14.44
//   A0 = Ac = 0.7854 x 500^2 = 196350
//   n0 = 3000e3 / (14.3 x 196350) = 1.068; n = 3000e3 / (14.44 x 196350) = 1.058
TEST(Type521, Circle) {
  Session s;
  Outcome r = calculate(s, "set 1042 0\nset 1057 500\nset 1119 5000\nchoose 1037 1\nchoose 1039 1\n"
                           "set 1007 0.167\nset 1015 3000\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult),
            " 碳纤维布高强型:CFS2500, 抗拉强度标准值Ffk=2500.MPa, Ef=210000.MPa\n"
            " 抗震设计\n"
            " 轴向压力N=  3000.00kN\n"
            " 柱截面宽b=    0mm; 截面高h=  500mm\n"
            " 柱长细比, Lo/h=  5000/  500.= 10.00\n"
            " εru,k=0.5Ffk/Ef=0.5× 2500./  210000.= 0.005952\n"
            " 允许的柱长细比, [Lo/h]=12.5-375×εru,k=12.5-375× 0.005952= 10.27\n"
            " L0/h≤[L0/h], 柱长细比≤允许的柱长细比, 可以用此法加固！\n"
            " 几何参数R=h/2=  500/2=  250.mm\n"
            " 约束刚度参数：Tf=0.167mm, Fck= 20.1MPa, βj=Ef×Tf/(Fck×R)=  210000.×0.167/( 20.1× 250.)=    6.979\n"
            " γf=1.4, γe=1.0, εru=εru,k/(γf×γe)= 0.005952/(1.4×1.0)= 0.004252\n"
            " 复材约束混凝土的轴心抗压强度设计值\n"
            " Fcc=14.3+3.5×  210000.× 0.167×( 1.000-6.5/ 6.979)× 0.004252/ 250.=14.4433MPa\n"
            " Fcc≤1.75Fc, 满足GB50608-2020第5.4.4条要求。\n"
            " A0=Ac=πD^2/4=     196350.mm^2\n"
            " 轴压比：加固前n0= 1.068,加固后n= 1.058\n");
  EXPECT_EQ(r.statuses().back(), "轴压比：加固前n0= 1.068,加固后n= 1.058");
  expect_in_order(s.book("Z521", 521), {
      R"(\indent《纤维增强复合材料工程应用技术标准》GB50608-2020②\\)",
      R"(2、加固信息\\)",
      R"(\hspace{4em}\=\ 碳纤维布高强型:CFS2500,\ 抗拉强度标准值$f_{fk}=2500.MPa,\ E_f= 210000.0MPa$\\)",
      R"(\>纤维材料的弹性模量：\ $E_f=  210000.MPa$\\)",
      R"(\>倒角半径：$r_c=  30mm$（圆柱此数无效）\\)",
      R"($\epsilon_{ru}=\frac{\epsilon_{ru,k}}{\gamma_f \gamma_e}=\frac{ 0.005952}{1.4\times1.0}= 0.004252$\\[9pt])",
      R"(应力截面形状系数：$k_{s\sigma }=1.0$\\[9pt])",
      // (the confined area under the name n substitutes: A_c = A_0 =
      // 3.1416 x 500^2/4 = 196350)
      R"($A_0=\pi D^2/4=3.1416\times  500^2/4=     196350.mm^2,\ A_c=A_0=     196350.mm^2$\\[9pt])",
      R"(柱加固后轴压比$n=\frac{N}{f_{cc}A_c}=\frac{  3000.00\times10^3}{14.4433\times  196350.}= 1.06$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// A 400 x 400 rectangle, rc 40, l0 3600, CFS3000 (ffk 3000) of 0.334 mm
// outdoors, N 2500 kN; the faces are built out into arcs.
//   l0/b = 9.00; eps_ru,k = 0.5 x 3000 / 210000 = 0.007143; [l0/b] = 12.5 - 2.679 = 9.82
//   R = 0.5 x sqrt(400^2 + 400^2) = 282.8; beta_j = 210000 x 0.334 / (20.1 x 282.8) = 12.34
//   carbon outdoors: gamma_e = 1.1 (GB50608-2020, the table of every fibre
//   type); eps_ru = 0.007143 / (1.4 x 1.1) = 0.004638
//   ks = (1.25 x 40 / 400 + 40 / 400 + 0.33) x 1 x 1.5590 = 0.865
//   fcc = 14.3 + 3.5 x 247.98 x (0.865 - 6.5 / 12.34) x 0.004638 = 14.3 + 1.36 = 15.66
//   A0 = 160000; Ac = 159095 (the arc-shaped faces of 517's square)
//   n0 = 2500e3 / (14.3 x 160000) = 1.093; n = 2500e3 / (15.66 x 159095) = 1.003
TEST(Type521, Rectangle) {
  Session s;
  Outcome r = calculate(s, "set 1042 400\nset 1057 400\nset 1089 40\nset 1119 3600\nchoose 1037 2\n"
                           "choose 1039 2\nset 1007 0.334\nset 1015 2500\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 截面短边bmin=  400mm",
      " 柱长细比, Lo/bmin=  3600/  400.=  9.00",
      " 允许的柱长细比, [Lo/bmin]=12.5-375×εru,k=12.5-375× 0.007143=  9.82",
      " 几何参数R=0.5√(B×B+H×H)=  282.8mm",
      " 约束刚度参数：Tf=0.334mm, Fck= 20.1MPa, βj=Ef×Tf/(Fck×R)=  210000.×0.334/( 20.1× 282.8)=   12.337",
      " γf=1.4, γe=1.1, εru=εru,k/(γf×γe)= 0.007143/(1.4×1.1)= 0.004638",
      " 应力截面形状系数：Ksσ=  0.865",
      " Fcc=14.3+3.5×  210000.× 0.334×( 0.865-6.5/12.337)× 0.004638/ 282.8=15.6623MPa",
      " 原截面积A0=b×h=  400×  400= 160000.0mm^2",
      " 加固后截面积Ac=A1+2[Ax+Ay-0.297rc×(bx+by+0.594×rc)]= 159095.0mm^2",
      " 轴压比：加固前n0= 1.093,加固后n= 1.003",
  });
  EXPECT_EQ(r.statuses().back(), "轴压比：加固前n0= 1.093,加固后n= 1.003");
  expect_in_order(s.book("Z521", 521), {
      R"(2、加固信息（圆弧化处理矩形截面柱）\\)",
      R"($\epsilon_{ru}=\frac{\epsilon_{ru,k}}{\gamma_f \gamma_e}=\frac{ 0.007143}{1.4\times1.1}= 0.004638$\\[9pt])",
      // (the arcs' rise over their chords stated before k_s_sigma takes it:
      // 1 + 2.5 x 0.05^0.5 = 1.5590)
      R"(截面圆弧化的弧高与弦长之比$r_{cs}=0.05$\\[9pt])",
      R"(周长$u=2(R_y\theta_y+R_x\theta_x)=2\times(  950.0\times 0.3987+  950.0\times 0.3987)=  1515.0mm$\\[9pt])",
  });
  expect_typesets(s);
}

namespace {

struct Case {
  const char* name;
  const char* column;
  const char* result;  // a line of the result file
  const char* status;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Type521Ends : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Type521Ends, ResultAndStatus) {
  const Case& c = GetParam();
  Session s;
  Outcome r = calculate(s, c.column);
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find(std::string(c.result) + "\n"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), c.status);
  expect_typesets(s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type521Ends,
    ::testing::Values(
        // 400 x 400 with l0 5000: l0/b = 12.5 > 9.82 (CFS3000).
        Case{"TooSlender", "set 1042 400\nset 1057 400\nset 1089 40\nset 1119 5000\nchoose 1037 2\n"
                           "set 1007 0.334\nset 1015 2500\n",
             " L0/bmin＞[L0/bmin], 柱长细比＞允许的柱长细比, 不能用此法加固！",
             "柱长细比＞允许的柱长细比, 不能用此法加固！"},
        // tf 0.001: beta_j = 210 / 5025 = 0.0418, fcc = 14.3 + 3.5 x 0.84 x (1 - 155.5) x 0.004252 = 12.37 < fc
        Case{"SheetTooThin", "set 1042 0\nset 1057 500\nset 1119 5000\nchoose 1037 1\nset 1007 0.001\n"
                             "set 1015 3000\n",
             " Fcc＜Fc, 纤维约束太弱，没有效果。", "Fcc＜Fc, 纤维约束太弱，没有效果。"},
        // C15 (fck 10.0, fc 7.2) with 5 mm of CFS2500: fcc far above 1.75 x 7.2 = 12.60
        //   n0 = 1000e3 / (7.2 x 196350) = 0.707; n = 1000e3 / (12.6 x 196350) = 0.404
        Case{"CappedStrength", "choose 1035 3\nset 1042 0\nset 1057 500\nset 1119 5000\nchoose 1037 1\n"
                               "set 1007 5\nset 1015 1000\n",
             " Fcc＞1.75Fc, 按GB50608-2020第5.4.4条取Fcc=1.75Fc=12.60N/mm^2",
             "轴压比：加固前n0= 0.707,加固后n= 0.404"},
        // GFS2500 (Ef 80000) of 1 mm outdoors: eps_ru,k = 0.7 x 2500 / 80000 = 0.021875,
        // [l0/D] = 12.5 - 8.20 = 4.30 >= 2000 / 500; beta_j = 80000 / (20.1 x 250) = 15.92
        //   eps_ru = 0.021875 / (1.4 x 1.4) = 0.011161
        //   fcc = 14.3 + 3.5 x 320 x (1 - 6.5 / 15.92) x 0.011161 = 21.70; n = 3000e3 / (21.70 x 196350) = 0.704
        Case{"GlassOutdoors", "set 1042 0\nset 1057 500\nset 1119 2000\nchoose 1037 6\nchoose 1039 2\n"
                              "set 1007 1\nset 1015 3000\n",
             " εru,k=0.7Ffk/Ef=0.7× 2500./   80000.= 0.021875", "轴压比：加固前n0= 1.068,加固后n= 0.704"}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Glass outdoors: gamma_f gamma_e = 1.4 x 1.4 = 1.96; eps_ru = 0.021875 / 1.96 = 0.011161.
TEST(Type521, GlassOutdoorsDivisor) {
  Session s;
  Outcome r = calculate(s, "set 1042 0\nset 1057 500\nset 1119 2000\nchoose 1037 6\nchoose 1039 2\n"
                           "set 1007 1\nset 1015 3000\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z521", 521), {
      R"($\epsilon_{ru}=\frac{\epsilon_{ru,k}}{\gamma_f \gamma_e}=\frac{ 0.021875}{1.4\times1.4}= 0.011161$\\[9pt])",
  });
}

// Every symbol the wrap's lines substitute is stated before, under the name
// they use: the circle of Circle (D 500, C30: fck 20.1; CFS2500, t_f 0.167,
// carbon indoors gamma_e = 1.0):
//   R = D / 2 = 500 / 2 = 250 (in the result file h / 2, the h it states)
//   beta_j = 210000 x 0.167 / (20.1 x 250) = 6.979, after f_ck = 20.1
//   eps_ru = 0.005952 / (1.4 x 1.0) = 0.004252, after gamma_f = 1.4 and gamma_e = 1.0
TEST(Type521, EverySubstitutedSymbolIsStated) {
  Session s;
  Outcome r = calculate(s, "set 1042 0\nset 1057 500\nset 1119 5000\nchoose 1037 1\nchoose 1039 1\n"
                           "set 1007 0.167\nset 1015 3000\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 碳纤维布高强型:CFS2500, 抗拉强度标准值Ffk=2500.MPa, Ef=210000.MPa",
      " εru,k=0.5Ffk/Ef=0.5× 2500./  210000.= 0.005952",
      " 几何参数R=h/2=  500/2=  250.mm",
      " 约束刚度参数：Tf=0.167mm, Fck= 20.1MPa, βj=Ef×Tf/(Fck×R)=  210000.×0.167/( 20.1× 250.)=    6.979",
  });
  expect_in_order(s.book("Z521", 521), {
      R"(\hspace{4em}\=\ 截面直径：\ $D=h= 500mm$\\)",
      R"(几何参数$R=D/2=  500/2=  250.mm$\\[9pt])",
      R"( 约束刚度参数：$f_{ck}= 20.1N/mm^2$,\ $\beta_j=\frac{E_ft_f}{f_{ck}R}=\frac{  210000.\times0.167}{ 20.1\times 250.}=    6.979$\\[9pt])",
      R"(约束混凝土柱中纤维布环向极限应变设计值$\epsilon_{ru}$,\ $\gamma_f=1.4,\ \gamma_e=1.0$\\[9pt])",
      R"($\epsilon_{ru}=\frac{\epsilon_{ru,k}}{\gamma_f \gamma_e}=\frac{ 0.005952}{1.4\times1.0}= 0.004252$\\[9pt])",
  });
}

// The slenderness limit's strain eps_ru,k = 0.5 ffk/Ef substitutes the
// sheet's modulus in the result file: the product line states it for every
// product, not only for CFS2500. CFS3000 (ffk 3000, Ef 210000): eps_ru,k =
// 0.5 x 3000/210000 = 0.007143, [l0/h] = 12.5 - 375 x 0.007143 = 9.82 <
// 5000/500 = 10.00, not strengthened so.
TEST(Type521, TheSheetsModulusIsStatedBeforeTheStrainTakesIt) {
  Session s;
  Outcome r = calculate(s, "set 1042 0\nset 1057 500\nset 1119 5000\nchoose 1037 2\nchoose 1039 1\n"
                           "set 1007 0.167\nset 1015 2000\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {" 碳纤维布高强型:CFS3000, 抗拉强度标准值Ffk=3000.MPa, Ef=210000.MPa",
                           " εru,k=0.5Ffk/Ef=0.5× 3000./  210000.= 0.007143",
                           " 允许的柱长细比, [Lo/h]=12.5-375×εru,k=12.5-375× 0.007143=  9.82"});
  int checked = 0;
  for (const auto& f : qov::e2e::result_file_substitution_faults(result, checked))
    ADD_FAILURE() << f.what << " | " << f.line;
  expect_typesets(s);
}
