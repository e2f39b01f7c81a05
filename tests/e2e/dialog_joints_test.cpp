// Dialogs 134 and 103 with their routines JGPDLGR (codes 901 to 905) and
// JDDLG (1206): the checks of accept mode with their messages, titles and
// counting, the input-data files written whatever the count, and fill mode
// from a missing, a well-formed and a malformed file. The routines are
// called directly on the loaded dialog.
#include <filesystem>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/joints/appraisal_lists.h"
#include "methods/joints/joints.h"
#include "platform/drives.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using qov::e2e::lines_of;
using qov::joints::JointInput;

namespace {

const std::string kFolder = "D:\\qovPROJ\\";
using Box = qov::e2e::DialogTest::Box;

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void put(int id, int value) { field(id).text = std::to_string(value); }
void choose(int id, int item) { field(id).selected = item; }
void tick(int id) { field(id).checked = 1; }

class JointDialog : public qov::e2e::DialogTest {
 protected:
  JointInput in;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad(kFolder, 100);

  void call(int mode, int code) {
    if (code == 1206)
      qov::joints::JDDLG(mode, 11, PATH, qov::joints::joint_type(code), NAME, NERR, in);
    else
      qov::joints::JGPDLGR(mode, 11, PATH, qov::joints::joint_type(code), NAME, NERR, in);
  }
  void open(int code) {
    WDialogLoad(code == 903 || code == 904 || code == 905 ? 103 : 134);
    call(1, code);
  }
};

// ---- accept mode ---------------------------------------------------------------

struct AcceptCase {
  const char* name;
  int code;
  std::function<void()> edit;
  std::vector<Box> boxes;
  int nerr;
};

const Box kRound{"错误！", "暂不能计算圆截面柱的节点！"};
const Box kBc49{"错误！", "矩形输入的 bc 不能小于允许值 50 mm！"};
const Box kHc49{"错误！", "矩形输入的 hc 不能小于允许值 50 mm！"};
const Box kBb49{"错误！", "矩形输入的 bb 不能小于允许值 50 mm！"};
const Box kBbWide{"错误！", "矩形输入的 bb 不能大于 bc ！"};
const Box kHb49{"错误！", "矩形输入的 hb 不能小于允许值 50 mm！"};
const Box kDiameter{"错误！", "节点圆截面直径 D 不得小于 300 mm！"};
const Box kSmaller{"警告！", "加固后的截面应大于原截面！"};
const Box kE0{"错误！", "输入的 e0 不能大于bc/2-bb/2！"};
const Box kE0Quarter{"错误！", "梁柱偏心距e0大于bc/4，超出GB50010-2010第11.6.3条节点有效宽度bj的适用范围！"};
const Box kA0{"错误！", "钢筋中心至混凝土近边距离不能是 0 ！"};
const Box kLever{"错误！", "梁钢筋重心至截面近边距离之和 a+a' 应小于梁高 hb ！"};

class JointAccept : public JointDialog, public ::testing::WithParamInterface<AcceptCase> {};

// The dialog opened with its defaults (column 200 x 300, beams 200 x 300,
// a = a' = 40, C18, class C; 904/905 enlarged to 400 x 400; 1206 column
// 600 x 600, class B), the case's edits, "计算".
TEST_P(JointAccept, MessagesTitlesAndCount) {
  const AcceptCase& c = GetParam();
  open(c.code);
  c.edit();
  call(0, c.code);
  qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
  EXPECT_EQ(boxes(), c.boxes);
  EXPECT_EQ(NERR, c.nerr);
  for (const auto& b : qov::tk::model().boxes) {
    EXPECT_EQ(b.buttons, 0);
    EXPECT_EQ(b.icon, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JointAccept,
    ::testing::Values(
        AcceptCase{"Defaults901", 901, [] {}, {}, 0},
        AcceptCase{"Defaults902", 902, [] {}, {}, 0},
        AcceptCase{"Defaults903", 903, [] {}, {}, 0},
        AcceptCase{"Defaults904", 904, [] {}, {}, 0},
        AcceptCase{"Defaults905", 905, [] {}, {}, 0},
        AcceptCase{"Defaults1206", 1206, [] {}, {}, 0},
        // The beam (200) is then wider than the column as well; the diameter
        // note does not count.
        AcceptCase{"CircularColumn", 901, [] { put(1122, 0), put(1123, 250); },
                   {kRound, kBbWide, kDiameter}, 2},
        AcceptCase{"NarrowColumn", 903, [] { put(1122, 49), put(1120, 49); }, {kBc49, kBb49}, 2},
        // A beam 49 deep leaves no lever for a = a' = 40 either.
        // (a beam below 50 mm is refused on its own: its lever is not judged)
        AcceptCase{"ShallowColumnAndBeam", 901, [] { put(1123, 49), put(1121, 49); },
                   {kHc49, kHb49}, 2},
        // Two counted "+1" and a later rule that sets the count to 1.
        AcceptCase{"TwoCountedThenA0", 901, [] { put(1123, 49), put(1121, 49), put(1057, 0); },
                   {kHc49, kHb49, kA0}, 1},
        AcceptCase{"RopeSpacing0", 901, [] { put(1119, 0); },
                   {{"严重错误!", "钢丝绳间距 LS 不能小于1！"}}, 1},
        AcceptCase{"RopeSpacingNotRead902", 902, [] { put(1119, 0); }, {}, 0},
        // Information only: the joint is taken as concentric.
        AcceptCase{"Eccentric903", 903, [] { put(1042, 50); },
                   {{"错误！", "暂不能计算柱与梁偏心的节点！"}}, 0},
        AcceptCase{"NegativeEccentric901", 901, [] { put(1042, -50); },
                   {{"错误！", "暂不能计算柱与梁偏心的节点！"}}, 0},
        AcceptCase{"NotEnlarged904", 904, [] { put(1119, 200); }, {kSmaller}, 1},
        AcceptCase{"NotDeeper905", 905, [] { put(1090, 300); }, {kSmaller}, 1},
        AcceptCase{"NewConcreteWeaker904", 904, [] { choose(1027, 1); },
                   {{"错误！", "新增混凝土强度等级应不小于原混凝土强度等级！"}}, 1},
        // bc 400, bb 250: e0 up to 400/2 - 250/2 = 75 either side.
        AcceptCase{"E0Of75", 904, [] { put(1122, 400), put(1119, 500), put(1120, 250), put(1042, 75); },
                   {}, 0},
        AcceptCase{"E0Of76", 904, [] { put(1122, 400), put(1119, 500), put(1120, 250), put(1042, 76); },
                   {kE0}, 1},
        AcceptCase{"E0OfMinus76", 905,
                   [] { put(1122, 400), put(1119, 500), put(1120, 250), put(1042, -76); }, {kE0}, 1},
        // bc 400, bb 100: the beam stays on the column up to e0 = 150, the
        // width rule (GB50010-2010 11.6.3) only up to 400/4 = 100.
        AcceptCase{"E0Of100", 904, [] { put(1122, 400), put(1119, 500), put(1120, 100), put(1042, 100); },
                   {}, 0},
        AcceptCase{"E0Of101", 905, [] { put(1122, 400), put(1119, 500), put(1120, 100), put(1042, -101); },
                   {kE0Quarter}, 1},
        AcceptCase{"NewSpacing0", 905, [] { put(1089, 0); },
                   {{"错误！", "加固箍筋间距不能小于 1 mm！"}}, 1},
        AcceptCase{"ClassAAboveC60", 901, [] { choose(1040, 1), choose(1035, 21); },
                   {{"错误！", "A或B类建筑原混凝土立方抗压强度不得大于 C60 ！"}}, 1},
        AcceptCase{"TopCover0", 903, [] { put(1059, 0); },
                   {{"错误！", "受压钢筋中心至混凝土近边距离不能是 0 ！"}}, 1},
        AcceptCase{"NoLever", 901, [] { put(1057, 150), put(1059, 150); }, {kLever}, 1},
        AcceptCase{"NoLever1206", 1206, [] { put(1057, 200), put(1059, 100); }, {kLever}, 1},
        AcceptCase{"CircularColumn1206", 1206, [] { put(1122, 0), put(1123, 250); },
                   {kRound, kDiameter}, 1},
        AcceptCase{"Beam49And1206", 1206, [] { put(1120, 49), put(1121, 49); },
                   {kBb49, kHb49}, 2},
        // The width rule of the joint reaches e0 = 400/4 = 100 (GB50010-2010
        // 11.6.3); beyond it the appraisal has no width to take.
        AcceptCase{"Eccentric1206", 1206, [] { put(1122, 400), put(1042, 100); }, {}, 0},
        AcceptCase{"EccentricBeyondQuarter1206", 1206, [] { put(1122, 400), put(1042, -101); },
                   {kE0Quarter}, 1}),
    [](const ::testing::TestParamInfo<AcceptCase>& i) { return std::string(i.param.name); });

// ---- values read and files written -----------------------------------------------

// A circular column is refused; its eccentricity is stored as typed, as
// every rejected value is, for the next opening.
TEST_F(JointDialog, CircularColumnKeepsTheTypedEccentricity) {
  open(904);
  put(1122, 0), put(1042, 30);
  call(0, 904);
  EXPECT_GE(NERR, 1);
  EXPECT_EQ(in.IEC, 30);
  open(1206);
  put(1122, 0), put(1042, -30);
  call(0, 1206);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(in.IEC, -30);
}

// The defaults of 901 with a member name: every value line as its format
// writes it, the header and the names.
TEST_F(JointDialog, FileOf901) {
  open(901);
  put(1029, "JD-1");
  call(0, 901);
  EXPECT_EQ(NERR, 0);
  EXPECT_EQ(NAME, "JD-1                ");
  EXPECT_EQ(in.JSS, 1);
  EXPECT_EQ(in.LS, 30);
  EXPECT_EQ(file("qov-0901.TXT"),
            "   40,   40,  200,  300,  200,  300,   18,    0,  235,    1,    6,  100,    4,    0\n"
            "    0,    0,    3,   30,     1.00,    20.00,    10.00,     0.00\n"
            " 这是qovJoint屏幕交互输入形成的输入数据文件\n"
            " IA,IAB,IB0,IH0,LB,HB,IC0,ICS,ISS,JSS,JG,JS,JZS,IEC\n"
            " K9,KSBM,LABC,LS,ETA,VJ,ZL,ASW\n");
}

// 905: the new stirrups in the first line, V_j stored as 0, the one-sided
// flag stored as ticked but passed on as 0; the file is written although
// the enlarged width is rejected.
TEST_F(JointDialog, FileOf905) {
  open(905);
  put(1119, 100), choose(1061, 4), put(1089, 150), tick(1060);
  call(0, 905);
  EXPECT_EQ(NERR, 1);
  EXPECT_EQ(in.KSBM, 0);
  EXPECT_EQ(in.VJ, 0.0f);
  const auto lines = lines_of(file("qov-0905.TXT"));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0],
            "   40,   40,  100,  200,  400,  300,  200,  300,   18,   18,  235,  235,    6,  100,"
            "   10,  150,    4,    0");
  EXPECT_EQ(lines[1], "    1,    0,    1,    3,      0,       1.00,       0.00,      10.00");
  EXPECT_EQ(lines[3], " IA,IAB,IB,IB0,IH,IH0,LB,HB,IC0,ICS,ISS,JSS,JG,JS,JG1,JS1,JZS,IEC");
  EXPECT_EQ(lines[4], " KSBM,NF,Kdz,LABC,LH0,ETA,VJ,ZL");
}

// ---- fill mode -------------------------------------------------------------------

TEST_F(JointDialog, MissingFileGivesTheDefaults) {
  open(905);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(field(1122).text, "200");
  EXPECT_EQ(field(1123).text, "300");
  EXPECT_EQ(field(1119).text, "400");
  EXPECT_EQ(field(1090).text, "400");
  EXPECT_EQ(field(1089).text, "100");
  EXPECT_EQ(field(1040).selected, 3);
  EXPECT_EQ(field(1035).selected, 6);
  EXPECT_EQ(field(1027).selected, 6);
  EXPECT_EQ(field(1062).items[0], "235");
  EXPECT_EQ(field(1039).items[1], "1.25");
  EXPECT_EQ(field(1097).items.size(), 8u);

  open(901);
  EXPECT_EQ(field(1119).text, "30");
  EXPECT_EQ(field(1062).items[4], "1670");

  open(1206);
  EXPECT_EQ(field(1122).text, "600");
  EXPECT_EQ(field(1040).items, (std::vector<std::string>{"A类建筑", "B类建筑"}));
  EXPECT_EQ(field(1040).selected, 2);
  EXPECT_EQ(field(1035).items.size(), 20u);
  EXPECT_EQ(field(1035).items[19], "C60");
  EXPECT_EQ(field(1035).selected, 6);
  EXPECT_EQ(field(1052).items[5], "1000");
}

// What accept mode stores, fill mode puts back, for every layout.
TEST_F(JointDialog, FileRoundTrip) {
  struct Case {
    int code;
    std::function<void()> edit;
  };
  for (const Case& c : std::vector<Case>{
           // (eta_j 1.50 with beams half the column's width, 225 of 450)
           {901, [] {
              put(1122, 450), put(1120, 225), tick(1103), put(1119, 45), choose(1062, 5),
                  choose(1039, 3);
            }},
           // (1103: a grade-one frame of intensity 9, kept in the slot NF)
           {903, [] { put(1122, 450), choose(1062, 4), put(1043, "-25.5"), tick(1060), tick(1103); }},
           {905, [] { put(1122, 450), put(1119, 650), choose(1061, 2), put(1089, 120); }},
           {1206, [] { put(1122, 450), choose(1035, 20), choose(1052, 4), choose(1040, 1); }}}) {
    SCOPED_TRACE(c.code);
    open(c.code);
    c.edit();
    call(0, c.code);
    const JointInput stored = in;
    in = JointInput{};
    open(c.code);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(in.IB0, 450);
    EXPECT_EQ(in.IB0, stored.IB0);
    if (c.code != 1206) EXPECT_EQ(in.JSS, stored.JSS);
    EXPECT_EQ(in.ISS, stored.ISS);
    EXPECT_EQ(in.IC0, stored.IC0);
    EXPECT_EQ(in.LABC, stored.LABC);
    EXPECT_EQ(in.ETA, stored.ETA);
    EXPECT_EQ(in.ZL, stored.ZL);
    EXPECT_EQ(in.N9, stored.N9);
    if (c.code == 903) EXPECT_EQ(in.N9, 1);
    EXPECT_EQ(field(1122).text, "450");
    // Reading the fields again gives the same values.
    JointInput before = in;
    call(0, c.code);
    EXPECT_EQ(in.JSS, before.JSS);
    EXPECT_EQ(in.K9, before.K9);
    EXPECT_EQ(in.LS, before.LS);
    EXPECT_EQ(in.JG1, before.JG1);
    EXPECT_EQ(in.JS1, before.JS1);
    EXPECT_EQ(in.IC0, before.IC0);
    EXPECT_EQ(in.KSBM, c.code == 905 ? 0 : before.KSBM);
  }
}

// The file of 1206 is not held open by fill mode: the dialog opens, closes
// and opens again, and accept rewrites the file each time.
TEST_F(JointDialog, AppraisalFileIsReleasedAfterFill) {
  open(1206);
  put(1122, 480);
  call(0, 1206);
  open(1206);  // closed without accept, then opened again
  open(1206);
  EXPECT_EQ(field(1122).text, "480");
  put(1122, 520);
  call(0, 1206);
  EXPECT_EQ(lines_of(file("qov-1206.TXT"))[0].substr(0, 18), "   40,   40,  520,");
}

TEST_F(JointDialog, MalformedFileIsReportedAndDefaultsUsed) {
  put_file("qov-0903.TXT", "   40,   40,  400,  2x0\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  in.IB0 = -7;
  open(903);
  EXPECT_EQ(boxes(), (std::vector<Box>{{"错误！", "输入数据文件D:\\qovPROJ\\qov-0903.TXT的第4个数据有误，"
                                                 "不能读入，改用默认值！"}}));
  EXPECT_EQ(in.IB0, -7);
  EXPECT_EQ(field(1122).text, "200");

  qov::tk::model().boxes.clear();
  put_file("qov-1206.TXT", "   40\n"
                           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(1206);
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(field(1122).text, "600");
}

// A stored stirrup strength not in the list shows the first item.
TEST_F(JointDialog, StoredStrengthOutsideTheListShowsTheFirstItem) {
  put_file("qov-1206.TXT",
           "   40,   40,  600,  600,  200,  300,   27,  300,    6,  100,    4,    0\n"
           "    0,    2,     1.10,    10.00\n"
           " 这是QOV屏幕交互输入形成的输入数据文件\n");
  open(1206);
  EXPECT_EQ(field(1052).selected, 1);
  EXPECT_EQ(field(1035).selected, 1);  // C27 is no appraisal grade: C13
  EXPECT_EQ(field(1039).selected, 1);  // 1.10 is within 0.2 of 1.00
}

}  // namespace

// ---- appraisal selection lists ----------------------------------------------------

namespace {

using namespace qov::joints;

TEST_F(JointDialog, AppraisalListsMapValuesAndItems) {
  WDialogLoad(134);
  struct Case {
    int value, item, back;
  };
  for (const Case& c : std::vector<Case>{{13, 1, 13}, {25, 13, 25}, {27, 1, 13}, {30, 14, 30},
                                         {60, 20, 60}, {80, 1, 13}, {0, 1, 13}}) {
    STCOMBCJD(c.value, 1035, kAppraisalConcrete);
    EXPECT_EQ(field(1035).selected, c.item) << c.value;
    int got = 0;
    GTCOMBCJD(1035, kAppraisalConcrete, got);
    EXPECT_EQ(got, c.back) << c.value;
  }
  EXPECT_EQ(field(1035).items[12], "C25");
  for (const Case& c : std::vector<Case>{{1, 1, 1}, {2, 2, 2}, {0, 2, 2}, {3, 2, 2}}) {
    STCOMAB(c.value, 1040, kAppraisalClasses);
    EXPECT_EQ(field(1040).selected, c.item) << c.value;
    int got = 0;
    GTCOMAB(1040, kAppraisalClasses, got);
    EXPECT_EQ(got, c.back) << c.value;
  }
  for (const Case& c : std::vector<Case>{{235, 1, 235}, {370, 4, 370}, {400, 5, 400}, {300, 1, 235}}) {
    STCOMBGJD(c.value, 1052, kAppraisalBarGrades);
    EXPECT_EQ(field(1052).selected, c.item) << c.value;
    int got = 0;
    GTCOMBGJD(1052, kAppraisalBarGrades, got);
    EXPECT_EQ(got, c.back) << c.value;
  }
  // A selection outside the list gives the first item's value (B for the class).
  int got = 0;
  choose(1052, 6);
  GTCOMBGJD(1052, kAppraisalBarGrades, got);
  EXPECT_EQ(got, 235);
  choose(1035, 0);
  GTCOMBCJD(1035, kAppraisalConcrete, got);
  EXPECT_EQ(got, 13);
  choose(1040, 0);
  GTCOMAB(1040, kAppraisalClasses, got);
  EXPECT_EQ(got, 2);
}

}  // namespace

namespace {

// An input-data file that cannot be written is reported; the values read
// stay in the variables for the calculation.
TEST_F(JointDialog, FileThatCannotBeWrittenIsReported) {
  std::filesystem::create_directories(qov::map_path(kFolder + "qov-0903.TXT"));
  WDialogLoad(103);
  qov::joints::JGPDLGR(0, 11, PATH, qov::joints::joint_type(903), NAME, NERR, in);
  EXPECT_EQ(NERR, 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].first, "错误！");
  EXPECT_EQ(boxes()[0].second.rfind("不能写入输入数据文件：D:\\qovPROJ\\qov-0903.TXT\n", 0), 0u)
      << boxes()[0].second;
  EXPECT_EQ(field(1025).text, "不能写入输入数据文件：D:\\qovPROJ\\qov-0903.TXT");
}

}  // namespace

namespace {

// A stored file with values no dialog would write (edited by hand) still
// opens: the fields show them and the preview is drawn without overflow.
TEST_F(JointDialog, StoredValuesFarOutsideTheFieldsStillOpen) {
  const std::string big = "2000000000", neg = "-2000000000";
  struct Case {
    int code;
    const char* file;
    int ints;
    int reals;
  };
  for (const Case& c : std::vector<Case>{{901, "qov-0901.TXT", 18, 4},
                                         {904, "qov-0904.TXT", 21, 3},
                                         {905, "qov-0905.TXT", 23, 3},
                                         {1206, "qov-1206.TXT", 14, 2}}) {
    for (const std::string& v : {big, neg, std::string("0")}) {
      SCOPED_TRACE(std::to_string(c.code) + " " + v);
      std::string text;
      for (int i = 0; i < c.ints; ++i) text += v + ",";
      for (int i = 0; i < c.reals; ++i) text += "1.0e30,";
      put_file(c.file, text + "\n 这是qovJoint屏幕交互输入形成的输入数据文件\n");
      qov::tk::model().boxes.clear();
      open(c.code);
      EXPECT_TRUE(boxes().empty());
      EXPECT_EQ(field(1122).text, v);
    }
  }
}

}  // namespace
