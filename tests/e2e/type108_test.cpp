// Type 108 end to end: an axially compressed column enlarged by a concrete
// jacket with new bars on all sides, the new bars designed for N
// (GB50367-2013 5.3.1: N <= 0.9 phi (fc0 Ac0 + f'y0 A's0 + 0.8 fc Ac +
// 0.8 f'y A's)), dialog 137. Each case enters the column, presses "计算" and
// compares the result file, the status line and key book lines with values
// worked out by hand; every book is typeset.
//
// Design values (GB50010-2010 tables 4.1.4, 4.2.3): C20 fc 9.6, C30 fc 14.3;
// HRB335 fy 300, HRB400 fy 360 (both below the 400 N/mm2 cap).
// The column: 300 x 400 enlarged to 500 x 600, l0 3000, A's0 1256 mm2:
//   Ac0 = 120000, A = 300000, Ac = 180000; l0/b = 3000/500 = 6: phi = 1.0
//   existing: l0/b = 10, phi 0.98, Nu0 = 0.9 x 0.98 x (9.6 x 120000 + 300
//   x 1256) / 1000 = 1348.40 kN
//   fc0 Ac0 + f'y0 A's0 + 0.8 fc Ac = 1152000 + 376800 + 2059200 = 3588000
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/axial_column_support.h"
#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::axial;

namespace {

const char* const kResult = "增截面轴压柱设计.OUT";

Outcome calculate(Session& s, const Column& x) {
  enter(s, 108, "Z1", x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z1", 108);
  EXPECT_TRUE(tex.ok) << tex.message;
  // (the net-area A's line ran 19 pt off the page with its numbers after
  // the formula)
  EXPECT_EQ(qov::test::overfull_beyond(tex), "");
}

}  // namespace

// N 5000: Nd = 5e6 / 0.9 = 5555555.6; A's = (5555555.6 - 3588000) / (0.8 x
// 360) = 6831.8; all the bars (1256 + 6831.8) / 300000 = 2.70 % <= 3 %,
// A's/Ac = 3.80 % <= 5 %.
//   bars round 500 x 600: 4 + 4 a side, 12 bars; d = 2 sqrt(6831.8 / (12 x
//   3.1416)) = 26.9 -> 28; As = 12 x 615.75 = 7389.0, the total ratio of
//   all the bars (1256 + 7389.0) / 300000 = 2.88 %
TEST(Type108, DesignsTheNewBars) {
  Session s;
  Column x;
  x.N = 5000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult),
            " 既有纵向钢筋面积A’s0=  1256.0mm^2, 轴心压力N=  5000.00kN\n"
            " 截面尺寸：既有b0= 300, 既有h0= 400, 增大后b= 500, 增大后h= 600mm\n"
            " 既有混凝土C20; 后浇混凝土C30; Fy0=300.; Fy=360.MPa; Lo=   3000mm\n"
            " 1、计算原柱承载力\n"
            " 轴心受压柱承载力复核\n"
            " B,H= 300, 400mm; Ac0=  120000.mm^2; Lo=   3000mm;As0=      1256.0 mm^2\n"
            " C20; Fyk=335. N/mm^2; 配筋率=    1.047%\n"
            " L0/bhmin=   3000/  300.=  10.0, φ0= 0.9800\n"
            " Nu0=0.9φ0[Fc0×Ac0+Fy0×As0]\n"
            "  =0.9×0.980×( 9.6×  120000.+300.×   1256.0)=    1348.40kN\n"
            " Nu0k=0.9φ0[Fck×Ac0+Fyk×As0]\n"
            "  =0.9×0.980×(13.4×  120000.+335.×   1256.0)=    1789.37kN\n"
            " 2、计算加固柱所需的纵筋截面积\n"
            " Ac0=  120000.; Ac=  180000.; Ac+Ac0=  300000. mm^2; N=  5000.00 kN\n"
            " bhmin=  500., L0/bhmin=   6.00; φ= 1.0000\n"
            " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=   6831.8mm^2\n"
            " 可选配12φ28钢筋,取A\"s= 7389.0mm^2, ρ= 2.88%\n");
  EXPECT_EQ(r.statuses().back(), "As=6831.8mm^2");
  expect_in_order(s.book("Z1", 108), {
      R"({增大截面法加固轴压柱正截面承载力设计                                  }\\)",
      R"(\hspace{4em}\=\ 柱截面宽度：\ $b_0= 300mm$\\)",
      R"(\>后配钢筋强度等级：  \ HRB400\\)",
      R"(\hspace{4em}\=\ 轴心压力$N=  5000.00kN$\\)",
      R"(\hspace{3.5em}加固钢筋抗压强度$f^,_y=360.N/mm^2$\\)",
      // The existing column's capacity under the existing names (9.6, 120000,
      // 300 x 1256): f_c, A_c and A'_s are the new concrete's 14.3, 180000
      // and the new bars below.
      R"($N_{u0}=0.9\varphi_0(f_{c0}A_{c0}+f^,_{y0}A^,_{s0})$\\[9pt])",
      R"($=0.9\times0.980\times( 9.6\times  120000.+300.\times      1256.0)=    1348.40\ kN$\\[9pt])",
      R"($N_{u0k}=0.9\varphi_0(f_{ck}A_{c0}+f^,_{yk}A^,_{s0})$\\[9pt])",
      R"(新增混凝土截面积$A_c=     500\times     600-A_{c0}=    300000.0-     120000.=     180000.mm^2$\\[9pt])",
      R"(长细比$l_0/b=   3000/  500.=    6.00,\ \varphi=1.0000$\\[9pt])",
      R"($A^,_s=\frac{\frac{N}{0.9\varphi}-f_{c0}A_{c0}-f^,_{y0}A^,_{s0}-0.8f_cA_c}{0.8f^,_y}$\\[9pt])",
      R"(\indent$=\frac{\frac{    5000000.}{0.9\times1.0000}- 9.6\times 120000.-300.\times      1256.0-0.8\times14.3\times 180000.}{0.8\times360.}$\\[9pt])",
      R"(\indent$=     6831.79mm^2$\\[9pt])",
      R"(可选配12根28mm直径钢筋,取$A^,_s= 7389.0mm^2$\\[9pt])",
      R"(截面总配筋率$\rho=\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\frac{   1256.0+ 7389.0}{  300000.}= 2.88\%$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// N 1000 <= Nu0 = 1348.40: the existing column suffices, nothing is designed.
TEST(Type108, ExistingColumnSuffices) {
  Session s;
  Column x;
  x.N = 1000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 原柱承载力Nu0=     1348.40kN≥N=     1000.00kN,不必加固！");
  EXPECT_EQ(r.statuses().back(), "Nu0=1348.40kN≥N=1000.00kN,不必加固！");
  const std::string book = s.book("Z1", 108);
  expect_in_order(book, {
      R"(原柱承载力$N_{u0}=     1348.40kN\geq N=     1000.00kN,$不必加固！\\)",
      R"(\end{document})",
  });
  EXPECT_EQ(book.find("2、计算加固柱所需的纵筋截面积"), std::string::npos);
  expect_typesets(s);
}

// N 3000: A's = (3333333.3 - 3588000) / 288 = -884.3 < 0: the new concrete
// alone carries N. The least new bars: all the longitudinal bars at least
// 0.60 % of the section (GB50010-2010 8.5.1: existing HRB335 beside new
// HRB400, the weaker grade's row; C30), 0.0060 x 300000 - 1256 = 544.0,
// below four bars of 14 mm (the least new
// column bar of section enlargement): 4 x 0.25 x 14^2 x 3.1416 = 615.8,
// rho = (1256 + 615.8) / 300000 = 0.62 %; the answer is that area, 615.8.
TEST(Type108, NewConcreteAloneTakesFourMinimumBars) {
  Session s;
  Column x;
  x.N = 3000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=   -884.3mm^2",
      " 全部纵筋≥0.60%A(GB50010-2010 8.5.1,原纵筋较弱335MPa级,含原有钢筋): 0.0060A-A\"s0=0.0060×  300000.-1256.0=544.0mm^2",
      " 按4根最小钢筋直径14mm(GB50367-2013第5.5节)确定钢筋截面积, 取A\"s=615.8mm^2",
      " 可选配 4φ14钢筋,取A\"s=  615.8mm^2, ρ= 0.62%",
  });
  EXPECT_EQ(r.statuses().back(), "As=615.8mm^2");
  expect_in_order(s.book("Z1", 108), {
      R"(全部纵向钢筋最小配筋率$0.60\%$(GB50010-2010第8.5.1条,\ 原纵筋较弱335MPa级,\ 计入原有钢筋)：\\[9pt])",
      R"(\indent$0.0060A-A^,_{s0}=0.0060\times  300000.-1256.0=544.0mm^2$\\[9pt])",
      R"(按4根最小钢筋直径14mm(GB50367-2013第5.5节)确定钢筋截面积,\ 取$A^,_s=615.8mm^2$\\[9pt])",
      R"(可选配 4根14mm直径钢筋,取$A^,_s=  615.8mm^2$\\[9pt])",
  });
  expect_typesets(s);
}

