// Type 101 end to end: the added tension bars of a beam enlarged on its
// tension side (GB50367-2013 5.2). Each case enters the beam into dialog 102,
// presses "计算" and compares the result file, the status line and key book
// lines with values worked out by hand; every book is typeset.
//
// Design values (GB50010-2010 tables 4.1.4, 4.2.3): C20 fc 9.6; HPB300 fy 270,
// Es 2.1e5; HRB400 fy 360, Es 2.0e5; xi_b of HPB300 below C50 0.576.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
      " Fy0=270.; F\"y0=270.; Fy=360.MPa, Es0=210000.MPa, Mok=   0.00kN·m; M=   140.00kN·m",
      " 非抗震设计",
      " b=  200mm, h01=  400mm, h=  500mm, a= 40mm, a\"=  0mm, b\"f=   0mm, h\"f=  0mm",
      " 既有混凝土C20,Fc0=  9.6,α10=1.00,既有钢筋:As0=  603.0mm^2; A\"s0=    0.0mm^2",
      " 一、原梁承载力",
      " 原梁能承担弯矩 Mu0=        58.2kN·m",
      " 二、加固梁承载力设计",
      " ξb=0.8/(1+0.9×Fy/(0.0033×Es)+ε1/0.0033)=0.537",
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
// 408081.9), x = (883200 - 408081.9) / 1920 = 247.46 with the existing bars
// at yield; x / h01 = 0.619 > xi_b0 = 0.576: they do not yield, and x is found
// again from the moments about the added bars with their stress by plane
// sections (GB50367-2013 5.2.3, GB50010-2010 6.2.8-1; it stopped at 247.46 >
// 246.83 with every bar at yield):
//   sigma_s0(x) = 0.0033 x 2.1e5 x (0.8 x 400 / x - 1) = 221760 / x - 693
//   150e6 = 1920 x (460 - x/2) - sigma_s0(x) x 603 x (460 - 400)
//   x = 243.03: 1920 x 243.03 x 338.49 = 157.94e6, sigma_s0 = 219.50,
//     219.50 x 603 x 60 = 7.94e6, 157.94 - 7.94 = 150.0 kN*m
//   x <= 246.83; As = (1920 x 243.03 - 219.50 x 603) / 324 = 334254 / 324 = 1031.6 mm2
TEST(Type101, ExistingBarsBelowYieldTakeTheirStressByPlaneSections) {
  Session s;
  Beam x;
  x.M = 150;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x=    247.5mm,ξ=0.538",
      " x/h01=  247.5/  400.0=0.619>ξb0=0.576, 原受拉钢筋未屈服，σs0按平截面假定(GB50010-2010式6.2.8-1)，"
      "由M=α1×Fc×b×x×(h0-x/2)+F\"y0×A\"s0×(h0-a\")-σs0×As0×(h0-h01)重新求得x=  243.0mm",
      " x<ξb×h0=0.537× 460= 246.83mm, 满足要求！",
      " x/h01=  243.0/  400.0=0.608>ξb0=0.576",
      " σs0=(0.8×h01/x-1)×0.0033×Es0=(0.8×  400.0/  243.0-1)×0.0033×  210000.= 219.5MPa",
      " As=   1031.6mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=243.0mm, 需补配As=1031.6mm^2,x/h0=0.528");
  expect_in_order(s.book("L1", 101), {
      R"($x/h_{01}=  247.5/  400.0=0.619> \xi_{b0}=0.576$,\ 原受拉钢筋未屈服，$\sigma_{s0}$按平截面假定(GB50010-2010式6.2.8-1)，由\\[9pt])",
      R"($M=\alpha_1f_cbx(h_0-x/2)+f^,_{y0}A^,_{s0}(h_0-a^,)-\sigma_{s0}A_{s0}(h_0-h_{01})$\ 重新求得$x=  243.0mm$\\[9pt])",
      R"($x\leq \xi_bh_0=0.537\times 460= 246.83mm$,\ 满足要求！\\[9pt])",
  });
  expect_typesets(s);
}

