// Dialog 154 and its routine GPDLGANV (code 1004): the checks of accept mode
// with their messages, titles and counting, the input-data file, and fill
// mode from a missing, a well-formed and a malformed input-data file. The
// routine is called directly on the loaded dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/anchors/gpdlganv.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using Box = qov::e2e::DialogTest::Box;

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }

class InteractionDialog : public qov::e2e::DialogTest {
 protected:
  float ALF = 0, ZL = 0, ZLC = 0, VL = 0, VC = 0;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad("D:\\qovPROJ\\", 100);
  int NERR = -1;

  void call(int mode) { qov::anchors::GPDLGANV(mode, 11, PATH, NAME, NERR, ALF, ZL, ZLC, VL, VC); }
  void open() {
    WDialogLoad(154);
    call(1);
  }
  std::string exponent() const {
    const qov::tk::Field& f = field(1052);
    return f.selected >= 1 ? f.items[f.selected - 1] : "";
  }
};

const Box kN{"错误！", "N不能大于Nc ！"};
const Box kV{"错误！", "V不能大于Vc ！"};

struct AcceptCase {
  const char* name;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

class InteractionAccept : public InteractionDialog,
                          public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with the defaults (N 10, Nc 20, V 10, Vc 20, alpha 2.0),
// the case's edits, "计算".
TEST_P(InteractionAccept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open();
  c.edit();
  call(0);
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) {
    EXPECT_EQ(b.buttons, 0);  // OK
    EXPECT_EQ(b.icon, 3);     // exclamation
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InteractionAccept,
    ::testing::Values(
        AcceptCase{"Defaults", [] {}, {}, 0},
        AcceptCase{"TensionEqualsCapacity", [] { put(1007, "20"); }, {}, 0},
        AcceptCase{"TensionAboveCapacity", [] { put(1007, "20.01"); }, {kN}, 1},
        AcceptCase{"ShearAboveCapacity", [] { put(1017, "25"); }, {kV}, 1},
        AcceptCase{"BothAboveCountOnce", [] { put(1007, "25"), put(1017, "25"); }, {kN, kV}, 1},
        AcceptCase{"NoActionNoCapacity", [] { put(1007, "0"), put(1015, "0"); }, {}, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// The values read and the file written although N is refused.
TEST_F(InteractionDialog, RecordIsWrittenWhateverTheCount) {
  open();
  put(1029, "MS-9");
  put(1007, "25"), put(1015, "20"), put(1017, "7.5"), put(1019, "12.25");
  field(1052).selected = 2;
  call(0);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(ALF, 1.5f);
  EXPECT_EQ((std::vector<float>{ZL, ZLC, VL, VC}), (std::vector<float>{25, 20, 7.5f, 12.25f}));
  EXPECT_EQ(file("qov-1004.TXT"),
            "     1.50,    25.00,    20.00,     7.50,    12.25\n"
            " 这是qovmsANV屏幕交互输入形成的输入数据文件\n"
            " ALF,ZL,ZLC,VL,VC\n");
  EXPECT_EQ(NAME, "MS-9                ");
  EXPECT_TRUE(preview_drawn(154));
}

TEST_F(InteractionDialog, MissingFileGivesTheDefaultsWithoutPreview) {
  open();
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(field(1007).text, "10.00");
  EXPECT_EQ(field(1015).text, "20.00");
  EXPECT_EQ(field(1017).text, "10.00");
  EXPECT_EQ(field(1019).text, "20.00");
  EXPECT_EQ(field(1052).items,
            (std::vector<std::string>{"N,V均受锚栓钢材破坏模式控制α=2.0",
                                      "N,V不全受锚栓钢材破坏模式控制α=1.5"}));
  EXPECT_EQ(field(1052).selected, 1);
  EXPECT_FALSE(preview_drawn(154));
}

// The stored alpha chooses the item within 0.5: 1.75 and 3.0 show 2.0, 1.2
// shows 1.5; the values come back and the preview is drawn.
TEST_F(InteractionDialog, StoredValuesComeBack) {
  const struct {
    const char* alpha;
    int item;
  } cases[] = {{"1.75", 1}, {"1.20", 2}, {"3.00", 1}, {"1.50", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alpha);
    put_file("qov-1004.TXT", std::string("     ") + c.alpha +
                                 ",    12.00,    30.00,     4.50,  15.00\n 这是qovmsANV屏幕交互输入形成的输入数据文件\n");
    open();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(field(1052).selected, c.item);
    EXPECT_EQ((std::vector<float>{ZL, ZLC, VL, VC}), (std::vector<float>{12, 30, 4.5f, 15}));
    EXPECT_EQ(field(1017).text, "4.50");
    EXPECT_TRUE(preview_drawn(154));
  }
}

TEST_F(InteractionDialog, MalformedFileIsReportedAndGivesTheDefaults) {
  put_file("qov-1004.TXT", "     2.00,    abc\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].first, "错误！");
  EXPECT_NE(boxes()[0].second.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1007).text, "10.00");
  EXPECT_FALSE(preview_drawn(154));

  // A negative force, which no field takes.
  qov::tk::model().boxes.clear();
  put_file("qov-1004.TXT", "     2.00,    -5.00,    20.00,     1.00,     2.00\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第2个数据有误"), std::string::npos) << boxes()[0].second;
}

}  // namespace
