// Type 605 end to end: the mid-span deflection of a simply supported beam
// strengthened with a wire-rope mesh in polymer mortar (GB50367-2013 13.2.8)
// through dialog 111. Values worked out by hand; books typeset.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Beam {
  int b = 200, h = 500, bf = 0, hf = 0, a = 40, ap = 0, t = 25, l0 = 6000;
  int concrete = 14, bars = 4, grade = 2, modulus = 2, diameter = 1;  // C30, HRB400, 1050, 120000, 3.0
  int soffit = 10, side = 0, spacing = 0;
  double As = 942, Asp = 0, M0k = 40, Mq = 80;
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(605);
  s.set(1029, "L605").set(1121, x.b).set(1122, x.h).set(1059, x.bf).set(1123, x.hf);
  s.set(1042, x.a).set(1057, x.ap).set(1120, x.t).set(1086, x.l0);
  s.choose(1035, x.concrete).choose(1036, x.bars).choose(1037, x.grade).choose(1039, x.modulus);
  s.choose(1054, x.diameter).set(1089, x.soffit).set(1090, x.side).set(1119, x.spacing);
  s.set(1007, x.As).set(1015, x.Asp).set(1019, x.M0k).set(1021, x.Mq);
  s.press(1113);
  return s.run();
}

const char* const kResult = "PSCM加固梁的挠度.OUT";