// M = 160 kN*m: C = 169768600, D = 128130816000 (sqrt 357954), x = 273.6 with
// the existing bars at yield, beyond xi_b0 h01; found again with sigma_s0 by
// plane sections as above: 1920 x 262.10 x 328.95 - (221760 / 262.10 - 693)
// x 36180 = 165.54e6 - 5.54e6 = 160.0 kN*m: x = 262.1 > 0.53659 x 460 =
// 246.83: the section cannot take the moment.
TEST(Type101, CompressionDepthBeyondTheLimitFails) {
  Session s;
  Beam x;
  x.M = 160;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {" x/h01=  273.6/  400.0=0.684>ξb0=0.576, 原受拉钢筋未屈服，σs0按平截面假定(GB50010-2010式6.2.8-1)，"
                           "由M=α1×Fc×b×x×(h0-x/2)+F\"y0×A\"s0×(h0-a\")-σs0×As0×(h0-h01)重新求得x=  262.1mm"});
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

// T beam b'f 600, h'f 80 (b 200, h01 400, h 500, a 40), C20, existing 603
// mm2 HPB300, new HRB400, M = 220 kN*m: the first root leaves the flange, the
// web solve gives the second-class T. The whole result file, record by
// record: the formula of As stands in the book only, the result file has the
// case line and the area; the recomputed C of the web solve is in the book.
//   Existing: x = 162810 / (9.6 x 600) = 28.3 <= 80, Mu0 = 162810 x (400 - 14.13) = 62.82 kN*m
//   A = 0.5 x 9.6 x 600 = 2880; B = -9.6 x 600 x 460 = -2649600
//   C = 220e6 + 270 x 603 x 60 = 229768600
//   D = 2649600^2 - 4 x 2880 x 229768600 = 4.37345e12, sqrt 2091278.5
//   x = (2649600 - 2091278.5) / 5760 = 96.9 > 80: web, A = 960, B = -883200,
//   C = 229768600 - 9.6 x 400 x 80 x (460 - 40) = 100744600
//   D = 883200^2 - 3840 x 100744600 = 3.93183e11, sqrt 627043; x = 256157 / 1920 = 133.4
//   x / h01 = 0.334 <= 0.576; As = (9.6 x (200 x 133.4 + 400 x 80) - 162810) / 324 = 1236 mm2
TEST(Type101, SecondClassTBeamWritesTheResultFileAsItsRecords) {
  Session s;
  Beam x;
  x.bf = 600, x.hf = 80, x.M = 220;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)), (std::vector<std::string>{
      " Fy0=270.; F\"y0=270.; Fy=360.MPa, Es0=210000.MPa, Mok=   0.00kN·m; M=   220.00kN·m",
      " 非抗震设计",
      " b=  200mm, h01=  400mm, h=  500mm, a= 40mm, a\"=  0mm, b\"f= 600mm, h\"f= 80mm",
      " 既有混凝土C20,Fc0=  9.6,α10=1.00,既有钢筋:As0=  603.0mm^2; A\"s0=    0.0mm^2",
      " 一、原梁承载力",
      " x0=fy0(As0-A\"s0)/(α10×Fc0×b\"f)=  28.27mm; 中和轴在翼缘内",
      " Mu0=α10×Fc0×b\"f×x0×(h01-0.5x0)+F\"y0×A\"s0×(h01-a\")",
      " =1.00× 9.6× 600×    28.27×( 400-0.5×  28.27)+ 270.×      0.0×( 400-  0)=       62.82kN·m",
      " 二、加固梁承载力设计",
      " ξb=0.8/(1+0.9×Fy/(0.0033×Es)+ε1/0.0033)=0.537",
      " A=0.5×α1×Fc×b=    2880.",
      " C=M+Fy0×As0(h0-h01)-F\"y0×A\"s0(h0-a\")=  229768608.",
      " B×B-4×A×C=      4373445795840., √=       2091278.5",
      " x=     96.9mm,ξ=0.211",
      " x>h\"f, 需要重新计算x",
      " A=0.5×α1×Fc×b=     960.",
      " B=-α1×Fc×b×h0=   -883200.",
      " B×B-4×A×C=       393183092524., √=        627043.1",
      " x=    133.4mm,ξ=0.290",
      " x<ξb×h0=0.537× 460= 246.83mm, 满足要求！",
      " x/h01=  133.4/  400.0=0.334≤ξb0=0.576",
      " x>h\"f, 属于第二类T形截面",
      " 加固后x/h0=  133.4/  460.0= 0.290",
      " As=   1236.3mm^2",
  }));
  expect_in_order(s.book("L1", 101), {
      R"($C=C-\alpha_1f_c(b^,_f-b)h^,_f(h_0-h^,_f/2)$\\[9pt])",
      R"(\indent$=     100744592.$\\[9pt])",  // 229768608 - 129024000 in single precision
      R"($A_s=\frac{\alpha_1f_c[bx+(b^,_f-b)h^,_f]-f_{y0}A_{s0}+f^,_{y0}A^,_{s0}}{0.9f_y}$\\[9pt])",
  });
  expect_typesets(s);
}

