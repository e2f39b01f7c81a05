// Dialog 131 and its routine DLGCV506 (codes 508 and 509): the checks of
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
#include "methods/frp/dlgcv506.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::frp::HoopShearInput;

namespace {

const std::string kFolder = "D:\\qovPROJ\\";

using Box = std::pair<std::string, std::string>;  // title, message

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
void tick(int id) { field(id).checked = 1; }

// Items of the lists: concrete C13 ... C80, bar grades, building classes,
// fibre kinds.
constexpr int kC14 = 2, kC15 = 3, kC20 = 8, kC65 = 21, kHRB400 = 4, kClassA = 1, kKind3 = 3;

class Dlgcv506 : public ::testing::Test {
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

  HoopShearInput x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode, int code) {
    qov::frp::DLGCV506(mode, 11, PATH, qov::frp::hoop_shear_type(code), NAME, NERR, x);
  }
  void open(int code) {
    WDialogLoad(131);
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
    auto it = pics.find(qov::tk::Target{131, 1003});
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

class Dlgcv506Accept : public Dlgcv506, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (400 x 400, a 40, C18, HPB300 stirrups
// 6 @ 100 in two legs, Hn 3000, sheet kind 1, class C, N and V 0), the case's
// edits, "计算".
TEST_P(Dlgcv506Accept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open(c.code);
  c.edit();
  call(0, c.code);
  qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dlgcv506Accept,
    ::testing::Values(
        AcceptCase{"Defaults508", 508, [] {}, {}, 0},
        AcceptCase{"Defaults509", 509, [] {}, {}, 0},
        // One from a, one added for b and one for h.
        AcceptCase{"SectionAndCover", 508, [] { put(1086, 49), put(1089, 49), put(1042, 0); },
                   {err("钢筋中心至混凝土近边距离不能是 0 ！"), err("矩形输入的 b 不能小于允许值 50 mm！"),
                    err("输入的 h 不能小于允许值 50 mm！")},
                   3},
        // A later check of the set-1 kind brings the count back to 1.
        AcceptCase{"SectionCoverAndConcrete", 508,
                   [] { put(1086, 49), put(1089, 49), put(1042, 0), choose(1035, kC14); },
                   {err("钢筋中心至混凝土近边距离不能是 0 ！"), err("矩形输入的 b 不能小于允许值 50 mm！"),
                    err("输入的 h 不能小于允许值 50 mm！"), err("混凝土强度等级应不小于C15！")},
                   1},
        AcceptCase{"CircularSection", 508, [] { put(1086, 0); },
                   {err("本软件暂时还不能计算圆截面柱受剪承载力！")}, 1},
        AcceptCase{"SmallCircularSection", 509, [] { put(1086, 0), put(1089, 299); },
                   {err("本软件暂时还不能计算圆截面柱受剪承载力！"), err("圆截面直径 D 不得小于 300 mm！")}, 1},
        AcceptCase{"NoClearHeight", 508, [] { put(1059, 0); }, {{"严重错误!", "柱高度 LH0 有误！"}}, 1},
        AcceptCase{"CoverAsDeepAsTheSection", 508, [] { put(1042, 400); }, {err("a应小于h！")}, 1},
        AcceptCase{"ConcreteC14", 508, [] { choose(1035, kC14); }, {err("混凝土强度等级应不小于C15！")}, 1},
        AcceptCase{"ConcreteC15", 508, [] { choose(1035, kC15); }, {}, 0},
        AcceptCase{"Hrb400WithC20IsAdvice", 508, [] { choose(1035, kC20), choose(1036, kHRB400); },
                   {err("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, 0},
        // Without stirrups the calculation would run with Asv = 0: counted.
        AcceptCase{"NoLegs", 509, [] { put(1057, 0); }, {err("箍筋肢数不能是 0！")}, 1},
        AcceptCase{"ClassANotSeismic", 508, [] { choose(1040, kClassA); }, {err("A或B类建筑只能用于抗震设计！")}, 1},
        AcceptCase{"ClassANotSeismicC65", 508, [] { choose(1040, kClassA), choose(1035, kC65); },
                   {err("A或B类建筑只能用于抗震设计！"), err("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, 1},
        AcceptCase{"ClassCNotSeismicC65", 508, [] { choose(1035, kC65); }, {}, 0},
        AcceptCase{"Kind3ForAnImportantMember", 509, [] { choose(1051, kKind3), tick(1103); },
                   {{"错误!", "碳纤维高强III级(1800), 不能用于重要构件！"}}, 1},
        AcceptCase{"Kind3ForAnOrdinaryMember", 509, [] { choose(1051, kKind3); }, {}, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// 15 values whatever the count: 13 integers I6 and N, V in F12.3, then the
// header; no names line.
TEST_F(Dlgcv506, FileWrittenWhateverTheCount) {
  open(509);
  put(1029, "KZ-1");
  put(1086, 49);
  put(1007, "-100");
  put(1015, "0.25");
  choose(1039, 2);
  tick(1060);
  tick(1103);
  call(0, 509);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(NAME, "KZ-1                ");
  EXPECT_EQ(file("qov-0509.TXT"),
            "    49,   400,    40,    18,   300,     1,  3000,   100,     7,     2,     1,     1,     3,"
            "    -100.000,       0.250\n"
            " 这是QOV屏幕交互输入形成的输入数据文件\n");
  EXPECT_EQ(file("qov-0508.TXT"), "<missing>");
  EXPECT_TRUE(preview_drawn());
  // Read back.
  open(509);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(field(1086).text, "49");
  EXPECT_EQ(field(1039).items[field(1039).selected - 1], "6.5");
  EXPECT_EQ(field(1007).text, "-100.00");
  EXPECT_EQ(field(1015).text, "0.250");
  EXPECT_TRUE(field(1060).checked);
  EXPECT_TRUE(field(1103).checked);
  // Each code keeps its own file: 508 opens with its defaults.
  open(508);
  EXPECT_EQ(field(1086).text, "400");
}

TEST_F(Dlgcv506, MissingFileGivesDefaultsDrawnInThePreview) {
  open(508);
  EXPECT_EQ(NERR, 0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1086).text, "400");
  EXPECT_EQ(field(1089).text, "400");
  EXPECT_EQ(field(1042).text, "40");
  EXPECT_EQ(field(1057).text, "2");
  EXPECT_EQ(field(1059).text, "3000");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C18");
  EXPECT_EQ(field(1036).items[field(1036).selected - 1], "300");
  EXPECT_EQ(field(1040).selected, 3);
  EXPECT_EQ(field(1051).selected, 1);
  EXPECT_EQ(field(1015).text, "0.000");
  EXPECT_TRUE(preview_drawn());
}

// The clear height the pool holds is the default one.
TEST_F(Dlgcv506, MissingFileTakesThePoolsClearHeight) {
  x.LH0 = 4200;
  open(509);
  EXPECT_EQ(field(1059).text, "4200");
}

// A stored clear height of 0 is reported at once.
TEST_F(Dlgcv506, NoHeightFromTheFile) {
  put_file("qov-0508.TXT",
           "   400,   500,    40,    30,   300,     2,     0,   100,     8,     2,     0,     0,     3,"
           "     500.000,     400.000\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(508);
  EXPECT_EQ(boxes(), (std::vector<Box>{{"严重错误!", "柱高度 LH0 有误！"}}));
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(field(1089).text, "500");
  EXPECT_EQ(field(1051).selected, 2);
  EXPECT_EQ(field(1015).text, "400.000");
}

TEST_F(Dlgcv506, MalformedRecordGivesTheDefaults) {
  put_file("qov-0508.TXT", "   400,   500,    40,    30,   300,     1,  3000,\n");
  open(508);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第8个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1089).text, "400");
  EXPECT_EQ(field(1057).text, "2");
}

}  // namespace
