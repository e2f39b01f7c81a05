// Type 802 end to end: the shear check of a beam strengthened with a
// steel-bar mesh in composite mortar on both sides (HPFL, CECS242-2016 5.4),
// through dialog 127. Values worked out by hand; books typeset.
//
// Design values: C30 fc 14.3, ft 1.43, appraisal fc 15.0; mortar M35 as a
// concrete of the same grade fmc 16.7, fmt 1.57; HPB300 stirrups fyv0 270,
// 8 mm legs 50.3 mm2; HRB400 mesh bars fyv 360, 6 mm 28.3 mm2 (Asv = 56.6).
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "HPFL梁斜截面加固.OUT";

struct Beam {
  int b = 250, h = 500, a = 35, t = 0, tm = 30, sv = 100, legs = 2;
  double V0k = 50;
  bool point = false, seismic = false, span = false;
  int distance = 0, labc = 3;
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(802);
  s.set(1029, "L802").set(1089, x.b).set(1090, x.h).set(1042, x.a).set(1120, x.t);
  s.choose(1054, 3).set(1086, x.legs).choose(1074, 12);  // 2 x 8 mm at 200
  s.choose(1035, 14).choose(1036, 2);                // C30, HPB300
  s.choose(1037, 2).set(1119, x.tm);                 // M35
  s.choose(1040, 4).choose(1061, 1).set(1057, x.sv);  // HRB400 6 mm
  s.set(1007, x.V0k).check(1060, x.point).check(1069, x.span).set(1059, x.distance);
  s.check(1103, x.seismic).choose(1052, x.labc);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name, int code) {
  auto tex = s.typeset(name, code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Static check under a general load: 250 x 500, a 35 (h0 465), tm 30, sv 100,
// V0k 50 kN.
//   [V]0 = 0.25 x 14.3 x 250 x 465 = 415.59 kN
//   Vc = 0.7 x 1.43 x 250 x 465 = 116366; Ss = 270 x 100.6 x 465 / 200 = 63152
//   Vb0 = 179.52 kN = Vu0
//   b1 = 310: [V]1 = 0.25 x 14.3 x 310 x 500 = 554.1 kN
//   gamma = 1 - 0.3 x 50 / 179.52 = 0.916
//   Vm = 1.4 x 0.5 x 0.9164 x 1.43 x 30 x 500 = 13.76 kN
//   Vs = 0.9 x 0.9164 x 360 x 56.6 x 500 / 100 = 84.03 kN; Vcm = 97.79 kN
//   Vu = 179.52 + 97.79 = 277.31 kN <= 1.6 x 179.52 = 287.23
TEST(Type802, StaticGeneralLoad) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " b= 250; h=  500; as= 35; 箍筋直径= 8 mm",
      " 原有砼C30; Fc= 14.3; 箍筋Fyv0=  270.MPa;加固前不可缷除荷载产生的剪力V0k=    50.00kN",
      " HPFL梁斜截面加固复核",
      " 非抗震设计",
      " 钢筋网片筋强度F\"yv=360.MPa;筋直径d= 6mm;筋间距S\"v= 100mm",
      " hw/b=  465/ 250=   1.86; [V]=    415.6 kN",
      " Vc=    116.4 kN",
      " Vb0=Vc+Fyv0×h0×Asv0/S0=   179.52kN",
      " hw/b1= 500/ 310=   1.61; [V1]=    554.1 kN",
      " γ=1-0.3V0k/Vu0=1-0.3×    50.00/   179.52=0.916",
      " Vcm=1.4β2×γ×Ft×t0×h+α2×γ×h×Fyv×Asv/s",
      " Vcm=1.4×0.5×0.916×1.43×  30× 500+0.9×0.916×360.×   56.6× 500/100=  97.79kN",
      " Vu=Vb0+Vcm=  179.52+   97.79=   277.31kN",
      " Vu=   277.3kN≤1.6Vu0",
  });
  EXPECT_EQ(r.statuses().back(), "Vu=277.3kN≤1.6Vu0");
  expect_in_order(s.book("L802", 802), {
      R"({水泥复合砂浆钢筋网加固(HPFL)梁斜截面承载力复核                        }\\)",
      R"(\>增加钢筋网片后的截面宽度\ $b_1= 310mm$\\)",
      R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=f_t=1.43N/mm^2$\\)",
      R"(\hspace{3.5em}聚合物砂浆抗拉强度$f_{mt}=1.57N/mm^2$\\)",
      // the static limit 0.25 beta_c fc b h0 is GB50010-2010 6.3.1's (11.3.3 is the seismic one)
      R"(按照GB50010-2010第6.3.1条得\\[9pt])",
      R"($0.25\beta_{c0}f_{c0}bh_0=0.25\times1.00\times14.3\times 250\times 465=      415.59kN$\\[9pt])",
      R"($V_c=0.7f_{t0}bh_0=0.7\times1.43\times 250\times 465=   116.37kN$\\[9pt])",
      R"(原截面受剪承载力取二者较小值,\ $V_{u0}=      179.52kN$\\[9pt])",
      R"($=  13.76+  84.03=  97.79kN$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L802", 802);
}

