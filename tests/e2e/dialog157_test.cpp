// Dialog 157 (code 521) through the headless front end: the accept checks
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

// A valid 400 x 400 rectangle: rc 40, l0 3600, C30, CFS3000 of 0.334 mm,
// strips 100 at 100 (out of use), N 2500.
const char* const kValid =
    "set 1029 Z1\nset 1042 400\nset 1057 400\nset 1089 40\nchoose 1035 14\nset 1119 3600\n"
    "choose 1037 2\nchoose 1039 1\nset 1007 0.334\nset 1015 2500\n";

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

class Dialog157Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog157Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(521).script(kValid).script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i].message);
    EXPECT_EQ(r.boxes[i].title, c.boxes[i].title);
  }
  const std::string result = s.file("粘纤维降柱轴压比.OUT");
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
  // The file is written whether or not the input passed.
  EXPECT_TRUE(s.has_file("qov-0521.TXT"));
}

const Box kB{"矩形输入的 b 不能小于允许值 300 mm！", "错误！"};
const Box kH{"输入的 h 不能小于允许值 300 mm！", "错误！"};
const Box kCorner{"倒角半径应≥20mm和≥截面边长/10 ！", "错误！"};

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog157Accept,
    ::testing::Values(
        Case{"Valid", "", {}, true},
        // A circle skips the proportion, side and corner checks.
        Case{"CircleOf300", "set 1042 0\nset 1057 300\nset 1089 0", {}, true},
        Case{"CircleBelow300", "set 1042 0\nset 1057 299", {kH}, false},
        Case{"Rectangle300By450", "set 1042 300\nset 1057 450\nset 1089 45", {}, true},
        Case{"Rectangle300By451", "set 1042 300\nset 1057 451\nset 1089 46", {{"h不能大于1.5b ！", "错误！"}}, false},
        Case{"Rectangle451By300", "set 1042 451\nset 1057 300\nset 1089 46", {{"b不能大于1.5h ！", "错误！"}}, false},
        Case{"Rectangle650By500", "set 1042 650\nset 1057 500\nset 1089 65", {{"矩形边长不能大于600mm ！", "错误！"}},
             false},
        // Two errors count 2; a third of another kind sets the count back to 1.
        Case{"NarrowAndLow", "set 1042 200\nset 1057 200", {kB, kH}, false},
        Case{"NarrowLowAndAramid", "set 1042 200\nset 1057 200\nchoose 1037 7",
             {kB, kH, {"芳纶布、玄武岩纤维布不适用此法！", "错误！"}}, false},
        Case{"Basalt", "choose 1037 8", {{"芳纶布、玄武岩纤维布不适用此法！", "错误！"}}, false},
        Case{"Glass", "choose 1037 6", {}, true},
        Case{"Radius30On400", "set 1089 30", {kCorner}, false},
        // tf is shown with three decimals (F5.3): 0.0004 is calculated with as 0.000.
        Case{"ThinSheet", "set 1007 0.0004", {{"纤维布厚度不能是0 mm ！", "错误！"}}, false},
        Case{"Outdoors", "choose 1039 2", {}, true}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The defaults of a missing file: a circular column of 500 under 2000 kN that
// passes the checks and calculates.
TEST(Dialog157Fill, Defaults) {
  Session s;
  Outcome r = s.open(521).run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.field(1042)->text, "0");
  EXPECT_EQ(r.field(1057)->text, "500");
  EXPECT_EQ(r.field(1089)->text, "30");
  EXPECT_EQ(r.field(1119)->text, "5000");
  EXPECT_EQ(r.field(1086)->text, "100");
  EXPECT_EQ(r.field(1035)->selected, 6);  // C18
  EXPECT_EQ(r.field(1036)->selected, 2);  // 300
  EXPECT_EQ(r.field(1037)->selected, 1);  // CFS2500
  EXPECT_EQ(r.field(1039)->selected, 1);  // 室内
  EXPECT_EQ(r.field(1040)->selected, 1);
  s.open(521).set(1029, "D1").calculate();
  r = s.run();
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file("粘纤维降柱轴压比.OUT");
  EXPECT_EQ(result.find("输入数据有误"), std::string::npos) << result;
  EXPECT_NE(result.find(" 轴压比：加固前n0="), std::string::npos) << result;
}

// What a calculation stored comes back, with the header and the names line.
TEST(Dialog157Fill, StoredValuesComeBack) {
  Session s;
  s.open(521).script(kValid).choose(1039, 2).calculate();
  s.run();
  EXPECT_EQ(s.file("qov-0521.TXT"),
            "   400,   400,    30,   300,     2,     1,   100,   100,     2,    40,  3600, 0.334,  2500.00\n"
            " 这是qovxwzyb屏幕交互输入形成的输入数据文件\n"
            " IB,IH,ICS,ISS,JHJ,JJG,JSF,JWF,JXW,IRS,LO,TF,ZL\n");
  Outcome r = s.open(521).run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1039)->selected, 2);
  EXPECT_EQ(r.field(1037)->selected, 2);
  EXPECT_EQ(r.field(1035)->selected, 14);
  EXPECT_EQ(r.field(1089)->text, "40");
  EXPECT_EQ(r.field(1007)->text, "0.334");
  EXPECT_EQ(r.field(1015)->text, "2500.00");
}

TEST(Dialog157Fill, MalformedFile) {
  Session s;
  s.put_file("qov-0521.TXT", "   400,   400,  abc\n");
  Outcome r = s.open(521).run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1057)->text, "500");
}

}  // namespace
