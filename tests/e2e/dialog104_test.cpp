// Dialog 104 (codes 501 and 518) through the headless front end: the accept
// checks (text, title, whether the calculation runs) as one table, fill mode
// from a missing file and from the file the last calculation wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "shell/pool.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// A valid type-501 beam, then one change as a qov-script line or two.
const char* const kValid =
    "set 1029 L1\nset 1042 250\nset 1119 600\nset 1057 40\nset 1059 0\nset 1086 0\nset 1090 0\n"
    "choose 1035 14\nchoose 1036 4\nset 1007 1256\nset 1015 0\nset 1017 0\nset 1019 280\n"
    "choose 1037 1\nset 1089 1\nchoose 1052 1\nradio 1110\nradio 1112\nchoose 1040 3\n";

// The same for 518, whose dialog hides M0k, the layers, the thickness and the
// bar rows.
const char* const kValid518 =
    "set 1029 L1\nset 1042 250\nset 1119 600\nset 1057 40\nset 1059 0\nset 1086 0\nset 1090 0\n"
    "choose 1035 14\nchoose 1036 4\nset 1007 1256\nset 1015 0\nset 1019 280\n"
    "choose 1037 1\nradio 1110\nchoose 1040 3\n";

struct Case {
  int code;
  const char* change;   // script lines after the valid input
  const char* message;  // the one message box ("" none)
  const char* title;
  bool calculates;      // the calculation ran (error count 0)
};

class Dialog104Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog104Accept, MessageTitleAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(c.code);
  s.script(c.code == 501 ? kValid : kValid518);
  s.script(c.change);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  if (*c.message) {
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.boxes[0].message, c.message);
    EXPECT_EQ(r.boxes[0].title, c.title);
  } else {
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
  }
  const char* result = c.code == 501 ? "梁受弯FRPGB50367.oUT" : "PFRP梁正截面设计.OUT";
  // A calculation that ran has found the compression zone.
  EXPECT_EQ(s.file(result).find(" x=") != std::string::npos, c.calculates) << r.trace;
  // The input-data file is written whatever the count.
  EXPECT_TRUE(s.has_file(c.code == 501 ? "qovbmF51.TXT" : "qovbm518.TXT"));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog104Accept,
    ::testing::Values(
        Case{501, "", "", "", true},
        Case{501, "set 1007 0", "纵向受拉钢筋截面积As不能是0 ！", "错误！", false},
        Case{501, "set 1019 0", "输入的弯矩设计值或纤维复合材有效截面面积Afe应大于零！", "严重错误!", false},
        Case{501, "set 1042 40", "输入的 b 不能小于允许值 50 mm！", "错误！", false},
        Case{501, "set 1119 49", "输入的 h 不能小于允许值 50 mm！", "错误！", false},
        Case{501, "set 1086 250\nset 1090 100", "b'f应大于b或为0！", "错误！", false},
        Case{501, "set 1015 402", "A's＞0，a'不能等于0！", "错误！", false},
        Case{501, "set 1059 35", "A's=0.0，a'应填 0 ！", "错误！", false},
        Case{501, "set 1086 600", "b'f与h'f应同为0或同＞0！", "错误！", false},
        Case{501, "set 1086 600\nset 1090 600", "h’f不能大于h！", "错误！", false},
        Case{501, "set 1057 600", "a或a'过大，截面有效高度h0不能小于等于0 ！", "错误！", false},
        Case{501, "choose 1035 2\nchoose 1036 2", "混凝土强度等级应不小于C15！", "错误！", false},
        Case{501, "choose 1035 8", "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！", "错误！", true},
        Case{501, "choose 1040 2", "A或B类建筑只能用于抗震设计！", "错误！", false},
        Case{501, "check 1060 1\nchoose 1040 2\nchoose 1035 22", "A或B类建筑原混凝土立方抗压强度不得大于 C60 ！",
             "错误！", false},
        Case{501, "choose 1037 3", "碳纤维高强III级(1800), 不能用于重要构件！", "错误!", false},
        Case{501, "choose 1037 3\nradio 1111", "", "", true},
        Case{518, "", "", "", true},
        Case{518, "choose 1035 12\nchoose 1036 2", "混凝土强度等级应不小于C25！", "错误！", false},
        Case{518, "choose 1037 3", "", "", true}));

// A missing file gives the defaults; for 518 the concrete is C25, which its
// own check accepts (C18 would be refused on the first calculation).
TEST(Dialog104Fill, DefaultsOfEachType) {
  for (int code : {501, 518}) {
    SCOPED_TRACE(code);
    Session s;
    s.open(code);
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_NE(r.field(1042), nullptr);
    EXPECT_EQ(r.field(1042)->text, "250");
    EXPECT_EQ(r.field(1119)->text, "600");
    EXPECT_EQ(r.field(1057)->text, "40");
    EXPECT_EQ(r.field(1059)->text, "40");
    EXPECT_EQ(r.field(1035)->selected, code == 501 ? 6 : 13);
    EXPECT_EQ(r.field(1036)->selected, 2);
    EXPECT_EQ(r.field(1040)->selected, 3);
    EXPECT_EQ(r.field(1110)->checked, 1);
    EXPECT_EQ(r.field(1115)->checked, 1);
    // The defaults with a moment (and bars, a' 0 as A's is 0) calculate.
    s.open(code).set(1007, 1256.0).set(1019, 280.0).set(1059, 0);
    s.calculate();
    Outcome c = s.run();
    EXPECT_TRUE(c.boxes.empty()) << c.trace;
  }
}

// What a calculation stored comes back in the fields; 518 stores one layer
// of 0.111 whatever the pool held.
TEST(Dialog104Fill, StoredValuesComeBack) {
  Session s;
  s.open(501).script(kValid).set(1089, 3).choose(1052, 2).set(1017, 55.5).script("radio 1115");
  s.calculate();
  s.run();
  s.open(501);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.field(1089)->text, "3");
  EXPECT_EQ(r.field(1052)->selected, 2);
  EXPECT_EQ(r.field(1115)->checked, 1);
  EXPECT_EQ(r.field(1035)->selected, 14);
  EXPECT_EQ(r.field(1019)->text.find("280.00") != std::string::npos, true) << r.field(1019)->text;

  s.open(518).script(kValid518).calculate();
  s.run();
  const std::string file = s.file("qovbm518.TXT");
  ASSERT_FALSE(file.empty());
  // NF and TF: the 14th value and the last one of the record.
  const std::string record = file.substr(0, file.find('\n'));
  EXPECT_NE(record.find("     1,"), std::string::npos) << record;
  EXPECT_EQ(record.substr(record.size() - 7), "  0.111") << record;
}

// A malformed file is reported and the defaults are used.
TEST(Dialog104Fill, MalformedFile) {
  Session s;
  s.put_file("qovbmF51.TXT", "   250,   600,  abc\n");
  s.open(501);
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1042)->text, "250");
}

}  // namespace