// Seismic appraisal of an A-class building under a concentrated load at 558
// mm (a/h0 = 1.2): lambda held at 1.4, xi = 1.2/1.5 = 0.8; fc = 15.0 by the
// appraisal, gamma_Ra = 0.7225.
//   [V]0 = 0.15 x 15.0 x 250 x 465 / 0.7225 = 362.02 kN
//   Vc = 0.16/(1.4 + 1.5) x 15 x 250 x 465 = 96207; Vb0 = (96207 + 63152)/0.7225
//     = 220.57 kN = Vu0
//   [V]1 = 0.15 x 15 x 310 x 500 / 0.7225 = 482.70 kN
//   gamma = 1 - 0.3 x 50 / 220.57 = 0.932
//   Vm = 0.5 x 0.932 x 2.1/2.4 x 1.57 x 30 x 500 = 9602
//   Vs = 0.9 x 0.93199 x 0.8 x 360 x 56.6 x 500 / 100 = 68365 (68.37 kN)
//   Vcm = (9602 + 68365) / 0.7225 = 107.91 kN; Vu = 328.48 kN <= 1.6 Vu0 = 352.90
TEST(Type802, AppraisalClassAConcentratedLoad) {
  Session s;
  Beam x;
  x.seismic = true, x.labc = 1, x.point = true, x.distance = 558;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 原有砼C30; Fc= 15.0; 箍筋Fyv0=  270.MPa;加固前不可缷除荷载产生的剪力V0k=    50.00kN",
      " 抗震设计：A类建筑, γRa= 0.7225",
      // the existing beam by the appraisal's own forms, one capacity
      " h0=  465.; h0/b=   1.86; 跨高比≤2.5; [V]=0.15fcbh0/0.7225=    362.0 kN",
      " λ=   1.20; Vc=   96.2 kN",
      " Vb0=(Vc+Fyv0×Asv0×h0/s0)/γRa=(  96.21+270.×100.6× 465./ 200)/0.7225= 220.57kN",
      " Vu0取Vb0和[V]的较小值，Vu0=      220.57kN",
      " [V1]=    482.7 kN",
      " γ=1-0.3V0k/Vu0=1-0.3×    50.00/   220.57=0.932",
      "据CECS242-2016公式(5.4.2-4), Vcm=   107.91kN",
      " Vu=Vb0+Vcm=  220.57+  107.91=   328.48kN",
      " Vu=   328.5kN≤1.6Vu0",
  });
  EXPECT_EQ(r.statuses().back(), "Vu=328.5kN≤1.6Vu0");
  expect_in_order(s.book("L802", 802), {
      R"(\>抗震设计: A类建筑,\ $\gamma_{Ra}=0.7225$\\)",
      // the older code's C30: ft 1.50
      R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=f_t=1.50N/mm^2$\ (原规范)\\)",
      R"(1、验算加固前截面尺寸，确定加固前梁的抗剪承载力\\[9pt])",
      R"(跨高比$\leq2.5$,\ $[V]=0.15f_cbh_0/\gamma_{Ra}=0.15\times15.0\times 250.\times 465./0.7225= 362.02kN$\\[9pt])",
      R"(由《建筑抗震鉴定标准》GB50023-2009式(E.0.3-2)\\[9pt])",
      R"($\frac{a}{h_0}=\frac{  558}{ 465.}=  1.20\leq1.4$,\ 取$\lambda=1.4$\\[9pt])",
      R"($V_c=\frac{0.16}{\lambda+1.5}f_cbh_0=\frac{0.16}{1.40+1.5}\times15.0\times 250.\times 465.=  96.21kN$\\[9pt])",
      R"($V_{u0}$取$V_{b0}$和$[V]$的较小值，$V_{u0}=      220.57kN$\\[9pt])",
      R"(2、验算加固后截面尺寸\\[9pt])",
      R"(\begin{small})",
      R"($=[   9.60+  68.37]/ 0.7225= 107.91kN$\\[9pt])",
  });
  expect_typesets(s, "L802", 802);
}

