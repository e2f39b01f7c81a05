// Type 809 end to end: the mid-span deflection of a simply supported beam
// strengthened with a high-performance ferrocement laminate (HPFL,
// CECS242-2016 5.6 and 5.7), through dialog 114. Values worked out by hand;
// books typeset.
//
// 250 x 600, a 40 (h0 560), t 25 (b + 2t = 300, h + t = 625), span 6000;
// C30 (fc 14.3, ftk 2.01, Ec 3.0e4); HRB400 bars and strengthening bars (Es
// = Esm = 2.0e5, alpha_E = 6.667); As = 1140 mm2; 6 mm strengthening bars
// (28.3 mm2), 11 at the soffit (311.3) and 16 on the sides (452.8).
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "HPFL加固梁的挠度.OUT";

struct Beam {
  int ab = 0, dm = 1;  // a'; strengthening bar item: 1 6 mm, 2 6.5 mm
  double Asb = 0, M0 = 60, M = 120;
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(809);
  s.set(1029, "L809").set(1090, 250).set(1120, 600).set(1042, 40).set(1119, x.ab).set(1057, 25);
  s.set(1059, 6000).choose(1035, 14).choose(1036, 4).choose(1037, 4).choose(1039, 3);
  s.set(1015, x.Asb).set(1017, 1140.0).choose(1054, x.dm).set(1086, 11).set(1089, 16);
  s.set(1007, x.M0).set(1019, x.M);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("L809", 809);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// M0q = 60, Mq = 120 kN.m.
//   Mu0: x = 360 x 1140 / (14.3 x 250) = 114.8; Mu0 = 14.3 x 250 x 114.8 x
//     (560 - 57.4) = 206.27 kN.m
//   existing: sigma_sq = 60e6/(0.87 x 560 x 1140) = 108.03, rho_te = 0.0152,
//     psi = 1.1 - 0.65 x 2.01/(0.0152 x 108.03) = 0.3043, D = 0.3500 + 0.2 +
//     6 x 6.667 x 0.008143 = 0.8757, Bs = 2e5 x 1140 x 560^2 / 0.8757 =
//     81.65e12; theta = 2, Bl = 40.825e12
//   f1 = 5 x 60e6 x 6000^2 / (48 x 40.825e12) = 5.511 mm (l0/1088.7)
//   r = 60/206.27 = 0.291: lambda' = 0.55 - 0.5 x 0.091 = 0.505
//   As0 = 1140 + 603/560 x 311.3 + 0.68 x 452.8 = 1783.1; rho1 = 1783.1/(300
//     x 560) = 0.0106; rho_te = 1783.1/(0.5 x 300 x 625) = 0.0190198
//   sigma_sq = (120 - 60) x 10^6/(0.87 x 600 x 1783.1) = 64.4619 (the bracket printed; both to six digits in psi); psi = 1.1 - 1.3065 /
//   (0.0190198 x 64.4619) = 0.0344, held at 0.2
//   D = 0.23 + 0.2 + 6 x 6.667 x 0.010614 = 0.8545; B's = 0.5046 x 2e5 x
//     1783.1 x 560^2 / 0.8545 = 56.428e12 / 0.8545 = 66.032e12; B'l = 33.016e12
//   f2 = 5 x 60e6 x 6000^2 / (48 x 33.016e12) = 6.815; f = 12.326 mm
TEST(Type809, WithinTheTable) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " HPFL加固梁的挠度计算",
      " 非抗震设计",
      " b= 250.; h= 600; a=40; h0= 560.; t= 25mm",
      " As= 1140.0, A\"s=     0.0mm^2",
      " 原梁能承担弯矩 Mu0=       206.3kN·m",
      // (the ratio with the ratios it divides: 0 / (1140 / (250 x 560)) = 0 / 0.0081)
      " ρ\"/ρ=0.0000/0.008143= 0.000 θ=2.000",
      " 长期刚度Bl=(短期刚度/θ)=   40.825×10^12N·mm^2",
      " 加固前简支梁跨中挠度f1=5M0q×Lo×Lo/(48B)=    5.511mm; Fmax=Lo/   1088.7",
      " ρte=As0/[0.5(b+2t)(h+t)]= 1783.1/[0.5× 300× 625]= 0.0190198",
      " σsq=(Mq-M0q)/(0.87hm0×As0)=(  120.00-   60.00)×10^6/(0.87×   600.0× 1783.1)= 64.5N/mm^2",
      " ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×2.01/(0.0190198× 64.4619)=   0.0344",
      " ψ<0.2, 取 ψ=0.2",
      " Es= 200000.MPa; Ftk=2.01MPa;ψ=0.200;αcr=1.90",
      " 短期刚度分母=     0.8545",
      " 短期刚度Bs= 0.6603E+14N·mm^2",
      " 长期刚度Bl=(短期刚度/θ)=      33.016×10^12N·mm^2",
      " 加固后简支梁跨中挠度f2=5(Mq-Mq0)×Lo×Lo/(48B)=    6.815mm",
      " 总挠度f=f1+f2=    5.511+    6.815=   12.326mm",
  });
  EXPECT_EQ(r.statuses().back(), "总挠度f=12.326mm");
  expect_in_order(s.book("L809", 809), {
      R"(\>加固用纵筋直径： \ d= 6mm\\)",
      R"(\>加固用纵筋根数：梁底11根；\ 梁侧16根\\)",
      R"(\hspace{2em}3、混凝土抗拉强度标准值\ $f_{tk}= 2.01N/mm^2$\\)",
      R"($A_{sm}= 11\times   28.3=   311.3mm^2,\ )",
      R"(A_{sm1}= 16\times   28.3=   452.8mm^2$\\[9pt])",
      R"(原梁承载力$M_{u0}=      206.27kN\bullet m$\\[9pt])",
      R"(长期刚度$B_l=B_s/\theta=     40.825\times10^{12}N\bullet mm^2$\\[9pt])",
      R"($f_1=\frac{5M_{0q}l^2_0}{48B_l}=\frac{5\times  60.00\times10^6\times 6000.^2}{48\times      40.825\times10^{12}}=    5.511mm;\ f_{max}=l_0/   1088.7$\\[9pt])",
      R"($\frac{M_{0q}}{M_{u0}}=\frac{  60.00}{  206.3}=0.291\leq 0.7$,\ 可不卸载进行加固！\\[9pt])",
      R"(查CECS242-2016表(5.7.3)得$\lambda^,= 0.505$\\[9pt])",
      R"(\indent$= 1140.0+\frac{  200000.}{  200000.}(\frac{ 600+0.5\times 6}{ 560}\times  311.3+0.68\times  452.8)= 1783.1mm^2$\\[9pt])",
      R"($\rho=\frac{A_{s0}}{(b+2t)h_0}=\frac{ 1783.1}{ 300\times 560}= 0.0106$\\[9pt])",
      R"($h_{m0}=h= 600=   600.0mm$\\[9pt])",
      R"($B^,_s=\frac{0.505\times200000.\times   1783.1\times 560^2}{1.15\times0.200+0.2+6\times6.67\times0.0106}$\\[9pt])",
      R"(\indent$=\frac{      56.428\times10^{12}}{ 0.8545}=      66.032\times10^{12}N\bullet mm^2$\\[9pt])",
      R"(总挠度$f=f_1+f_2=    5.511+    6.815=   12.326mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Compression bars A's = 402 at a' = 40 and 6.5 mm strengthening bars (33.2
// mm2; 7 in h + 0.5d), M0q = 150, Mq = 200.
//   x = 360 x (1140 - 402)/(14.3 x 250) = 74.3 < 2a' = 80: Mu0 = 360 x 1140 x
//     520 = 213.41 kN.m
//   rho' = 402/(250 x 560) = 0.00287: theta = 1.6 + 0.4 (1 - 0.353) = 1.859
//   As0 = 1140 + 603.5/560 x 365.2 + 0.68 x 531.2 = 1894.8
//   theta' = 1.6 + 0.4 (1 - 0.00287/0.01128) = 1.898
TEST(Type809, CompressionBarsAndThinBars) {
  Session s;
  Beam x;
  x.ab = 40, x.Asb = 402, x.dm = 2, x.M0 = 150, x.M = 200;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " As= 1140.0, A\"s=   402.0mm^2",
      " 原梁能承担弯矩 Mu0=       213.4kN·m",
      " ρ\"/ρ=0.002871/0.008143= 0.353 θ=1.859",
      " 加固前简支梁跨中挠度f1=5M0q×Lo×Lo/(48B)=   20.836mm; Fmax=Lo/    288.0",
      " ρte=As0/[0.5(b+2t)(h+t)]= 1894.8/[0.5× 300× 625]= 0.0202110",
      // (the strengthened section's: 0.00287 / (1894.8 / (300 x 560)) = 0.00287 / 0.0113 = 0.255)
      " ρ\"/ρ=0.002871/0.01128= 0.255 θ=1.898",
      " 总挠度f=f1+f2=   20.836+    8.796=   29.632mm",
  });
  EXPECT_EQ(r.statuses().back(), "总挠度f=29.632mm");
  expect_in_order(s.book("L809", 809), {
      R"(\>加固用纵筋直径： \ d=6.5mm\\)",
      R"($A_{sm}= 11\times   33.2=   365.2mm^2,\ )",
  });
  expect_typesets(s);
}

