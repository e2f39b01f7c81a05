// Type 806 end to end: check of an eccentric column strengthened with a
// steel-bar mesh in composite mortar (HPFL, CECS242-2016 5.5) at a given
// e0, through dialog 116. Values worked out by hand; books typeset.
//
// The column of type 805's test: 400 x 600, a 40 (h0 560), r 30, t 25
// (h + 2t = 650), lc 4000, C30 (fc 14.3), HRB400 (fy 360, xi_b 0.5176),
// As0 1256, HPB300 mesh (fye 270) with A'se 300 and 8 mm bars (As1 50.3)
// at 100. The section with its rounded corners Ac = 240000 - 0.8584 x 30^2 =
// 239227.4: N1k = 0.882 x (20.1 x 239227.4 + 400 x 2512) = 5127.31 kN; Nok
// 500: beta = 500 / 5127.31 = 0.098, mu = 1.
//   rho_t = 2 x 50.3 x 1000 / (100 x 400 x 600) = 0.0042
//   Ke = (239227.4 - 2512 - 135733.3) / (239227.4 - 2512) = 100982 / 236715.4
//   = 0.4266; sigma_r = 0.4266 x 2 x 270 x 400 x 0.0041917 / 2000 = 0.1931;
//   fcc = 14.3 + 4 x 0.19312 = 15.0725 (15.07 below)
//   xi_b h0 = 0.5176 x 560 = 289.9 mm: the branch is large eccentricity
//   while the depth of the large-eccentricity equations x = xi h0 lies
//   within it (GB50010-2010 6.2.17).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/line_faults_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

Outcome calculate(Session& s, double e0, double ratio, int r = 30) {
  s.open(806);
  s.set(1029, "Z806").set(1119, 400).set(1090, 600).set(1057, 40).set(1086, r).set(1089, 25);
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

// e0 500: large eccentricity. Mn/Mm 0.5: lc/i = 23.07 <= 28, the own
// effect not counted (KZY cleared).
//   e = ei + h/2 - a = 500 + 20 + 300 - 40 = 780 (about the bars, as 805:
//   the layers on both faces leave the centroid h/2 - a from them; measured
//   from (h + 2t)/2 it was 805 and Nu 881.69)
//   A = 0.5 x 15.0725 x 400 x 560^2 = 945346048 (single precision)
//   B = 15.0725 x 400 x 560 x (780 - 560) = 742771904 (single precision)
//   C = -(360 x 1256 x 520 + 270 x 300 x 560) = -280483200
//   xi = (-742.77e6 + sqrt(5.5171e17 + 1.0606e18)) / 1.8907e9 = 0.279
//   x = 0.27873 x 560 = 156.1 <= 289.9: large eccentricity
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
      " 先按大偏心受压求ξ, 以x=ξ×h0与ξb×h0判断大、小偏压",
      " 方程系数：A=0.5α1×Fcc×b×h0^2=  945346048.N-mm",
      " 方程系数：B=α1×Fcc×b×h0×(e-h0)=  742771904.N-mm",
      " 方程系数：C=-[Fy×As×(h0-a\")+μ×Fye×Ase×h0]= -280483200.N-mm",
      " ξ=(-B+√{B^2-4A×C})/(2A)=0.279",
      " x=ξ×h0=0.279× 560=   156.1mm",
      " x≤ξb×h0=0.518× 560= 289.9mm, 属于大偏压",
      " Nu=α1×Fcc×b×ξ×h0=   941.07kN, 大偏心受压",
  });
  EXPECT_EQ(r.statuses().back(), "Nu=941.07kN, 大偏心受压");
  expect_in_order(s.book("Z806", 806), {
      R"({水泥复合砂浆钢筋网加固(HPFL)偏压柱正截面承载力复核（已知e0求N）       }\\)",
      R"(\>纵筋强度等级：  \ HRB400\\)",
      R"(\>钢筋网片纵筋截面积：  \ $A^,_{se}=  300.0mm^2$\\)",
      R"(\>钢筋网片的箍筋直径：  \ $d=  8mm$\\)",
      R"(\hspace{4em}\=\ 静力作用\\)",
      R"(柱第一次受力的应力水平指标$\beta=N_{0k}/N_{1k}=   500.00/  5127.31= 0.098$\\[9pt])",
      R"($f_{cc}=f_c+4\mu\sigma_r=14.3+4\times1.000\times0.1931=15.0725N/mm^2$\\[9pt])",
      R"($M_n/M_m\leq 0.9$\\[9pt])",
      R"(且$\frac{l_c}{i}=\frac{   4000}{ 173.40}= 23.07\leq 34-12(M_n/M_m)= 28.00$不考虑自身挠曲二阶效应\\[9pt])",
      R"(先按大偏心受压求$\xi$,\ 以$x=\xi h_0$与$\xi_bh_0$判断大、小偏压\\[9pt])",
      R"($\xi=\frac{-B+\sqrt{B^2-4AC}}{2A}=0.279$\\[9pt])",
      R"(判断大、小偏压,\ $x=\xi h_0=0.279\times 560=   156.1mm\leq\xi_bh_0=0.518\times 560= 289.9mm$,\ 属于大偏压\\[9pt])",
      R"($N_u=\alpha_1f_{cc}b\xi h_0=1.00\times15.0725\times 400\times0.2787\times 560=   941.07kN$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// e0 60: small eccentricity; Mn/Mm 0.95 > 0.9: the own effect counts.
//   zeta_c = 0.5 fc b h / N (GB50010-2010 6.2.4) with N the capacity sought,
//   found together with Nu: 0.5 x 14.3 x 400 x 600 / 3477440 = 0.4935;
//   on the existing section (h 600, h0 560, as the equations take it):
//   eta_ns = 1 + 560 / (1300 x 80) x (4000 / 600)^2 x 0.4935 = 1.1181,
//   Cm = 0.7 + 0.3 x 0.95 = 0.985, Cm eta_ns = 1.1013;
//   ei = 1.1013 x 60 + 20 = 86.08, e = 86.08 + 300 - 40 = 346.08 (from h/2,
//   as the large eccentricity above; with lc/(h + 2t) and Cm = 1 it was
//   346.04 and Nu 3477.96)
//   The large-eccentricity equations first:
//   B = 3376240 x (346.04 - 560) = -722.39e6, C = -280.48e6 (as above)
//   xi = (722.39e6 + sqrt(5.2185e17 + 1.0606e18)) / 1.8907e9 = 1.047,
//   x = 1.0474 x 560 = 586.6 > 289.9: small eccentricity, then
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
      // (the capacity zeta_c substitutes, stated before it)
      " ζc与Nu同时迭代求得, Nu=     3477.44kN",
      " Cm=0.985; ζc=0.5×Fc×b×h/Nu=   0.493",
      " h0/[1300×(e0+ea)]= 560./[1300×(    60.00+ 20.00)]=0.00538",
      " ei=Cm×ηns×e0+ea=0.985×1.118×  60.0+  20.0=   86.1mm",
      " e=ei+(h)/2-a=   86.1+ 600/2-  40=  346.1mm",
      " 方程系数：B=α1×Fcc×b×h0×(e-h0)= -722246528.N-mm",
      " ξ=(-B+√{B^2-4A×C})/(2A)=1.047",
      " x=ξ×h0=1.047× 560=   586.5mm",
      " x>ξb×h0=0.518× 560= 289.9mm, 属于小偏压",
      " 小偏压方程系数：B=e×α1×Fcc×b×h0+e(Fy×As+μ×Fye×Ase)/(0.8-ξb)-α1×Fcc×b×h0^2=    -68753408.N-mm",
      " 小偏压方程系数：C=eξb(Fy×As+μ×Fye×Ase)/(ξb-0.8)-Fy×As×(h0-a\")-μ×Fye×Ase×h0=       -618761984.N-mm",
      " ξ=(-B+√{B^2-4A×C})/(2A)=0.846",
      " Nu=α1×Fcc×b×ξ×h0+Fy×As0+μ×Fye×Ase-(Fy×As0+μ×Fye×Ase)(ξ-0.8)/(ξb-0.8)=  3477.44kN",
      " Nu=  3477.44kN, 小偏心受压",
  });
  EXPECT_EQ(r.statuses().back(), "Nu=3477.44kN, 小偏心受压");
  expect_in_order(s.book("Z806", 806), {
      R"($M_n/M_m>0.9$,\ 考虑自身挠曲二阶效应\\[9pt])",
      R"(判断大、小偏压,\ $x=\xi h_0=1.047\times 560=   586.5mm>\xi_bh_0=0.518\times 560= 289.9mm$,\ 属于小偏压\\[9pt])",
      R"(按小偏心受压重新求$\xi$\\[9pt])",
      R"($\xi=\frac{-B+\sqrt{B^2-4AC}}{2A}=0.846$\\[9pt])",
      R"(\indent$=     3477.44kN$\\[9pt])",
  });
  expect_typesets(s);
}

