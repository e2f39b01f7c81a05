// Type 415 end to end: the shear check of a beam under four-point loading
// whose shear spans carry steel plates bolted to the side faces, entered into
// dialog 147 as a user would. Each case compares the result file, the status
// line and key lines of the book with values worked out from the formulas
// (the search replayed step by step outside the program); every book is
// typeset.
//
// The beam: 200 x 400, a_s 40 (h0 360), C30 (fc 14.3, ft 1.43, Ec 30000),
// HRB400 bars (fy 360, Es 200000: alpha_E 6.67), A_s 942, A'_s 226, HPB300
// stirrups (fyv 270) of 8 mm in two legs (Asv 100.6), the load at a = 600
// from the support, b1 = 75; plates 6 thick in all, h_p 250 from a'_p 100
// (d_p 350), f_yp 235; bolts of 16 mm, m 10, f_yb 640.
//   Vd = 6.667 x 1.43 x 942 = 8980 N; Rby = 0.61 x 3.1416 x 640 x 16^2/4 = 78495 N;
//   B = 10 x 0.8 x 78495 = 627958 N
//   Vb0 (BMVB0, lambda 600/360 = 1.67): 1.75/2.667 x 1.43 x 200 x 360 + 270 x 100.6 x 360/150
//       = 67568 + 65189 = 132756 N
#include <gtest/gtest.h>

#include "e2e/printed_lines.h"
#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

struct ShearSpan {
  int b = 200, h = 400, a = 40, b1 = 75, lds = 600, fcu = 30, bar = 400, stirrup = 300, legs = 2;
  int d_item = 3, s_item = 7;  // 8 mm at 150
  int tp = 6, hp = 250, apt = 100, fyp = 235, db = 16, m = 10, nb = 2, fyb = 640;
  bool independent = true;
  double As = 942.0, Asp = 226.0;
};

int concrete13_item(int grade) { return grade <= 25 ? grade - 12 : 13 + (grade - 25) / 5; }

Outcome calculate(Session& s, const ShearSpan& x) {
  s.open(415);
  s.set(1029, "L1").set(1120, x.b).set(1121, x.h).set(1042, x.a).set(1057, x.b1).set(1086, x.lds);
  s.choose(1035, concrete13_item(x.fcu)).choose(1036, bar_item(x.bar)).choose(1037, bar_item(x.stirrup));
  s.set(1059, x.legs).choose(1039, x.d_item).choose(1052, x.s_item).set(1007, x.As).set(1015, x.Asp);
  s.set(1127, x.tp).set(1089, x.hp).set(1119, x.apt).set(1090, x.fyp);
  s.set(1123, x.db).set(1122, x.m).set(1125, x.nb).set(1091, x.fyb).check(1060, x.independent);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("L1", 415);
  EXPECT_TRUE(tex.ok) << tex.message;
}

const char* const kOut = "BSP梁的受剪复核.OUT";

}  // namespace

