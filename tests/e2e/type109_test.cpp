// Type 109 end to end: the axial capacity of a column enlarged by a concrete
// jacket with given new bars A's (GB50367-2013 5.3.1: Nu = 0.9 phi (fc0 Ac0 +
// f'y0 A's0 + 0.8 fc Ac + 0.8 f'y A's)), dialog 137; no load is compared.
// Each case enters the column, presses "计算" and compares the result file,
// the status line and key book lines with values worked out by hand; every
// book is typeset.
//
// Design values: C20 fc 9.6, C30 fc 14.3; HRB335 fy 300, HRB400 fy 360,
// HRB500 435 held at 400 in compression.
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

const char* const kResult = "增截面轴压柱复核.OUT";

Outcome calculate(Session& s, const Column& x) {
  enter(s, 109, "Z2", x);
  s.calculate();
  return s.run();
}

}  // namespace

// 300 x 400 enlarged to 500 x 600, l0 3000 (l0/b = 6, phi 1.0), A's0 1256,
// A's 1256 HRB400:
//   Nu = 0.9 x (300 x 1256 + 9.6 x 120000 + 0.8 x 14.3 x 180000 + 0.8 x 360 x
//   1256) / 1000 = 0.9 x (376800 + 1152000 + 2059200 + 361728) / 1000 = 3554.755
//   (3554.76: the capacity is formed in double precision)
TEST(Type109, CapacityOfTheEnlargedColumn) {
  Session s;
  Column x;
  x.N = 1256;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const auto lines = lines_of(s.file(kResult));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], " 既有纵向钢筋面积A’s0=  1256.0, 补配面积A\"s=  1256.0mm^2");
  expect_in_order(s.file(kResult), {
      " 2、计算柱加固后的承载力",
      " Ac0=  120000.; Ac=  180000.; Ac+Ac0=  300000. mm^2",
      " bhmin=  500., L0/bhmin=   6.00; φ= 1.0000",
      " Nu=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=   3554.8kN",
  });
  EXPECT_EQ(lines.back(), " Nu=0.9φ[Fc0×Ac0+Fy0×As0+0.8Fc×Ac+0.8Fy×As]=   3554.8kN");
  EXPECT_EQ(r.statuses().back(), "φ=1.0000; Nu=3554.76kN");
  expect_in_order(s.book("Z2", 109), {
      R"({增大截面法加固轴压柱正截面承载力复核                                  }\\)",
      R"(\>加固补配面积$A^,_s=  1256.0mm^2$\\)",
      R"(\hspace{4em}\=\ 静压力作用\\)",
      R"(2、计算柱加固后的承载力\\[9pt])",
      R"(新增混凝土截面积$A_c=  180000.mm^2$\\[9pt])",
      R"($N_u=0.9\varphi[f_{c0}A_{c0}+f^,_{y0}A^,_{s0}+0.8f_cA_c+0.8f^,_yA^,_s]$\\[9pt])",
      R"(\indent$=0.9\times1.0000[ 9.6\times  120000.+300.\times   1256.0$\\[9pt])",
      R"(\indent$+0.8\times14.3\times  180000.+0.8\times360.\times   1256.0]$\\[9pt])",
      R"(\indent$=     3554.76kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("Z2", 109);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A circle D0 400 enlarged to D 500 with HRB500 new bars (f'y held at 400),
// l0 4000: Ac0 = 125664, Ac = 70686; l0/D = 8, phi = 0.98667, worked as
// printed (four places, down) 0.9866:
//   Nu = 0.9 x 0.9866 x (376800 + 9.6 x 125664 + 0.8 x 14.3 x 70686 + 0.8 x
//   400 x 1256) / 1000 = 0.88794 x 2793742 / 1000 = 2480.68
TEST(Type109, CircularColumnWithHeldBarStrength) {
  Session s;
  Column x;
  x.b1 = 0, x.b = 0, x.h1 = 400, x.h = 500, x.l0 = 4000, x.ss = 500, x.N = 1256;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 既有混凝土C20; 后浇混凝土C30; Fy0=300.; Fy=400.MPa; Lo=   4000mm",
      " D=  500., L0/D=   8.00; φ= 0.9866",
  });
  EXPECT_EQ(r.statuses().back(), "φ=0.9866; Nu=2480.68kN, 新增层厚50mm<60mm不满足构造要求");
  auto tex = s.typeset("Z2", 109);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// GB50010-2010 6.2.15 counts all the longitudinal bars over the whole
// section: above 3 % the concrete is A - A's, A's all the bars, and so each
// concrete less the bars it holds. 300 x 300 of C20 with 804 mm2 (HRB335)
// jacketed to 600 x 600 in C30 with HRB400, l0 4500 (l0/b = 7.5, phi 1.0):
// Ac0 = 90000, A = 360000, Ac = 270000.
//   A's 10500: the new bars alone 2.92 %, all (804 + 10500) / 360000 =
//   3.14 % > 3 %. The whole concrete would give 0.9 x (9.6 x 90000 + 300 x
//   804 + 0.8 x 14.3 x 270000 + 0.8 x 360 x 10500) = 0.9 x 7218000 =
//   6496.20 kN; net of the bars, less 0.9 x (9.6 x 804 + 0.8 x 14.3 x 10500)
//   = 0.9 x 127838.4 = 115.05: Nu = 6381.15 kN (6388.1 were the existing
//   bars left in the existing concrete).
//   A's 10801 (3.22 %): 0.9 x (864000 + 241200 + 3088800 + 3110688) =
//   6574.22, less 0.9 x (7718.4 + 123563.4) = 118.15: Nu = 6456.07 kN.
TEST(Type109, AllTheBarsCountTowardThreePerCent) {
  const struct {
    double Asp;
    const char* ratio;  // the result file's line of the ratio
    const char* Nu;  // kN, to 0.1 in the result file
    const char* status;
  } cases[] = {
      {10500, " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(804.0+10500.0)/(90000+270000)=3.14% 大于 3%, 截面积扣除钢筋面积再算",
       "   6381.1kN", "φ=1.0000; Nu=6381.15kN"},
      {10801, " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(804.0+10801.0)/(90000+270000)=3.22% 大于 3%, 截面积扣除钢筋面积再算",
       "   6456.1kN", "φ=1.0000; Nu=6456.07kN"},
  };
  Session s;
  Column x;
  x.b1 = 300, x.h1 = 300, x.b = 600, x.h = 600, x.l0 = 4500, x.As0 = 804, x.ss = 400;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Asp);
    x.N = c.Asp;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult),
                    {c.ratio, std::string(" Nu=0.9φ[Fc0×(Ac0-As0)+Fy0×As0+0.8Fc×(Ac-As)+0.8Fy×As]=") + c.Nu});
    EXPECT_EQ(r.statuses().back(), c.status);
  }
  expect_in_order(s.book("Z2", 109), {
      R"($N_u=0.9\varphi[f_{c0}(A_{c0}-A^,_{s0})+f^,_{y0}A^,_{s0}+0.8f_c(A_c-A^,_s)+0.8f^,_yA^,_s]$\\[9pt])",
      R"(\indent$=0.9\times1.0000[ 9.6\times(   90000.-    804.0)+300.\times    804.0$\\[9pt])",
      R"(\indent$+0.8\times14.3\times(  270000.-  10801.0)+0.8\times360.\times  10801.0]$\\[9pt])",
      R"(\indent$=     6456.07kN$\\[9pt])",
  });
  auto tex = s.typeset("Z2", 109);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The new bars against the detailing the design 108 holds them to: at least
