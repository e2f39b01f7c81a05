// Type 801 end to end: the flexural check of a beam strengthened with a
// steel-bar mesh in composite mortar (HPFL, CECS242-2016 5.3). Each case
// enters the beam into dialog 126 as a user would, presses "计算", and
// compares the result file, the status line and key lines of the book with
// values worked out by hand; every book is typeset.
//
// Design values: C25 fc 11.9, C30 fc 14.3; mortar M30 fmc 14.3, M35 16.7;
// HRB400 fy 360, Es 2.0e5; HPB300 fy 270, Es 2.1e5; xi_b of HRB400 up to
// C50 = 0.518; bars 6.5 mm 33.2 mm2, 8 mm 50.3 mm2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "HPFL梁正截面加固.OUT";

struct Beam {
  std::string name = "L801";
  int b = 250, h = 500, a = 40, ap = 35;
  int concrete_item = 14;  // C30
  int bar_item = 4;        // HRB400
  double As = 1256, Asp = 226, M0k = 20;
  bool seismic = false;
  int labc = 3;
  int mesh_item = 2;       // HPB300
  int diameter_item = 2;   // 6.5 mm
  int soffit = 100, side = 150;
  int mortar_item = 2;     // M35
  int t = 30;
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(801);
  s.set(1029, x.name).set(1089, x.b).set(1120, x.h).set(1057, x.a).set(1059, x.ap);
  s.choose(1035, x.concrete_item).choose(1036, x.bar_item);
  s.set(1007, x.As).set(1015, x.Asp).set(1017, x.M0k);
  s.check(1060, x.seismic).choose(1040, x.labc);
  s.choose(1052, x.mesh_item).choose(1054, x.diameter_item);
  s.set(1042, x.soffit).set(1090, x.side);
  s.choose(1037, x.mortar_item).set(1119, x.t);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 801);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// First loading, static design: 250 x 500, a 40 (h0 460), a' 35, C30,
// As 1256 and A's 226 of HRB400, M0k = 20 kN*m; mesh of 6.5 mm HPB300 bars
// (fmy 270) at 100 mm on the soffit and 150 mm on the sides, M35 mortar
// (fmc 16.7) 30 mm thick.
//   Existing: x0 = 360 x 1030 / (14.3 x 250) = 103.72 mm; Mu0 = 370800 x
//     (460 - 51.86) + 81360 x 425 = 185.92 kN*m; 20 / 185.92 = 10.76 % < 20 %
//   Asm = (250/100 + 1) x 33.2 = 116.2 <= 0.4 x 185.92e6 / (270 x 460) = 598.8
//   Asm1 = (500 div 150 = 3) x 2 x 33.2 = 199.2
//   x = (452160 + 31374 + 43027 - 81360) / (3575 + 1002 + 86.05) = 445201 / 4663.05 = 95.5
//     <= 0.518 x 500 = 258.8; 2a' = 70 <= x
//   Mu = 452160 x (460 - 47.74) + 31374 x (500 - 47.74) + 270 x 199.2 x 0.8 x
//        (500 - 95.47)/500 x (300 - 9.55) + 81360 x (47.74 - 35)
//      = 186.41e6 + 14.19e6 + 10.11e6 + 1.04e6 = 211.75 kN*m
TEST(Type801, FirstLoadingStatic) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " HPFL梁正截面加固复核",
      " 非抗震设计",
      " b= 250mm, h=  500mm, a= 40mm, a\"= 35mm, As=  1256.0mm^2, A\"s=   226.0mm^2",
      " M0/Mu0=    20.00×10^6/(         185.92×10^6)= 10.76%",
      " Asm=( 250/100+1)×   33.20=  116.2mm^2",
      " Asm,max=(0.4×Mu0)/(Fmy×h0)=(0.4×      185.92×10^6)/( 270.× 460)=  598.8mm^2",
      " Asm≤Asm,max, 满足CECS242-2016式(5.2.2-8)要求。",
      " Asm=  116.2mm^2, Asm1=  199.2mm^2",
      " 据CECS242-2016公式(5.3.1-2),x=   95.5mm",
      " 一次受力计算,x=  95.5mm, Mu=  211.75kN·m",
  });
  EXPECT_EQ(lines_of(result).back(), " 一次受力计算,x=  95.5mm, Mu=  211.75kN·m");
  EXPECT_EQ(r.statuses().back(), "一次受力,x=95.5mm, Mu=211.75kN·m");
  const std::string book = s.book("L801", 801);
  expect_in_order(book, {
      R"({水泥复合砂浆钢筋网加固(HPFL)梁正截面承载力复核                        }\\)",
      R"(\hspace{4em}\=\ 钢筋网片强度等级：  \ HPB300\\)",  // grade 300 is the plain bar HPB300
      R"(\>钢筋网片的钢筋直径：  \ $d=6.5mm$\\)",
      R"(\>聚合物砂浆强度等级：  \ M35\\)",
      R"(\>非抗震设计\\)",
      R"(\hspace{3.5em}聚合物砂浆抗压强度$f_{mc}=16.7N/mm^2$\\)",
      R"(侧面网筋每侧根数$n_1=\lfloor\frac{h}{s_1}\rfloor=\lfloor\frac{ 500}{150}\rfloor=  3$,\ $A_{sm1}=2n_1A_{s1}=2\times  3\times    33.20=  199.2mm^2$\\[9pt])",
      R"($x\leq\xi_bh_{m0}=0.518\times 500mm= 258.8mm$\\[9pt])",
      R"($+360.\times  226.0\times(   95.5/2- 35)= 211.75kN\bullet m$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L801");
}

