// Type 303 end to end: the check of a beam strengthened by an unbonded
// prestressed sagging tie (losses, capacity, tie force increments, tie
// stress, section under the tie force, deflection). Each case enters the
// beam into dialog 107 as a user would, presses "计算", and compares the
// result file, the status line and the key lines of the book with values
// worked out by hand; every book is typeset.
//
// Design values (GB50010-2010 tables 4.1.3-4.2.5): C25 fc 11.9, Ec 2.80e4;
// C30 fc 14.3, Ec 3.00e4; HRB335 fy 300, HRB400 fy 360, both Es 2.0e5;
// xi_b (C50 and below) 0.550 for 335 and 0.518 for 400. Strand 1860: fpy
// 1320, Ep 1.95e5; threaded bar 1080: fpy 770, Ep 2.0e5, sigma_con base 930;
// HRB400 as the tie: fpy 360, Ep 2.0e5.
#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "PC加固受弯梁复核.OUT";

// Items: concrete C13..C25 1..13, C30 14; bar grades 235 300 335 400 500;
// tendon kinds 普钢HRB400 1, 普钢HRB500 2, 钢丝1470 1570 1860 3-5, 钢绞线1570
// 1720 1860 1960 6-9, 螺纹筋980 1080 1230 10-12; layouts 跨中单支点 1,
// 跨内双支点 2, 跨内无支点 3.
struct Beam {
  std::string name = "L303";
  int b = 250, h = 600, a = 40, bf = 0, hf = 0, u = 0, ap2 = 0;
  int concrete_item = 14, bar_item = 4;  // C30, HRB400
  double As = 1256.0, Asp = 0.0, M0k = 80.0, M = 320.0, dq = 10.0, dP = 20.0;
  int tendon_item = 8;  // 钢绞线1860 (stored 1866)
  double level = 0.6, Ap = 280.0;
  int ap = 100, anchor_set = 5, drop = 100;
  bool low_relaxation = true, cracked = false;
  int layout = 2, span = 6000, l2 = 2000, length = 6200;
  double theta = 0.1, kappa = 0.0015, mu = 0.25;
};

void enter(Session& s, const Beam& x) {
  s.set(1029, x.name).set(1119, x.b).set(1123, x.h).set(1042, x.a).set(1059, x.bf);
  s.set(1125, x.hf).set(1091, x.u).set(1057, x.ap2);
  s.choose(1035, x.concrete_item).choose(1036, x.bar_item);
  s.set(1007, x.As).set(1015, x.Asp).set(1017, x.M0k).set(1019, x.M).set(1043, x.dq);
  s.set(1048, x.dP);
  s.choose(1037, x.tendon_item).set(1021, x.level).set(1089, x.ap).set(1023, x.Ap);
  s.set(1086, x.anchor_set).check(1103, x.low_relaxation).set(1121, x.drop);
  s.choose(1039, x.layout).set(1090, x.span).set(1120, x.l2).set(1122, x.length);
  s.set(1052, x.theta).set(1027, x.kappa).set(1026, x.mu).check(1060, x.cracked);
}

// The T beam with one strut at mid-span of the second case, dq 15 kN/m only.
Beam mid_span_strut_beam() {
  Beam t;
  t.b = 200, t.h = 500, t.a = 35, t.ap2 = 35, t.bf = 500, t.hf = 100;
  t.concrete_item = 13, t.bar_item = 3, t.As = 942, t.Asp = 226;
  t.M0k = 60, t.M = 200, t.dq = 15, t.dP = 0, t.cracked = true, t.low_relaxation = false;
  t.tendon_item = 11, t.level = 0.7, t.Ap = 400, t.ap = 150, t.anchor_set = 1, t.drop = 50;
  t.layout = 1, t.l2 = 1000, t.length = 6400, t.theta = 0.2, t.mu = 0.3;
  return t;
}

