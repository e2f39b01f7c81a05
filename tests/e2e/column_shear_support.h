// The column of the end-to-end tests of dialog 138 (types 113, 114, 121):
// 400 x 500 (a0 40) enlarged to 500 x 600 (a 40), or D1 500 enlarged to
// D2 700; C25 existing, C30 new, HPB300 stirrups, Hn 3000 mm, existing
// stirrups 8 mm, 2 legs at 200, new ones 8 mm at 100; N 500 kN, Delta N
// 100 kN; class C, static unless the case says otherwise.
#pragma once
#include <string>

#include "e2e/e2e_support.h"

namespace qov::e2e {

inline Session& enter_enlarged_column(Session& s, int code, const char* name) {
  s.open(code).set(1029, name);
  if (code != 121) s.set(1089, 400).set(1090, 500);
  s.set(1119, 500).set(1120, code == 121 ? 700 : 600);
  s.set(1057, 40).set(1059, 40).set(1042, 3000);
  s.choose(1035, 13).choose(1036, 3).choose(1039, 2).choose(1052, 2);
  s.choose(1054, 3).set(1086, 2).choose(1074, 12);
  if (code != 113) s.choose(1061, 3).choose(1076, 1);
  s.set(1017, 500.0).set(1019, 100.0).choose(1040, 3);
  return s;
}

}  // namespace qov::e2e
