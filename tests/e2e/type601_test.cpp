// Type 601 end to end: the flexural design of a beam strengthened with a
// pre-tensioned wire-rope mesh in polymer mortar (GB50367-2013 chapter 13),
// entered into dialog 120 and calculated by QOVFBBM. Each case enters the
// beam as a user would, presses "计算", and compares the result file, the
// status line and key book lines with values worked out by hand; every book
// is typeset.
//
// Design values: C20 fc 9.6, C30 fc 14.3 (GB50023 fcm of C30 16.5); HRB400
// fy 360, Es 2.0e5; xi_b of HRB400 up to C50 = 0.8/(1 + 360/(2.0e5 x 0.0033))
// = 0.5176, 0.85 xi_b = 0.4400; rope strengths frw 1000, 1050, 1100, 1200,
// 1670 (items 1..5); Erw 110000 .. 140000 (items 1..4); gamma_Ra 0.75
// (class C), 0.6375 (class A). Table 13.2.4 (two rows of bars): alpha_rw
// 1.00 at rho_te 0.01, 1.25 at 0.02.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "platform/text.h"
#include "shell/pool.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "PSCM梁正截面设计.OUT";

struct Beam {
  std::string name = "L601";
  int b = 250, h = 600, a = 40, ap = 0, bf = 0, hf = 0;
  int concrete_item = 14;  // C30
  int bar_item = 4;        // HRB400
  double As = 1256.0, Asp = 0.0;
  double M0k = 0.0, M = 300.0;
  int hr1 = 0;
  int rope_item = 2;     // 1050
  int modulus_item = 2;  // 120000
  bool two_rows = true, seismic = false;
  int labc = 3;
};

void enter(Session& s, const Beam& x) {
  s.set(1029, x.name).set(1042, x.b).set(1089, x.h).set(1057, x.a).set(1059, x.ap);
  s.set(1086, x.bf).set(1090, x.hf);
  s.choose(1035, x.concrete_item).choose(1036, x.bar_item);
  s.set(1007, x.As).set(1015, x.Asp).set(1017, x.M0k).set(1019, x.M).set(1119, x.hr1);
  s.choose(1037, x.rope_item).choose(1039, x.modulus_item);
  s.script(x.two_rows ? "radio 1115" : "radio 1112");
  s.check(1060, x.seismic).choose(1040, x.labc);
}

Outcome calculate(Session& s, const Beam& x) {
  s.open(601);
  enter(s, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 601);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Static design of a rectangle 250 x 600, a 40 (h0 560), C30, HRB400 As 1256
// in two rows, M0k 100, M 300; mesh up the sides to hr1 150, rope 1050,
// Erw 120000.
Beam side_mesh_beam() {
  Beam x;
  x.M0k = 100.0, x.hr1 = 150;
  return x;
}

}  // namespace

