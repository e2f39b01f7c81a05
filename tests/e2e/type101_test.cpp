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

// Added bars that, with the existing ones, would fill more than the enlarged
// section: the beam of CompressionBarsGovernWithTheFormulaAndItsValues with
// A's0 = 80000 mm2 (the compression bars outweigh any zone, x < 2a'), so
//   As = [M - 270 x 603 x (400 - 60)] / [0.9 x 360 x (460 - 60)]
//      = (M - 55355400) / 129600
//   M 8000 kN m: As = 7944644600 / 129600 = 61301.3 mm2; all the bars 603 +
//     80000 + 61301.3 = 141904.3 >= b h = 200 x 500 = 100000: no beam, the
//     design says the beam cannot be strengthened so;
//   M 2500 kN m: As = 2444644600 / 129600 = 18863.0 mm2; 99466.0 < 100000,
//     answered.
TEST(Type101, BarsBeyondTheSectionAreRefused) {
  Beam x;
  x.Asp0 = 80000, x.ap = 60;
  {
    Session s;
    x.M = 8000;
    const Outcome r = calculate(s, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string why = "纵筋截面积As0+A's0+As=141904.3mm^2≥截面积b×h=100000mm^2，不能按此加固！";
    expect_in_order(s.file(kResult), {" As=  61301.3mm^2", " " + why});
    EXPECT_EQ(lines_of(s.file(kResult)).back(), " " + why);
    EXPECT_EQ(r.statuses().back(), why);
    expect_in_order(s.book("L1", 101),
                    {R"(纵筋截面积$A_{s0}+A^,_{s0}+A_s=141904.3mm^2\geq$截面积$b\times h=100000mm^2$，不能按此加固！\\[9pt])"});
    expect_typesets(s);
  }
  Session s;
  x.M = 2500;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " As=  18863.0mm^2");
}

// Compression bars so deep that moments about them ask more added bars than
// the section can balance within xi_b h0: 250 x h01 500 enlarged to h 600
// (a 40, h0 560), a' = 332 (2a' = 664 > xi_b h0), C25 fc 11.9, HRB400
// existing and added, As0 = 1473, A's0 = 402, M = 351.1 kN*m.
//   xi_b = 0.8 / (1 + 0.9 x 360 / (0.0033 x 2e5)) = 0.537; xi_b h0 = 300.49
//   C = 351.1e6 + 360 x 1473 x 60 - 360 x 402 x 228 = 349920640
//   x = (1666000 - 832783.4) / 2975 = 280.1; x/h01 = 0.560 > 0.518: by
//   plane sections x = 274.1, sigma_s0 = (0.8 x 500 / 274.1 - 1) x 660 = 303.2
//   x < 2a' = 664: As = (351.1e6 - 303.2 x 1473 x 168) / (0.9 x 360 x 228)
//      = 3737.3 mm2
// With these bars the forces give x = (360 x 1473 + 324 x 3737.3 - 360 x 402)
// / 2975 = 536.6, x/h01 > 0.518, and by plane sections
//   2975 x = sigma_s0 x 1473 + 1210885 - 144720, sigma_s0 = (400 / x - 1) x 660
//   x = 377.7 (sigma_s0 39.0) > xi_b h0 = 300.49:
// an over-reinforced beam (its check says x > xi_b h0), so the design says
// the beam cannot be strengthened so.
TEST(Type101, AreaAboutDeepCompressionBarsThatOverReinforcesIsRefused) {
  Beam x;
  x.b = 250, x.h01 = 500, x.h = 600, x.a = 40, x.ap = 332, x.c0 = 25, x.s0 = 400;
  x.As0 = 1473, x.Asp0 = 402, x.M = 351.1;
  Session s;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string why = "按As由力的平衡求得x=377.7mm>ξb×h0=300.49mm，加固后是超筋梁，不能按此加固！";
  expect_in_order(s.file(kResult), {" As=   3737.3mm^2", " " + why});
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " " + why);
  EXPECT_EQ(r.statuses().back(), why);
  expect_in_order(s.book("L1", 101),
                  {R"(按$A_s$由力的平衡求得$x=377.7mm>\xi_bh_0=300.49mm$，加固后是超筋梁，不能按此加固！\\[9pt])"});
  expect_typesets(s);
}

