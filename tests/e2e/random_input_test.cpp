// Random input over the whole range each field accepts, calculated end to end
// for every wired type: whatever a dialog lets through, no number is printed
// as asterisks (a value beyond its column) in the result file, the book or
// any status line. A refused input (a message box) or a calculation that
// stops with a message naming the value is no fault.
//
// Each case starts from a calculated case of the type (the fill fuzzer's seed,
// else the defaults), picks list items, check boxes and radio buttons at
// random, then gives one field (even cases) or about a third of the fields
// (odd cases) a value drawn over the field's whole range: its bounds, uniform,
// or spread evenly over the orders of magnitude. Four draws of 150 cases per
// type; their seeds are fixed by the code, so each type's cases are the same
// on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/wired_fields.h"
#include "resources/resource.h"
#include "shell/types.h"
#include "toolkit/model.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

using qov::ControlKind;
using qov::ControlSpec;

// Types whose accepted input still prints asterisks somewhere: skipped until
// mended (each entry is a type to mend, not a tolerance; QOV_RANDOM_ALL=1
// runs them too).
const std::set<int> kKnownToOverflow = {};

// Whether a line shows a number as asterisks: a Fortran edit descriptor too
// narrow for its value fills its width with them ("Lds=***mm", "n=*"). A
// lone '*' after an operand is a product ("0.9*Fy"), after a letter or a
// backslash LaTeX's starred form (\circle*{1}).
bool shows_overflow(const std::string& line) {
  for (std::size_t i = line.find('*'); i != std::string::npos; i = line.find('*', i + 1)) {
    if (i + 1 < line.size() && line[i + 1] == '*') return true;
    const char before = i > 0 ? line[i - 1] : ' ';
    if (before != '\\' && before != ')' && !std::isalnum(static_cast<unsigned char>(before))) return true;
  }
  return false;
}

// The first line of `text` that shows a number as asterisks; "" when there
// is none.
std::string first_overflow(const std::string& text) {
  for (const std::string& line : qov::e2e::lines_of(text))
    if (shows_overflow(line)) return line;
  return "";
}

TEST(RandomInputOverflow, FindsTheNumbersFortranCannotPrint) {
  EXPECT_EQ(first_overflow(" Lds=***mm\n"), " Lds=***mm");
  EXPECT_EQ(first_overflow("a\n$T=\\frac{*******}{2}$\nb"), "$T=\\frac{*******}{2}$");
  EXPECT_EQ(first_overflow("Mm=*\n"), "Mm=*");
  EXPECT_EQ(first_overflow("\\section*{x}\\\\*\n\\hspace*{2em}"), "");
  EXPECT_EQ(first_overflow(" ξb=0.8/(1+0.9*Fy/(0.0033×Es)+ε1/0.0033)=0.537\n 0.25* 9.6\n(B*B-4C)"), "");
  EXPECT_EQ(first_overflow(" x= 12.5; n=* \n"), " x= 12.5; n=* ");
  EXPECT_EQ(first_overflow(" e0≤0.5*h-a, 小偏心受拉不能用此法加固！\n"), "");
  EXPECT_EQ(first_overflow(" a=*mm\n"), " a=*mm");
}

// A value for field `c` over its whole range.
double random_value(const ControlSpec& c, std::mt19937& rng) {
  const double lo = c.lo;
  const double hi = c.hi >= c.lo ? c.hi : c.lo + 1e6;  // no upper bound: a million above
  std::uniform_real_distribution<double> unit(0, 1);
  double v = lo;
  switch (rng() % 6) {
    case 0: v = lo; break;
    case 1: v = hi; break;
    case 2: v = lo + (hi - lo) * unit(rng); break;
    default: {
      // Evenly over the orders of magnitude from the smallest step (or the
      // lower bound) to the upper bound.
      const double from = std::max(lo, c.kind == ControlKind::RealEdit ? 0.01 : 1.0);
      if (hi <= from) return hi;
      v = from * std::pow(hi / from, unit(rng));
    }
  }
  return c.kind == ControlKind::RealEdit ? v : std::floor(v);
}

