// Type 114 end to end: the shear capacity of a rectangular column enlarged
// on all sides by a reinforced-concrete jacket with new stirrups, dialog 138.
// The column is entered, "计算" pressed, and the result file, the status line
// and key book lines compared with values worked out by hand; the book is
// typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/column_shear_support.h"

using qov::e2e::enter_enlarged_column;
using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

// Static: fc1 11.9, ft1 1.27 (C25); fc2 14.3, ft2 1.43 (C30); fyv 270;
// Asv1 = Asv2 = 2 x 50.3 = 100.6.
//   h10 = 460, lambda1 = 1500/460 = 3.26 -> 3 in the kernel
//   [V1] = 0.25 x 11.9 x 400 x 460 = 547400 N
//   Vc = 1.75/4 x 1.27 x 400 x 460 = 102235; 0.3 fc A = 714000 > N, Vn = 35000
//   Vs = 270 x 100.6 x 460/200 = 62472.6; Vu0 = Vcal = 199707.6 N
//   Ac = 500 x 600 - 400 x 500 = 100000
//   [V] = 547400 + 0.175 x 14.3 x 100000 = 797650 N
//   h20 = 560, lambda2 = 1500/560 = 2.679
//   GB50010-2010 6.3.12 superposition: the existing column keeps its own
//   capacity, Vu1 = Vu0 = 199707.6 (its core not again at the jacket's
//   strength), and the jacket adds
//   Vcz = 1.75/3.679 x 0.7 x 1.43 x 100000 + 0.9 x 270 x 100.6 x 560/100
//         + 70 x 100 = 47620 + 136896 + 7000 = 191516
//   Vu = min(199708 + 191516, 797650) = 391224 N (479470 with the whole
//   enlarged section's concrete counted again in Vu1)
TEST(Type114, StaticCheck) {
  Session s;
  enter_enlarged_column(s, 114, "Z1").calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file("增截面柱受剪复核.OUT"),
            " 轴向压力N=   500.00kN; 箍筋间距s=200mm\n"
            " 轴向压力：N=   500.00kN\n"
            " 原柱信息：b1=  400mm, h1=  500mm, a0= 40mm, Hn=  3000mm\n"
            " 加固后柱信息：b2=  500mm, h2=  600mm, a= 40mm\n"
            " 轴向压力N=   500.00kN, 轴向力增量△N=   100.00kN\n"
            " C25; Fc0= 11.9; Ft0= 1.27MPa; βc= 1.00; Fyv=270.MPa\n"
            " C30; Fc2= 14.3; Ft2= 1.43MPa; βc2= 1.00; Fyv2=270.MPa\n"
            " 轴压比n= 0.210 柱截面x,y方向尺寸= 400mm; 500mm; a= 40mm\n"
            " h10=h1-a0= 500- 40= 460mm, fc=Fc0=11.9MPa, Fc=Fc0=11.9MPa, ft=Ft0=1.27MPa, b=b1= 400mm\n"
            " 1、计算静载下柱斜截面受剪尺寸限制条件, βc=1.00, fc=11.9MPa, b= 400mm, h10=h-a= 460mm\n"
            " [V1]=0.25βc×fc×b×h10=0.25×1.00×11.9× 400.× 460.=    547400.0N\n"
            " 2、计算受剪承载力\n"
            " N/(FcA)= 0.210; Ft×b×h10y=       233680.0\n"
            " 柱净高Hn＝  3000mm; λy＝0.5Hn/h10=   3.26\n"
            " Vc=   102.23kN, Vn=    35.00kN, Vs=    62.47kN, Vcal=Vc+Vn+Vs=   102.23+    35.00+    62.47=   199.71kN\n"
            " Vu0取[V1]和计算值Vcal的较小者，即Vu0=   199.71kN\n"
            " Ac=b2×h2-b1×h1= 500× 600- 400× 500=   300000.-   200000.=   100000.mm^2\n"
            // (the jacket, 50 mm a side, thinner than the 60 mm of a cast
            // layer on a column, GB50367-2013 5.5.1)
            " 新增混凝土层厚度(b2-b1)/2=50mm<60mm(GB50367-2013第5.5.1条,梁、柱现浇; 喷射混凝土不小于50mm), 不满足构造要求\n"
            " 3、计算静载下围套加固柱斜截面受剪尺寸限制条件\n"
            " [V]=[V1]+0.175βc2×Fc2×Ac=0.25βc×fc×b×h10+0.175βc2×Fc2×Ac=0.25×1.00×11.9× 400× 460+0.175×1.00× 14.3×  100000.=      797.65kN\n"
            " 4、钢筋混凝土围套承担剪力\n"
            " h20=h2-a=  600- 40= 560.0mm\n"
            " λ2=Hn/(2h20)=  3000/(2× 560.0)=  2.68\n"
            " 原柱部分取原柱的受剪承载力Vu1=Vu0=   199.71kN\n"
            " 取λ= 2.68, Asv2=2×  50.3= 100.6mm^2\n"
            " 加固后柱的受剪承载力取[V]和Vcal2的较小值Vu=   391.22kN\n");
  EXPECT_EQ(r.statuses().back(), "加固后柱受剪承载力Vu=391.22kN, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z1", 114), {
      "{增大截面法加固柱受剪承载力复核" + std::string(40, ' ') + R"(}\\)",
      R"(\>原箍筋直径$d_1= 8mm$,\ 2肢,\ 间距$s_1=200mm$\\)",
      R"(\> 加固用箍筋：直径$d_2= 8mm$,\ 2肢,\ 间距$s_2=100mm$\\)",
      R"(\indent$h_{10}=h_1-a_{s1}= 500- 40= 460.0mm,\ A_{sv}= 2\times  50.3= 100.6mm^2$\\[9pt])",
      R"($[V]=[V_1]+0.7\times0.25\beta_{c2}f_{c2}A_c=0.25\beta_cf_cbh_{10}+0.175\beta_{c2}f_{c2}A_c$\\[9pt])",
      R"(\indent$=0.25\times1.00\times11.9\times 400\times 460+0.175\times1.00\times14.3\times  100000.=       797.7kN$\\[9pt])",
      R"($h_{20}=h_2-a_{s}= 600- 40= 560.0mm$\\[9pt])",
      R"(原柱部分取原柱的受剪承载力$V_{u1}=V_{u0}=   199.71kN$\\[9pt])",
      R"(\indent$=\frac{1.75}{ 2.68+1.0}\times0.7\times1.43\times   100000.+ 0.90\times270.\times100.6\times 560.0/ 100+0.07\times  100000.$\\[9pt])",
      R"(\indent$=    47620.+   136896.+     7000.= 191.52kN$\\[9pt])",
      R"(加固后柱的受剪承载力取$[V]$和$V_{cal2}$的较小值$V_u=   391.22kN$\\[9pt])",
      R"(\end{document})",
  });
  EXPECT_EQ(s.file("qov-0114.TXT"),
            "    40,    40,   400,   500,   500,   600,    25,    30,   300,   300,     0,     3,"
            "  3000,     8,     8,     2,   200,   100,      500.00,      100.00,        1.00\n"
            " 这是QOV屏幕交互输入形成的输入数据文件\n");
  auto tex = s.typeset("Z1", 114);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic, class A: fc1 from the older table, 12.5; gamma_Ra 0.7225.
