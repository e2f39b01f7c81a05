// Type 1203 end to end: the moment capacity of a column of an A- or B-class
// building under a known compression, entered into dialog 145; values worked
// out by hand (older-code fc, fcm; the moment magnifier undone), books
// typeset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

// The dialog's defaults, 400 x 500, l0 = 3000, a = 40, C18 (fc = 9.0,
// fcm = 10.0), fy = 290 (Es = 200000); As = A's = 1000, N = 500 kN, no seismic
// design (gamma = 1).
//   xi_b = 0.8/(1 + 290/660) = 0.556; h0 = 460; ea = max(500/30, 20) = 20.
//   Nb = 10 x 400 x 460 x 0.556 + 0 = 1022.65 kN >= N: large eccentricity;
//   x = (500000 - 290000 + 290000)/4000 = 125.0 > 2a = 80;
//   e = (10 x 400 x 125 x 397.5 + 290 x 1000 x 420)/500000 = 641.1;
//   eta ei = 641.1 - 250 + 40 = 431.1;
//   zeta1 = 0.5 x 9 x 400 x 500/500000 = 1.8 -> 1, l0/h = 6 < 15: zeta2 = 1;
//   Delta = 36 x 460/1400 = 11.8; ei = 419.3, e0 = 399.3;
//   Mu = 500000 x 399.3 = 199.64 kN m.
TEST(Type1203, LargeEccentricityWithoutEarthquake) {
  Session s;
  s.open(1203).set(1029, "Z3").set(1017, 1000.0).set(1019, 1000.0).set(1015, 500.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string out = s.file("单偏压柱复核弯矩.out");
  expect_in_order(out, {
      " b=  400.; h=  500.; a= 40mm; C18; Fy=290.MPa; As= 1000.0; A\"s= 1000.0mm^2",
      " Lc=   3000mm; N=  500.00 kN; ea=   20.00 mm",
      " Nb=Fcm×b×h0×ξb+Fy×(A\"s-As)=",
      " =10.0× 400× 460×0.556+290.×( 1000.0- 1000.0)=     1022.65kN",
      " x=(N-F\"y×A\"s+Fy×As)/(Fcm×b)=(     500000.+290.×( 1000.0- 1000.0))/(10.0× 400)= 125.0mm",
      " x≤ξb×h0=0.556× 460= 255.7mm, 且x>2a\"= 80.mm",
      " e=[Fcm×b×x(h0-0.5x)+F\"y×A\"s(h0-a\"s)]/N=     641.1mm",
      " ei=η×ei-   11.8=  419.3mm",
      " e0=ei-ea=  419.3-  20.0=  399.3mm",
      " N×e0=  500000.×    399.3=     199635728.=      199.64kN·m",
  });
  EXPECT_EQ(out.find("大偏心受压"), std::string::npos);  // the conclusion is the status's only
  EXPECT_EQ(r.statuses().back(), "大偏心受压Mu=199.64kN·m");
  expect_in_order(s.book("Z3", 1203), {
      "{" + qov::gb_pad("鉴定计算单偏压柱复核弯矩(已知N求Mu)承载力", 70) + R"(}\\)",
      R"(\>非抗震设计\\)",
      R"($e_a=max\{\frac{h}{30},\ 20\}=max\{\frac{ 500}{30},\ 20\}=   20.0mm$\\[9pt])",
      R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"($N\leq N_b$,\ 是大偏心受压。\\[9pt])",
      R"(     500000.+290.\times( 1000.0- 1000.0)}{10.0\times 400}= 125.0mm$\\[9pt])",
      R"($x\leq \xi_bh_0=0.556\times 460= 255.7mm$,\ 且$x>2a^,_s= 80.mm$\\[9pt])",
      R"(\indent$=     641.1mm$\\[9pt])",
      R"($\zeta_1=\frac{0.5f_cbh}{N}=\frac{0.5\times 9.0\times 400\times 500}{     500000.}=    1.800$\\[9pt])",
      R"(取\ $\zeta_1=1$\\[9pt])",
      R"($\ l_0/h=    6.0$小于15,\ 取\ $\zeta_2=1$\\[9pt])",
      R"($M=Ne_0=  500000.\times    399.3=     199635728.=      199.64kN\bullet m$\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("Z3", 1203);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic, A class, N = 2500 kN, l0 = 8000: n = 2500000/1800000 = 1.39
// >= 0.15, gamma_Ra = 0.68; gamma N = 1700000 > Nb: small eccentricity.
//   x = 460 (1700000 - 290000 + 0.8 x 290000/0.2442)/(1840000 + 290000/0.2442)
//     = 460 x 2360000/3027500 = 358.6;
//   e = (4000 x 358.6 x (460 - 179.3) + 121800000)/1700000 = 308.5;
//   eta ei = 98.5; the second-order step at the same gamma N (the whole
//   check at gamma_Ra N, GB50011-2010 5.4.2): zeta1 = 900000/1700000 = 0.529,
//   l0/h = 16: zeta2 = 0.99;
//   Delta = 256 x 0.529 x 0.99 x 460/1400 = 44.1; ei = 54.4 > ea, e0 = 34.4;
//   Mu = gamma N e0 / gamma = 2500000 x 34.4 = 86.00 kN m.
// With l0 = 20000 and N = 1000 kN (no seismic design) the column is in
// large eccentricity with x = 250 > 80, e = 456.8, eta ei = 246.8, and the
// increment Delta = 1600 x 0.9 x 0.75 x 460/1400 = 354.9 leaves ei = -108.1:
// e0 = ei - ea = -128.1 < 0, no moment capacity (Mu = 0, said in the result
// file, the book and the status line alike).
TEST(Type1203, SmallEccentricityOfASlenderSeismicColumn) {
  Session s;
  s.open(1203).set(1029, "Z4").set(1057, 8000).set(1017, 1000.0).set(1019, 1000.0);
  s.set(1015, 2500.0).check(1060, true).choose(1040, 1).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("单偏压柱复核弯矩.out"), {
      " ei=η×ei-   44.1=   54.4mm",
      " e0=ei-ea=   54.4-  20.0=   34.4mm",
  });
  EXPECT_EQ(r.statuses().back(), "小偏心受压Mu=86.00kN·m");
  expect_in_order(s.book("Z4", 1203), {
      R"(\>抗震设计: A类建筑,\ $\gamma_{Ra}=0.6800$\\)",
      R"($\gamma_{Ra}N>N_b$,\ 是小偏心受压。\\[9pt])",
      R"($x=(\frac{\gamma_{Ra}N-f^,_yA^,_s-\frac{0.8}{\xi_b-0.8}f_yA_s})",
      R"({f_{cm}bh_0-\frac{1}{\xi_b-0.8}f_yA_s})h_0$\\[9pt])",
      // (zeta_1 takes gamma_Ra N = 0.68 x 2500 = 1700 kN, named so and
      // printed with both its numbers: 900000/1700000 = 0.529)
      R"($\zeta_1=\frac{0.5f_cbh}{\gamma_{Ra}N}=\frac{0.5\times 9.0\times 400\times 500}{0.6800\times    2500000.}=    0.529$\\[9pt])",
      R"($\zeta_2=1.15-0.01\frac{l_0}{h}=1.15-0.01\times\frac{  8000}{ 500}=0.990$\\[9pt])",
      R"($e_0=e_i-e_a=   54.4-  20.0=   34.4mm$\\[9pt])",
  });
  auto tex = s.typeset("Z4", 1203);
  EXPECT_TRUE(tex.ok) << tex.message;
}

TEST(Type1203, NoCapacityLeftAfterTheSecondOrderIncrement) {
  Session s;
  s.open(1203).set(1029, "Z5").set(1057, 20000).set(1017, 1000.0).set(1019, 1000.0);
  s.set(1015, 1000.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("单偏压柱复核弯矩.out"), {
      " ei=η×ei-  354.9= -108.1mm",
      " e0=ei-ea= -108.1-  20.0= -128.1mm",
      " e0<0, 截面在此轴力下不能承担弯矩，取Mu=0，建议按轴压计算",
  });
  EXPECT_EQ(r.statuses().back(), "大偏心受压,Mu=0 kN·m, 建议按轴压计算");
  expect_in_order(s.book("Z5", 1203), {
      R"($e_0=e_i-e_a= -108.1-  20.0= -128.1mm$\\[9pt])",
      R"($e_0<0$,\ 截面在此轴力下不能承担弯矩，取$M_u=0$，建议按轴压计算\\[9pt])",
  });
  auto tex = s.typeset("Z5", 1203);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The slenderness factor zeta2 = 1.15 - 0.01 l0/h (GB50010-2002 7.3.10) and
// the capacity against the slenderness: the defaults at N = 100 kN,
//   x = (100000 - 290000 + 290000)/4000 = 25.0 < 2a = 80: e' = 290 x 1000 x
//   420 / 100000 = 1218, eta ei = 1218 + 250 - 40 = 1428; zeta1 = 9 -> 1.
//   l0 30000 (l0/h 60): Delta = 3600 x 0.55 x 460/1400 = 650.6,
//     e0 = 1428 - 650.6 - 20 = 757.4, Mu = 75.74
//   l0 38000 (76): Delta = 5776 x 0.39 x 0.32857 = 740.2, Mu = 66.78
//   (l0/h)^2 zeta2 is largest at l0/h = 230/3 (2253.1) and falls beyond:
//   held there, Delta = 2253.1 x 0.32857 = 740.3, Mu = 66.77 at l0 45000
//   and 57000 (l0/h 114, zeta2 0.01; it gave 100.1 and more as zeta2 fell).
//   l0 57500 (115): zeta2 = 0: beyond the formula, the calculation stops.
// And the member whose zeta2 was -0.982 (l0/h 213.2; Mu 83017.43 kN m
// against about 8444 at zeta2 = 0): it stops.
TEST(Type1203, CapacityDoesNotRiseWithTheSlenderness) {
  const struct {
    int l0;
    const char* status;
  } rows[] = {
      {30000, "大偏心受压Mu=75.74kN·m"},
      {38000, "大偏心受压Mu=66.78kN·m"},
      {45000, "大偏心受压Mu=66.77kN·m"},
      {57000, "大偏心受压Mu=66.77kN·m"},
      {57500, "长细比l0/h=115.0≥115, ζ2=1.15-0.01l0/h= 0.000≤0, 柱过于细长, 超出公式适用范围，无法计算！"},
  };
  for (const auto& row : rows) {
    Session s;
    s.open(1203).set(1029, "Z3S").set(1017, 1000.0).set(1019, 1000.0).set(1015, 100.0).set(1057, row.l0);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.statuses().back(), row.status) << row.l0;
    if (row.l0 == 45000) {
      expect_in_order(s.book("Z3S", 1203), {
          R"($l_0/h>230/3$,\ $(\frac{l_0}{h})^2\zeta_2$取其最大值$(\frac{230}{3})^2\times(1.15-\frac{2.3}{3})= 2253.1$,\ 不随长细比减小\\[9pt])",
      });
      auto tex = s.typeset("Z3S", 1203);
      EXPECT_TRUE(tex.ok) << tex.message;
    }
  }
  Session s;
  s.open(1203).set(1029, "M1").choose(1036, 3).choose(1035, 14).choose(1040, 1).check(1060, true);
  s.set(1057, 99999).set(1086, 469).set(1059, 1025).set(1017, 5423.7).set(1019, 98088.7).set(1042, 28);
  s.set(1015, 39791.57);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "长细比l0/h=213.2≥115, ζ2=1.15-0.01l0/h=-0.982≤0, 柱过于细长, 超出公式适用范围，无法计算！");
  EXPECT_EQ(s.file("单偏压柱复核弯矩.out").find("83017"), std::string::npos);
  expect_in_order(s.book("M1", 1203), {
      R"($l_0/h=213.2\geq115$,\ $\zeta_2=1.15-0.01l_0/h=-0.982\leq0$,\ 柱过于细长,\ 超出公式适用范围，无法计算！\\[9pt])",
  });
  auto tex = s.typeset("M1", 1203);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Small eccentricity with the depth below 2a' (possible only where
// xi_b h0 < 2a'): the compression bars short of f'y take their plane-section
// stress (GB50010-2010 6.2.8-1 with the older code's beta1 0.8, eps_cu 0.0033)
// and the depth is found again with it. 400 x 300, a 80 (h0 220), C30
// (fc 15.0, fcm 16.5), fy 360 (Es 200000), As = A's = 1000, N 800 kN, l0 3000.
//   xi_b = 0.8 / (1 + 360/660) = 0.51765, xi_b h0 = 113.9 < 2a = 160
//   Nb = 16.5 x 400 x 220 x 0.51765 = 751.62 kN < N: small eccentricity
//   x = 117.8 (f'y taken): sigma's = 660 x (1 - 64/117.8) = 301.4 < 360
//   A = 6600 + 360000/(0.28235 x 220) = 12395.46
//   B = 660 x 1000 - 0.8 x 360000/0.28235 - 800000 = 660000 - 1020000 - 800000 = -1160000
//   C = -660 x 0.8 x 80 x 1000 = -42240000
//   x = (1160000 + sqrt(1.3456e12 + 2.0944e12)) / 24790.92 = 121.6 mm
//   sigma's = 660 x (1 - 64/121.61) = 312.6 N/mm2
//   e = (6600 x 121.61 x 159.20 + 312.6 x 1000 x 140)/800000
//     = (127.77e6 + 43.77e6)/800000 = 214.4; eta ei = 214.4 - 150 + 80 = 144.4
//   Delta = 10^2 x 220/1400 = 15.7, ei = 128.7, e0 = 108.7, Mu = 86.97 kN*m
//   (f'y taken at x = 117.8 gave e 219.6 and Mu 91.07)
TEST(Type1203, SmallEccentricityBelowTwiceTheCoverTakesThePlaneSectionStress) {
  Session s;
  s.open(1203).set(1029, "Z7").choose(1036, 5).choose(1035, 14);
  s.set(1059, 400).set(1086, 300).set(1042, 80).set(1017, 1000.0).set(1019, 1000.0).set(1015, 800.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("单偏压柱复核弯矩.out"), {
      " =16.5× 400× 220×0.518+360.×( 1000.0- 1000.0)=      751.62kN",
      " x=  117.8mm<2a\"=160mm, 受压钢筋未达屈服",
      " 按平截面假定(GB50010-2010第6.2.8条)重求x:",
      " A=Fcm×b-Fy×As/[(ξb-0.8)h0]= 12395.46, B=Es×εcu×A\"s+0.8Fy×As/(ξb-0.8)-N=   -1160000., "
      "C=-Es×εcu×β1×a\"×A\"s=    -42240000.",
      " x=[-B+√(B^2-4AC)]/(2A)=  121.6mm",
      " x<2a\"=160mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80× 80/ 121.61)= 312.6N/mm^2",
      " e0=ei-ea=  128.7-  20.0=  108.7mm",
      " N×e0=  800000.×    108.7=      86970128.=       86.97kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "小偏心受压Mu=86.97kN·m");
  const std::string book = s.book("Z7", 1203);
  expect_in_order(book, {
      // the depth found with f'y, then the pass that finds it again, each
      // on its line: x = 117.8, then x = 121.6 (a name with a second value
      // only after the pass is named)
      R"($x=  117.8mm<2a^,=160mm$,\ 受压钢筋未达屈服\\[9pt])",
      R"(按平截面假定(GB50010-2010第6.2.8条)重求$x$:\\[9pt])",
      R"($x=\frac{-B+\sqrt{B^2-4AC}}{2A}=  121.6mm$\\[9pt])",
      R"($e=\frac{f_{cm}bx(h_0-0.5x)+\sigma^,_sA^,_s(h_0-a^,_s)}{N}$\\[9pt])",
      R"(\indent$=\frac{16.5\times 400\times  121.6\times( 220-0.5\times  121.6)+ 312.6\times 1000.0\times( 220- 80)}{  800000.}$\\[9pt])",
      R"(\indent$=     214.4mm$\\[9pt])",
  });
  int checked = 0;
  std::vector<qov::e2e::LineFault> faults = qov::e2e::book_name_faults(book, checked);
  for (const auto& f : qov::e2e::result_file_name_faults(s.file("单偏压柱复核弯矩.out"), checked)) faults.push_back(f);
  for (const auto& f : faults) ADD_FAILURE() << f.label << ": " << f.what << "\n  " << f.line;
  EXPECT_GT(checked, 0);
  auto tex = s.typeset("Z7", 1203);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The depth found again with the plane-section stress may lie beyond 2a':
// the record then says so, and the bars keep the stress their strain gives
// at that depth (not raised to f'y, which a depth beyond 2a' takes only
// where it was found with f'y). 400 x 400, a 60 (h0 340), C30 (fc 15.0,
// fcm 16.5), fy 1000 (Es 200000; in compression f'y 400, GBJ10-89), As =
// A's = 1000, N 262 kN, l0 3000.
//   xi_b = 0.8/(1 + 1000/660) = 0.31807; Nb = 16.5 x 400 x 340 x 0.31807
//     + 400 x 1000 - 1000 x 1000 = 113.75 kN < N: small eccentricity (xi_b
//     printed 0.3181, the places a difference of large forces needs)
//   x = 340 (262000 - 400000 + 0.8 x 2.075 x 1e6)/(2244000 + 2075000) = 119.8
//     < 2a' = 120, sigma's = 660 (1 - 48/119.81) = 395.6 < 400: found again
//   A = 6600 + 2.075e6/340 = 12702.94, B = 660000 - 1660000 - 262000
//     = -1262000, C = -660 x 0.8 x 60 x 1000 = -31.68e6
//   x = (1262000 + sqrt(1.5926e12 + 1.6097e12))/25405.9 = 120.11 >= 2a'
//   sigma's = 660 (1 - 48/120.11) = 396.2 N/mm2 (its own; f'y 400 was taken
//     before, with "x<2a'" printed under it)
//   e = (6600 x 120.11 x 279.94 + 396.2 x 1000 x 280)/262000 = 1270.5;
//   eta ei = 1130.5; Delta = 7.5^2 x 340/1400 = 13.7; ei = 1116.8,
//   e0 = 1096.8; Mu = 262000 x 1096.8 = 287.37 kN m (288.42 with 400)
TEST(Type1203, DepthFoundBeyondTwiceTheCoverKeepsItsOwnStress) {
  Session s;
  s.open(1203).set(1029, "Z8").choose(1036, 6).choose(1035, 14);
  s.set(1059, 400).set(1086, 400).set(1042, 60).set(1017, 1000.0).set(1019, 1000.0).set(1015, 262.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("单偏压柱复核弯矩.out");
  expect_in_order(result, {
      " b=  400.; h=  400.; a= 60mm; C30; Fy=1000.MPa; F\"y=400.MPa; As= 1000.0; A\"s= 1000.0mm^2",
      " Nb=Fcm×b×h0×ξb+F\"y×A\"s-Fy×As=",
      " =16.5× 400× 340×0.3181+400.× 1000.0-1000.× 1000.0=      113.75kN",
      " x=  119.8mm<2a\"=120mm, 受压钢筋未达屈服",
      " 按平截面假定(GB50010-2010第6.2.8条)重求x:",
      " x=[-B+√(B^2-4AC)]/(2A)=  120.1mm",
      " x≥2a\"=120mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80× 60/ 120.11)= 396.2N/mm^2",
      " e0=ei-ea= 1116.8-  20.0= 1096.8mm",
      " N×e0=  262000.×   1096.8=     287369344.=      287.37kN·m",
  });
  EXPECT_EQ(result.find("取σ\"s"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "小偏心受压Mu=287.37kN·m");
  expect_in_order(s.book("Z8", 1203), {
      R"(\hspace{3.5em}原纵筋抗压强度$f^,_{y}= 400.N/mm^2$\\)",
      R"($N_b=f_{cm}bh_0\xi_b+f^,_yA^,_s-f_yA_s$\\[9pt])",
      R"($x\geq 2a^,=120mm$,\ 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条)\\[9pt])",
      R"(\indent$=\frac{16.5\times 400\times  120.1\times( 340-0.5\times  120.1)+ 396.2\times 1000.0\times( 340- 60)}{  262000.}$\\[9pt])",
      R"(\indent$=    1270.5mm$\\[9pt])",
  });
  auto tex = s.typeset("Z8", 1203);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A depth within a hundredth of 2a' shows its side of it: N 260 kN on the
// same column gives the root 119.98 ("119.98mm", then "x<2a\"=120mm"; at one
// place it read "120.0mm" beside "<2a\"=120mm").
TEST(Type1203, DepthNearTwiceTheCoverShowsItsSide) {
  Session s;
  s.open(1203).set(1029, "Z9").choose(1036, 6).choose(1035, 14);
  s.set(1059, 400).set(1086, 400).set(1042, 60).set(1017, 1000.0).set(1019, 1000.0).set(1015, 260.0);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("单偏压柱复核弯矩.out"),
                  {" x=[-B+√(B^2-4AC)]/(2A)=  119.98mm",
                   " x<2a\"=120mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
                   "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80× 60/ 119.98)= 395.9N/mm^2"});
}

// A member at the edge of the accepted range (b 7631, h 1528, a 246, C24, fy 1000, As 99999.9,
// A's 45664.4, N 280.7, l0 56938): the bars in compression at f'y = 400
// (GBJ10-89; the 1000 N/mm2 of the wire in tension is no compressive
// strength: the concrete crushes before the bars get there), the depth
//   x = 1282 (280700 - 400 x 45664.4 + 1.6598 x 99999900)/(127.18e6 + 207.48e6)
//     = 567.0 mm >= 2a' = 492: f'y stands (660 (1 - 196.8/567.0) = 430.9 >= 400);
// the moment (74648 kN m) is summed, not refused for a summary wider than
// its field.
TEST(Type1203, HighStrengthBarsTakeTheOlderCodesCompressiveStrength) {
  Session s;
  s.open(1203).set(1029, "M1").check(1060, false).choose(1035, 12).choose(1036, 6).choose(1040, 2);
  s.set(1019, 45664.4).set(1017, 99999.9).set(1042, 246).set(1057, 56938).set(1015, 280.70).set(1059, 7631);
  s.set(1086, 1528).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("单偏压柱复核弯矩.out");
  EXPECT_NE(result.find("; Fy=1000.MPa; F\"y=400.MPa; "), std::string::npos) << result;
  EXPECT_EQ(result.find("2a\"=492mm, 受压钢筋应力"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "小偏心受压Mu=74648.31kN·m");
  expect_in_order(s.book("M1", 1203), {
      R"(\indent$=(\frac{    280700.0-400.\times45664.4-\frac{0.8}{0.318-0.8}\times1000.\times99999.9}{13.0\times7631\times1282-\frac{1}{0.318-0.8}\times1000.\times99999.9})\times1282=  567.0mm$\\[9pt])",
  });
}
