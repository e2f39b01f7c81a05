// Type 522 end to end: capacity, crack width and deflection of a beam with
// prestressed CFP2300 plates on its soffit by GB50608-2020 (dialog 164).
//
// Design values: C30 fc 14.3, ft 1.43, ftk 2.01, fck 20.1, Ec 30000; HRB400
// fy 360, Es 200000, xi_b 0.5176; CFP2300 ffk 2300, Ef 150000, gamma_f 1.25;
// gamma_e 1.0 / 1.1 / 1.2 indoor / outdoor / marine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/wired_fields.h"
#include "platform/text.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "PFRP梁承载力验算.OUT";

struct Beam {
  int b = 250, h = 600, a = 40, ap = 0, bf = 0, hf = 0;
  int span = 6000, lt = 5000, slip = 2, cover = 25, dT = 20, layers = 1, Ld = 400;
  int concrete_item = 14;  // C30
  int bar_item = 4;        // 400
  int environment = 1;
  double As = 1256.0, Asp = 0.0, Af = 120.0, psi = 0.5, deq = 20.0, tf = 1.2;
  double Mk = 250.0, MG1k = 20.0, Mq = 200.0;
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(522);
  s.set(1029, "P522").set(1042, x.b).set(1121, x.h).set(1057, x.a).set(1059, x.ap);
  s.set(1089, x.bf).set(1122, x.hf).set(1119, x.span).set(1120, x.lt).set(1123, x.slip);
  s.set(1090, x.cover).set(1086, x.dT).choose(1035, x.concrete_item).choose(1036, x.bar_item);
  s.set(1007, x.As).set(1015, x.Asp).set(1043, x.Af).set(1023, x.psi).set(1046, x.deq);
  s.set(1017, x.Mk).set(1019, x.MG1k).set(1021, x.Mq).choose(1037, x.environment);
  s.set(1125, x.layers).set(1048, x.tf).set(1091, x.Ld);
  s.calculate();
  return s.run();
}

// A T beam of the fill seed with much steel (As 146.5, A's 15524.9 mm2,
// Af 101.4 mm2): the stress of the concrete at the plates takes numbers
// wider than the page after its formula (8.9 pt beyond it): they stand on a
// line of their own.
TEST(Type522, StressAtThePlatesStaysOnThePage) {
  Session s;
  const auto [input, seed] = qov::e2e::calculated_case(522);
  s.put_bytes(input, seed);
  s.open(522).set(1029, "W522");
  s.script("set 1042 293\nset 1059 6\nset 1120 4\nset 1123 0\nset 1007 146.469116\nset 1015 15524.874\n"
           "set 1043 101.377327\nset 1090 26\nset 1019 607.997681\nset 1021 1.92547476\nset 1086 26");
  s.calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::vector<std::string> lines = lines_of(s.book("W522", 522));
  const auto at = std::find(lines.begin(), lines.end(),
                            R"($\sigma_{pcI}=\frac{N_{pI}}{A_n}+\frac{(N_{pI}y_n-M_{G1k})y_n}{I_n}$\\[9pt])");
  ASSERT_NE(at, lines.end());
  ASSERT_NE(at + 1, lines.end());
  EXPECT_EQ((at + 1)->rfind(R"(\indent$=\frac{)", 0), 0u) << *(at + 1);
  auto tex = s.typeset("W522", 522);
  EXPECT_TRUE(tex.ok) << tex.message;
  EXPECT_EQ(qov::test::overfull_beyond(tex), "");
}

}  // namespace