// The least of all the longitudinal bars, the existing ones counted
// (GB50010-2010 8.5.1), by the bars' grade and the concrete: 400 x 400
// with 1256 mm2 (C20) jacketed to 600 x 600, l0 3000 (phi 1.0), N 3000;
// Ac0 = 160000, A = 360000, Ac = 200000. Nu0 = 0.9 x 1.0 x (9.6 x 160000 +
// f'y0 x 1256) <= 0.9 x (1536000 + 400 x 1256) = 1834.6 kN < N; the formula
// asks less than nothing (HRB400 both, C30: A's = (3333333.3 - 1536000 -
// 452160 - 2288000) / 288 = -3273.7), so the least area answers; the
// existing bars of the new bars' grade:
//   HRB400, C30: 0.55 %: 0.0055 x 360000 - 1256 = 724.0 > 615.8 (4 of 14);
//   HRB500, C30: 0.50 %: 1800 - 1256 = 544.0 < 615.8: the four bars;
//   HRB400, C60 new concrete: 0.55 + 0.10 = 0.65 %: 2340 - 1256 = 1084.0;
//   HRB335, C30: 0.60 %: 2160 - 1256 = 904.0;
// and existing HRB335 beside new HRB400 (or HRB500): the row of the weaker
// grade, 0.60 %, 904.0 (the new bars' 0.55 % would leave the section
// 0.0055 x 360000 = 1980 < 2160 of its own bars' row).
// Bars by the least area round 600 x 600: 12, d = 2 sqrt(1084.0 / (12 x
// 3.1416)) = 10.7 -> 12, held to 14 mm: As = 12 x 153.94 = 1847.3, rho =
// (1256 + 1847.3) / 360000 = 0.86 %; the four bars: (1256 + 615.8) /
// 360000 = 0.52 %. (It answered 4 bars of 12 mm, 452.4: all the bars 0.47 %.)
TEST(Type108, AllTheBarsReachTheLeastRatioOfAColumn) {
  const struct {
    int s0, ss, cs;
    const char* rule;  // the result file's line of the least ratio
    const char* basis;
    const char* bars;
    const char* status;
  } cases[] = {
      {400, 400, 30,
       " 全部纵筋≥0.55%A(GB50010-2010 8.5.1,新增纵筋400MPa级,含原有钢筋): 0.0055A-A\"s0=0.0055×  360000.-1256.0=724.0mm^2",
       " 按全部纵筋最小配筋率确定钢筋截面积, 取A\"s=724.0mm^2", " 可选配12φ14钢筋,取A\"s= 1847.3mm^2, ρ= 0.86%",
       "As=724.0mm^2"},
      {500, 500, 30,
       " 全部纵筋≥0.50%A(GB50010-2010 8.5.1,新增纵筋500MPa级,含原有钢筋): 0.0050A-A\"s0=0.0050×  360000.-1256.0=544.0mm^2",
       " 按4根最小钢筋直径14mm(GB50367-2013第5.5节)确定钢筋截面积, 取A\"s=615.8mm^2",
       " 可选配 4φ14钢筋,取A\"s=  615.8mm^2, ρ= 0.52%", "As=615.8mm^2"},
      {400, 400, 60,
       " 全部纵筋≥0.65%A(GB50010-2010 8.5.1,新增纵筋400MPa级,C60及以上加0.10%,含原有钢筋): "
       "0.0065A-A\"s0=0.0065×  360000.-1256.0=1084.0mm^2",
       " 按全部纵筋最小配筋率确定钢筋截面积, 取A\"s=1084.0mm^2", " 可选配12φ14钢筋,取A\"s= 1847.3mm^2, ρ= 0.86%",
       "As=1084.0mm^2"},
      {335, 335, 30,
       " 全部纵筋≥0.60%A(GB50010-2010 8.5.1,新增纵筋335MPa级,含原有钢筋): 0.0060A-A\"s0=0.0060×  360000.-1256.0=904.0mm^2",
       " 按全部纵筋最小配筋率确定钢筋截面积, 取A\"s=904.0mm^2", " 可选配12φ14钢筋,取A\"s= 1847.3mm^2, ρ= 0.86%",
       "As=904.0mm^2"},
      {335, 400, 30,
       " 全部纵筋≥0.60%A(GB50010-2010 8.5.1,原纵筋较弱335MPa级,含原有钢筋): 0.0060A-A\"s0=0.0060×  360000.-1256.0=904.0mm^2",
       " 按全部纵筋最小配筋率确定钢筋截面积, 取A\"s=904.0mm^2", " 可选配12φ14钢筋,取A\"s= 1847.3mm^2, ρ= 0.86%",
       "As=904.0mm^2"},
      {335, 500, 30,
       " 全部纵筋≥0.60%A(GB50010-2010 8.5.1,原纵筋较弱335MPa级,含原有钢筋): 0.0060A-A\"s0=0.0060×  360000.-1256.0=904.0mm^2",
       " 按全部纵筋最小配筋率确定钢筋截面积, 取A\"s=904.0mm^2", " 可选配12φ14钢筋,取A\"s= 1847.3mm^2, ρ= 0.86%",
       "As=904.0mm^2"},
  };
  Session s;
  Column x;
  x.b1 = 400, x.h1 = 400, x.b = 600, x.h = 600, x.N = 3000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    x.s0 = c.s0, x.ss = c.ss, x.cs = c.cs;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), {c.rule, c.basis, c.bars});
    EXPECT_EQ(r.statuses().back(), c.status);
  }
  // (the last member, existing HRB335 and new HRB500: its book)
  expect_in_order(s.book("Z1", 108), {
      R"(全部纵向钢筋最小配筋率$0.60\%$(GB50010-2010第8.5.1条,\ 原纵筋较弱335MPa级,\ 计入原有钢筋)：\\[9pt])",
      R"(\indent$0.0060A-A^,_{s0}=0.0060\times  360000.-1256.0=904.0mm^2$\\[9pt])",
      R"(按全部纵筋最小配筋率确定钢筋截面积,\ 取$A^,_s=904.0mm^2$\\[9pt])",
      R"(可选配12根14mm直径钢筋,取$A^,_s= 1847.3mm^2$\\[9pt])",
  });
  expect_typesets(s);
}