void expect_typesets(const Session& s) {
  auto tex = s.typeset("L605", 605);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// A rectangular beam 200 x 500, a 40, As0 942 (HRB400, Es 2.0e5), C30 (ftk
// 2.01, Ec 3.0e4), l0 6000, M0k 40, Mq 80; 10 wires of 3.0 mm (A1 3.94)
// under the soffit in 25 mm of mortar, Erw 1.2e5, frw 1050.
//   Before: h0 460, rho 942/92000 = 0.01024, rho_te 942/50000 = 0.01884,
//   sigma 40e6/(0.87 x 460 x 942) = 106.10, psi 1.1 - 1.3065/1.9990 = 0.4464,
//   D = 0.5134 + 0.2 + 6 x 6.667 x 0.01024 = 1.1230, Bs0 = 2e5 x 942 x 460^2
//   / 1.1230 = 35.50e12, theta 2.0, Bl0 17.75e12,
//   f1 = 5 x 40e6 x 6000^2 / (48 x 17.75e12) = 8.451, l0/f1 = 710.0.
//   After: Arw 39.4 mm2, As = 942 + 0.6 x 39.4 = 965.6; y (mm) = (65 x 360 x 942 +
//   12.5 x 1050 x 39.4) / (339120 + 41370) = 59.3, h'0 = 525 - 59.3 = 465.7;
//   rho1 = 965.6/(200 x 465.7) = 0.0104, rho_te = 965.6/52500 = 0.0183931 (rho_te and sigma to six digits in psi),
//   sigma = 80e6/(0.87 x 465.7 x 965.6) = 204.476, psi = 1.1 - 1.3065/3.761 =
//   0.7526, D = 0.8655 + 0.2 + 0.4147 = 1.4802, Bs = 2e5 x 965.6 x 465.7^2 /
//   1.4802 = 28.30e12, Bl = 14.15e12, f2 = 5 x 40e6 x 6000^2 / (48 x
//   14.149e12) = 10.602; f = 19.052.
// The lines name what they hold: b is the web's 200 every formula takes
// (not b + 2t = 250), the existing beam's moment is M0k = 40 (Mq is 80),
// and the centroid y prints its numbers: (65 x 360 x 942.0 + 25 x 1050 x
// 39.40/2 + 0)/(360 x 942.0 + 1050 x 39.40) = (22042800 + 517125)/380490
// = 59.29, h0 = 500 + 25 - 59.3 = 465.7.
TEST(Type605, RectangularBeamWithSoffitMesh) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " PSCM加固梁的挠度计算",
      " 钢丝绳网钢丝强度1050.MPa",
      " 非抗震设计",
      " b= 200.; h= 500; a=40; h0= 460.; t= 25mm",
      " As=  942.0, A\"s=     0.0mm^2",
      " M0k=   40.00kN·m; σsq=   106.10MPa; ψ=   0.4464",
      " 短期刚度Bs= 0.3550E+14N·mm^2",
      // (the ratio with the ratios it divides: 0 / 0.01024)
      " ρ\"/ρ=0.0000/0.01024= 0.000 θ=2.000",
      " 长期刚度Bl=(短期刚度/θ)=   17.750×10^12N·mm^2",
      " 加固前简支梁跨中挠度f1=5M0k×Lo×Lo/(48B)=    8.451mm; Fmax=Lo/    710.0",
      " ρte=As/[0.5b(h+t)]=  965.6/[0.5× 200× 525]= 0.0183931",
      " σsq=Mq/(0.87h0×As)=   80.00×10^6/(0.87× 465.7×  965.6)=204.5N/mm^2",
      " ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×2.01/(0.0183931×204.476)=   0.7526",
      " 矩形截面,受压翼缘截面面积与腹板有效面积的比值γ\"f=0",
      " Es= 200000.MPa; Ftk=2.01MPa; ψ=0.753; αcr=1.90",
      " 短期刚度分母=     1.4802",
      " 短期刚度Bs= 0.2830E+14N·mm^2",
      " 长期刚度Bl=Bs/θ=     14.149×10^12N·mm^2",
      " 加固后简支梁跨中挠度f2=5(Mq-Mok)×Lo×Lo/(48B)=   10.602mm",
      " 总挠度f=f1+f2=    8.451+   10.602=   19.052mm",
  });
  EXPECT_EQ(r.statuses().back(), "总挠度Fmax=19.052mm");
  expect_in_order(s.book("L605", 605), {
      R"({钢丝绳网片-聚合物砂浆加固(PSCM)梁的挠度计算                           }\\)",
      R"(\>钢丝绳网钢丝强度1050.MPa\\)",
      R"(\>加固用纵筋根数：梁底10根；\ 单梁侧 0根\\)",
      R"($f_1=\frac{5M_{0k}l^2_0}{48B_l}=\frac{5\times  40.00\times10^6\times 6000.^2}{48\times      17.750\times10^{12}}=       8.451mm;\ f_{max}=l_0/    710.0$\\[9pt])",
      R"(梁底$A_{rw0}= 10\times  3.94=    39.4mm^2,\ )",
      R"($梁侧$A_{rw1}=  0\times  3.94=     0.0mm^2$\\[9pt])",
      R"(新增纵向受拉钢丝绳网片截面面积$A_{rw}=A_{rw0}+A_{rw1}=    39.4mm^2$\\[9pt])",
      R"(钢筋重心至梁底距离$y=\frac{(a+t)f_yA_{s0}+tf_{rw}A_{rw0}/2+[t+(m+1)s]f_{rw}A_{rw1}/2}{f_yA_{s0}+f_{rw}A_{rw}}$\\[9pt])",
      R"(\indent$=\frac{  65\times360.\times  942.0+ 25\times1050.\times   39.40/2+( 25+  1\times  0)\times1050.\times    0.00/2}{360.\times  942.0+1050.\times   39.40}=   59.3mm$\\[9pt])",
      R"(加固截面有效高度$h_0=h+t-y= 500+ 25-   59.3=   465.7mm$\\[9pt])",
      R"(总挠度$f=f_1+f_2=    8.451+   10.602=   19.052mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// A T beam 250 x 600, b'f 600, h'f 100, a 45, a' 35, As0 1520, A's0 402
// (HRB335), C25 (ftk 1.78, Ec 2.8e4), l0 7200, M0k 0, Mq 150; 12 wires of
// 4.0 mm (A1 7.45) under the soffit and 3 a side at 60, t 30, Erw 1.3e5,
// frw 1670.
//   Before, without M0k: sigma 0, no tension in the bars, and the stiffness
//   takes psi = 1.0 (GB50010-2010 7.2.3: 0.2 would make the beam stiffer);
//   gamma'f = 100 x 350/(250 x 555) = 0.252, D = 1.15 + 0.2 + 6 x 7.143 x
//   0.01095/1.882 = 1.35 + 0.2494 = 1.5994 (0.6794 with psi 0.2), Bs0 = 2e5 x
//   1520 x 555^2 / 1.5994 = 93.640e12/1.5994 = 58.55e12; theta0 = 1.6 + 0.4
//   (1 - 0.0029/0.01095) = 1.894, Bl0 = 30.91e12; f1 = 0 (no l0/f1).
//   After: Arw0 89.4, Arw1 44.7, As = 1520 + 0.65 x 134.1 = 1607.2; y =
//   (75 x 300 x 1520 + 15 x 1670 x 89.4 + (15 + 2 x 60) x 1670 x 44.7) /
//   (456000 + 1670 x 134.1) = 68.4, h'0 = 561.6; rho1 = 0.01145, rho_te =
//   1607.2/78750 = 0.0204084; sigma = 150e6/(0.87 x 561.6 x 1607.2) = 191.027,
//   psi = 1.1 - 1.157/3.899 = 0.8032; b'f 600 >= b + 2t = 310: gamma'f =
//   100 x 350/(250 x 561.6) = 0.249; D = 0.9237 + 0.2 + 0.4906/1.8725 = 1.3857,
//   Bs = 2e5 x 1607.2 x 561.6^2 / 1.3857 = 73.16e12; theta1 = 1.6 + 0.4 (1 -
//   0.0029/0.01145) = 1.899, Bl = 38.53e12; f2 = 5 x 150e6 x 7200^2 / (48 x
//   38.529e12) = 21.023 = f.
TEST(Type605, TBeamWithSideMeshAndNoMomentBefore) {
  Beam x;
  x.b = 250, x.h = 600, x.bf = 600, x.hf = 100, x.a = 45, x.ap = 35, x.t = 30, x.l0 = 7200;
  x.concrete = 13, x.bars = 3, x.grade = 5, x.modulus = 3, x.diameter = 4;
  x.soffit = 12, x.side = 3, x.spacing = 60, x.As = 1520, x.Asp = 402, x.M0k = 0, x.Mq = 150;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 钢丝绳网钢丝强度1670.MPa",
      " b= 250.; h= 600; a=45; h0= 555.; t= 30mm",
      " As= 1520.0, A\"s=   402.0mm^2",
      " M0k=    0.00kN·m; σsq=     0.00MPa; ψ=   1.0000",
      " 有受压翼缘截面γ\"f=  0.252",
      " 短期刚度分母=     1.5994",
      " 短期刚度Bs= 0.5855E+14N·mm^2",
      " ρ\"/ρ=0.002897/0.01095= 0.264 θ=1.894",
      " 加固前简支梁跨中挠度f1=5M0k×Lo×Lo/(48B)=    0.000mm",
      " ψ=1.1-0.65Ftk/(ρte×σsq)=1.1-0.65×1.78/(0.0204084×191.027)=   0.8032",
      " 有受压翼缘截面γ\"f=  0.249",
      " 短期刚度分母=     1.3857",
      // (the strengthened section's: 0.0029 / 0.01145 = 0.253)
      " ρ\"/ρ=0.002897/0.01145= 0.253 θ=1.899",
      " 长期刚度Bl=Bs/θ=     38.529×10^12N·mm^2",
      " 总挠度f=f1+f2=    0.000+   21.023=   21.023mm",
  });
  EXPECT_EQ(r.statuses().back(), "总挠度Fmax=21.023mm");
  const std::string book = s.book("L605", 605);
  expect_in_order(book, {
      R"($\sigma_{sq}\leq0$,\ 受拉钢筋未受拉,\ 刚度计算取$\psi=1.0$\\[9pt])",
      R"($f_1=\frac{5M_{0k}l^2_0}{48B_l}=\frac{5\times   0.00\times10^6\times 7200.^2}{48\times      30.909\times10^{12}}=       0.000mm$\\[9pt])",
      R"($梁侧$A_{rw1}=  6\times  7.45=    44.7mm^2$\\[9pt])",
      R"($\gamma^,_f=\frac{h^,_f(b^,_f-b)}{bh_0}=\frac{ 100\times( 600- 250)}{ 250\times 561.6}=0.249$\\[9pt])",
      R"($B_s=\frac{200000.\times1607.2\times 561.6^2}{1.15\times0.803+0.2+\frac{6\times7.14\times0.0114}{1+3.5\times0.249}}=      73.157\times10^{12}N\bullet mm^2$\\[9pt])",
  });
  EXPECT_EQ(book.find("f_{max}"), std::string::npos);
  expect_typesets(s);
}