// Rectangle 250 x 600, a 40 (h0 560), As 1256, one plate Af 120 of tf 1.2
// (Bf 100) at 0.5 ffk, slip 2 over lt 5000, dT 20, span 6000, indoor,
// Mk 250, MG1k 20, Mq 200.
//   ffd = 2300 / 1.25 = 1840; ftv = 0.4 x 1.43 = 0.572; Ld0 = 200 + 3860 = 4060
//   existing: x0 = 360 x 1256 / (14.3 x 250) = 126.5 <= 0.8 x 0.518 x 560 = 231.9
//   An = 150000 + 5.667 x 1256 = 157117; yn = (150000 x 300 + 7117 x 40) / 157117 = 288.2
//   In = 4.5e9 + 150000 x 11.78^2 + 7117 x 248.2^2 = 4.959e9
//   sigma_con = 1150; sigma_l1 = 2 x 150000 / 5000 = 60; sigma_l2 = 28.75
//   NpI = 120 x 1061.25 = 127350; sigma_pcI = 0.811 + (127350 x 288.22 - 20e6) x 288.22 / 4.959e9 = 1.78
//   rho = (90 + 1256) / (150000 + 6.667 x 1256) = 0.00850
//   sigma_l3 = (30 + 8 x 1.781) / (1 + 15 x 0.0085) = 39.25; sigma_l4 = 27.0; sigma_l = 155.00
//   Np = 995.0 x 120 - 39.25 x 1256 = 70105; epn = 316.3
//   A0 = 157117 + 5 x 120 = 157717; I0 = 4.959e9 + 288.22^2 x 120 = 4.969e9
//   edge stresses under prestress and self-weight (compression positive):
//     Np epn - MG1k = 70105 x 316.35 - 20e6 = 2.178e6
//     bottom sigma_pc = 0.4445 + 2.178e6 x 288.22 / 4.969e9 = 0.57 >= 0: a
//     compression, <= 0.8 fck = 0.8 x 20.1 = 16.1
//     top sigma_pt = 0.4445 - 2.178e6 x 311.78 / 4.969e9 = 0.31 >= 0: a
//     compression as well, judged against 16.1 (not ftk)
//   sigma_pc2 = 70105 / 157117 + 70105 x 316.35 x 288.22 / 4.959e9 = 1.735
//   sigma_0 = 995.0 + 5 x 1.735 = 1003.68; eps_fp0 = 0.00669
//   eps_fe,m1: B = 0.0033 + 360 x 1256 / 18e6 = 0.02842, C = (452160 x 0.0033
//     - 0.8 x 0.0033 x 14.3 x 250 x 600) / 18e6 = -0.000232; eps = 0.00661
//   beta_w = sqrt((2.25 - 0.4) / (1.25 + 0.4)) = 1.059
//   eps_fe,m2 = (1.1 / sqrt(150000 x 1.2) - 0.2 / 400) x 1.059 x 1.43 = 0.00317 < 0.5 eps_m1: 0.00331
//   Ef eps_fep = 150000 x 0.013305 = 1995.7; Ef eps_m2 + sigma_pe = 496.0 + 995.0 = 1491.0
//   sigma_f,md = 1491.0; omega = 0.5 + 0.5 x 0.012267 / 0.013305 = 0.961
//   x = (452160 + 1491.0 x 120) / (0.961 x 14.3 x 250) = 183.7 (2a' 0 < x <= 0.5176 x 560 = 289.9: case B)
//   Mu = 0.961 x 14.3 x 250 x 183.69 x (560 - 91.85) + 1491.0 x 120 x 40 = 302.60 kN*m > 250
//   beta_f = 1.08 (1 + 1.15 x 40 / 560) x 150000 x 120 / (200000 x 1256) = 0.0837
//   N0 = 995.0 x 120 = 119400; e = 250e6 / 119400 = 2093.8
//   z = [0.87 x 1.0837 - 0.12 (560 / 2093.8)^2] x 560 = 523.2
//   sigma_s0 = (20e6 - 119400 x 288.22) x 276.22 / 4.969e9 - 119400 / 157117 = -1.48
//   sigma_sk = (250e6 - 119400 x 523.19) / (1256 x 523.19) - 1.48 = 283.9
//   rho_te = (1256 + 90) / 75000 = 0.0179
//   psi = 1.1 - 0.65 x 2.01 / (0.017947 x 283.9 x [1 + 0.415 x 120 / (1256 + 120)])
//       = 1.1 - 0.65 x 2.01 / (0.017947 x 283.9 x 1.0362) = 0.8525 (the result
//       file prints the bracket as the book does)
//   beta = 120 / 1376 x [(0.35 x 0.0955 + 0.05) x 20 / 1.2 - 1] = 0.0341
//   wmax = 1.5 x 0.8525 x 283.9 / 200000 x (47.5 + 0.08 x 20 / 0.017947) / 1.0341 = 0.2399
//   W0 = 4.969e9 / 288.22 = 17.241e6; gamma = (0.7 + 0.2) x 1.55 = 1.395
//   Mcr = (1.735 + 1.395 x 2.01) x 17.241 = 78.26; kappa = 0.313
//   rho = 1376 / 140000 = 0.00983; omega = 1 + 0.21 / (6.667 x 0.009829) - 0.7 = 3.505
//   Bs = 0.85 x 30000 x 4.969e9 / (0.313 + 0.687 x 3.505) = 46.57e12
//   B = 250 x 46.57 / (200 + 250) = 25.87e12
//   f1 = 5 x 250e6 x 6000^2 / (48 x 25.874e12) = 36.233 mm
//   fv = 995.0 x 120 x 6000^2 x 288.22 / (4 x 30000 x 4.969e9) = 2.0776 mm
//   f = 34.156 mm = l / 175.7
TEST(Type522, RectangleWithinXiB) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " PFRP梁承载力验算",
      " Fy=360.MPa; Mk=   250.00,MG1k=    20.00kN·m",
      " 非抗震设计",
      " b= 250mm, h=  600mm, a= 40mm, a\"=  0mm, As=      1256.0mm^2, A\"s=         0.0mm^2",
      " 预先计算, Ld0=200+Ffd×Tf/Ftv=200+ 1840.00×1.200/0.572=   4060mm",
      " 将εi=0代入GB50608-2020式(5.2.5)计算",
      " εfe,m2<0.5εfe,m1取εfe,m2=0.5εfe,m1=  0.00331",
      " ω=0.5+0.5×(Ffd/Ef)/εfep,m1=0.961",
      " x={Fy×As-F\"y×A\"s+σf,md×Af}/{ω×Fc×b}",
      " ={360.× 1256.0-360.×    0.0+1491.0×120.00}/{ 0.961× 14.3× 250}= 183.7mm",
      " Mu=ω×Fc×b×x×(h0-x/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)=   302.60kN·m",
      " 矩形截面γ\"f=0",
      // (rho_te to the five places psi and w_max take it with: 1346 / 75000
      // = 0.01795; the formula and its numbers on two records of the box)
      " ρte=(As+Af×Ef/Es)/(0.5b×h)=( 1256.0+  120.0×  150000./  200000.)/(0.5× 250× 600)=0.01795",
      " ψ=1.1-0.65Ftk/{ρte×σsk×[1+0.415Af/(As+Af)]}",
      " =1.1-0.65×2.01/{0.0179467×283.898×[1+0.415×  120.00/( 1256.0+  120.00)]}=   0.8525",
      " Mk= 250.00kN·m;Wmax=1.5ψσsk(1.9Cs+0.08deq/ρte)/Es=   0.2399mm",
      " 加固后简支梁挠度f1=5Mk×Lo×Lo/(48Bl)=   36.233mm",
      " 预应力引起的梁跨中反拱变形为：fv= 2.0776",
      " 扣除反拱后简支梁在均布荷载作用下的挠度为：f=f1-fv= 34.156mm=l/    175.7",
  });
  EXPECT_EQ(r.statuses().back(), "Mu=302.60kN·m;Wmax=0.240mm,l/f=175.7");
  const std::string book = s.book("P522", 522);
  expect_in_order(book, {
      R"(\hspace{4em}\=\ 环境条件：\ 室内环境\\)",
      // (0.50 x 2300 = 1150, the ratio entered in the formula: psi is the
      // crack-width factor below)
      R"(控制应力$\sigma_{con}=0.50f_{fk}=0.50\times 2300.= 1150.MPa$\\[7pt])",
      R"($\sigma_{l}=\sigma_{l1}+\sigma_{l2}+\sigma_{l3}+\sigma_{l4}=  60.00+  28.75+  39.25+  27.00= 155.00N/mm^2$\\[9pt])",
      R"($\sigma_{pc}\geq0$,\ 为压应力,\ $\sigma_{pc}\leq 0.8f_{ck}= 16.1N/mm^2$,\ 满足要求(GB50010-2010第10.1.11条)\\[5pt])",
      R"($\sigma_{pt}\geq0$,\ 为压应力,\ $\sigma_{pt}\leq 0.8f_{ck}= 16.1N/mm^2$,\ 满足要求(GB50010-2010第10.1.11条)\\[5pt])",
      R"($\sigma_{f,md}=min{\{f_{fd}, E_f\epsilon_{fep,m1}, E_f\epsilon_{fe,m2}+\sigma_{pe}\}}=   1491.0N/mm^2$\\[9pt])",
      R"($\gamma=(0.7+120/h)\times1.55=(0.7+120/ 600)\times1.55=   1.39$\\[9pt])",
  });
  EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
  auto tex = s.typeset("P522", 522);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Branches worked by hand from the design rules alone, one row each: the
