// Type 515 end to end: the check of a small-eccentricity rectangular column
// wrapped with fibre sheet (dialog 160, GB50608-2020 5.4). Each case enters
// the column, presses "确定", and compares the result file, the status line
// and key book lines with values worked out by hand; every book typesets.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "纤维加固小偏压柱.OUT";

// 400 x 500, a 40, lc 3000, C30 (fc 14.3, fck 20.1), HRB400 (fy 360,
// Es 200000, xi_b 0.518), As = A's 1000, CFS2500 (ffk 2500, Ef 210000) of
// 0.334 mm, rc 50, N 3000 kN; the rest is each case's.
const char* const kColumn =
    "set 1029 Z515\nset 1042 400\nset 1057 500\nset 1059 40\nset 1086 3000\nchoose 1035 14\n"
    "choose 1036 4\nset 1017 1000\nset 1089 50\nchoose 1037 1\nset 1019 0.334\nset 1007 3000\n";

Outcome calculate(Session& s, const std::string& change) {
  s.open(515).script(kColumn).script(change).calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z515", 515);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Faces built out into arcs, indoors, non-seismic. (Across the bending plane,
// GB50010-2010 6.2.17 with the confined concrete: l0/b = 7.5, phi 1.0,
// 0.9 x (15.081 x 200000 + 360 x 2000) = 3362.59 kN >= 3000.)
//   h0 = 460; Nb = 1.0 x 14.3 x 400 x 460 x 0.518 = 1362.96 kN < 3000: small eccentricity
//   x = [(3e6 - 360000) - 0.8/(0.518-0.8) x 360000] x 460 / [14.3 x 400 x 460 + 360000/0.282]
//     = 3661277 x 460 / 3907801 = 431.0
//   e = [14.3 x 400 x 431.0 x (460 - 215.5) + 360000 x 420] / 3e6 = 251.3; ei = 251.3 - 250 + 40 = 41.3
//   e0 = 41.3 - 20 = 21.3; Mu1 = 3e6 x 21.3 = 63.97 kN*m
//   l0/b = 3000/400 = 7.50; eps_ru,k = 0.5 x 2500/210000 = 0.005952; [l0/h] = 10.27
//   R = 0.5 sqrt(400^2 + 500^2) = 320.2 (the result line names the 0.5); beta_j = 210000 x 0.334/(20.1 x 320.2) = 10.90
//   eps_ru = 0.005952/1.4 = 0.004252
//   ks_sigma = (1.25 x 50/400 + 50/500 + 0.33)(400/500)^0.4 (1 + 2.5 sqrt(0.05)) = 0.836
//   fcc = 14.3 + 3.5 x 219.1 x (0.836 - 0.596) x 0.004252 = 15.08
//   ks_eps = (0.586)(500/400)^0.5 (1 + 1.5 x 0.05^0.03) = 1.554
//   eps_cc,u = 0.0033 + 0.6 x 1.554 x 10.90^0.8 x 0.004252^1.45 = 0.00560
//   alpha1 = 1.17 - 0.2 x 15.08/14.3 = 0.959; xi_b = 0.9/(1 + 360/(200000 x 0.00560)) = 0.681
//   N / (alpha1 fcc b h0) = 3e6 / (0.959 x 15.08 x 400 x 460) = 1.127 > xi_b: the
//   wrapped section stays in small eccentricity (the existing one: 1.140 > 0.518);
//   the lines say it is the xi of the large-eccentricity equations, which the
//   section's own depth then replaces (x/h0 = 440.16/460 = 0.957)
//   x = 440.2; e = 254.1; ei = 44.1; e0 = 24.1; Mu = 3e6 x 24.06 = 72.17 kN*m
TEST(Type515, ArcFaces) {
  Session s;
  Outcome r = calculate(s, "choose 1040 2\nchoose 1039 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult),
            " 碳纤维布高强型:CFS2500, 抗拉强度标准值Ffk=2500.MPa, Ef=210000.MPa\n"
            " 非抗震设计\n"
            " 轴向压力N=  3000.00kN\n"
            " 柱截面宽b=  400mm; 截面高h=  500mm\n"
            " Nb=  1362.0 kN\n"
            " 按大偏心受压算得ξ= 1.140>ξb= 0.518, 小偏心受压, 远侧钢筋应力按GB50010-2010式(6.2.8-3)\n"
            " x=  431.01mm; e=  251.32mm; e0=   21.32mm; Mu1=       63.97 kN-m\n"
            " 重新计算加固后柱受弯承载力\n"
            " 截面短边bmin= 400.mm, 长边bmax= 500.mm\n"
            " 柱长细比, Lo/bmin=  3000/  400.=  7.50\n"
            " εru,k=0.5Ffk/Ef=0.5× 2500./  210000.= 0.005952\n"
            " 允许的柱长细比, [Lo/bmin]=12.5-375×εru,k=12.5-375× 0.005952= 10.27\n"
            " L0/bmin≤[L0/bmin], 柱长细比≤允许的柱长细比, 可以用此法加固！\n"
            " 几何参数R=0.5√(B×B+H×H)=  320.2mm\n"
            " 约束刚度参数：Tf=0.334mm, Fck= 20.1MPa, βj=Ef×Tf/(Fck×R)=  210000.×0.334/( 20.1× 320.2)=   10.900\n"
            " γf=1.4, γe=1.0, εru=εru,k/(γf×γe)= 0.005952/(1.4×1.0)= 0.004252\n"
            " 应力截面形状系数：Ksσ=  0.836\n"
            " 复材约束混凝土的轴心抗压强度设计值\n"
            " Fcc=14.3+3.5×  210000.× 0.334×( 0.836-6.5/10.900)× 0.004252/ 320.2=15.081MPa\n"
            " Fcc≤1.75Fc, 满足GB50608-2020第5.4.4条要求。\n"
            " 应变截面形状系数：Ksε=  1.554\n"
            " 按大偏心受压算得ξ= 1.127>ξb= 0.681, 小偏心受压, 远侧钢筋应力按GB50010-2010式(6.2.8-3)\n"
            " x=  440.16mm; e=  254.06mm; e0=   24.06mm; Mu=       72.17 kN-m\n"
            " 垂直于弯矩作用平面按轴心受压验算, 取全部纵筋A\"s=2As=   2000.0mm^2, 原柱截面面积Ac0=b×h=  200000.mm^2, A=  200000.mm^2\n"
            " 垂直于弯矩作用平面: l0/b=  7.50; φ=1.0000; Nu⊥=0.9φ[Fcc×Ac0+Fy0×As0]=     3362.59kN\n"
            " Nu⊥=     3362.59kN≥N=     3000.00kN\n"
            " 柱加固前Mu0=    63.97; 加固后Mu=    72.17kN·m\n");
  EXPECT_EQ(r.statuses().back(), "柱加固前Mu0=    63.97; 加固后Mu=    72.17kN·m");
  expect_in_order(s.book("Z515", 515), {
      R"(\indent《纤维增强复合材料工程应用技术标准》GB50608-2020②\\)",
      R"(\>截面棱角处理方式：圆弧化\\)",
      // (each symbol stated before its formula substitutes it: xi_b of
      // GB50010-2010 (C30, 400 MPa bars) 0.518; the arcs' rise r_cs = 0.05;
      // E_s = 200000)
      R"(相对界限受压区高度$\xi_b=0.518$\\[9pt])",
      R"($N_b=\alpha_1f_cbh_0\xi_b+f_y(A^,_s-A_s)=1.00\times14.3\times 400\times 460\times0.518=     1362.03kN$\\[9pt])",
      R"($N>N_b$,\ 是小偏心受压。\\[9pt])",
      R"(\indent$=  251.3mm$\\[9pt])",
      R"($e_0=e_i-e_a=   41.3-   20.0=   21.3mm$\\[9pt])",
      // (the slenderness on the shorter side, b = 400 here, under its own
      // name: "l_0/h" substituted 400 for h = 500)
      R"(截面短边$b_{min}= 400.mm$,\ 长边$b_{max}= 500.mm$\\[9pt])",
      R"(柱长细比,\ $l_0/b_{min}=  3000/  400.=  7.50$\\[9pt])",
      R"(截面圆弧化的弧高与弦长之比$r_{cs}=0.05$\\[9pt])",
      R"($=(1.25\times\frac{ 50}{ 400.}+\frac{ 50}{ 500.}+0.33)(\frac{ 400.}{ 500.})^{0.4}(1+2.5\sqrt{0.05})=  0.836$\\[9pt])",
      R"($=(1.25\times\frac{ 50}{ 400.}+\frac{ 50}{ 500.}+0.33)(\frac{ 500.}{ 400.})^{0.5}(1+1.5\times0.05^{0.03})=  1.554$\\[9pt])",
      R"($\epsilon_{cc,u}=0.0033+0.6k_{s\epsilon }\beta_j^{0.8}\epsilon_{ru}^{1.45}=0.0033+0.6\times  1.554\times 10.900^{0.8}\times 0.004252^{1.45}=  0.00560$\\[9pt])",
      R"($\alpha_1=1.17-0.2\times f_{cc}/f_c=1.17-0.2\times15.081/ 14.3=0.959;\ \beta_1=0.9$\\[9pt])",
      R"(钢筋弹性模量$E_s=  200000.N/mm^2$\\[9pt])",
      R"($\xi_b=\frac{\beta_1}{1.0+\frac{f_y}{E_s\epsilon_{cc,u}}}=\frac{0.9}{1.0+\frac{ 360.}{  200000.\times0.00560}}= 0.681$\\[9pt])",
      R"($M_u=Ne_0=       3000.\times  0.02406=       72.17kN\bullet m$\\[9pt])",
      // across the bending plane the bars under the input block's names
      // (A_s = A'_s = 1000 a face, f_y 360): 0.9 x 1.0 x (15.081 x 200000
      // + 360 x 2000) = 0.9 x (3016200 + 720000) = 3362.58 kN (3362.59 of
      // fcc's unprinted digits)
      // (the check's A'_s, all the bars, held as taken, and A_c0 = 400 x 500
      // stated before it substitutes them)
      R"(垂直于弯矩作用平面按轴心受压验算,\ 取全部纵筋$A^,_s=2A_s=2\times   1000.0=   2000.0mm^2$\\[9pt])",
      R"(原柱截面面积$A_{c0}=bh= 400\times 500=  200000.mm^2$,\ 全截面$A=  200000.mm^2$\\[9pt])",
      R"($l_0/b=  7.50,\ \varphi=1.0000,\ N_{u\perp}=0.9\varphi[f_{cc}A_{c0}+f^,_yA_{s,tot}]$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Rounded corners, seismic, a sheet of 1.0 mm.
//   n = 3e6/(14.3 x 400 x 500) = 1.05 >= 0.15: gamma_RE = 0.8 (GB50011-2010
//   table 5.4.2); S <= R/gamma_RE (5.4.2): the section carries gamma_RE N and
//   gamma_RE M together, so the static calculation runs at 0.8 x 3000 = 2400 kN
//   and each moment it finds is divided by 0.8.
//   Existing: 2.4e6/(14.3 x 400 x 460) = 0.912 > 0.518: small eccentricity
//   x = [(2.4e6 - 360000) + 0.8/0.282 x 360000] x 460 / [14.3 x 400 x 460 + 360000/0.282]
//     = 3061277 x 460 / 3907801 = 360.35
//   e = [14.3 x 400 x 360.35 x (460 - 180.18) + 360000 x 420] / 2.4e6 = 303.32
//   e0 = 303.32 - 250 + 40 - 20 = 73.32; Mu1 = 2.4e6 x 73.32 = 175.98 kN*m; Mu1E = 175.98/0.8 = 219.97
//   beta_j = 210000 x 1.0/(20.1 x 320.2) = 32.63; ks_sigma = 0.586 x 0.8^0.4 = 0.536
//   fcc = 14.3 + 3.5 x 655.9 x (0.536 - 0.199) x 0.004252 = 17.59
//   ks_eps = 0.586 x 1.25^0.5 = 0.655; eps_cc,u = 0.0033 + 0.6 x 0.655 x 32.63^0.8 x 0.004252^1.45 = 0.00563
//   alpha1 = 1.17 - 0.2 x 17.59/14.3 = 0.924; xi_b = 0.9/(1 + 360/(200000 x 0.00563)) = 0.682
//   Wrapped: 2.4e6/(0.924 x 17.59 x 400 x 460) = 0.803 > 0.682: small eccentricity
//   x = [(2.4e6 - 360000) + 0.9/0.218 x 360000] x 460 / [0.924 x 17.59 x 400 x 460 + 360000/0.218] = 349.4
//   e = [0.924 x 17.59 x 400 x 349.4 x (460 - 174.7) + 360000 x 420] / 2.4e6 = 333.0
//   e0 = 103.0; Mu = 2.4e6 x 103.03 = 247.27 kN*m; MuE = 247.27/0.8 = 309.09
// The static run at N = 2400 kN gives the same Mu1 and Mu, undivided.
TEST(Type515, RoundedCornersSeismic) {
  Session s;
  Outcome r = calculate(s, "choose 1040 1\nset 1019 1.0\ncheck 1060 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计",
      " 抗震设计, n=N/(Fc×b×h)= 1.05≥0.15, γRE=0.80",
      " 抗震设计, 按γRE·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRE: 取N=γRE×N=0.8000×  3000.00=  2400.00kN",
      " 以上述作用按非抗震公式计算。",
      " x=  360.35mm; e=  303.32mm; e0=   73.32mm; Mu1=      175.98 kN-m",
      " 抗震设计, 按γRE·M≤Mu1(GB50011-2010 5.4.2): Mu1E=Mu1/γRE=   175.98/0.8000=   219.97kN·m",
      " 约束刚度参数：Tf=1.000mm, Fck= 20.1MPa, βj=Ef×Tf/(Fck×R)=  210000.×1.000/( 20.1× 320.2)=   32.633",
      " 应力截面形状系数：Ksσ=  0.536",
      " 应变截面形状系数：Ksε=  0.655",
      " x=  349.44mm; e=  333.03mm; e0=  103.03mm; Mu=      247.27 kN-m",
      " 抗震设计, 按γRE·M≤Mu(GB50011-2010 5.4.2): MuE=Mu/γRE=   247.27/0.8000=   309.09kN·m",
      " 柱加固前Mu0E=   219.97; 加固后MuE=   309.09kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "柱加固前Mu0E=   219.97; 加固后MuE=   309.09kN·m");
  expect_in_order(s.book("Z515", 515), {
      R"(\>截面棱角处理方式：倒角\\)",
      R"(抗震设计,\ $n=\frac{N}{f_cbh}=\frac{    3000000.}{14.3\times 400\times 500}= 1.05,\ \gamma_{RE}=0.8$\\[9pt])",
      R"(抗震设计,\ 按$\gamma_{RE}S\leq R$(GB50011-2010\ 5.4.2)轴力与弯矩同乘$\gamma_{RE}$:\ 取$N=\gamma_{RE}N=0.8000\times  3000.00=  2400.00kN$\\[9pt])",
      R"($e=\frac{\alpha_1f_cbx(h_0-0.5x)+f^,_yA^,_s(h_0-a^,_s)}{N}$\\[9pt])",
      R"($k_{s\sigma }=(1.25\frac{r_c}{b_{min}}+\frac{r_c}{b_{max}}+0.33)(\frac{b_{min}}{b_{max}})^{0.4}=(1.25\times\frac{ 50}{ 400.}+\frac{ 50}{ 500.}+0.33)(\frac{ 400.}{ 500.})^{0.4}=  0.536$\\[9pt])",
      R"($k_{s\epsilon }=(1.25\frac{r_c}{b_{min}}+\frac{r_c}{b_{max}}+0.33)(\frac{b_{max}}{b_{min}})^{0.5}=(1.25\times\frac{ 50}{ 400.}+\frac{ 50}{ 500.}+0.33)(\frac{ 500.}{ 400.})^{0.5}=  0.655$\\[9pt])",
      R"($M_u=Ne_0=       2400.\times  0.1030=      247.27kN\bullet m$\\[9pt])",
      R"(抗震设计,\ 按$\gamma_{RE}M\leq M_u$(GB50011-2010\ 5.4.2):\ $M_{uE}=M_u/\gamma_{RE}=   247.27/0.8000=   309.09kN\bullet m$\\[9pt])",
      R"(柱加固前$M_{u1E}=   219.97$加固后$M_{uE}=   309.09kN\bullet m$\\[9pt])",
  });
  expect_typesets(s);

  Session st;
  Outcome r0 = calculate(st, "choose 1040 1\nset 1019 1.0\nset 1007 2400\n");
  ASSERT_EQ(r0.status, 0) << r0.trace;
  EXPECT_EQ(r0.statuses().back(), "柱加固前Mu0=   175.98; 加固后Mu=   247.27kN·m");
}

// N 3500 kN: e = 215.4, ei = 215.4 - 250 + 40 = 5.4 lies between 0 and ea = 20:
// N acts as if axial, e0 = 0 and no moment (not a negative one); the wrapped
// column likewise (ei = 7.2). Across the bending plane the wrapped column
// carries 0.9 x (15.081 x 200000 + 360 x 2000) = 3362.59 kN < 3500
// (GB50010-2010 6.2.17): the summary says it does not hold.
TEST(Type515, EccentricityBelowTheAccidentalOne) {
  Session s;
  Outcome r = calculate(s, "choose 1040 2\nset 1007 3500\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x=  489.89mm; e=  215.38mm; e0=    0.00mm; Mu1=        0.00 kN-m",
      " x=  493.58mm; e=  217.16mm; e0=    0.00mm; Mu=        0.00 kN-m",
  });
  EXPECT_EQ(r.statuses().back(), "柱加固前Mu0=     0.00; 加固后Mu=     0.00kN·m, 加固后Nu⊥<N, 不满足要求！");
  expect_in_order(s.book("Z515", 515), {
      R"($e_i=e-h/2+a_s=  215.4- 500/2+ 40=    5.4mm$\\[9pt])",
      R"(偏心距再减去$e_a=  20.0mm$,\ 建议按轴压计算,\ 取$e_0=0$\\[9pt])",
      R"($M_{u1}=Ne_0=    3500000.\times   0.0=              0.=        0.00kN\bullet m$\\[9pt])",
  });
  expect_typesets(s);
}

// The glass sheet GFS1500 (ffk 1500, Ef 75000) takes the environment factor
// gamma_e of GB50608-2020 that every fibre type of the program takes (the
// bonded sheets' table): glass 1.25 indoors, 1.4 outdoors; carbon 1.0 and
// 1.1. The book gives the product's own ffk = 1500 MPa. 400 x 500, a 40,
// lc 2800, C30, HRB400 As = A's = 1256, rc 50, arc faces, tf 0.9, N 3000 kN.
//   Existing: x = 416.1, e = 263.2, e0 = 33.2 mm, Mu0 = 99.58 kN*m
//   eps_ru,k = 0.7 x 1500/75000 = 0.0140; beta_j = 75000 x 0.9/(20.1 x 320.2) = 10.489
//   indoors: eps_ru = 0.0140/(1.4 x 1.25) = 0.00800 (0.00909 with 1.1)
//     fcc = 14.3 + 3.5 x (75000 x 0.9/320.2) x (0.836 - 6.5/10.489) x 0.00800 = 15.58
//     eps_cc,u = 0.0033 + 0.6 x 1.554 x 10.489^0.8 x 0.00800^1.45 = 0.00887
//     alpha1 = 1.17 - 0.2 x 15.58/14.3 = 0.952; xi_b = 0.9/(1 + 360/(200000 x 0.00887)) = 0.748
//     x = [(3.0e6 - 452160) - 0.9 x 452160/(0.748 - 0.9)] x 460 /
//         [0.952 x 15.58 x 400 x 460 - 452160/(0.748 - 0.9)] = 421.4
//     e = [0.952 x 15.58 x 400 x 421.4 x (460 - 210.7) + 452160 x 420]/3.0e6 = 271.0
//     e0 = 271.0 - 250 + 40 - 20 = 41.0; Mu = 3000 x 0.0410 = 123.1 kN*m (128.02 with 1.1)
//   outdoors: eps_ru = 0.0140/(1.4 x 1.4) = 0.007143, fcc = 15.44, Mu = 119.30 kN*m
TEST(Type515, GlassTakesTheEnvironmentFactorOfEveryFibreType) {
  const char* const kGlass =
      "set 1086 2800\nset 1017 1256\nchoose 1037 5\nset 1019 0.9\nchoose 1040 2\n";
  struct Exposure {
    const char* choose, *strain, *fcc, *moment, *status;
  };
  for (const Exposure& e :
       {Exposure{"choose 1039 1\n", " γf=1.4, γe=1.25, εru=εru,k/(γf×γe)= 0.014000/(1.4×1.25)= 0.008000",
                 " Fcc=14.3+3.5×   75000.× 0.900×( 0.836-6.5/10.489)× 0.008000/ 320.2=15.5766MPa",
                 " x=  421.40mm; e=  271.05mm; e0=   41.05mm; Mu=      123.14 kN-m",
                 "柱加固前Mu0=    99.58; 加固后Mu=   123.14kN·m"},
        Exposure{"choose 1039 2\n", " γf=1.4, γe=1.4, εru=εru,k/(γf×γe)= 0.014000/(1.4×1.4)= 0.007143",
                 " Fcc=14.3+3.5×   75000.× 0.900×( 0.836-6.5/10.489)× 0.007143/ 320.2=15.4398MPa",
                 " x=  423.15mm; e=  269.77mm; e0=   39.77mm; Mu=      119.30 kN-m",
                 "柱加固前Mu0=    99.58; 加固后Mu=   119.30kN·m"}}) {
    Session s;
    Outcome r = calculate(s, std::string(kGlass) + e.choose);
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.file(kResult), {
        " 玻璃纤维布:GFS1500, 抗拉强度标准值Ffk=1500.MPa, Ef= 75000.MPa",
        " x=  416.13mm; e=  263.19mm; e0=   33.19mm; Mu1=       99.58 kN-m",
        " εru,k=0.7Ffk/Ef=0.7× 1500./   75000.= 0.014000",
        e.strain,
        e.fcc,
        e.moment,
    });
    EXPECT_EQ(r.statuses().back(), e.status);
    expect_in_order(s.book("Z515", 515), {
        R"(\hspace{4em}\=\ 玻璃纤维布:GFS1500,\ 抗拉强度标准值$f_{fk}=1500.MPa$\\)",
        R"($\epsilon_{ru,k}=0.7f_{fk}/E_f=0.7\times 1500./   75000.= 0.014000$\\[9pt])",
    });
    expect_typesets(s);
  }
}

namespace {

struct Case {
  const char* name;
  const char* change;
  const char* result;  // a line of the result file
  const char* status;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Type515Ends : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Type515Ends, ResultAndStatus) {
  const Case& c = GetParam();
  Session s;
  Outcome r = calculate(s, c.change);
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find(std::string(c.result) + "\n"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), c.status);
  expect_typesets(s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type515Ends,
    ::testing::Values(
        // N 1300 kN <= Nb = 1362.03 kN.
        Case{"LargeEccentricity", "set 1007 1300\n", " N≤Nb, 原柱是大偏心受压，不能用此法加固。",
             "N≤Nb, 原柱是大偏心受压，不能用此法加固。"},
        // lc 4200: 4200/400 = 10.50 > 10.27.
        Case{"TooSlender", "set 1086 4200\n", " L0/bmin＞[L0/bmin], 柱长细比＞允许的柱长细比, 不能用此法加固！",
             "柱长细比＞允许的柱长细比, 不能用此法加固！"},
        // Rounded corners outdoors: ks_sigma = 0.536 < 6.5/beta_j = 0.596, eps_ru = 0.005952/(1.4 x 1.1)
        // = 0.003865; fcc = 14.3 + 3.5 x 219.1 x (0.536 - 0.596) x 0.003865 = 14.12 < fc: the wrap
        // gives nothing.
        Case{"WeakWrap", "choose 1040 1\nchoose 1039 2\n", " Fcc＜Fc, 纤维约束太弱，没有效果。",
             "Fcc＜Fc, 纤维约束太弱，没有效果。"}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// N = 4500 kN, above what the column carries at any eccentricity, before and
// after wrapping (faces built out into arcs, as the first case):
//   N0 = 14.3 x 400 x 500 + 360 x (1000 + 1000) = 2860000 + 720000 = 3580.00 kN;
//   wrapped: alpha1 = 1.17 - 0.2 x 15.08/14.3 = 0.9591, alpha1 fcc = 14.463,
//   N0 = 14.463 x 200000 + 720000 = 3612.6 kN (3612.77 with fcc unrounded) < 4500.
// The small-eccentricity equations would put x beyond h and read a
// reverse-bending eccentricity as a moment capacity; neither section has one.
// Nor does the wrapped column carry it across the bending plane (3362.59 kN,
// as the first case): the summary says so.
TEST(Type515, ForceAboveTheSquashLoadCarriesNoMoment) {
  Session s;
  Outcome r = calculate(s, "choose 1040 2\nchoose 1039 1\nset 1007 4500\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kResult);
  expect_in_order(out, {
      " N>N0=α1×Fc×b×h+F\"y×(As+A\"s)=     3580.00kN, 截面不能承受此轴力, Mu1=0",
      " N>N0=α1×Fcc×b×h+F\"y×(As+A\"s)=     3612.77kN, 截面不能承受此轴力, Mu=0",
      " 柱加固前Mu0=     0.00; 加固后Mu=     0.00kN·m",
  });
  EXPECT_EQ(out.find("反向"), std::string::npos) << out;
  EXPECT_EQ(r.statuses().back(), "柱加固前Mu0=     0.00; 加固后Mu=     0.00kN·m, 加固后Nu⊥<N, 不满足要求！");
  expect_in_order(s.book("Z515", 515), {
      R"($N>N_0=\alpha_1f_cbh+f^,_y(A_s+A^,_s)=     3580.00kN$,\ 截面不能承受此轴力,\ 取$M_{u1}=0$\\[9pt])",
  });
  expect_typesets(s);
}

// The strengthened column is named as the second pass it is (alpha_1, xi_b,
// x, e and e0 worked out again with the confined concrete), after the
// coefficients state alpha_1 = 1.00 (C30), f'_y = 360 and a_s = a'_s = 40 of
// the existing section: the column of ArcFaces, whose existing section gives
// x = 431.01, the strengthened 440.16 (alpha_1 = 1.17 - 0.2 x 15.081 / 14.3 =
// 0.959).
TEST(Type515, StrengthenedColumnIsASecondPass) {
  Session s;
  Outcome r = calculate(s, "choose 1040 2\nchoose 1039 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x=  431.01mm; e=  251.32mm; e0=   21.32mm; Mu1=       63.97 kN-m",
      " 重新计算加固后柱受弯承载力",
      " x=  440.16mm; e=  254.06mm; e0=   24.06mm; Mu=       72.17 kN-m",
  });
  expect_in_order(s.book("Z515", 515), {
      R"(\hspace{2em}2、纵筋抗拉、抗压强度设计值$f_{y}=360.N/mm^2,\ f^,_y=360.N/mm^2$\\)",
      R"(\hspace{2em}3、系数$\alpha_1=1.00$,\ $a_s= 40mm,\ a^,_s= 40mm$\\)",
      R"(重新计算加固后柱受弯承载力\\[9pt])",
      R"($\alpha_1=1.17-0.2\times f_{cc}/f_c=1.17-0.2\times15.081/ 14.3=0.959;\ \beta_1=0.9$\\[9pt])",
  });
}

// Grade-500 bars: one value a bar, fy = 435 in tension and f'y = 400 in
// compression (GB50010-2010 4.2.3), in the eccentric lines as across the
// bending plane (where 400 was taken while f'y was stated 435; the eccentric
// lines took 435 for both). The first case's column with HRB500
// (xi_b 0.482, 0.48217 unrounded):
//   Nb = 14.3 x 400 x 460 x 0.48217 + 400 x 1000 - 435 x 1000 = 1268738 - 35000 = 1233.74 kN
//   xi = (3e6 + 35000)/(14.3 x 400 x 460) = 1.153 > xi_b
//   x = [(3e6 - 400000) + 0.8/0.31783 x 435000] x 460/[2631200 + 435000/0.31783]
//     = 3694930 x 460/3999857 = 424.9
//   e = [14.3 x 400 x 424.93 x (460 - 212.47) + 400 x 1000 x 420]/3e6 = 256.55
//   e0 = 256.55 - 250 + 40 - 20 = 26.55; Mu1 = 3e6 x 26.55 = 79.66 kN*m
//   (at 435 for both: x 420.9, e 261.2, Mu1 93.5 kN*m)
//   across: 0.9 x 1.0 x (15.081 x 200000 + 400 x 2000) = 3434.59 kN
TEST(Type515, GradeFiveHundredBarsTakeFyInTensionAndFpyInCompression) {
  Session s;
  Outcome r = calculate(s, "choose 1040 2\nchoose 1039 1\nchoose 1036 5\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z515", 515);
  expect_in_order(book, {
      R"(\hspace{2em}2、纵筋抗拉强度设计值$f_{y}=435.N/mm^2$,\ 按GB50010-2010第4.2.3条抗压强度设计值$f^,_y=400.N/mm^2$\\)",
      R"($N_b=\alpha_1f_cbh_0\xi_b+f^,_yA^,_s-f_yA_s=1.00\times14.3\times 400\times 460\times0.482+400.\times 1000.0-435.\times 1000.0=     1233.74kN$\\[9pt])",
      R"(按大偏心受压算得$\xi= 1.153>\xi_b= 0.482$,\ 小偏心受压,\ 远侧钢筋应力按GB50010-2010式(6.2.8-3)\\[9pt])",
      R"(\indent$=(\frac{   3000000.0-400.\times 1000.0-\frac{0.8}{0.482-0.8}\times435.\times 1000.0}{1.00\times14.3\times 400\times 460-\frac{1}{0.482-0.8}\times435.\times 1000.0})\times 460=  424.9mm$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " x=  424.93mm; e=  256.55mm; e0=   26.55mm; Mu1=       79.66 kN-m",
      " 垂直于弯矩作用平面: l0/b=  7.50; φ=1.0000; Nu⊥=0.9φ[Fcc×Ac0+Fy0×As0]=     3434.59kN",
  });
  int checked = 0;
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) ADD_FAILURE() << f.what << " | " << f.line;
  for (const auto& f : qov::e2e::book_name_faults(book, checked)) ADD_FAILURE() << f.what << " | " << f.line;
  expect_typesets(s);
}

// A section whose side b is the longer (b 500, h 400): the shape factors
// take the shorter side and the longer under names of their own, b_min and
// b_max, not b and h with each other's values:
//   ks_sigma = (1.25 x 50/400 + 50/500 + 0.33)(400/500)^0.4 (1 + 2.5 sqrt 0.05) = 0.836
TEST(Type515, ShapeFactorsNameTheShorterAndTheLongerSide) {
  Session s;
  Outcome r = calculate(s, "choose 1040 2\nchoose 1039 1\nset 1042 500\nset 1057 400\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("Z515", 515);
  expect_in_order(book, {
      R"(截面短边$b_{min}= 400.mm$,\ 长边$b_{max}= 500.mm$\\[9pt])",
      R"($=(1.25\times\frac{ 50}{ 400.}+\frac{ 50}{ 500.}+0.33)(\frac{ 400.}{ 500.})^{0.4}(1+2.5\sqrt{0.05})=  0.836$\\[9pt])",
  });
  int checked = 0;
  for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) ADD_FAILURE() << f.what << " | " << f.line;
  expect_typesets(s);
}

// A 400 x 500 column rounded to rc 201 > 400 / 2: no section to round (the
// shape factors take rc against the shorter side); 515 stops after its
// input, where rc = 200 still checks.
TEST(Type515, CornerRadiusPastHalfTheSideIsStopped) {
  Session s;
  Outcome r = calculate(s, "set 1089 201\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find("错误！倒角半径r=201mm大于截面短边的一半，无法计算！"), std::string::npos) << result;
  EXPECT_EQ(result.find("几何参数R"), std::string::npos) << result;
  Session ok;
  r = calculate(ok, "set 1089 200\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(ok.file(kResult).find("倒角半径r="), std::string::npos) << ok.file(kResult);
}
