// Type 121 end to end: the shear capacity of a circular column enlarged by a
// concentric reinforced-concrete ring with new stirrups, dialog 138, through
// the circular-column kernels. Each case enters the column, presses "计算"
// and compares the result file, the status line and key book lines with
// values worked out by hand; the books are typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/column_shear_support.h"

using qov::e2e::enter_enlarged_column;
using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {
const char* const kResult = "圆形柱斜截面复核.OUT";
}

// Seismic, class C. D1 500: r1 250, b = 0.88 x 500 = 440, h10 = 1.6 x 250 = 400;
// A = 0.7854 x 500^2 = 196350.
//   lambda = 3000/800 = 3.75 > 2: [V1E] = 0.2 x 11.9 x 440 x 400/0.85 = 492800 N
//   Vc = 1.05/4 x 1.27 x 440 x 400 = 58674; 0.3 fc A = 700969 > N: Vn = 28000;
//   Vs = 270 x 100.6 x 400/200 = 54324; Vu0 = 140998/0.85 = 165880 N
//   Ac = (700^2 - 500^2) x 0.7854 = 188496
//   h20 = 0.8 x 700 = 560, lambda2 = 2.679 > 2 (the strengthened column's
//   own shear span gives the limit's coefficient, GB50010-2010 11.4.6): 0.20,
//   [V] = 492800 + 0.7 x 0.2 x 14.3 x 188496/0.85 = 492800 + 443964 = 936764 N;
//   b2 = 0.88 x 700 = 616
//   GB50010-2010 6.3.12 superposition: the existing column keeps its own
//   capacity, Vu1 = Vu0 = 165880 (the core not counted again at ft2 over
//   the whole enlarged circle), and the ring adds, divided alike,
//   Vcz = (1.05/3.679 x 0.7 x 1.43 x 188496 + 0.85 x 270 x 100.6 x 560/100
//         + 5600)/0.85 = (53858 + 129291 + 5600)/0.85 = 222057
//   Vu = min(165880 + 222057, 936764) = 387937 N (484555 with the core
//   counted twice)
TEST(Type121, SeismicClassC) {
  Session s;
  enter_enlarged_column(s, 121, "C1").check(1060, true).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult),
            " 轴向压力N=   500.00kN; 箍筋间距s=200mm\n"
            " 轴向压力：N=   500.00kN\n"
            " 原柱信息：b1=  500mm, h1=  500mm, a0= 40mm, Hn=  3000mm\n"
            " 加固后柱信息：b2=  700mm, h2=  700mm, a= 40mm\n"
            " 轴向压力N=   500.00kN, 轴向力增量△N=   100.00kN\n"
            " C25; Fc0= 11.9; Ft0= 1.27MPa; βc= 1.00; Fyv=270.MPa\n"
            " C30; Fc2= 14.3; Ft2= 1.43MPa; βc2= 1.00; Fyv2=270.MPa\n"
            " 轴压比n= 0.214 柱截面x,y方向尺寸= 500mm; 500mm; a= 40mm\n"
            " r1=h1/2= 250mm, b=1.76r1=1.76× 250= 440.0mm, h10=1.6r1=1.6× 250= 400.0mm\n"
            " fc=Fc0=11.9MPa, Fc=Fc0=11.9MPa, ft=Ft0=1.27MPa, γRE=0.85\n"
            " 1、计算地震下柱斜截面受剪尺寸限制条件\n"
            " [V1]=0.20βc×fc×b×h10/γRE=0.20×1.00×11.9× 440.0× 400.0/0.85=    492799.9N\n"
            " 2、确定加固前柱的受剪承载力\n"
            " Vc=    58.67kN, Vn=    28.00kN, Vs=    54.32kN, γRE=0.85, Vcal=(Vc+Vn+Vs)/γRE=(    58.67+    28.00+    54.32)/0.85=   165.88kN\n"
            " Vu0E取[V1E]和计算值VcalE的较小者，即Vu0E=   165.88kN\n"
            " Ac=π(h2^2-h1^2)/4=3.1416( 700× 700- 500× 500)/4=   188496.mm^2\n"
            " 3、计算地震下围套加固柱斜截面受剪尺寸限制条件\n"
            " h20=0.8h2=0.8×  700= 560.0mm\n"
            " λ2=Hn/(2h20)=  3000/(2× 560.0)=  2.68＞2, 截面限制系数取0.20\n"
            " [V]=0.20βc0×Fc0×b×h10/γRa+0.7×0.20βc2×Fc2×Ac/γRa\n"
            " =0.20×1.00×11.9× 440.0× 400.0/0.8500+0.7×0.20×1.00× 14.3×  188496./0.8500=   492.80+   443.96=   936.76kN\n"
            " 4、钢筋混凝土围套承担剪力\n"
            " 原柱部分取原柱的受剪承载力Vu1=Vu0=   165.88kN\n"
            " 取λ= 2.68, Asv2=2×  50.3= 100.6mm^2\n"
            " VczE=[1/γRa]×[1.05/(λ+1)]×αc×Ft2×Ac+αs×Fyv2×h20×Asv2/s2+0.056△N= 222.06kN, αc=0.7, αs=0.85\n"
            " 加固后柱的受剪承载力取[V]和Vcal2E的较小值Vu=   387.94kN\n");
  EXPECT_EQ(r.statuses().back(), "加固后柱受剪承载力VuE=387.94kN");
  expect_in_order(s.book("C1", 121), {
      R"(\hspace{4em}\=\ 截面直径：\ $D_1= 500mm$\\)",
      R"(\hspace{4em}\=\ 增大截面后柱直径$D_2=   700mm$\\)",
      R"(\indent$r_1=D_1/2= 250mm,\ b=1.76r_1=1.76\times 250= 440.0mm,\ h_{10}=1.6r_1=1.6\times 250= 400.0mm$\\[9pt])",
      R"(\indent$A_{sv}= 2\times  50.3= 100.6mm^2$\\[9pt])",
      R"($A=\pi D_1^2/4=3.1416\times 500\times 500/4=  196350.mm^2$\\[9pt])",
      R"($\lambda=\frac{H_n}{2h_{10}}=\frac{  3000}{2\times 400.0}=  3.75$\\[9pt])",
      R"($[V_{1E}]=0.20\beta_cf_cbh_{10}/\gamma_{RE}=0.20\times1.00\times11.9\times 440.0\times 400.0/0.85=    492.8kN$\\[9pt])",
      R"($\lambda_1=\frac{H_n}{2h_{10}}=\frac{  3000}{2\times 400.0}=  3.75>3$,\ 取$\lambda_1=3$\\[9pt])",
      R"(\indent$=\frac{1}{0.85}[\frac{1.05}{3.00+1}\times1.27\times 440.0\times 400.0+270.\times\frac{  100.6}{ 200}\times 400.0+0.056\times     500000.]$\\[9pt])",
      R"($A_c=\pi (D_2^2-D_1^2)/4=3.1416( 700\times 700- 500\times 500)/4=   188496.mm^2$\\[9pt])",
      R"($r_2=D_2/2=   700/2= 350.0mm,\ h_{20}=1.6r_2=1.6\times 350.0= 560.0mm$\\[9pt])",
      R"(原柱部分取原柱的受剪承载力$V_{u1}=V_{u0}=   165.88kN$\\[9pt])",
      R"(\indent$=\frac{1}{0.8500}[    53858.+   129291.+     5600.]= 222.06kN$\\[9pt])",
      R"(加固后柱的受剪承载力取$[V]$和$V_{cal2E}$的较小值$V_{uE}=   387.94kN$\\[9pt])",
  });
  auto tex = s.typeset("C1", 121);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Static: [V1] = 0.25 x 11.9 x 440 x 400 = 523600 N;