// The answer never falls as N grows. N 3240: Nd = 3600000, A's = (3600000 -
// 3588000) / 288 = 41.7 mm2, a few bars' worth below the least four of 14 mm:
// the answer is 615.8 (it was 41.7, less than what N 3000 asked).
// N 3420: Nd = 3800000, A's = 212000 / 288 = 736.1 > 615.8: the formula's
// area, 12 bars round the section at d = 2 sqrt(736.1 / (12 x 3.1416)) = 8.8
// -> 12, held to 14 mm: As = 12 x 153.94 = 1847.3, rho (1256 + 1847.3) /
// 300000 = 1.03 %. At N 3388.8 the formula gives 615.8 itself (Nd =
// 3765336, 177336 / 288): the two answers meet.
TEST(Type108, AnswerIsTheLeastFourBarsUpToTheirArea) {
  Session s;
  Column x;
  x.N = 3240;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=     41.7mm^2",
      " 按4根最小钢筋直径14mm(GB50367-2013第5.5节)确定钢筋截面积, 取A\"s=615.8mm^2",
      " 可选配 4φ14钢筋,取A\"s=  615.8mm^2, ρ= 0.62%",
  });
  EXPECT_EQ(r.statuses().back(), "As=615.8mm^2");
  x.N = 3420;
  r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 可选配12φ14钢筋,取A\"s= 1847.3mm^2, ρ= 1.03%");
  EXPECT_EQ(r.statuses().back(), "As=736.1mm^2");
  EXPECT_EQ(s.file(kResult).find("按4根"), std::string::npos);
  expect_typesets(s);
}

