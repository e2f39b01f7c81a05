// Type 301 end to end: the design of an unbonded prestressed sagging tie of
// strands, wires or threaded bars under a beam for flexure. Each case enters
// the beam into dialog 107 as a user would, presses "计算", and compares the
// result file, the status line and the key lines of the book with values
// worked out by hand; every book is typeset.
//
// Design values (GB50010-2010 tables 4.1.3-4.2.3): C25 fc 11.9, Ec 2.80e4;
// C30 fc 14.3, Ec 3.00e4; HRB335 fy 300, HRB400 fy 360; xi_b (C50 and below)
// 0.550 for 335 and 0.518 for 400.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "PC加固受弯梁设计.OUT";

// Item numbers: concrete C13..C25 items 1..13, C30 14; bar grades 235 300
// 335 400 500; prestressing kinds 钢丝1470 1570 1860, 钢绞线1570 1720 1860
// 1960, 螺纹筋980 1080 1230; layouts 跨中单支点, 跨内双支点, 跨内无支点.
struct Beam {
  std::string name = "L301";
  int b = 250, h = 600, a = 40, bf = 0, hf = 0, u = 0, ap2 = 0;
  int concrete_item = 14, bar_item = 4;  // C30, HRB400
  double As = 1256.0, Asp = 0.0, M = 400.0;
  int tendon_item = 6;  // 钢绞线1860
  double level = 0.6;
  int ap = 100, layout = 2, span = 6000;
};

void enter(Session& s, const Beam& x) {
  s.set(1029, x.name).set(1119, x.b).set(1123, x.h).set(1042, x.a).set(1059, x.bf);
  s.set(1125, x.hf).set(1091, x.u).set(1057, x.ap2);
  s.choose(1035, x.concrete_item).choose(1036, x.bar_item);
  s.set(1007, x.As).set(1015, x.Asp).set(1019, x.M);
  s.choose(1037, x.tendon_item).set(1021, x.level).set(1089, x.ap);
  s.choose(1039, x.layout).set(1090, x.span);
}

