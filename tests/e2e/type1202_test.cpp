// Type 1202 end to end: the flexural and shear capacities of a beam of an A-
// or B-class building, entered into dialog 143; values worked out by hand
// (GBJ10-89 flexure and shear without, GB50023-2009 appendix E with
// earthquake action), books typeset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

// The dialog's defaults, 300 x 750, a = a'(support) = 40, C18 (fc = 9.0,
// fcm = 10.0), bars fy = 290, stirrups 210 of 6 mm (28.3 mm2), 2 legs at 100,
// B class; support top 2000, bottom 600, mid-span bottom 1500, no top bars at
// mid-span (a' = 0).
//   Negative moment: h0 = 710, x = 290 x 1400/3000 = 135.3 >= 80:
//     M0 = 10 x 300 x 135.3 x (710 - 67.7) + 290 x 600 x 670 = 377.37 kN m;
//     /0.75 = 503.16.
//   Positive moment: x = -135.3 < 80 (no concrete zone, said as x < 2a'):
//     M0 = 290 x 600 x (710 - 40) = 116.58, /0.75 = 155.44 (the tension bars,
//     about the compression bars).
//   Mid-span: x = 290 x 1500/3000 = 145.0: Mm = 10 x 300 x 145 x 637.5 = 277.31.
//   Shear: h0/b = 2.37, beta_v = 0.25: [V] = 0.25 x 9 x 300 x 710 = 479.25 kN;
//     V = 0.07 x 9 x 300 x 710 + 1.5 x 210 x 56.6 x 710/100 = 134190 + 126585.9
//       = 260.78 kN = Vu.
//   Seismic: the dialog has no span, so the short beam's 0.15 is taken (the
//     safe side): [V]E = 0.15 x 9 x 300 x 710/0.85 = 287550/0.85 = 338.29 kN;
//     VE = (107352 + 1.2 x 210 x 56.6 x 7.1)/0.85 = 245.44 kN = VuE.
TEST(Type1202, BClassBeamWithoutTopBarsAtMidSpan) {
  Session s;
  s.open(1202).set(1029, "KL2").set(1059, 0).set(1086, 2).set(1007, 2000.0);
  s.set(1015, 600.0).set(1017, 1500.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定计算梁承载力.OUT"), {
      " b=  300mm, h=  750mm, a= 40mm",
      " C18; Fcm= 10.0MPa; Fc= 9.0MPa; Fy= 290; Fyv= 210.MPa",
      " 1、梁端正截面的受弯承载力",
      " ①负弯矩受弯承载力",
      " x=Fy(As-A\"s)/{Fcm×b}= 290.×(   2000.0-    600.0)/{10.0× 300}=    135.3mm",
      " 无地震作用组合下：M0=Fcm×b×x(h0-x/2)+Fy×A\"s(h0-a\")",
      " M0=10.0× 300× 135.3×( 710- 135.3/2)+ 290.×    600.0×( 710- 40)=   377.37kN·m",
      " 有地震作用组合下：M0E=M0/γRa=   377.37/0.7500=   503.16kN·m",
      " ②正弯矩受弯承载力",
      " x={Fy(As-A\"s)}/{Fcm×b}={ 290.×(    600.0-   2000.0)}/{10.0× 300}<2a\"=80mm",
      " x<2a\"(受压区高度不为正)",
      " 无地震作用组合下：M0=Fy×As(h0-a\")= 290.×    600.0×( 710- 40)=   116.58kN·m",
      " 有地震作用组合下：M0E=M0/γRa=   116.58/0.7500=   155.44kN·m",
      " 2、梁跨中正截面的受弯承载力",
      " x={Fy×(As-A\"s)}/{Fcm×b}={ 290.×(   1500.0-      0.0)}/{10.0× 300}=145.0mm",
      " M0=10.0× 300× 145.0×( 710- 145.0/2)+ 290.×      0.0×( 710-  0)=   277.31kN·m",
      " [V]=0.25Fc×b×h0=0.25× 9.0× 300× 710=   479.25kN",
      " =0.07× 9.0× 300× 710.+1.5× 210× 2×  28.3× 710./100=   260.78kN",
      " Vu取V和[V]的较小者，即Vu=   260.78kN",
      " 未输入梁的跨高比，按跨高比不大于2.5取0.15（偏于安全）",
      " [VE]=0.15Fc×b×h0/γRa=0.15× 9.0× 300× 710/0.85=   338.29kN",
      " =(0.056× 9.0× 300× 710.+1.2× 210× 2×  28.3× 710./100)/0.8500=   245.44kN",
      " VuE取VE和[VE]的较小者，即VuE=   245.44kN",
  });
  EXPECT_EQ(r.statuses().back(), "梁端Me-=503.2;Me+=155.4跨中M=277.3,V=260.8;Ve=245.4kN");
  expect_in_order(s.book("KL2", 1202), {
      "{" + qov::gb_pad("鉴定计算梁受弯承载力", 70) + R"(}\\)",
      R"(\>梁端负筋截面积$A_{s1}=   2000.0mm^2$,\ 该钢筋合力点至砼近边距离\ $a_{s1}= 40mm$\\)",
      R"(\>跨中负筋截面积$A_{s4}=      0.0mm^2$,\ 该钢筋合力点至砼近边距离\ $a_{s4}=  0mm$\\)",
      R"(\hspace{4em}\=\ 先进行非抗震设计,\ 再抗震设计: B类建筑,\ 受剪取$\gamma_{Ra}=0.8500$,\ 受弯取$\gamma_{Ra}=0.7500$\\)",
      R"($h_0=h-a_{s1}= 750- 40=  710mm$\\[9pt])",
      R"($x=\frac{f_y(A_s-A^,_s)}{f_{cm}b}=\frac{ 290.\times(   2000.0-    600.0)}{10.0\times 300}=    135.3mm$\\[9pt])",
      R"($=10.0\times 300\times 135.3\times( 710- 135.3/2)+ 290.\times    600.0\times( 710- 40)=   377.37kN\bullet m$\\[9pt])",
      R"($x<2a^,$(受压区高度不为正)\\[9pt])",
      R"(无地震作用组合下：$M_{0}=f_yA_s(h_0-a^,)= 290.\times    600.0\times( 710- 40)=   116.58kN\bullet m$\\[9pt])",
      R"($[V]=0.25f_{c}bh_0=0.25\times 9.0\times 300\times 710=   479.25kN$\\[9pt])",
      R"(未输入梁的跨高比，按跨高比不大于2.5取$0.15$（偏于安全）\\[9pt])",
      R"($[V_E]=0.15f_{c}bh_0/\gamma_{Ra}=0.15\times 9.0\times 300\times 710/0.85=   338.29kN$\\[9pt])",
      R"($V_{uE}$取$V_E$和$[V_E]$的较小者，即$V_{uE}=   245.44kN$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("KL2", 1202);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// An A-class beam (gamma_Ra 0.6375 for flexure, 0.7225 for shear), 120 x 600,
// every a = 35, C25 (fc = 12.5, fcm = 13.5), bars 310, stirrups 210 of 8 mm
// (50.3), 2 legs at 100; support top 900, bottom 500, mid-span bottom 600,
// top 400.
//   Negative: h0 = 565, x = 310 x 400/1620 = 76.5 >= 70:
//     M0 = 13.5 x 120 x 76.5 x (565 - 38.3) + 310 x 500 x 530 = 147.46, /0.6375 = 231.32.
//   Positive: x = -76.5: M0 = 310 x 500 x 530 = 82.15, /0.6375 = 128.86.
//   Mid-span: x = 310 x 200/1620 = 38.3 < 70: Mm = 310 x 600 x 530 = 98.58
//     (the mid-span tension bars).
//   Shear: h0/b = 4.71, beta_v = 0.25 - 0.025 x 0.71 = 0.232:
//     [V] = 0.2323 x 12.5 x 120 x 565 = 196.87 kN < V = 59325 + 1.5 x 210 x 100.6
//     x 5.65 = 238.37 kN: Vu = 196.87. The coefficient is printed as the
//     limit uses it, 0.2323 (0.23 x 12.5 x 120 x 565 gave 194.93, not the
//     196.87 the line printed).
//   Seismic (0.15, no span in the dialog): [V]E = 0.15 x 12.5 x 120 x 565/0.7225
//     = 127125/0.7225 = 175.95 kN < VE = (47460 + 143234.3)/0.7225 = 263.94 kN: VuE = 175.95.
TEST(Type1202, AClassBeamWhereTheLimitsGovern) {
  Session s;
  s.open(1202).set(1029, "KL3").set(1089, 120).set(1119, 600).set(1042, 35).set(1057, 35);
  s.set(1059, 35).choose(1035, 13).choose(1036, 3).choose(1039, 3).set(1086, 2);
  s.set(1007, 900.0).set(1015, 500.0).set(1017, 600.0).set(1019, 400.0);
  s.script("radio 1110\n").calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定计算梁承载力.OUT"), {
      " 有地震作用组合下：M0E=M0/γRa=   147.46/0.6375=   231.32kN·m",
      " 有地震作用组合下：M0E=M0/γRa=    82.15/0.6375=   128.86kN·m",
      " x= 38.3mm<2a\"",
      " 无地震作用组合下：M0=Fy×As(h0-a\")= 310.×    600.0×( 565- 35)=    98.58kN·m",
      " [V]=0.2323Fc×b×h0=0.2323×12.5× 120× 565=   196.87kN",
      " Vu取V和[V]的较小者，即Vu=   196.87kN",
      " [VE]=0.15Fc×b×h0/γRa=0.15×12.5× 120× 565/0.7225=   175.95kN",
      " VuE取VE和[VE]的较小者，即VuE=   175.95kN",
  });
  EXPECT_EQ(r.statuses().back(), "梁端Me-=231.3;Me+=128.9跨中M=98.6,V=196.9;Ve=176.0kN");
  expect_in_order(s.book("KL3", 1202), {
      R"(\hspace{4em}\=\ 先进行非抗震设计,\ 再抗震设计: A类建筑,\ 受剪取$\gamma_{Ra}=0.7225$,\ 受弯取$\gamma_{Ra}=0.6375$\\)",
      R"(\hspace{2em}3、混凝土弯曲抗压强度$f_{cm}=13.5N/mm^2$,\ 轴心抗压强度$f_{c}=12.5N/mm^2$\\)",
      R"($[V]=0.2323f_{c}bh_0=0.2323\times12.5\times 120\times 565=   196.87kN$\\[9pt])",
      R"($=(0.056\times12.5\times 120\times 565.+1.2\times 210\times 2\times  50.3\times 565./100)/0.7225=   263.94kN$\\[9pt])",
  });
  auto tex = s.typeset("KL3", 1202);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A deep beam whose coefficient has no end in four places: the bars and
// stirrups of the B-class beam above with b = 300, h = 1340 (h0 = 1300).
//   h0/b = 4.333, beta_v = 0.025 x (14 - 4.333) = 0.241667, taken as printed,
//   0.2417: [V] = 0.2417 x 9.0 x 300 x 1300 = 0.2417 x 3510000 = 848.37 kN
//   (the unrounded coefficient gave 848.25 under the printed 0.2417).
//   V = 0.07 x 9 x 300 x 1300 + 1.5 x 210 x 56.6 x 1300/100 = 245700 + 231777
//     = 477.48 kN < [V]: Vu = 477.48 kN.
TEST(Type1202, InterpolatedLimitCoefficientTakenAsPrinted) {
  Session s;
  s.open(1202).set(1029, "KL5").set(1089, 300).set(1119, 1340).set(1059, 0).set(1086, 2);
  s.set(1007, 2000.0).set(1015, 600.0).set(1017, 1500.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定计算梁承载力.OUT"), {
      " [V]=0.2417Fc×b×h0=0.2417× 9.0× 300×1300=   848.37kN",
  });
}

