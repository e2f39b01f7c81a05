// Dialog 135 (GPDLG116, codes 116 and 117) called directly on the loaded
// dialog: the accept checks with their messages and counting, the input-data
// file written whatever the count, and fill mode from a missing, a written
// and a malformed file.
#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/enlargement/gpdlg116.h"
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
const Box kAdvice = error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");

class OneSidedColumnDialog : public qov::e2e::DialogTest {
 protected:
  void g116(int mode, int code) {
    GPDLG116(mode, 11, PATH, one_sided_column_type(code), NAME, column, NERR);
  }
  std::vector<Box> since(std::size_t from) const {
    const auto all = boxes();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }

  OneSidedColumnInput column;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad("D:\\qovPROJ\\", 100);
};

// A missing file: b 400, h 600, h1 650, lc 3000, C18, bars 400/400, class C,
// no seismic design, (117) new C25, and distances, bars and a load that pass;
// C18 with HRB400 shows the advice only.
TEST_F(OneSidedColumnDialog, DefaultsPass) {
  for (int code : {116, 117}) {
    SCOPED_TRACE(code);
    TearDown();
    SetUp();
    put_file(one_sided_column_type(code).data_file, "");  // an empty file: the defaults
    WDialogLoad(135);
    g116(1, code);
    EXPECT_EQ(field(1089).text, "400");
    EXPECT_EQ(field(1119).text, "600");
    EXPECT_EQ(field(1057).text, "650");
    EXPECT_EQ(field(1086).text, "3000");
    EXPECT_EQ(field(1035).selected, 6);
    EXPECT_EQ(field(1036).selected, 2);
    EXPECT_EQ(field(1040).selected, 3);
    EXPECT_EQ(field(1039).selected, code == 117 ? 2 : 0);
    EXPECT_FALSE(preview_drawn(135));
    g116(0, code);
    EXPECT_EQ(NERR, 0);
    EXPECT_EQ(boxes(), std::vector<Box>{kAdvice});
    EXPECT_EQ(column.ICS, code == 117 ? 25 : 18);
    EXPECT_TRUE(preview_drawn(135));
  }
}

