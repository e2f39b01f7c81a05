// The designs that size an area of structural steel before its thickness is
// chosen (403, 405, 409, 410, 416) work at the strength of t <= 16 mm
// (GB50017-2017 table 4.4.1), name that band, and give the area the next
// band, 16 < t <= 40 mm, asks by their own equations at its strength: the
// engineer who picks a thicker plate or angle has its area. One table of
// members across the types, each worked by hand; every book is typeset.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/steel_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;
using namespace qov::e2e::steel;

namespace {

struct Case {
  const char* what;
  int code;
  const char* member;
  const char* result_file;
  std::function<void(Session&)> enter_member;
  std::vector<std::string> result;  // the band, the next band's area, the design's area
  std::string book;                 // the next band's line
};

PlatedColumn column(double N, double m, double second, int steel = 1) {
  PlatedColumn x;
  x.N = N, x.m = m, x.second = second, x.steel = steel;
  return x;
}

std::function<void(Session&)> plated(int code, const PlatedColumn& x) {
  return [code, x](Session& s) { enter(s, code, x); };
}

std::function<void(Session&)> slab(const Slab& x) {
  return [x](Session& s) { enter(s, x); };
}

Slab second_type_slab() {
  Slab x;
  x.bf = 600, x.h = 250, x.h1 = 30, x.h2 = 30, x.n = 2, x.a = 25, x.As0 = 1256, x.bar = 400;
  x.M0k = 40, x.M = 105;
  return x;
}

Beam lagging_beam() {
  Beam x;
  x.As0p = 402, x.ap = 40, x.M0k = 200, x.M = 300;
  return x;
}

class NextBandArea : public ::testing::TestWithParam<Case> {};

}  // namespace

// Hand values, Q235 (f 215 for t <= 16, 205 for 16 < t <= 40) unless said:
//
// 403, the column of its own tests (400 x 500, a 40, a_a 15, C30, HRB400,
//   As0 = A's0 = 1520, N 800, Mm 400, Mn 300): large eccentricity,
//   x = 139.86, e = 755; the numerator of (8.2.2-2)
//   604000000 - 332055944 - 243504000 + 13680000 = 42120056:
//   A'a = 42120056 / (0.9 x 215 x 470) = 463.1; / (0.9 x 205 x 470) = 485.7.
// 409, the same column, a plate on the tension face: x = 160.9 from the
//   moments about the plate (no f in it); Asp = (5720 x 160.93 - 800000)/215
//   = 560.4, / 205 = 587.7.
// 410, N 600, M 600, no compression bars, Q355 (f 305, next band 295):
//   x = 208.45 from the moments about the plate; Asp = (600000 - 547200
//   + 14.3 x 400 x 208.45) / f = 1245105 / 305 = 4082.3, / 295 = 4220.7.
// 416, the slab of its second-type test (psi_sp 2.813 at 215, 2.95 at 205,
//   both taken as 1): Asp = 93163 / 215 = 433.3, / 205 = 454.5.
// 405, beam 250 x 600, a 40, a' 40, C30, HRB400 As0 1473, A's0 402, M0k 200,
//   M 300: x = 124.98 (no f in the moments about the plate), psi_sp > 1 at
//   both strengths; Asp = (14.3 x 250 x 124.98 - 360 x 1473 + 360 x 402)/f
//   = 61244 / 215 = 284.9, / 205 = 298.8.
TEST_P(NextBandArea, IsGivenBesideTheThinBandsArea) {
  const Case& c = GetParam();
  Session s;
  s.open(c.code);
  c.enter_member(s);
  s.calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file(c.result_file), c.result);
  expect_in_order(s.book(c.member, c.code), {c.book});
  auto tex = s.typeset(c.member, c.code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

INSTANTIATE_TEST_SUITE_P(
    DesignsWithoutAThickness, NextBandArea,
    ::testing::Values(
        Case{"Angles403", 403, "Z1", "粘钢板偏压柱设计.OUT", plated(403, column(800, 400, 300)),
             {" 钢材厚16<t≤40mm时(Q235, f=205N/mm^2): 所需面积  485.7mm^2",
              " 大偏心受压, 所需角钢截面积Aa=A\"a=       463.1mm^2"},
             R"(钢材厚$16<t\leq40$mm(Q235,\ $f=205N/mm^2$)时所需$A_a=A^,_a=  485.7mm^2$\\[9pt])"},
        Case{"TensionFacePlate409", 409, "Z1", "大偏压柱粘钢设计.OUT", plated(409, column(800, 400, 300)),
             {" 钢材厚16<t≤40mm时(Q235, f=205N/mm^2): 所需面积  587.7mm^2",
              " 大偏心受压, 所需粘钢截面积Asp=   560.4mm^2"},
             R"(钢材厚$16<t\leq40$mm(Q235,\ $f=205N/mm^2$)时所需$A_{sp}=  587.7mm^2$\\[9pt])"},
        Case{"TensionMemberQ355Plate410", 410, "Z1", "大偏拉柱粘钢设计.OUT", plated(410, column(600, 600, 0, 2)),
             {" 钢材厚16<t≤40mm时(Q355, f=295N/mm^2): 所需面积 4220.7mm^2",
              " 大偏心受拉, 所需粘钢截面积Asp= 4082.3mm^2"},
             R"(钢材厚$16<t\leq40$mm(Q355,\ $f=295N/mm^2$)时所需$A_{sp}= 4220.7mm^2$\\[9pt])"},
        Case{"HollowCoreSlab416", 416, "B1", "圆孔楼板粘钢加固.OUT", slab(second_type_slab()),
             {" 钢材厚16<t≤40mm时(Q235, f=205N/mm^2): 所需面积  454.5mm^2",
              " Mu0=   89.2kN·m,提高 17.7%,受拉钢板Asp=  433.3mm^2"},
             R"(钢材厚$16<t\leq40$mm(Q235,\ $f=205N/mm^2$)时所需$A_{sp2}=  454.5mm^2$\\[9pt])"},
        Case{"BeamPlate405", 405, "L1", "粘钢板受弯梁设计.OUT",
             [](Session& s) { enter(s, 405, lagging_beam()); },
             {" 钢材厚16<t≤40mm时(Q235, f=205N/mm^2): 所需面积  298.8mm^2",
              " Mu0=  270.4kN·m,提高 11.0%,受拉钢板或角钢Asp=  284.9mm^2"},
             R"(钢材厚$16<t\leq40$mm(Q235,\ $f=205N/mm^2$)时所需$A_{sp}=  298.8mm^2$\\[9pt])"}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });
