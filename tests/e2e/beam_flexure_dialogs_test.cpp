// Dialogs 102 (GPDLGZDZ, codes 101/102), 108 (GPDLGSZB, codes 206/207) and
// 156 (GPDLGBYZ, code 119): the checks of accept mode with their messages,
// titles and counting, the input-data file written whatever the count, and
// fill mode from a missing, a written and a malformed input-data file. The
// routines are called directly on the loaded dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/enlargement/gpdlgbyz.h"
#include "methods/enlargement/gpdlgszb.h"
#include "methods/enlargement/gpdlgzdz.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using namespace qov::enlargement;

const std::string kFolder = "D:\\qovPROJ\\";
using Box = std::pair<std::string, std::string>;  // title, message

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
void tick(int id) { field(id).checked = 1; }

Box error(const char* text) { return {"错误！", text}; }
const Box kHrb400{"错误！", "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"};

// The routine of one dialog on the fixture's inputs.
struct Dialog {
  int id;
  std::function<void(int mode, int code, std::string& PATH, std::string& NAME, int& NERR)> call;
};

TensionEnlargementInput zdz;
CompressionLayerInput byz;
ReplacedZoneInput szb;

const Dialog kDialog102{102, [](int m, int code, std::string& P, std::string& N, int& E) {
                          GPDLGZDZ(m, 11, P, code, N, zdz, E);
                        }};
const Dialog kDialog108{108, [](int m, int code, std::string& P, std::string& N, int& E) {
                          GPDLGSZB(m, 11, P, code, N, szb, E);
                        }};
const Dialog kDialog156{156, [](int m, int code, std::string& P, std::string& N, int& E) {
                          GPDLGBYZ(m, 11, P, code, N, byz, E);
                        }};

class BeamDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    qov::tk::reset_model();
    front.install();
    WinKitStart();
    ASSERT_TRUE(qov::make_folder(kFolder));
    zdz = {}, byz = {}, szb = {};
  }
  void TearDown() override {
    qov::unit(5).close();
    front.uninstall();
    qov::tk::reset_model();
  }
  void call(const Dialog& d, int mode, int code) { d.call(mode, code, PATH, NAME, NERR); }
  void open(const Dialog& d, int code) {
    WDialogLoad(d.id);
    call(d, 1, code);
  }
  std::vector<Box> boxes() const {
    std::vector<Box> out;
    for (const auto& b : qov::tk::model().boxes) out.emplace_back(b.title, b.message);
    return out;
  }
  std::string file(const std::string& name) const {
    std::string text;
    return qov::read_text_file(kFolder + name, text) ? text : "<missing>";
  }
  void put_file(const std::string& name, const std::string& text) const {
    ASSERT_TRUE(qov::write_text_file(kFolder + name, text));
  }
  bool preview_drawn(int dialog) const {
    auto& pics = qov::tk::model().pictures;
    auto it = pics.find(qov::tk::Target{dialog, 1003});
    return it != pics.end() && !it->second.ops.empty();
  }

  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);
  TempRoot root;
  qov::tk::Headless front;
};

// ---- accept mode ------------------------------------------------------------------

struct AcceptCase {
  const char* name;
  const Dialog* dialog;
  int code;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

class BeamDialogAccept : public BeamDialogs, public ::testing::WithParamInterface<AcceptCase> {};

// Each dialog opened with its defaults, completed to a valid input (the
// defaults leave the bar areas 0), then the case's edits and "计算".
//   102: b 200, h01 400, h 500, b'f 600, h'f 80, a = a' = 40, C18, 300/300,
//        class C, static; As0 603, a' 0.
//   108: b 250, h 500, b'f 400, h'f 0, a = a' = 40, hn 150, C20, 300, C25;
//        As 1256, a' 0, b'f 0.
//   156: b 200, h1 400, d 120, a 40, a' 0, C18, C25 new, 300; As0 1256.
TEST_P(BeamDialogAccept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open(*c.dialog, c.code);
  if (c.dialog->id == 102) put(1015, "603"), put(1042, 0);
  if (c.dialog->id == 108) put(1007, "1256"), put(1057, 0), put(1059, 0);
  if (c.dialog->id == 156) put(1007, "1256");
  c.edit();
  call(*c.dialog, 0, c.code);
  qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) {
    EXPECT_EQ(b.buttons, 0);  // OK
    EXPECT_EQ(b.icon, 3);     // exclamation
  }
}

