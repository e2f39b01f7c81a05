// Dialogs 162 (code 503) and 163 (code 504) through the headless front end:
// the accept checks (text, error count, whether the calculation runs) as one
// table, fill mode from a missing file, from the file the last calculation
// wrote and from a malformed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// Valid beams: 503 an inverted T 250 x 600 (bf 400, hf 150), a 60, cs 25,
// deq 20, As 1256, C30, Mq 150, CFS2500 0.334 x 250; 504 the same section,
// l0 6000, a 60, As 1256, A's 0, Mq1 80, Mq2 150.
const char* const kValid503 =
    "set 1029 L1\nset 1059 250\nset 1089 600\nset 1086 400\nset 1019 150\nset 1057 60\n"
    "set 1042 25\nset 1015 20\nset 1017 1256\nchoose 1035 3\nchoose 1036 2\nset 1007 150\n"
    "choose 1037 1\nset 1021 0.334\nset 1119 250\n";
const char* const kValid504 =
    "set 1029 L1\nset 1059 250\nset 1089 600\nset 1086 400\nset 1019 150\nset 1090 0\nset 1023 0\n"
    "set 1057 6000\nset 1042 60\nset 1015 1256\nset 1017 0\nchoose 1035 3\nchoose 1036 2\n"
    "set 1007 80\nset 1043 150\nchoose 1037 1\nset 1021 0.334\nset 1119 250\n";

