// Dialog 158 (code 514) through the headless front end: the accept checks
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

// A valid column: D 500, a 40, lc 4000, C30, HRB400, N 3000, Mm 200,
// As 3000, CFS2500 of 0.334 mm indoors.
const char* const kValid =
    "set 1029 Y1\nset 1042 500\nset 1057 40\nset 1059 4000\nchoose 1035 14\nchoose 1036 4\n"
    "set 1015 3000\nset 1019 200\nset 1017 3000\nchoose 1037 1\nset 1007 0.334\nchoose 1039 1\n";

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

class Dialog158Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog158Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(514).script(kValid).script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i].message);
    EXPECT_EQ(r.boxes[i].title, c.boxes[i].title);
  }
  const std::string result = s.file("纤维加固偏压圆柱.OUT");
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
}

const Box kD{"输入的 D 不能小于允许值 300 mm！", "错误！"};
const Box kA{"输入的 a 不能小于允许值 10 mm！", "错误！"};
const Box kN{"输入的 N 不能≤ 0 kN！", "错误！"};
const Box kAs{"输入的 As 不能≤ 0 ！", "错误！"};
const Box kFibre{"芳纶布、玄武岩纤维布不适用此法！", "错误！"};

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog158Accept,
    ::testing::Values(
        Case{"Valid", "", {}, true},
        Case{"D300A10", "set 1042 300\nset 1057 10", {}, true},
        Case{"D299", "set 1042 299", {kD}, false},
        Case{"A9", "set 1057 9", {kA}, false},
        Case{"C14", "choose 1035 2", {{"混凝土强度等级应不小于C15！", "错误！"}}, false},
        Case{"C15", "choose 1035 3", {}, true},
        Case{"Aramid", "choose 1037 7", {kFibre}, false},
        Case{"Basalt", "choose 1037 8", {kFibre}, false},
        // tf is shown with three decimals (F5.3): 0.0004 is calculated with as 0.000.
        Case{"ThinSheet", "set 1007 0.0004", {{"纤维布厚度不能是0 mm ！", "错误！"}}, false},
        Case{"NoForce", "set 1015 0", {kN}, false},
        Case{"NoBars", "set 1017 0", {kAs}, false},
        Case{"NoMoment", "set 1019 0", {}, true},
        // Several failing checks show one box each, in order.
        Case{"SmallEverything", "set 1042 299\nset 1057 9\nset 1015 0\nset 1017 0", {kD, kA, kN, kAs}, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// A moment is entered as its size: the field refuses a negative one with its
// range, before the dialog routine runs.
TEST(Dialog158Accept, NegativeMomentRefused) {
  Session s;
  s.open(514).script(kValid).set(1019, "-50").calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("弯矩M/kN·m"), std::string::npos) << r.boxes[0].message;
}

// The defaults of a missing file pass the checks and calculate.
TEST(Dialog158Fill, Defaults) {
  Session s;
  Outcome r = s.open(514).run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.field(1042)->text, "400");
  EXPECT_EQ(r.field(1057)->text, "40");
  EXPECT_EQ(r.field(1059)->text, "3000");
  EXPECT_EQ(r.field(1007)->text, "0.500");
  EXPECT_EQ(r.field(1015)->text, "2000.00");
  EXPECT_EQ(r.field(1017)->text, "3000.0");
  EXPECT_EQ(r.field(1019)->text, "200.00");
  EXPECT_EQ(r.field(1035)->selected, 6);  // C18
  EXPECT_EQ(r.field(1036)->selected, 2);  // 300
  EXPECT_EQ(r.field(1037)->selected, 1);  // 碳纤维布CFS2500
  EXPECT_EQ(r.field(1039)->selected, 1);  // 室内
  EXPECT_EQ(r.field(1060)->checked, 0);
  s.open(514).set(1029, "D1").calculate();
  r = s.run();
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file("纤维加固偏压圆柱.OUT");
  EXPECT_EQ(result.find("输入数据有误"), std::string::npos) << result;
}

// What a calculation stored comes back, with the header and the names line.
TEST(Dialog158Fill, StoredValuesComeBack) {
  Session s;
  s.open(514).script(kValid).choose(1039, 2).choose(1037, 5).check(1060, true).calculate();
  s.run();
  EXPECT_EQ(s.file("qov514In.TXT"),
            "    40,   500,    30,   400,     2,     5,     1,  4000,   3000.0, 0.334,   200.00,  3000.00\n"
            " 这是qovxwzyb屏幕交互输入形成的输入数据文件\n"
            " IA,IH,ICS,ISS,JHJ,JXW,KDZ,LH0,AS,TF,XM,ZL\n");
  Outcome r = s.open(514).run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1039)->selected, 2);
  EXPECT_EQ(r.field(1037)->selected, 5);
  EXPECT_EQ(r.field(1036)->selected, 4);
  EXPECT_EQ(r.field(1035)->selected, 14);
  EXPECT_EQ(r.field(1060)->checked, 1);
  EXPECT_EQ(r.field(1007)->text, "0.334");
  EXPECT_EQ(r.field(1019)->text, "200.00");
  EXPECT_EQ(r.field(1059)->text, "4000");
}

TEST(Dialog158Fill, MalformedFile) {
  Session s;
  s.put_file("qov514In.TXT", "    40,   500,  abc\n");
  Outcome r = s.open(514).run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1042)->text, "400");
}

}  // namespace