// The beam of side_mesh_beam():
//   Existing: x0 = 360 x 1256 / (14.3 x 250) = 452160 / 3575 = 126.48 mm
//     Mu0 = 452160 x (560 - 63.24) = 224.62 kN*m
//     r = (300 - 224.62) / 224.62 = 33.6 % <= 40 %
//   F = 300e6 + 360 x 1256 x 40 = 318086400
//   x = 600 [1 - sqrt(1 - 2 x 318086400 / (14.3 x 250 x 600^2))]
//     = 600 (1 - sqrt(0.505693)) = 600 (1 - 0.711121) = 173.3 mm
//   xi = 173.33 / 560 = 0.310 <= 0.4400
//   rho_te = 1256 / (0.5 x 250 x 600) = 0.01675;
//     alpha_rw = 1.00 + 0.25 x 0.6747 = 1.1687
//   eps_rw0 = 1.1687 x 100e6 / (200000 x 1256 x 560) = 0.00083077
//   h/b = 2.4 (row 2.5), hr1/h = 0.25: eta_r1 = 1.79
//   psi_rw = (0.00264 x 600 / 173.33 - 0.0033 - 0.00083077) / (1050 / 120000)
//          = 0.0050078 / 0.00875 = 0.5723
//   Arw = (14.3 x 250 x 173.33 - 452160) / (1.79 x 0.5723 x 1050)
//       = (619655 - 452160) / 1075.67 = 155.70 mm2
TEST(Type601, StaticRectangleWithSideMeshAndInitialStrain) {
  Session s;
  Outcome r = calculate(s, side_mesh_beam());
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 钢丝绳网片-聚合物砂浆加固梁正截面受弯承载力设计",
      " 混凝土C30, 纵筋400MPa, 钢丝绳强度1050.MPa, hr1= 150mm, 双排筋, Erw= 120000.MPa",
      " b= 250mm, h=  600mm, a= 40mm, As=      1256.0mm^2, A\"s=         0.0mm^2",
      " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      300.00-   224.62)/   224.62}×100%=   33.6%",
      " 由GB50367-2013式(13.2.3-1), 二次方程系数及解为：",
      " x=   173.3mm",
      " ξ≤0.85ξb=0.4400, 满足要求。",
      " εrw0=αrw×M0k/(Es×As×H0)=0.00083077",
      // eta_r1 looked up once (h/b 600/250 = 2.4, hr1/h = 150/600 = 0.25: 1.79)
      " h/b= 2.4, hr1/h= 0.25, 查GB50367-2013表13.2.3, ηr1=1.79",
      " ψrw=(0.8εcu×IH/X-εcu-εrw0)/(Frw/Erw)= 0.5723",
      " Arw=[Fc0×b×x-Fy(As-A\"s)]/(ηr1×ψrw×Frw)=  155.70mm^2",
  });
  // (a rise of 33.6 % above 30 %: 1.3 x 224.62 = 292.00 < 300, advised against)
  EXPECT_EQ(r.statuses().back(), "Arw=155.70mm^2, M=300.00kN·m不宜＞1.3Mu0=292.00kN·m！");
  EXPECT_EQ(result.find("\n ηr1="), std::string::npos);
  // The result box shows the result file.
  std::vector<std::string> box = lines_of(r.result_box()), file = lines_of(result);
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);
  const std::string book = s.book("L601", 601);
  expect_in_order(book, {
      R"({钢丝绳网片-聚合物砂浆加固梁正截面受弯承载力设计                       }\\)",
      R"(\>受拉钢筋排数：\ 2排\\)",
      R"(\hspace{4em}\=\ 钢丝绳强度1050.$MPa,\ h_{r1}= 150mm,\ E_{rw}= 120000.MPa$\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"(\hspace{4em}\=\ 构件重要性：\ 一般构件\\)",
      R"(\> 考虑二次受力,\ 作用在原截面上的弯矩标准值$ M_{0k}= 100.00kN\bullet m$\\)",
      R"($= 600\times[1-0.7111]=  173.3mm$\\[9pt])",
      R"(查GB50367-2013表13.2.4,\ 得$\alpha_{rw}=1.169$\\[9pt])",
      R"($\frac{1.169\times 100.00\times10^6}{200000.\times 1256.0\times 560}=0.00083$\\[9pt])",
      R"($\psi_{rw}=\frac{0.8\epsilon_{cu}h/x-\epsilon_{cu}-\epsilon_{rw,0}}{f_{rw}/E_{rw}}=\frac{0.8\times0.0033\times 600/  173.3-0.0033-0.00083}{1050./ 120000.}= 0.5723$\\[9pt])",
      R"($A_{rw}=\frac{\alpha_1f_{c0}bx-f_y(A_s-A^,_s)}{\eta_{r1}\psi_{rw}f_{rw}}$\\[9pt])",
      R"(\indent$=\frac{1.00\times14.3\times 250\times 173.3-360.\times( 1256.0-    0.0)}{1.79\times 0.5723\times 1050.}=  155.70mm^2$\\[9pt])",
      R"(\end{document})",
  });
  // No fibre-sheet lines: no layers, no thickness factor.
  EXPECT_EQ(book.find("k_m"), std::string::npos);
  EXPECT_EQ(book.find("n_f"), std::string::npos);
  expect_typesets(s, "L601");
}

