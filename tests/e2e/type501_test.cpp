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
#include "e2e/line_faults_support.h"
#include "e2e/printed_lines.h"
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
      // (the bar areas in mm^2, the sizes in mm)
      " b= 250mm, h=  600mm, a= 40mm, h0= 560mm, As=      1256.0mm^2, A\"s=         0.0mm^2",
      " 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      280.00-   224.62)/   224.62}×100%=   24.7%",
      " x=   160.4mm",
      " ξ≤0.85ξb=0.4400, 满足要求。",
      " ψf=(0.8×0.0033×H/X-0.0033-εf0)/εf=      0.939",
      " Afe=[1.00×14.3× 250× 160.41-360.×( 1256.0-    0.0)]/( 0.9392× 1600.)=    80.7mm^2",
      " Af=Afe/Km=  80.72/1.000=  80.7mm^2",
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
      R"($= 600\times[1-0.7326]=  160.4mm$\\[9pt])",
      R"(\indent$=\frac{1.00\times14.3\times 250\times 160.41-360.\times( 1256.0-    0.0)}{ 0.9392\times 1600.}=    80.7mm^2$\\[9pt])",
      // (80.7 / 0.111 + 0.5 = 727.5: the half the width is rounded up by
      // printed, as in the result file)
      R"(碳纤维布总宽度为：$B=  80.7/ 0.111+0.5=   728.mm$\\[9pt])",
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
      " x>h\"f, 属于第二类T形截面, 重新计算x=    94.5mm",
      " εf0=αf×M0k/(Es×As×H0)=0.00052563",
      " 取ψf=1.0",
      " Afe=[α1Fc(b\"f-b)h\"f+α1Fc×b×x-Fy(As-A\"s)]/(ψf×Ff)",
      " Km=1.16-(Nf×Ef×tf)/308000=1.16-( 2×  230000.× 0.167)/308000=0.911",
      " 取Km=0.9",
      " Af=Afe/Km=  78.52/0.900=  87.2mm^2",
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
      R"(抗震设计,\ 以下取$M=\gamma_{Ra}M=0.7500\times  360.00=  270.00kN\bullet m$\\[9pt])",
      R"($A_{fe}=\frac{\alpha_1f_{c0}bx-f_y(A_s-A^,_s)}{\psi_ff_f}$\\[9pt])",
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
// counting an error; on the (10.2.3-2) path the calculation then ends with
// the stop of GB50010 4.1.2 (HRB400 and above are not used below C25): no
// sheet is designed. 250 x 600, a 40, As 1256, M 250, fc 9.6.
//   Mu0 = 452160 x (560 - 94.2) = 210.62 kN*m; r = 18.7 %
//   x = 600 [1 - sqrt(1 - 2 x 268086400 / (9.6 x 250 x 600^2))] = 230.4 mm
//   xi = 0.411 <= 0.4403, then the stop (the design went on to Afe = 123.4)
TEST(Type501, HighGradeBarsOnLowConcreteEndTheDesign) {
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
  EXPECT_EQ(lines_of(result).back(), " HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");
  EXPECT_EQ(result.find("Afe"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");
  const std::string book = s.book("L501", 501);
  expect_in_order(book, {R"(HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！\\[9pt])", R"(\end{document})"});
  EXPECT_EQ(book.find("A_{fe}"), std::string::npos);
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
      " x=  21.3mm<2a\"=80mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
      " 计算ψf时取x=2a\"=80mm",
      " 取ψf=1.0",
      " Afe=[M-fy0×As0×(h0-a\")]/[ψsp×fsp×(h-a\")]=   50.1mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=21.3<2a'=80mm,Afe=50.1mm^2,应粘贴面积:50.1mm^2,纤维布总宽=452.mm");
  expect_typesets(s, "L501");
}

// Branches worked by hand from the design rules alone, one row each: the
// result lines in order, the status line and key book lines; every book
// typesets. Further design values: HRB335 fy 300 (xi_b = 0.8 / (1 + 300 /
// (200000 x 0.0033)) = 0.550); C60 fc 27.5, alpha_1 = 1 - 0.06 x 10 / 30 =
// 0.98, HRB400 xi_b = 0.78 / (1 + 360 / (200000 x 0.0032)) = 0.4992; C25
// fcm 13.5 (A/B-class buildings); carbon II (3000) ordinary ff 2000, eps_f
// 0.01.
TEST(Type501, HandCheckedBranches) {
  struct Case {
    const char* what;
    Beam beam;
    std::vector<std::string> result;
    std::string status;
    std::vector<std::string> book;
  };
  std::vector<Case> cases;
  {
    // Rectangle with compression bars, bars in two rows, three layers of 0.167:
    // 250 x 600, a 40, a' 35, C30, HRB335, As 1256, A's 226, M0k 60, M 260.
    //   x0 = 300 x 1030 / (14.3 x 250) = 86.43 >= 70
    //   Mu0 = 3575 x 86.43 x (560 - 43.22) + 300 x 226 x 525 = 195.28 kN*m; r = 33.1 %
    //   F = 260e6 + 300 x 1256 x 40 - 300 x 226 x 565 = 236764800
    //   x = 600 [1 - sqrt(1 - 2F / (14.3 x 250 x 600^2))] = 600 (1 - 0.79503) = 123.0 mm
    //   rho_te = 1256 / 75000 = 0.016747; alpha_f (two rows) = 1.00 + 0.25 x
    //     0.6747 = 1.1687; sigma_s0 = 60e6 / (0.87 x 1256 x 560) = 98.1 -> x 0.9 = 1.0518
    //   eps_f0 = 1.0518 x 60e6 / (200000 x 1256 x 560) = 0.00044862
    //   psi_f = (0.00264 x 600 / 122.98 - 0.0033 - 0.00044862) / 0.007 = 1.304 -> 1
    //   Afe = (14.3 x 250 x 122.98 - 300 x 1030) / 1600 = 130654 / 1600 = 81.67
    //   km = 1.16 - 3 x 230000 x 0.167 / 308000 = 0.786; Af = 103.9
    //   B = 103.9 / 0.167 + 0.5 = 622.6 + 0.5 -> 623 mm
    Beam x;
    x.name = "A501", x.a = 40, x.ap = 35, x.bars = 335, x.Asp = 226.0, x.M0k = 60.0, x.M = 260.0;
    x.layers = 3, x.thickness = 2, x.one_row = false;
    cases.push_back({"rectangle, two rows, three layers", x,
                     {" 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      260.00-   195.28)/   195.28}×100%=   33.1%",
                      " x=   123.0mm", " ξ≤0.85ξb=0.4675, 满足要求。", " εf0=αf×M0k/(Es×As×H0)=0.00044862",
                      " ψf=(0.8×0.0033×H/X-0.0033-εf0)/εf=      1.304", " 取ψf=1.0",
                      " Km=1.16-(Nf×Ef×tf)/308000=1.16-( 3×  230000.× 0.167)/308000=0.786",
                      " Af=Afe/Km=  81.67/0.7859= 103.9mm^2", " 碳纤维布总宽度为：B= 103.9/ 0.167+0.5=   623.mm"},
                     "Afe=81.7mm^2,应粘贴面积:103.9mm^2,纤维布总宽=623.mm",
                     {R"(查GB50367-2013表10.2.8,\ 得$\alpha_f= 1.17$\\[9pt])",
                      R"($\sigma_{s0}\leq 150MPa$,\ 且$\rho_{te}\leq 0.05,\ $取$\alpha_f=0.9\times1.17=1.052$\\[9pt])",
                      R"($A_f=A_{fe}/k_m=  81.67/0.7859=    103.9mm^2$\\[9pt])"}});
  }
  {
    // Seismic C class, C60 (alpha_1 0.98), T beam beyond its flange: b 200,
    // h 500, b'f 500, h'f 50, a 40, HRB400 As 1520, M 420, carbon II ordinary.
    //   x0 = 360 x 1520 / (0.98 x 27.5 x 500) = 40.61 <= 50
    //   Mu0 = 547200 x (460 - 20.30) = 240.60; Mu0E = 240.60 / 0.75 = 320.80; r = 30.9 %
    //   gamma_Ra M = 315; F = 315e6 + 360 x 1520 x 40 = 336888000
    //   x = 500 [1 - sqrt(1 - 2F / (0.98 x 27.5 x 500 x 500^2))] = 500 (1 - 0.89442) = 52.8 > 50
    //   F = 336888000 - 0.98 x 27.5 x 300 x 50 x (500 - 25) = 144869248
    //   x = 500 [1 - sqrt(1 - 2F / (0.98 x 27.5 x 200 x 500^2))] = 500 (1 - 0.88599) = 57.0
    //   xi = 0.124 <= 0.85 x 0.4992 = 0.4243
    //   psi_f = (0.00264 x 500 / 57.0 - 0.0033) / 0.01 = 1.986 -> 1
    //   Afe = (26.95 x 300 x 50 + 26.95 x 200 x 57.0 - 547200) / 2000 = 164300 / 2000 = 82.15
    //   (gamma_Ra once; dividing again by 0.75 would give 109.5)
    //   B = 82.15 / 0.111 + 0.5 = 740.6 -> 741 mm
    Beam x;
    x.name = "B501", x.b = 200, x.h = 500, x.bf = 500, x.hf = 50, x.concrete = 60, x.As = 1520.0;
    x.M = 420.0, x.kind = 2, x.important = false, x.seismic = true;
    cases.push_back({"seismic C class, C60 T beyond the flange", x,
                     {" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  240.60/0.75=  320.80kN·m",
                      " 弯矩提高系数：{(M-Mu0E)/Mu0E}×100%={(      420.00-   320.80)/   320.80}×100%=   30.9%",
                      " x=    52.8mm", " x>h\"f, 属于第二类T形截面, 重新计算x=    57.0mm",
                      " ξ≤0.85ξb=0.4243, 满足要求。",
                      " Afe=[0.98×27.5×( 500- 200)×  50+0.98×27.5× 200×  57.00-360.×( 1520.0-    0.0)]/( 1.0000× 2000.)=    82.2mm^2",
                      " 碳纤维布总宽度为：B=  82.2/ 0.111+0.5=   741.mm"},
                     "Afe=82.2mm^2,应粘贴面积:82.2mm^2,纤维布总宽=741.mm",
                     {R"($-0.98\times27.5\times( 500- 200)\times  50\times(    500.0-  50/2)= 144869248.0$\\[9pt])"}});
  }
  {
    // Seismic B class (GB50023 capacity, fcm), compression bars equal to the
    // tension bars: 250 x 500, a = a' = 35, C25, HRB335, As = A's = 942,
    // M0k 40, M 200, one layer 0.167, carbon I important.
    //   x0 = 0 < 70: Mu = 300 x 942 x (465 - 35) = 121.52; Mu0E = 121.52 / 0.75 = 162.02
    //   r = 23.4 %; gamma_Ra M = 150; F = 150e6 + 300 x 942 x 35 - 300 x 942 x 465 = 28482000
    //   x = 500 [1 - sqrt(1 - 2F / (13.5 x 250 x 500^2))] = 500 (1 - 0.96565) = 17.2 < 70: x = 70
    //   rho_te = 942 / 62500 = 0.015072; alpha_f (one row) = 0.90 + 0.25 x 0.5072
    //     = 1.0268; sigma_s0 = 40e6 / (0.87 x 942 x 465) = 105.0 -> x 0.9 = 0.9241
    //   eps_f0 = 0.9241 x 40e6 / (200000 x 942 x 465) = 0.00042194
    //   psi_f = (0.00264 x 500 / 70 - 0.0033 - 0.00042) / 0.007 = 2.162 -> 1
    //   Afe = (150e6 - 300 x 942 x 430) / (1600 x 465) = 28482000 / 744000 = 38.28
    //   (gamma_Ra once; dividing again would give 51.0); B = 38.3 / 0.167 + 0.5 -> 230
    //   The seismic lines take M = gamma_Ra M = 150.00 (said where M is taken)
    //   and keep gamma_Ra out of the denominator.
    Beam x;
    x.name = "C501", x.h = 500, x.a = 35, x.ap = 35, x.concrete = 25, x.bars = 335;
    x.As = 942.0, x.Asp = 942.0, x.M0k = 40.0, x.M = 200.0, x.thickness = 2;
    x.seismic = true, x.labc = 2;
    cases.push_back({"seismic B class, compression bars govern", x,
                     {" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  162.02kN·m",
                      " 弯矩提高系数：{(M-Mu0E)/Mu0E}×100%={(      200.00-   162.02)/   162.02}×100%=   23.4%",
                      " x=    17.2mm",
                      " x=  17.2mm<2a\"=70mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
                      " 计算ψf时取x=2a\"=70mm", " εf0=αf×M0k/(Es×As×H0)=0.00042194",
                      " Afe=[M-fy0×As0×(h0-a\")]/[ψsp×fsp×(h-a\")]=   38.3mm^2"},
                     "x=17.2<2a'=70mm,Afe=38.3mm^2,应粘贴面积:38.3mm^2,纤维布总宽=230.mm",
                     {R"(\hspace{4em}\=\ 抗震设计,\ B类建筑,\ 后续使用所限40年,\ $\gamma_{Ra}=\gamma_{RE}=0.75$\\)",
                      R"(\hspace{2em}2、原混凝土弯曲抗压强度$f_{cm}=13.5N/mm^2$\\)",
                      R"(对受压钢筋合力点起矩，得：\\[9pt])",
                      R"($A_{fe}=\frac{M-f_yA_s(h_0-a^,)}{\psi_ff_f(h-a^,)}=\frac{ 150.00\times10^6-300.\times  942.0\times( 465-  35)}{   1.000\times1600.\times( 500-  35)}=  38.28mm^2$\\[9pt])"}});
  }
  {
    // T beam within its flange, moment at strengthening, two layers of 0.111:
    // b 200, h 500, b'f 600, h'f 100, a 40, C30, HRB335 As 1256, M0k 30,
    // M 210, carbon I ordinary (ff 2300, eps_f 0.01).
    //   x0 = 300 x 1256 / (14.3 x 600) = 43.92; Mu0 = 376800 x (460 - 21.96) = 165.05; r = 27.2 %
    //   F = 210e6 + 300 x 1256 x 40 = 225072000
    //   x = 500 [1 - sqrt(1 - 2F / (14.3 x 600 x 500^2))] = 500 (1 - 0.88890) = 55.6 <= 100
    //   rho_te = 1256 / 50000 = 0.02512; alpha_f (one row) = 1.15 + 0.05 x 0.512
    //     = 1.1756; sigma_s0 = 30e6 / (0.87 x 1256 x 460) = 59.7 -> x 0.9 = 1.0580
    //   eps_f0 = 1.0580 x 30e6 / (200000 x 1256 x 460) = 0.00027469
    //   psi_f = (0.00264 x 500 / 55.55 - 0.0033 - 0.00027) / 0.01 = 2.019 -> 1
    //   Afe = (14.3 x 600 x 55.55 - 376800) / 2300 = 99819 / 2300 = 43.40
    //   km = 1.16 - 2 x 230000 x 0.111 / 308000 = 0.994 -> 0.9; Af = 48.2
    //   B = 48.22 / 0.111 + 0.5 = 434.9 -> 435 mm
    Beam x;
    x.name = "H501", x.b = 200, x.h = 500, x.bf = 600, x.hf = 100, x.bars = 335, x.M0k = 30.0;
    x.M = 210.0, x.layers = 2, x.important = false;
    cases.push_back({"T beam within the flange", x,
                     {" x=    55.6mm", " εf0=αf×M0k/(Es×As×H0)=0.00027469",
                      " Afe=(α1Fc×b\"f×x-Fy×(As-A\"s))/(ψf×Ff)", " 取Km=0.9",
                      " Af=Afe/Km=  43.40/0.900=  48.2mm^2"},
                     "Afe=43.4mm^2,应粘贴面积:48.2mm^2,纤维布总宽=435.mm",
                     {R"($=   55.6mm\leq h^,_f$,\ 属于第一类T形截面\\[9pt])"}});
  }
  {
    // Compression zone too deep: 250 x 500, a 40, C30, HRB400 As 1520, M 290.
    //   x0 = 547200 / 3575 = 153.06; Mu0 = 547200 x (460 - 76.53) = 209.83; r = 38.2 %
    //   F = 290e6 + 360 x 1520 x 40 = 311888000
    //   x = 500 [1 - sqrt(1 - 2F / (14.3 x 250 x 500^2))] = 500 (1 - 0.54961) = 225.2
    //   xi = 0.490 > 0.85 x 0.5176 = 0.4400; 0.4400 x 460 = 202.4
    Beam x;
    x.name = "F501", x.h = 500, x.As = 1520.0, x.M = 290.0, x.important = false;
    cases.push_back({"xi above 0.85 xi_b", x,
                     {" x=   225.2mm", " ξ>0.85ξb=0.4400, 取ξ=0.4400,x=  202.4mm",
                      " ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘纤维加固。"},
                     "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘纤维加固。",
                     {R"($\xi>0.85\xi_b$原截面(接近)超筋不能仅在受拉区粘纤维加固。\\[9pt])"}});
  }
  {
    // The moment beyond any compression zone: 250 x 600, a 20, C30, HRB400
    // As 2980, M 645.
    //   x0 = 360 x 2980 / 3575 = 300.08 <= 0.5176 x 580 = 300.24 (not over-reinforced)
    //   Mu0 = 1072800 x (580 - 150.04) = 461.26; r = 39.8 %
    //   F = 645e6 + 360 x 2980 x 20 = 666456000; 1 - 2F / (14.3 x 250 x 600^2) = -0.036 <= 0
    Beam x;
    x.name = "K501", x.a = 20, x.As = 2980.0, x.M = 645.0, x.important = false;
    cases.push_back({"value under the root not positive", x,
                     {" 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      645.00-   461.26)/   461.26}×100%=   39.8%",
                      " 作用的弯矩值过大(根号下的值≤0), 加固后也不能承受！"},
                     "作用的弯矩值过大, 加固后也不能承受！",
                     {R"(作用的弯矩值过大(根号下的值≤0),\ 加固后也不能承受！\\[9pt])"}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    Outcome r = calculate(s, c.beam);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string result = s.file(kResult);
    expect_in_order(result, c.result);
    if (c.status.find("Afe=") == std::string::npos) EXPECT_EQ(lines_of(result).back(), c.result.back());
    ASSERT_FALSE(r.statuses().empty());
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string book = s.book(c.beam.name, 501);
    expect_in_order(book, c.book);
    EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
    expect_typesets(s, c.beam.name);
  }
}

// A zone beyond the limit and shallower than 2a': refused by the limit
// (GB50367-2013 10.2.2), the branch about the compression bars never named.
// 250 x 200, a 35 (h0 165), a' 45 (2a' 90), As = A's = 2945, M 172.
//   Mu0 = 360 x 2945 x (165 - 45) = 127.22 kN*m (x0 = 0 < 2a'); r = 35.2 %
//   F = 172e6 + 360 x 2945 x 35 - 360 x 2945 x 155 = 44776000
//   x = 200 [1 - sqrt(1 - 2 x 44776000 / (3575 x 200^2))] = 200 (1 - 0.611361) = 77.7
//   xi = 77.73 / 165 = 0.471 > 0.85 xi_b = 0.4400, though x < 2a' = 90
TEST(Type501, ZoneBeyondTheLimitBelowTwiceCoverIsRefused) {
  Session s;
  Beam x;
  x.h = 200, x.a = 35, x.ap = 45, x.As = 2945, x.Asp = 2945, x.M = 172;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 原梁能承担弯矩 Mu0=       127.2kN·m",
      " x=    77.7mm",
      " ξ>0.85ξb=0.4400, 取ξ=0.4400,x=   72.6mm",
      " ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘纤维加固。",
  });
  EXPECT_EQ(result.find("对受压钢筋合力点取矩"), std::string::npos);
  EXPECT_EQ(s.book("L501", 501).find("对受压钢筋合力点取矩"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "ξ>0.85ξb,原截面(接近)超筋不能仅在受拉区粘纤维加固。");
  expect_typesets(s, "L501");
}

// Every symbol the existing beam's capacity and the sheet's area substitute
// is stated before, under the name the formula uses, and the existing
// section's depth is x0, the strengthened one's x. The beam of
// StaticRectangularDesign on an ordinary member (ff 2300, eps_f 0.01):
//   alpha_1 = alpha_10 = 1.00 (C30), eps_cu = 0.0033, h0 = 600 - 40 = 560
//   x0 = 360 x 1256 / (1 x 14.3 x 250) = 126.5 mm (a' = 0 substituted)
//   x = 600 [1 - sqrt(1 - 2 x 298086400 / (14.3 x 250 x 600^2))] = 160.4 mm
//   no moment at strengthening: eps_f0 = 0
//   psi_f = (0.8 x 0.0033 x 600 / 160.41 - 0.0033) / 0.010 = 0.657
//   Afe = (14.3 x 250 x 160.41 - 452160) / (0.6575 x 2300) = 121306 / 1512.2 = 80.22
//   one layer: k_m = 1.000, Af = 80.2
TEST(Type501, EverySubstitutedSymbolIsStated) {
  Session s;
  Beam x;
  x.important = false;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 纤维品种1:碳纤维高强I级3400, 一般构件, 设计值Ff=2300.MPa",
      " Fy=360.MPa, F\"y=360.MPa, Fc0=14.3MPa, α10=1.00, Mok=   0.00kN·m; M=   280.00kN·m",
      " x0=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 360.×(  1256.0-     0.0)]/(1×14.3× 250)=  126.5mm",
      " x=   160.4mm",
      " 单层纤维布, Km=1.000",
      " Af=Afe/Km=  80.22/1.000=  80.2mm^2",
  });
  expect_in_order(s.book("L501", 501), {
      R"(\>受压钢筋合力点至砼近边距离：\ $a^,=  0mm$\\)",
      R"(\hspace{4em}\=\ 纤维品种1:碳纤维高强I级3400(一般构件),\ 设计值$f_f=2300.MPa$\\)",
      R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=360.N/mm^2,\ f^,_y=360.N/mm^2$\\)",
      R"(\hspace{2em}2、原混凝土轴心抗压强度$f_{c0}=14.3N/mm^2$\\)",
      R"(\hspace{2em}3、系数$\alpha_1=1.00,\ \alpha_{10}=1.00,\ \epsilon_{cu}=0.0033$\\)",
      R"(\hspace{2em}4、纤维复合材拉应变设计值$\epsilon_f=0.010$\\)",
      R"(\hspace{2em}5、截面有效高度$h_0=h-a= 600- 40= 560mm$\\)",
      R"($x_0=\frac{f_yA_s-f^,_yA^,_s}{\alpha_{10}f_{c0}b}=\frac{ 360.\times(  1256.0-     0.0)}{1\times14.3\times 250}=  126.5mm$\\[9pt])",
      R"($M_{u0}=\alpha_{10}f_{c0}bx_0(h_0-0.5x_0)+f^,_yA^,_s(h_0-a^,)$\\[9pt])",
      R"(不考虑二次受力,\ $\epsilon_{f0}=0$\\[9pt])",
      R"(单层纤维布,\ $k_m=1.000$\\[9pt])",
  });
}

