// Type 807 end to end: the shear check of a rectangular column strengthened
// with a high-performance ferrocement laminate (HPFL, CECS242-2016 5.4.2 and
// 5.4.3), through dialog 129. Values worked out by hand; books typeset.
//
// Design values: C30 fc 14.3, ft 1.43, appraisal fc 15.0; mortar M40 as a
// concrete of the same grade fmc 19.1, fmt 1.71; HPB300 stirrups and mesh
// bars fyv 270; 8 mm stirrup legs 50.3 mm2 (2 legs: 100.6), 6 mm mesh bars
// 28.3 mm2 (Asv,m = 2 x 28.3 = 56.6).
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "HPFL柱受剪切复核.OUT";

struct Column {
  int b = 400, h = 400, a = 40, tm = 40, Hn = 2000, sh = 100;
  double N = 500, V0k = 100, dN = 0;
  bool seismic = false;
  int labc = 3;
};

Outcome calculate(Session& s, const Column& x) {
  s.open(807);
  s.set(1029, "Z807").set(1119, x.b).set(1090, x.h).set(1042, x.a).set(1057, x.tm);
  s.choose(1035, 14).choose(1036, 2).choose(1039, 2).choose(1037, 3);  // C30, HPB300, M40
  s.set(1059, x.Hn).set(1089, x.sh).choose(1051, 12);                 // s = 200
  s.choose(1053, 3).choose(1052, 1).set(1086, 2);                     // 8 mm x 2, mesh 6 mm
  s.check(1060, x.seismic).choose(1040, x.labc);
  s.set(1007, x.N).set(1015, x.V0k).set(1017, x.dN);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, int code) {
  auto tex = s.typeset("Z807", code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Static check: 400 x 400, a 40 (h0 = 360), Hn 2000, N 500 kN, V0k 100 kN.
//   [Vy] = 0.25 x 14.3 x 400 x 360 = 514.80 kN
//   lambda = 0.5 x 2000 / 360 = 2.778; Vc = 1.75/3.778 x 1.43 x 400 x 360 = 95.39 kN
//   Vn = 0.07 x 500000 = 35.00 kN (below 0.3 fc A = 686400); Vs = 270 x 100.6 x
//   360 / 200 = 48.89 kN; Vcal = 179.28 kN = Vu0
//   gamma = 1 - 0.3 x 100 / 179.28 = 0.8327; xi = 1 (lambda >= 1.5)
//   Vcm = 0.5 x 0.8327 x 3.5/3.778 x 1.71 x 40 x 400 = 10553
//       + 0.9 x 0.8327 x 270 x 56.6 x 400 / 100 = 45810  -> 56.36 kN
//   Vu = 179.28 + 56.36 = 235.64 kN <= [Vy]
// The existing stirrups keep the symbols of the column's own capacity
// (f_yv 270, A_sv = 2 x 50.3 = 100.6, s 200); the mesh has its own in the
// layer's share (f_yv,m 270, A_sv,m = 2 x 28.3 = 56.6, s_h 100): the share
// named A_sv/s with 56.6/100 under it, and the mesh's strength f_y, the
// existing stirrups' f'_y, were other things than they named. The existing
// column's capacity is V_u0, the strengthened one V_u = V_u0 + V_cm. Its
// section is stated before the lines substitute it: b_1 = b = 400, h_10 =
// h_0 = 360, beta_c = 1.00 (C30), s = 200.
TEST(Type807, Static) {
  Session s;
  Outcome r = calculate(s, Column{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 轴向压力N=   500.00kN; 箍筋间距s=200mm",
      " 非抗震设计",
      " 轴向压力：N=   500.00kN",
      " 轴向压力N=   500.00kN, 轴向力增量△N=     0.00kN",
      " C30; Fc= 14.3; Ft= 1.43MPa; βc= 1.00; Fyv=270.MPa",
      " 轴压比n= 0.219 柱截面x,y方向尺寸=  400.mm;  400.mm; a= 40mm",
      // (the section the limit and the capacity substitute, stated first)
      " b= 400mm; h0=  360mm; b1= 400mm; h10=  360mm; fc= 14.3N/mm^2",
      " Vc=    95.39kN, Vn=    35.00kN, Vs=    48.89kN, Vcal=Vc+Vn+Vs=    95.39+    35.00+    48.89=   179.28kN",
      " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   179.28kN",
      " 3、钢筋网片承担剪力",
      " Vcm=       56.36kN",
      " 4、钢筋网片加固柱的受剪承载力",
      " Vu=Vu0+Vcm=      179.28+       56.36=      235.64kN",
  });
  EXPECT_EQ(r.statuses().back(), "HPFL加固柱的Vu=235.64kN");
  expect_in_order(s.book("Z807", 807), {
      R"({水泥复合砂浆钢筋网加固(HPFL)柱受剪承载力复核                          }\\)",
      R"(\hspace{4em}\=\ 柱截面宽度：\ $b= 400mm$\\)",
      R"(\>原箍筋直径= 8mm\\)",
      R"(\>钢筋网片的箍筋直径：  \ $d=  6mm$\\)",
      R"(\hspace{2em}1、原箍筋抗拉强度$f_{yv}=270.N/mm^2$\\)",
      R"(\hspace{3.5em}钢筋网片的箍筋抗拉强度$f_{yv,m}= 270.N/mm^2$\\)",
      R"(\hspace{3.5em}聚合物砂浆抗拉强度$f_{mt}=1.71N/mm^2$\\)",
      R"($h_0= 400- 40=  360mm,\ A_{sv}= 2\times  50.3= 100.6mm^2,\ s=200mm$\\[9pt])",
      // (the existing column's section under the names its shear lines use)
      R"(原柱截面$b_1=b= 400mm$,\ $h_{10}=h_0=  360mm$,\ $\beta_c=1.00$\\[9pt])",
      R"($V_{u0}$取$[V_1]$和计算值$V_{cal}$的较小者，即$V_{u0}=   179.28kN$\\[9pt])",
      R"($\gamma=1-0.3\frac{V_{0k}}{V_{u0}}=1-0.3\times\frac{      100.00}{      179.28}=0.8327$\\[9pt])",
      R"($\lambda= 2.778,\ \xi=1.000$\\[9pt])",
      R"(钢筋网片每根钢筋两肢,\ $A_{sv,m}=2\times  28.3=   56.6mm^2$\\[9pt])",
      R"($V_{cm}=\beta_2\gamma\frac{3.5}{\lambda+1.0}f_{mt}t_0h+\alpha_2\gamma\xi f_{yv,m}\frac{A_{sv,m}}{s_h}h_{m0}+0.07\Delta N$\\[9pt])",
      R"(\indent$=0.5\times0.8327\times\frac{3.5}{ 2.778+1.0}\times1.71\times 40\times 400$\\[9pt])",
      R"(\indent$+0.9\times0.8327\times1.000\times270.\times\frac{   56.6}{100}\times 400+0.07\times       0.$\\[9pt])",
      R"(\indent$=  56.36kN$\\[9pt])",
      R"($V_u=V_{u0}+V_{cm}=      179.28+       56.36=      235.64kN$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, 807);
}

// Seismic appraisal of an A-class building: fc = 15.0 and ft = 1.50 (the
// older code's, as the existing concrete takes in every line), gamma_Ra = 0.7225,
// Hn 3000 (lambda = 4.167, 3 in the formulas), dN = 200 kN.
//   [Vy] = 0.2 x 15 x 400 x 360 / 0.7225 = 597.92 kN
//   Vcal = (0.16/4.5 x 15 x 400 x 360 + 0.056 x 500000 + 48892) / 0.7225
//        = (76800 + 28000 + 48892) / 0.7225 = 212.72 kN = Vu0
//   gamma = 1 - 0.3 x 100 / 212.72 = 0.8590; xi = 1
//   terms 0.5 x 0.8590 x 2.1/4 x 1.71 x 40 x 400 = 6169,
//         0.9 x 0.8590 x 270 x 56.6 x 400 / 100 = 47256, 0.056 x 200000 = 11200
//   Vcm = 64625 / 0.7225 = 89.45 kN; Vu = 302.17 kN
TEST(Type807, AppraisalClassA) {
  Session s;
  Column x;
  x.seismic = true, x.labc = 1, x.Hn = 3000, x.dN = 200;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计：A类建筑, γRa= 0.7225",
      " 轴向压力N=   500.00kN, 轴向力增量△N=   200.00kN",
      " C30; Fc= 15.0; Ft= 1.50MPa; βc= 1.00; Fyv=270.MPa",
      " Vc=    76.80kN, Vn=    28.00kN, Vs=    48.89kN, γRa= 0.7225, Vcal=(Vc+Vn+Vs)/γRa=(    76.80+    28.00+    48.89)/ 0.7225=   212.72kN",
      " Vu0取[Vy]和计算值Vcal的较小者，即Vu0=   212.72kN",
      " Vcm=       89.45kN",
      " Vu=Vu0+Vcm=      212.72+       89.45=      302.17kN",
  });
  EXPECT_EQ(r.statuses().back(), "HPFL加固柱的Vu=302.17kN");
  expect_in_order(s.book("Z807", 807), {
      R"(\hspace{4em}A类建筑,\ 后续使用所限30年,\ $\gamma_{RE}=0.85$,\ $\gamma_{Ra}=0.85\gamma_{RE}=0.85\times0.85=0.7225$\\[9pt])",
      R"(\hspace{4em}\=\ 抗震设计：A类建筑\\)",
      R"(\>加固改造增加的轴向受压承载力：\ $\Delta N=   200.00kN$\\)",
      R"($\lambda= 4.167,\ \xi=1.000$\\[9pt])",
      R"(下式计算中取$\lambda=3$\\[9pt])",
      R"(\indent$=\frac{1}{0.7225}(0.5\times0.8590\times\frac{2.1}{ 3.00+1.0}\times1.71\times 40\times 400)$\\[9pt])",
      R"(\indent$+\frac{1}{0.7225}(0.9\times0.8590\times1.000\times270.\times\frac{   56.6}{100}\times 400+0.056\times  200000.)$\\[9pt])",
      R"(\indent$=\frac{1}{0.7225}(     6169.+    47256.+    11200.)$\\[9pt])",
      R"(\indent$=  89.45kN$\\[9pt])",
  });
  expect_typesets(s, 807);
}

// The static column with dN = 5000 kN: GB50010-2010 6.3.12 counts the axial
// compression up to 0.3 fc A = 0.3 x 14.3 x 400 x 400 = 686400 N, of which
// N = 500000 takes its part first; dN counts 186400:
//   Vcm = 56.36 + 0.07 x 186.4 = 56.36 + 13.05 = 69.41 kN (406.36 uncapped)
//   Vu = 179.28 + 69.41 = 248.69 kN
TEST(Type807, AxialIncrementHeldToTheRatioLimit) {
  Session s;
  Column x;
  x.dN = 5000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " N+△N≤0.3fcA: 0.3fcA-N=0.3×14.3× 400× 400-    500000.=    186400.N, 取△N=    186400.N",
      " Vcm=       69.41kN",
      " Vu=Vu0+Vcm=      179.28+       69.41=      248.69kN",
  });
  EXPECT_EQ(r.statuses().back(), "HPFL加固柱的Vu=248.69kN");
  expect_in_order(s.book("Z807", 807), {
      R"(加固增加的轴力受$N+\Delta N\leq0.3f_cA$限制，$0.3f_cA-N=0.3\times14.3\times 400\times 400-    500000.=    186400.N$，取$\Delta N=    186400.N$\\[9pt])",
      R"(\indent$+0.9\times0.8327\times1.000\times270.\times\frac{   56.6}{100}\times 400+0.07\times  186400.$\\[9pt])",
  });
  expect_typesets(s, 807);
}

