// Dialog 160 (code 515) through the headless front end: the accept checks
// (text, title, error count, whether the calculation runs) as one table, and
// fill mode from a missing file, from the file the last calculation wrote and
// from a malformed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// A valid 400 x 500 column: a 40, lc 3000, C30, HRB400, As 1000, rc 50 with
// arc faces, CFS2500 of 0.334 mm indoors, N 3000.
const char* const kValid =
    "set 1029 Z1\nset 1042 400\nset 1057 500\nset 1059 40\nset 1086 3000\nchoose 1035 14\n"
    "choose 1036 4\nset 1017 1000\nset 1089 50\nchoose 1040 2\nchoose 1037 1\nset 1019 0.334\n"
    "choose 1039 1\nset 1007 3000\n";

struct Box {
  const char* message;
  const char* title;
};
struct Case {
  const char* name;
  const char* change;
  std::vector<Box> boxes;
  bool calculates;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Dialog160Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog160Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(515).script(kValid).script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i].message);
    EXPECT_EQ(r.boxes[i].title, c.boxes[i].title);
  }
  const std::string result = s.file("纤维加固小偏压柱.OUT");
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
  // The file is written whether or not the input passed.
  EXPECT_TRUE(s.has_file("qov-0515.TXT"));
}

const Box kB{"矩形输入的 b 不能小于允许值 300 mm！", "错误！"};
const Box kH{"输入的 h 不能小于允许值 300 mm！", "错误！"};
const Box kA{"矩形输入的 a 不能小于允许值 10 mm！", "错误！"};
const Box kCorner{"倒角半径应≥20mm和≥截面边长/10 ！", "错误！"};
const Box kFibre{"芳纶布、玄武岩纤维布不适用此法！", "错误！"};

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog160Accept,
    ::testing::Values(
        Case{"Valid", "", {}, true},
        // A width of 0 has no section to calculate with: refused like any width below 300.
        Case{"WidthZero", "set 1042 0", {kB}, false},
        Case{"Width299", "set 1042 299\nset 1057 400", {kB}, false},
        Case{"Height299", "set 1057 299\nset 1042 300", {kH}, false},
        Case{"A10", "set 1059 10", {}, true},
        Case{"A9", "set 1059 9", {kA}, false},
        // h0 - a' = h - 2a must stay positive.
        Case{"AHalfOfH", "set 1059 250", {{"纵筋中心至截面近边距离 a 应小于 h/2 ！", "错误！"}}, false},
        // Two errors count 2; a third of another kind sets the count back to 1.
        Case{"LowAndThin", "set 1057 299\nset 1059 9\nset 1042 300", {kH, kA}, false},
        Case{"Sides400By600", "set 1057 600\nset 1089 60", {}, true},
        Case{"Sides400By601", "set 1057 601\nset 1089 61",
             {{"h不能大于1.5b ！", "错误！"}, {"矩形边长不能大于600mm ！", "错误！"}}, false},
        Case{"Sides600By400", "set 1042 600\nset 1057 400\nset 1089 60", {}, true},
        Case{"Sides601By401", "set 1042 601\nset 1057 401\nset 1089 61", {{"矩形边长不能大于600mm ！", "错误！"}}, false},
        Case{"Sides601By400", "set 1042 601\nset 1057 400\nset 1089 61",
             {{"b不能大于1.5h ！", "错误！"}, {"矩形边长不能大于600mm ！", "错误！"}}, false},
        // h = 509 needs rc >= 50 (509/10 rounded down).
        Case{"Radius50On509", "set 1057 509", {}, true},
        Case{"Radius49On500", "set 1089 49", {kCorner}, false},
        Case{"Radius19", "set 1042 300\nset 1057 300\nset 1089 19", {kCorner}, false},
        Case{"Aramid", "choose 1037 7", {kFibre}, false},
        Case{"Basalt", "choose 1037 8", {kFibre}, false},
        Case{"GlassGFS2500", "choose 1037 6", {}, true},
        // tf is shown with three decimals (F5.3): 0.0004 is calculated with as 0.000.
        Case{"ThinSheet", "set 1019 0.0004", {{"纤维布厚度不能是0 mm ！", "错误！"}}, false},
        Case{"SheetOf0.001", "set 1019 0.001", {}, true},
        Case{"NoForceNoBars", "set 1007 0\nset 1017 0", {}, true}),
    [](const ::testing::TestParamInfo<Case>& i) {
      std::string n = i.param.name;
      for (char& ch : n)
        if (ch == '.') ch = '_';
      return n;
    });

// The defaults of a missing file: input that passes the checks and runs to
// the verdict.
TEST(Dialog160Fill, Defaults) {
  Session s;
  Outcome r = s.open(515).run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.field(1042)->text, "400");
  EXPECT_EQ(r.field(1057)->text, "500");
  EXPECT_EQ(r.field(1059)->text, "40");
  EXPECT_EQ(r.field(1086)->text, "2400");
  EXPECT_EQ(r.field(1089)->text, "50");
  EXPECT_EQ(r.field(1035)->selected, 10);  // C22
  EXPECT_EQ(r.field(1036)->selected, 2);   // 300
  EXPECT_EQ(r.field(1037)->selected, 1);   // CFS2500
  EXPECT_EQ(r.field(1039)->selected, 1);   // 室内
  EXPECT_EQ(r.field(1040)->selected, 2);   // 圆弧化
  EXPECT_EQ(r.field(1060)->checked, 0);
  s.open(515).set(1029, "D1").calculate();
  r = s.run();
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file("纤维加固小偏压柱.OUT");
  EXPECT_EQ(result.find("输入数据有误"), std::string::npos) << result;
  EXPECT_NE(result.find(" 柱加固前Mu0="), std::string::npos) << result;
}

// What a calculation stored comes back, with the header and the names line.
TEST(Dialog160Fill, StoredValuesComeBack) {
  Session s;
  s.open(515).script(kValid).choose(1039, 2).choose(1040, 1).check(1060, true).calculate();
  s.run();
  EXPECT_EQ(s.file("qov-0515.TXT"),
            "   400,   500,    40,    30,   400,     2,     1,     1,    50,     1,  3000,   1000.0, 0.334,  3000.00\n"
            " 这是qovxpyr屏幕交互输入形成的输入数据文件\n"
            " IB,IH,IA,ICS,ISS,JHJ,JFF,JXW,IRS,KDZ,LO,AS,TF,ZL\n");
  Outcome r = s.open(515).run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1039)->selected, 2);
  EXPECT_EQ(r.field(1040)->selected, 1);
  EXPECT_EQ(r.field(1036)->selected, 4);
  EXPECT_EQ(r.field(1035)->selected, 14);
  EXPECT_EQ(r.field(1060)->checked, 1);
  EXPECT_EQ(r.field(1019)->text, "0.334");
  EXPECT_EQ(r.field(1017)->text, "1000.0");
  EXPECT_EQ(r.field(1007)->text, "3000.00");
  EXPECT_EQ(r.field(1086)->text, "3000");
}

TEST(Dialog160Fill, MalformedFile) {
  Session s;
  s.put_file("qov-0515.TXT", "   400,   500,  abc\n");
  Outcome r = s.open(515).run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1057)->text, "500");
  EXPECT_EQ(r.field(1086)->text, "2400");
}

}  // namespace