// Seismic design, C-class building, a T beam whose compression zone leaves
// the flange, compression bars, one row, rope 1670, Erw 140000, no side mesh:
// b 200, h 500, b'f 600, h'f 60, a 60 (h0 440), a' 35, As 1520, A's 226,
// M0k 0, M 380.
//   Existing: x0 = 360 x (1520 - 226) / (14.3 x 600) = 54.29 mm <= h'f and
//     < 2a' = 70: Mu0 = 360 x 1520 x (440 - 35) = 221.62 kN*m
//     Mu0E = 221.62 / 0.75 = 295.49 kN*m < 380
//     r = (380 - 295.49) / 295.49 = 28.6 %
//   gamma_Ra M = 0.75 x 380 = 285 kN*m
//   F = 285e6 + 360 x 1520 x 60 - 360 x 226 x 465 = 279999600
//   x = 500 [1 - sqrt(1 - 2F / (14.3 x 600 x 500^2))] = 500 (1 - 0.859609) = 70.2 > 60
//   F = 279999600 - 14.3 x 400 x 60 x (500 - 30) = 118695600
//   x = 500 [1 - sqrt(1 - 2F / (14.3 x 200 x 500^2))] = 500 (1 - 0.817303) = 91.3 mm
//   xi = 91.35 / 440 = 0.208 <= 0.4400; x > 2a', and a T section keeps x anyway
//   eta_r1 = 1 (hr1 0); eps_rw0 = 0
//   psi_rw = (0.00264 x 500 / 91.35 - 0.0033) / (1670 / 140000) = 0.011150 / 0.011929 = 0.9347
//   Arw = (14.3 x (200 x 91.35 + 60 x 400) - 360 x (1520 - 226)) / (1 x 0.9347 x 1670)
//       = (604461 - 465840) / 1561.0 = 88.80 mm2
//   gamma_Ra enters once, through M: dividing the force balance by 0.75 again
//   would ask for 118.4 mm2.
TEST(Type601, SeismicTeeSecondClassAppliesGammaRaOnce) {
  Session s;
  Beam x;
  x.b = 200, x.h = 500, x.bf = 600, x.hf = 60, x.a = 60, x.ap = 35;
  x.As = 1520.0, x.Asp = 226.0, x.M = 380.0;
  x.rope_item = 5, x.modulus_item = 4, x.two_rows = false, x.seismic = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 混凝土C30, 纵筋400MPa, 钢丝绳强度1670.MPa, hr1=   0mm, 单排筋, Erw= 140000.MPa",
      " γRa=0.75",
      " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  221.62/0.75=  295.49kN·m",
      " 弯矩提高系数：{(M-Mu0E)/Mu0E}×100%={(      380.00-   295.49)/   295.49}×100%=   28.6%",
      " x=    70.2mm",
      " x>h\"f, 属于第二类T形截面, 重新计算x=    91.3mm",
      " ξ≤0.85ξb=0.4400, 满足要求。",
      " ηr1=1.00",
      " ψrw=(0.8εcu×IH/X-εcu-εrw0)/(Frw/Erw)= 0.9347",
      " Arw={Fc0×[b×x+h\"f(b\"f-b)]-Fy(As-A\"s)}/(ηr1×ψrw×Frw)=   88.80mm^2",
  });
  EXPECT_EQ(result.find(" εrw0="), std::string::npos);  // M0k 0: no initial strain
  EXPECT_EQ(r.statuses().back(),
            "Arw={Fc0×[b×x+h\"f(b\"f-b)]-Fy(As-A\"s)}/(ηr1×ψrw×Frw)=88.80mm^2");
  EXPECT_FLOAT_EQ(qov::shell::input_pool().XM2, 285.0f);
  const std::string book = s.book("L601", 601);
  expect_in_order(book, {
      R"(\>受压钢筋合力点至砼近边距离：\ $a^,= 35mm$\\)",
      R"(\>受拉钢筋排数：\ 1排\\)",
      R"(\> 不考虑二次受力$ M_{0k}=0$\\)",
      R"(原梁抗震受弯承载力$M_{u0E}=M_{u0}/\gamma_{Ra}=  221.62/0.75=  295.49kN\bullet m$\\[9pt])",
      R"(抗震设计,\ 以下取$M=\gamma_{Ra}M=0.7500\times  380.00=  285.00kN\bullet m$\\[9pt])",
      R"($=   70.2mm> h^,_f$,\ 属于第二类T形截面,\ 重算$x$\\[9pt])",
      R"($h_{r1}=0,\ \eta_{r1}=1$\\[9pt])",
      R"($A_{rw}=\frac{\alpha_1f_{c0}[bx+h^,_f(b^,_f-b)]-f_y(A_s-A^,_s)}{\eta_{r1}\psi_{rw}f_{rw}}$\\[9pt])",
      R"(抗震设计$A_{rwE}=A_{rw}=   88.80mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L601");
}

