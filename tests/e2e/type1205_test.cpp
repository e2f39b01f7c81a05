// Type 1205 end to end: the shear capacity of a column of an A- or B-class
// building, entered into dialog 144; values worked out by hand (GBJ10-89
// without, GB50023-2009 appendix E with earthquake action), books typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

// 600 x 600, a = 40, C18 (fc = 9.0), stirrups 290 of 8 mm (50.3 mm2), 4 legs
// at 100, Hn = 2400, N = 800 kN compression, B class (gamma_Ra 0.85).
//   h0 = 560, Asv = 201.2, lambda = 1200/560 = 2.14 (1 ... 3), beta_E = 0.2.
//   [V] = 0.25 x 9.0 x 600 x 560 = 756000 N;
//   Vc = 0.2 x 9.0 x 600 x 560/3.643 = 166023.5; N <= 0.3 x 9.0 x 360000 = 972000:
//   Vn = 0.07 x 800000 = 56000; Vs = 1.25 x 290 x 201.2 x 560/100 = 408436;
//   Vcal = 630.46 kN = Vu.
//   [V]E = 0.2 x 9.0 x 600 x 560/0.85 = 711529.4 N;
//   VcE = 0.16 x 9.0 x 600 x 560/3.643 = 483840/3.643 = 132818.8; VnE = 44800;
//   VsE = 290 x 201.2 x 560/100 = 326748.8; VcalE = 504367.6/0.85 = 593.37 kN = VuE.
// The same column under N = 1200 kN: above 0.3 fc A = 0.3 x 9.0 x 600 x 600
// = 972000 N the axial term takes N held there, and the book says so.
//   Vn = 0.07 x 972000 = 68040; Vcal = 166023.5 + 68040 + 408436 = 642499.5
//   N = 642.50 kN (the terms as printed: 166.02 + 68.04 + 408.44 = 642.50);
//   VnE = 0.056 x 972000 = 54432; VcalE = (132818.8 + 54432 + 326748.8)/0.85
//   = 513999.6/0.85 = 604.71 kN.
TEST(Type1205, CompressionHeldAtThreeTenthsFcA) {
  Session s;
  s.open(1205).set(1029, "KZ7").choose(1039, 3).set(1057, 4).set(1086, 100);
  s.set(1059, 2400).set(1015, 1200.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("鉴定柱受剪承载力.out"), {
      " Vcal=Vc+Vn+Vs=   166.02+    68.04+   408.44=   642.50kN",
      " VcalE=(VcE+VnE+VsE)/γRa=(   132.82+    54.43+   326.75)/0.8500=   604.71kN",
  });
  expect_in_order(s.book("KZ7", 1205), {
      R"($0.3f_cA=0.3\times 9.0\times 600\times 600=    972000.< N=   1200000.N$,\ 取$N=0.3f_cA=    972000.N$\\[9pt])",
      R"(\indent$=\frac{0.20}{2.14+1.5}\times 9.0\times 600\times 560+1.25\times290.\times\frac{  201.2}{ 100}\times 560+0.07\times     972000.$\\[9pt])",
      R"(\indent$=   642.50kN$\\[9pt])",
  });
  auto tex = s.typeset("KZ7", 1205);
  EXPECT_TRUE(tex.ok) << tex.message;
}

