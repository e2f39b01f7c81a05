// Types 1101 and 1102 end to end: beam flexure strengthened with prestressed
// high-strength wire ropes (P-SWR, JGJ/T325-2014 4.2) through dialog 124,
// the design of the rope area and the check of given ropes. Values worked
// out by hand; books typeset.
//
// Design values: C30 fc0 14.3, alpha1 1.0; HRB400 fy 360, xi_b 0.5176
// (0.518 printed): 0.95 xi_b = 0.4918, 0.90 xi_b = 0.4659. Rope frk 1650:
// fr = 1650/1.47 = 1122.45; frk 1770: fr = 1204.08.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Beam {
  int b = 250, h = 500, a = 40, ap = 0, bf = 0, hf = 0;
  int concrete = 14, frk = 2;  // C30, 1650
  double As = 1017, Asp = 0, M = 250;
  bool important = false;
  int diameter = 2, n = 4, m = 2, S = 50;  // 1102: 4.5 mm ropes
};

Outcome calculate(Session& s, int code, const Beam& x) {
  s.open(code);
  s.set(1029, "L111").set(1090, x.b).set(1120, x.h).set(1042, x.a).set(1057, x.ap);
  s.set(1059, x.bf).set(1121, x.hf).choose(1035, x.concrete).choose(1036, 4);  // HRB400
  s.set(1007, x.As).set(1015, x.Asp).check(1060, x.important).choose(1037, x.frk);
  if (code == 1101)
    s.set(1017, x.M);
  else
    s.choose(1040, x.diameter).set(1086, x.n).set(1089, x.m).set(1119, x.S);
  s.calculate();
  return s.run();
}

