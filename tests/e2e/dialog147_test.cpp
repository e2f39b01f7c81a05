// Dialog 147 and its routine SDLG415 (code 415): the checks of accept mode
// with their messages and counting, the input-data file written whatever the
// count, and fill mode from a missing, a well-formed and a malformed
// input-data file. The routine is called directly on the loaded dialog.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/steel/sdlg415.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::steel::PlatedShearSpan;

namespace {

const std::string kFolder = "D:\\qovPROJ\\";

using Box = std::pair<std::string, std::string>;  // title, message

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
void untick(int id) { field(id).checked = 0; }

constexpr int kC14 = 2, kC15 = 3, kC20 = 8, kHRB400 = 4;

class Sdlg415 : public ::testing::Test {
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

  PlatedShearSpan x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode) { qov::steel::SDLG415(mode, 11, PATH, NAME, NERR, x); }
  void open() {
    WDialogLoad(147);
    call(1);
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
    auto it = pics.find(qov::tk::Target{147, 1003});
    return it != pics.end() && !it->second.ops.empty();
  }

  TempRoot root;
  qov::tk::Headless front;
};

struct AcceptCase {
  const char* name;
  std::function<void()> edit;
  std::vector<std::string> messages;
  int nerr;
};

void PrintTo(const AcceptCase& c, std::ostream* os) { *os << c.name; }