// More compression bars than tension bars (A's = 1520 > As = 1140): theta
// is held at 1.6 (GB50010-2010 7.2.5 interpolates between rho' = 0, 2.0,
// and rho' = rho, 1.6) for the existing and the strengthened section alike.
//   rho = 1140/(250 x 560) = 0.008143, rho' = 1520/(250 x 560) = 0.010857:
//     rho'/rho = 1.333, theta = 1.6 + 0.4 (1 - 1.333) = 1.467, taken 1.6
//   Bl = 81.65e12 / 1.6 = 51.031e12; f1 = 5 x 60e6 x 6000^2 / (48 x
//     51.031e12) = 4.409 mm (l0/1360.8)
//   x < 2a': Mu0 = 360 x 1140 x 520 = 213.41; r = 0.2812, lambda' = 0.55 -
//     0.5 x 0.0812 = 0.5094
//   rho1 = 1783.1/(300 x 560) = 0.010614: rho'/rho1 = 1.023, theta' = 1.591,
//     taken 1.6
//   B's = 0.5094 x 2e5 x 1783.1 x 560^2 / 0.8545 = 66.669e12, B'l = 41.668e12
//   f2 = 5 x 60e6 x 6000^2 / (48 x 41.668e12) = 5.400; f = 9.809 mm
TEST(Type809, CompressionBarsAboveTensionBarsHoldThetaAt16) {
  Session s;
  Beam x;
  x.ab = 40, x.Asb = 1520;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " ρ\"/ρ=0.01086/0.008143= 1.333 θ=1.467",
      " ρ\">ρ, 取 θ=1.6",
      " 长期刚度Bl=(短期刚度/θ)=   51.031×10^12N·mm^2",
      " 加固前简支梁跨中挠度f1=5M0q×Lo×Lo/(48B)=    4.409mm; Fmax=Lo/   1360.8",
      " ρ\"/ρ=0.01086/0.01061= 1.023 θ=1.591",
      " ρ\">ρ, 取 θ=1.6",
      " 长期刚度Bl=(短期刚度/θ)=      41.668×10^12N·mm^2",
      " 总挠度f=f1+f2=    4.409+    5.400=    9.809mm",
  });
  expect_in_order(s.book("L809", 809), {
      R"($\theta=1.6+0.4(1-\frac{\rho^,}{\rho})=1.6+0.4(1-\frac{0.01086}{0.008143})=1.467$\\[9pt])",
      R"($\rho^,>\rho$,\ 取$\theta=1.6$\\[9pt])",
      R"($\rho^,>\rho$,\ 取$\theta=1.6$\\[9pt])",
  });
  EXPECT_EQ(r.statuses().back(), "总挠度f=9.809mm");
  expect_typesets(s);
}