// A side mesh higher than the table reaches: 200 x 500, a = a' = 40 (h0
// 460), C30, HRB335 (fy 300) As 942, A's 628, M0k 60, M 150, hr1 150, rope
// 1200, Erw 120000, one row.
//   Existing: x0 = 300 x 314/(14.3 x 200) = 32.9 < 2a' = 80:
//     Mu0 = 300 x 942 x (460 - 40) = 118.69 kN*m; r = 26.4 %
//   F = 150e6 + 282600 x 40 - 300 x 628 x 460 = 74640000
//   x = 500 [1 - sqrt(1 - 2F/(14.3 x 200 x 500^2))] = 500 (1 - 0.889504) = 55.2
//   rho_te = 942/(0.5 x 200 x 500) = 0.01884: alpha_rw (one row) = 0.90
//     + 0.25 x 0.884 = 1.121; eps_rw0 = 1.121 x 60e6/(2e5 x 942 x 460) = 0.000776
//   h/b = 2.5, hr1/h = 150/500 = 0.30, beyond the table's last column 0.25:
//     eta_r1 = 1.79 read at 0.25, and the line says so after the beam's 0.30
//   psi_rw = (0.00264 x 500/55.25 - 0.0033 - 0.000776)/0.01 = 1.98 -> 1.0
//   x < 2a': Arw = (150e6 - 282600 x 420)/(1.79 x 1.0 x 1200 x 460)
//     = 31308000/988080 = 31.69 mm2
// The moments about the mesh are the wire-rope clause's (13.2.3-1), the
// initial strain is the mesh's eps_rw0 with alpha_rw, and the static area is
// A_rw (A_rwE names a seismic design's).
TEST(Type601, SideMeshAboveTheTableHeldAtItsLastColumn) {
  Session s;
  Beam x;
  x.b = 200, x.h = 500, x.ap = 40, x.bar_item = 3, x.As = 942.0, x.Asp = 628.0;
  x.M0k = 60.0, x.M = 150.0, x.hr1 = 150, x.rope_item = 4, x.two_rows = false;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 由GB50367-2013式(13.2.3-1), 二次方程系数及解为：",
      " x=    55.2mm",
      " εrw0=αrw×M0k/(Es×As×H0)=0.00077610",
      " h/b= 2.5, hr1/h= 0.30, 取hr1/h=0.25, 查GB50367-2013表13.2.3, ηr1=1.79",
      " 取ψrw=1.0",
      " Arw=[M-Fy×As(h0-a\")]/[ηr1×ψrw×Frw(h-a\")]=   31.69mm^2",
  });
  expect_in_order(s.book("L601", 601), {
      R"(由GB50367-2013式(13.2.3-1),\ 二次方程系数及解为：\\[9pt])",
      R"($h/b= 2.5,\ h_{r1}/h= 0.30$,\ 取$h_{r1}/h=0.25$,\ 查GB50367-2013表13.2.3,\ $\eta_{r1}=1.79$\\[5pt])",
      R"($A_{rw}=\frac{M-f_yA_s(h_0-a^,)}{\eta_{r1}\psi_{rw}f_{rw}(h-a^,)}$\\[9pt])",
  });
  EXPECT_EQ(s.book("L601", 601).find("A_{rwE}"), std::string::npos);
  expect_typesets(s, "L601");
}