// N 6000: Nd = 6666666.7, A's = 3078666.7 / 288 = 10689.8; all the bars
// (1256 + 10689.8) / 300000 = 3.98 % > 3 % (GB50010-2010 6.2.15): each
// concrete less the bars it holds, A's = (3078666.7 + 9.6 x 1256) / (0.8 x
// (360 - 14.3)) = 3090724.3 / 276.56 = 11175.6. All the bars at most 5 % of
// the section (GB50010-2010 9.3.1): (1256 + 11175.6) / 300000 = 4.14 %, the
// answer (it refused the member at 11175.6 / 180000 = 6.21 % of the new
// concrete alone). 12 bars round 500 x 600, d = 2 sqrt(11175.6 / (12 x
// 3.1416)) = 34.4 -> 36, As = 12 x 1017.88 = 12214.5, rho = (1256 +
// 12214.5) / 300000 = 4.49 %.
TEST(Type108, AboveThreePerCentTheBarsDisplaceNewConcrete) {
  Session s;
  Column x;
  x.N = 6000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(1256.0+10689.8)/(120000+180000)=3.98% 大于 3%, 截面积扣除钢筋面积再算",
      " A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]=  11175.6mm^2",
      " 可选配12φ36钢筋,取A\"s=12214.5mm^2, ρ= 4.49%",
  });
  EXPECT_EQ(s.file(kResult).find("大于 5%"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "As=11175.6mm^2");
  expect_in_order(s.book("Z1", 108), {
      R"(全部纵筋配筋率$\rho=\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\frac{1256.0+10689.8}{120000+180000}=3.98\%>3\%$,\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\[9pt])",
      R"($A^,_s=\frac{\frac{N}{0.9\varphi}-f_{c0}(A_{c0}-A^,_{s0})-f^,_{y0}A^,_{s0}-0.8f_cA_c}{0.8(f^,_y-f_c)}$\\[9pt])",
      R"(\indent$=\frac{\frac{ 6000000.}{0.9\times1.0000}- 9.6\times(  120000.-   1256.0)-300.\times   1256.0-0.8\times14.3\times  180000.}{0.8\times( 360.-14.3)}$\\[9pt])",
      R"(\indent$=  11175.60\ mm^2$\\[9pt])",
      R"(可选配12根36mm直径钢筋,取$A^,_s=12214.5mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// The existing bars count toward the 3 % (GB50010-2010 6.2.15: A's is all
// the longitudinal bars, A the whole section). 300 x 300 of C20 with 804
// mm2 (HRB335) jacketed to 600 x 600 in C30 with HRB400, l0 4500 (l0/b =
// 7.5, phi 1.0), N 6400: Ac0 = 90000, A = 360000, Ac = 270000;
//   fc0 Ac0 + f'y0 A's0 + 0.8 fc Ac = 864000 + 241200 + 3088800 = 4194000
//   Nd = 7111111.1, A's = 2917111.1 / 288 = 10128.9: the new bars alone
//   2.81 %, all the bars (804 + 10128.9) / 360000 = 3.04 % > 3 %: net,
//   A's = (2917111.1 + 9.6 x 804) / 276.56 = 2924829.5 / 276.56 = 10575.75
//   (the whole concrete's 10128.9, 3.04 % all the same, carries as the check
//   takes it 0.9 x [9.6 x (90000 - 804) + 241200 + 0.8 x 14.3 x (270000 -
//   10128.9) + 0.8 x 360 x 10128.9] = 0.9 x 6987530.4 = 6288.8 kN < N)
//   12 bars round 600 x 600, d = 2 sqrt(10575.8 / (12 x 3.1416)) = 33.5 ->
//   36, As = 12214.5, rho = (804 + 12214.5) / 360000 = 3.62 %.
TEST(Type108, TheExistingBarsCountTowardThreePerCent) {
  Session s;
  Column x;
  x.b1 = 300, x.h1 = 300, x.b = 600, x.h = 600, x.l0 = 4500, x.As0 = 804, x.N = 6400;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=  10128.9mm^2",
      " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(804.0+10128.9)/(90000+270000)=3.04% 大于 3%, 截面积扣除钢筋面积再算",
      " A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]=  10575.8mm^2",
      " 可选配12φ36钢筋,取A\"s=12214.5mm^2, ρ= 3.62%",
  });
  EXPECT_EQ(r.statuses().back(), "As=10575.8mm^2");
  expect_typesets(s);
}

// A thicker jacket answers above 3 %: 300 x 400 enlarged to 600 x 700,
// N 8000. A = 420000, Ac = 300000; l0/b = 3000/600 = 5: phi = 1.0.
//   fc0 Ac0 + f'y0 A's0 + 0.8 fc Ac = 1152000 + 376800 + 3432000 = 4960800
//   Nd = 8e6 / 0.9 = 8888888.9; A's = 3928088.9 / 288 = 13639.2,
//   all the bars (1256 + 13639.2) / 420000 = 3.55 % > 3 %: net, A's =
//   (3928088.9 + 9.6 x 1256) / (0.8 x 345.7) = 3940146.5 / 276.56 =
//   14247.0, all the bars (1256 + 14247.0) / 420000 = 3.69 % <= 5 %: the
//   answer.
//   bars round 600 x 700: 4 on a side of 600, 5 on one of 700, 2 x (4 + 5) -
//   4 = 14 bars; d = 2 sqrt(14247.0 / (14 x 3.1416)) = 35.996 -> 36; As = 14
//   x 1017.88 = 14250.3, rho = (1256 + 14250.3) / 420000 = 3.69 %
TEST(Type108, AboveThreePerCentAnAnswerWithinFivePerCentOfTheSection) {
  Session s;
  Column x;
  x.b = 600, x.h = 700, x.N = 8000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=  13639.2mm^2",
      " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(1256.0+13639.2)/(120000+300000)=3.55% 大于 3%, 截面积扣除钢筋面积再算",
      " A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]=  14247.0mm^2",
      " 可选配14φ36钢筋,取A\"s=14250.3mm^2, ρ= 3.69%",
  });
  EXPECT_EQ(r.statuses().back(), "As=14247.0mm^2");
  expect_typesets(s);
}

