// Dialog 140 and its routine GPDLGZJ (code 1007): the checks of accept mode
// with their messages, titles and counting, the input-data file, and fill
// mode from a missing, a well-formed and a malformed input-data file. The
// routine is called directly on the loaded dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/anchors/gpdlgzj.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using Box = qov::e2e::DialogTest::Box;

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void choose(int id, int item) { field(id).selected = item; }
std::string shown(int id) {
  const qov::tk::Field& f = field(id);
  return f.selected >= 1 && f.selected <= static_cast<int>(f.items.size()) ? f.items[f.selected - 1]
                                                                           : "";
}

class BarDialog : public qov::e2e::DialogTest {
 protected:
  int ICS = 0, ISS = 0, JD = 0, IDG = 0, JC = 0, JS1 = 0, JS2 = 0, KEY = -1, LD = 0, KD = 0;
  float PBR = 0, PSW = 0, PTS = 0;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad("D:\\qovPROJ\\", 100);
  int NERR = -1;

  void call(int mode) {
    qov::anchors::GPDLGZJ(mode, 11, PATH, NAME, NERR, ICS, ISS, JD, IDG, JC, JS1, JS2, KEY, LD,
                          KD, PBR, PSW, PTS);
  }
  void open() {
    WDialogLoad(140);
    call(1);
  }
};

const Box kD32{"错误！", "植筋直径不得大于32mm！"};
const Box kS1{"错误！", "植筋间距s1不得小于5d！"};
const Box kS2{"错误！", "植筋间距s2不得小于2.5d！"};
const Box kC25{"错误！", "悬挑构件，混凝土强度等级不得小于C25！"};
const Box kC20{"错误！", "非悬挑的一般构件，混凝土强度等级不得小于C20！"};
const Box kCover{"错误！", "请选择保护层厚c ！"};
const Box kIntensity{"错误！", "请选择设防烈度 ！"};
const Box kSite{"错误！", "请选择场地类别 ！"};

