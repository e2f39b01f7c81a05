// Dialog 120 and its routine GPDLG601 (code 601), called directly on the
// loaded dialog: the accept checks with their messages and counting, the
// input-data file written whatever the count, and fill mode from a missing,
// a well-formed and a malformed file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "basis/accept_checks.h"
#include "methods/wire_mortar/gpdlg601.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "shell/types.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

const std::string kFolder = "D:\\qovPROJ\\";
using Box = std::pair<std::string, std::string>;  // title, message

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void choose(int id, int item) { field(id).selected = item; }
void tick(int id) { field(id).checked = 1; }

class Gpdlg601 : public ::testing::Test {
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
  void call(int mode) {
    qov::wire_mortar::GPDLG601(mode, 11, PATH, 601, NAME, in, NERR);
  }
  void open() {
    WDialogLoad(120);
    call(1);
  }
  std::vector<Box> boxes(std::size_t from = 0) const {
    std::vector<Box> out;
    const auto& all = qov::tk::model().boxes;
    for (std::size_t i = from; i < all.size(); ++i) out.emplace_back(all[i].title, all[i].message);
    return out;
  }
  std::string file() const {
    std::string text;
    return qov::read_text_file(kFolder + "qovbm601.TXT", text) ? text : "<missing>";
  }

  qov::wire_mortar::MeshBeamInput in;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);
  TempRoot root;
  qov::tk::Headless front;
};

const Box kAs{"错误！", "纵向受拉钢筋截面积As不能是0 ！"};
const Box kM{"严重错误!", "输入的弯矩设计值或纤维复合材有效截面面积Afe应大于零！"};

}  // namespace

// The defaults leave only As and M to enter (a' is 0 with A's 0).
TEST_F(Gpdlg601, DefaultsAskOnlyForAsAndM) {
  open();
  EXPECT_EQ(field(1042).text, "200");
  EXPECT_EQ(field(1089).text, "300");
  EXPECT_EQ(field(1057).text, "40");
  EXPECT_EQ(field(1059).text, "0");
  EXPECT_EQ(field(1035).selected, 6);   // C18
  EXPECT_EQ(field(1037).selected, 2);   // 1050
  EXPECT_EQ(field(1039).selected, 2);   // 120000
  EXPECT_EQ(field(1040).selected, 3);   // C类建筑
  EXPECT_EQ(field(1115).checked, 1);    // 双排筋
  call(0);
  EXPECT_EQ(boxes(), (std::vector<Box>{kAs, kM}));
  EXPECT_EQ(NERR, 1);
}

TEST_F(Gpdlg601, AcceptChecks) {
  struct Case {
    const char* what;
    std::function<void()> edit;
    std::vector<Box> boxes;
    int nerr;
  };
  const Case cases[] = {
      {"valid", [] {}, {}, 0},
      {"b and h below 50", [] { put(1042, "40"); put(1089, "40"); put(1119, "0"); },
       {{"错误！", "输入的 b 不能小于允许值 50 mm！"}, {"错误！", "输入的 h 不能小于允许值 50 mm！"}}, 2},
      {"b'f = b", [] { put(1086, "200"); put(1090, "80"); }, {{"错误！", "b'f应大于b或为0！"}}, 1},
      {"h'f = h", [] { put(1086, "400"); put(1090, "300"); }, {{"错误！", "h’f不能大于h！"}}, 1},
      {"hr1 = h", [] { put(1119, "300"); }, {{"错误！", "hr1不能大于h！"}}, 1},
      {"A's without a'", [] { put(1015, "226.0"); }, {{"错误！", "A's＞0，a'不能等于0！"}}, 1},
      {"a' without A's", [] { put(1059, "40"); }, {{"错误！", "A's=0.0，a'应填 0 ！"}}, 1},
      {"b'f without h'f", [] { put(1086, "400"); }, {{"错误！", "b'f与h'f应同为0或同＞0！"}}, 1},
      {"h'f without b'f", [] { put(1090, "80"); }, {{"错误！", "b'f与h'f应同为0或同＞0！"}}, 1},
      {"T section", [] { put(1086, "400"); put(1090, "80"); }, {}, 0},
      {"C13", [] { choose(1035, 1); }, {{"错误！", "混凝土强度等级应不小于C15！"}}, 1},
      {"class A static", [] { choose(1040, 1); }, {{"错误！", "A或B类建筑只能用于抗震设计！"}}, 1},
      {"class A seismic C60", [] { choose(1040, 1); tick(1060); choose(1035, 20); }, {}, 0},
      {"class B seismic C65", [] { choose(1040, 2); tick(1060); choose(1035, 21); },
       {{"错误！", "A或B类建筑原混凝土立方抗压强度不得大于 C60 ！"}}, 1},
      {"C20 HRB400 advice", [] { choose(1035, 8); choose(1036, 4); },
       {{"错误！", "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh start of the toolkit and an empty file: the defaults.
    TearDown();
    SetUp();
    ASSERT_TRUE(qov::write_text_file(kFolder + "qovbm601.TXT", ""));
    open();
    const std::size_t from = qov::tk::model().boxes.size();
    put(1007, "603.0");
    put(1019, "120.00");
    put(1119, "100");
    c.edit();
    call(0);
    qov::basis::refuse_impossible_member(qov::shell::find_type(601)->fields, NERR);  // the shell's guard after the routine
    EXPECT_EQ(boxes(from), c.boxes);
    EXPECT_EQ(NERR, c.nerr);
    // Written whatever the count: the empty file now holds the three records.
    EXPECT_NE(file().find("\n 这是QOV-601屏幕交互输入形成的输入数据文件"), std::string::npos);
  }
}

TEST_F(Gpdlg601, AcceptedValuesComeBackAndAMalformedFileGivesTheDefaults) {
  open();
  put(1007, "603.0");
  put(1019, "120.00");
  put(1119, "100");
  choose(1037, 5);
  choose(1039, 4);
  call(0);
  ASSERT_EQ(NERR, 0);
  EXPECT_EQ(qov::rtrim(file().substr(0, file().find('\n'))),
            "   200,   300,     0,     0,    40,     0,    18,   300,     5,   100,     2,     0,"
            "     3,      603.00,        0.00,        0.00,      120.00,  140000.");
  in = {};
  open();
  EXPECT_EQ(field(1119).text, "100");
  EXPECT_EQ(field(1037).selected, 5);
  EXPECT_EQ(field(1039).selected, 4);
  EXPECT_EQ(in.ERW, 140000.0f);

  ASSERT_TRUE(qov::write_text_file(kFolder + "qovbm601.TXT", "   200,   300, x\n"));
  const std::size_t from = qov::tk::model().boxes.size();
  open();
  ASSERT_EQ(boxes(from).size(), 1u);
  EXPECT_NE(boxes(from)[0].second.find("第3个数据有误"), std::string::npos);
  EXPECT_EQ(field(1042).text, "200");
}
