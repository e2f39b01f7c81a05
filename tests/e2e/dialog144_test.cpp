// Dialog 144 with its routine GPDLGVCS (1205): the checks of accept mode with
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

using qov::joints::ColumnShearInput;

namespace {

using Box = qov::e2e::DialogTest::Box;

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
// The defaults with what they lack: clear height, spacing and legs.
void valid() { put(1059, 3000), put(1086, 100), put(1057, 4); }

class Dialog144 : public qov::e2e::DialogTest {
 protected:
  ColumnShearInput in;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad("D:\\qovPROJ\\", 100);

  void call(int mode) {
    qov::joints::GPDLGVCS(mode, 11, PATH, qov::joints::appraisal_type(1205), NAME, NERR, in);
  }
  void open() {
    WDialogLoad(144);
    call(1);
  }
};

struct AcceptCase {
  const char* name;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

const Box kH0{"严重错误!", "柱高度 H 不能是 0！"};
const Box kS0{"严重错误!", "箍筋间距 s 不能是 0！"};
const Box kLegs{"错误！", "箍筋肢数不能是 0！"};
const Box kRound{"错误！", "本软件暂时还不能计算圆截面柱受剪承载力！"};
const Box kD300{"错误！", "圆截面直径 D 不得小于 300 mm！"};
const Box kB49{"错误！", "矩形输入的 b 不能小于允许值 50 mm！"};
const Box kH49{"错误！", "矩形输入的 h 不能小于允许值 50 mm！"};
const Box kA0{"错误！", "钢筋中心至混凝土近边距离不能是 0 ！"};

class Accept144 : public Dialog144, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(Accept144, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open();
  c.edit();
  call(0);
  qov::e2e::guard_after_accept(1205, NERR);  // the shell's guard after the routine
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) EXPECT_EQ(b.buttons, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Accept144,
    ::testing::Values(
        AcceptCase{"Defaults", [] {}, {kH0, kS0, kLegs}, 1},
        AcceptCase{"Valid", [] { valid(); }, {}, 0},
        AcceptCase{"Circular", [] { valid(), put(1089, 0), put(1119, 250); }, {kRound, kD300}, 1},
        AcceptCase{"CircularAndLow", [] { valid(), put(1089, 0), put(1119, 40); },
                   {kRound, kH49, kD300}, 1},
        AcceptCase{"Small", [] { valid(), put(1089, 30), put(1119, 40); }, {kB49, kH49}, 2},
        AcceptCase{"SmallAndA0", [] { valid(), put(1089, 30), put(1119, 40), put(1042, 0); },
                   {kA0, kB49, kH49}, 3},
        // (no legs: refused, the stirrup term has nothing to count)
        AcceptCase{"NoLegsOnly", [] { valid(), put(1057, 0); }, {kLegs}, 1},
        AcceptCase{"Tension", [] { valid(), put(1015, "-300.00"); }, {}, 0},
        // No effective depth: a = h.
        AcceptCase{"CoverOfTheHeight", [] { valid(), put(1042, 600); },
                   {{"错误！", "钢筋中心至混凝土近边距离 a 应小于截面高度 h ！"}}, 1},
        AcceptCase{"CoverBelowTheHeight", [] { valid(), put(1042, 599); }, {}, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

TEST_F(Dialog144, MissingFileGivesTheDefaults) {
  open();
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(preview_drawn(144));
  EXPECT_EQ(field(1089).text, "600");
  EXPECT_EQ(field(1119).text, "600");
  EXPECT_EQ(field(1042).text, "40");
  EXPECT_EQ(field(1035).selected, 6);
  EXPECT_EQ(field(1036).selected, 2);
  EXPECT_EQ(field(1036).items[1], " 290");
  EXPECT_EQ(field(1039).selected, 1);
  EXPECT_EQ(field(1040).selected, 2);
  EXPECT_EQ(field(1015).text, "0.00");
  EXPECT_EQ(field(1086).text, "0");
}

// What accept mode stores, as its format writes it, fill mode puts back.
TEST_F(Dialog144, FileRoundTrip) {
  open();
  valid();
  put(1029, "KZ-5"), choose(1039, 2), choose(1040, 1), put(1015, "-125.5"), choose(1036, 6);
  call(0);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(file("qov-1205.TXT"),
            "    600,    600,     40,     18,   1000,   3000,      1,      7,      4,    100,"
            "  -125.50\n"
            " 这是QOV屏幕交互输入形成的输入数据文件\n");
  const ColumnShearInput stored = in;
  in = ColumnShearInput{};
  open();
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(preview_drawn(144));
  EXPECT_EQ(field(1039).items[1], "6.5");
  EXPECT_EQ(field(1039).selected, 2);
  EXPECT_EQ(field(1040).selected, 1);
  EXPECT_EQ(field(1036).selected, 6);
  EXPECT_EQ(in.ZL, stored.ZL);
  call(0);
  EXPECT_EQ(in.Labc, 1);
  EXPECT_EQ(in.IDG, 7);
  EXPECT_EQ(in.JSS, 1000);
  EXPECT_EQ(in.ZL, stored.ZL);
}

TEST_F(Dialog144, StoredClearHeightOfZeroIsReportedOnOpening) {
  put_file("qov-1205.TXT",
           "    600,    600,     40,     18,    290,      0,      2,      6,      4,    100,"
           "   100.00\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  EXPECT_EQ(boxes(), (std::vector<Box>{{"严重错误!", "柱高度 LH0 有误！"}}));
  EXPECT_EQ(NERR, 1);
}

TEST_F(Dialog144, MalformedFileIsReportedAndDefaultsUsed) {
  put_file("qov-1205.TXT", "    600,    6x0\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(field(1119).text, "600");
}

}  // namespace