// More compression bars than tension bars: theta is held at 1.6 (GB50010
// 7.2.5) rather than fall below it (0 at rho'/rho = 5 would divide).
//   As0 300, A's0 1600 on 200 x 500, a 40: rho'/rho = 5.333, theta by the
//   formula 1.6 + 0.4 (1 - 5.333) = -0.133, taken 1.6.
//   Before strengthening rho_te = 300/50000 = 0.0060 < 0.01 is raised to 0.01
//   (GB50010-2010 7.1.2) as after it: sigma_sq = 40e6/(0.87 x 460 x 300) =
//   333.17, psi = 1.1 - 1.3065/3.3317 = 0.7079, D = 0.8141 + 0.2 + 6 x
//   6.667 x 0.00326 = 1.1445, Bs0 = 2e5 x 300 x 460^2/1.1445 = 11.09e12,
//   Bl0 = 11.09e12/1.6 = 6.933e12, f1 = 5 x 40e6 x 6000^2/(48 x 6.933e12) =
//   21.635 mm (15.951 with rho_te = 0.0060); f = 21.635 + 22.236 = 43.870 mm.
TEST(Type605, CompressionBarsAboveTensionBarsHoldThetaAt16) {
  Beam x;
  x.ap = 35, x.As = 300, x.Asp = 1600;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 纵筋配筋率ρ= 0.00326; ρ\"= 0.01739; ρte= 0.00600",
      " ρte<0.01, 取ρte=0.01",
      " M0k=   40.00kN·m; σsq=   333.17MPa; ψ=   0.7079",
      // (0.01739 / 0.00326 = 5.333)
      " ρ\"/ρ=0.01739/0.003261= 5.333 θ=-.133",
      " ρ\">ρ, 取 θ=1.6",
      " 加固前简支梁跨中挠度f1=5M0k×Lo×Lo/(48B)=   21.635mm; Fmax=Lo/    277.3",
      " 总挠度f=f1+f2=   21.635+   22.236=   43.870mm",
  });
  expect_in_order(s.book("L605", 605), {R"($\rho^,>\rho$,\ 取$\theta=1.6$\\[9pt])"});
  EXPECT_EQ(r.statuses().back().find("总挠度Fmax="), 0u) << r.statuses().back();
  expect_typesets(s);
}