void expect_typesets(const Session& s, int code) {
  auto tex = s.typeset("L111", code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// 1101, a rectangle 250 x 500, a 40 (h0 460), As0 1017, M 250 kN*m, a
// general member.
//   Mu0: x0 = 360 x 1017 / (14.3 x 250) = 102.41; Mu0 = 3575 x 102.41 x
//     (460 - 51.21) = 149.67 kN*m < M
//   D = 1 - 2 (250e6 + 360 x 1017 x 40) / (14.3 x 250 x 500^2)
//     = 1 - 2 x 264644800 / 893750000 = 0.407788; x = 500 (1 - 0.638583) = 180.7
//   xi = 180.71 / 460 = 0.393 <= 0.4918
//   M = 250 > 1.6 Mu0 = 1.6 x 149.67 = 239.5 (JGJ/T325-2014 4.2.1-3): the
//     design stops there, before any rope area, as 1102 would take ropes of
//     (3575 x 180.71 - 366120) / 1122.45 = 249.38 mm2 as carrying only
//     239.5 < 250 kN*m. One verdict: the refusal, no capacity "taken" at
//     1.6 Mu0 (that is the check's, 1102's, line), and no area above it.
TEST(Type1101, RectangleAboveTheSixtyPerCentIncrease) {
  Session s;
  Outcome r = calculate(s, 1101, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file("PSWR梁正截面设计.OUT");
  EXPECT_EQ(result.find("取Mu=1.6Mu0"), std::string::npos) << result;
  expect_in_order(result, {
      " 预应力高强钢丝绳受弯梁加固设计",
      " 钢丝绳标准抗拉强度：Frk=1650MPa, 设计值Fr=Frk/1.47=1122.4MPa",
      " Fy=360.MPa, M=   250.00kN·m",
      " 非抗震设计",
      " b= 250mm, h=  500mm, a= 40mm, a\"=  0mm, As=      1017.0mm^2, A\"s=         0.0mm^2",
      " 由类似GB50367-2013式(10.2.3-1), 二次方程系数及解为：",
      " 2、计算加固梁受压区高度",
      " x=   180.7mm",
      " ξ≤0.95ξb=0.4918, 满足要求。",
      " 据JGJ/T325-2014第4.2.1-3条受弯承载力增量不宜超过60%，",
      " M=    250.0kN·m>1.6Mu0=    239.5kN·m，不能按此加固！",
  });
  EXPECT_EQ(result.find("Ar="), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "M=250.0kN·m>1.6Mu0=239.5kN·m，不能按此加固！");
  expect_in_order(s.book("L111", 1101), {
      R"({预应力高强钢丝绳(PSWR)梁底加固受弯承载力设计                          }\\)",
      R"(\hspace{4em}\=\ 钢丝绳标准抗拉强度：\ $f_{rk}=1650MPa$\\)",
      R"(\>钢丝绳布置在梁底。\\)",
      R"(\hspace{4em}\=\ 构件重要性：\ 一般构件\\)",
      R"(\>弯矩设计值$ M=      250.00kN\bullet m$\\)",
      // (f_r printed to the tenth it divides with: 279918 / 1122.4 = 249.39;
      // "1122." gave 249.48)
      R"(\hspace{3.5em}高强钢丝绳抗拉强度设计值$f_r=f_{rk}/1.47=1122.4N/mm^2$\\)",
      R"($=  180.7mm$\\[9pt])",
      R"(\leq \xi_{fb}=0.95\xi_b=0.95\times0.518=0.4918,\ $满足要求。\\[9pt])",
      R"(据JGJ/T325-2014第4.2.1-3条受弯承载力增量不宜超过60\%，\\[9pt])",
      R"($M=    250.0kN\bullet m>1.6M_{u0}=    239.5kN\bullet m$，不能按此加固！\\[9pt])",
      R"(\end{document})",
  });
  EXPECT_EQ(s.book("L111", 1101).find(R"(取$M=1.6M_{u0}=)"), std::string::npos);
  EXPECT_EQ(s.book("L111", 1101).find(R"(A_{r}=)"), std::string::npos);
  expect_typesets(s, 1101);
}

// 1101, a T section of the first class with compression bars, an important
// member: 250 x 600, b'f 600, h'f 100, a = a' = 40 (h0 560), As0 1473,
// A's0 226, frk 1770, M 420.
//   Mu0 (x0 = 360 x 1247 / (14.3 x 600) = 52.3 < 2a'): 360 x 1473 x 520 = 275.74
//   D = 1 - 2 (420e6 + 360 x 1473 x 40 - 360 x 226 x 560) / (14.3 x 600 x 600^2)
//     = 1 - 2 x 395649600 / 3088800000 = 0.743817; x = 600 (1 - 0.862449) = 82.5
//   82.5 <= h'f: first class; 2a' = 80 < x; xi = 82.53/560 = 0.147 <= 0.4659
//   Ar = (14.3 x 600 x 82.53 - 360 x 1247) / 1204.08 = 259187 / 1204.08 = 215.27
//   M = 420 < 1.6 Mu0 = 441.2: no advice.
TEST(Type1101, FirstClassTeeImportantMember) {
  Session s;
  Beam x;
  x.h = 600, x.ap = 40, x.bf = 600, x.hf = 100, x.As = 1473, x.Asp = 226, x.M = 420;
  x.important = true, x.frk = 3;
  Outcome r = calculate(s, 1101, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file("PSWR梁正截面设计.OUT");
  expect_in_order(result, {
      " x=    82.5mm",
      " ξ≤0.90ξb=0.4659, 满足要求。",
      " Ar=[α1×Fc0×b\"f×x-Fy(As-A\"s)]/Fr=  215.27mm^2",
  });
  EXPECT_EQ(result.find("60%"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "x=82.5mm,Ar=215.27mm^2");
  expect_in_order(s.book("L111", 1101), {
      R"(\>受压钢筋合力点至截面近边距离：\ $a^,= 40mm$\\)",
      R"(\hspace{4em}\=\ 构件重要性：\ 重要构件\\)",
      R"($=   82.5mm\leq h^,_f$,\ 属于第一类T形截面\\[9pt])",
      R"(\leq \xi_{fb}=0.90\xi_b=0.90\times0.518=0.4659,\ $满足要求。\\[9pt])",
  });
  expect_typesets(s, 1101);
}

// 1101, a T section of the second class: b'f 500, h'f 80, M 400, general.
//   First trial with b'f: D1 = 1 - 2 x 375649600 / (14.3 x 500 x 360000)
//     = 0.708120; x = 600 (1 - 0.841499) = 95.1 > 80
//   Again with the overhang about the soffit, the compression bars about it
//   too (lever h - a' = 560): Mf = 14.3 x 250 x 80 x (600 - 40) = 160160000
//   D2 = 1 - 2 (375649600 - 160160000) / (14.3 x 250 x 360000) = 0.665129
//   x = 600 (1 - 0.815554) = 110.7; xi = 0.198
//   Ar = (14.3 x 250 x 80 + 3575 x 110.67 - 360 x 1247) / 1122.45 = 207.33
TEST(Type1101, SecondClassTee) {
  Session s;
  Beam x;
  x.h = 600, x.ap = 40, x.bf = 500, x.hf = 80, x.As = 1473, x.Asp = 226, x.M = 400;
  Outcome r = calculate(s, 1101, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("PSWR梁正截面设计.OUT"), {
      " x=    95.1mm",
      " x>h\"f, 属于第二类T形截面, 重新计算x=   110.7mm",
      " ξ≤0.95ξb=0.4918, 满足要求。",
      " Ar={α1×Fc0×[(b\"f-b)×h\"f+bx]-Fy(As-A\"s)}/Fr=  207.33mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=110.7mm,Ar=207.33mm^2");
  expect_in_order(s.book("L111", 1101), {
      R"($=   95.1mm> h^,_f$,\ 属于第二类T形截面\\[9pt])",
      R"(重新计算$x$\\[9pt])",
      R"(\indent$=   110.7mm$\\[9pt])",
      R"(\indent$=  207.33mm^2$\\[9pt])",
  });
  expect_typesets(s, 1101);
}

// 1101 with compression bars and x < 2a': 250 x 500, a = a' = 40, As0 1017,
// A's0 402, M 180.
//   Mu0 (x0 = 360 x 615 / 3575 = 61.9 < 80): 360 x 1017 x 420 = 153.77
//   D = 1 - 2 (180e6 + 14644800 - 360 x 402 x 460) / 893750000 = 0.713404
//   x = 500 (1 - 0.844632) = 77.7 < 2a' = 80
//   Ar = (180e6 - 360 x 1017 x 420) / (1122.45 x 460) = 26229600 / 516327 = 50.80
TEST(Type1101, MomentsAboutTheCompressionBars) {
  Session s;
  Beam x;
  x.ap = 40, x.Asp = 402, x.M = 180;
  Outcome r = calculate(s, 1101, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("PSWR梁正截面设计.OUT"), {
      " x=    77.7mm",
      " x=  77.7mm<2a\"=80mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
      " Ar=[M-FyAs(h0-a\")]/[Fr(h-a\")]=   50.80mm^2",
  });
  EXPECT_EQ(r.statuses().back(), "x=77.7<2a'=80mm,Ar=50.80mm^2");
  expect_in_order(s.book("L111", 1101), {
      R"($x=  77.7mm<2a^,=80mm$,\ 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩\\[9pt])",
      R"(\indent$=\frac{   180.00\times10^6-360.\times   1017.0\times( 460.0- 40)}{ 1122.4\times( 500- 40)}=   50.80mm^2$\\[9pt])",
  });
  expect_typesets(s, 1101);
}

// 1101 with a zone beyond the limit and shallower than 2a': refused by the
// limit, the branch about the compression bars never named. 250 x 200,
// a 35 (h0 165), a' 45 (2a' 90), As0 603, A's0 226, M 53, a general member.
//   Mu0 (x0 = 360 x 377 / 3575 = 38.0 < 90): 360 x 603 x 120 = 26.05 kN*m < M
//   D = 1 - 2 (53e6 + 360 x 603 x 35 - 360 x 226 x 155) / (3575 x 200^2)
//     = 1 - 2 x 47987000 / 143000000 = 0.328853; x = 200 (1 - 0.573457) = 85.3
//   xi = 85.31 / 165 = 0.517 > 0.95 xi_b = 0.4918, though x < 2a' = 90
TEST(Type1101, ZoneBeyondTheLimitBelowTwiceCoverIsRefused) {
  Session s;
  Beam x;
  x.h = 200, x.a = 35, x.ap = 45, x.As = 603, x.Asp = 226, x.M = 53;
  Outcome r = calculate(s, 1101, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("PSWR梁正截面设计.OUT");
  expect_in_order(result, {
      " x=    85.3mm",
      " ξ>0.95ξb=0.4918, 不满足要求。取0.95ξb",
      " ξ>0.95ξb,原截面(接近)超筋不能仅在受拉区采用PSWR法加固。",
  });
  EXPECT_EQ(result.find("对受压钢筋合力点取矩"), std::string::npos);
  EXPECT_EQ(s.book("L111", 1101).find("对受压钢筋合力点取矩"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "ξ>0.95ξb,原截面(接近)超筋不能仅在受拉区采用PSWR法加固。");
  expect_typesets(s, 1101);
}

// The stops and the limits of 1101 on the rectangle of the first test.
//   M 100 < Mu0 = 149.67: no strengthening.
//   M 600: D = 1 - 2 x 614644800 / 893750000 < 0: no real depth.
//   M 290: D = 1 - 2 x 304644800 / 893750000 = 0.318277, x = 217.9,
//     xi = 0.474: above 0.90 xi_b (important member stops), within 0.95 xi_b
//     (a general member goes on: Ar = (3575 x 217.92 - 366120) / 1122.45
//     = 367.89).
struct StopCase {
  const char* what;
  double M;
  bool important;
  const char* last_line;
  const char* status;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.what; }

class Type1101Stops : public ::testing::TestWithParam<StopCase> {};

TEST_P(Type1101Stops, WritesItsReason) {
  const StopCase& c = GetParam();
  Session s;
  Beam x;
  x.M = c.M, x.important = c.important;
  Outcome r = calculate(s, 1101, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("PSWR梁正截面设计.OUT");
  EXPECT_EQ(lines_of(result).back(), c.last_line);
  EXPECT_EQ(r.statuses().back(), c.status);
  if (c.important)
    EXPECT_NE(result.find(" ξ>0.90ξb=0.4659, 不满足要求。取0.90ξb"), std::string::npos);
  expect_typesets(s, 1101);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Type1101Stops,
    ::testing::Values(
        StopCase{"NoStrengtheningNeeded", 100, false,
                 " 原梁能承担弯矩 Mu0=    149.7kN·m>作用弯矩，不必加固！",
                 ">作用弯矩，不必加固！"},
        StopCase{"NoRealDepth", 600, false, " 作用的弯矩值过大(根号下的值≤0), 加固后也不能承受！",
                 "作用的M过大(根号下值≤0), 加固后也不能承受！"},
        StopCase{"ImportantMemberBeyondTheLimit", 290, true,
                 " ξ>0.9ξb,原截面(接近)超筋不能仅在受拉区采用PSWR法加固。",
                 "ξ>0.9ξb,原截面(接近)超筋不能仅在受拉区采用PSWR法加固。"},
        // xi = 217.9 / 460 = 0.474 within 0.95 xi_b, M 290 > 1.6 x 149.67
        // = 239.5: refused by JGJ/T325-2014 4.2.1-3.
        StopCase{"GeneralMemberWithinTheLimit", 290, false,
                 " M=    290.0kN·m>1.6Mu0=    239.5kN·m，不能按此加固！",
                 "M=290.0kN·m>1.6Mu0=239.5kN·m，不能按此加固！"}),
    [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.what); });

// 1102, a rectangle with 4 soffit ropes of 4.5 mm and 2 on each side at 50
// mm (a general member).
//   Ar1 12.08: Ard = 48.32, Arc = 2 x 2 x 12.08 = 48.32, Ar = 96.64;
//   ac = 50 x 3 / 2 = 75
//   a = (360 x 1017 x 40 + 1122.45 x 48.32 x 75) / (366120 + 2 x 54237)
//     = 18712555 / 474594 = 39.4; h0 = 460.6
//   x = (366120 + 1122.45 x 96.64) / (14.3 x 250) = 474594 / 3575 = 132.8
//   xi = 132.75 / 460 = 0.289 <= 0.4918
//   Mu = 3575 x 132.75 x (460.57 - 66.38) = 187.08 kN*m < 1.6 Mu0 = 239.5
TEST(Type1102, RectangleWithSideRopes) {
  Session s;
  Outcome r = calculate(s, 1102, Beam{});
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("PSWR梁正截面复核.OUT"), {
      " 预应力高强钢丝绳受弯梁加固复核",
      " b= 250,h= 500,b\"f=   0,h\"f=   0,as= 40,a\"s=  0mm,As=  1017.0,A\"s=     0.0mm^2",
      " 钢丝绳截面积Ar=Ard+Arc=   48.32+   48.32=   96.64mm^2",
      " 钢丝绳标准抗拉强度：Frk=1650,设计值Fr=1122.4MPa",
      " 构件重要性：一般构件，非抗震设计",
      " 1、计算原梁受弯承载力",
      " 2、计算加固梁所有钢筋、钢丝绳重心距梁底高度",
      " a=(Fy×As×a0+Fr×Arc×ac)/(Fy×As+Fr×Arc+Fr×Ard)=  39.4mm",
      " h0=h-a=  500-  39.4= 460.6mm",
      " 3、计算加固梁受压区高度",
      " x=(Fy×As+Fr×Ar-Fy×A\"s)/(α1×Fc×b)=   132.8mm",
      " 4、计算加固梁受弯承载力",
      " ξ=x/h00=  132.8/ 460=0.289",
      " ξ≤0.95ξb=0.4918, 满足要求。",
      " Mu=α1×Fc×b×x×(h0-x/2)+F\"y×A\"s×(h0-a\"s)=   187.08kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "x=132.8mm,Mu=187.08kN·m");
  expect_in_order(s.book("L111", 1102), {
      R"({预应力高强钢丝绳受弯梁加固复核                                        }\\)",
      R"(\>钢丝绳直径：\ $d= 4.5mm$,\ 截面积$A_{r1}=  12.08mm^2$\\)",
      R"(\>钢丝绳布置在梁底的根数。n= 4\\)",
      R"(\>钢丝绳布置在梁两侧的根数\ m= 4\\)",
      R"(\>梁两侧钢丝绳重心距梁底高度$a_c=75.0mm$\\)",
      R"($h_0=h-a=  500-  39.4= 460.6mm$\\[9pt])",
      R"(由JGJ/T325-2014式(4.2.5-2)\\[9pt])",
      R"(\indent$=   187.08kN\bullet m$\\[9pt])",
      R"(\end{document})",
  });
  expect_typesets(s, 1102);
}

// 1102 with compression bars and x < 2a': a = a' = 40, As 1017, A's 402,
// two soffit ropes of 3.0 mm (Ard = 10.74), no side ropes.
//   a = 360 x 1017 x 40 / (366120 + 1122.45 x 10.74) = 14644800 / 378175 = 38.7
//   h0 = 461.3; x = (366120 + 12055 - 144720) / 3575 = 65.3 < 2a' = 80
//   (GB50010-2010 6.2.14): moments about the compression bars, each tension
//   force at its own level (the block at x = 2a' gave 181.45, +13.9 %):
//   Mu = 360 x 1017 x (500 - 40 - 40) + 1122.45 x 10.74 x (500 - 40)
//      = 153.77 + 5.55 = 159.32 kN*m
TEST(Type1102, RectangleAboutTheCompressionBars) {
  Session s;
  Beam x;
  x.ap = 40, x.Asp = 402, x.diameter = 1, x.n = 2, x.m = 0, x.S = 0;
  Outcome r = calculate(s, 1102, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("PSWR梁正截面复核.OUT"), {
      " h0=h-a=  500-  38.7= 461.3mm",
      " x=(Fy×As+Fr×Ar-Fy×A\"s)/(α1×Fc×b)=    65.3mm",
      " x=  65.3mm<2a\"=80mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
      " 4、计算加固梁受弯承载力",
      " Mu=Fy×As×(h-as-a\"s)+Fr×Ard×(h-a\"s)+Fr×Arc×(h-ac-a\"s)=   159.32kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "x=65.3<2a'=80mm,Mu=159.32kN·m");
  expect_typesets(s, 1102);
}

// 1102, T section of the first class with x < 2a': 250 x 600, b'f 600,
// h'f 100, a = a' = 40, As 1473, A's 226, 4 ropes of 4.5 mm (Ar 48.32).
//   a = 360 x 1473 x 40 / (530280 + 54237) = 21211200 / 584517 = 36.3;
//   h0 = 563.7; x = (530280 + 54237 - 81360) / (14.3 x 600) = 503157 / 8580
//   = 58.6 < 2a' = 80, <= h'f: moments about the compression bars, the bars
//   at their own level h - a (not at the combined centroid 563.7, 308.09):
//   Mu = 360 x 1473 x (600 - 40 - 40) + 1122.45 x 48.32 x (600 - 40)
//      = 275.75 + 30.37 = 306.12 kN*m
TEST(Type1102, FirstClassTeeAboutTheCompressionBars) {
  Session s;
  Beam x;
  x.h = 600, x.ap = 40, x.bf = 600, x.hf = 100, x.As = 1473, x.Asp = 226, x.m = 0, x.S = 0;
  Outcome r = calculate(s, 1102, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("PSWR梁正截面复核.OUT"), {
      " x=(Fy×As+Fr×Ar-Fy×A\"s)/(α1×Fc×b\"f)=    58.6mm",
      " x=   58.6mm≤h\"f, 属于第一类T形截面",
      " x=  58.6mm<2a\"=80mm, 受压钢筋未达屈服，按GB50010-2010第6.2.14条对受压钢筋合力点取矩",
      " 4、计算加固梁受弯承载力",
      " Mu=Fy×As×(h-as-a\"s)+Fr×Ard×(h-a\"s)+Fr×Arc×(h-ac-a\"s)=   306.12kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "x=58.6<2a'=80mm,Mu=306.12kN·m");
  expect_in_order(s.book("L111", 1102), {
      R"($x=   58.6mm\leq h^,_f$,\ 属于第一类T形截面\\[9pt])",
      R"($M_u=f_yA_s(h-a_s-a^,_s)+f_rA_{rd}(h-a^,_s)+f_rA_{rc}(h-a_c-a^,_s)$\\[9pt])",
  });
  expect_typesets(s, 1102);
}

// 1102, T section of the second class, an important member with x capped:
// 200 x 500, b'f 400, h'f 60, a 40, C25 (fc 11.9), As 1520, frk 1770
// (fr 1204.08), 6 soffit ropes and 1 on each side at 100 mm, 7.0 mm (29.25).
//   Ard = 175.5, Arc = 58.5, Ar = 234.0, ac = 100
//   a = (360 x 1520 x 40 + 1204.08 x 58.5 x 100) / (547200 + 1204.08 x 234)
//     = 28931880 / 828955 = 34.9; h0 = 465.1
//   x = 828955 / (11.9 x 400) = 174.2 > 60; again
//   x = (828955 - 11.9 x 200 x 60) / (11.9 x 200) = 288.3
//   xi = 288.3 / 460 = 0.627 > 0.4659: x = 0.46584 x 460 = 214.3
//   Mu = 2380 x 214.29 x (465.10 - 107.14) + 11.9 x 200 x 60 x (465.10 - 30)
//     = 182.57e6 + 62.13e6 = 244.70 kN*m
TEST(Type1102, SecondClassTeeCappedForAnImportantMember) {
  Session s;
  Beam x;
  x.b = 200, x.bf = 400, x.hf = 60, x.concrete = 13, x.As = 1520, x.frk = 3, x.important = true;
  x.diameter = 6, x.n = 6, x.m = 1, x.S = 100;
  Outcome r = calculate(s, 1102, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file("PSWR梁正截面复核.OUT"), {
      " 构件重要性：重要构件，非抗震设计",
      " a=(Fy×As×a0+Fr×Arc×ac)/(Fy×As+Fr×Arc+Fr×Ard)=  34.9mm",
      " x=(Fy×As+Fr×Ar-Fy×A\"s)/(α1×Fc×b\"f)=   174.2mm",
      " x=  174.2mm>h\"f, 属于第二类T形截面",
      " 重新计算x",
      " x=[Fy×As+Fr×Ar-Fy×A\"s-α1×Fc×(b\"f-b)×h\"f]/(α1×Fc×b)=   288.3mm",
      " ξ=x/h00=  288.3/ 460=0.627",
      " ξ>0.90ξb=0.4659, 不满足要求。取0.90ξb",
      " Mu=α1×Fc×b×x×(h0-x/2)+α1×Fc×(b\"f-b)×h\"f×(h0-h\"f/2)+F\"y×A\"s×(h0-a\"s)=   244.70kN·m",
  });
  EXPECT_EQ(r.statuses().back(), "x=214.3mm,Mu=244.70kN·m");
  expect_in_order(s.book("L111", 1102), {
      R"(由JGJ/T325-2014式(4.2.5-4)(改正)\\[9pt])",
      R"($x=0.90\xi_bh_{00}=0.90\times0.518\times 460= 214.3mm$\\[9pt])",
  });
  expect_typesets(s, 1102);
}

// 1102 above 1.6 Mu0: As 402 with 6 soffit ropes of 7.0 mm (Ard 175.5).
//   Mu0 = 63.64; a = 5788800 / (144720 + 196990) = 16.9; x = 341710 / 3575
//   = 95.6; Mu = 3575 x 95.58 x (483.06 - 47.79) = 148.74 > 1.6 Mu0 = 101.8
TEST(Type1102, AboveTheSixtyPerCentIncrease) {
  Session s;
  Beam x;
  x.As = 402, x.diameter = 6, x.n = 6, x.m = 0, x.S = 0;
  Outcome r = calculate(s, 1102, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("PSWR梁正截面复核.OUT");
  EXPECT_EQ(lines_of(result).back(), " 取Mu=1.6Mu0=    101.8kN·m");
  EXPECT_NE(result.find("   148.74kN·m"), std::string::npos);
  EXPECT_EQ(r.statuses().back(), "Mu＞1.6Mu0,取=1.6Mu0=101.8kN·m");
  expect_typesets(s, 1102);
}

// An existing beam that is already over-reinforced: soffit ropes cannot
// raise its capacity (200 x 500, b'f 400, h'f 60, C25, As 2945: the zone
// reaches xi_b h0).
TEST(Type1102, OverReinforcedExistingBeam) {
  for (int code : {1101, 1102}) {
    SCOPED_TRACE(code);
    Session s;
    Beam x;
    x.b = 200, x.bf = 400, x.hf = 60, x.concrete = 13, x.As = 2945, x.M = 400;
    Outcome r = calculate(s, code, x);
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string result = s.file(code == 1101 ? "PSWR梁正截面设计.OUT" : "PSWR梁正截面复核.OUT");
    EXPECT_EQ(lines_of(result).back(), " 原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    EXPECT_EQ(r.statuses().back(), "原梁已经是超筋梁，仅梁底加强不能提高梁的受弯承载力");
    expect_typesets(s, code);
  }
}

// A member refused past 1.6 Mu0: P1101D, 250 x 550,
// a 40 (h0 510), C30, HRB400 As0 942, no A's0, ropes 1650, M 260, general.
//   x0 = 339120/(14.3 x 250) = 94.86; Mu0 = 339120 x (510 - 47.43) = 156.87 kN m
//   1.6 Mu0 = 251.0 < M = 260: refused before any rope area (the area
//   (584155 - 339120)/1122.45 = 218.3 mm2 was written above the refusal,
//   an answer for a design the same record rejects).
TEST(Type1101, RefusalPastTheSixtyPerCentIncreaseComesBeforeAnyArea) {
  Session s;
  Beam x;
  x.h = 550, x.As = 942, x.M = 260;
  Outcome r = calculate(s, 1101, x);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file("PSWR梁正截面设计.OUT");
  expect_in_order(result, {" 原梁能承担弯矩 Mu0=       156.9kN·m", " x=   163.4mm", " ξ≤0.95ξb=0.4918, 满足要求。",
                           " 据JGJ/T325-2014第4.2.1-3条受弯承载力增量不宜超过60%，",
                           " M=    260.0kN·m>1.6Mu0=    251.0kN·m，不能按此加固！"});
  EXPECT_EQ(result.find("Ar="), std::string::npos) << result;
  EXPECT_EQ(result.find("3、计算加固梁底所需钢丝绳截面积"), std::string::npos) << result;
  EXPECT_EQ(r.statuses().back(), "M=260.0kN·m>1.6Mu0=251.0kN·m，不能按此加固！");
  EXPECT_EQ(s.book("L111", 1101).find(R"(A_{r}=)"), std::string::npos);
  expect_typesets(s, 1101);
}

// The result file's rope-area line names alpha_1, which its value takes
// from C55 on, for every grade the concrete list offers. Hand members:
// P1101F, 300 x 600, a 40 (h0 560), C60 (fc 27.5, alpha_1 0.98), HRB500
// As0 1256, ropes 1770 (fr 1204.08), M 380:
//   D = 1 - 2 (380e6 + 435 x 1256 x 40)/(0.98 x 27.5 x 300 x 600^2) = 0.723868,
//   x = 600 (1 - 0.850805) = 89.52
//   Ar = (0.98 x 27.5 x 300 x 89.52 - 435 x 1256)/1204.08 = 147.3 mm2 (as the
//   line read without alpha_1: (27.5 x 300 x 89.52 - 546360)/1204.08 = 159.6, +8.3 %)
// P1101G, the same with b'f 600, h'f 100 (first class): D = 1 - 2 x
//   401854400/(0.98 x 27.5 x 600 x 360000) = 0.861934, x = 600 (1 - 0.928404)
//   = 42.96; Ar = (0.98 x 27.5 x 600 x 42.96 - 546360)/1204.08 = 123.1 (without
//   alpha_1, 134.9).
// Every other grade the list offers: a member 300 x 600 with HRB335 As0 942
// at M = 1.3 Mu0 (Mu0 read from the run at M 1), the line's value from its
// printed x and strengths (alpha_1 fc0 of the Mu0 line "=α1×Fc×..." as
// printed, fy of " Fy=") within what x to 0.1 mm moves it; a grade the dialog
// refuses (below C15) says so in a box.
TEST(Type1101, RopeAreaLineNamesAlphaOneForEveryGrade) {
  {
    Session s;
    Beam x;
    x.b = 300, x.h = 600, x.concrete = 20, x.As = 1256, x.M = 380, x.frk = 3;
    s.open(1101);
    s.set(1029, "L111").set(1090, x.b).set(1120, x.h).set(1042, x.a).set(1057, 0).set(1059, 0).set(1121, 0);
    s.choose(1035, 20).choose(1036, 5).set(1007, 1256.0).set(1015, 0.0).set(1017, 380.0).check(1060, false);
    s.choose(1037, 3).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file("PSWR梁正截面设计.OUT"), {" x=    89.5mm", " Ar=[α1×Fc0×b×x-Fy(As-A\"s)]/Fr=  147.32mm^2"});
    s.open(1101).set(1029, "L111").set(1059, 600).set(1121, 100).calculate();
    r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_in_order(s.file("PSWR梁正截面设计.OUT"), {" x=    43.0mm", " Ar=[α1×Fc0×b\"f×x-Fy(As-A\"s)]/Fr=  123.13mm^2"});
  }
  Session look;
  const Outcome opened = look.open(1101).run();
  const qov::tk::Field* grades = opened.field(1035);
  ASSERT_NE(grades, nullptr);
  ASSERT_GE(grades->items.size(), 10u);
  const std::regex mu0(R"(原梁能承担弯矩 Mu0=\s*([0-9.]+)kN)"), x_line(R"(\n x=\s*([0-9.]+)mm\n)"),
      strengths(R"(\n =([0-9.]+)×\s*([0-9.]+)×)"), area(R"(\n Ar=\[α1×Fc0×b×x-Fy\(As-A"s\)\]/Fr=\s*([0-9.]+)mm\^2)");
  const std::regex fy_line(R"(\n Fy=([0-9]+)\.MPa)");
  int checked = 0, refused = 0, below_one = 0;
  for (std::size_t g = 1; g <= grades->items.size(); ++g) {
    const std::string grade = grades->items[g - 1];
    bool boxed = false;
    auto run = [&](double M) {
      Session s;
      s.open(1101).set(1029, "L111").set(1090, 300).set(1120, 600).set(1042, 40).set(1057, 0).set(1059, 0);
      s.set(1121, 0).choose(1035, static_cast<int>(g)).choose(1036, 3).set(1007, 942.0).set(1015, 0.0);
      s.set(1017, M).check(1060, false).choose(1037, 2).calculate();
      const Outcome r = s.run();
      EXPECT_EQ(r.status, 0) << grade;
      boxed = !r.boxes.empty();
      return s.file("PSWR梁正截面设计.OUT");
    };
    std::smatch m;
    const std::string first = run(1.0);
    if (boxed) {
      ++refused;
      continue;
    }
    ASSERT_TRUE(std::regex_search(first, m, mu0)) << grade << "\n" << first;
    const double M = std::round(1.3 * std::stod(m[1].str()));
    const std::string result = run(M);
    std::smatch mx, ms, ma, mf;
    ASSERT_TRUE(std::regex_search(result, ma, area)) << grade << "\n" << result;
    ASSERT_TRUE(std::regex_search(result, mx, x_line)) << result;
    ASSERT_TRUE(std::regex_search(result, ms, strengths)) << result;
    ASSERT_TRUE(std::regex_search(result, mf, fy_line)) << result;
    const double a1 = std::stod(ms[1].str()), fc0 = std::stod(ms[2].str()), x = std::stod(mx[1].str());
    const double fr = 1650.0 / 1.47, w = a1 * fc0 * 300.0 / fr;
    const double by_line = w * x - std::stod(mf[1].str()) * 942.0 / fr;
    EXPECT_NEAR(std::stod(ma[1].str()), by_line, w * 0.05 + 0.01) << grade << " alpha1 " << a1;
    ++checked;
    if (a1 < 1.0) ++below_one;
  }
  EXPECT_EQ(checked + refused, static_cast<int>(grades->items.size()));
  EXPECT_LE(refused, 2);      // (C13, C14: below C15)
  EXPECT_GE(below_one, 5);    // C55 ... C80
}

// The existing beam's capacity states what it substitutes before it, under
// the names its formulas use, and names its zone x_0, xi_0 apart from the
// strengthened beam's x, xi: the rectangle of the cases above (250 x 500,
// a 40, As 1017, C30, HRB400), in the design and the check.
//   h0 = 500 - 40 = 460 (1102: h00, its h0 is the depth to the resultant of
//   bars and ropes), a' = 0, f'y = 360, f_c0 = 14.3, alpha_10 = 1.00,
//   xi_b = 0.518; x0 = 360 x 1017 / (1 x 14.3 x 250) = 102.4, xi0 = 102.4/460
//   = 0.223. 1102 names the bars' distance a_0 in its input: its a is the
//   resultant, 39.4 mm.
// Neither file states a name with a second value, nor substitutes a symbol
// it has not stated with that value.
TEST(Type1101, ExistingBeamStatesItsFactorsUnderItsOwnNames) {
  struct Row {
    int code;
    const char* file;
    std::vector<std::string> result, book;
  };
  const Row rows[] = {
      {1101,
       "PSWR梁正截面设计.OUT",
       {" h0=h-a= 500- 40= 460mm; a\"=  0mm; Fy=360.MPa; F\"y=360.MPa; Fc0=14.3MPa; α10=1.00",
        " x0=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 360.×(  1017.0-     0.0)]/(1×14.3× 250)=  102.4mm",
        " x0= 102.4 mm; ξ0=0.223"},
       {R"($h_0=h-a= 500- 40= 460mm$,\ $a^,=  0mm$,\ $\alpha_{10}=1.00$,\ $\xi_b=0.518$\\[9pt])",
        R"($x_0\leq\xi_bh_0=0.518\times 460mm=  238.1mm$\\[9pt])"}},
      {1102,
       "PSWR梁正截面复核.OUT",
       {" h00=h-as= 500- 40= 460mm; a\"=  0mm; Fy=360.MPa; F\"y=360.MPa; Fc0=14.3MPa; α10=1.00",
        " x0=(Fy×As-F\"y×A\"s)/(α10×Fc0×b)=[ 360.×(  1017.0-     0.0)]/(1×14.3× 250)=  102.4mm",
        " x0= 102.4 mm; ξ0=0.223", " a=(Fy×As×a0+Fr×Arc×ac)/(Fy×As+Fr×Arc+Fr×Ard)=  39.4mm"},
       {R"(\>受拉钢筋合力点至截面近边距离：\ $a_0= 40mm$\\)",
        R"($h_{00}=h-a_0= 500- 40= 460mm$,\ $a^,=  0mm$,\ $\alpha_{10}=1.00$,\ $\xi_b=0.518$\\[9pt])",
        R"($x_0\leq\xi_bh_{00}=0.518\times 460mm=  238.1mm$\\[9pt])"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    Session s;
    Outcome r = calculate(s, row.code, Beam{});
    ASSERT_EQ(r.status, 0) << r.trace;
    const std::string out = s.file(row.file), book = s.book("L111", row.code);
    expect_in_order(out, row.result);
    expect_in_order(book, row.book);
    int checked = 0;
    std::vector<qov::e2e::LineFault> faults = qov::e2e::book_name_faults(book, checked);
    for (const auto& f : qov::e2e::result_file_name_faults(out, checked)) faults.push_back(f);
    for (const auto& f : qov::e2e::book_substitution_faults(book, checked)) faults.push_back(f);
    for (const auto& f : qov::e2e::result_file_substitution_faults(out, checked)) faults.push_back(f);
    for (const auto& f : faults) ADD_FAILURE() << f.label << ": " << f.what << "\n  " << f.line;
    EXPECT_GT(checked, 10);
    expect_typesets(s, row.code);
  }
}