// A section 1200 wide and 300 deep (a 40, h0 260, r 30) leaves no
// effectively confined core (CECS242-2016 5.5.3-3): the arcs the hoops leave
// unconfined take the whole section, so Ke = 0, sigma_r = 0 and fcc = fc
// (14.3); the check goes on with the mesh's longitudinal bars.
//   Ac = 1200 x 300 - 0.8584 x 30^2 = 359227.4, less the bars 356715.4
//   [(1200 - 60)^2 + (300 - 60)^2] / 3 = (1299600 + 57600) / 3 = 452400
//   > 356715.4: Ae <= 0
//   beta: lc/b = 4000/300 = 13.3, N1k about 6900 kN, 500 / N1k < 0.2: mu 1
//   e0 500, Mn/Mm 0.5: Cm eta_ns < 1, ei = 500 + 20 = 520,
//   e = 520 + 300/2 - 40 = 630
//   A = 0.5 x 14.3 x 1200 x 260^2 = 580008000
//   B = 14.3 x 1200 x 260 x (630 - 260) = 1650792000
//   C = -(360 x 1256 x 220 + 270 x 300 x 260) = -(99475200 + 21060000)
//     = -120535200
//   xi = (-1650.792e6 + sqrt(2.72511e18 + 2.79646e17)) / 1160.016e6
//      = (1733.423e6 - 1650.792e6) / 1160.016e6 = 0.0712, x = 18.5 < 2a' = 80
//   GB50010-2010 6.2.14, about the compression bars: e' = 630 - 260 + 40 = 410,
//   Nu = (99475200 + 270 x 300 x (300 - 40)) / 410 = 120535200 / 410
//      = 293.99 kN
TEST(Type806, NoEffectivelyConfinedCoreTakesNoConfinement) {
  Session s;
  s.open(806);
  s.set(1029, "Z806").set(1119, 1200).set(1090, 300).set(1057, 40).set(1086, 30).set(1089, 25);
  s.set(1042, 4000).choose(1035, 14).choose(1036, 4).choose(1037, 2).set(1007, 1256.0);
  s.set(1015, 500.0).set(1017, 500.0).set(1021, 0.5).set(1019, 300.0).check(1060, true);
  s.choose(1051, 3).set(1059, 100);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " Ae≤0, 截面过扁，横向网筋无有效约束，取Ke=0",
      " e=ei+(h)/2-a=  520.0+ 300/2-  40=  630.0mm",
      " 方程系数：A=0.5α1×Fcc×b×h0^2=  580008000.N-mm",
      " 方程系数：C=-[Fy×As×(h0-a\")+μ×Fye×Ase×h0]= -120535200.N-mm",
      " x=ξ×h0=0.071× 260=    18.5mm",
      " e\"=e-h0+a\"=  410.0mm, Nu=[Fy×As0×(h0-a\")+μ×Fye×Ase×(h-a\")]/e\"=   293.99kN, 大偏心受压",
  });
  EXPECT_EQ(result.find("无法计算"), std::string::npos);
  const std::string book = s.book("Z806", 806);
  expect_in_order(book, {
      R"(\indent$=  359227.- 2512.0-\frac{(1200-2\times 30)^2+( 300-2\times 30)^2}{3}\leq0$,\ 截面过扁，横向网筋无有效约束，取$K_e=0$\\[9pt])",
      R"($f_{cc}=f_c+4\mu\sigma_r=14.3+4\times1.000\times0.000=14.30N/mm^2$\\[9pt])",
  });
  // Ke = 0 said once, on the Ae line that gives the reason.
  EXPECT_EQ(book.find("K_e=0"), book.rfind("K_e=0"));
  expect_typesets(s);
}

