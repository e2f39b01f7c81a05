// Dialogs 115 (code 505) and 166 (code 506) through the headless front end:
// the accept checks (text, title, error count, whether the calculation
// runs) as one table, fill mode from a missing file, from the file the last
// calculation wrote and from a malformed one, and the anchorage and
// strengthening-kind lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// A valid beam: 250 x 600, a 40, C25, HPB300 8 mm stirrups, 2 legs at 100,
// V 350, class C, static, general loading.
const char* const kValid =
    "set 1029 L1\nset 1057 250\nset 1089 600\nset 1042 40\nset 1119 0\nchoose 1035 13\n"
    "choose 1036 2\nchoose 1054 3\nchoose 1074 1\nset 1086 2\ncheck 1060 0\nset 1059 0\n"
    "set 1007 350\nchoose 1040 3\ncheck 1070 0\n";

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

class Dialog115Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog115Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(c.code).script(kValid).script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i].message);
    EXPECT_EQ(r.boxes[i].title, c.boxes[i].title);
  }
  const std::string result = s.file(c.code == 505 ? "梁受剪FRPGB50367.OUT" : "梁受剪FRPGB50608.OUT");
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
  EXPECT_TRUE(s.has_file(c.code == 505 ? "qovbv505.TXT" : "qovbv506.TXT"));
}

const Box kB{"输入的 b 不能小于允许值 50 mm！", "错误！"};
const Box kH{"输入的 h 不能小于允许值 50 mm！", "错误！"};

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog115Accept,
    ::testing::Values(
        Case{"Valid505", 505, "", {}, true},
        Case{"Valid506", 506, "", {}, true},
        Case{"NoShear", 505, "set 1007 0", {{"输入的剪力设计值应大于零！", "严重错误!"}}, false},
        Case{"NarrowAndLow", 506, "set 1057 49\nset 1089 49\nset 1042 20", {kB, kH}, false},
        // A later check that sets the count leaves it at 1.
        Case{"NarrowLowAndDeepFlange", 506, "set 1057 49\nset 1089 49\nset 1042 20\nset 1119 60",
             {kB, kH, {"t不得大于h！", "错误！"}}, false},
        Case{"ConcreteBelowC15", 505, "choose 1035 2", {{"混凝土强度等级应不小于C15！", "错误！"}}, false},
        Case{"Hrb400OnC20", 505, "choose 1035 8\nchoose 1036 4",
             {{"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！", "错误！"}}, true},
        Case{"SeismicWithConcentratedLoad", 506, "check 1034 1\ncheck 1060 1",
             {{"抗震设计与集中力为主的独立梁不能同时考虑！", "错误!"}}, false},
        Case{"SpanDepthWithoutSeismic", 505, "check 1070 1", {{"跨高比选项只对抗震设计起作用！", "提示！"}}, false},
        Case{"ClassAStatic", 506, "choose 1040 1", {{"A或B类建筑只能用于抗震设计！", "错误！"}}, false},
        Case{"ClassBWithC65", 505, "check 1069 1\nchoose 1040 2\nchoose 1035 21",
             {{"A或B类建筑原混凝土立方抗压强度不得大于 C60 ！", "错误！"}}, false},
        Case{"CarbonIIIOnImportantMember", 505, "choose 1039 3\nradio 1110",
             {{"碳纤维高强III级(1800), 不能用于重要构件！", "错误!"}}, false},
        Case{"CarbonIIIOnOrdinaryMember", 505, "choose 1039 3\nradio 1111", {}, true},
        // No stirrups: asked in static design, refused in seismic design.
        Case{"NoLegsStatic", 505, "set 1086 0", {{"箍筋肢数确实是 0 （无箍筋）吗？", "提醒！"}}, true},
        Case{"NoLegsSeismic", 506, "set 1086 0\ncheck 1034 1", {{"抗震设计时，箍筋肢数不能是 0 ！", "错误"}}, false},
        Case{"FlangeDeeperThanBeam", 505, "set 1119 601", {{"t不得大于h！", "错误！"}}, false},
        // t = h0 = 560: hw = 0, no web
        Case{"FlangeAsDeepAsTheEffectiveDepth", 506, "set 1119 560",
             {{"a或t过大，腹板高度hw=h-a-t不能小于等于0 ！", "错误！"}}, false},
        Case{"BarsOutsideSection", 506, "set 1042 600", {{"a过大，截面有效高度h0不能小于等于0 ！", "错误！"}}, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Dialog115Fill, DefaultsOfEachType) {
  for (int code : {505, 506}) {
    SCOPED_TRACE(code);
    Session s;
    s.open(code);
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.field(1057)->text, "250");
    EXPECT_EQ(r.field(1089)->text, "600");
    EXPECT_EQ(r.field(1042)->text, "35");
    EXPECT_EQ(r.field(1086)->text, "2");
    EXPECT_EQ(r.field(1119)->text, "0");
    EXPECT_EQ(r.field(1035)->selected, 6);  // C18
    EXPECT_EQ(r.field(1036)->selected, 2);  // 300
    EXPECT_EQ(r.field(1040)->selected, 3);  // C类建筑
    EXPECT_EQ(r.field(1054)->selected, 1);  // 6 mm
    EXPECT_EQ(r.field(1052)->selected, code == 505 ? 2 : 1);
    if (code == 505) EXPECT_EQ(r.field(1110)->checked, 1);
  }
}

// What a calculation stored comes back; 505 stores VI as 0.00 and 506 KKJ
// as 0; a stored kind outside the list shows item 1.
TEST(Dialog115Fill, StoredValuesComeBack) {
  Session s;
  s.open(506).script(kValid).set(1015, 120.5).choose(1052, 2).choose(1039, 3).calculate();
  s.run();
  std::string file = s.file("qovbv506.TXT");
  EXPECT_EQ(file.substr(0, file.find('\n')),
            "   250,   600,     0,    40,    25,   300,     1,     8,     2,   100,     0,     0,"
            "     0,     3,     2,     0,     3,     0,   350.00,   120.50")
      << file;
  s.open(506);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1052)->selected, 2);
  EXPECT_EQ(r.field(1039)->selected, 3);
  EXPECT_NE(r.field(1015)->text.find("120.50"), std::string::npos) << r.field(1015)->text;

  s.open(505).script(kValid).choose(1052, 3).check(1103, true).calculate();
  s.run();
  file = s.file("qovbv505.TXT");
  const std::string record = file.substr(0, file.find('\n'));
  ASSERT_GE(record.size(), 19u) << file;
  EXPECT_EQ(record.substr(record.size() - 19), "   350.00,     0.00") << file;
  s.put_file("qovbv505.TXT",
             "   250,   600,     0,    40,    25,   300,     1,     8,     2,   100,     0,     0,"
             "     1,     1,     7,     0,     3,     0,   350.00,     0.00,\n"
             " 这是QOV屏幕交互输入形成的输入数据文件\n");
  s.open(505);
  r = s.run();
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1052)->selected, 1);
  EXPECT_EQ(r.field(1103)->checked, 1);
}

TEST(Dialog115Fill, MalformedFile) {
  Session s;
  s.put_file("qovbv505.TXT", "   250,   600,  abc\n"
                             " 这是QOV屏幕交互输入形成的输入数据文件\n");
  s.open(505);
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1057)->text, "250");
}

}  // namespace
