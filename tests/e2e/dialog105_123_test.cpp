// Dialogs 105 (GPDLGSMN, codes 110, 111, 112) and 123 (GPDLG115, code 115),
// called directly on the loaded dialog: the accept checks with their messages
// and counting, the input-data file written whatever the count, and fill mode
// from a missing, a written and a malformed file.
#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/enlargement/gpdlg115.h"
#include "methods/enlargement/gpdlgsmn.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using namespace qov::enlargement;
using Box = qov::e2e::DialogTest::Box;

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void choose(int id, int item) { field(id).selected = item; }
void tick(int id) { field(id).checked = 1; }
Box error(const char* text) { return {"错误！", text}; }

class ColumnDialogs : public qov::e2e::DialogTest {
 protected:
  void smn(int mode, int code) {
    GPDLGSMN(mode, 11, PATH, eccentric_column_type(code), NAME, column, NERR);
  }
  void g115(int mode) { GPDLG115(mode, 11, PATH, 115, NAME, ratios, NERR); }
  std::vector<Box> since(std::size_t from) const {
    const auto all = boxes();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }

  EccentricColumnInput column;
  ColumnRatioInput ratios;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad("D:\\qovPROJ\\", 100);
};

// ---- dialog 105 ---------------------------------------------------------------

// The defaults of a missing file pass every check of each type.
TEST_F(ColumnDialogs, EccentricColumnDefaultsPass) {
  for (int code : {110, 111, 112}) {
    SCOPED_TRACE(code);
    WDialogLoad(105);
    smn(1, code);
    EXPECT_EQ(field(1042).text, "3000");
    EXPECT_EQ(field(1035).selected, 6);  // C18
    EXPECT_EQ(field(1036).selected, 2);  // C25
    EXPECT_EQ(field(1039).selected, 2);  // 400
    EXPECT_EQ(field(1052).selected, 2);  // 400
    EXPECT_EQ(field(1040).selected, 3);  // C类建筑
    const std::size_t from = boxes().size();
    smn(0, code);
    EXPECT_EQ(NERR, 0);
    // C18 with HRB400: the advice only.
    EXPECT_EQ(since(from),
              (std::vector<Box>{error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}));
  }
}