// Compression bars as large as the tension bars: x below 2a', moments about
// the compression bars, psi_rw above 1 held at 1. 250 x 600, a = a' = 40,
// As = A's = 1256, M 280, rope 1000, Erw 110000, no side mesh, one row.
//   Existing: x0 < 2a': Mu0 = 360 x 1256 x (560 - 40) = 235.12 kN*m; r = 19.1 %
//   F = 280e6 + 452160 x 40 - 452160 x 560 = 44876800
//   x = 600 [1 - sqrt(1 - 2F / (14.3 x 250 x 600^2))] = 600 (1 - 0.964501) = 21.3 mm
//   psi_rw = (0.00264 x 600 / 21.30 - 0.0033) / (1000 / 110000) = 0.071072 / 0.0090909 = 7.8174 -> 1.0
//   2a' = 80 > x: Arw = (280e6 - 452160 x (600 - 40 - 40)) / (1 x 1.0 x 1000 x (600 - 40))
//       = 44876800 / 560000 = 80.14 mm2
TEST(Type601, CompressionBarsGovernAndPsiHeldAtOne) {
  Session s;
  Beam x;
  x.ap = 40, x.Asp = 1256.0, x.M = 280.0;
  x.rope_item = 1, x.modulus_item = 1, x.two_rows = false;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      280.00-   235.12)/   235.12}×100%=   19.1%",
      " x=    21.3mm",
      " ξ≤0.85ξb=0.4400, 满足要求。",
      " ψrw=(0.8εcu×IH/X-εcu-εrw0)/(Frw/Erw)= 7.8174",
      " 取ψrw=1.0",
      " Arw=[M-Fy×As(h0-a\")]/[ηr1×ψrw×Frw(h-a\")]=   80.14mm^2",
  });
  // The wire-rope mesh keeps the computed x (no x = 2a').
  EXPECT_EQ(result.find("取x=2a"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "Arw=[M-Fy×As×(h0-a\")]/[ηr1×ψrw×Frw×(h-a\")]=80.14mm^2");
  const std::string book = s.book("L601", 601);
  expect_in_order(book, {
      R"(取$\psi_{rw}=1.0$\\[9pt])",
      R"($A_{rw}=\frac{M-f_yA_s(h_0-a^,)}{\eta_{r1}\psi_{rw}f_{rw}(h-a^,)}$\\[9pt])",
      R"(\indent$=\frac{  280.00\times10^6-360.\times 1256.0\times( 560- 40)}{1.00\times 1.0000\times 1000.\times( 600- 40)}=   80.14mm^2$\\[9pt])",
  });
  expect_typesets(s, "L601");
}