// The branch where the equations meet (GB50010-2010 6.2.17): large
// eccentricity while the depth of the large-eccentricity equations lies
// within xi_b h0, the small-eccentricity equations beyond it. The column of
// the 805 -> 806 pair: 500 x 600, a 40 (h0 560), r 25, t 25, lc 4000, C25
// (fc 11.9), HRB400 bars As0 = A's0 = 763 (fy 360, xi_b = 0.8 / (1 + 360 /
// 660) = 0.5176, xi_b h0 = 289.9), HRB400 mesh (fye 360), transverse 14 mm
// (As1 153.9) @147, Nok 550 (beta 0.109, mu 1), e0 254.1, Mn/Mm 0.6 (lc/i =
// 23.07 <= 26.8: no own effect):
//   Ac = 300000 - 0.8584 x 625 = 299463.5, less the bars 297937.5,
//   Ae = 297937.5 - (450^2 + 550^2) / 3 = 129604.2, Ke = 0.4350
//   rho_t = 2 x 153.9 x 1100 / (147 x 500 x 600) = 0.007678
//   sigma_r = 0.4350 x 2 x 360 x 500 x 0.007678 / 2200 = 0.5465,
//   fcc = 11.9 + 4 x 0.5465 = 14.086
//   e = 254.1 + 20 + 300 - 40 = 534.1
//   A = 0.5 x 14.086 x 500 x 560^2 = 1104.34e6,
//   B = 14.086 x 500 x 560 x (534.1 - 560) = -102.15e6 (B^2 = 1.0435e16),
//   C = -(360 x 763 x 520 + 360 A'se 560) = -(142.83e6 + 201600 A'se)
// A'se 274.9: C = -198.25e6, xi = (102.15e6 + sqrt(1.0435e16 + 8.7576e17))
//   / 2208.69e6 = (102.15e6 + 941.38e6) / 2208.69e6 = 0.4725, x = 264.6 <=
//   289.9: large, Nu = 14.086 x 500 x 0.47247 x 560 = 1863.45 kN. (A
//   balanced eccentricity e0b = 254.10 > e0, which left out ea and took the
//   tension mesh at h, put this member in small eccentricity: xi = 0.492
//   there, the far steel at (0.492 - 0.8) / (0.5176 - 0.8) = 1.09 of its
//   strength, past yield, and Nu 1904.42 kN against 1863.36 at 274.8.)
// A'se 480 (just within the boundary, which lies at 497.2): C = -239.60e6,
//   xi = (102.15e6 + sqrt(1.0435e16 + 1.05841e18)) / 2208.69e6 = 0.5143,
//   x = 288.0 <= 289.9: large, Nu = 14.086 x 500 x 0.51433 x 560 = 2028.58
//   kN (the small-eccentricity equations gave 2031.56 with xi 0.516 < xi_b,
//   the far steel at 1.006 fy).
// A'se 515 (just beyond): C = -246.66e6, xi = (102.15e6 + sqrt(1.0435e16 +
//   1.08958e18)) / 2208.69e6 = 0.5211, x = 291.8 > 289.9: small; steel fy As
//   + mu fye A'se = 274680 + 185400 = 460080,
//   B = 534.1 x 3944086 + 534.1 x 460080 / 0.28235 - 2208.69e6
//     = 2106.54e6 + 870.29e6 - 2208.69e6 = 768.14e6,
//   C = 534.1 x 0.5176 / (0.5176 - 0.8) x 460080 - 142.83e6 - 103.82e6
//     = -450.50e6 - 246.66e6 = -697.16e6,
//   xi = (-768.14e6 + sqrt(5.9004e17 + 3.07962e18)) / 2208.69e6 = 0.5195
//   (> xi_b: the far steel at 0.993 fy),
//   Nu = 3944086 x 0.51954 + 460080 - 460080 x 0.99330 = 2049.10 + 3.08
//      = 2052.18 kN.
// Across the boundary Nu moves as A'se does (2041.60 kN at 497.0, 2041.91 at
// 497.5): at x = xi_b h0 both sets of equations are one.
TEST(Type806, BranchWhereTheEquationsMeet) {
  struct Case {
    double Ase;
    std::vector<std::string> result;
    std::string book, status;
  };
  const Case cases[] = {
      {274.9,
       {" ξ=(-B+√{B^2-4A×C})/(2A)=0.472", " x=ξ×h0=0.472× 560=   264.6mm", " x≤ξb×h0=0.518× 560= 289.9mm, 属于大偏压",
        " Nu=α1×Fcc×b×ξ×h0=  1863.45kN, 大偏心受压"},
       R"(判断大、小偏压,\ $x=\xi h_0=0.472\times 560=   264.6mm\leq\xi_bh_0=0.518\times 560= 289.9mm$,\ 属于大偏压\\[9pt])",
       "Nu=1863.45kN, 大偏心受压"},
      {480,
       {" 方程系数：C=-[Fy×As×(h0-a\")+μ×Fye×Ase×h0]= -239601600.N-mm", " ξ=(-B+√{B^2-4A×C})/(2A)=0.514",
        " x=ξ×h0=0.514× 560=   288.0mm", " x≤ξb×h0=0.518× 560= 289.9mm, 属于大偏压",
        " Nu=α1×Fcc×b×ξ×h0=  2028.58kN, 大偏心受压"},
       R"(判断大、小偏压,\ $x=\xi h_0=0.514\times 560=   288.0mm\leq\xi_bh_0=0.518\times 560= 289.9mm$,\ 属于大偏压\\[9pt])",
       "Nu=2028.58kN, 大偏心受压"},
      {515,
       {" ξ=(-B+√{B^2-4A×C})/(2A)=0.521", " x=ξ×h0=0.521× 560=   291.8mm", " x>ξb×h0=0.518× 560= 289.9mm, 属于小偏压",
        " 小偏压方程系数：B=e×α1×Fcc×b×h0+e(Fy×As+μ×Fye×Ase)/(0.8-ξb)-α1×Fcc×b×h0^2=    768137216.N-mm",
        " 小偏压方程系数：C=eξb(Fy×As+μ×Fye×Ase)/(ξb-0.8)-Fy×As×(h0-a\")-μ×Fye×Ase×h0=       -697160320.N-mm",
        " ξ=(-B+√{B^2-4A×C})/(2A)=0.520", " Nu=  2052.18kN, 小偏心受压"},
       R"(判断大、小偏压,\ $x=\xi h_0=0.521\times 560=   291.8mm>\xi_bh_0=0.518\times 560= 289.9mm$,\ 属于小偏压\\[9pt])",
       "Nu=2052.18kN, 小偏心受压"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Ase);
    Session s;
    s.open(806);
    s.set(1029, "C13").set(1119, 500).set(1090, 600).set(1057, 40).set(1086, 25).choose(1035, 13);
    s.choose(1036, 4).choose(1037, 4).set(1089, 25).set(1042, 4000).set(1007, 763.0).check(1060, false);
    s.set(1015, 550.0).set(1017, 254.1).set(1021, 0.6).set(1019, c.Ase).choose(1051, 6).set(1059, 147);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), c.result);
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string book = s.book("C13", 806);
    expect_in_order(book, {c.book});
    EXPECT_EQ(book.find("e_{0b}"), std::string::npos);
    if (c.Ase == 515) {
      auto tex = s.typeset("C13", 806);
      EXPECT_TRUE(tex.ok) << tex.message;
    }
  }
}