// M0q = 250 kN.m above Mu0 = 206.27: r = 1.21 lies beyond the table, which
// the book says, lambda' = 0.3, and no line about strengthening without
// unloading. B's = 0.3 x 2e5 x 1783.1 x 560^2 / 0.8545 = 39.26e12.
TEST(Type809, MomentRatioBeyondTheTable) {
  Session s;
  Beam x;
  x.M0 = 250, x.M = 300;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 短期刚度Bs= 0.3926E+14N·mm^2",
      " 总挠度f=f1+f2=   41.200+    9.551=   50.751mm",
  });
  const std::string book = s.book("L809", 809);
  expect_in_order(book, {
      R"(警告！弯矩比超出CECS242-2016表5.7.3范围！这里取表中最小值0.3了\\[9pt])",
      R"(查CECS242-2016表(5.7.3)得$\lambda^,= 0.300$\\[9pt])",
  });
  EXPECT_EQ(book.find("可不卸载"), std::string::npos);
  expect_typesets(s);
}

// No moment before or after: f1 = 0 (the ratio l0/f1 has no value and is
// not printed), sigma_sq = 0 in both stages: no tension in the bars, and the
// stiffness takes psi = 1.0 (GB50010-2010 7.2.3; 0.2 would make the beam
// stiffer), with its line and no quotient; f = 0.
//   Before: rho = 1140/(250 x 560) = 0.008143, alpha_E = 2e5/3e4 = 6.667,
//   D = 1.15 + 0.2 + 6 x 6.667 x 0.008143 = 1.6757 (0.7557 with psi 0.2),
//   Bs = 2e5 x 1140 x 560^2/1.6757 = 71.501e12/1.6757 = 42.67e12.
TEST(Type809, NoMoment) {
  Session s;
  Beam x;
  x.M0 = 0, x.M = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " M0q=    0.00kN·m; σsq=     0.00MPa; ψ=   1.0000",
      " 短期刚度分母=     1.6757",
      " 短期刚度Bs= 0.4267E+14N·mm^2",
      " 加固前简支梁跨中挠度f1=5M0q×Lo×Lo/(48B)=    0.000mm",
      " σsq≤0, 受拉钢筋未受拉, 刚度计算取ψ=1.0",
      " Es= 200000.MPa; Ftk=2.01MPa;ψ=1.000;αcr=1.90",
      " 总挠度f=f1+f2=    0.000+    0.000=    0.000mm",
  });
  EXPECT_EQ(result.find("Fmax"), std::string::npos);
  EXPECT_EQ(result.find("ψ=1.1-0.65Ftk"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "总挠度f=0.000mm");
  expect_typesets(s);
}

