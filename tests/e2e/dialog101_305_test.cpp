// Dialog 101 under GPDLG305 (code 305): the checks of accept mode with their
// messages, titles and counting, the input-data file written whatever the
// count, and fill mode from a missing, a well-formed and a malformed file.
// The routine is called directly on the loaded dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/prestress/gpdlg305.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using qov::prestress::StrutColumn;
using Box = qov::e2e::DialogTest::Box;

const std::string kFolder = "D:\\qovPROJ\\";
const char* const kHeader = " 这是QOV305屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IC0,IS0,IQH,ISS,KEY,LH0,ISGMP,AS0,ZL";

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }

// Concrete C13 ... C25 are items 1 ... 13; bars 235 300 335 400 500.
constexpr int kC19 = 7, kC20 = 8, kHRB400 = 4;

class Gpdlg305 : public qov::e2e::DialogTest {
 protected:
  StrutColumn x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode) { qov::prestress::GPDLG305(mode, 11, PATH, 305, NAME, NERR, x); }
  void open() {
    WDialogLoad(101);
    call(1);
  }
};

struct AcceptCase {
  const char* name;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

Box err(const char* text) { return {"错误！", text}; }
Box warn(const char* text) { return {"警告！", text}; }
const Box kLength = err("柱高不能是 0 ！");
const Box kWidth = err("输入的 b 不能小于允许值 50 mm！");
const Box kHeight = err("输入的 h 不能小于允许值 50 mm！");
const Box kNoBars = err("纵向受压钢筋截面积A’s0不能是0 ！");

class Gpdlg305Accept : public Gpdlg305, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults, the case's edits, "计算".
TEST_P(Gpdlg305Accept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open();
  c.edit();
  call(0);
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) {
    EXPECT_EQ(b.buttons, 0);
    EXPECT_EQ(b.icon, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gpdlg305Accept,
    ::testing::Values(
        // C18 is below C20: the first opening's defaults are only warned of.
        AcceptCase{"Defaults", [] {}, {warn("预应力加固法混凝土强度等级不宜低于C20 ！")}, 0},
        AcceptCase{"C20Passes", [] { choose(1035, kC20); }, {}, 0},
        AcceptCase{"LengthZeroAndNarrow", [] { choose(1035, kC20), put(1042, 0), put(1086, 40); },
                   {kLength, kWidth}, 2},
        // A's0 = 0 after them sets the count back to 1, which still rejects.
        AcceptCase{"NoBarsSetsTheCountToOne",
                   [] { choose(1035, kC20), put(1042, 0), put(1086, 40), put(1089, 40), put(1007, "0"); },
                   {kLength, kWidth, kHeight, kNoBars}, 1},
        AcceptCase{"PrestressAbove80IsAWarning", [] { choose(1035, kC20), put(1119, 90); },
                   {warn("输入的 σ'p 不宜大于 80 MPa！")}, 0},
        AcceptCase{"Hrb400WithC20IsAdvice", [] { choose(1035, kC20), choose(1036, kHRB400); },
                   {err("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, 0},
        AcceptCase{"Hrb400WithC19",
                   [] { choose(1035, kC19), choose(1036, kHRB400); },
                   {warn("预应力加固法混凝土强度等级不宜低于C20 ！"),
                    err("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")},
                   0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

TEST_F(Gpdlg305, MissingFileGivesTheDefaults) {
  open();
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(field(1086).text, "400");
  EXPECT_EQ(field(1089).text, "450");
  EXPECT_EQ(field(1042).text, "3000");
  EXPECT_EQ(field(1119).text, "50");
  EXPECT_EQ(field(1007).text, "1256.0");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C18");
  EXPECT_EQ(field(1036).items[field(1036).selected - 1], "300");
  EXPECT_EQ(field(1037).items[field(1037).selected - 1], "Q235");
  EXPECT_EQ(field(1037).items[1], "Q355");
  EXPECT_EQ(field(1039).items.size(), 84u);
  EXPECT_EQ(field(1039).items[field(1039).selected - 1], "  L50×6");
  EXPECT_EQ(field(1039).items[83], "L220×26");
  EXPECT_EQ(field(1110).checked, 1);
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(preview_drawn(101));
}

// The file is written although b is rejected, and fills the dialog again.
TEST_F(Gpdlg305, FileKeepsTheRejectedInputAndFillsTheDialog) {
  open();
  put(1029, "KZ-5");
  put(1086, 49);
  choose(1035, kC20);
  choose(1039, 23);
  field(1110).checked = 0;
  field(1111).checked = 1;
  call(0);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(x.KEY, 2);
  EXPECT_EQ(NAME, "KZ-5                ");
  EXPECT_EQ(file("qov305IN.TXT"),
            "     49,    450,     20,    300,      1,     23,      2,   3000,     50,  1256.00,     0.00\n" +
                std::string(kHeader) + "\n" + kNames + "\n");
  EXPECT_TRUE(preview_drawn(101));

  open();
  EXPECT_EQ(field(1086).text, "49");
  EXPECT_EQ(field(1039).selected, 23);
  EXPECT_EQ(field(1111).checked, 1);
}

// A stored steel class or angle outside the lists selects item 1.
TEST_F(Gpdlg305, ClassAndAngleOutsideTheListsSelectItemOne) {
  put_file("qov305IN.TXT",
           "    300,    500,     30,    400,      9,     99,      1,   4500,     60,  2281.00,     0.00\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1086).text, "300");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C30");
  EXPECT_EQ(field(1037).selected, 1);
  EXPECT_EQ(field(1039).selected, 1);
  EXPECT_EQ(field(1007).text, "2281.0");
  EXPECT_EQ(field(1119).text, "60");
  EXPECT_TRUE(preview_drawn(101));
}

TEST_F(Gpdlg305, MalformedRecordIsReportedAndGivesTheDefaults) {
  put_file("qov305IN.TXT", "    400,    450,  x\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第3个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1086).text, "400");
}

}  // namespace