Outcome calculate(Session& s, const Beam& x) {
  s.open(303);
  enter(s, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 303);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Two struts, rectangle 250 x 600, a = 40 (h0 = 560), C30, HRB400, As 1256;
// M0k 80, M 320 kN*m, dq 10 kN/m, dP 20 kN. Strand 1860 at 0.6, low
// relaxation, Ap 280, ap 100, anchorage set 5, drop 100 (mp = 500), l0 6000,
// l2 2000 (l1 = 2000, l3 = 1000), l 6200, theta 0.1, kappa 0.0015, mu 0.25.
//   Existing: x = 360 x 1256/(14.3 x 250) = 126.48 <= 290.1;
//     Mu0 = 452160 x (560 - 63.24) = 224.62 kN*m < 320: strengthen
//   alpha_E = 2.0e5/3.0e4 = 6.667; A0 = 0.15 + 5.667 x 1256e-6 = 0.157117 m2
//     y0 = (0.15 x 300 + 0.0071173 x 40)/0.157117 = 288.22 mm
//     I0 = 0.0045 + 0.15 x 0.01178^2 + 0.0071173 x 0.24822^2 = 0.00495934 m4
//     EcI0 = 3.0e4 x 10^3 x 0.00495934 = 148780.1 kN*m2
//   sigma_con = 0.6 x 1860 = 1116.0
//   sigma_l1 = 5 x 195000/6200 = 157.26
//   sigma_l2b = 1116 (1 - e^-(0.0015 x 2.1 + 0.25 x 0.1)) = 30.98
//   sigma_l2c = 1116 (1 - e^-(0.0015 x 1.0)) = 1.67; sigma_l2 = 32.65
//   sigma_l4 = 0.125 (0.6 - 0.5) 1116 = 13.95 (low relaxation, <= 0.7 fptk)
//   sigma_lI = 203.86; sigma_pe = 912.1; sigma_pu = 1012.1
//   Capacity: x = (1012.14 x 280 + 360 x 1256)/(14.3 x 250) = 205.75
//     <= 0.85 x 0.5176 x 560 = 246.4 (xi_b = 0.8/(1 + 360/(2e5 x 0.0033))
//     = 0.5176); xi = 0.367
//     Mu = 3575 x 205.75 x (700 - 102.88) - 452160 x 140 = 375.92 >= 320
//   Increments: mp = 500 > y0, so ep = y0 + ap = 388.2; e1 = 288.2 - 500 = -211.8
//     l = 6, l1 = 2: omega_q = 10 [216/12 - 4 (3 - 0.667)] = 86.67
//     Delta_1p = -86.67 x 0.3882/148780.1 = -0.2261e-3 m
//     delta_11 = 0.3882^2 x 2/148780.1 e6 + 2000/(3e4 x 0.157117)
//              + 2000e6/(1.95e5 x 280) = 2.0260 + 0.4243 + 36.6300 = 39.0804
//     dNq = 0.2261e-3/39.0804e-6 = 5.7867 kN
//     omega_P = 20 (36 - 4 x 4)/8 = 50.00 (the moment area of P x/2 between
//     the struts); Delta_1p = -0.1305e-3; dNp = 3.3385 kN
//   Tie stress: 912.14 + 5786.7/280 + 3338.5/280 = 944.7 <= 1116
//   Section, at the ultimate state (the tie at sigma_pu, as in the
//     capacity): N = 1012.14 x 280 = 283399 N; moments about the tension
//     bars, the tie at hp = 700: Ne = 320 - 283.399 x (700 - 560)/1000 =
//     280.32 kN*m; x = (283399 + 452160)/3575 = 205.75 <= 246.4;
//     e = 280.324e6/283399 = 989.1; Mu = 3575 x 205.75 x (560 - 102.88) =
//     336.24e6 >= Ne. The margin 336.24 - 280.32 = 55.92 is the capacity's
//     375.92 - 320: the two checks of the section are one.
//   Service tie force (the camber's): N = 944.73 x 280 = 264524.9 N
//   Deflection: f1 = 5 x 80 x 6000^2 x 1e-3/(48 x 0.5 x 148780.1) = 4.03
//     fp = 264525 x 388.22 (2 x 2000^2 + 6 x 2000 x 1000 + 3 x 1000^2)
//          /(6 x 0.75 x 148780.1e9) = 3.53
//     fp1 = 264525 x (-211.78) x 6000^2/(8 x 0.75 x 148780.1e9) = -2.26
//     Mk2 = 10 x 36/12 + 20 x 6/6 = 30 + 20; f2 = 1.01 + 0.54 = 1.55
//     f = 4.03 - 1.27 + 1.55 = 4.31; l0/f = 1392.1
TEST(Type303, TwoStrutsRectangleStrandsBothAddedLoads) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  // The level is the control stress before losses, as a share of fptk.
  EXPECT_EQ(r.text(1008), "σcon/fptk");
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " 钢绞线1860MPa, 设计值Fpy=1320.MPa",
      " 非抗震设计",
      " 原梁能承担弯矩 Mu0=    224.6kN·m<作用弯矩，有必要加固！",
      " 梁弯曲刚度EcIn=       148780.1kN·m^2",
      " 预应力筋张拉控制应力σcon=1116.0MPa",
      " 3)预应力损失值计算",
      " σl1=(a/l)Ep=(  5/  6200)× 195000.= 157.26MPa",
      " 跨内B点损失σl2b=σcon×[1-1/e^(κx+μθ)]= 1116.0×[1-1/e^( 0.0015×  2.1+ 0.25×0.1000)]= 30.98MPa",
      " 跨内B-C点损失σl2c=σcon[1-1/e^(κx+μθ)]= 1116.0×[1-1/e^( 0.0015×  1.0)]=  1.67MPa",
      " 跨中点C损失σl2=σl2b+σl2c= 30.98+  1.67= 32.65MPa",
      " σl4=0.125(σcon/Fptk-0.5)σcon=0.125×( 1116./ 1860.-0.5)× 1116.=  13.95MPa",
      " ④第一批预应力损失σlI=σl1+σl2+σl4=157.26+ 32.65+ 13.95=203.86MPa",
      " 水平拉杆跨中截面的有效预应力σpe=σcon-σlI= 912.1MPa",
      " 体外预应力筋的应力设计值σpu=σpe+△σp= 912.1+100=1012.1MPa",
      " 4)复核加固梁承载力",
      " x={σpu×Ap+Fy0×As0-F\"y0×A\"s0}/{α1×Fc0×b}=  205.8mm",
      " x= 205.8 mm; ξ=0.367",
      " Mu=α1×Fc0×b×x×(hp-x/2)+F\"y0×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)=      375.92kN·m",
      " 现加固配筋满足受弯承载力要求！",
      " 5)新增荷载作用下拉杆产生的作用效应增量",
      " 跨中截面,ep=yn+ap=    288.2+(   100)=    388.2mm",
      " e1=yn-mp=  288.2-  500=   -211.8mm",
      " ω2=△q[l^3/12-l1^2(l/2-l1/3)]=    86.67kN·m^2",
      " △1p=-ω2×ep/(Ec×In)=          -0.2261×10^-3m",
      " δ11=ep^2×l2/(Ec×In)+l2/(Ec×An)+l2/(Ep×Ap)=  39.0804×10^-6m/kN",
      " △Nq={-△1p}/δ11=   5.7867kN",
      " ω2=△P(l^2-4l1^2)/8=  20.00×(  6.00^2-4×  2.00^2)/8=   50.00kN·m^2",
      " △1p=-ω2×ep/(Ec×In)=          -0.1305×10^-3m",
      " δ11=ep^2×L2/(Ec×In)+L2/(Ec×An)+L2/(Ep×Ap)=  39.0804×10^-6m/kN",
      " △Np={-△1p}/{δ11}=   3.3385kN",
      " 6)验算拉杆的拉应力",
      " σp+△Nq/Ap+△Np/Ap= 912.1+      5786.7/  280.0+      3338.5/  280.0=  944.7N/mm^2",
      "  σp+△Nq/Ap≤σcon",
      " 7)验算正截面承载力",
      " 拉杆的拉力(承载能力极限状态) N=σpu×Ap=1012.1×  280.0/1000=  283.4kN",
      " 对受拉钢筋合力点取矩Ne=M-N×(hp-h0)=      320.00-    283.4×(  700- 560)/1000=  280.32kN·m",
      " x=(N+Fy0×As0-F\"y0×A\"s0)/{α1×Fc0×b}=  205.8mm",
      " Ne=     283400.×       989.1=      280.32×10^6N·mm",
      " Mue=α1×Fc0×b×x×(h0-x/2)+F\"y0×A\"s0×(h0-a\")=      336.24kN·m",
      " Mue≥Ne, 满足正截面承载力要求",
      " 8)验算梁的挠度：",
      " 拉杆的拉力 Ns=(σp+△N/Ap)×Ap=  264.5kN",
      " 加固前简支梁在原荷载标准值作用下跨中挠度(B1=0.5EcIn),f1=  4.03mm",
      " 梁端预应力筋高度到截面重心距离e1=  -211.8mm，考虑其引起的反拱",
      " 预应力引起的反拱fp=fp2+fp1=  3.53+( -2.26)=  1.27mm",
      " 加固结束后，在新增均布和集中荷载作用下梁产生的挠度,f2=  1.55mm",
      " 梁加固后的挠度为：f=f1-fp+f2=   4.03-   1.27+   1.55=   4.31mm",
  });
  EXPECT_EQ(r.statuses().back(), "加固后满足承载力要求，挠度为：f=4.31mm,f/lo=1/1392.1");
  const std::string book = s.book("L303", 303);
  // The beam's bars and concrete are the existing ones in every line, the
  // input's, the coefficients', the existing beam's and the strengthened
  // one's: A_{s0}, A'_{s0} at f_{y0}, f'_{y0} in f_{c0} (14.3), as the
  // strengthened beam's formulas name them; none under the plain names.
  EXPECT_NE(book.find(R"(\>受拉钢筋截面积：\ $A_{s0}=)"), std::string::npos);
  EXPECT_NE(book.find(R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=14.3N/mm^2$,\ 弹性模量$E_c=)"), std::string::npos);
  for (const char* plain : {"A_s=", "A_s(", "A_s+", "A_s-", "A^,_s(", "A^,_s)", "f_yA", "f^,_yA", "f_c(", "f_cb", "f_{c}="})
    EXPECT_EQ(book.find(plain), std::string::npos) << plain;
  for (const char* plain : {"Fy×As", "F\"y×A\"s×", "Fc×"})
    EXPECT_EQ(s.file(kResult).find(plain), std::string::npos) << plain;
  expect_in_order(book, {
      R"({下撑式拉杆预应力加固梁承载力、裂缝、变形复核                          }\\)",
      R"(\>梁跨中预应力筋两支点间距离\ $l_2= 2000mm$\\)",
      R"(\hspace{4em}\=)",
      R"(钢绞线1860MPa,\ 设计值$f_{py}=1320.MPa$\\)",
      R"(\>支撑形式：\ 跨内双支点\\)",
      R"(\>梁端预应力钢筋锚固点自梁顶的下沉距离：\ $d_p= 100mm$\\)",
      R"(\>梁端预应力钢筋锚固点至梁底的距离：\ $m_p=h-d_p= 500mm$\\)",
      R"(\>梁端预应力钢筋倾斜段水平投影长：\ $l_1=2000mm$\\)",
      R"(\>低松驰预应力钢丝或钢绞线\\)",
      R"(\>新增加的跨中集中荷载设计值:\ $\Delta P=    20.00kN$\\)",
      R"(\hspace{3.5em}钢筋弹性模量$E_s=  200000.N/mm^2$\\)",
      R"(1)原梁承载力\\[5pt])",
      R"($\alpha_E=E_s/E_c=  200000./   30000.=6.667$\\[9pt])",
      R"(预应力筋张拉控制应力$\sigma_{con}=0.60f_{ptk}=0.60\times1860=1116.0N/mm^2$\\[9pt])",
      R"(消除应力钢丝、钢绞线采用：低松驰\\[9pt])",
      R"($x\leq0.85\xi_bh_0=0.85\times0.518\times 560mm=  246.4mm$\\[9pt])",
      R"(忽略不计预应力筋倾斜段对面积的贡献\\[5pt])",
      R"($\omega_2=\Delta P(l^2-4l^2_1)/8=  20.00\times(  6.00^2-4\times  2.00^2)/8=   50.00kN\bullet m^2$\\[5pt])",
      R"($\Delta N_p=\frac{-\Delta_{1p}}{\delta_{11}}=\frac{-( -0.130\times10^{-3})}{   39.080376\times10^{-6}}=   3.3385kN$\\[9pt])",
      R"($\sigma_p+\frac{\Delta N_q}{A_p}\leq \sigma_{con}=1116.0N/mm^2$满足要求\\[9pt])",
      R"(正截面承载力按承载能力极限状态验算,\ 拉杆取设计应力$\sigma_{pu}=\sigma_{pe}+\Delta\sigma_p\leq f_{py}$(GB50367-2013第7.2.3条),\ 与4)复核受弯承载力所取拉力相同;\ 6)的使用阶段应力只用于张拉应力验算和8)的挠度\\[9pt])",
      R"($N=\sigma_{pu}A_p=1012.1\times  280.0\times10^{-3}=  283.4kN$\\[9pt])",
      R"($Ne=M-N(h_p-h_0)=      320.00-    283.4\times(  700- 560)\times10^{-3}=  280.32kN\bullet m$\\[9pt])",
      R"($e=\frac{Ne}{N}=\frac{     280.324\times10^6}{  283400.}=       989.1mm,\ e_a=0$\\[9pt])",
      R"($Ne=     283400.\times       989.1=      280.32\times10^6N\bullet mm$\\[9pt])",
      R"($=      336.24\times10^6N\bullet mm$\\[9pt])",
      R"($M_{ue}\geq Ne$,\ 满足正截面承载力要求\\[9pt])",
      // B1 = 0.5 x 148780.1 = 74390.0 kN m2
      R"(加固前梁无裂缝，取($kN\bullet m^2$)：$B_1=0.5E_cI_n=0.5\times       148780.1=        74390.0$\\[9pt])",
      R"(预应力引起的反拱：跨内双支撑点,\ $f_{p2}=     3.53mm$\\[9pt])",
      R"($f=f_1-f_p+f_2=   4.03-(   1.27)+   1.55=   4.31mm,\ f/l_0=1/      1392.1$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L303");
}

// One strut at mid-span, T section 200 x 500 with b'f 500, h'f 100, a = a' =
// 35 (h0 = 465), C25, HRB335, As 942, A's 226; M0k 60, M 200 kN*m, dq 15
// kN/m, no dP; cracked before strengthening. Threaded bar 1080 at 0.7, Ap
// 400, ap 150, anchorage set 1, drop 50 (mp = 450), l0 6000, l2 1000, l 6400,
// theta 0.2, kappa 0.0015, mu 0.3.
//   Existing: x = 300 x 716/(11.9 x 500) = 36.1 < 2a' = 70:
//     Mu0 = 300 x 942 x 430 = 121.52 kN*m < 200
//   alpha_E = 2.0e5/2.8e4 = 7.143 (the modulus of the HRB335 bars);
//     blocks 0.1 at 250, 0.03 at 450, 6.143 x 942e-6 at 35, 6.143 x 226e-6 at
//     465: A0 = 0.137175, y0 = 286.8, I0 = 0.00345376, EcI0 = 96705.2
//   sigma_con = 0.7 x 930 = 651.0
//   sigma_l1 = 1 x 200000/6400 = 31.25
//   sigma_l2 = 651 (1 - e^-(0.0015 x 3.2 + 0.3 x 0.2)) = 40.85
//   sigma_l4 = 0.03 x 651 = 19.53 (threaded bar)
//   sigma_lI = 91.63, sigma_pe = 559.4, sigma_pu = 659.4
//   Capacity: alpha = atan(600/3000) = 0.197 rad = 11.3 deg
//     Mp = 659.37 x 400 x 436.85 x 0.98058 = 112.98e6; Mu = 234.5 >= 200
//   Increments: mp = 450 > y0: ep = 436.8; e1 = -163.2
//     omega = 5 x 15 x 6^3/96 = 168.75; Delta_1p = -168.75 x 0.4368 x
//     0.98058/96705.2 = -0.7475e-3 m
//     delta_11 = (0.4368^2 x 6e6/(3 x 96705.2) + 6000/(2.8e4 x 0.137175)
//       + 6000e6/(2.0e5 x 400)) x 0.96154 = 3.7949 + 1.5021 + 72.1154
//       = 77.4124 (the unit moment a triangle: ep^2 l/3)
//     dNq = 0.7475e-3/77.4124e-6 = 9.656 kN
//   Tie stress: 559.37 + 9656.0/400 = 583.5 <= 651
//   Section, at the ultimate state: N = sigma_pu Ap = 659.37 x 400 = 263748
//     N; the tie's moment about the centroid, the strut's push and the
//     anchorages' eccentricity together, Mp = 263.748 x (286.8 + 150)/1000 x
//     0.98058 = 112.98 (the capacity's Mp) >= dM = 200 - 121.52 = 78.48
//   Service tie force (the camber's): N = 583.51 x 400 = 233405 N
//   Deflection: f1 = 5 x 60 x 36e6 x 1e-3/(48 x 0.35 x 96705.2) = 6.65
//     fp = 233405 x 436.85 x 36e6/(12 x 0.75 x 96705.2e9) = 4.22
//     fp1 = 233405 x (-163.15) x 36e6/(8 x 0.75 x 96705.2e9) = -2.36
//     Mk2 = 15 x 36/12 = 45; f2 = 5 x 45e6 x 36e6/(48 x 0.75 x 96705.2e9) = 2.33
//     f = 6.65 - 1.85 + 2.33 = 7.12; l0/f = 842.8
TEST(Type303, MidSpanStrutTSectionThreadedBarUniformLoad) {
  Session s;
  Beam t = mid_span_strut_beam();
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 预应力螺纹钢筋1080MPa, 设计值Fpy= 770.MPa",
      " 原梁能承担弯矩 Mu0=    121.5kN·m<作用弯矩，有必要加固！",
      " 梁弯曲刚度EcIn=        96705.2kN·m^2",
      " 预应力筋张拉控制应力σcon= 651.0MPa",
      " σl1=(a/l)Ep=(  1/  6400)× 200000.=  31.25MPa",
      " 跨中点损失σl2=σcon×[1-1/e^(κx+μθ)]=  651.0×[1-1/e^( 0.0015×  3.2+ 0.30×0.2000)]= 40.85MPa",
      " σl4=0.03σcon=0.03× 651.=  19.53MPa",
      " ④第一批预应力损失σlI=σl1+σl2+σl4= 31.25+ 40.85+ 19.53= 91.63MPa",
      " 水平拉杆跨中截面的有效预应力σpe=σcon-σlI= 559.4MPa",
      " 体外预应力筋的应力设计值σpu=σpe+△σp= 559.4+100= 659.4MPa",
      " 现加固配筋满足受弯承载力要求！",
      " 跨中截面,ep=yn+ap=    286.8+(   150)=    436.8mm",
      " e1=yn-mp=  286.8-  450=   -163.2mm",
      " 6)验算拉杆的拉应力",
      " σp+△Nq/Ap= 559.4+      9656.0/  400.0=  583.5N/mm^2",
      "  σp+△Nq/Ap≤σcon",
      " 拉杆的拉力(承载能力极限状态) N=σpu×Ap= 659.4×  400.0/1000=  263.7kN",
      " Mp=N×(yn+ap)×COSα=       263.7×   0.437×COS( 0.197)=  112.98kN·m",
      " Mp≥△M, 满足正截面承载力要求！",
      " 拉杆的拉力 Ns=(σp+△N/Ap)×Ap=  233.4kN",
      " 加固前简支梁在原荷载标准值作用下跨中挠度(B1=0.35EcIn),f1=  6.65mm",
      " 预应力引起的反拱：跨中单支撑点,fp2=     4.22mm",
      " 预应力引起的反拱fp=fp2+fp1=  4.22+( -2.36)=  1.85mm",
      " 加固结束后，在新增均布荷载作用下梁产生的挠度,f2=  2.33mm",
      " 梁加固后的挠度为：f=f1-fp+f2=   6.65-   1.85+   2.33=   7.12mm",
  });
  EXPECT_EQ(r.statuses().back(), "加固后满足承载力要求，挠度为：f=7.12mm,f/lo=1/842.8");
  const std::string book = s.book("L303", 303);
  expect_in_order(book, {
      R"(\>支撑形式：\ 跨中单支点\\)",
      R"(\>梁端预应力钢筋倾斜段水平投影长：\ $l_1=2500mm$\\)",
      R"(\>普通松驰预应力钢丝或钢绞线\\)",
      R"(\hspace{3.5em}钢筋弹性模量$E_s=  200000.N/mm^2$\\)",
      R"($\alpha_E=E_s/E_c=  200000./   28000.=7.143$\\[9pt])",
      R"(预应力筋张拉控制应力$\sigma_{con}=0.70f_{pyk}=0.70\times 930= 651.0N/mm^2$\\[9pt])",
      R"($\sigma_{l4}=0.03\sigma_{con}=0.03\times 651.= 19.53MPa$\\[9pt])",
      R"($\alpha=arctan[(m_p+a_p)/(l/2)]=arctan( 600.0/   3000.0)=    0.197rad= 11.3^\circ$\\[5pt])",
      R"(后加均布荷载引起的自由项（弯矩图）面积\\[5pt])",
      R"($\omega_2=5\Delta ql^3/96=5\times  15.00\times     6.00^3/96=   168.75kN\bullet m^2$\\[5pt])",
      R"(预应力筋为跨中单支点，主变位系数为：\\[5pt])",
      R"($\delta_{11}=\frac{e^2_plcos^2\alpha}{3E_cI_n}+\frac{lcos^2\alpha}{E_cA_n}+\frac{lcos^2\alpha}{E_pA_p}$\\[9pt])",
      R"($=(   3.7949+   1.5021+  72.1154)\times10^{-6}=  77.4124\times10^{-6}m/kN$\\[9pt])",
      // B1 = 0.35 x 96705.2 = 33846.8 kN m2
      R"(加固前梁有裂缝，取($kN\bullet m^2$)：$B_1=0.35E_cI_n=0.35\times        96705.2=        33846.8$\\[9pt])",
      R"(预应力引起的反拱：跨中单支撑点($B_p=0.75E_cI_n$)\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L303");
}

