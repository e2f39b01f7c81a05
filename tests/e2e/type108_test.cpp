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

#include <string>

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
            " B,H= 300, 400mm; Ac=  120000.mm^2; Lo=   3000mm;As=      1256.0 mm^2\n"
            " C20; Fyk=335. N/mm^2; 配筋率=    1.047%\n"
            " L0/bhmin=   3000/  300.=  10.0, φ= 0.9800\n"
            " N=0.9φ[Fc×Ac+Fy×As]\n"
            "  =0.9×0.980×( 9.6×  120000.+300.×   1256.0)=    1348.40kN\n"
            " Nk=0.9φ[Fc×Ac+Fy×As]\n"
            "  =0.9×0.980×(13.4×  120000.+335.×   1256.0)=    1789.37kN\n"
            " 2、计算加固柱所需的纵筋截面积\n"
            " Ac0=  120000.; Ac+Ac0=  300000. mm^2; N=  5000.00 kN\n"
            " bhmin=  500., L0/bhmin=   6.00; φ= 1.0000\n"
            " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=   6831.8mm^2\n"
            " 可选配12φ28钢筋,A\"s= 7389.0mm^2, ρ= 2.88%\n");
  EXPECT_EQ(r.statuses().back(), "As=6831.8mm^2");
  expect_in_order(s.book("Z1", 108), {
      R"({增大截面法加固轴压柱正截面承载力设计                                  }\\)",
      R"(\hspace{4em}\=\ 柱截面宽度：\ $b_0= 300mm$\\)",
      R"(\>后配钢筋强度等级：  \ HRB400\\)",
      R"(\hspace{4em}\=\ 轴心压力$N=  5000.00kN$\\)",
      R"(\hspace{3.5em}加固钢筋抗压强度$f^,_y=360.N/mm^2$\\)",
      R"(新增混凝土截面积$A_c=     500\times     600-A_{c0}=    300000.0-     120000.=     180000.mm^2$\\[9pt])",
      R"(长细比$l_0/b=   3000/  500.=    6.00,\ \varphi=1.000$\\[9pt])",
      R"(\indent$=\frac{\frac{    5000000.}{0.9\times1.000}- 9.6\times 120000.-300.\times      1256.0-0.8\times14.3\times 180000.}{0.8\times360.}$\\[9pt])",
      R"(\indent$=     6831.79mm^2$\\[9pt])",
      R"(可选配12根28mm直径钢筋,$A_s= 7389.0mm^2$\\[9pt])",
      R"(截面总配筋率$\rho=\frac{A^,_{s0}+A_s}{A_{c0}+A_c}=\frac{   1256.0+ 7389.0}{  300000.}= 2.88\%$\\[9pt])",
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
// alone carries N, four bars of 12 mm: As = 4 x 0.25 x 12^2 x 3.1416 =
// 452.4, rho = (1256 + 452.4) / 300000 = 0.57 %; the answer is that area,
// 452.4.
TEST(Type108, NewConcreteAloneTakesFourMinimumBars) {
  Session s;
  Column x;
  x.N = 3000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=   -884.3mm^2",
      " 按4根最小钢筋直径12mm确定钢筋截面积As=452mm^2",
      " 可选配 4φ12钢筋,A\"s=  452.4mm^2, ρ= 0.57%",
  });
  EXPECT_EQ(r.statuses().back(), "As=452.4mm^2");
  expect_in_order(s.book("Z1", 108), {
      R"(按4根最小钢筋直径12mm确定钢筋截面积$A_s=452mm^2$\\[9pt])",
      R"(可选配 4根12mm直径钢筋,$A_s=  452.4mm^2$\\[9pt])",
  });
}

