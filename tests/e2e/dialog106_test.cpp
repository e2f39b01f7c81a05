// Dialog 106 and its routine GPDLGSBV (codes 103 to 107): the checks of
// accept mode with their messages, titles and counting, the input-data file
// written whatever the count, and fill mode from a missing, an empty, a
// well-formed and a malformed input-data file. The routine is called
// directly on the loaded dialog (every code), and through the program for
// type 103.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/enlargement/gpdlgsbv.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "shell/pool.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const std::string kFolder = "D:\\qovPROJ\\";
const char* const kHeader = " 这是QOV-BMV屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH0,IH01,IA,IB2,IT,IC0,ICS,IS0,ISS,IDG,JZS,JS,JIZONG,KDZ,KGB,LABC,LDIS,V";

using Box = std::pair<std::string, std::string>;  // title, message

// Edits of the open dialog's fields, as the user leaves them.
qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
void tick(int id) { field(id).checked = 1; }

// Item numbers: concrete C13 ... C25 are items 1 ... 13, C30 14, C35 15 ...;
// C20 ... C80 items 1 ... 13; bar grades 235 300 335 400 500; building
// classes A B C.
constexpr int kC20 = 8, kC25 = 13, kC65 = 21;
constexpr int kNewC20 = 1, kNewC70 = 11;
constexpr int kHRB400 = 4, kClassA = 1, kClassB = 2;

class Gpdlgsbv : public ::testing::Test {
 protected:
  void SetUp() override {
    qov::tk::reset_model();
    front.install();
    WinKitStart();
    ASSERT_TRUE(qov::make_folder(kFolder));
  }
  void TearDown() override {
    qov::unit(5).close();
    front.uninstall();
    qov::tk::reset_model();
  }

  // The arguments of the routine, as the shell's variables hold them.
  int KDZ = 0, KGB = 0, IB = 0, IH0 = 0, IH01 = 0, IA = 0, IB2 = 0, IT = 0, IC0 = 0, ICS = 0,
      IS0 = 0, ISS = 0, IDG = 0, JS = 0, JZS = 0, JIZONG = 0, LABC = 0, LDIS = 0;
  float V = 0;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode, int code) {
    qov::enlargement::BeamShearInput in{IB,  IH0, IH01, IA,     IB2, IT,  IC0,  ICS,  IS0, ISS,
                                        IDG, JZS, JS,   JIZONG, KDZ, KGB, LABC, LDIS, V};
    qov::enlargement::GPDLGSBV(mode, 11, PATH, qov::enlargement::beam_shear_type(code), NAME, in,
                               NERR);
    IB = in.IB, IH0 = in.IH0, IH01 = in.IH01, IA = in.IA, IB2 = in.IB2, IT = in.IT, IC0 = in.IC0;
    ICS = in.ICS, IS0 = in.IS0, ISS = in.ISS, IDG = in.IDG, JZS = in.JZS, JS = in.JS;
    JIZONG = in.JIZONG, KDZ = in.KDZ, KGB = in.KGB, LABC = in.LABC, LDIS = in.LDIS, V = in.V;
  }
  // The dialog loaded and filled, as the shell opens a type.
  void open(int code) {
    WDialogLoad(106);
    call(1, code);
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
  bool preview_drawn() const {
    auto& pics = qov::tk::model().pictures;
    auto it = pics.find(qov::tk::Target{106, 1003});
    return it != pics.end() && !it->second.ops.empty();
  }

  TempRoot root;
  qov::tk::Headless front;
};

// ---- accept mode ---------------------------------------------------------------

struct AcceptCase {
  const char* name;
  int code;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};
void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }

const Box kB49{"错误！", "输入的 b 不能小于允许值 50 mm！"};
const Box kH49{"错误！", "输入的 h01 不能小于允许值 50 mm！"};
const Box kNewWeaker{"错误！", "新增混凝土强度等级应不小于原混凝土强度等级！"};
const Box kDiaH0{"错误!", "梁截面高大于800 mm,箍筋直径不得小于 8 mm！"};
const Box kDiaH01{"错误！", "梁截面高大于800 mm，箍筋直径不得小于 8 mm！"};

