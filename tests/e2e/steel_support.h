// Entering a beam into dialog 110 (codes 405, 406, 413) and a hollow-core
// slab into dialog 155 (code 416) for the end-to-end tests of the bonded-steel
// flexure types.
#pragma once
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

namespace qov::e2e::steel {

// Item of the concrete list C9 ... C25, C30 ... C80.
inline int concrete_item(int grade) { return grade <= 25 ? grade - 8 : 17 + (grade - 25) / 5; }
inline int bar_item(int grade) {
  const int g[] = {235, 300, 335, 400, 500};
  for (int i = 0; i < 5; ++i)
    if (g[i] == grade) return i + 1;
  return 0;
}

// A beam as the user enters it into dialog 110.
struct Beam {
  std::string name = "L1";
  int b = 250, h = 600, bf = 0, hf = 0, a = 40, ap = 0;
  int fcu = 30, bar = 400, steel = 1, labc = 3, angle = 2, aa = 0, tsp = 5;
  bool one_row = false, seismic = false;
  double As0 = 1473.0, As0p = 0.0, Aspp = 0.0, M0k = 0.0, M = 300.0;
};

inline void enter(Session& s, int code, const Beam& x) {
  s.set(1029, x.name).set(1089, x.b).set(1119, x.h).set(1042, x.a).set(1059, x.bf);
  s.set(1090, x.hf).set(1057, x.ap);
  s.choose(1035, concrete_item(x.fcu)).choose(1036, bar_item(x.bar)).choose(1037, x.steel);
  s.set(1007, x.As0).set(1015, x.As0p).set(1017, x.M0k).set(1021, x.Aspp);
  if (code != 413) s.set(1019, x.M).set(1086, x.aa);
  if (code == 413) s.choose(1039, x.angle);
  if (code == 406) s.set(1120, x.tsp);
  s.script(x.one_row ? "radio 1112" : "radio 1115");
  s.check(1060, x.seismic).choose(1040, x.labc);
}

// A hollow-core slab as the user enters it into dialog 155.
struct Slab {
  std::string name = "B1";
  int bf = 1200, h = 180, a = 20, h1 = 25, h2 = 25, ap = 0, n = 8;
  int fcu = 30, bar = 300, steel = 1;
  double As0 = 400.0, As0p = 0.0, M0k = 0.0, M = 20.0;
};

inline void enter(Session& s, const Slab& x) {
  s.set(1029, x.name).set(1089, x.bf).set(1119, x.h).set(1042, x.a).set(1059, x.h1);
  s.set(1090, x.h2).set(1057, x.ap).set(1120, x.n);
  s.choose(1035, concrete_item(x.fcu)).choose(1036, bar_item(x.bar)).choose(1037, x.steel);
  s.set(1007, x.As0).set(1015, x.As0p).set(1017, x.M0k).set(1019, x.M);
}

// An axial column as the user enters it into dialog 132 (codes 401, 402):
// `load` is N (kN) for 401 and the area A'a of the sections (mm2) for 402.
struct JacketedColumn {
  std::string name = "Z1";
  int b = 500, h = 500, fcu = 20, bar = 300, fa = 210, l0 = 3000;
  bool alpha_one = false;
  double As0p = 1964.0, load = 3000.0;
};

inline void enter(Session& s, const JacketedColumn& x) {
  s.set(1029, x.name).set(1059, x.b).set(1086, x.h);
  s.choose(1035, concrete_item(x.fcu)).choose(1036, bar_item(x.bar));
  s.set(1057, x.fa).choose(1051, x.alpha_one ? 2 : 1).set(1042, x.l0);
  s.set(1007, x.As0p).set(1015, x.load);
}

// A column as the user enters it into dialog 101 (codes 403, 404, 409) or
// 119 (code 410). `m` is Mm (404: e0, 410: M), `second` Mn (404: Mn/Mm,
// 410: A's0).
struct PlatedColumn {
  std::string name = "Z1";
  int b = 400, h = 500, a = 40, aa = 15, fcu = 30, bar = 400, steel = 1, angle = 2, labc = 3, lc = 3000;
  bool seismic = false, gre075 = false;
  double As0 = 1520.0, N = 800.0, m = 400.0, second = 300.0;
};

inline void enter(Session& s, int code, const PlatedColumn& x) {
  s.set(1029, x.name).set(1086, x.b).set(1089, x.h).set(1057, x.a).set(1042, x.lc);
  s.choose(1035, concrete_item(x.fcu)).choose(1036, bar_item(x.bar)).choose(1037, x.steel);
  s.set(1007, x.As0).set(1015, x.N).set(1017, x.m).set(1019, x.second);
  if (code == 403) s.set(1059, x.aa).script(x.gre075 ? "radio 1115" : "radio 1112");
  if (code == 404) s.choose(1039, x.angle);
  s.check(code == 410 ? 1103 : 1060, x.seismic).choose(1040, x.labc);
}

// What the readers of printed lines find in a calculated member's result
// file and book (a name stated with two values, a symbol substituted and
// not stated), leaving out the lines of the check across the bending plane
// (basis::perpendicular_axial: its sums of both faces' areas are its own
// names to mend), each fault as "label: line".
inline std::vector<std::string> name_and_substitution_faults(const Session& s, const std::string& result_file,
                                                             int code) {
  std::vector<std::string> out;
  int checked = 0;
  const std::string result = s.file(result_file), book = s.book("Z1", code);
  std::vector<LineFault> all = result_file_name_faults(result, checked);
  for (auto* faults : {&result_file_substitution_faults, &book_substitution_faults, &book_name_faults}) {
    const std::vector<LineFault> more = (*faults)(faults == &result_file_substitution_faults ? result : book, checked);
    all.insert(all.end(), more.begin(), more.end());
  }
  for (const LineFault& f : all)
    if (f.line.find("N_{u\\perp}") == std::string::npos && f.line.find("Nu⊥") == std::string::npos &&
        f.line.find("全部纵筋配筋率") == std::string::npos)
      out.push_back(f.label + ": " + f.line);
  return out;
}

}  // namespace qov::e2e::steel