class RandomInput : public ::testing::TestWithParam<int> {
 protected:
  const qov::shell::TypeRow& row = *qov::shell::find_type(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Types, RandomInput, ::testing::ValuesIn(qov::e2e::wired_codes()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "code" + std::to_string(info.param);
                         });

TEST_P(RandomInput, AcceptedInputPrintsNoAsterisks) {
  // QOV_RANDOM_ALL=1 runs the known types as well (to see which are mended).
  if (kKnownToOverflow.count(row.code) && !std::getenv("QOV_RANDOM_ALL")) GTEST_SKIP() << "known to print asterisks";
  const qov::DialogSpec& dialog = *qov::find_dialog(row.dialog);
  const auto [input, seed] = qov::e2e::calculated_case(row.code);
  // Four draws of cases; QOV_RANDOM_SEED=n draws only the n-th (to look
  // further for a type).
  const char* seed_text = std::getenv("QOV_RANDOM_SEED");
  std::vector<unsigned> draws = {0u, 1u, 2u, 3u};
  if (seed_text) draws = {static_cast<unsigned>(std::strtoul(seed_text, nullptr, 10))};
  std::mt19937 rng;
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

  // The dialog as it opens on the starting case: the lists' lengths and the
  // controls the user can reach.
  Session look;
  if (!input.empty()) look.put_bytes(input, seed);
  const Outcome opened = look.open(row.code).run();
  ASSERT_EQ(opened.status, 0) << opened.trace;

  int calculated = 0, stopped = 0;
  constexpr int kCases = 150;
  for (int k = 0; k < kCases * static_cast<int>(draws.size()); ++k) {
    const unsigned draw = draws[static_cast<std::size_t>(k / kCases)];
    const int round = k % kCases;
    if (round == 0) rng.seed(7919u * static_cast<unsigned>(row.code) + 104729u * draw);
    const std::string member = "R" + std::to_string(round);
    SCOPED_TRACE("code " + std::to_string(row.code) + " seed " + std::to_string(draw) + " case " +
                 std::to_string(round));
    // The choices first (they enable and grey fields), then the fields the
    // choices leave typeable.
    std::string choices;
    for (const ControlSpec& c : dialog.controls) {
      const qov::tk::Field* f = opened.field(c.id);
      if (!qov::e2e::typeable(f) || pick(3) != 0) continue;
      const std::string id = std::to_string(c.id);
      if (c.kind == ControlKind::ComboBox && !f->items.empty())
        choices += "choose " + id + " " + std::to_string(1 + pick(static_cast<int>(f->items.size()))) + "\n";
      else if (c.kind == ControlKind::CheckBox)
        choices += "check " + id + " " + std::to_string(pick(2)) + "\n";
      else if (c.kind == ControlKind::RadioButton)
        choices += "radio " + id + "\n";
    }
    Session s;
    if (!input.empty()) s.put_bytes(input, seed);
    s.open(row.code).script(choices);
    Outcome chosen = s.run();
    if (chosen.status != 0) {  // a choice greyed a later control: keep the case's own
      choices.clear();
      chosen = s.open(row.code).run();
    }
    std::vector<const ControlSpec*> fields;
    for (const ControlSpec& c : dialog.controls)
      if (qov::e2e::numeric(c.kind) && qov::e2e::typeable(chosen.field(c.id))) fields.push_back(&c);
    s.open(row.code).set(1029, member).script(choices);
    const int single = fields.empty() ? -1 : pick(static_cast<int>(fields.size()));
    for (int k = 0; k < static_cast<int>(fields.size()); ++k) {
      const bool change = round % 2 == 0 ? k == single : pick(3) == 0;
      if (change) s.set(fields[k]->id, qov::e2e::typed(*fields[k], random_value(*fields[k], rng)));
    }
    s.press(row.calc_button);
    // QOV_RANDOM_CASE=k prints case k's script, to replay it alone.
    if (const char* shown = std::getenv("QOV_RANDOM_CASE"); shown && std::atoi(shown) == round)
      std::fprintf(stderr, "CASE %d %d:\n%s", row.code, round, s.queued().c_str());
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    // A refused input leaves no result file in the fresh folder, or the
    // error page: both are checked as they stand.
    const std::string result = s.file(row.result);
    if (!result.empty()) ++calculated;
    // A value beyond its column stops the calculation with a message naming it.
    if (result.find("超出输出范围") != std::string::npos) {
      ++stopped;
      if (std::getenv("QOV_SHOW_STOPS")) std::fprintf(stderr, "STOP %d %s", row.code, result.c_str());
    }
    std::string bad = first_overflow(s.file(row.result));
    if (bad.empty()) bad = first_overflow(s.book(member, row.code));
    for (const std::string& status : r.statuses())
      if (bad.empty()) bad = first_overflow(status);
    // QOV_RANDOM_EVERY=1 lists every case's line instead of failing on the first.
    if (std::getenv("QOV_RANDOM_EVERY")) {
      if (!bad.empty()) std::fprintf(stderr, "OVERFLOW %d case %d: %s\n", row.code, round, bad.c_str());
      continue;
    }
    EXPECT_EQ(bad, "") << r.trace;
    if (HasFailure()) return;  // the first case of a type says enough
  }
  RecordProperty("calculated", calculated);
  RecordProperty("stopped", stopped);
}

}  // namespace