// An over-reinforced support under negative moment: the dialog's defaults
// with 5000 mm2 of top bars at the support. x is held to the balanced depth
// in the capacity, not taken as computed.
//   xi_b = 0.8/(1 + 290/(0.0033 x 200000)) = 0.5558; h0 = 710, xi_b h0 = 394.6
//   x = 290 x (5000 - 600)/3000 = 425.3 > 394.6: x = 394.6
//   M0 = 10 x 300 x 394.61 x (710 - 197.31) + 290 x 600 x 670
//      = 606.94 + 116.58 = 723.52 kN m (the unlimited x would give 751.18);
//   /0.75 = 964.70
TEST(Type1202, OverReinforcedSupportIsHeldToTheBalancedDepth) {
  Session s;
  s.open(1202).set(1029, "KL4").set(1059, 0).set(1086, 2).set(1007, 5000.0);
  s.set(1015, 600.0).set(1017, 1500.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定计算梁承载力.OUT"), {
      " ①负弯矩受弯承载力",
      " x=Fy(As-A\"s)/{Fcm×b}= 290.×(   5000.0-    600.0)/{10.0× 300}=    425.3mm",
      " x>ξb×h0=0.556× 710= 394.6mm,取x= 394.6mm",
      " 无地震作用组合下：M0=Fcm×b×x(h0-x/2)+Fy×A\"s(h0-a\")",
      " M0=10.0× 300× 394.6×( 710- 394.6/2)+ 290.×    600.0×( 710- 40)=   723.52kN·m",
      " 有地震作用组合下：M0E=M0/γRa=   723.52/0.7500=   964.70kN·m",
      " ②正弯矩受弯承载力",
  });
  EXPECT_EQ(r.statuses().back(), "梁端Me-=964.7;Me+=155.4跨中M=277.3,V=260.8;Ve=245.4kN");
  const std::string book = s.book("KL4", 1202);
  expect_in_order(book, {
      R"($x=\frac{f_y(A_s-A^,_s)}{f_{cm}b}=\frac{ 290.\times(   5000.0-    600.0)}{10.0\times 300}=    425.3mm$\\[9pt])",
      R"($x>\xi_bh_0=0.556\times 710= 394.6mm$,\ 取$x=\xi_bh_0= 394.6mm$\\[9pt])",
      R"($=10.0\times 300\times 394.6\times( 710- 394.6/2)+ 290.\times    600.0\times( 710- 40)=   723.52kN\bullet m$\\[9pt])",
  });
  // The other two sections are within the balanced depth: one such record.
  EXPECT_EQ(book.find(R"(取$x=\xi_bh_0)", book.find("②正弯矩")), std::string::npos);
  auto tex = s.typeset("KL4", 1202);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The stirrup strength "1000" of the appraisal list enters the shear at
