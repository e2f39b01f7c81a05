// Type 519 end to end: crack width and deflection of a beam with a
// prestressed fibre plate on its soffit by GB50367-2013 11.2.8 and 11.2.9
// (dialog 141).
//
// Design values: C30 fc 14.3, ftk 2.01, Ec 30000; HRB400 fy 360, Es 200000;
// plate kind 1 (carbon I, 2400): ffk 2400, Ef 160000.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "PFRP梁裂缝和挠度.OUT";

struct Beam {
  int b = 200, h = 500, a = 40, ap = 0, bf = 0, hf = 0;
  int span = 6000, lt = 4800, slip = 2, cover = 25, dT = 20;
  int concrete_item = 14;  // C30
  int bar_item = 4;        // 400
  double As = 942.0, Asp = 0.0, Af = 100.0, psi = 0.6, deq = 20.0, Mk = 150.0, MG1k = 10.0;
  int plate = 1;
  bool flat = true, repeated = false, important = false;
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(519);
  s.set(1029, "P519").set(1042, x.b).set(1121, x.h).set(1057, x.a).set(1059, x.ap);
  s.set(1089, x.bf).set(1122, x.hf).set(1119, x.span).set(1120, x.lt).set(1123, x.slip);
  s.set(1090, x.cover).set(1086, x.dT).choose(1035, x.concrete_item).choose(1036, x.bar_item);
  s.set(1007, x.As).set(1015, x.Asp).set(1043, x.Af).set(1023, x.psi).set(1046, x.deq);
  s.set(1017, x.Mk).set(1019, x.MG1k).choose(1037, x.plate);
  s.script(x.flat ? "radio 1110" : "radio 1111");
  s.check(1060, x.repeated).check(1103, x.important);
  s.calculate();
  return s.run();
}

}  // namespace