Outcome calculate(Session& s, const Beam& x) {
  s.open(301);
  enter(s, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 301);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Two struts, rectangle 250 x 600, a = 40 (h0 = 560), C30, HRB400,
// As0 = 1256; M = 400 kN*m; strand 1860 at the level 0.6, ap = 100.
//   sigma_pe = 0.6 x 1860 = 1116.0; the tendon is sized at its design stress
//   (GB50367-2013 7.2.3) sigma_p = 1116.0 + 100 = 1216.0 <= f_py 1320
//   Existing: x = 360 x 1256 / (14.3 x 250) = 126.48 <= 0.518 x 560 = 289.9
//     Mu0 = 14.3 x 250 x 126.48 x (560 - 63.24) = 224.62 kN*m < 400
//   hp = 700: A = 0.5 x 14.3 x 250 = 1787.5, B = -14.3 x 250 x 700 = -2502500,
//     C = 400e6 + 360 x 1256 x (700 - 560) = 463302400
//     B/A = -1400, C/A = 259190; sqrt(1400^2 - 4 x 259190) = 960.9
//     x = (1400 - 960.85)/2 = 219.57 <= 0.85 x 0.518 x 560 = 246.4
//   Ap = (14.3 x 250 x 219.57 - 360 x 1256)/1216 = 332813/1216 = 273.7 mm2
//   (303 at 273.7 gives M back: x = (1216 x 273.7 + 452160)/3575 = 219.58)
//   sigma_l = 55.80; N = 1116 x 273.69 = 305445 N
//   273.7 <= 280: 2 strands 1x7 of 15.2 mm, 280 mm2, sigma_pt = 55.80 +
//   305445/280 = 1146.67 > 1116: the tendon is picked again for
//   305445/(1116 - 55.80) = 288.1 mm2: 2 of 17.8 mm (382 mm2),
//   sigma_pt = 305445/382 = 799.59 <= 1116
TEST(Type301, TwoStrutsRectangleStrandsSizedAtTheDesignStress) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  // The level is the effective prestress after losses, as a share of fptk.
  EXPECT_EQ(r.text(1008), "σpe/fptk");
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 非抗震设计",
      " 钢绞线1860MPa, 设计值Fpy=1320.MPa",
      " 有效预应力水平0.60,有效预应力应力(已扣除预应力损失)：σpe=0.60× 1860= 1116.0N/mm^2",
      " 原梁能承担弯矩 Mu0=       224.6kN·m",
      " 体外预应力筋的应力设计值σp=σpe+△σp=1116.0+100=1216.0MPa",
      " 由GB50367-2013式(7.2.3-1,-2), 二次方程系数及解为：",
      " 解方程B1=B/A=     -1400.; C1=C/A=        259190.; Sq=          960.9",
      " x= 219.6mm; ξ=0.392",
      " Ap=(α1×Fc0×b×x-Fy×As+F\"y×A\"s)/σp=  273.7mm^2",
      " 预应力松弛损失：σl=σl4=0.05σpe=0.05×   1116.0=       55.80N/mm^2",
      " 拉杆中的拉力为：N=σpe×Ap= 1116.0×    273.7=     305445.N",
      " ARS=    273.7mm^2",
      " 选 2根直径    15.2mm钢筋, Ap1=       280.0mm^2",
      " σpt=σl+N/Ap1=  55.80+  305445./   280.0= 1146.67N/mm^2＞σpe",
      " 重新计算钢绞线面积Ap=N/(σpe-σl)=  305445./{ 1116.00-  55.80}=  288.1mm^2",
      " 最终选 2根直径    17.8mm钢筋, Ap2=       382.0mm^2",
      " σpt=N/Ap2=  305445./   382.0=  799.59N/mm^2<σpe= 1116.00N/mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "Ap=273.7可配 2φ17.8mm,Ap=382.0mm^2,σpt=799.6MPa");
  const std::string book = s.book("L301", 301);
  expect_in_order(book, {
      R"({无粘结钢绞线下撑式拉杆预应力加固梁受弯承载力设计                      }\\)",
      R"(\>花篮截面上端高度：\ $u=   0mm$\\)",
      R"(\hspace{4em}\=\ 预应力钢绞线重心至梁底的距离：\ $a_p=   100mm$\\)",
      R"(\>预应力钢绞线重心至梁顶的距离：\ $h_p=h+a_p= 700mm$\\)",
      R"(\>支撑形式：\ 跨内双支点\\)",
      R"(\>梁端预应力钢筋锚固点至梁底的距离：\ $m_p=h= 600mm$\\)",
      R"(\>加固后弯矩设计值:\ $ M=   400.00kN\bullet m$\\)",
      R"(\hspace{2em}3、钢绞线1860MPa,\ 设计值$f_{py}=1320.MPa$\\)",
      R"(\hspace{3.5em}有效预应力水平0.60,有效预应力应力(已扣除预应力损失)：$\sigma_{pe}=0.60\times 1860= 1116.0N/mm^2$\\)",
      R"(原梁能承担弯矩小于设计弯矩，需要加固\\[9pt])",
      R"(体外预应力筋的应力设计值$\sigma_{p}=\sigma_{pe}+\Delta \sigma_{p}=1116.0+100=1216.0MPa$\\[9pt])",
      R"($A=0.5\alpha_1f_{c0}b=0.5\times1.00\times14.3\times 250= 1787.5$\\[9pt])",
      R"($B=-\alpha_1f_{c0}bh_p=-1.00\times14.3\times 250\times 700= -2502500.$\\[9pt])",
      R"(\indent$=     463302400.$\\[9pt])",
      R"($x=\frac{-B_1-\sqrt{B^2_1-4C_1}}{2}=\frac{-( -1400.0)-\sqrt{( -1400.0)^2-4\times(    259190.)}}{2}= 219.6mm$\\[9pt])",
      R"($2a^,\leq x\leq0.85\xi_bh_0=0.85\times0.518\times 560mm=  246.4mm$\\[9pt])",
      R"(\indent$=\frac{1.00\times14.3\times 250\times   219.6-360.\times  1256.0+360.\times     0.0}{  1216.0}=   273.7mm^2$\\[9pt])",
      R"(选用2根1×7钢绞线，直径15.2mm\\[9pt])",
      R"($\sigma_{pt}=\sigma_l+\frac{N}{A_{p1}}=  55.80+\frac{  305445.}{   280.0}= 1146.67N/mm^2$$>\sigma_{pe}= 1116.00N/mm^2$,\ 不合要求\\[9pt])",
      R"(选用2根1×7钢绞线，直径17.8mm\\[9pt])",
      R"($\sigma_{pt}=\frac{N}{A_{p2}}=\frac{  305445.}{   382.0}=  799.59N/mm^2\leq \sigma_{pe}= 1116.00N/mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L301");
}

// The area answered is the one the moment asks at the design stress
// sigma_p = 1216.0 (GB50367-2013 7.2.3), whichever strand band the first
// pick falls in: more moment never answers less. The beam of the first case
// (hp 700, A 1787.5, B/A -1400, C = (M + 360 x 1256 x 140) / 1787.5):
//   M 403.6: C/A = 261204.1, sqrt(1400^2 - 4 C/A) = 956.65, x = 221.67 <=
//     246.4; Ap = (14.3 x 250 x 221.67 - 452160)/1216 = 279.9 mm2 <= 280:
//     2 x 15.2 mm (280) gives sigma_pt = 55.80 + 312337/280 = 1171.29 >
//     1116, so the tendon is picked for 312337/(1116 - 55.80) = 294.6 mm2:
//     2 x 17.8 mm (382), sigma_pt = 312337/382 = 817.6.
//   M 403.8: C/A = 261316.1, sqrt = 956.42, x = 221.79; Ap = 280.2 > 280:
//     2 x 17.8 mm at once, sigma_pt = 55.80 + 312721/382 = 874.4 <= 1116.
// The answers are the moment's 279.9 and 280.2, not the relaxation's 294.6.
TEST(Type301, MoreMomentNeverAnswersLessAcrossAStrandBand) {
  struct Case {
    double M;
    const char* status;
  };
  const Case cases[] = {
      {403.6, "Ap=279.9可配 2φ17.8mm,Ap=382.0mm^2,σpt=817.6MPa"},
      {403.8, "Ap=280.2可配 2φ17.8mm,Ap=382.0mm^2,σpt=874.4MPa"},
  };
  for (const Case& c : cases) {
    Session s;
    Beam t;
    t.M = c.M;
    Outcome r = calculate(s, t);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.statuses().back(), c.status) << c.M;
  }
  Session s;
  Beam t;
  t.M = 403.6;
  calculate(s, t);
  expect_in_order(s.file(kResult), {
      " 选 2根直径    15.2mm钢筋, Ap1=       280.0mm^2",
      " 重新计算钢绞线面积Ap=N/(σpe-σl)=  312337./{ 1116.00-  55.80}=  294.6mm^2",
      " 最终选 2根直径    17.8mm钢筋, Ap2=       382.0mm^2",
  });
}

