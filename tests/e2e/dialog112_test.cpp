// Dialog 112 (codes 516 and 517) through the headless front end: the accept
// checks (text, title, error count, whether the calculation runs) as one
// table, and fill mode from a missing file, from the file the last
// calculation wrote and from a malformed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// A valid 400 x 500 column: cover 30, 8 mm hoops at 100 in 3 legs each way,
// HPB300, rc 50, strips 100 wide of 0.167 mm, rho_v 1.2 %.
const char* const kValid =
    "set 1029 Z1\nset 1120 400\nset 1121 500\nchoose 1035 3\nset 1086 100\nset 1089 3\nset 1119 3\n"
    "choose 1037 2\nset 1042 30\nset 1090 50\nset 1059 100\nset 1015 0.167\nset 1007 1.2\n";

struct Box {
  const char* message;
  const char* title;
};
struct Case {
  const char* name;
  int code;
  const char* change;
  std::vector<Box> boxes;
  bool calculates;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Dialog112Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog112Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  // Three layers for 516 (the field is out of use for 517).
  s.open(c.code).script(kValid).script(c.code == 516 ? "set 1057 3\n" : "").script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i].message);
    EXPECT_EQ(r.boxes[i].title, c.boxes[i].title);
  }
  const std::string result = s.file(c.code == 516 ? "粘纤维提高柱延性.OUT" : "粘纤维提高柱ρv.OUT");
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
  // The file is written whether or not the input passed.
  EXPECT_TRUE(s.has_file(c.code == 516 ? "QOV516IN.TXT" : "QOV517IN.TXT"));
}

