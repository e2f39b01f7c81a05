// Entering a column into dialog 135 (eccentric column enlarged on one side)
// in the end-to-end tests of types 116 and 117.
#pragma once
#include "e2e/beam_flexure_support.h"
#include "e2e/e2e_support.h"

namespace qov::e2e::one_sided {

// BAR_GRADES_335_500: 335, 400, 500.
inline int bar_item(int grade) { return grade == 335 ? 1 : grade == 400 ? 2 : 3; }

// A column b x h enlarged to the height h1 on one side.
struct Column {
  int b = 400, h = 600, h1 = 650, a = 40, d = 90, lc = 3000;
  int c0 = 30, cs = 30, s0 = 400, ss = 400;
  bool seismic = false;
  int building = 3;  // 1 A, 2 B, 3 C
  double As0 = 1256, N = 1000, Mm = 600, Mn = 480;
};

inline void enter(Session& s, int code, const char* member, const Column& x) {
  s.open(code);
  s.set(1029, member).set(1089, x.b).set(1119, x.h).set(1057, x.h1);
  s.set(1042, x.a).set(1059, x.d).set(1086, x.lc);
  s.choose(1035, beams::c13_item(x.c0));
  if (code == 117) s.choose(1039, beams::c20_item(x.cs));
  s.choose(1036, bar_item(x.s0)).choose(1037, bar_item(x.ss));
  s.check(1060, x.seismic).choose(1040, x.building);
  s.set(1007, x.As0).set(1017, x.N).set(1019, x.Mm).set(1021, x.Mn);
}

}  // namespace qov::e2e::one_sided
