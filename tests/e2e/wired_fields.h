// Helpers of the tests that go over every wired type and every numeric
// field (field_table_test.cpp, fill_seeds_test.cpp).
#pragma once
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <random>
#include <cmath>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "fuzz/filled_types.h"
#include "resources/resource.h"
#include "shell/types.h"
#include "toolkit/model.h"

namespace qov::e2e {

inline bool numeric(ControlKind k) {
  return k == ControlKind::IntegerEdit || k == ControlKind::IntegerSpin || k == ControlKind::RealEdit;
}

// Whether the user can type into a field as the dialog opens: shown and
// enabled.
inline bool typeable(const tk::Field* f) { return f && f->visible() && f->state == 1; }

// The text typed for value `v` of field `c`: a real with the float's own
// digits (an end of the range as the range message prints it), an integer
// whole.
inline std::string typed(const ControlSpec& c, double v) {
  if (c.kind != ControlKind::RealEdit) return std::to_string(static_cast<long long>(v));
  if (v == c.lo || v == c.hi) return range_end_text(c, v);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(static_cast<float>(v)));
  return buf;
}

// A value for field `c` over the whole range its dialog accepts, as the
// random campaign draws it: a bound (the upper one a million above the
// lower where the field has none), uniform between them, or (half the
// draws) evenly over the orders of magnitude from the smallest step (or the
// lower bound) to the upper bound; an integer field whole.
inline double whole_range_value(const ControlSpec& c, std::mt19937& rng) {
  const double lo = c.lo;
  const double hi = c.hi >= c.lo ? c.hi : c.lo + 1e6;
  std::uniform_real_distribution<double> unit(0, 1);
  double v = lo;
  switch (rng() % 6) {
    case 0: v = lo; break;
    case 1: v = hi; break;
    case 2: v = lo + (hi - lo) * unit(rng); break;
    default: {
      const double from = std::max(lo, c.kind == ControlKind::RealEdit ? 0.01 : 1.0);
      if (hi <= from) return hi;
      v = from * std::pow(hi / from, unit(rng));
    }
  }
  return c.kind == ControlKind::RealEdit ? v : std::floor(v);
}

// The codes whose dialog and calculation are wired, in code order.
inline std::vector<int> wired_codes() {
  std::vector<int> codes;
  for (const shell::TypeRow& row : shell::all_types())
    if (row.wired() && has_dialog(row.dialog)) codes.push_back(row.code);
  return codes;
}

// File names match whatever their case (as on the drives the program knows).
inline std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A case of the type to start from: the input-data file of the fill fuzzer's
// seed of the type (tests/fuzz/corpus/fill/tNNN, after the code's two
// bytes), under its name in the fuzzer's table; none ("", "") for a type
// without one, which starts from its defaults. Most seeds calculate where
// the defaults (no bars, no load) are refused.
inline std::pair<std::string, std::string> calculated_case(int code) {
  const std::filesystem::path fill = test::source_dir() / "tests" / "fuzz" / "corpus" / "fill";
  const std::string seed = bytes_of(fill / ("t" + std::to_string(code)));
  if (seed.size() < 2) return {};
  for (const fuzz::FilledType& t : fuzz::kTypes)
    if (t.code == code) return {t.file, seed.substr(2)};
  return {};
}

}  // namespace qov::e2e
