// Type 501 end to end: the flexural design of bonded fibre sheets on the
// soffit of a beam by GB50367-2013 (dialog 104). Each case enters the beam
// as a user would, presses "计算", and compares the result file, the status
// line and key book lines with values worked out by hand; every book is
// typeset.
//
// Design values (GB50010-2010 tables 4.1.4, 4.2.3; GB50367-2013 table 4.3.4):
//   C30 fc 14.3; C20 fc 9.6; HRB400 fy 360, Es 200000; HRB335 fy 300;
//   xi_b C30/HRB400 0.518; sheet kind 1 (carbon I, 3400): Ef 230000,
//   ff 1600 important / 2300 ordinary, eps_f 0.007 important / 0.01 ordinary.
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

const char* const kResult = "梁受弯FRPGB50367.oUT";

struct Beam {
  std::string name = "L501";
  int b = 250, h = 600, a = 40, ap = 0, bf = 0, hf = 0;
  int concrete = 30, bars = 400;
  double As = 1256.0, Asp = 0.0;
  double M0k = 0.0, M = 280.0;
  int kind = 1, layers = 1;
  int thickness = 1;  // item: 1 0.111, 2 0.167
  bool important = true, one_row = true, seismic = false;
  int labc = 3;
};

int concrete_item(int grade) { return grade <= 25 ? grade - 12 : 13 + (grade - 25) / 5; }
int bar_item(int grade) {
  const int g[] = {235, 300, 335, 400, 500};
  for (int i = 0; i < 5; ++i)
    if (g[i] == grade) return i + 1;
  return 0;
}

void enter(Session& s, const Beam& x) {
  s.set(1029, x.name).set(1042, x.b).set(1119, x.h).set(1057, x.a).set(1059, x.ap);
  s.set(1086, x.bf).set(1090, x.hf);
  s.choose(1035, concrete_item(x.concrete)).choose(1036, bar_item(x.bars));
  s.set(1007, x.As).set(1015, x.Asp).set(1017, x.M0k).set(1019, x.M);
  s.choose(1037, x.kind).set(1089, x.layers).choose(1052, x.thickness);
  s.script(x.important ? "radio 1110" : "radio 1111");
  s.script(x.one_row ? "radio 1112" : "radio 1115");
  s.check(1060, x.seismic).choose(1040, x.labc);
}