// The stops, each with its line last in the result file, its status and a
// book that still ends and typesets.
TEST(Type601, Stops) {
  struct Case {
    const char* what;
    Beam beam;
    const char* result_line;
    const char* status;
  };
  auto with = [](auto edit) {
    Beam x = side_mesh_beam();
    edit(x);
    return x;
  };
  const Case cases[] = {
      // r = (320 - 224.62) / 224.62 = 42.5 % > 40 %: the wire-rope mesh's
      // own method named (not the fibre sheet's)
      {"more than 40 %", with([](Beam& x) { x.M = 320.0; }),
       " 弯矩提高系数   42.5%>40%, 不符合粘钢丝绳网加固梁的条件！",
       "弯矩提高系数   42.5%>40%, 不符合粘钢丝绳网加固梁的条件！"},
      // M 200 < Mu0 224.62
      {"existing beam suffices", with([](Beam& x) { x.M = 200.0; }),
       " 原梁能承担弯矩 Mu0=    224.6kN·m>作用弯矩，不必加固！",
       "原梁能承担弯矩 Mu0=224.6kN·m>作用弯矩，不必加固！"},
      // seismic C: Mu0E = 224.62 / 0.75 = 299.49 >= 250
      {"seismic capacity suffices", with([](Beam& x) { x.M = 250.0, x.seismic = true; }),
       " 原梁抗震受弯承载力≥作用的抗震弯矩值，不必加固！",
       "原梁抗震受弯承载力≥作用的抗震弯矩值，不必加固！"},
      // 200 x 400, a 40 (h0 360), As 1256, M 170: x0 = 452160 / 2860 = 158.10,
      // Mu0 = 452160 x (360 - 79.05) = 127.03 kN*m, r = 33.8 %;
      // F = 170e6 + 18086400 = 188086400,
      // x = 400 [1 - sqrt(1 - 2F / (14.3 x 200 x 400^2))] = 400 (1 - 0.421834) = 231.3 mm
      // xi = 0.642 > 0.4400; 0.44 x 360 = 158.4 mm
      {"xi above 0.85 xi_b",
       with([](Beam& x) { x.b = 200, x.h = 400, x.M = 170.0, x.M0k = 0.0, x.hr1 = 0; }),
       " ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘钢丝绳网加固。",
       "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘钢丝绳网加固。"},
      // 200 x 400, C20, As 2000: x0 = 720000 / (9.6 x 200) = 375 > xi_b h0 =
      // 0.5176 x 360 = 186.35; Mu0 = 9.6 x 200 x 186.35 x (360 - 93.18) = 95.47 kN*m;
      // M 100: r = 4.7 %
      {"over-reinforced existing beam",
       with([](Beam& x) {
         x.b = 200, x.h = 400, x.concrete_item = 8, x.As = 2000.0, x.M = 100.0, x.M0k = 0.0;
         x.hr1 = 0;
       }),
       " 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力",
       "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
      // 200 x 400, a 25 (h0 375), As 1540: x0 = 554400 / 2860 = 193.85 <= 194.12,
      // Mu0 = 554400 x (375 - 96.92) = 154.17 kN*m; M 215.5: r = 39.8 %;
      // F = 215.5e6 + 554400 x 25 = 229360000 >= 14.3 x 200 x 400^2 / 2 = 228800000
      {"root below zero",
       with([](Beam& x) {
         x.b = 200, x.h = 400, x.a = 25, x.As = 1540.0, x.M = 215.5, x.M0k = 0.0, x.hr1 = 0;
       }),
       " 作用的弯矩值过大(根号下的值≤0), 加固后也不能承受！",
       "作用的弯矩值过大, 加固后也不能承受！"},
      // M0k 800: eps_rw0 = 1.1687 x 800e6 / (200000 x 1256 x 560) = 0.0066462;
      // psi_rw = (0.0091386 - 0.0033 - 0.0066462) / 0.00875 = -0.0923 <= 0
      {"psi_rw not above zero", with([](Beam& x) { x.M0k = 800.0; }),
       " ψrw≤0，钢丝绳网不能发挥作用，不能仅在受拉区粘钢丝绳网加固！",
       "ψrw≤0，钢丝绳网不能发挥作用，不能仅在受拉区粘钢丝绳网加固！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    Outcome r = calculate(s, c.beam);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(lines_of(s.file(kResult)).back(), c.result_line);
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string book = s.book("L601", 601);
    EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
    expect_typesets(s, "L601");
  }
}

// The lines on the way to the xi stop above.
TEST(Type601, XiStopLines) {
  Session s;
  Beam x = side_mesh_beam();
  x.b = 200, x.h = 400, x.M = 170.0, x.M0k = 0.0, x.hr1 = 0;
  ASSERT_EQ(calculate(s, x).status, 0);
  expect_in_order(s.file(kResult), {
      " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      170.00-   127.03)/   127.03}×100%=   33.8%",
      " x=   231.3mm",
      " ξ>0.85ξb=0.4400, 取ξ=0.4400,x=  158.4mm",
  });
}

// Seismic design of an A-class building: the older flexural strength fcm
// 16.5 of C30 and gamma_Ra 0.6375. The beam of the first case, M0k 0, no
// side mesh, M 420.
//   Existing (GB50023 E.0.2): x0 = 452160 / (16.5 x 250) = 109.61 mm,
//     Mu0 = 452160 x (560 - 54.81) = 228.43 kN*m, Mu0E = 228.43 / 0.6375 = 358.32
//     r = (420 - 358.32) / 358.32 = 17.2 %
//   gamma_Ra M = 0.6375 x 420 = 267.75 kN*m; F = 267.75e6 + 18086400 = 285836400
//   x = 600 [1 - sqrt(1 - 2F / (16.5 x 250 x 600^2))] = 600 (1 - 0.784242) = 129.5 mm
//   psi_rw = (0.00264 x 600 / 129.45 - 0.0033) / 0.00875 = 1.0212 -> 1.0
//   Arw = (16.5 x 250 x 129.45 - 452160) / (1 x 1.0 x 1050) = 81821 / 1050 = 77.9 mm2
TEST(Type601, SeismicClassAUsesTheOlderStrength) {
  Session s;
  Beam x;
  x.M = 420.0, x.seismic = true, x.labc = 1;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 原梁能承担弯矩 Mu=    228.4kN·m",
      " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  358.32kN·m",
      " 弯矩提高系数：{(M-Mu0E)/Mu0E}×100%={(      420.00-   358.32)/   358.32}×100%=   17.2%",
      " x=   129.5mm",
      " 取ψrw=1.0",
  });
  const std::string last = lines_of(s.file(kResult)).back();
  EXPECT_EQ(last, " Arw=[Fcm×b×x-Fy(As-A\"s)]/(ηr1×ψrw×Frw)=   77.94mm^2");
  expect_in_order(s.book("L601", 601), {
      R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=16.5N/mm^2$\\)",
      R"(抗震设计,\ 以下取$M=\gamma_{Ra}M=0.6375\times  420.00=  267.75kN\bullet m$\\[9pt])",
      R"($x=h[1-\sqrt{1-2\times\frac{M+f_yA_sa-f^,_yA^,_s(h-a^,)}{\alpha_1f_{cm}bh^2}}]$\\[9pt])",
      R"($A_{rwE}=\frac{\alpha_1f_{cm}bx-f_y(A_s-A^,_s)}{\eta_{r1}\psi_{rw}f_{rw}}$\\[9pt])",
  });
  expect_typesets(s, "L601");
}