// Second loading, seismic design of a class C building: the beam above with
// M0k = 60 kN*m (60 / 185.92 = 32.3 %).
//   eps_s0 = 60e6 / (0.87 x 2e5 x 1256 x 460) = 0.0005968
//   eps_sm0 = (1.6 x 500/460 - 0.6) x 0.0005968 = 0.0006799
//   xi'_b = 0.8 / (1 + 270/(0.0033 x 2.1e5) + 0.0006799/0.0033) = 0.501
//   x = (452160 + 31374 + 0.4 x 270 x 199.2 - 81360) / (3575 + 1002 + 43.03) = 91.7
//     <= 0.518 x 460 = 238.1 and <= 0.501 x 500 = 250.7
//   Mu = [452160 x (460 - 45.85) + 31374 x (500 - 45.85) + 53784 x 0.4 x
//        (500 - 91.7)/500 x (1100 - 64.2)/3 + 81360 x (45.85 - 35)]/0.75
//      = 208.46 / 0.75 = 277.94 kN*m
TEST(Type801, SecondLoadingSeismicWithinTheBalancedDepth) {
  Session s;
  Beam x;
  x.M0k = 60, x.seismic = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " γRa=0.75",
      " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  185.92/0.75=  247.89kN·m",
      " M0/Mu0=    60.00×10^6/(         185.92×10^6)= 32.27%",
      " 据CECS242-2016公式(5.3.4-4),εs0=M/(0.87Es×As×h0)=0.0005968",
      " εsm0=(1.6h/h0-0.6)εs0=0.0006799",
      " 据CECS242-2016公式(5.3.4-2), ξ\"b=0.501",
      " 据CECS242-2016公式(5.3.3-2), x=   91.7mm",
      " x≤ξb0×h0=0.518× 460= 238.1mm",
      " x≤ξ\"b×h=0.501× 500= 250.7mm",
      " 据CECS242-2016公式(5.3.2-1), Mu= 277.94kN·m",
      " 二次受力计算,x=  91.7mm, Mu=  277.94kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "二次受力,x=91.7mm, Mu=277.94kN·m");
  const std::string book = s.book("L801", 801);
  expect_in_order(book, {
      R"(\>抗震设计: C类建筑,\ $\gamma_{Ra}=0.7500$\\)",
      // (beta_1 0.8, eps_cu 0.0033 and the mesh's Esm stated before the
      // balanced depth substitutes them; the HPB300 mesh, Esm 2.1e5)
      R"($\beta_1=0.8$,\ $\epsilon_{cu}=0.0033$,\ $E_{sm}=  210000.N/mm^2$\\[9pt])",
      R"($M_u=[f_yA_s(h_0-x/2)+f_{my}A_{sm}(h-x/2)]/\gamma_{Ra}$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L801");
}

// Second loading beyond the balanced depth of the existing bars: 200 x 500,
// a 40, C25, As 1500 HRB400, no A's, M0k = 60; mesh 8 mm HRB400 (fmy 360,
// Esm 2e5) at 50 (soffit) and 100 (sides), M30 mortar 10 mm thick.
//   Existing: x0 = 540000 / 2380 = 226.9; Mu0 = 540000 x (460 - 113.45) = 187.14
//   Asm = 5 x 50.3 = 251.5 <= 0.4 x 187.14e6 / (360 x 460) = 452.0; Asm1 = 503.0
//   eps_s0 = 60e6 / (0.87 x 2e5 x 1500 x 460) = 0.0004998; eps_sm0 = 0.0005693
//   x = (540000 + 90540 + 72432) / (2380 + 286 + 144.86) = 250.1 > 0.518 x 460 = 238.1
//   The balance (2380 + 286) x = 540000 + 2e5 eps_sm1 [251.5 + 0.4 x 503
//   (500 - x)/500], eps_sm1 x = 0.8 x 500 x 0.0033 - 0.0038693 x:
//   A = 2380 + 286 - 0.4 x 2e5 x 503 x 0.0038693 / 500 = 2354.6
//   B = -540000 + 2e5 x (452.7 x 0.0038693 + 0.32 x 503 x 0.0033) = -83440
//   C = -2e5 x (0.32 x 503 + 0.8 x 251.5) x 500 x 0.0033 = -119512800
//   B/A = -35.44, C/A = -50757, sqrt(D) = 452.0, x = (452.0 + 35.44)/2 = 243.7
//   (without the side mesh's factor 0.4 and its term 0.32 Asm1 eps_cu the
//   quadratic gave 306.8 and 175.08)
//   eps_sm1 = (400 - 243.7) x 0.0033 / 243.7 - 0.0005693 = 0.0015470
//   Mu = 540000 x (460 - 121.85) + 2e5 x 0.001547 x 251.5 x (500 - 121.85)
//        + 2e5 x 0.001547 x 503 x 0.4 x (500 - 243.7)/500 x (1100 - 170.6)/3
//      = 182.60e6 + 29.43e6 + 9.89e6 = 221.91 kN*m with the bars at fy; but
//   x = 243.7 > 238.1: the bars below yield too (it printed that number,
//   "possibly wrong"). The zone held at xi_b0 h0 = 238.1 (GB50010 6.2.10):
//   sigma_sm = 2e5 x (0.0033 x (400/238.1 - 1) - 0.0005693) = 334.8 MPa,
//   C = 2666 x 238.1 = 634.8 kN, T = 540000 + 334.8 x 251.5 + 0.4 x 334.8 x
//   503 x 261.9/500 = 540000 + 84202 + 35287 = 659.5 kN, the tension at
//   dT = (540000 x 460 + 84202 x 500 + 35287 x 430.16) / 659489 = 463.5,
//   Mu = 634.8 x (463.5 - 119.05) = 218.67 kN*m (291.55 seismic, / 0.75).
TEST(Type801, SecondLoadingBeyondTheBalancedDepthSolvesTheQuadratic) {
  Session s;
  Beam x;
  x.b = 200, x.concrete_item = 13, x.As = 1500, x.Asp = 0, x.ap = 0, x.M0k = 60;
  x.mesh_item = 4, x.diameter_item = 3, x.soffit = 50, x.side = 100, x.mortar_item = 1, x.t = 10;
  for (bool seismic : {false, true}) {
    SCOPED_TRACE(seismic ? "seismic" : "static");
    x.seismic = seismic;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult);
    expect_in_order(result, {
        " x＞ξb0×h0=0.518× 460= 238.1mm",
        " 解方程A=1; B=       -35.; C=        -50757.; Sq=          452.0",
        " x= 243.7mm",
        " 据CECS242-2016公式(5.3.3-3),εsm1=(0.8h-x)εcu/x-εsm0=0.0015470",
        " x=  243.7mm>ξb0×h0=  238.1mm, 按CECS242-2016第5.3.3条取x=ξb0×h0=  238.1mm, "
        "受拉钢筋未达屈服，其合力与受压区合力平衡",
        seismic ? " σsm= 334.8MPa, C=    634.8kN, T=    659.5kN, xc= 119.06mm, dT= 463.51mm, "
                  "Mu=C(dT-xc)/γRa= 634822.×( 463.51- 119.06)/0.75= 291.55kN·m"
                : " σsm= 334.8MPa, C=    634.8kN, T=    659.5kN, xc= 119.06mm, dT= 463.51mm, "
                  "Mu=C(dT-xc)= 634822.×( 463.51- 119.06)= 218.67kN·m",
    });
    EXPECT_EQ(r.statuses().back(), seismic ? "二次受力,x=ξb0×h0=238.1mm, Mu=291.55kN·m"
                                           : "二次受力,x=ξb0×h0=238.1mm, Mu=218.67kN·m");
    expect_typesets(s, "L801");
  }
}

