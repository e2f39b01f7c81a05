// Dialog 143 with its routine DLGCV121 (1202): the checks of accept mode with
// their messages and counting, the input-data file written whatever the
// count, and fill mode from a missing, a stored and a malformed file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/joints/appraisal.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::joints::BeamCapacityInput;

namespace {

using Box = qov::e2e::DialogTest::Box;

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
// The defaults with what they lack: the bar areas (400 on top at mid-span),
// and the legs.
void valid() {
  put(1007, "2000.0"), put(1015, "600.0"), put(1017, "1500.0"), put(1019, "400.0");
  put(1086, 2);
}

class Dialog143 : public qov::e2e::DialogTest {
 protected:
  BeamCapacityInput in;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad("D:\\qovPROJ\\", 100);

  void call(int mode, int code = 1202) {
    qov::joints::DLGCV121(mode, 11, PATH, qov::joints::appraisal_type(code), NAME, NERR, in);
  }
  void open() {
    WDialogLoad(143);
    call(1);
  }
};

struct AcceptCase {
  const char* name;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

const Box kTop0{"错误！", "支座负筋截面积不能是零！"};
const Box kBottom0{"错误！", "支座下筋截面积不能是零！"};
const Box kSpan0{"错误！", "跨中正筋截面积不能是零！"};
const Box kTopAt0{"错误！", "跨中负筋A's=0.0，a'应填 0 ！"};
const Box kTopA0{"错误！", "跨中负筋A's＞0，a'不能等于0！"};
// (an appraised beam without stirrups is one the calculation takes: asked
// about, not called an error)
const Box kLegs{"提醒！", "箍筋肢数确实是 0 （无箍筋）吗？"};
const Box kB49{"错误！", "矩形输入的 b 不能小于允许值 50 mm！"};
const Box kH49{"错误！", "矩形输入的 h 不能小于允许值 50 mm！"};

class Accept143 : public Dialog143, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(Accept143, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open();
  c.edit();
  call(0);
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) EXPECT_EQ(b.buttons, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Accept143,
    ::testing::Values(
        AcceptCase{"Defaults", [] {}, {kTop0, kBottom0, kSpan0, kTopAt0, kLegs}, 1},
        AcceptCase{"Valid", [] { valid(); }, {}, 0},
        AcceptCase{"NoTopBarsAtMidSpan", [] { valid(), put(1019, "0.0"), put(1059, 0); }, {}, 0},
        AcceptCase{"TopBarsWithoutDistance", [] { valid(), put(1059, 0); }, {kTopA0}, 1},
        AcceptCase{"DistanceWithoutTopBars", [] { valid(), put(1019, "0.0"); }, {kTopAt0}, 1},
        AcceptCase{"SupportTopDistance0", [] { valid(), put(1042, 0); },
                   {{"错误！", "支座负钢筋中心至混凝土近边距离不能是 0 ！"}}, 1},
        AcceptCase{"BottomDistance0", [] { valid(), put(1057, 0); },
                   {{"错误！", "跨中正筋，支座下钢筋中心至混凝土近边距离不能是 0 ！"}}, 1},
        AcceptCase{"Small", [] { valid(), put(1089, 40), put(1119, 40); }, {kB49, kH49}, 2},
        // Nothing left between the top and the bottom bars.
        AcceptCase{"NoLever", [] { valid(), put(1119, 80); },
                   {{"错误！", "梁上、下钢筋中心至混凝土近边距离之和应小于梁高 h ！"}}, 1},
        // The advice of check 10 comes for the item 1000 only.
        AcceptCase{"Bars1000OnC24", [] { valid(), choose(1036, 6), choose(1035, 12); },
                   {{"错误！", "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}}, 0},
        AcceptCase{"Bars360OnC24", [] { valid(), choose(1036, 5), choose(1035, 12); }, {}, 0},
        AcceptCase{"NoLegsOnly", [] { valid(), put(1086, 0); }, {kLegs}, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

TEST_F(Dialog143, MissingFileGivesTheDefaults) {
  open();
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(preview_drawn(143));
  EXPECT_EQ(in.Labc, 2);
  EXPECT_EQ(field(1089).text, "300");
  EXPECT_EQ(field(1119).text, "750");
  EXPECT_EQ(field(1035).selected, 6);
  EXPECT_EQ(field(1036).selected, 2);
  EXPECT_EQ(field(1037).selected, 1);
  EXPECT_EQ(field(1111).checked, 1);
  for (int id : {1042, 1057, 1059}) EXPECT_EQ(field(id).text, "40") << id;
}

// What accept mode stores, as its format writes it, fill mode puts back; the
// file name is the one of the type whatever code is passed.
TEST_F(Dialog143, FileRoundTrip) {
  open();
  valid();
  put(1029, "KL-1"), choose(1039, 2), choose(1052, 13);
  WDialogPutRadioButton(1110);
  call(0);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(in.Labc, 1);
  EXPECT_EQ(file("qov122IN.TXT"),
            "   300,   750,    40,    40,    40,    18,   290,   210,     7,   250,     2,     1,"
            "   1500.0,    600.0,   2000.0,    400.0\n"
            " 这是QOV1202屏幕交互输入形成的输入数据文件\n"
            " IB,IH,IA,IAB,IABB,ICS,ISS,JSS,IDG,JS,JZS,Labc,AS,ASB,ASBB,ASCB\n");
  in = BeamCapacityInput{};
  open();
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(preview_drawn(143));
  EXPECT_EQ(field(1110).checked, 1);
  EXPECT_EQ(field(1039).selected, 2);
  EXPECT_EQ(field(1052).selected, 13);
  EXPECT_EQ(in.ASCB, 400.0f);
  call(0);
  EXPECT_EQ(in.JS, 250);
  EXPECT_EQ(in.Labc, 1);
}

TEST_F(Dialog143, MalformedFileIsReportedAndDefaultsUsed) {
  put_file("qov122IN.TXT", "   300,   7x0\n");
  open();
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(field(1119).text, "750");
}

}  // namespace