// Compression bars A's0 402 at a' 60 (2a' = 120) on the rectangular beam,
// M = 100 kN*m: x < 2a', moments about the compression bars.
//   Existing: x = 270 x (603 - 402) / 1920 = 28.3 < 2a': Mu0 = 162810 x (400 - 60) = 55.36 kN*m
//   C = 100e6 + 270 x 603 x 60 - 270 x 402 x (460 - 60) = 66352600
//   D = 883200^2 - 3840 x 66352600 = 5.25248e11, sqrt 724740; x = 158460 / 1920 = 82.5 < 120
//   As = (100e6 - 270 x 603 x (400 - 60)) / (0.9 x 360 x (460 - 60)) = 44644600 / 129600 = 344.5 mm2
TEST(Type101, CompressionBarsGovernWithTheFormulaAndItsValues) {
  Session s;
  Beam x;
  x.Asp0 = 402, x.ap = 60, x.M = 100;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)), (std::vector<std::string>{
      " Fy0=270.; F\"y0=270.; Fy=360.MPa, Es0=210000.MPa, Mok=   0.00kN·m; M=   100.00kN·m",
      " 非抗震设计",
      " b=  200mm, h01=  400mm, h=  500mm, a= 40mm, a\"= 60mm, b\"f=   0mm, h\"f=  0mm",
      " 既有混凝土C20,Fc0=  9.6,α10=1.00,既有钢筋:As0=  603.0mm^2; A\"s0=  402.0mm^2",
      " 一、原梁承载力",
      " x0=(Fy0×As0-F\"y0×A\"s0)/(α10×Fc0×b)=[ 270.×(   603.0-   402.0)]/(1× 9.6× 200)=   28.3mm",
      " αsmax= 0.410; ξb0= 0.576",
      " 算出的x0=  28.3mm, 取x0=2a\"= 120.00mm",
      " 按照《混凝土结构设计规范》式(6.2.14), Mu0=Fy0×As0×(h01-a\")",
      " 原梁能承担弯矩 Mu0=        55.4kN·m",
      " 二、加固梁承载力设计",
      " ξb=0.8/(1+0.9×Fy/(0.0033×Es)+ε1/0.0033)=0.537",
      " A=0.5×α1×Fc×b=     960.",
      " B=-α1×Fc×b×h0=   -883200.",
      " C=M+Fy0×As0(h0-h01)-F\"y0×A\"s0(h0-a\")=   66352600.",
      " B×B-4×A×C=       525248350201., √=        724740.2",
      " x=     82.5mm,ξ=0.179",
      " x<ξb×h0=0.537× 460= 246.83mm, 满足要求！",
      " x/h01=   82.5/  400.0=0.206≤ξb0=0.576",
      " x=  82.5mm<2a\"=120mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
      " As=[M-fy0×As0×(h01-a\")]/[0.9×fy×(h0-a\")]",
      " =[      100.00×10^6-270.×    603.0×( 400- 60)]/[0.9×360.×( 460- 60)]=    344.5mm^2",
      " 加固后x/h0=   82.5/  460.0= 0.179",
      " As=    344.5mm^2",
  }));
  // The depth stays the one of equilibrium (82.5 mm), the branch named.
  EXPECT_EQ(r.statuses().back(), "x=82.5<2a'=120mm, 需补配As=344.5mm^2,x/h0=0.179");
  expect_typesets(s);
}

