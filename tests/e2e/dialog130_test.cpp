// Dialog 130 (code 204) through the headless front end: the accept checks
// (text, title, error count, whether the calculation runs) as one table, fill
// mode from a missing file, from the file the last calculation wrote and from
// a malformed one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// A valid column: 300 x 600, a 40, lc 3000, C25 with HRB400 1256 a side, C30
// replacement; N 700, Mm 350, Mn 210.
const char* const kValid =
    "set 1029 R1\nset 1086 300\nset 1089 600\nset 1057 3000\nset 1042 40\nchoose 1035 17\n"
    "choose 1036 2\nset 1017 1256\nset 1019 1256\nset 1015 700\nset 1021 350\nset 1023 210\n"
    "choose 1037 3\n";
const char* const kAdvice = "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！";

struct Case {
  const char* name;
  const char* change;
  std::vector<const char*> boxes;  // messages, each titled "错误！"
  bool calculates;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Dialog130Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog130Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(204).script(kValid).script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i]);
    EXPECT_EQ(r.boxes[i].title, "错误！");
  }
  const std::string result = s.file("置换法偏压柱设计.OUT");
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
  EXPECT_TRUE(s.has_file("qovshEN.TXT"));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog130Accept,
    ::testing::Values(
        Case{"Valid", "", {}, true},
        Case{"Short", "set 1057 49", {"柱高度不能＜50mm ！"}, false},
        Case{"NoForce", "set 1015 0", {"柱轴向压力N不能是0或小于0 ！"}, false},
        Case{"NoBars", "set 1017 0\nset 1019 0", {"纵向钢筋截面积As不能是0 ！", "纵向受压钢筋截面积A’s不能是0 ！"}, false},
        Case{"NoMoment", "set 1021 0", {"柱端弯矩M2不能是0或小于0 ！"}, false},
        // A negative Mn is a column in double curvature.
        Case{"NegativeMn", "set 1023 -200", {}, true},
        Case{"Small", "set 1086 49\nset 1089 49\nset 1042 20",
             {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, false},
        Case{"NoCover", "set 1042 0", {"钢筋中心至混凝土近边距离不能是 0 ！"}, false},
        Case{"CoverBeyondMidHeight", "set 1042 300", {"a应小于截面高h的一半！"}, false},
        Case{"ReplacementWeaker", "choose 1037 1", {"新增混凝土强度等级应不小于原混凝土强度等级！", kAdvice}, false},
        // The same grade is accepted for the design.
        Case{"ReplacementAsStrong", "choose 1037 2", {}, true},
        Case{"Hrb400OnC20Both", "choose 1035 12\nchoose 1037 1", {kAdvice, kAdvice}, true}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Dialog130Fill, DefaultsPassTheChecks) {
  Session s;
  s.open(204);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1086)->text, "300");
  EXPECT_EQ(r.field(1089)->text, "600");
  EXPECT_EQ(r.field(1057)->text, "3000");
  EXPECT_EQ(r.field(1042)->text, "40");
  EXPECT_EQ(r.field(1035)->selected, 12);  // C20
  EXPECT_EQ(r.field(1037)->selected, 2);   // C25
  EXPECT_EQ(r.field(1036)->selected, 2);   // 400
  s.open(204).calculate();
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;  // C20 with HRB400: advice only
  EXPECT_TRUE(s.has_file("置换法偏压柱设计.OUT"));
  EXPECT_EQ(s.file("置换法偏压柱设计.OUT").find("输入数据有误"), std::string::npos);
}