class GpdlgsbvAccept : public Gpdlgsbv, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with the defaults (b 200, h01 400, h0 500, 2 legs of 6 mm
// HPB300 at 100, C18 existing, C25 new, class C, static, V 100), and b2 250
// for the jacket codes; the case's edits; "计算".
TEST_P(GpdlgsbvAccept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  V = 100.0f;
  open(c.code);
  if (c.code >= 106) put(1090, 250);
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
    Cases, GpdlgsbvAccept,
    ::testing::Values(
        AcceptCase{"Defaults103", 103, [] {}, {}, 0},
        AcceptCase{"Defaults104", 104, [] {}, {}, 0},
        AcceptCase{"Defaults107", 107, [] {}, {}, 0},
        AcceptCase{"Width49", 103, [] { put(1086, 49); }, {kB49}, 1},
        AcceptCase{"WidthAndHeight49", 103, [] { put(1086, 49), put(1089, 49); }, {kB49, kH49}, 2},
        // A later rule sets the count back to 1: still no calculation.
        AcceptCase{"TwoCountedThenNewConcreteWeaker", 103,
                   [] { put(1086, 49), put(1089, 49), choose(1035, kC25), choose(1039, kNewC20); },
                   {kB49, kH49, kNewWeaker}, 1},
        AcceptCase{"ZeroShearThenWidth49", 103, [] { put(1015, "0"), put(1086, 49); },
                   {{"严重错误!", "输入的剪力设计值应大于零！"}, kB49}, 2},
        AcceptCase{"ZeroShear106", 106, [] { put(1015, "0.00009"); },
                   {{"严重错误!", "输入的剪力设计值应大于零！"}}, 1},
        AcceptCase{"ZeroStirrups107", 107, [] { put(1015, "0"); },
                   {{"严重错误!", "输入的箍筋值Asv2/s2应大于零！"}}, 1},
        AcceptCase{"ShearNotRead105", 105, [] { put(1015, "0"); }, {}, 0},
        // Advice only: the calculation goes on.
        AcceptCase{"Hrb400WithC20", 103, [] { choose(1036, kHRB400), choose(1035, kC20); },
                   {{"错误！", "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}}, 0},
        AcceptCase{"ClassAAboveC60", 103,
                   [] { tick(1103), choose(1040, kClassA), choose(1035, kC65), choose(1039, kNewC70); },
                   {{"错误！", "A或B类建筑原混凝土立方抗压强度不得大于 C60 ！"}}, 1},
        AcceptCase{"SeismicWithConcentratedLoad", 103, [] { tick(1103), tick(1060); },
                   {{"错误!", "抗震设计与集中力为主的独立梁不能同时考虑！"}}, 1},
        AcceptCase{"SpanDepthWithoutSeismic", 103, [] { tick(1069); },
                   {{"提示！", "跨高比选项只对抗震设计起作用！"}}, 1},
        AcceptCase{"ClassBWithoutSeismic", 103, [] { choose(1040, kClassB); },
                   {{"错误！", "A或B类建筑只能用于抗震设计！"}}, 1},
        AcceptCase{"NoLegsStatic", 103, [] { put(1059, 0); },
                   {{"提醒！", "箍筋肢数确实是 0 （无箍筋）吗？"}}, 0},
        AcceptCase{"NoLegsSeismic", 103, [] { put(1059, 0), tick(1103); },
                   {{"错误", "抗震设计时，箍筋肢数不能是 0 ！"}}, 1},
        // The stirrup rule applies above 760 (h = h0 + 40 above 800).
        AcceptCase{"H0Of800With6mm", 104, [] { put(1119, 800); }, {kDiaH0}, 1},
        AcceptCase{"H0Of760With6mm", 104, [] { put(1119, 760); }, {}, 0},
        AcceptCase{"BothHeightsAbove760", 104, [] { put(1089, 780), put(1119, 800); },
                   {kDiaH0, kDiaH01}, 1},
        AcceptCase{"H01Of800Code103", 103, [] { put(1089, 800); }, {kDiaH0, kDiaH01}, 1},
        AcceptCase{"H01Of800With8mm", 103, [] { put(1089, 800), choose(1054, 3); }, {}, 0},
        AcceptCase{"H0BelowH01", 104, [] { put(1119, 350); },
                   {{"错误！", "输入的 h0 不能小于 h01 ！"}}, 1},
        AcceptCase{"H0FieldNotChecked103", 103, [] { put(1119, 350); }, {}, 0},
        // A flange as deep as the existing section leaves no web.
        AcceptCase{"FlangeAsDeepAsH01", 105, [] { put(1120, 400); },
                   {{"错误！", "输入的 t 应小于 h01 ！"}}, 1},
        AcceptCase{"FlangeJustWithinH01", 105, [] { put(1120, 399); }, {}, 0},
        AcceptCase{"NarrowerJacket106", 106, [] { put(1090, 150); },
                   {{"错误！", "加固后的梁宽不得小于原梁宽！"}}, 1},
        AcceptCase{"NarrowerJacket107", 107, [] { put(1090, 199); },
                   {{"错误！", "加固后的梁宽不得小于原梁宽！"}}, 1},
        AcceptCase{"B2NotChecked103", 103, [] { put(1090, 150); }, {}, 0},
        AcceptCase{"NewConcreteNotRead104", 104, [] { choose(1035, kC25), choose(1039, kNewC20); },
                   {}, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// The values read, and the file written although the jacket is rejected:
// defaults of code 106 with V 88.5 (b2 0 < b 200).
TEST_F(Gpdlgsbv, FileIsWrittenWhateverTheCount) {
  V = 88.5f;
  open(106);
  put(1029, "LL-7");
  call(0, 106);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(file("qovbmvWI.TXT"),
            "   200,   500,   400,    25,     0,     0,    18,    25,   300,   400,     6,     2,   100,"
            "     0,     0,     0,     3,     0,         88.500\n" +
                std::string(kHeader) + "\n" + kNames + "\n");
  EXPECT_EQ(NAME, "LL-7                ");
  EXPECT_EQ(PATH, qov::gb_pad(kFolder + "qovbmvWI.TXT", 100));
  EXPECT_TRUE(preview_drawn());
}

// Code 103 stores h0 = h01 whatever field 1119 holds; code 107 names its
// last value ASV/S; code 105 keeps the V it was given (the field is hidden).
TEST_F(Gpdlgsbv, RecordOfEachCode) {
  open(103);
  put(1089, 450), put(1119, 999);
  call(0, 103);
  EXPECT_EQ(IH0, 450);
  EXPECT_EQ(qov::e2e::lines_of(file("qovbmvUH.TXT"))[0].substr(0, 21), "   200,   450,   450,");

  qov::tk::model().boxes.clear();
  V = 2.25f;
  open(107);
  put(1090, 300), put(1057, 40), choose(1037, 5);
  call(0, 107);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(ISS, 500);
  EXPECT_EQ(IA, 40);
  const auto lines = qov::e2e::lines_of(file("qovbmvWC.TXT"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 16), ",          2.250");
  EXPECT_EQ(lines[2], " IB,IH0,IH01,IA,IB2,IT,IC0,ICS,IS0,ISS,IDG,JZS,JS,JIZONG,KDZ,KGB,LABC,LDIS,ASV/S");

  V = 77.5f;
  open(105);
  put(1015, "0");
  call(0, 105);
  EXPECT_EQ(V, 77.5f);
  EXPECT_EQ(qov::e2e::lines_of(file("qovbmvUI.TXT"))[0].substr(126), "         77.500");
}

// A mode other than fill and accept names the file and does nothing else.
TEST_F(Gpdlgsbv, OtherModeOnlyNamesTheFile) {
  WDialogLoad(106);
  put(1086, 49);
  IB = 123;
  call(2, 104);
  EXPECT_EQ(PATH, qov::gb_pad(kFolder + "qovbmvUC.TXT", 100));
  EXPECT_EQ(IB, 123);
  EXPECT_EQ(field(1086).text, "49");
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(file("qovbmvUC.TXT"), "<missing>");
}

// ---- fill mode -------------------------------------------------------------------

void expect_defaults(int LDIS_text, const std::string& V_text) {
  EXPECT_EQ(field(1086).text, "200");
  EXPECT_EQ(field(1089).text, "400");
  EXPECT_EQ(field(1119).text, "500");
  EXPECT_EQ(field(1057).text, "25");
  EXPECT_EQ(field(1059).text, "2");
  EXPECT_EQ(field(1090).text, "0");  // the resource's own
  EXPECT_EQ(field(1120).text, "0");
  EXPECT_EQ(field(1035).selected, 6);  // C18
  EXPECT_EQ(field(1035).items.size(), 24u);
  EXPECT_EQ(field(1035).items[5], "C18");
  EXPECT_EQ(field(1036).selected, 2);  // 300
  EXPECT_EQ(field(1037).selected, 4);  // 400
  EXPECT_EQ(field(1039).selected, 2);  // C25
  EXPECT_EQ(field(1039).items[1], "C25");
  EXPECT_EQ(field(1040).selected, 3);
  EXPECT_EQ(field(1040).items[2], "C类建筑");
  EXPECT_EQ(field(1054).selected, 1);
  EXPECT_EQ(field(1054).items[1], "6.5");
  EXPECT_EQ(field(1074).selected, 1);  // 100
  EXPECT_EQ(field(1015).text, V_text);
  EXPECT_EQ(field(1042).text, std::to_string(LDIS_text));
  EXPECT_EQ(field(1060).checked, 0);
  EXPECT_EQ(field(1103).checked, 0);
  EXPECT_EQ(field(1069).checked, 0);
}

TEST_F(Gpdlgsbv, MissingOrEmptyFileGivesTheDefaultsWithoutPreview) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty file" : "missing file");
    qov::tk::reset_model();
    front.install();
    WinKitStart();
    if (empty) put_file("qovbmvUC.TXT", "");
    IB = -1, LDIS = 1500, V = 42.125f, KDZ = 1;
    WDialogLoad(106);
    tick(1103);
    call(1, 104);
    EXPECT_EQ(NERR, 0);
    expect_defaults(1500, "42.125");
    EXPECT_EQ(IB, -1);  // the variables are not loaded
    EXPECT_EQ(KDZ, 1);
    EXPECT_FALSE(preview_drawn());
    EXPECT_TRUE(boxes().empty());
  }
}

// A record as accept mode writes it: b 250, h0 650, h01 600, a 30, b2 300,
// t 100, C30, C35, HRB335, HRB400, 6.5 mm, 4 legs at 150, concentrated load,
// static, class C, a 900 mm, V 321.5 kN.
const std::string kRecord =
    "   250,   650,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,   150,"
    "     1,     0,     0,     3,   900,        321.500\n" +
    std::string(kHeader) + "\n" + kNames + "\n";

TEST_F(Gpdlgsbv, WellFormedFileFillsTheFieldsAndTheVariables) {
  put_file("qovbmvWI.TXT", kRecord);
  open(106);
  EXPECT_EQ(NERR, 0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ((std::vector<int>{IB, IH0, IH01, IA, IB2, IT, IC0, ICS, IS0, ISS, IDG, JZS, JS, JIZONG,
                              KDZ, KGB, LABC, LDIS}),
            (std::vector<int>{250, 650, 600, 30, 300, 100, 30, 35, 335, 400, 7, 4, 150, 1, 0, 0, 3,
                              900}));
  EXPECT_EQ(V, 321.5f);

  EXPECT_EQ(field(1086).text, "250");
  EXPECT_EQ(field(1089).text, "600");
  EXPECT_EQ(field(1119).text, "650");
  EXPECT_EQ(field(1090).text, "300");
  EXPECT_EQ(field(1120).text, "100");
  EXPECT_EQ(field(1035).selected, 14);  // C30
  EXPECT_EQ(field(1036).selected, 3);   // 335
  EXPECT_EQ(field(1037).selected, 4);   // 400
  EXPECT_EQ(field(1039).selected, 4);   // C35
  EXPECT_EQ(field(1040).selected, 3);
  EXPECT_EQ(field(1054).selected, 2);   // 6.5
  EXPECT_EQ(field(1074).selected, 7);   // 150
  EXPECT_EQ(field(1015).text, "321.500");
  EXPECT_EQ(field(1042).text, "900");
  EXPECT_EQ(field(1057).text, "30");
  EXPECT_EQ(field(1059).text, "4");
  EXPECT_EQ(field(1060).checked, 1);
  EXPECT_EQ(field(1103).checked, 0);
  EXPECT_EQ(field(1069).checked, 0);
  EXPECT_TRUE(preview_drawn());
}

// Flags other than 0 and 1 leave their check boxes; a stored h01 above 760
// with stirrups below 8 mm is pointed out (it does not count).
TEST_F(Gpdlgsbv, OddFlagsAndTheStirrupDiameterNote) {
  put_file("qovbmvUH.TXT",
           "   200,   780,   780,     0,     0,     0,    25,    30,   300,   400,     6,     2,   100,"
           "     2,     1,     5,     3,     0,        100.000\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  WDialogLoad(106);
  tick(1060), tick(1069);
  call(1, 103);
  EXPECT_EQ(field(1060).checked, 1);  // JIZONG 2
  EXPECT_EQ(field(1103).checked, 1);  // KDZ 1
  EXPECT_EQ(field(1069).checked, 1);  // KGB 5
  EXPECT_EQ(boxes(), (std::vector<Box>{{"错误！", "梁截面高大于800 mm，箍筋直径不得小于 8 mm！"}}));
  EXPECT_EQ(NERR, 0);
}

// A record that cannot be read is reported, not guessed: the defaults go into
// the fields and the variables keep what they held.
struct BadFile {
  const char* name;
  std::string text;
  int bad_value;
};
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class GpdlgsbvMalformed : public Gpdlgsbv, public ::testing::WithParamInterface<BadFile> {};

TEST_P(GpdlgsbvMalformed, ReportedAndDefaultsUsed) {
  const BadFile& c = GetParam();
  put_file("qovbmvUH.TXT", c.text);
  IB = -7, V = 5.5f;
  open(103);
  EXPECT_EQ(boxes(), (std::vector<Box>{
                         {"错误！", "输入数据文件D:\\qovPROJ\\qovbmvUH.TXT的第" +
                                        std::to_string(c.bad_value) + "个数据有误，不能读入，改用默认值！"}}));
  EXPECT_EQ(IB, -7);
  expect_defaults(0, "5.500");
  EXPECT_FALSE(preview_drawn());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GpdlgsbvMalformed,
    ::testing::Values(
        BadFile{"LetterInAValue",
                "   250,   6x0,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,"
                "   150,     1,     0,     0,     3,   900,        321.500\n",
                2},
        // Ten values, then the header line: the eleventh is not a number.
        BadFile{"ShortRecord",
                "   250,   650,   600,    30,   300,   100,    30,    35,   335,   400\n" +
                    std::string(kHeader) + "\n",
                11},
        BadFile{"RealWhereAnIntegerStands",
                "   250.5,   650,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,"
                "   150,     1,     0,     0,     3,   900,        321.500\n",
                1},
        BadFile{"BlanksOnly", "   \n", 1},
        // Values a field does not take: the numbers themselves, not only the
        // text, must be what the dialog could have written.
        BadFile{"NotANumber", "   250,   650,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,   150,     1,     0,     0,     3,   900,            nan\n", 19},
        BadFile{"Infinite", "   250,   650,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,   150,     1,     0,     0,     3,   900,          1e999\n", 19},
        BadFile{"Hexadecimal", "   250,   650,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,   150,     1,     0,     0,     3,   900,          0x1p4\n", 19},
        BadFile{"BeyondTheFloats", "   250,   650,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,   150,     1,     0,     0,     3,   900,           1e39\n", 19},
        BadFile{"ShearBeyondTheField", "   250,   650,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,   150,     1,     0,     0,     3,   900,            1e9\n", 19},
        BadFile{"NegativeShear", "   250,   650,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,   150,     1,     0,     0,     3,   900,         -5.000\n", 19},
        BadFile{"HeightBeyondTheField", "   250,2147483647,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,   150,     1,     0,     0,     3,   900,        321.500\n", 2},
        BadFile{"OffsetBeyondTheField", "   250,   650,   600,2147483647,   300,   100,    30,    35,   335,   400,     7,     4,   150,     1,     0,     0,     3,   900,        321.500\n", 4},
        BadFile{"NegativeWidth", "  -250,   650,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,   150,     1,     0,     0,     3,   900,        321.500\n", 1},
        BadFile{"LoadDistanceBeyondTheField", "   250,   650,   600,    30,   300,   100,    30,    35,   335,   400,     7,     4,   150,     1,     0,     0,     3,1000000,        321.500\n", 18}),
    [](const ::testing::TestParamInfo<BadFile>& i) { return std::string(i.param.name); });

// ---- through the program (type 103) -------------------------------------------

// Rejected input: every box in order, the shell's error line, and the
// input-data file with the rejected values.
TEST(Dialog106Program, RejectedInputIsShownAndStored) {
  Session s;
  s.open(103).set(1029, "KL5").set(1086, 49).set(1089, 49).set(1015, 120.0).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const auto lines = r.lines();
  std::vector<std::string> boxes;
  for (const auto& l : lines)
    if (l.rfind("MSGBOX", 0) == 0) boxes.push_back(l);
  EXPECT_EQ(boxes, (std::vector<std::string>{"MSGBOX [错误！] 输入的 b 不能小于允许值 50 mm！",
                                             "MSGBOX [错误！] 输入的 h01 不能小于允许值 50 mm！"}));
  EXPECT_EQ(r.statuses().back(), "输入数据有误，或超出软件能力！");
  EXPECT_EQ(qov::e2e::lines_of(s.file("增大梁受剪UH设计.OUT")),
            (std::vector<std::string>{"输入数据有误，或超出软件能力！"}));
  // a and the new stirrup grade are not read for 103: the pool's 0 is stored.
  EXPECT_EQ(qov::e2e::lines_of(s.file("qovbmvUH.TXT"))[0],
            "    49,    49,    49,     0,     0,     0,    18,    25,   300,     0,     6,     2,   100,"
            "     0,     0,     0,     3,     0,        120.000");
}

// What one calculation stored comes back when the type is opened again.
TEST(Dialog106Program, StoredValuesComeBackOnOpening) {
  Session s;
  s.open(103).set(1029, "KL6").set(1086, 300).set(1089, 550).set(1120, 120);
  s.choose(1035, 14).choose(1036, 3).choose(1039, 4).choose(1054, 3).set(1059, 4);
  s.choose(1074, 7).set(1015, 260.5).check(1060, true).set(1042, 1100).calculate();
  Outcome first = s.run();
  ASSERT_EQ(first.status, 0) << first.trace;

  Outcome r = s.run_script("open 103\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.text(1086), "300");
  EXPECT_EQ(r.text(1089), "550");
  EXPECT_EQ(r.text(1119), "550");  // h0 stored as h01
  EXPECT_EQ(r.text(1120), "120");
  EXPECT_EQ(r.field(1035)->selected, 14);
  EXPECT_EQ(r.field(1036)->selected, 3);
  EXPECT_EQ(r.field(1039)->selected, 4);
  EXPECT_EQ(r.field(1054)->selected, 3);
  EXPECT_EQ(r.text(1059), "4");
  EXPECT_EQ(r.field(1074)->selected, 7);
  EXPECT_EQ(r.text(1015), "260.500");
  EXPECT_EQ(r.field(1060)->checked, 1);
  EXPECT_EQ(r.text(1042), "1100");
  EXPECT_EQ(qov::shell::preview_vars().IH01, 550);
}

// A malformed file at opening: the box through the program, then the dialog
// with the defaults.
TEST(Dialog106Program, MalformedFileAtOpening) {
  Session s;
  s.put_file("qovbmvUH.TXT", "200,400,oops\n"
                             " 这是QOV屏幕交互输入形成的输入数据文件\n");
  Outcome r = s.run_script("open 103\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].message,
            "输入数据文件D:\\qovPROJ\\qovbmvUH.TXT的第3个数据有误，不能读入，改用默认值！");
  EXPECT_EQ(r.text(1086), "200");
  EXPECT_EQ(r.field(1035)->selected, 6);
}

}  // namespace
