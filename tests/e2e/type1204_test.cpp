// Type 1204 end to end: the capacity of a member of an A- or B-class building
// in eccentric tension, entered into dialog 145; values worked out by hand
// (older-code fcm, xi_b of GB50010-2010 6.2.7), books typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

// 400 x 500, a = 40, C18 (fcm = 10.0), fy = 290 (xi_b = 0.576), As = 1000,
// A's = 600, N = 300 kN, M = 30 kN m, no seismic design:
//   e0 = 30000/300 = 100.0 <= 250 - 40 = 210: small eccentric tension;
//   e = 250 - 100 - 40 = 110, e' = 250 + 100 - 40 = 310;
//   Nu2 = 290 x 600 x 420/110 = 664363.6 N (moments about A_s), Nu1 = 290
//   x 1000 x 420/310 = 392903.2 N (about A'_s): Nu = 392.90 kN, the smaller
//   taken, > N = 300 kN, the member suffices. (The two forces were both
//   named Nu in the result file and the book: " Nu= 664363.6 Nu1= ...",
//   "$N_u=\frac{f_yA^,_s...}{e}=...664.36kN$", then Nu = 392.90.)
TEST(Type1204, SmallEccentricTension) {
  Session s;
  s.open(1204).set(1029, "L4").set(1017, 1000.0).set(1019, 600.0).set(1015, 300.0);
  s.set(1021, 30.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("矩形受拉构件复核.out"), {
      " 矩形单向偏心受拉构件承载力复核",
      " N=  300.00 kN; M=   30.00kN·m; As= 1000.0; A\"s=  600.0 mm^2",
      " b= 400.mm; a=a\"= 40.mm; h=  500.mm; h0=  460.mm",
      " C18; Fy= 290 N/mm^2; Fcm=10.0 N/mm^2; ξb=0.576",
      " e0= 100.0 mm; e= 110.0 mm; e\"= 310.0 mm",
      " Nu2= 664363.6 Nu1= 392903.2N, 取小者",
      " 小偏心受拉e0=   100.0 mm; 取Nu= 392.90kN, 满足强度要求。",
  });
  EXPECT_EQ(r.statuses().back(), "小偏心受拉e0=100.0 mm; Nu=392.90kN,满足要求。");
  expect_in_order(s.book("L4", 1204), {
      "{" + qov::gb_pad("鉴定计算矩形单向偏心受拉构件承载力", 70) + R"(}\\)",
      R"(\hspace{4em}\=\ 轴向拉力：\ $N=      300.00kN$\\)",
      R"(\>所受弯矩,\ $M= 30.00kN\bullet m$\\)",
      R"(\hspace{2em}2、原纵筋抗压强度$f^,_{y}= 290.N/mm^2$\\)",
      // (a_s = a'_s = 40 and h_0 = 500 - 40 = 460 stated before the
      // formulas take them; the lesser capacity held with "取")
      R"($a_s= 40mm$,\ $a^,_s= 40mm$,\ $h_0=h-a_s=  500- 40= 460mm$\\[9pt])",
      R"($e_0=\frac{M}{N}=\frac{       30.00\times10^3}{ 300.00}=  100.0mm$\\[9pt])",
      R"($e_0\leq 0.5(h_0-a^,_s)=0.5\times( 460- 40)= 210mm$属于小偏心受拉\\[9pt])",
      R"($e=h/2-e_0-a_s=0.5\times  500-  100.0- 40= 110.0mm$\\[9pt])",
      R"($N_{u2}=\frac{f_yA^,_s(h_0-a_s)}{e}=\frac{290.\times  600.0\times( 460- 40)}{  110.0}=  664.36kN$\\[9pt])",
      R"($N_{u1}=\frac{f_yA_s(h_0-a_s)}{e^,}=\frac{290.\times 1000.0\times( 460- 40)}{  310.0}=  392.90kN$\\[9pt])",
      R"(取两者较小者，得$N_u=  392.90kN$\\[9pt])",
      R"($N_u>N$,\ 满足强度要求。\\[9pt])",
      R"(\end{document})",
  });
  auto tex = s.typeset("L4", 1204);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic design of a B-class member (gamma_Ra 0.85), As = 3000, A's = 400,
// N = 100 kN, M = 200 kN m: e0 = 2000 > 210, large eccentric tension;
//   e = 2000 - 250 + 40 = 1790, e' = 2000 + 250 - 40 = 2210;
//   1 + e/h0 = 4.8913; 2(290 x 3000 x 1790 - 290 x 400 x 2210)/(10 x 400 x 460^2)
//   = 3.0741; xi = 4.8913 - sqrt(23.9249 - 3.0741) = 0.32504, within
//   2a/h0 = 0.174 ... 0.576:
//   Nu = (870000 - 116000 - 10 x 400 x 0.32504 x 460)/0.85 = 183.45 kN >= N;
//   xi printed to the four places that give it (a unit of xi moves Nu by
//   4000 x 460/0.85 = 2164.7 kN: at 0.325 the numbers gave 183.53, at
//   0.3250 they do within 0.5 % of Nu).
// As = 6000: 2(...) = 6.7539, xi = 4.8913 - sqrt(17.1710) = 0.748 > xi_b:
//   (1740000 - 116000 - 10 x 400 x 0.576 x 460)/0.85 = 663.72 kN, and the
//   moments about As, (10 x 400 x 0.576 x 460^2 x 0.712 + 290 x 400 x 420)
//   /(0.85 x 1790) = 260.16 kN: Nu = 260.16 kN.
TEST(Type1204, LargeEccentricTensionOfASeismicMember) {
  Session s;
  s.open(1204).set(1029, "L5").set(1017, 3000.0).set(1019, 400.0).set(1015, 100.0);
  s.set(1021, 200.0).check(1060, true).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("矩形受拉构件复核.out"), {
      " 抗震设计：B类建筑, γRa= 0.8500",
      " e0=2000.0 mm; e=1790.0 mm; e\"=2210.0 mm,ξ=0.3250",
      " 大偏心受拉e0=  2000.0 mm; Nu= 183.45kN, 满足强度要求。",
  });
  EXPECT_EQ(r.statuses().back(), "大偏心受拉e0=2000.0 mm; Nu=183.45kN,满足要求。");
  expect_in_order(s.book("L5", 1204), {
      R"(\>抗震设计: B类建筑,\ $\gamma_{Ra}=0.8500$\\)",
      R"($e_0>0.5(h_0-a^,_s)=0.5\times( 460- 40)= 210mm$属于大偏心受拉\\[9pt])",
      R"(\indent$=0.3250\geq\frac{2a^,_s}{h_0}=\frac{2\times 40}{ 460}=  0.174$,\ 且$\leq\xi_b=0.576$\\[9pt])",
      R"($N_u=(f_yA_s-f^,_yA^,_s-f_{cm}b\xi h_0)/\gamma_{Ra}=(290.\times 3000.0-290.\times  400.0-10.0\times 400\times0.3250\times 460)/0.8500=  183.45kN$\\[9pt])",
      R"($N_u>N$,\ 满足强度要求。\\[9pt])",
  });
  auto tex = s.typeset("L5", 1204);
  EXPECT_TRUE(tex.ok) << tex.message;
}

