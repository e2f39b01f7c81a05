// Type 806 end to end: check of an eccentric column strengthened with a
// steel-bar mesh in composite mortar (HPFL, CECS242-2016 5.5) at a given
// e0, through dialog 116. Values worked out by hand; books typeset.
//
// The column of type 805's test: 400 x 600, a 40 (h0 560), r 30, t 25
// (h + 2t = 650), lc 4000, C30 (fc 14.3), HRB400 (fy 360, xi_b 0.5176),
// As0 1256, HPB300 mesh (fye 270) with A'se 300 and 8 mm bars (As1 50.3)
// at 100; Nok 500: beta = 500 / 5141 = 0.097, mu = 1.
//   rho_t = 2 x 50.3 x 1000 / (100 x 400 x 600) = 0.0042
//   Ke = 100981 / 236714 = 0.427; sigma_r = 0.427 x 2 x 270 x 400 x 0.0041917
//   / 2000 = 0.193; fcc = 14.3 + 4 x 0.193 = 15.07
//   e0b = (1747567 x 155.07 + 2 x 360 x 1256 x 260 + 270 x 300 x 600)
//   / 1747567 = 317.40 mm
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

Outcome calculate(Session& s, double e0, double ratio) {
  s.open(806);
  s.set(1029, "Z806").set(1119, 400).set(1090, 600).set(1057, 40).set(1086, 30).set(1089, 25);
  s.set(1042, 4000).choose(1035, 14).choose(1036, 4).choose(1037, 2).set(1007, 1256.0);
  s.set(1015, 500.0).set(1017, e0).set(1021, ratio).set(1019, 300.0).check(1060, true);
  s.choose(1051, 3).set(1059, 100);
  s.calculate();
  return s.run();
}

