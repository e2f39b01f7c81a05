// Entering a column into the axial-column dialog 137 in the end-to-end tests
// of types 108, 109 (enlarged by a jacket) and 201, 202, 203 (replaced
// concrete).
#pragma once
#include "e2e/beam_flexure_support.h"
#include "e2e/e2e_support.h"

namespace qov::e2e::axial {

// A column b1 x h1 (b1 = 0: a circle of diameter h1), enlarged to b x h or
// with its outer concrete replaced to the thickness t (the field of b).
struct Column {
  int b1 = 300, h1 = 400, b = 500, h = 600, l0 = 3000;
  int c0 = 20, cs = 30, s0 = 335, ss = 400;  // 201-203: ss 1 propped, 0 not
  double As0 = 1256, N = 0;                  // 109: N is the added bars A's
};

inline void enter(Session& s, int code, const char* member, const Column& x) {
  s.open(code);
  // The fields each type shows: 201 hides b and h, 202 and 203 h (and t is
  // entered in the field of b), 202 the replacement grade, 203 N.
  s.set(1029, member).set(1059, x.b1).set(1086, x.h1);
  if (code != 201) s.set(1089, x.b);
  if (code < 200) s.set(1119, x.h);
  s.set(1042, x.l0).set(1007, x.As0);
  if (code != 203) s.set(1015, x.N);
  if (code < 200) {
    s.choose(1035, beams::c13_item(x.c0)).choose(1051, beams::bar_item(x.ss));
  } else {
    s.choose(1035, beams::c9_item(x.c0)).choose(1051, x.ss + 1);
  }
  if (code != 202) s.choose(1036, beams::c20_item(x.cs));
  s.choose(1040, beams::bar_item(x.s0));
}

}  // namespace qov::e2e::axial