// Small eccentricity with the far steel beyond -f'y: its stress (xi - 0.8) /
// (xi_b - 0.8) fy is held at -f'y (GB50010-2010 6.2.8).
// Column 400 x 400, a 80 (h0 320), r 20, t 25, C30, HRB400 As0 = A's0 = 603,
// no longitudinal mesh, 6 mm transverse bars at 300 (fcc 14.61 printed in
// A = 0.5 fcc b h0^2 = 299189152), lc 2400, e0 0.1, Mn/Mm 1 (the effect
// counts): e = 140.12 (Cm = 1, eta_ns 1.203: ei = 20.12).
//   The small-eccentricity root xi = 1.094 > 1.6 - xi_b = 1.082: held.
//   With sigma_s = -f'y: N = K xi + 2 steel, K = 14.609 x 400 x 320 =
//   1869932, steel = 360 x 603 = 217080; moments about the far bars:
//   0.5 K h0 xi^2 + K (e - h0) xi + 2 steel e - 360 x 603 x 240 = 0
//   C = 2 x 217080 x 140.12 - 52099200 = 8735424 (as printed)
//   xi = 1.0976, Nu = 1869932 x 1.0976 + 434160 = 2486.69 kN (2488.33 with
//   the far steel at -1.043 f'y). Perpendicular to the bending plane the
//   section Ac = 160000 - 0.8584 x 20^2 = 159656.6 (bars 1206, 0.76 %: the
//   whole): N1 = 14.3 x 159656.6 + 360 x 1206 = 2717.25 kN, N3 = 49.42 kN;
//   Nu perp = 0.9 x (2717.25 + 49.42) = 2490.00 kN > 2486.69: the in-plane
//   capacity governs.
TEST(Type806, FarSteelHeldAtTheCompressiveStrength) {
  Session s;
  s.open(806);
  s.set(1029, "F806").set(1119, 400).set(1090, 400).set(1057, 80).set(1086, 20);
  s.choose(1035, 14).choose(1036, 4).choose(1037, 4).set(1089, 25).set(1042, 2400).set(1007, 603.0);
  s.check(1060, false).set(1015, 200.0).set(1017, 0.1).set(1021, 1.0).set(1019, 0.0);
  s.choose(1051, 1).set(1059, 300);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " ξ=(-B+√{B^2-4A×C})/(2A)=1.094",
      " ξ>1.6-ξb=1.082, 远侧钢筋应力取σs=-F\"y, 重新求ξ",
      " 方程系数：C=2(Fy×As+μ×Fye×Ase)e-Fy×As×(h0-a\")-μ×Fye×Ase×h0=          8735424.N-mm",
      " ξ=(-B+√{B^2-4A×C})/(2A)=1.098",
      " Nu=α1×Fcc×b×ξ×h0+2(Fy×As0+μ×Fye×Ase)=  2486.69kN",
      " 垂直于弯矩作用平面: l0/b=  6.00; φ=1.0000; Nu⊥=0.9[N1+φ(N2+N3)]=  2490.00kN",
  });
  auto tex = s.typeset("F806", 806);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The existing column's characteristic capacity N1k (for beta) by