// four bars of 14 mm, 4 x 0.25 x 14^2 x 3.1416 = 615.8 mm2, and all the bars
// at the least ratio of a column (GB50010-2010 8.5.1, the row of the weaker
// grade, the existing HRB335 beside the new HRB400: 0.60 % of 300000 = 1800
// - 1256 = 544 mm2, so 615.8 governs); all the bars
// at most 5 % of the whole section (9.3.1), 15000 mm2 of it. The capacity is
// printed all the same; the verdict says where the bars break the detailing.
//   A's 300: Nu = 0.9 x (376800 + 1152000 + 2059200 + 0.8 x 360 x 300)
//     = 0.9 x 3674400 = 3306.96 kN; 300 < 615.8
//   A's 15000: (1256 + 15000)/300000 = 5.42 % > 5 % (above 3 %, net concrete):
//     Nu = 0.9 x [9.6 x (120000 - 1256) + 300 x 1256 + 0.8 x 14.3 x (180000 - 15000)
//     + 0.8 x 360 x 15000] = 0.9 x 7724342.4 = 6951.91 kN
//   A's 10000: (1256 + 10000)/300000 = 3.75 %, within 5 % of the whole
//   section (it was 5.56 % of the jacket alone), and A's 615.8 are said nothing of.
TEST(Type109, NewBarsOutsideTheDesignsDetailingAreSaid) {
  const struct {
    double Asp;
    const char* line;
    const char* status;
  } cases[] = {
      {300, " A\"s=  300.0mm^2<615.8mm^2(新增纵筋至少4φ14(GB50367-2013第5.5节), 全部纵筋≥0.0060A(GB50010-2010第8.5.1条)), 不满足构造要求",
       "φ=1.0000; Nu=3306.96kN, A\"s<615.8mm^2不满足构造要求"},
      {15000, " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(1256.0+15000.0)/(120000+180000)=5.42%>5%(GB50010-2010第9.3.1条), 不满足构造要求", "φ=1.0000; Nu=6951.91kN, ρ>5%不满足构造要求"},
      {10000, nullptr, nullptr},
      {615.8, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Asp);
    Session s;
    Column x;
    x.N = c.Asp;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string out = s.file(kResult);
    if (c.line) {
      EXPECT_EQ(lines_of(out).back(), c.line);
      EXPECT_EQ(r.statuses().back(), c.status);
      auto tex = s.typeset("Z2", 109);
      EXPECT_TRUE(tex.ok) << tex.message;
    } else {
      EXPECT_EQ(out.find("构造要求"), std::string::npos);
    }
  }
}