const Box kB{"矩形输入的 b 不能小于允许值 50 mm！", "错误！"};
const Box kH{"输入的 h 不能小于允许值 50 mm！", "错误！"};
const Box kCorner{"倒角半径应≥20mm和≥截面边长/10 ！", "错误！"};

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog112Accept,
    ::testing::Values(
        Case{"Valid516", 516, "", {}, true},
        Case{"Valid517", 517, "", {}, true},
        Case{"NarrowAndLow", 516, "set 1120 30\nset 1121 30\nset 1090 20", {kB, kH}, false},
        // A later check that sets the count leaves it at 1.
        Case{"NarrowLowAndNoCover", 517, "set 1120 30\nset 1121 30\nset 1090 20\nset 1042 0",
             {kB, kH, {"保护层厚度不能是 0 ！", "错误！"}}, false},
        Case{"Basalt517", 517, "choose 1040 8", {{"玄武岩纤维不能用于此法！", "错误！"}}, false},
        Case{"TwoLayers516", 516, "set 1057 2",
             {{"2022年及以后工程，纤维层数不能少于3层(GB55021-2021第6.5.12条) ！", "错误！"}}, true},
        // The layers are out of use for 517: no advice.
        Case{"NoLayers517", 517, "", {}, true},
        Case{"CircleWithFourLegs", 516, "set 1120 0\nset 1089 4\nset 1119 4", {}, true},
        Case{"CircleWithFiveLegs", 516, "set 1120 0\nset 1089 5\nset 1119 5",
             {{"圆柱箍筋肢数不能大于 4 ！", "错误！"}}, false},
        Case{"CircleWithUnequalLegs", 517, "set 1120 0\nset 1089 3\nset 1119 4",
             {{"圆柱两方向箍筋肢数应相等 ！", "错误！"}}, false},
        // 400 x 400 needs rc >= 40; 150 x 180 only rc >= 20.
        Case{"Radius39", 516, "set 1121 400\nset 1090 39", {kCorner}, false},
        Case{"Radius40", 517, "set 1121 400\nset 1090 40", {}, true},
        Case{"SmallSectionRadius20", 516, "set 1120 150\nset 1121 180\nset 1090 20", {}, true},
        Case{"Radius19", 517, "set 1120 150\nset 1121 180\nset 1090 19", {kCorner}, false},
        Case{"NoSpacing", 516, "set 1086 0", {{"箍筋间距不能是 0 ！", "错误！"}}, false},
        Case{"CarbonIIIOnImportantMember", 516, "choose 1040 3\ncheck 1060 1",
             {{"碳纤维高强III级(1800), 不能用于重要构件！", "错误!"}}, false},
        Case{"CarbonIIIOnOrdinaryMember", 516, "choose 1040 3\ncheck 1060 0", {}, true},
        // 517's box is the axial-load ratio: any product with it.
        Case{"ThirdProductAboveHalfTheRatio", 517, "choose 1040 3\ncheck 1060 1", {}, true},
        // tf is shown with three decimals (F5.3): 0.0004 is calculated with as 0.000.
        Case{"ThinSheet", 517, "set 1015 0.0004", {{"纤维布厚度不能是0 mm ！", "错误！"}}, false},
        Case{"SheetOf0001", 516, "set 1015 0.001", {}, true}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The defaults of a missing file calculate as they stand (516 advises three
// layers); 517 shows the arc-shaped faces.
TEST(Dialog112Fill, DefaultsOfEachType) {
  for (int code : {516, 517}) {
    SCOPED_TRACE(code);
    Session s;
    Outcome r = s.open(code).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.field(1120)->text, "400");
    EXPECT_EQ(r.field(1121)->text, "400");
    EXPECT_EQ(r.field(1090)->text, "40");
    EXPECT_EQ(r.field(1042)->text, "40");
    EXPECT_EQ(r.field(1057)->text, code == 516 ? "1" : "100");
    EXPECT_EQ(r.field(1059)->text, "200");
    EXPECT_EQ(r.field(1086)->text, "100");
    EXPECT_EQ(r.field(1089)->text, "2");
    EXPECT_EQ(r.field(1119)->text, "2");
    EXPECT_EQ(r.field(1035)->selected, 1);  // 6 mm
    EXPECT_EQ(r.field(1037)->selected, 2);  // 300
    EXPECT_EQ(r.field(1040)->selected, 1);
    EXPECT_EQ(r.field(1040)->items.size(), code == 516 ? 7u : 8u);
    if (code == 517) EXPECT_EQ(r.field(1039)->selected, 2);  // 圆弧化
    s.open(code).set(1029, "D1").calculate();
    r = s.run();
    EXPECT_EQ(r.boxes.size(), code == 516 ? 1u : 0u) << r.trace;
    const std::string result = s.file(code == 516 ? "粘纤维提高柱延性.OUT" : "粘纤维提高柱ρv.OUT");
    EXPECT_EQ(result.find("输入数据有误"), std::string::npos) << result;
  }
}

// What a calculation stored comes back; 517 stores 50 layers whatever the
// hidden field shows, and its corner treatment.
TEST(Dialog112Fill, StoredValuesComeBack) {
  Session s;
  s.open(517).script(kValid).choose(1040, 6).choose(1039, 1).check(1060, true).calculate();
  s.run();
  std::string file = s.file("QOV517IN.TXT");
  EXPECT_EQ(file,
            "    30,   400,   100,     8,   500,    50,   300,     1,   100,     6,    50,     3,     3,"
            "     1,   1.200,   0.167\n"
            " 这是qovcp516屏幕交互输入形成的输入数据文件\n");
  Outcome r = s.open(517).run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1040)->selected, 6);
  EXPECT_EQ(r.field(1039)->selected, 1);
  EXPECT_EQ(r.field(1060)->checked, 1);
  EXPECT_EQ(r.field(1035)->selected, 3);
  EXPECT_EQ(r.field(1090)->text, "50");
  EXPECT_EQ(r.field(1007)->text, "1.200");
  EXPECT_EQ(r.field(1015)->text, "0.167");

  // 516 keeps its own file; a stored corner treatment means nothing to it.
  s.open(516).script(kValid).set(1057, 4).choose(1040, 5).calculate();
  s.run();
  file = s.file("QOV516IN.TXT");
  EXPECT_EQ(file.substr(0, file.find('\n')),
            "    30,   400,   100,     8,   500,    50,   300,     2,   100,     5,     4,     3,     3,"
            "     0,   1.200,   0.167");
  r = s.open(516).run();
  EXPECT_EQ(r.field(1057)->text, "4");
  EXPECT_EQ(r.field(1040)->selected, 5);
}

TEST(Dialog112Fill, MalformedFile) {
  Session s;
  s.put_file("QOV516IN.TXT", "    30,   400,  abc\n");
  Outcome r = s.open(516).run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1090)->text, "40");
}

}  // namespace
