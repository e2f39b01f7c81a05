// Dialogs 139 and 151 and their routines GPDLGLC (code 1001) and GPDLGLV
// (codes 1002, 1003): the checks of accept mode with their messages, titles
// and counting, the input-data files, and fill mode from a missing, a
// well-formed and a malformed input-data file. The routines are called
// directly on the loaded dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/anchors/gpdlglc.h"
#include "methods/anchors/gpdlglv.h"
#include "platform/drives.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

const std::string kFolder = "D:\\qovPROJ\\";
using Box = qov::e2e::DialogTest::Box;

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }

class AnchorDialog : public qov::e2e::DialogTest {
 protected:
  int IH = 0, IE = 0, JL = 0, JTOP = 0, JD = 0, JR = 0, JS1 = 0, JS2 = 0, ICS = 0, MPP = 0;
  int IHEF = 0, JZS = 0, KSK = 0, KEY = -1, LF = 0, IALF = 0;
  float AS = 0, DJM = 0, PSIUV = 0, ZN = 0;
  std::string MXH, NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);
  int NERR = -1;

  void call(int mode, int code) {
    if (code == 1001)
      qov::anchors::GPDLGLC(mode, 11, PATH, NAME, NERR, IH, IE, JL, JD, JS1, JS2, ICS, MPP, MXH,
                            IHEF, JZS, KSK, AS, DJM);
    else
      qov::anchors::GPDLGLV(mode, 11, PATH, qov::anchors::anchor_shear_type(code), NAME, NERR, IH, IE, JL, JTOP, JD, JR, JS1, JS2,
                            ICS, MPP, MXH, IHEF, JZS, KSK, KEY, LF, AS, DJM, IALF, PSIUV, ZN);
  }
  void open(int code) {
    WDialogLoad(code == 1003 ? 151 : 139);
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

const Box kEdge6d{"错误！", "最小边距不能小于6dnom(JGJ145-2013第7.1.2条) ！"};
const Box kEdge36{"错误！", "最小边距不能小于36mm(JGJ145-2013第7.1.2条) ！"};
const Box kC25{"错误！", "2022年及以后工程，混凝土强度等级不能低于C25(GB55021-2021第6.9.2条) ！"};
const Box kH100{"错误！", "构件厚度不能小于100mm(GB50367-2013第16.4.1条) ！"};
const Box kH15{"错误！", "构件厚度不能小于1.5hef(GB50367-2013第16.4.1条) ！"};
const Box kS1{"错误！", "锚栓间距s1不能小于40mm ！"};
const Box kS2{"错误！", "锚栓间距s2不能小于40mm ！"};
const Box kCcr{"错误！", "单锚栓或双锚栓不能两侧边距同时小于Ccr,N ！"};
const Box k08{"提示！", "锚栓距构件边缘不应小于0.8倍hef(GB50367-2013第16.4.4条) ！"};
const Box kAngle{"错误！", "剪力作用方向角度αv暂时不能超出0至180度 ！"};
const Box kHef0{"错误！", "有效锚固深度hef必须大于0 ！"};
const Box kAs0{"错误！", "单锚栓截面积As必须大于0 ！"};
const Box kL0{"错误！", "有压紧螺帽时，基材表面至被固定件距离L必须大于0 ！"};

class AnchorAccept : public AnchorDialog, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with the defaults (left, lower and right 450, C25, M8,
// 6.8, one anchor, static, h 300, s1 100, s2 400, As 10) and hef 200 (the
// default hef 300 asks for h >= 450); the case's edits; "计算".
TEST_P(AnchorAccept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open(c.code);
  put(1089, 200);
  c.edit();
  call(0, c.code);
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) {
    EXPECT_EQ(b.buttons, 0);  // OK
    EXPECT_EQ(b.icon, 3);     // exclamation
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorAccept,
    ::testing::Values(
        AcceptCase{"Defaults1001", 1001, [] {}, {}, 0},
        AcceptCase{"Defaults1002", 1002, [] {}, {}, 0},
        AcceptCase{"Defaults1003", 1003, [] {}, {}, 0},
        AcceptCase{"DefaultHefTooDeepForH", 1001, [] { put(1089, 300); }, {kH15}, 1},
        AcceptCase{"Left35", 1001, [] { put(1122, 35); }, {kEdge6d, k08}, 1},
        AcceptCase{"Left36", 1001, [] { put(1122, 36); }, {k08}, 1},
        // Advice only: the calculation goes on.
        AcceptCase{"C20", 1001, [] { choose(1035, 1); }, {kC25}, 0},
        AcceptCase{"C20NoAdviceForShear", 1002, [] { choose(1035, 1); }, {}, 0},
        AcceptCase{"H299", 1001, [] { put(1042, 299); }, {kH15}, 1},
        AcceptCase{"H99", 1001, [] { put(1042, 99); }, {kH100, kH15}, 1},
        AcceptCase{"TwoAnchorsS1Of39", 1001, [] { choose(1052, 2), put(1059, 39); }, {kS1}, 1},
        AcceptCase{"OneAnchorS1Of0", 1001, [] { put(1059, 0); }, {}, 0},
        AcceptCase{"FourAnchorsS2Of39", 1001, [] { choose(1052, 3), put(1086, 39); }, {kS2}, 1},
        // hef 201: I = 301, G = 302.
        AcceptCase{"BothEdges301", 1001,
                   [] { put(1089, 201), put(1042, 310), put(1122, 301), put(1123, 301); },
                   {kCcr}, 1},
        AcceptCase{"Left302Lower150", 1001,
                   [] { put(1089, 201), put(1042, 310), put(1122, 302), put(1123, 150); },
                   {k08}, 1},
        AcceptCase{"FourAnchorsNearBothEdges", 1001,
                   [] { choose(1052, 3), put(1122, 250), put(1123, 250); }, {}, 0},
        AcceptCase{"NoEmbedment1001", 1001, [] { put(1089, 0); }, {kHef0}, 1},
        AcceptCase{"NoSection1001", 1001, [] { put(1007, "0"); }, {kAs0}, 1},
        AcceptCase{"Right35", 1002, [] { put(1121, 35); }, {kEdge36}, 1},
        AcceptCase{"Lower35", 1003, [] { put(1123, 35); }, {kEdge36, k08}, 1},
        AcceptCase{"Angle181", 1002, [] { put(1119, 181); }, {kAngle}, 1},
        AcceptCase{"Angle180", 1003, [] { put(1119, 180); }, {}, 0},
        AcceptCase{"PairS2Of39", 1002, [] { choose(1052, 2), put(1086, 39); }, {kS2}, 1},
        AcceptCase{"SingleS2Of0", 1003, [] { put(1086, 0); }, {}, 0},
        AcceptCase{"ShearH299", 1003, [] { put(1042, 299); }, {kH15}, 1},
        AcceptCase{"ShearBothEdges", 1002, [] { put(1122, 299), put(1123, 299); }, {kCcr}, 1},
        AcceptCase{"NoEmbedment1002", 1002, [] { put(1089, 0); }, {kHef0}, 1},
        AcceptCase{"NoSection1003", 1003, [] { put(1007, "0"); }, {kAs0}, 1},
        AcceptCase{"NutWithoutLever", 1003, [] { field(1060).checked = 1, put(1090, 0); }, {kL0},
                   1},
        AcceptCase{"NoNutNoLever", 1003, [] { put(1090, 0); }, {}, 0},
        AcceptCase{"NoProduct", 1002, [] { field(1051).selected = 0; },
                   {{"错误！", "请选择锚栓品牌 ！"}}, 1}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// The values read and the file written although the thickness is rejected.
TEST_F(AnchorDialog, TensionRecordIsWrittenWhateverTheCount) {
  open(1001);
  put(1029, "MD-9");
  put(1042, 280), put(1089, 200), choose(1036, 1), choose(1037, 4), choose(1051, 5);
  choose(1052, 3), choose(1053, 3), put(1007, "78.5");
  call(0, 1001);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(MXH, " M6");
  EXPECT_EQ(DJM, 8.8f);
  EXPECT_EQ((std::vector<int>{MPP, JZS, KSK, IHEF}), (std::vector<int>{5, 4, 7, 200}));
  EXPECT_EQ(file("qov-1001.TXT"),
            "   280,     0,   450,   450,   100,   400,    25,   200,     4,     7,     5,  M6,"
            "   78.50,    8.80\n"
            " 这是qov-LOCC屏幕交互输入形成的输入数据文件\n"
            " IH,IE,JL,JD,JS1,JS2,ICS,IHEF,JZS,KSK,MPP,MXH,AS,DJM\n");
  EXPECT_EQ(NAME, "MD-9                ");
  EXPECT_TRUE(preview_drawn(139));
}

// 1003 stores its second record; a single anchor keeps the s2 typed; the
// far edge is 600 up to hef = 400 and 1.5 hef + 1 above.
TEST_F(AnchorDialog, ShearRecordsAndTheFarEdge) {
  open(1003);
  put(1089, 400), put(1042, 600), put(1122, 600), put(1123, 500), put(1121, 400);
  field(1060).checked = 1;
  put(1090, 35), put(1015, "12.5"), choose(1054, 3), put(1119, 75);
  call(0, 1003);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(JTOP, 600);
  EXPECT_EQ(JS2, 400);  // kept for a single anchor, though only a pair uses it
  EXPECT_EQ(KEY, 1);
  EXPECT_EQ(LF, 35);
  EXPECT_EQ(ZN, 12.5f);
  EXPECT_EQ(PSIUV, 1.4f);
  EXPECT_EQ(file("qov-1003.TXT"),
            "   600,     0,   600,   500,   400,   400,    25,   400,     1,     5,     1,    75,"
            "  M8,   10.00,    6.80,    1.40\n"
            "     1,    35,   12.50\n"
            " 这是qov-LOCV屏幕交互输入形成的输入数据文件\n"
            " IH,IE,JL,JD,JR,JS2,ICS,IHEF,JZS,KSK,MPP,IALF,MXH,AS,DJM,PSIUV\n"
            " 有压紧螺栓KEY=1,LF基材表面至被固定件半厚距离,锚栓受到的拉力\n");
  EXPECT_TRUE(preview_drawn(151));

  put(1089, 401), put(1042, 602);
  call(0, 1003);
  EXPECT_EQ(JTOP, 602);

  // 1002 writes no second record and passes KEY = 0.
  open(1002);
  put(1089, 200);
  call(0, 1002);
  EXPECT_EQ(KEY, 0);
  EXPECT_EQ(qov::e2e::lines_of(file("qov-1002.TXT")).size(), 3u);
}

// ---- fill mode -------------------------------------------------------------------

TEST_F(AnchorDialog, MissingFileGivesTheDefaultsWithoutPreview) {
  open(1001);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(field(1122).text, "450");
  EXPECT_EQ(field(1123).text, "450");
  EXPECT_EQ(field(1089).text, "300");
  EXPECT_EQ(field(1086).text, "400");
  EXPECT_EQ(field(1042).text, "300");
  EXPECT_EQ(field(1057).text, "0");
  EXPECT_EQ(field(1059).text, "100");
  EXPECT_EQ(field(1007).text, "10.00");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C25");
  EXPECT_EQ(field(1036).items[field(1036).selected - 1], " M8");
  EXPECT_EQ(field(1037).items[field(1037).selected - 1], "6.8");
  EXPECT_EQ(field(1051).items.size(), 5u);
  EXPECT_EQ(field(1051).items[3], "柱锥式定型化学高强FH");
  EXPECT_EQ(field(1052).items, (std::vector<std::string>{"1", "2", "4"}));
  EXPECT_EQ(field(1053).items,
            (std::vector<std::string>{"非地震设防", "6度设防区", "7度设防区", "8度I～II场地"}));
  EXPECT_FALSE(preview_drawn(139));

  open(1003);
  EXPECT_EQ(field(1121).text, "450");
  EXPECT_EQ(field(1052).items, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(field(1054).items, (std::vector<std::string>{"1.0", "1.2", "1.4"}));
  EXPECT_EQ(field(1119).text, "0");
  EXPECT_EQ(field(1060).checked, 0);
  EXPECT_FALSE(preview_drawn(151));
}

// What accept mode stored comes back, " M6" among it; the lists select the
// stored values; the preview is drawn.
TEST_F(AnchorDialog, StoredValuesComeBack) {
  put_file("qov-1001.TXT",
           "   350,    20,   260,   400,   120,   300,    45,   180,     2,     8,     4,   M6,"
           "   20.10,    5.80\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(1001);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ((std::vector<int>{IH, IE, JL, JD, JS1, JS2, ICS, IHEF, JZS, KSK, MPP}),
            (std::vector<int>{350, 20, 260, 400, 120, 300, 45, 180, 2, 8, 4}));
  EXPECT_EQ(field(1036).items[field(1036).selected - 1], " M6");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C45");
  EXPECT_EQ(field(1037).selected, 2);
  EXPECT_EQ(field(1051).selected, 4);
  EXPECT_EQ(field(1052).selected, 2);
  EXPECT_EQ(field(1053).selected, 4);
  EXPECT_EQ(field(1007).text, "20.10");
  EXPECT_TRUE(preview_drawn(139));

  put_file("qov-1003.TXT",
           "   300,     0,   450,   420,   380,   400,    30,   200,     2,     6,     3,    70,"
           "  M18,   84.30,    6.80,    1.20\n     1,    25,    7.50\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(1003);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1036).items[field(1036).selected - 1], "M32");  // no M18
  EXPECT_EQ(field(1121).text, "380");
  EXPECT_EQ(field(1052).selected, 2);
  EXPECT_EQ(field(1054).selected, 2);
  EXPECT_EQ(field(1060).checked, 1);
  EXPECT_EQ(field(1090).text, "25");
  EXPECT_EQ(field(1015).text, "7.50");
  EXPECT_TRUE(preview_drawn(151));
}

TEST_F(AnchorDialog, MalformedFileIsReportedAndGivesTheDefaults) {
  put_file("qov-1002.TXT", "   300,     0,   abc\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(1002);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].first, "错误！");
  EXPECT_NE(boxes()[0].second.find("个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1122).text, "450");
  EXPECT_FALSE(preview_drawn(139));

  qov::tk::model().boxes.clear();
  // 1003 without its second record.
  put_file("qov-1003.TXT",
           "   300,     0,   450,   420,   380,   400,    30,   200,     2,     6,     3,    70,"
           "  M12,   84.30,    6.80,    1.20\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(1003);
  EXPECT_EQ(boxes().size(), 1u);
}

}  // namespace

// Through the program: the defaults ask for h >= 1.5 x 300 and are refused,
// the result file and the status line say so, and the file keeps what was
// entered; the next opening shows it again, size " M6" included.
TEST(Dialog139Program, RejectedInputIsShownStoredAndFilledAgain) {
  qov::e2e::Session s;
  s.open(1001).set(1029, "R1").choose(1036, 1).calculate();
  qov::e2e::Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u);
  EXPECT_EQ(r.boxes[0].message, "构件厚度不能小于1.5hef(GB50367-2013第16.4.1条) ！");
  EXPECT_EQ(r.statuses().back(), "输入数据有误，或超出软件能力！");
  EXPECT_NE(s.file("锚栓受拉抗力计算.OUT").find("输入数据有误，或超出软件能力！"), std::string::npos);
  EXPECT_NE(s.file("qov-1001.TXT").find("  M6,"), std::string::npos);

  s.open(1001);
  r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const qov::tk::Field* size = r.field(1036);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->items[size->selected - 1], " M6");
}

namespace {

// Values no record of the program can hold (I6, F8.2) are not taken: an
// edited file with hef = 2000000000 would overflow 3 hef.
TEST_F(AnchorDialog, ValuesBeyondTheRecordAreRefusedOnFilling) {
  put_file("qov-1001.TXT",
           "   300,     0,   250,   450,   300,   400,    30,2000000000,     2,     5,"
           "     1,   M12,   84.30,    5.80\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(1001);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第8个数据有误，不能读入，改用默认值！"), std::string::npos)
      << boxes()[0].second;
  EXPECT_EQ(field(1089).text, "300");
  EXPECT_NE(IHEF, 2000000000);

  qov::tk::model().boxes.clear();
  put_file("qov-1003.TXT",
           "   300,     0,   450,   420,   450,     0,    30,   200,     1,     5,"
           "     1,     0,   M12,   84.30,    5.80,    1.00\n     0,    20,  1e30\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(1003);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第19个数据有误"), std::string::npos) << boxes()[0].second;
}

}  // namespace

namespace {

// An input-data file that cannot be written (here a folder of that name) is
// reported; the checks and their count are those of the input.
TEST_F(AnchorDialog, UnwritableInputFileIsReported) {
  ASSERT_TRUE(qov::make_folder(kFolder + "qov-1002.TXT"));
  open(1002);
  qov::tk::model().boxes.clear();
  put(1089, 200);
  call(0, 1002);
  EXPECT_EQ(NERR, 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].first, "错误！");
  EXPECT_EQ(boxes()[0].second.rfind("不能写入输入数据文件：", 0), 0u) << boxes()[0].second;
}

}  // namespace

namespace {

// Hostile input-data files: every one gives the values it holds or the
// defaults, and the preview, if any, from values the record can hold.
TEST_F(AnchorDialog, HostileFilesFillWithoutHarm) {
  const std::string smallest =
      "-99999,-99999,-99999,-99999,-99999,-99999,-99999,-99999,-99999,-99999,-99999,-99999,"
      "M6,-9999.99,-9999.99,-9999.99\n-99999,-99999,-9999.99\n";
  const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,M6,0,0,0\n0,0,0\n";
  const std::string largest =
      "999999,999999,999999,999999,999999,999999,999999,999999,999999,999999,999999,999999,"
      "M32,99999.99,99999.99,99999.99\n999999,999999,99999.99\n";
  for (int code : {1001, 1002, 1003}) {
    for (const std::string& text : {std::string(",,,,,,"), std::string("nan,inf,1e40"), smallest,
                                    zeros, largest, std::string(5000, ','),
                                    std::string("\xff\xfe\x00garbage", 10)}) {
      SCOPED_TRACE(std::to_string(code) + ": " + text.substr(0, 40));
      qov::tk::model().boxes.clear();
      put_file(code == 1001 ? "qov-1001.TXT" : code == 1002 ? "qov-1002.TXT" : "qov-1003.TXT",
               text);
      open(code);
      EXPECT_LE(boxes().size(), 1u);
      EXPECT_EQ(NERR, 0);
    }
  }
}

}  // namespace