struct Case {
  const char* name;
  int code;
  const char* change;                // script lines after the valid input
  std::vector<const char*> boxes;    // messages in order, all titled "错误！"
  bool calculates;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Dialog162Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog162Accept, MessagesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(c.code).script(c.code == 503 ? kValid503 : kValid504).script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i]);
    EXPECT_EQ(r.boxes[i].title, "错误！");
  }
  const std::string result = s.file(c.code == 503 ? "粘纤维梁裂缝宽度.oUT" : "粘纤维简支梁挠度.oUT");
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
  EXPECT_TRUE(s.has_file(c.code == 503 ? "qov503IN.TXT" : "qov504IN.TXT"));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog162Accept,
    ::testing::Values(
        Case{"Valid503", 503, "", {}, true},
        Case{"Valid504", 504, "", {}, true},
        Case{"NoMoment", 503, "set 1007 0", {"弯矩值Mq不能≤ 0 ！"}, false},
        Case{"NoMomentBefore", 504, "set 1007 0", {"原弯矩值Mq1不能≤0 ！"}, false},
        Case{"MomentAfterNotAbove", 504, "set 1043 80", {"弯矩值Mq2不能≤Mq1 ！"}, false},
        Case{"NoDiameter", 503, "set 1015 0", {"等效直径不能是 0 ！"}, false},
        Case{"NoBars504", 504, "set 1015 0", {"As不能是 0 ！"}, false},
        Case{"NoBars503", 503, "set 1017 0", {"As不能≤ 0 ！"}, false},
        Case{"NoThickness", 503, "set 1021 0", {"tf不能≤ 0 ！"}, false},
        // b and h below 50 count one each (no flange, a sheet within the web).
        Case{"NarrowAndLow", 503,
             "set 1059 40\nset 1089 40\nset 1086 0\nset 1019 0\nset 1057 20\nset 1042 10\nset 1119 30",
             {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, false},
        // A later check that sets the count leaves it at 1 (h <= hf).
        Case{"NarrowLowAndFlangeTooThick", 503,
             "set 1059 40\nset 1089 40\nset 1086 0\nset 1019 40\nset 1057 20\nset 1042 10\nset 1119 30",
             {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！", "bf与hf应同为0或同＞0！",
              "hf不能大于h！"},
             false},
        Case{"TopFlangeAsWideAsWeb", 504, "set 1090 250\nset 1023 100", {"b'f应大于b或为0！"}, false},
        Case{"TopFlangeAsDeepAsBeam", 504, "set 1090 600\nset 1023 600", {"h'f不能大于h！"}, false},
        Case{"FlangeAsWideAsWeb", 503, "set 1086 250", {"bf不应小于b！"}, false},
        // Warnings only: the calculation runs.
        Case{"ThicknessWithoutFlange", 503, "set 1086 0\nset 1119 200", {"bf与hf应同为0或同＞0！"}, true},
        Case{"TopFlangeWithoutThickness", 504, "set 1090 600", {"b'f与h'f应同为0或同＞0！"}, true},
        Case{"NoCover", 503, "set 1042 0", {"保护层厚度不能是 0 ！"}, false},
        Case{"NoBarDistance504", 504, "set 1042 0", {"钢筋中心至混凝土近边距离不能是 0 ！"}, false},
        Case{"NoBarDistance503", 503, "set 1057 0", {"钢筋中心至混凝土近边距离不能是 0 ！"}, false},
        Case{"NoSpan", 504, "set 1057 0", {"梁的计算跨度l0不能是 0 ！"}, false},
        Case{"BarsOutsideSection", 504, "set 1042 600", {"a过大，截面有效高度h0不能小于等于0 ！"}, false},
        // The sheet on the tension face: the flange when wider than the web.
        Case{"SheetWiderThanWeb", 503, "set 1086 0\nset 1019 0\nset 1119 260", {"纤维宽度不能大于梁底宽度！"}, false},
        Case{"SheetOnFlange", 503, "set 1119 400", {}, true},
        Case{"SheetWiderThanFlange", 503, "set 1119 410", {"纤维宽度不能大于梁底宽度！"}, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Dialog162Fill, DefaultsOfEachType) {
  for (int code : {503, 504}) {
    SCOPED_TRACE(code);
    Session s;
    s.open(code);
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.field(1059)->text, "250");
    EXPECT_EQ(r.field(1089)->text, "600");
    EXPECT_EQ(r.field(1086)->text, "400");
    EXPECT_EQ(r.field(1057)->text, code == 503 ? "60" : "9000");
    EXPECT_EQ(r.field(1042)->text, code == 503 ? "25" : "60");
    EXPECT_EQ(r.field(1119)->text, "120");
    EXPECT_EQ(r.field(1035)->selected, 2);  // C25
    EXPECT_EQ(r.field(1036)->selected, 2);  // 200000
    EXPECT_EQ(r.field(1037)->selected, 1);
    // 503 calculates with its defaults; 504 keeps Mq2 at 0.00 and is refused.
    s.open(code).calculate();
    Outcome c = s.run();
    if (code == 503) {
      EXPECT_TRUE(c.boxes.empty()) << c.trace;
    } else {
      ASSERT_EQ(c.boxes.size(), 1u) << c.trace;
      EXPECT_EQ(c.boxes[0].message, "弯矩值Mq2不能≤Mq1 ！");
    }
  }
}

TEST(Dialog162Fill, StoredValuesComeBack) {
  Session s;
  s.open(504).script(kValid504).set(1090, 700).set(1023, 120.0).calculate();
  s.run();
  const std::string file = s.file("qov504IN.TXT");
  EXPECT_EQ(file.substr(0, file.find('\n')),
            "   250,   600,   400,   700,  150.0,  120.0,6000,  30,  60,   1, 250,         0.0,"
            "1256.00,  200000., 0.334,       80.00,      150.00")
      << file;
  s.open(504);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1090)->text, "700");
  EXPECT_EQ(r.field(1057)->text, "6000");
  EXPECT_EQ(r.field(1035)->selected, 3);
  EXPECT_NE(r.field(1043)->text.find("150.00"), std::string::npos) << r.field(1043)->text;
}

TEST(Dialog162Fill, MalformedFile) {
  Session s;
  s.put_file("qov503IN.TXT", "   250,   600,  abc\n");
  s.open(503);
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1059)->text, "250");
}

}  // namespace