// More load never gets an answer where less is refused. The column of the
// design/check pair: 400 x 400 of C25 (fc0 11.9) with 1256 mm2 of HRB335
// (f'y0 300) jacketed to 550 x 550 in C30 (fc 14.3) with HRB400 (f'y 360),
// l0 4500: Ac0 = 160000, A = 302500, Ac = 142500; l0/b = 8.1818, phi = 1 -
// 0.01 x 0.1818 = 0.99818, worked as printed (four places, down): 0.9981,
// 0.9 phi = 0.89829.
//   fc0 Ac0 + f'y0 A's0 + 0.8 fc Ac = 1904000 + 376800 + 1630200 = 3911000
// All the bars over the section, (1256 + A's) / 302500, above 3 % take the
// net concrete: A's = (Nd - 3911000 + 11.9 x 1256) / 276.56; above 5 % the
// section is too small (GB50010-2010 9.3.1).
//   N 5350: Nd = 5955760.4, A's = 2044760.4 / 288 = 7099.9, all the bars
//     2.76 %: answered, 12 bars round 550 x 550 (4 a side), d = 2 sqrt(7099.9
//     / (12 x 3.1416)) = 27.4 -> 28, As = 12 x 615.75 = 7389.0, rho = (1256
//     + 7389.0) / 302500 = 2.86 %.
//   N 6000: Nd = 6679357.4, A's = 9612.4 (3.59 %), net 2783303.8 / 276.56
//     = 10064.0, all the bars 3.74 %: answered (it was refused at 10064.0 /
//     142500 = 7.06 % of the new concrete), d = 2 sqrt(10064.0 / 37.699) =
//     32.7 -> 36, As = 12214.5, rho = (1256 + 12214.5) / 302500 = 4.45 %.
//   N 6600: Nd = 7347293.2, A's = 11931.6, net 3451239.6 / 276.56 = 12479.2
//     (4.54 %): answered; 12 bars of one diameter, d = 2 sqrt(12479.2 /
//     37.699) = 36.4 -> 40, As = 12 x 1256.64 = 15079.6, would be (1256 +
//     15079.6) / 302500 = 5.40 % of the section; of 36 and 40 mm the least
//     area not below 12479.2 within 5 % (at most 0.05 x 302500 - 1256 =
//     13869.0): 12 x 1017.88 = 12214.5 short; 8 x 1017.88 + 4 x 1256.64 =
//     13169.6, rho = (1256 + 13169.6) / 302500 = 4.77 %; 4 x 1017.88 + 8 x
//     1256.64 = 14124.6 above 13869.0. (It called the section too small
//     for the area that 4.54 % had let through.)
//   N 7000: Nd = 7792583.7, A's = 13477.7, net 3896530.1 / 276.56 = 14089.3,
//     all the bars (1256 + 14089.3) / 302500 = 5.07 % > 5 %: refused.
TEST(Type108, MoreLoadIsNeverAnsweredWhereLessIsRefused) {
  const struct {
    double N;
    const char* last;  // the last line of the result file
  } cases[] = {
      {5350, " 可选配12φ28钢筋,取A\"s= 7389.0mm^2, ρ= 2.86%"},
      {6000, " 可选配12φ36钢筋,取A\"s=12214.5mm^2, ρ= 4.45%"},
      {6600, " 可选配8φ36+4φ40钢筋,取A\"s=13169.6mm^2, ρ= 4.77%"},
      {7000, " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(1256.0+14089.3)/(160000+142500)=5.07% 大于 5%(GB50010-2010 9.3.1), "
             "截面太小，请增大后再算"},
  };
  Session s;
  Column x;
  x.b1 = 400, x.h1 = 400, x.b = 550, x.h = 550, x.l0 = 4500, x.c0 = 25;
  Outcome r;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.N);
    x.N = c.N;
    r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(lines_of(s.file(kResult)).back(), c.last);
  }
  // The refusal names its ratio, the one the line before tested against
  // 3 %: all the bars over the whole section.
  EXPECT_EQ(r.statuses().back(), "全部纵筋配筋率ρ=5.07% 大于 5%, 截面太小，请增大后再算");
  expect_in_order(s.book("Z1", 108), {
      R"(全部纵筋配筋率$\rho=\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\frac{1256.0+13477.7}{160000+142500}=4.87\%>3\%$,\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\[9pt])",
      R"(全部纵筋配筋率$\rho=\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\frac{1256.0+14089.3}{160000+142500}=5.07\%>5\%$(GB50010-2010第9.3.1条),\ 截面太小，请增大后再算\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// The existing bars heavy enough that the whole concrete needs no new bars,
// yet all the bars at the least the jacket is given pass 3 %: A's0 = 10000
// mm2 (the existing column alone, 8.33 % > 3 %, net: Nu0 = 0.9 x 0.98 x
// [9.6 x (120000 - 10000) + 300 x 10000] = 3577.4 kN < N 4000).
//   fc0 Ac0 + f'y0 A's0 + 0.8 fc Ac = 1152000 + 3000000 + 2059200 = 6211200,
//   Nd = 4444444.4, A's = -1766755.6 / 288 = -6134.57 < 615.8, the
//   least (4 x 14 mm; 0.60 % x 300000 = 1800 <= A's0): held there for the
//   ratio, and said so before the ratio counts it: (10000 + 615.8) / 300000
//   = 3.54 % > 3 %, net: A's = (4444444.4 - 9.6 x 110000 - 3000000 -
//   2059200) / (0.8 x (360 - 14.3)) = -1670755.6 / 276.56 = -6041.2, by
//   detailing 4 x 14 = 615.8, rho 3.54 % <= 5 %.
TEST(Type108, AGrossAreaBelowTheLeastIsHeldBeforeTheRatioCountsIt) {
  Session s;
  Column x;
  x.As0 = 10000, x.N = 4000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::vector<std::string> lines = lines_of(s.file(kResult));
  const std::string gross = " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=  -6134.6mm^2";
  const auto at = std::find(lines.begin(), lines.end(), gross);
  ASSERT_NE(at, lines.end()) << s.file(kResult);
  ASSERT_NE(at + 1, lines.end());
  EXPECT_EQ(*(at + 1), " 算得A\"s小于新增纵筋最少面积, 取A\"s=615.8mm^2计全部纵筋配筋率");
  expect_in_order(s.file(kResult), {
      " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(10000.0+615.8)/(120000+180000)=3.54% 大于 3%, 截面积扣除钢筋面积再算",
      " A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]=  -6041.2mm^2",
      " 算得A\"s小于构造要求, 按构造配筋:",
      " 按4根最小钢筋直径14mm(GB50367-2013第5.5节)确定钢筋截面积, 取A\"s=615.8mm^2",
      " 可选配 4φ14钢筋,取A\"s=  615.8mm^2, ρ= 3.54%",
  });
  EXPECT_EQ(r.statuses().back(), "As=615.8mm^2");
  expect_in_order(s.book("Z1", 108), {
      R"(\indent$=    -6134.57mm^2$\\[9pt])",
      R"(算得$A^,_s$小于新增纵筋最少面积,\ 取$A^,_s=615.8mm^2$计全部纵筋配筋率\\[9pt])",
      R"(全部纵筋配筋率$\rho=\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\frac{10000.0+615.8}{120000+180000}=3.54\%>3\%$,\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\[9pt])",
  });
  expect_typesets(s);
}

// The least bars are held to the same cap. 300 x 400 enlarged to 310 x
// 410, N 1400: Ac = 127100 - 120000 = 7100; l0/b = 3000/310 = 9.68, phi = 1
// - 0.01 x 1.677 = 0.98323, worked as printed 0.9832; Nd = 1.4e6 / (0.9 x
// 0.9832) = 1582135; A's = (1582135 - 1152000 - 376800 - 0.8 x 14.3 x 7100 =
// 81224) / 288 = -96.8;
// the least: 0.0060 x 127100 = 762.6 <= 1256 held by the existing bars (the
// row of their HRB335, weaker than the new HRB400),
// four bars of 14 mm, 615.8; all the bars (1256 + 615.8) / 127100 = 1.47 %
// <= 5 %: answered (it refused the four bars at 6.37 % of the new concrete).
// With existing bars of 6000 mm2 (5 % of the existing section; Nu0 = 0.9 x
// 0.98 x (9.6 x 120000 + 300 x 6000) = 2603.66 kN), N 2700: Nd = 2.7e6 /
// (0.9 x 0.9832) = 3051261, A's = (3051261 - 1152000 - 1800000 - 81224) /
// 288 = 62.6; with the least four bars all the bars are (6000 + 615.8) /
// 127100 = 5.21 % > 3 %: net, (3051261 - 9.6 x 114000 - 1800000 - 81224) /
// 276.56 = 273.5, still the four bars, and 5.21 % > 5 %: the section is too
// small for them.
//
// And a section not enlarged at all (300 x 400 kept, Ac = 0), N 2500: it
// adds no layer, and the dialog refuses it at "计算" naming the sizes (it
// went on to A's = 4533.6 and said that no new concrete holds them).
TEST(Type108, TheLeastBarsAndNoJacketAreHeldToTheCap) {
  Session s;
  Column x;
  x.b = 310, x.h = 410, x.N = 1400;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=    -96.8mm^2",
      " 全部纵筋≥0.60%A(GB50010-2010 8.5.1,原纵筋较弱335MPa级,含原有钢筋): 0.0060A=0.0060×  127100.=762.6mm^2≤A\"s0=1256.0mm^2",
      " 按4根最小钢筋直径14mm(GB50367-2013第5.5节)确定钢筋截面积, 取A\"s=615.8mm^2",
      " 可选配 4φ14钢筋,取A\"s=  615.8mm^2, ρ= 1.47%",
  });
  EXPECT_EQ(r.statuses().back(), "As=615.8mm^2, 新增层厚5mm<60mm不满足构造要求");
  expect_typesets(s);

  x.As0 = 6000, x.N = 2700;
  r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=     62.6mm^2",
      " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(6000.0+615.8)/(120000+7100)=5.21% 大于 3%, 截面积扣除钢筋面积再算",
      " A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]=    273.5mm^2",
      " 按4根最小钢筋直径14mm(GB50367-2013第5.5节)确定钢筋截面积, 取A\"s=615.8mm^2",
      " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(6000.0+615.8)/(120000+7100)=5.21% 大于 5%(GB50010-2010 9.3.1), "
      "截面太小，请增大后再算",
  });
  EXPECT_EQ(s.file(kResult).find("可选配"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "全部纵筋配筋率ρ=5.21% 大于 5%, 截面太小，请增大后再算, 新增层厚5mm<60mm不满足构造要求");
  expect_typesets(s);

  x.As0 = 1256, x.b = 300, x.h = 400, x.N = 2500;
  r = calculate(s, x);
  qov::e2e::expect_member_refused(108, s, r, {"增大加固后的柱截面b×h应大于原柱截面b1×h1！"});
}

