// Every value that a numeric field takes survives the round trip through the
// type's input-data file, and no input the dialogs take or refuse makes a
// calculation print NaN, infinity or asterisks under a result reported as
// valid. The tests go over every type whose dialog and calculation are wired
// and every numeric field of its dialog resource, so that a new type or
// dialog is covered as soon as it is registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/wired_fields.h"
#include "platform/text.h"
#include "resources/resource.h"
#include "shell/types.h"
#include "toolkit/model.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

using qov::ControlKind;
using qov::ControlSpec;

using qov::e2e::numeric;

bool hidden(const qov::shell::TypeRow& row, int id) {
  return std::find(row.hidden.begin(), row.hidden.end(), id) != row.hidden.end();
}

// The numeric fields of a type's dialog that the user can type into.
std::vector<const ControlSpec*> typed_fields(const qov::shell::TypeRow& row) {
  std::vector<const ControlSpec*> out;
  for (const ControlSpec& c : qov::find_dialog(row.dialog)->controls)
    if (numeric(c.kind) && !hidden(row, c.id)) out.push_back(&c);
  return out;
}

// The text a user types for a value of a field (an end of the range as the
// range message prints it), and the text the field shows when the dialog
// routine puts the value back.
std::string typed(const ControlSpec& c, double v) {
  if (c.kind != ControlKind::RealEdit) return std::to_string(static_cast<long long>(v));
  if (v == c.lo || v == c.hi) return qov::range_end_text(c, v);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(static_cast<float>(v)));
  return buf;
}
std::string shown(const ControlSpec& c, double v) {
  if (c.kind != ControlKind::RealEdit) return std::to_string(static_cast<long long>(v));
  return qov::tk::format_real(static_cast<float>(v), c.format);
}

// "第N个数据有误" and its kin: the stored values were lost.
bool lost_input(const Outcome& r) {
  for (const auto& b : r.boxes)
    if (b.message.find("不能读入") != std::string::npos) return true;
  return false;
}

// One test of each kind per wired type (qov::e2e::wired_codes), named by its
// code, so that a new type adds tests of its own and no test grows with the
// number of types.
using qov::e2e::wired_codes;

class FieldRanges : public ::testing::TestWithParam<int> {
 protected:
  const qov::shell::TypeRow* row = qov::shell::find_type(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Types, FieldRanges, ::testing::ValuesIn(wired_codes()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "code" + std::to_string(info.param);
                         });

TEST(FieldRangesOverTypes, SomeTypesAreWired) { EXPECT_FALSE(wired_codes().empty()); }

TEST_P(FieldRanges, EveryValueAFieldTakesSurvivesItsInputDataFile) {
  {
    const auto fields = typed_fields(*row);
    // Both bounds and a value between them (a real with all its decimals).
    for (int which = 0; which < 3; ++which) {
      Session s;
      std::vector<std::pair<const ControlSpec*, double>> values;
      s.open(row->code);
      for (const ControlSpec* c : fields) {
        double v = which == 0 ? c->lo : which == 1 ? c->hi : c->lo + (c->hi - c->lo) * 0.3183;
        if (c->kind != ControlKind::RealEdit) v = std::floor(v);
        s.set(c->id, typed(*c, v));
        values.emplace_back(c, v);
      }
      s.press(row->calc_button);
      Outcome first = s.run();
      ASSERT_EQ(first.status, 0) << row->code << "\n" << first.trace;

      Outcome again = s.open(row->code).run();
      SCOPED_TRACE("code " + std::to_string(row->code) + " case " + std::to_string(which));
      EXPECT_FALSE(lost_input(again)) << again.trace;
      for (auto [c, v] : values)
        EXPECT_EQ(again.text(c->id), shown(*c, v)) << "field " << c->id << " value " << typed(*c, v);
    }
  }
}

// Texts a field must refuse, and values just outside its range.
std::vector<std::string> hostile(const ControlSpec& c) {
  std::vector<std::string> t = {"nan", "-nan", "inf", "-inf", "infinity", "1e999", "0x1p4",
                                "0x10", "1e39", "1,5", "--1", "12abc", " 1 2"};
  t.push_back(typed(c, c.hi + (c.kind == ControlKind::RealEdit ? std::max(1.0, c.hi * 1e-6) : 1)));
  t.push_back(typed(c, c.lo - 1));
  if (c.kind != ControlKind::RealEdit) t.push_back("2147483648");
  return t;
}

// "nan" or "inf" as a printed number (not inside a word such as \infty).
bool prints_non_finite(const std::string& text) {
  auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    const std::string w = {lower(text[i]), lower(text[i + 1]), lower(text[i + 2])};
    if (w != "nan" && w != "inf") continue;
    std::size_t start = i;
    if (start > 0 && (text[start - 1] == '-' || text[start - 1] == '+')) --start;
    const bool free_before = start == 0 || (!letter(text[start - 1]) && text[start - 1] != '\\');
    const bool free_after = i + 3 == text.size() || !letter(text[i + 3]);
    if (free_before && free_after) return true;
  }
  return false;
}

