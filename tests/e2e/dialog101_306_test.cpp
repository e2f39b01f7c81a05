// Dialog 101 under GPDLG306 (codes 306 and 307): the checks of accept mode
// with their messages, titles and counting, the input-data file written
// whatever the count, and fill mode from a missing, a well-formed and a
// malformed file. The routine is called directly on the loaded dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/prestress/gpdlg306.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using qov::prestress::StrutColumn;
using Box = qov::e2e::DialogTest::Box;

const std::string kFolder = "D:\\qovPROJ\\";
const char* const kHeader = " 这是QOV306,7屏幕交互输入形成的输入数据文件";
const char* const kNames = " IA,IB,IH,IC0,IS0,IQH,ISS,KEY,LC,ISGMP,AS0,ZL,XM2,XM1";

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }

// Concrete C13 ... C25 are items 1 ... 13; bars 235 300 335 400 500.
constexpr int kC20 = 8, kHRB400 = 4;

class Gpdlg306 : public qov::e2e::DialogTest {
 protected:
  StrutColumn x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int code, int mode) {
    qov::prestress::GPDLG306(mode, 11, PATH, qov::prestress::strut_column_type(code), NAME, NERR,
                             x);
  }
  void open(int code) {
    WDialogLoad(101);
    call(code, 1);
  }
};