// A mid-span strut with the tendon at the anchorage height: drop 320 (mp =
// 600 - 320 = 280, not above y0 = 288.2) and ap = -280, so ep = mp + ap = 0
// and the tie has no sag to act through. The capacity check still passes
// (Mp = 1012.2 x 280 x (288.2 - 280) = 2.33 kN*m, Mu = 224.62 + 2.33 = 226.95
// >= M = 225), then the check stops in both files and the status line; the
// book writes e_p in math mode, the result file and the status line (plain
// text, no TeX) ep.
TEST(Type303, MidSpanStrutWithoutSagStops) {
  Session s;
  Beam t;
  t.layout = 1, t.drop = 320, t.ap = -280, t.M = 225, t.dP = 0;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 现加固配筋满足受弯承载力要求！",
      " 跨中截面,ep=mp+ap=  280+(  -280)=      0.0mm",
      " ep<0.5 mm, 预应力筋不是跨中单支点支撑形式，不能计算",
  });
  EXPECT_EQ(qov::e2e::lines_of(result).back(), " ep<0.5 mm, 预应力筋不是跨中单支点支撑形式，不能计算");
  EXPECT_EQ(r.statuses().back(), "ep<0.5mm,预应力筋不是跨中单支点支撑形式，不能计算");
  expect_in_order(s.book("L303", 303), {
      R"(跨中截面,\ $e_p=m_p+a_p=  280+(  -280)=      0.0mm$\\[5pt])",
      R"($e_p<0.5 mm$,\ 预应力筋不是跨中单支点支撑形式，不能计算\\[5pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L303");
}

// The mid-span strut of the second case with a point load dP = 20 kN added
// to dq = 15 kN/m: everything up to the increments as there (ep = 436.85,
// alpha = 0.19740 rad, cos 0.98058, EcI0 = 96705.2, delta_11 = 77.4124,
// dNq = 9.6560 kN; Mu = 121518000 + 112980368 = 234.5e6 N*mm >= 200 kN*m;
// delta_11 is printed 77.412376 in single precision).
//   Point load on the single strut: the load's triangle (dP x/2) weighted by
//     the unit triangle rising to 1 at mid-span: omega = dP l^2/12 = 20 x 36/12
//     = 60.00 kN*m2
//     Delta_1p = -60 x 0.43685 x 0.98058/96705.2 = -0.2658e-3 m
//     dNp = 0.2658e-3/77.4124e-6 = 3.4332 kN
//   Tie stress: 559.37 + 9656.0/400 + 3433.2/400 = 592.1 <= 651
//   Section at the ultimate state as there: N = sigma_pu Ap = 263.7 kN, Mp =
//     112.98 >= dM = 78.48 (the added loads' increments are the service
//     tie's, not the ultimate one's)
//   Service tie force (the camber's): N = 592.096 x 400 = 236838 N
//   Deflection: f1 = 6.65 as before; fp = 236838 x 436.85 x 36e6/(9 x
//     96705.2e9) = 4.28, fp1 = 236838 x (-163.15) x 36e6/(6 x 96705.2e9)
//     = -2.40: camber 1.88
//     Mk2q = 15 x 36/12 = 45, Mk2P = 20 x 6/6 = 20; f2 = 5 x 45e6 x 36e6/(36
//     x 96705.2e9) + 20e6 x 36e6/(9 x 96705.2e9) = 2.33 + 0.83 = 3.15
//     f = 6.65 - 1.88 + 3.15 = 7.92; l0/f = 6000/7.9195 = 757.6
TEST(Type303, MidSpanStrutPointLoadAddsItsIncrement) {
  Session s;
  Beam t = mid_span_strut_beam();
  t.dP = 20;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 现加固配筋满足受弯承载力要求！",
      " 跨中截面,ep=yn+ap=    286.8+(   150)=    436.8mm",
      " 6)验算拉杆的拉应力",
      " σp+△Nq/Ap+△Np/Ap= 559.4+      9656.0/  400.0+      3433.2/  400.0=  592.1N/mm^2",
      "  σp+△Nq/Ap≤σcon",
      " Mp=N×(yn+ap)×COSα=       263.7×   0.437×COS( 0.197)=  112.98kN·m",
      " Mp≥△M, 满足正截面承载力要求！",
      " 拉杆的拉力 Ns=(σp+△N/Ap)×Ap=  236.8kN",
      " 加固前简支梁在原荷载标准值作用下跨中挠度(B1=0.35EcIn),f1=  6.65mm",
      " 预应力引起的反拱fp=fp2+fp1=  4.28+( -2.40)=  1.88mm",
      " 加固结束后，在新增均布和集中荷载作用下梁产生的挠度,f2=  3.15mm",
      " 梁加固后的挠度为：f=f1-fp+f2=   6.65-   1.88+   3.15=   7.92mm",
  });
  // With one strut the increments are in the book only.
  for (const char* absent : {"ω2=", "△Np=", "δ11="})
    EXPECT_EQ(result.find(absent), std::string::npos) << absent;
  EXPECT_EQ(r.statuses().back(), "加固后满足承载力要求，挠度为：f=7.92mm,f/lo=1/757.6");
  const std::string book = s.book("L303", 303);
  expect_in_order(book, {
      R"($M_u=M_{u0}+M_p=  121518000.+  112980368.=        234.\times10^6N\bullet mm$\\[7pt])",
      R"(后加均布荷载引起的自由项（弯矩图）面积\\[5pt])",
      R"($\Delta N_q=\frac{-\Delta_{1p}}{\delta_{11}}=\frac{-( -0.747\times10^{-3})}{   77.412376\times10^{-6}}=   9.6560kN$\\[9pt])",
      R"(后加跨中集中荷载引起的自由项（弯矩图）面积\\[5pt])",
      R"($\omega_2=\Delta Pl^2/12=  20.00\times  6.00^2/12=   60.00kN\bullet m^2$\\[5pt])",
      R"(自由项\ $\Delta_{1p}=\frac{-\omega_2e_p}{E_cI_n}cos\alpha=\frac{-    60.00\times 0.437}{     96705.2}cos( 0.197)=          -0.2658\times10^{-3}m$\\[9pt])",
      R"($=(   3.7949+   1.5021+  72.1154)\times10^{-6}=  77.4124\times10^{-6}m/kN$\\[9pt])",
      R"($\Delta N_p=\frac{-\Delta_{1p}}{\delta_{11}}=\frac{-( -0.266\times10^{-3})}{   77.412376\times10^{-6}}=   3.4332kN$\\[9pt])",
      R"($\sigma_p+\frac{\Delta N_q}{A_p}+\frac{\Delta N_p}{A_p}= 559.4+\frac{      9656.0}{  400.0}+\frac{      3433.2}{  400.0}=  592.1N/mm^2$\\[9pt])",
      R"($=   2.33+   0.83=  3.15mm$\\[9pt])",
      R"(\end{document})",
  });
  // The flexibility is written once per increment, the main-coefficient
  // heading only with the uniform load's.
  EXPECT_EQ(book.find("主变位系数", book.find("后加跨中集中荷载")), std::string::npos);
  expect_typesets(s, "L303");
}

