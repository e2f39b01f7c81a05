// Dialog 117 (code 510) through the headless front end: the accept checks
// (text, title, error count, whether the calculation runs) as one table,
// fill mode from a missing file, from the file the last calculation wrote
// and from a malformed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const kResult = "粘纤维大偏压设计.OUT";

struct Box {
  const char* message;
  const char* title;
};

struct Case {
  const char* name;
  const char* change;      // script lines after the defaults
  std::vector<Box> boxes;  // in order
  bool calculates;         // the calculation ran (error count 0)
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Dialog117Accept : public ::testing::TestWithParam<Case> {};

// The dialog opened with its defaults (they pass every check), the case's
// changes, then "计算".
TEST_P(Dialog117Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(510).set(1029, "Z1");
  s.script(c.change);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i].message);
    EXPECT_EQ(r.boxes[i].title, c.boxes[i].title);
  }
  EXPECT_EQ(s.file(kResult).find("输入数据有误，或超出软件能力！") == std::string::npos, c.calculates) << r.trace;
  EXPECT_TRUE(s.has_file("qov510IN.TXT"));
}

Box error(const char* text) { return {text, "错误！"}; }

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog117Accept,
    ::testing::Values(
        Case{"Defaults", "", {}, true},
        Case{"NoLength", "set 1042 0", {error("柱高不能是 0 ！")}, false},
        // b and h below 50 count one each.
        Case{"NarrowAndLow", "set 1086 49\nset 1089 49\nset 1057 20",
             {error("输入的 b 不能小于允许值 50 mm！"), error("输入的 h 不能小于允许值 50 mm！")}, false},
        Case{"CoversMeet", "set 1057 200", {error("a或a'过大，截面有效高度h0不能小于等于0 ！")}, false},
        Case{"NoBars", "set 1007 0", {error("纵向钢筋截面积As不能是0 ！")}, false},
        Case{"NoForce", "set 1015 0", {error("轴力N或偏心距e0不能是0或小于0 ！")}, false},
        Case{"NoMoment", "set 1017 0.09\nset 1019 0", {error("柱端弯矩M2不能是0或小于0 ！")}, false},
        // |Mn| = Mm passes, above it does not.
        Case{"MnIsMinusMm", "set 1019 -150", {}, true},
        Case{"MnAboveMm", "set 1019 150.01", {error("|Mn|不能大于Mm ！")}, false},
        Case{"C14", "choose 1035 2", {error("混凝土强度等级应不小于C15！")}, false},
        Case{"C15", "choose 1035 3", {}, true},
        // Advice only: the calculation runs.
        Case{"Hrb400OnC18", "choose 1036 4", {error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, true},
        Case{"CarbonIIIImportant", "choose 1051 3\ncheck 1060 1",
             {{"碳纤维高强III级(1800), 不能用于重要构件！", "错误!"}}, false},
        Case{"CarbonIIIOrdinary", "choose 1051 3", {}, true},
        Case{"ClassAStatic", "choose 1040 1", {error("A或B类建筑只能用于抗震设计！")}, false},
        Case{"ClassASeismicC60", "choose 1040 1\ncheck 1103 1\nchoose 1035 20", {}, true},
        Case{"ClassASeismicC65", "choose 1040 1\ncheck 1103 1\nchoose 1035 21",
             {error("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Dialog117Fill, DefaultsLeaveTheCheckBoxesUsable) {
  Session s;
  s.open(510);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1086)->text, "250");
  EXPECT_EQ(r.field(1089)->text, "400");
  EXPECT_EQ(r.field(1042)->text, "3000");
  EXPECT_EQ(r.field(1057)->text, "40");
  EXPECT_EQ(r.field(1035)->selected, 6);  // C18
  EXPECT_EQ(r.field(1036)->selected, 2);  // 300
  EXPECT_EQ(r.field(1040)->selected, 3);  // C类建筑
  EXPECT_EQ(r.field(1051)->selected, 1);
  EXPECT_EQ(r.field(1060)->checked, 0);
  EXPECT_EQ(r.field(1103)->checked, 0);
  EXPECT_NE(r.field(1060)->state, 0);
  EXPECT_NE(r.field(1103)->state, 0);
}

TEST(Dialog117Fill, StoredValuesComeBack) {
  Session s;
  s.open(510).set(1029, "Z1").set(1086, 300).set(1089, 500).choose(1035, 14).choose(1036, 4);
  s.choose(1051, 2).check(1060, true).set(1015, 400.0).set(1017, 320.0).set(1019, -250.5);
  s.calculate();
  Outcome first = s.run();
  ASSERT_TRUE(first.boxes.empty()) << first.trace;
  const std::string file = s.file("qov510IN.TXT");
  EXPECT_EQ(file.substr(0, file.find('\n')),
            "     40,    300,    500,     30,    400,      1,      2,      0,      3,   3000,"
            "      804.00,      320.00,      400.00,     -250.50")
      << file;
  s.open(510);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1086)->text, "300");
  EXPECT_EQ(r.field(1060)->checked, 1);
  EXPECT_EQ(r.field(1051)->selected, 2);
  EXPECT_EQ(r.field(1035)->selected, 14);
  EXPECT_NE(r.field(1019)->text.find("-250.50"), std::string::npos) << r.field(1019)->text;
}

TEST(Dialog117Fill, MalformedFile) {
  Session s;
  s.put_file("qov510IN.TXT", "     40,    300,  abc\n");
  s.open(510);
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1086)->text, "250");
}

}  // namespace

namespace {

// Code 511 on the same dialog: e0 in 1015, Af in 1017, Mn/Mm in 1019.
struct Check511 {
  const char* name;
  const char* change;
  std::vector<Box> boxes;
};

TEST(Dialog117Accept511, MessagesTitlesAndCount) {
  const Check511 cases[] = {
      {"Defaults", "", {}},
      {"NoEccentricity", "set 1015 0.09", {error("轴力N或偏心距e0不能是0或小于0 ！")}},
      {"NoSheet", "set 1017 0.09", {error("纤维材截面积Af不能是0或小于0 ！")}},
      {"RatioMinusOne", "set 1019 -1", {}},
      {"RatioOne", "set 1019 1", {}},
      {"RatioAboveOne", "set 1019 1.01", {error("|Mn/Mm|不能大于1.0 ！")}},
  };
  for (const Check511& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    s.open(511).set(1029, "Z1");
    s.script(c.change);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      EXPECT_EQ(r.boxes[i].message, c.boxes[i].message);
      EXPECT_EQ(r.boxes[i].title, c.boxes[i].title);
    }
    EXPECT_EQ(s.file("粘纤维大偏压复核.OUT").find("输入数据有误，或超出软件能力！") == std::string::npos,
              c.boxes.empty())
        << r.trace;
    EXPECT_TRUE(s.has_file("qov511IN.TXT"));
  }
}

}  // namespace