// The existing beam and the enlarged one under names of their own, each
// stated before a formula substitutes it (the beam of the first case:
// 200 x h01 400, C20, 3 bars of 16 HPB300, HRB400 added, M 140 kN*m):
//   the existing section x0 = 270 x (603 - 0) / (1 x 9.6 x 200) = 84.8 mm,
//   xi_b0 = 0.576, x0 <= 0.576 x 400 = 230.4 mm,
//   Mu0 = 1.00 x 9.6 x 200 x 84.80 x (400 - 0.5 x 84.80) = 58.22 kN*m;
//   the enlarged section's x 224.2 mm within xi_b h0 = 0.537 x 460 = 246.83.
TEST(Type101, ExistingAndEnlargedSectionsKeepTheirNames) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("L1", 101);
  expect_in_order(book, {
      R"(\>受拉钢筋截面积：\ $A_{s0}=  603.0mm^2$\\)",
      R"(\hspace{2em} 1、原钢筋抗拉、抗压强度$f_{y0}=270.N/mm^2$,\ $f^,_{y0}=270.N/mm^2$\\)",
      R"(\hspace{3.5em} 加固钢筋抗拉、抗压强度$f_y=360.N/mm^2$,\ $f^,_y=360.N/mm^2$\\)",
      R"(\hspace{3.5em} 钢筋弹性模量$E_{s0}=  210000.N/mm^2$,\ $E_s=  200000.N/mm^2$\\)",
      R"(\hspace{2em} 2、混凝土抗压强度$f_{c0}= 9.6N/mm^2$,\ $f_c= 9.6N/mm^2$\\)",
      R"(\hspace{2em} 3、受压区混凝土矩形应力图系数$\alpha_{10}=1.00$,\ $\alpha_1=1.00$\\)",
      R"(\hspace{2em} 4、新增钢筋强度利用系数$\alpha_s=0.9$\\)",
      R"($x_0=\frac{f_{y0}A_{s0}-f^,_{y0}A^,_{s0}}{\alpha_{10}f_{c0}b}=\frac{ 270.\times(   603.0-     0.0)}{1\times 9.6\times 200}=   84.8mm$\\[9pt])",
      R"($x_0\leq\xi_{b0}h_{01}=0.576\times 400mm=  230.4mm$\\[9pt])",
      R"($M_{u0}=\alpha_{10}f_{c0}bx_0(h_{01}-0.5x_0)+f^,_{y0}A^,_{s0}(h_{01}-a^,)$\\[9pt])",
      R"(\indent$=1.00\times 9.6\times 200\times    84.80\times( 400-0.5\times  84.80)+ 270.\times      0.0\times( 400-  0)=       58.22kN\bullet m$\\[9pt])",
      R"($x\leq \xi_bh_0=0.537\times 460= 246.83mm$,\ 满足要求！\\[9pt])",
  });
  expect_in_order(s.file(kResult), {
      " x0=(Fy0×As0-F\"y0×A\"s0)/(α10×Fc0×b)=[ 270.×(   603.0-     0.0)]/(1× 9.6× 200)=   84.8mm",
      " αsmax= 0.410; ξb0= 0.576",
      " x0=  84.8 mm; ξ0=0.212",
      " ξb=0.8/(1+0.9×Fy/(0.0033×Es)+ε1/0.0033)=0.537",
  });
}
