// Type 808 end to end: the crack width of a beam strengthened with a
// high-performance ferrocement laminate (HPFL), through dialog 113. Values
// worked out by hand; books typeset.
//
// 250 x 550, a 40 (h0 510), c 20, t 25; bottom bars 2 x 20 mm (314.2) and
// 2 x 18 mm (254.5): As = 628.4 + 509.0 = 1137.4 mm2; mortar M40 (ftk 2.39
// as a concrete of the same grade); Es = Esm = 200000; strengthening bars
// 6 mm (28.3 mm2), 11 at the soffit and 16 on the sides.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "HPFL梁的裂缝宽度.OUT";

struct Beam {
  int a = 40, c = 20, n1 = 2, n2 = 2, nd = 11;
  int dm = 1;  // strengthening bar item: 1 6 mm, 2 6.5 mm
  double M = 120;
  bool repeated = false;
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(808);
  s.set(1029, "L808").set(1120, 250).set(1121, 550).set(1057, x.a).set(1042, x.c).set(1090, 25);
  s.choose(1035, 3).choose(1036, 2).choose(1037, 2);  // M40, Es = Esm = 200000
  s.set(1007, x.M).check(1060, x.repeated);
  s.set(1089, x.n1).choose(1061, 5).set(1119, x.n2).choose(1062, 4);  // 20 and 18 mm
  s.choose(1054, x.dm).set(1059, x.nd).set(1086, 16);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("L808", 808);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Mq = 120 kN.m.
//   deq = (2x400 + 2x324 + 11x36)/(2x20 + 2x18 + 11x6) = 1844/142 = 12.99 mm
//   Asm = 11 x 28.3 = 311.3, Asm1 = 16 x 28.3 = 452.8
//   As0 = 1137.4 + (553/510 x 311.3 + 0.68 x 452.8) = 1137.4 + 337.5 + 307.9
//       = 1782.9 mm2
//   rho_te = 1782.9 / (0.5 x 300 x 575) = 0.0206707 (six digits, as psi is worked)
//   sigma_sq = 120e6 / (0.87 x 510 x 1782.9) = 151.697 N/mm2
//   psi = 1.1 - 0.65 x 2.39 / (0.0206707 x 151.697) = 0.6046
//   wmax = 1.9 x 0.6046 x 151.7/200000 x (1.9 x 20 + 0.05 x 12.99/0.02067)
//        = 8.713e-4 x 69.41 = 0.0605 mm
TEST(Type808, Ordinary) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " HPFL梁的裂缝宽度计算",
      " 钢筋截面面积： As= 2×  314.2+ 2×  254.5=  1137.4mm^2",
      " deq=(Σni×di^2)/(Σni×vi×di)=  12.99mm",
      " 非抗震设计",
      " b= 250.; h= 550; a=40; h0= 510.; c=  20.mm",
      " ρte=As0/[0.5(b+2t)×(h+t)]= 1782.9/[0.5× 300× 575]= 0.0206707",
      " σsq=Mq/(0.87h0×As0)=  120.00×10^6/(0.87× 510× 1782.9)=151.7N/mm^2",
      " ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×2.39/(0.0206707×151.697)=   0.6046",
      " Es= 200000.MPa; Ftk=2.39MPa; ψ=0.605; αcr=1.90",
      " Mq= 120.00kN·m;Wmax=1.9ψσsq(1.9Cs+0.05deq/ρte)/Es=   0.0605mm",
  });
  EXPECT_EQ(r.statuses().back(), "Deq=12.99mm, Wmax=0.0605mm");
  expect_in_order(s.book("L808", 808), {
      R"({水泥复合砂浆钢筋网加固(HPFL)梁的裂缝宽度计算                          }\\)",
      R"(\>第①种筋直径$d_1=20mm,\ $单根$A_{s1}= 314.2mm^2$有 2根\\)",
      R"(\>钢筋截面面积：\ $A_s= 2\times  314.2+ 2\times  254.5=  1137.4mm^2$\\[9pt])",
      R"($d_{eq}=\frac{\Sigma n_id^2_i}{\Sigma n_iv_id_i}=\frac{  2\times20^2+  2\times18^2+ 11\times 6^2}{  2\times1\times20+  2\times1\times18+ 11\times1\times 6}=12.99mm$\\)",
      R"(\>混凝土强度等级：\ C40\\)",
      R"(\>加固用纵筋直径：\ d= 6mm\\)",
      R"($A_{sm}= 11\times  28.3=   311.3mm^2$\\[9pt])",
      R"($= 1137.4+\frac{  200000.}{  200000.}(\frac{ 550+0.5\times 6}{ 510}\times  311.3+0.68\times  452.8)$\\[9pt])",
      R"($= 1782.9mm^2$\\[9pt])",
      R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}}=1.1-0.65\times\frac{2.39}{0.0206707\times151.697}=   0.6046$\\[9pt])",
      R"(\indent$=1.9\times0.605\times\frac{151.7}{  200000.}(1.9\times20+\frac{0.05\times12.99}{0.0207})=0.0605mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Repeated loads (psi = 1), a cover of 70 taken as 65 (GB50010-2010
