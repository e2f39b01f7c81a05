// Type 401 end to end: design of the steel sections that jacket an axially
// loaded column (GB50367-2013 8.2.1), entered into dialog 132 as a user
// would. Each case compares the result file, the status line and key book
// lines with values worked out by hand; every book is typeset.
//
// Design values: C20 fc 9.6, C30 14.3; HPB300 fy 270, HRB400 360.
#include <gtest/gtest.h>

#include "e2e/printed_lines.h"
#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

const char* const kResult = "粘型钢轴压柱设计.OUT";

Outcome calculate(Session& s, const JacketedColumn& x) {
  s.open(401);
  enter(s, x);
  s.calculate();
  return s.run();
}

}  // namespace

// 500 x 500, C20, 4 x 25 HPB300 (1964), l0 3000, Q235 sections f'a 210,
// alpha_a 0.9, N 3000 kN.
//   l0/b = 6: phi = 1.0; N0 = 0.9 (9.6 x 250000 + 270 x 1964) = 2637.25 kN < N
//   psi_sc = 1.1 (500 <= 600, ratio 1)
//   A'a = (3e6 / 0.9 - 1.1 x 9.6 x 250000 - 270 x 1964) / (0.9 x 210)
//       = (3333333 - 2640000 - 530280) / 189 = 163053 / 189 = 862.7 mm2
TEST(Type401, DesignsTheSectionArea) {
  Session s;
  Outcome r = calculate(s, JacketedColumn{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 非抗震设计",
      " 既有纵向钢筋面积A’s0=  1964.0mm^2",
      " b=  500mm, h=  500mm, 既有混凝土C20; Fy0=270.; F\"a= 210MPa; Lo=   3000mm",
      " 既有纵向钢筋面积A’s0=  1964.0mm^2, 轴心压力N=  3000.00kN",
      " 1、计算原柱承载力",
      // (the existing column's capacity under the names of the lines below:
      // 9.6 x 250000 + 270 x 1964 = 2930280, x 0.9 = 2637.25 kN, named
      // Nu0 apart from the load N)
      " B,H= 500, 500mm; Ac0=  250000.mm^2; Lo=   3000mm;As0=      1964.0 mm^2",
      " Nu0=0.9φ[Fc0×Ac0+Fy0×As0]",
      " 2、计算加固柱所需的型钢截面积",
      " Ac0=  250000. mm^2",
      " L0/b=   6.00; φ= 1.0000",
      " A\"a=[N/(0.9φ)-ψsc×Fc0×Ac0-Fy0×As0]/(αa×Fa)=    862.7mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "型钢A\"a=[N/(0.9φ)-ψscFc0×Ac0-Fy0×As0]/(αaFa)=862.7mm^2");
  expect_in_order(s.book("Z1", 401), {
      R"({粘型钢型法加固轴压柱正截面承载力设计                                  }\\)",
      R"(\hspace{4em}\=\ 型钢抗压强度设计值：\ $f^,_a=210N/mm^2$\\)",
      R"(\>考虑钢构架对混凝土约束作用引入的混凝土承载力提高系数：\ $\psi_{sc}=1.1$\\)",
      R"(\>新增型钢强度利用系数：\ $\alpha_a=0.9$\\)",
      R"(\>轴向压力：\ $N=  3000.00kN$\\)",
      // (the bars' strength under both names the capacity substitutes: 270)
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=270.N/mm^2$,\ $f^,_{y0}=270.N/mm^2$\\)",
      R"($N_{u0}=0.9\varphi(f_{c0}A_{c0}+f^,_{y0}A^,_{s0})$\\[9pt])",
      R"($=0.9\times1.000\times( 9.6\times  250000.+270.\times      1964.0)=    2637.25\ kN$\\[9pt])",
      R"(2、计算加固柱所需的型钢截面积\\[9pt])",
      R"(长细比$l_0/bh_{min}=   3000/ 500.0=   6.0,\ \varphi=1.0000$\\[9pt])",
      R"($=\frac{    3000000./(0.9\times   1.0000)-1.1\times 9.6\times 250000.-270.\times   1964.0}{0.9\times 210}$\\[9pt])",
      R"($=\frac{    3333334.-    2640000.-     530280.}{    189.0}=      862.72mm^2$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("Z1", 401);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// N 2000 kN <= N0 = 2637.25 kN: the existing column suffices and the book
// ends after the verdict.
TEST(Type401, ExistingColumnSuffices) {
  Session s;
  JacketedColumn x;
  x.load = 2000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {" 原柱承载力=     2637.25kN≥N=     2000.00kN,不必加固！"});
  EXPECT_EQ(result.find("\n Ac0="), std::string::npos);  // (no design step)
  EXPECT_EQ(r.statuses().back(), "原柱承载力=2637.25kN≥N=2000.00kN,不必加固！");
  const auto book = qov::e2e::lines_of(s.book("Z1", 401));
  ASSERT_GE(book.size(), 2u);
  EXPECT_EQ(book[book.size() - 2], R"(原柱承载力$=     2637.25kN\geq N=     2000.00kN,$不必加固！\\)");
  auto tex = s.typeset("Z1", 401);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// 400 x 600 (600 <= 600 and 600/400 = 1.5: psi_sc 1.1), C30, HRB400 2000,
// l0 3000, f'a 300, alpha_a 1.0, N 3800 kN.
//   l0/b = 7.5: phi = 1.0; N0 = 0.9 (14.3 x 240000 + 360 x 2000) = 3736.80 kN < N
//   A'a = (3.8e6 / 0.9 - 1.1 x 14.3 x 240000 - 720000) / 300
//       = (4222222 - 3775200 - 720000) / 300 = -909.9 mm2
// No area is needed: the confined column carries N, and the sections are
// set by the detailing rules (not reported as a design area).
TEST(Type401, NoAreaNeededIsNotReportedAsADesign) {
  Session s;
  JacketedColumn x;
  x.b = 400, x.h = 600, x.fcu = 30, x.bar = 400, x.As0p = 2000, x.fa = 300, x.alpha_one = true, x.load = 3800;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " L0/b=   7.50; φ= 1.0000",
      " A\"a=[N/(0.9φ)-ψsc×Fc0×Ac0-Fy0×As0]/(αa×Fa)=   -909.9mm^2",
      " 计算所需型钢截面积A\"a≤0, 按构造配置型钢。",
  });
  EXPECT_EQ(r.statuses().back(), "计算所需型钢截面积A\"a≤0, 按构造配置型钢。");
  expect_in_order(s.book("Z1", 401), {
      R"(\>考虑钢构架对混凝土约束作用引入的混凝土承载力提高系数：\ $\psi_{sc}=1.1$\\)",
      R"(计算所需型钢截面积$A^,_a\leq0$,\ 按构造配置型钢。\\[9pt])",
  });
  auto tex = s.typeset("Z1", 401);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The existing column's share by GB50010-2010 6.2.15 (402's member): above
// 3 % of bars over Ac0 = 250000 the concrete is Ac0 - A's0. N 5000 kN:
//   A's0 8000 (3.20 %): A'a = (5000000/0.9 - 1.1 x 9.6 x 242000 - 270 x
//     8000)/(0.9 x 210) = (5555555.6 - 2555520 - 2160000)/189 = 4444.6 mm2
//     (3997.6 with the whole Ac0; 402 gives 5026.43 kN >= 5000 at 4600)
//   A's0 7000 (2.80 %), unchanged: A'a = (5555555.6 - 2640000 - 1890000)/189
//     = 5426.2 mm2
TEST(Type401, NetOfBarsAboveThreePerCent) {
  const struct {
    double As0;
    bool net;
    const char* status;
  } rows[] = {
      {8000.0, true, "型钢A\"a=[N/(0.9φ)-ψscFc0×(Ac0-As0)-Fy0×As0]/(αaFa)=4444.6mm^2"},
      {7000.0, false, "型钢A\"a=[N/(0.9φ)-ψscFc0×Ac0-Fy0×As0]/(αaFa)=5426.2mm^2"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "A's0 " << row.As0);
    Session s;
    JacketedColumn x;
    x.load = 5000, x.As0p = row.As0;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    const auto at = result.find(" 2、计算加固柱所需的型钢截面积");
    ASSERT_NE(at, std::string::npos) << result;
    EXPECT_EQ(result.find("全部纵筋配筋率", at) != std::string::npos, row.net) << result;
    EXPECT_EQ(r.statuses().back(), row.status);
  }
}

// The column of DesignsTheSectionArea under loads that ask more steel than
// a column of this program holds (its check takes A'a up to 99999.99 mm2):
//   N 20000 kN: A'a = (20e6 / 0.9 - 2640000 - 530280) / 189
//               = (22222222 - 3170280) / 189 = 19051942 / 189 = 100804.0 mm2
//               (100803.9 in the single precision the calculation works in)
//     > 99999.99: the column cannot be strengthened so, nothing proposed;
//   N 19800 kN: (22000000 - 3170280) / 189 = 18829720 / 189 = 99628.1 mm2,
//     answered.
TEST(Type401, SteelBeyondTheLargestColumnIsRefused) {
  {
    Session s;
    JacketedColumn x;
    x.load = 20000.0;
    const Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string why = "所需型钢截面积A\"a=100803.9mm^2＞99999.99mm^2，不能按此加固！";
    expect_in_order(s.file(kResult), {" A\"a=[N/(0.9φ)-ψsc×Fc0×Ac0-Fy0×As0]/(αa×Fa)= 100803.9mm^2", " " + why});
    EXPECT_EQ(qov::e2e::lines_of(s.file(kResult)).back(), " " + why);
    EXPECT_EQ(r.statuses().back(), why);
    expect_in_order(s.book("Z1", 401),
                    {R"(所需型钢截面积$A^,_a=100803.9mm^2>99999.99mm^2$，不能按此加固！\\[9pt])"});
    auto tex = s.typeset("Z1", 401);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
  Session s;
  JacketedColumn x;
  x.load = 19800.0;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "型钢A\"a=[N/(0.9φ)-ψscFc0×Ac0-Fy0×As0]/(αaFa)=99628.1mm^2");
}

// The column of DesignsTheSectionArea with grade-500 bars: in an axially
// compressed column they are taken at f'y0 = 400 (GB50010-2010 4.2.3), as
// the existing column's capacity takes them and the book states:
//   N0 = 0.9 (9.6 x 250000 + 400 x 1964) = 0.9 x 3185600 = 2867.04 kN < N
//   A'a = (3333333 - 2640000 - 400 x 1964) / 189 = (3333333 - 2640000 -
//         785600) / 189 = -92267 / 189 < 0: no area needed (with 435,
//         854340, the column's share was taken 68740 N too large)
TEST(Type401, GradeFiveHundredBarsTakeFourHundredInCompression) {
  Session s;
  JacketedColumn x;
  x.bar = 500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" b=  500mm, h=  500mm, 既有混凝土C20; Fy0=435.; F\"y0=400.; F\"a= 210MPa; Lo=   3000mm"});
  expect_in_order(s.book("Z1", 401), {
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=435.N/mm^2$,\ $f^,_{y0}=400.N/mm^2$\\)",
      R"($=0.9\times1.000\times( 9.6\times  250000.+400.\times      1964.0)=    2867.04\ kN$\\[9pt])",
  });
  int checked = 0;
  EXPECT_TRUE(qov::e2e::book_substitution_faults(s.book("Z1", 401), checked).empty());
}