// A jacket of 20 mm: 300 x 400 to 340 x 440, N 2400. Ac = 149600 - 120000 =
// 29600; l0/b = 3000/340 = 8.8235, phi = 1 - 0.01 x 0.8235 = 0.99176, worked
// as printed 0.9917; Nd = 2.4e6 / (0.9 x 0.9917) = 2688985; A's = (2688985 -
// 1152000 - 376800 - 338624) / 288 = 2852.6; all the bars (1256 + 2852.6) /
// 149600 = 2.75 % <= 5 %: answered (it stopped at A's/Ac = 9.64 %, a ratio
// of the new concrete alone). 10 bars round 340 x 440, d = 2 sqrt(2852.6 / (10 x
// 3.1416)) = 19.1 -> 20, As = 10 x 314.16 = 3141.6, rho = (1256 + 3141.6) /
// 149600 = 2.94 %.
TEST(Type108, ThinJacketIsHeldToTheRatioOfTheWholeSection) {
  Session s;
  Column x;
  x.b = 340, x.h = 440, x.N = 2400;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 可选配10φ20钢筋,取A\"s= 3141.6mm^2, ρ= 2.94%");
  EXPECT_EQ(r.statuses().back(), "As=2852.6mm^2, 新增层厚20mm<60mm不满足构造要求");
  expect_in_order(s.book("Z1", 108), {
      R"(可选配10根20mm直径钢筋,取$A^,_s= 3141.6mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// 400 x 400 enlarged to 1600 x 1600 (9 bars a side, 32 bars), N 45872:
// Ac0 = 160000, Ac = 2400000, phi = 1.0 (l0/b 1.9); Nd = 50968889;
// A's = (50968889 - 1536000 - 376800 - 27456000) / 288 = 75000.3
// (all the bars (1256 + 75000.3) / 2560000 = 2.98 %); d = 2 sqrt(75000.3 /
// (32 x 3.1416)) = 54.6 > 50: bars of 50 mm (1963.5 each), 38.2 of them
// wanted: 32 + 8 = 40 bars, As = 78540.0 (32 + 4 would give only 70686),
// rho = (1256 + 78540) / 2560000 = 3.12 %.
TEST(Type108, BarsAbove50mmAddFourAtATimeUntilTheyGiveTheArea) {
  Session s;
  Column x;
  x.b1 = 400, x.h1 = 400, x.b = 1600, x.h = 1600, x.N = 45872;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 可选配40φ50钢筋,取A\"s=78540.0mm^2, ρ= 3.12%");
  EXPECT_EQ(r.statuses().back(), "As=75000.3mm^2");
  expect_typesets(s);
}

// A circular column: D0 400 enlarged to D 500 (b1 = b = 0), N 3500, l0 4000.
// Ac0 = 0.7854 x 160000 = 125664, A = 196350, Ac = 70686; l0/D = 8:
// phi = 1 - 0.013333 = 0.98667, worked as printed (four places, down)
// 0.9866; Nd = 3.5e6 / (0.9 x 0.9866) = 3941708;
// A's = (3941708 - 9.6 x 125664 - 376800 - 0.8 x 14.3 x 70686) / 288 = 5381.5;
// all the bars (1256 + 5381.5) / 196350 = 3.38 % > 3 %: net, A's =
// (1549886 + 9.6 x 1256) / 276.56 = 5647.8, all the bars (1256 + 5647.8) /
// 196350 = 3.52 % <= 5 %: answered (it stopped at 5647.8 / 70686 = 7.99 %
// of the new concrete). 8 bars round D 500, d = 2 sqrt(5647.8 / (8 x
// 3.1416)) = 30.0 -> 32, As = 8 x 804.25 = 6434.0, rho = (1256 + 6434.0) /
// 196350 = 3.92 %.
TEST(Type108, CircularColumn) {
  Session s;
  Column x;
  x.b1 = 0, x.b = 0, x.h1 = 400, x.h = 500, x.l0 = 4000, x.N = 3500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Ac0=  125664.; Ac=   70686.; Ac+Ac0=  196350. mm^2; N=  3500.00 kN",
      " D=  500., L0/D=   8.00; φ= 0.9866",
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=   5381.5mm^2",
      " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(1256.0+5381.5)/(125664+70686)=3.38% 大于 3%, 截面积扣除钢筋面积再算",
      " 可选配 8φ32钢筋,取A\"s= 6434.0mm^2, ρ= 3.92%",
  });
  expect_in_order(s.book("Z1", 108), {
      R"(\hspace{4em}\=\ 圆柱截面直径：\ $D_0= 400mm$\\)",
      R"(\hspace{4em}\=\ 加固后圆柱截面直径： \ $D= 500mm$\\)",
      R"(新增混凝土截面积\\[9pt])",
      R"($A_c=0.25\times3.1416\times    500^2-A_{c0}=    196350.0-     125664.=      70686.mm^2$\\[9pt])",
      // phi as the bars are worked with: 1 - 0.02 x (8 - 7)/1.5 = 0.98667, to
      // four places down.
      R"(长细比$l_0/d=   4000/  500.=    8.00,\ \varphi=0.9866$\\[9pt])",
  });
  expect_typesets(s);
}

