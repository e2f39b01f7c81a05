// Dialog 161 (code 502) through the headless front end: the accept checks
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

const char* const kResult = "梁受弯FRPGB50608.oUT";

// A valid beam: 250 x 600, a 40, C30 (item 14), HRB400, As 1256, a sheet
// of CFS2500 200 mm wide and 0.167 thick, Ld 800, indoor, class C, static.
const char* const kValid =
    "set 1029 L1\nset 1042 250\nset 1119 600\nset 1057 40\nset 1059 0\nset 1086 0\nset 1090 0\n"
    "choose 1035 14\nchoose 1036 4\nset 1007 1256\nset 1015 0\nset 1017 0\nset 1121 200\n"
    "choose 1037 1\nset 1021 0.167\nchoose 1039 1\nset 1120 800\ncheck 1060 0\nchoose 1040 3\n"
    "check 1103 0\n";

struct Box {
  const char* message;
  const char* title;
};

struct Case {
  const char* name;
  const char* change;      // script lines after the valid input
  std::vector<Box> boxes;  // in order
  bool calculates;         // the calculation ran (error count 0)
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Dialog161Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog161Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(502);
  s.script(kValid);
  s.script(c.change);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i].message);
    EXPECT_EQ(r.boxes[i].title, c.boxes[i].title);
  }
  // A calculation that ran has reached the capacity of the strengthened beam.
  EXPECT_EQ(s.file(kResult).find("2、按GB50608-2020") != std::string::npos, c.calculates) << r.trace;
  EXPECT_TRUE(s.has_file("qov502IN.TXT"));
}

const Box kBf{"输入的纤维布宽度Bf应大于零！", "严重错误!"};
const Box kB{"输入的 b 不能小于允许值 50 mm！", "错误！"};
const Box kH{"输入的 h 不能小于允许值 50 mm！", "错误！"};

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog161Accept,
    ::testing::Values(
        Case{"Valid", "", {}, true},
        Case{"NoTensionBars", "set 1007 0", {{"纵向受拉钢筋截面积As不能是0 ！", "错误！"}}, false},
        Case{"NoThickness", "set 1021 0", {{"tf不能≤ 0 ！", "错误！"}}, false},
        Case{"NoSheetWidth", "set 1121 0", {kBf}, false},
        // Bf = b + h/2 = 550 is taken, one more millimetre is not.
        Case{"SheetAtLimit", "set 1121 550", {}, true},
        Case{"SheetTooWide", "set 1121 551", {{"输入的纤维布宽度Bf应不要大于梁宽+0.5梁高！", "严重错误!"}}, false},
        // b and h below 50 count one each (a stays below h).
        Case{"NarrowAndLow", "set 1042 49\nset 1119 49\nset 1057 20\nset 1121 40", {kB, kH}, false},
        Case{"FlangeAsWideAsWeb", "set 1086 250\nset 1090 100", {{"b'f应大于b或为0！", "错误！"}}, false},
        Case{"CompressionBarsWithoutCover", "set 1015 402", {{"A's＞0，a'不能等于0！", "错误！"}}, false},
        Case{"CoverWithoutCompressionBars", "set 1059 35", {{"A's=0.0，a'应填 0 ！", "错误！"}}, false},
        Case{"FlangeWithoutThickness", "set 1086 600", {{"b'f与h'f应同为0或同＞0！", "错误！"}}, false},
        Case{"FlangeAsDeepAsBeam", "set 1086 600\nset 1090 600", {{"h’f不能大于h！", "错误！"}}, false},
        Case{"CoverBeyondHeight", "set 1057 600", {{"a或a'过大，截面有效高度h0不能小于等于0 ！", "错误！"}}, false},
        Case{"ConcreteBelowC15", "choose 1035 2\nchoose 1036 2", {{"混凝土强度等级应不小于C15！", "错误！"}}, false},
        Case{"ConcreteAboveC50", "choose 1035 19", {{"暂时限制：混凝土强度等级应不大于C50！", "错误！"}}, false},
        // Advice only: the calculation runs.
        Case{"Hrb400OnC20", "choose 1035 8", {{"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！", "错误！"}}, true},
        Case{"ExtensionAt200", "set 1120 200", {}, true},
        Case{"ExtensionBelow200", "set 1120 199", {{"纤维材延伸长度Lf不能小于200mm！", "错误！"}}, false},
        Case{"ClassBStatic", "choose 1040 2", {{"A或B类建筑只能用于抗震设计！", "错误！"}}, false},
        // C65 in class A: both the C50 and the C60 boxes.
        Case{"ClassAWithC65", "check 1060 1\nchoose 1040 1\nchoose 1035 21",
             {{"暂时限制：混凝土强度等级应不大于C50！", "错误！"},
              {"A或B类建筑原混凝土立方抗压强度不得大于 C60 ！", "错误！"}},
             false},
        Case{"NegativeEndOnRectangle", "check 1103 1",
             {{"矩形梁不用选择“梁端负M加固设计”设计！", "错误！"}}, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Dialog161Fill, Defaults) {
  Session s;
  s.open(502);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.field(1042)->text, "250");
  EXPECT_EQ(r.field(1119)->text, "600");
  EXPECT_EQ(r.field(1057)->text, "40");
  EXPECT_EQ(r.field(1059)->text, "40");
  EXPECT_EQ(r.field(1120)->text, "800");
  EXPECT_EQ(r.field(1021)->text, "0.167");
  EXPECT_EQ(r.field(1035)->selected, 6);  // C18
  EXPECT_EQ(r.field(1036)->selected, 2);  // 300
  EXPECT_EQ(r.field(1040)->selected, 3);  // C类建筑
  EXPECT_EQ(r.field(1037)->selected, 1);
  EXPECT_EQ(r.field(1039)->selected, 1);
  EXPECT_EQ(r.field(1121)->text, "0");
  // The defaults with bars and a sheet (a' 0, as A's is 0) calculate.
  s.open(502).set(1007, 1256.0).set(1121, 200).set(1059, 0);
  s.calculate();
  Outcome c = s.run();
  EXPECT_TRUE(c.boxes.empty()) << c.trace;
  EXPECT_NE(s.file(kResult).find(" x="), std::string::npos) << c.trace;
}

TEST(Dialog161Fill, StoredValuesComeBack) {
  Session s;
  s.open(502).script(kValid).set(1086, 600).set(1090, 80).check(1103, true).check(1060, true);
  s.choose(1039, 2).choose(1037, 5).set(1017, 55.5).set(1015, 226.0).set(1059, 35);
  s.calculate();
  s.run();
  const std::string file = s.file("qov502IN.TXT");
  EXPECT_EQ(file.substr(0, file.find('\n')),
            "   250,   600,   600,    80,    40,    35,    30,   400,     5,     2,     1,     3,"
            "     1,   200,   800,     1256.00,      226.00,       55.50,  0.167")
      << file;
  s.open(502);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1086)->text, "600");
  EXPECT_EQ(r.field(1090)->text, "80");
  EXPECT_EQ(r.field(1103)->checked, 1);
  EXPECT_EQ(r.field(1060)->checked, 1);
  EXPECT_EQ(r.field(1039)->selected, 2);
  EXPECT_EQ(r.field(1037)->selected, 5);
  EXPECT_EQ(r.field(1035)->selected, 14);
  EXPECT_NE(r.field(1017)->text.find("55.50"), std::string::npos) << r.field(1017)->text;
}

TEST(Dialog161Fill, MalformedFile) {
  Session s;
  s.put_file("qov502IN.TXT", "   250,   600,  abc\n");
  s.open(502);
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1042)->text, "250");
}

}  // namespace