// No strut, the same rectangle as the first case with HRB400 bars as the
// tie; M0k 50, M 260 kN*m, dP 40 kN at mid-span, no dq. Level 0.6, Ap 1000,
// ap 50, anchorage set 1, l0 = l2 = 6000 (l1 = 0), l 6200, kappa 0.0015,
// theta = mu = 0.
//   Existing as the first case: Mu0 = 224.62 < 260; EcI0 = 148780.1,
//     y0 = 288.22, A0 = 0.157117
//   sigma_con = 0.6 x 400 = 240.0; sigma_l1 = 200000/6200 = 32.26
//   sigma_l2 = 240 (1 - e^-(0.0015 x 3.1)) = 1.11 (no angle term)
//   sigma_l4 = 0.05 x 240 = 12.00 (HRB bar); sigma_lI = 45.37
//   sigma_pe = 194.6; sigma_pu = 194.6 + 50 = 244.6
//   Capacity: x = (244.63 x 1000 + 452160)/3575 = 194.9 <= 246.4
//     Mu = 3575 x 194.91 x (650 - 97.45) - 452160 x 90 = 344.31 >= 260
//   Increments: ep = y0 + ap = 338.2; e1 = 288.2 - 600 = -311.8
//     omega = 40 x 36/8 = 180.00 (the mid-span load's triangle)
//     Delta_1p = -180 x 0.33822/148780.1 = -0.4092e-3 m
//     delta_11 = 4.6133 + 1.2729 + 30.0000 = 35.8862; dNp = 11.4025 kN
//   Tie stress: 194.63 + 11402.5/1000 = 206.0 <= 240
//   Section at the ultimate state: N = sigma_pu Ap = 244.63 x 1000 = 244629
//     N at hp = 650: Ne = 260 - 244.629 x 90/1000 = 237.98 kN*m;
//     x = (244629 + 452160)/3575 = 194.9; e = 237.98e6/244629 = 972.8;
//     Mu = 3575 x 194.91 x (560 - 97.45) = 322.30e6 >= Ne (margin 84.32,
//     the capacity's 344.31 - 260 = 84.31 within rounding)
//   Service tie force (the camber's): N = 206031 N
//   Deflection: f1 = 5 x 50 x 36e6 x 1e-3/(48 x 0.5 x 148780.1) = 2.52
//     fp = 206031 x 338.22 x 36e6/(8 x 0.75 x 148780.1e9) = 2.81 (no
//     end-anchorage camber without struts)
//     Mk2 = 40 x 6/6 = 40; f2 = 40e6 x 36e6/(12 x 0.75 x 148780.1e9) = 1.08
//     f = 2.52 - 2.81 + 1.08 = 0.79; l0/f = 7636.6
TEST(Type303, NoStrutHrbTiePointLoad) {
  Session s;
  Beam t;
  t.M0k = 50, t.M = 260, t.dq = 0, t.dP = 40;
  t.tendon_item = 1, t.level = 0.6, t.Ap = 1000, t.ap = 50, t.anchor_set = 1, t.drop = 0;
  t.layout = 3, t.l2 = 6000, t.length = 6200, t.theta = 0, t.mu = 0;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " HRB钢筋400MPa, 设计值Fpy= 360.MPa",
      " 预应力筋张拉控制应力σcon= 240.0MPa",
      " σl1=(a/l)Ep=(  1/  6200)× 200000.=  32.26MPa",
      " 跨中点C损失σl2=σcon[1-1/e^(κx+μθ)]=  240.0×[1-1/e^( 0.0015×  3.1)]=  1.11MPa",
      " σl4=0.05σcon=0.05× 240.=  12.00MPa",
      " 体外预应力筋的应力设计值σpu=σpe+△σp= 194.6+50= 244.6MPa",
      " x= 194.9 mm; ξ=0.348",
      " Mu=α1×Fc0×b×x×(hp-x/2)+F\"y0×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)=      344.31kN·m",
      " 跨中截面,ep=yn+ap=    288.2+(    50)=    338.2mm",
      " e1=yn-mp=  288.2-  600=   -311.8mm",
      " ω2=△Pl^2/8=  40.00×  6.00^2/8=  180.00kN·m^2",
      " △1p=-ω2×ep/(Ec×In)=          -0.4092×10^-3m",
      " δ11=ep^2×L2/(Ec×In)+L2/(Ec×An)+L2/(Ep×Ap)=  35.8862×10^-6m/kN",
      " △Np={-△1p}/{δ11}=  11.4025kN",
      " σp+△Np/Ap= 194.6+            11402.5/ 1000.0=              206.0N/mm^2",
      "  σp+△Nq/Ap≤σcon",
      " 拉杆的拉力(承载能力极限状态) N=σpu×Ap= 244.6× 1000.0/1000=  244.6kN",
      " 对受拉钢筋合力点取矩Ne=M-N×(hp-h0)=      260.00-    244.6×(  650- 560)/1000=  237.98kN·m",
      " x=(N+Fy0×As0-F\"y0×A\"s0)/{α1×Fc0×b}=  194.9mm",
      " Ne=     244629.×       972.8=      237.98×10^6N·mm",
      " Mue=α1×Fc0×b×x×(h0-x/2)+F\"y0×A\"s0×(h0-a\")=      322.30kN·m",
      " Mue≥Ne, 满足正截面承载力要求",
      " 拉杆的拉力 Ns=(σp+△N/Ap)×Ap=  206.0kN",
      " 加固前简支梁在原荷载标准值作用下跨中挠度(B1=0.5EcIn),f1=  2.52mm",
      " 加固结束后，在新增集中荷载作用下梁产生的挠度,f2=  1.08mm",
      " 梁加固后的挠度为：f=f1-fp+f2=   2.52-   2.81+   1.08=   0.79mm",
  });
  EXPECT_EQ(r.statuses().back(), "加固后满足承载力要求，挠度为：f=0.79mm,f/lo=1/7636.6");
  const std::string book = s.book("L303", 303);
  expect_in_order(book, {
      R"(\>支撑形式：\ 跨内无支点\\)",
      R"(\>梁端预应力钢筋锚固点至梁底的距离：\ $m_p=h-d_p= 600mm$\\)",
      R"(跨中点C损失$\sigma_{l2}=\sigma_{con}(1-1/e^{(\kappa x)})=  240.0\times(1-1/e^{( 0.0015\times  3.1)})=  1.11MPa$\\[9pt])",
      R"(体外预应力筋的应力设计值$\sigma_{pu}=\sigma_{pe}+\Delta \sigma_{p}= 194.6+50= 244.6MPa$\\[9pt])",
      R"($\omega_2=\Delta Pl^2/8=  40.00\times  6.00^2/8=  180.00kN\bullet m^2$\\[5pt])",
      R"(预应力引起的反拱：跨内无支撑点,\ $f_p=     2.81mm$\\[9pt])",
      R"(新增集中荷载标准值作用对梁产生的弯矩\\[5pt])",
      R"(\end{document})",
  });
  for (const char* absent : {"忽略不计预应力筋倾斜段对面积的贡献", "梁端预应力筋高度到截面重心距离"})
    EXPECT_EQ(book.find(absent), std::string::npos) << absent;
  expect_typesets(s, "L303");
}

// The section under the tie force (step 7) takes the tie at the ultimate
// state, sigma_pu Ap with sigma_pu = sigma_pe + Delta sigma_p <= f_py
// (GB50367-2013 7.2.3), the force the capacity (step 4) counts, and every
// moment about the tension bars: cut at mid-span, the section carries the
// tie's pull N as a compression at e from the bars with N e = M - N (hp -
// h0). The two checks of the section are then one, and a tie sized by 301
// passes both.
struct SectionCase {
  const char* name;
  const char* fields;  // 303's dialog, "计算" not pressed
  std::vector<std::string> lines;
};

class Type303Section : public ::testing::TestWithParam<SectionCase> {};