// A compression cover a' = 999 typed (2a' = 1998, four digits) on a beam
// h 1400, a 25 (h0 1375), C18 (fc 9.6), b 606, As 62781.7, A's 8.5: the
// existing zone x = 360 x 62773.2/(9.6 x 606) = 3884.5 is held at
// xi_b h0 = 0.51765 x 1375 = 711.76, shallower than 2a' = 1998, so the
// compression bars take their plane-section stress
// 2e5 x 0.0033 x (1 - 0.8 x 999/711.76) = 660 x (1 - 1.12285) = -81.1.
// The cover prints in full, no asterisks. (A cover that leaves no depth,
// a' = 999 on a 619 mm beam, is refused by the dialog.)
TEST(Type809, HeldZoneBelowAFourDigitTwiceCover) {
  Session s;
  s.open(809).script(
      "set 1029 M1\nchoose 1039 1\nchoose 1037 4\nchoose 1036 4\nchoose 1054 5\nchoose 1035 8\n"
      "set 1119 999\nset 1090 606\nset 1120 1400\nset 1089 11\nset 1057 35\nset 1019 90074.18\n"
      "set 1017 62781.7\nset 1086 22\nset 1007 0.59\nset 1015 8.5\nset 1042 25\nset 1059 4941\n");
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 取x0=ξb×h0=0.518×1375=   711.8mm",
      " x0=ξb×h0<2a\"=1998mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x0)=200000.×0.00330×(1-0.80×999/ 711.76)= -81.1N/mm^2",
  });
  expect_in_order(s.book("M1", 809), {
      R"($x_0=\xi_bh_0<2a^,=1998mm$,\ 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条)\\[9pt])",
  });
  EXPECT_EQ(s.file(kResult).find("***"), std::string::npos);
}