// Items: C13 list C20 8, C25 13, C65 21; C9 list C15 7, C25 17; C20 list C20 1,
// C25 2; bar grades 400 4; classes A 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeamDialogAccept,
    ::testing::Values(
        AcceptCase{"D102Accepted", &kDialog102, 101, [] {}, {}, 0},
        AcceptCase{"D102SmallestAccepted", &kDialog102, 102, [] { put(1059, 50), put(1086, 51), put(1090, 50); },
                   {}, 0},
        AcceptCase{"D102Width49", &kDialog102, 101, [] { put(1059, 49); },
                   {error("输入的 b 不能小于允许值 50 mm！")}, 1},
        AcceptCase{"D102H01Of50", &kDialog102, 101, [] { put(1086, 50); },
                   {error("原有效高度h01不能≤ 50mm ！")}, 1},
        AcceptCase{"D102HeightOfH01PlusA", &kDialog102, 101, [] { put(1089, 440); },
                   {error("加固后h不能≤原截面高！")}, 1},
        AcceptCase{"D102NoCover", &kDialog102, 101, [] { put(1057, 0); },
                   {error("a不能是 0 ！")}, 1},
        AcceptCase{"D102CompressionCoverBeyondH01", &kDialog102, 101,
                   [] { put(1007, "226"), put(1042, 400); },
                   {error("a'应小于原有效高度h01 ！")}, 1},
        AcceptCase{"D102FlangeOfWebWidth", &kDialog102, 101, [] { put(1119, 200); },
                   {error("b'f应大于b或为0！")}, 1},
        AcceptCase{"D102FlangeHeightOnly", &kDialog102, 101, [] { put(1119, 0); },
                   {error("b'f与h'f应同为0或同＞0！")}, 1},
        AcceptCase{"D102FlangeAsDeepAsH01", &kDialog102, 101, [] { put(1090, 400); },
                   {error("h'f应小于原有效高度h01 ！")}, 1},
        AcceptCase{"D102BarsWithoutCover", &kDialog102, 101, [] { put(1007, "226"); },
                   {error("A's＞0，a'不能等于0！")}, 1},
        AcceptCase{"D102CoverWithoutBars", &kDialog102, 101, [] { put(1042, 40); },
                   {error("A's=0.0，a'应填 0 ！")}, 1},
        // Several rejections still count 1.
        AcceptCase{"D102TwoRejections", &kDialog102, 101, [] { put(1059, 49), put(1057, 0); },
                   {error("输入的 b 不能小于允许值 50 mm！"), error("a不能是 0 ！")}, 1},
        AcceptCase{"D102Hrb400WithC20", &kDialog102, 101, [] { choose(1035, 8), choose(1036, 4); },
                   {kHrb400}, 0},
        AcceptCase{"D102NewHrb400WithC20", &kDialog102, 101,
                   [] { choose(1035, 8), choose(1037, 4); }, {}, 0},
        AcceptCase{"D102ClassAStatic", &kDialog102, 101, [] { choose(1040, 1); },
                   {error("A或B类建筑只能用于抗震设计！")}, 1},
        AcceptCase{"D102ClassAAboveC60", &kDialog102, 101,
                   [] { tick(1060), choose(1040, 1), choose(1035, 21); },
                   {error("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, 1},
        AcceptCase{"D108Accepted206", &kDialog108, 206, [] {}, {}, 0},
        AcceptCase{"D108Accepted207", &kDialog108, 207, [] {}, {}, 0},
        // The height's rejection adds one.
        AcceptCase{"D108WidthAndHeight49", &kDialog108, 206, [] { put(1086, 49), put(1119, 49); },
                   {error("输入的 b 不能小于允许值 50 mm！"),
                    error("输入的 h 不能小于允许值 50 mm！")},
                   2},
        AcceptCase{"D108NoCover", &kDialog108, 207, [] { put(1042, 0); },
                   {error("a不能是 0 ！")}, 1},
        AcceptCase{"D108CoverBeyondTheHeight", &kDialog108, 207, [] { put(1042, 500); },
                   {error("a应小于梁高h ！")}, 1},
        AcceptCase{"D108FlangeOfWebWidth207", &kDialog108, 207,
                   [] { put(1059, 250), put(1090, 80); }, {error("b'f应大于b或为0！")}, 1},
        AcceptCase{"D108FlangeNotRead206", &kDialog108, 206, [] { put(1059, 250), put(1090, 80); },
                   {}, 0},
        AcceptCase{"D108NoBars", &kDialog108, 206, [] { put(1007, "0"); },
                   {error("纵向受拉钢筋截面积As不能是0 ！")}, 1},
        AcceptCase{"D108SameConcrete", &kDialog108, 207, [] { choose(1035, 17), choose(1037, 2); },
                   {error("置换用混凝土强度等级应大于原混凝土强度等级！")}, 1},
        // Advice twice (both concretes below C25), the calculation goes on.
        AcceptCase{"D108Hrb400BelowC25", &kDialog108, 206,
                   [] { choose(1035, 7), choose(1037, 1), choose(1036, 4); },
                   {kHrb400, kHrb400}, 0},
        AcceptCase{"D156Accepted", &kDialog156, 119, [] {}, {}, 0},
        AcceptCase{"D156LayerOf101", &kDialog156, 119, [] { put(1059, 101); }, {}, 0},
        AcceptCase{"D156LayerOf100", &kDialog156, 119, [] { put(1059, 100); },
                   {error("加固d不能≤100mm！")}, 1},
        AcceptCase{"D156HeightOf50", &kDialog156, 119, [] { put(1057, 50); },
                   {error("原高度h1不能≤ 50mm ！")}, 1},
        AcceptCase{"D156CoverBeyondTheHeight", &kDialog156, 119, [] { put(1086, 400); },
                   {error("a应小于原梁高h1 ！")}, 1},
        AcceptCase{"D156WeakerNewConcrete", &kDialog156, 119,
                   [] { choose(1035, 13), choose(1040, 1); },
                   {error("新增混凝土强度等级应不小于原混凝土强度等级！")}, 1},
        AcceptCase{"D156SameConcrete", &kDialog156, 119, [] { choose(1035, 13), choose(1040, 2); },
                   {}, 0},
        AcceptCase{"D156BarsWithoutCover", &kDialog156, 119, [] { put(1015, "402"); },
                   {error("A's＞0，a'不能等于0！")}, 1},
        AcceptCase{"D156CoverWithoutBars", &kDialog156, 119, [] { put(1089, 35); },
                   {error("A's=0.0，a'应填 0 ！")}, 1}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// ---- input-data files and fill mode -------------------------------------------------

// The file is written although a value is rejected, and the dialog reopens
// with the values last entered.
TEST_F(BeamDialogs, Dialog102WritesItsFileAndFillsFromIt) {
  open(kDialog102, 102);
  put(1029, "L-9"), put(1059, 49), put(1015, "603"), put(1042, 0), put(1019, "628");
  call(kDialog102, 0, 102);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(NAME, "L-9                 ");
  EXPECT_EQ(file("qovzdzCI.TXT"),
            "     49,    400,    500,    600,     80,     40,      0,      0,      3,     18,"
            "    300,    300,         0.0,       603.0,         0.0,       628.0\n"
            " 这是qovZDZ屏幕交互输入形成的输入数据文件\n"
            " IB,IH01,IH,IBF,IHF,IA,IAB,KDZ,LABC,IC0,IS0,ISS,ASB,AS0,XM0,XM\n");
  EXPECT_TRUE(preview_drawn(102));

  qov::tk::reset_model();
  WinKitStart();
  zdz = {};
  open(kDialog102, 102);
  EXPECT_EQ(field(1059).text, "49");
  EXPECT_EQ(qov::trim(field(1019).text), "628.0");
  EXPECT_EQ(zdz.AS0, 603.0f);
  EXPECT_TRUE(preview_drawn(102));
}

TEST_F(BeamDialogs, MissingFilesGiveTheDefaultsAndNoPreview) {
  open(kDialog102, 101);
  EXPECT_EQ(field(1059).text, "200");
  EXPECT_EQ(field(1086).text, "400");
  EXPECT_EQ(field(1089).text, "500");
  EXPECT_EQ(field(1119).text, "600");
  EXPECT_EQ(field(1090).text, "80");
  EXPECT_EQ(field(1035).selected, 6);  // C18
  EXPECT_EQ(field(1040).selected, 3);  // C类建筑
  EXPECT_FALSE(preview_drawn(102));

  open(kDialog108, 207);
  EXPECT_EQ(field(1086).text, "250");
  EXPECT_EQ(field(1119).text, "500");
  EXPECT_EQ(field(1089).text, "150");
  EXPECT_EQ(field(1035).selected, 12);  // C20
  EXPECT_EQ(field(1037).selected, 2);   // C25
  EXPECT_FALSE(preview_drawn(108));

  open(kDialog156, 119);
  EXPECT_EQ(field(1042).text, "200");
  EXPECT_EQ(field(1057).text, "400");
  EXPECT_EQ(field(1059).text, "120");
  EXPECT_EQ(field(1119).text, "2");
  EXPECT_EQ(field(1040).selected, 2);  // C25
  EXPECT_FALSE(preview_drawn(156));
  EXPECT_TRUE(boxes().empty());
}

TEST_F(BeamDialogs, Dialogs108And156WriteTheirRecords) {
  open(kDialog108, 206);
  put(1007, "1256"), put(1057, 0), put(1019, "170.5");
  call(kDialog108, 0, 206);
  EXPECT_EQ(NERR, 0);
  // 206 does not read the flange: the pool's 0 is stored, the hidden depth field's 150 too.
  EXPECT_EQ(file("qov-0206.TXT"),
            "   250,   500,     0,     0,    40,     0,   150,    20,    25,   300,"
            "     1256.00,        0.00,      170.50\n"
            " 这是REVOZEZ屏幕交互输入形成的输入数据文件\n"
            " IB,IH,IBF,IHF,IA,IAB,IHN,IC0,ICS,IS0,AS,ASB,XM2\n");
  open(kDialog156, 119);
  put(1007, "1256");
  call(kDialog156, 0, 119);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(file("qovbyzIN.TXT"),
            "    200,    400,    120,     40,      0,     18,     25,    300,    300,    300,"
            "      6,    100,      2,      1256.0,         0.0\n"
            " 这是qovBYZ屏幕交互输入形成的输入数据文件\n"
            " IB,IH1,IDH,IA,IAB,IC0,ICS,IS0,ISS,JSS,JG,JS,JZS,AS0,ASB\n");
}

// A record that cannot be read is reported and gives the defaults.
TEST_F(BeamDialogs, MalformedFilesAreReportedAndGiveTheDefaults) {
  put_file("qovzdzIN.TXT", "200,400,x\n");
  put_file("qov-0207.TXT", "250,500\n");
  put_file("qovbyzIN.TXT", "1,2,3,4,5,6,7,8,9,10,11,12,13,abc,0\n");
  open(kDialog102, 101);
  EXPECT_EQ(field(1059).text, "200");
  open(kDialog108, 207);
  EXPECT_EQ(field(1089).text, "150");
  open(kDialog156, 119);
  EXPECT_EQ(field(1059).text, "120");
  const auto b = boxes();
  ASSERT_EQ(b.size(), 3u);
  // The number of the first value that does not read: the "x", the value
  // after the end of the short record, the "abc".
  const char* const ends[] = {"qovzdzIN.TXT的第3个数据有误，不能读入，改用默认值！",
                              "qov-0207.TXT的第3个数据有误，不能读入，改用默认值！",
                              "qovbyzIN.TXT的第14个数据有误，不能读入，改用默认值！"};
  for (size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(b[i].first, "错误！");
    const std::string& m = b[i].second;
    const std::string end = ends[i];
    EXPECT_EQ(m.rfind("输入数据文件", 0), 0u) << m;
    EXPECT_TRUE(m.size() >= end.size() && m.compare(m.size() - end.size(), end.size(), end) == 0)
        << m;
  }
}

}  // namespace