TEST_P(Type303Section, TakesTheUltimateTieAboutTheTensionBars) {
  const SectionCase& c = GetParam();
  Session s;
  const Outcome r = s.run_script(std::string("open 303\n") + c.fields + "press 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), c.lines);
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back().rfind("加固后满足承载力要求", 0), 0u) << r.statuses().back();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type303Section,
    ::testing::Values(
        // T beam b 250, h 700, b'f 600, h'f 100, a 45 (h0 655), C35 (fc 16.7),
        // HRB400 As 1964, no A's; stress-relieved wire 1470 (f_py 1040), ap 80
        // (hp 780), l0 8400, M 640 kN*m. 301 at level 0.65 asks Ap = 279.3
        // (sigma_p = 955.5 + 100 held to 1040, x = 99.55); built Ap = 280:
        // level 0.78, sigma_pe 948.3, sigma_pu = 1048.3 held to f_py = 1040.
        //   Step 4: x = (1040 x 280 + 360 x 1964)/(16.7 x 600) = 998240/10020
        //     = 99.62 <= h'f; Mu = 640.52 >= 640.
        //   Step 7: N = 1040 x 280 = 291200 N;
        //     Ne = 640 - 291.2 x (780 - 655)/1000 = 603.60 kN*m;
        //     x = 99.62 (the same zone); Mu = 10020 x 99.62 x (655 - 49.81)
        //     = 604.12 >= Ne, the margin 0.52 of step 4.
        //   (The transformed centroid lies at y0 = 383.1 > h/2 = 350: taken
        //   about it and then from mid-height, with the service tie of 265.5
        //   kN, Ne was 598.03 where that tie about the bars gives 640 -
        //   265.516 x 0.125 = 606.81, and Mu 589.83: "不满足".)
        SectionCase{"TeeWireHeldAtFpy",
                    "set 1029 R303T\nset 1119 250\nset 1123 700\nset 1059 600\nset 1125 100\nset 1091 0\n"
                    "set 1042 45\nset 1057 0\nchoose 1035 15\nchoose 1036 4\nset 1007 1964\nset 1015 0\n"
                    "set 1017 200\nset 1019 640\nset 1043 0\nset 1048 0\nchoose 1037 3\nset 1021 0.78\n"
                    "set 1089 80\nset 1023 280\nset 1086 1\ncheck 1103 1\nset 1121 0\nchoose 1039 2\n"
                    "set 1090 8400\nset 1120 2800\nset 1122 8600\nset 1052 0.5\nset 1027 0.004\n"
                    "set 1026 0.2\ncheck 1060 1\n",
                    {" 现加固配筋满足受弯承载力要求！",
                     " 拉杆的拉力(承载能力极限状态) N=σpu×Ap=1040.0×  280.0/1000=  291.2kN",
                     " 对受拉钢筋合力点取矩Ne=M-N×(hp-h0)=      640.00-    291.2×(  780- 655)/1000=  603.60kN·m",
                     " x=(N+Fy0×As0-F\"y0×A\"s0)/{α1×Fc0×b\"f}=   99.6mm",
                     " Mue=α1×Fc0×b\"f×x(h0-x/2)+F\"y0×A\"s0(h0-a\")=      604.12kN·m",
                     " Mue≥Ne, 满足正截面承载力要求",
                     " 拉杆的拉力 Ns=(σp+△N/Ap)×Ap=  265.5kN"}},
        // Rectangle 250 x 650, a = a' = 40 (h0 610), C30, HRB400 As 1520, A's
        // 402; strand 1860 (f_py 1320), ap 100 (hp 750), l0 7200, M 430. 301
        // at level 0.60 asks Ap = 168.4; built 169.6 at level 0.81: sigma_pe
        // 1113.2, sigma_pu = 1213.2 <= 1320.
        //   Step 4: x = (1213.2 x 169.6 + 360 x 1118)/3575 = 170.1, Mu = 430.58.
        //   Step 7: N = 1213.2 x 169.6 = 205759 N;
        //     Ne = 430 - 205.76 x (750 - 610)/1000 = 401.19 kN*m;
        //     x = (205759 + 402480)/3575 = 170.14 >= 2a' = 80;
        //     Mu = 3575 x 170.14 x (610 - 85.07) + 360 x 402 x 570 = 319.29
        //     + 82.49 = 401.77 >= Ne, the margin 0.58 of step 4 (with the
        //     service tie at sigma_pe, "Mu = 394.27 < Ne = 405.54, 不满足").
        SectionCase{"RectangleStrandBelowFpy",
                    "set 1029 R303A\nset 1119 250\nset 1123 650\nset 1059 0\nset 1125 0\nset 1091 0\n"
                    "set 1042 40\nset 1057 40\nchoose 1035 14\nchoose 1036 4\nset 1007 1520\nset 1015 402\n"
                    "set 1017 150\nset 1019 430\nset 1043 0\nset 1048 0\nchoose 1037 8\nset 1021 0.81\n"
                    "set 1089 100\nset 1023 169.6\nset 1086 5\ncheck 1103 1\nset 1121 0\nchoose 1039 2\n"
                    "set 1090 7200\nset 1120 2400\nset 1122 7400\nset 1052 0.6\nset 1027 0.004\n"
                    "set 1026 0.2\ncheck 1060 1\n",
                    {" 现加固配筋满足受弯承载力要求！",
                     " 拉杆的拉力(承载能力极限状态) N=σpu×Ap=1213.2×  169.6/1000=  205.8kN",
                     " 对受拉钢筋合力点取矩Ne=M-N×(hp-h0)=      430.00-    205.8×(  750- 610)/1000=  401.19kN·m",
                     " Mue=α1×Fc0×b×x×(h0-x/2)+F\"y0×A\"s0×(h0-a\")=      401.77kN·m",
                     " Mue≥Ne, 满足正截面承载力要求"}},
        // T beam of the second kind under the tie: b 250, h 700, b'f 500, h'f
        // 100, a 60 (h0 640), a' 40, C25 (fc 11.9), HRB400 As 2945, A's 402;
        // strand 1860, Ap 169.6 at 0.80, ap 100 (hp 800), two struts, M 700.
        // The result file carries the web's depth beside the web's Mu:
        //   N = 1242.2 x 169.6 = 210677 N; Ne = 700 - 210.68 x 0.160 = 666.29
        //   over b'f: x = (210677 + 360 x 2945 - 360 x 402)/(11.9 x 500)
        //     = 1126157/5950 = 189.3 > h'f = 100: the second kind
        //   x = (1126157 - 11.9 x 250 x 100)/(11.9 x 250) = 828657/2975 = 278.5
        //     (<= 0.85 x 0.518 x 640 = 281.8; >= 2a' = 80)
        //   Mu = 11.9 x [250 x 278.54 x (640 - 139.27) + 250 x 100 x 590]
        //        + 360 x 402 x 600 = 415.07 + 175.53 + 86.83 = 677.29 >= Ne
        //   (with the printed 189.3 the same formula gives 569.5: the line of
        //   the flange width's depth alone did not give the Mu beside it)
        SectionCase{"TeeSecondKindPrintsTheWebDepth",
                    "set 1029 R303T2\nset 1119 250\nset 1123 700\nset 1059 500\nset 1125 100\nset 1091 0\n"
                    "set 1042 60\nset 1057 40\nchoose 1035 13\nchoose 1036 4\nset 1007 2945\nset 1015 402\n"
                    "set 1019 700\nchoose 1037 8\nset 1021 0.80\nset 1089 100\nchoose 1039 2\nset 1090 8400\n"
                    "set 1017 200\nset 1043 0\nset 1048 0\nset 1023 169.6\nset 1086 5\ncheck 1103 1\n"
                    "set 1121 0\nset 1120 2800\nset 1122 8600\nset 1052 0.5\nset 1027 0.004\nset 1026 0.2\n"
                    "check 1060 1\n",
                    {" 对受拉钢筋合力点取矩Ne=M-N×(hp-h0)=      700.00-    210.7×(  800- 640)/1000=  666.29kN·m",
                     " x=(N+Fy0×As0-F\"y0×A\"s0)/{α1×Fc0×b\"f}=  189.3mm",
                     " x>h\"f, 第2类T形梁, 重求x",
                     " x=(N+Fy0×As0-F\"y0×A\"s0-α1×Fc0×(b\"f-b)×h\"f)/{α1×Fc0×b}=  278.5mm",
                     " Mue=α1×Fc0×[bx(h0-x/2)+(b\"f-b)h\"f(h0-h\"f/2)]+F\"y0×A\"s0(h0-a\")=      677.29kN·m",
                     " Mue≥Ne, 满足正截面承载力要求"}}),
    [](const ::testing::TestParamInfo<SectionCase>& i) { return std::string(i.param.name); });

// The conclusions that end the check early, each with its status line and
// the book closed after its step (values of the cases above):
//   M 150 < Mu0 = 224.6: no strengthening needed, the book ends after step 1.
//   M0k 250 > Mu0 = 224.62: M0k may not exceed the existing capacity.
//   M 400 > Mu = 375.92 of the first case: the tie is not enough.
//   dP 200 in the third case: omega = 200 x 36/8 = 900, dNp = 5 x 11.4025 =
//     57.01 kN, sigma = 194.63 + 57.01 = 251.6 > 240.
//   Basket section b'f 500, h'f 120, u 150, As 628, A's 226 (a' 40), Ap 100,
//     M 150: T = 1012.14 x 100 + 360 x (628 - 226) = 245934 N;
//     x = (245934 + 14.3 x 250 x 150)/(14.3 x 500) = 109.4 < u, again in the
//     web: 245934/3575 = 68.8 < 2a' = 80, so x = 80;
//     Mu = 1012.14 x 100 x (700 - 40) + 360 x 628 x (560 - 40) = 184.36 >= 150,
//     then the end (no crack width or deflection for a basket section).
//   T section 250 x 300 (h0 260), b'f 500, h'f 150, Ap 450, M 250: Mu0 =
//     452160 x (260 - 31.62) = 103.26 (zone in the flange);
//     x = (1012.14 x 450 + 452160)/(14.3 x 500) = 126.9 <= h'f, but above
//     0.85 x 0.5176 x 260 = 114.4: x = 114.4 (the zone of a flange as deep
//     as the limit is held to it as in a rectangle);
//     Mu = 7150 x 114.39 x (400 - 57.2) - 452160 x 140 = 217.1 < 250.
//   Anchorage set 50: sigma_l1 = 50 x 195000/6200 = 1572.6 > sigma_con 1116,
//     no effective prestress is left.
struct EarlyEnd {
  const char* name;
  std::function<void(Beam&)> edit;
  std::string status;
  std::string last_result;
  std::string absent_from_book;
  std::string in_book = "";
};

class Type303Ends : public ::testing::TestWithParam<EarlyEnd> {};