TEST_F(ColumnDialogs, EccentricColumnAcceptChecks) {
  struct Case {
    const char* what;
    int code;
    std::function<void()> edit;
    std::vector<Box> boxes;
    int nerr;
  };
  const Case cases[] = {
      {"valid 110", 110, [] {}, {}, 0},
      {"lc 0", 110, [] { put(1042, "0"); }, {error("柱计算高度Lc不能是 0 ！")}, 1},
      {"a 0", 111, [] { put(1059, "0"); }, {error("a不能是 0 ！")}, 1},
      {"As0 0 in 110", 110, [] { put(1007, "0.0"); }, {error("纵向钢筋截面积As不能是0 ！")}, 1},
      {"As0 0 in 112", 112, [] { put(1007, "0.0"); },
       {error("纵向受拉钢筋截面积As0不能是0 ！")}, 1},
      {"A's0 and As 0 pass in 110", 110, [] { put(1015, "0.0"); put(1023, "0.0"); }, {}, 0},
      {"A's0 and As 0 in 111", 111, [] { put(1015, "0.0"); put(1023, "0.0"); },
       {error("纵向受压钢筋截面积A’s0不能是0 ！"), error("纵向受拉钢筋截面积As不能是0 ！")}, 1},
      {"A's 0 in 112", 112, [] { put(1043, "0.0"); }, {error("纵向受压钢筋截面积A’s不能是0 ！")}, 1},
      {"N 0", 111, [] { put(1017, "0.00"); }, {error("柱轴力N不能是0,也不能用于受拉计算！")}, 1},
      {"e0 0", 112, [] { put(1017, "0.00"); }, {error("偏心距e0不能是0或小于0 ！")}, 1},
      {"M2 0", 110, [] { put(1019, "0.00"); put(1021, "0.00"); },
       {error("柱端弯矩M2不能是0或小于0 ！")}, 1},
      {"|M1| > M2", 110, [] { put(1021, "-301.00"); }, {error("M2不是截面最大弯矩！")}, 1},
      {"Mn/Mm and Mn not checked in 112", 112, [] { put(1019, "-1.00"); put(1021, "-500.00"); },
       {}, 0},
      {"b1 and h1 below 50", 110, [] { put(1086, "40"); put(1089, "40"); put(1119, "40"); },
       {error("输入的 b1 不能小于允许值 50 mm！"), error("输入的 h1 不能小于允许值 50 mm！"),
        error("d不能小于新增加的混凝土的厚度 ！")}, 1},
      {"b1 and h1 below 50 alone", 110,
       [] { put(1086, "40"); put(1089, "40"); put(1119, "40"); put(1057, "260"); put(1059, "35"); },
       {error("输入的 b1 不能小于允许值 50 mm！"), error("输入的 h1 不能小于允许值 50 mm！")}, 2},
      {"d = (h - h1) / 2 passes", 110, [] { put(1057, "50"); }, {}, 0},
      {"d one less", 110, [] { put(1057, "49"); put(1059, "35"); },
       {error("d不能小于新增加的混凝土的厚度 ！")}, 1},
      // No jacket adds nothing; a millimetre more of h is a layer.
      {"b = b1 and h = h1: no jacket", 110, [] { put(1119, "400"); put(1090, "450"); put(1057, "40"); },
       {error("增大加固后的柱截面b×h应大于原柱截面b1×h1！")}, 1},
      {"h a millimetre above h1 passes", 110, [] { put(1119, "400"); put(1090, "451"); put(1057, "40"); }, {}, 0},
      {"b < b1, h < h1", 110, [] { put(1119, "399"); put(1090, "449"); put(1057, "40"); },
       {error("增大加固后的柱宽b不得小于原柱宽b1！"), error("增大加固后的柱截面高h不得小于原截面高h1！")}, 1},
      {"2a = h", 110, [] { put(1059, "275"); put(1057, "270"); }, {error("a应小于加固后截面高h的一半！")}, 1},
      // The existing bars of both faces may not change sides either.
      {"2d = h", 112, [] { put(1057, "275"); }, {error("d应小于加固后截面高h的一半！")}, 1},
      {"2d one less than h", 111, [] { put(1057, "274"); put(1059, "35"); }, {}, 0},
      {"new concrete below the existing", 110, [] { choose(1035, 14); choose(1036, 2); },
       {error("新增混凝土强度等级应不小于原混凝土强度等级！")}, 1},
      {"class A static", 112, [] { choose(1040, 1); }, {error("A或B类建筑只能用于抗震设计！")}, 1},
      {"class B seismic C65", 111, [] { choose(1040, 2); tick(1060); choose(1035, 21); choose(1036, 11); },
       {error("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, 1},
      {"C20 HRB400 advice", 110, [] { choose(1035, 8); choose(1039, 2); },
       {error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    put_file(eccentric_column_type(c.code).data_file, "");  // an empty file: the defaults
    WDialogLoad(105);
    smn(1, c.code);
    // Valid input with C30 existing and new concrete, HRB335 existing bars.
    choose(1035, 14), choose(1036, 3), choose(1039, 1);
    put(1021, "240.00"), put(1019, "300.00");
    const std::size_t from = boxes().size();
    c.edit();
    smn(0, c.code);
    qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
    EXPECT_EQ(since(from), c.boxes);
    EXPECT_EQ(NERR, c.nerr);
    EXPECT_NE(file(eccentric_column_type(c.code).data_file).find(" 这是QOV屏幕交互输入形成的输入数据文件"),
              std::string::npos);
  }
}

TEST_F(ColumnDialogs, EccentricColumnFileComesBackAndAMalformedOneGivesTheDefaults) {
  WDialogLoad(105);
  smn(1, 112);
  put(1017, "123.45"), put(1019, "0.75"), put(1043, "804.0"), put(1057, "70");
  choose(1052, 3);
  smn(0, 112);
  ASSERT_EQ(NERR, 0);
  EXPECT_EQ(file("qov-0112.TXT"),
            "    70,    35,   400,   500,   450,   550,    18,    25,   400,   500,     0,     3,  3000\n"
            "     1256.00,     1256.00,      628.00,      123.45,        0.75,      804.00\n"
            " 这是QOV屏幕交互输入形成的输入数据文件\n");
  column = {};
  WDialogLoad(105);
  smn(1, 112);
  EXPECT_EQ(field(1057).text, "70");
  EXPECT_EQ(field(1052).selected, 3);
  EXPECT_EQ(column.XM1, 804.0f);
  EXPECT_TRUE(preview_drawn(105));

  put_file("qov-0112.TXT", "    70,    35, x\n");
  const std::size_t from = boxes().size();
  WDialogLoad(105);
  smn(1, 112);
  ASSERT_EQ(since(from).size(), 1u);
  EXPECT_NE(since(from)[0].second.find("第3个数据有误"), std::string::npos);
  EXPECT_EQ(field(1057).text, "90");
}

// ---- dialog 123 ---------------------------------------------------------------

TEST_F(ColumnDialogs, RatioDefaultsPass) {
  WDialogLoad(123);
  g115(1);
  EXPECT_EQ(field(1089).text, "550");
  EXPECT_EQ(field(1090).text, "700");
  EXPECT_EQ(field(1042).text, "30");
  EXPECT_EQ(field(1035).selected, 1);  // 6 mm
  EXPECT_EQ(field(1036).selected, 1);  // 100 mm
  g115(0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(NERR, 0);
}

TEST_F(ColumnDialogs, RatioAcceptChecks) {
  struct Case {
    const char* what;
    std::function<void()> edit;
    std::vector<Box> boxes;
    int nerr;
  };
  const Case cases[] = {
      {"valid", [] {}, {}, 0},
      {"covers 0", [] { put(1042, "0"); put(1086, "0"); },
       {error("原纵筋保护层厚度C0不能是0！"), error("纵筋保护层厚度C不能是0 ！")}, 1},
      // (the 6 mm hoops round the bars under a cover of 1 mm stand out of the
      // concrete; under one of 6 mm they are in)
      {"covers 1 below the hoops", [] { put(1042, "1"); put(1086, "1"); },
       {error("原纵筋保护层厚度C0不能小于原箍筋直径d0！"), error("纵筋保护层厚度C不能小于新增箍筋直径d！")}, 1},
      {"covers of the hoops' diameter pass", [] { put(1042, "6"); put(1086, "6"); }, {}, 0},
      {"bars 0", [] { put(1007, "0.0"); put(1015, "0.0"); },
       {error("纵向钢筋截面积As0不能是0 ！"), error("纵向钢筋截面积As1不能是0 ！")}, 1},
      {"b0 and h0 below 50", [] { put(1089, "40"); put(1119, "40"); },
       {error("输入的 b0 不能小于允许值 50 mm！"), error("输入的 h0 不能小于允许值 50 mm！")}, 2},
      {"b < b0, h < h0", [] { put(1090, "500"); put(1120, "500"); },
       {error("加固后柱截面宽度b不能小于原截面尺寸！"), error("加固后柱截面高度h不能小于原截面尺寸！")}, 2},
      {"b0 = b and h0 = h pass", [] { put(1090, "550"); put(1120, "550"); }, {}, 0},
      {"cover c0 of half a side", [] { put(1042, "100"); put(1089, "200"); put(1090, "700"); },
       {error("原纵筋保护层厚度C0过大，应小于原截面边长的一半！")}, 1},
      {"cover c of half a side", [] { put(1086, "60"); put(1089, "100"); put(1119, "100"); put(1090, "120"); put(1120, "120"); put(1042, "20"); },
       {error("纵筋保护层厚度C过大，应小于加固后截面边长的一半！")}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    put_file("qov-0115.TXT", "");  // an empty file: the defaults
    WDialogLoad(123);
    g115(1);
    c.edit();
    g115(0);
    EXPECT_EQ(boxes(), c.boxes);
    EXPECT_EQ(NERR, c.nerr);
    EXPECT_NE(file("qov-0115.TXT").find(" IA0,IA,IB1,IH1,IB,IH,IDG,IS0,JDG,ISS,NH,NV,AS0,AS"),
              std::string::npos);
  }
}

TEST_F(ColumnDialogs, RatioFileComesBackAndAMalformedOneGivesTheDefaults) {
  WDialogLoad(123);
  g115(1);
  choose(1035, 2), choose(1054, 8), put(1057, "4");
  g115(0);
  ASSERT_EQ(NERR, 0);
  EXPECT_EQ(file("qov-0115.TXT"),
            "     30,     30,    550,    550,    700,    700,      7,    100,      6,    160,"
            "      4,      2,  2036.00,  1256.00\n"
            " 这是QOV-115屏幕交互输入形成的输入数据文件\n"
            " IA0,IA,IB1,IH1,IB,IH,IDG,IS0,JDG,ISS,NH,NV,AS0,AS\n");
  ratios = {};
  WDialogLoad(123);
  g115(1);
  EXPECT_EQ(field(1035).selected, 2);
  EXPECT_EQ(field(1054).selected, 8);
  EXPECT_EQ(ratios.NH, 4);
  EXPECT_TRUE(preview_drawn(123));

  put_file("qov-0115.TXT",
           "     30,    130,    550,    550,    700,    700,      7,    100,      6,    160,"
           "      4,      2,  2036.00,  1256.00\n");
  WDialogLoad(123);
  g115(1);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].second.find("第2个数据有误"), std::string::npos);
  EXPECT_EQ(field(1086).text, "30");
}

}  // namespace
