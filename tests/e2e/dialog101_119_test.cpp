// Dialogs 101 and 119 and their routine GPDLG403 (codes 403, 404, 409 on
// dialog 101, 410 on dialog 119): the checks of accept mode with their
// messages, titles and counting, the input-data files written whatever the
// count, and fill mode from a missing, a well-formed and a malformed
// input-data file. The routine is called directly on the loaded dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/steel/gpdlg403.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using qov::steel::EccentricColumn;
using Box = qov::e2e::DialogTest::Box;

const std::string kFolder = "D:\\qovPROJ\\";
const char* const kHeader = " 这是QOV403屏幕交互输入形成的输入数据文件";

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
void tick(int id) { field(id).checked = 1; }

// Concrete C9 ... C25 are items 1 ... 17, C30 18 ...; bars 235 300 335 400
// 500; classes A B C.
constexpr int kC14 = 6, kC20 = 12, kC65 = 25, kHRB400 = 4, kClassA = 1;

class Gpdlg403 : public qov::e2e::DialogTest {
 protected:
  EccentricColumn x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode, int code) {
    qov::steel::GPDLG403(mode, 11, PATH, qov::steel::eccentric_column_type(code), NAME, NERR, x);
  }
  void open(int code) {
    WDialogLoad(code == 410 ? 119 : 101);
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

Box err(const char* text) { return {"错误！", text}; }
const Box kLength = err("柱高不能是 0 ！");
const Box kWidth = err("输入的 b 不能小于允许值 50 mm！");
const Box kHeight = err("输入的 h 不能小于允许值 50 mm！");

class Gpdlg403Accept : public Gpdlg403, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (400 x 500, a 40, C20, HPB300, As0
// 1520, lc 3000, N 800 with Mm 250 and Mn 200, 404 e0 300 and Mn/Mm 0.8,
// 410 N 300, M 150, A's0 628), the case's edits, "计算".
TEST_P(Gpdlg403Accept, MessagesTitlesAndCount) {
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
    Cases, Gpdlg403Accept,
    ::testing::Values(
        // The defaults of a first opening pass their own checks.
        AcceptCase{"Defaults403", 403, [] {}, {}, 0},
        AcceptCase{"Defaults404", 404, [] {}, {}, 0},
        AcceptCase{"Defaults409", 409, [] {}, {}, 0},
        AcceptCase{"Defaults410", 410, [] {}, {}, 0},
        AcceptCase{"WidthAndHeight40", 403, [] { put(1086, 40), put(1089, 40), put(1057, 10); },
                   {kWidth, kHeight}, 2},
        AcceptCase{"LengthZeroComesFirst", 409, [] { put(1042, 0), put(1086, 40), put(1089, 40), put(1057, 10); },
                   {kLength, kWidth, kHeight}, 3},
        // The bars and the added steel lie inside the section (checks of this
        // program: the lever arms h - 2a, and the plate of 409 at a > 0).
        AcceptCase{"CoverZero", 409, [] { put(1057, 0); }, {err("a不能是 0 ！")}, 1},
        AcceptCase{"CoverHalfTheHeight", 404, [] { put(1057, 250); }, {err("a应小于h/2！")}, 1},
        AcceptCase{"AddedSteelHalfTheHeight", 403, [] { put(1059, 250); }, {err("aa应小于h/2！")}, 1},
        // As is shown with one decimal: 0.04 is calculated with as 0.0.
        AcceptCase{"NoBars", 403, [] { put(1007, "0.04"); }, {err("纵向钢筋截面积As不能是0 ！")}, 1},
        AcceptCase{"ForceBelowATenth", 409, [] { put(1015, "0.05"); }, {err("柱轴向力N不能是0或小于0 ！")}, 1},
        AcceptCase{"NoMoment403", 403, [] { put(1017, "0"), put(1019, "0"); },
                   {err("柱端弯矩M2不能是0或小于0 ！")}, 1},
        AcceptCase{"NoEccentricity404", 404, [] { put(1017, "0"); }, {err("偏心距e0不能是0或小于0 ！")}, 1},
        AcceptCase{"NoMoment410", 410, [] { put(1017, "0"); }, {err("柱端弯矩M不能是0或小于0 ！")}, 1},
        AcceptCase{"MnMinusMmPasses", 403, [] { put(1019, "-250"); }, {}, 0},
        AcceptCase{"MnAboveMm", 409, [] { put(1019, "-250.01"); }, {err("|Mn|不能大于Mm ！")}, 1},
        AcceptCase{"RatioMinusOnePasses", 404, [] { put(1019, "-1.00"); }, {}, 0},
        AcceptCase{"RatioBeyondOne", 404, [] { put(1019, "-1.01"); }, {err("|Mn/Mm|不能大于1.0 ！")}, 1},
        AcceptCase{"NoCompressionBars410", 410, [] { put(1019, "0"); }, {}, 0},
        AcceptCase{"ConcreteBelowC15", 403, [] { choose(1035, kC14); }, {err("混凝土强度等级应不小于C15！")}, 1},
        AcceptCase{"Hrb400WithC20IsAdvice", 409, [] { choose(1036, kHRB400), choose(1035, kC20); },
                   {err("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, 0},
        AcceptCase{"ClassAWithoutSeismic", 403, [] { choose(1040, kClassA); },
                   {err("A或B类建筑只能用于抗震设计！")}, 1},
        AcceptCase{"ClassASeismic", 404, [] { tick(1060), choose(1040, kClassA); }, {}, 0},
        AcceptCase{"ClassASeismic410", 410, [] { tick(1103), choose(1040, kClassA); }, {}, 0},
        AcceptCase{"ClassAAboveC60", 403, [] { tick(1060), choose(1040, kClassA), choose(1035, kC65); },
                   {err("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, 1}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// 403 stores a_a and gamma_RE (0.75 from the second radio button); the file
// is written although b is rejected.
TEST_F(Gpdlg403, File403KeepsTheAddedSteelAndGammaRE) {
  open(403);
  put(1029, "KZ-1");
  put(1086, 49);
  put(1059, 20);
  qov::tk::model().current()->field(1112)->checked = 0;
  qov::tk::model().current()->field(1115)->checked = 1;
  call(0, 403);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(x.gre, 0.75f);
  EXPECT_EQ(NAME, "KZ-1                ");
  EXPECT_EQ(file("qov403IN.TXT"),
            "     40,     20,     49,    500,     20,    300,      1,      2,      0,      3,   3000,"
            "    1520.00,     250.00,     800.00,     200.00,       0.75\n" +
                std::string(kHeader) + "\n IA,IAA,IB,IH,IC0,IS0,IQH,ISS,KDZ,LABC,LH0,AS0,E0,ZL,ASB\n");
  EXPECT_TRUE(preview_drawn(101));

  // Filled again: the second button, and 0.79 or more selects the first.
  open(403);
  EXPECT_EQ(field(1115).checked, 1);
  EXPECT_EQ(field(1059).text, "20");
  put_file("qov403IN.TXT",
           "     40,     20,    400,    500,     20,    300,      1,      2,      0,      3,   3000,"
           "    1520.00,     250.00,     800.00,     200.00,       0.79\n");
  open(403);
  EXPECT_EQ(field(1112).checked, 1);
}

// 410 on dialog 119: the seismic box 1103, A's0 shown as F9.1, and no angle
// field (the stored ISS is the value the routine was given).
TEST_F(Gpdlg403, File410OnDialog119) {
  open(410);
  EXPECT_EQ(field(1019).text, "628.0");
  tick(1103);
  call(0, 410);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(x.seismic, 1);
  EXPECT_EQ(file("qov410IN.TXT"),
            "     40,    400,    500,     20,    300,      1,      2,      1,      3,   3000,"
            "    1520.00,     150.00,     300.00,     628.00\n" +
                std::string(kHeader) + "\n IA,IB,IH,IC0,IS0,IQH,ISS,KDZ,LABC,LH0,AS0,E0,ZL,ASB\n");
  EXPECT_TRUE(preview_drawn(119));
}

TEST_F(Gpdlg403, MissingFileGivesDefaultsThatPass) {
  open(409);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(field(1086).text, "400");
  EXPECT_EQ(field(1089).text, "500");
  EXPECT_EQ(field(1057).text, "40");
  EXPECT_EQ(field(1042).text, "3000");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C20");
  EXPECT_EQ(field(1036).items[field(1036).selected - 1], "300");
  EXPECT_EQ(field(1037).items[field(1037).selected - 1], "Q235");
  EXPECT_EQ(field(1039).items.size(), 84u);
  EXPECT_EQ(field(1039).items[field(1039).selected - 1], "  L50×6");
  EXPECT_EQ(field(1040).items[field(1040).selected - 1], "C类建筑");
  EXPECT_EQ(field(1007).text, "1520.0");
  EXPECT_EQ(field(1015).text, "800.00");
  EXPECT_EQ(field(1017).text, "250.00");
  EXPECT_EQ(field(1019).text, "200.00");
  EXPECT_EQ(field(1060).checked, 0);
  EXPECT_TRUE(boxes().empty());
}

// A record of 404 as accept mode writes it: seismic, class B, C35, HRB400,
// Q390, angle 23, e0 412.5, Mn/Mm -0.6.
TEST_F(Gpdlg403, WellFormedFileFillsTheFields) {
  put_file("qov404IN.TXT",
           "     35,    450,    600,     35,    400,      3,     23,      1,      2,   4200,"
           "    2281.00,     412.50,    1500.00,      -0.60\n" +
               std::string(kHeader) + "\n IA,IB,IH,IC0,IS0,IQH,ISS,KDZ,LABC,LH0,AS0,E0,ZL,ASB\n");
  open(404);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ((std::vector<int>{x.a, x.b, x.h, x.fcu, x.bar, x.steel, x.angle, x.seismic, x.labc, x.lc}),
            (std::vector<int>{35, 450, 600, 35, 400, 3, 23, 1, 2, 4200}));
  EXPECT_EQ(field(1057).text, "35");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C35");
  EXPECT_EQ(field(1037).selected, 3);
  EXPECT_EQ(field(1039).selected, 23);
  EXPECT_EQ(field(1040).selected, 2);
  EXPECT_EQ(field(1060).checked, 1);
  EXPECT_EQ(field(1007).text, "2281.0");
  EXPECT_EQ(field(1015).text, "1500.00");
  EXPECT_EQ(field(1017).text, "412.50");
  EXPECT_EQ(field(1019).text, "-0.60");
  EXPECT_TRUE(preview_drawn(101));
}

TEST_F(Gpdlg403, MalformedRecordIsReportedAndGivesTheDefaults) {
  put_file("qov409IN.TXT", "     40,    400,  x\n");
  open(409);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第3个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1086).text, "400");
  EXPECT_EQ(x.h, 500);
}

}  // namespace