// 360 N/mm2 (GB50010-2010 4.2.3); the beam of the defaults as above:
//   V = 0.07 x 9 x 300 x 710 + 1.5 x 360 x 56.6 x 710/100 = 134190 + 217004
//     = 351.19 kN < [V] = 479.25 kN (with 1000 N/mm2 [V] governed);
//   VE = (107352 + 1.2 x 360 x 56.6 x 7.1)/0.85 = 280956/0.85 = 330.54 kN
//     < [V]E = 451.06 kN.
TEST(Type1202, StirrupStrengthOfTheShearAtMost360) {
  Session s;
  s.open(1202).set(1029, "KL2F").set(1059, 0).set(1086, 2).set(1007, 2000.0);
  s.set(1015, 600.0).set(1017, 1500.0).choose(1037, 6).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("鉴定计算梁承载力.OUT"), {
      " 箍筋强度1000.N/mm^2用于受剪时取360.N/mm^2 (GB50010-2010第4.2.3条)",
      " C18; Fcm= 10.0MPa; Fc= 9.0MPa; Fy= 290; Fyv= 360.MPa",
      // The shear lines print the strength they use.
      " =0.07× 9.0× 300× 710.+1.5× 360× 2×  28.3× 710./100=   351.19kN",
      " Vu取V和[V]的较小者，即Vu=   351.19kN",
      " =(0.056× 9.0× 300× 710.+1.2× 360× 2×  28.3× 710./100)/0.8500=   330.54kN",
      " VuE取VE和[VE]的较小者，即VuE=   330.54kN",
  });
  EXPECT_EQ(r.statuses().back(), "梁端Me-=503.2;Me+=155.4跨中M=277.3,V=351.2;Ve=330.5kN");
  expect_in_order(s.book("KL2F", 1202), {
      R"(\hspace{2em}2、原箍筋抗拉强度取$f_{yv}= 360.N/mm^2$\\)",
      R"(\hspace{3.5em}箍筋强度$1000.N/mm^2$用于受剪时取$360.N/mm^2$ (GB50010-2010第4.2.3条)\\)",
      R"($=0.07\times 9.0\times 300\times 710.+1.5\times 360\times 2\times  28.3\times 710./100=   351.19kN$\\[9pt])",
      R"($=(0.056\times 9.0\times 300\times 710.+1.2\times 360\times 2\times  28.3\times 710./100)/0.8500=   330.54kN$\\[9pt])",
  });
  EXPECT_EQ(s.file("鉴定计算梁承载力.OUT").find("×1000×"), std::string::npos);
  auto tex = s.typeset("KL2F", 1202);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A support whose zone is held at the balanced depth below 2a': 250 x 250,