// A shear before strengthening of Vu0/0.3 or more leaves the layer no share:
// gamma = 1 - 0.3 x 700 / 179.52 = -0.170, and the check stops there instead
// of adding a negative share.
TEST(Type802, ShearBeforeStrengtheningBeyondTheLayer) {
  Session s;
  Beam x;
  x.V0k = 700;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " γ=1-0.3V0k/Vu0=1-0.3×   700.00/   179.52=-.170",
      " γ≤0，加固前剪力V0k过大，钢筋网不能参与受剪！",
  });
  EXPECT_EQ(lines_of(result).back(), " γ≤0，加固前剪力V0k过大，钢筋网不能参与受剪！");
  EXPECT_EQ(r.statuses().back(), "γ≤0，加固前剪力V0k过大，钢筋网不能参与受剪！");
  expect_typesets(s, "L802", 802);
}

// A beam without stirrups (0 legs; the dialog asks and calculates) deeper
// than h0 = 800, static, general load: the existing beam's concrete alone by
// GB50010-2010 (6.3.3) with beta_h (once 0.7 ft b h0 without it: Vu0
// 366.62 kN, 16 % above the capacity the beam has, and the 1.6 Vu0 bound
// and gamma with it).
// 250 x 1500, a 35 (h0 1465), tm 30, sv 200, V0k 50 kN:
//   [V]0: hw/b = 5.86, 0.2035 x 14.3 x 250 x 1465 = 1065.81 kN
//   beta_h = (800/1465)^(1/4) = 0.85963
//   Vc = 0.7 x 0.85963 x 1.43 x 250 x 1465 = 315.16 kN = Vb0 = Vu0
//   gamma = 1 - 0.3 x 50 / 315.16 = 0.9524
//   Vm = 1.4 x 0.5 x 0.9524 x 1.43 x 30 x 1500 = 42.90 kN
//   Vs = 0.9 x 0.9524 x 360 x 56.6 x 1500 / 200 = 130.99 kN; Vcm = 173.89 kN
//   Vu = 315.16 + 173.89 = 489.05 kN <= 1.6 x 315.16 = 504.25 kN
TEST(Type802, BeamWithoutStirrupsTakesBetaH) {
  Session s;
  Beam x;
  x.h = 1500, x.legs = 0, x.sv = 200;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 原梁无箍筋, 混凝土受剪承载力参照GB50010-2010第6.3.3条计入截面高度影响系数βh=0.860",
      " Vc=    315.2 kN",
      " Vb0=Vc+Fyv0×h0×Asv0/S0=   315.16kN",
      " γ=1-0.3V0k/Vu0=1-0.3×    50.00/   315.16=0.952",
      " Vu=Vb0+Vcm=  315.16+  173.89=   489.05kN",
  });
  expect_in_order(s.book("L802", 802), {
      R"(由《混凝土结构设计规范》GB50010-2010式(6.3.4-2)\\[9pt])",
      R"(原梁无箍筋,\ 混凝土受剪承载力参照GB50010-2010第6.3.3条计入截面高度影响系数$\beta_h$\\[9pt])",
      R"($\beta_h=(\frac{800}{h_0})^{1/4}=(\frac{800}{1465})^{1/4}=0.860$\\[9pt])",
      R"($V_c=0.7\beta_hf_{t0}bh_0=0.7\times0.860\times1.43\times 250\times1465=   315.16kN$\\[9pt])",
  });
  expect_typesets(s, "L802", 802);
}