// One strut at mid-span, T section 200 x 500 with b'f 500, h'f 100, a = a' =
// 35 (h0 = 465), C25, HRB335, As0 = 942, A's0 = 226; M = 200 kN*m; threaded
// bar 980 (sigma_pe base 785, f_py 650) at 0.65, ap = 150, l0 = 6000.
//   sigma_pe = 0.65 x 785 = 510.25; sigma_p = 510.25 + 100 = 610.25 <= 650
//   Existing: x = 300 x (942 - 226)/(11.9 x 500) = 36.10 < 2a' = 70:
//     Mu0 = 300 x 942 x (465 - 35) = 121.52 kN*m
//   alpha_E = 2.0e5 / 2.80e4 = 7.143; transformed blocks (mm2 and mm above
//     the soffit): 100000 at 250, 30000 at 450, 6.143 x 942 = 5787 at 35,
//     6.143 x 226 = 1388 at 465: y0 = 39348100 / 137175 = 286.8
//   alpha = arctan((500 + 150)/3000) = 0.2134 rad = 12.2 deg, cos = 0.97732
//   Mp = 200e6 - 121.518e6 = 78482000 N*mm
//   Ap = 78482000 / (436.85 x 610.25 x 0.97732) = 301.2 mm2
//   sigma_l = 25.51; N = 510.25 x 301.2 = 153702 N
//   2 bars for 150.6 mm2 each: 14 mm, 2 x 3.1416 x 14^2/4 = 307.9 mm2
//   sigma_pt = 25.51 + 153702/307.9 = 524.74 > 510.25: not enough
//   Ap = 153702/(510.25 - 25.51) = 317.1 mm2; 158.5 per bar <= 285: 2 bars of
//   16 mm, 402.1 mm2; sigma_pt = 153702/402.1 = 382.22 <= 510.25
//   The answer is the area the moment asks at sigma_p, 301.2 mm2; the
//   relaxation allowance only took the tendon from 14 to 16 mm.
TEST(Type301, MidSpanStrutThreadedBarsAtTheSecondChoice) {
  Session s;
  Beam t;
  t.b = 200, t.h = 500, t.a = 35, t.ap2 = 35, t.Asp = 226, t.bf = 500, t.hf = 100;
  t.concrete_item = 13, t.bar_item = 3, t.As = 942, t.M = 200, t.tendon_item = 8, t.level = 0.65;
  t.ap = 150, t.layout = 1, t.span = 6000;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 预应力螺纹钢筋980MPa, 设计值Fpy= 650.MPa",
      " 有效预应力水平0.65,有效预应力应力(已扣除预应力损失)：σpe=0.65×785=  510.2N/mm^2",
      " 原梁能承担弯矩 Mu0=       121.5kN·m",
      " 体外预应力筋的应力设计值σp=σpe+△σp= 510.2+100= 610.2MPa",
      " Ci= 250,    450.0, 35,  465mm; yn= 286.8mm",
      " 拉杆中的拉力为：N=σpe×Ap=  510.2×    301.2=     153702.N",
      " 选 2根直径    14.0mm钢筋, Ap1=       307.9mm^2",
      " σpt=σl+N/Ap1=  25.51+  153702./   307.9=  524.74N/mm^2＞σpe",
      " 重新计算钢绞线面积Ap=N/(σpe-σl)=  153702./{  510.25-  25.51}=  317.1mm^2",
      " 最终选 2根直径    16.0mm钢筋, Ap2=       402.1mm^2",
      " σpt=N/Ap2=  153702./   402.1=  382.22N/mm^2<σpe=  510.25N/mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "Ap=301.2可配 2φ16.0mm,Ap=402.1mm^2,σpt=382.2MPa");
  const std::string book = s.book("L301", 301);
  expect_in_order(book, {
      R"(\>受压钢筋合力点至砼近边距离：\ $a^,= 35mm$\\)",
      R"(\>支撑形式：\ 跨中单支点\\)",
      R"(\>梁端预应力钢筋锚固点至梁底的距离：\ $m_p=h= 500mm$\\)",
      R"(\>梁计算跨度：\ $l_0= 6000mm$\\)",
      R"($\alpha_E=E_s/E_c=  200000./   28000.=7.143$\\[9pt])",
      R"($\alpha=arctan[(m_p+a_p)/(l/2)]=arctan( 650.0/   3000.0)=    0.213rad= 12.2^\circ$\\[5pt])",
      R"($h_a=m_p-y_n= 500-  286.8=  213.2mm$\\[5pt])",
      R"(预应力筋增加的抗弯承载力$M_p=M-M_{u0}=      78482000.N\bullet mm$\\[5pt])",
      R"($A_p=\frac{M_p}{(y_n+a_p)\sigma_{p}cos(\alpha)}=\frac{      78482000.}{[  286.8+(   150)]\times  610.2\times cos(0.213)}=    301.2mm^2$\\[5pt])",
      R"($\sigma_{pt}=\sigma_l+\frac{N}{A_{p1}}=  25.51+\frac{  153702.}{   307.9}=  524.74N/mm^2$$>\sigma_{pe}=  510.25N/mm^2$,\ 不合要求\\[9pt])",
      R"(选 2根直径 16.0mm钢筋,\ $A_{p2}=       402.1mm^2$\\[9pt])",
      R"($\sigma_{pt}=\frac{N}{A_{p2}}=\frac{  153702.}{   402.1}=  382.22N/mm^2\leq \sigma_{pe}=  510.25N/mm^2$\\[9pt])",
  });
  expect_typesets(s, "L301");
}

