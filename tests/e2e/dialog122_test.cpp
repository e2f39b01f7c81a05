// Dialog 122 (code 507) through the headless front end: the accept checks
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

// A valid circular column: D 400, l0 4000, C30, HRB400, A's0 2000, three
// layers of 0.167 mm.
const char* const kValid =
    "set 1029 Z1\nset 1086 0\nset 1089 400\nset 1059 4000\nchoose 1035 14\nchoose 1036 4\n"
    "set 1007 2000\nset 1057 3\nset 1015 0.167\n";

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

class Dialog122Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog122Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(507).script(kValid).script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i].message);
    EXPECT_EQ(r.boxes[i].title, c.boxes[i].title);
  }
  const std::string result = s.file("粘纤维轴压柱复核.OUT");
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
  // The file is written whether or not the input passed.
  EXPECT_TRUE(s.has_file("QOVC507.TXT"));
}

const Box kB{"矩形输入的 b 不能小于允许值 50 mm！", "错误！"};
const Box kH{"输入的 h 不能小于允许值 50 mm！", "错误！"};
const Box kC15{"混凝土强度等级应不小于C15！", "错误！"};

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog122Accept,
    ::testing::Values(
        Case{"Valid", "", {}, true},
        // A circle of D = 50 holds 0.7854 x 50^2 = 1963.5 mm2: the bars of
        // 2000 mm2 are refused, 1900 mm2 taken.
        Case{"CircleOf50", "set 1089 50\nset 1007 1900", {}, true},
        Case{"CircleOf50FilledByItsBars", "set 1089 50", {{"纵向受压钢筋截面积A's0应小于截面积πD^2/4！", "错误！"}}, false},
        Case{"NarrowRectangle", "set 1086 30", {kB}, false},
        Case{"LowCircle", "set 1089 30", {kH}, false},
        Case{"NarrowAndLow", "set 1086 30\nset 1089 30", {kB, kH}, false},
        // The concrete check sets the count back to 1.
        Case{"NarrowLowAndC13", "set 1086 30\nset 1089 30\nchoose 1035 1",
             {kB, kH, kC15, {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！", "错误！"}}, false},
        Case{"Hrb400OnC20", "choose 1035 8",
             {{"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！", "错误！"}}, true},
        Case{"TwoLayers", "set 1057 2",
             {{"2022年及以后工程，纤维层数不能少于3层(GB55021-2021第6.5.12条) ！", "错误！"}}, true}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Dialog122Fill, Defaults) {
  Session s;
  Outcome r = s.open(507).run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.field(1086)->text, "0");
  EXPECT_EQ(r.field(1089)->text, "400");
  EXPECT_EQ(r.field(1042)->text, "20");
  EXPECT_EQ(r.field(1057)->text, "3");
  EXPECT_EQ(r.field(1059)->text, "3000");
  EXPECT_EQ(r.field(1035)->selected, 6);  // C18
  EXPECT_EQ(r.field(1036)->selected, 2);  // 300
  EXPECT_EQ(r.field(1037)->selected, 2);  // 230000
  EXPECT_EQ(r.field(1039)->selected, 1);  // 一般
  // The defaults calculate as they stand once the bars and the sheet are given.
  s.open(507).set(1007, "1000").set(1015, "0.167").calculate();
  r = s.run();
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file("粘纤维轴压柱复核.OUT").find("输入数据有误"), std::string::npos);
}

// What a calculation stored comes back: the importance as 2, the modulus
// item (item 7 gives the 110000 it shows), the bar area and the thickness.
TEST(Dialog122Fill, StoredValuesComeBack) {
  Session s;
  s.open(507).script(kValid).choose(1039, 2).choose(1037, 7).set(1042, 35).calculate();
  s.run();
  std::string file = s.file("QOVC507.TXT");
  EXPECT_EQ(file,
            "      0,    400,     35,     30,    400, 110000,   4000,      3,      2, 2000.0,  0.16700\n"
            " 这是qovc505屏幕交互输入形成的输入数据文件\n");
  Outcome r = s.open(507).run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1039)->selected, 2);
  EXPECT_EQ(r.field(1037)->selected, 7);
  EXPECT_EQ(r.field(1035)->selected, 14);
  EXPECT_EQ(r.field(1036)->selected, 4);
  EXPECT_EQ(r.field(1042)->text, "35");
  EXPECT_EQ(r.field(1007)->text, "2000.0");
  EXPECT_EQ(r.field(1015)->text, "0.167");
}

TEST(Dialog122Fill, MalformedFile) {
  Session s;
  s.put_file("QOVC507.TXT", "      0,    400,  abc\n");
  Outcome r = s.open(507).run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1089)->text, "400");
}

}  // namespace