// GB50010-2010 6.2.15: above 3 % of the bars of both faces over the section
// Ac = 240000 - 0.8584 x 30^2 = 239227.4 (7176.8 mm2) the concrete is Ac -
// A's - As. lc/b = 10, phi 0.98, 0.882; fck 20.1, fyk 400.
//   A's = As = 3700 (7400, 3.09 %): N1k = 0.882 x [20.1 x (239227.4 - 7400) +
//     400 x 7400] = 0.882 x 7619732 = 6720.60 kN (6851.79 with the whole)
//   3500 (7000, 2.93 %), the whole: N1k = 0.882 x (20.1 x 239227.4 + 400 x
//     7000) = 6710.67 kN
//   3500 at lc 4150: lc/b = 10.375, phi = 0.98 - 0.015 x 0.375 = 0.974375,
//     worked with as printed, 0.9743 (four places, rounded down): N1k = 0.9
//     x 0.9743 x (20.1 x 239227.4 + 400 x 7000) = 0.87687 x 7608471 =
//     6671.64 kN (with the unrounded 0.974375 it was 6672.15, and its line
//     printed "0.974", whose numbers give 6669.59)
TEST(Type806, ExistingColumnNetOfBarsAboveThreePerCent) {
  const struct {
    double As;
    int lc;
    const char* ratio;  // nullptr: below 3 %
    const char* N1k;
  } rows[] = {
      {3700.0, 4000, R"(全部纵筋配筋率$\rho=(A_s+A^,_s)/A_c=7400.0/239227=3.09\%>3\%$,\ 截面积扣除钢筋面积再算(GB50010-2010第6.2.15条)\\[9pt])",
       R"($=0.9\times0.9800\times[20.1\times(  239227.- 7400.0)+400\times 7400.0]=  6720.60kN$\\[9pt])"},
      {3500.0, 4000, nullptr, R"($=0.9\times0.9800\times(20.1\times  239227.+400\times 7000.0)=  6710.67kN$\\[9pt])"},
      {3500.0, 4150, nullptr, R"($=0.9\times0.9743\times(20.1\times  239227.+400\times 7000.0)=  6671.64kN$\\[9pt])"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "A's " << row.As << ", lc " << row.lc);
    Session s;
    s.open(806);
    s.set(1029, "Z806").set(1119, 400).set(1090, 600).set(1057, 40).set(1086, 30).set(1089, 25);
    s.set(1042, row.lc).choose(1035, 14).choose(1036, 4).choose(1037, 2).set(1007, row.As);
    s.set(1015, 500.0).set(1017, 500).set(1021, 0.5).set(1019, 300.0).check(1060, true);
    s.choose(1051, 3).set(1059, 100);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string book = s.book("Z806", 806);
    EXPECT_EQ(book.find("全部纵筋配筋率") != std::string::npos, row.ratio != nullptr);
    if (row.ratio) expect_in_order(book, {row.ratio});
    expect_in_order(book, {row.N1k});
    expect_typesets(s);
  }
}