TEST(Type1205, CompressionInABClassBuilding) {
  Session s;
  s.open(1205).set(1029, "KZ5").choose(1039, 3).set(1057, 4).set(1086, 100);
  s.set(1059, 2400).set(1015, 800.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定柱受剪承载力.out"), {
      " 轴向压力N=   800.00kN; 箍筋间距s=100mm",
      " C18; Fc=  9.0MPa; Fyv=290.MPa",
      " 轴压比n= 0.247 柱截面x,y方向尺寸=  600.mm;  600.mm; a= 40mm",
      " 柱净高Hn=  2400.0mm; λy=0.5Hn/h0=   2.14",
      " 非抗震设计",
      // Each term stated under its name before a sum takes it, the seismic
      // ones apart (lambda = 0.5 x 2400/560 = 2.14):
      //   Vc = 0.20 x 9.0 x 600 x 560/3.643 = 166.02, Vn = 0.07 x 800000 = 56.00,
      //   Vs = 1.25 x 290 x 201.2 x 560/100 = 408.44 kN;
      //   VcE = 0.16 x 9.0 x 600 x 560/3.643 = 132.82, VnE = 0.056 x 800000 = 44.80 kN.
      " b= 600.mm; h= 600.mm; h0=h-a= 600- 40=  560mm; Asv=  201.2mm^2",
      " [V]=0.25×Fc×b×h0=0.25× 9.0× 600.× 560.=    756000.0N",
      " N/(FcA)= 0.247",
      " Vc=   166.02kN; Vn=    56.00kN; Vs=   408.44kN",
      " Vcal=Vc+Vn+Vs=   166.02+    56.00+   408.44=   630.46kN",
      " Vu取[V]和计算值Vcal的较小者，即Vu=   630.46kN",
      " 抗震设计",
      " γRa=0.8500",
      " [Vy]=0.20×Fc×b×h0/γRa=0.20× 9.0× 600.× 560./0.8500=    711529.4N",
      " ④计算地震下受剪承载力",
      " VcE=   132.82kN; VnE=    44.80kN",
      " VsE=Fyv×Asv×h0/s= 290.×  201.2× 560/ 100=326748.81N",
      " VcalE=(VcE+VnE+VsE)/γRa=(   132.82+    44.80+   326.75)/0.8500=   593.37kN",
      " Vu取[Vy]和计算值VcalE的较小者，即Vu=   593.37kN",
  });
  EXPECT_EQ(r.statuses().back(), "静载下Vu=630.46, 地震下Vu=593.37kN");
  expect_in_order(s.book("KZ5", 1205), {
      "{" + qov::gb_pad("鉴定计算柱单向受剪承载力", 70) + R"(}\\)",
      R"(\>箍筋直径 8mm,\    4肢,\ 间距$s= 100mm$\\)",
      R"(\hspace{4em}\=\ 轴向压力：\ $N=     800.00kN$\\)",
      R"(\>先进行非抗震设计,\ 再抗震设计: B类建筑,\ $\gamma_{Ra}=0.8500$\\)",
      R"($h_0= 600- 40=  560mm,\ A_{sv}= 4\times    50.3=   201.2mm^2$\\[9pt])",
      R"($[V]=0.25f_cbh_0=0.25\times 9.0\times 600\times 560=  756.0kN$\\[9pt])",
      R"($\lambda=\frac{H_n}{2h_0}=\frac{  2400.}{2\times 560}=  2.14)",
      R"($\\[9pt])",
      R"($0.3f_cA=0.3\times 9.0\times 600\times 600=    972000.\ge N=    800000.N$\\[9pt])",
      R"(\indent$=\frac{0.20}{2.14+1.5}\times 9.0\times 600\times 560+1.25\times290.\times\frac{  201.2}{ 100}\times 560+0.07\times     800000.$\\[9pt])",
      R"(\indent$=   630.46kN$\\[9pt])",
      R"($[V_E]=0.20f_cbh_0/\gamma_{Ra}=0.20\times 9.0\times 600\times 560/0.8500=  711.5kN$\\[9pt])",
      R"(\indent$=\frac{1}{ 0.8500}[\frac{0.16}{2.14+1.5}\times 9.0\times 600\times 560+290.\times\frac{  201.2}{ 100}\times 560+0.056\times     800000.]$\\[9pt])",
      R"($V_u$取$[V_E]$和计算值$V_{calE}$的较小者，即$V_u=   593.37kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("KZ5", 1205);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A-class (gamma_Ra 0.7225), C20 (fc = 10.0), stirrups 210 of 6 mm (28.3),
// 2 legs at 200, Hn = 1000: lambda = 500/560 = 0.89 < 1, beta_E = 0.15.
// N = -500 kN (tension, stated as the tension N = 500 kN; the bound 0.3 fc A
// of a compression is no line of it):
//   Vc = 0.2 x 10 x 600 x 560/2.5 = 268800; Vn = -0.2 x 500000 = -100000;
//   Vs = 1.25 x 210 x 56.6 x 560/200 = 41601; Vcal = 210.40 kN < [V] = 840 kN.
//   VcE = 0.16 x 3360000/2.5 = 215040; VsE = 210 x 56.6 x 2.8 = 33280.8;
//   VcalE = (215040 - 100000 + 33280.8)/0.7225 = 205.29 kN;
//   [V]E = 0.15 x 10 x 600 x 560/0.7225 = 697.58 kN.
// N = -2000 kN: Vcal = 268800 - 400000 + 41601 < 0, not below Vs: 41.60 kN;
//   VcalE = (215040 - 400000 + 33280.8)/0.7225 = -209.94 kN, raised to
//   VsE = 33.28 kN.
TEST(Type1205, TensionInAnAClassBuildingWithAShortSpan) {
  Session s;
  s.open(1205).set(1029, "KZ6").choose(1035, 8).choose(1036, 1).set(1057, 2);
  s.set(1086, 200).set(1059, 1000).set(1015, -500.0).choose(1040, 1).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定柱受剪承载力.out"), {
      " 轴向拉力N=   500.00kN; 箍筋间距s=200mm",
      " 柱净高Hn=  1000.0mm; λy=0.5Hn/h0=   0.89",
      " Vcal=Vc-Vn+Vs=   268.80-   100.00+    41.60=   210.40kN",
      " Vu取[V]和计算值Vcal的较小者，即Vu=   210.40kN",
      " [Vy]=0.15×Fc×b×h0/γRa=0.15×10.0× 600.× 560./0.7225=    697577.8N",
      " VcE=0.16×Fc×b×h0/(2.5)=0.16×10.0× 600.× 560./(2.5)=    215040.0N",
      " VcalE=(VcE-VnE+VsE)/γRa=(   215.04-   100.00+    33.28)/0.7225=   205.29kN",
      " Vu取[Vy]和计算值VcalE的较小者，即Vu=   205.29kN",
  });
  EXPECT_EQ(r.statuses().back(), "静载下Vu=210.40, 地震下Vu=205.29kN");
  expect_in_order(s.book("KZ6", 1205), {
      R"(\hspace{4em}\=\ 轴向拉力：\ $N=     500.00kN$\\)",
      R"(\>先进行非抗震设计,\ 再抗震设计: A类建筑,\ $\gamma_{Ra}=0.7225$\\)",
      R"(<1$,\ 取$\lambda=1$\\[9pt])",
      R"($V_{cal}=\frac{0.20}{\lambda+1.5}f_cbh_0+1.25f_{yv}\frac{A_{sv}}{s}h_0-0.2N$\\[9pt])",
      R"(\indent$=\frac{0.20}{1.00+1.5}\times10.0\times 600\times 560+1.25\times210.\times\frac{   56.6}{ 200}\times 560-0.2\times     500000.$\\[9pt])",
      R"($[V_E]=0.15f_cbh_0/\gamma_{Ra}=0.15\times10.0\times 600\times 560/0.7225=  697.6kN$\\[9pt])",
      R"($V_{calE}=\frac{1}{\gamma_{Ra}}[\frac{0.16}{\lambda+1.5}f_cbh_0+f_{yv}\frac{A_{sv}}{s}h_0-0.2N]$\\[9pt])",
  });
  // (the tension stated as N = 500 kN keeps that value: no bound of a
  // compression, 0.3 fc A >= N = -500000 N, under the same name)
  const std::string book = s.book("KZ6", 1205);
  EXPECT_EQ(book.find("-500000."), std::string::npos);
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::book_name_faults(book, checked)) EXPECT_NE(f.label, "N") << f.what;
  EXPECT_GT(checked, 0);
  auto tex = s.typeset("KZ6", 1205);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A class A column (gamma_Ra 0.7225) under a tension of 2000 kN: the formula
