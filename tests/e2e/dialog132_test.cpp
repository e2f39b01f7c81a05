// Dialog 132 and its routine GPDLGWBX (codes 401, 402): the checks of accept
// mode with their messages, titles and counting, the input-data file written
// whatever the count, and fill mode from a missing, a well-formed and a
// malformed input-data file. The routine is called directly on the loaded
// dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/steel/gpdlgwbx.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using qov::steel::Column132;
using Box = qov::e2e::DialogTest::Box;

const std::string kFolder = "D:\\qovPROJ\\";
const char* const kHeader = " 这是FOJWBXF屏幕交互输入形成的输入数据文件";
const char* const kNames = " IB,IH,IC0,IS0,ISS,IFX,LH0,AS0,PSI,ZL";

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }

// Concrete C9 ... C25 are items 1 ... 17, C30 18 ...; bars 235 300 335 400 500.
constexpr int kC24 = 16, kC25 = 17, kHRB400 = 4;

class Gpdlgwbx : public qov::e2e::DialogTest {
 protected:
  Column132 x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode, int code) {
    qov::steel::GPDLGWBX(mode, 11, PATH, qov::steel::column132_type(code), NAME, NERR, x);
  }
  void open(int code) {
    WDialogLoad(132);
    call(1, code);
  }
};

struct AcceptCase {
  const char* name;
  int code;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

Box err(const char* text) { return {"错误！", text}; }
const Box kWidth = err("输入的 b 不能小于允许值 50 mm！");
const Box kHeight = err("输入的 h 不能小于允许值 50 mm！");
const Box kBars = err("纵向受压钢筋截面积A’s不能是0 ！");

class GpdlgwbxAccept : public Gpdlgwbx, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (500 x 500, C20, HPB300, A's0 1964,
// f'a 210, l0 3000, N 3000 kN or A'a 4600 mm2), the case's edits, "计算".
TEST_P(GpdlgwbxAccept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open(c.code);
  c.edit();
  call(0, c.code);
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) {
    EXPECT_EQ(b.buttons, 0);
    EXPECT_EQ(b.icon, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GpdlgwbxAccept,
    ::testing::Values(
        // The defaults of a first opening pass their own checks.
        AcceptCase{"Defaults401", 401, [] {}, {}, 0},
        AcceptCase{"Defaults402", 402, [] {}, {}, 0},
        AcceptCase{"WidthAndHeight49", 401, [] { put(1059, 49), put(1086, 49); }, {kWidth, kHeight}, 2},
        // The bars' check sets the count to 1 again.
        AcceptCase{"AllThreeSetTheCountBackToOne", 402,
                   [] { put(1059, 49), put(1086, 49), put(1007, "0"); }, {kWidth, kHeight, kBars}, 1},
        AcceptCase{"BarsBelowATenth", 401, [] { put(1007, "0.05"); }, {kBars}, 1},
        AcceptCase{"BarsOfATenth", 401, [] { put(1007, "0.1"); }, {}, 0},
        // A section without strength: the design would divide by alpha_a f'a.
        AcceptCase{"SectionStrengthZero", 401, [] { put(1057, 0); }, {err("型钢设计值Fa不能是0 ！")}, 1},
        AcceptCase{"Hrb400WithC24IsAdvice", 401, [] { choose(1036, kHRB400), choose(1035, kC24); },
                   {err("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, 0},
        AcceptCase{"Hrb400WithC25", 402, [] { choose(1036, kHRB400), choose(1035, kC25); }, {}, 0},
        // The force may be 0 (the existing column carries it).
        AcceptCase{"NoForce", 401, [] { put(1015, "0"); }, {}, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// The file is written although b is rejected; PSI is stored as 1.0.
TEST_F(Gpdlgwbx, FileIsWrittenWhateverTheCount) {
  open(402);
  put(1029, "Z-3");
  put(1059, 49);
  choose(1051, 2);
  put(1015, "5200.5");
  call(0, 402);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(x.alpha, 1);
  EXPECT_EQ(NAME, "Z-3                 ");
  EXPECT_EQ(file("qovwbxCI.TXT"),
            "     49,    500,     20,    300,      1,    210,   3000,  1964.00,     1.00,  5200.50\n" +
                std::string(kHeader) + "\n" + kNames + "\n");
  EXPECT_EQ(file("qovwbxIN.TXT"), "<missing>");
  EXPECT_TRUE(preview_drawn(132));
}

TEST_F(Gpdlgwbx, MissingFileGivesDefaultsThatPassAndDrawsThem) {
  open(401);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(field(1059).text, "500");
  EXPECT_EQ(field(1086).text, "500");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C20");
  EXPECT_EQ(field(1036).items[field(1036).selected - 1], "300");
  EXPECT_EQ(field(1051).items, (std::vector<std::string>{"0.9", "1.0"}));
  EXPECT_EQ(field(1051).selected, 1);
  EXPECT_EQ(field(1042).text, "3000");
  EXPECT_EQ(field(1057).text, "210");
  EXPECT_EQ(field(1007).text, "1964.00");
  EXPECT_EQ(field(1015).text, "3000.00");
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(preview_drawn(132));
}

// A stored factor choice of 7 shows "0.9" and is read back as 0 (alpha_a 0.9).
TEST_F(Gpdlgwbx, WellFormedFileFillsTheFields) {
  put_file("qovwbxIN.TXT", "    400,    600,     35,    400,      7,    295,   4500,  2513.00,     1.00,  6000.25\n" +
                               std::string(kHeader) + "\n" + kNames + "\n");
  open(401);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ((std::vector<int>{x.b, x.h, x.fcu, x.bar, x.alpha, x.fa, x.l0}),
            (std::vector<int>{400, 600, 35, 400, 7, 295, 4500}));
  EXPECT_EQ(field(1059).text, "400");
  EXPECT_EQ(field(1086).text, "600");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C35");
  EXPECT_EQ(field(1036).selected, 4);
  EXPECT_EQ(field(1051).selected, 1);
  EXPECT_EQ(field(1042).text, "4500");
  EXPECT_EQ(field(1057).text, "295");
  EXPECT_EQ(field(1007).text, "2513.00");
  EXPECT_EQ(field(1015).text, "6000.25");
  call(0, 401);
  EXPECT_EQ(x.alpha, 0);
}

TEST_F(Gpdlgwbx, MalformedRecordIsReportedAndGivesTheDefaults) {
  put_file("qovwbxCI.TXT", "    400,    600,  C35\n");
  open(402);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第3个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1059).text, "500");
  EXPECT_EQ(field(1015).text, "4600.00");
}

}  // namespace
