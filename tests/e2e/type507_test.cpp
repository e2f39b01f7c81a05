// Type 507 end to end: the axial column confined by fibre sheet (dialog 122,
// GB50367-2013 10.4). Each case enters the column, presses "确定", and
// compares the result file, the status line and key book lines with values
// worked out by hand; every book typesets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "粘纤维轴压柱复核.OUT";

// C30 (fc0 14.3), three layers of 0.167 mm; the rest is each case's.
Outcome calculate(Session& s, const std::string& column) {
  s.open(507).script("set 1029 Z507\nchoose 1035 14\nset 1057 3\nset 1015 0.167\n").script(column).calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z507", 507);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// A circular column D 400, l0 4000 (l0/D = 10.0 <= 12), HRB400 (f'y 360)
// A's0 2000, Ef 230000, an ordinary member (eps_fe 0.0045).
//   Acor = 0.7854 x 400^2 = 125664; rho_s = 2000 / 125664 = 0.0159; kc = 0.95
//   rho_f = 4 x 3 x 0.167 / 400 = 0.501 %
//   sigma_l = 0.5 x 1.00 x 0.95 x 0.00501 x 230000 x 0.0045 = 2.463
//   Nu = 0.9 x [(14.3 + 4 x 2.463) x 125664 + 360 x 2000] / 1000 = 3379.55 kN
TEST(Type507, CircularColumn) {
  Session s;
  Outcome r = calculate(s, "set 1086 0\nset 1089 400\nset 1059 4000\nchoose 1036 4\nset 1007 2000\n"
                           "choose 1037 2\nchoose 1039 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult),
            " 柱截面直径：D= 400mm\n"
            " 钢筋抗压强度设计值 Fy= 360. N/mm^2\n"
            // what the ratios and σl below substitute, each under its name there
            " A\"s= 2000.0mm^2; Ef=  230000N/mm^2, εf= 0.0045, tf=0.167mm, nf= 3; β=1.00\n"
            " 长细比l0/D=   4000/ 400=  10.0\n"
            " Acor=0.25πD^2=0.25π× 400^2=    125664.mm^2\n"
            " ρs=A\"s/(0.25πD^2)= 2000.0/(0.25×3.1416× 400^2)=0.0159\n"
            " kc=0.95\n"
            " ρf=4nf×tf/D=4× 3×0.167/ 400= 0.501%\n"
            " σl=0.5β×kc×ρf×Ef×εf=0.5×1.00×0.950×0.00501×  230000× 0.0045=2.463N/mm^2\n"
            // the bars named as the file's Fy and ρs lines name them:
            // 0.9 × [(14.3 + 4 × 2.463) × 125 664 + 360 × 2 000] = 3 379.53 kN
            // (3 379.55 with σl unrounded)
            " N=0.9[(Fc0+4σl)Acor+F\"y×A\"s]=  3379.55kN\n"
            " ρf= 0.501%, σl=2.463, Nu=  3379.55kN\n");
  EXPECT_EQ(r.statuses().back(), "ρf=0.501%, σl=2.463, Nu=3379.55kN");
  expect_in_order(s.book("Z507", 507), {
      R"(\hspace{4em}\=\ 柱截面直径：\ $D= 400mm$\\)",
      R"(\>纵筋强度等级：  \ HRB400\\)",
      // the bars under the name rho_s and the capacity substitute; the
      // sheet's thickness in mm, its layers a count
      R"(\>纵筋截面面积：\ $A^,_s= 2000.0mm^2$\\)",
      R"(\>纤维复合材单层厚度：\ $t_{f}=  0.167mm$\\)",
      R"(\>纤维复合材层数：\ $n_{f}= 3$\\)",
      R"(\>一般结构构件\\)",
      R"(据《混凝土结构加固设计规范》GB50367-2013第10.4.2条,\ 可进行环向约束加固\\[9pt])",
      // (the bars under the names of the input block, A'_s = 2000 at f'_y = 360)
      R"($N\le 0.9[(f_{c0}+4\sigma_l)A_{cor}+f^,_yA^,_s]$\\[9pt])",
      R"(\indent$=0.9\times[(14.3+4\times 2.463)\times    125664.+360.\times 2000.0]=  3379.55kN$\\[9pt])",
      R"(\end{document})",
  });
  // Every symbol the book and the result file substitute is stated before,
  // under the name the formula uses (A'_s in rho_s; n_f, t_f, beta, E_f,
  // eps_f in rho_f and sigma_l of the result file).
  int checked = 0;
  std::vector<qov::e2e::LineFault> faults = qov::e2e::book_substitution_faults(s.book("Z507", 507), checked);
  for (const auto& f : qov::e2e::result_file_substitution_faults(s.file(kResult), checked)) faults.push_back(f);
  for (const auto& f : faults) ADD_FAILURE() << f.label << ": " << f.what << "\n  " << f.line;
  EXPECT_GT(checked, 0);
  expect_typesets(s);
}

// A 400 x 500 rectangle, r 30, l0 5600 (l0/b = 14.0 on the shorter side),
// HPB300 (f'y 270) A's0 1500, Ef 240000, an important member (eps_fe 0.0035).
//   Acor = 200000 - 0.8584 x 30^2 = 199227; rho_s = 1500 / 200000 = 0.0075
//   kc = 1 - (340^2 + 440^2) / (3 x 199227 x 0.9925) = 1 - 309200 / 593200 = 0.479
//   rho_f = 2 x 3 x 0.167 x 900 / 199227 = 0.453 %
//   sigma_l = 0.5 x 1.00 x 0.479 x 0.00453 x 240000 x 0.0035 = 0.910
//   Nu = 0.9 x [(14.3 + 4 x 0.910) x 199227 + 270 x 1500] / 1000 = 3581.35 kN
TEST(Type507, RectangularColumn) {
  Session s;
  Outcome r = calculate(s, "set 1086 400\nset 1089 500\nset 1042 30\nset 1059 5600\nchoose 1036 2\n"
                           "set 1007 1500\nchoose 1037 1\nchoose 1039 2\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 柱截面宽b=  400mm; 截面高h=  500mm; 圆角半径r= 30mm",
      " 钢筋抗压强度设计值 Fy= 270. N/mm^2",
      " 长细比l0/b=   5600/ 400=  14.0",
      " Acor=b×h-(4-π)r^2=  400×  500-(4-π)× 30^2=    199227.mm^2",
      " ρs=A\"s/(b×h)= 1500.0/( 400× 500)=0.0075",
      " kc=1-[(b-2r)^2+(h-2r)^2]/[3Acor×(1-ρs)]",
      " =1-[( 400-2×30)^2+( 500-2×30)^2]/[3×    199227.×(1-0.0075)]=0.479",
      " ρf=2nf×tf(b+h)/Acor=2× 3×0.167×( 400+ 500)/    199227.= 0.453%",
      " σl=0.5β×kc×ρf×Ef×εf=0.5×1.00×0.479×0.00453×  240000× 0.0035=0.910N/mm^2",
      " ρf= 0.453%, σl=0.910, Nu=  3581.35kN",
  });
  EXPECT_EQ(r.statuses().back(), "ρf=0.453%, σl=0.910, Nu=3581.35kN");
  expect_in_order(s.book("Z507", 507), {
      R"(\>圆角半径：\ $r=  30mm$\\)",
      R"(\>纵筋强度等级：  \ HPB300\\)",
      R"(\>重要结构构件\\)",
      R"($k_c=1-\frac{( 400-2\times30)^2+( 500-2\times30)^2}{3\times    199227.\times(1-0.0075)}=0.479$\\[9pt])",
  });
  expect_typesets(s);
}