struct AcceptCase {
  const char* name;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

class BarAccept : public BarDialog, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with the defaults (C20, 400, d 12, stirrups 6, s1 300,
// s2 30, c 25, intensity 6 or less, site 1 or 2, factors 1.0), the case's
// edits, "计算". Diameters: item 11 is 32, 12 is 36; concrete item 7 C19, 8
// C20, 12 C24, 13 C25.
TEST_P(BarAccept, MessagesTitlesAndCount) {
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
    Cases, BarAccept,
    ::testing::Values(
        AcceptCase{"Defaults", [] {}, {}, 0},
        AcceptCase{"Diameter36", [] { choose(1039, 12), put(1057, "90"); }, {kD32}, 1},
        AcceptCase{"Diameter32AtFiveAndTwoAndAHalfD",
                   [] { choose(1039, 11), put(1042, "160"), put(1057, "80"); }, {}, 0},
        AcceptCase{"S1Below5d", [] { choose(1039, 11), put(1042, "159"), put(1057, "80"); },
                   {kS1}, 1},
        AcceptCase{"S2Below2AndAHalfD", [] { choose(1039, 11), put(1042, "160"), put(1057, "79"); },
                   {kS2}, 1},
        AcceptCase{"ThreeRejectionsCountOnce", [] { choose(1039, 14), put(1042, "100"); },
                   {kD32, kS1, kS2}, 1},
        AcceptCase{"GeneralMemberC19", [] { choose(1035, 7); }, {kC20}, 1},
        AcceptCase{"PsiBr14IsGeneral", [] { put(1015, "1.40"); }, {}, 0},
        AcceptCase{"PsiBr141IsCantileverC24", [] { put(1015, "1.41"), choose(1035, 12); }, {kC25},
                   1},
        AcceptCase{"CantileverC25", [] { put(1015, "1.5"), choose(1035, 13); }, {}, 0},
        AcceptCase{"NoCover", [] { field(1037).selected = 0; }, {kCover}, 1},
        AcceptCase{"NoIntensityNoSite",
                   [] { field(1051).selected = 0, field(1052).selected = 0; },
                   {kIntensity, kSite}, 1}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// The values read and the file written although d is refused.
TEST_F(BarDialog, RecordIsWrittenWhateverTheCount) {
  open();
  put(1029, "ZJ-9");
  choose(1035, 16), choose(1036, 3), choose(1039, 13), choose(1040, 3), choose(1037, 4);
  choose(1051, 2), choose(1052, 2), field(1060).checked = 1;
  put(1042, "250"), put(1057, "120"), put(1015, "1.15"), put(1017, "1.1"), put(1019, "1.05");
  call(0);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ((std::vector<int>{ICS, ISS, JD, IDG, JC, JS1, JS2, KEY, LD, KD}),
            (std::vector<int>{40, 500, 40, 10, 40, 250, 120, 1, 2, 2}));
  EXPECT_EQ(file("qov-1007.TXT"),
            "    40,   500,    40,    10,    40,   250,   120,     1,     2,     2,"
            "    1.15,    1.10,    1.05\n"
            " 这是qov-1007屏幕交互输入形成的输入数据文件\n"
            " ICS,ISS,JD,IDG,JC,JS1,JS2,KEY,LD,KD,PBR,PSW,PTS\n");
  EXPECT_EQ(NAME, "ZJ-9                ");
  EXPECT_TRUE(preview_drawn(140));
}

TEST_F(BarDialog, MissingFileGivesTheDefaultsWithoutPreview) {
  open();
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(shown(1035), "C20");
  EXPECT_EQ(shown(1036), "400");
  EXPECT_EQ(shown(1039), " 12");
  EXPECT_EQ(field(1040).items, (std::vector<std::string>{"  6", "  8", "≥10"}));
  EXPECT_EQ(field(1040).selected, 1);
  EXPECT_EQ(field(1037).items, (std::vector<std::string>{"  25", "  30", "  35", "≥40"}));
  EXPECT_EQ(field(1037).selected, 1);
  EXPECT_EQ(field(1051).items, (std::vector<std::string>{"≤6", "7度", "8度"}));
  EXPECT_EQ(field(1052).items, (std::vector<std::string>{"1, 2", "3, 4"}));
  EXPECT_EQ(field(1042).text, "300");
  EXPECT_EQ(field(1057).text, "30");
  EXPECT_EQ(field(1060).checked, 0);
  EXPECT_EQ(field(1015).text, "1.00");
  EXPECT_EQ(field(1017).text, "1.00");
  EXPECT_EQ(field(1019).text, "1.00");
  EXPECT_FALSE(preview_drawn(140));
}

// What accept mode stored comes back and the preview is drawn. A cover of
// 50, an intensity of 4 and a site class of 0 leave their lists unfilled, and
// "计算" refuses the lists that show nothing; a stirrup of 7 shows 6.
TEST_F(BarDialog, StoredValuesComeBack) {
  put_file("qov-1007.TXT",
           "    65,   335,    22,     8,    35,   200,   150,     1,     3,     2,"
           "    1.50,    1.20,    1.10\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(shown(1035), "C65");
  EXPECT_EQ(shown(1036), "335");
  EXPECT_EQ(shown(1039), " 22");
  EXPECT_EQ(field(1040).selected, 2);
  EXPECT_EQ(field(1037).selected, 3);
  EXPECT_EQ(field(1051).selected, 3);
  EXPECT_EQ(field(1052).selected, 2);
  EXPECT_EQ(field(1060).checked, 1);
  EXPECT_EQ(field(1042).text, "200");
  EXPECT_EQ(field(1057).text, "150");
  EXPECT_EQ(field(1015).text, "1.50");
  EXPECT_EQ(field(1017).text, "1.20");
  EXPECT_TRUE(preview_drawn(140));
}

TEST_F(BarDialog, StoredValuesNoItemShowsLeaveTheirListsUnfilled) {
  put_file("qov-1007.TXT",
           "    30,   400,    12,     7,    50,   300,    30,     0,     4,     0,"
           "    1.00,    1.00,    1.00\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(JC, 50);
  EXPECT_TRUE(field(1037).items.empty());
  EXPECT_EQ(field(1040).selected, 1);
  EXPECT_TRUE(field(1051).items.empty());
  EXPECT_TRUE(field(1052).items.empty());
  // Nothing shown, nothing calculated with.
  call(0);
  EXPECT_EQ(boxes(), (std::vector<Box>{kIntensity, kSite, kCover}));
  EXPECT_EQ(NERR, 1);
}

TEST_F(BarDialog, MalformedFileIsReportedAndGivesTheDefaults) {
  put_file("qov-1007.TXT", "    30,   400,   abc\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].first, "错误！");
  EXPECT_NE(boxes()[0].second.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(shown(1035), "C20");
  EXPECT_FALSE(preview_drawn(140));

  // An edge distance beyond what the book prints, an absurd cover.
  for (const char* record :
       {"    30,   400,    12,     6,    25,   300, 10000,     0,     1,     1,    1.00,    1.00,    1.00\n",
        "    30,   400,    12,     6,999999,   300,   100,     0,     1,     1,    1.00,    1.00,    1.00\n"}) {
    qov::tk::model().boxes.clear();
    put_file("qov-1007.TXT", record);
    open();
    EXPECT_EQ(boxes().size(), 1u) << record;
  }
}

}  // namespace

// Through the program: the defaults calculate (C20, fbd 2.30:
//   ls = 0.2 x 1.00 x 12 x 360 / 2.3 = 375.65, ld = 1.10 x 375.65 = 413 mm).
TEST(Dialog140Program, TheDefaultsCalculate) {
  qov::e2e::Session s;
  s.open(1007).set(1029, "D1").calculate();
  qov::e2e::Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  EXPECT_EQ(r.statuses().back(), "Nbt=40.7kN, Ld=413.mm");
}
