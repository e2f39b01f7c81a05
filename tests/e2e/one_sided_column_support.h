// Entering a column into dialog 135 (eccentric column enlarged on one side)
// in the end-to-end tests of types 116 and 117.
#pragma once
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "e2e/beam_flexure_support.h"
#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"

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

// One name, one quantity, in the book and in the result file: none of
// `names` stated with a second value, none of `substituted` substituted
// unstated or at another value than stated.
inline void expect_names_apart(const std::string& book, const std::string& result, const std::set<std::string>& names,
                               const std::set<std::string>& substituted) {
  int checked = 0;
  auto none_of = [](const std::vector<LineFault>& faults, const std::set<std::string>& labels, const char* where) {
    for (const LineFault& f : faults) EXPECT_EQ(labels.count(f.label), 0u) << where << ": " << f.what << "\n" << f.line;
  };
  none_of(book_name_faults(book, checked), names, "book");
  none_of(result_file_name_faults(result, checked), names, "result file");
  none_of(book_substitution_faults(book, checked), substituted, "book");
  none_of(result_file_substitution_faults(result, checked), substituted, "result file");
  EXPECT_GT(checked, 0);
}

}  // namespace qov::e2e::one_sided