Outcome calculate(Session& s, const Beam& x) {
  s.open(501);
  enter(s, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, const std::string& name) {
  auto tex = s.typeset(name, 501);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Static design of a rectangular beam 250 x 600, a = 40, C30, 4 bars of
// HRB400 (As 1256), M = 280 kN*m, one layer 0.111 of carbon I on an
// important member, no moment at strengthening.
//   Existing: x0 = 360 x 1256 / (14.3 x 250) = 452160 / 3575 = 126.48 mm
//     Mu0 = 452160 x (560 - 63.24) = 224.62 kN*m
//     r = (280 - 224.62) / 224.62 = 24.7 % <= 40 %
//   F = 280e6 + 360 x 1256 x 40 = 298086400
//   x = 600 [1 - sqrt(1 - 2 x 298086400 / (1.0 x 14.3 x 250 x 600^2))]
//     = 600 [1 - sqrt(0.536773)] = 600 x (1 - 0.73265) = 160.4 mm
//   xi = 160.4 / 560 = 0.286 <= 0.85 x 0.518 = 0.4403
//   psi_f = (0.00264 x 600 / 160.41 - 0.0033) / 0.007 = 0.939
//   Afe = (1.0 x 14.3 x 250 x 160.41 - 360 x 1256) / (0.939 x 1600)
//       = (573466 - 452160) / 1502.8 = 80.7 mm2
//   km = 1 (one layer); Af = 80.7; B = 80.7 / 0.111 + 0.5 = 727.7 -> 728 mm
TEST(Type501, StaticRectangularDesign) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 粘纤维单向织物（布）梁正截面受弯承载力设计",
      " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      280.00-   224.62)/   224.62}×100%=   24.7%",
      " x=   160.4mm",
      " ξ≤0.85ξb=0.4400, 满足要求。",
      " ψf=(0.8×0.0033×H/X-0.0033-εf0)/εf=      0.939",
      " =(1.00×14.3× 250× 160.4-360.×( 1256.0-    0.0))/( 0.9392× 1600.)=    80.7mm^2",
      " Af=Afe/Km=  80.72/ 1.00=  80.7mm^2",
      " 碳纤维布总宽度为：B=  80.7/ 0.111+0.5=   728.mm",
  });
  ASSERT_FALSE(r.statuses().empty());
  EXPECT_EQ(r.statuses().back(), "Afe=80.7mm^2,应粘贴面积:80.7mm^2,纤维布总宽=728.mm");
  std::vector<std::string> box = lines_of(r.result_box()), file = lines_of(result);
  ASSERT_EQ(box.size(), file.size());
  for (std::size_t i = 0; i < box.size(); ++i) EXPECT_EQ(qov::rtrim(box[i]), file[i]);
  const std::string book = s.book("L501", 501);
  expect_in_order(book, {
      R"({粘纤维单向织物（布）加固梁正截面受弯承载力设计                        }\\)",
      R"(\>单层纤维布厚：\ $t_f=  0.111mm$\\)",
      R"(\hspace{4em}\=\ 非抗震设计\\)",
      R"($= 600\times[1-0.733]=  160.4mm$\\[9pt])",
      R"(\indent$=\frac{1.00\times14.3\times 250\times 160.4-360.\times( 1256.0-    0.0)}{ 0.9392\times 1600.}=    80.7mm^2$\\[9pt])",
      R"(碳纤维布总宽度为：$B=  80.7/ 0.111=   728.mm$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, "L501");
}

// A T beam whose compression zone leaves the flange, with a moment at
// strengthening, two layers of 0.167 on an ordinary member (ff 2300,
// eps_f 0.01), bars in two rows: b 200, h 500, b'f 600, h'f 80, a 60, C30,
// HRB400 As 1520, M0k 60, M 300.
//   Existing: x0 = 360 x 1520 / (14.3 x 600) = 63.78 mm < 80 (in the flange)
//     Mu0 = 547200 x (440 - 31.89) = 223.32 kN*m; r = 34.3 %
//   F = 300e6 + 360 x 1520 x 60 = 332832000
//   x = 500 [1 - sqrt(1 - 2F / (14.3 x 600 x 500^2))] = 500 (1 - 0.83046) = 84.8 > 80
//   F = 332832000 - 14.3 x 400 x 80 x (500 - 40) = 122336000
//   x = 500 [1 - sqrt(1 - 2F / (14.3 x 200 x 500^2))] = 500 (1 - 0.81105) = 94.5 mm
//   rho_te = 1520 / (0.5 x 200 x 500) = 0.0304; alpha_f (two rows, table
//     10.2.8: 1.30 at 0.03, 1.35 at 0.04) = 1.30 + 0.05 x 0.04 = 1.302;
//     sigma_s0 = 60e6 / (0.87 x 1520 x 440) = 103.1 <= 150 and rho_te <= 0.05:
//     alpha_f = 0.9 x 1.302 = 1.1718
//   eps_f0 = 1.1718 x 60e6 / (200000 x 1520 x 440) = 0.00052563
//   psi_f = (0.00264 x 500 / 94.47 - 0.0033 - 0.000526) / 0.01 = 1.015 -> 1.0
//   Afe = (14.3 x 400 x 80 + 14.3 x 200 x 94.47 - 360 x 1520) / 2300
//       = (457600 + 270184 - 547200) / 2300 = 78.52 mm2
//   km = 1.16 - 2 x 230000 x 0.167 / 308000 = 0.911 -> 0.9
//   Af = 78.52 / 0.9 = 87.2; B = 87.24 / 0.167 + 0.5 = 522.9 -> 523 mm
TEST(Type501, StaticTeeSecondClassWithInitialStrainAndTwoLayers) {
  Session s;
  Beam x;
  x.b = 200, x.h = 500, x.bf = 600, x.hf = 80, x.a = 60;
  x.As = 1520.0, x.M0k = 60.0, x.M = 300.0;
  x.layers = 2, x.thickness = 2, x.important = false, x.one_row = false;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " x=    84.8mm",
      " x>h\"f, 属于第二类T形截面, 重算x=    94.5mm",
      " εf0=α1×M0k/(Es×As×H0)=0.00052563",
      " 取ψf=1.0",
      " Afe=[α1Fc(b\"_f-b)h\"_f+α1Fc×b×x-Fy(As-A\"s)]/(ψf×Ff)",
      " Km=1.16-(Nf×Ef×tf)/308000=1.16-( 2×  230000.× 0.167)/308000=0.911",
      " 取Km=0.9",
      " Af=Afe/Km=  78.52/ 0.90=  87.2mm^2",
      " 碳纤维布总宽度为：B=  87.2/ 0.167+0.5=   523.mm",
  });
  EXPECT_EQ(r.statuses().back(), "Afe=78.5mm^2,应粘贴面积:87.2mm^2,纤维布总宽=523.mm");
  const std::string book = s.book("L501", 501);
  expect_in_order(book, {
      R"(\> 考虑二次受力,\ 作用在原截面上的弯矩标准值$ M_{0k}=  60.00kN\bullet m$\\)",
      R"($=   84.8mm> h^,_f$,\ 属于第二类T形截面,\ 重算$x$\\[9pt])",
      R"(取$\psi_f=1.0$\\[9pt])",
      R"(取$k_m=0.9$\\[9pt])",
  });
  expect_typesets(s, "L501");
}