TEST(Type1204, LargeEccentricTensionBeyondTheBalancedDepth) {
  Session s;
  s.open(1204).set(1029, "L6").set(1017, 6000.0).set(1019, 400.0).set(1015, 100.0);
  s.set(1021, 200.0).check(1060, true).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "大偏心受拉e0=2000.0 mm; Nu=260.16kN,满足要求。");
  expect_in_order(s.book("L6", 1204), {
      R"(\indent$=  0.748>\xi_b=0.576$\\[9pt])",
      R"($N_{u1}=\frac{f_{cm}b\xi_bh^2_0(1-0.5\xi_b)+f^,_yA^,_s(h_0-a^,_s)}{\gamma_{Ra}e}$\\[9pt])",
      R"(\indent$=[10.0\times 400\times0.576\times 460^2(1-0.5\times0.576)$\\[9pt])",
      R"(\indent$+290.\times  400.0\times( 460- 40)]/(0.8500\times 1790.0)=  260.16kN$\\[9pt])",
      R"(取两者较小者，得$N_u=  260.16kN$\\[9pt])",
  });
  auto tex = s.typeset("L6", 1204);
  EXPECT_TRUE(tex.ok) << tex.message;
  // (the N_u1 fraction in one line ran 66 pt off the page)
  EXPECT_EQ(qov::test::overfull_beyond(tex), "");
}

