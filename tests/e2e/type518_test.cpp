// Type 518 end to end: the plate area of a prestressed fibre plate on the
// soffit of a beam by GB50367-2013 chapter 11 (dialog 104 titled for 518).
//
// Design values: C30 fc 14.3; HRB400 fy 360; xi_b 0.518; plate kind 1
// (carbon I, 2400): ff 1150 important, 1600 ordinary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/line_faults_support.h"
#include "e2e/printed_lines.h"
#include "shell/pool.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "PFRP梁正截面设计.OUT";

struct Beam {
  int b = 250, h = 600, a = 40, ap = 0, bf = 0, hf = 0;
  int concrete_item = 14;  // C30
  int bar_item = 4;        // 400
  double As = 1256.0, Asp = 0.0, M = 280.0;
  int plate = 1;
  bool important = true, seismic = false;
  int labc = 3;
};

Outcome calculate(Session& s, const Beam& x) {
  s.open(518);
  s.set(1029, "P518").set(1042, x.b).set(1119, x.h).set(1057, x.a).set(1059, x.ap);
  s.set(1086, x.bf).set(1090, x.hf).choose(1035, x.concrete_item).choose(1036, x.bar_item);
  s.set(1007, x.As).set(1015, x.Asp).set(1019, x.M).choose(1037, x.plate);
  s.script(x.important ? "radio 1110" : "radio 1111");
  s.check(1060, x.seismic).choose(1040, x.labc);
  s.calculate();
  return s.run();
}

}  // namespace

// Rectangular beam 250 x 600, a 40, As 1256, M 280, important member.
//   Mu0 = 224.62 kN*m < 280
//   x = 600 [1 - sqrt(1 - 2 x 298086400 / (14.3 x 250 x 600^2))] = 160.4 mm
//   xi = 0.286 <= 0.4403
//   Af = (1.0 x 14.3 x 250 x 160.41 - 360 x 1256) / 1150 = 121306 / 1150 = 105.5 mm2
TEST(Type518, StaticRectangularPlateArea) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " PFRP梁正截面设计",
      " 纤维品种1:碳纤维条形板高强I级2400(重要构件), 设计值Ff=1150.MPa",
      " x=   160.4mm",
      " ξ≤0.85ξb=0.4400, 满足要求。",
      " Af=[α1×Fc×b×x-Fy×(As-A\"s)]/Ff",
      " =[1.00×14.3× 250× 160.41-360.×(   1256.0-      0.0)]/ 1150.=   105.5mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "Af=[α1×Fc×b×x-Fy×(As-A\"s)]/Ff=105.5mm^2");
  EXPECT_EQ(lines_of(s.book("P518", 518)).back(), R"(\end{document})");
  auto tex = s.typeset("P518", 518);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// The existing beam carries M: a verdict in the book, the result file and
// the status line. M 200 < Mu0 224.62.
TEST(Type518, ExistingBeamSufficesIsAVerdict) {
  Session s;
  Beam x;
  x.M = 200.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(lines_of(s.file(kResult)).back(), " 原梁能承担弯矩 Mu0=   224.62kN·m≥作用弯矩，不必加固！");
  EXPECT_EQ(r.statuses().back(), "原梁能承担弯矩 Mu0=224.62kN·m≥作用弯矩，不必加固！");
  auto tex = s.typeset("P518", 518);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Seismic design, C class, M 360: Mr = 224.62 / 0.75 = 299.49 < 360;
// gamma_Ra M = 270; x = 600 (1 - sqrt(0.552313)) = 154.1 mm;
// Af = (14.3 x 250 x 154.09 - 452160) / 1150 = 98712 / 1150 = 85.8 mm2.
TEST(Type518, SeismicCClass) {
  Session s;
  Beam x;
  x.seismic = true, x.M = 360.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  224.62/0.75=  299.49kN·m",
      " x=   154.1mm",
  });
  EXPECT_EQ(r.statuses().back(), "Af=[α1×Fc×b×x-Fy×(As-A\"s)]/Ff=85.8mm^2");
  EXPECT_FLOAT_EQ(qov::shell::input_pool().XM2, 270.0f);
  auto tex = s.typeset("P518", 518);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Large compression bars: the plate area by equilibrium is not positive
// (As = A's = 1256 with a' = 40 and x not below 2a'): 250 x 600, M 240.
//   Mu0 = 360 x 1256 x 520 = 235.12 kN*m < 240
//   F1 = 240e6 + 18086400 - 253209600 = 4876800
//   x = 600 [1 - sqrt(1 - 2 x 4876800 / 1.287e9)] = 2.28 mm < 80: moments
//   about the compression bars, Afe = (240e6 - 235123200) / (1150 x 560) = 7.57 mm2
TEST(Type518, CompressionBarsGovern) {
  Session s;
  Beam x;
  x.ap = 40, x.Asp = 1256.0, x.M = 240.0;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " x<2a\"=  80mm",
      " Afe=[M-fy0×As0×(h0-a\")]/[fsp×(h-a\")]",
  });
  EXPECT_EQ(r.statuses().back(), "Afe=[M-fy0×As0×(h0-a\")]/[fsp×(h-a\")]=7.6mm^2");
  auto tex = s.typeset("P518", 518);
  EXPECT_TRUE(tex.ok) << tex.message;
}