class Sdlg415Accept : public Sdlg415, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (200 x 400, a_s 40, b1 75, a 800, C18,
// HPB300 bars, HRB500 stirrups 6 @ 100 in two legs, A_s 942, A'_s 226,
// plates 8 x 300 from a'_p 50, f_yp 235, bolts 16 mm, m 10, two rows, f_yb
// 640, an independent beam), the case's edits, "计算". Every box is titled
// "错误！".
TEST_P(Sdlg415Accept, MessagesAndCount) {
  const AcceptCase& c = GetParam();
  open();
  c.edit();
  qov::tk::model().boxes.clear();
  call(0);
  qov::e2e::guard_after_accept(415, NERR);  // the shell's guard after the routine
  std::vector<std::string> messages;
  for (const Box& b : boxes()) {
    EXPECT_EQ(b.first, "错误！");
    messages.push_back(b.second);
  }
  EXPECT_EQ(messages, c.messages);
  EXPECT_EQ(NERR, c.nerr);
}

const char* const kAdvice = "HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！";

INSTANTIATE_TEST_SUITE_P(
    Cases, Sdlg415Accept,
    ::testing::Values(
        AcceptCase{"Defaults", [] {}, {kAdvice}, 0},
        AcceptCase{"NoCover", [] { put(1042, 0); }, {"跨中受拉钢筋重心至混凝土近边距离不能是 0 ！", kAdvice}, 1},
        AcceptCase{"NoSupport", [] { put(1057, 0); }, {"支座宽的一半不能是 0 ！", kAdvice}, 1},
        AcceptCase{"NoTensionBars", [] { put(1007, "0"); }, {"受拉纵筋截面积As不能是零！", kAdvice}, 1},
        // Compression bars are required for this type.
        AcceptCase{"NoCompressionBars", [] { put(1015, "0"); }, {"受压纵筋截面积A's不能是零！", kAdvice}, 1},
        AcceptCase{"SectionBelow50", [] { put(1120, 40), put(1121, 40), put(1089, 20), put(1119, 0); },
                   {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！", kAdvice}, 2},
        // (the cover by the type's description of its fields, after the routine)
        AcceptCase{"CoverAsDeepAsTheSection", [] { put(1042, 400); }, {kAdvice, "a应小于h！"}, 1},
        AcceptCase{"ConcreteC14", [] { choose(1035, kC14); }, {"混凝土强度等级应不小于C15！", kAdvice}, 1},
        AcceptCase{"TwoAdvices", [] { choose(1035, kC20), choose(1036, kHRB400); }, {kAdvice, kAdvice}, 0},
        AcceptCase{"NoLegs", [] { put(1059, 0); }, {kAdvice, "箍筋肢数不能是 0！"}, 1},
        // The crack from the load to the support's edge needs a > b1.
        AcceptCase{"LoadAtTheSupportEdge", [] { put(1086, 75); }, {kAdvice, "力至支座距离a应大于支座宽的一半！"}, 1},
        AcceptCase{"NoPlate", [] { put(1127, 0); }, {kAdvice, "加固用钢板厚度不能是 0！"}, 1},
        AcceptCase{"PlateBelowHalfTheHeight", [] { put(1089, 199); }, {kAdvice, "加固用钢板宽度不能小于梁高的一半！"}, 1},
        AcceptCase{"PlateHalfAnOddHeight", [] { put(1121, 401), put(1089, 200); }, {kAdvice}, 0},
        AcceptCase{"PlateWiderThanTheBeam", [] { put(1089, 401), put(1119, 0); },
                   {kAdvice, "加固用钢板宽度不能大于梁高！"}, 1},
        // The plate stays on the side face.
        AcceptCase{"PlateBelowTheSoffit", [] { put(1119, 101); }, {kAdvice, "加固用钢板宽度+ap'不能大于梁高！"}, 1},
        AcceptCase{"NoPlateStrength", [] { put(1090, 0); }, {kAdvice, "加固用钢板强度不能是 0！"}, 1},
        AcceptCase{"NoBoltStrength", [] { put(1091, 0); }, {kAdvice, "锚栓钢材强度不能是 0！"}, 1},
        AcceptCase{"NotIndependent", [] { untick(1060); }, {kAdvice, "非独立梁暂不能计算！"}, 1}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// Two value records whatever the count; Labc 2 as the dialog has no buttons.
TEST_F(Sdlg415, FileWrittenWhateverTheCount) {
  open();
  put(1029, "L-1");
  put(1120, 49);
  put(1015, "402.1");
  choose(1039, 2);
  choose(1052, 13);
  call(0);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(NAME, "L-1                 ");
  EXPECT_EQ(file("qov415IN.TXT"),
            "    49,   400,    40,    75,   800,    18,   300,   500,     7,   250,     2,     8,   300,    50\n"
            "     1,   235,    16,    10,     2,   640,     2,    942.0,    402.1\n"
            " 这是QOV0415屏幕交互输入形成的输入数据文件\n"
            " IB,IH,IA,IAB,LDS,ICS,ISS,JSS,IDG,JS,JZS,JTP,JHP,JAPB\n"
            " KEY,KYP,NDB,N,NB,NYB,Labc,AS,ASB\n");
  EXPECT_TRUE(preview_drawn());
  x = PlatedShearSpan{};
  open();
  EXPECT_EQ(field(1120).text, "49");
  EXPECT_EQ(field(1015).text, "402.1");
  EXPECT_EQ(field(1039).selected, 2);
  EXPECT_EQ(field(1052).selected, 13);
  EXPECT_EQ(field(1060).checked, 1);
}

TEST_F(Sdlg415, MissingFileGivesDefaultsDrawnInThePreview) {
  open();
  EXPECT_EQ(NERR, 0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1120).text, "200");
  EXPECT_EQ(field(1121).text, "400");
  EXPECT_EQ(field(1059).text, "2");
  EXPECT_EQ(field(1122).text, "10");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C18");
  EXPECT_EQ(field(1037).items[field(1037).selected - 1], "500");
  EXPECT_EQ(field(1060).checked, 1);
  EXPECT_TRUE(preview_drawn());
}

// A stored KEY of 0 unchecks "独立梁"; the other values go to their fields.
TEST_F(Sdlg415, NotIndependentFromTheFile) {
  put_file("qov415IN.TXT",
           "   250,   500,    40,   100,  1000,    30,   400,   300,     8,   150,     2,     6,   300,   100\n"
           "     0,   235,    20,    12,     2,   640,     2,   1256.0,    402.0\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1060).checked, 0);
  EXPECT_EQ(field(1086).text, "1000");
  EXPECT_EQ(field(1123).text, "20");
}

TEST_F(Sdlg415, MalformedRecordGivesTheDefaults) {
  put_file("qov415IN.TXT", "   300,   500,    40,    40,   900,    30,   400,   300,     8,   100,     2,     4,\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第13个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1120).text, "200");
}

}  // namespace