TEST(Dialog130Fill, StoredValuesComeBackAndLengthZero) {
  Session s;
  s.open(204).script(kValid).set(1023, -105.5).calculate();
  s.run();
  s.open(204);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1035)->selected, 17);  // C25
  EXPECT_NE(r.field(1023)->text.find("-105.5"), std::string::npos) << r.field(1023)->text;
  EXPECT_NE(r.field(1015)->text.find("700."), std::string::npos) << r.field(1015)->text;

  s.put_file("qovshEN.TXT",
             "   40,  300,  600,  150,   25,   30,  400,      0,      1256.0,      1256.0,      700.00,"
             "     350.000,     210.000\n"
             " 这是QOV屏幕交互输入形成的输入数据文件\n");
  s.open(204);
  r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "柱高度 HE0 有误！");
  EXPECT_EQ(r.boxes[0].title, "严重错误!");
}

TEST(Dialog130Fill, MalformedFile) {
  Session s;
  s.put_file("qovshEN.TXT", "   40,  300,  abc\n"
                            " 这是QOV屏幕交互输入形成的输入数据文件\n");
  s.open(204);
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1089)->text, "600");
}

}  // namespace

// Dialog 128 (code 205): its own checks, with "计算" as button 1123.
namespace {

const char* const kValid205 =
    "set 1029 R2\nset 1086 300\nset 1089 600\nset 1057 3000\nset 1042 40\nchoose 1035 17\n"
    "choose 1036 2\nset 1017 1256\nset 1019 1256\nset 1015 500\nset 1021 0.6\nchoose 1037 3\n"
    "set 1059 150\n";

class Dialog128Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog128Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(205).script(kValid205).script(c.change).press(1123);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i]);
    EXPECT_EQ(r.boxes[i].title, "错误！");
  }
  const std::string result = s.file("置换法偏压柱复核.out");
  EXPECT_TRUE(s.has_file("置换法偏压柱复核.out"));
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog128Accept,
    ::testing::Values(
        Case{"Valid", "", {}, true},
        Case{"NoEccentricity", "set 1015 0", {"偏心距e0不能是0或小于0 ！"}, false},
        // The end-moment ratio is not checked.
        Case{"NegativeRatio", "set 1021 -1", {}, true},
        Case{"ReplacementAsStrong", "choose 1037 2", {"置换用混凝土强度等级应大于原混凝土强度等级！"}, false},
        Case{"BandThroughTheBars", "set 1059 560", {"置换深度hn应小于h-a！"}, false},
        Case{"NoBand", "set 1059 0", {}, true},
        // e0 is held to what ei = e0 + ea prints in the status line (F6.1).
        Case{"EccentricityAtItsBound", "set 1015 5000", {}, true},
        Case{"EccentricityBeyondWhatPrints", "set 1015 99999.9",
             {"输入框“e0/mm”中的99999.9超出允许范围（0.0～5000.0），请改正！"}, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The largest e0 the field takes prints whole in the status line: Mn/Mm 0.6
// and lc/i = 3000/(0.289 x 600) = 17.3 <= 34 - 12 x 0.6 = 26.8 leave the
// second order out, Cm = 0.7 + 0.3 x 0.6 = 0.88 and ei = 5000 + 20 = 5020.
TEST(Dialog128Accept, LargestEccentricityPrintsItsStatusLine) {
  Session s;
  s.open(205).script(kValid205).set(1015, 5000.0).press(1123);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const auto statuses = r.statuses();
  ASSERT_GE(statuses.size(), 2u) << r.trace;
  for (const std::string& st : statuses) EXPECT_EQ(st.find('*'), std::string::npos) << st;
  EXPECT_NE(std::find(statuses.begin(), statuses.end(),
                      "Cm=0.880;ηns= 1.000; ea=  20.0mm; ei=e0+ea=5020.0mm"),
            statuses.end())
      << r.trace;
}

TEST(Dialog128Fill, DefaultsPassTheChecks) {
  Session s;
  s.open(205);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1059)->text, "100");
  s.open(205).press(1123);
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(s.has_file("置换法偏压柱复核.out"));
  EXPECT_EQ(s.file("置换法偏压柱复核.out").find("输入数据有误"), std::string::npos);
}

}  // namespace
