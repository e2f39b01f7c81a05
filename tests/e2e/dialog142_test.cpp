// Dialog 142 with its routine DLGCV122 (1201): the checks of accept mode with
// their messages, titles and counting, the input-data file written whatever
// the count, and fill mode from a missing, a stored and a malformed file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/joints/appraisal.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::joints::StoreyShearInput;

namespace {

using Box = qov::e2e::DialogTest::Box;

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
// The defaults with what they lack: legs, clear height and bar area.
void valid() { put(1057, 4), put(1059, 3000), put(1015, "1000.0"); }

class Dialog142 : public qov::e2e::DialogTest {
 protected:
  StoreyShearInput in;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad("D:\\qovPROJ\\", 100);

  void call(int mode) {
    qov::joints::DLGCV122(mode, 11, PATH, qov::joints::appraisal_type(1201), NAME, NERR, in);
  }
  void open() {
    WDialogLoad(142);
    call(1);
  }
};

struct AcceptCase {
  const char* name;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

const Box kLh0{"严重错误!", "柱高度 LH0 有误！"};
const Box kAs{"错误！", "纵向受力钢筋截面积As不能是0 ！"};
const Box kLegs{"错误！", "箍筋肢数不能是 0！"};
const Box kB49{"错误！", "矩形输入的 b 不能小于允许值 50 mm！"};
const Box kH49{"错误！", "矩形输入的 h 不能小于允许值 50 mm！"};
const Box kA0{"错误！", "钢筋中心至混凝土近边距离不能是 0 ！"};
const Box kHrb400{"错误！", "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"};

class Accept142 : public Dialog142, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(Accept142, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open();
  c.edit();
  call(0);
  qov::e2e::guard_after_accept(1201, NERR);  // the shell's guard after the routine
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) EXPECT_EQ(b.buttons, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Accept142,
    ::testing::Values(
        AcceptCase{"Defaults", [] {}, {kLh0, kAs, kLegs}, 1},
        AcceptCase{"Valid", [] { valid(); }, {}, 0},
        AcceptCase{"Small", [] { valid(), put(1086, 30), put(1089, 40); },
                   {kB49, kH49}, 2},
        AcceptCase{"SmallAndA0",
                   [] { valid(), put(1086, 30), put(1089, 40), put(1042, 0); },
                   {kA0, kB49, kH49}, 3},
        AcceptCase{"Tension", [] { valid(), put(1007, "-0.01"); },
                   {{"错误！", "本软件不能计算受拉力的A类柱受剪承载力！"}}, 1},
        AcceptCase{"Circular", [] { valid(), put(1086, 0), put(1089, 250); },
                   {{"错误！", "本软件暂时还不能计算圆截面柱受剪承载力！"}, {"错误！", "暂时不能计算圆形截面！"}}, 1},
        // No lever between the two bar layers: a = h/2.
        AcceptCase{"CoverOfHalfTheHeight", [] { valid(), put(1042, 250); },
                   {{"错误！", "钢筋中心至混凝土近边距离 a 应小于 h/2 ！"}}, 1},
        AcceptCase{"CoverBelowHalfTheHeight", [] { valid(), put(1042, 249); },
                   {}, 0},
        AcceptCase{"Hrb400OnC24", [] { valid(), choose(1035, 12), choose(1036, 5); },
                   {kHrb400}, 0},
        AcceptCase{"Hrb400OnC25", [] { valid(), choose(1035, 13), choose(1036, 5); },
                   {}, 0},
        AcceptCase{"Hrb370OnC24", [] { valid(), choose(1035, 12), choose(1036, 4); },
                   {}, 0},
        // (no legs: refused, the stirrup term has nothing to count)
        AcceptCase{"NoLegsOnly", [] { put(1059, 3000), put(1015, "1000.0"); }, {kLegs}, 1}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

TEST_F(Dialog142, MissingFileGivesTheDefaults) {
  open();
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(preview_drawn(142));
  EXPECT_EQ(field(1086).text, "400");
  EXPECT_EQ(field(1089).text, "500");
  EXPECT_EQ(field(1042).text, "40");
  EXPECT_EQ(field(1035).selected, 6);
  EXPECT_EQ(field(1035).items[5], "C18");
  EXPECT_EQ(field(1036).selected, 4);
  EXPECT_EQ(field(1036).items[3], "370");
  EXPECT_EQ(field(1037).selected, 2);
  EXPECT_EQ(field(1037).items[1], "315");
  EXPECT_EQ(field(1039).selected, 1);
  EXPECT_EQ(field(1052).selected, 1);
  EXPECT_EQ(field(1057).text, "0");
  EXPECT_EQ(field(1059).text, "0");
}

// What accept mode stores, as its format writes it, fill mode puts back.
TEST_F(Dialog142, FileRoundTrip) {
  open();
  valid();
  put(1029, "KZ-1"), choose(1039, 2), choose(1052, 13), choose(1035, 20);
  put(1007, "250.5");
  call(0);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(NAME, "KZ-1                ");
  EXPECT_EQ(file("qov121IN.TXT"),
            "   400,   500,    40,    60,   370,   315,     7,   250,     4,    3000,    250.50,"
            "   1000.00\n"
            " 这是QOV122屏幕交互输入形成的输入数据文件\n"
            " IB,IH,IA,ICS,ISS,JSS,IDG,JS,JZS,LH0,ZL,AS\n");
  const StoreyShearInput stored = in;
  in = StoreyShearInput{};
  open();
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(preview_drawn(142));
  EXPECT_EQ(field(1039).selected, 2);  // 6.5 mm stored as 7
  EXPECT_EQ(field(1039).items[1], "6.5");
  EXPECT_EQ(field(1052).selected, 13);
  EXPECT_EQ(field(1007).text, "250.50");
  EXPECT_EQ(in.IDG, stored.IDG);
  EXPECT_EQ(in.ICS, 60);
  call(0);
  EXPECT_EQ(in.JS, stored.JS);
  EXPECT_EQ(in.ZL, stored.ZL);
  EXPECT_EQ(in.AS, stored.AS);
}

TEST_F(Dialog142, StoredClearHeightOfZeroIsReportedOnOpening) {
  put_file("qov121IN.TXT",
           "   400,   500,    40,    18,   370,   315,     6,   100,     4,       0,    100.00,"
           "   1000.00\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  EXPECT_EQ(boxes(), (std::vector<Box>{kLh0}));
}

TEST_F(Dialog142, MalformedFileIsReportedAndDefaultsUsed) {
  put_file("qov121IN.TXT", "   400,   5x0\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(field(1089).text, "500");
}

}  // namespace