// Seismic design, C-class building, the beam of the first case with
// M = 360 kN*m.
//   Mu0E = 224.62 / 0.75 = 299.49 kN*m < 360; r = (360 - 299.49) / 299.49 = 20.2 %
//   gamma_Ra M = 0.75 x 360 = 270 kN*m
//   F = 270e6 + 18086400 = 288086400; x = 600 (1 - sqrt(0.552313)) = 154.1 mm
//   psi_f = (0.00264 x 600 / 154.09 - 0.0033) / 0.007 = 0.997
//   Afe = (14.3 x 250 x 154.09 - 452160) / (0.997 x 1600) = 98712 / 1595.4 = 61.9 mm2
//   (gamma_Ra once: dividing again by 0.75 would give 82.5 mm2)
//   B = 61.87 / 0.111 + 0.5 = 557.9 -> 558 mm
TEST(Type501, SeismicCClassAppliesGammaRaOnce) {
  Session s;
  Beam x;
  x.seismic = true, x.M = 360.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  224.62/0.75=  299.49kN·m",
      " 弯矩提高系数：{(M-Mu0E)/Mu0E}×100%={(      360.00-   299.49)/   299.49}×100%=   20.2%",
      " x=   154.1mm",
      " ψf=(0.8×0.0033×H/X-0.0033-εf0)/εf=      0.997",
  });
  EXPECT_EQ(r.statuses().back(), "Afe=61.9mm^2,应粘贴面积:61.9mm^2,纤维布总宽=558.mm");
  EXPECT_FLOAT_EQ(qov::shell::input_pool().XM2, 270.0f);
  const std::string book = s.book("L501", 501);
  expect_in_order(book, {
      R"(抗震设计,\ 以下的$M$代表的是$\gamma_{Ra}M=0.7500\times  360.00=  270.00kN\bullet m$\\[9pt])",
      R"($A_{fe}=\frac{\alpha_1f_{c0}bx-f_{y0}(A_{s0}-A^,_{s0})}{\psi_ff_f}$\\[9pt])",
  });
  expect_typesets(s, "L501");
}