// The checks that stop the calculation before the strengthened capacity.
TEST(Type801, StopsSayWhyAndCloseTheBook) {
  struct Case {
    const char* what;
    Beam beam;
    const char* line;
    const char* status;
  };
  Beam loaded;  // M0k 200 > Mu0 185.92
  loaded.M0k = 200;
  Beam dense;  // 8 mm at 10 mm: Asm = 26 x 50.3 = 1307.8 > 0.4 x 185.92e6 / (270 x 460) = 598.8
  dense.diameter_item = 3, dense.soffit = 10;
  const Case cases[] = {
      {"M0k above Mu0", loaded, " 加固前原作用弯矩标准值: M0= 200.00kN·m不得大于梁原有承载力Mu0= 185.92kN·m",
       "M0k=200.00kN·m不得大于Mu0=185.92kN·m！"},
      {"soffit mesh above the limit", dense, " Asm＞Asm,max,不满足CECS242-2016式(5.2.2-8)",
       "Asm＞Asm,max,不满足CECS242式(5.2.2-8)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    Outcome r = calculate(s, c.beam);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(lines_of(s.file(kResult)).back(), c.line);
    EXPECT_EQ(r.statuses().back(), c.status);
    EXPECT_EQ(lines_of(s.book("L801", 801)).back(), R"(\end{document})");
    expect_typesets(s, "L801");
  }
}

// First loading under seismic design of a class A building: fc is the older
// code's fcm (C25: 13.5), gamma_Ra = 0.6375, the existing capacity by the
// older code. The beam of the static case with C25:
//   x = 445201 / (13.5 x 250 + 1002 + 86.05) = 445201 / 4463.05 = 99.8 mm
//   Mu = [452160 x (460 - 49.88) + 31374 x (500 - 49.88) + 53784 x 0.8 x
//        (500 - 99.75)/500 x (300 - 9.98) + 81360 x (49.88 - 35)]/0.6375
//      = 210.76 / 0.6375 = 330.61 kN*m
TEST(Type801, FirstLoadingClassAUsesTheOlderCodeValues) {
  Session s;
  Beam x;
  x.concrete_item = 13, x.seismic = true, x.labc = 1;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "一次受力,x=99.8mm, Mu=330.61kN·m");
  const std::string book = s.book("L801", 801);
  expect_in_order(book, {
      R"(\>抗震设计: A类建筑,\ $\gamma_{Ra}=0.6375$\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=f_{cm}=13.5N/mm^2$\\)",
      R"($M_u=[f_yA_s(h_0-x/2)+f_{my}A_{sm}(h_{m0}-x/2)]/\gamma_{Ra}$\\[9pt])",
      R"($=      330.61kN\bullet m$\\[9pt])",
      R"(\end{document})",
  });
  // (the existing beam's capacity in the result file is Mu0, the
  // strengthened one's Mu: two names)
  const std::string result = s.file(kResult);
  EXPECT_NE(result.find(" 原梁能承担弯矩 Mu0="), std::string::npos) << result;
  EXPECT_EQ(result.find(" 原梁能承担弯矩 Mu="), std::string::npos) << result;
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::result_file_name_faults(result, checked)) EXPECT_NE(f.label, "Mu") << f.what;
  EXPECT_GT(checked, 0);
  expect_typesets(s, "L801");
}

