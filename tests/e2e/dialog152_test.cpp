// Dialog 152 (code 118) through the headless front end: the accept checks
// (text, title, error count, whether the calculation runs) as one table,
// fill mode from a missing file, from the file the last calculation wrote and
// from a malformed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// A valid wall: 200 x 3000, a 200, C25/C30, bars 8 at 200 and 10 at 150,
// t 100, M 2000, N 1000, V 1000.
const char* const kValid =
    "set 1029 Q1\nset 1059 200\nset 1086 3000\nset 1042 200\nchoose 1039 3\nset 1057 2\n"
    "choose 1037 3\nchoose 1035 2\nchoose 1040 2\nset 1007 2000\nset 1015 1000\nset 1017 1000\n"
    "set 1121 100\nchoose 1036 3\nchoose 1051 2\nchoose 1052 4\nset 1122 2\nset 1123 150\n";

struct Case {
  const char* name;
  const char* change;
  std::vector<const char*> boxes;  // messages, each titled "错误！"
  bool calculates;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Dialog152Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog152Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(118).script(kValid).script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i]);
    EXPECT_EQ(r.boxes[i].title, "错误！");
  }
  const std::string result = s.file("剪力墙增厚抗剪力.OUT");
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
  EXPECT_TRUE(s.has_file("qov-0118.TXT"));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog152Accept,
    ::testing::Values(
        Case{"Valid", "", {}, true},
        Case{"ThinShortWall", "set 1059 49\nset 1086 49", {"墙厚不能≤50mm ！", "墙长不能≤50mm ！"}, false},
        // No added thickness adds nothing; a millimetre is a layer.
        Case{"NoLayerIsRefused", "set 1121 0", {"新增的墙厚不能≤ 0 ！"}, false},
        Case{"AMillimetreLayerIsAccepted", "set 1121 1", {}, true},
        Case{"NoCover", "set 1042 0", {"钢筋中心至混凝土近边距离不能是 0 ！"}, false},
        Case{"CoverBeyondMidLength", "set 1086 1000\nset 1042 600", {"a应小于墙长hw的一半！"}, false},
        Case{"NoBars", "set 1057 0", {"一层内水平筋根数不能是 0 ！"}, false},
        Case{"CompressionFlangeWithoutThickness", "set 1089 400",
             {"受压翼缘宽和厚应同为0或同为非0 ！"}, false},
        Case{"CompressionFlangeWithoutWidth", "set 1119 120", {"受压翼缘宽不能≤腹板墙厚 ！"}, false},
        // A flange b'f no wider than the web wall bw = 200 with no h'f: the
        // pair is refused, and the width by the row's description of the
        // fields (the check every flanged type applies).
        Case{"CompressionFlangeAsWideAsTheWebWithoutThickness", "set 1089 200",
             {"受压翼缘宽和厚应同为0或同为非0 ！", "受压翼缘宽不能≤腹板墙厚 ！"}, false},
        Case{"TensionFlanges", "set 1090 400\nset 1120 0\n", {"受拉翼缘宽和厚应同为0或同为非0 ！"}, false},
        Case{"TensionFlangeNarrow", "set 1090 200\nset 1120 100", {"受拉翼缘宽不能≤腹板墙厚 ！"}, false},
        Case{"Flanges", "set 1089 600\nset 1119 200\nset 1090 500\nset 1120 150", {}, true},
        Case{"NoNewSpacing", "set 1123 0", {"水平筋竖向间距s不能是 0 ！"}, false},
        Case{"NoShear", "set 1017 0", {"剪力V不能是 0 ！"}, false},
        Case{"NewConcreteWeaker", "choose 1035 3\nchoose 1036 2",
             {"新增混凝土强度等级应不小于原混凝土强度等级！"}, false},
        Case{"Hrb400OnC20", "choose 1035 1\nchoose 1036 1\nchoose 1040 4",
             {"400级和以上钢筋不能用在低于C25混凝土中 ！"}, true},
        Case{"ClassAStaticWithC65", "choose 1053 1\nchoose 1035 10\nchoose 1036 10",
             {"A或B类建筑只能用于抗震设计！", "A或B类建筑原混凝土立方抗压强度不得大于 C60 ！"}, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The first use: defaults that calculate.
TEST(Dialog152Fill, DefaultsPassTheChecks) {
  Session s;
  s.open(118);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1059)->text, "200");
  EXPECT_EQ(r.field(1086)->text, "3000");
  EXPECT_EQ(r.field(1042)->text, "100");
  EXPECT_EQ(r.field(1057)->text, "2");
  EXPECT_EQ(r.field(1089)->text, "0");
  EXPECT_EQ(r.field(1035)->selected, 2);  // C25
  EXPECT_EQ(r.field(1036)->selected, 2);  // C25
  EXPECT_EQ(r.field(1040)->selected, 2);  // 300
  EXPECT_EQ(r.field(1051)->selected, 2);  // 300
  EXPECT_EQ(r.field(1039)->selected, 3);  // 200
  EXPECT_EQ(r.field(1037)->selected, 1);  // 6
  EXPECT_EQ(r.field(1052)->selected, 1);  // 6
  EXPECT_EQ(r.field(1053)->selected, 3);  // C类建筑
  EXPECT_EQ(r.field(1054)->selected, 1);  // 1.0
  EXPECT_EQ(r.field(1060)->checked, 0);
  s.open(118).calculate();
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_TRUE(s.has_file("剪力墙增厚抗剪力.OUT"));
  EXPECT_EQ(s.file("剪力墙增厚抗剪力.OUT").find("输入数据有误"), std::string::npos);
}

TEST(Dialog152Fill, StoredValuesComeBack) {
  Session s;
  s.open(118).script(kValid).set(1015, -250.5).check(1060, true).choose(1054, 3).choose(1053, 2).calculate();
  s.run();
  s.open(118);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1121)->text, "100");
  EXPECT_EQ(r.field(1123)->text, "150");
  EXPECT_EQ(r.field(1122)->text, "2");
  EXPECT_EQ(r.field(1054)->selected, 3);  // 1.4
  EXPECT_EQ(r.field(1053)->selected, 2);
  EXPECT_EQ(r.field(1052)->selected, 4);  // 10
  EXPECT_EQ(r.field(1060)->checked, 1);
  EXPECT_NE(r.field(1015)->text.find("-250.50"), std::string::npos) << r.field(1015)->text;
}

TEST(Dialog152Fill, MalformedFile) {
  Session s;
  s.put_file("qov-0118.TXT", "    200,    200,   abc\n");
  s.open(118);
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1059)->text, "200");
  EXPECT_EQ(r.field(1123)->text, "200");
}

}  // namespace
