// Dialog 146 and its routine SDLG414 (code 414): the checks of accept mode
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
#include "methods/steel/sdlg414.h"
#include "platform/drives.h"
#include "platform/streams.h"
#include "platform/text.h"
#include "test_support/temp_root.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::steel::SidePlateBeam;

namespace {

const std::string kFolder = "D:\\qovPROJ\\";

using Box = std::pair<std::string, std::string>;  // title, message

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }

constexpr int kC14 = 2, kC15 = 3, kC20 = 8, kHRB400 = 4;

class Sdlg414 : public ::testing::Test {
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

  SidePlateBeam x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode) { qov::steel::SDLG414(mode, 11, PATH, NAME, NERR, x); }
  void open() {
    WDialogLoad(146);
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
    auto it = pics.find(qov::tk::Target{146, 1003});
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


class Sdlg414Accept : public Sdlg414, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (200 x 350, a_s = a'_s = 40, C18,
// HPB300 bars, HRB500 stirrups 6 @ 100, c 25, A_s 942, A'_s 226, plates 4 x
// 250 with a_p = a'_p = 50, f_yp 235, ribs 6 x 40 at 40, bolts 16 mm, m 10,
// two rows at 300, f_yb 640), the case's edits, "计算". Every box is titled
// "错误！".
TEST_P(Sdlg414Accept, MessagesAndCount) {
  const AcceptCase& c = GetParam();
  open();
  c.edit();
  qov::tk::model().boxes.clear();
  call(0);
  qov::e2e::guard_after_accept(414, NERR);  // the shell's guard after the routine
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
    Cases, Sdlg414Accept,
    ::testing::Values(
        // The stirrups of 500 with C18 are advice only.
        AcceptCase{"Defaults", [] {}, {kAdvice}, 0},
        AcceptCase{"C25Quiet", [] { choose(1035, 13); }, {}, 0},
        AcceptCase{"NoCover", [] { put(1042, 0); }, {"跨中正筋钢筋中心至混凝土近边距离不能是 0 ！", kAdvice}, 1},
        AcceptCase{"NoTensionBars", [] { put(1007, "0"); }, {"受拉纵筋截面积As不能是零！", kAdvice}, 1},
        AcceptCase{"CompressionBarsWithoutDistance", [] { put(1057, 0), put(1122, 0), put(1120, 0), put(1121, 0); },
                   {"A's＞0，a'不能等于0！", kAdvice}, 1},
        // A beam without compression bars needs a' = 0 (and so no rib).
        AcceptCase{"NoCompressionBarsWithDistance", [] { put(1015, "0"); }, {"A's=0.0，a'应填 0 ！", kAdvice}, 1},
        AcceptCase{"SectionBelow50", [] { put(1093, 40), put(1094, 40), put(1059, 0), put(1089, 0), put(1119, 0); },
                   {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！", kAdvice,
                    "加固用钢板宽度不能是 0！", "加固用钢板宽度+ap+ap'不等于梁高！"},
                   1},
        // (a + a' by the type's description of its fields, after the routine)
        AcceptCase{"BarsBeyondTheSection", [] { put(1042, 310); }, {kAdvice, "a+a'应小于h！"}, 1},
        AcceptCase{"ConcreteC14", [] { choose(1035, kC14); }, {"混凝土强度等级应不小于C15！", kAdvice}, 1},
        AcceptCase{"TwoAdvices", [] { choose(1035, kC20), choose(1036, kHRB400); }, {kAdvice, kAdvice}, 0},
        AcceptCase{"NoBarCover", [] { put(1086, 0); }, {kAdvice, "纵筋保护层厚度c不能是 0！"}, 1},
        // (a beam 190 deep with its plate of 90 between a_p = a'_p = 50: c is
        // held to the I2 of the book; the tension bars' centroid as 100
        // below it is no fault of its own)
        AcceptCase{"CoverOverHalfTheHeight",
                   [] { put(1094, 190), put(1059, 90), put(1089, 50), put(1119, 50), put(1086, 95), put(1042, 100); },
                   {kAdvice, "纵筋保护层厚度c应小于h/2！"}, 1},
        // A cover as deep as the tension bars' centroid leaves them no room.
        AcceptCase{"CoverAtTheBarsCentroid", [] { put(1042, 40), put(1086, 40); }, {kAdvice, "纵筋保护层厚度c应小于as！"}, 1},
        AcceptCase{"CoverBelowTheBarsCentroid", [] { put(1042, 40), put(1086, 39); }, {kAdvice}, 0},
        AcceptCase{"NoPlate", [] { put(1127, 0); }, {kAdvice, "加固用钢板厚度不能是 0！"}, 1},
        AcceptCase{"PlateWiderThanTheBeam", [] { put(1059, 351); },
                   {kAdvice, "加固用钢板宽度不能大于梁高！", "加固用钢板宽度+ap+ap'不等于梁高！"}, 1},
        AcceptCase{"PlateDoesNotFillTheHeight", [] { put(1089, 49); },
                   {kAdvice, "加固用钢板宽度+ap+ap'不等于梁高！"}, 1},
        AcceptCase{"NoPlateStrength", [] { put(1090, 0); }, {kAdvice, "加固用钢板强度不能是 0！"}, 1},
        AcceptCase{"RibBelow2a", [] { put(1122, 81); }, {kAdvice, "加劲肋中心距离梁顶尺寸d's不应大于2a's！"}, 1},
        AcceptCase{"NoRibWithDepth", [] { put(1120, 0), put(1121, 0); },
                   {kAdvice, "加劲肋厚=0,加劲肋宽=0,加劲肋中心距离梁顶d's应填0！"}, 1},
        AcceptCase{"RibWithoutDepth", [] { put(1122, 0); }, {kAdvice, "加劲肋中心距离梁顶d's不能是 0！"}, 1},
        AcceptCase{"NoBoltStrength", [] { put(1091, 0); }, {kAdvice, "锚栓钢材强度不能是 0！"}, 1},
        AcceptCase{"NoBoltSpacing", [] { put(1092, 0); }, {kAdvice, "锚栓的水平间距不能是 0！"}, 1}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// Two value records whatever the count, IABB kept as received.
TEST_F(Sdlg414, FileWrittenWhateverTheCount) {
  x.extra = 77;
  open();
  EXPECT_EQ(x.extra, 77);
  put(1029, "L-1");
  put(1093, 49);
  put(1007, "1256.6");
  choose(1039, 2);
  choose(1052, 13);
  call(0);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(NAME, "L-1                 ");
  EXPECT_EQ(file("qov414IN.TXT"),
            "    49,   350,    40,    40,    77,    18,   300,   500,     7,   250,    25,     4,   250,    50,    50\n"
            "   235,     6,    40,    40,    16,    10,     2,   300,   640,   1256.6,    226.0\n"
            " 这是QOV0414屏幕交互输入形成的输入数据文件\n"
            " IB,IH,IA,IAB,IABB,ICS,ISS,JSS,IDG,JS,JZS,JTP,JHP,JAP,JAPB\n"
            " KYP,KTB,KBS,KDS,NDB,N,NB,NSB,NYB,AS,ASB\n");
  EXPECT_TRUE(preview_drawn());
  x = SidePlateBeam{};
  open();
  EXPECT_EQ(field(1093).text, "49");
  EXPECT_EQ(field(1007).text, "1256.6");
  EXPECT_EQ(field(1039).selected, 2);
  EXPECT_EQ(field(1052).selected, 13);
  EXPECT_EQ(x.extra, 77);
}

TEST_F(Sdlg414, MissingFileGivesDefaultsDrawnInThePreview) {
  open();
  EXPECT_EQ(NERR, 0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1093).text, "200");
  EXPECT_EQ(field(1094).text, "350");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C18");
  EXPECT_EQ(field(1037).items[field(1037).selected - 1], "500");
  EXPECT_EQ(field(1033).text, "10");
  EXPECT_EQ(field(1092).text, "300");
  EXPECT_TRUE(preview_drawn());
}

TEST_F(Sdlg414, MalformedRecordGivesTheDefaults) {
  put_file("qov414IN.TXT", "   300,   500,    40,    40,     0,    30,   400,   300,     8,   100,    25,     4,   400,\n");
  open();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第14个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1093).text, "200");
}

}  // namespace