struct AcceptCase {
  const char* name;
  int code;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

Box err(const char* text) { return {"错误！", text}; }
Box warn(const char* text) { return {"警告！", text}; }
const Box kLength = err("柱高不能是 0 ！");
const Box kWidth = err("输入的 b 不能小于允许值 50 mm！");
const Box kHalf = err("a应小于h/2！");
const Box kNoBars = err("纵向钢筋截面积As不能是0 ！");
const Box kNoForce = err("柱轴向力N不能是0或小于0 ！");
const Box kNoMoment = err("柱端弯矩Mm不能是0或小于0 ！");
const Box kMn = err("M1不能大于M2，并且M1不能小于0！");

class Gpdlg306Accept : public Gpdlg306, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (N 300, Mm 90, Mn 70), the case's
// edits, "计算".
TEST_P(Gpdlg306Accept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open(c.code);
  c.edit();
  call(c.code, 0);
  qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) {
    EXPECT_EQ(b.buttons, 0);
    EXPECT_EQ(b.icon, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gpdlg306Accept,
    ::testing::Values(
        // C18 is below C20: the first opening's defaults are only warned of.
        AcceptCase{"Defaults", 306, [] {}, {warn("预应力加固法混凝土强度等级不宜低于C20 ！")}, 0},
        AcceptCase{"C20Passes", 306, [] { choose(1035, kC20); }, {}, 0},
        AcceptCase{"LengthZeroAndNarrow", 306,
                   [] { choose(1035, kC20), put(1042, 0), put(1086, 40); }, {kLength, kWidth}, 2},
        // a_s = h/2 leaves no lever arm between the two faces' bars.
        AcceptCase{"BarsAtHalfTheHeight", 306, [] { choose(1035, kC20), put(1057, 200); },
                   {kHalf}, 1},
        AcceptCase{"BarsBelowHalfTheHeight", 306, [] { choose(1035, kC20), put(1057, 199); }, {}, 0},
        // No bars after two counted rejections sets the count back to 1.
        AcceptCase{"NoBarsSetsTheCountToOne", 306,
                   [] { choose(1035, kC20), put(1042, 0), put(1086, 40), put(1007, "0"); },
                   {kLength, kWidth, kNoBars}, 1},
        AcceptCase{"NoForce", 306, [] { choose(1035, kC20), put(1015, "0"); }, {kNoForce}, 1},
        AcceptCase{"NoMoment", 306, [] { choose(1035, kC20), put(1017, "0"), put(1019, "0"); },
                   {kNoMoment}, 1},
        AcceptCase{"MnEqualToMm", 306, [] { choose(1035, kC20), put(1019, "90"); }, {}, 0},
        AcceptCase{"MnAboveMm", 306, [] { choose(1035, kC20), put(1019, "90.01"); }, {kMn}, 1},
        AcceptCase{"MnBelowZero", 306, [] { choose(1035, kC20), put(1019, "-0.01"); }, {kMn}, 1},
        AcceptCase{"PrestressAbove80IsAWarning", 306, [] { choose(1035, kC20), put(1119, 90); },
                   {warn("输入的 σ'p 不宜大于 80 MPa！")}, 0},
        AcceptCase{"Hrb400WithC20IsAdvice", 306,
                   [] { choose(1035, kC20), choose(1036, kHRB400); },
                   {err("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, 0},
        // 307: one moment M, no Mn; M = 0 is left to the calculation, which
        // finds the strut bending the column the other way.
        AcceptCase{"Defaults307", 307, [] {}, {warn("预应力加固法混凝土强度等级不宜低于C20 ！")}, 0},
        AcceptCase{"NoMoment307", 307, [] { choose(1035, kC20), put(1017, "0"); }, {}, 0},
        AcceptCase{"MnNotRead307", 307, [] { choose(1035, kC20), put(1019, "-5"); }, {}, 0},
        AcceptCase{"NoForce307", 307, [] { choose(1035, kC20), put(1015, "0"); }, {kNoForce}, 1},
        AcceptCase{"BarsAtHalfTheHeight307", 307, [] { choose(1035, kC20), put(1057, 200); },
                   {kHalf}, 1}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

TEST_F(Gpdlg306, MissingFileGivesTheDefaults) {
  open(306);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(field(1086).text, "300");
  EXPECT_EQ(field(1089).text, "400");
  EXPECT_EQ(field(1057).text, "40");
  EXPECT_EQ(field(1042).text, "3000");
  EXPECT_EQ(field(1119).text, "50");
  EXPECT_EQ(field(1007).text, "942.0");
  EXPECT_EQ(field(1015).text, "300.00");
  EXPECT_EQ(field(1017).text, "90.00");
  EXPECT_EQ(field(1019).text, "70.00");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C18");
  EXPECT_EQ(field(1036).items[field(1036).selected - 1], "300");
  EXPECT_EQ(field(1037).items[field(1037).selected - 1], "Q235");
  EXPECT_EQ(field(1037).items[1], "Q355");
  EXPECT_EQ(field(1039).items[field(1039).selected - 1], "  L50×6");
  EXPECT_EQ(field(1110).checked, 1);
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(preview_drawn(101));
}

// The file is written although b is rejected, and fills the dialog again.
TEST_F(Gpdlg306, FileKeepsTheRejectedInputAndFillsTheDialog) {
  open(306);
  put(1029, "KZ-6");
  put(1086, 49);
  choose(1035, kC20);
  choose(1037, 2);
  choose(1039, 23);
  put(1019, "12.345");
  field(1110).checked = 0;
  field(1111).checked = 1;
  call(306, 0);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(x.KEY, 2);
  EXPECT_EQ(NAME, "KZ-6                ");
  EXPECT_EQ(file("qov306IN.TXT"),
            "     40,     49,    400,     20,    300,      2,     23,      2,   3000,     50,"
            "      942.00,      300.00,       90.00,       12.35\n" +
                std::string(kHeader) + "\n" + kNames + "\n");
  EXPECT_EQ(file("qov307IN.TXT"), "<missing>");
  EXPECT_TRUE(preview_drawn(101));

  open(306);
  EXPECT_EQ(field(1086).text, "49");
  EXPECT_EQ(field(1037).selected, 2);
  EXPECT_EQ(field(1039).selected, 23);
  EXPECT_EQ(field(1019).text, "12.35");
  EXPECT_EQ(field(1111).checked, 1);
}

// A stored steel class or angle outside the lists selects item 1.
TEST_F(Gpdlg306, ClassAndAngleOutsideTheListsSelectItemOne) {
  put_file("qov306IN.TXT",
           "     35,    300,    500,     30,    400,      9,     99,      1,   4500,     60,"
           "     2281.00,      500.00,      200.00,      150.00\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(306);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1057).text, "35");
  EXPECT_EQ(field(1089).text, "500");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C30");
  EXPECT_EQ(field(1037).selected, 1);
  EXPECT_EQ(field(1039).selected, 1);
  EXPECT_EQ(field(1007).text, "2281.0");
  EXPECT_EQ(field(1015).text, "500.00");
  EXPECT_EQ(field(1017).text, "200.00");
  EXPECT_EQ(field(1019).text, "150.00");
  EXPECT_TRUE(preview_drawn(101));
}

TEST_F(Gpdlg306, MalformedRecordIsReportedAndGivesTheDefaults) {
  put_file("qov306IN.TXT", "     40,    400,  x\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(306);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第3个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1086).text, "300");
}

// 307 keeps its own file, with Mn stored as 0 whatever field 1019 holds.
TEST_F(Gpdlg306, Type307StoresNoMn) {
  open(307);
  EXPECT_EQ(field(1017).text, "90.00");
  put(1019, "12.5");
  call(307, 0);
  EXPECT_EQ(x.XM1, 0.0f);
  EXPECT_EQ(file("qov307IN.TXT"),
            "     40,    300,    400,     18,    300,      1,      2,      1,   3000,     50,"
            "      942.00,      300.00,       90.00,        0.00\n" +
                std::string(kHeader) + "\n" + kNames + "\n");
  EXPECT_EQ(file("qov306IN.TXT"), "<missing>");
  put(1017, "77");
  open(307);
  EXPECT_EQ(field(1017).text, "90.00");
}

}  // namespace
