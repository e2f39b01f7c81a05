// Dialog 155 and its routine GPDLGS4K (codes 416 and 520): the checks of
// accept mode with their messages, titles and counting, the input-data file
// of each code written whatever the count, and fill mode from a missing, a
// well-formed and a malformed input-data file. The routine is called
// directly on the loaded dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/steel/gpdlgs4k.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::steel::Slab155;

namespace {

const std::string kFolder = "D:\\qovPROJ\\";

using Box = std::pair<std::string, std::string>;  // title, message

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }

constexpr int kC14 = 6, kC20 = 12, kHRB400 = 4;

class Gpdlgs4k : public ::testing::Test {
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

  Slab155 x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode, int code) { qov::steel::GPDLGS4K(mode, 11, PATH, qov::steel::slab155_type(code), NAME, NERR, x); }
  void open(int code) {
    WDialogLoad(155);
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
    auto it = pics.find(qov::tk::Target{155, 1003});
    return it != pics.end() && !it->second.ops.empty();
  }

  TempRoot root;
  qov::tk::Headless front;
};

struct AcceptCase {
  const char* name;
  int code;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

Box err(const char* text) { return {"错误！", text}; }

class Gpdlgs4kAccept : public Gpdlgs4k, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (b'f 1200, h 180, h1 = h2 = 25, eight
// holes, a 20, C30, HPB300, As0 400, M 20), the case's edits, "计算".
TEST_P(Gpdlgs4kAccept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open(c.code);
  c.edit();
  call(0, c.code);
  qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gpdlgs4kAccept,
    ::testing::Values(
        // The defaults of a first opening pass their own checks.
        AcceptCase{"Defaults416", 416, [] {}, {}, 0},
        AcceptCase{"Defaults520", 520, [] {}, {}, 0},
        AcceptCase{"Width49", 416, [] { put(1089, 49); },
                   {err("输入的 b'f 不能小于允许值 50 mm！"), err("孔太大或孔过多 ！")}, 1},
        AcceptCase{"WidthAndHeight49", 416, [] { put(1089, 49), put(1119, 49), put(1120, 1), put(1059, 10), put(1090, 10), put(1042, 5); },
                   {err("输入的 b'f 不能小于允许值 50 mm！"), err("输入的 h 不能小于允许值 50 mm！")}, 2},
        AcceptCase{"CoverZero", 416, [] { put(1042, 0); }, {err("a不能是 0 ！")}, 1},
        AcceptCase{"NoHole", 416, [] { put(1059, 90), put(1090, 90); }, {err("h1+h2不能≥ h ！")}, 1},
        // n D equal to b'f: eight holes of 150 in 1200.
        AcceptCase{"HolesFillTheWidth", 416, [] { put(1059, 15), put(1090, 15); }, {err("孔太大或孔过多 ！")}, 1},
        AcceptCase{"HolesJustFit", 416, [] { put(1059, 16), put(1090, 15); }, {}, 0},
        AcceptCase{"CoverAsDeepAsTheSlab", 416, [] { put(1042, 180); }, {err("a+a'应小于h！")}, 1},
        AcceptCase{"CoversFillTheDepth", 416, [] { put(1042, 90), put(1057, 90), put(1015, "100"); },
                   {err("a+a'应小于h！")}, 1},
        AcceptCase{"NoTensionBars", 416, [] { put(1007, "0.0"); }, {err("纵向受拉钢筋截面积As不能是0 ！")}, 1},
        AcceptCase{"CoverWithoutCompressionBars", 416, [] { put(1057, 25); },
                   {err("A's=0.0，a'应填 0 ！")}, 1},
        AcceptCase{"CompressionBarsWithoutCover", 416, [] { put(1015, "226"); },
                   {err("A's＞0，a'不能等于0！")}, 1},
        AcceptCase{"MomentNotAboveM0k", 416, [] { put(1017, "20"); }, {err("M不能小于或等于M0k！")}, 1},
        AcceptCase{"ConcreteBelowC15", 416, [] { choose(1035, kC14); }, {err("混凝土强度等级应不小于C15！")}, 1},
        AcceptCase{"Hrb400WithC20IsAdvice", 416, [] { choose(1035, kC20), choose(1036, kHRB400); },
                   {err("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, 0},
        // 520 runs the same checks on the slab, and takes one to four layers
        // (the thickness factor of more would fall towards 0).
        AcceptCase{"HolesFillTheWidth520", 520, [] { put(1059, 15), put(1090, 15); }, {err("孔太大或孔过多 ！")}, 1},
        AcceptCase{"MomentNotAboveM0k520", 520, [] { put(1017, "20"); }, {err("M不能小于或等于M0k！")}, 1},
        AcceptCase{"Hrb400WithC20IsAdvice520", 520, [] { choose(1035, kC20), choose(1036, kHRB400); },
                   {err("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, 0},
        AcceptCase{"NoLayer520", 520, [] { put(1121, 0); }, {err("纤维布层数应为1至4层！")}, 1},
        AcceptCase{"FourLayers520", 520, [] { put(1121, 4); }, {}, 0},
        AcceptCase{"FiveLayers520", 520, [] { put(1121, 5), put(1042, 0); },
                   {err("a不能是 0 ！"), err("纤维布层数应为1至4层！")}, 1},
        // 416 has no layers: its hidden field is not read.
        AcceptCase{"LayersNotRead416", 416, [] { put(1121, 0); }, {}, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// 416 writes 15 values, 520 17 with the fibre kind, the layers and the
// thickness; both whatever the count.
TEST_F(Gpdlgs4k, FileOfEachCode) {
  open(416);
  put(1029, "YKB-1");
  put(1089, 49);
  choose(1037, 3);
  call(0, 416);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(x.steel, 3);
  EXPECT_EQ(NAME, "YKB-1               ");
  EXPECT_EQ(file("qov416IN.TXT"),
            "    25,   180,    49,    25,    20,     0,    30,   300,     3,     8,     400.00,"
            "       0.00,       0.00,       0.00,      20.00\n"
            " 这是QOVb416屏幕交互输入形成的输入数据文件\n"
            " IH1,IH,IBF,IH2,IA,IAB,IC0,IS0,IQH,NK,AS,ASB,ASP,XM0,XM2\n");
  EXPECT_TRUE(preview_drawn());

  qov::tk::model().boxes.clear();
  open(520);
  put(1121, 2);
  choose(1037, 2);  // 0.167 mm
  choose(1039, 4);
  call(0, 520);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(x.tf, 0.167f);
  EXPECT_EQ(x.fibre, 4);
  EXPECT_EQ(x.layers, 2);
  EXPECT_EQ(file("qov520IN.TXT"),
            "    25,   180,  1200,    25,    20,     0,    30,   300,     4,     8,     2,     400.00,"
            "       0.00,       0.00,       0.00,      20.00,       0.17\n"
            " 这是QOVb519屏幕交互输入形成的输入数据文件\n"
            " IH1,IH,IBF,IH2,IA,IAB,IC0,IS0,ISS,NK,NF,AS,ASB,ASP,XM0,XM2,TF\n");
  // Read back, the thickness selects its item again.
  open(520);
  EXPECT_EQ(field(1037).selected, 2);
  EXPECT_EQ(field(1039).selected, 4);
  EXPECT_EQ(field(1121).text, "2");
}

// Fill mode without a file: the defaults, drawn in the selected preview.
TEST_F(Gpdlgs4k, MissingFileGivesDefaultsDrawnInThePreview) {
  open(416);
  EXPECT_EQ(NERR, 0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1089).text, "1200");
  EXPECT_EQ(field(1119).text, "180");
  EXPECT_EQ(field(1059).text, "25");
  EXPECT_EQ(field(1090).text, "25");
  EXPECT_EQ(field(1120).text, "8");
  EXPECT_EQ(field(1042).text, "20");
  EXPECT_EQ(field(1057).text, "0");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C30");
  EXPECT_EQ(field(1036).items[field(1036).selected - 1], "300");
  EXPECT_EQ(field(1037).items[field(1037).selected - 1], "Q235");
  EXPECT_EQ(field(1007).text, "400.0");
  EXPECT_EQ(field(1019).text, "20.00");
  EXPECT_EQ(x.bf, 1200);
  EXPECT_TRUE(preview_drawn());
  EXPECT_FALSE(qov::unit(5).is_open());
}

TEST_F(Gpdlgs4k, WellFormedFileFillsTheFieldsAndLeavesNothingOpen) {
  put_file("qov416IN.TXT",
           "    30,   250,   600,    30,    25,    35,    40,   400,     2,     2,    1256.00,"
           "     226.00,       0.00,      40.00,     110.00\n"
           " 这是QOVb416屏幕交互输入形成的输入数据文件\n"
           " IH1,IH,IBF,IH2,IA,IAB,IC0,IS0,IQH,NK,AS,ASB,ASP,XM0,XM2\n");
  open(416);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ((std::vector<int>{x.h1, x.h, x.bf, x.h2, x.a, x.ap, x.fcu, x.bar, x.steel, x.n}),
            (std::vector<int>{30, 250, 600, 30, 25, 35, 40, 400, 2, 2}));
  EXPECT_EQ(x.M, 110.0f);
  EXPECT_EQ(field(1089).text, "600");
  EXPECT_EQ(field(1057).text, "35");
  EXPECT_EQ(field(1015).text, "226.0");
  EXPECT_EQ(field(1017).text, "40.00");
  EXPECT_EQ(field(1037).selected, 2);
  EXPECT_TRUE(preview_drawn());
  EXPECT_FALSE(qov::unit(5).is_open());
}

TEST_F(Gpdlgs4k, WellFormedFileOf520FillsTheFibreFields) {
  put_file("qov520IN.TXT",
           "    30,   250,   600,    30,    25,    30,    30,   400,     5,     2,     3,"
           "    1256.00,     226.00,       0.00,      30.00,      95.00,       0.17\n"
           " 这是QOVb519屏幕交互输入形成的输入数据文件\n"
           " IH1,IH,IBF,IH2,IA,IAB,IC0,IS0,ISS,NK,NF,AS,ASB,ASP,XM0,XM2,TF\n");
  open(520);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ((std::vector<int>{x.h1, x.h, x.bf, x.h2, x.a, x.ap, x.fcu, x.bar, x.fibre, x.n, x.layers}),
            (std::vector<int>{30, 250, 600, 30, 25, 30, 30, 400, 5, 2, 3}));
  EXPECT_EQ(field(1121).text, "3");
  EXPECT_EQ(field(1039).selected, 5);
  EXPECT_EQ(field(1037).items[field(1037).selected - 1], "0.167");
  EXPECT_EQ(field(1015).text, "226.0");
  EXPECT_EQ(field(1019).text, "95.00");
  // Accepted at once, the same record is written back with 0.167 mm.
  call(0, 520);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(x.tf, 0.167f);
  EXPECT_EQ(file("qov520IN.TXT"),
            "    30,   250,   600,    30,    25,    30,    30,   400,     5,     2,     3,"
            "    1256.00,     226.00,       0.00,      30.00,      95.00,       0.17\n"
            " 这是QOVb519屏幕交互输入形成的输入数据文件\n"
            " IH1,IH,IBF,IH2,IA,IAB,IC0,IS0,ISS,NK,NF,AS,ASB,ASP,XM0,XM2,TF\n");
}

TEST_F(Gpdlgs4k, MalformedRecordOf520GivesTheDefaults) {
  put_file("qov520IN.TXT", "    30,   250,   600,    30,    25,    30,    30,   400,     5,     2,\n");
  open(520);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第11个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1121).text, "1");
  EXPECT_EQ(field(1039).selected, 1);
  EXPECT_EQ(field(1037).selected, 1);
  EXPECT_TRUE(preview_drawn());
}

TEST_F(Gpdlgs4k, MalformedRecordIsReportedAndGivesTheDefaults) {
  put_file("qov416IN.TXT", "    30,   250,\n");
  open(416);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第3个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1089).text, "1200");
  EXPECT_TRUE(preview_drawn());
}

}  // namespace

// A stored hole count beyond what a slab holds (an edited file) is refused
// as a bad value: the dialog takes its defaults instead of drawing a million
// holes.
TEST_F(Gpdlgs4k, StoredHoleCountBeyondTheFieldIsABadValue) {
  put_file("qov416IN.TXT",
           "    25,   180,  1200,    25,    20,     0,    30,   300,     1,999999,     400.00,"
           "       0.00,       0.00,       0.00,      20.00\n"
           " 这是QOVb416屏幕交互输入形成的输入数据文件\n"
           " IH1,IH,IBF,IH2,IA,IAB,IC0,IS0,IQH,NK,AS,ASB,ASP,XM0,XM2\n");
  open(416);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第10个数据有误"), std::string::npos) << boxes()[0].second;
  EXPECT_EQ(field(1120).text, "8");
}
