// Dialog 133 and its routine DLGCV411 (codes 411 and 412): the checks of
// accept mode with their messages, titles and counting, the input-data file
// written whatever the count, and fill mode from a missing, a well-formed and
// a malformed input-data file. The routine is called directly on the loaded
// dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/steel/dlgcv411.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::steel::HoopColumn;

namespace {

const std::string kFolder = "D:\\qovPROJ\\";

using Box = std::pair<std::string, std::string>;  // title, message

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }

constexpr int kC14 = 6, kC15 = 7, kC20 = 12, kC65 = 25, kHRB400 = 4, kClassA = 1;

class Dlgcv411 : public ::testing::Test {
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

  HoopColumn x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode, int code) { qov::steel::DLGCV411(mode, 11, PATH, qov::steel::hoop_column_type(code), NAME, NERR, x); }
  void open(int code) {
    WDialogLoad(133);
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
    auto it = pics.find(qov::tk::Target{133, 1003});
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

class Dlgcv411Accept : public Dlgcv411, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (400 x 500, a 40, C20, HPB300 stirrups
// 6 @ 100 in two legs, Hn 3000, class C, 411 V 300, 412 S 200), the case's
// edits, "计算".
TEST_P(Dlgcv411Accept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open(c.code);
  c.edit();
  call(0, c.code);
  qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dlgcv411Accept,
    ::testing::Values(
        AcceptCase{"Defaults411", 411, [] {}, {}, 0},
        AcceptCase{"Defaults412", 412, [] {}, {}, 0},
        AcceptCase{"SectionAndCover", 411, [] { put(1086, 49), put(1089, 49), put(1042, 0); },
                   {err("钢筋中心至混凝土近边距离不能是 0 ！"), err("输入的 b 不能小于允许值 50 mm！"),
                    err("输入的 h 不能小于允许值 50 mm！")},
                   3},
        AcceptCase{"NoClearHeight", 411, [] { put(1059, 0); }, {{"严重错误!", "柱高度 LH0 有误！"}}, 1},
        AcceptCase{"CoverAsDeepAsTheSection", 411, [] { put(1042, 500); }, {err("a应小于h！")}, 1},
        AcceptCase{"ConcreteC14", 411, [] { choose(1035, kC14); }, {err("混凝土强度等级应不小于C15！")}, 1},
        AcceptCase{"ConcreteC15", 411, [] { choose(1035, kC15); }, {}, 0},
        AcceptCase{"Hrb400WithC20IsAdvice", 411, [] { choose(1035, kC20), choose(1036, kHRB400); },
                   {err("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, 0},
        AcceptCase{"NoLegs", 411, [] { put(1057, 0); }, {err("箍筋肢数不能是 0！")}, 1},
        AcceptCase{"ClassANotSeismic", 411, [] { choose(1040, kClassA); }, {err("A或B类建筑只能用于抗震设计！")}, 1},
        AcceptCase{"ClassANotSeismicC65", 411, [] { choose(1040, kClassA), choose(1035, kC65); },
                   {err("A或B类建筑只能用于抗震设计！"), err("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, 1},
        AcceptCase{"ClassCNotSeismicC65", 411, [] { choose(1035, kC65); }, {}, 0},
        // 412: the strip spacing divides the strip area.
        AcceptCase{"NoStripSpacing412", 412, [] { put(1015, "0"); }, {err("扁钢缀板间距S不能是 0 ！")}, 1},
        AcceptCase{"NoShear411", 411, [] { put(1015, "0"); }, {}, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// 16 values whatever the count; the header names QOV411 for both codes.
TEST_F(Dlgcv411, FileWrittenWhateverTheCount) {
  open(412);
  put(1029, "KZ-1");
  put(1086, 49);
  put(1007, "-100");
  choose(1054, 8);
  choose(1053, 7);
  call(0, 412);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(NAME, "KZ-1                ");
  EXPECT_EQ(file("qov412IN.TXT"),
            "    49,   500,    40,    20,   300,     1,    14,   120,     6,   100,     2,     0,     3,  3000,"
            "    -100.000,     200.000\n"
            " 这是QOV411屏幕交互输入形成的输入数据文件\n"
            " IB,IH,IA,ICS,ISS,JSS,ITK,IW,IDG,JS,JZS,KDZ,LABC,LH0,ZL,VC\n");
  EXPECT_TRUE(preview_drawn());
  // Read back: 120 mm and 14 mm select their items again.
  open(412);
  EXPECT_EQ(field(1054).selected, 8);
  EXPECT_EQ(field(1053).selected, 7);
  EXPECT_EQ(field(1007).text, "-100.00");
}

TEST_F(Dlgcv411, MissingFileGivesDefaultsDrawnInThePreview) {
  open(411);
  EXPECT_EQ(NERR, 0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1086).text, "400");
  EXPECT_EQ(field(1089).text, "500");
  EXPECT_EQ(field(1057).text, "2");
  EXPECT_EQ(field(1059).text, "3000");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C20");
  EXPECT_EQ(field(1054).items[field(1054).selected - 1], " 40");
  EXPECT_EQ(field(1015).text, "300.000");
  EXPECT_TRUE(preview_drawn());
}

// A width not in the list shows " 40" and is stored as 40 again; a stored
// clear height of 0 is reported at once.
TEST_F(Dlgcv411, UnlistedWidthAndNoHeightFromTheFile) {
  put_file("qov411IN.TXT",
           "   400,   500,    40,    30,   300,     1,     4,    70,     8,   100,     2,     0,     3,     0,"
           "     500.000,     400.000\n"
           " 这是QOV411屏幕交互输入形成的输入数据文件\n"
           " IB,IH,IA,ICS,ISS,JSS,ITK,IW,IDG,JS,JZS,KDZ,LABC,LH0,ZL,VC\n");
  open(411);
  EXPECT_EQ(boxes(), (std::vector<Box>{{"严重错误!", "柱高度 LH0 有误！"}}));
  EXPECT_EQ(field(1054).selected, 1);
  put(1059, 3000);
  qov::tk::model().boxes.clear();
  call(0, 411);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(x.w, 40);
}

TEST_F(Dlgcv411, MalformedRecordGivesTheDefaults) {
  put_file("qov411IN.TXT", "   400,   500,    40,    30,   300,     1,     4,\n");
  open(411);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第8个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1086).text, "400");
  EXPECT_EQ(field(1057).text, "2");
}

}  // namespace