// What another type's dialog left in the input pool (member importance,
// fibre layers and thickness, seismic class, moments) does not reach 601:
// opening it after a seismic A-class calculation of type 501 with three
// layers gives the result and the book of opening it first.
TEST(Type601, SameResultAfterAnotherType) {
  Session first;
  ASSERT_EQ(calculate(first, side_mesh_beam()).status, 0);
  const std::string result = first.file(kResult);
  const std::string book = first.book("L601", 601);
  ASSERT_FALSE(result.empty());

  Session s;
  s.open(501);
  s.set(1029, "L601").set(1042, 300).set(1119, 700).set(1057, 60).set(1059, 0);
  s.choose(1035, 15).choose(1036, 4);
  s.set(1007, 1964.0).set(1015, 0.0).set(1017, 50.0).set(1019, 400.0);
  s.choose(1037, 3).set(1089, 3).choose(1052, 2);
  s.script("radio 1110").script("radio 1112");
  s.check(1060, true).choose(1040, 1);
  s.calculate();
  s.press(2);
  s.open(601);
  enter(s, side_mesh_beam());
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(s.has_file("梁受弯FRPGB50367.oUT"));  // type 501 did calculate
  EXPECT_EQ(s.file(kResult), result);
  EXPECT_EQ(s.book("L601", 601), book);
  // (a rise of 33.6 % above 30 %: 1.3 x 224.62 = 292.00 < 300, advised against)
  EXPECT_EQ(r.statuses().back(), "Arw=155.70mm^2, M=300.00kN·m不宜＞1.3Mu0=292.00kN·m！");
}

// "查看简报" after a calculation shows the result file; before any, the two
// messages name the missing file.
TEST(Type601, ViewShowsTheResultFile) {
  Session s;
  s.view(601);
  Outcome before = s.run();
  ASSERT_EQ(before.boxes.size(), 2u) << before.trace;
  EXPECT_EQ(before.boxes[1].message, "还没计算？工作路径中找不到报告：PSCM梁正截面设计.out！");
  calculate(s, side_mesh_beam());
  s.view(601).close_view();
  Outcome after = s.run();
  EXPECT_EQ(after.status, 0) << after.trace;
  EXPECT_TRUE(after.boxes.empty()) << after.trace;
}