// Rectangle 200 x 500, a 40 (h0 460), As 942, Af 100 at 0.6 ffk, flat
// anchor with 2 mm slip over lt 4800, dT 20, span 6000, Mk 150, MG1k 10.
//   A = 100000; I = 200 x 500^3 / 12 = 2.0833e9; W = 2I/h = 8.3333e6
//   sigma_con = 0.6 x 2400 = 1440; sigma_l1 = 2 x 160000 / 4800 = 66.7
//   sigma_l2 = 0.022 x 1440 = 31.68; sigma_lI = 98.3
//   rho = (100 x 160000 / 200000 + 942) / (200 x 460) = 1022 / 92000 = 0.01111
//   NpI = 100 x (1440 - 98.35) = 134165
//   sigma_pcI = 134165 / 100000 + (134165 x 250 - 10e6) / 8.3333e6 = 4.17 <= 15
//   sigma_l3 = (55 + 300 x 4.1666 / 30) / (1 + 15 x 0.011109) = 82.86
//   sigma_l4 = 20 x 9e-6 x 160000 = 28.80; sigma_l = 66.67 + 31.68 + 82.86 + 28.80 = 210.01
//   Np = (1440 - 210.01) x 100 - 82.86 x 942 = 44946
//   ysn = 250 - 40 = 210; ypn = 250
//   epn = (122999 x 250 - 78053 x 210) / 44946 = 319.5
//   sigma_pc = 44946 / 100000 + 44946 x 319.46 / 8.3333e6 = 2.17
//   sigma_ck = 150e6 / 8.3333e6 = 18.00; 18.00 - 2.17 = 15.83 > 2.01: cracked
//   ep = 319.46 - 210 = 109.5; e = 109.46 + 150e6 / 44946 = 3446.8
//   z = [0.87 - 0.12 (460 / 3446.8)^2] x 460 = 399.2
//   sigma_sk = (150e6 - 44946 x (399.22 - 109.46)) / (1022 x 399.22) = 335.7
//   rho_te = (942 + 80) / (0.5 x 200 x 500) = 0.0204
//   psi = 1.1 - 0.65 x 2.01 / (0.02044 x 335.73) = 0.9096
//   wmax = 1.5 x 0.9096 x 335.73 x (1.9 x 25 + 0.08 x 20 / 0.02044) / 200000 = 0.2881
//   gamma = (0.7 + 120 / 500) x 1.55 = 1.457; Mcr = (2.17 + 1.457 x 2.01) x 8.3333e6 = 42.51e6
//   alpha_E = 6.67; omega = 1 + 0.21 / (6.667 x 0.011109) - 0.7 = 3.136
//   kappa = 42.509 / 150 = 0.283
//   Bs = 0.85 x 30000 x 2.0833e9 / (0.2834 + 0.7166 x 3.1356) = 20.99e12
//   long-term stiffness of a prestressed member (GB50010-2010 7.2.2-1,
//   theta = 2.0): the dialog gives no Mq, taken Mq = Mk (safe side):
//   B = Mk Bs / (Mk (2 - 1) + Mk) = Bs / 2 = 10.497e12
//   f = 5 x 150e6 x 6000^2 / (48 x 10.497e12) = 53.58 mm = l / 112.0
//   (26.79 mm from the short-term stiffness alone)
TEST(Type519, CrackedRectangle) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " PFRP梁裂缝和挠度",
      " 纤维品种1:碳纤维条形板高强I级2400(一般构件), 设计值Ff=1600.MPa",
      " Fy=360.MPa; Mk=   150.00,MG1k=    10.00kN·m",
      " 非抗震设计",
      " b= 200mm, h=  500mm, a= 40mm, a\"=  0mm, As=       942.0mm^2, A\"s=         0.0mm^2",
      " 矩形截面γ\"f=0",
      " ρte=(As+Af×Ef/Es)/(0.5b×h)=(  942.0+  100.0×  160000./  200000.)/(0.5× 200× 500)= 0.0204",
      " ψ=1.1-0.65Ftk/(ρte×σsk)=1.1-0.65×2.01/(0.02044×335.728)=   0.9096",
      " Mk= 150.00kN·m;Wmax=1.5ψσsk(1.9Cs+0.08deq/ρte)/Es=   0.2881mm",
      // (Bs and M_q stated with their values before the line that takes them)
      " 短期刚度Bs= 20.995×10^12N·mm^2",
      " 未输入准永久组合弯矩, 偏于安全取Mq=Mk= 150.00kN·m, θ=2.0",
      " 长期刚度B=Mk×Bs/[Mq(θ-1)+Mk]= 10.497×10^12N·mm^2",
      " 加固后简支梁挠度f=5Mk×Lo×Lo/(48B)=   53.585mm=Lo/    112.0",
      " 梁裂缝Wmax=   0.288mm,简支梁挠度f= 53.58mm",
  });
  EXPECT_EQ(lines_of(result).back(), " 梁裂缝Wmax=   0.288mm,简支梁挠度f= 53.58mm");
  EXPECT_EQ(r.statuses().back(), "梁裂缝Wmax=0.288mm,简支梁挠度f=53.58mm");
  const std::string book = s.book("P519", 519);
  expect_in_order(book, {
      // (the ratio entered stands in the formula, 0.60 x 2400 = 1440: psi is
      // the crack-width factor of this book)
      // (the anchor's draw-in a_l over the stressing length l_t; a is the
      // cover, l the span)
      R"(\>张拉端锚具变形和纤维带内缩值：\ $a_l=   2mm$\\)",
      R"(控制应力$\sigma_{con}=0.60f_{fk}=0.60\times 2400.= 1440.MPa$\\[7pt])",
      R"($\sigma_{l1}=\frac{a_l}{l_t}E_f=\frac{  2}{  4800}\times  160000.=   66.7MPa$\\[9pt])",
      // Every stress, lever and ratio with its numbers (W = 8333333 mm3):
      R"(\indent$=\frac{  134165.}{   100000.}+\frac{  134165.\times   250.00-  10.00\times10^6}{    8333333.}=   4.17N/mm^2$\\[9pt])",
      R"($\sigma_{pcI}\leq 0.5f_{cuk}$,\ 满足要求\\[5pt])",
      // (the first term is sigma_l1, not the first losses sigma_lI = 98.3)
      R"($\sigma_{l}=\sigma_{l1}+\sigma_{l2}+\sigma_{l3}+\sigma_{l4}=  66.67+  31.68+  82.86+  28.80= 210.01N/mm^2$\\[9pt])",
      R"($=\frac{(1440.00- 210.01)\times  100.0\times  250.0-  82.86\times  942.0\times   210.0}{   44945.98}=  319.5mm$\\[9pt])",
      R"($\sigma_{pc}=\frac{N_p}{A}+\frac{N_pe_{pn}}{W}=\frac{   44945.98}{   100000.}+\frac{   44945.98\times  319.5}{    8333333.}=   2.17N/mm^2$\\[9pt])",
      R"($\sigma_{ck}=M_k/W= 150.00\times10^6/    8333333.=  18.00N/mm^2$\\[9pt])",
      R"(梁开裂，以下计算裂缝宽度\\[5pt])",
      R"($e_p=e_{pn}-y_{sn}=  319.5-  210.0=  109.5mm$\\[5pt])",
      R"($e=e_p+M_k/N_p=  109.5+ 150.00\times10^6/   44945.98=     3446.8mm$\\[5pt])",
      R"($z=[0.87-0.12(\frac{h_0}{e})^2]h_0=[0.87-0.12\times(\frac{ 460}{     3446.8})^2]\times 460=  399.2mm$\\[9pt])",
      R"($\sigma_{sk}=\frac{M_k-N_p(z-e_p)}{(A_fE_f/E_s+A_s)z}=\frac{ 150.00\times10^6-   44945.98\times(  399.2-  109.5)}{(  100.0\times160000./ 200000.+  942.0)\times  399.2}=  335.7N/mm^2$\\[9pt])",
      R"($\rho_{te}=\frac{A_s+A_fE_f/E_s}{0.5bh}=\frac{  942.0+  100.0\times160000./ 200000.}{0.5\times 200\times 500}=0.02044$\\[9pt])",
      R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sk}}=1.1-0.65\times\frac{2.01}{0.02044\times335.728}=   0.9096$\\[9pt])",
      R"($\rho=\frac{A_s+A_fE_f/E_s}{bh_0}=\frac{  942.0+  100.0\times160000./ 200000.}{ 200\times 460}=0.01111,\ \alpha_E=E_s/E_c= 200000./  30000.=  6.667$\\[9pt])",
      R"($\gamma_f=0,\ \omega=(1.0+\frac{0.21}{\alpha_E\rho})(1+0.45\gamma_f)-0.7=(1.0+\frac{0.21}{  6.667\times0.01111})(1+0.45\times0)-0.7=  3.136$\\[9pt])",
      R"($\kappa_{cr}=M_{cr}/M_k=      42.509/ 150.00=  0.283$\\[9pt])",
      R"($B_s=\frac{0.85E_cI}{\kappa_{cr}+(1-\kappa_{cr})\omega}=\frac{0.85\times  30000.\times   2.0833\times10^9}{  0.283+(1-  0.283)\times  3.136}= 20.99\times10^{12}N\bullet mm^2$\\[9pt])",
      R"(考虑荷载长期作用影响的刚度$B$(GB50010-2010式(7.2.2-1)),\ $\theta=2.0$\\[5pt])",
      R"(未输入准永久组合弯矩,\ 偏于安全取$M_q=M_k= 150.00kN\bullet m$\\[5pt])",
      R"($B=\frac{M_kB_s}{M_q(\theta -1)+M_k}=\frac{ 150.00\times 20.995\times10^{12}}{ 150.00\times(2-1)+ 150.00}= 10.497\times10^{12}N\bullet mm^2$\\[9pt])",
  });
  EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
  auto tex = s.typeset("P519", 519);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Branches worked by hand from the design rules alone, one row each: the