// 7.1.2), below the bars' centroid a = 80 (h0 = 550 - 80 = 470),
// strengthening bars of 6.5 mm (33.2 mm2, entering deq and h + 0.5d as 7).
//   deq = (800 + 648 + 11 x 49)/(40 + 36 + 77) = 1987/153 = 12.99 mm
//   As0 = 1137.4 + 553.5/470 x 365.2 + 0.68 x 531.2 = 1137.4 + 430.08
//       + 361.22 = 1928.7 mm2
//   rho_te = 1928.7 / (0.5 x 300 x 575) = 0.0223617
//   sigma_sq = 120e6 / (0.87 x 470 x 1928.7) = 152.2 N/mm2
//   wmax = 1.9 x 1.0 x 152.2/200000 x (1.9 x 65 + 0.05 x 12.99/0.02236)
//        = 1.4455e-3 x 152.55 = 0.2205 mm
TEST(Type808, RepeatedLoadsAndCoverAboveItsLimit) {
  Session s;
  Beam x;
  x.repeated = true, x.a = 80, x.c = 70, x.dm = 2;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " b= 250.; h= 550; a=80; h0= 470.; c=  65.mm受重复荷载构件",
      " ρte=As0/[0.5(b+2t)×(h+t)]= 1928.7/[0.5× 300× 575]= 0.0223617",
      " σsq=Mq/(0.87h0×As0)=  120.00×10^6/(0.87× 470× 1928.7)=152.2N/mm^2",
      " ψ=1",
      " Es= 200000.MPa; Ftk=2.39MPa; ψ=1.000; αcr=1.90",
      " Mq= 120.00kN·m;Wmax=1.9ψσsq(1.9Cs+0.05deq/ρte)/Es=   0.2205mm",
  });
  EXPECT_EQ(r.statuses().back(), "Deq=12.99mm, Wmax=0.2205mm");
  expect_in_order(s.book("L808", 808), {
      R"(\>保护层厚度：\ $c_s= 70mm$\\)",
      R"(\>加固用纵筋直径：\ d=6.5mm\\)",
      R"(受重复荷载作用构件裂缝宽度计算,\ 取$\psi=1.0$\\[9pt])",
      R"($\psi=1.0$\\[9pt])",
      R"(按GB50010-2010\ 7.1.2,\ $c_s>65mm$时取$c_s=65mm$\\[9pt])",
      R"(\indent$=1.9\times1.000\times\frac{152.2}{  200000.}(1.9\times65+\frac{0.05\times12.99}{0.0224})=0.2205mm$\\[9pt])",
  });
  expect_typesets(s);
}

// Mq = 10 kN.m with a cover of 15 taken as 20: sigma_sq = 12.6 N/mm2,
// psi = 1.1 - 0.65 x 2.39/(0.0206707 x 12.6414) = -4.85, held at 0.2;
// wmax = 1.9 x 0.2 x 12.6/200000 x (1.9 x 20 + 0.05 x 12.99/0.0207)
//      = 2.394e-5 x 69.41 = 0.0017 mm. The book's numbers print the cover
// used (20, not the 15 entered): with 15 they would give 2.394e-5 x 59.91
// = 0.0014 mm beside the 0.0017 printed.
TEST(Type808, SmallMomentHoldsPsiAtItsLowerBound) {
  Session s;
  Beam x;
  x.M = 10, x.c = 15;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " b= 250.; h= 550; a=40; h0= 510.; c=  20.mm",
      " ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×2.39/(0.0206707× 12.6414)=  -4.8451",
      " ψ<0.2, 取 ψ=0.2",
      " Mq=  10.00kN·m;Wmax=1.9ψσsq(1.9Cs+0.05deq/ρte)/Es=   0.0017mm",
  });
  EXPECT_EQ(r.statuses().back(), "Deq=12.99mm, Wmax=0.0017mm");
  expect_in_order(s.book("L808", 808), {
      R"(\>保护层厚度：\ $c_s= 15mm$\\)",
      R"(按GB50010-2010\ 7.1.2,\ $c_s<20mm$时取$c_s=20mm$\\[9pt])",
      R"(\indent$=1.9\times0.200\times\frac{ 12.6}{  200000.}(1.9\times20+\frac{0.05\times12.99}{0.0207})=0.0017mm$\\[9pt])",
  });
  expect_typesets(s);
}

// A moment of 0 leaves no bar stress: the quotient of psi has no value, psi
// is taken as 0.2 with its clamp lines and the crack width is 0.
TEST(Type808, NoMomentNoCrack) {
  Session s;
  Beam x;
  x.M = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " σsq=Mq/(0.87h0×As0)=    0.00×10^6/(0.87× 510× 1782.9)=  0.0N/mm^2",
      " ψ<0.2, 取 ψ=0.2",
      " Mq=   0.00kN·m;Wmax=1.9ψσsq(1.9Cs+0.05deq/ρte)/Es=   0.0000mm",
  });
  EXPECT_EQ(result.find("ψ=1.1-0.65Ftk"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "Deq=12.99mm, Wmax=0.0000mm");
  expect_typesets(s);
}