TEST_P(Type303Ends, StatusResultAndBook) {
  const EarlyEnd& c = GetParam();
  Session s;
  Beam t;
  c.edit(t);
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), c.status);
  const auto lines = qov::e2e::lines_of(s.file(kResult));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), c.last_result);
  const std::string book = s.book("L303", 303);
  EXPECT_EQ(book.find(c.absent_from_book), std::string::npos);
  if (!c.in_book.empty()) expect_in_order(book, {c.in_book});
  expect_typesets(s, "L303");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type303Ends,
    ::testing::Values(
        EarlyEnd{"NoStrengtheningNeeded", [](Beam& t) { t.M = 150; },
                 "原梁能承担弯矩 Mu=    224.6kN·m>作用弯矩，不必加固！",
                 " 原梁能承担弯矩 Mu0=    224.6kN·m>作用弯矩，不必加固！", "2)截面几何特性计算"},
        EarlyEnd{"MomentBeforeAboveCapacity", [](Beam& t) { t.M0k = 250; },
                 "M0k= 250.00kN·m不得大于Mu0= 224.62kN·m！",
                 " 加固前原作用弯矩标准值: M0= 250.00kN·m不得大于梁原有承载力Mu0= 224.62kN·m",
                 "2)截面几何特性计算"},
        EarlyEnd{"TieNotEnough", [](Beam& t) { t.M = 400; }, "现加固配筋不满足受弯承载力要求！",
                 " 现加固配筋不满足受弯承载力要求！", "5)新增荷载作用下"},
        EarlyEnd{"TieOverstressed",
                 [](Beam& t) {
                   t.M0k = 50, t.M = 260, t.dq = 0, t.dP = 200, t.tendon_item = 1, t.Ap = 1000;
                   t.ap = 50, t.anchor_set = 1, t.drop = 0, t.layout = 3, t.l2 = 6000;
                   t.theta = 0, t.mu = 0;
                 },
                 "σp+△Nq/Ap>σcon,考虑预应力损失后不满足GB50367-2013式(7.3.1-2)要求",
                 " σp+△Nq/Ap>σcon,考虑预应力损失后不满足GB50367-2013式(7.3.1-2)要求",
                 "7)验算正截面承载力"},
        EarlyEnd{"BasketSectionEndsAfterTheCapacity",
                 [](Beam& t) {
                   t.bf = 500, t.hf = 120, t.u = 150, t.ap2 = 40, t.Asp = 226, t.As = 628;
                   t.Ap = 100, t.M = 150;
                 },
                 "Mu=184.36kN·m≥M, 加固配筋满足受弯承载力要求！",
                 " 预应力加固花篮梁的裂缝宽度和挠度计算待开发！", "5)新增荷载作用下",
                 // x = 68.8 < 2a' = 80: moments about the compression bars (the
                 // same 184.36 as x = 2a' about x/2 gave).
                 R"($x=  68.8mm<2a^,=80mm$,\ 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩\\[9pt])"},
        EarlyEnd{"FlangeZoneDeeperThanTheLimit",
                 [](Beam& t) { t.h = 300, t.bf = 500, t.hf = 150, t.Ap = 450, t.M = 250; },
                 "现加固配筋不满足受弯承载力要求！", " 现加固配筋不满足受弯承载力要求！",
                 "5)新增荷载作用下", R"(取$x=0.85\xi_bh_0=  114.4mm$\\[9pt])"},
        EarlyEnd{"LossesTakeTheWholePrestress", [](Beam& t) { t.anchor_set = 50; },
                 "预应力损失不小于张拉控制应力，有效预应力σpe≤0，不能计算！",
                 " 预应力损失不小于张拉控制应力，有效预应力σpe≤0，不能计算！", "4)复核加固梁承载力"}),
    [](const auto& info) { return std::string(info.param.name); });


// A zone held at 0.85 xi_b h0 shallower than 2a' (GB50367-2013 7.2.3 with
// GB50010-2010 6.2.10): the tension steel is below yield there, so the
// capacity is never the branch about the compression bars (which credits
// the bars and the tie at full strength); the compression bars take their
// plane-section stress (6.2.8-1) in (7.2.3-1). The first beam with As 2600,
// A's 300 at a' 150, M 450.
//   Existing: x = 360 x 2300 / 3575 = 231.6 < 2a' = 300: Mu0 = 360 x 2600 x 410
//     = 383.8 kN*m < 450
//   x = (1012.1 x 280 + 360 x 2300) / 3575 = 310.9 >= 2a', > 0.85 x 0.51765 x 560
//     = 246.40: held
//   sigma's = 200000 x 0.0033 x (1 - 0.8 x 150 / 246.40) = 660 x 0.51299 = 338.6
//   Mu = 3575 x 246.40 x (700 - 123.20) + 338.6 x 300 x 550 - 360 x 2600 x 140
//      = 508.09 + 55.87 - 131.04 = 432.92 kN*m < 450 (the moment about the
//      compression bars gave 383.76 + 283395 x 550 = 539.6, "满足")
TEST(Type303, HeldZoneShallowerThanTwiceTheCoverTakesThePlaneSectionStress) {
  Session s;
  Beam x;
  x.ap2 = 150, x.As = 2600, x.Asp = 300, x.M = 450;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 原梁能承担弯矩 Mu0=       383.8kN·m",
      " x={σpu×Ap+Fy0×As0-F\"y0×A\"s0}/{α1×Fc0×b}=  310.9mm",
      " 取x=  246.4mm",
      " x=0.85ξb×h0<2a\"=300mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80×150/ 246.40)= 338.6N/mm^2",
      " Mu=α1×Fc0×b×x×(hp-x/2)+σ\"s×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)=      432.92kN·m",
      " 现加固配筋不满足受弯承载力要求！",
  });
  expect_in_order(s.book("L303", 303), {
      R"($M_u=\alpha_1f_{c0}bx(h_p-x/2)+\sigma^,_sA^,_{s0}(h_p-a^,)-f_{y0}A_{s0}(h_p-h_0)$\\[9pt])",
  });
  expect_typesets(s, "L303");
}

// A zone between 0.85 xi_b h0 and 2a' is held at the limit first: the branch
// about the compression bars, which credits the tension steel and the tie at
// full strength, is a zone's within the limit only. The first beam with
// As 2300, A's 300 at a' 150, M 470.
//   Existing: x = 360 x 2000 / 3575 = 201.4 < xi_b h0 = 289.9 and < 2a' = 300:
//     the branch stands, Mu0 = 360 x 2300 x 410 = 339.48 kN*m
//   x = (1012.1 x 280 + 360 x 2000) / 3575 = 280.7 > 0.85 x 0.51765 x 560
//     = 246.40 and < 2a' = 300: held
//   sigma's = 200000 x 0.0033 x (1 - 0.8 x 150 / 246.40) = 338.6
//   Mu = 3575 x 246.40 x (700 - 123.20) + 338.6 x 300 x 550 - 360 x 2300 x 140
//      = 508.09 + 55.87 - 115.92 = 448.04 kN*m < 470 (the branch taken first
//      gave 339.48 + 1012.1 x 280 x 550 / 10^6 = 495.34, "满足")
TEST(Type303, ZoneBetweenTheLimitAndTwiceTheCoverIsHeldFirst) {
  Session s;
  Beam x;
  x.ap2 = 150, x.As = 2300, x.Asp = 300, x.M = 470;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kResult);
  expect_in_order(out, {
      " 原梁能承担弯矩 Mu0=       339.5kN·m",
      " x={σpu×Ap+Fy0×As0-F\"y0×A\"s0}/{α1×Fc0×b}=  280.7mm",
      " 取x=  246.4mm",
      " x=0.85ξb×h0<2a\"=300mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80×150/ 246.40)= 338.6N/mm^2",
      " Mu=α1×Fc0×b×x×(hp-x/2)+σ\"s×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)=      448.04kN·m",
      " 现加固配筋不满足受弯承载力要求！",
  });
  EXPECT_EQ(out.find("Mu=Fy0×As0×(h0-a\")+σpu×Ap×(hp-a\")"), std::string::npos) << out;
  expect_typesets(s, "L303");
}

// The section under the tie force (step 7) holds its zone the same way.
// The member above at M 440 (step 4: 448.04 >= 440): N = 1012.1 x 280 =
// 283.4 kN, Ne = 440 - 283.4 x 0.140 = 400.32 kN*m;
//   x = (283400 + 360 x 2300 - 360 x 300) / 3575 = 280.7 > 0.85 xi_b h0 =
//   246.4 and < 2a' = 300: held, sigma's = 338.6 as above (not the branch
//   about the compression bars, which gave 360 x 2300 x 410 + 283400 x 410
//   = 455.7 kN*m with the tension bars at yield)
//   Mu = 3575 x 246.4 x (560 - 123.2) + 338.6 x 300 x 410 = 384.77 + 41.65
//      = 426.41 kN*m >= 400.32
TEST(Type303, SectionUnderTheTieHoldsItsZoneFirst) {
  Session s;
  Beam x;
  x.ap2 = 150, x.As = 2300, x.Asp = 300, x.M = 440;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kResult);
  expect_in_order(out, {
      " 7)验算正截面承载力",
      " x=(N+Fy0×As0-F\"y0×A\"s0)/{α1×Fc0×b}=  280.7mm",
      " 外荷载和预应力共同作用下，ξ>ξpb, 取x=ξpbH0=   246.4mm",
      " x=ξpb×h0<2a\"=300mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80×150/ 246.40)= 338.6N/mm^2",
      " Mue=α1×Fc0×b×x×(h0-x/2)+σ\"s×A\"s0×(h0-a\")=      426.41kN·m",
      " Mue≥Ne, 满足正截面承载力要求",
  });
  EXPECT_EQ(out.find("Ne\"≤Fy0×As0×(h0-a\")"), std::string::npos) << out;
  expect_typesets(s, "L303");
}

