// The table of every numeric field of every wired type: empty, 0, each bound,
// just outside each bound and a value typed with more decimals than the field
// shows, each entered alone into a dialog holding a calculated case (the
// type's defaults). Whatever "计算" does with it, accept and fill agree:
//   - a text the field cannot take is refused and the stored input-data file
//     stays as it was;
//   - the input-data file is read back without a message ("不能读入");
//   - reopening shows what was calculated with (the texts of the fields as
//     the calculation left them, a typed real rounded to the decimals its
//     field shows);
//   - a second "计算" with no edit writes the same result file and book,
//     byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/wired_fields.h"
#include "platform/fortran.h"
#include "platform/text.h"
#include "resources/resource.h"
#include "shell/types.h"
#include "toolkit/model.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

namespace fs = std::filesystem;
using qov::ControlKind;
using qov::ControlSpec;
using qov::shell::TypeRow;

using qov::e2e::bytes_of;
using qov::e2e::calculated_case;
using qov::e2e::lower;
using qov::e2e::numeric;
using qov::e2e::wired_codes;

// Every file of the working folder, by name, as bytes.
using Files = std::map<std::string, std::string>;

Files snapshot(const Session& s) {
  Files files;
  for (const auto& e : fs::directory_iterator(s.folder()))
    if (e.is_regular_file()) files[e.path().filename().string()] = bytes_of(e.path());
  return files;
}

void restore(const Session& s, const Files& files) {
  for (const auto& e : fs::directory_iterator(s.folder()))
    if (e.is_regular_file() && !files.count(e.path().filename().string())) fs::remove(e.path());
  for (const auto& [name, bytes] : files) s.put_bytes(name, bytes);
}

// The decimals a real field shows ("(F9.2)": 2); 3 for a field without a
// display format, as format_real shows it.
int decimals(const ControlSpec& c) {
  qov::EditDescriptor e;
  return qov::parse_edit_descriptor(c.format, e) && e.d >= 0 ? e.d : 3;
}

std::string text_of(double v, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

struct Case {
  std::string text;
  const char* what;
};

// The texts entered into field `c`. A real is typed with the float's own
// digits (the bounds) or with more decimals than the field shows.
std::vector<Case> cases_of(const ControlSpec& c) {
  const bool real = c.kind == ControlKind::RealEdit;
  auto typed = [&](double v) { return qov::e2e::typed(c, v); };
  const bool bounded = c.hi >= c.lo;
  // One step of what the field shows, and never less than the float's own
  // spacing near the bound.
  auto step = [&](double bound) {
    return real ? std::max(std::pow(10.0, -decimals(c)), std::abs(bound) * 1e-6) : 1.0;
  };
  std::vector<Case> cases = {{"", "empty"}, {"0", "zero"}};
  cases.push_back({typed(c.lo), "lower bound"});
  cases.push_back({typed(c.lo - step(c.lo)), "below the lower bound"});
  if (bounded) {
    cases.push_back({typed(c.hi), "upper bound"});
    cases.push_back({typed(c.hi + step(c.hi)), "above the upper bound"});
  }
  const double mid = bounded ? c.lo + (c.hi - c.lo) * 0.318309886 : c.lo + 1234.56789;
  cases.push_back({text_of(mid, real ? decimals(c) + 4 : 4), "long decimal"});
  return cases;
}

// What reopening must show again: the texts of the numeric fields, the
// items chosen, the boxes ticked.
std::map<int, std::string> shown_state(const Outcome& r, const qov::DialogSpec& d) {
  std::map<int, std::string> state;
  for (const ControlSpec& c : d.controls) {
    const qov::tk::Field* f = r.field(c.id);
    if (!f || !f->visible()) continue;
    if (numeric(c.kind)) state[c.id] = f->text;
    else if (c.kind == ControlKind::ComboBox) state[c.id] = "item " + std::to_string(f->selected);
    else if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton)
      state[c.id] = f->checked ? "on" : "off";
  }
  return state;
}

bool lost_input(const Outcome& r) {
  for (const auto& b : r.boxes)
    if (b.message.find("不能读入") != std::string::npos) return true;
  return false;
}