// The 5 % of GB50010-2010 9.3.1 judges the area the design asks; the bars
// proposed are an arrangement within both limits the area kept (all the
// bars at most 5 % of the section, the new bars below the jacket's concrete
// Ac), or the answer gives the area and says that no listed arrangement fits.
//   Q6, circular: D 400 C25 with 804.2 (HRB335) jacketed to D 550 in C30,
//   HRB400, l0 4400 (l0/D 8.0, phi 0.98667 worked as 0.9866), N 5200: A = 0.7854 x 550^2 =
//   237583, Ac0 125664, Ac 111919; net A's = 10300.8 (4.67 % with the
//   existing bars). 8 bars of one diameter: d = 2 sqrt(10300.8 / (8 x
//   3.1416)) = 40.5 -> 50, 8 x 1963.5 = 15708.0 would be 6.95 % (it said
//   "超过5%表明截面太小，承载力不足！"). Within 0.05 x 237583 - 804.2 =
//   11075.0: 8 bars of 40/50 mm give 10053.1 (short) or 12880.5 and more
//   (above); 12 bars: 8 x 804.25 + 4 x 1017.88 = 10505.5 >= 10300.8, rho
//   (804.2 + 10505.5) / 237583 = 4.76 %.
//   B3: 350 x 350 C20 with 1017.9 (HRB335) to 500 x 500 C30, HRB400, l0
//   4000, N 5400: net A's = 11099.9; 12 x 1017.88 = 12214.5 would be 5.29 %;
//   within 0.05 x 250000 - 1017.9 = 11482.1: 4 x 804.25 + 8 x 1017.88 =
//   11360.0, rho (1017.9 + 11360.0) / 250000 = 4.95 %.
//   D1, a jacket of 5 mm: 600 x 600 C25 with 1000 (HRB400) to 610 x 610 C30,
//   l0 4880 (phi 1.0), N 7280: Ac = 372100 - 360000 = 12100, A's = 11998.7
//   (< Ac, 3.49 %). 16 bars: 16 x 804.25 = 12868.0 >= Ac (which 109 then
//   refused); 16 of 28/32 mm give 11360.0 (short) or 12114.1 (>= Ac); 20
//   of 25/28 mm 11815.5 (short) or 12315.0; 24 of 25/28 mm 11781.0 (short)
//   or 12280.5: none lies in [11998.7, 12100): the area is the answer.
TEST(Type108, TheBarsProposedHoldBothLimitsOrTheAreaIsTheAnswer) {
  const struct {
    Column x;
    const char* last;  // the last line of the result file
    const char* status;
  } cases[] = {
      {{0, 400, 0, 550, 4400, 25, 30, 335, 400, 804.2, 5200},
       " 可选配8φ32+4φ36钢筋,取A\"s=10505.5mm^2, ρ= 4.76%", "As=10300.8mm^2"},
      {{350, 350, 500, 500, 4000, 20, 30, 335, 400, 1017.9, 5400},
       " 可选配4φ32+8φ36钢筋,取A\"s=11360.0mm^2, ρ= 4.95%", "As=11099.9mm^2"},
      {{600, 600, 610, 610, 4880, 25, 30, 400, 400, 1000, 7280},
       " 所需A\"s=11998.7mm^2, 列出的直径与根数均不能同时满足ρ≤5%及A\"s<Ac, 请按所需面积另行配筋",
       "As=11998.7mm^2, 无列出的配筋同时满足ρ≤5%及As<Ac, 新增层厚5mm<60mm不满足构造要求"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    Session s;
    Outcome r = calculate(s, c.x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string out = s.file(kResult);
    EXPECT_EQ(lines_of(out).back(), c.last);
    EXPECT_EQ(r.statuses().back(), c.status);
    EXPECT_EQ(out.find("承载力不足"), std::string::npos);
    // The 5 mm jacket of D1 against the 60 mm of a cast layer on a column
    // (GB50367-2013 5.5.1); the others' (550 - 400)/2 = 75 and (500 -
    // 350)/2 = 75 mm hold it.
    const std::string thin =
        " 新增混凝土层厚度(b-b0)/2=5mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求";
    if (c.x.b == 610)
      expect_in_order(out, {thin});
    else
      EXPECT_EQ(out.find("新增混凝土层厚度"), std::string::npos);
    expect_typesets(s);
  }
}

// More new bars than a column of this program holds (its check takes A's up
// to 99999.99 mm2): a 400 x 400 C25 column, A's0 1256 HRB335, enlarged to
// 1500 x 1500 in C30 with HRB400, l0 4500 (l0/b 3, phi 1.0).
//   Ac0 = 160000, Ac = 2250000 - 160000 = 2090000
//   N 50000 kN: Nd = 5e7 / 0.9 = 55555556
//     gross: (55555556 - 11.9 x 160000 - 300 x 1256 - 0.8 x 14.3 x 2090000)
//            / (0.8 x 360) = (55555556 - 1904000 - 376800 - 23909600) / 288
//            = 29365156 / 288 = 101962.3; (1256 + 101962.3) / 2250000 = 4.59 % > 3 %
//     net: (55555556 - 11.9 x (160000 - 1256) - 376800 - 23909600)
//          / (0.8 x (360 - 14.3)) = (55555556 - 1889054 - 376800 - 23909600)
//          / 276.56 = 29380102 / 276.56 = 106234.1 mm2; all the bars
//          (1256 + 106234.1) / 2250000 = 4.78 % <= 5 %, but above 99999.99:
//          the column cannot be strengthened so, no bars proposed.
//   N 48000 kN: Nd = 53333333; net (53333333 - 26175454) / 276.56 = 98198.9
//     mm2, answered.
TEST(Type108, BarsBeyondTheLargestColumnAreRefused) {
  Column x;
  x.b1 = 400, x.h1 = 400, x.b = 1500, x.h = 1500, x.l0 = 4500, x.c0 = 25;
  {
    Session s;
    x.N = 50000;
    const Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    const std::string why = "所需纵筋截面积A\"s=106234.1mm^2＞99999.99mm^2，不能按此加固！";
    expect_in_order(result, {" A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]= 106234.1mm^2", " " + why});
    EXPECT_EQ(lines_of(result).back(), " " + why);
    EXPECT_EQ(result.find("可选配"), std::string::npos) << result;
    expect_in_order(s.book("Z1", 108), {R"(所需纵筋截面积$A^,_s=106234.1mm^2>99999.99mm^2$，不能按此加固！\\[9pt])"});
    expect_typesets(s);
  }
  Session s;
  x.N = 48000;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]=  98198.9mm^2"});
}