// Every area of the book one value: A_c is the section with its rounded
// corners wherever it stands, the confined concrete between the bars is
// A_c - (A_s + A'_s), written with its numbers, and zeta_c's area is A = b h.
// 450 x 550, a 40, r 25, C25 (fc 11.9), HRB400 As0 = A's0 = 1256, mesh
// HRB400 A'se 150, 6 mm (28.3) @100, t 30, lc 4800, N0k 150, e0 380, Mn/Mm 0.7.
//   A_c = 247500 - 0.8584 x 25^2 = 246963.5
//   Ae = 246963.5 - 2512 - [(450 - 50)^2 + (550 - 50)^2]/3 = 244451.5 - 136666.7
//     = 107784.8; Ke = 107784.8 / 244451.5 = 0.4409
//   zeta_c = 0.5 x 11.9 x 450 x 550 / Nu = 1472625 / 1091514 = 1.349 > 1
TEST(Type806, AreasOfOneValue) {
  Session s;
  s.open(806);
  s.set(1029, "P806X").set(1119, 450).set(1090, 550).set(1057, 40).set(1086, 25);
  s.choose(1035, 13).choose(1036, 4).choose(1037, 4).set(1089, 30).set(1042, 4800);
  s.set(1007, 1256.0).set(1015, 150.0).set(1017, 380.0).set(1021, 0.7).set(1019, 160.0);
  s.choose(1051, 1).set(1059, 100).check(1060, true);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("P806X", 806);
  expect_in_order(book, {
      R"(原柱截面面积$A_c=bh-(4-\pi)r^2=  450\times  550-(4-\pi)\times 25^2=  246964.mm^2$\\[9pt])",
      R"($A_e=A_c-(A_s+A^,_s)-\frac{(b-2r)^2+(h-2r)^2}{3}$\\[9pt])",
      R"(\indent$=  246964.- 2512.0-\frac{( 450-2\times 25)^2+( 550-2\times 25)^2}{3}=  107785.mm^2$\\[9pt])",
      R"(径向有效约束率$K_e=\frac{A_e}{A_c-(A_s+A^,_s)}=\frac{  107785.}{  246964.- 2512.0}= 0.4409$\\[9pt])",
      R"($\zeta_c=\frac{0.5f_cbh}{N_u}=\frac{0.5\times11.900\times      247500}{    1091514.}=     1.349$)",
  });
  EXPECT_EQ(book.find("A_c=bh-(4-\\pi)r^2-"), std::string::npos);
  auto tex = s.typeset("P806X", 806);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// GB50010-2010 6.2.3 asks for the own deflection above the axial-load ratio
// 0.9 only: e0 100, Mn/Mm 0.8 (lc/i = 23.07 <= 34 - 9.6 = 24.40), so the
// ratio alone decides; 0.9 fc b h = 0.9 x 14.3 x 400 x 600 = 3088.80 kN.
// The small-eccentricity equations (fcc 15.0725, alpha_1 fcc b h0 = 3376240,
// fy As + mu fye A'se = 533160, as above):
//   without the effect e = 100 + 20 + 260 = 380: B = 380 x 3376240 + 380 x
//     533160 / 0.2824 - 1890694400, C = 380 x 0.5176 x 533160 / (-0.2824) -
//     235123200 - 45360000: xi = 0.7744, Nu = 3376240 x 0.7744 + 533160 -
//     533160 x (0.7744 - 0.8) / (0.5176 - 0.8) = 3099.22 kN, n = 0.903 > 0.9;
//   with it (zeta_c = 0.5 x 14.3 x 240000 / Nu found with Nu = 0.5581,
//     eta_ns = 1 + 560 / (1300 x 120) x (4000/600)^2 x 0.5581 = 1.0890,
//     Cm = 0.94, ei = 0.94 x 1.0890 x 100 + 20 = 122.37, e = 382.37): xi =
//     0.7697, Nu = 3074.78 kN < 3088.80.
//   No force is its own capacity: Nu = 3088.80 kN.
TEST(Type806, CapacityHeldAtTheForceOfTheAxialRatio0_9) {
  Session s;
  Outcome r = calculate(s, 100, 0.8);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      // (the capacity without the effect under a name of its own, stated
      // before the ratio)
      " 不计自身挠曲二阶效应的承载力Nu1=    3099218.N",
      " 轴压比n=Nu1/(Fc×b×h)= 3099218./(14.3×  240000.)= 0.903>0.9, 考虑自身挠曲二阶效应",
      " 不计自身挠曲二阶效应时Nu=3099.22kN>0.9×Fc×b×h=3088.80kN, 计入时Nu=3074.78kN<0.9×Fc×b×h, "
      "轴压比不大于0.9时可不计自身挠曲二阶效应(GB50010-2010第6.2.3条), 取Nu=0.9×Fc×b×h=3088.80kN",
  });
  EXPECT_EQ(r.statuses().back(), "Nu=0.9fcbh=3088.80kN");
  expect_in_order(s.book("Z806", 806), {
      R"(不计自身挠曲二阶效应时$N_u=3099.22kN>0.9f_cbh=3088.80kN$,\ 计入时$N_u=3074.78kN<0.9f_cbh$,\ )"
      R"(轴压比不大于0.9时可不计自身挠曲二阶效应(GB50010-2010第6.2.3条),\ 取$N_u=0.9f_cbh=3088.80kN$\\[9pt])",
  });
  expect_typesets(s);
}

// e0 500: the quantities the check's formulas substitute are stated before
// them under the formulas' names: f_y = 360, f_ye = f_yh = 270 (the mesh's
// HPB300, its hoops of the same grade), alpha_1 1.00, xi_b 0.518, k 0.3,
// psi_0 2.00 (C30); A'_s = 1256.0, a_s = 40, h_0 = 600 - 40 = 560,
// A_s1 = 50.3 mm2 (8 mm), e_a = 20 (600/30 = 20); and the result file b,
// h, a, h0 and ea before e = ei + h/2 - a.
TEST(Type806, StatesWhatItsFormulasSubstitute) {
  Session s;
  Outcome r = calculate(s, 500.0, 0.5);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("Z806", 806), {
      R"(\hspace{2em}3、$f_y=360.N/mm^2$,\ $f_{ye}=270.N/mm^2$,\ $f_{yh}=270.N/mm^2$,\ $\alpha_1=1.00$,\ $\xi_b=0.518$,\ $k=0.3$,\ $\psi_0=2.00$\\)",
      R"(\hspace{2em}4、$A^,_s= 1256.0mm^2$,\ $a_s= 40mm$,\ $h_0=h-a_s= 600- 40= 560mm$,\ $A_{s1}=  50.3mm^2$,\ $e_a= 20.0mm$\\)",
  });
  EXPECT_NE(s.file(kResult).find(" b= 400mm; h= 600mm; a= 40mm; h0= 560mm; ea= 20.0mm"), std::string::npos);
}

