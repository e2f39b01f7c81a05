// Dialogs 141 (code 519) and 164 (code 522) through the headless front end:
// the accept checks (text, title, error count, whether the calculation
// runs) as one table, fill mode from a missing file, from the file the last
// calculation wrote and from a malformed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Box {
  const char* message;
  const char* title;
};

struct Case {
  const char* name;
  int code;
  const char* change;      // script lines after the defaults
  std::vector<Box> boxes;  // in order, each titled "错误！"
  bool calculates;         // the calculation ran (error count 0)
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const char* result_file(int code) { return code == 519 ? "PFRP梁裂缝和挠度.OUT" : "PFRP梁承载力验算.OUT"; }
const char* data_file(int code) { return code == 519 ? "qovbm519.TXT" : "qov522IN.TXT"; }

class PlateDialogAccept : public ::testing::TestWithParam<Case> {};

// The dialog opened with its defaults (they pass every check), the case's
// changes, then "计算".
TEST_P(PlateDialogAccept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(c.code).set(1029, "L1");
  s.script(c.change);
  s.calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i].message);
    EXPECT_EQ(r.boxes[i].title, c.boxes[i].title);
  }
  const std::string result = s.file(result_file(c.code));
  EXPECT_EQ(result.find("输入数据有误，或超出软件能力！") == std::string::npos, c.calculates) << r.trace;
  EXPECT_TRUE(s.has_file(data_file(c.code)));
}

Box error(const char* text) { return {text, "错误！"}; }

INSTANTIATE_TEST_SUITE_P(
    Checks, PlateDialogAccept,
    ::testing::Values(
        Case{"Defaults519", 519, "", {}, true},
        Case{"NoTensionBars519", 519, "set 1007 0", {error("纵向钢筋截面积As不能是0 ！")}, false},
        Case{"NoMoment519", 519, "set 1017 0", {error("弯矩标准值Mk应大于0 ！")}, false},
        // b and h below 50 count one each (a 30: inside h, and above the
        // defaults' cover Cs 25).
        Case{"NarrowAndLow519", 519, "set 1042 49\nset 1121 49\nset 1057 30",
             {error("输入的 b 不能小于允许值 50 mm！"), error("输入的 h 不能小于允许值 50mm！")}, false},
        Case{"CompressionBarsWithoutCover519", 519, "set 1015 402", {error("A's＞0，a'不能等于0！")}, false},
        Case{"CoverWithoutCompressionBars519", 519, "set 1059 35", {error("A's=0.0，a'应填 0 ！")}, false},
        Case{"CoverBeyondHeight519", 519, "set 1057 400", {error("a或a'过大，截面有效高度h0不能小于等于0 ！")}, false},
        // The bars' cover Cs at their centroid a leaves them no room; a
        // millimetre below it is taken.
        Case{"CrackCoverAtTheBarsCentroid519", 519, "set 1057 40\nset 1090 40", {error("Cs应小于a ！")}, false},
        Case{"CrackCoverBelowTheBarsCentroid519", 519, "set 1057 40\nset 1090 39", {}, true},
        // h'f equal to h passes; above h it does not.
        Case{"FlangeAsDeepAsBeam519", 519, "set 1089 600\nset 1122 400", {}, true},
        Case{"FlangeDeeperThanBeam519", 519, "set 1089 600\nset 1122 401", {error("h’f不能大于h！")}, false},
        Case{"FlangeWithoutThickness519", 519, "set 1089 600", {error("b'f与h'f应同为0或同＞0！")}, false},
        // A compression flange no wider than the web is no T section
        // (GB50010-2010 6.2.11): refused as in every flanged type; one a
        // millimetre wider is taken.
        Case{"FlangeAsWideAsWeb519", 519, "set 1089 200\nset 1122 100", {error("b'f应大于b或为0！")}, false},
        Case{"FlangeWiderThanWeb519", 519, "set 1089 201\nset 1122 100", {}, true},
        Case{"NoSpan519", 519, "set 1119 0", {error("计算跨度应大于0 ！")}, false},
        Case{"NoTensionedLength519", 519, "set 1120 0", {error("张拉长度应大于0 ！")}, false},
        Case{"C24_519", 519, "choose 1035 12", {error("混凝土强度等级应大于C25！")}, false},
        // HRB400 on C24: the advice after the rejection.
        Case{"Hrb400OnC24_519", 519, "choose 1035 12\nchoose 1036 4",
             {error("混凝土强度等级应大于C25！"), error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, false},
        Case{"Defaults522", 522, "", {}, true},
        Case{"NoMoment522", 522, "set 1017 0", {error("弯矩标准值Mk应大于0 ！")}, false},
        Case{"ExtensionAt200_522", 522, "set 1091 200", {}, true},
        Case{"ExtensionBelow200_522", 522, "set 1091 199", {error("纤维材延伸长度Lf不能小于200mm！")}, false},
        Case{"NoThickness522", 522, "set 1048 0.001", {error("tf不能≤ 0 ！")}, false},
        Case{"NoTensionedLength522", 522, "set 1120 0", {error("张拉长度应大于0 ！")}, false},
        Case{"C20_522", 522, "choose 1035 8", {error("混凝土强度等级应大于C25！")}, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(Dialog141Fill, Defaults) {
  Session s;
  s.open(519);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1042)->text, "200");
  EXPECT_EQ(r.field(1121)->text, "400");
  EXPECT_EQ(r.field(1057)->text, "40");
  EXPECT_EQ(r.field(1059)->text, "0");
  EXPECT_EQ(r.field(1119)->text, "4000");
  EXPECT_EQ(r.field(1120)->text, "3200");
  EXPECT_EQ(r.field(1123)->text, "2");
  EXPECT_EQ(r.field(1090)->text, "25");
  EXPECT_EQ(r.field(1035)->selected, 13);  // C25
  EXPECT_EQ(r.field(1036)->selected, 2);   // 300
  EXPECT_EQ(r.field(1037)->selected, 1);
  EXPECT_EQ(r.field(1110)->checked, 1);
  EXPECT_EQ(r.field(1060)->checked, 0);
  EXPECT_EQ(r.field(1103)->checked, 0);
}

TEST(Dialog141Fill, StoredValuesComeBack) {
  Session s;
  s.open(519).set(1029, "L1").set(1089, 600).set(1122, 80).set(1015, 226.0).set(1059, 35);
  s.choose(1035, 14).choose(1036, 4).choose(1037, 3).script("radio 1111").check(1060, true);
  s.check(1103, true).set(1086, 15).set(1023, 0.55).set(1043, 120.0).set(1046, 18.0);
  s.set(1017, 80.5).set(1019, 6.25);
  s.calculate();
  Outcome first = s.run();
  ASSERT_TRUE(first.boxes.empty()) << first.trace;
  const std::string file = s.file("qovbm519.TXT");
  // Ld and tf have no field here: the file keeps them as 0.
  EXPECT_EQ(file.substr(0, file.find("\n 这是")),
            "   200,   400,   600,    80,    40,     2,    35,    25,    30,   400,     3,     2,    15,"
            "     1,     1,  4000,     0,  3200\n"
            "      942.00,      226.00,      120.00,       18.00,        0.55,       0.000,"
            "       80.50,        6.25")
      << file;
  s.open(519);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1089)->text, "600");
  EXPECT_EQ(r.field(1086)->text, "15");
  EXPECT_EQ(r.field(1111)->checked, 1);
  EXPECT_EQ(r.field(1060)->checked, 1);
  EXPECT_EQ(r.field(1103)->checked, 1);
  EXPECT_EQ(r.field(1037)->selected, 3);
  EXPECT_EQ(r.field(1035)->selected, 14);
  EXPECT_NE(r.field(1017)->text.find("80.50"), std::string::npos) << r.field(1017)->text;
}