// The stops: the increase ratio above 40 %, the existing beam carrying M,
// the seismic capacity sufficient. Beam of the first case (Mu0 224.62).
//   M 320: r = (320 - 224.62) / 224.62 = 42.5 %
//   M 200: r < 0, Mu0 > M
//   seismic C class M 250: Mu0E = 299.49 >= 250
TEST(Type501, Stops) {
  struct Case {
    double M;
    bool seismic;
    double M0k;
    const char* result_line;
    const char* status;
  };
  const Case cases[] = {
      {320.0, false, 0.0, " 弯矩提高系数   42.5%>40%, 不符合粘纤维加固梁的条件！",
       "弯矩提高系数   42.5%>40%, 不符合粘纤维加固梁的条件！"},
      {200.0, false, 0.0, " 原梁能承担弯矩 Mu0=    224.6kN·m>作用弯矩，不必加固！",
       "原梁能承担弯矩 Mu0=224.6kN·m>作用弯矩，不必加固！"},
      {250.0, true, 0.0, " 原梁抗震受弯承载力≥作用的抗震弯矩值，不必加固！",
       "原梁抗震受弯承载力≥作用的抗震弯矩值，不必加固！"},
      // A moment at strengthening beyond what the bars can take: sigma_s0 =
      // 900e6 / (0.87 x 1256 x 560) = 1471 MPa, eps_f0 = alpha_f x 900e6 /
      // (200000 x 1256 x 560) = 0.0064 x alpha_f (alpha_f near 1.07 at
      // rho_te 0.0167), more than 0.00264 x 600 / 160.4 - 0.0033 = 0.0066 - ...
      // psi_f = (0.009875 - 0.0033 - 0.0068) / 0.007 < 0: no sheet area.
      {280.0, false, 900.0, " ψf≤0，纤维复合材不能发挥作用，不能仅在受拉区粘纤维加固！",
       "ψf≤0，纤维复合材不能发挥作用，不能仅在受拉区粘纤维加固！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    Session s;
    Beam x;
    x.M = c.M, x.seismic = c.seismic, x.M0k = c.M0k;
    Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(lines_of(s.file(kResult)).back(), c.result_line);
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string book = s.book("L501", 501);
    EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
    expect_typesets(s, "L501");
  }
}

// HRB400 bars on C20 concrete: the dialog advises against it without
// counting an error, and the design goes on (GB50010 4.1.2 is advice for
// the existing beam). 250 x 600, a 40, As 1256, M 250, fc 9.6.
//   Mu0 = 452160 x (560 - 94.2) = 210.62 kN*m; r = 18.7 %
//   x = 600 [1 - sqrt(1 - 2 x 268086400 / (9.6 x 250 x 600^2))] = 230.4 mm
//   xi = 0.411 <= 0.4403
//   psi_f = (0.00264 x 600 / 230.41 - 0.0033) / 0.007 = 0.511
//   Afe = (9.6 x 250 x 230.41 - 452160) / (0.5107 x 1600) = 123.4 mm2
TEST(Type501, HighGradeBarsOnLowConcreteAreAdvice) {
  Session s;
  Beam x;
  x.concrete = 20, x.M = 250.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " x=   230.4mm",
      " HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！",
  });
  EXPECT_EQ(r.statuses().back().substr(0, 14), "Afe=123.4mm^2,");
  expect_typesets(s, "L501");
}

// Compression bars equal to the tension bars: x below 2a', moments about the
// compression bars. 250 x 600, a = a' = 40, As = A's = 1256, M 280.
//   Mu0 = 360 x 1256 x (560 - 40) = 235.12 kN*m; r = 19.1 %
//   F = 280e6 + 360 x 1256 x 40 - 360 x 1256 x 560 = 44876800
//   x = 600 [1 - sqrt(1 - 2F / (14.3 x 250 x 600^2))] = 21.3 mm < 80: x = 80
//   psi_f = (0.00264 x 600 / 80 - 0.0033) / 0.007 = 2.36 -> 1.0
//   Afe = (280e6 - 360 x 1256 x 520) / (1.0 x 1600 x 560) = 44876800 / 896000 = 50.09 mm2
//   B = 50.09 / 0.111 + 0.5 = 451.8 -> 452 mm
TEST(Type501, CompressionBarsGovern) {
  Session s;
  Beam x;
  x.ap = 40, x.Asp = 1256.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " x=    21.3mm",
      " x<2a\", 取x=2a\"=  80mm",
      " 取ψf=1.0",
      " Afe=[M-fy0×As0×(h0-a\")]/[ψsp×fsp×(h-a\")]=   50.1mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "Afe=50.1mm^2,应粘贴面积:50.1mm^2,纤维布总宽=452.mm");
  expect_typesets(s, "L501");
}