// Tension bars at the top face (a = h) leave no effective depth: the input
// is refused at "计算" rather than divided by h0 = 0.
TEST(Type605, BarsAtTheTopAreRefused) {
  Beam x;
  x.h = 90, x.a = 90;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "a或a'过大，截面有效高度h0不能小于等于0 ！");
  EXPECT_EQ(r.statuses().back(), "输入数据有误，或超出软件能力！");
}

// The T beam above: every quantity the stiffness formulas substitute is
// stated before them under the formula's name, and the strengthened
// section's stiffness is said to be worked anew (its rho, rho_te, sigma_sq,
// psi, gamma'_f, Bs, theta and Bl by the same clauses):
//   fy = 300 (HRB335), frw = 1670; m = 3 a side at s = 60 mm;
//   h0 = 600 - 45 = 555; rho' = 402/(250 x 555) = 0.00290;
//   Ec = 28000, alpha_E = 200000/28000 = 7.14; the existing bars
//   As0 = 1520.0 mm2; y = 68.4 mm; As = 1607.2 mm2, h0 = 600 + 30 - 68.4
//   = 561.6 mm after strengthening; rho_te = 1607.2/(0.5 x 250 x (600 + 30)).
TEST(Type605, StatesWhatItsStiffnessFormulasSubstitute) {
  Beam x;
  x.b = 250, x.h = 600, x.bf = 600, x.hf = 100, x.a = 45, x.ap = 35, x.t = 30, x.l0 = 7200;
  x.concrete = 13, x.bars = 3, x.grade = 5, x.modulus = 3, x.diameter = 4;
  x.soffit = 12, x.side = 3, x.spacing = 60, x.As = 1520, x.Asp = 402, x.M0k = 0, x.Mq = 150;
  Session s;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L605", 605), {
      R"(\hspace{2em}5、原纵筋抗拉强度$f_y=300.N/mm^2$,\ 钢丝绳抗拉强度$f_{rw}=1670.N/mm^2$\\)",
      R"(\hspace{2em}6、梁侧每侧钢丝绳根数$m=  3$,\ 间距$s= 60mm$\\)",
      R"($h_0=h-a= 600- 45= 555mm$\\[9pt])",
      R"(受压钢筋配筋率$\rho^,=\frac{A^,_s}{bh_0}=\frac{  402.0}{ 250\times 555}=0.00290$\\[9pt])",
      R"($\sigma_{sq}=\frac{M_{0k}}{0.87h_0A_s}=\frac{    0.00\times10^6}{0.87\times 555\times 1520.0}=   0.0N/mm^2$\\[9pt])",
      R"($E_c= 28000.N/mm^2$,\ $\alpha_E=\frac{E_s}{E_c}=\frac{200000.}{ 28000.}=7.14$\\[9pt])",
      R"(4、按加固后截面重新计算梁刚度和跨中挠度\\[9pt])",
      R"(原纵筋截面积$A_{s0}= 1520.0mm^2$\\[9pt])",
      R"($A_s=A_{s0}+\frac{E_{rw}}{E_s}A_{rw}= 1520.0+\frac{  130000.}{  200000.}\times  134.1= 1607.2mm^2$\\[9pt])",
      R"($\rho_{te}=\frac{A_s}{0.5b(h+t)}=\frac{ 1607.2}{0.5\times 250\times 630}= 0.0204084$\\[9pt])",
      R"(加固后短期刚度$B_s=\frac{E_sA_sh^2_0}{1.15\psi+0.2+\frac{6\alpha_E\rho}{1+3.5\gamma^,_f}}$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " b= 250.; h= 600; a=45; h0= 555.; t= 30mm",
      " Mq=  150.00kN·m; Ftk=1.78MPa",
      " 按加固后截面重新计算梁刚度和跨中挠度",
      " y=   68.4mm; 加固后As= 1607.2mm^2; h0=h+t-y= 600+ 30-   68.4=   561.6mm",
      " ρte=As/[0.5b(h+t)]= 1607.2/[0.5× 250× 630]= 0.0204084",
  });
}