// The threaded bar of 1080 MPa takes its own modulus 2.0e5 (not the 1.1e5 of
// the wire ropes whose numbers it shares) and the base 930: the beam above
// at the level 0.8, sigma_pe = 0.8 x 930 = 744.0, and the same y0. Its
// design stress 744.0 + 100 = 844.0 is above f_py = 770 and held there:
//   Ap = 78482000 / (436.85 x 770.0 x 0.97732) = 238.7 mm2,
//   N = 744.0 x 238.73 = 177617 N
//   2 bars for 119.4 mm2 each: 14 mm, 2 x 153.94 = 307.9 mm2;
//   sigma_p = 37.20 + 177617/307.88 = 614.11 <= 744.0
TEST(Type301, ThreadedBar1080TakesTheModulusOfItsSteel) {
  Session s;
  Beam t;
  t.b = 200, t.h = 500, t.a = 35, t.ap2 = 35, t.Asp = 226, t.bf = 500, t.hf = 100;
  t.concrete_item = 13, t.bar_item = 3, t.As = 942, t.M = 200, t.tendon_item = 9, t.level = 0.8;
  t.ap = 150, t.layout = 1, t.span = 6000;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L301", 301), {
      R"(\hspace{2em}3、预应力螺纹钢筋1080MPa,\ 设计值$f_{py}= 770.MPa$\\)",
      R"(体外预应力筋的应力设计值$\sigma_{p}=\sigma_{pe}+\Delta \sigma_{p}= 744.0+100= 844.0MPa$\\[9pt])",
      R"($\sigma_{p}=844.0MPa>f_{py}=770.0MPa$,\ 预应力筋的应力设计值不应大于其抗拉强度设计值,\ 取$\sigma_{p}=f_{py}=770.0MPa$\\[9pt])",
      R"($\alpha_E=E_s/E_c=  200000./   28000.=7.143$\\[9pt])",
      R"($A_p=\frac{M_p}{(y_n+a_p)\sigma_{p}cos(\alpha)}=\frac{      78482000.}{[  286.8+(   150)]\times  770.0\times cos(0.213)}=    238.7mm^2$\\[5pt])",
  });
  expect_in_order(s.file(kResult), {
      " 有效预应力水平0.80,有效预应力应力(已扣除预应力损失)：σpe=0.80×930=  744.0N/mm^2",
      " 体外预应力筋的应力设计值σp=σpe+△σp= 744.0+100= 844.0MPa",
      " σp=844.0MPa>fpy=770.0MPa, 预应力筋的应力设计值不应大于其抗拉强度设计值, 取σp=fpy=770.0MPa",
      " 拉杆中的拉力为：N=σpe×Ap=  744.0×    238.7=     177617.N",
      " 选 2根直径    14.0mm钢筋, Ap1=       307.9mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "Ap=238.7可配 2φ14.0mm,Ap=307.9mm^2,σpt=614.1MPa");
}

// A T section whose compression zone stays in the flange is solved as a
// rectangle b'f wide (the flanged formula counts the whole flange and gives
// a negative depth here). 200 x 500, b'f 500, h'f 100, a = 35 (h0 = 465),
// C25, HRB335, As0 = 942; M = 150; strand 1860 at 0.6, ap = 100 (hp = 600).
//   Existing: x = 300 x 942 / (11.9 x 500) = 47.50 <= h'f;
//     Mu0 = 11.9 x 500 x 47.50 x (465 - 23.75) = 124.70 kN*m
//   C0 = 150e6 + 300 x 942 x (600 - 465) = 188151000
//   Flanged form: A = 1190, B = -1428000, C = C0 - 11.9 x 300 x 100 x 550
//     = -8199000: x = (1200 - sqrt(1200^2 + 4 x 6890))/2 = -5.7 <= h'f
//   b'f wide: A = 2975, B = -3570000, C = C0: B/A = -1200, C/A = 63244
//     x = (1200 - sqrt(1440000 - 252976))/2 = (1200 - 1089.5)/2 = 55.2
//   Ap = (11.9 x 500 x 55.25 - 300 x 942)/1216 = 37.9 mm2 (sigma_p = 1116.0
//   + 100) -> 2 x 8.6 mm, 75.4
//   sigma_pt (the stress the chosen tendon is tensioned to) = 55.80 + 1116
//   x 37.93 / 75.4 = 617.16 <= 1116
TEST(Type301, CompressionZoneWithinTheFlangeIsARectangleFlangeWide) {
  Session s;
  Beam t;
  t.b = 200, t.h = 500, t.a = 35, t.bf = 500, t.hf = 100, t.concrete_item = 13, t.bar_item = 3;
  t.As = 942, t.M = 150;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " x<=h\"f= 100mm, 按宽度为b\"f的矩形截面重新计算",
      " 解方程B1=B/A=     -1200.; C1=C/A=         63244.; Sq=         1089.5",
      " x=  55.2mm; ξ=0.119",
      " Ap=(α1×Fc0×b\"f×x-Fy×As+F\"y×A\"s)/σp=   37.9mm^2",
      " 选 2根直径     8.6mm钢筋, Ap1=        75.4mm^2",
  });
  expect_in_order(s.book("L301", 301), {
      R"($x\leq h^,_f= 100mm$,\ 受压区在翼缘内，按宽度为$b^,_f$的矩形截面重新计算\\[9pt])",
      R"($A=0.5\alpha_1f_{c0}b^,_f=0.5\times1.00\times11.9\times 500= 2975.0$\\[9pt])",
      R"($B=-\alpha_1f_{c0}b^,_fh_p=-1.00\times11.9\times 500\times 600= -3570000.$\\[9pt])",
      R"($A_p=\frac{\alpha_1f_{c0}b^,_fx-f_yA_s+f^,_yA^,_s}{\sigma_p}$\\[9pt])",
  });
  // The width used is the width named (b'f, not b).
  EXPECT_EQ(result.find(" Ap=(α1×Fc0×b×x"), std::string::npos);
  expect_typesets(s, "L301");
}

