// Dialogs 107 and 148 and their routines GPDLGSPB (codes 301 and 303),
// GPDLG302 (302) and GPDLGSPV (304): the checks of accept mode with their
// messages, titles and counting, the input-data files written whatever the
// count, and fill mode from a missing, a well-formed and a malformed file.
// The routines are called directly on the loaded dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/prestress/dialogs.h"
#include "methods/prestress/tendons.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::prestress::SaggingTieBeam;
using qov::prestress::SaggingTieShear;

namespace {

const std::string kFolder = "D:\\qovPROJ\\";
using Box = qov::e2e::DialogTest::Box;

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }

constexpr int kC18 = 6, kC20 = 8, kC30 = 14, kHRB400 = 4;

class TieDialogs : public qov::e2e::DialogTest {
 protected:
  SaggingTieBeam beam;
  SaggingTieShear shear;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode, int code) {
    if (code == 302)
      qov::prestress::GPDLG302(mode, 11, PATH, qov::prestress::sagging_tie_type(code), NAME, NERR, beam);
    else if (code == 304)
      qov::prestress::GPDLGSPV(mode, 11, PATH, qov::prestress::sagging_tie_type(code), NAME, NERR, shear);
    else
      qov::prestress::GPDLGSPB(mode, 11, PATH, qov::prestress::sagging_tie_type(code), NAME, NERR, beam);
  }
  void open(int code) {
    WDialogLoad(code == 304 ? 148 : 107);
    call(1, code);
  }
};

// ---- accept mode ---------------------------------------------------------------

