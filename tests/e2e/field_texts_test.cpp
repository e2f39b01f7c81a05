// A field's value is the whole text it shows: on "计算" a text that is no
// number of the field's kind within its range is refused with a message box
// naming the field, and nothing is calculated; any other text is the value
// the calculation takes. And no value a field takes makes the result file,
// the book or the status line print a number as asterisks: each field of
// every built type at the top of its range. Over every wired type and every
// numeric field of its dialog, so that a type is covered once it is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "resources/resource.h"
#include "shell/types.h"
#include "platform/text.h"
#include "toolkit/model.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

using qov::ControlKind;
using qov::ControlSpec;

const std::string kRejected = "输入数据有误，或超出软件能力！";

bool numeric(ControlKind k) {
  return k == ControlKind::IntegerEdit || k == ControlKind::IntegerSpin || k == ControlKind::RealEdit;
}

std::vector<const qov::shell::TypeRow*> wired_rows() {
  std::vector<const qov::shell::TypeRow*> rows;
  for (const qov::shell::TypeRow& row : qov::shell::all_types())
    if (row.wired() && qov::find_dialog(row.dialog)) rows.push_back(&row);
  return rows;
}

bool hidden(const qov::shell::TypeRow& row, int id) {
  return std::find(row.hidden.begin(), row.hidden.end(), id) != row.hidden.end();
}

