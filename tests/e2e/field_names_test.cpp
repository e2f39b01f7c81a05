// What "计算" says about a field whose text it cannot take: the field is named
// as its labels read on the screen, whole, or by its own name where the
// labels do not name it; an integer field given a real says that the field
// takes whole numbers (and only a whole number beyond the range hears of the
// range). Over every dialog as its types open it and as its resource stands.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/wired_fields.h"
#include "platform/text.h"
#include "resources/layout.h"
#include "resources/resource.h"
#include "shell/types.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::e2e::Outcome;
using qov::e2e::RefusedInput;
using qov::e2e::Session;

namespace {

using qov::ControlKind;
using qov::ControlSpec;

constexpr const char* kRejected = "输入数据有误，或超出软件能力！";

const qov::tk::Field* field_of(const qov::tk::Dialog& d, int id) {
  const auto it = d.fields.find(id);
  return it == d.fields.end() ? nullptr : &it->second;
}

bool integer_field(ControlKind k) { return k == ControlKind::IntegerEdit || k == ControlKind::IntegerSpin; }

// The range as the refusals print it: "0～9999", "不小于0", or "" (none).
std::string range_text(const ControlSpec& c) {
  if (!c.has_range) return "";
  if (c.hi < c.lo) return "不小于" + qov::range_end_text(c, c.lo);
  return qov::range_end_text(c, c.lo) + "～" + qov::range_end_text(c, c.hi);
}

std::string half_above(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v + 0.5);
  return buf;
}

// ---- names a new user met in refusals, and their like ----------------------

class NamedRefusal : public ::testing::TestWithParam<RefusedInput> {};

TEST_P(NamedRefusal, NamesTheFieldAsItsLabelsReadWhole) { qov::e2e::expect_refused(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Fields, NamedRefusal,
    ::testing::Values(
        // 207's replacement depth hn given 1.5: inside 0..9999, but no whole
        // number.
        RefusedInput{207, 1089, "1.5", "输入框“置换深度hn/mm”只取整数（0～9999），其中的1.5不是整数，请改正！"},
        // 501: the layers stand inside "粘 n 层厚 t 纤维布；", named as the
        // book names them; 520 the same in dialog 155.
        RefusedInput{501, 1089, "9", "输入框“纤维布层数”中的9超出允许范围（整数1～4），请改正！"},
        RefusedInput{520, 1121, "2.5", "输入框“纤维布层数”只取整数（0～999999），其中的2.5不是整数，请改正！"},
        // 809 and 808: the bars under the heading "根数: 梁底", "梁侧" below it.
        RefusedInput{809, 1086, "100", "输入框“根数: 梁底”中的100超出允许范围（整数0～99），请改正！"},
        RefusedInput{809, 1089, "1.5", "输入框“根数: 梁侧”只取整数（0～99），其中的1.5不是整数，请改正！"},
        RefusedInput{808, 1086, "1000", "输入框“根数: 梁侧”中的1000超出允许范围（整数0～999），请改正！"},
        // 115: "箍筋肢数：NH" over "NV".
        RefusedInput{115, 1059, "3.5", "输入框“箍筋肢数：NV”只取整数（0～5），其中的3.5不是整数，请改正！"},
        // 304: a label in two lines, "集中力到" over "支座距离".
        RefusedInput{304, 1120, "1e6", "输入框“集中力到支座距离”中的1e6超出允许范围（整数0～99999），请改正！"},
        // 1206: the label of the row, not "（设计值）" of the row above.
        RefusedInput{1206, 1086, "100", "输入框“箍筋肢数”中的100超出允许范围（整数0～99），请改正！"},
        // 301: "u", not the subscript "f" of h'f above it.
        RefusedInput{301, 1091, "0.5", "输入框“u”只取整数（0～99999），其中的0.5不是整数，请改正！"},
        // The anchors' edge distances, "左" and "下" under "至各边距离".
        RefusedInput{1001, 1122, "10000", "输入框“至左边距离”中的10000超出允许范围（整数0～9999），请改正！"},
        RefusedInput{1002, 1123, "99.9", "输入框“至下边距离”只取整数（0～9999），其中的99.9不是整数，请改正！"},
        RefusedInput{1003, 1121, "10000", "输入框“至右边距离”中的10000超出允许范围（整数0～9999），请改正！"},
        // A whole number written as a real is named as the one to write.
        RefusedInput{103, 1086, "250.0", "输入框“b”只取整数（0～9999），其中的250.0请写成250！"}));

// ---- every integer field of every type -------------------------------------

class IntegerFields : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Types, IntegerFields, ::testing::ValuesIn(qov::e2e::wired_codes()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "code" + std::to_string(info.param);
                         });