const char* const kResult = "HPFL偏压柱复核Nu.OUT";

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z806", 806);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// e0 500 >= e0b: large eccentricity. Mn/Mm 0.5: lc/i = 23.07 <= 28, the
// own effect not counted (KZY cleared).
//   e = ei + h/2 - a = 500 + 20 + 300 - 40 = 780 (about the bars, as 805:
//   the layers on both faces leave the centroid h/2 - a from them; measured
//   from (h + 2t)/2 it was 805 and Nu 881.69)
//   A = 0.5 x 15.07 x 400 x 560^2 = 945345664
//   B = 15.07 x 400 x 560 x (780 - 560) = 742771584
//   C = -(360 x 1256 x 520 + 270 x 300 x 560) = -280483200
//   xi = (-742.77e6 + sqrt(5.5171e17 + 1.0606e18)) / 1.8907e9 = 0.279
//   Nu = 15.07 x 400 x 0.27873 x 560 = 941.07 kN
TEST(Type806, LargeEccentricity) {
  Session s;
  Outcome r = calculate(s, 500, 0.5);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 既有混凝土C30; Fy0=360.MPa; Lo=   4000mm",
      " 既有纵向钢筋面积As0=A’s0=  1256.0mm^2, 轴压力Nok=   500.00kN, e0=   500.00mm",
      " e=e0+ea+(h)/2-a= 500.0+  20.0+ 600/2-  40=  780.0mm",
      " e0≥e_{0b}, 属于大偏压",
      " 方程系数：A=0.5α1×Fcc×b×h0^2=  945345664.N-mm",
      " 方程系数：B=α1×Fcc×b×h0×(e-h0)=  742771584.N-mm",
      " 方程系数：C=-[Fy×As×(h0-a\")+μ×Fye×Ase×h0]= -280483200.N-mm",
      " ξ=(-B+√{B^2-4A×C})/(2A)=0.279",
      " Nu=α1×Fcc×b×ξ×h0=   941.07kN, 大偏心受压",
  });
  EXPECT_EQ(r.statuses().back(), "Nu=941.07kN, 大偏心受压");
  expect_in_order(s.book("Z806", 806), {
      R"({水泥复合砂浆钢筋网加固(HPFL)偏压柱正截面承载力复核（已知e0求N）       }\\)",
      R"(\>纵筋强度等级：  \ HRB400\\)",
      R"(\>钢筋网片纵筋截面积：  \ $A^,_{se}=  300.0mm^2$\\)",
      R"(\>钢筋网片的箍筋直径：  \ $d=  8mm$\\)",
      R"(\hspace{4em}\=\ 静力作用\\)",
      R"(柱第一次受力的应力水平指标$\beta=N_{0k}/N_{1k}=   500.00/  5141.00= 0.097$\\[9pt])",
      R"($f_{cc}=f_c+4\mu\sigma_r=14.3+4\times1.000\times0.193=15.07N/mm^2$\\[9pt])",
      R"($= 317.40mm$\\[9pt])",
      R"($M_n/M_m\leq 0.9$\\[9pt])",
      R"(且$\frac{l_c}{i}=\frac{   4000}{ 173.40}= 23.07\leq 34-12(M_n/M_m)= 28.00$不考虑自身挠曲二阶效应\\[9pt])",
      R"(判断大、小偏压,\ $e_0\geq e_{0b}$,\ 属于大偏压\\[9pt])",
      R"($N_u=\alpha_1f_{cc}b\xi h_0=1.00\times15.07\times 400\times0.279\times 560=   941.07kN$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// e0 60 < e0b: small eccentricity; Mn/Mm 0.95 > 0.9: the own effect counts.
//   zeta_c = 0.5 fc b h / N (GB50010-2010 6.2.4) with N the capacity sought,
//   found together with Nu: 0.5 x 14.3 x 400 x 600 / 3477960 = 0.4934;
//   eta_ns = 1 + 560 / (1300 x 80) x (4000 / 650)^2 x 0.4934 = 1.1006;
//   e = 1.1006 x 60 + 20 + 300 - 40 = 346.04 (from h/2, as the large
//   eccentricity above)
//   fy As + mu fye A'se = 452160 + 81000 = 533160
//   B = 346.04 x 3376240 + 346.04 x 533160 / 0.2824 - 1890694400 = -69.09e6
//   C = 346.04 x 0.5176 / (0.5176 - 0.8) x 533160 - 235123200 - 45360000
//     = -618.63e6
//   xi = (69.09e6 + sqrt(4.77e15 + 2.3393e18)) / 1.8907e9 = 0.846
//   Nu = 3376240 x 0.8463 + 533160 + 533160 x 0.0463 / 0.2824 = 3477.96 kN
//   (with zeta_c = 0.2 + 2.7 x 80 / 560 = 0.586 of an older code it was
//   3464.48 kN)
TEST(Type806, SmallEccentricityWithTheOwnEffect) {
  Session s;
  Outcome r = calculate(s, 60, 0.95);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " ζc=0.5×Fc×Ac/Nu=   0.493 (与Nu同时迭代求得)",
      " h0/[1300×(e0+ea)]= 560./[1300×(  60.0+  20.0)]=0.00538",
      " e=ηns×e0+ea+(h)/2-a=1.101×  60.0+  20.0+ 600/2-  40=  346.0mm",
      " ξ=(-B+√{B^2-4A×C})/(2A)=0.846",
      " Nu=α1×Fcc×b×ξ×h0+Fy×As0+μ×Fye×Ase-(Fy×As0+μ×Fye×Ase)(ξ-0.8)/(ξb-0.8)=  3477.96kN",
      " Nu=  3477.96kN, 小偏心受压",
  });
  EXPECT_EQ(r.statuses().back(), "Nu=3477.96kN, 小偏心受压");
  expect_in_order(s.book("Z806", 806), {
      R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"(判断大、小偏压,\ $e_0<e_{0b}$,\ 属于小偏压\\[9pt])",
      R"(\indent$=     3477.96kN$\\[9pt])",
  });
  expect_typesets(s);
}

// A section 9999 wide and 600 deep leaves no effectively confined core:
//   Ac = 9999 x 600 - 0.86 x 30^2 - 2 x 1256 = 5996114
//   Ae = 5996114 - [(9999 - 60)^2 + (600 - 60)^2] / 3 = 5996114 - 33025107 < 0
// A negative Ke would lower fc; the check stops instead.
TEST(Type806, NoEffectivelyConfinedCoreStops) {
  Session s;
  s.open(806);
  s.set(1029, "Z806").set(1119, 9999).set(1090, 600).set(1057, 40).set(1086, 30).set(1089, 25);
  s.set(1042, 4000).choose(1035, 14).choose(1036, 4).choose(1037, 2).set(1007, 1256.0);
  s.set(1015, 500.0).set(1017, 500.0).set(1021, 0.5).set(1019, 300.0).check(1060, true);
  s.choose(1051, 3).set(1059, 100);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" 混凝土有效约束面积Ae≤0, 无法计算！"});
  EXPECT_EQ(r.statuses().back(), "混凝土有效约束面积Ae≤0, 无法计算！");
  const std::string book = s.book("Z806", 806);
  EXPECT_EQ(book.find("K_e="), std::string::npos);
  expect_typesets(s);
}
