// Dialog 110 and its routine GPDLGS45 (codes 405, 406, 413): the checks of
// accept mode with their messages, titles and counting, the input-data file
// written whatever the count, and fill mode from a missing, an empty, a
// well-formed and a malformed input-data file. The routine is called
// directly on the loaded dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/steel/gpdlgs45.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::steel::Beam110;

namespace {

const std::string kFolder = "D:\\qovPROJ\\";
const char* const kHeader = " 这是QOVb405屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IBF,IHF,IA,IAB,KDP,KDZ,IAA,IC0,IS0,ISS,LH0,AS0,ZL";

using Box = std::pair<std::string, std::string>;  // title, message

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
void tick(int id) { field(id).checked = 1; }

// Concrete C9 ... C25 are items 1 ... 17, C30 18 ...; bars 235 300 335 400
// 500; classes A B C.
constexpr int kC14 = 6, kC20 = 12, kC65 = 25, kHRB400 = 4, kClassA = 1, kClassB = 2;

class Gpdlgs45 : public ::testing::Test {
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

  Beam110 x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode, int code) { qov::steel::GPDLGS45(mode, 11, PATH, qov::steel::beam110_type(code), NAME, NERR, x); }
  void open(int code) {
    WDialogLoad(110);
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
    auto it = pics.find(qov::tk::Target{110, 1003});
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

Box err(const char* text) { return {"错误！", text}; }

class Gpdlgs45Accept : public Gpdlgs45, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (250 x 600, a 40, C20, HPB300, As0
// 1473, M 200 or Asp 1000), the case's edits, "计算".
TEST_P(Gpdlgs45Accept, MessagesTitlesAndCount) {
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
    Cases, Gpdlgs45Accept,
    ::testing::Values(
        // The defaults of a first opening pass their own checks.
        AcceptCase{"Defaults405", 405, [] {}, {}, 0},
        AcceptCase{"Defaults406", 406, [] {}, {}, 0},
        AcceptCase{"Defaults413", 413, [] {}, {}, 0},
        AcceptCase{"Width49", 405, [] { put(1089, 49); }, {err("输入的 b 不能小于允许值 50 mm！")}, 1},
        AcceptCase{"WidthAndHeight49", 405, [] { put(1089, 49), put(1119, 49); },
                   {err("输入的 b 不能小于允许值 50 mm！"), err("输入的 h 不能小于允许值 50 mm！")}, 2},
        AcceptCase{"FlangeEqualToWidth", 405, [] { put(1059, 250), put(1090, 100); },
                   {err("b'f应大于b或为0！")}, 1},
        AcceptCase{"FlangeWithoutDepth", 405, [] { put(1059, 600); },
                   {err("b'f与h'f应同为0或同＞0！")}, 1},
        AcceptCase{"DepthWithoutFlange", 406, [] { put(1090, 100); },
                   {err("b'f与h'f应同为0或同＞0！")}, 1},
        AcceptCase{"TeeSection", 405, [] { put(1059, 600), put(1090, 100); }, {}, 0},
        AcceptCase{"CoverZero", 405, [] { put(1042, 0); }, {err("a不能是 0 ！")}, 1},
        // A cover, compression cover or flange as deep as the section leaves
        // no lever arm (a check of this program).
        AcceptCase{"CoverAsDeepAsTheBeam", 405, [] { put(1042, 600); }, {err("a+a'与h'f都应小于h！")}, 1},
        // a + a' = h: the existing bars would have no lever arm (Mu0 = 0).
        AcceptCase{"CoversFillTheDepth", 406, [] { put(1042, 300), put(1057, 300), put(1015, "226"); },
                   {err("a+a'与h'f都应小于h！")}, 1},
        AcceptCase{"FlangeAsDeepAsTheBeam", 405, [] { put(1059, 600), put(1090, 600); },
                   {err("a+a'与h'f都应小于h！")}, 1},
        AcceptCase{"AnglesAsHighAsTheBeam", 406, [] { put(1086, 600); },
                   {err("角钢重心至梁底距离aa应小于h！")}, 1},
        // As0 is shown with one decimal (F7.1): 0.04 is calculated with as 0.0.
        AcceptCase{"NoTensionBars", 405, [] { put(1007, "0.04"); }, {err("纵向受拉钢筋截面积As不能是0 ！")}, 1},
        AcceptCase{"CompressionBarsWithoutCover", 405, [] { put(1015, "226"); },
                   {err("A's＞0，a'不能等于0！")}, 1},
        AcceptCase{"CoverWithoutCompressionBars", 405, [] { put(1057, 25); },
                   {err("A's=0.0，a'应填 0 ！")}, 1},
        AcceptCase{"MomentEqualToM0k", 405, [] { put(1017, "200"); }, {err("M不能小于或等于M0k！")}, 1},
        // 406 holds Asp in the field: not compared with M0k.
        AcceptCase{"PlateAreaBelowM0k406", 406, [] { put(1017, "2000"); }, {}, 0},
        AcceptCase{"ConcreteBelowC15", 405, [] { choose(1035, kC14); },
                   {err("混凝土强度等级应不小于C15！")}, 1},
        AcceptCase{"Hrb400WithC20IsAdvice", 405, [] { choose(1036, kHRB400), choose(1035, kC20); },
                   {err("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, 0},
        AcceptCase{"ClassBWithoutSeismic", 405, [] { choose(1040, kClassB); },
                   {err("A或B类建筑只能用于抗震设计！")}, 1},
        AcceptCase{"ClassAAboveC60", 405, [] { tick(1060), choose(1040, kClassA), choose(1035, kC65); },
                   {err("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, 1},
        AcceptCase{"ClassASeismic", 413, [] { tick(1060), choose(1040, kClassA); }, {}, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// The file is written although b is rejected; 413 stores a_a 0 and tsp 5,
// 406 its plate thickness.
TEST_F(Gpdlgs45, FileIsWrittenWhateverTheCountAndKeepsEachCodesValues) {
  open(413);
  put(1029, "KL-2");
  put(1089, 49);
  put(1086, 30);  // hidden for 413, not read
  choose(1039, 23);
  call(0, 413);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(x.aa, 0);
  EXPECT_EQ(x.tsp, 5);
  EXPECT_EQ(x.angle, 23);
  EXPECT_EQ(NAME, "KL-2                ");
  EXPECT_EQ(file("qov413IN.TXT"),
            "    49,   600,     0,     0,    40,     0,     2,     0,     3,    20,   300,    23,     1,"
            "     0,    1473.00,       0.00,       0.00,       0.00,     200.00\n" +
                std::string(kHeader) + "\n" + kNames + "\n");
  EXPECT_TRUE(preview_drawn());

  qov::tk::model().boxes.clear();
  open(406);
  put(1120, 8);
  put(1086, 25);
  call(0, 406);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(x.tsp, 8);
  EXPECT_EQ(x.aa, 25);
  const auto lines = qov::e2e::lines_of(file("qov406IN.TXT"));
  ASSERT_EQ(lines.size(), 3u);
  // Every value of 406's record is followed by a comma, tsp too.
  EXPECT_EQ(lines[0],
            "   250,   600,     0,     0,    40,     0,     2,     0,     3,    20,   300,     2,     1,"
            "    25,    1473.00,       0.00,       0.00,       0.00,    1000.00,    8,");
  EXPECT_EQ(lines[2], std::string(kNames) + ",TSP");
}

// ---- fill mode -------------------------------------------------------------------

TEST_F(Gpdlgs45, MissingOrEmptyFileGivesDefaultsThatPassAndDrawsThem) {
  for (bool empty : {false, true}) {
    SCOPED_TRACE(empty ? "empty file" : "missing file");
    qov::tk::reset_model();
    front.install();
    WinKitStart();
    if (empty) put_file("qov405IN.TXT", "");
    open(405);
    EXPECT_EQ(NERR, 0);
    EXPECT_EQ(field(1089).text, "250");
    EXPECT_EQ(field(1119).text, "600");
    EXPECT_EQ(field(1059).text, "0");
    EXPECT_EQ(field(1090).text, "0");
    EXPECT_EQ(field(1042).text, "40");
    EXPECT_EQ(field(1057).text, "0");
    EXPECT_EQ(field(1035).items.size(), 28u);
    EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C20");
    EXPECT_EQ(field(1036).selected, 2);
    EXPECT_EQ(field(1037).items[0], "Q235");
    EXPECT_EQ(field(1039).items.size(), 84u);
    EXPECT_EQ(qov::trim(field(1039).items[field(1039).selected - 1]), "L50×6");
    EXPECT_EQ(field(1040).items[field(1040).selected - 1], "C类建筑");
    EXPECT_EQ(field(1007).text, "1473.0");
    EXPECT_EQ(field(1019).text, "200.00");
    EXPECT_EQ(field(1060).checked, 0);
    EXPECT_EQ(x.b, 250);
    EXPECT_TRUE(preview_drawn());
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(qov::unit(5).is_open());
  }
}

// A record as accept mode writes it for 406: T 300 x 700, b'f 800, h'f 120,
// a 60, a' 35, one row, seismic, class B, C35, HRB400, angle 5, Q390, a_a
// 25, As0 2454, A's0 628, A'sp 300, M0k 120.5, Asp 1500, tsp 6.
TEST_F(Gpdlgs45, WellFormedFileFillsTheFieldsAndLeavesNothingOpen) {
  put_file("qov406IN.TXT",
           "   300,   700,   800,   120,    60,    35,     1,     1,     2,    35,   400,     5,     3,"
           "    25,    2454.00,     628.00,     300.00,     120.50,    1500.00,    6\n" +
               std::string(kHeader) + "\n" + kNames + ",TSP\n");
  open(406);
  EXPECT_EQ(NERR, 0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ((std::vector<int>{x.b, x.h, x.bf, x.hf, x.a, x.ap, x.rows, x.seismic, x.labc, x.fcu, x.bar,
                              x.angle, x.steel, x.aa, x.tsp}),
            (std::vector<int>{300, 700, 800, 120, 60, 35, 1, 1, 2, 35, 400, 5, 3, 25, 6}));
  EXPECT_EQ(x.M, 1500.0f);
  EXPECT_EQ(field(1089).text, "300");
  EXPECT_EQ(field(1059).text, "800");
  EXPECT_EQ(field(1086).text, "25");
  EXPECT_EQ(field(1120).text, "6");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C35");
  EXPECT_EQ(field(1037).selected, 3);
  EXPECT_EQ(field(1040).selected, 2);
  EXPECT_EQ(field(1015).text, "628.0");
  EXPECT_EQ(field(1017).text, "120.50");
  EXPECT_EQ(field(1019).text, "1500.00");
  EXPECT_EQ(field(1021).text, "300.0");
  EXPECT_EQ(field(1060).checked, 1);
  EXPECT_EQ(field(1112).checked, 1);
  EXPECT_TRUE(preview_drawn());
  // The file was read whole and closed: accept mode rewrites it at once.
  EXPECT_FALSE(qov::unit(5).is_open());
  call(0, 406);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(qov::e2e::lines_of(file("qov406IN.TXT"))[0].substr(0, 14), "   300,   700,");
}

TEST_F(Gpdlgs45, MalformedRecordIsReportedAndGivesTheDefaults) {
  put_file("qov405IN.TXT", "   300,   700,  abc\n");
  open(405);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].first, "错误！");
  EXPECT_NE(boxes()[0].second.find("的第3个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1089).text, "250");
  EXPECT_EQ(x.h, 600);
}

// Every value accepted survives its input-data file: the largest each field
// takes is written and read back unchanged.
TEST_F(Gpdlgs45, LargestValuesSurviveTheirFile) {
  open(406);
  // The sizes as far as the result file and the book print them.
  put(1089, 9999), put(1119, 9999), put(1059, 9999), put(1090, 99999);
  put(1042, 999), put(1057, 999), put(1086, 999);
  put(1120, 99);  // t_sp: as far as Lsp = 200 + f_sp t_sp/f_bd prints
  for (int id : {1007, 1015, 1021}) put(id, "99999.9");
  for (int id : {1017, 1019}) put(id, "99999.98");
  call(0, 406);
  const Beam110 written = x;
  open(406);
  EXPECT_EQ(x.b, written.b);
  EXPECT_EQ(x.aa, 999);
  EXPECT_EQ(x.tsp, 99);
  EXPECT_EQ(x.M, written.M);
  EXPECT_EQ(x.As0, 99999.9f);
  EXPECT_EQ(field(1007).text, "99999.9");
  EXPECT_EQ(field(1019).text, "99999.98");
}

}  // namespace
