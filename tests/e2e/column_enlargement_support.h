// Entering a column into the eccentric-column dialog of section enlargement
// (105) in the end-to-end tests of types 110, 111 and 112.
#pragma once
#include "e2e/beam_flexure_support.h"
#include "e2e/e2e_support.h"

namespace qov::e2e::columns {

// BAR_GRADES_335_500: 335, 400, 500.
inline int bar_item(int grade) { return grade == 335 ? 1 : grade == 400 ? 2 : 3; }

// A column b1 x h1 enlarged to b x h, as dialog 105 takes it.
struct Column {
  int b1 = 400, h1 = 450, b = 500, h = 550, d = 90, a = 35, lc = 3000;
  int c0 = 25, cs = 30, s0 = 335, ss = 400;
  bool seismic = false;
  int building = 3;  // 1 A, 2 B, 3 C
  double As0 = 1256, Asp0 = 0, As = 0, Asp = 0;
  double N = 0, Mm = 0, Mn = 0;  // 112: e0 (mm), Mn/Mm
};

inline void enter(Session& s, int code, const char* member, const Column& x) {
  s.open(code);
  s.set(1029, member).set(1086, x.b1).set(1089, x.h1).set(1119, x.b).set(1090, x.h);
  s.set(1057, x.d).set(1059, x.a).set(1042, x.lc);
  s.choose(1035, beams::c13_item(x.c0)).choose(1036, beams::c20_item(x.cs));
  s.choose(1039, bar_item(x.s0)).choose(1052, bar_item(x.ss));
  s.check(1060, x.seismic).choose(1040, x.building);
  s.set(1007, x.As0).set(1017, x.N).set(1019, x.Mm);
  if (code != 110) s.set(1015, x.Asp0).set(1023, x.As);
  if (code == 112)
    s.set(1043, x.Asp);
  else
    s.set(1021, x.Mn);
}

}  // namespace qov::e2e::columns