TEST(Dialog141Fill, MalformedFile) {
  Session s;
  s.put_file("qovbm519.TXT", "   250,   600,  abc\n");
  s.open(519);
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.field(1042)->text, "200");
}

}  // namespace

namespace {

TEST(Dialog164Fill, Defaults) {
  Session s;
  s.open(522);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1042)->text, "200");
  EXPECT_EQ(r.field(1035)->selected, 13);  // C25
  EXPECT_EQ(r.field(1037)->selected, 1);   // 室内环境
  EXPECT_EQ(r.field(1125)->text, "1");
  EXPECT_EQ(r.field(1091)->text, "200");
  EXPECT_EQ(r.field(1048)->text, "1.200");
}

// The plate kind and the repeated-load flag are fixed (1 and 0); tf keeps
// its three decimals.
TEST(Dialog164Fill, StoredValuesComeBack) {
  Session s;
  s.open(522).set(1029, "L1").choose(1037, 3).set(1125, 2).set(1048, 2.345).set(1091, 450);
  s.set(1021, 33.25).set(1017, 70.0).choose(1035, 14);
  s.calculate();
  Outcome first = s.run();
  ASSERT_TRUE(first.boxes.empty()) << first.trace;
  const std::string file = s.file("qov522IN.TXT");
  EXPECT_EQ(file.substr(0, file.find("\n 这是")),
            "   200,   400,     0,     0,    40,     2,     0,    25,    30,   300,     1,     3,     0,"
            "     0,     2,  4000,   450,  3200\n"
            "      942.00,        0.00,      100.00,       20.00,        0.70,       2.345,"
            "       70.00,        4.00,       33.25")
      << file;
  s.open(522);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.field(1037)->selected, 3);
  EXPECT_EQ(r.field(1125)->text, "2");
  EXPECT_EQ(r.field(1091)->text, "450");
  EXPECT_EQ(r.field(1048)->text, "2.345");
  EXPECT_NE(r.field(1021)->text.find("33.25"), std::string::npos) << r.field(1021)->text;
}

}  // namespace