// A zone beyond the balanced depth whose xi_b h0 lies below 2a: 400 x 195,
// a = a' = 60 (h0 = 135), C18 (fcm 10.0), fy 290 (xi_b 0.576), As = 2000,
// A's = 400, N = 100 kN, M = 60 kN m, no seismic design:
//   e0 = 600 > 97.5 - 60: large eccentric tension; e = 562.5, e' = 637.5;
//   1 + e/h0 = 5.1667; 2(290 x 2000 x 562.5 - 290 x 400 x 637.5)/(10 x 400
//   x 135^2) = 6.9218; xi = 5.1667 - sqrt(26.694 - 6.922) = 0.720 > xi_b,
//   though below 2a/h0 = 0.889: the zone is held at xi_b h0 = 77.76 mm, not
//   taken as the branch below 2a (290 x 2000 x 75/637.5 = 68.24 kN, which
//   takes As at yield). Held below 2a, the compression bars take
//   sigma'_s = 200000 x 0.0033 x (1 - 0.8 x 60/77.76) = 252.6 N/mm2:
//   (580000 - 252.6 x 400 - 10 x 400 x 0.576 x 135) = 167.92 kN and
//   (10 x 400 x 0.576 x 135^2 x 0.712 + 252.6 x 400 x 75)/562.5
//   = (29897165 + 7578000)/562.5 = 66.62 kN: Nu = 66.62 kN < N.
TEST(Type1204, ZoneHeldAtTheBalancedDepthBelowTwiceTheCover) {
  Session s;
  s.open(1204).set(1029, "L7").set(1059, 400).set(1086, 195).set(1042, 60);
  s.set(1017, 2000.0).set(1019, 400.0).set(1015, 100.0).set(1021, 60.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("矩形受拉构件复核.out"), {
      " e0= 600.0 mm; e= 562.5 mm; e\"= 637.5 mm,ξ=0.720",
      " ξb×h0<2a\"=120mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/(ξb×h0))=200000.×0.00330×(1-0.80× 60/  77.76)= 252.6N/mm^2",
      " 大偏心受拉e0=   600.0 mm; Nu=  66.62kN, 不满足强度要求。",
  });
  EXPECT_EQ(r.statuses().back(), "大偏心受拉e0=600.0 mm; Nu=66.62kN,不满足要求。");
  expect_in_order(s.book("L7", 1204), {
      R"(\indent$=  0.720>\xi_b=0.576$\\[9pt])",
      // (the sum of forces under its own name, N_u being the smaller taken)
      R"($N_{u2}=f_yA_s-\sigma^,_sA^,_s-f_{cm}b\xi_bh_0=290.\times 2000.0- 252.6\times  400.0-10.0\times 400\times0.576\times 135=  167.92kN$\\[9pt])",
      R"(取两者较小者，得$N_u=   66.62kN$\\[9pt])",
  });
  auto tex = s.typeset("L7", 1204);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The 1000 N/mm2 wire (the dialog's last strength), 400 x 500, a = a' = 40
// (h0 460), C25 (older-code fcm 13.5), As 1300, A's 400, N 100 kN in
// tension, M 200 kN m, no seismic design. In compression the wire is taken
// at f'y = 400 (the older code, basis::older_code_compression_strength: fy,
// not above what the concrete's crushing strain gives), in tension at
// fy = 1000; the result file states the two apart, as the book does (it
// printed " C25; Fy=1000 N/mm^2; ..." with no f'y beside the book's 400).
// xi_b = 0.8/(1 + (1000/1.15)/660) = 0.3452 (the program's 6.2.7 of the
// grade 1000).
//   e0 = 2000 > 210: large eccentric tension, e = 1790, e' = 2210;
//   c = 2(1000 x 1300 x 1790 - 400 x 400 x 2210)/(13.5 x 400 x 460^2)
//   = 3.4541, xi = 4.8913 - sqrt(4.8913^2 - 3.4541) = 0.367 > xi_b: held at
//   xi_b h0 = 158.8 >= 2a = 80 (at f'y, not the plane-section stress);
//   Nu2 = 1000 x 1300 - 400 x 400 - 13.5 x 400 x 0.3452 x 460 = 282.53 kN
//   (the sum of forces), Nu1 = (13.5 x 400 x 0.3452 x 460^2 x (1 - 0.1726)
//   + 400 x 400 x 420)/1790 = (326356000 + 67200000)/1790 = 219.86 kN (the
//   moments about A_s): Nu = 219.86 kN, the smaller taken, > N. (The book
//   named the first N_u, as the smaller taken after it.)
TEST(Type1204, WireTakenApartInCompressionAndTheTwoForcesNamedApart) {
  Session s;
  s.open(1204).set(1029, "W1").choose(1036, 6).choose(1035, 13).set(1017, 1300.0).set(1019, 400.0);
  s.set(1015, 100.0).set(1021, 200.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("矩形受拉构件复核.out"), {
      " C25; Fy=1000, F\"y= 400 N/mm^2; Fcm=13.5 N/mm^2; ξb=0.345",
      " e0=2000.0 mm; e=1790.0 mm; e\"=2210.0 mm,ξ=0.367",
      " 大偏心受拉e0=  2000.0 mm; Nu= 219.86kN, 满足强度要求。",
  });
  EXPECT_EQ(r.statuses().back(), "大偏心受拉e0=2000.0 mm; Nu=219.86kN,满足要求。");
  expect_in_order(s.book("W1", 1204), {
      R"(\hspace{2em}1、原纵筋抗拉强度$f_{y}=1000.N/mm^2$\\)",
      R"(\hspace{2em}2、原纵筋抗压强度$f^,_{y}= 400.N/mm^2$\\)",
      R"(\indent$c=\frac{2(1000.\times 1300.0\times 1790.0-400.\times  400.0\times 2210.0)}{13.5\times 400\times 460^2}=   3.4541$\\[9pt])",
      R"(\indent$=  0.367>\xi_b=0.345$\\[9pt])",
      R"($N_{u2}=f_yA_s-f^,_yA^,_s-f_{cm}b\xi_bh_0=1000.\times 1300.0-400.\times  400.0-13.5\times 400\times0.345\times 460=  282.53kN$\\[9pt])",
      R"($N_{u1}=\frac{f_{cm}b\xi_bh^2_0(1-0.5\xi_b)+f^,_yA^,_s(h_0-a^,_s)}{e}$\\[9pt])",
      R"(\indent$+400.\times  400.0\times( 460- 40)]/ 1790.0=  219.86kN$\\[9pt])",
      R"(取两者较小者，得$N_u=  219.86kN$\\[9pt])",
  });
  auto tex = s.typeset("W1", 1204);
  EXPECT_TRUE(tex.ok) << tex.message;
  // (N_{u2}'s line, two characters longer than as N_u, stays on the page)
  EXPECT_EQ(qov::test::overfull_beyond(tex), "");
}

// A small xi in a difference of large forces: its root is worked without
// the cancellation of k - sqrt(k^2 - c) in single precision, and it is
// printed to the places that give Nu as printed. Member M1: 722 x 1145, a 31
// (h0 1114), C18 (fcm 10.0), fy 290 (f'y 290), As 2460.2, A's 236.1, N 0.52 kN,
// M 116.30 kN m.
//   e0 = 116.3e6/520 = 223653.8; e = 223112.3; e' = 224195.3
//   k = 1 + e/h0 = 201.28038; c = 2 (290 x 2460.2 x e - 290 x 236.1 x e')
//     /(10.0 x 722 x 1114^2) = 32.10513
//   xi = c/(k + sqrt(k^2 - c)) = 0.0797681 (k - sqrt(k^2 - c) in single
//     precision gave 0.079773, Nu 3.37)
//   Nu = 713458 - 68469 - 10.0 x 722 x 0.079768 x 1114 = 3408 N = 3.41 kN
//   (the line printed xi 0.080, whose numbers give 1.54 kN beside 3.37)
TEST(Type1204, SmallXiPrintedToTheDigitsItsForceNeeds) {
  Session s;
  s.open(1204).set(1029, "M1").choose(1040, 2).choose(1035, 6).choose(1036, 2).check(1060, false);
  s.set(1086, 1145).set(1059, 722).set(1019, 236.1).set(1015, 0.52).set(1042, 31).set(1017, 2460.2);
  s.set(1021, 116.30).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("矩形受拉构件复核.out"), {
      " e0=223653.9 mm; e=223112.4 mm; e\"=224195.4 mm,ξ=0.079768",
      " 大偏心受拉e0=223653.9 mm; Nu=   3.41kN, 满足强度要求。",
  });
  expect_in_order(s.book("M1", 1204), {
      R"(\indent$=0.079768\geq\frac{2a^,_s}{h_0}=\frac{2\times 31}{1114}=  0.056$,\ 且$\leq\xi_b=0.576$\\[9pt])",
      R"($N_u=f_yA_s-f^,_yA^,_s-f_{cm}b\xi h_0=290.\times 2460.2-290.\times  236.1-10.0\times 722\times0.079768\times1114=    3.41kN$\\[9pt])",
  });
  auto tex = s.typeset("M1", 1204);
  EXPECT_TRUE(tex.ok) << tex.message;
}