// The answer never falls as N grows. N 3240: Nd = 3600000, A's = (3600000 -
// 3588000) / 288 = 41.7 mm2, a few bars' worth below the least four of 12 mm:
// the answer is 452.4 (it was 41.7, less than the 452 that N 3000 asked).
// N 3360: Nd = 3733333.3, A's = 145333.3 / 288 = 504.6 > 452.4: the formula's
// area, 12 bars round the section at d = 2 sqrt(504.6 / (12 x 3.1416)) = 7.3
// -> 12 mm, As = 12 x 113.1 = 1357.2, rho (1256 + 1357.2) / 300000 = 0.87 %. At N 3490.3 the formula
// gives 452.4 itself (Nd = 3878111, 130303 / 288): the two answers meet.
TEST(Type108, AnswerIsTheLeastFourBarsUpToTheirArea) {
  Session s;
  Column x;
  x.N = 3240;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=     41.7mm^2",
      " 按4根最小钢筋直径12mm确定钢筋截面积As=452mm^2",
      " 可选配 4φ12钢筋,A\"s=  452.4mm^2, ρ= 0.57%",
  });
  EXPECT_EQ(r.statuses().back(), "As=452.4mm^2");
  x.N = 3360;
  r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 可选配12φ12钢筋,A\"s= 1357.2mm^2, ρ= 0.87%");
  EXPECT_EQ(r.statuses().back(), "As=504.6mm^2");
  EXPECT_EQ(s.file(kResult).find("按4根"), std::string::npos);
  expect_typesets(s);
}

// N 6000: Nd = 6666666.7, A's = 3078666.7 / 288 = 10689.8; all the bars
// (1256 + 10689.8) / 300000 = 3.98 % > 3 % (GB50010-2010 6.2.15): each
// concrete less the bars it holds, A's = (3078666.7 + 9.6 x 1256) / (0.8 x
// (360 - 14.3)) = 3090724.3 / 276.56 = 11175.6. The jacket holds at most 5 %
// of its concrete in bars (GB50010-2010 9.3.1): 11175.6 / 180000 = 6.21 %
// > 5 %, the section is too small (it proposed 12 bars of 36 mm, 12214.5
// mm2, 6.79 % of the new concrete).
TEST(Type108, AboveThreePerCentTheBarsDisplaceNewConcrete) {
  Session s;
  Column x;
  x.N = 6000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(   1256.0+  10689.8)/  300000.= 3.98% 大于 3%, 截面积扣除钢筋面积再算",
      " A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]=  11175.6mm^2",
      " 配筋率=  6.21% 大于 5%, 截面太小，请增大后再算",
  });
  EXPECT_EQ(s.file(kResult).find("可选配"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "配筋率=6.21% 大于 5%, 截面太小，请增大后再算");
  expect_in_order(s.book("Z1", 108), {
      R"(全部纵筋配筋率$\rho=\frac{A^,_{s0}+A^,_s}{A_{c0}+A_c}=\frac{   1256.0+  10689.8}{  300000.}= 3.98\%>3\%$,\ 截面积扣除钢筋面积再算\\[9pt])",
      R"($A^,_s=\frac{\frac{N}{0.9\varphi}-f_{c0}(A_{c0}-A^,_{s0})-f^,_{y0}A^,_{s0}-0.8f_cA_c}{0.8(f^,_y-f_c)}$\\[9pt])",
      R"(\indent$=\frac{\frac{ 6000000.}{0.9\times1.000}- 9.6\times(  120000.-   1256.0)-300.\times   1256.0-0.8\times14.3\times  180000.}{0.8\times( 360.-14.3)}$\\[9pt])",
      R"(\indent$=  11175.60\ mm^2$\\[9pt])",
      R"( 配筋率=  6.21\%$>$5\%, 截面太小，请增大后再算\\[9pt])",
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
      " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(    804.0+  10128.9)/  360000.= 3.04% 大于 3%, 截面积扣除钢筋面积再算",
      " A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]=  10575.8mm^2",
      " 可选配12φ36钢筋,A\"s=12214.5mm^2, ρ= 3.62%",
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
//   14247.0, A's/Ac = 4.75 % <= 5 %: the answer.
//   bars round 600 x 700: 4 on a side of 600, 5 on one of 700, 2 x (4 + 5) -
//   4 = 14 bars; d = 2 sqrt(14247.0 / (14 x 3.1416)) = 35.996 -> 36; As = 14
//   x 1017.88 = 14250.3, rho = (1256 + 14250.3) / 420000 = 3.69 %
TEST(Type108, AboveThreePerCentAnAnswerWithinFivePerCentOfTheJacket) {
  Session s;
  Column x;
  x.b = 600, x.h = 700, x.N = 8000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=  13639.2mm^2",
      " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(   1256.0+  13639.2)/  420000.= 3.55% 大于 3%, 截面积扣除钢筋面积再算",
      " A\"s=[N/(0.9φ)-Fc0×(Ac0-As0)-Fy0×As0-0.8Fc×Ac]/[0.8×(Fy-Fc)]=  14247.0mm^2",
      " 可选配14φ36钢筋,A\"s=14250.3mm^2, ρ= 3.69%",
  });
  EXPECT_EQ(r.statuses().back(), "As=14247.0mm^2");
  expect_typesets(s);
}

// More load never gets an answer where less is refused. The column of the
// design/check pair: 400 x 400 of C25 (fc0 11.9) with 1256 mm2 of HRB335
// (f'y0 300) jacketed to 550 x 550 in C30 (fc 14.3) with HRB400 (f'y 360),
// l0 4500: Ac0 = 160000, A = 302500, Ac = 142500; l0/b = 8.18, phi = 1 -
// 0.02 x 0.18/2 = 0.9982, 0.9 phi = 0.898364.
//   fc0 Ac0 + f'y0 A's0 + 0.8 fc Ac = 1904000 + 376800 + 1630200 = 3911000
// All the bars over the section, (1256 + A's) / 302500, above 3 % take the
// net concrete: A's = (Nd - 3911000 + 11.9 x 1256) / 276.56.
//   N 5350: Nd = 5955270.6, A's = 2044270.6 / 288 = 7098.2, all the bars
//     2.76 %, A's/Ac = 4.98 % <= 5 %: answered, 12 bars round 550 x 550 (4
//     a side), d = 2 sqrt(7098.2 / (12 x 3.1416)) = 27.4 -> 28, As = 12 x
//     615.75 = 7389.0, rho = (1256 + 7389.0) / 302500 = 2.86 %.
//   N 5750: Nd = 6400526.2, A's = 2489526.2 / 288 = 8644.2, all the bars
//     3.27 %: net, A's = 2504472.6 / 276.56 = 9055.9, A's/Ac = 6.35 % > 5 %:
//     refused.
//   N 5900: Nd = 6567496.5, A's = 9223.9 (3.46 %), net 2671442.9 / 276.56
//     = 9659.6, A's/Ac = 6.78 % > 5 %: refused.
//   N 6000: Nd = 6678810.0, A's = 9610.5 (3.59 %), net 2782756.4 / 276.56
//     = 10062.0, 7.06 % > 5 %: refused (it answered 12 bars of 36 mm).
// The largest N answered: A's = 0.05 x 142500 = 7125 (all the bars 2.77 %,
// the whole concrete), N = 0.898364 x (3911000 + 288 x 7125) = 5356.9 kN.
TEST(Type108, MoreLoadIsNeverAnsweredWhereLessIsRefused) {
  const struct {
    double N;
    const char* last;  // the last line of the result file
  } cases[] = {
      {5350, " 可选配12φ28钢筋,A\"s= 7389.0mm^2, ρ= 2.86%"},
      {5750, " 配筋率=  6.35% 大于 5%, 截面太小，请增大后再算"},
      {5900, " 配筋率=  6.78% 大于 5%, 截面太小，请增大后再算"},
      {6000, " 配筋率=  7.06% 大于 5%, 截面太小，请增大后再算"},
  };
  Session s;
  Column x;
  x.b1 = 400, x.h1 = 400, x.b = 550, x.h = 550, x.l0 = 4500, x.c0 = 25;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.N);
    x.N = c.N;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(lines_of(s.file(kResult)).back(), c.last);
  }
  // (The net branch's refusal at N 5900, book and status line: the
  // sound-answers table.)
}

