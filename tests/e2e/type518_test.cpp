// Type 518 end to end: the plate area of a prestressed fibre plate on the
// soffit of a beam by GB50367-2013 chapter 11 (dialog 104 titled for 518).
//
// Design values: C30 fc 14.3; HRB400 fy 360; xi_b 0.518; plate kind 1
// (carbon I, 2400): ff 1150 important, 1600 ordinary.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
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
      " 纤维品种1:碳纤维条形板高强I级2400, 设计值Ff=1150.MPa(重要构件)",
      " x=   160.4mm",
      " ξ≤0.85ξb=0.4400, 满足要求。",
      " Af=[α1×Fc×b×x-Fy×(As-A\"s)]/Ff",
      " =[1.00×14.3× 250× 160.4-360.×(   1256.0-      0.0)]/ 1150.=   105.5mm^2",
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
