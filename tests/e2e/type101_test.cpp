// Type 101 end to end: the added tension bars of a beam enlarged on its
// tension side (GB50367-2013 5.2). Each case enters the beam into dialog 102,
// presses "计算" and compares the result file, the status line and key book
// lines with values worked out by hand; every book is typeset.
//
// Design values (GB50010-2010 tables 4.1.4, 4.2.3): C20 fc 9.6; HPB300 fy 270,
// Es 2.1e5; HRB400 fy 360, Es 2.0e5; xi_b of HPB300 below C50 0.576.
#include <gtest/gtest.h>

#include <string>

#include "e2e/beam_flexure_support.h"
#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::beams;

namespace {

const char* const kResult = "增大梁正截面设计.OUT";

struct Beam {
  int b = 200, h01 = 400, h = 500, bf = 0, hf = 0, a = 40, ap = 0;
  int c0 = 20, s0 = 300, ss = 400;
  double Asp0 = 0, As0 = 603, M0k = 0, M = 140;
  bool seismic = false;
  int labc = 3;
};

Outcome calculate(Session& s, const Beam& x, int code = 101) {
  s.open(code);
  s.set(1029, "L1").set(1059, x.b).set(1086, x.h01).set(1089, x.h).set(1119, x.bf);
  s.set(1090, x.hf).set(1057, x.a).set(1042, x.ap);
  s.set(1007, x.Asp0).set(1015, x.As0).set(1017, x.M0k).set(1019, x.M);
  s.choose(1035, c13_item(x.c0)).choose(1036, bar_item(x.s0)).choose(1037, bar_item(x.ss));
  s.check(1060, x.seismic).choose(1040, x.labc);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("L1", 101);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Rectangular 200 x h01 400 enlarged to h 500 (a 40, h0 460), C20, existing
// 3 bars of 16 (603 mm2) HPB300, new bars HRB400, no M0k, M = 140 kN*m.
//   Existing (a_s0 35, h 435, h0 400): x = 270 x 603 / (9.6 x 200) = 84.80,
//     Mu0 = 162810 x (400 - 42.40) = 58.22 kN*m < 140.
//   xi_b = 0.8 / (1 + 0.9 x 360 / (0.0033 x 2e5)) = 0.8 / 1.49091 = 0.537
//   A = 0.5 x 9.6 x 200 = 960; B = -9.6 x 200 x 460 = -883200
//   C = 140e6 + 270 x 603 x (460 - 400) = 149768600
//   D = 883200^2 - 4 x 960 x 149768600 = 204930816000, sqrt 452692.9
//   x = (883200 + 452692.9) / 1920 = 695.8 >= h0: x = (883200 - 452692.9) / 1920 = 224.2
//   x <= 0.537 x 460 = 246.83; x / h01 = 0.561 <= 0.576: sigma_s0 = 270
//   As = (9.6 x 200 x 224.22 - 270 x 603) / (0.9 x 360) = 267692 / 324 = 826.2 mm2
TEST(Type101, RectangularBeamGetsItsAddedBars) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " Fy0=270.; Fy=360.MPa, Mok=   0.00kN·m; M=   140.00kN·m",
      " 非抗震设计",
      " b=  200mm, h01=  400mm, h=  500mm, a= 40mm, a\"=  0mm, b\"f=   0mm, h\"f=  0mm",
      " 既有混凝土C20,Fc0=  9.6,既有钢筋:As0=  603.0mm^2; A\"s0=    0.0mm^2",
      " 一、原梁承载力",
      " 原梁能承担弯矩 Mu0=        58.2kN·m",
      " 二、加固梁承载力设计",
      " ξb=0.8/(1+0.9*Fy/(0.0033×Es)+ε1/0.0033)=0.537",
      " A=0.5×α1×Fc×b=     960.",
      " B=-α1×Fc×b×h0=   -883200.",
      // 149768600 in single precision
      " C=M+Fy0×As0(h0-h01)-F\"y0×A\"s0(h0-a\")=  149768608.",
      " x=    224.2mm,ξ=0.487",
      " x<ξb×h0=0.537× 460= 246.83mm, 满足要求！",
      " x/h01=  224.2/  400.0=0.561≤ξb0=0.576",
      " 加固后x/h0=  224.2/  460.0= 0.487",
      " As=    826.2mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=224.2mm, 需补配As=826.2mm^2,x/h0=0.487");
  expect_in_order(s.book("L1", 101), {
      R"({增大截面法加固梁正截面承载力设计                                      }\\)",
      R"(\hspace{4em}\=\ 截面宽度：\ $b= 200mm$\\)",
      R"(\hspace{4em}\=\ 加固后截面有效高度： \ $h_{0}= 460mm$\\)",
      R"(\hspace{4em}\=\ 不考虑二次受力\\)",
      R"(\> 非抗震设计\\)",
      R"(\>弯矩设计值$ M=      140.00kN\bullet m$\\)",
      R"(一、原梁承载力\\[9pt])",
      R"(二、加固梁承载力设计\\[9pt])",
      R"($M_{0k}=0,\ \epsilon_{s0}=0,\ \epsilon_{s1}=0$\\[7pt])",
      R"($x\leq \xi_bh_0=0.537\times 460= 246.83mm$,\ 满足要求！\\[9pt])",
      R"(\indent$=\frac{1.00\times 9.6\times 200\times  224.2-270.\times    603.0+270.\times      0.0}{0.9\times360.}=    826.2mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// The same beam for M = 150 kN*m: C = 159768600, D = 166530816000 (sqrt
// 408081.9), x = (883200 - 408081.9) / 1920 = 247.46 > 0.53659 x 460 = 246.83:
// the section cannot take the moment.
TEST(Type101, CompressionDepthBeyondTheLimitFails) {
  Session s;
  Beam x;
  x.M = 150;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  EXPECT_EQ(lines_of(result).back(), " x>ξb×h0=0.537× 460= 246.83mm, 不满足要求！");
  EXPECT_EQ(r.statuses().back(), "x>ξb×h0=0.537×h0=246.83mm,不满足要求！");
  expect_typesets(s);
}

// M = 50 kN*m is below the existing capacity 58.22 kN*m: no strengthening.
TEST(Type101, ExistingBeamCarriesTheMoment) {
  Session s;
  Beam x;
  x.M = 50;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(),
            " 原梁承载力Mu0=       58.22kN·m≥M=       50.00kN·m,不必加固！");
  EXPECT_EQ(r.statuses().back(), "Mu0=58.22kN·m≥M=50.00kN·m,不必加固！");
  expect_typesets(s);
}

// Seismic, class C: the existing capacity is divided by 0.75 and M is taken
// with gamma_Ra = 0.75. M = 180 kN*m:
//   Mu0E = 58.22 / 0.75 = 77.63 kN*m < 180
//   C = 0.75 x 180e6 + 9768600 = 144768600; D = 780042240000 - 3840 x 144768600
//     = 224130816000, sqrt 473424.6; x = (883200 - 473424.6) / 1920 = 213.4
//   x / h01 = 0.534 <= 0.576; As = (9.6 x 200 x 213.43 - 162810) / 324 = 246956 / 324 = 762.2 mm2
TEST(Type101, SeismicClassCTakesGammaRa) {
  Session s;
  Beam x;
  x.M = 180;
  x.seismic = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计：C类建筑, γRa= 0.7500",
      " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=   58.22/0.75=   77.63kN·m",
      " C=γRa×M+Fy0×As0(h0-h01)-F\"y0×A\"s0(h0-a\")=  144768608.",
      " x=    213.4mm,ξ=0.464",
  });
  EXPECT_EQ(r.statuses().back(), "x=213.4mm, 需补配As=762.2mm^2,x/h0=0.464");
  expect_typesets(s);
}