// The design says what its check 602 says of the rise: above 1.3 Mu0 the
// code advises against it (the 40 % cap still holds). 200 x 450, a = a' =
// 35, C30, HRB400 As0 603, A's0 402, M0k 30, M 112, rope 1200, Erw 120000,
// one row:
//   x0 = 360 x (603 - 402)/(14.3 x 200) = 25.3 < 2a' = 70:
//   Mu0 = 360 x 603 x (415 - 35) = 82.49 kN m; 1.3 Mu0 = 107.24 < 112 (a
//   rise of (112 - 82.49)/82.49 = 35.8 % <= 40 %);
//   x = 48.9 < 2a': Arw = (112e6 - 82490400)/(1200 x (450 - 35)) = 59.26 mm2.
// 602 with 7 strands of 4.5 mm (67.34 mm2) says the same line of its Mu.
TEST(Type601, RiseAboveOnePointThreeMu0IsSaidAsItsCheckSaysIt) {
  Beam x;
  x.name = "P3", x.b = 200, x.h = 450, x.a = 35, x.ap = 35, x.As = 603, x.Asp = 402, x.M0k = 30, x.M = 112;
  x.rope_item = 4, x.two_rows = false;
  Session s;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      112.00-    82.49)/    82.49}×100%=   35.8%",
      " M>1,3Mu0= 107.24kN·m,规范要求不宜＞1.3Mu0",
      " Arw=[M-Fy×As(h0-a\")]/[ηr1×ψrw×Frw(h-a\")]=   59.26mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "Arw=59.26mm^2, M=112.00kN·m不宜＞1.3Mu0=107.24kN·m！");
  expect_in_order(s.book("P3", 601),
                  {R"($M> 1.3M_{u0}=1.3\times  82.49= 107.24kN\bullet m$,\ 规范要求不宜大于$1.3M_{u0}$\\[9pt])"});
  EXPECT_TRUE(s.typeset("P3", 601).ok);

  s.script("open 602\nset 1029 Q3\nset 1089 200\nset 1120 450\nset 1057 35\nset 1059 35\nset 1086 0\n"
           "set 1121 0\nchoose 1035 14\nchoose 1036 4\nradio 1112\nset 1007 603\nset 1015 402\nset 1017 30\n"
           "check 1103 0\nchoose 1052 4\nchoose 1054 6\nset 1042 7\nset 1090 0\nset 1119 0\npress 1113\n");
  const Outcome c = s.run();
  ASSERT_EQ(c.status, 0) << c.trace;
  expect_in_order(s.file("PSCM梁正截面复核.OUT"), {" 加固后Mu>1,3Mu0= 107.24kN·m,规范要求不宜＞1.3Mu0"});
}

// The beam of side_mesh_beam(): before the existing beam's capacity the book
// states f'_y = 360 (HRB400), alpha_1 = alpha_10 = 1.00 (C30), xi_b = 0.518,
// h0 = 600 - 40 = 560 mm and a' = 0, and the result file Fy, F"y, Fc0 = 14.3
// and alpha_10, the names its depth x = 360 x 1256/(1 x 14.3 x 250) =
// 126.5 mm substitutes.
TEST(Type601, StatesWhatTheExistingCapacitySubstitutes) {
  Session s;
  Outcome r = calculate(s, side_mesh_beam());
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.book("L601", 601), {
      R"(原梁$f^,_y=360.N/mm^2$,\ $\alpha_1=1.00$,\ $\alpha_{10}=1.00$,\ $\xi_b=0.518$,\ 有效高度$h_0= 560mm$,\ $a^,=  0mm$\\[9pt])",
      R"(1、计算原梁受弯承载力\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " Fy=360.N/mm^2; F\"y=360.N/mm^2; Fc0=14.3N/mm^2; α10=1.00; h0= 560mm",
      " x=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 360.×(  1256.0-     0.0)]/(1×14.3× 250)=  126.5mm",
  });
}