// What the sheet's design substitutes is stated before, under the names its
// formulas use, and each name keeps one value (the printed-line reader over
// the result file and the book), in the branches that wrote them unstated:
//  - seismic, C class, the beam of StaticRectangularDesign with M 360 and
//    three layers 0.167 thick: Mu0 = 224.62 and gamma_Ra = 0.75 stated
//    before Mu0E = 224.62 / 0.75 = 299.49; M taken as gamma_Ra M = 0.75 x
//    360 = 270 ("以下取M=γRaM") before x substitutes it (x = 154.1 mm);
//    n_f, E_f, t_f before k_m = 1.16 - 3 x 230000 x 0.167 / 308000 = 0.786;
//  - an over-reinforced existing beam (As 4000): x0 = 360 x 4000 / 3575 =
//    402.8 > xi_b h0 = 0.518 x 560 = 289.9, h0 = 560 stated with the sizes;
//    Mu0 = 3575 x 289.88 x (560 - 144.94) = 430.14, M 500: 16.2 %, the
//    soffit gains nothing;
//  - a B-class appraisal (f_cm 16.5 for C30) of a T beam b 200, h 500, b'f
//    600, h'f 80, a 60, As 2945: x0 = 360 x 2945 / (16.5 x 600) = 107.1 >
//    h'f, worked again as a pass of its own ("重新计算"): x0 = (1060200 -
//    16.5 x 400 x 80) / (16.5 x 200) = 532200 / 3300 = 161.3 mm;
//  - a B-class rectangle with A's 942 at a' 40: x0 = 360 x (1256 - 942) /
//    (16.5 x 250) = 27.4 < 2a' = 80, Mu0 = 360 x 1256 x (560 - 40) =
//    235.12 kN*m, the compression bars' cover under the head's name a'
//    (Mu0E = 235.12 / 0.75 = 313.50; M 400: 27.6 %).
TEST(Type501, SeismicAndAppraisalLinesStateWhatTheySubstitute) {
  struct Row {
    const char* what;
    Beam beam;
    std::vector<std::string> result, book;
  };
  Beam seismic;
  seismic.seismic = true, seismic.M = 360.0, seismic.layers = 3, seismic.thickness = 2;
  Beam over;
  over.As = 4000.0, over.M = 500.0;
  Beam tee;
  tee.seismic = true, tee.labc = 2, tee.b = 200, tee.h = 500, tee.bf = 600, tee.hf = 80, tee.a = 60;
  tee.As = 2945.0, tee.M = 400.0;
  Beam bars;
  bars.seismic = true, bars.labc = 2, bars.ap = 40, bars.Asp = 942.0, bars.M = 400.0;
  const Row rows[] = {
      {"seismic, three layers", seismic,
       {" Mu0=  224.62kN·m, γRa=0.75", " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  224.62/0.75=  299.49kN·m",
        " x=   154.1mm", " Nf= 3, Ef=  230000.N/mm^2, tf=0.167mm",
        " Km=1.16-(Nf×Ef×tf)/308000=1.16-( 3×  230000.× 0.167)/308000=0.786"},
       {R"(抗震设计,\ 以下取$M=\gamma_{Ra}M=0.7500\times  360.00=  270.00kN\bullet m$\\[9pt])",
        R"($x=h[1-\sqrt{1-2\times\frac{M+f_yA_sa-f^,_yA^,_s(h-a^,)}{\alpha_1f_{c0}bh^2}}]$\\[9pt])"}},
      {"over-reinforced", over,
       {" b= 250mm, h=  600mm, a= 40mm, h0= 560mm, As=      4000.0mm^2, A\"s=         0.0mm^2",
        " 取x0=ξb×h0=0.518× 560=   289.9mm", " 原梁能承担弯矩 Mu0=       430.1kN·m",
        " 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力"},
       {}},
      {"appraisal, T beam", tee,
       {" x0=fy(As-A\"s)/(α1×Fcm×b\"f)= 107.09mm>h\"f,需重新计算",
        " 重新计算x0=[FyAs-f\"yA\"s-α1×Fcm×(b\"f-b)h\"f]/(α1×Fcm×b)=  161.27mm"},
       {R"($x_0>h^,_f$,\ 需重新计算\\[9pt])"}},
      {"appraisal, compression bars", bars, {" 算出的x0=  27.4mm, 取x0=2a\"=  80.00mm"},
       {R"($M_{u0}=f_yA_s(h_0-a^,)=360.\times 1256.0\times( 560- 40)=      235.12kN\bullet m$\\[9pt])"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Session s;
    Outcome r = calculate(s, row.beam);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult), book = s.book("L501", 501);
    expect_in_order(result, row.result);
    expect_in_order(book, row.book);
    int checked = 0;
    for (const auto& f : qov::e2e::line_faults(book, result, checked)) ADD_FAILURE() << f.label << ": " << f.what << "\n  " << f.line;
    EXPECT_GT(checked, 10);
    expect_typesets(s, "L501");
  }
}