//   [V1E] = 0.2 x 12.5 x 400 x 460/0.7225 = 636678.2 N
//   Vc = 0.16/4.5 x 12.5 x 400 x 460 = 81777.8 (lambda1 3.26 -> 3);
//   Vn = 0.056 x 500000 = 28000; Vs = 62472.6
//   Vu0 = (81777.8 + 28000 + 62472.6)/0.7225 = 238408 N
//   lambda1 > 2: s = 0.2; [V] = 636678 + 0.7 x 0.2 x 14.3 x 100000/0.7225
//         = 636678 + 277094 = 913772 N
//   Vu1 = Vu0 = 238408 (the existing column's own capacity)
//   Vcz = (1.05/3.679 x 0.7 x 1.43 x 100000 + 0.85 x 270 x 100.6 x 560/100
//         + 56 x 100)/0.7225 = (28572 + 129291 + 5600)/0.7225 = 226246,
//   the jacket divided by the same gamma_Ra as Vu0
//   Vu = min(238408 + 226246, 913772) = 464654 N (464.66 in single precision)
TEST(Type114, SeismicClassA) {
  Session s;
  enter_enlarged_column(s, 114, "Z2").choose(1040, 1).check(1060, true).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "增截面柱加固柱的Vu=464.66kN, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z2", 114), {
      R"(原柱部分取原柱的受剪承载力$V_{u1}=V_{u0}=   238.41kN$\\[9pt])",
      R"(\indent$=\frac{1}{0.7225}[    28572.+   129291.+     5600.]= 226.25kN$\\[9pt])",
      R"(加固后柱的受剪承载力计算值$V_{cal2E}=V_{u1}+V_{czE}=   238.41+   226.25=   464.66kN$\\[9pt])",
      R"(加固后柱的受剪承载力取$[V]$和$V_{cal2E}$的较小值$V_{uE}=   464.66kN$\\[9pt])",
  });
  auto tex = s.typeset("Z2", 114);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A short column, Hn = 1000: lambda1 = 500/460 = 1.087, lambda2 = 500/560