// Given bars that break both rules are said both: existing A's0 = 15000 and
// new A's = 300 in the member above (Ac0 120000, Ac 180000): 300 < 615.8 (the
// four bars of 14 mm; 0.0060 x 300000 = 1800 < 15000, so the ratio asks
// nothing), and (15000 + 300)/300000 = 5.10 % > 5 %. Above 3 %, net concrete:
//   Nu = 0.9 x [9.6 x (120000 - 15000) + 300 x 15000 + 0.8 x 14.3 x (180000 - 300)
//      + 0.8 x 360 x 300] = 0.9 x 7650168 = 6885.15 kN
TEST(Type109, BarsBreakingBothRulesAreSaidBoth) {
  Session s;
  Column x;
  x.As0 = 15000, x.N = 300;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.statuses().back(), "φ=1.0000; Nu=6885.15kN, A\"s<615.8mm^2不满足构造要求, ρ>5%不满足构造要求");
}

// Existing bars of grade 500 in an axially compressed column are taken at
// f'y0 = 400 N/mm2 (fy 435) in the existing column's capacity as in the
// strengthened one's: 300 x 400 of C20 (A_c0 120000) with A's0 1256,
// l0 3000 (l0/b = 10 on the existing column, phi 0.98; 6 on the enlarged
// one, phi 1.0), A's 1256 HRB400:
//   Nu0 = 0.9 x 0.98 x (9.6 x 120000 + 400 x 1256) / 1000
//       = 0.882 x 1654400 / 1000 = 1459.18 kN (435 gave 1497.95)
//   Nu  = 0.9 x (9.6 x 120000 + 400 x 1256 + 0.8 x 14.3 x 180000 + 0.8 x 360
//         x 1256) / 1000 = 0.9 x 4075328 / 1000 = 3667.80 kN
TEST(Type109, ExistingBarsOfGrade500HeldAt400InBothCapacities) {
  Session s;
  Column x;
  x.s0 = 500, x.N = 1256;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z2", 109), {
      R"(\hspace{2em}1、原钢筋抗压强度$f^,_{y0}=400.N/mm^2$\\)",
      R"($=0.9\times0.980\times( 9.6\times  120000.+400.\times      1256.0)=    1459.18\ kN$\\[9pt])",
      R"(\indent$=0.9\times1.0000[ 9.6\times  120000.+400.\times   1256.0$\\[9pt])",
      R"(\indent$=     3667.80kN$\\[9pt])",
  });
  EXPECT_EQ(r.statuses().back(), "φ=1.0000; Nu=3667.80kN");
}