// C18 (fcm 10.0), fy 290, support top bars 2000 (a' 40), bottom bars 400 at
// a = 90 (then 70), B class.
//   h0 = 210, x = 290 x 1600/(10 x 250) = 185.6 > xi_b h0 = 0.5558 x 210 =
//   116.72: held, and 116.72 < 2a' = 180. The tension bars do not yield, so
//   the branch x < 2a' (290 x 2000 x 120 = 69.60 kN m) is not theirs: the
//   compression bars take their plane-section stress
//   sigma'_s = 200000 x 0.0033 x (1 - 0.8 x 90/116.72) = 660 x 0.38312 = 252.9,
//   M0 = 10 x 250 x 116.72 x (210 - 58.36) + 252.9 x 400 x 120
//      = 44.248 + 12.137 = 56.38 kN m; /0.75 = 75.18.
//   With a = 70: sigma'_s = 660 x (1 - 56/116.72) = 343.3, held at 290:
//   M0 = 44.248 + 290 x 400 x 140 = 60.49 kN m (the branch x < 2a' would
//   give 290 x 2000 x 140 = 81.20); /0.75 = 80.65.
TEST(Type1202, HeldZoneBelowTwiceTheCoverKeepsTheConcrete) {
  struct Case {
    int a;
    std::vector<std::string> lines;
    const char* status;
  };
  const Case cases[] = {
      {90,
       {" x>ξb×h0=0.556× 210= 116.7mm,取x= 116.7mm",
        " x<2a\"=180mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
        "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80× 90/ 116.72)= 252.9N/mm^2",
        " 无地震作用组合下：M0=Fcm×b×x(h0-x/2)+σ\"s×A\"s(h0-a\")",
        " M0=10.0× 250× 116.7×( 210- 116.7/2)+  252.9×    400.0×( 210- 90)=    56.38kN·m",
        " 有地震作用组合下：M0E=M0/γRa=    56.38/0.7500=    75.18kN·m"},
       "梁端Me-=75.2;"},
      {70,
       {" x<2a\"=140mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
        "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80× 70/ 116.72)= 343.3N/mm^2, 取σ\"s= 290.0N/mm^2",
        " M0=10.0× 250× 116.7×( 210- 116.7/2)+  290.0×    400.0×( 210- 70)=    60.49kN·m",
        " 有地震作用组合下：M0E=M0/γRa=    60.49/0.7500=    80.65kN·m"},
       "梁端Me-=80.7;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    Session s;
    s.open(1202).set(1029, "KL5").set(1089, 250).set(1119, 250).set(1042, 40).set(1057, c.a);
    s.set(1059, 0).set(1086, 2).set(1007, 2000.0).set(1015, 400.0).set(1017, 400.0).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string out = s.file("鉴定计算梁承载力.OUT");
    expect_in_order(out, c.lines);
    const std::size_t pos = out.find(" ②正弯矩受弯承载力");
    EXPECT_EQ(out.substr(0, pos).find("M0=Fy×As(h0-a\")"), std::string::npos) << out;
    EXPECT_EQ(r.statuses().back().rfind(c.status, 0), 0u) << r.statuses().back();
    auto tex = s.typeset("KL5", 1202);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// The 1000 N/mm2 wire of the list takes the older code's f'y = 400 in
// compression (GBJ10-89; the concrete crushes before bars in compression
// get further): the defaults with fy 1000 (xi_b = 0.8/(1 + 1000/660) =
// 0.31807).
//   Negative moment: x = (1000 x 2000 - 400 x 600)/(10 x 300) = 586.7 >
//     xi_b h0 = 225.83: held there; M0 = 10 x 300 x 225.83 x (710 - 112.92)
//     + 400 x 600 x 670 = 404.52 + 160.80 = 565.32 kN m (806.52 with the
//     compression bars at 1000); /0.75 = 753.76.
TEST(Type1202, HighStrengthBarsTakeTheOlderCodesCompressiveStrength) {
  Session s;
  s.open(1202).set(1029, "KL3").choose(1036, 6).set(1059, 0).set(1086, 2).set(1007, 2000.0);
  s.set(1015, 600.0).set(1017, 1500.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("鉴定计算梁承载力.OUT"), {
      " C18; Fcm= 10.0MPa; Fc= 9.0MPa; Fy=1000; F\"y= 400; Fyv= 210.MPa",
      " x=(Fy×As-F\"y×A\"s)/(Fcm×b)=(1000.×   2000.0- 400.×    600.0)/(10.0× 300)=    586.7mm",
      " 无地震作用组合下：M0=Fcm×b×x(h0-x/2)+F\"y×A\"s(h0-a\")",
      " M0=10.0× 300× 225.8×( 710- 225.8/2)+ 400.×    600.0×( 710- 40)=   565.32kN·m",
      " 有地震作用组合下：M0E=M0/γRa=   565.32/0.7500=   753.76kN·m",
  });
  expect_in_order(s.book("KL3", 1202), {
      R"(\hspace{3.5em}原纵筋抗压强度$f^,_{y}= 400.N/mm^2$\\)",
      R"($x=\frac{f_yA_s-f^,_yA^,_s}{f_{cm}b}=\frac{1000.\times   2000.0- 400.\times    600.0}{10.0\times 300}=    586.7mm$\\[9pt])",
  });
  auto tex = s.typeset("KL3", 1202);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// One name, one quantity through the book and the result file: each layer
// of bars has a name of its own in the input (A_s1 support top, A_s2 support
// bottom, A_s3 mid-span bottom, A_s4 mid-span top), and each section takes
// its A_s, A'_s, a' and h0 from them (the first with "取", the others anew,
// "重新取"); gamma_Ra is taken for each action, the shear's restated before
// the seismic shear, whose capacities are [V_E], V_E, V_uE. The A-class beam
// of AClassBeamWhereTheLimitsGovern: 120 x 600, every a = 35, C25 (f_c 12.5,
// f_cm 13.5), stirrups 2 x 50.3 = 100.6 mm2.
//   Negative: A_s = A_s1 = 900, A'_s = A_s2 = 500, a' = a = 35, h0 = 600 - 35 = 565.
//   Positive: A_s = A_s2 = 500, A'_s = A_s1 = 900, a' = a_s1 = 35, h0 = 565.
//   Mid-span: A_s = A_s3 = 600, A'_s = A_s4 = 400, a' = a_s4 = 35, h0 = 565.
//   [V_E] = 0.15 x 12.5 x 120 x 565/0.7225 = 175.95 kN = V_uE.
// No line states a name with a second value, and every symbol a formula
// substitutes is stated before it with the value substituted.
TEST(Type1202, EachSectionTakesItsBarsUnderTheFormulasNames) {
  Session s;
  s.open(1202).set(1029, "KL3").set(1089, 120).set(1119, 600).set(1042, 35).set(1057, 35);
  s.set(1059, 35).choose(1035, 13).choose(1036, 3).choose(1039, 3).set(1086, 2);
  s.set(1007, 900.0).set(1015, 500.0).set(1017, 600.0).set(1019, 400.0);
  s.script("radio 1110\n").calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file("鉴定计算梁承载力.OUT"), book = s.book("KL3", 1202);
  expect_in_order(out, {
      " C25; Fcm= 13.5MPa; Fc=12.5MPa; Fy= 310; Fyv= 210.MPa",
      " 梁端负筋As1=    900.0mm^2, as1= 35mm; 梁端正筋As2=    500.0mm^2; 跨中正筋As3=    600.0mm^2; "
      "跨中负筋As4=    400.0mm^2, as4= 35mm",
      " 先进行非抗震设计, 再抗震设计: A类建筑, 受剪取γRa=0.7225, 受弯取γRa=0.6375",
      " ①负弯矩受弯承载力",
      " 取As=As1=    900.0mm^2, A\"s=As2=    500.0mm^2, a\"=a= 35mm",
      " h0=h-as1= 600- 35=  565mm",
      " ②正弯矩受弯承载力",
      " 重新取As=As2=    500.0mm^2, A\"s=As1=    900.0mm^2, a\"=as1= 35mm",
      " h0=h-a= 600- 35=  565mm",
      " 2、梁跨中正截面的受弯承载力",
      " 重新取As=As3=    600.0mm^2, A\"s=As4=    400.0mm^2, a\"=as4= 35mm",
      " h0=h-a= 600- 35=  565mm",
      " 有地震作用组合下：按《建筑抗震鉴定标准》GB50023-2009附录E公式计算, 受剪取γRa=0.7225",
      " [VE]=0.15Fc×b×h0/γRa=0.15×12.5× 120× 565/0.7225=   175.95kN",
      " VuE取VE和[VE]的较小者，即VuE=   175.95kN",
  });
  expect_in_order(book, {
      R"(\>梁端负筋截面积$A_{s1}=    900.0mm^2$,\ 该钢筋合力点至砼近边距离\ $a_{s1}= 35mm$\\)",
      R"(\>梁端正筋截面积$A_{s2}=    500.0mm^2$,\ 该钢筋合力点至砼近边距离\ $a= 35mm$\\)",
      R"(\>跨中正筋截面积$A_{s3}=    600.0mm^2$,\ 该钢筋合力点至砼近边距离\ $a= 35mm$\\)",
      R"(\>跨中负筋截面积$A_{s4}=    400.0mm^2$,\ 该钢筋合力点至砼近边距离\ $a_{s4}= 35mm$\\)",
      R"(\hspace{2em}4、原箍筋截面积$A_{sv}= 2\times  50.3=  100.6mm^2$\\)",
      R"(取$A_s=A_{s1}=    900.0mm^2$,\ $A^,_s=A_{s2}=    500.0mm^2$,\ $a^,=a= 35mm$\\[9pt])",
      R"($h_0=h-a_{s1}= 600- 35=  565mm$\\[9pt])",
      R"(重新取$A_s=A_{s2}=    500.0mm^2$,\ $A^,_s=A_{s1}=    900.0mm^2$,\ $a^,=a_{s1}= 35mm$\\[9pt])",
      R"(重新取$A_s=A_{s3}=    600.0mm^2$,\ $A^,_s=A_{s4}=    400.0mm^2$,\ $a^,=a_{s4}= 35mm$\\[9pt])",
      R"(有地震作用组合下：按《建筑抗震鉴定标准》GB50023-2009附录E公式计算,\ 受剪取$\gamma_{Ra}=0.7225$\\[9pt])",
      R"($[V_E]=0.15f_{c}bh_0/\gamma_{Ra}=0.15\times12.5\times 120\times 565/0.7225=   175.95kN$\\[9pt])",
      R"($V_{uE}$取$V_E$和$[V_E]$的较小者，即$V_{uE}=   175.95kN$\\[9pt])",
  });
  int checked = 0;
  std::vector<qov::e2e::LineFault> faults = qov::e2e::book_name_faults(book, checked);
  for (const auto& f : qov::e2e::result_file_name_faults(out, checked)) faults.push_back(f);
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) faults.push_back(f);
  for (const auto& f : qov::e2e::result_file_substitution_faults(out, checked)) faults.push_back(f);
  for (const auto& f : faults) ADD_FAILURE() << f.label << ": " << f.what << "\n  " << f.line;
  EXPECT_GT(checked, 20);
  auto tex = s.typeset("KL3", 1202);
  EXPECT_TRUE(tex.ok) << tex.message;
}