//   Vcal = 1.75/4 x 1.27 x 440 x 400 + 35000 + 54324 = 97790 + 89324 = 187114
//   [V] = 523600 + 0.175 x 14.3 x 188496 = 995315 N
//   Vu1 = Vu0 = 187114 (the existing column's own capacity)
//   Vcz = 1.75/3.679 x 0.7 x 1.43 x 188496 + 0.9 x 270 x 100.6 x 560/100 + 7000
//       = 89763 + 136896 + 7000 = 233659;  Vu = 187114 + 233659 = 420773 N
TEST(Type121, Static) {
  Session s;
  enter_enlarged_column(s, 121, "C2").calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "加固后柱受剪承载力Vu=420.77kN");
  expect_in_order(s.book("C2", 121), {
      R"($[V_1]=0.25\beta_cf_cbh_{10}=0.25\times1.00\times11.9\times 440.0\times 400.0=       523.6kN$\\[9pt])",
      R"($0.3f_cA_1=0.3\times11.9\times  196350.=  700969.N$\\[9pt])",
      // [V] = 0.25 x 1.00 x 11.9 x 440.0 x 400.0 + 0.175 x 1.00 x 14.3 x 188496
      //     = 523600 + 471711 = 995.3 kN: [V_1] in its own terms
      R"($[V]=[V_1]+0.7\times0.25\beta_{c2}f_{c2}A_c=0.25\beta_cf_cbh_{10}+0.175\beta_{c2}f_{c2}A_c$\\[9pt])",
      R"(\indent$=0.25\times1.00\times11.9\times 440.0\times 400.0+0.175\times1.00\times14.3\times  188496.=       995.3kN$\\[9pt])",
  });
  auto tex = s.typeset("C2", 121);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic, class A: fc1 12.5 (older table), gamma_Ra 0.7225, lambda held to
