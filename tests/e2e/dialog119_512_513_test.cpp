// Dialog 119 as codes 512 and 513 load it (fibre sheet on the tension face of
// a large-eccentricity tension member) through the headless front end: the
// accept checks (text, title, error count, whether the calculation runs) as
// one table, the title, labels and greying of each code, fill mode from a
// missing file and from the file the last calculation wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Box {
  const char* message;
  const char* title;
};

struct Case {
  const char* name;
  int code;
  const char* change;      // script lines after the defaults
  std::vector<Box> boxes;  // in order
  bool calculates;         // the calculation ran (error count 0)
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Dialog119Fibre : public ::testing::TestWithParam<Case> {};

const char* result_file(int code) { return code == 512 ? "粘纤维大偏拉设计.OUT" : "粘纤维大偏拉复核.OUT"; }

// The dialog opened with its defaults (they pass every check), the case's
// changes, then "计算".
TEST_P(Dialog119Fibre, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(c.code).set(1029, "Z1");
  s.script(c.change);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i].message);
    EXPECT_EQ(r.boxes[i].title, c.boxes[i].title);
  }
  EXPECT_EQ(s.file(result_file(c.code)).find("输入数据有误，或超出软件能力！") == std::string::npos, c.calculates)
      << r.trace;
  EXPECT_TRUE(s.has_file(c.code == 512 ? "qov512IN.TXT" : "qov513IN.TXT"));
}

Box error(const char* text) { return {text, "错误！"}; }

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog119Fibre,
    ::testing::Values(
        Case{"Defaults512", 512, "", {}, true},
        Case{"Defaults513", 513, "", {}, true},
        Case{"NoLength", 512, "set 1042 0", {error("柱高不能是 0 ！")}, false},
        Case{"NarrowAndLow", 513, "set 1086 49\nset 1089 49\nset 1057 20\nset 1015 30",
             {error("输入的 b 不能小于允许值 50 mm！"), error("输入的 h 不能小于允许值 50 mm！")}, false},
        Case{"CoversMeet", 512, "set 1057 200", {error("a或a'过大，截面有效高度h0不能小于等于0 ！")}, false},
        // The sheet's lever arm about the tension bars is a: a = 0 is refused.
        Case{"NoCover512", 512, "set 1057 0", {error("a=a'不能是0 ！")}, false},
        Case{"NoCover513", 513, "set 1057 0\nset 1015 300", {error("a=a'不能是0 ！")}, false},
        Case{"NoBars", 512, "set 1007 0", {error("纵向钢筋截面积As不能是0 ！")}, false},
        Case{"NoForce", 512, "set 1015 0.09", {error("轴力N或偏心距e0不能是0或小于0 ！")}, false},
        // 512: M from 0.01 up.
        // M is shown with two decimals (F9.2): 0.004 is calculated with as 0.00.
        Case{"MomentBelowLimit", 512, "set 1017 0.004", {error("柱端弯矩M不能是0或小于0 ！")}, false},
        Case{"MomentAtLimit", 512, "set 1017 0.01", {}, true},
        // 513: a given sheet area is refused at zero.
        Case{"NoSheet513", 513, "set 1017 0", {error("纤维材截面积Af不能是0或小于0 ！")}, false},
        // 513: h = 500, a = 40: e0 beyond h/2 - a = 210 only.
        Case{"EccentricityAtLimit", 513, "set 1089 500\nset 1015 210",
             {error("e0不大于h/2-a, 不是大偏心受拉情况，超出S511计算范围！")}, false},
        Case{"EccentricityAboveLimit", 513, "set 1089 500\nset 1015 210.01", {}, true},
        // Half of an odd height in whole millimetres: h = 401, h/2 - a = 160.
        Case{"OddHeight", 513, "set 1089 401\nset 1015 160", {error("e0不大于h/2-a, 不是大偏心受拉情况，超出S511计算范围！")},
             false},
        Case{"C14", 512, "choose 1035 2", {error("混凝土强度等级应不小于C15！")}, false},
        Case{"Hrb400OnC18", 513, "choose 1036 4", {error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, true},
        Case{"CarbonIIIImportant", 512, "choose 1051 3\ncheck 1060 1",
             {{"碳纤维高强III级(1800), 不能用于重要构件！", "错误!"}}, false},
        Case{"ClassAStatic", 513, "choose 1040 1", {error("A或B类建筑只能用于抗震设计！")}, false},
        Case{"ClassBSeismic", 512, "choose 1040 2\ncheck 1103 1", {}, true},
        Case{"ClassASeismicC65", 513, "choose 1040 1\ncheck 1103 1\nchoose 1035 21",
             {error("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// A fresh dialog (no input-data file): the defaults, the code's title and
// labels, the steel-plate list out of use, and both check boxes usable.
TEST(Dialog119FibreFill, DefaultsTitlesAndStates) {
  struct Want {
    int code;
    const char* title;
    const char* force_label;
    const char* moment_label;
  };
  for (const Want& w : {Want{512, "QOV-512大偏拉柱受拉边粘纤维加固设计", "拉力N/kN", "M/kN·m"},
                        Want{513, "QOV-513大偏拉柱受拉边粘纤维加固复核", "偏心距e0/mm", "纤维Af/mm^2"}}) {
    SCOPED_TRACE(w.code);
    Session s;
    s.open(w.code);
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.dialog, 119);
    EXPECT_EQ(r.dialogs.at(119).title, w.title);
    EXPECT_EQ(r.text(1186), w.force_label);
    EXPECT_EQ(r.text(1187), w.moment_label);
    EXPECT_EQ(r.text(1078), "");
    EXPECT_EQ(r.field(1037)->state, 3);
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
}

// What 513 stored comes back when it is opened again: its record holds Af
// in E0 and e0 in ZL; a seismic check stores the eccentricity entered (e0E),
// not the static one the calculation worked with.
TEST(Dialog119FibreFill, StoredValuesComeBack) {
  Session s;
  s.open(513).set(1029, "Z1").set(1086, 300).set(1089, 500).choose(1035, 14).choose(1036, 4);
  s.choose(1051, 2).check(1060, true).check(1103, true).set(1007, 1256.0).set(1019, 628.0);
  s.set(1015, 1000.0).set(1017, 500.0);
  s.calculate();
  Outcome first = s.run();
  ASSERT_TRUE(first.boxes.empty()) << first.trace;
  const std::string file = s.file("qov513IN.TXT");
  EXPECT_EQ(file.substr(0, file.find('\n')),
            "     40,    300,    500,     30,    400,      1,      2,      1,      3,   3000,"
            "     1256.00,      500.00,     1000.00,      628.00")
      << file;
  s.open(513);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1089)->text, "500");
  EXPECT_EQ(r.field(1060)->checked, 1);
  EXPECT_EQ(r.field(1103)->checked, 1);
  EXPECT_EQ(r.field(1051)->selected, 2);
  EXPECT_NE(r.field(1015)->text.find("1000.00"), std::string::npos) << r.field(1015)->text;
  EXPECT_NE(r.field(1017)->text.find("500.00"), std::string::npos) << r.field(1017)->text;
  EXPECT_EQ(r.field(1019)->text, "628.0");
}

}  // namespace