// The ends without a tendon: a beam already strong enough (M = Mu0 counts),
// an over-reinforced one, a compression zone deeper than 0.85 xi_b h0, a
// needed area above 16 strands of 21.6 mm, and a tie above the existing
// zone's resultant in a beam without compression bars.
TEST(Type301, EndsWithoutATendon) {
  struct Case {
    const char* what;
    Beam beam;
    std::string status;
    std::string last_result;
  };
  Beam strong;
  strong.M = 200;  // Mu0 = 224.62
  Beam over;
  over.b = 200, over.h = 400, over.concrete_item = 8, over.As = 4000, over.M = 300;
  // C20 fc 9.6: x = 360 x 4000 / (9.6 x 200) = 750 > 0.518 x 360
  Beam deep;
  deep.M = 600;
  // C = 600e6 + 63302400: C/A = 371078; sqrt(1400^2 - 4 x 371078) = 689.7
  // x = (1400 - 689.70)/2 = 355.15 (printed 355.1) > 246.4
  Beam many;
  many.b = 800, many.h = 1600, many.a = 60, many.As = 2000, many.M = 6000, many.level = 0.3;
  // h0 1540, hp 1700, sigma_pe = 0.3 x 1860 = 558, sigma_p = 658: A = 5720,
  // C = 6000e6 + 360 x 2000 x 160 = 6115200000; B/A = -3400, C/A = 1069091;
  // sqrt(3400^2 - 4 x 1069091) = 2698.8, x = 350.6 <= 0.85 x 0.518 x 1540;
  // Ap = (14.3 x 800 x 350.6 - 720000)/658 = 5001.1 mm2 > 4560
  Beam above;
  above.b = 200, above.h = 700, above.As = 1500, above.M = 320, above.ap = -680, above.layout = 3;
  // No compression bars (a' = 0), h0 660, hp = 700 - 680 = 20. Existing:
  // x0 = 360 x 1500 / (14.3 x 200) = 188.81, Mu0 = 540000 x (660 - 94.41)
  // = 305.42 kN m < 320. A = 0.5 x 14.3 x 200 = 1430, B = -14.3 x 200 x 20
  // = -57200, C = 320e6 + 360 x 1500 x (20 - 660) = -25.6e6: B/A = -40,
  // C/A = -17902.1, x = (40 - sqrt(1600 + 71608.4))/2 = (40 - 270.57)/2 =
  // -115.3: no zone, and no compression bars to take moments about (2a' = 0
  // bounds nothing). M > Mu0: the tie (hp 20) lies above the existing zone's
  // resultant (x0/2 = 94.4), where its force adds no moment; the moments
  // about a' = 0 gave Ap = (320e6 - 540000 x 660)/(1216 x 20) = -1496.7 mm2.
  const Case cases[] = {
      {"above", above, "拉杆在原梁受压区合力点以上，不能用此法提高受弯承载力！",
       " x≤0, 拉杆在原梁受压区合力点以上，不能用此法提高受弯承载力！"},
      {"strong", strong, "原梁能承担弯矩 Mu=224.6kN·m>作用弯矩，不必加固！",
       " 原梁能承担弯矩 Mu0=       224.6kN·m>作用弯矩，不必加固！"},
      {"over", over, "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力",
       " 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
      {"deep", deep, "算得x=355.1mm>0.85ξbh0,不符合要求", " 算得x= 355.1mm>0.85ξbh0,不符合要求"},
      {"many", many, "错误! 需要的钢绞线>16根直径21.6mm,建议更换高强预应力筋",
       " WRONG for FINDNSD, 需要的钢绞线 > 16根直径21.6mm"},
  };
  for (const Case& c : cases) {
    Session s;
    Outcome r = calculate(s, c.beam);
    ASSERT_EQ(r.status, 0) << c.what << r.trace;
    EXPECT_EQ(r.statuses().back(), c.status) << c.what;
    EXPECT_EQ(lines_of(s.file(kResult)).back(), c.last_result) << c.what;
    EXPECT_EQ(lines_of(s.book("L301", 301)).back(), R"(\end{document})") << c.what;
    expect_typesets(s, "L301");
  }
}

// A basket section (flange lowered by u = 100) that is over-reinforced:
// 250 x 600, b'f 600, h'f 100, a = 40 (h0 = 560), C30, HRB400, As0 = 4500.
//   x = (1620000 - 500500)/3575 = 313.15 > xb = 289.88, x held at xb;
//   Mu0 about the tension bars = 3575 x 289.88 x (560 - 144.94)
//     + 500500 x (560 - 100 - 50) = 635.34 kN*m; no tendon is designed.
TEST(Type301, OverReinforcedBasketSectionEndsWithItsVerdict) {
  Session s;
  Beam t;
  t.bf = 600, t.hf = 100, t.u = 100, t.As = 4500, t.M = 800;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
  expect_in_order(s.book("L301", 301), {
      R"(\>花篮截面上端高度：\ $u= 100mm$\\)",
      R"($=1.00\times14.3\times 250\times  289.9\times( 560-  289.9/2)+   500500.\times( 560-100-100.0/2)+360.\times    0.0\times( 560-  0)=      635.34kN\bullet m$\\[9pt])",
      R"(原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])",
  });
  expect_typesets(s, "L301");
}

// Threaded bars for an area that one pair of 40 mm bars cannot carry: two
// more bars at a time. 400 x 800, a = 40 (h0 = 760), C30, HRB400,
// As0 = 2000; M = 1100; bar 980 at 0.25 (sigma_pe = 196.25, sigma_p =
// 296.25), ap = 100.
//   Mu0: x = 720000/5720 = 125.87, Mu0 = 720000 x (760 - 62.94) = 501.88 kN*m
//   A = 2860, B/A = -1800, C = 1100e6 + 720000 x 140 = 1200800000,
//   C/A = 419860; sqrt(1800^2 - 4 x 419860) = 1249.2, x = 275.4 <= 334.4
//   Ap = (14.3 x 400 x 275.4 - 720000)/296.25 = 2886.8 mm2: 1443 per bar of a
//   pair is above 1256.6, so 4 bars of 722 each -> 32 mm, 4 x 804.25 = 3217.0
//   sigma_p = 9.81 + 196.25 x 2886.8 / 3217.0 = 185.9 <= 196.25
TEST(Type301, ThreadedBarsBeyondFortyMillimetresTakeMoreBars) {
  Session s;
  Beam t;
  t.b = 400, t.h = 800, t.As = 2000, t.M = 1100, t.tendon_item = 8, t.level = 0.25;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {" 选 4根直径    32.0mm钢筋, Ap1=      3217.0mm^2"});
  EXPECT_EQ(result.find("选筋出错"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "Ap=2886.8可配 4φ32.0mm,Ap=3217.0mm^2,σpt=185.9MPa");
  expect_typesets(s, "L301");
}

// A basket section whose zone ends in the flange, two struts. The zone is
// b wide down to u and b'f wide below: its moment about the tendon is
// alpha1 fc [b'f x (hp - x/2) - (b'f - b) u (hp - u/2)], and its force
// alpha1 fc [b'f x - (b'f - b) u] the one the tendon area is taken from.
// 200 x 600, b'f 500, h'f 100, u 100, a = 40 (h0 = 560), C30, HRB400,
// As0 = 1256; M = 350; strand 1860 at 0.6 (sigma_pe 1116), ap = 100 (hp 700).
//   Existing (zone in the flange): x1 = (452160 + 14.3 x 300 x 100)/7150 = 123.2,
//     Mu0 = 452160 (560 - 61.6) + 429000 (61.6 - 150) = 187.4 kN*m
//   A = 0.5 x 14.3 x 500 = 3575, B = -14.3 x 500 x 700 = -5005000 (B/A = -1400)
//   C = 350e6 + 452160 x 140 + 14.3 x 300 x 100 x (700 - 50) = 692152400
//   (692152448 in single precision),
//   C/A = 193609; sqrt(1400^2 - 4 x 193609) = 1088.8; x = 155.6 in (100, 200]
//   Ap = [14.3 x (500 x 155.6 - 300 x 100) - 452160]/1216 = 190.2 mm2 at
//   sigma_p = 1116.0 + 100 (N = 1116 x 190.2 = 212234 N) -> 2 strands of
//   12.7 mm (197.4): sigma_p = 55.80 + 212234/197.4 = 1130.95 > 1116, so
//   212234/(1116 - 55.80) = 200.2 mm2 -> 2 strands of 15.2 mm (280);
//   sigma_p = 212234/280 = 757.98 (printed 758.0)
TEST(Type301, BasketSectionZoneEndingInTheFlange) {
  Session s;
  Beam t;
  t.b = 200, t.bf = 500, t.hf = 100, t.u = 100, t.M = 350;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 解方程B1=B/A=     -1400.; C1=C/A=        193609.; Sq=         1088.8",
      " x= 155.6mm; ξ=0.278",
      " Ap=[α1×Fc0×[b\"f×x-(b\"f-b)u]-Fy×As+F\"y×A\"s]/σp=   190.2mm^2",
      " 最终选 2根直径    15.2mm钢筋, Ap2=       280.0mm^2",
  });
  expect_in_order(s.book("L301", 301), {
      R"($B=-\alpha_1f_{c0}b^,_fh_p=-1.00\times14.3\times 500\times 700= -5005000.$\\[9pt])",
      R"($C=M-f^,_yA^,_s(h_p-a^,)+f_yA_s(h_p-h_0)+\alpha_1f_{c0}(b^,_f-b)u(h_p-u/2)$\\[9pt])",
      R"($+1.00\times14.3\times( 500- 200)\times100\times( 700-100/2)=     692152448.$\\[9pt])",
      R"($100\leq x=  155.6\leq 200$上式在适用范围内。\\[9pt])",
  });
  EXPECT_EQ(r.statuses().back(), "Ap=190.2可配 2φ15.2mm,Ap=280.0mm^2,σpt=758.0MPa");
  expect_typesets(s, "L301");
}