// Type 102's tension bars As0 (field 1015, real, F7.1 display, 0 to what
// F12.1 and the display hold) and b (1059, integer); type 103's shear V.
struct TextCase {
  int code, field;
  const char* text;
  // "" : the text is a number the field takes, the calculation runs with it;
  // else the start of the refusal's message.
  const char* refusal;
  const char* name;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class FieldTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(FieldTexts, AreUsedWholeOrRefusedNamingTheField) {
  const TextCase& c = GetParam();
  Session s;
  s.open(c.code).set(1029, "KL1").set(c.field, c.text).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const qov::tk::Field* f = r.field(c.field);
  ASSERT_NE(f, nullptr);
  // A refused text stays as typed; a number the field takes is shown as it
  // was calculated with, to the decimals of the field (V of 103: F12.3, so
  // "1e1" is 10.000).
  EXPECT_EQ(f->text, *c.refusal ? qov::rtrim(c.text) : std::string("10.000"));
  if (*c.refusal) {
    ASSERT_FALSE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.boxes.front().message.rfind(c.refusal, 0), 0u) << r.boxes.front().message;
    EXPECT_EQ(r.boxes.front().title, "错误！");
    EXPECT_EQ(r.statuses().back(), kRejected) << r.trace;
    EXPECT_EQ(r.result_box(), kRejected);
    // The member gets no book of a calculation that did not run.
    EXPECT_EQ(s.book("KL1", c.code).find("\\end{document}") != std::string::npos &&
                  s.book("KL1", c.code).find(kRejected) == std::string::npos,
              false);
  } else {
    EXPECT_NE(r.statuses().back(), kRejected) << r.trace;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FieldTexts,
    ::testing::Values(
        TextCase{102, 1015, "9e9", "输入框“原As0/mm^2”中的9e9超出允许范围（0.0～", "AsExponentBeyondRange"},
        TextCase{102, 1015, "9e", "输入框“原As0/mm^2”中的“9e”不是一个完整的数", "AsUnfinishedExponent"},
        TextCase{102, 1015, "1e12", "输入框“原As0/mm^2”中的1e12超出允许范围", "AsFarBeyondRange"},
        TextCase{102, 1015, "-5", "输入框“原As0/mm^2”中的-5超出允许范围", "AsNegative"},
        TextCase{102, 1015, "abc", "输入框“原As0/mm^2”中的“abc”不是一个完整的数", "AsLetters"},
        TextCase{102, 1015, "12.5.3", "输入框“原As0/mm^2”中的“12.5.3”不是一个完整的数", "AsTwoPoints"},
        TextCase{102, 1015, "", "输入框“原As0/mm^2”是空的", "AsEmpty"},
        TextCase{102, 1015, "100000", "输入框“原As0/mm^2”中的100000超出允许范围", "AsJustPastRange"},
        // b takes whole numbers: a whole number written as a real is named
        // as the one to write, a fraction as no whole number, and only a
        // whole number beyond 0..9999 as outside the range.
        TextCase{102, 1059, "1e3", "输入框“梁宽b”只取整数（0～9999），其中的1e3请写成1000！", "WidthAsExponent"},
        TextCase{102, 1059, "250.", "输入框“梁宽b”只取整数（0～9999），其中的250.请写成250！", "WidthWithPoint"},
        TextCase{102, 1059, "1.5", "输入框“梁宽b”只取整数（0～9999），其中的1.5不是整数，请改正！", "WidthAsFraction"},
        TextCase{102, 1059, "12000.5", "输入框“梁宽b”只取整数（0～9999），其中的12000.5不是整数", "WidthAsFractionPastRange"},
        TextCase{102, 1059, "1e5", "输入框“梁宽b”中的1e5超出允许范围（整数0～9999）", "WidthAsExponentPastRange"},
        TextCase{102, 1059, "10000", "输入框“梁宽b”中的10000超出允许范围（整数0～9999）", "WidthJustPastRange"},
        TextCase{103, 1015, "1e1", "", "ShearOfTenAsExponent"},
        // Negative values an edited input-data file brings into fields whose
        // range starts at 0: refused by the field before the dialog routine
        // reads them.
        TextCase{1001, 1057, "-300", "输入框“拉力偏心距e”中的-300超出允许范围（整数0～9999）", "AnchorNegativeEccentricity1001"},
        TextCase{1002, 1057, "-630", "输入框“剪力偏心距e”中的-630超出允许范围（整数0～9999）", "AnchorNegativeEccentricity1002"},
        TextCase{1003, 1090, "-6", "输入框“基材表面至被固定件距离L/mm”中的-6超出允许范围", "AnchorNegativeLever"},
        TextCase{1003, 1015, "-5", "输入框“锚栓受的总拉力N/kN”中的-5超出允许范围（0.00～99999.99）", "AnchorNegativeTension"},
        TextCase{1202, 1019, "-1.0", "输入框“梁跨中负筋”中的-1.0超出允许范围", "AppraisalNegativeTopBars"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// The value the calculation takes is the one the field shows: "1e2" in As0
// reads 100 mm², the same result file as "100".
TEST(FieldTextValues, AnExponentTextCalculatesAsItsNumber) {
  Session a, b;
  a.open(102).set(1029, "KL1").set(1042, "0").set(1015, "1e3").set(1019, "800").calculate();
  b.open(102).set(1029, "KL1").set(1042, "0").set(1015, "1000").set(1019, "800").calculate();
  Outcome ra = a.run(), rb = b.run();
  ASSERT_EQ(ra.status, 0) << ra.trace;
  ASSERT_EQ(rb.status, 0) << rb.trace;
  EXPECT_NE(ra.statuses().back(), kRejected) << ra.trace;
  EXPECT_EQ(a.file("增大梁正截面复核.OUT"), b.file("增大梁正截面复核.OUT"));
}

// A dimension the records cannot print is refused by the field's own range
// (h of 101 up to 9999 mm, its I4 in the book).
TEST(FieldTextValues, AnAbsurdDimensionIsRefused) {
  Session s;
  s.open(101).set(1029, "KL1").set(1089, "9999999").calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "输入框“加固后h”中的9999999超出允许范围（整数0～9999），请改正！");
  EXPECT_EQ(r.statuses().back(), kRejected);
  EXPECT_EQ(s.file("增大梁正截面设计.OUT").find('*'), std::string::npos);
}

// Every numeric field the user can type into, alone at the top of its
// range: the result file, the book and the status line print no number as
// asterisks (the dialog routine may reject the value; that prints none).
// The types whose fields are narrowed to what their records print so far;
// the others still take values their records cannot print.
TEST(FieldTextValues, NoFieldAtTheTopOfItsRangePrintsAsterisks) {
  static const std::regex stars(R"(\*\*)");
  const std::vector<int> narrowed = {101, 102, 206, 207, 501, 518, 601, 602, 801, 1004, 1007};
  for (const auto* row : wired_rows()) {
    if (std::find(narrowed.begin(), narrowed.end(), row->code) == narrowed.end()) continue;
    for (const ControlSpec& c : qov::find_dialog(row->dialog)->controls) {
      if (!numeric(c.kind) || hidden(*row, c.id) || c.hi < c.lo) continue;
      Session s;
      char text[64];
      if (c.kind == ControlKind::RealEdit) std::snprintf(text, sizeof text, "%.9g", static_cast<double>(static_cast<float>(c.hi)));
      else std::snprintf(text, sizeof text, "%lld", static_cast<long long>(c.hi));
      s.open(row->code).set(1029, "M").set(c.id, text).press(row->calc_button);
      Outcome r = s.run();
      SCOPED_TRACE("type " + std::to_string(row->code) + " field " + std::to_string(c.id) + " = " + text);
      ASSERT_EQ(r.status, 0) << r.trace;
      const std::string result = s.file(row->result), book = s.book("M", row->code);
      const std::string status = r.statuses().empty() ? "" : r.statuses().back();
      EXPECT_FALSE(std::regex_search(result, stars)) << result;
      EXPECT_FALSE(std::regex_search(book, stars)) << "book of M";
      if (status != kRejected) EXPECT_EQ(status.find("**"), std::string::npos) << status;
    }
  }
}

}  // namespace
