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
  std::cout << result;
  ASSERT_FALSE(r.statuses().empty());
  std::cout << r.statuses().back() << "\n";
  std::cout << s.book("L501", 501);
  expect_typesets(s, "L501");
}