// = 0.893.
// Seismic, class B (gamma_Ra 0.85, fc1 12.5 from the older table): the
// existing column's own capacity (its kernel at lambda1 1.09)
//   Vu0 = (0.16/(1.087 + 1.5) x 12.5 x 400 x 460 + 270 x 100.6 x 460/200
//          + 0.056 x 500000)/0.85 = (142250 + 62473 + 28000)/0.85 = 273.79 kN
// and the jacket's concrete at lambda2 0.893 taken as 1:
//   Vcz = (1.05/2 x 0.7 x 1.43 x 100000 + 129291 + 5600)/0.85 = 220.52 kN
//   Vu = 273.79 + 220.52 = 494.32 kN
TEST(Type114, ShortColumnSeismicClassB) {
  Session s;
  enter_enlarged_column(s, 114, "Z8").set(1042, 1000).choose(1040, 2).check(1060, true).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z8", 114), {
      R"(原柱部分取原柱的受剪承载力$V_{u1}=V_{u0}=   273.79kN$\\[9pt])",
      R"(\indent$=\frac{1}{0.8500}[\frac{1.05}{ 1.00+1.0}\times0.7\times1.43\times   100000.+ 0.85\times270.\times100.6\times 560.0/ 100+0.056\times  100000.]$\\[9pt])",
      R"(加固后柱的受剪承载力取$[V]$和$V_{cal2E}$的较小值$V_{uE}=   494.32kN$\\[9pt])",
  });
  auto tex = s.typeset("Z8", 114);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The same column, static: lambda2 <= 1 takes 1.75/2 in the jacket's term:
//   Vc = 1.75/2 x 0.7 x 1.43 x 100000 = 87587.5; Vs = 136896; Vn = 7000
//   Vcz = 231483.5 N
TEST(Type114, ShortColumnStatic) {
  Session s;
  enter_enlarged_column(s, 114, "Z9").set(1042, 1000).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z9", 114), {
      R"($V_{cz}=\frac{1.75}{2}\alpha_cf_{t2}A_c+\alpha_sf_{yv2}\frac{A_{sv2}}{s_2}h_{20}+0.07\Delta N$\\[9pt])",
      R"(\indent$=\frac{1.75}{2.0}\times0.7\times1.43\times   100000.+ 0.90\times270.\times100.6\times 560.0/ 100+0.07\times  100000.$\\[9pt])",
      R"(\indent$=    87588.+   136896.+     7000.= 231.48kN$\\[9pt])",
  });
}