class FieldTable : public ::testing::TestWithParam<int> {
 protected:
  const TypeRow& row = *qov::shell::find_type(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Types, FieldTable, ::testing::ValuesIn(wired_codes()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "code" + std::to_string(info.param);
                         });

TEST_P(FieldTable, AcceptAndFillAgreeOnEveryValueOfEveryField) {
  const qov::DialogSpec& dialog = *qov::find_dialog(row.dialog);
  const std::string member = "T" + std::to_string(row.code);
  Session s;
  // The calculated case every entry starts from: the fuzzer's seed of the
  // type, else its defaults.
  const auto [input, seed] = calculated_case(row.code);
  if (!input.empty()) s.put_bytes(input, seed);
  s.open(row.code).set(1029, member).press(row.calc_button);
  const Outcome base = s.run();
  ASSERT_EQ(base.status, 0) << base.trace;
  EXPECT_FALSE(lost_input(base)) << base.trace;  // the seed is read back
  const Files stored = snapshot(s);
  const std::string base_result = s.file(row.result);
  const std::string base_book = s.book(member, row.code);
  // The starting case is calculated: a refused one would store nothing, and
  // every case below would compare missing files with themselves.
  ASSERT_FALSE(base_result.empty()) << base.trace;
  const auto base_state = shown_state(base, dialog);
  int fields = 0;

  for (const ControlSpec& c : dialog.controls) {
    if (!numeric(c.kind)) continue;
    // Only the fields the user can type into as the dialog opens.
    if (!qov::e2e::typeable(base.field(c.id))) continue;
    ++fields;
    for (const Case& k : cases_of(c)) {
      SCOPED_TRACE("code " + std::to_string(row.code) + " field " + std::to_string(c.id) + " " + k.what +
                   " \"" + k.text + "\"");
      restore(s, stored);
      s.open(row.code).set(c.id, k.text).press(row.calc_button);
      const Outcome first = s.run();
      ASSERT_EQ(first.status, 0) << first.trace;
      const Files after = snapshot(s);
      // The stored file is the one of the input data: it keeps its name.
      std::string changed;
      for (const auto& [name, bytes] : stored)
        if (lower(name) != lower(qov::rtrim(row.result)) &&
            lower(name) != lower(Session::book_name(member, row.code)) && after.count(name) &&
            after.at(name) != bytes)
          changed += name + " ";
      const bool kept = changed.empty();
      // A text the field cannot take is refused: nothing is stored.
      qov::tk::Field typed;
      typed.spec = &c;
      if (qov::tk::text_problem(typed, k.text) != qov::tk::TextProblem::None) {
        EXPECT_TRUE(kept) << changed << "\n" << first.trace;
        EXPECT_FALSE(first.boxes.empty()) << first.trace;
      } else if (kept && shown_state(first, dialog)[c.id] != base_state.at(c.id)) {
        // A new value that was not stored was refused, not calculated with.
        EXPECT_FALSE(first.boxes.empty()) << first.trace;
      }
      const std::string result = kept ? base_result : s.file(row.result);
      const std::string book = kept ? base_book : s.book(member, row.code);
      const auto state = kept ? base_state : shown_state(first, dialog);

      s.open(row.code).press(row.calc_button);
      const Outcome again = s.run();
      ASSERT_EQ(again.status, 0) << again.trace;
      EXPECT_FALSE(lost_input(again)) << again.trace;
      EXPECT_EQ(shown_state(again, dialog), state) << first.trace << again.trace;
      EXPECT_EQ(s.file(row.result), result) << first.trace << again.trace;
      EXPECT_EQ(s.book(member, row.code), book) << first.trace << again.trace;
      if (HasFailure()) return;  // the first difference of a type says enough
    }
  }
}

}  // namespace

namespace {

// The two members of the report of values rounded twice: As typed with more
// decimals than its field (F7.1) shows is calculated with as shown, and the
// reopened member recalculates to the same bytes (406 came back as 1349.2
// where the field had shown 1349.3; 302 wrote 1585.05 and reopened 1585.1).
TEST(FieldTableOverTypes, ARealTypedWithMoreDecimalsIsCalculatedAsItsFieldShowsIt) {
  struct Case {
    int code;
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {Case{406, "1349.25375", "1349.3"}, Case{302, "1585.04803", "1585.0"}}) {
    SCOPED_TRACE(c.code);
    const TypeRow& row = *qov::shell::find_type(c.code);
    Session s;
    s.open(c.code).set(1029, "A").set(1007, c.typed).press(row.calc_button);
    const Outcome first = s.run();
    ASSERT_EQ(first.status, 0) << first.trace;
    EXPECT_EQ(first.text(1007), c.shown);
    const std::string result = s.file(row.result), book = s.book("A", c.code);
    s.open(c.code).press(row.calc_button);
    const Outcome again = s.run();
    EXPECT_FALSE(lost_input(again)) << again.trace;
    EXPECT_EQ(again.text(1007), c.shown);
    EXPECT_EQ(s.file(row.result), result);
    EXPECT_EQ(s.book("A", c.code), book);
  }
}

}  // namespace
