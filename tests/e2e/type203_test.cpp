// Type 203 end to end: the axial capacity of a column whose outer concrete is
// replaced to a thickness t (GB50367-2013 6.3.1: Nu = 0.9 phi (fc0 Ac0 +
// alpha_c fc Azh + f'y0 A's0)), dialog 137; no load is compared. Each case
// enters the column, presses "计算" and compares the result file, the status
// line and key book lines with values worked out by hand; every book is
// typeset.
//
// C20 existing (fc0 9.6), C30 replacement (fc 14.3), A's0 1256 HRB335
// (f'y0 300), l0 3000.
#include <gtest/gtest.h>

#include <string>

#include "e2e/axial_column_support.h"
#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::axial;

namespace {

const char* const kResult = "置换法轴压柱复核.OUT";

Outcome calculate(Session& s, const Column& x) {
  enter(s, 203, "Z5", x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z5", 203);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// 300 x 400, t 50, propped (alpha_c 1.0): Azh = 60000, Ac0 = 60000, phi 0.98
//   Nu = 0.9 x 0.98 x (14.3 x 60000 + 9.6 x 60000 + 300 x 1256) / 1000
//      = 0.882 x 1810800 / 1000 = 1597.13 kN
TEST(Type203, CapacityWithTheReplacedBand) {
  Session s;
  Column x;
  x.b = 50, x.ss = 1;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const auto lines = lines_of(s.file(kResult));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], " 既有纵向钢筋面积A’s0=  1256.0, 补配面积A\"s=     0.0mm^2");
  EXPECT_EQ(lines[2], " 既有纵向钢筋面积A’s0=  1256.0mm^2");
  expect_in_order(s.file(kResult), {
      " 2、计算柱加固后的承载力",
      " A0=  120000.; Azh=   60000. mm^2",
      " L0/b=  10.00; φ= 0.9800",
      " Nuzh=0.9φ[Fc0×Ac0+αcFc×Azh+Fy0×As0]=  1597.13kN",
      " 置换混凝土柱的轴心受压承载力Nuzh=  1597.13kN",
  });
  EXPECT_EQ(r.statuses().back(), "置换混凝土柱轴压承载力Nuzh=1597.13kN");
  expect_in_order(s.book("Z5", 203), {
      R"({置换混凝土法轴压柱设计复核                                            }\\)",
      R"(\hspace{4em}\=\ 静压力作用\\)",
      R"($N_{u,zh}=0.9\varphi(f_{c0}A_{c0}+\alpha_cf_cA_{zh}+f^,_{y0}A^,_{s0})$\\[9pt])",
      R"(\indent$=0.9\times0.9800\times( 9.6\times   60000.+1.0\times14.3\times  60000.0+300.\times    1256.)=  1597.13kN$\\[9pt])",
      R"(置换混凝土柱的轴心受压承载力$N_{u,zh}=  1597.13kN$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// A circle D 400, t 50, not propped (0.8): A0 = 0.25 x 3.1416 x 400^2 =
// 125664.0, the one value of the existing column's lines and the band's
// (the existing column's was 125663.7, at 3.1415925 under a "3.1416");
// Azh = 3.1416 x 50 x 350 = 54978,
// The existing column alone at phi 0.9933 as printed (0.99333 worked beside
// a printed 0.993 gave 1415.35 where its numbers give 1414.88):
//   Nu0 = 0.9 x 0.9933 x (9.6 x 125664 + 300 x 1256) / 1000
//       = 0.89397 x 1583174.4 / 1000 = 1415.31 kN
// Ac0 = 125664 - 54978 = 70686; l0/D = 7.5, phi = 0.99333, worked as
// printed (four places, down) 0.9933, 0.9 phi = 0.89397:
//   Nu = 0.89397 x (0.8 x 14.3 x 54978 + 9.6 x 70686 + 376800) / 1000 = 1505.74
TEST(Type203, CircularColumn) {
  Session s;
  Column x;
  x.b1 = 0, x.h1 = 400, x.b = 50, x.ss = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "置换混凝土柱轴压承载力Nuzh=1505.74kN");
  expect_in_order(s.file(kResult), {" B,H=   0, 400mm; A0=  125664.mm^2; Lo=   3000mm;As0=      1256.0 mm^2",
                                     " A0=  125664.; Azh=   54978. mm^2"});
  expect_in_order(s.book("Z5", 203), {
      R"(原柱截面积$A_0=0.25\times3.1416\times    400^2=    125664.0mm^2$\\[9pt])",
      R"(长细比$l_0/D=   3000/ 400=    7.50,\ \varphi_0=0.9933$\\[9pt])",
      R"($=0.9\times0.9933\times( 9.6\times  125664.+300.\times      1256.0)=    1415.31\ kN$\\[9pt])",
      R"(原柱截面积$A_{0}=0.25\times3.1416\times    400^2=    125664.0mm^2$\\[9pt])",
      R"(置换混凝土面积$A_{zh}=\pi t(D_0-t)=   54978.mm^2$\\[9pt])",
      R"(既有混凝土面积$A_{c0}=A_0-A_{zh}=   70686.mm^2$\\[9pt])",
  });
  expect_typesets(s);
}

// GB50010-2010 6.2.15 in 6.3.1: above 3 % of bars over the whole section
// 300 x 400 = 120000 (3600 mm2) the concrete is net of them, taken out of
// the stronger concrete (the lower bound wherever the bars stand). t 50:
// Azh = Ac0 = 60000; phi 0.98, 0.9 phi = 0.882; f'y0 300.
//   A's0 4000 (3.33 %), C30 propped (14.3 > 9.6, out of the band):
//     Nu = 0.882 x [9.6 x 60000 + 14.3 x (60000 - 4000) + 300 x 4000]
//        = 0.882 x 2576800 = 2272.74 kN (2323.19 with the whole band)
//   A's0 4000, C25 not propped (0.8 x 11.9 = 9.52 < 9.6, out of the core):
//     Nu = 0.882 x [9.6 x (60000 - 4000) + 9.52 x 60000 + 1200000]
//        = 0.882 x 2308800 = 2036.36 kN
//   A's0 3500 (2.92 %), C30 propped, unchanged:
//     Nu = 0.882 x (576000 + 858000 + 1050000) = 2190.89 kN
//   t 140, A's0 4000, C25 not propped: the core (300 - 280)(400 - 280) =
//   2400 mm2 cannot hold the bars, they are taken out of the band Azh =
//   120000 - 2400 = 117600 (was 2400 - 4000 = -1600 of net core):
//     Nu = 0.882 x [9.6 x 2400 + 9.52 x (117600 - 4000) + 1200000]
//        = 0.882 x (23040 + 1081472 + 1200000) = 0.882 x 2304512 = 2032.58 kN
TEST(Type203, NetOfBarsAboveThreePerCent) {
  const struct {
    int t, cs, ss;
    double As0;
    const char* ratio;  // nullptr: below 3 %
    const char* Nu;
  } rows[] = {
      {50, 30, 1, 4000.0, " 全部纵筋配筋率ρ=As0/A0=4000.0/120000=3.33% 大于 3%, 截面积扣除钢筋面积再算",
       " Nuzh=0.9φ[Fc0×Ac0+αcFc×(Azh-As0)+Fy0×As0]=  2272.74kN"},
      {50, 25, 0, 4000.0, " 全部纵筋配筋率ρ=As0/A0=4000.0/120000=3.33% 大于 3%, 截面积扣除钢筋面积再算",
       " Nuzh=0.9φ[Fc0×(Ac0-As0)+αcFc×Azh+Fy0×As0]=  2036.36kN"},
      {50, 30, 1, 3500.0, nullptr, " Nuzh=0.9φ[Fc0×Ac0+αcFc×Azh+Fy0×As0]=  2190.89kN"},
      {140, 25, 0, 4000.0, " 全部纵筋配筋率ρ=As0/A0=4000.0/120000=3.33% 大于 3%, 截面积扣除钢筋面积再算",
       " Nuzh=0.9φ[Fc0×Ac0+αcFc×(Azh-As0)+Fy0×As0]=  2032.58kN"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "t " << row.t << " C" << row.cs << " A's0 " << row.As0);
    Session s;
    Column x;
    x.b = row.t, x.cs = row.cs, x.ss = row.ss, x.As0 = row.As0;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    // The existing column's ratio line (COLUMN0) is its own; the band's
    // follows the replaced area.
    const auto band = result.find(" 2、计算柱加固后的承载力");
    ASSERT_NE(band, std::string::npos) << result;
    EXPECT_EQ(result.find("全部纵筋配筋率", band) != std::string::npos, row.ratio != nullptr) << result;
    if (row.ratio) expect_in_order(result.substr(band), {row.ratio});
    expect_in_order(result, {row.Nu});
    // The whole section 300 x 400 = 120000 is A_0 in every line, the
    // existing column's and the ratio's; A_{c0} is the core left,
    // (300 - 100)(400 - 100) = 60000 at t 50.
    if (row.ratio && row.t == 50)
      expect_in_order(s.book("Z5", 203), {
          R"(原柱截面积$A_0=     300\times     400=    120000.0mm^2$\\[9pt])",
          R"($N_{u0}=0.9\varphi_0[f_{c0}(A_0-A^,_{s0})+f^,_{y0}A^,_{s0}]=    2040.60\ kN$\\[9pt])",
          R"(既有混凝土面积$A_{c0}=(b-2t)(h-2t)=   60000.mm^2$\\[9pt])",
          R"(全部纵筋配筋率$\rho=A^,_{s0}/A_0=4000.0/120000=3.33\%>3\%$,\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\[9pt])",
      });
    expect_typesets(s);
  }
}