// A needed depth beyond 0.85 xi_b h0 is refused even below 2a': the branch
// about the compression bars would design the tie at full strength where the
// zone, beyond the limit, does not give it (303 holds such a zone, and would
// not give the moment back). The first beam with A's 300 at a' 150, M 550.
//   C = 550e6 - 360 x 300 x 550 + 360 x 1256 x 140 = 553902400,
//   / 1787.5: x^2 - 1400 x + 309875 = 0, sqrt(1400^2 - 4 x 309875) = 848.8,
//   x = (1400 - 848.8) / 2 = 275.6 > 0.85 x 0.518 x 560 = 246.4 (and < 2a' =
//   300: the branch gave Ap = (550e6 - 185.39e6) / (1216 x 550) = 545.2 mm2)
TEST(Type301, DepthBeyondTheLimitBelowTwiceTheCoverIsRefused) {
  Session s;
  Beam x;
  x.ap2 = 150, x.Asp = 300, x.M = 550;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kResult);
  expect_in_order(out, {
      " 解方程B1=B/A=     -1400.; C1=C/A=        309875.; Sq=          848.8",
      " 算得x= 275.6mm>0.85ξbh0,不符合要求",
  });
  EXPECT_EQ(out.find("Ap=[M-Fy×As×(h-a-a\")]"), std::string::npos) << out;
  EXPECT_EQ(r.statuses().back(), "算得x=275.6mm>0.85ξbh0,不符合要求");
  expect_typesets(s, "L301");
}