// The status line as a calculation leaves it reports a result as valid
// unless it names a failure.
bool reports_failure(const std::string& status) {
  for (const char* word : {"有误", "错误", "超出", "不能", "失败", "不满足", "不足", "无法"})
    if (status.find(word) != std::string::npos) return true;
  return false;
}

// Random input over every field of every wired type: in range (uniform and
// spread over the orders of magnitude), at the bounds, and hostile texts that
// the fields must refuse; random list items and check boxes. Each case is
// calculated and the next opening fills the dialog from the stored file.
TEST_P(FieldRanges, RandomInputNeverPrintsNonFiniteValuesOrLosesTheInput) {
  // Seeded by the code: each type's cases are fixed, and differ between types.
  std::mt19937 rng(20250119u + static_cast<unsigned>(row->code));
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  int runs = 0;
  {
    const qov::DialogSpec& dialog = *qov::find_dialog(row->dialog);
    // The items of each list as the type fills it on opening.
    std::map<int, int> items;
    {
      Session look;
      const Outcome opened = look.open(row->code).run();
      for (const ControlSpec& c : dialog.controls)
        if (const auto* f = opened.field(c.id); f && c.kind == ControlKind::ComboBox)
          items[c.id] = static_cast<int>(f->items.size());
    }
    for (int round = 0; round < 12; ++round) {
      Session s;
      s.open(row->code).set(1029, "R" + std::to_string(round));
      for (const ControlSpec& c : dialog.controls) {
        if (hidden(*row, c.id)) continue;
        if (numeric(c.kind)) {
          double v = 0;
          // Rounds 0 and 1: every field at its lower, then its upper bound.
          switch (round < 2 ? round : pick(5)) {
            case 0: v = c.lo; break;
            case 1: v = c.hi; break;
            case 2: v = c.lo + (c.hi - c.lo) * std::uniform_real_distribution<double>(0, 1)(rng); break;
            default: {
              // Spread over the magnitudes from 1 to the upper bound.
              const double top = std::log10(std::max(1.0, c.hi));
              v = std::pow(10.0, std::uniform_real_distribution<double>(0, top)(rng));
              v = std::clamp(v, c.lo, c.hi);
            }
          }
          if (c.kind != ControlKind::RealEdit) v = std::floor(v);
          if (round >= 2 && pick(4) == 0) {
            const auto bad = hostile(c);
            s.script("set " + std::to_string(c.id) + " " + bad[pick(static_cast<int>(bad.size()))]);
          }
          s.set(c.id, typed(c, v));
        } else if (c.kind == ControlKind::ComboBox) {
          // The third item (or the last of a shorter list) lets the extreme
          // rounds pass the checks (stirrups of 8 mm for deep beams).
          const int n = std::min(3, std::max(1, items[c.id]));
          s.choose(c.id, round < 2 ? n : 1 + pick(n));
        } else if (c.kind == ControlKind::CheckBox) {
          s.check(c.id, pick(2) == 1);
        }
      }
      s.press(row->calc_button);
      Outcome r = s.run();
      ++runs;
      SCOPED_TRACE("code " + std::to_string(row->code) + " round " + std::to_string(round));
      ASSERT_EQ(r.status, 0) << r.trace;  // every action could be given; refused texts are no fault

      const std::string member = "R" + std::to_string(round);
      // What the program showed and wrote.
      std::string outputs = s.file(row->result) + s.book(member, row->code);
      for (const std::string& line : r.lines()) outputs += line + "\n";
      EXPECT_FALSE(prints_non_finite(outputs)) << r.trace;
      const auto statuses = r.statuses();
      if (!statuses.empty() && !reports_failure(statuses.back()))
        EXPECT_EQ(statuses.back().find('*'), std::string::npos) << statuses.back();

      Outcome again = s.open(row->code).run();
      EXPECT_FALSE(lost_input(again)) << again.trace;
    }
  }
  EXPECT_GT(runs, 0);
}

}  // namespace

namespace {

// A shear force the field takes but the summary cannot print (F9.2 and
// narrower): the status line does not report it as a result.
TEST(FieldRangesOverTypes, ASummaryThatCannotPrintItsValuesIsNoResult) {
  Session s;
  // A beam so large that it needs no strengthening: "Vu0=...≥V=...,不必加固！".
  s.open(104).set(1029, "KL1").set(1086, 999999).set(1089, 999999).set(1119, 999999);
  s.set(1059, 2).choose(1054, 3).set(1015, "99999992").calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.statuses().back(), "输入数据有误，或超出软件能力！") << r.trace;

  s.open(104).set(1015, "250").calculate();  // the same beam, V = 250 kN
  r = s.run();
  EXPECT_EQ(r.statuses().back().find("输入数据有误"), std::string::npos) << r.trace;
}

}  // namespace