struct AcceptCase {
  const char* name;
  int code;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

const Box kB49{"错误！", "输入的 b 不能小于允许值 50 mm！"};
const Box kH49{"错误！", "输入的 h 不能小于允许值 50 mm！"};
const Box kPair{"错误！", "b'f与h'f应同为0或同＞0！"};
const Box kNoAp{"错误！", "预应力钢筋截面积Ap不能是0 ！"};
const Box kBelow{"错误！", "锚固点高度不能低于跨中预应力筋！"};
const Box kHrb400{"错误！", "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"};
const Box kC20Advice{"警告！", "预应力加固法混凝土强度等级不宜低于C20 ！"};
const Box kFlangeDepth{"错误！", "翼缘底面应在梁底以上(u+h'f应小于h)！"};

class TieAccept : public TieDialogs, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults and made acceptable: dialog 107 with
// As0 1000, a' 0 (no compression bars) and C30, for 303 also M 100 and
// Ap 280; dialog 148 with a rectangle (h'f 0), Ap 280 and C30. Then the
// case's edits and "计算".
TEST_P(TieAccept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open(c.code);
  if (c.code == 304) {
    put(1122, 0), put(1023, "280"), choose(1035, kC30);
  } else {
    put(1007, "1000"), put(1057, 0), choose(1035, kC30);
    if (c.code == 303) put(1019, "100"), put(1023, "280");
  }
  c.edit();
  call(0, c.code);
  qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) {
    EXPECT_EQ(b.buttons, 0);  // OK
    EXPECT_EQ(b.icon, 3);     // exclamation
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TieAccept,
    ::testing::Values(
        AcceptCase{"Defaults301", 301, [] {}, {}, 0},
        AcceptCase{"Defaults302", 302, [] {}, {}, 0},
        AcceptCase{"Defaults303", 303, [] {}, {}, 0},
        AcceptCase{"Defaults304", 304, [] {}, {}, 0},
        AcceptCase{"C18IsAdviceOnly", 301, [] { choose(1035, kC18); }, {kC20Advice}, 0},
        AcceptCase{"Hrb400WithC20", 301, [] { choose(1036, kHRB400), choose(1035, kC20); },
                   {kHrb400}, 0},
        AcceptCase{"WidthAndHeight49", 301, [] { put(1119, 49), put(1123, 49); }, {kB49, kH49}, 2},
        AcceptCase{"ZeroA", 301, [] { put(1042, 0); }, {{"错误！", "a不能是 0 ！"}}, 1},
        AcceptCase{"RectangleBothZero", 301, [] { put(1059, 0), put(1125, 0); }, {}, 0},
        AcceptCase{"RectangleWithFlangeThickness", 301, [] { put(1059, 0); }, {kPair}, 1},
        AcceptCase{"FlangeEqualToWidth", 301, [] { put(1059, 200); },
                   {{"错误！", "b'f应大于b或为0！"}}, 1},
        AcceptCase{"FlangeOneWider", 301, [] { put(1059, 201); }, {}, 0},
        AcceptCase{"BasketThinFlange", 301, [] { put(1091, 150), put(1125, 80); },
                   {{"错误！", "输入的 u 大于0 时，输入的 h'_f 不能小于允许值 100 mm！"}}, 1},
        AcceptCase{"BasketTooDeep", 301, [] { put(1091, 250), put(1125, 80); },
                   {{"错误！", "输入的 u 不能大于允许值 200 mm！"},
                    {"错误！", "输入的 u 大于0 时，输入的 h'_f 不能小于允许值 100 mm！"}},
                   2},
        AcceptCase{"NoTensionBars", 301, [] { put(1007, "0.0"); },
                   {{"错误！", "纵向受拉钢筋截面积As不能是0 ！"}}, 1},
        AcceptCase{"CompressionBarsWithoutCover", 301, [] { put(1015, "226"); },
                   {{"错误！", "A's＞0，a'不能等于0！"}}, 1},
        AcceptCase{"CoverWithoutCompressionBars", 301, [] { put(1057, 40); },
                   {{"错误！", "A's=0.0，a'应填 0 ！"}}, 1},
        AcceptCase{"TwoStrutsTieAtTheSoffit", 301, [] { put(1089, 0); },
                   {{"错误！", "跨内双支点时，锚固点高度不能低于或等于跨中预应力筋！"}}, 1},
        AcceptCase{"NoStrutTieAboveTheSoffit", 301, [] { put(1089, -50), choose(1039, 3); }, {}, 0},
        AcceptCase{"MidSpanStrutWithoutSpan", 301, [] { choose(1039, 1), put(1090, 0); },
                   {{"错误！", "跨中单支点时，跨度lo不能等于或小于0 ！"}}, 1},
        AcceptCase{"NoPrestress", 301, [] { put(1021, "0"); }, {{"错误！", "预应力程度应大于 0 ！"}}, 1},
        AcceptCase{"BarsAtTheTopFace", 301, [] { put(1042, 700); }, {{"错误！", "a应小于梁高h ！"}}, 1},
        AcceptCase{"HiddenFieldsOf303NotReadBy301", 301, [] { put(1122, 0), put(1120, 5000); }, {}, 0},
        AcceptCase{"MomentNotAboveM0k", 303, [] { put(1017, "100"); },
                   {{"错误！", "M不能小于或等于M0k！"}}, 1},
        AcceptCase{"NoTendonArea303", 303, [] { put(1023, "0.0"); }, {kNoAp}, 1},
        AcceptCase{"NoSpan303", 303, [] { put(1090, 0); },
                   {{"错误！", "跨度lo不能等于或小于0 ！"}}, 1},
        AcceptCase{"NoSpanNoStrut303", 303, [] { put(1090, 0), choose(1039, 3); },
                   {{"错误！", "跨度lo不能等于或小于0 ！"}}, 1},
        AcceptCase{"NoTensionedLength", 303, [] { put(1122, 0); },
                   {{"错误！", "张拉长度L不能等于或小于0 ！"}}, 1},
        AcceptCase{"NoHorizontalPart", 303, [] { put(1120, 0); },
                   {{"错误！", "跨内双支点时，L2不能等于或小于0 ！"}}, 1},
        AcceptCase{"HorizontalPartAsLongAsTheTie", 303, [] { put(1120, 3000); },
                   {{"错误！", "跨内双支点时，L2应小于张拉长度L ！"}}, 1},
        AcceptCase{"AnchorageBelowTheTie", 303, [] { put(1089, -100), put(1121, 50); },
                   {kBelow, {"错误！", "跨内双支点时，锚固点高度不能低于或等于跨中预应力筋！"}}, 1},
        AcceptCase{"NegativeDropBelowTheTie", 303, [] { put(1089, 50), put(1121, -60); },
                   {kBelow, {"错误！", "跨内双支点时，锚固点高度不能低于或等于跨中预应力筋！"}}, 1},
        AcceptCase{"FlangeDownToTheSoffit", 301, [] { put(1091, 100), put(1125, 600); },
                   {kFlangeDepth}, 1},
        AcceptCase{"FlangeDownToTheSoffit302", 302, [] { put(1125, 700); }, {kFlangeDepth}, 1},
        AcceptCase{"FlangeDownToTheSoffit304", 304, [] { put(1059, 400), put(1122, 700); },
                   {kFlangeDepth}, 1},
        AcceptCase{"NoPairCheck302", 302, [] { put(1059, 0); }, {}, 0},
        AcceptCase{"TieBarsHrb400WithC20", 302, [] { choose(1037, kHRB400), choose(1035, kC20); },
                   {kHrb400}, 0},
        AcceptCase{"NoPrestress302", 302, [] { put(1021, "0"); },
                   {{"错误！", "预应力程度应大于 0 ！"}}, 1},
        AcceptCase{"FlangeThicknessWithoutFlange304", 304, [] { put(1122, 100); }, {kPair}, 1},
        AcceptCase{"NoTendonArea304", 304, [] { put(1023, "0.0"); }, {kNoAp}, 1},
        AcceptCase{"SmallestTendonArea304", 304, [] { put(1023, "0.1"); }, {}, 0},
        AcceptCase{"NoInclinedLength304", 304, [] { put(1119, 0); },
                   {{"错误！", "预应力筋斜段水平长L不能是0 ！"}}, 1},
        AcceptCase{"C18Advice304", 304, [] { choose(1035, kC18); }, {kC20Advice}, 0},
        AcceptCase{"WidthAndHeight49Of304", 304, [] { put(1057, 49), put(1121, 49); },
                   {kB49, kH49}, 2}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// ---- input-data files --------------------------------------------------------------

// Code 301 stores what it reads, the pool's values for what it hides, and 0
// for M0k and the anchorage drop; the preview is drawn after the write.
TEST_F(TieDialogs, Record301AndItsRoundTrip) {
  beam.AP = 123.5f, beam.LX = 4500, beam.THE = 0.25f;
  open(301);
  put(1029, "KL-301");
  put(1007, "1256"), put(1015, "226"), put(1057, 35), put(1019, "412.5"), put(1021, "0.7");
  choose(1037, 6), choose(1039, 1), put(1090, 7200), put(1091, 0), put(1121, 99);
  call(0, 301);
  EXPECT_EQ(NERR, 0) << ::testing::PrintToString(boxes());
  EXPECT_EQ(NAME, "KL-301              ");
  EXPECT_EQ(beam.ISS, 1866);
  EXPECT_EQ(beam.MGH, 0);
  EXPECT_TRUE(preview_drawn(107));
  EXPECT_EQ(file("qov301IN.TXT"),
            "   200,   700,   400,   100,     0,    40,     0,    35,    50,    18,   300,  1866,"
            "     0,     0,     1,  7200,     0,  4500,     0\n"
            "   123.5,  1256.0,   226.0,     0.70,   0.2500,   0.0000,   0.0000,       0.00,"
            "     412.50,       0.00,       0.00\n"
            " 这是GPDLGSPB屏幕交互输入形成的输入数据文件\n"
            " IB,IH,IBF,IHF,IU,IA,IAA,IAB,IAP,IC0,IS0,ISS,KDS,KL,KS,LH0,L2,LX,MGH\n"
            " AP,AS,ASB,SSP,THE,RK,UMU,XM0,XM2,XMQ,PLD\n");

  // Opened again: every value comes back.
  qov::tk::reset_model();
  front.install();
  WinKitStart();
  beam = SaggingTieBeam{};
  open(301);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1007).text, "1256.0");
  EXPECT_EQ(field(1015).text, "226.0");
  EXPECT_EQ(field(1057).text, "35");
  EXPECT_EQ(field(1019).text, "412.50");
  EXPECT_EQ(field(1021).text, "0.70");
  EXPECT_EQ(field(1037).selected, 6);  // 钢绞线1860 of the 10-item list
  EXPECT_EQ(field(1037).items.size(), 10u);
  EXPECT_EQ(field(1039).selected, 1);
  EXPECT_EQ(field(1090).text, "7200");
  EXPECT_EQ(beam.LX, 4500);
  EXPECT_EQ(beam.AP, 123.5f);
  EXPECT_TRUE(preview_drawn(107));
}

// Code 302 stores 2 and 1000 for the layout and the span, 0.00 for M0k.
TEST_F(TieDialogs, Record302) {
  open(302);
  EXPECT_EQ(field(1037).selected, 5);  // HRB500
  EXPECT_EQ(field(1021).text, "0.85");
  put(1007, "942"), put(1057, 0), put(1019, "180");
  call(0, 302);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(beam.KS, 2);
  EXPECT_EQ(beam.LH0, 1000);
  EXPECT_EQ(beam.ISS, 500);
  EXPECT_EQ(file("qovb302I.TXT"),
            "   200,   700,   400,   100,    40,     0,    50,    18,   300,   500,     2,     2,  1000\n"
            "   942.00,     0.00,     0.85,     0.00,   180.00\n"
            " 这是QOVB302屏幕交互输入形成的输入数据文件\n"
            " IB,IH,IBF,IHF,IA,IAB,IAP,IC0,IS0,ISS,KS,NBAR,LH0\n"
            " AS,ASB,SSP,XM0,XM2\n");
}

// Code 304: the file is written even when the input is rejected, and a
// stored leg count of 4 comes back.
TEST_F(TieDialogs, Record304AndLegCount) {
  open(304);
  EXPECT_EQ(field(1021).text, "0.65");
  EXPECT_EQ(field(1037).items.size(), 12u);
  put(1090, 4);
  call(0, 304);
  EXPECT_EQ(NERR, 1);  // h'f 100 on a rectangle, Ap 0
  EXPECT_EQ(file("spcv-304.TXT"),
            "   200,   700,     0,   100,    40,   400,    50,    18,   300,   400,     6,   100,"
            "     4,     0,  1000,  1000\n"
            "     0.0,   0.65\n"
            " 这是GPDLGSPB屏幕交互输入形成的输入数据文件\n"
            " IB,IH,IBF,IHF,IA,IAA,IAP,IC0,IS0,ISS,IDG,JS,JZS,KEY,LH0,L2\n"
            " AP,SCC\n");
  qov::tk::reset_model();
  front.install();
  WinKitStart();
  open(304);
  EXPECT_EQ(field(1090).text, "4");
  EXPECT_TRUE(preview_drawn(148));
}

// A missing file gives each code's defaults and no preview.
TEST_F(TieDialogs, MissingFileGivesTheDefaults) {
  open(301);
  EXPECT_EQ(field(1119).text, "200");
  EXPECT_EQ(field(1123).text, "700");
  EXPECT_EQ(field(1059).text, "400");
  EXPECT_EQ(field(1035).selected, kC18);
  EXPECT_EQ(field(1036).selected, 2);
  EXPECT_EQ(field(1037).selected, 1);
  EXPECT_EQ(field(1037).items[0], "钢丝1470");
  EXPECT_EQ(field(1039).selected, 2);
  EXPECT_EQ(field(1039).items[1], "跨内双支点");
  EXPECT_EQ(field(1021).text, "0.65");
  EXPECT_EQ(field(1027).text, "0.0040");
  EXPECT_EQ(field(1122).text, "3000");
  EXPECT_EQ(field(1103).checked, 1);
  EXPECT_EQ(beam.SSP, 0.65f);
  EXPECT_FALSE(preview_drawn(107));

  qov::tk::reset_model();
  front.install();
  WinKitStart();
  open(303);
  EXPECT_EQ(field(1037).items.size(), 12u);
  EXPECT_EQ(field(1037).items[0], "普钢HRB400");

  qov::tk::reset_model();
  front.install();
  WinKitStart();
  open(304);
  EXPECT_EQ(field(1057).text, "200");
  EXPECT_EQ(field(1086).text, "400");
  EXPECT_EQ(field(1122).text, "100");
  EXPECT_EQ(field(1052).selected, 1);
  EXPECT_FALSE(preview_drawn(148));
}

// A value record that cannot be read, or holds a value no field takes (an
// edited file), is reported and gives the defaults.
TEST_F(TieDialogs, MalformedFileIsReportedAndGivesTheDefaults) {
  struct Case {
    int code;
    const char* name;
    std::string text;
    int bad;
  };
  const Case cases[] = {
      {304, "spcv-304.TXT", "200,700,0,0,40,400,50,30,300,400,6,abc\n", 12},
      {304, "spcv-304.TXT", "2147483647,700,0,0,40,400,50,30,300,400,6,100,2,0,1000,1000\n1,1\n", 1},
      {302, "qovb302I.TXT", "200,700,400,100\n", 5},
      {301, "qov301IN.TXT", "200,700,400,100,0,40,0,0,50,30,300,1866,0,0,2,6000,0,0,0\n"
                            "1,2,3,nan,0,0,0,0,0,0,0\n", 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    qov::tk::reset_model();
    front.install();
    WinKitStart();
    put_file(c.name, c.text);
    open(c.code);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], (Box{"错误！", "输入数据文件" + kFolder + c.name + "的第" +
                                            std::to_string(c.bad) + "个数据有误，不能读入，改用默认值！"}));
    EXPECT_EQ(field(1021).text, c.code == 302 ? "0.85" : "0.65");
  }
}

