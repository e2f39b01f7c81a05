// Dialog 145 with its routine GPDLGENM (1203, 1204): the checks of accept
// mode with their messages, titles and counting, the values each code reads
// or sets, the input-data files written whatever the count, and fill mode
// from a missing, a stored and a malformed file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/joints/appraisal.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::joints::EccentricForceInput;

namespace {

using Box = qov::e2e::DialogTest::Box;

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
// The defaults with what they lack: the bar areas, N and M.
void valid() { put(1017, "1000.0"), put(1019, "600.0"), put(1015, "300.00"), put(1021, "30.00"); }

class Dialog145 : public qov::e2e::DialogTest {
 protected:
  EccentricForceInput in;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad("D:\\qovPROJ\\", 100);

  void call(int mode, int code) {
    qov::joints::GPDLGENM(mode, 11, PATH, qov::joints::appraisal_type(code), NAME, NERR, in);
  }
  void open(int code) {
    WDialogLoad(145);
    call(1, code);
  }
};

struct AcceptCase {
  const char* name;
  int code;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

const Box kN0{"错误！", "柱轴向力N不能是0或小于0 ！"};
const Box kAs0{"错误！", "纵向受力钢筋截面积As不能是0 ！"};
const Box kAsp0{"错误！", "纵向受力钢筋截面积A’s不能是0 ！"};
const Box kB49{"错误！", "矩形输入的 b 不能小于允许值 50 mm！"};
const Box kH49{"错误！", "矩形输入的 h 不能小于允许值 50 mm！"};
const Box kA0{"错误！", "钢筋中心至混凝土近边距离不能是 0 ！"};

class Accept145 : public Dialog145, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(Accept145, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open(c.code);
  c.edit();
  call(0, c.code);
  qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) {
    EXPECT_EQ(b.buttons, 0);
    EXPECT_EQ(b.icon, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Accept145,
    ::testing::Values(
        AcceptCase{"Defaults1203", 1203, [] {}, {kN0, kAs0, kAsp0}, 1},
        AcceptCase{"Defaults1204", 1204, [] {}, {kN0, kAs0, kAsp0,
                   {"错误！", "柱端弯矩M不能是0或小于0 ！"}}, 1},
        AcceptCase{"Valid1203", 1203, [] { valid(); }, {}, 0},
        AcceptCase{"Valid1204", 1204, [] { valid(); }, {}, 0},
        AcceptCase{"Length0", 1203, [] { valid(), put(1057, 0); },
                   {{"错误！", "柱高度不能是 0 ！"}}, 1},
        // 1204 reads no length and 1203 no moment.
        AcceptCase{"LengthNotRead1204", 1204, [] { valid(), put(1057, 0); }, {}, 0},
        AcceptCase{"MomentNotRead1203", 1203, [] { valid(), put(1021, "0.00"); }, {}, 0},
        AcceptCase{"Small", 1204, [] { valid(), put(1059, 40), put(1086, 40); }, {kB49, kH49}, 2},
        AcceptCase{"SmallThenA0", 1203, [] { valid(), put(1059, 40), put(1086, 40), put(1042, 0); },
                   {kB49, kH49, kA0}, 1},
        AcceptCase{"CoverOfHalfTheHeight", 1204, [] { valid(), put(1042, 250); },
                   {{"错误！", "钢筋中心至混凝土近边距离 a 应小于 h/2 ！"}}, 1},
        AcceptCase{"Bars1000OnC20", 1203, [] { valid(), choose(1036, 6), choose(1035, 8); },
                   {{"错误！", "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}}, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

TEST_F(Dialog145, MissingFileGivesTheDefaults) {
  open(1203);
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(preview_drawn(145));
  EXPECT_EQ(field(1059).text, "400");
  EXPECT_EQ(field(1086).text, "500");
  EXPECT_EQ(field(1057).text, "3000");
  EXPECT_EQ(field(1060).checked, 0);
  EXPECT_EQ(field(1040).selected, 2);
  EXPECT_EQ(field(1035).selected, 6);
  EXPECT_EQ(field(1036).selected, 2);
}

// 1203 stores M = 1, 1204 stores l0 = 1; the stored values come back.
TEST_F(Dialog145, FilesOfBothCodes) {
  open(1203);
  valid();
  put(1029, "Z-1"), put(1057, 4500), field(1060).checked = 1, choose(1040, 1);
  call(0, 1203);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(in.M, 1.0f);
  EXPECT_EQ(file("qov123IN.TXT"),
            "   40,  400,  500,   18,  290,    1,    1,  1000.0,   600.0,  300.00,     4500,"
            "     1.000\n"
            " 这是WUG屏幕交互输入形成的输入数据文件\n");
  in = EccentricForceInput{};
  open(1203);
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(preview_drawn(145));
  EXPECT_EQ(field(1057).text, "4500");
  EXPECT_EQ(field(1060).checked, 1);
  EXPECT_EQ(field(1040).selected, 1);

  open(1204);
  valid();
  call(0, 1204);
  EXPECT_EQ(in.LH0, 1);
  EXPECT_EQ(in.M, 30.0f);
  EXPECT_EQ(qov::e2e::lines_of(file("qov124IN.TXT"))[0],
            "   40,  400,  500,   18,  290,    0,    2,  1000.0,   600.0,  300.00,        1,"
            "    30.000");
}

TEST_F(Dialog145, StoredFlagOtherThan0Or1LeavesTheCheckBox) {
  put_file("qov124IN.TXT",
           "   40,  400,  500,   18,  290,    2,    2,  1000.0,   600.0,  300.00,        1,    30.000\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(1204);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1060).checked, 0);
  EXPECT_EQ(field(1021).text, "30.00");
}

TEST_F(Dialog145, StoredLengthOf0IsReportedOnOpening) {
  put_file("qov123IN.TXT",
           "   40,  400,  500,   18,  290,    0,    2,  1000.0,   600.0,  300.00,        0,     1.000\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(1203);
  EXPECT_EQ(boxes(), (std::vector<Box>{{"严重错误!", "柱高度 L0 有误！"}}));
}

TEST_F(Dialog145, MalformedFileIsReportedAndDefaultsUsed) {
  put_file("qov124IN.TXT", "   40,  4x0\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(1204);
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(field(1059).text, "400");
}

}  // namespace