// falls below the stirrups' term, which is taken; with earthquake action that
// term is divided by gamma_Ra as the capacity it bounds:
//   static: 1.25 fyv Asv h0/s = 41.60 kN
//   seismic: fyv Asv h0/s / gamma_Ra = 33.28/0.7225 = 46.06 kN
TEST(Type1205, LargeTensionKeepsTheStirrupShare) {
  Session s;
  s.open(1205).set(1029, "KZ7").choose(1035, 8).choose(1036, 1).set(1057, 2);
  s.set(1086, 200).set(1059, 1000).set(1015, -2000.0).choose(1040, 1).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("鉴定柱受剪承载力.out"), {
      " Vcal=Vc-Vn+Vs=   268.80-   400.00+    41.60=   -89.60kN",
      " 公式右端小于1.25FyvAsvh0/s=    41.60kN, 取此值做为抗力值",
      " Vu取[V]和计算值Vcal的较小者，即Vu=    41.60kN",
      " VcalE=(VcE-VnE+VsE)/γRa=(   215.04-   400.00+    33.28)/0.7225=  -209.94kN",
      " 公式右端小于FyvAsvh0/(s×γRa)=    46.06kN, 取此值做为抗力值",
      " Vu取[Vy]和计算值VcalE的较小者，即Vu=    46.06kN",
  });
  EXPECT_EQ(r.statuses().back(), "静载下Vu=41.60, 地震下Vu=46.06kN");
  expect_in_order(s.book("KZ7", 1205), {
      R"(公式右端小于$1.25f_{yv}A_{sv}h_0/s=    41.60kN$,\ 取此值做为抗力值\\[9pt])",
      R"(\indent$=  -209.94kN$\\[9pt])",
      R"(公式右端小于$f_{yv}A_{sv}h_0/(s\gamma_{Ra})=    46.06kN$,\ 取此值做为抗力值\\[9pt])",
  });
  auto tex = s.typeset("KZ7", 1205);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The stirrup strength "1000" of the appraisal list enters the shear at