// The same with the mesh bars 12 mm apart:
//   0.9 x 0.83266 x 270 x 56.6 x 400/12 = 381740; Vcm = 10.55 + 381.74 + 13.05
//   = 405.34 kN; Vu0 + Vcm = 584.63 kN above [Vy] = 514.80 kN, which is taken.
TEST(Type807, SectionLimit) {
  Session s;
  Column x;
  x.dN = 5000;
  x.sh = 12;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Vcm=      405.34kN",
      " Vu=Vu0+Vcm=      179.28+      405.34=      584.63kN",
      " 受剪承载力应不大于剪压比限值, 取Vu=[V1]=      514.80kN",
  });
  EXPECT_EQ(r.statuses().back(), "HPFL加固柱的Vu=514.80kN");
  expect_in_order(s.book("Z807", 807),
                  {R"(受剪承载力应不大于剪压比限值,\ 取$V_u=[V_1]=      514.80kN$\\[9pt])"});
  expect_typesets(s, 807);
}

// A short column, Hn 600: lambda = 300/360 = 0.833. The existing column's
// kernel and the layer's concrete term take lambda = 1 (GB50010-2010
// 6.3.12); xi keeps the ratio: 0.833/1.5 = 0.556.
//   Vu0 = 1.75/2 x 1.43 x 400 x 360 + 35000 + 48892 = 264.07 kN
//   gamma = 1 - 0.3 x 100/264.07 = 0.886
//   Vcm = 0.5 x 0.8864 x 3.5/2 x 1.71 x 40 x 400 = 21220
//       + 0.9 x 0.8864 x 0.5556 x 270 x 56.6 x 400/100 = 27092 -> 48.31 kN
//   Vu = 264.07 + 48.31 = 312.38 kN
TEST(Type807, ShortColumnTakesLambdaOne) {
  Session s;
  Column x;
  x.Hn = 600;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" 下式计算中取λ=1", " Vu=Vu0+Vcm=      264.07+       48.31=      312.38kN"});
  expect_in_order(s.book("Z807", 807), {R"(下式计算中取$\lambda=1$\\[9pt])"});
  expect_typesets(s, 807);
}

// V0k = 700 kN above Vu0/0.3 = 597.6 kN: gamma = 1 - 0.3 x 700/179.28 < 0
// would give the layer a negative share; the check stops with the reason.
TEST(Type807, ShearBeforeStrengtheningTooLarge) {
  Session s;
  Column x;
  x.V0k = 700;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   179.28kN",
      " γ≤0，加固前剪力V0k过大，钢筋网不能参与受剪！",
  });
  EXPECT_EQ(r.statuses().back(), "γ≤0，加固前剪力V0k过大，钢筋网不能参与受剪！");
  expect_typesets(s, 807);
}
