// Dialog 109 and its routine GPDLGV47 (codes 407 and 408): the checks of
// accept mode with their messages, titles and counting, the input-data file
// written whatever the count, and fill mode from a missing, a well-formed and
// a malformed input-data file. The routine is called directly on the loaded
// dialog.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/steel/gpdlgv47.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::steel::HoopBeam;

namespace {

const std::string kFolder = "D:\\qovPROJ\\";

using Box = std::pair<std::string, std::string>;  // title, message

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
void tick(int id) { field(id).checked = 1; }

constexpr int kC14 = 6, kC15 = 7, kC20 = 12, kC65 = 25, kHRB400 = 4, kClassA = 1, kClassB = 2, kWidth80 = 6;

class Gpdlgv47 : public ::testing::Test {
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

  HoopBeam x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode, int code) { qov::steel::GPDLGV47(mode, 11, PATH, qov::steel::hoop_beam_type(code), NAME, NERR, x); }
  void open(int code) {
    WDialogLoad(109);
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
    auto it = pics.find(qov::tk::Target{109, 1003});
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
void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }


Box err(const char* text) { return {"错误！", text}; }

class Gpdlgv47Accept : public Gpdlgv47, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (250 x 600, a_s 30, C20, HPB300
// stirrups 6 @ 200 in two legs, strips 4 x 40 600 high, class C, 407 V 300,
// 408 S_a 200), the case's edits, "计算".
TEST_P(Gpdlgv47Accept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open(c.code);
  c.edit();
  call(0, c.code);
  qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gpdlgv47Accept,
    ::testing::Values(
        AcceptCase{"Defaults407", 407, [] {}, {}, 0},
        AcceptCase{"Defaults408", 408, [] {}, {}, 0},
        AcceptCase{"NoCover", 407, [] { put(1042, 0); }, {err("钢筋中心至混凝土近边距离不能是 0 ！")}, 1},
        AcceptCase{"SeismicWithConcentratedLoad", 407, [] { tick(1060), tick(1103), put(1057, 1000); },
                   {{"错误!", "抗震设计与集中力为主的独立梁不能同时考虑！"}}, 1},
        AcceptCase{"SpanDepthWithoutSeismicIsAdvice", 407, [] { tick(1069); },
                   {{"提示！", "跨高比选项只对抗震设计起作用！"}}, 0},
        AcceptCase{"ConcentratedLoadAtTheSupport", 407, [] { tick(1060); },
                   {{"严重错误!", "集中力作用距离 a 不应为0！"}}, 1},
        AcceptCase{"SectionBelow50", 407, [] { put(1089, 40), put(1090, 40), put(1086, 40); },
                   {err("输入的 b 不能小于允许值 50 mm！"), err("输入的 h 不能小于允许值 50 mm！")}, 2},
        AcceptCase{"CoverAsDeepAsTheSection", 407, [] { put(1042, 600); }, {err("a应小于h！")}, 1},
        AcceptCase{"ConcreteC14", 407, [] { choose(1035, kC14); }, {err("混凝土强度等级应不小于C15！")}, 1},
        AcceptCase{"ConcreteC15", 407, [] { choose(1035, kC15); }, {}, 0},
        AcceptCase{"Hrb400WithC20IsAdvice", 407, [] { choose(1035, kC20), choose(1036, kHRB400); },
                   {err("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, 0},
        AcceptCase{"ClassBNotSeismic", 407, [] { choose(1040, kClassB); }, {err("A或B类建筑只能用于抗震设计！")}, 1},
        AcceptCase{"ClassAC65", 407, [] { tick(1103), choose(1040, kClassA), choose(1035, kC65); },
                   {err("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, 1},
        AcceptCase{"SpacingEqualToTheWidth408", 408, [] { choose(1054, kWidth80), put(1015, "80.00"); }, {}, 0},
        AcceptCase{"SpacingBelowTheWidth408", 408, [] { choose(1054, kWidth80), put(1015, "79.99"); },
                   {err("箍板间距Sa不能小于扁钢箍板宽度Wsp！")}, 1},
        AcceptCase{"NoShear407", 407, [] { put(1015, "0"); }, {}, 0},
        // (a beam without stirrups is one the kernel takes: asked about, not
        // called an error, and not counted, in seismic design too)
        AcceptCase{"NoLegsIsAdvice", 407, [] { put(1059, 0); }, {{"提醒！", "箍筋肢数确实是 0 （无箍筋）吗？"}}, 0},
        AcceptCase{"NoLegsIsAdviceInSeismicDesign", 408, [] { put(1059, 0), tick(1103); },
                   {{"提醒！", "箍筋肢数确实是 0 （无箍筋）吗？"}}, 0},
        AcceptCase{"NoStripHeight", 407, [] { put(1086, 0); }, {err("从梁底算起的粘钢板高hsp不能是 0！")}, 1},
        // Strips taller than the beam are refused, not calculated.
        AcceptCase{"StripsTallerThanTheBeam", 407, [] { put(1086, 601); },
                   {err("从梁底算起的粘钢板高不能超过梁截面高！")}, 1},
        AcceptCase{"StripsAsHighAsTheBeam", 407, [] { put(1086, 600); }, {}, 0}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// 21 values whatever the count, the flange width set to b; the header names
// qov407 for both codes.
TEST_F(Gpdlgv47, FileWrittenWhateverTheCount) {
  open(408);
  put(1029, "L-1");
  put(1089, 49);
  put(1057, 900);
  tick(1060);
  choose(1039, 3);
  choose(1052, 2);
  choose(1054, 8);
  choose(1053, 7);
  call(0, 408);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(NAME, "L-1                 ");
  EXPECT_EQ(file("qov408IN.TXT"),
            "    49,   600,    30,     0,   600,    20,   300,     1,    14,     7,     2,   200,    49,   120,"
            "     1,     3,     0,     3,     0,   900,   200.00\n"
            " 这是qov407屏幕交互输入形成的输入数据文件\n"
            "IB,IH,IA,IHSP,ICS,JSS,IQH,LH0,IDG,JZS,JS,JSSP,JIZONG,ING,V\n");
  EXPECT_TRUE(preview_drawn());
  // Read back: every value in its field again.
  open(408);
  EXPECT_EQ(field(1089).text, "49");
  EXPECT_EQ(field(1057).text, "900");
  EXPECT_EQ(field(1060).checked, 1);
  EXPECT_EQ(field(1039).selected, 3);
  EXPECT_EQ(field(1052).selected, 2);
  EXPECT_EQ(field(1054).selected, 8);
  EXPECT_EQ(field(1053).selected, 7);
  EXPECT_EQ(field(1015).text, "200.00");
}

TEST_F(Gpdlgv47, MissingFileGivesDefaultsDrawnInThePreview) {
  open(407);
  EXPECT_EQ(NERR, 0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1089).text, "250");
  EXPECT_EQ(field(1090).text, "600");
  EXPECT_EQ(field(1059).text, "2");
  EXPECT_EQ(field(1119).text, "200");
  EXPECT_EQ(field(1086).text, "600");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C20");
  EXPECT_EQ(field(1039).selected, 2);
  EXPECT_EQ(field(1040).selected, 3);
  EXPECT_EQ(field(1015).text, "300.00");
  EXPECT_TRUE(preview_drawn());
}

// A stored concentrated load without its distance is reported at once.
TEST_F(Gpdlgv47, ConcentratedLoadWithoutDistanceFromTheFile) {
  put_file("qov407IN.TXT",
           "   250,   600,    30,     0,   500,    30,   300,     1,     4,     8,     2,   200,   250,    60,"
           "     1,     2,     0,     3,     0,     0,   300.00\n"
           " 这是qov407屏幕交互输入形成的输入数据文件\n"
           "IB,IH,IA,IHSP,ICS,JSS,IQH,LH0,IDG,JZS,JS,JSSP,JIZONG,ING,V\n");
  open(407);
  EXPECT_EQ(boxes(), (std::vector<Box>{{"严重错误!", "集中力作用距离 a 不应为0！"}}));
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(field(1086).text, "500");
  EXPECT_EQ(field(1060).checked, 1);
}

TEST_F(Gpdlgv47, MalformedRecordGivesTheDefaults) {
  put_file("qov407IN.TXT", "   250,   600,    30,     0,   500,    30,\n");
  open(407);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第7个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1089).text, "250");
  EXPECT_EQ(field(1086).text, "600");
}

}  // namespace
