// Dialog 159 (code 120) through the headless front end: the accept checks
// (text, title, error count, whether the calculation runs) as one table, fill
// mode from a missing file, from the file the last calculation wrote and from
// a malformed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// A valid column: D1 600 (a1 40) enlarged to D2 800 (a 45), lc 3000, C25
// with bars 335 of 3000 mm2, C30 ring with bars 400; N 3000, Mm 600, Mn 400.
const char* const kValid =
    "set 1029 Y1\nset 1042 600\nset 1057 40\nset 1059 3000\nchoose 1035 17\nchoose 1036 3\n"
    "set 1015 3000\nset 1019 600\nset 1021 400\nset 1017 3000\nset 1086 800\nset 1089 45\n"
    "choose 1037 3\nchoose 1039 4\nchoose 1040 1\n";
const char* const kAdvice = "400级和以上钢筋不能用在低于C25混凝土中 ！";
const char* const kResult = "偏压圆柱增大设计.OUT";

struct Case {
  const char* name;
  const char* change;
  std::vector<const char*> boxes;  // messages, each titled "错误！"
  bool calculates;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Dialog159Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog159Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(120).script(kValid).script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i]);
    EXPECT_EQ(r.boxes[i].title, "错误！");
  }
  const std::string result = s.file(kResult);
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
  EXPECT_TRUE(s.has_file("qov-0120.TXT"));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog159Accept,
    ::testing::Values(
        Case{"Valid", "", {}, true},
        Case{"ExistingAt200", "set 1042 200", {"原柱直径不能≤200mm ！"}, false},
        Case{"ExistingAt201", "set 1042 201\nset 1086 302", {}, true},
        Case{"GrowthOf100", "set 1086 700", {"柱直径增加不能≤100mm ！"}, false},
        Case{"GrowthOf101", "set 1086 701\nset 1089 45", {}, true},
        // D2 = D1 fails two checks, and the count is still 1.
        Case{"NoGrowth", "set 1086 600",
             {"加固后柱直径不能≤原柱直径 ！", "柱直径增加不能≤100mm ！"}, false},
        Case{"ExistingBarsOutsideTheCircle", "set 1057 300",
             {"原钢筋中心至原混凝土近边距离应小于原柱半径 ！"}, false},
        Case{"NewBarsOutsideTheRing", "set 1089 100",
             {"新钢筋中心至新混凝土近边距离应小于新增圆环厚度 ！"}, false},
        Case{"NoLength", "set 1059 0", {"柱高不能是 0 ！"}, false},
        Case{"MnAboveMm", "set 1021 -600.01", {"|M1|不能大于M2 ！"}, false},
        Case{"MnIsMinusMm", "set 1021 -600", {}, true},
        // N divides the sharing of the load: 0 is refused.
        Case{"NoForce", "set 1015 0", {"柱轴力N不能是0,也不能用于受拉计算！"}, false},
        Case{"NoBars", "set 1017 0", {"原纵筋面积As不能是 0 ！"}, false},
        Case{"RingWeaker", "choose 1035 18\nchoose 1037 1",
             {"新增混凝土强度等级应不小于原混凝土强度等级！"}, false},
        // The advice looks at the new concrete only, and is not counted.
        Case{"Bars400OnC20Ring", "choose 1035 12\nchoose 1037 1\nchoose 1036 4", {kAdvice}, true},
        Case{"Bars400OnC25Ring", "choose 1035 12\nchoose 1037 2\nchoose 1036 4", {}, true}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Dialog159Fill, MissingFileGivesDefaultsThatPassTheChecks) {
  Session s;
  s.open(120);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1042)->text, "600");
  EXPECT_EQ(r.field(1086)->text, "800");
  EXPECT_EQ(r.field(1057)->text, "40");
  EXPECT_EQ(r.field(1089)->text, "45");
  EXPECT_EQ(r.field(1059)->text, "3000");
  EXPECT_EQ(r.field(1035)->selected, 12);  // C20
  EXPECT_EQ(r.field(1036)->selected, 2);   // 300
  EXPECT_EQ(r.field(1037)->selected, 2);   // C25
  EXPECT_EQ(r.field(1039)->selected, 3);   // 335
  EXPECT_EQ(r.field(1040)->selected, 1);   // 0.00
  s.open(120).calculate();
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(s.file(kResult).find("输入数据有误"), std::string::npos);
}

TEST(Dialog159Fill, StoredValuesComeBack) {
  Session s;
  s.open(120).script(kValid).set(1021, -105.5).check(1060, true).choose(1040, 4).calculate();
  s.run();
  EXPECT_EQ(s.file("qov-0120.TXT"),
            "     40,     45,    600,    800,     25,     30,    335,    400,      1,   3000\n"
            "   0.6000,  3000.00,  -105.50,   600.00,  3000.00\n"
            " 这是QOV-GPDCCZD屏幕交互输入形成的输入数据文件\n"
            " IA,IAS,ID1,ID2,IC0,ICS,ISS,JSS,KDZ,LH0\n"
            " PJLMIN,AS,XM1,XM2,ZL\n");
  s.open(120);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1035)->selected, 17);  // C25
  EXPECT_EQ(r.field(1037)->selected, 3);   // C30
  EXPECT_EQ(r.field(1036)->selected, 3);   // 335
  EXPECT_EQ(r.field(1039)->selected, 4);   // 400
  EXPECT_EQ(r.field(1040)->selected, 4);   // 0.60
  EXPECT_EQ(r.field(1060)->checked, 1);
  EXPECT_EQ(r.field(1021)->text, "-105.50");
  EXPECT_EQ(r.field(1015)->text, "3000.00");
  EXPECT_EQ(r.field(1017)->text, "3000.0");
}

TEST(Dialog159Fill, MalformedFile) {
  Session s;
  s.put_file("qov-0120.TXT", "     40,     45,    abc\n");
  s.open(120);
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1042)->text, "600");
}

}  // namespace