// An input-data file that cannot be written (a folder has its name) is
// reported; the values read stay with the calculation.
TEST_F(TieDialogs, UnwritableFileIsReported) {
  std::filesystem::create_directories(root.path() / "D" / "qovPROJ" / "spcv-304.TXT");
  open(304);
  put(1122, 0), put(1023, "280");
  call(0, 304);
  EXPECT_EQ(NERR, 0);
  ASSERT_FALSE(boxes().empty());
  EXPECT_EQ(boxes().back().second.rfind("不能写入输入数据文件：" + kFolder + "spcv-304.TXT", 0), 0u)
      << boxes().back().second;
  EXPECT_EQ(shear.AP, 280.0f);
}

// The tendon lists: values outside each list and the stored strands.
TEST_F(TieDialogs, TendonListsSetAndGet) {
  using namespace qov::prestress;
  WDialogLoad(107);
  struct SetCase {
    bool prestressing;
    int kind, item;
  };
  for (const SetCase& c : {SetCase{false, 1577, 6}, SetCase{true, 1577, 4}, SetCase{true, 400, 8},
                           SetCase{true, 500, 8}, SetCase{false, 123, 1}, SetCase{true, 1230, 10}}) {
    if (c.prestressing)
      STCOMHPCJ(c.kind, 1037, PRESTRESSING_TENDON_KINDS);
    else
      STCOMPCJ(c.kind, 1037, TENDON_KINDS);
    EXPECT_EQ(field(1037).selected, c.item) << c.kind;
    int kind = 0;
    if (c.prestressing)
      GTCOMHPCJ(1037, PRESTRESSING_TENDON_KINDS, kind);
    else
      GTCOMPCJ(1037, TENDON_KINDS, kind);
    if (c.kind != 123) EXPECT_EQ(kind, c.kind == 400 || c.kind == 500 ? 980 : c.kind);
  }
  STCOMPCJ(400, 1037, TENDON_KINDS);
  EXPECT_EQ(field(1037).items[5], "钢绞线1570");
  choose(1037, 0);
  int kind = 0;
  GTCOMPCJ(1037, TENDON_KINDS, kind);
  EXPECT_EQ(kind, 400);
}

}  // namespace
