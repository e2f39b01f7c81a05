// Dialog 165 under DLG417 (code 417): the checks of accept mode with their
// messages and the error count (every rejection sets it to 1), the
// input-data file written whatever the count, and fill mode from a missing,
// a well-formed and a malformed file. The routine is called directly on the
// loaded dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/steel/dlg417.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using qov::steel::TubeJacketColumn;
using Box = qov::e2e::DialogTest::Box;

const std::string kFolder = "D:\\qovPROJ\\";

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }

class Dlg417 : public qov::e2e::DialogTest {
 protected:
  TubeJacketColumn x;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  int code = 417;
  void call(int mode) {
    qov::steel::DLG417(mode, 11, PATH, qov::steel::tube_jacket_type(code), NAME, NERR, x);
  }
  void open() {
    WDialogLoad(165);
    call(1);
  }
};

struct AcceptCase {
  const char* name;
  std::function<void()> edit;
  std::vector<std::string> messages;
  int code = 417;
};

class Dlg417Accept : public Dlg417, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (D1 300 in a circular tube of 400 x 10,
// C20 with C40, Q235, As 1206, N 2000), the case's edits, "计算".
TEST_P(Dlg417Accept, MessagesAndCount) {
  const AcceptCase& c = GetParam();
  code = c.code;
  open();
  c.edit();
  call(0);
  std::vector<Box> expected;
  for (const std::string& m : c.messages) expected.push_back({"错误！", m});
  EXPECT_EQ(boxes(), expected);
  EXPECT_EQ(NERR, c.messages.empty() ? 0 : 1);
  for (const auto& b : qov::tk::model().boxes) {
    EXPECT_EQ(b.buttons, 0);
    EXPECT_EQ(b.icon, 3);
  }
}

// Jacket items 1 圆套圆, 2 方套方, 3 圆套方, 4 方套圆; concrete C09 ... C25
// are items 1 ... 17, C30 18, C35 19, C40 20; new concrete C40 ... C80.
INSTANTIATE_TEST_SUITE_P(
    Cases, Dlg417Accept,
    ::testing::Values(
        AcceptCase{"Defaults", [] {}, {}},
        AcceptCase{"ColumnOf49", [] { put(1059, 49), put(1086, 400); }, {"D1或B1不能≤50mm ！"}},
        AcceptCase{"ColumnOf50", [] { put(1059, 50); }, {}},
        AcceptCase{"TubeOf349", [] { put(1086, 349); }, {"D(或Ba)不能≤D1(或B1)+50mm ！"}},
        AcceptCase{"TubeOf350", [] { put(1086, 350); }, {}},
        // A circular tube round a square column clears its diagonal:
        // 1.414 x 300 + 50 = 474.2.
        AcceptCase{"RoundTubeOf474OnASquare", [] { choose(1051, 3), put(1086, 474); },
                   {"D(或Ba)不能≤1.414*D1(或B1)+50mm ！"}},
        AcceptCase{"RoundTubeOf475OnASquare", [] { choose(1051, 3), put(1086, 475); }, {}},
        AcceptCase{"LengthOf49", [] { put(1042, 49); }, {"柱高不能是≤50mm ！"}},
        AcceptCase{"NoBars", [] { put(1007, "0"); }, {"纵向受压钢筋截面积A’s不能是0 ！"}},
        AcceptCase{"WallOf3.9", [] { put(1017, "3.9"); }, {"外套钢管的壁厚t不宜小于4mm！"}},
        AcceptCase{"WallOf4", [] { put(1017, "4"), put(1086, 400); }, {}},
        AcceptCase{"WallOf20", [] { put(1017, "20"); }, {}},
        AcceptCase{"WallOf20.1", [] { put(1017, "20.1"); }, {"外套钢管的壁厚t不应大于20mm！"}},
        // No wall at all: too thin, and no finite D/t.
        AcceptCase{"NoWall", [] { put(1017, "0"); },
                   {"外套钢管的壁厚t不宜小于4mm！", "外套圆形钢管的径厚比D/t不应大于135×(235/Fak)！"}},
        AcceptCase{"C35UnderC40", [] { choose(1035, 19); }, {}},
        AcceptCase{"C40UnderC40", [] { choose(1035, 20); }, {"后浇混凝土强度等级比原混凝土至少提高一级！"}},
        AcceptCase{"Q460", [] { choose(1036, 5); }, {"此法不能用Q460钢材！"}},
        // Q235 circular: D/t = 135 passes, 135.1 does not (540/4 and 540.4/4).
        AcceptCase{"RoundDtOf135", [] { put(1017, "4"), put(1086, 540); }, {}},
        AcceptCase{"RoundDtAbove135", [] { put(1017, "4"), put(1086, 541); },
                   {"外套圆形钢管的径厚比D/t不应大于135×(235/Fak)！"}},
        // Q355 (fak 345) circular: 91.96; square Q235: 100; square Q355: 82.53.
        AcceptCase{"RoundQ355", [] { choose(1036, 2), put(1017, "4"), put(1086, 368); },
                   {"外套圆形钢管的径厚比D/t不应大于135×(235/Fak)！"}},
        AcceptCase{"SquareDtOf100", [] { choose(1051, 2), put(1017, "4"), put(1086, 400); }, {}},
        AcceptCase{"SquareQ355", [] { choose(1051, 2), choose(1036, 2), put(1059, 250), put(1017, "4"), put(1086, 331); },
                   {"外套方形钢管的径厚比Ba/t不应大于100×√(235/Fak)！"}},
        // Every rejection sets the count to 1, however many.
        AcceptCase{"SeveralStillOne", [] { put(1059, 40), put(1042, 10), choose(1036, 5); },
                   {"D1或B1不能≤50mm ！", "柱高不能是≤50mm ！", "此法不能用Q460钢材！"}},
        // 418 (defaults Mm = Mn = 1000): |Mn| up to Mm; N and Mm above 0,
        // which its eccentricity and moment ratio divide by.
        AcceptCase{"Defaults418", [] {}, {}, 418},
        AcceptCase{"MnMinusMm418", [] { put(1021, "-1000"); }, {}, 418},
        AcceptCase{"MnAboveMm418", [] { put(1021, "-1000.01"); }, {"|Mn|不应大于Mm！"}, 418},
        AcceptCase{"NoForce418", [] { put(1015, "0"); }, {"柱轴向力N不能是0或小于0 ！"}, 418},
        AcceptCase{"NoMoment418", [] { put(1019, "0"), put(1021, "0"); },
                   {"柱端弯矩Mm不能是0或小于0 ！"}, 418},
        AcceptCase{"NoForce417", [] { put(1015, "0"); }, {}, 417}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) {
      std::string n = i.param.name;
      for (char& ch : n)
        if (ch == '.') ch = '_';
      return n;
    });

TEST_F(Dlg417, MissingFileGivesDefaultsThatPass) {
  open();
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(field(1059).text, "300");
  EXPECT_EQ(field(1086).text, "400");
  EXPECT_EQ(field(1017).text, "10.0");
  EXPECT_EQ(field(1042).text, "3000");
  EXPECT_EQ(field(1007).text, "1206.0");
  EXPECT_EQ(field(1015).text, "2000.00");
  EXPECT_EQ(field(1035).items[field(1035).selected - 1], "C20");
  EXPECT_EQ(field(1040).items[field(1040).selected - 1], "300");
  EXPECT_EQ(field(1036).items[field(1036).selected - 1], "Q235");
  EXPECT_EQ(field(1037).items[field(1037).selected - 1], "C40");
  EXPECT_EQ(field(1051).items[field(1051).selected - 1], "圆套圆");
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(preview_drawn(165));
}

// The file is written although D1 is rejected, with the jacket's number and
// no moments, and fills the dialog again.
TEST_F(Dlg417, FileKeepsTheRejectedInputAndFillsTheDialog) {
  open();
  put(1029, "GZ-1");
  put(1059, 49);
  choose(1051, 4);
  put(1017, "12.34");
  put(1015, "1234.567");
  call(0);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(NAME, "GZ-1                ");
  EXPECT_EQ(x.Mm, 1.0f);
  EXPECT_EQ(x.Mn, 0.0f);
  EXPECT_EQ(file("qov417IN.TXT"),
            "     49,    400,     20,    300,     40,      1,      4,   3000,   1206.0, 12.3,    1234.57\n"
            " 这是QOV417屏幕交互输入形成的输入数据文件\n"
            " IB1,IBA,IC0,IS0,ICS,IQH,JGT,LH0,AS0,TGB,ZL\n");
  open();
  EXPECT_EQ(field(1059).text, "49");
  EXPECT_EQ(field(1051).selected, 4);
  EXPECT_EQ(field(1017).text, "12.3");
  EXPECT_EQ(field(1015).text, "1234.57");
}

// A stored jacket type 7 shows 圆套圆 and is stored as 1 by the next accept.
TEST_F(Dlg417, JacketOutsideTheListIsTheFirst) {
  put_file("qov417IN.TXT",
           "    300,    400,     20,    300,     40,      1,      7,   3000,   1206.0, 10.0,    2000.00\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1051).selected, 1);
  call(0);
  EXPECT_EQ(x.jacket, 1);
}

TEST_F(Dlg417, MalformedRecordIsReportedAndGivesTheDefaults) {
  put_file("qov417IN.TXT", "    300,    400,  x\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("的第3个数据有误，不能读入，改用默认值！"), std::string::npos);
  EXPECT_EQ(field(1059).text, "300");
}

// 418 keeps its own file with the two moments behind N.
TEST_F(Dlg417, Type418StoresTheMoments) {
  code = 418;
  open();
  EXPECT_EQ(field(1019).text, "1000.00");
  EXPECT_EQ(field(1021).text, "1000.00");
  put(1019, "150");
  put(1021, "-75.5");
  call(0);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(file("qov418IN.TXT"),
            "    300,    400,     20,    300,     40,      1,      1,   3000,   1206.0, 10.0,    2000.00,"
            "     150.00,     -75.50\n"
            " 这是QOV418屏幕交互输入形成的输入数据文件\n"
            " IB1,IBA,IC0,IS0,ICS,IQH,JGT,LH0,AS0,TGB,ZL,XM1,XM2\n");
  EXPECT_EQ(file("qov417IN.TXT"), "<missing>");
  open();
  EXPECT_EQ(field(1021).text, "-75.50");
}

}  // namespace
