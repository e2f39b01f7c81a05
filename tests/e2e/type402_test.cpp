// Type 402 end to end: capacity of an axially loaded column jacketed by
// bonded steel sections (GB50367-2013 8.2.1), entered into dialog 132 as a
// user would. Each case compares the result file, the status line and key
// book lines with values worked out by hand; every book is typeset.
//
// Design values: C20 fc 9.6; HPB300 fy 270.
#include <gtest/gtest.h>

#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

const char* const kResult = "粘型钢轴压柱复核.OUT";

Outcome calculate(Session& s, const JacketedColumn& x) {
  s.open(402);
  enter(s, x);
  s.calculate();
  return s.run();
}

}  // namespace

// 500 x 500, C20, HPB300 1964, l0 3000, f'a 210, alpha_a 0.9, A'a 4600.
//   phi = 1.0, psi_sc = 1.1
//   Nu = 0.9 (1.1 x 9.6 x 250000 + 270 x 1964 + 0.9 x 210 x 4600) / 1000
//      = 0.9 (2640000 + 530280 + 869400) / 1000 = 3635.71 kN
TEST(Type402, ChecksTheJacketedColumn) {
  Session s;
  JacketedColumn x;
  x.load = 4600;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 非抗震设计",
      " 既有纵向钢筋面积A’s0=  1964.0mm^2, 型钢面积A’a=  4600.0mm^2",
      " 1、计算原柱承载力",
      " 2、计算柱加固后的承载力",
      " Ac0=  250000. mm^2",
      " L0/b=   6.00; φ= 1.0000",
      " Nu=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa]=      3635.7kN",
  });
  EXPECT_EQ(r.statuses().back(), "φ=1.000,Nu=0.9φ[ψscFc0×Ac0+Fy0×As0+αaFa×Aa]=3635.71kN");
  expect_in_order(s.book("Z1", 402), {
      R"({粘型型钢法加固轴压柱正截面承载力复核                                  }\\)",
      R"(\>型钢面积：\ $A^,_a=  4600.0mm^2$\\)",
      R"(2、计算柱加固后的承载力\\[9pt])",
      R"($=0.9\times1.0000\times[1.10\times 9.6\times  250000.+270.\times 1964.0+0.9\times 210\times      4600.0]$\\[9pt])",
      R"(\indent$=     3635.71kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("Z1", 402);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A slender rectangle 400 x 800 (800 > 600: psi_sc 1.0), l0 6000, no
// sections: l0/b = 15, phi = 0.895 (GB50010-2010 table 6.2.15 between 14
// and 16: 0.92, 0.87).
//   Nu = 0.9 x 0.895 x (1.0 x 9.6 x 320000 + 270 x 1964) / 1000
//      = 0.8055 x 3602280 / 1000 = 2901.64 kN
TEST(Type402, SlenderColumnWithoutSections) {
  Session s;
  JacketedColumn x;
  x.b = 400, x.h = 800, x.l0 = 6000, x.load = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " L0/b=  15.00; φ= 0.8950",
      " Nu=0.9φ[ψsc×Fc0×Ac0+Fy0×As0+αa×Fa×Aa]=      2901.6kN",
  });
  EXPECT_EQ(r.statuses().back(), "φ=0.895,Nu=0.9φ[ψscFc0×Ac0+Fy0×As0+αaFa×Aa]=2901.64kN");
  auto tex = s.typeset("Z1", 402);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The existing column's share of 8.2.1 by GB50010-2010 6.2.15: above 3 % of
// bars over Ac0 = 250000 (7500 mm2) its concrete is Ac0 - A's0. A'a 4600,
// 0.9 x 210 x 4600 = 869400 N.
//   A's0 8000 (3.20 %): Nu = 0.9 (1.1 x 9.6 x (250000 - 8000) + 270 x 8000 +
//     869400) = 0.9 x 5584920 = 5026.43 kN (5102.46 with the whole Ac0)
//   A's0 7000 (2.80 %), unchanged: Nu = 0.9 (2640000 + 1890000 + 869400)
//     = 4859.46 kN
TEST(Type402, NetOfBarsAboveThreePerCent) {
  const struct {
    double As0;
    const char* ratio;  // nullptr: below 3 %
    const char* status;
  } rows[] = {
      {8000.0, " 全部纵筋配筋率ρ=As0/Ac0=8000.0/250000=3.20% 大于 3%, 截面积扣除钢筋面积再算",
       "φ=1.000,Nu=0.9φ[ψscFc0×(Ac0-As0)+Fy0×As0+αaFa×Aa]=5026.43kN"},
      {7000.0, nullptr, "φ=1.000,Nu=0.9φ[ψscFc0×Ac0+Fy0×As0+αaFa×Aa]=4859.46kN"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "A's0 " << row.As0);
    Session s;
    JacketedColumn x;
    x.load = 4600, x.As0p = row.As0;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    const auto at = result.find(" 2、计算柱加固后的承载力");
    ASSERT_NE(at, std::string::npos) << result;
    EXPECT_EQ(result.find("全部纵筋配筋率", at) != std::string::npos, row.ratio != nullptr) << result;
    if (row.ratio) expect_in_order(result.substr(at), {row.ratio});
    // The book names the ratio's bars and section as its Nu formula does.
    if (row.ratio)
      expect_in_order(s.book("Z1", 402),
                      {R"(全部纵筋配筋率$\rho=A^,_{s0}/A_{c0}=8000.0/250000=3.20\%>3\%$,\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\[9pt])",
                       R"($N_u=0.9\varphi[\psi_{sc}f_{c0}(A_{c0}-A^,_{s0})+f^,_{y0}A^,_{s0}+\alpha_af^,_aA^,_a]$\\[9pt])"});
    EXPECT_EQ(r.statuses().back(), row.status);
    auto tex = s.typeset("Z1", 402);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}