// Grade-500 bars and mesh (f'y = f'ye = 435 as stated for the eccentric
// lines) in the check across the bending plane, an axial check, are taken
// at 400 (GB50010-2010 4.2.3), each stated under the name the check
// substitutes. The first case's column (e0 500, A'se 300 a face) with them;
// sigma_r (the transverse mesh in tension) keeps fye 435:
//   sigma_r = 0.4266 x 2 x 435 x 400 x 0.0041917 / 2000 = 0.3111
//   N1 = 0.98 x (14.3 x 239227.4 + 400 x 2512) = 4337.24 kN
//   N2 = 0.3 x 1.0 x 400 x 600 = 72.00 kN; N3 = 4 x 0.3111 x 400 x 600 = 298.69 kN
//   Nu = 0.9 x [4337.24 + 0.98 x (72.00 + 298.69)] = 4230.46 kN
//   (at 435 they were N1 = 4423.40, N2 = 78.30, Nu = 4313.56 kN)
TEST(Type806, GradeFiveHundredBarsAndMeshTakeFourHundredAcrossThePlane) {
  Session s;
  s.open(806);
  s.set(1029, "Z806").set(1119, 400).set(1090, 600).set(1057, 40).set(1086, 30).set(1089, 25);
  s.set(1042, 4000).choose(1035, 14).choose(1036, 5).choose(1037, 5).set(1007, 1256.0);
  s.set(1015, 500.0).set(1017, 500).set(1021, 0.5).set(1019, 300.0).check(1060, true);
  s.choose(1051, 3).set(1059, 100);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z806", 806);
  expect_in_order(book, {
      R"(\hspace{2em}1、原钢筋抗压强度$f^,_y=400.N/mm^2$\\)",
      R"(\hspace{3.5em}钢筋网片筋抗压强度$f^,_{ye}=435.N/mm^2$\\)",
      R"(取$f^,_y=400.N/mm^2$\ 轴心受压构件(GB50010-2010第4.2.3条)\\[9pt])",
      R"(取$f^,_{ye}=400.N/mm^2$\ 轴心受压构件(GB50010-2010第4.2.3条)\\[9pt])",
      R"($N_1=\varphi(f_cA_c+f^,_y(A_s+A^,_s))=0.9800\times(14.3\times  239227.+400.\times  2512.0)=  4337.24kN$\\[9pt])",
      R"(不计砂浆的贡献,\ $N_2=k\mu f^,_{ye}(A_{se}+A^,_{se})=0.3\times1.000\times400.\times   600.0=    72.00kN$\\[9pt])",
      R"($N_{u\perp}=0.9[N_1+\varphi(N_2+N_3)]=0.9\times[  4337.24+0.9800\times(    72.00+   298.69)]=  4230.46kN$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {" 取F\"y=400.MPa 轴心受压构件(GB50010-2010第4.2.3条)",
                                    " 取F\"ye=400.MPa 轴心受压构件(GB50010-2010第4.2.3条)",
                                    " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=0.9[N1+φ(N2+N3)]=  4230.46kN"});
  // (the lines of the check across the plane, from its heading on)
  const std::size_t across = book.find("验算垂直于弯矩作用平面");
  ASSERT_NE(across, std::string::npos);
  qov::e2e::expect_strengths_kept(book, {"f\"y", "f\"ye"}, {.relations = qov::e2e::kSubstituted, .from = across});
}