// First loading with the zone held at xi_b h shallower than 2a': the
// compression bars take their plane-section stress in the held compression
// (GB50010-2010 6.2.8-1 in 6.2.10), not f'y. 250 x 200, a 35 (h0 165),
// a' 70 (2a' 140), C30, As 1240 and A's 402 of HRB400, no M0k; mesh of 8 mm
// bars (item 4, fmy 360, 50.3 mm2) at 60 on the soffit and 50 on the sides,
// mortar fmc 14.3, 10 mm thick.
//   Existing: x = 360 x 838 / 3575 = 84.4 < 2a': Mu0 = 360 x 1240 x 95 = 42.41
//   Asm = (250/60 + 1) x 50.3 = 259.9; Asm1 = 402.4; x = 115.1 > xi_b h = 0.517647 x 200 = 103.53
//   sigma's = 2e5 x 0.0033 x (1 - 0.8 x 70 / 103.53) = 660 x 0.459094 = 303.0 MPa
//   C = (3575 + 2 x 14.3 x 10) x 103.53 + 303.0 x 402 = 399727 + 121806 = 521.5 kN
//   T3 = 0.8 x 360 x 402.4 x (200 - 103.53) / 200 = 55900;
//   T = 360 x 1240 + 360 x 259.88 + 55900 = 446400 + 93558 + 55900 = 595.9 kN
//   dT = (446400 x 165 + 93558 x 200 + 55900 x 161.41) / 595858 = 170.16
//   xc = (399727 x 51.76 + 121806 x 70) / 521533 = 56.02
//   Mu = 521533 x (170.16 - 56.02) = 59.53 kN*m (61.82 with A's at f'y)
TEST(Type801, FirstLoadingHeldZoneBelowTwiceCover) {
  Session s;
  Beam x;
  x.h = 200, x.a = 35, x.ap = 70, x.As = 1240, x.Asp = 402, x.M0k = 0;
  x.mesh_item = 4, x.diameter_item = 3, x.soffit = 60, x.side = 50, x.mortar_item = 1, x.t = 10;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 原梁能承担弯矩 Mu0=        42.4kN·m",
      " 据CECS242-2016公式(5.3.1-2),x=  115.1mm",
      " x=  115.1mm>ξb×h=  103.5mm, 按CECS242-2016第5.3.1条取x=ξb×h=  103.5mm, 受拉钢筋未达屈服，其合力与受压区合力平衡",
      " x=ξb×h<2a\"=140mm, 受压钢筋应力按平截面假定(GB50010-2010第6.2.8条): "
      "σ\"s=Es×εcu×(1-β1×a\"/x)=200000.×0.00330×(1-0.80× 70/ 103.53)= 303.0N/mm^2",
      " C=    521.5kN, T=    595.9kN, C/T= 0.875, xc=  56.02mm, dT= 170.16mm, "
      "Mu=C(dT-xc)= 521533.×( 170.16-  56.02)=  59.53kN·m",
      " 一次受力计算,x= 103.5mm, Mu=   59.53kN·m",
  });
  expect_in_order(s.book("L801", 801), {
      R"($C=(\alpha_1f_cb+2\alpha_1f_{mc}t_1)x+\sigma^,_sA^,_s$,\ $T=f_yA_s+f_{my}A_{sm}+0.8f_{my1}A_{sm1}(h-x)/h$\\[9pt])",
      R"(受压区合力至受压边缘$x_c=  56.02mm$,\ 受拉合力至受压边缘$d_T= 170.16mm$\\[9pt])",
      R"($M_u=C(d_T-x_c)= 521533.\times( 170.16-  56.02)=  59.53kN\bullet m$\\[9pt])",
  });
  expect_typesets(s, "L801");
}

