// Dialog 138 (codes 113, 114, 121) through the headless front end: the
// accept checks (text, title, error count, whether the calculation runs) as
// one table, fill mode from a missing file, from the file the last
// calculation wrote and from a malformed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/column_shear_support.h"

using qov::e2e::enter_enlarged_column;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Case {
  const char* name;
  int code;
  const char* change;
  std::vector<const char*> boxes;  // messages, each titled "错误！"
  bool calculates;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const char* result_file(int code) {
  return code == 113 ? "增截面柱受剪设计.OUT" : code == 114 ? "增截面柱受剪复核.OUT" : "圆形柱斜截面复核.OUT";
}
const char* data_file(int code) {
  return code == 113 ? "qov-0113.TXT" : code == 114 ? "qov-0114.TXT" : "qov-0121.TXT";
}

class Dialog138Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog138Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  enter_enlarged_column(s, c.code, "K1");
  if (c.code == 113) s.set(1021, 300.0);
  s.script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i]);
    EXPECT_EQ(r.boxes[i].title, "错误！");
  }
  const std::string result = s.file(result_file(c.code));
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
  // The file is rewritten whatever was rejected.
  EXPECT_TRUE(s.has_file(data_file(c.code)));
}

const char* const kAdvice = "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！";

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog138Accept,
    ::testing::Values(
        Case{"Valid113", 113, "", {}, true},
        Case{"Valid114", 114, "", {}, true},
        Case{"Valid121", 121, "", {}, true},
        Case{"NoHeight113", 113, "set 1042 0", {"柱计算高度Lc不能是 0 ！"}, false},
        Case{"NoHeight121", 121, "set 1042 0", {"柱净高Lc不能是 0 ！"}, false},
        Case{"NoCovers", 114, "set 1059 0\nset 1057 0", {"a不能是 0 ！", "a0不能是 0 ！"}, false},
        Case{"Tension", 113, "set 1017 -1\nset 1019 -1", {"柱不能用于受拉计算！", "△N不能是拉力！"}, false},
        Case{"NegativeShear", 113, "set 1021 -1", {"输入的 V 不能小于 0 kN！"}, false},
        Case{"Small", 114, "set 1089 49\nset 1119 49\nset 1090 149\nset 1120 149",
             {"输入的 b0 不能小于允许值 50 mm！", "输入的 h0 不能小于允许值 50 mm！"}, false},
        // 50 mm a side passes, 49.5 does not.
        Case{"FiftyASide", 113, "set 1090 500\nset 1120 600", {}, true},
        Case{"ThinJacket", 113, "set 1090 499\nset 1120 599",
             {"截面宽度1侧增大尺寸不得小于50mm！", "截面高度1侧增大尺寸不得小于50mm！"}, false},
        // 121 checks only the diameters: the widths are its own 400 and 500.
        Case{"ThinRing121", 121, "set 1120 599", {"截面高度1侧增大尺寸不得小于50mm！"}, false},
        Case{"DeepCovers", 114, "set 1057 250\nset 1059 300",
             {"a0应小于原截面高h1的一半！", "a应小于加固后截面高h2的一半！"}, false},
        Case{"DeepCoversCircle", 121, "set 1057 250\nset 1059 350", {}, true},
        Case{"NewConcreteWeaker", 114, "choose 1036 1", {"新增混凝土强度等级应不小于原混凝土强度等级！"}, false},
        Case{"Hrb400OnC20", 114, "choose 1035 8\nchoose 1036 1\nchoose 1039 4", {kAdvice}, true},
        Case{"ClassAStatic", 121, "choose 1040 1", {"A或B类建筑只能用于抗震设计！"}, false},
        Case{"ClassBWithC65", 114, "choose 1040 2\ncheck 1060 1\nchoose 1035 21\nchoose 1036 11",
             {"A或B类建筑原混凝土立方抗压强度不得大于 C60 ！"}, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Dialog138Fill, DefaultsPassTheChecks) {
  for (int code : {113, 114, 121}) {
    SCOPED_TRACE(code);
    Session s;
    s.open(code);
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.field(1042)->text, "3000");
    EXPECT_EQ(r.field(1057)->text, "40");
    EXPECT_EQ(r.field(1059)->text, "40");
    EXPECT_EQ(r.field(1086)->text, "2");
    EXPECT_EQ(r.field(1119)->text, "500");
    EXPECT_EQ(r.field(1120)->text, "600");
    EXPECT_EQ(r.field(1035)->selected, 6);   // C18
    EXPECT_EQ(r.field(1036)->selected, 2);   // C25
    EXPECT_EQ(r.field(1039)->selected, 2);   // 300
    EXPECT_EQ(r.field(1040)->selected, 3);   // C类建筑
    EXPECT_EQ(r.field(1054)->selected, 1);   // 6 mm
    EXPECT_EQ(r.field(1074)->selected, 1);   // 100 mm
    EXPECT_EQ(r.field(1060)->checked, 0);
    // "计算" with the defaults calculates.
    s.open(code).calculate();
    r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_TRUE(s.has_file(result_file(code)));
    EXPECT_EQ(s.file(result_file(code)).find("输入数据有误"), std::string::npos);
  }
}

// What a calculation stored comes back; 113 stores the existing stirrups
// as the new ones, 114 and 121 store V as 1.00, 121 the widths 400 and 500.
TEST(Dialog138Fill, StoredValuesComeBack) {
  Session s;
  enter_enlarged_column(s, 113, "K2").set(1021, 300.0).calculate();
  s.run();
  EXPECT_EQ(s.file("qov-0113.TXT"),
            "    40,    40,   400,   500,   500,   600,    25,    30,   300,   300,     0,     3,"
            "  3000,     8,     8,     2,   200,   200,      500.00,      100.00,      300.00\n"
            " 这是QOV屏幕交互输入形成的输入数据文件\n");
  enter_enlarged_column(s, 121, "K3").set(1017, 123.45).check(1060, true).choose(1076, 7).calculate();
  s.run();
  const std::string file = s.file("qov-0121.TXT");
  EXPECT_EQ(file.substr(0, file.find('\n')),
            "    40,    40,   400,   500,   500,   700,    25,    30,   300,   300,     1,     3,"
            "  3000,     8,     8,     2,   200,   150,      123.45,      100.00,        1.00");
  s.open(121);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1119)->text, "500");
  EXPECT_EQ(r.field(1120)->text, "700");
  EXPECT_EQ(r.field(1076)->selected, 7);
  EXPECT_EQ(r.field(1060)->checked, 1);
  EXPECT_NE(r.field(1017)->text.find("123.45"), std::string::npos) << r.field(1017)->text;
}

TEST(Dialog138Fill, MalformedFileAndHeightZero) {
  Session s;
  s.put_file("qov-0114.TXT", "    40,    40,   abc\n"
                             " 这是QOV屏幕交互输入形成的输入数据文件\n");
  s.open(114);
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1042)->text, "3000");

  s.put_file("qov-0114.TXT",
             "    40,    40,   400,   500,   500,   600,    25,    30,   300,   300,     0,     3,"
             "     0,     8,     8,     2,   200,   100,      500.00,      100.00,        1.00\n"
             " 这是QOV屏幕交互输入形成的输入数据文件\n");
  s.open(114);
  r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "柱高度 Hn 有误！");
  EXPECT_EQ(r.boxes[0].title, "严重错误!");
}

}  // namespace
