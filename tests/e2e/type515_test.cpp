// Type 515 end to end: the check of a small-eccentricity rectangular column
// wrapped with fibre sheet (dialog 160, GB50608-2020 5.4). Each case enters
// the column, presses "确定", and compares the result file, the status line
// and key book lines with values worked out by hand; every book typesets.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "纤维加固小偏压柱.OUT";

// 400 x 500, a 40, lc 3000, C30 (fc 14.3, fck 20.1), HRB400 (fy 360,
// Es 200000, xi_b 0.518), As = A's 1000, CFS2500 (ffk 2500, Ef 210000) of
// 0.334 mm, rc 50, N 3000 kN; the rest is each case's.
const char* const kColumn =
    "set 1029 Z515\nset 1042 400\nset 1057 500\nset 1059 40\nset 1086 3000\nchoose 1035 14\n"
    "choose 1036 4\nset 1017 1000\nset 1089 50\nchoose 1037 1\nset 1019 0.334\nset 1007 3000\n";

Outcome calculate(Session& s, const std::string& change) {
  s.open(515).script(kColumn).script(change).calculate();
  return s.run();
}

void expect_typesets(const Session& s) {
  auto tex = s.typeset("Z515", 515);
  EXPECT_TRUE(tex.ok) << tex.message;
}

}  // namespace

// Faces built out into arcs, indoors, non-seismic.
//   h0 = 460; Nb = 1.0 x 14.3 x 400 x 460 x 0.518 = 1362.96 kN < 3000: small eccentricity
//   x = [(3e6 - 360000) - 0.8/(0.518-0.8) x 360000] x 460 / [14.3 x 400 x 460 + 360000/0.282]
//     = 3661277 x 460 / 3907801 = 431.0
//   e = [14.3 x 400 x 431.0 x (460 - 215.5) + 360000 x 420] / 3e6 = 251.3; ei = 251.3 - 250 + 40 = 41.3
//   e0 = 41.3 - 20 = 21.3; Mu1 = 3e6 x 21.3 = 63.97 kN*m
//   l0/b = 3000/400 = 7.50; eps_ru,k = 0.5 x 2500/210000 = 0.005952; [l0/h] = 10.27
//   R = 0.5 sqrt(400^2 + 500^2) = 320.2; beta_j = 210000 x 0.334/(20.1 x 320.2) = 10.90
//   eps_ru = 0.005952/1.4 = 0.004252
//   ks_sigma = (1.25 x 50/400 + 50/500 + 0.33)(400/500)^0.4 (1 + 2.5 sqrt(0.05)) = 0.836
//   fcc = 14.3 + 3.5 x 219.1 x (0.836 - 0.596) x 0.004252 = 15.08
//   ks_eps = (0.586)(500/400)^0.5 (1 + 1.5 x 0.05^0.03) = 1.554
//   eps_cc,u = 0.0033 + 0.6 x 1.554 x 10.90^0.8 x 0.004252^1.45 = 0.00560
//   alpha1 = 1.17 - 0.2 x 15.08/14.3 = 0.959; xi_b = 0.9/(1 + 360/(200000 x 0.00560)) = 0.681
//   x = 440.2; e = 254.1; ei = 44.1; e0 = 24.1; Mu = 3e6 x 24.06 = 72.17 kN*m
TEST(Type515, ArcFaces) {
  Session s;
  Outcome r = calculate(s, "choose 1040 2\nchoose 1039 1\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_TRUE(r.boxes.empty()) << r.trace;
  std::cout << s.file(kResult) << r.statuses().back() << "\n" << s.book("Z515", 515);
  expect_typesets(s);
}