// The jacket's axial term counts the increment only as far as the existing
// column's 0.3 fc1 A0 leaves it (GB50010-2010 6.3.12 on the old concrete
// alone, the safe reading for a section of old and new concrete). N = 600,
// Delta N = 150 kN:
//   0.3 fc1 A0 = 0.3 x 11.9 x 400 x 500 = 714000 N; N + Delta N = 750000:
//   Delta N taken as 714000 - 600000 = 114000 N
//   Vu0 = 102235 + 0.07 x 600000 + 62472.6 = 206707.6 N
//   Vcz = 47620.5 + 136896.5 + 0.07 x 114000 = 47620.5 + 136896.5 + 7980
//       = 192497.0 N (with the whole 150 kN: 194.99 kN)
//   Vu = 206707.6 + 192497.0 = 399204.6 N (401.72 kN before)
TEST(Type114, AxialIncrementHeldToTheExistingColumnsLimit) {
  Session s;
  enter_enlarged_column(s, 114, "Z10").set(1017, 600.0).set(1019, 150.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("增截面柱受剪复核.OUT"), {
      " Vc=   102.23kN, Vn=    42.00kN, Vs=    62.47kN, Vcal=Vc+Vn+Vs=   102.23+    42.00+    62.47=   206.71kN",
      " N+△N≤0.3fcA: 0.3fcA-N=0.3×11.9× 400× 500-    600000.=    114000.N, 取△N=    114000.N",
      " 加固后柱的受剪承载力取[V]和Vcal2的较小值Vu=   399.20kN",
  });
  EXPECT_EQ(r.statuses().back(), "加固后柱受剪承载力Vu=399.20kN, 新增层厚50mm<60mm不满足构造要求");
  expect_in_order(s.book("Z10", 114), {
      R"(加固增加的轴力受$N+\Delta N\leq0.3f_cA$限制，$0.3f_cA-N=0.3\times11.9\times 400\times 500-    600000.=    114000.N$，取$\Delta N=    114000.N$\\[9pt])",
      R"(\indent$=\frac{1.75}{ 2.68+1.0}\times0.7\times1.43\times   100000.+ 0.90\times270.\times100.6\times 560.0/ 100+0.07\times  114000.$\\[9pt])",
      R"(\indent$=    47620.+   136896.+     7980.= 192.50kN$\\[9pt])",
  });
  auto tex = s.typeset("Z10", 114);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A jacket that makes the column short: the section limit of the
// strengthened column takes GB50010-2010 11.4.6's coefficient from its own
// shear span. Member S114J: existing 500 x 500 C30 (fc1 14.3, ft1 1.43),
// a0 40, HPB300 2 phi 8 @ 150, Hn 2000 -> jacket 620 x 620 C35 (fc2 16.7,
// ft2 1.57), a 40, new HRB400 phi 14 @ 100; N 2000, dN 0; seismic, class C.
//   lambda1 = 2000/(2 x 460) = 2.17 (the existing column's own limit 0.20:
//   [V1E] = 0.20 x 14.3 x 500 x 460/0.85 = 773882 N)
//   lambda2 = 2000/(2 x 580) = 1.72 <= 2: 0.15 in both terms of [V],
//   0.15 x 14.3 x 500 x 460/0.85 = 580411.8 N,
//   0.7 x 0.15 x 16.7 x 134400/0.85 = 277259.3 N, [V] = 857.67 kN
//   Vu0 = (1.05/3.17 x 1.43 x 500 x 460 + 0.056 x 0.3 x 14.3 x 250000
//         + 270 x 100.6 x 460/150)/0.85 = (108.81 + 60.06 + 83.30)/0.85 = 296.66 kN
//   VczE = (1.05/2.72 x 0.7 x 1.57 x 134400 + 0.85 x 360 x 307.8 x 580/100)/0.85
//        = 709.67 kN; Vcal = 1006.33 kN
//   Vu = min(1006.33, 857.67) = 857.67 kN (the existing column's lambda1
//   gave 0.20 and [V] = 1143.56 kN, Vu 1006.33: 17 % on the unsafe side).
TEST(Type114, SeismicLimitTakesTheStrengthenedShearSpan) {
  Session s;
  s.open(114).set(1029, "S114J").set(1089, 500).set(1090, 620).set(1119, 500).set(1120, 620);
  s.set(1057, 40).set(1059, 40).set(1042, 2000);
  s.choose(1035, 14).choose(1036, 4).choose(1039, 2).choose(1052, 4).choose(1054, 3).set(1086, 2);
  s.choose(1074, 7).choose(1061, 6).choose(1076, 1).set(1017, 2000.0).set(1019, 0.0);
  s.check(1060, true).choose(1040, 3).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("增截面柱受剪复核.OUT"), {
      " [V1]=0.20βc×Fc×b1×h10/γRE=0.20×1.00×14.3× 500.× 460./0.85=    773882.4N",
      " 3、计算地震下围套加固柱斜截面受剪尺寸限制条件",
      " λ2=Hn/(2h20)=  2000/(2× 580.0)=  1.72≤2, 截面限制系数取0.15",
      " [V]=0.15βc0×Fc0×b1×h10/γRa+0.7×0.15βc2×Fc2×Ac/γRa",
      " =0.15×1.00×14.3× 500× 460/0.8500+0.7×0.15×1.00× 16.7×  134400./0.8500=   580.41+   277.26=   857.67kN",
      " 加固后柱的受剪承载力取[V]和Vcal2E的较小值Vu=   857.67kN",
  });
  EXPECT_EQ(r.statuses().back(), "增截面柱加固柱的Vu=857.67kN");
  expect_in_order(s.book("S114J", 114), {
      R"(3、计算地震下围套加固柱斜截面受剪尺寸限制条件\\[9pt])",
      R"($h_{20}=h_2-a_{s}= 620- 40= 580.0mm$\\[9pt])",
      R"($\lambda_2=\frac{H_n}{2h_{20}}=\frac{  2000}{2\times 580.0}=  1.72\leq2$,\ 截面限制系数取0.15\\[9pt])",
      R"($[V]=0.15\beta_{c1}f_{c1}b_1h_{10}/\gamma_{Ra}+0.7\times0.15\beta_{c2}f_{c2}A_c/\gamma_{Ra}$\\[9pt])",
      R"($=0.15\times1.00\times14.3\times 500\times 460/0.8500+0.7\times0.15\times1.00\times16.7\times  134400./0.8500$\\[9pt])",
      R"($=   580.41+   277.26=   857.67kN$\\[9pt])",
      R"(4、钢筋混凝土围套承担剪力\\[9pt])",
      R"(加固后柱的受剪承载力计算值$V_{cal2E}=V_{u1}+V_{czE}=   296.66+   709.67=  1006.33kN$\\[9pt])",
      R"(加固后柱的受剪承载力取$[V]$和$V_{cal2E}$的较小值$V_{uE}=   857.67kN$\\[9pt])",
  });
  auto tex = s.typeset("S114J", 114);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Every symbol the existing column's shear lines substitute is stated under
// that name first, the existing concrete's (C25: fc 11.9, ft 1.27, beta_c
// 1.00) apart from the jacket's (C30: beta_c2 1.00, fyv2 270):
//   h10 = 500 - 40 = 460; b = b1 = 400; s = s1 = 200
//   [V1] = 0.25 x 1.00 x 11.9 x 400 x 460 = 547400 N (547.4 kN)
//   lambda1 = 3000/(2 x 460) = 3.26 -> 3; Vcal = 1.75/4 x 1.27 x 400 x 460
//   + 270 x 100.6/200 x 460 + 0.07 x 500000 = 102235 + 62473 + 35000 = 199.71 kN
//   h20 = 600 - 40 = 560; lambda2 = 3000/(2 x 560) = 2.68
TEST(Type114, ExistingColumnsNamesStatedBeforeTheirFormulas) {
  Session s;
  enter_enlarged_column(s, 114, "Z9").calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z9", 114), {
      R"(\hspace{2em}3、混凝土强度影响系数$\beta_{c1}=1.000,\ \beta_{c2}=1.000$\\)",
      R"(\indent$h_{10}=h_1-a_{s1}= 500- 40= 460.0mm,\ A_{sv}= 2\times  50.3= 100.6mm^2$\\[9pt])",
      R"($\beta_c=1.00,\ f_c=f_{c1}=11.9N/mm^2,\ f_t=f_{t1}=1.27N/mm^2,\ b=b_1= 400mm,\ s=s_1=200mm$\\[9pt])",
      R"($[V_1]=0.25\beta_cf_cbh_{10}=0.25\times1.00\times11.9\times 400\times 460=       547.4kN$\\[9pt])",
      R"($h_{20}=h_2-a_{s}= 600- 40= 560.0mm$\\[9pt])",
      R"(加固后柱的受剪承载力取$[V]$和$V_{cal2}$的较小值$V_u=   391.22kN$\\[9pt])",
  });
  expect_in_order(s.file("增截面柱受剪复核.OUT"), {
      " C30; Fc2= 14.3; Ft2= 1.43MPa; βc2= 1.00; Fyv2=270.MPa",
      " h10=h1-a0= 500- 40= 460mm, fc=Fc0=11.9MPa, Fc=Fc0=11.9MPa, ft=Ft0=1.27MPa, b=b1= 400mm",
      " [V1]=0.25βc×fc×b×h10=0.25×1.00×11.9× 400.× 460.=    547400.0N",
      " h20=h2-a=  600- 40= 560.0mm",
      " λ2=Hn/(2h20)=  3000/(2× 560.0)=  2.68",
  });
}