// The four bars of 12 mm are held to the same cap: 300 x 400 enlarged to
// 310 x 410, N 1400. Ac = 127100 - 120000 = 7100; l0/b = 3000/310 = 9.68,
// phi = 1 - 0.02 x 1.68/2 = 0.9832; Nd = 1.4e6 / (0.9 x 0.9832) = 1582097;
// A's = (1582097 - 1152000 - 376800 - 0.8 x 14.3 x 7100 = 81224) / 288 =
// -97.0: four bars of 12 mm, 452.4 mm2, 452.4 / 7100 = 6.37 % > 5 %: too
// thin a jacket to hold them (it proposed the four bars).
//
// And a section not enlarged at all (300 x 400 kept, Ac = 0), N 2500: phi
// 0.98, Nd = 2834467.1, A's = (2834467.1 - 1528800) / 288 = 4533.6, 3.78 %
// of the section: no new concrete holds bars (it went on to the net
// concrete of a jacket that is not there and proposed bars).
TEST(Type108, TheLeastBarsAndNoJacketAreHeldToTheCap) {
  Session s;
  Column x;
  x.b = 310, x.h = 410, x.N = 1400;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=    -97.0mm^2",
      " 按4根最小钢筋直径12mm确定钢筋截面积As=452mm^2",
      " 配筋率=  6.37% 大于 5%, 截面太小，请增大后再算",
  });
  EXPECT_EQ(s.file(kResult).find("可选配"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "配筋率=6.37% 大于 5%, 截面太小，请增大后再算");
  expect_typesets(s);

  x.b = 300, x.h = 400, x.N = 2500;
  r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=   4533.6mm^2",
      " 新增混凝土截面积Ac=0, 截面太小，请增大后再算",
  });
  EXPECT_EQ(s.file(kResult).find("截面积扣除钢筋面积再算"), std::string::npos);
  EXPECT_EQ(s.file(kResult).find("可选配"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "Ac=0, 截面太小，请增大后再算");
  expect_typesets(s);
}