// 1.4 .. 3 in the kernel:
//   [V1E] = 0.2 x 12.5 x 440 x 400/0.7225 = 608997 N
//   Vcal = (0.16/4.5 x 12.5 x 440 x 400 + 28000 + 54324)/0.7225
//        = (78222 + 82324)/0.7225 = 222210 N = Vu1
//   Vcz = (1.05/3.679 x 0.7 x 1.43 x 188496 + 0.85 x 270 x 100.6 x 560/100
//         + 5600)/0.7225 = (53858 + 129291 + 5600)/0.7225 = 261244
//   Vu = 222210 + 261244 = 483454 N
TEST(Type121, SeismicClassA) {
  Session s;
  enter_enlarged_column(s, 121, "C3").choose(1040, 1).check(1060, true).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "加固后柱受剪承载力VuE=483.45kN");
  expect_in_order(s.book("C3", 121), {
      R"($[V_{1E}]=0.2\beta_cf_cbh_{10}/\gamma_{Ra}=0.2\times1.00\times12.5\times 440.0\times 400.0/0.7225=  609.0kN$\\[9pt])",
      R"(\indent$=\frac{1}{0.7225}[\frac{0.16}{3.00+1.5}\times12.5\times 440.0\times 400.0+270.\times\frac{  100.6}{ 200}\times 400.0+0.056\times     500000.]$\\[9pt])",
      R"(\indent$=   222.21kN$\\[9pt])",
  });
  auto tex = s.typeset("C3", 121);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The circle of the same rule (GB50010-2010 11.4.6 with the strengthened
// column's own shear span). Member S121F: D1 600 C30 -> D2 760 C35, HPB300
// 2 phi 10 @ 150, new HRB400 phi 14 @ 100, Hn 2000, N 2000; seismic, class C.
//   b = 0.88 x 600 = 528, h10 = 1.6 x 300 = 480: lambda1 = 2000/960 = 2.08
//   h20 = 0.8 x 760 = 608: lambda2 = 2000/1216 = 1.64 <= 2, 0.15
//   Ac = 0.7854 (760^2 - 600^2) = 170903
//   [V] = 0.15 x 14.3 x 528 x 480/0.85 + 0.7 x 0.15 x 16.7 x 170903/0.85
//       = 639.56 + 352.56 = 992.13 kN (1322.83 with lambda1's 0.20)
//   Vu = [V] = 992.13 kN (1146.14 before: 15.5 % on the unsafe side).
TEST(Type121, SeismicLimitTakesTheStrengthenedShearSpan) {
  Session s;
  s.open(121).set(1029, "S121F").set(1119, 600).set(1120, 760).set(1057, 40).set(1059, 40).set(1042, 2000);
  s.choose(1035, 14).choose(1036, 4).choose(1039, 2).choose(1052, 4).choose(1054, 4).set(1086, 2);
  s.choose(1074, 7).choose(1061, 6).choose(1076, 1).set(1017, 2000.0).set(1019, 0.0);
  s.check(1060, true).choose(1040, 3).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " λ2=Hn/(2h20)=  2000/(2× 608.0)=  1.64≤2, 截面限制系数取0.15",
      " [V]=0.15βc0×Fc0×b×h10/γRa+0.7×0.15βc2×Fc2×Ac/γRa",
      " =0.15×1.00×14.3× 528.0× 480.0/0.8500+0.7×0.15×1.00× 16.7×  170903./0.8500=   639.56+   352.56=   992.13kN",
      " 加固后柱的受剪承载力取[V]和Vcal2E的较小值Vu=   992.13kN",
  });
  expect_in_order(s.book("S121F", 121), {
      R"($r_2=D_2/2=   760/2= 380.0mm,\ h_{20}=1.6r_2=1.6\times 380.0= 608.0mm$\\[9pt])",
      R"($[V]=0.15\beta_{c1}f_{c1}bh_{10}/\gamma_{Ra}+0.7\times0.15\beta_{c2}f_{c2}A_c/\gamma_{Ra}$\\[9pt])",
      R"($=   639.56+   352.56=   992.13kN$\\[9pt])",
  });
  auto tex = s.typeset("S121F", 121);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// An odd diameter, D1 = 501: the radius is its half, r1 = 250.5, for the
// width and the depth alike (GB50010-2010 6.3.15: b = 1.76 r, h0 = 1.6 r):
//   b = 1.76 x 250.5 = 440.88 (0.88 x 501), h10 = 1.6 x 250.5 = 400.8
// (a radius cut to 250 gave h10 = 400.0 beside b = 440.9 of 250.5).
TEST(Type121, OddDiameterTakesHalfOfIt) {
  Session s;
  enter_enlarged_column(s, 121, "C7").set(1119, 501).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("C7", 121), {
      R"(\indent$r_1=D_1/2= 250.5mm,\ b=1.76r_1=1.76\times 250.5= 440.9mm,\ h_{10}=1.6r_1=1.6\times 250.5= 400.8mm$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " r1=h1/2= 250.5mm, b=1.76r1=1.76× 250.5= 440.9mm, h10=1.6r1=1.6× 250.5= 400.8mm",
  });
}