namespace {

struct Refusal {
  const char* name;
  const char* column;
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class Type507Refused : public ::testing::TestWithParam<Refusal> {};

}  // namespace

// GB50367-2013 10.4.2 refuses the confinement: the book, the result file and
// the status line say so, and the book typesets. A wide rectangle is judged
// by its long side and the ratio of its sides whichever way it is entered.
TEST_P(Type507Refused, ReasonInResultAndStatus) {
  Session s;
  Outcome r = calculate(s, GetParam().column);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find(" 据《混凝土结构加固设计规范》GB50367-2013第10.4.2条, 不能进行环向约束加固\n"),
            std::string::npos)
      << result;
  EXPECT_EQ(result.find("Nu="), std::string::npos) << result;
  EXPECT_NE(r.statuses().back().find("据《砼加固规范》GB50367-2013第10.4.2条, 不能进行环向约束加固"),
            std::string::npos)
      << r.trace;
  expect_typesets(s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type507Refused,
    ::testing::Values(
        // l0/D = 4840 / 400 = 12.1 > 12
        Refusal{"SlenderCircle", "set 1086 0\nset 1089 400\nset 1059 4840\n"},
        // h/b = 460 / 300 = 1.53 > 1.5
        Refusal{"TallRectangle", "set 1086 300\nset 1089 460\nset 1042 30\nset 1059 3000\n"},
        // h = 650 > 600 with l0/b = 3000 / 500 = 6
        Refusal{"HighRectangle", "set 1086 500\nset 1089 650\nset 1042 50\nset 1059 3000\n"},
        // b = 650 > 600 entered as the width
        Refusal{"WideRectangle", "set 1086 650\nset 1089 500\nset 1042 50\nset 1059 3000\n"},
        // b/h = 460 / 300 = 1.53 > 1.5 entered the other way round
        Refusal{"FlatRectangle", "set 1086 460\nset 1089 300\nset 1042 30\nset 1059 3000\n"}),
    [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

// A corner radius larger than the section leaves no confined core: the
// calculation stops (r 70 > 60 / 2) before the core's area, which would be
//   Acor = 60 x 60 - 0.8584 x 70^2 = 3600 - 4206 < 0
TEST(Type507, CornerRadiusLargerThanTheSection) {
  Session s;
  Outcome r = calculate(s, "set 1086 60\nset 1089 60\nset 1042 70\nset 1059 300\nset 1007 100\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_NE(s.file(kResult).find(" 错误！圆角半径r=70mm大于截面短边的一半，无法计算！"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "错误！圆角半径r=70mm大于截面短边的一半，无法计算！");
  expect_typesets(s);
}

// fcu 80: beta_c = 1 - 0.00667 x 30 = 0.80.
TEST(Type507, HighStrengthConcrete) {
  Session s;
  Outcome r = calculate(s, "choose 1035 24\nset 1086 0\nset 1089 400\nset 1059 4000\nchoose 1036 4\n"
                           "set 1007 2000\nchoose 1037 2\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_NE(s.file(kResult).find("=0.5×0.80×0.950×"), std::string::npos) << s.file(kResult);
}

// A slenderness just above its limit is printed to the places that show it:
// l0/D = 4812/400 = 12.03 > 12 (at one place "12.0", which is not above 12).
TEST(Type507, SlendernessJustAboveTheLimitShowsWhy) {
  Session s;
  Outcome r = calculate(s, "set 1086 0\nset 1089 400\nset 1059 4812\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" 长细比l0/D=   4812/ 400=  12.03"});
  expect_in_order(s.book("Z507", 507), {R"(长细比$l_0/D=   4812/ 400=  12.03$\\[9pt])"});
}

// A 400 x 500 rectangle rounded to r 201 > 400 / 2: b - 2r < 0, no section
// to round; 507 stops before its slenderness, where r = 200 still checks
// (A_cor = 200000 - (4 - pi) x 200^2 = 165664 mm2).
TEST(Type507, CornerRadiusPastHalfTheSideIsStopped) {
  const char* const rect = "set 1086 400\nset 1089 500\nset 1059 5600\nchoose 1036 2\nset 1007 1500\nchoose 1037 1\nchoose 1039 2\n";
  Session s;
  Outcome r = calculate(s, std::string(rect) + "set 1042 201\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find("错误！圆角半径r=201mm大于截面短边的一半，无法计算！"), std::string::npos) << result;
  EXPECT_EQ(result.find("Acor"), std::string::npos) << result;
  Session ok;
  r = calculate(ok, std::string(rect) + "set 1042 200\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_NE(ok.file(kResult).find("(4-π)×200^2=    165664.mm^2"), std::string::npos) << ok.file(kResult);
}