// A jacket of 20 mm: 300 x 400 to 340 x 440, N 2400. Ac = 149600 - 120000 =
// 29600; l0/b = 3000/340 = 8.82, phi = 1 - 0.01 x 0.82 = 0.9918;
// Nd = 2.4e6 / (0.9 x 0.9918) = 2688810; A's = (2688810 - 1152000 - 376800 -
// 338624) / 288 = 2852.0; A's/A = 1.91 % but A's/Ac = 9.64 % > 5 %: stop.
TEST(Type108, ThinJacketIsTooSmall) {
  Session s;
  Column x;
  x.b = 340, x.h = 440, x.N = 2400;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 配筋率=  9.64% 大于 5%, 截面太小，请增大后再算");
  EXPECT_EQ(r.statuses().back(), "配筋率=9.64% 大于 5%, 截面太小，请增大后再算");
  expect_in_order(s.book("Z1", 108), {
      R"( 配筋率=  9.64\%$>$5\%, 截面太小，请增大后再算\\[9pt])",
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
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 可选配40φ50钢筋,A\"s=78540.0mm^2, ρ= 3.12%");
  EXPECT_EQ(r.statuses().back(), "As=75000.3mm^2");
  expect_typesets(s);
}

// A circular column: D0 400 enlarged to D 500 (b1 = b = 0), N 3500, l0 4000.
// Ac0 = 0.7854 x 160000 = 125664, A = 196350, Ac = 70686; l0/D = 8:
// phi = 1 - 0.013333 = 0.9867; Nd = 3.5e6 / (0.9 x 0.98667) = 3941440;
// A's = (3941440 - 9.6 x 125664 - 376800 - 0.8 x 14.3 x 70686) / 288 = 5380.6;
// all the bars (1256 + 5380.6) / 196350 = 3.38 % > 3 %: net, A's =
// (1549613 + 9.6 x 1256) / 276.56 = 5646.8, A's/Ac = 7.99 % > 5 %: the
// jacket is too thin.
TEST(Type108, CircularColumn) {
  Session s;
  Column x;
  x.b1 = 0, x.b = 0, x.h1 = 400, x.h = 500, x.l0 = 4000, x.N = 3500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Ac0=  125664.; Ac+Ac0=  196350. mm^2; N=  3500.00 kN",
      " D=  500., L0/D=   8.00; φ= 0.9867",
      " A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)=   5380.6mm^2",
      " 全部纵筋配筋率ρ=(As0+A\"s)/(Ac0+Ac)=(   1256.0+   5380.6)/  196350.= 3.38% 大于 3%, 截面积扣除钢筋面积再算",
      " 配筋率=  7.99% 大于 5%, 截面太小，请增大后再算",
  });
  expect_in_order(s.book("Z1", 108), {
      R"(\hspace{4em}\=\ 圆柱截面直径：\ $D_0= 400mm$\\)",
      R"(\hspace{4em}\=\ 加固后圆柱截面直径： \ $D= 500mm$\\)",
      R"(新增混凝土截面积\\[9pt])",
      R"($A_c=0.25\times3.1416\times    500^2-A_{c0}=    196350.0-     125664.=      70686.mm^2$\\[9pt])",
      R"(长细比$l_0/d=   4000/  500.=    8.00,\ \varphi=0.987$\\[9pt])",
  });
  expect_typesets(s);
}