// result lines in order, the status line and key book lines; every book
// typesets.
TEST(Type519, HandCheckedBranches) {
  struct Case {
    const char* what;
    Beam beam;
    std::vector<std::string> result;
    std::string status;
    std::vector<std::string> book;
  };
  std::vector<Case> cases;
  {
    // T beam b 200, h 500, b'f 600, h'f 100, wave anchor (slip 9 not used),
    // plate kind 2 (carbon II: ffk 2000, Ef 140000) for an important member,
    // Mk 35.
    //   A = 100000 + 400 x 100 = 140000
    //   ys = (200 x 500^2 / 2 + 400 x 100^2 / 2) / 140000 = 192.86; yd = 307.14
    //   I = 2.0833e9 + 1e5 x 57.14^2 + 400 x 100^3 / 12 + 4e4 x 142.86^2 = 3.2595e9
    //   W = I / yd = 10.612e6
    //   sigma_con = 1200; sigma_l1 = 140000 / 4800 = 29.17; sigma_l2 = 26.40
    //   rho = (70 + 942) / 92000 = 0.0110; NpI = 100 x (1200 - 55.57) = 114443
    //   sigma_pcI = 114443 / 140000 + (114443 x 307.14 - 10e6) / 10.612e6 = 3.19
    //   sigma_l3 = (55 + 300 x 3.187 / 30) / (1 + 15 x 0.011) = 74.57
    //   sigma_l4 = 20 x 9e-6 x 140000 = 25.20; sigma_l = 155.34
    //   Np = (1200 - 155.34) x 100 - 74.57 x 942 = 34222
    //   epn = (104466 x 307.14 - 70245 x 267.14) / 34222 = 389.2
    //   sigma_pc = 34222 / 140000 + 34222 x 389.25 / 10.612e6 = 1.50
    //   sigma_ck = 35e6 / 10.612e6 = 3.30; 3.30 - 1.50 = 1.80 <= 2.01: no cracks
    //   Bs = 0.85 x 30000 x 3.2595e9 = 83.12e12; B = Bs / 2 = 41.559e12 (Mq = Mk)
    //   f = 5 x 35e6 x 6000^2 / (48 x 41.559e12) = 3.158 mm = l / 1899.8
    Beam x;
    x.bf = 600, x.hf = 100, x.slip = 9, x.flat = false, x.plate = 2, x.important = true, x.Mk = 35.0;
    cases.push_back({"T section without cracks, wave anchor",
                     x,
                     {" 纤维品种2:碳纤维条形板高强II级2000(重要构件), 设计值Ff=1000.MPa",
                      " 长期刚度B=Mk×Bs/[Mq(θ-1)+Mk]= 41.559×10^12N·mm^2",
                      " 加固后简支梁挠度f=5Mk×Lo×Lo/(48B)=    3.158mm=Lo/   1899.8",
                      " 梁不开裂,简支梁跨中挠度f=  3.16mm"},
                     "梁不开裂,简支梁跨中挠度f=3.16mm",
                     {R"(\>构件类型: 重要构件\\)", R"(\>锚具类型: 波形锚具\\)",
                      R"($q=1mm,\ \sigma_{l1}=\frac{q}{l_t}E_f=\frac{1}{  4800}\times  140000.=   29.2MPa$\\[9pt])",
                      R"(梁不开裂\\[5pt])", R"($\kappa_{cr}=M_{cr}/M_k=      45.991/  35.00=  1.314$\\[9pt])",
                      R"($B_s=0.85E_cI=0.85\times  30000.\times   3.2595\times10^9= 83.12\times10^{12}N\bullet mm^2$\\[9pt])"}});
  }
  {
    // Repeated load, no slip, no temperature difference, 0.3 ffk: the total
    // loss 0 + 15.84 + 61.00 + 0 = 76.84 is raised to 80.
    //   sigma_pcI = 70416 / 100000 + (70416 x 250 - 10e6) / 8.3333e6 = 1.617
    //   sigma_l3 = (55 + 300 x 1.6166 / 30) / (1 + 15 x 0.011109) = 61.00
    //   Np = (720 - 80) x 100 - 61.00 x 942 = 6536
    //   epn = (64000 x 250 - 57464 x 210) / 6536 = 601.7; sigma_pc = 0.54
    //   e = 391.65 + 150e6 / 6536.4 = 23340; z = [0.87 - 0.12 (460 / 23340)^2] 460 = 400.2
    //   sigma_sk = (150e6 - 6536.4 x (400.18 - 391.65)) / (1022 x 400.18) = 366.6
    //   psi = 1.0 (repeated load)
    //   wmax = 1.5 x 1.0 x 366.63 x (47.5 + 0.08 x 20 / 0.02044) / 200000 = 0.3459
    //   Mcr = (0.537 + 1.457 x 2.01) x 8.3333e6 = 28.88e6; kappa = 0.1925
    //   Bs = 53.125e12 / (0.19255 + 0.80745 x 3.1356) = 19.50e12; B = Bs / 2
    //   = 9.750e12 (Mq = Mk); f = 57.69 mm
    Beam x;
    x.slip = 0, x.dT = 0, x.psi = 0.3, x.repeated = true;
    cases.push_back({"repeated load, least loss",
                     x,
                     {" 直接承受重复荷载, 取 ψ=1.0", " Mk= 150.00kN·m;Wmax=1.5ψσsk(1.9Cs+0.08deq/ρte)/Es=   0.3459mm",
                      " 长期刚度B=Mk×Bs/[Mq(θ-1)+Mk]=  9.750×10^12N·mm^2",
                      " 梁裂缝Wmax=   0.346mm,简支梁挠度f= 57.69mm"},
                     "梁裂缝Wmax=0.346mm,简支梁挠度f=57.69mm",
                     {R"(取$\sigma_{l}=80.0N/mm^2$\\[9pt])", R"(直接承受重复荷载,\ 取$\psi=1.0$\\[9pt])"}});
  }
  {
    // A plate of 10 mm2 on 2000 mm2 of bars: the shrinkage loss of the bars
    // outweighs the plate's force.
    //   NpI = 10 x (720 - 82.51) = 6375; sigma_pcI = 0.0637 + (6375 x 250 - 10e6) / 8.3333e6 = -0.945
    //   a tension, taken as 0 in the loss (GB50010-2010 10.2.5):
    //   sigma_l3 = 55 / (1 + 15 x 0.021826) = 41.43
    //   Np = (720 - 152.74) x 10 - 41.43 x 2000 = -77188 <= 0
    Beam x;
    x.As = 2000.0, x.Af = 10.0, x.psi = 0.3;
    cases.push_back({"no effective prestress",
                     x,
                     {" σpcI<0, 为拉应力, 计算收缩徐变损失时取σpcI=0", " 有效预拉力不得小于0，需要增大纤维板面积"},
                     "有效预拉力不得小于0，需要增大纤维板面积",
                     {R"(有效预拉力不得小于0，需要增大纤维板面积\\[9pt])"}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    Outcome r = calculate(s, c.beam);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string result = s.file(kResult);
    expect_in_order(result, c.result);
    EXPECT_EQ(lines_of(result).back(), c.result.back());
    ASSERT_FALSE(r.statuses().empty());
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string book = s.book("P519", 519);
    expect_in_order(book, c.book);
    EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
    auto tex = s.typeset("P519", 519);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// The deflection takes the long-term stiffness of a prestressed member
// (GB50010-2010 7.2.2-1 with theta = 2.0 of 7.2.5), and the plasticity factor
// h at least 400 (7.2.4). Beam 250 x 350, a 40, a' 35, cs 30, deq 20, C30,
// HRB400 As 942, A's 226, span 4200; plate kind 1 (2400 MPa) of 60 mm2 at
// 0.6 ffk, flat anchor 2 mm over lt 4000, dT 10; Mk 70, MG1k 5.
//   W = 250 x 350^2 / 6 = 5.104e6; I = 250 x 350^3 / 12 = 0.8932e9
//   h = 350 < 400: gamma = (0.7 + 120/400) x 1.55 = 1.55 (1.62 with h = 350)
//   Mcr = (0.97 + 1.55 x 2.01) x 5.104e6 = 20.86e6; kappa_cr = 20.86/70 = 0.298
//   omega = 1 + 0.21/(6.667 x 0.01277) - 0.7 = 2.766
//   Bs = 0.85 x 30000 x 0.8932e9 / (0.298 + 0.702 x 2.766) = 10.17e12
//   no quasi-permanent moment in the dialog: Mq = Mk (the safe side),
//   B = 70 x 10.17e12 / (70 x (2 - 1) + 70) = 5.085e12
//   f = 5 x 70e6 x 4200^2 / (48 x 5.085e12) = 25.30 mm = l/166.0
//   (12.55 mm from Bs alone with gamma = 1.62)
TEST(Type519, LongTermStiffnessWithMqTakenAsMk) {
  Beam x;
  x.b = 250, x.h = 350, x.ap = 35, x.span = 4200, x.lt = 4000, x.cover = 30, x.dT = 10;
  x.Asp = 226.0, x.Af = 60.0, x.Mk = 70.0, x.MG1k = 5.0;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " h<400mm, 计算γ时取h=400mm",
      " 短期刚度Bs= 10.170×10^12N·mm^2",
      " 未输入准永久组合弯矩, 偏于安全取Mq=Mk=  70.00kN·m, θ=2.0",
      " 长期刚度B=Mk×Bs/[Mq(θ-1)+Mk]=  5.085×10^12N·mm^2",
      " 加固后简支梁挠度f=5Mk×Lo×Lo/(48B)=   25.295mm=Lo/    166.0",
  });
  EXPECT_EQ(r.statuses().back(), "梁裂缝Wmax=0.222mm,简支梁挠度f=25.29mm");
  expect_in_order(s.book("P519", 519), {
      R"($h<400mm$,\ 计算$\gamma$时取$h=400mm$\\[9pt])",
      R"($\gamma_m=1.55,\ \gamma=(0.7+120/h)\gamma_m=(0.7+120/ 400)\times1.55= 1.55$\\[9pt])",
      R"($B_s=\frac{0.85E_cI}{\kappa_{cr}+(1-\kappa_{cr})\omega}=\frac{0.85\times  30000.\times   0.8932\times10^9}{  0.298+(1-  0.298)\times  2.766}= 10.17\times10^{12}N\bullet mm^2$\\[9pt])",
      R"(未输入准永久组合弯矩,\ 偏于安全取$M_q=M_k=  70.00kN\bullet m$\\[5pt])",
      R"($B=\frac{M_kB_s}{M_q(\theta -1)+M_k}=\frac{  70.00\times 10.170\times10^{12}}{  70.00\times(2-1)+  70.00}=  5.085\times10^{12}N\bullet mm^2$\\[9pt])",
      R"($f=\frac{5M_kl^2}{48B}=\frac{5\times  70.00\times10^6\times  4200^2}{48\times  5.085\times10^{12}}=   25.295mm=l/    166.0$\\[9pt])",
  });
  auto tex = s.typeset("P519", 519);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A tensile concrete stress at the plate under the self-weight at anchoring
// enters the shrinkage-and-creep loss as zero (GB50010-2010 10.2.5: the loss
// formula is for a compressive stress). T beam 250 x 600, b'f 1500, h'f 100,
// a 40, a' 35, cs 30, deq 22, C30 (ftk 2.01), HRB400 As 1520, A's 226, span
// 6300; plate kind 1 (Ef 160000) of 70 mm2 at 0.6 x 2400 = 1440, flat anchor 2
// mm over lt 6000, dT 10; Mk 230, MG1k 80.
//   sigma_pcI = -1.56 N/mm2 (tension): taken 0
//   sigma_l3 = 55 / (1 + 15 x 0.01126) = 47.05 (33.73 with -1.56)
//   sigma_l = 53.33 + 31.68 + 47.05 + 14.40 = 146.47
//   Np = (1440 - 146.47) x 70 - 47.05 x 1520 = 19024 N
//   e = 12280 mm, z = 487.2; sigma_sk = (230e6 - 19024 x (487.2 - 190.3)) /
//     (1576 x 487.2) = 292.2
//   psi = 1.1 - 0.65 x 2.01 / (0.02101 x 292.2) = 0.887
//   wmax = 1.5 x 0.887 x 292.2 / 200000 x (1.9 x 30 + 0.08 x 22 / 0.02101) = 0.274 mm
//   Mcr = (0.57 + 1.35 x 2.01) x 21.43e6 = 70.37e6; kappa_cr = 0.306; Bs = 92.04e12
//   B = Bs / 2 = 46.02e12 (Mq = Mk); f = 5 x 230e6 x 6300^2 / (48 x 46.02e12) = 20.66 mm
//   (0.258 mm and 19.92 mm with the tension as it stands; with the lighter
//   dead load of 34 kN m, sigma_pcI = +0.59: 0.280 mm and 20.94 mm)
TEST(Type519, TensionAtThePlateTakenAsZeroInTheCreepLoss) {
  Beam x;
  x.b = 250, x.h = 600, x.ap = 35, x.bf = 1500, x.hf = 100, x.span = 6300, x.lt = 6000, x.cover = 30;
  x.dT = 10, x.As = 1520.0, x.Asp = 226.0, x.Af = 70.0, x.deq = 22.0, x.Mk = 230.0, x.MG1k = 80.0;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " σpcI<0, 为拉应力, 计算收缩徐变损失时取σpcI=0",
      " Mk= 230.00kN·m;Wmax=1.5ψσsk(1.9Cs+0.08deq/ρte)/Es=   0.2737mm",
      " 长期刚度B=Mk×Bs/[Mq(θ-1)+Mk]= 46.020×10^12N·mm^2",
      " 梁裂缝Wmax=   0.274mm,简支梁挠度f= 20.66mm",
  });
  EXPECT_EQ(r.statuses().back(), "梁裂缝Wmax=0.274mm,简支梁挠度f=20.66mm");
  expect_in_order(s.book("P519", 519), {
      // NpI = 70 x (1440 - 85.0) = 94849; A = 250 x 600 + 1250 x 100 = 275000;
      // yd = 413.64, W = 21433152 mm3:
      //   94849 / 275000 + (94849 x 413.64 - 80e6) / 21433152 = 0.345 - 1.902 = -1.56
      R"($\sigma_{pcI}=\frac{N_{pI}}{A}+\frac{N_{pI}y_d-M_{G1k}}{W}$\\[9pt])",
      R"(\indent$=\frac{   94849.}{   275000.}+\frac{   94849.\times   413.64-  80.00\times10^6}{   21433152.}=  -1.56N/mm^2$\\[9pt])",
      R"($\sigma_{pcI}<0$,\ 为拉应力,\ 计算收缩徐变损失时取$\sigma_{pcI}=0$(GB50010-2010第10.2.5条)\\[9pt])",
      R"($\sigma_{l3}=\frac{55+300\sigma_{pcI}/f_{cu}}{1+15\rho}=\frac{55+300\times   0.00/ 30}{1+15\times0.01126}=  47.05N/mm^2$\\[9pt])",
      R"($N_p=(\sigma_{con}-\sigma_{l})A_f-\sigma_{l3}A_{s}=(1440.00- 146.47)\times   70.0-  47.05\times 1520.0=   19024.40N$\\[9pt])",
  });
  auto tex = s.typeset("P519", 519);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Every symbol the losses and the stiffness substitute is stated before,
// under the name they use. The beam of CrackedRectangle (C30: fcu 30,
// Ec 30000; HRB400 fy = f'y = 360; carbon plate I ffk 2400):
//   a_s = 40, h0 = 500 - 40 = 460; sigma_con = 0.6 x 2400 = 1440
//   relaxation r = 0.022: sigma_l2 = 0.022 x 1440 = 31.68
//   gamma_m = 1.55 (rectangle), gamma_f = 0 stated before omega substitutes them
TEST(Type519, EverySubstitutedSymbolIsStated) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::vector<std::string> book = lines_of(s.book("P519", 519));
  auto has = [&](const std::string& text) {
    for (const std::string& l : book)
      if (l.find(text) != std::string::npos) return true;
    return false;
  };
  for (const char* text :
       {R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=360.N/mm^2,\ f^,_y=360.N/mm^2$\\)",
        R"(\hspace{3.5em}混凝土立方体抗压强度$f_{cu}=30N/mm^2,\ E_c=  30000.N/mm^2,\ f_{fk}= 2400.MPa$\\)",
        R"(\hspace{2em}3、纵筋合力点至砼近边距离$a_s= 40mm$,\ 截面有效高度$h_0=h-a_s= 500- 40= 460mm$\\)",
        R"(预应力碳纤维复合板的松弛损失$r=0.022,\ \sigma_{l2}=r\sigma_{con}=0.022\times 1440.0=  31.68MPa$\\[9pt])",
        R"($\gamma_m=1.55,\ \gamma=(0.7+120/h)\gamma_m=(0.7+120/ 500)\times1.55= 1.46$\\[9pt])",
        R"($\gamma_f=0,\ \omega=)"})
    EXPECT_TRUE(has(text)) << text;
}