// result lines in order, the status line and key book lines; every book
// typesets.
TEST(Type522, HandCheckedBranches) {
  struct Case {
    const char* what;
    Beam beam;
    std::vector<std::string> result;
    std::string status;
    std::vector<std::string> book;
  };
  std::vector<Case> cases;
  {
    // T beam b'f 800, h'f 120, two plates (Af 240, tf 2.4, Bf 50), outdoor:
    // ffd = 2300 / 1.375 = 1672.7.
    //   An = 150000 + 66000 + 7117 = 223117; yn = 362.7; In = 7.985e9
    //   Np = 158904; epn = 381.6; eps_fp0 = 0.00661
    //   eps_fe,m1 = 0.01498, x = 86.7 <= 120: no second solution
    //   sigma_f,md = ffd = 1672.7 (Ef eps_fep 3238.6, Ef eps_m2 + sigma_pe 2097.9)
    //   omega = 0.5 + 0.5 x 0.011152 / 0.021591 = 0.758
    //   x = (452160 + 1672.7 x 240) / (0.758 x 14.3 x 800) = 98.4 <= 120: case D
    //   Mu = 0.758 x 14.3 x 800 x 98.41 x (560 - 49.2) + 1672.7 x 240 x 40 = 452.08
    //   wmax = 0.1173; gamma 1.50 (flange); f1 = 19.810, fv = 0.95 x ... = 3.0160
    //   f = 16.794 = l / 357.3
    Beam x;
    x.bf = 800, x.hf = 120, x.Af = 240.0, x.tf = 2.4, x.layers = 2, x.environment = 2;
    cases.push_back({"T within the flange, two plates, outdoor",
                     x,
                     {" Mu=ω×Fc×b\"f×x×(h0-x/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)=   452.08kN·m",
                      " 有受压翼缘截面γ\"f=  0.471",
                      " 扣除反拱后简支梁在均布荷载作用下的挠度为：f=f1-fv= 16.794mm=l/    357.3"},
                     "Mu=452.08kN·m;Wmax=0.117mm,l/f=357.3",
                     {R"(\hspace{4em}\=\ 环境条件：\ 一般室外环境\\)",
                      R"($\gamma=(0.7+120/h)\times1.50=(0.7+120/ 600)\times1.50=   1.35$\\[9pt])"}});
  }
  {
    // The same T beam with Mk 460 >= Mu 452.08: the beam does not carry Mk
    // (case D checks it as cases B and C do).
    Beam x;
    x.bf = 800, x.hf = 120, x.Af = 240.0, x.tf = 2.4, x.layers = 2, x.environment = 2, x.Mk = 460.0;
    cases.push_back({"Mk above Mu within the flange", x, {" MK≥Mu!不允许!"}, "MK≥Mu=452.08kN·m ! 不允许!", {}});
  }
  {
    // T beam b'f 500, h'f 50, As 1900, three plates (Af 360, tf 3.6), marine:
    // ffd = 2300 / 1.5 = 1533.3; Mk 300.
    //   eps_fe,m1 = 0.00435, x = 207.0 > 50 after the web solution
    //   sigma_f,md = 1288.5; omega = 0.968
    //   x = 165.8 > 50: case E, x = (684000 + 463860 - 0.968 x 14.3 x 250 x 50) / (0.968 x 14.3 x 250) = 281.7
    //   Mu = 519.75; wmax = 0.0581; f1 = 19.981, fv = 0.90 x ... = 4.5762, f = 15.405 = l / 389.5
    Beam x;
    x.bf = 500, x.hf = 50, x.As = 1900.0, x.Af = 360.0, x.tf = 3.6, x.layers = 3, x.environment = 3;
    x.Mk = 300.0;
    cases.push_back({"T beyond the flange, three plates, marine",
                     x,
                     {" x>h\"f, 重求x,εfe,m1", " 求出的x>h\"f, 不符合假定，重求",
                      " Mu=ω×Fc×b×x×(h0-x/2)+ω×Fc×(b\"f-b)×h\"f×(h0-h\"f/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)",
                      " =   519.75kN·m",
                      " 扣除反拱后简支梁在均布荷载作用下的挠度为：f=f1-fv= 15.405mm=l/    389.5"},
                     "Mu=519.75kN·m;Wmax=0.058mm,l/f=389.5",
                     {R"(\hspace{4em}\=\ 环境条件：\ 海洋环境、侵蚀性环境\\)"}});
  }
  {
    // Compression bars A's 1256 at a' 45: x = 80.4 <= 2a' = 90, case A.
    //   Mu = 360 x 1256 x (560 - 45) + 1840 x 120 x (600 - 45) = 355.41
    Beam x;
    x.ap = 45, x.Asp = 1256.0;
    cases.push_back({"compression bars, x below 2a'",
                     x,
                     {" Mu=Fy×As×(h0-a\")+σf,md×Af×(h-a\")=   355.41kN·m"},
                     "Mu=355.41kN·m;Wmax=0.240mm,l/f=196.0",
                     {}});
  }
  {
    // As 2250 (x0 = 226.6 <= 231.9), Af 700 at 0.6 ffk in three plates, tf 3.6:
    //   omega = 0.5 + 0.5 (ffd/Ef)/eps_fep,m1 = 1.114 > 1: 1.0 (a block of
    //   more than the concrete's strength has no meaning, GB50608-2020 5.2.4)
    //   x = 443.6 x 1.114 = 494.2 > xi_b h0 = 0.51765 x 560 = 289.9: x = 289.9,
    //   Mu = 14.3 x 250 x 289.9 x (560 - 144.95) + 38.26e6 = 430.16 + 38.26
    //      = 468.40 kN m (517.46 with omega = 1.114)
    //   the large prestress leaves the bars in compression: sigma_sk = -93.1
    //   <= 0, no crack (the width formula gave -0.0652), Bs = 0.85 Ec I0 =
    //   136.40e12
    //   f1 = 12.371, fv = 0.90 x ... = 11.0764, f = 1.295 = l / 4632.8
    Beam x;
    x.As = 2250.0, x.Af = 700.0, x.psi = 0.6, x.tf = 3.6, x.layers = 3;
    cases.push_back({"compression zone beyond xi_b, no cracks",
                     x,
                     {" ω=0.5+0.5×(Ffd/Ef)/εfep,m1=1.114", " ω>1.0, 取ω=1.0",
                      " 加纤维板后x= 494.2>ξb×h0= 0.518× 560= 289.9mm不符合要求！", " 令x=ξb×h0= 0.518× 560= 289.9mm",
                      " Mu=ω×Fc×b×x×(h0-x/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)=   468.40kN·m",
                      " σsk≤0, 受拉钢筋未受拉, 不出现裂缝"},
                     "Mu=468.40kN·m;不出现裂缝,l/f=4632.8",
                     {R"($\sigma_{sk}\leq0$,\ 受拉钢筋未受拉,\ 不出现裂缝\\[9pt])", R"(要求不出现裂缝构件$B_s=0.85E_cI_0=0.85\times   30000.\times     5.35\times10^9=   136.40\times10^{12}N\bullet mm^2$\\[9pt])"}});
  }
  {
    // Mk 30, Mq 20, Af 240 at 0.7 ffk, no temperature difference: the camber
    // fv = 5.970 exceeds f1 = 1.477, the net deflection is upward; the bars
    // stay in compression (sigma_sk <= 0, the width formula gave -0.248):
    // no crack.
    Beam x;
    x.Af = 240.0, x.psi = 0.7, x.dT = 0, x.Mk = 30.0, x.Mq = 20.0;
    cases.push_back({"camber above the deflection",
                     x,
                     {" 扣除反拱后简支梁在均布荷载作用下的挠度为：f=f1-fv= -4.494mm≤0, 梁跨中上拱"},
                     "Mu=394.56kN·m;不出现裂缝,f=-4.494mm≤0,梁跨中上拱",
                     {R"(扣除反拱后简支梁在均布荷载作用下的挠度为：$f=f_1-f_v= -4.494mm\leq0$,\ 梁跨中上拱\\[9pt])"}});
  }
  for (double As : {2500.0, 2945.0}) {
    // As 2500: x0 = 360 x 2500 / 3575 = 251.7 > 0.8 xi_b h0 = 231.9;
    // As 2945: x0 = 296.6 beyond xi_b h0 = 289.9 itself (over-reinforced).
    Beam x;
    x.As = As;
    cases.push_back({As < 2900.0 ? "existing beam beyond 0.8 xi_b" : "existing beam beyond xi_b",
                     x,
                     {" ξ>0.8ξb按照GB50608-2020第5.2.3条，不宜进行抗弯加固。"},
                     "ξ>0.8ξb按照GB50608-2020第5.2.3条，不宜进行抗弯加固。",
                     {}});
  }
  {
    // Af 10 at 0.3 ffk on As 2000: Np = (690 - 131.0) x 10 - 39.1 x 2000 < 0.
    Beam x;
    x.As = 2000.0, x.Af = 10.0, x.psi = 0.3;
    cases.push_back({"no effective prestress",
                     x,
                     {" 有效预拉力不得小于0，需要增大纤维板面积"},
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
    ASSERT_FALSE(r.statuses().empty());
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string book = s.book("P522", 522);
    expect_in_order(book, c.book);
    EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
    auto tex = s.typeset("P522", 522);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// The compression-block factor omega is held to 1.0 (GB50608-2020 5.2.4): a
// factor above one would make the block stronger than the concrete. Beam 250
// x 600, a 65, a' 40, C30, HRB400 As 2454, A's 402, cs 30, deq 25, span
// 6000; one CFP2300 plate of 70 mm2 (tf 1.4) at 0.5 ffk over lt 6000, anchor
// slip 1, Ld 1000, dT 10, indoors; Mk 260, MG1k 20, Mq 210.
//   omega = 0.5 + 0.5 (ffd/Ef)/eps_fep,m1 = 1.058 > 1: 1.0
//   sigma_f,md = 1615.9; x = (360 x 2454 - 360 x 402 + 1615.9 x 70)/(1.0 x 14.3 x 250)
//     = (883440 - 144720 + 113113)/3575 = 238.3 mm <= xi_b h0
//   Mu = 3575 x 238.3 x (535 - 119.2) + 360 x 402 x 495 + 1615.9 x 70 x 65
//      = 354.22 + 71.64 + 7.35 = 433.2 kN m (438.76 with omega = 1.058)
TEST(Type522, CompressionBlockFactorHeldToOne) {
  Beam x;
  x.a = 65, x.ap = 40, x.lt = 6000, x.slip = 1, x.cover = 30, x.dT = 10, x.Ld = 1000;
  x.As = 2454.0, x.Asp = 402.0, x.Af = 70.0, x.deq = 25.0, x.tf = 1.4;
  x.Mk = 260.0, x.MG1k = 20.0, x.Mq = 210.0;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " ω=0.5+0.5×(Ffd/Ef)/εfep,m1=1.058",
      " ω>1.0, 取ω=1.0",
      " ={360.× 2454.0-360.×  402.0+1615.9× 70.00}/{ 1.000× 14.3× 250}= 238.3mm",
      " Mu=ω×Fc×b×x×(h0-x/2)+F\"y×A\"s×(h0-a\")+σf,md×Af×(hfe-h0)=   433.23kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "Mu=433.23kN·m;Wmax=0.151mm,l/f=282.3");
  expect_in_order(s.book("P522", 522), {
      R"($\omega>1.0$,\ 取$\omega=1.0$\\[9pt])",
  });
  auto tex = s.typeset("P522", 522);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The edge stresses of the concrete under the prestress and the self-weight
// are judged by their sign (compression positive, as the lines print them)
// against the limits of GB50010-2010 10.1.11 for this stage: a compression
// against 0.8 fck, a tension by its magnitude against ftk. Rectangle 250 x
// 600, a 40, a' 35, As 1256, A's 226, one plate Af 70 of tf 1.4 at 0.6 ffk,
// slip 2 over lt 5600, dT 20, indoor, span 6000, Ld 800, Mk 220, MG1k 50,
// Mq 190, cs 30, deq 20. From the book's own lines: Np = 53151.4 N,
// A0 = 158748, epn = 315.7, y0 = 290.5 (h - y0 = 309.5), I0 = 5.0626e9;
//   Np epn - MG1k = 53151.4 x 315.7 - 50e6 = 16.78e6 - 50e6 = -33.22e6
//   bottom sigma_pc = 0.335 + (-33.22e6) x 290.5 / 5.0626e9 = 0.335 - 1.906
//     = -1.57 < 0: a tension, |-1.57| <= ftk = 2.01
//   top sigma_pt = 0.335 - (-33.22e6) x 309.5 / 5.0626e9 = 0.335 + 2.031
//     = +2.37 >= 0: a compression, <= 0.8 fck = 0.8 x 20.1 = 16.1 (it was
//     judged against ftk as a tension above it, "不满足要求")
// The bond length for reference prints its strength to the places it is
// used with: ffd = 2300 / 1.25 = 1840, ftv = 0.4 x 1.43 = 0.572 (printed
// 0.57 before, whose numbers give 1840 x 1.4 / 0.57 = 4519 + 200 = 4719);
//   Ld0 = 200 + int(1840 x 1.4 / 0.572) = 200 + int(4503.5) = 4703
// Ratios print to the five places they are used with:
//   rho = (70 x 150000 / 200000 + 1256) / (150000 + 6.667 x 1256) = 1308.5 / 158373
//     = 0.00826; sigma_pc of the first losses is a tension, taken as 0:
//     sigma_l3 = 30 / (1 + 15 x 0.00826) = 30 / 1.1239 = 26.69 (at 0.0083 the
//     line's numbers gave 26.68)
//   rho = (1256 + 70) / (250 x 560) = 0.00947; no flange (gamma_f 0):
//     omega = 1 + 0.21 / (6.667 x 0.00947) - 0.7 = 1 + 3.326 - 0.7 = 3.626 (at
//     0.0095 the numbers gave 3.616)
TEST(Type522, EdgeStressesJudgedByTheirSignAndBondLengthPrintsItsFactor) {
  Session s;
  Beam x;
  x.ap = 35, x.Asp = 226, x.Af = 70, x.tf = 1.4, x.psi = 0.6, x.lt = 5600, x.Ld = 800, x.cover = 30;
  x.Mk = 220, x.MG1k = 50, x.Mq = 190;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {" 预先计算, Ld0=200+Ffd×Tf/Ftv=200+ 1840.00×1.400/0.572=   4703mm"});
  // Every record whole in the result box (110 columns).
  for (const std::string& record : lines_of(result)) EXPECT_LE(qov::gb_width(record), 110) << record;
  const std::string book = s.book("P522", 522);
  expect_in_order(book, {
      R"($L_d$预先计算,\ $f_{tv}=0.4f_t=0.4\times1.43=0.572N/mm^2$\\)",
      R"($L_{d0}=200+f_{fd}t_f/f_{tv}=200+ 1840.00\times1.400/0.572=   4703mm$\\[9pt])",
      R"($\sigma_{l3}=\frac{30+8\sigma_{pcI}}{1+15\rho}=\frac{30+8\times   0.00}{1+15\times0.00826}=  26.69N/mm^2$\\[9pt])",
      R"($N_p=(\sigma_{con}-\sigma_{l})A_f-\sigma_{l3}A_{s}=(1380.00- 141.76)\times   70.0-  26.69\times 1256.0=   53151.40N$\\[9pt])",
      // The headings name the edge, the lines under them the sign; the
      // stresses with their numbers:
      //   53151.4/158748.0 + (53151.4 x 315.7 - 50.00e6) x 290.5/5062556160
      //   = 0.335 - 33220103 x 290.5/5.0626e9 = 0.335 - 1.906 = -1.57 (a tension)
      //   and 0.335 + 33220103 x (600 - 290.5)/5.0626e9 = 0.335 + 2.031 = 2.37.
      R"(截面受拉边缘处混凝土法向应力(压为正)为：\\[5pt])",
      R"($\sigma_{pc}=\frac{N_p}{A_0}+\frac{(N_pe_{pn}-M_{G1k})y_0}{I_0}$\\[9pt])",
      R"(\indent$=\frac{  53151.4}{ 158748.0}+\frac{(  53151.4\times  315.7-   50.00\times10^6)\times 290.5}{ 5062556160.}=  -1.57N/mm^2$\\[9pt])",
      R"($\sigma_{pc}<0$,\ 为拉应力,\ $|\sigma_{pc}|\leq f_{tk}= 2.01N/mm^2$,\ 满足要求(GB50010-2010第10.1.11条)\\[5pt])",
      R"(截面受压边缘处混凝土法向应力(压为正)为：\\[5pt])",
      R"(\indent$=\frac{  53151.4}{ 158748.0}-\frac{(  53151.4\times  315.7-   50.00\times10^6)\times(  600- 290.5)}{ 5062556160.}=   2.37N/mm^2$\\[9pt])",
      R"($\sigma_{pt}\geq0$,\ 为压应力,\ $\sigma_{pt}\leq 0.8f_{ck}= 16.1N/mm^2$,\ 满足要求(GB50010-2010第10.1.11条)\\[5pt])",
      R"($\rho_{sf}=(A_s+A_f)/(bh_0)=(  1256.0+   70.0)/( 250\times 560)=0.00947$\\[9pt])",
      R"($\omega_B=[1+0.21/(\alpha_{Es}\rho_{sf})](1+0.45\gamma^,_f)-0.7=[1+0.21/(6.667\times0.00947)](1+0.45\times0.000)-0.7=  3.626$\\[9pt])",
  });
  EXPECT_EQ(book.find(R"($\sigma_{pt}> f_{tk}$)"), std::string::npos);
  EXPECT_EQ(book.find("预压应力为"), std::string::npos);
  EXPECT_EQ(book.find("预拉应力为"), std::string::npos);
  auto tex = s.typeset("P522", 522);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// A bond strength held at its bound prints as held: the formula's own value,
// then the value taken. The member of a random fill (C60: ft 2.14; marine:
// ffd = 2300 / (1.25 x 1.2) = 1533.33, printed to two places in the Ld0
// lines (at one, 1533.3 x 6.512 / 0.7 = 14263.99 gave 14463); tf 6.512):
//   ftv = 0.4 x 2.14 = 0.856 > 0.7: taken as 0.700
//   Ld0 = 200 + int(1533.33 x 6.512 / 0.7) = 200 + int(14264.3) = 14464
// (the plate keeps no prestress afterwards: the check stops there, as before;
// the fill's flange, 771 mm on a web of 3937, is no T section and refused:
// the member has none; nor is its cover Cs 82 below the bars' centroid a 7,
// which leaves the bars no room: the member's is 5)
TEST(Type522, BondStrengthHeldAtItsBoundPrintsAsHeld) {
  Session s;
  Outcome r = s.run_script(
      "open 522\nset 1029 M1\nchoose 1037 3\nchoose 1036 3\nchoose 1035 22\nset 1017 97209.36\nset 1042 3937\n"
      "set 1023 0.11\nset 1057 7\nset 1089 0\nset 1121 9999\nset 1120 55870\nset 1015 76590.1\n"
      "set 1046 0.18\nset 1119 161\nset 1021 15521.31\nset 1059 496\nset 1091 99999\nset 1125 2\n"
      "set 1122 0\nset 1123 0\nset 1090 5\nset 1043 0.4\nset 1007 1689.7\nset 1048 6.512\nset 1019 25.66\n"
      "set 1086 949\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" 预先计算, Ld0=200+Ffd×Tf/Ftv=200+ 1533.33×6.512/0.700=  14464mm"});
  expect_in_order(s.book("M1", 522), {
      R"($L_d$预先计算,\ $f_{tv}=0.4f_t=0.4\times2.14=0.856>0.700N/mm^2$,\ 取$f_{tv}=0.700N/mm^2$\\)",
      R"($L_{d0}=200+f_{fd}t_f/f_{tv}=200+ 1533.33\times6.512/0.700=  14464mm$\\[9pt])",
  });
  EXPECT_EQ(r.statuses().back(), "有效预拉力不得小于0，需要增大纤维板面积");
}

// A total loss below 80 N/mm2 is held there, and the book says so under the
// symbol of the total loss. The member of the edge-stress case with no
// anchorage slip and no temperature difference:
//   sigma_l1 = 0 / 5600 x 150000 = 0; sigma_l2 = 0.025 x 1380 = 34.50;
//   sigma_l3 = 26.69 (as there); sigma_l4 = 0 x 9e-6 x 150000 = 0
//   sigma_l = 0 + 34.50 + 26.69 + 0 = 61.19 < 80: taken as 80
//   Np = (1380 - 80) x 70 - 26.692 x 1256 = 91000 - 33525.2 = 57474.84 N
TEST(Type522, TotalLossHeldAtItsLeastIsSaid) {
  Session s;
  Beam x;
  x.ap = 35, x.Asp = 226, x.Af = 70, x.tf = 1.4, x.psi = 0.6, x.lt = 5600, x.Ld = 800, x.cover = 30;
  x.Mk = 220, x.MG1k = 50, x.Mq = 190, x.slip = 0, x.dT = 0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("P522", 522), {
      R"($\sigma_{l}=\sigma_{l1}+\sigma_{l2}+\sigma_{l3}+\sigma_{l4}=   0.00+  34.50+  26.69+   0.00=  61.19N/mm^2$\\[9pt])",
      R"($\sigma_{l}<80N/mm^2$,\ 取$\sigma_{l}=80.0N/mm^2$\\[9pt])",
      R"($N_p=(\sigma_{con}-\sigma_{l})A_f-\sigma_{l3}A_{s}=(1380.00-  80.00)\times   70.0-  26.69\times 1256.0=   57474.84N$\\[9pt])",
  });
  auto tex = s.typeset("P522", 522);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The stress of the first losses, which only the creep loss takes, is worked
// with the plate's own lever y_n: the bars' creep stress is not yet there
// (GB50010-2010 10.2.5), so the eccentricity e_pn = 361.7 worked further
// down is not yet the lever. It says so and names y_n, not e_pn.
// Member P522X: 300 x 700, a 45, a' 40, C30, As 1964, A's 402; one plate
// 100 x 1.2 (Af 120) at 0.6 ffk, slip 2 over lt 6800, dT 20; MG1k 80.
//   sigma_con = 0.6 x 2300 = 1380; sigma_l1 = 2 x 150000 / 6800 = 44.1;
//   sigma_l2 = 0.025 x 1380 = 34.50; sigma_lI = 78.6
//   NpI = 120 x (1380 - 78.62) = 156166 N; An = 223407, yn = 338.0,
//   In = 9.797e9 (printed 9.80e9)
//   sigma_pc = 156166 / 223407 + (156166 x 338.0 - 80e6) x 338.0 / 9.80e9
//            = 0.699 - 27.216e6 x 338.0 / 9.80e9 = 0.699 - 0.939 = -0.24
//   (with e_pn = 361.7 in its place: 0.699 - 23.51e6 x 338.0 / 9.80e9 = -0.11)
// The prestrain divides the stress the line above names sigma_0:
//   sigma_0 = 1380.00 - 131.98 + 5.00 x 1.66 = 1256.33;
//   eps_fp0 = 1256.33 / 150000 = 0.00838.
// The result file names the net section's area A_n as the book does.
TEST(Type522, FirstLossStressTakesThePlatesLeverAndThePrestrainItsStress) {
  Session s;
  Beam x;
  x.b = 300, x.h = 700, x.a = 45, x.ap = 40, x.As = 1964, x.Asp = 402, x.psi = 0.6;
  x.span = 7200, x.lt = 6800, x.cover = 30, x.Ld = 1000, x.Mk = 330, x.MG1k = 80, x.Mq = 260;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("P522", 522);
  expect_in_order(book, {
      R"($N_{pI}=A_f(\sigma_{con}-\sigma_{lI})=  120.0\times(1380.0- 78.6)=  156166.N$\\[9pt])",
      R"(计算收缩徐变损失,\ 仅计第一批损失,\ 钢筋应力取0,\ 预加力作用于碳纤维板处,\ 偏心距为$y_n$(GB50010-2010第10.2.5条)\\[7pt])",
      R"($\sigma_{pcI}=\frac{N_{pI}}{A_n}+\frac{(N_{pI}y_n-M_{G1k})y_n}{I_n}$\\[9pt])",
      R"(\indent$=\frac{156165.88}{  223407.}+\frac{(156165.88\times    338.0- 80.00\times10^6)\times  338.0}{   9.80\times10^9}=  -0.24N/mm^2$\\[9pt])",
      R"($=\frac{(1380.00- 131.98)\times  120.0\times  338.0-  26.36\times 1964.0\times   293.0}{   97992.39}=  361.7mm$\\[9pt])",
      R"($\sigma_0=\sigma_{con}-\sigma_l+\alpha_{Ep}\sigma_{pcf}=  1380.00-   131.98+  5.00\times   1.66=1256.33N/mm^2$\\[9pt])",
      R"($\epsilon_{fp0}=\sigma_0/E_f=  1256.33/  150000.= 0.00838$\\[9pt])",
  });
  EXPECT_EQ(book.find(R"((N_pe_{pn}-M_{G1k})y_n)"), std::string::npos);
  EXPECT_EQ(book.find(R"(\sigma_{p0})"), std::string::npos);
  expect_in_order(s.file(kResult), {" Ai= 0.210000 0.000000 0.011129 0.002278; An=  0.22341m^2"});
}

// Every symbol the existing beam's and the plate's lines substitute is
// stated before, under the name they use: the beam of RectangleWithinXiB
// (C30: alpha_1 = 1.00, f_t = 1.43; HRB400 f_y = f'_y = 360; a = 40, a' = 0;
// the plate's gamma_f = 1.25 and gamma_e = 1.00 indoors):
//   h0 = 600 - 40 = 560, h_fe = h = 600
//   x0 = 360 x (1256 - 0) / (1 x 14.3 x 250) = 126.5, the existing depth
TEST(Type522, EverySubstitutedSymbolIsStated) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::vector<std::string> book = lines_of(s.book("P522", 522));
  auto has = [&](const std::string& text) {
    for (const std::string& l : book)
      if (l.find(text) != std::string::npos) return true;
    return false;
  };
  for (const char* text : {R"(\hspace{4em}纤维板材料分项系数$\gamma_f= 1.25,\ \gamma_e= 1.00$\\)",
                           R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=360.N/mm^2,\ f^,_y=360.N/mm^2$\\)",
                           R"(\hspace{3.5em}抗拉强度$f_t=1.43N/mm^2$\\)",
                           R"(\hspace{2em}3、系数$\alpha_1=1.00,\ \epsilon_{cu}=0.0033$,\ $h_0=h-a= 600- 40= 560mm,\ h_{fe}=h= 600mm,\ a^,=  0mm$\\)",
                           R"($x_0=\frac{f_yA_s-f^,_yA^,_s}{\alpha_1f_cb}=\frac{ 360.\times(  1256.0-     0.0)}{1\times14.3\times 250}=  126.5mm$\\[9pt])"})
    EXPECT_TRUE(has(text)) << text;
}

// The crack and deflection lines substitute only what the book states
// before, under the name they use (the beam of RectangleWithinXiB, one
// plate layer): the cover c_s = 25 and the anchor's draw-in a_l = 2 (a is the
// bars' cover 40, l the span 6000) among the input; A_c = 250 x 600 = 150000;
// sigma_l1 = a_l / l_t x E_f = 2 / 5000 x 150000 = 60.0 (the stressing
// length l_t, not the span); the first-loss force N_pI = 120 x (1150 -
// 88.8) = 127350 N apart from the effective N_p; y_0 = y_n = 288.2 stated
// with its value; eps_i = 0; eps_fep,m1 = 0.00661 + 0.00669 = 0.01330 before
// omega divides by it; the depth x from the forces named a second pass of
// the depth the strains gave; sigma_s0 with M_G1k, y_0 and A_n as its
// numbers are; rho_te over 0.5bh; kappa_cr and gamma'_f under the names their
// lines state; the stiffness's ratio rho_sf and factor omega_B apart from the
// loss's rho and the block's omega; theta = 2.0 and alpha_cf = 1.00 (one layer) stated; the camber
// f_v = 1.00 x 995.0 x 120 x 6000^2 / (4 x 30000 x 4.97e9) x 288.2 =
// 2.077 mm with the plate's eccentricity y_0 (e is M_k / N_0 = 250e6 /
// 119400.3 = 2093.8 mm).
TEST(Type522, CrackAndDeflectionLinesStateWhatTheySubstitute) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  // (each text in this order, a line's whole or its start)
  auto in_order = [](const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const std::string& p : parts) {
      at = text.find(p, at);
      ASSERT_NE(at, std::string::npos) << "missing (in this order): " << p << "\nin:\n" << text;
      at += p.size();
    }
  };
  in_order(s.book("P522", 522), {
      R"(\>最外层受拉钢筋外边缘至受拉区底边的距离：\ $c_s= 25mm$\\)",
      R"(\>张拉端锚具变形和纤维带内缩值：\ $a_l=   2mm$\\)",
      R"(混凝土截面面积$A_c=bh= 250\times  600=  150000.mm^2$\\[9pt])",
      R"($\sigma_{l1}=\frac{a_l}{l_t}E_f=\frac{  2}{  5000}\times  150000.=   60.0MPa$\\[9pt])",
      R"($N_{pI}=A_f(\sigma_{con}-\sigma_{lI})=  120.0\times(1150.0- 88.8)=  127350.N$\\[9pt])",
      R"(即$y_0=y_n=  288.2mm$\\[9pt])",
      R"(将$\epsilon_i=0$代入GB50608-2020式(5.2.5)计算\\[9pt])",
      R"($\epsilon_{fep,m1}=\epsilon_{fe,m1}+\epsilon_{fp0}=0.00661+0.00669=  0.01330$\\[9pt])",
      R"(由截面力的平衡重新计算受压区高度$x$\\[9pt])",
      R"($\sigma_{s0}=\frac{M_{G1k}-N_0y_0}{I_0}y_{sn}-\frac{N_0}{A_n}=)",
      R"($\rho_{te}=\frac{A_s+A_fE_f/E_s}{0.5bh}=)",
      R"($\rho_{sf}=(A_s+A_f)/(bh_0)=)",
      R"(\omega_B=[1+0.21/(\alpha_{Es}\rho_{sf})](1+0.45\gamma^,_f)-0.7=)",
      R"(允许出现裂缝的构件$B_s=\frac{0.85E_cI_0}{\kappa_{cr}+(1-\kappa_{cr})\omega_B}=)",
      R"(采用荷载标准组合时受弯构件考虑荷载长期作用影响的刚度$B_l$,\ $\theta=2.0$\\[9pt])",
      R"(纤维板层数$n_f= 1$,\ 反拱系数$\alpha_{cf}=1.00$\\[9pt])",
      R"($f_v=\alpha_{cf}\frac{\sigma_{fp0}A_fl^2}{4E_cI_0}y_0=1.00\times\frac{  995.0\times  120.0\times 6000^2}{4\times   30000.\times     4.97\times10^9}\times  288.2= 2.0776mm$\\[9pt])",
  });
  // The plate and the moduli the file's crack lines substitute, stated.
  in_order(s.file(kResult), {" Af=  120.0mm^2, Ef=  150000.MPa, Es=  200000.MPa",
                                    " ρte=(As+Af×Ef/Es)/(0.5b×h)="});
}