// The existing beam's concrete share under a concentrated load at 930 mm
// (a/h0 = 930/465 = 2.00), with its stirrups: the line names V_c and the
// existing concrete's f_{t0}, static and seismic alike (C class, gamma_Ra
// 0.85). Stirrups 270 x 100.6 x 465 / 200 = 63151.65 N.
//   static: Vc = 1.75/3 x 1.43 x 250 x 465 = 96971.9; Vb0 = 160123.5 N
//   seismic: Vc = 1.05/3 x 1.43 x 250 x 465 = 58183.1;
//            Vb0 = (58183.1 + 63151.65)/0.85 = 142746.8 N
TEST(Type802, ConcentratedLoadShareNamesVcAndTheExistingConcrete) {
  struct Row {
    bool seismic;
    const char* vc_line;
    const char* vc, *vu0;
  } rows[] = {
      {false,
       R"($V_c=\frac{1.75}{\lambda+1.0}f_{t0}bh_0=\frac{1.75}{2.00+1}\times1.43\times 250\times 465=    96.97kN$\\[9pt])",
       " λ=   2.00; Vc=     97.0 kN", " Vb0=Vc+Fyv0×h0×Asv0/S0=   160.12kN"},
      {true,
       R"($V_c=\frac{1.05}{\lambda+1.0}f_{t0}bh_0=\frac{1.05}{2.00+1}\times1.43\times 250\times 465=    58.18kN$\\[9pt])",
       " λ=   2.00; Vc=     58.2 kN", " Vb0=(Vc+Fyv0×h0×Asv0/S0)/γRa=   142.75kN"},
  };
  for (const Row& row : rows) {
    Session s;
    Beam x;
    x.point = true, x.distance = 930, x.seismic = row.seismic;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file(kResult), {" b= 250; h=  500; as= 35; 箍筋直径= 8 mm", row.vc, row.vu0});
    // (the cover a_s = 35 and the shear span a = 930: two names)
    expect_in_order(s.book("L802", 802), {
        R"(\>受拉钢筋合力点至砼近边距离：\ $a_s= 35mm$\\)",
        R"(\hspace{4em}\=\ 集中力为主,\ $a=  930mm,\ V=       50.00kN$\\)",
        R"($\lambda=\frac{a}{h_0}=\frac{    930}{ 465}=  2.00$\\[9pt])",
        row.vc_line,
    });
  }
}

// A B-class building of C60 (the appraisal's fc 26.5, gamma_Ra 0.85), span
// to depth not above 2.5, 4 legs of 10 mm (Asv 314.0) at 100 under a general
// load. The appraisal's limit has no beta_c (GBJ10-89's 0.25 fc b h0 form
// that GB50023-2009 keeps), in the existing section and the strengthened one:
//   [V]0 = 0.15 x 26.5 x 250 x 465 / 0.85 = 543.64 kN (beta_c 0.933 of
//     GB50010-2010 would give 507.4)
//   Vb0 = (0.056 x 26.5 x 250 x 465 + 1.2 x 270 x 314.0 x 465 / 100) / 0.85
//       = (172515 + 473073) / 0.85 = 759.52 kN; Vu0 = [V]0 = 543.64 kN
//   [V]1 = 0.15 x 26.5 x 310 x 500 / 0.85 = 724.85 kN
//   Vu = Vb0 + Vcm > 759.52 > [V]1: Vu = 724.85 kN <= 1.6 x 543.64 = 869.82
TEST(Type802, AppraisalLimitWithoutBetaCAtC60) {
  Session s;
  s.open(802);
  s.set(1029, "L60").set(1089, 250).set(1090, 500).set(1042, 35).set(1120, 0);
  s.choose(1054, 4).set(1086, 4).choose(1074, 1);  // 4 x 10 mm at 100
  s.choose(1035, 20).choose(1036, 2);               // C60, HPB300
  s.choose(1037, 2).set(1119, 30);                  // M35
  s.choose(1040, 4).choose(1061, 1).set(1057, 100);  // HRB400 6 mm
  s.set(1007, 50).check(1060, false).check(1069, false).set(1059, 0);
  s.check(1103, true).choose(1052, 2);
  s.calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计：B类建筑, γRa= 0.8500",
      " h0=  465.; h0/b=   1.86; 跨高比≤2.5; [V]=0.15fcbh0/0.8500=    543.6 kN",
      " Vu0取Vb0和[V]的较小值，Vu0=      543.64kN",
      " [V1]=    724.9 kN",
      // (the sum above [V1]: the capacity held at the smaller, said with 取
      // as in the book, not stated as a second Vu)
      " 加固后截面受剪承载力取二者较小值, Vu=      724.85kN",
      " Vu=   724.9kN≤1.6Vu0",
  });
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::result_file_name_faults(s.file(kResult), checked))
    EXPECT_NE(f.label, "Vu") << f.what;
  EXPECT_GT(checked, 0);
  expect_in_order(s.book("L60", 802), {
      R"(跨高比$\leq2.5$,\ $[V]=0.15f_cbh_0/\gamma_{Ra}=0.15\times26.5\times 250.\times 465./0.8500= 543.64kN$\\[9pt])",
      R"($0.15\beta_{c0}f_{c0}b_1h_{m0}/\gamma_{Ra}=0.15\times1.00\times26.5\times 310\times 500/ 0.8500=      724.85kN$\\[9pt])",
  });
  expect_typesets(s, "L60", 802);
}