// 360 N/mm2 (GB50010-2010 4.2.3); the column of the first case:
//   Vs = 1.25 x 360 x 201.2 x 560/100 = 507024 N; Vcal = 166.02 + 56.00 +
//   507.02 = 729.05 kN < [V] = 756.0 kN;
//   VsE = 360 x 201.2 x 5.6 = 405619 N; VcalE = (132.82 + 44.80 + 405.62)/0.85
//   = 686.16 kN < [V]E = 711.53 kN (with 1000 N/mm2 both limits governed).
TEST(Type1205, StirrupStrengthOfTheShearAtMost360) {
  Session s;
  s.open(1205).set(1029, "KZ5F").choose(1039, 3).set(1057, 4).set(1086, 100);
  s.set(1059, 2400).set(1015, 800.0).choose(1036, 6).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定柱受剪承载力.out"), {
      " 箍筋强度1000.N/mm^2用于受剪时取360.N/mm^2 (GB50010-2010第4.2.3条)",
      " C18; Fc=  9.0MPa; Fyv=360.MPa",
      " Vcal=Vc+Vn+Vs=   166.02+    56.00+   507.02=   729.05kN",
      " VsE=Fyv×Asv×h0/s= 360.×  201.2× 560/ 100=405619.19N",
      " Vu取[Vy]和计算值VcalE的较小者，即Vu=   686.16kN",
  });
  EXPECT_EQ(r.statuses().back(), "静载下Vu=729.05, 地震下Vu=686.16kN");
  expect_in_order(s.book("KZ5F", 1205), {
      R"(\hspace{2em}1、箍筋抗拉强度取$f_{yv}= 360.N/mm^2$\\)",
      R"(\hspace{3.5em}箍筋强度$1000.N/mm^2$用于受剪时取$360.N/mm^2$ (GB50010-2010第4.2.3条)\\)",
  });
  auto tex = s.typeset("KZ5F", 1205);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The seismic limit's line names its coefficient by its value and the
// factor it divides by as the A-class gamma_Ra it is: the file calls the
// stirrup spacing s (" 箍筋间距s=100mm", "Vs=Fyv×Asv×h0/s"), and the
// coefficient named "s" read as that spacing gave 2.0e8 N. Member K2:
// A class, 500 x 500, a 45, C25 (fc 12.5 by the older code), stirrups fyv
// 340, d 8, 4 legs @ 100, Hn 1500, N 2500 kN.
//   h0 = 455, lambda = 1500/910 = 1.65 <= 2: 0.15; gamma_Ra = 0.85 x 0.85 = 0.7225
//   [V]E = 0.15 x 12.5 x 500 x 455/0.7225 = 590397.9 N
//   VcalE = (144.52 + 52.50 + 311.26)/0.7225 = 703.50 kN; VuE = 590.40 kN
TEST(Type1205, SeismicLimitNamesItsCoefficientAndGammaRa) {
  Session s;
  s.open(1205).set(1029, "K2").set(1089, 500).set(1119, 500).set(1042, 45).choose(1035, 13).choose(1036, 4);
  s.set(1059, 1500).choose(1039, 3).set(1057, 4).set(1086, 100).set(1015, 2500.0).choose(1040, 1).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("鉴定柱受剪承载力.out"), {
      " [Vy]=0.15×Fc×b×h0/γRa=0.15×12.5× 500.× 455./0.7225=    590397.9N",
      " VcalE=(VcE+VnE+VsE)/γRa=(   144.52+    52.50+   311.26)/0.7225=   703.50kN",
      " Vu取[Vy]和计算值VcalE的较小者，即Vu=   590.40kN",
  });
  expect_in_order(s.book("K2", 1205), {
      R"($[V_E]=0.15f_cbh_0/\gamma_{Ra}=0.15\times12.5\times 500\times 455/0.7225=  590.4kN$\\[9pt])",
  });
  auto tex = s.typeset("K2", 1205);
  EXPECT_TRUE(tex.ok) << tex.message;
}