// The first-kind T the same way: a zone within the flange between
// 0.85 xi_b h0 and 2a' is held first. The first beam with b'f 500, h'f 280,
// As 4700, A's 300 at a' 150, M 840.
//   Existing: x = 360 x 4400 / (14.3 x 500) = 221.5 <= h'f, < xi_b h0 = 289.9
//     and < 2a' = 300: the branch stands, Mu0 = 360 x 4700 x 410 = 693.7 kN*m
//   x = (1012.1 x 280 + 360 x 4400) / 7150 = 261.2 <= h'f, > 246.40 and < 300:
//     held, sigma's = 338.6 as above
//   Mu = 7150 x 246.40 x (700 - 123.20) + 338.6 x 300 x 550 - 360 x 4700 x 140
//      = 1016.18 + 55.87 - 236.88 = 835.17 kN*m < 840 (the branch taken first
//      gave 693.72 + 1012.1 x 280 x 550 / 10^6 = 849.58, "满足")
// And the rectangle under a lowered flange (x1 <= u) holds its zone at
// xi_b h0 as the plain rectangle does: h 400 (h0 360), b'f 600, h'f 100,
// u 200, As 2200, A's 300 at a' 40, M 214.
//   x1 = (360 x 1900 + 14.3 x 350 x 200) / 8580 = 196.4 <= u: a rectangle b wide,
//   x = 360 x 1900 / 3575 = 191.3 > xi_b h0 = 0.51765 x 360 = 186.35: held
//   (x > 2a' = 80: the compression bars at f'y)
//   Mu0 = 3575 x 186.35 x (360 - 93.18) + 360 x 300 x 320 = 177.76 + 34.56
//       = 212.32 kN*m < 214 (the zone taken at 191.3 gave 215.37, "不必加固")
TEST(Type303, FlangeAndLoweredFlangeZonesAreHeldFirst) {
  Session s;
  Beam x;
  x.ap2 = 150, x.bf = 500, x.hf = 280, x.As = 4700, x.Asp = 300, x.M = 840;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 原梁能承担弯矩 Mu0=       693.7kN·m",
      " x=[σpu×Ap+Fy0×As0-F\"y0×A\"s0]/(α1×Fc0×b\"f)=  261.2mm",
      " 取x=  246.4mm",
      " x=0.85ξb×h0<2a\"=300mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80×150/ 246.40)= 338.6N/mm^2",
      " Mu=α1×Fc0×b\"f×x×(hp-x/2)+σ\"s×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)=      835.17kN·m",
      " 现加固配筋不满足受弯承载力要求！",
  });
  expect_typesets(s, "L303");

  Session t;
  Beam y;
  y.h = 400, y.bf = 600, y.hf = 100, y.u = 200, y.ap2 = 40, y.As = 2200, y.Asp = 300, y.M = 214;
  r = calculate(t, y);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = t.file(kResult);
  expect_in_order(out, {
      " x0=(Fy0×As0-F\"y0×A\"s0)/(α10×Fc0×b)=[ 360.×(  2200.0-   300.0)]/(1×14.3× 250)=  191.3mm",
      " x0>ξb×h0=0.518× 360= 186.4mm,取x0= 186.4mm",
      " Mu0=α10×Fc0×b×x0(h0-x0/2)+Fy0×A\"s0×(h0-a\")",
      " =1.00×14.3× 250×   186.35×( 360-0.5× 186.35)+ 360.×    300.0×( 360- 40)=      212.32kN·m",
  });
  EXPECT_EQ(out.find("不必加固"), std::string::npos) << out;
}

// A second-kind T: the zone is the web's, tested against the limit and then
// against 2a' (not the depth a b'f-wide zone would have), and held at the
// limit below 2a' its compression bars take their plane-section stress.
// The first beam with b'f 500, h'f 100, As 3300, A's 300 at a' 150, M 640.
//   Existing: 360 x 3000 / 7150 = 151.0 > h'f; x = (1080000 - 357500) / 3575
//     = 202.1 <= 289.9 and < 2a': Mu0 = 360 x 3300 x 410 = 487.1 kN*m < 640
//   x = (283388 + 1080000) / 7150 = 190.7 > h'f: second kind,
//   x = (1363388 - 357500) / 3575 = 281.4 > 246.40: held (the 190.7 of b'f
//     was taken as the branch about the compression bars: 487.08 + 155.86
//     = 642.94, "满足")
//   Mu = 3575 x 246.40 x (700 - 123.20) + 357500 x (700 - 50)
//        + 338.6 x 300 x 550 - 360 x 3300 x 140
//      = 508.09 + 232.38 + 55.86 - 166.32 = 630.01 kN*m < 640
TEST(Type303, SecondKindTeeZoneIsTheWebsHeldFirst) {
  Session s;
  Beam x;
  x.ap2 = 150, x.bf = 500, x.hf = 100, x.As = 3300, x.Asp = 300, x.M = 640;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 原梁能承担弯矩 Mu0=    487.1kN·m<作用弯矩，有必要加固！",
      " x=[σpu×Ap+Fy0×As0-F\"y0×A\"s0]/(α1×Fc0×b\"f)=  190.7mm",
      " x>h\"f, 是第2类T形梁, 重求x",
      " x=[σpu×Ap+Fy0×As0-F\"y0×A\"s0-α1×Fc0×(b\"f-b)×h\"f]/(α1×Fc0×b)=  281.4mm",
      " 取x=  246.4mm",
      " x=0.85ξb×h0<2a\"=300mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80×150/ 246.40)= 338.6N/mm^2",
      " Mu=α1×Fc0×b×x×(hp-x/2)+α1×Fc0×(b\"f-b)×h\"f×(hp-h\"f/2)+σ\"s×A\"s0×(hp-a\")-Fy0×As0×(hp-h0)",
      " =      630.01kN·m",
      " 现加固配筋不满足受弯承载力要求！",
  });
  expect_in_order(s.book("L303", 303), {
      R"($M_u=\alpha_1f_{c0}bx(h_p-x/2)+\alpha_1f_{c0}(b^,_f-b)h^,_f(h_p-h^,_f/2)+\sigma^,_sA^,_{s0}(h_p-a^,)-f_{y0}A_{s0}(h_p-h_0)$\\[9pt])",
      R"($+ 338.6\times  300.0\times( 700-150)-360.\times 3300.0\times( 700- 560)=      630.01kN\bullet m$\\[9pt])",
  });
  expect_typesets(s, "L303");
}

// The basket section's zone within the ledges beyond xi_b h0 = 0.4 h0
// (T/CECS 1111-2022 5.2.1) is held there as the zone below the ledges is:
// the tie no longer reaches sigma_pu, the moments are taken about it. The
// first beam with ledges b'f 500, h'f 120 at u 200, As 2418, A's 226 (a' 40),
// M 500.
//   x = (1012.14 x 280 + 360 x (2418 - 226) + 14.3 x 250 x 200) / (14.3 x 500)
//     = (283399 + 789120 + 715000) / 7150 = 250.0, within u ... u + h'f = 320
//   > 0.4 x 560 = 224: x = 224, the ledges compressed over 224 - 200 = 24
//   Mu = 3575 x 224 x (700 - 112) + 3575 x 24 x (700 - 200 - 12)
//        + 360 x 226 x (700 - 40) - 360 x 2418 x (700 - 560)
//      = 470.870 + 41.870 + 53.698 - 121.867 = 444.57 kN*m < 500
//   (the zone taken at 250.0 with the tie at sigma_pu gave
//   283399 x 575 + 870480 x 435 + 81360 x 85 - 3575 x 50 x 100 = 530.65, "满足")
TEST(Type303, BasketZoneWithinTheLedgesIsHeldAtTheLimit) {
  Session s;
  Beam t;
  t.bf = 500, t.hf = 120, t.u = 200, t.ap2 = 40, t.Asp = 226, t.As = 2418, t.M = 500;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x=[σpu×Ap+Fy0×As0-F\"y0×A\"s0+α1×Fc0×(b\"f-b)×u]/{α1×Fc0×b\"f}=  250.0mm",
      " 取x=ξb×h0=0.4× 560=   224.0mm",
      " 受压区高度受限，预应力筋未达σpu，对预应力筋合力点取矩",
      " Mu=α1×Fc0×b×x×(hp-x/2)+α1×Fc0×(b\"f-b)(x-u)(hp-u-(x-u)/2)+F\"y0×A\"s0(hp-a\")-Fy0×As0(hp-h0)=      444.57kN·m",
      " 现加固配筋不满足受弯承载力要求！",
  });
  EXPECT_EQ(r.statuses().back(), "现加固配筋不满足受弯承载力要求！");
  expect_in_order(s.book("L303", 303), {
      R"($=1.00\times14.3\times 250\times  224.0\times( 700-  224.0/2)+1.00\times14.3\times( 500- 250)\times(  224.0-200)\times( 700-200-(  224.0-200)/2)$\\[9pt])",
      R"($+360.\times  226.0\times( 700- 40)-360.\times 2418.0\times( 700- 560)=      444.57kN\bullet m$\\[9pt])",
  });
  expect_typesets(s, "L303");
}

// The added load is a load per metre, and the free term's bracket is closed:
// T beam 300/650 x 650 (h'f 120), C30, strand 1860 Ap 560 at 0.60, l0 7200,
// l1 2400, l 7400, two supports, cracked; M0k 150, M 500, added 8 kN/m.
//   omega_2 = 8.00 x [7.20^3/12 - 2.40^2 x (7.20/2 - 2.40/3)]
//           = 8 x [31.104 - 5.76 x 2.8] = 8 x 14.976 = 119.81 kN.m^2
//   M_k2 = 8.00 x 7.20^2/(1.5 x 8) = 34.56 kN.m (the load in kN/m)
TEST(Type303, AddedLoadPerMetreAndClosedBracket) {
  Session s;
  s.script(
      "open 303\nset 1029 R303Y\nset 1119 300\nset 1123 650\nset 1059 650\nset 1125 120\nset 1091 0\n"
      "set 1042 45\nset 1057 40\nchoose 1035 14\nchoose 1036 4\nset 1007 1884\nset 1015 402\nset 1019 500\n"
      "choose 1037 8\nset 1021 0.6\nset 1089 100\nchoose 1039 2\nset 1090 7200\nset 1017 150\nset 1043 8\n"
      "set 1048 0\nset 1023 560\nset 1086 5\ncheck 1103 1\nset 1121 0\nset 1120 2400\nset 1122 7400\n"
      "set 1052 0.3\nset 1027 0.004\nset 1026 0.2\ncheck 1060 1\npress 1113\n");
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("R303Y", 303), {
      R"(\>新增加的均布荷载设计值:\ $\Delta q=     8.00kN/m$\\)",
      R"($\omega_2=\Delta q[l^3/12-l_1^2(l/2-l_1/3)]$\\[5pt])",
      R"($=   8.00\times[  7.20^3/12-  2.40^2\times(  7.20/2-  2.40/3)]=   119.81kN\bullet m^2$\\[5pt])",
  });
  const std::string result = s.file(kResult);
  EXPECT_EQ(result.find("{-ω2"), std::string::npos);
  EXPECT_EQ(result.find("))="), std::string::npos);
}