// Branches worked by hand from the design rules alone, one row each: the
// result lines in order, the status line and key book lines; every book
// typesets. Further design values: HRB335 fy 300, xi_b 0.550; C60 fc 27.5,
// alpha_1 0.98, HRB400 xi_b 0.4992; C25 fc 11.9 (the plate design takes fc
// in every class), fcm 13.5 for the GB50023 capacity; plate kind 2 (carbon
// II, 2000) ff 1000 important.
TEST(Type518, HandCheckedBranches) {
  struct Case {
    const char* what;
    Beam beam;
    std::vector<std::string> result;
    std::string status;
    std::vector<std::string> book;
  };
  std::vector<Case> cases;
  {
    // T beam within its flange: b 200, h 500, b'f 600, h'f 100, a 40, C30,
    // HRB335 As 1256, M 210, ordinary (ff 1600).
    //   x0 = 300 x 1256 / (14.3 x 600) = 43.92; Mu0 = 376800 x (460 - 21.96) = 165.05 < 210
    //   F1 = 210e6 + 300 x 1256 x 40 = 225072000
    //   x = 500 [1 - sqrt(1 - 2F1 / (14.3 x 600 x 500^2))] = 500 (1 - 0.88890) = 55.6 <= 100
    //   Af = (14.3 x 600 x 55.55 - 376800) / 1600 = 99819 / 1600 = 62.4 mm2
    Beam x;
    x.b = 200, x.h = 500, x.bf = 600, x.hf = 100, x.bar_item = 3, x.M = 210.0, x.important = false;
    cases.push_back({"T within the flange", x,
                     {" x=    55.6mm", " ξ≤0.85ξb=0.4675, 满足要求。", " Af=[α1Fc×b\"f×x-Fy×(As-A\"s)]/Ff",
                      " =[1.00×14.3× 600×  55.55-300.×(   1256.0-      0.0)]/ 1600.=     62.4mm^2"},
                     "Af=[α1Fc×b\"f×x-Fy×(As-A\"s)]/Ff=62.4mm^2",
                     {R"($=   55.6mm\leq h^,_f$,\ 属于第一类T形截面\\[9pt])"}});
  }
  {
    // Seismic C class, C60 T beam beyond its flange: b 200, h 500, b'f 500,
    // h'f 50, a 40, HRB400 As 1520, M 420, plate kind 2 important (ff 1000).
    //   Mu0 = 547200 x (460 - 20.30) = 240.60; Mr = 240.60 / 0.75 = 320.80 < 420
    //   gamma_Ra M = 315; F1 = 315e6 + 360 x 1520 x 40 = 336888000
    //   x = 500 [1 - sqrt(1 - 2F1 / (0.98 x 27.5 x 500 x 500^2))] = 52.8 > 50
    //   F = F1 - 0.98 x 27.5 x 300 x 50 x (500 - 25) = 144869248
    //   x = 500 [1 - sqrt(1 - 2F / (0.98 x 27.5 x 200 x 500^2))] = 57.0
    //   Af = (26.95 x 300 x 50 + 26.95 x 200 x 57.0 - 547200) / 1000 = 164.3 mm2
    // The book's formula subtracts the flange term with (b'f - b), the sign
    // it is computed with, not (b - b'f).
    Beam x;
    x.b = 200, x.h = 500, x.bf = 500, x.hf = 50, x.concrete_item = 20, x.As = 1520.0, x.M = 420.0;
    x.plate = 2, x.seismic = true;
    cases.push_back({"seismic C class, C60 T beyond the flange", x,
                     {" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  240.60/0.75=  320.80kN·m", " x=    52.8mm",
                      " x>h\"f, 属于第二类T形截面, 重算x=    57.0mm", " ξ≤0.85ξb=0.4243, 满足要求。",
                      " =[0.98×27.5×( 500- 200)× 50+0.98×27.5× 200×  57.00-360.×( 1520.0-    0.0)]/ 1000.=   164.3mm^2"},
                     "Af=[α1Fc(b\"f-b)h\"f+α1Fc×b×x-Fy(As-A\"s)]/Ff=164.3mm^2",
                     {R"(抗震设计,\ 以下取$M=\gamma_{Ra}M=0.7500\times  420.00=  315.00kN\bullet m$\\[9pt])",
                      // (the bars under the input block's names A_s, f_y; the area
                      // formula below too: f_y(A_s-A^,_s))
                      R"($x=h(1-\sqrt{1-2\times\frac{M+f_yA_sa-f^,_yA^,_s(h-a^,)-\alpha_1f_{c0}(b^,_f-b)h^,_f(h-h^,_f/2)}{\alpha_1f_{c0}bh^2}})$\\[9pt])",
                      R"($-0.98\times27.5\times( 500-200)\times  50\times(    500.0-  50/2)=144869248.00$\\[9pt])",
                      R"($A_{f}=\frac{\alpha_1f_{c0}(b^,_f-b)h^,_f+\alpha_1f_{c0}bx-f_y(A_s-A^,_s)}{f_f}$\\[9pt])",
                      R"($=    164.3mm^2$\\[9pt])"}});
  }
  {
    // The same beam with M 300: Mr = 320.80 kN*m carries it; the verdict.
    Beam x;
    x.b = 200, x.h = 500, x.bf = 500, x.hf = 50, x.concrete_item = 20, x.As = 1520.0, x.M = 300.0;
    x.plate = 2, x.seismic = true;
    cases.push_back({"seismic, the existing beam suffices", x,
                     {" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  240.60/0.75=  320.80kN·m",
                      " 原梁能承担弯矩 Mu0E=   320.80kN·m≥作用弯矩，不必加固！"},
                     "原梁能承担弯矩 Mu0E=320.80kN·m≥作用弯矩，不必加固！",
                     {}});
  }
  {
    // Seismic B class, compression bars equal to the tension bars: 250 x 500,
    // a = a' = 35, C25, HRB335, As = A's = 942, M 200, ordinary (ff 1600).
    //   GB50023: x0 = 0 < 70, Mu = 300 x 942 x 430 = 121.52; Mr = 121.52 / 0.75 = 162.02 < 200
    //   gamma_Ra M = 150; F1 = 150e6 + 300 x 942 x 35 - 300 x 942 x 465 = 28482000
    //   the strengthened section's concrete at the older code's fcm = 13.5, as
    //   the existing beam's (GB50023-2009 appendix E):
    //   x = 500 [1 - sqrt(1 - 2F1 / (13.5 x 250 x 500^2))] = 500 (1 - 0.965654) = 17.2 < 70
    //   xi = 17.2 / 465 = 0.037
    //   Afe = (150e6 - 300 x 942 x 430) / (1600 x 465) = 28482000 / 744000 = 38.28 mm2
    Beam x;
    x.h = 500, x.a = 35, x.ap = 35, x.concrete_item = 13, x.bar_item = 3, x.As = 942.0, x.Asp = 942.0;
    x.M = 200.0, x.important = false, x.seismic = true, x.labc = 2;
    cases.push_back({"seismic B class, compression bars govern", x,
                     {" x=    17.2mm", " x<2a\"=  70mm", " ξ≤0.85ξb=0.4675, 满足要求。",
                      " =[ 150.00×10^6-300.×  942.0×( 465-  35)]/[1600.×( 500-  35)]=   38.28mm^2"},
                     "Afe=[M-fy0×As0×(h0-a\")]/[fsp×(h-a\")]=38.3mm^2",
                     {R"(\hspace{4em}\=\ 抗震设计,\ B类建筑,\ 后续使用所限40年,\ $\gamma_{Ra}=\gamma_{RE}=0.75$\\)",
                      R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=f_{cm}=13.5N/mm^2$\\)"}});
  }
  {
    // Compression zone too deep: 250 x 500, a 40, C30, HRB400 As 2281, M 380.
    //   x0 = 360 x 2281 / 3575 = 229.7 <= 0.5176 x 460 = 238.1; Mu0 = 821160 x
    //   (460 - 114.85) = 283.42 < 380; F1 = 380e6 + 360 x 2281 x 40 = 412846400
    //   x = 500 [1 - sqrt(1 - 2F1 / (14.3 x 250 x 500^2))] = 500 (1 - 0.27597) = 362.0
    //   xi = 362.0 / 460 = 0.787 > 0.4400
    Beam x;
    x.h = 500, x.As = 2281.0, x.M = 380.0, x.important = false;
    cases.push_back({"xi above 0.85 xi_b", x,
                     {" x=   362.0mm", " ξ>0.85ξb=0.4400, 不满足要求。"},
                     "加固的ξ>0.85ξb,不满足要求。",
                     {R"($\xi=\frac{x}{h_0}=\frac{  362.0}{ 460}=0.787> \xi_{b,f}=0.85\xi_b=0.85\times0.518=0.4400,\ $不满足要求。\\[9pt])"}});
  }
  {
    // The moment asks more than 1.4 times the existing capacity (GB50367-2013
    // 10.2.1): 250 x 500, a 40, C30, HRB335 As 942, M 600:
    //   x0 = 300 x 942 / (14.3 x 250) = 79.05, Mu0 = 282600 x (460 - 39.52) = 118.83;
    //   (600 - 118.83) / 118.83 = 404.9 % > 40 %: refused (its depth root,
    //   1 - 2 x 611304000 / (14.3 x 250 x 500^2) = -0.368, is not reached).
    Beam x;
    x.h = 500, x.bar_item = 3, x.As = 942.0, x.M = 600.0, x.important = false;
    cases.push_back({"an increase of 404.9 % beyond the 40 % limit", x,
                     {" 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      600.00-   118.83)/   118.83}×100%=  404.9%",
                      " 弯矩提高系数  404.9%>40%, 不符合粘纤维加固梁的条件！"},
                     "弯矩提高系数  404.9%>40%, 不符合粘纤维加固梁的条件！",
                     {R"($\frac{M-M_{u0}}{M_{u0}}\times100\%=\frac{      600.00-   118.83}{   118.83}\times100\%=  404.9\%$)",
                      R"($>40\%$\\[9pt])", R"(不符合粘纤维加固梁的条件！\\[5pt])"}});
  }
  {
    // Just beyond the limit: the default beam (Mu0 = 224.62) under M 315:
    //   (315 - 224.62) / 224.62 = 40.24 % > 40 %.
    Beam x;
    x.M = 315.0;
    cases.push_back({"an increase of 40.2 %", x,
                     {" 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      315.00-   224.62)/   224.62}×100%=   40.2%",
                      " 弯矩提高系数   40.2%>40%, 不符合粘纤维加固梁的条件！"},
                     "弯矩提高系数   40.2%>40%, 不符合粘纤维加固梁的条件！",
                     {R"($>40\%$\\[9pt])"}});
  }
  {
    // Within it: M 314, (314 - 224.62) / 224.62 = 39.79 %; the design goes on:
    //   F1 = 314e6 + 360 x 1256 x 40 = 332086400,
    //   x = 600 [1 - sqrt(1 - 2F1 / (14.3 x 250 x 600^2))] = 600 (1 - 0.695656) = 182.6,
    //   Af = (14.3 x 250 x 182.61 - 452160) / 1150 = 200671 / 1150 = 174.5 mm2.
    Beam x;
    x.M = 314.0;
    cases.push_back({"an increase of 39.8 %", x,
                     {" 弯矩提高系数：{(M-Mu0)/Mu0}×100%={(      314.00-   224.62)/   224.62}×100%=   39.8%",
                      " x=   182.6mm", " ξ≤0.85ξb=0.4400, 满足要求。",
                      " =[1.00×14.3× 250× 182.6-360.×(   1256.0-      0.0)]/ 1150.=   174.5mm^2"},
                     "Af=[α1×Fc×b×x-Fy×(As-A\"s)]/Ff=174.5mm^2",
                     {R"($\leq 40\%$\\[9pt])"}});
  }
  {
    // Seismic (C class, gamma_Ra 0.75): the increase over the seismic
    // capacity, Mu0E = 224.62 / 0.75 = 299.49; M 420: (420 - 299.49) /
    // 299.49 = 40.24 % > 40 %.
    Beam x;
    x.M = 420.0, x.seismic = true;
    cases.push_back({"seismic, an increase of 40.2 % over Mu0E", x,
                     {" 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  224.62/0.75=  299.49kN·m",
                      " 弯矩提高系数：{(M-Mu0E)/Mu0E}×100%={(      420.00-   299.49)/   299.49}×100%=   40.2%",
                      " 弯矩提高系数   40.2%>40%, 不符合粘纤维加固梁的条件！"},
                     "弯矩提高系数   40.2%>40%, 不符合粘纤维加固梁的条件！",
                     {R"($\frac{M-M_{u0E}}{M_{u0E}}\times100\%=\frac{   420.00-   299.49}{   299.49}\times100\%=   40.2\%$)"}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    Outcome r = calculate(s, c.beam);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    const std::string result = s.file(kResult);
    expect_in_order(result, c.result);
    EXPECT_EQ(lines_of(result).back(), c.result.back());
    ASSERT_FALSE(r.statuses().empty());
    EXPECT_EQ(r.statuses().back(), c.status);
    const std::string book = s.book("P518", 518);
    expect_in_order(book, c.book);
    EXPECT_EQ(lines_of(book).back(), R"(\end{document})");
    auto tex = s.typeset("P518", 518);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}

// Every symbol the existing capacity and the strengthened depth substitute
// is stated before, under the name the formula uses; the existing depth is
// x0. The beam of StaticRectangularPlateArea (C30, HRB400 As 1256, M 280):
//   f_y = f'_y = 360, f_c0 = 14.3, alpha_1 = 1.00 (C30), h0 = 600 - 40 = 560
//   x0 = 360 x 1256 / (1 x 14.3 x 250) = 452160 / 3575 = 126.5 mm
//   Mu0 = 1.00 x 14.3 x 250 x 126.48 x (560 - 63.24) = 224.62 kN*m
TEST(Type518, EverySubstitutedSymbolIsStated) {
  Session s;
  Outcome r = calculate(s, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " Fy=360.MPa, F\"y=360.MPa, Fc=14.3MPa, α1=1.00; M=   280.00kN·m",
      " x0=(Fy×As-F\"y×A\"s)/(α1×Fc×b)=[ 360.×(  1256.0-     0.0)]/(1×14.3× 250)=  126.5mm",
      " =1.00×14.3× 250×   126.48×( 560-0.5× 126.48)+ 360.×      0.0×( 560-  0)=      224.62kN·m",
  });
  expect_in_order(s.book("P518", 518), {
      R"(\>受压钢筋合力点至砼近边距离：\ $a^,=  0mm$\\)",
      R"(\hspace{4em}\=\ 纤维品种1:碳纤维条形板高强I级2400(重要构件),\ 设计值$f_f=1150.MPa$\\)",
      R"(\hspace{2em}1、原钢筋抗拉、抗压强度$f_y=360.N/mm^2,\ f^,_y=360.N/mm^2$\\)",
      R"(\hspace{2em}2、原混凝土抗压强度$f_{c0}=14.3N/mm^2$\\)",
      R"(\hspace{2em}3、系数$\alpha_1=1.00$\\)",
      R"(\hspace{2em}4、截面有效高度$h_0=h-a= 600- 40= 560mm$\\)",
      R"($x_0=\frac{f_yA_s-f^,_yA^,_s}{\alpha_1f_{c0}b}=\frac{ 360.\times(  1256.0-     0.0)}{1\times14.3\times 250}=  126.5mm$\\[9pt])",
      R"($M_{u0}=\alpha_1f_{c0}bx_0(h_0-0.5x_0)+f^,_yA^,_s(h_0-a^,)$\\[9pt])",
  });
}

// What the existing beam's lines substitute is stated before them, and each
// name keeps one value (the printed-line reader over both files):
//  - seismic, C class, M 360 (as SeismicCClass): Mu0 = 224.62 and gamma_Ra
//    = 0.75 stated before Mu0E = 224.62 / 0.75 = 299.49; M taken as
//    gamma_Ra M = 270 before the depth substitutes it;
//  - seismic, C class, an over-reinforced beam (As 4000, M 600): x0 = 360 x
//    4000 / (14.3 x 250) = 1440000 / 3575 = 402.8 > xi_b h0 =
//    0.518 x 560 = 289.9 mm, h0 = 600 - 40 = 560 stated with the sizes;
//    Mu0 = 3575 x 289.88 x (560 - 144.94) = 430.14, Mu0E = 573.52 < 600
//    (4.6 %), and the soffit gains nothing;
//  - a B-class appraisal (f_cm 16.5 for C30) with A's 942 at a' 40, M 400:
//    x0 = 360 x (1256 - 942) / (16.5 x 250) = 27.4 < 2a' = 80, Mu0 = 360 x
//    1256 x 520 = 235.12, Mu0E = 313.50 (27.6 %), the existing zone x0 and
//    the compression bars' a' under the head's names; gamma_Ra M = 300:
//    x = 600 [1 - sqrt(1 - 2 x 128179200 / (16.5 x 250 x 600^2))] = 54.2 <
//    80, Afe = (300e6 - 235123200) / (1150 x 560) = 100.74 mm2.
TEST(Type518, SeismicLinesStateWhatTheySubstitute) {
  struct Row {
    const char* what;
    Beam beam;
    std::vector<std::string> result;
  };
  Beam seismic;
  seismic.seismic = true, seismic.M = 360.0;
  Beam over = seismic;
  over.As = 4000.0, over.M = 600.0;
  Beam bars = seismic;
  bars.labc = 2, bars.ap = 40, bars.Asp = 942.0, bars.M = 400.0;
  const Row rows[] = {
      {"seismic", seismic,
       {" b= 250mm, h=  600mm, a= 40mm, a\"=  0mm, h0= 560mm, As=      1256.0mm^2, A\"s=         0.0mm^2",
        " Mu0=  224.62kN·m, γRa=0.75", " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  224.62/0.75=  299.49kN·m",
        " x=   154.1mm"}},
      {"over-reinforced", over,
       {" b= 250mm, h=  600mm, a= 40mm, a\"=  0mm, h0= 560mm, As=      4000.0mm^2, A\"s=         0.0mm^2",
        " 取x0=ξb×h0=0.518× 560=   289.9mm", " Mu0=  430.14kN·m, γRa=0.75",
        " 原梁抗震受弯承载力 Mu0E=Mu0/γRa=  430.14/0.75=  573.52kN·m",
        " 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力"}},
      {"appraisal, compression bars", bars,
       {" 算出的x0=  27.4mm, 取x0=2a\"=  80.00mm", " 原梁能承担弯矩 Mu=    235.1kN·m", " x=    54.2mm",
        " =[ 300.00×10^6-360.× 1256.0×( 560-  40)]/[1150.×( 600-  40)]=  100.74mm^2"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Session s;
    Outcome r = calculate(s, row.beam);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(kResult), book = s.book("P518", 518);
    expect_in_order(result, row.result);
    int checked = 0;
    for (const auto& f : qov::e2e::line_faults(book, result, checked)) ADD_FAILURE() << f.label << ": " << f.what << "\n  " << f.line;
    EXPECT_GT(checked, 10);
    auto tex = s.typeset("P518", 518);
    EXPECT_TRUE(tex.ok) << tex.message;
  }
}