TEST_F(OneSidedColumnDialog, AcceptChecks) {
  struct Case {
    const char* what;
    int code;
    std::function<void()> edit;
    std::vector<Box> boxes;
    int nerr;
  };
  const Case cases[] = {
      {"valid", 116, [] {}, {}, 0},
      {"lc 0", 116, [] { put(1086, "0"); }, {error("柱计算高度Lc不能是 0 ！")}, 1},
      {"As0 0", 117, [] { put(1007, "0.0"); }, {error("原有纵向钢筋截面积As0不能是0 ！")}, 1},
      {"N 0", 116, [] { put(1017, "0.0"); }, {error("柱轴力N不能是0,也不能用于受拉计算！")}, 1},
      {"M2 0", 116, [] { put(1019, "0.0"); put(1021, "0.0"); },
       {error("柱端弯矩M2不能是0或小于0 ！")}, 1},
      {"Mn = -Mm passes", 117, [] { put(1021, "-300.0"); }, {}, 0},
      {"|Mn| > Mm", 117, [] { put(1021, "-300.1"); }, {error("M2不是截面最大弯矩！")}, 1},
      {"b and h 40", 116, [] { put(1089, "40"); put(1119, "40"); put(1057, "140"); put(1059, "120"); },
       {error("输入的 b 不能小于允许值 50 mm！"), error("输入的 h 不能小于允许值 50 mm！")}, 2},
      {"h1 < h", 116, [] { put(1057, "599"); },
       {error("增大加固后的柱截面高h1不得小于原截面高h！")}, 1},
      // No layer adds nothing; a millimetre is a layer.
      {"h1 = h: no layer", 117, [] { put(1057, "600"); }, {error("加固后截面高h1应大于原截面高h ！")}, 1},
      {"h1 = h + 1 passes", 117, [] { put(1057, "601"); }, {}, 0},
      {"d = h1 - h", 116, [] { put(1059, "50"); }, {error("d不能小于或等于h1-h ！")}, 1},
      {"d' = h1 - h", 117, [] { put(1059, "50"); }, {error("d'不能小于或等于h1-h ！")}, 1},
      {"d one more passes", 117, [] { put(1059, "51"); }, {}, 0},
      // a = h1/2 = 325 (and d 400, 350 from the existing face): the existing
      // column alone has h - 2a = 600 - 650 < 0 and h - 2 x 350 < 0 too,
      // each box of the type's description of its fields.
      {"a of half h1", 116, [] { put(1042, "325"); put(1059, "400"); },
       {error("a或a'过大，截面有效高度h0不能小于等于0 ！"), error("d过大，原柱截面h0-a'=h-2[d-(h1-h)]不能小于等于0 ！"),
        error("a应小于加固后截面高h1的一半！")}, 3},
      {"new concrete below the existing", 117, [] { choose(1039, 2); },
       {error("新增混凝土强度等级应不小于原混凝土强度等级！")}, 1},
      {"no new concrete in 116", 116, [] { choose(1035, 14); }, {}, 0},
      {"class A static", 116, [] { choose(1040, 1); }, {error("A或B类建筑只能用于抗震设计！")}, 1},
      {"class B seismic C65", 117, [] { choose(1040, 2); tick(1060); choose(1035, 21); choose(1039, 11); },
       {error("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, 1},
      {"HRB400 on C24", 116, [] { choose(1035, 12); choose(1036, 2); }, {kAdvice}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    put_file(one_sided_column_type(c.code).data_file, "");  // an empty file: the defaults
    WDialogLoad(135);
    g116(1, c.code);
    // Valid input: C30 existing and new, HRB335 existing bars.
    choose(1035, 14), choose(1036, 1);
    if (c.code == 117) choose(1039, 3);
    const std::size_t from = boxes().size();
    c.edit();
    g116(0, c.code);
    qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
    EXPECT_EQ(since(from), c.boxes);
    EXPECT_EQ(NERR, c.nerr);
    EXPECT_NE(file(one_sided_column_type(c.code).data_file)
                  .find(" IA0,IA,IB,IH,IH1,IC0,ICS,IS0,ISS,KdZ,LABC,LC,AS0,ZL,XM2,XM1\n"
                        " 这是QOVC116,117屏幕交互输入形成的输入数据文件\n"),
              std::string::npos);
  }
}

TEST_F(OneSidedColumnDialog, FileComesBackAndAMalformedOneGivesTheDefaults) {
  WDialogLoad(135);
  g116(1, 117);
  put(1017, "2500.5"), put(1021, "-120.0"), put(1059, "70");
  choose(1037, 3), tick(1060);
  g116(0, 117);
  ASSERT_EQ(NERR, 0);
  EXPECT_EQ(file("qov-0117.TXT"),
            "    40,    70,   400,   600,   650,    18,    25,   400,   500,     1,     3,  3000,"
            "  1256.00,  2500.50,   300.00,  -120.00\n"
            " IA0,IA,IB,IH,IH1,IC0,ICS,IS0,ISS,KdZ,LABC,LC,AS0,ZL,XM2,XM1\n"
            " 这是QOVC116,117屏幕交互输入形成的输入数据文件\n");
  column = {};
  WDialogLoad(135);
  g116(1, 117);
  EXPECT_EQ(field(1059).text, "70");
  EXPECT_EQ(field(1037).selected, 3);
  EXPECT_EQ(field(1060).checked, 1);
  EXPECT_EQ(column.ZL, 2500.5f);
  EXPECT_TRUE(preview_drawn(135));

  put_file("qov-0116.TXT", "    40,    70, x\n");
  const std::size_t from = boxes().size();
  WDialogLoad(135);
  g116(1, 116);
  ASSERT_EQ(since(from).size(), 1u);
  EXPECT_NE(since(from)[0].second.find("第3个数据有误"), std::string::npos);
  EXPECT_EQ(field(1059).text, "90");
}

}  // namespace