// No bottom bar of any kind: the equivalent diameter (0/0) and the bar
// stress have no value; the calculation stops with the reason.
TEST(Type808, NoBarsStops) {
  Session s;
  Beam x;
  x.n1 = 0, x.n2 = 0, x.nd = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 钢筋截面面积： As= 0×  314.2+ 0×  254.5=     0.0mm^2",
      " 错误！梁底没有受拉钢筋，无法计算！",
  });
  EXPECT_EQ(r.statuses().back(), "错误！梁底没有受拉钢筋，无法计算！");
  expect_typesets(s);
}

// A cover the section cannot hold is refused at "计算" with a box naming the
// field, nothing calculated: a random member's c = 80 on a beam h = 55 deep
// whose bars' centroid lies a = 45 from its face (80 >= 55, 80 >= 45: it
// gave a crack width of 0.0909 mm with c_s = 65), and the ordinary beam with
// c = a = 40 (the bars inside their own cover). A millimetre inside, c =
// 39, calculates as the ordinary beam with c_s = 39:
//   wmax = 1.9 x 0.6046 x 151.7/200000 x (1.9 x 39 + 0.05 x 12.99/0.02067)
//        = 8.713e-4 x 105.52 = 0.0919 mm
TEST(Type808, CoverAtTheDepthOrTheBarsCentroidIsRefused) {
  const std::string in_h = "梁底加固筋保护层厚度c应小于梁高h ！", under_a = "梁底加固筋保护层厚度c应小于a ！";
  {
    Session s;
    const Outcome r = s.run_script(
        "open 808\nset 1029 M1\nchoose 1035 2\nchoose 1062 1\nchoose 1054 5\nchoose 1036 2\ncheck 1060 1\n"
        "choose 1061 5\nchoose 1037 1\nset 1120 2240\nset 1086 996\nset 1090 766\nset 1057 45\nset 1042 80\n"
        "set 1007 65.32\nset 1059 0\nset 1121 55\nset 1089 91\nset 1119 36\npress 1113\n");
    qov::e2e::expect_member_refused(808, s, r, {in_h, under_a});
  }
  {
    Session s;
    Beam x;
    x.c = 40;
    const Outcome r = calculate(s, x);
    qov::e2e::expect_member_refused(808, s, r, {under_a});
    for (const auto& b : r.boxes) EXPECT_NE(b.message, in_h);
  }
  {
    Session s;
    Beam x;
    x.c = 39;
    const Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.file(kResult), {" b= 250.; h= 550; a=40; h0= 510.; c=  39.mm",
                                      " Mq= 120.00kN·m;Wmax=1.9ψσsq(1.9Cs+0.05deq/ρte)/Es=   0.0919mm"});
    EXPECT_EQ(r.statuses().back(), "Deq=12.99mm, Wmax=0.0919mm");
    expect_typesets(s);
  }
}

// The first member: the stress under Mq is carried by the equivalent area
// As0 = 1782.9 mm2 (not the existing bars' As = 1137.4), and the formula
// names it so; ftk = 2.39 (C40), h0 = 550 - 40 = 510 mm, t = 25, Mq = 120
// and As0 are stated before the lines that substitute them:
//   sigma_sq = 120e6/(0.87 x 510 x 1782.9) = 151.7 N/mm2.
TEST(Type808, StatesWhatItsFormulasSubstituteAndNamesTheEquivalentArea) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L808", 808), {
      R"(\hspace{2em}2、混凝土抗拉强度标准值$f_{tk}= 2.39N/mm^2$\\)",
      R"(\hspace{2em}3、原梁有效高度$h_0=h-a= 550- 40= 510mm$\\)",
      R"($\sigma_{sq}=\frac{M_q}{0.87h_0A_{s0}}=\frac{  120.00\times10^6}{0.87\times 510\times 1782.9}=151.7N/mm^2$\\[9pt])",
      // (alpha_cr = 1.9 of a flexural member stated; the width takes sigma_sq)
      R"($\alpha_{cr}=1.9$\\[9pt])",
      R"($w_{max}=\alpha_{cr}\psi\frac{\sigma_{sq}}{E_s}(1.9c_s+0.05\frac{d_{eq}}{\rho_{te}})$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " b= 250.; h= 550; a=40; h0= 510.; c=  20.mm",
      " As0= 1782.9mm^2; t= 25mm; Mq=  120.00kN·m; Ftk=2.39MPa",
      " σsq=Mq/(0.87h0×As0)=  120.00×10^6/(0.87× 510× 1782.9)=151.7N/mm^2",
  });
}