// The appraisal of a B-class building (GB50023-2009 appendix E, fcm of the
// older code): the precondition M0k <= Mu0 takes the beam's own capacity
// Mu0, the value the book states, not the seismic Mu0E = Mu0/gamma_Ra.
// 250 x 600, a 40 (h0 560), a' 0, C25 (fcm 13.5), HRB400 (fy 360),
// As 6.8, A's 0, M0k 50 kN*m:
//   x0 = 360 x 6.8 / (1 x 13.5 x 250) = 2448 / 3375 = 0.73 mm
//   Mu0 = 13.5 x 250 x 0.7253 x (560 - 0.36) = 2448 x 559.64 = 1.37 kN*m
//   Mu0E = 1.37 / 0.75 = 1.83 kN*m
//   M0k = 50 > Mu0 = 1.37: no strengthening by this method
TEST(Type801, AppraisalPreconditionTakesTheStaticCapacity) {
  Session s;
  Beam x;
  x.h = 600, x.ap = 0, x.concrete_item = 13, x.As = 6.8, x.Asp = 0, x.M0k = 50;
  x.seismic = true, x.labc = 2;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book(x.name, 801);
  expect_in_order(book, {
      R"(\indent$=   1.37kN\bullet m$\\[9pt])",
      R"(抗震设计时$M_{u0E}=\frac{M_{u0}}{\gamma_{RE}}=\frac{M_{u0}}{0.75}=\frac{    1.37}{0.75}=    1.83kN\bullet m$\\[9pt])",
      R"(加固前原作用弯矩标准值:\ $M_{0k}=  50.00kN\bullet m$不得大于梁原有承载力$M_{u0}=   1.37kN\bullet m$\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=Mu0/0.7500=    1.83kN·m",
      " 加固前原作用弯矩标准值: M0=  50.00kN·m不得大于梁原有承载力Mu0=   1.37kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "M0k=50.00kN·m不得大于Mu0=1.37kN·m！");
  int checked = 0;
  for (const qov::e2e::LineFault& f : qov::e2e::book_name_faults(book, checked)) EXPECT_NE(f.label, "Mu0") << f.what;
  EXPECT_GT(checked, 0);
  expect_typesets(s, x.name);
}

// The first member: the quantities the existing beam's capacity and the
// mesh's formulas substitute are stated before them under the names the
// formulas use, and the existing beam's depth is x_0, apart from x:
//   fy = f'y = 360 (HRB400); fmy = fmy1 = 270 (HPB300); t1 = t = 30 mm;
//   fc0 = 14.3 (C30); alpha_1 = alpha_10 = 1.00; xi_b 0.518; h0 = 460;
//   a' = 35; As1 = 33.18 mm2 (6.5 mm, printed to two places).
//   x_0 = 360 x (1256 - 226)/(1 x 14.3 x 250) = 103.7 mm.
TEST(Type801, StatesWhatItsFormulasSubstitute) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("L801", 801);
  expect_in_order(book, {
      R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
      R"(\hspace{3.5em}钢筋网片的钢筋抗拉强度$f_{my}=270.N/mm^2$,\ $f_{my1}=270.N/mm^2$\\)",
      R"(\hspace{3.5em}梁侧砂浆层厚度$t_1=t= 30mm$\\)",
      R"(\hspace{3.5em}原梁$f_{c0}=14.3N/mm^2$,\ $\alpha_1=1.00$,\ $\alpha_{10}=1.00$,\ $\xi_b=0.518$\\)",
      R"(\hspace{3.5em}原梁有效高度$h_0= 460mm$,\ 受压钢筋合力点至截面近边距离$a^,= 35mm$\\)",
  });
  EXPECT_NE(book.find(R"($x_0=\frac{f_yA_s-f^,_yA^,_s}{\alpha_{10}f_{c0}b}=\frac{ 360.\times(  1256.0-   226.0)}{1\times14.3\times 250}=  103.7mm$)"),
            std::string::npos)
      << book;
  EXPECT_NE(book.find(R"(钢筋网片单根钢筋截面积$A_{s1}=)"), std::string::npos);
  expect_in_order(s.file(kResult), {
      " Fy=360.N/mm^2; F\"y=360.N/mm^2; Fc0=14.3N/mm^2; α10=1.00; h0= 460mm",
      " Fmy=270.N/mm^2",
  });
}