// Every integer field the user can type into given its lower bound and a
// half: one refusal each, in the order of the resource, saying that the field
// takes whole numbers; then each given a whole number past its upper bound:
// the range message.
TEST_P(IntegerFields, SayTheyTakeWholeNumbersAndNameTheirRangeForAWholeNumberOutsideIt) {
  const qov::shell::TypeRow& row = *qov::shell::find_type(GetParam());
  const qov::DialogSpec& dialog = *qov::find_dialog(row.dialog);
  Session s;
  s.open(row.code);
  const Outcome opened = s.run();
  ASSERT_EQ(opened.status, 0) << opened.trace;
  const qov::tk::Dialog& shown = opened.dialogs.at(row.dialog);
  std::vector<const ControlSpec*> fields;
  for (const ControlSpec& c : dialog.controls)
    if (integer_field(c.kind) && qov::e2e::typeable(opened.field(c.id))) fields.push_back(&c);
  if (fields.empty()) GTEST_SKIP() << "no integer field";

  for (const bool past_range : {false, true}) {
    s.open(row.code).set(1029, "Z1");
    std::vector<std::string> expected;
    for (const ControlSpec* c : fields) {
      const std::string field = "输入框“" + qov::tk::field_label(shown, c->id) + "”";
      const std::string range = range_text(*c);
      if (!past_range) {
        const std::string text = half_above(c->lo);
        s.set(c->id, text);
        expected.push_back(field + "只取整数" + (range.empty() ? "" : "（" + range + "）") + "，其中的" + text +
                           "不是整数，请改正！");
      } else if (c->has_range && c->hi >= c->lo && c->hi < 2147483647.0) {
        const std::string text = std::to_string(static_cast<long long>(c->hi) + 1);
        s.set(c->id, text);
        expected.push_back(field + "中的" + text + "超出允许范围（整数" + range + "），请改正！");
      }
    }
    if (expected.empty()) continue;
    s.press(row.calc_button);
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    std::vector<std::string> said;
    for (const auto& b : r.boxes) said.push_back(b.message);
    EXPECT_EQ(said, expected) << r.trace;
    ASSERT_FALSE(r.statuses().empty());
    EXPECT_EQ(r.statuses().back(), kRejected);
  }
}

// ---- every field's name is its whole label or its own name -----------------

// The texts of the labels and group captions of a dialog as it stands.
std::set<std::string> label_texts(const qov::tk::Dialog& d) {
  std::set<std::string> texts;
  for (const ControlSpec& c : d.spec->controls) {
    if (c.kind != ControlKind::Label && c.kind != ControlKind::GroupBox) continue;
    const qov::tk::Field* f = field_of(d, c.id);
    const std::string t = qov::trim(f ? f->text : std::string(c.text));
    if (!t.empty()) texts.insert(t);
  }
  return texts;
}

// Whether `name` is made of whole label texts one after another: the first
// may be a heading ("根数: " of "根数: 梁底"), the last may have lost a
// closing mark ("箍筋" of "箍筋：").
bool of_whole_labels(const std::string& name, const std::set<std::string>& texts) {
  std::vector<std::string> pieces(texts.begin(), texts.end());
  for (const std::string& t : texts) {
    for (const char* colon : {"：", ": ", ":"}) {
      const std::size_t at = t.find(colon);
      if (at != std::string::npos && at > 0) pieces.push_back(t.substr(0, at + std::string(colon).size()));
    }
    for (const char* mark : {"：", "，", ":", ","}) {
      const std::string m = mark;
      if (t.size() > m.size() && t.compare(t.size() - m.size(), m.size(), m) == 0)
        pieces.push_back(qov::rtrim(t.substr(0, t.size() - m.size())));
    }
  }
  std::vector<bool> reach(name.size() + 1, false);
  reach[0] = true;
  for (std::size_t at = 0; at < name.size(); ++at) {
    if (!reach[at]) continue;
    for (const std::string& p : pieces)
      if (!p.empty() && name.compare(at, p.size(), p) == 0) reach[at + p.size()] = true;
  }
  return reach[name.size()];
}

// A name of one Chinese character ("粘", "左") is a word of a phrase or of a
// group's caption, no field's name; nor is a name that ends in a mark.
bool whole_word(const std::string& name) {
  const bool one_character = name.size() == 3 && static_cast<unsigned char>(name[0]) >= 0xE3;
  bool closing = false;
  for (const char* mark : {"：", "，", "；", ":", ",", ";"}) {
    const std::string m = mark;
    closing |= name.size() >= m.size() && name.compare(name.size() - m.size(), m.size(), m) == 0;
  }
  return !name.empty() && !one_character && !closing;
}

void expect_whole_names(const qov::tk::Dialog& d, const std::string& what) {
  const std::set<std::string> texts = label_texts(d);
  int named = 0;
  for (const ControlSpec& c : d.spec->controls) {
    if (!qov::e2e::numeric(c.kind) || !qov::e2e::typeable(field_of(d, c.id))) continue;
    const std::string name = qov::tk::field_label(d, c.id);
    ++named;
    if (!c.name.empty()) {
      EXPECT_EQ(name, c.name) << what << " field " << c.id;
      continue;
    }
    EXPECT_TRUE(of_whole_labels(name, texts)) << what << " field " << c.id << ": \"" << name << "\"";
    EXPECT_TRUE(whole_word(name)) << what << " field " << c.id << ": \"" << name << "\"";
  }
  EXPECT_GT(named, 0) << what;
}

TEST(FieldNames, EveryFieldOfEveryTypeIsNamedByWholeLabelsOrItsOwnName) {
  for (int code : qov::e2e::wired_codes()) {
    const qov::shell::TypeRow& row = *qov::shell::find_type(code);
    Session s;
    s.open(code);
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    expect_whole_names(r.dialogs.at(row.dialog), "type " + std::to_string(code));
  }
}

TEST(FieldNames, EveryFieldOfEveryDialogResourceIsNamedByWholeLabelsOrItsOwnName) {
  for (const qov::DialogSpec* spec : qov::all_dialogs()) {
    qov::tk::reset_model();
    WinKitStart();
    WDialogLoad(spec->id);
    expect_whole_names(*qov::tk::model().current(), "dialog " + std::to_string(spec->id));
  }
  qov::tk::reset_model();
}

}  // namespace