// Existing bars far above the added ones (h01 55 against h0 560) stay
// elastic, and moments about the compression bars leave the depth out: the
// depth is the one the forces give the bars asked, found with them.
// 250 x h01 55 enlarged to h 600 (a 40, h0 560), a' 40, C25 fc 11.9, HRB400
// existing and added, As0 = A's0 = 1473, M = 171.6 kN*m:
//   C = 171.6e6 + 360 x 1473 x (560 - 55) - 360 x 1473 x (560 - 40)
//     = 163645800; x = (1666000 - 1342335.1) / 2975 = 108.8,
//   x/h01 > 0.518: by the moments x = 33.3 < 2a' = 80.
//   The forces with As: 2975 x = sigma_s0 x 1473 + 324 As - 360 x 1473,
//   sigma_s0 = (0.8 x 55 / x - 1) x 0.0033 x 2e5, and
//   As = (171.6e6 - sigma_s0 x 1473 x (55 - 40)) / (0.9 x 360 x (560 - 40))
//   together: x = 33.40, sigma_s0 = 209.47, As = 991.05 mm2 (the stress at
//   the moments' x = 33.3, 212.4, would ask 990.7, on which the check falls
//   short). The check (102) of 991.1 mm2: x = 33.40, sigma_s0 = 209.46,
//   Mu = 209.46 x 1473 x 15 + 324 x 991.1 x 520 = 171.61 kN*m >= 171.6.
TEST(Type101, ElasticExistingBarsTakeTheStressOfTheDepthTheForcesGive) {
  Beam x;
  x.b = 250, x.h01 = 55, x.h = 600, x.a = 40, x.ap = 40, x.c0 = 25, x.s0 = 400;
  x.As0 = 1473, x.Asp0 = 1473, x.M = 171.6;
  Session s;
  const Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {" 由力的平衡与As联立重求x=   33.4mm, σs0= 209.5MPa",
                                    " As=[M-σs0×As0×(h01-a\")]/[0.9×fy×(h0-a\")]", " As=    991.0mm^2"});
  expect_in_order(s.book("L1", 101), {R"(由力的平衡与$A_s$联立重求$x=   33.4mm,\ \sigma_{s0}= 209.5MPa$\\[9pt])"});
  expect_typesets(s);
  Session c;
  x.M = 991.1;
  const Outcome k = calculate(c, x, 102);
  ASSERT_EQ(k.status, 0) << k.trace;
  expect_in_order(c.file("增大梁正截面复核.OUT"),
                  {" Mu=σs0×As0×(h01-a\")+αs×Fy×As×(h0-a\")=   171.61kN·m"});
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

// Seismic appraisal of a B-class building (GB50023-2009 E.0.2, the older
// code's C20 fcm 11.0): the existing beam's lines under the existing
// member's names (its bars A_s0 at f_y0, its depth h01, its zone x0), and the
// capacity divided by gamma_RE named Mu0E, not Mu0, where it carries M = 50:
//   x0 = 270 x 603 / (11.0 x 200) = 74.0 <= 0.576 x 400 = 230.4
//   Mu0 = 11.0 x 200 x 74.0 x (400 - 37.0) = 59.10 kN*m
//   Mu0E = 59.10 / 0.75 = 78.80 kN*m >= 50
TEST(Type101, AppraisalOfTheExistingBeamKeepsItsNames) {
  Session s;
  Beam x;
  x.M = 50;
  x.seismic = true, x.labc = 2;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x0=  74.0 mm; ξ0=0.185",
      " Mu=α10×Fcm×b×x0×(h01-x0/2)+Fy0×A\"s0×(h01-a\")",
      " 原梁承载力Mu0E=       78.80kN·m≥M=       50.00kN·m,不必加固！",
  });
  EXPECT_EQ(r.statuses().back(), "Mu0=78.80kN·m≥M=50.00kN·m,不必加固！");
  const std::string book = s.book("L1", 101);
  expect_in_order(book, {
      R"($x_0=\frac{f_{y0} A_{s0}-f^,_{y0} A^,_{s0}}{\alpha_{10}f_{cm}b}=\frac{ 270.\times(    603.0-      0.0)}{1\times11.0\times 200}=   74.0mm$\\[9pt])",
      R"($x_0\leq\xi_{b0}h_{01}=0.576\times 400mm= 230.4mm$\\[9pt])",
      R"($M_{u0}=\alpha_{10}f_{cm}bx_0(h_{01}-0.5x_0)+f^,_{y0}A^,_{s0}(h_{01}-a^,)$\\[9pt])",
      R"(\indent$=  59.10kN\bullet m$\\[9pt])",
      R"(抗震设计时$M_{u0E}=\frac{M_{u0}}{\gamma_{RE}}=\frac{M_{u0}}{0.75}=\frac{   59.10}{0.75}=   78.80kN\bullet m$\\[9pt])",
      R"(原梁承载力$M_{u0E}=       78.80kN\bullet m\geq M=       50.00kN\bullet m,$不必加固！\\)",
  });
  EXPECT_EQ(book.find(R"(原梁承载力$M_{u0}=)"), std::string::npos);
  expect_typesets(s);
}