// From x = 0.25 h = 100 the zone's shear stress stays below the criterion,
// x falls by 1 mm a pass, swings between 60 and 61 and ends at their mean
// 60.5. Every pass is written: the first (x = 100) and the last whole, the
// 40 between (99 ... 60, then 61) in a line each with the step it leads to;
// at 60: sigma_c = 21.39 >= fc, [tau/fc] = 0.044, tau_c/fc = 0.656/14.3 =
// 0.046 > 0.044 + 0.001: up, to the mean of the swing. The last pass:
//   alpha = atan((360 - 60.5)/(600 - 75)) = 0.518 rad = 29.7 deg
//   Tv = 270 x 100.6 x 299.5/(150 tan alpha) = 95067 N
//   Ap = 6 x 250/sin alpha = 3027.2 (x <= a'_p); Tp = 0.4 x 235 x 3027.2 = 284552 N <= B
//   Pst = 942 x 2 x 284552/(0.8 x 3027.2) cos alpha = 192281.8 N; Pc = Tp sin alpha + Pst = 333282 N
//   z1 = (2 x 250/3 + 39.5)/sin alpha = 416.1 mm
//   Pu = 2/600 [333282 x 30.25 + 192281.8 x 299.5 + 284552 x 416.1 + (8980 + 95067/2) x 299.5/tan alpha]
//      = 719108 N; Vc = 359554 - 8980 - 284552 cos alpha - 95067 = 8344 N
//   sigma_c = (333282 - 360 x 226)/(200 x 60.5 - 226) = 251922/11874 = 21.2 >= fc: [tau/fc] = 0.044
//   tau_c = 8344/(12100 + 5.667 x 226) = 0.624; tau/fc = 0.624/14.3 = 0.044, the criterion met
// But the state is reached with the zone under 21.2 MPa > fc = 14.3 MPa: its
// concrete has crushed, the criterion's floor 0.044 is no shear strength of
// it, and the plates' Tp cos(alpha) = 247162 N is no gain of the beam. The
// calculation stops there, with the stress, and reports no capacity.
TEST(Type415, SearchEndsAtTheMeanOfASwing) {
  Session s;
  Outcome r = calculate(s, ShearSpan{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string out = s.file(kOut);
  expect_in_order(out, {
      " b=  200mm, h=  400mm, a= 40mm, Lds=600mm",
      " 非抗震设计, 不考虑二次受力影响",
      " 1、计算原梁受剪承载力",
      " Vb0=Vc+Fyv×Asv×h0/s=       67.57+270.× 100.6× 360./ 150=      132.76kN",
      " 2、加固计算",
      " 单个锚栓所能提供的抗剪承载力Rby=   78495.N",
      " 第一次计算, 假设x=0.25h=0.25× 400=   100.0mm",
      " τc/Fc< [τc/Fc], 再次计算, 假设x=x0-1=    99.0mm",
      // (at 99: sigma_c/fc = 13.17/14.3 = 0.921, [tau/fc] = sqrt(0.0089 +
      // 0.0893 - 0.0882) = 0.100; the zone's shear still negative)
      " x=  99.0mm: σc=  13.17MPa, τc=-1.194MPa, τc/Fc=-0.083<[τc/Fc]= 0.100, 再次计算, 假设x=x0-1=    98.0mm",
      " x=  60.0mm: σc=  21.39MPa, τc= 0.656MPa, τc/Fc= 0.046>[τc/Fc]= 0.044, 再次计算, 假设x=    60.5mm",
      // (the pass written whole named: its sigma_c and tau_c are its own,
      // not those of the line before)
      " 最后一次计算, x=    60.5mm",
      " 梁主斜裂缝与梁纵轴的夹角α= 29.7度",
      " 箍筋拉力Tv=   95067.N",
      " 钢板拉力Tp=  284552.N",
      " nb×βb×Rby= 10×0.8×   78495.=  627958.N",
      " 剪压区锚栓所能提供的抗剪承载力满足要求",
      " 受拉纵筋拉力Pst=192281.8N",
      " 剪压区混凝土轴压力Pc=  333282.N",
      " 钢板拉力作用点到混凝土剪压区底端的距离z1=  416.1mm",
      " 支座反力Pu=  719108.N",
      " 剪压区混凝土剪力Vc=    8344.N",
      " 剪压区混凝土压应力σc=  21.22MPa",
      " 剪压区混凝土剪应力τc= 0.624MPa",
      " 根据剪压区混凝土压剪强度准则计算最大允许剪应力: σc=  21.22MPa≥fc= 14.3MPa, 取[τc/Fc]=0.044",
      " τc/Fc= 0.624/ 14.3= 0.044≈[τc/Fc]= 0.044, 不再迭代。",
      " σc=  21.22MPa>fc= 14.3MPa, 剪压区混凝土已压碎，不是受剪极限状态，不能由此得出加固后梁的受剪承载力！",
  });
  // The passes between in a line each, no gain, no capacity.
  std::size_t between = 0;
  for (const std::string& l : qov::e2e::lines_of(out))
    if (l.rfind(" x=", 0) == 0 && l.find("再次计算") != std::string::npos) ++between;
  EXPECT_EQ(between, 40u);
  EXPECT_EQ(out.find("受剪承载力提高"), std::string::npos);
  EXPECT_EQ(out.find("Tp×cosα"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "x=60.5mm, σc=21.22MPa>fc= 14.3MPa, 剪压区混凝土压碎, 不是受剪极限状态！");
  expect_in_order(s.book("L1", 415), {
      R"({锚固钢板侧面加固梁受剪承载力复核                                      }\\)",
      R"(\>集中荷载作用下的独立梁\\)",
      R"(\>集中荷载作用点至支座的距离$L_{ds}=  600mm$\\)",
      // (each symbol its formula substitutes stated first: A_sv of V_b0,
      // beta_c of [V], the shear span a = L_ds of lambda, beta_p of T_p)
      R"(\hspace{2em}2、箍筋抗拉强度$f_{yv}=270.MPa$,\ 箍筋截面面积$A_{sv}=  100.6mm^2$\\)",
      R"($\beta_c=1.00$,\ 剪跨$a=L_{ds}=  600mm$\\[9pt])",
      R"($[V]=0.25\beta_cf_cbh_0=0.25\times1.00\times14.3\times 200\times 360.=      257.40kN$\\[9pt])",
      R"($\lambda=\frac{a}{h_0}=\frac{  600}{ 360.}=  1.67$\\[9pt])",
      R"(最后一次计算,\ $x=    60.5mm$\\[9pt])",
      R"($x\le a^,_p,\ A_p=t_p(d_b-a^,_p)/\sin\alpha= 6\times( 350- 100)/\sin(  0.5184)= 3027.2mm^2$\\[9pt])",
      R"($\beta_p=0.8,\ T_p=\frac{1}{2}\beta_pf_{yp}A_p=\frac{1}{2}\times0.8\times 235\times 3027.2=  284552.N$\\[9pt])",
      R"($\tau_c=\frac{V_c}{bx+(\alpha_E-1)A^,_s}=\frac{    8344.}{ 200\times   60.5+(  6.67-1)\times  226.0}= 0.624MPa$\\[9pt])",
      R"($\sigma_c=  21.22MPa\geq f_c= 14.3MPa$,\ 取$[\frac{\tau_c}{f_c}]=0.044$\\[9pt])",
      R"($\frac{\tau_c}{f_c}=\frac{ 0.624}{ 14.3}= 0.044\approx [\frac{\tau_c}{f_c}]= 0.044$,\ 不再迭代。\\[9pt])",
      R"($\sigma_c=  21.22MPa>f_c= 14.3MPa$,\ 剪压区混凝土已压碎，不是受剪极限状态，不能由此得出加固后梁的受剪承载力！\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// Plates 2 thick in all, 300 wide from a'_p 100, the load at a = 800,
// stirrups at 200. The search swings between 64 and 65 mm:
//   at 64, sigma_c = 14.31 >= fc, [tau/fc] = 0.044, tau_c/fc = 0.704/14.3 = 0.049: above;
//   at 65, sigma_c = 14.10, [tau/fc] = 0.059, tau_c/fc = 0.670/14.3 = 0.047: below;
// and the mean 64.5 misses the band as well (0.687/14.3 = 0.048 against 0.051).
// The search goes on between 64 and 65 by halving in steps of 0.1 mm: 64.2
// (0.697/14.3 = 0.049 against 0.046, above), then 64.3, which meets it:
//   alpha = atan((360 - 64.3)/(800 - 75)) = atan(295.7/725) = 0.3873 rad = 22.19 deg
//   Ap = 2 x 300/sin alpha = 1588.7 mm2 (x <= a'_p); Tp = 0.4 x 235 x 1588.7 = 149341 N
//   Pst = 942 x (2 x 0.4 x 235/0.8) x cos alpha = 942 x 235 x 0.92595 = 204977 N
//   Pc = 149341 x 0.37766 + 204977 = 261376 N
//   Tv = 270 x 100.6 x 725/200 = 98462 N ((h0 - x)/tan alpha = a - b1 = 725)
//   z1 = (2 x 300/3 + (100 - 64.3))/sin alpha = 235.7/0.37766 = 624.1 mm
//   Pu = 2/800 [261376 x 32.15 + 204977 x 295.7 + 149341 x 624.1 + (8980 + 98462/2) x 725]
//      = 511059 N; Vc = 255530 - 8980 - 138282 - 98462 = 9805 N
//   sigma_c = (261376 - 360 x 226)/(200 x 64.3 - 226) = 180016/12634 = 14.25 < fc
//   [tau/fc] = sqrt(0.0089 + 0.097 x 0.9965 - 0.104 x 0.9965^2) = sqrt(0.00229) = 0.048
//   tau_c = 9805/(12860 + 5.667 x 226) = 0.693; 0.693/14.3 = 0.048: met, zone not crushed
//   Vb0 = 1.75/(2.22 + 1) x 1.43 x 200 x 360 + 270 x 100.6 x 360/200 = 55.92 + 48.89 = 104.81 kN
//   Vb = 104.81 + 149341 x cos 22.19 deg/1000 = 104.81 + 138.28 = 243.09 kN < [V] = 257.4 kN
//   (243.09 - 104.81)/104.81 = 131.9 % more
TEST(Type415, SwingMissingTheBandIsHalvedUntilTheCriterionIsMet) {
  Session s;
  ShearSpan x;
  x.tp = 2, x.hp = 300, x.lds = 800, x.s_item = 12;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kOut);
  expect_in_order(out, {
      " Vb0=Vc+Fyv×Asv×h0/s=       55.92+270.× 100.6× 360./ 200=      104.81kN",
      " x=  64.0mm: σc=  14.31MPa, τc= 0.704MPa, τc/Fc= 0.049>[τc/Fc]= 0.044, 再次计算, 假设x=    64.5mm",
      " x=  64.5mm: σc=  14.21MPa, τc= 0.687MPa, τc/Fc= 0.048<[τc/Fc]= 0.051, 再次计算, 假设x=    64.2mm",
      " x=  64.2mm: σc=  14.27MPa, τc= 0.697MPa, τc/Fc= 0.049>[τc/Fc]= 0.046, 再次计算, 假设x=    64.3mm",
      " 梁主斜裂缝与梁纵轴的夹角α= 22.2度",
      " 箍筋拉力Tv=   98462.N",
      " 钢板拉力Tp=  149341.N",
      " 受拉纵筋拉力Pst=204976.5N",
      " 剪压区混凝土轴压力Pc=  261376.N",
      " 钢板拉力作用点到混凝土剪压区底端的距离z1=  624.1mm",
      " 支座反力Pu=  511059.N",
      " 剪压区混凝土剪力Vc=    9805.N",
      " 剪压区混凝土压应力σc=  14.25MPa",
      " 剪压区混凝土剪应力τc= 0.693MPa",
      " 根据剪压区混凝土压剪强度准则计算最大允许剪应力[τc/Fc]= 0.048",
      " τc/Fc= 0.693/ 14.3= 0.048≈[τc/Fc]= 0.048, 达到受剪极限状态, 不再迭代。",
      " 钢板提供的受剪承载力Tp×cosα=  149341.×cos 22.19°=  138282.N",
      " 加固后梁的受剪承载力Vb=   243.09kN",
      " x=  64.3mm,受剪承载力提高131.9%, Vb=   243.09kN",
  });
  EXPECT_EQ(out.find("Vb>[V]"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "x=64.3mm,受剪承载力提高131.9%, Vb=243.09kN");
  expect_typesets(s);
}

// Plates 4 thick in all, stirrups at 200: x falls from 100 by 1 mm a pass
// and meets the criterion at 80 (the 21st pass):
//   alpha = atan(280/525) = 0.4900 rad = 28.07 deg; Ap = 4 x 250/sin alpha = 2125.0;
//   Tp = 0.4 x 235 x 2125.0 = 199750 N; Pst = 942 x 235 x cos alpha = 195326.5 N;
//   Pc = 199750 x 0.47059 + 195326.5 = 289326 N
//   sigma_c = (289326 - 81360)/(200 x 80 - 226) = 207966/15774 = 13.2 < fc
//   [tau/fc] = sqrt(0.0089 + 0.097 x 0.9217 - 0.104 x 0.8495) = sqrt(0.00996) = 0.100
//   tau_c = 25019/(16000 + 1280.7) = 1.448; 1.448/14.3 = 0.101: within 0.001
//   Vb0 = 67.57 + 270 x 100.6 x 360/200 = 67.57 + 48.89 = 116.46 kN (116459 N);
//   Vb = 116.46 + 199750 x cos 28.07 deg/1000
//   = 116.46 + 176.25 = 292.71 kN > [V] = 0.25 x 1.00 x 14.3 x 200 x 360 = 257.4 kN:
//   Vb = 257.40 kN, (257.40 - 116.46)/116.46 = 121.0 % more
TEST(Type415, CapacityHeldToTheSectionLimit) {
  Session s;
  ShearSpan x;
  x.tp = 4, x.s_item = 12;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kOut);
  expect_in_order(out, {
      // (at 81: 1.397/14.3 = 0.098 < 0.105 - 0.001)
      " x=  81.0mm: σc=  13.03MPa, τc= 1.397MPa, τc/Fc= 0.098<[τc/Fc]= 0.105, 再次计算, 假设x=x0-1=    80.0mm",
      " 钢板拉力Tp=  199750.N",
      " 受拉纵筋拉力Pst=195326.5N",
      " 剪压区混凝土轴压力Pc=  289326.N",
      " 剪压区混凝土压应力σc=  13.18MPa",
      " 剪压区混凝土剪应力τc= 1.448MPa",
      " 根据剪压区混凝土压剪强度准则计算最大允许剪应力[τc/Fc]= 0.100",
      " τc/Fc= 1.448/ 14.3= 0.101≈[τc/Fc]= 0.100, 达到受剪极限状态, 不再迭代。",
      " 钢板提供的受剪承载力Tp×cosα=  199750.×cos 28.07°=  176250.N",
      " Vb>[V], 取截面限制条件允许的剪力Vb=[V]=   257.40kN",
      " 加固后梁的受剪承载力Vb=   257.40kN",
      " x=  80.0mm,受剪承载力提高121.0%, Vb=   257.40kN",
  });
  EXPECT_EQ(r.statuses().back(), "x=80.0mm,受剪承载力提高121.0%, Vb=257.40kN");
  expect_in_order(s.book("L1", 415), {
      R"($V_b=V_{b0}+T_p\cos\alpha=  116459.+  176250.=  292709.N$\\[9pt])",
      R"($V_b>[V]$,\ 取截面限制条件允许的剪力$V_b=[V]=   257.40kN$\\[9pt])",
  });
  expect_typesets(s);
}

// The beam 250 x 600 (h0 560), C30, As 1473, A's 226, stirrups 8 mm at 150
// (Vb0 = 227.17 kN), a = 1000, b1 = 100; plates 6 thick in all, 520 wide
// from a'_p 40 (d_p 560), 20 bolts. Vc stays below zero from x = 150 down
// to 11 mm and the search goes on (sigma_c >= fc takes the floor 0.044); it
// swings between 8 and 9 mm:
//   at 8, tau_c/fc = 0.701/14.3 = 0.049 > 0.044 + 0.001; at 9, 0.427/14.3 = 0.030;
//   the mean 8.5: 0.559/14.3 = 0.039, outside the band; halving: 8.2 meets it:
//   alpha = atan(551.8/900) = 0.5500 rad; Ap = 6 x (560 - 8.2)/sin alpha = 6339.1;
//   Tp = 0.4 x 235 x 6339.1 = 561096 N; Pst = 1473 x 235 x cos alpha = 295104.9 N;
//   Pc = 561096 x 0.5227 + 295104.9 = 588385 N
//   sigma_c = (588385 - 360 x 226)/(250 x 8.2 - 226) = 507025/1824 = 278.0 MPa
//   tau_c = 2140/(2050 + 5.667 x 226) = 0.643; 0.643/14.3 = 0.045, within 0.001 of 0.044
// A zone under 278 MPa (19 fc) has crushed: no ultimate state, no gain (the
// 120.3 % it reported rested on it). With a = 1500 and plates 8 thick, Vc is
// below zero at every depth (at x = 150: Pu/2 - Vd - Tp cos(alpha) - Tv =
// 802 - 14 - 1053 - 190 = -355 kN): the method does not apply, said as such
// (the search no longer stops on the stress of its last, 1 mm deep zone).
TEST(Type415, CrushedZoneIsNoUltimateState) {
  Session s;
  ShearSpan x;
  x.b = 250, x.h = 600, x.As = 1473, x.lds = 1000, x.b1 = 100;
  x.tp = 6, x.hp = 520, x.apt = 40, x.m = 20;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  std::string out = s.file(kOut);
  expect_in_order(out, {
      " Vb0=Vc+Fyv×Asv×h0/s=      125.77+270.× 100.6× 560./ 150=      227.17kN",
      " x=   8.0mm: σc= 285.79MPa, τc= 0.701MPa, τc/Fc= 0.049>[τc/Fc]= 0.044, 再次计算, 假设x=     8.5mm",
      " x=   8.5mm: σc= 267.02MPa, τc= 0.559MPa, τc/Fc= 0.039<[τc/Fc]= 0.044, 再次计算, 假设x=     8.2mm",
      " 钢板拉力Tp=  561096.N",
      " 受拉纵筋拉力Pst=295104.9N",
      " 剪压区混凝土轴压力Pc=  588385.N",
      " 剪压区混凝土剪力Vc=    2140.N",
      " 剪压区混凝土压应力σc= 277.97MPa",
      " 剪压区混凝土剪应力τc= 0.643MPa",
      " τc/Fc= 0.643/ 14.3= 0.045≈[τc/Fc]= 0.044, 不再迭代。",
      " σc= 277.97MPa>fc= 14.3MPa, 剪压区混凝土已压碎，不是受剪极限状态，不能由此得出加固后梁的受剪承载力！",
  });
  EXPECT_EQ(out.find("受剪承载力提高"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "x=8.2mm, σc=277.97MPa>fc= 14.3MPa, 剪压区混凝土压碎, 不是受剪极限状态！");
  expect_typesets(s);

  x.lds = 1500, x.tp = 8;
  r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  out = s.file(kOut);
  expect_in_order(out, {" 第一次计算, 假设x=0.25h=0.25× 600=   150.0mm",
                        " 剪压区高度x取任何值时剪压区混凝土剪力Vc均≤0（钢板、箍筋和纵筋销栓力之和超过支座反力的一半），",
                        " 剪压区混凝土达不到受剪极限状态，本方法不适用！"});
  EXPECT_EQ(out.find("超出输出范围"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "钢板过强, 剪压区混凝土剪力Vc≤0, 本方法不适用！");
  expect_typesets(s);
}

// Two bolts: B = 2 x 0.8 x 78495 = 125592 N < Tp of the first pass
// (alpha = atan(260/525) = 0.4598, Ap = 1500/sin alpha = 3380.0, Tp = 317713 N).
TEST(Type415, TooFewBoltsEndTheSearch) {
  Session s;
  ShearSpan x;
  x.m = 2;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kOut);
  expect_in_order(out, {" 钢板拉力Tp=  317713.N", " nb×βb×Rby=  2×0.8×   78495.=  125592.N",
                        "剪压区锚栓所能提供的抗剪承载力不满足要求，即锚栓数量不足。"});
  EXPECT_EQ(out.find("受拉纵筋拉力"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "剪压区锚栓抗剪承载力不满足要求，即锚栓数量不足。");
  expect_typesets(s);
}

// Plates 8 thick from a'_p 50, 300 wide, the load at 800, stirrups at 200:
// the shear force of the zone is negative and tau_c/fc stays below the
// criterion, so the search runs down to x = 2; at x = 1 the concrete of the
// zone (200 x 1) no longer outweighs A'_s = 226, and the search stops there
// instead of dividing by b x - A'_s <= 0. No depth the formulas take gives
// the concrete a positive shear (Vc = Pu/2 - Vd - Tp cos(alpha) - Tv is
// -64.4 kN at x = 1, -125.5 kN at 51, -216.9 kN at 326; from 351 the plates
// lie above the zone): the plates are too strong for the method, and the
// stop says so.
TEST(Type415, SearchLeavingTheSectionIsReported) {
  Session s;
  ShearSpan x;
  x.tp = 8, x.hp = 300, x.apt = 50, x.lds = 800, x.s_item = 12;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kOut);
  expect_in_order(out, {" x=   3.0mm: σc= 916.68MPa, τc=-35.359MPa, τc/Fc=-2.473<[τc/Fc]= 0.044, 再次计算, 假设x=x0-1=     2.0mm",
                        " 剪压区高度x取任何值时剪压区混凝土剪力Vc均≤0（钢板、箍筋和纵筋销栓力之和超过支座反力的一半），",
                        " 剪压区混凝土达不到受剪极限状态，本方法不适用！"});
  EXPECT_EQ(out.find("nan"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "钢板过强, 剪压区混凝土剪力Vc≤0, 本方法不适用！");
  expect_typesets(s);
}

// Beam Q2: 250 x 550, a_s 40, C30, As 1520, A's 226, stirrups 8 mm at 200,
// a = 1000, b1 = 100; plates 2 thick in all, 300 wide from a'_p 150, 16
// bolts. The search falls from 0.25 h = 137.5 to 96.5 (41 steps): the book
// once joined the first trial to the last pass with "x = x0 - 1 = 96.5",
// 41 mm below the x0 it showed. Now the step to 96.5 follows the pass at
// 97.5 it comes from (at 97.5: tau_c/fc 0.117 < [tau_c/fc] 0.121 - 0.001),
// and the 40 passes between the first and the last stand in a line each.
// The last pass (sigma_c 12.54, tau_c 1.700: 0.119 against 0.118) gives
//   Vb = 177.03 + 122.76 = 299.79 kN (+69.3 %), as before.
TEST(Type415, EveryStepFollowsThePassItComesFrom) {
  Session s;
  ShearSpan x;
  x.b = 250, x.h = 550, x.b1 = 100, x.lds = 1000, x.As = 1520, x.s_item = 12;
  x.tp = 2, x.hp = 300, x.apt = 150, x.m = 16;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string out = s.file(kOut);
  expect_in_order(out, {
      " 第一次计算, 假设x=0.25h=0.25× 550=   137.5mm",
      " τc/Fc< [τc/Fc], 再次计算, 假设x=x0-1=   136.5mm",
      " x=  97.5mm: σc=  12.41MPa, τc= 1.669MPa, τc/Fc= 0.117<[τc/Fc]= 0.121, 再次计算, 假设x=x0-1=    96.5mm",
      " x=  96.5mm,受剪承载力提高 69.3%, Vb=   299.79kN",
  });
  std::size_t between = 0;
  for (const std::string& l : qov::e2e::lines_of(out))
    if (l.rfind(" x=", 0) == 0 && l.find("再次计算") != std::string::npos) ++between;
  EXPECT_EQ(between, 40u);
  expect_in_order(s.book("L1", 415), {
      R"($\frac{\tau_c}{f_c}=\frac{ 0.744}{ 14.3}= 0.052$\\[9pt])",
      R"($\frac{\tau_c}{f_c}< [\frac{\tau_c}{f_c}]$,\ 再次计算,\ 假设$x=x_0-1=   136.5mm$\\[9pt])",
      R"($x=  97.5mm$:\ $\sigma_c=  12.41MPa,\ \tau_c= 1.669MPa,\ \tau_c/f_c= 0.117<[\tau_c/f_c]= 0.121$,\ 再次计算,\ 假设$x=x_0-1=    96.5mm$\\[9pt])",
  });
  expect_typesets(s);
}

// A crack at a small angle: the load 7624 mm from the support, b1 75, h0
// 296, x 100 (bars of 22 mm, six bolts, ten stirrup legs):
//   alpha = atan((296 - 100.0)/(7624 - 75)) = atan(196/7549) = 0.025958 rad (1.487 deg)
//   Tv = 360 x 1131.0/100 x 196/tan(alpha) = 4071.6 x 196/0.025964 = 30 736 508 N (30736510.)
//   Ap = 8 x (350 - 100.0)/sin(alpha) = 2000/0.025955 = 77 056.6 mm2
// The lines take the tangent and the sine of the angle as printed: at the
// two places it had, tan 0.03 gives Tv = 26 593 139 N (13.5 % short) and
// sin 0.03 gives 66 676.7 mm2. Four significant digits, 0.02596, keep its
// tangent, sine and cosine within 0.05 % of the angle's (tan 0.02596 =
// 0.025966: 30 733 988 N); the shear of the zone, Vc = Pu/2 - Vd -
// Tp cos(alpha) - Tv, a difference of large forces, asks two places more:
// 0.025958 (tan 0.025958 gives 30 736 357 N, sin 77 056.2 mm2).
TEST(Type415, ASmallAngleIsPrintedToThePlacesItsTangentNeeds) {
  Session s;
  const Outcome r = s.run_script(
      "open 415\nset 1029 M1\nchoose 1039 5\ncheck 1060 1\nset 1086 7624\nset 1123 22\nset 1125 6\nset 1042 104\n"
      "set 1007 1716.8\nset 1059 10\npress 1113\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("M1", 415), {
      R"($\alpha=\arctan(\frac{h_0-x}{a-b_1})=\arctan(\frac{ 296-  100.0}{ 7624-  75})=  0.025958$弧度$=  1.5^\circ$\\[9pt])",
      R"($=\frac{ 360.\times 1131.0}{100}\times\frac{( 296-  100.0)}{\tan  0.025958}=30736510.N$\\[9pt])",
      R"($x> a^,_p,\ A_p=t_p(d_b-x)/\sin\alpha= 8\times( 350- 100.0)/\sin(  0.025958)=77056.6mm^2$\\[9pt])",
  });
  const auto tex = s.typeset("M1", 415);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The strengths, moduli and stirrups the lines substitute are stated under
// their names first (C30 fc 14.3, Ec 30000; HRB400 Es 200000, fy = f'y =
// 360; HPB300 stirrups fyv 270, 2 x 50.3 = 100.6 at 150).
TEST(Type415, ValuesAreStatedUnderTheNamesTheLinesSubstitute) {
  Session s;
  const Outcome r = calculate(s, ShearSpan{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kOut), {" fc= 14.3; Ec=  30000.; Es= 200000.; Fyv=270.MPa; Asv=  100.6mm^2; s= 150mm"});
  expect_in_order(s.book("L1", 415), {
      R"(\hspace{2em}1、混凝土抗压强度$f_c= 14.3MPa$,\ $E_c=  30000.MPa$,\ 纵筋弹性模量$E_s= 200000.MPa$\\)",
      R"(\hspace{2em}2、纵筋抗拉、抗压强度$f_{y}=360.MPa$,\ $f^,_{y}=360.MPa$\\)",
  });
}

// A search that steps past the depths the formulas take names the depth it
// steps to as the next pass ("再次计算, 假设x=x_0-1="), not as a second value
// of the last pass's x. C15, HRB500 stirrups, the plates from a'_p = 6: the
// zone's tau_c/f_c stays below the criterion from x = 100 down to 2 mm; the
// next, 1 mm, leaves the zone no concrete beside A'_s (200 x 1 - 226 < 0).
TEST(Type415, ADepthPastTheRangeIsNamedAsTheNextPass) {
  Session s;
  ShearSpan x;
  x.fcu = 15, x.stirrup = 500, x.apt = 6;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("L1", 415);
  expect_in_order(book, {
      R"(最后一次计算,\ $x=     2.0mm$\\[9pt])",
      R"(再次计算,\ 假设$x=x_0-1=   1.0mm$,\ 剪压区高度超出计算范围，无法达到受剪极限状态！\\[9pt])",
  });
  expect_in_order(s.file(kOut), {" 最后一次计算, x=     2.0mm",
                                 " 再次计算, 假设x=x0-1=   1.0mm, 剪压区高度超出计算范围，无法达到受剪极限状态！"});
  int checked = 0;
  for (const auto& f : qov::e2e::book_name_faults(book, checked)) ADD_FAILURE() << f.what << " | " << f.line;
  for (const auto& f : qov::e2e::result_file_name_faults(s.file(kOut), checked))
    ADD_FAILURE() << f.what << " | " << f.line;
  expect_typesets(s);
}