// A beam of no span is no beam, whatever the struts: the two-strut beam of
// TwoStrutsRectangleStrandsSizedAtTheDesignStress (Ap = 273.7 mm2 at l0 =
// 6000) with l0 = 0 is refused at "计算", nothing calculated, as its check
// 303 refuses it; at l0 = 1 mm the design stands as at 6000 (with two
// struts the span enters no term of the area): Ap = 273.7 mm2.
TEST(Type301, BeamOfNoSpanRefusedWithAnyLayout) {
  {
    Session s;
    Beam x;
    x.span = 0;
    const Outcome r = calculate(s, x);
    bool named = false;
    for (const auto& b : r.boxes) named |= b.message == "跨度lo不能等于或小于0 ！";
    EXPECT_TRUE(named) << r.trace;
    ASSERT_FALSE(r.statuses().empty());
    EXPECT_EQ(r.statuses().back(), "输入数据有误，或超出软件能力！");
  }
  Session s;
  Beam x;
  x.span = 1;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_NE(s.file(kResult).find("=  273.7mm^2"), std::string::npos) << s.file(kResult);
}

// Each value a line substitutes is stated under its name first, and a name
// keeps one value (the beam of the first case): f_c0 = 14.3, alpha_10 =
// alpha_1 = 1.00, f_y = f'_y = 360 stated; h0 = 600 - 40 = 560; the existing
// zone x0 = 360 x 1256 / (1 x 14.3 x 250) = 126.5 mm apart from the
// strengthened x; the equation over A, B1 = -2502500 / 1787.5 = -1400.0 and
// C1 = 463302400 / 1787.5 = 259190 apart from A, B, C; the strands chosen
// first, A_p1 = 280.0 mm2, then after the area is worked out again (a pass
// of its own, 305445 / (1116 - 55.80) = 288.1 mm2) A_p2 = 382.0 mm2, apart
// from the area the moment asks, A_p = 273.7 mm2.
TEST(Type301, EachLineStatesWhatItSubstitutes) {
  Session s;
  const Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L301", 301), {
      R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=14.3N/mm^2$,\ 受压区混凝土矩形应力图系数$\alpha_{10}=1.00$,\ $\alpha_1=1.00$\\)",
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
      R"(\hspace{3.5em}有效预应力水平0.60,有效预应力应力(已扣除预应力损失)：$\sigma_{pe}=0.60\times 1860= 1116.0N/mm^2$\\)",
      R"($h_0=h-a_s=  600- 40=  560mm$\\[9pt])",
      R"($x_0=\frac{f_yA_s-f^,_yA^,_s}{\alpha_{10}f_{c0}b}=\frac{ 360.\times(  1256.0-     0.0)}{1\times14.3\times 250}=  126.5mm$\\[9pt])",
      R"(化为标准二次方程$x^2+B_1x+C_1=0$\\[9pt])",
      R"($B_1=B/A=     -1400.0,\ C_1=C/A=        259190.,\ \sqrt{B^2_1-4C_1}=          960.9$\\[9pt])",
      R"(选 2根直径    15.2mm钢筋,\ $A_{p1}=       280.0mm^2$\\[9pt])",
      R"(重新计算钢绞线面积$A_p=\frac{N}{\sigma_{pe}-\sigma_l}=\frac{  305445.}{ 1116.00-  55.80}=  288.1mm^2$\\[9pt])",
      R"(选 2根直径 17.8mm钢筋,\ $A_{p2}=       382.0mm^2$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " b=  250mm, h0=  560mm, hp=  700mm, a\"=  0mm; As= 1256.0; A\"s=    0.0mm^2; Fy=360.; F\"y=360.; Fc0=14.3MPa; "
      "α10=1.00; α1=1.00; M=   400.00kN·m",
      " x0=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 360.×(  1256.0-     0.0)]/(1×14.3× 250)=  126.5mm",
      " 选 2根直径    15.2mm钢筋, Ap1=       280.0mm^2",
      " 最终选 2根直径    17.8mm钢筋, Ap2=       382.0mm^2",
  });
}