// The result file's section line gives the beam's own width, which every
// formula of the existing beam takes; the widened b + 2t is named so where
// it enters. D809X: 300 x 650, a 45 (h0 605), a' 40, t 30, l0 7200, C30 (fc
// 14.3), HRB400 As 1520, A's 402, mesh HRB400 6.5 mm: 14 at the soffit, 6 at
// the sides, M40; M0q 110, Mq 200.
//   x = 360 x (1520 - 402)/(14.3 x 300) = 402480/4290 = 93.8 mm (b = 300;
//   360 = b + 2t would give 78.2)
// The moment ratio of CECS242-2016 table 5.7.3 names the moment it divides,
// M0q (the quasi-permanent moment of the input line): H1, 300 x 700, As 2281,
// A's 402, M0q 180, Mq 320: r = 180/478.7 = 0.376.
TEST(Type809, SectionLineAndRatioNameWhatTheyHold) {
  {
    Session s;
    s.open(809);
    s.set(1029, "D809X").set(1090, 300).set(1120, 650).set(1042, 45).set(1119, 40).set(1057, 30);
    s.set(1059, 7200).choose(1035, 14).choose(1036, 4).choose(1037, 4).choose(1039, 3);
    s.set(1015, 402.0).set(1017, 1520.0).choose(1054, 2).set(1086, 14).set(1089, 6);
    s.set(1007, 110.0).set(1019, 200.0);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string out = s.file(kResult);
    expect_in_order(out, {
        " b= 300.; h= 650; a=45; h0= 605.; t= 30mm",
        " x0=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 360.×(  1520.0-   402.0)]/(1×14.3× 300)=   93.8mm",
    });
    EXPECT_EQ(out.find("=,"), std::string::npos) << out;
  }
  {
    Session s;
    s.open(809);
    s.set(1029, "H1").set(1090, 300).set(1120, 700).set(1042, 45).set(1119, 40).set(1057, 30);
    s.set(1059, 7500).choose(1035, 14).choose(1036, 4).choose(1037, 4).choose(1039, 3);
    s.set(1015, 402.0).set(1017, 2281.0).choose(1054, 4).set(1086, 4).set(1089, 3);
    s.set(1007, 180.0).set(1019, 320.0);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.book("H1", 809), {
        R"($\frac{M_{0q}}{M_{u0}}=\frac{ 180.00}{  478.7}=0.376\leq 0.7$,\ 可不卸载进行加固！\\[9pt])",
    });
  }
}

// The first member: the quantities the existing beam's capacity and the
// stiffness formulas substitute are stated before them under the formulas'
// names; the existing beam's depth is x_0, apart from x; the strengthened
// section's stiffness is said to be worked anew:
//   fy = f'y = 360 (HRB400), fc0 = 14.3 (C30), alpha_1 = alpha_10 = 1.00,
//   xi_b = 0.518, h0 = 600 - 40 = 560 mm, a' = 0;
//   x_0 = 360 x 1140/(1 x 14.3 x 250) = 114.8 mm;
//   rho' = 0/(250 x 560) = 0; Ec = 30000, alpha_E = 200000/30000 = 6.67;
//   As0 = 1783.1 mm2, hm0 = h = 600 mm after strengthening.
TEST(Type809, StatesWhatItsFormulasSubstitute) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L809", 809), {
      R"(\hspace{2em}4、原纵筋抗拉、抗压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
      R"(\hspace{3.5em}原梁$f_{c0}=14.3N/mm^2$,\ $\alpha_1=1.00$,\ $\alpha_{10}=1.00$,\ $\xi_b=0.518$\\)",
      R"(\hspace{3.5em}原梁有效高度$h_0= 560mm$,\ 受压钢筋合力点至截面近边距离$a^,=  0mm$\\)",
      R"($x_0=\frac{f_yA_s-f^,_yA^,_s}{\alpha_{10}f_{c0}b}=\frac{ 360.\times(  1140.0-     0.0)}{1\times14.3\times 250}=  114.8mm$\\[9pt])",
      R"($h_0=h-a= 600- 40= 560mm$\\[9pt])",
      R"(受压钢筋配筋率$\rho^,=\frac{A^,_s}{bh_0}=\frac{    0.0}{ 250\times 560}=0.00000$\\[9pt])",
      R"($E_c= 30000.N/mm^2$,\ $\alpha_E=\frac{E_s}{E_c}=\frac{200000.}{ 30000.}=6.67$\\[9pt])",
      R"(4、按加固后截面重新计算梁刚度和跨中挠度\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " Fy=360.N/mm^2; F\"y=360.N/mm^2; Fc0=14.3N/mm^2; α10=1.00; h0= 560mm",
      " b= 250.; h= 600; a=40; h0= 560.; t= 25mm",
      " M0q=   60.00kN·m; Mq=  120.00kN·m; Ftk=2.01MPa",
      " x0=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 360.×(  1140.0-     0.0)]/(1×14.3× 250)=  114.8mm",
      " 按加固后截面重新计算梁刚度和跨中挠度",
      " As0= 1783.1mm^2",
      " hm0=h=   600.0mm",
  });
}
