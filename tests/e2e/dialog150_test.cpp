// Dialog 150 (codes 1005 and 1006): the accept checks (text, title, error
// count, whether the calculation runs) as one table through the headless
// front end; fill mode from a missing, a stored and a malformed input-data
// file, with the routine GPDLGMSL called on the loaded dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/anchors/anchor_group.h"
#include "methods/anchors/gpdlgmsl.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// Two rows of three anchors at 150, N or Vx 10, M or Vy 5; 1006 also at
// rows 150 apart with T 2.
const char* const kValid =
    "set 1029 G1\nset 1042 2\nset 1057 3\nset 1086 150\nset 1007 10\nset 1015 5\n";
const char* const kValidShear = "set 1059 150\nset 1017 2\n";

struct Case {
  const char* name;
  int code;
  const char* change;
  std::vector<const char*> boxes;  // messages, each titled "错误！"
  bool calculates;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Dialog150Accept : public ::testing::TestWithParam<Case> {};

TEST_P(Dialog150Accept, MessagesTitlesAndCount) {
  const Case& c = GetParam();
  Session s;
  s.open(c.code).script(kValid);
  if (c.code == 1006) s.script(kValidShear);
  s.script(c.change).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), c.boxes.size()) << r.trace;
  for (std::size_t i = 0; i < c.boxes.size(); ++i) {
    EXPECT_EQ(r.boxes[i].message, c.boxes[i]);
    EXPECT_EQ(r.boxes[i].title, "错误！");
  }
  const std::string result =
      s.file(c.code == 1005 ? "锚栓拉力作用计算.OUT" : "锚栓剪力作用计算.OUT");
  EXPECT_EQ(result.find("输入数据有误") == std::string::npos, c.calculates) << result;
  EXPECT_TRUE(s.has_file(c.code == 1005 ? "qov-1005.TXT" : "qov-1006.TXT"));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Dialog150Accept,
    ::testing::Values(
        Case{"Valid1005", 1005, "", {}, true},
        Case{"Valid1006", 1006, "", {}, true},
        Case{"ThreeRowsInTension", 1005, "set 1042 3", {"锚栓排数超出本软件的拉力作用计算范围！"}, false},
        Case{"FiveRowsInShear", 1006, "set 1042 5", {}, true},
        Case{"SixRowsInShear", 1006, "set 1042 6", {"锚栓排数超出本软件的剪力作用计算范围！"}, false},
        Case{"SixColumns1005", 1005, "set 1057 6", {"锚栓列数超出本软件的计算范围！"}, false},
        Case{"SixColumns1006", 1006, "set 1057 6", {"锚栓列数超出本软件的计算范围！"}, false},
        Case{"NoColumnSpacing", 1005, "set 1086 0", {"锚栓列间距不能是 0 ！"}, false},
        Case{"NoRowSpacing", 1006, "set 1059 0", {"锚栓排间距不能是 0 ！"}, false},
        // 1005 reads no row spacing: the hidden field is not checked.
        Case{"RowSpacingIgnoredInTension", 1005, "", {}, true},
        // Two failed checks count as one error.
        Case{"RowsAndColumns", 1005, "set 1042 3\nset 1057 6",
             {"锚栓排数超出本软件的拉力作用计算范围！", "锚栓列数超出本软件的计算范围！"}, false},
        Case{"AllFourInShear", 1006, "set 1042 6\nset 1057 6\nset 1086 0\nset 1059 0",
             {"锚栓排数超出本软件的剪力作用计算范围！", "锚栓列数超出本软件的计算范围！",
              "锚栓列间距不能是 0 ！", "锚栓排间距不能是 0 ！"},
             false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// A single column has no lever arms (the sums of squares would be 0): the
// field refuses it before the dialog's own checks.
TEST(Dialog150Accept, OneColumnIsRefusedByTheField) {
  for (int code : {1005, 1006}) {
    Session s;
    s.open(code).script(kValid).set(1057, 1).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_NE(r.boxes[0].message.find("锚栓列数"), std::string::npos) << r.boxes[0].message;
    EXPECT_NE(r.boxes[0].message.find("超出允许范围"), std::string::npos) << r.boxes[0].message;
    EXPECT_FALSE(s.has_file(code == 1005 ? "锚栓拉力作用计算.OUT" : "锚栓剪力作用计算.OUT") &&
                 s.file(code == 1005 ? "锚栓拉力作用计算.OUT" : "锚栓剪力作用计算.OUT")
                         .find("Nh=") != std::string::npos);
  }
}

// The first use of either type: defaults that pass the checks and calculate.
TEST(Dialog150Fill, DefaultsCalculate) {
  for (int code : {1005, 1006}) {
    Session s;
    s.open(code);
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1042), "2");
    EXPECT_EQ(r.text(1057), "2");
    EXPECT_EQ(r.text(1059), "200");
    EXPECT_EQ(r.text(1086), "200");
    EXPECT_EQ(r.text(1007), "0.0");
    EXPECT_EQ(r.field(1060)->checked, 0);
    s.open(code).calculate();
    r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.statuses().back(), code == 1005 ? "单锚栓最大拉力Nh=0.00kN" : "右下角锚栓组合剪力=0.00kN");
  }
}