// Grade-500 bars (fy 435) with an HPB300 mesh (fye 270, mu 1.0) in the
// check's own eccentric formulas: the bars in compression at f'y = 400
// (GB50010-2010 4.2.3), as the axial check across the plane and the design
// 805 take them; the far bars held at -f'y where (xi - 0.8)/(xi_b - 0.8) fy
// passes it (6.2.8), before the mesh reaches -f'ye. xi_b = 0.8/(1 + 435/660)
// = 0.4822.
//   Large eccentricity, 400 x 600, a 40 (h0 560), As = A's = 1256, A'se
//   300, e0 500: e = 500 + 20 + 300 - 40 = 780, fcc = 15.0725,
//     A = 0.5 x 15.0725 x 400 x 560^2 = 945347200
//     B = 15.0725 x 400 x 560 x (780 - 560) = 742772800
//     C = (400 - 435) x 1256 x 780 - [400 x 1256 x 520 + 1.0 x 270 x 300 x 560]
//       = -34288800 - (261248000 + 45360000) = -340896800
//     xi = 0.3247, Nu = 15.0725 x 400 x 0.3247 x 560 + 400 x 1256 - 435 x 1256
//        = 1052.43 kN (at 435 the bars cancel: C = -329467200, xi = 0.3163,
//        Nu = 1067.78 kN)
//   Small eccentricity, a 150 (h0 450), As = A's = 6000, e0 1, Mn/Mm 1:
//   fcc = 15.029, e = ei + 300 - 150 = 171.16 (ei with zeta_c and Nu worked
//   together; printed 171.2). Below yield xi = 1.095 > 0.8 + (400/435)(0.8
//   - 0.4822) = 1.092: the far bars held at -400, the mesh at the factor:
//     B = e x 15.029 x 400 x 450 + e x 81000/(0.8 - 0.4822) - 15.029 x 400 x 450^2
//       = -710711168
//     C = e (2 x 400 x 6000 + 81000) + 0.8 e x 81000/(0.4822 - 0.8)
//         - 400 x 6000 x 300 - 81000 x 450 = 44075328
//     xi = 1.102 (< 1.6 - 0.4822 = 1.118: the mesh below -f'ye),
//     sigma_se = (1.102 - 0.8)/(0.4822 - 0.8) x 270 = -256.5
//     Nu = 15.029 x 400 x 1.102 x 450 + 400 x 6000 + 81000 + 400 x 6000
//          + 256.5 x 300 = 7938.89 kN (at 435 the far bars went to -412
//        below -f'y: xi = 1.108, Nu = 8300 kN); across the plane 7296.74 kN
//        governs.
TEST(Type806, GradeFiveHundredBarsInCompressionInItsOwnFormulas) {
  struct Case {
    const char* what;
    int a;
    double As, e0, ratio;
    std::vector<std::string> book, result;
    std::string status;
  };
  const std::vector<Case> cases = {
      {"large eccentricity", 40, 1256.0, 500.0, 0.5,
       {R"(\hspace{2em}1、原钢筋抗压强度$f^,_y=400.N/mm^2$\\)",
        R"($C=(f^,_y-f_y)A_se-[f^,_yA^,_s(h_0-a_s)+\mu f_{ye}A^,_{se}h_0]$\\[9pt])",
        R"(\indent$=(400.-435.)\times 1256.0\times  780.0-[400.\times 1256.0\times( 560- 40)+1.000\times270.\times  300.0\times 560]=   -340896800.$\\[9pt])",
        R"($N_u=\alpha_1f_{cc}b\xi h_0+f^,_yA^,_s-f_yA_s$\\[9pt])",
        R"(\indent$=1.00\times15.0725\times 400\times0.3247\times 560+400.\times 1256.0-435.\times 1256.0=  1052.43kN$\\[9pt])"},
       {" Nu=α1×Fcc×b×ξ×h0+F\"y×A\"s-Fy×As=  1052.43kN, 大偏心受压"},
       "Nu=1052.43kN, 大偏心受压"},
      {"far bars held", 150, 6000.0, 1.0, 1.0,
       {R"($\xi>0.8+\frac{f^,_y}{f_y}(0.8-\xi_b)=1.092$,\ 远侧纵筋应力取$\sigma_s=-f^,_y$(GB50010-2010第6.2.8条),\ 重新求$\xi$\\[9pt])",
        R"($\xi=\frac{-B+\sqrt{B^2-4AC}}{2A}=1.102$\\[9pt])",
        R"(远侧钢筋应力(GB50010-2010第6.2.8条):\ $\sigma_s=-f^,_y=-400.N/mm^2$\\[9pt])",
        R"(\indent$\sigma_{se}=\frac{\xi-0.8}{\xi_b-0.8}f_{ye}=\frac{1.102-0.8}{0.482-0.8}\times270.=  -256.5N/mm^2$\\[9pt])",
        R"(\indent$=     7938.89kN$\\[9pt])"},
       {" 远侧钢筋应力σs=  -400.0N/mm^2, σse=  -256.5N/mm^2", " Nu=  7938.89kN, 小偏心受压"},
       "Nu=Nu⊥=7296.74kN, 垂直于弯矩作用平面控制"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.open(806);
    s.set(1029, "Z806").set(1119, 400).set(1090, 600).set(1057, c.a).set(1086, 30).set(1089, 25);
    s.set(1042, 4000).choose(1035, 14).choose(1036, 5).choose(1037, 2).set(1007, c.As);
    s.set(1015, 500.0).set(1017, c.e0).set(1021, c.ratio).set(1019, 300.0).check(1060, true);
    s.choose(1051, 3).set(1059, 100);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string book = s.book("Z806", 806), result = s.file(kResult);
    expect_in_order(book, c.book);
    expect_in_order(result, c.result);
    EXPECT_EQ(r.statuses().back(), c.status);
    for (const auto& f : qov::e2e::line_faults(book, result))
      for (const char* label : {"f\"y", "fy", "σs", "σse", "A\"s", "As", "Nu", "ξ"})
        EXPECT_NE(f.label, label) << f.what << " | " << f.line;
    // (typeset, and no line of the new formulas runs off the page)
    auto tex = s.typeset("Z806", 806);
    EXPECT_TRUE(tex.ok) << tex.message;
    for (const auto& o : tex.overfull) EXPECT_LE(o.pt, 1.0) << o.where << " | " << o.content;
  }
}

// A 400 x 600 column rounded to r 201 > 400 / 2: no section to round, 806
// stops before its coefficients; r = 200 still calculates.
TEST(Type806, CornerRadiusPastHalfTheSideIsStopped) {
  Session s;
  Outcome r = calculate(s, 500.0, 0.5, 201);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find("错误！倒角半径r=201mm大于截面短边的一半，无法计算！"), std::string::npos) << result;
  EXPECT_EQ(result.find("Nu="), std::string::npos) << result;
  Session ok;
  r = calculate(ok, 500.0, 0.5, 200);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(ok.file(kResult).find("倒角半径"), std::string::npos);
}