// A tie at a control stress of at most 0.5 fptk, over compression bars that
// outweigh the tie and the tension bars. The beam of the first case (250 x
// 600, a 40, C30, HRB400 As 1256, strand 1860, Ap 280) with A's 2500 at a'
// 40 and the level 0.45:
//   sigma_con = 0.45 x 1860 = 837.0 <= 0.5 fptk = 930: no relaxation loss
//     (GB50010-2010 table 10.2.1, note), either kind of strand (the
//     formulas gave 0.125 (0.45 - 0.5) 837 = -5.23 and 0.4 (0.45 - 0.5) 837
//     = -16.74 MPa, a gain of prestress)
//   sigma_l1 = 5 x 195000/6200 = 157.26
//   sigma_l2b = 837 (1 - e^-(0.0015 x 2.1 + 0.25 x 0.1)) = 23.23,
//   sigma_l2c = 837 (1 - e^-0.0015) = 1.25; sigma_l2 = 24.49
//   sigma_lI = 157.26 + 24.49 + 0 = 181.75; sigma_pe = 655.25; sigma_pu = 755.25
//   T = 755.3 x 280 + 360 x 1256 - 360 x 2500 = 211 470 + 452 160 - 900 000
//     < 0: no compression zone; x < 2a' = 80, moments about the
//     compression bars: Mu = 452160 x (560 - 40) + 211 470 x (700 - 40)
//     = 235.12 + 139.57 = 374.69 kN*m >= 320
//   The section under the tie force N = 211 470: N + 360 x 1256 - 360 x
//     2500 < 0 again, x < 2a' (it printed x = -66.1 mm).
TEST(Type303, ControlStressAtMostHalfFptkAndNoCompressionZone) {
  for (bool low : {true, false}) {
    SCOPED_TRACE(low ? "low relaxation" : "ordinary relaxation");
    Beam t;
    t.Asp = 2500, t.ap2 = 40, t.level = 0.45, t.low_relaxation = low;
    Session s;
    Outcome r = calculate(s, t);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string out = s.file(kResult);
    expect_in_order(out, {
        " σcon/Fptk=  837./ 1860.=0.450≤0.5, σl4=0(GB50010-2010表10.2.1注)",
        " ④第一批预应力损失σlI=σl1+σl2+σl4=157.26+ 24.49+  0.00=181.75MPa",
        " x={σpu×Ap+Fy0×As0-F\"y0×A\"s0}/{α1×Fc0×b}<2a\"=80mm",
        " x<2a\"=80mm(受压区高度不为正), 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
        " =360.0× 1256.0×( 560- 40)+  755.3×  280.0×( 700- 40)=      374.69kN·m",
        " x=(N+Fy0×As0-F\"y0×A\"s0)/{α1×Fc0×b}<2a\"=80mm",
    });
    EXPECT_EQ(out.find("(σcon/Fptk-0.5)"), std::string::npos) << out;
    const std::string book = s.book("L303", 303);
    expect_in_order(book, {
        R"($\sigma_{con}/f_{ptk}=  837./ 1860.=0.450\leq0.5$,\ $\sigma_{l4}=0$(GB50010-2010表10.2.1注)\\[9pt])",
        R"($=\frac{ 755.3\times  280.0+360.\times 1256.0-360.\times 2500.0}{1.00\times14.3\times 250}<2a^,=80mm$\\[9pt])",
    });
    expect_typesets(s, "L303");
  }
}

// A transfer girder of 24 m under a tie of 99 999 mm2 of strand 1960: the
// tie's forces and moments and the camber printed in full. The mid-span
// strut beam above made 3000 deep (T: b 1500, b'f 3000, h'f 300), As0
// 20 000 mm2 (HRB335), M0k 5000, M 60 000 kN*m, l0 24 000, l 24 400,
// strand 1960 at 0.75, low relaxation:
//   sigma_con = 1470.0; sigma_pe = 1299.8; sigma_pu = 1399.8 > fpy: 1390
//   N = 1390 x 99 999 = 138 998 610 N = 138 998.6 kN (F7.1 holds 99 999.9)
//   yn = 1584.7, ap 150: yn + ap = 1734.7 mm; mp = yn - e1 = 2950,
//   alpha = arctan(3100/12000) = 0.2529, cos 0.96823:
//   Mp = 138 998 610 x 1734.7 x 0.96823 = 233.46e9 N mm (233 450 340 352
//     as printed, from yn and alpha unrounded): thirteen columns where
//     F12.0 has twelve
//   camber of the anchorages off the centroid, the service force 130 081.4
//   kN, e1 = -1365.3, Bp = 0.75 x 124 006 296 kN m2:
//   fp1 = N e1 l^2/(8 Bp) = 1.300814e8 x (-1365.3) x 24000^2/(8 x 0.75 x
//       124 006 296e9) = -1.02298e20/7.44038e17 = -137.49 mm: seven columns
//       where F6.2 has six
TEST(Type303, LongGirderUnderALargeTiePrintsItsForcesAndCamberInFull) {
  Beam t = mid_span_strut_beam();
  t.h = 3000, t.bf = 3000, t.hf = 300, t.b = 1500, t.Ap = 99999, t.M = 60000, t.M0k = 5000, t.As = 20000;
  t.tendon_item = 9, t.level = 0.75, t.low_relaxation = true, t.span = 24000, t.length = 24400;
  Session s;
  Outcome r = calculate(s, t);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kResult);
  expect_in_order(out, {
      " Mp=σpu×Ap×(Y0+ap)cosα=233450340352.N·mm",
      " Mu=Mu0+Mp=17294755840.+233450340352.=     250745.kN·m",
      " 拉杆的拉力(承载能力极限状态) N=σpu×Ap=1390.0×99999.0/1000=138998.6kN",
      " Mp=N×(yn+ap)×COSα=    138998.6×   1.735×COS( 0.253)=233450.34kN·m",
      " 拉杆的拉力 Ns=(σp+△N/Ap)×Ap=130081.4kN",
      " 预应力引起的反拱fp=fp2+fp1=116.46+(-137.49)=-21.04mm",
  });
  EXPECT_EQ(out.find('*'), std::string::npos) << out;
  EXPECT_EQ(s.book("L303", 303).find("**"), std::string::npos);
  expect_typesets(s, "L303");
}

// Every value a line substitutes is stated under its name before it, and one
// name keeps one value (the beam of the first case: 250 x 600, a_s 40, C30
// HRB400 As0 1256, strand 1860 Ap 280, two struts l2 2000):
//   h0 = 600 - 40 = 560; the existing zone x0 = 360 x 1256 / (1 x 14.3 x
//   250) = 126.5 mm (x is the strengthened beam's); the blocks A1 = 0.25 x
//   0.6 = 0.150000 m2, A3 = (2e5/3e4 - 1) x 1256e-6 = 0.007117 m2;
//   B1 = 0.5 EcIn = 0.5 x 148780.1 = 74390.0 and Bp = 0.75 x 148780.1 =
//   111585.1 kN m2; l3 = 2000 / 2 = 1000 mm; the tie in service
//   Ns = 944.7 x 280 = 264.5 kN apart from its design force N.
TEST(Type303, EachLineStatesWhatItSubstitutes) {
  Session s;
  const Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L303", 303), {
      R"(\>受拉钢筋合力点至砼近边距离：\ $a_s= 40mm$\\)",
      R"(\>受压钢筋合力点至砼近边距离：\ $a^,=  0mm$\\)",
      R"(\hspace{2em}1、混凝土抗压强度$f_{c0}=14.3N/mm^2$,\ 弹性模量$E_c=  30000.N/mm^2$\\)",
      R"(\hspace{2em}2、钢筋抗拉、抗压强度$f_{y0}=360.N/mm^2$,\ $f^,_{y0}=360.N/mm^2$\\)",
      R"(\hspace{2em}3、预应力钢筋抗拉强度$f_{py}=1320.N/mm^2$,\ 强度标准值$f_{ptk}=1860.N/mm^2$\\)",
      R"(\hspace{3.5em}预应力钢筋弹性模量$E_p= 195000.N/mm^2$\\)",
      R"(\hspace{2em}4、受压区混凝土矩形应力图系数$\alpha_{10}=1.00$,\ $\alpha_1=1.00$\\)",
      R"($h_0=h-a_s=  600- 40=  560mm$\\[9pt])",
      R"($x_0=\frac{f_{y0}A_{s0}-f^,_{y0}A^,_{s0}}{\alpha_{10}f_{c0}b}=\frac{ 360.\times(  1256.0-     0.0)}{1\times14.3\times 250}=  126.5mm$\\[9pt])",
      R"(各块混凝土面积($m^2$)：$A_1= 0.150000$,\ $A_2= 0.000000$,\ $A_3= 0.007117$,\ $A_4= 0.000000$\\[9pt])",
      R"($\sigma_{pe}=\sigma_{con}-\sigma_{lI}=1116.0- 203.9= 912.1MPa$\\[9pt])",
      R"($N_s=(\sigma_p+\frac{\Delta N}{A_p})A_p= 944.7\times  280.0\times10^{-3}=  264.5kN$\\[9pt])",
      R"(加固前梁无裂缝，取($kN\bullet m^2$)：$B_1=0.5E_cI_n=0.5\times       148780.1=        74390.0$\\[9pt])",
      R"(反拱计算刚度($kN\bullet m^2$)：$B_p=0.75E_cI_n=0.75\times       148780.1=       111585.1$\\[9pt])",
      R"($l_3=l_2/2= 1000mm$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " b=  250mm, h=  600mm, h0=  560mm, a\"=  0mm; As0= 1256.0; A\"s0=    0.0mm^2",
      " Fy0=360.; F\"y0=360.; Fc0=14.3MPa; α10=1.00; α1=1.00",
      " Ap=  280.0mm^2; ap=  100mm; hp=  700mm; mp= 500mm; l=  6200mm; a=  5mm; Ep= 195000.MPa; Fptk=1860.MPa; M=   320.00kN·m",
      " x0=(Fy0×As0-F\"y0×A\"s0)/(α10×Fc0×b)=[ 360.×(  1256.0-     0.0)]/(1×14.3× 250)=  126.5mm",
      " x0= 126.5 mm; ξ0=0.226",
  });
}

// The section's limits are said once in the result file: the existing beam's
// capacity writes them for a rectangle, 303 itself for a T section, whose
// capacity does not.
//   Rectangle (C30, HRB400): xi_b = 0.8/(1 + 360/(0.0033 x 200000)) = 0.5176,
//   alpha_s,max = 0.5176 x (1 - 0.5 x 0.5176) = 0.3836.
//   T section of the mid-span strut (C25, HRB335): xi_b = 0.8/(1 + 300/660) =
//   0.5500, alpha_s,max = 0.55 x 0.725 = 0.3988.
TEST(Type303, LimitsSaidOnce) {
  for (const auto& [beam, line] :
       {std::pair{Beam{}, " αsmax= 0.384; ξb= 0.518"}, std::pair{mid_span_strut_beam(), " αsmax= 0.399; ξb= 0.550"}}) {
    SCOPED_TRACE(line);
    Session s;
    const Outcome r = calculate(s, beam);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::vector<std::string> lines = lines_of(s.file(kResult));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(line)), 1) << s.file(kResult);
  }
}