// What 1005 hides and what 1006 shows.
TEST(Dialog150Fill, EachTypeShowsItsOwnFields) {
  Session s;
  s.open(1005);
  Outcome r = s.run();
  EXPECT_EQ(r.dialogs.at(150).title, "QOV-1005 锚栓拉力作用值计算");
  for (int id : {1059, 1017, 1060}) EXPECT_EQ(r.field(id)->state, 3) << id;
  for (int id : {1006, 1014, 1016}) EXPECT_EQ(r.text(id), "") << id;
  EXPECT_EQ(r.text(1010), "轴向拉力设计值N/kN");
  s.open(1006);
  r = s.run();
  EXPECT_EQ(r.dialogs.at(150).title, "QOV-1006 锚栓剪力作用值计算");
  for (int id : {1059, 1017, 1060}) EXPECT_EQ(r.field(id)->state, 1) << id;
  EXPECT_EQ(r.text(1010), "剪力设计值Vx/kN");
  EXPECT_EQ(r.text(1011), "剪力设计值Vy/kN");
  EXPECT_EQ(r.text(1016), "ef");
}

TEST(Dialog150Fill, StoredValuesComeBack) {
  Session s;
  s.open(1006).script(kValid).script(kValidShear).set(1042, 4).check(1060, true).calculate();
  s.run();
  EXPECT_EQ(s.file("qov-1006.TXT"),
            "     4,     3,   150,   150,     1,     5.00,    10.00,     2.00\n"
            " 这是qovmsL屏幕交互输入形成的输入数据文件\n"
            " NB,NH,JS,JS2,KZY,XM2,ZL,TT\n");
  s.open(1006);
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.text(1042), "4");
  EXPECT_EQ(r.text(1057), "3");
  EXPECT_EQ(r.text(1059), "150");
  EXPECT_EQ(r.text(1086), "150");
  EXPECT_EQ(qov::trim(r.text(1007)), "10.00");
  EXPECT_EQ(qov::trim(r.text(1015)), "5.00");
  EXPECT_EQ(qov::trim(r.text(1017)), "2.00");
  EXPECT_EQ(r.field(1060)->checked, 1);
}

// 1005 keeps no row spacing, torsion or edge: accept stores JS = 200 and
// T = 0 for the calculation, and its file holds neither.
TEST(Dialog150Fill, TensionFileHoldsItsOwnValues) {
  Session s;
  s.open(1005).script(kValid).calculate();
  s.run();
  EXPECT_EQ(s.file("qov-1005.TXT"),
            "     2,     3,   150,     5.00,    10.00\n"
            " 这是qovmsL屏幕交互输入形成的输入数据文件\n"
            " NB,NH,JS2,XM2,ZL\n");
  s.open(1005);
  Outcome r = s.run();
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.text(1057), "3");
  EXPECT_EQ(qov::trim(r.text(1015)), "5.00");
}

TEST(Dialog150Fill, MalformedFileGivesTheDefaults) {
  Session s;
  s.put_file("qov-1006.TXT", "     3,     4,   abc\n"
                             " 这是QOV屏幕交互输入形成的输入数据文件\n");
  s.open(1006);
  Outcome r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_NE(r.boxes[0].message.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(r.text(1042), "2");
  EXPECT_EQ(r.text(1057), "2");
  // A column count the field does not take (one) is no value of the file.
  s.put_file("qov-1005.TXT", "     1,     1,   200,     0.00,     0.00\n"
                             " 这是QOV屏幕交互输入形成的输入数据文件\n");
  s.open(1005);
  r = s.run();
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.text(1057), "2");
}

// The routine on the loaded dialog: a missing file draws no preview, a stored
// one draws it (the group of 1005 in elevation and plan).
class Gpdlgmsl : public qov::e2e::DialogTest {
 protected:
  int NERR = -1, KZY = 0, NB = 0, NH = 0, JS = 0, JS2 = 0;
  float XM2 = 0, ZL = 0, TT = 0;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad("D:\\qovPROJ\\", 100);
  void call(int mode, int code) {
    qov::anchors::GPDLGMSL(mode, 11, PATH, qov::anchors::anchor_group_type(code), NAME, NERR,
                           KZY, NB, NH, JS, JS2, XM2, ZL, TT);
  }
};

TEST_F(Gpdlgmsl, PreviewOnlyFromAFile) {
  WDialogLoad(150);
  call(1, 1005);
  EXPECT_FALSE(preview_drawn(150));
  put_file("qov-1005.TXT", "     1,     4,   150,    10.00,    20.00\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  call(1, 1005);
  EXPECT_TRUE(preview_drawn(150));
  EXPECT_EQ(NB, 1);
  EXPECT_EQ(NH, 4);
  EXPECT_EQ(JS2, 150);
  EXPECT_FLOAT_EQ(XM2, 10.0f);
  EXPECT_FLOAT_EQ(ZL, 20.0f);
  EXPECT_TRUE(boxes().empty());
}

}  // namespace
