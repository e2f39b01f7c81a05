// Type 410 end to end: a large-eccentricity tension member strengthened by a
// steel plate bonded to its tension face, entered into dialog 119 as a user
// would. Each case compares the result file, the status line and key book
// lines with values worked out by hand; every book is typeset.
//
// The member: 400 x 500, a 40 (h0 460), C30 (fc 14.3, alpha_1 1.0), HRB400
// (fy 360, xi_b 0.5176: xi_b h0 = 238.1), 4 x 22 on the tension side (1520),
// Q235 plate (fsp 215); alpha_1 fc b h^2 = 1.43e9.
#include <gtest/gtest.h>

#include "e2e/steel_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

const char* const kResult = "大偏拉柱粘钢设计.OUT";

PlatedColumn member(double N, double M, double Asp0) {
  PlatedColumn x;
  x.N = N, x.m = M, x.second = Asp0;
  return x;
}

Outcome calculate(Session& s, const PlatedColumn& x) {
  s.open(410);
  enter(s, 410, x);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z1", 410);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// N 300, M 300, 2 x 20 on the compression side (628).
//   e0 = 1000 > h/2 - a = 210; e = 1000 - 250 + 40 = 790
//   T = 360 x 628 x 460 = 103996800
//   R = 1 - 2 (300000 x 750 + 360 x 1520 x 40 - T) / 1.43e9 = 0.800152
//   x = 500 (1 - 0.894512) = 52.7 < 2a = 80: moments about the compression bars
//   e' = 1000 + 250 - 40 = 1210
//   Asp = (300000 x 1210 - 360 x 1520 x 420) / (215 x 460) = 133176000 / 98900 = 1346.6
TEST(Type410, ShallowZoneByMomentsAboutTheCompressionBars) {
  Session s;
  Outcome r = calculate(s, member(300, 300, 628));
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(kResult), {
      " b=  400mm, h=  500mm, a= 40mm",
      " 既有混凝土C30; Fy0=360.MPa; Lo=   3000mm",
      " 既有纵向钢筋面积As0=  1520.0mm^2;A’s0=   628.0mm^2, 轴心拉力N=   300.00kN, M=   300.00kN·m",
      " Ac=  200000. mm^2; N=    300.00 kN",
      " e=e0-h/2+a=1000.0- 500/2+  40=  790.0mm",
      " e0＞h/2-a, 是大偏拉",
      " x=       52.7mm",
      " X≤ξb×h0=0.518×  460.0=  238.1mm",
      " x＜2a\"= 80mm",
      " 依照GB50010-2010第6.2.23条",
      " 偏心距e\"=e0+h/2-a=   1000.0+ 500/2-  40=   1210.0mm",
      " 大偏心受拉, 所需粘钢截面积Asp= 1346.6mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "大偏心受拉, 所需粘钢Asp=1346.6mm^2");
  expect_in_order(s.book("Z1", 410), {
      R"({粘钢板法加固偏拉柱正截面承载力设计                                    }\\)",
      R"(\>纵向受压钢筋截面积：\ $A^,_{s0}=  628.0mm^2$\\)",
      R"(\hspace{4em}\=\ 轴心拉力：\ $N=   300.00kN$\\)",
      R"($e_0=\frac{M}{N}=\frac{      300.00\times10^6}{  300000.}=1000.0mm$\\[9pt])",
      R"(其中$f^,_{y0}A^,_{s0}(h-a^,)=360.\times  628.0\times( 500- 40)=  103996800.$\\[9pt])",
      R"($=   52.7mm$\\[9pt])",
      R"(\indent$=\frac{   300000.\times 1210.0-360.\times 1520.0\times(  460.0- 40)}{   215.\times(  500- 40)}= 1346.6mm^2$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s);
}

// N 600, M 600, no compression bars (T = 0):
//   R = 1 - 2 (600000 x 750 + 21888000) / 1.43e9 = 0.340017; x = 208.4 >= 80
//   Asp = (600000 - 360 x 1520 + 14.3 x 400 x 208.45) / 215
//       = (600000 - 547200 + 1192307) / 215 = 5791.2 mm2 (GB50367-2013 (9.5.3-1))
TEST(Type410, DeepZoneByForceEquilibrium) {
  Session s;
  Outcome r = calculate(s, member(600, 600, 0));
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " x=      208.4mm",
      " x≥2a\"= 80mm",
      " Asp=(N-Fy0×As0+α1×fc0×b×x+f\"y0×A\"s0)/fsp",
      " 大偏心受拉, 所需粘钢截面积Asp= 5791.2mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "大偏心受拉, 所需粘钢Asp=5791.2mm^2");
  expect_in_order(s.book("Z1", 410), {
      R"($x=  208.4mm>2a^,= 80mm$,\ 按GB50367-2013式(9.5.3-1)\\[9pt])",
  });
  expect_typesets(s);
}

// The existing member with bars too strong for any compression zone to
// balance the moments (GB50010-2010 6.2.23-3, -4): N 300, M 300, As0 20000,
// A's0 628.
//   e0 = 1000; e = 790; e' = 1210; k = 1 + 790/460 = 2.71739, k^2 = 7.3842
//   c = 2 (360 x 20000 x 790 - 360 x 628 x 1210) / (1.00 x 14.3 x 400 x 460^2)
//     = 2 (5688000000 - 273556800) / 1210352000 = 8.9469 > k^2:
//   the root is imaginary; the book says so (it printed "=2.717", 1 + e/h0,
//   a value its numbers cannot give) and the zone is held at xi_b = 0.5176:
//   Nu = 360 x 20000 - 360 x 628 - 14.3 x 400 x 0.5176 x 460 = 5611.89 kN
//   Nu1 = [14.3 x 400 x 0.5176 x 460^2 (1 - 0.2588) + 360 x 628 x 420] / 790
//       = (464366600 + 94953600) / 790 = 708.01 kN: Zu0 = 708.01 >= 300.
TEST(Type410, ExistingBarsBeyondAnyZoneSayTheRootIsNotReal) {
  Session s;
  PlatedColumn x = member(300, 300, 628);
  x.As0 = 20000;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " e0=1000.0 mm; e= 790.0 mm; e\"=1210.0 mm,ξ无实数解, 按ξ>ξb计算",
      " 大偏拉e0=  1000.0mm;Nu= 708.01kN≥N满足。",
      " 原柱拉弯承载力Zu0=      708.01kN≥N=      300.00kN,不必加固！",
  });
  expect_in_order(s.book("Z1", 410), {
      R"(\indent$c=\frac{2(360.\times20000.0\times  790.0-360.\times  628.0\times 1210.0)}{1.00\times14.3\times 400\times 460^2}=   8.9469$\\[9pt])",
      R"(\indent 根号内为负，$\xi$无实数解，按$\xi>\xi_b=0.518$计算\\[9pt])",
      R"($=360.\times20000.0-360.\times  628.0-1.00\times14.3\times 400\times0.518\times 460=     5611.89kN$\\[9pt])",
      R"(取两者较小者，得$N_u=  708.01kN$\\[9pt])",
  });
  EXPECT_EQ(s.book("Z1", 410).find(R"(\indent$=  2.717)"), std::string::npos);
  expect_typesets(s);
}

// Seismic design, class C: gamma_Ra 0.85 of a tension member. gamma_Ra S <= R
// (GB50011-2010 5.4.2): N 300 and M 300 times 0.85 together, 255 and 255,
// A's0 628; the existing member and the plate by the static formulas:
//   e0 = 255e6 / 255e3 = 1000; e = 1000 - 250 + 40 = 790
//   R = 1 - 2 (255000 x 750 + 21888000 - 103996800) / 1.43e9 = 0.847355
//   x = 500 (1 - 0.920519) = 39.7 < 80; e' = 1000 + 210 = 1210
//   Asp = (255000 x 1210 - 229824000) / 98900 = 796.0 mm2
TEST(Type410, SeismicFactorsTheActionsOnce) {
  Session s;
  PlatedColumn x = member(300, 300, 628);
  x.seismic = true;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " 抗震设计, 按γRa·S≤R(GB50011-2010 5.4.2)轴力与弯矩同乘γRa: 取N=γRa×N=0.8500×   300.00=   255.00kN",
      " 取M=γRa×M=0.8500×   300.00=   255.00kN·m",
      " 以上述作用按非抗震公式计算。",
      " e=e0-h/2+a=1000.0- 500/2+  40=  790.0mm",
      " 大偏心受拉, 所需粘钢截面积Asp=  796.0mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "大偏心受拉, 所需粘钢Asp=796.0mm^2");
  expect_in_order(s.book("Z1", 410), {
      R"(取$M=\gamma_{Ra}M=0.8500\times   300.00=   255.00kN\bullet m$\\[9pt])",
      R"($e_0=\frac{M}{N}=\frac{      255.00\times10^6}{  255000.}=1000.0mm$\\[9pt])",
  });
  expect_typesets(s);
}

// The failures of the method, each reported as such and without an area.
struct Failure {
  const char* name;
  double N, M, Asp0;
  const char* result;  // the result file's line
  const char* status;
};

class Type410Failures : public ::testing::TestWithParam<Failure> {};

TEST_P(Type410Failures, AreReportedWithoutAnArea) {
  const Failure& f = GetParam();
  Session s;
  Outcome r = calculate(s, member(f.N, f.M, f.Asp0));
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {f.result});
  EXPECT_EQ(result.find("所需粘钢"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), f.status);
  expect_typesets(s);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type410Failures,
    ::testing::Values(
        // e0 = 100 <= 210: small eccentricity.
        Failure{"SmallEccentricity", 3000, 300, 628, " e0≤0.5h-a, 小偏心受拉不能用此法加固！",
                "e0≤0.5h-a,小偏拉不能用此法加固！"},
        // e0 = 2000, e = 1790: R = 1 - 2 (2000000 x 1750 + 21888000 - 103996800)
        // / 1.43e9 = -3.780
        Failure{"NegativeRadicand", 2000, 4000, 628, " 根号下小于零(=      -3.780)，求解失败！",
                "根号下小于零(=-3.780)，求解失败！"},
        // N 700, M 700, A's0 0: R = 1 - 2 x 546888000 / 1.43e9 = 0.235122,
        // x = 500 (1 - 0.484894) = 257.6 > 238.1
        Failure{"ZoneBeyondTheBalancedDepth", 700, 700, 0, " X＞ξb×h0=0.518×  460.0=  238.1mm不符合要求",
                "X＞ξb×h0=0.518×  460.0=238.1mm不符合要求"}),
    [](const ::testing::TestParamInfo<Failure>& i) { return std::string(i.param.name); });

// Seismic appraisal of a class-B building (GB50023-2009): the existing
// concrete at the older code's flexural compressive strength fcm = 16.5
// (C30), in the existing member's capacity and in the plate's area.
// gamma_Ra 0.85 (tension): N = M = 0.85 x 600 = 510, e0 = 1000, e = 790;
// As0 3000, no compression bars.
//   Existing member: k = 1 + 790/460 = 2.717391, k^2 = 7.384216
//     c = 2 x 360 x 3000 x 790 / (16.5 x 400 x 460^2) = 1706400000 / 1396560000 = 1.2219
//     xi = c / (k + sqrt(k^2 - c)) = 1.221859 / (2.717391 + 2.482410) = 0.2350,
//     between 2a'/h0 = 0.174 and xi_b 0.518:
//     Zu0 = 360 x 3000 - 16.5 x 400 x 0.234982 x 460 = 1080000 - 713405 = 366.59 kN < 510
//   R = 1 - 2 (510000 x 750 + 360 x 3000 x 40) / (16.5 x 400 x 500^2)
//     = 1 - 851400000 / 1650000000 = 0.484; x = 500 (1 - 0.695701) = 152.1 >= 80
//   Asp = (510000 - 1080000 + 16.5 x 400 x 152.149) / 215 = 434184 / 215 = 2019.5 mm2
// (at today's fc 14.3: Zu0 361.32, x 182.0, Asp 2189.6)
TEST(Type410, ClassBAppraisalTakesTheOlderCodesFcm) {
  Session s;
  PlatedColumn x = member(600, 600, 0);
  x.As0 = 3000, x.seismic = true, x.labc = 2;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(kResult);
  expect_in_order(result, {
      " 既有混凝土C30; Fcm=16.5; Fy0=360.MPa; Lo=   3000mm",
      " C30 Fy0=F\"y0= 360 N/mm^2; Fcm=16.5 N/mm^2; ξb=0.518",
      " 大偏拉e0=  1000.0mm;Nu= 366.59kN＜N不满足。",
      " x=      152.1mm",
      " Asp=(N-Fy0×As0+α1×Fcm×b×x+f\"y0×A\"s0)/fsp",
      " 大偏心受拉, 所需粘钢截面积Asp= 2019.5mm^2",
  });
  EXPECT_EQ(result.find("14.3"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "大偏心受拉, 所需粘钢Asp=2019.5mm^2");
  const std::string book = s.book("Z1", 410);
  expect_in_order(book, {
      R"(\hspace{2em}2、混凝土抗压强度$f_{cm}=16.5N/mm^2$,\ $f_{c0}=f_{cm}=16.5N/mm^2$\\)",
      R"(抗震A类或B类建筑,\ 以下取$f_{c0}=f_{cm}=16.5N/mm^2$\\[9pt])",
      R"(\indent$c=\frac{2(360.\times 3000.0\times  790.0-360.\times    0.0\times 1210.0)}{1.00\times16.5\times 400\times 460^2}=   1.2219$\\[9pt])",
      R"($N_u=f_{y0}A_{s0}-f^,_{y0}A^,_{s0}-\alpha_1f_{cm}b\xi h_0=360.\times 3000.0-360.\times    0.0-1.00\times16.5\times 400\times0.2350\times 460=  366.59kN$\\[9pt])",
      R"($x=  152.1mm>2a^,= 80mm$,\ 按GB50367-2013式(9.5.3-1)\\[9pt])",
      R"(\indent$=\frac{   510000.-360.\times 3000.0+1.00\times 16.5\times 400\times  152.1+360.\times    0.0}{   215.}= 2019.5mm^2$\\[9pt])",
  });
  EXPECT_EQ(book.find("14.3"), std::string::npos) << "today's fc in a class-B book";
  expect_typesets(s);
}

// Grade-500 bars (fy0 435): A's0 in compression at f'y0 = 400 (GB50010-2010
// 4.2.3) in the existing member's check and in the plate's formulas alike
// (the formulas took 435 beside the check's 410). N 500, M 500: e0 = 1000,
// e = 790; xi_b = 0.482.
//   T = 400 x 628 x 460 = 115552000 (125662800 at 435)
//   R = 1 - 2 (500000 x 750 + 435 x 1520 x 40 - 115552000) / 1.43e9 = 0.600145
//   x = 500 (1 - 0.774690) = 112.7 >= 80 (108.1 at 435)
//   Asp = (500000 - 435 x 1520 + 14.3 x 400 x 112.655 + 400 x 628) / 215
//       = (500000 - 661200 + 644387 + 251200) / 215 = 3415.7 mm2 (3397.3 at 435)
// The small eccentricity stops on e0 before any e0 - h/2 + a: the existing
// member's e = h/2 - e0 - a is the book's one e.
TEST(Type410, GradeFiveHundredBarsInCompressionAt400) {
  Session s;
  PlatedColumn x = member(500, 500, 628);
  x.bar = 500;
  Outcome r = calculate(s, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(kResult), {
      " C30 Fy0= 435, F\"y0= 400 N/mm^2; Fc=14.3 N/mm^2; ξb=0.482",
      " e=e0-h/2+a=1000.0- 500/2+  40=  790.0mm",
      " 大偏心受拉, 所需粘钢截面积Asp= 3415.7mm^2",
  });
  const std::string book = s.book("Z1", 410);
  expect_in_order(book, {
      R"(\hspace{2em}1、原钢筋抗拉强度$f_{y0}=435.N/mm^2$,\ 抗压强度$f^,_{y0}=400.N/mm^2$\\)",
      R"(其中$f^,_{y0}A^,_{s0}(h-a^,)=400.\times  628.0\times( 500- 40)=  115552000.$\\[9pt])",
      R"(\indent$=\frac{   500000.-435.\times 1520.0+1.00\times 14.3\times 400\times  112.7+400.\times  628.0}{   215.}= 3415.7mm^2$\\[9pt])",
  });
  int named = 0;
  for (const auto& f : qov::e2e::book_name_faults(book, named)) ADD_FAILURE() << f.what << " | " << f.line;
  int substituted = 0;
  for (const auto& f : qov::e2e::book_substitution_faults(book, substituted))
    ADD_FAILURE() << f.what << " | " << f.line;
  expect_typesets(s);

  Session small;
  ASSERT_EQ(calculate(small, member(3000, 300, 628)).status, 0);
  const std::string file = small.file(kResult);
  expect_in_order(file, {" e0= 100.0 mm; e= 110.0 mm; e\"= 310.0 mm", " e0≤0.5h-a, 小偏心受拉不能用此法加固！"});
  EXPECT_EQ(file.find("e=e0-h/2+a"), std::string::npos);
}