// A flange as deep as the effective depth leaves the web no height: 250 x
// 500, a 35, h0 = 465; t = 465 gives hw = h - a - t = 0, refused at "计算"
// with the box that names a and t, nothing calculated. A millimetre less,
// t = 464, the web hw = 1 mm calculates: hw/b = 1/250 = 0.004 <= 4, so the
// limit is 0.25 x 14.3 x 250 x 465 = 415.59 kN, as for the rectangle.
TEST(Type802, FlangeAsDeepAsTheEffectiveDepthRefused) {
  {
    Session s;
    Beam x;
    x.t = 465;
    const Outcome r = calculate(s, x);
    bool named = false;
    for (const auto& b : r.boxes) named |= b.title == "错误！" && b.message == "a或t过大，腹板高度hw=h-a-t不能小于等于0 ！";
    EXPECT_TRUE(named) << r.trace;
    ASSERT_FALSE(r.statuses().empty());
    EXPECT_EQ(r.statuses().back(), "输入数据有误，或超出软件能力！");
  }
  Session s;
  Beam x;
  x.t = 464;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {" hw/b=    1/ 250=   0.00; [V]=    415.6 kN"});
  expect_typesets(s, "L802", 802);
}

// The static member above: the quantities the shear formulas substitute are
// stated before them under the formulas' names, the strengthened section's
// limit is [V1] apart from the existing [V], the layer's share Vcm is stated
// in the result file, and the capacity names the existing beam's Vb0 it adds
// to (Vu0 = min([V], Vb0) is the one gamma divides by):
//   h0 = 500 - 35 = 465; Asv0 = 2 x 50.3 = 100.6 mm2 at s0 = 200;
//   Asv = 2 x 28.3 = 56.6 mm2 at s = s'v = 100; t0 = t = 30; beta_2 = 0.5,
//   alpha_2 = 0.9; ft = ft0 = 1.43.
//   [V1] = 554.1 kN; Vcm = 97.79 kN; Vu = Vb0 + Vcm = 179.52 + 97.79 = 277.31.
TEST(Type802, StatesWhatItsShearFormulasSubstitute) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L802", 802), {
      R"(\hspace{3.5em}原混凝土抗拉强度$f_{t0}=f_t=1.43N/mm^2$\\)",
      R"(\hspace{2em}3、原梁有效高度$h_0= 465mm$,\ 原箍筋$A_{sv0}= 100.6mm^2$,\ $s_0=200mm$\\)",
      R"(\hspace{3.5em}钢筋网片$A_{sv}=  56.6mm^2$,\ $s=s^,_v=100mm$,\ $t_0=t= 30mm$,\ $\beta_2=0.5$,\ $\alpha_2=0.9$,\ 计算中$f_t=f_{t0}=1.43N/mm^2$\\)",
      R"($V_u=V_{b0}+V_{cm}=  179.52+   97.79=   277.31kN$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " 原有砼C30; Fc= 14.3; 箍筋Fyv0=  270.MPa;加固前不可缷除荷载产生的剪力V0k=    50.00kN",
      " Vb0=Vc+Fyv0×h0×Asv0/S0=   179.52kN",
      " 原截面受剪承载力取二者较小值, Vu0=      179.52kN",
      " hw/b1= 500/ 310=   1.61; [V1]=    554.1 kN",
      " Vcm=1.4×0.5×0.916×1.43×  30× 500+0.9×0.916×360.×   56.6× 500/100=  97.79kN",
      " Vu=Vb0+Vcm=  179.52+   97.79=   277.31kN",
  });
}
