// Dialog 137 (GPDLGZCS, codes 108, 109, 201, 202, 203) called directly on the
// loaded dialog: the accept checks with their messages and counting, the
// input-data file written whatever the count, and fill mode from a missing, a
// written and a malformed file.
#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "methods/enlargement/gpdlgzcs.h"
#include "platform/text.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace {

using namespace qov::enlargement;
using Box = qov::e2e::DialogTest::Box;

qov::tk::Field& field(int id) { return *qov::tk::model().current()->field(id); }
void put(int id, const std::string& text) { field(id).text = text; }
void choose(int id, int item) { field(id).selected = item; }
Box error(const char* text) { return {"错误！", text}; }
const Box kAdvice = error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");

class AxialColumnDialog : public qov::e2e::DialogTest {
 protected:
  void zcs(int mode, int code) {
    GPDLGZCS(mode, 11, PATH, axial_column_type(code), NAME, column, NERR);
  }
  std::vector<Box> since(std::size_t from) const {
    const auto all = boxes();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }

  AxialColumnInput column;
  int NERR = -1;
  std::string NAME = std::string(20, ' ');
  std::string PATH = qov::gb_pad("D:\\qovPROJ\\", 100);
};

// A missing file fills the lists of the type's group and defaults that pass
// every check of the type; no preview is drawn until a field changes.
TEST_F(AxialColumnDialog, DefaultsPass) {
  for (int code : {108, 109, 201, 202, 203}) {
    SCOPED_TRACE(code);
    TearDown();
    SetUp();
    put_file(axial_column_type(code).data_file, "");  // an empty file: the defaults
    WDialogLoad(137);
    zcs(1, code);
    EXPECT_EQ(field(1042).text, "3000");
    EXPECT_EQ(field(1059).text, "300");
    EXPECT_EQ(field(1086).text, "400");
    EXPECT_EQ(field(1089).text, code >= 202 ? "50" : "500");
    EXPECT_EQ(field(1040).selected, 2);  // 300
    EXPECT_EQ(field(1036).selected, 2);  // C25
    EXPECT_EQ(field(1035).selected, code < 200 ? 6 : 12);  // C18, C20
    EXPECT_EQ(field(1035).items.size(), code < 200 ? 24u : 28u);
    EXPECT_EQ(field(1051).items.size(), code < 200 ? 5u : 2u);
    EXPECT_FALSE(preview_drawn(137));
    const std::size_t from = boxes().size();
    zcs(0, code);
    EXPECT_EQ(NERR, 0);
    EXPECT_EQ(since(from), std::vector<Box>{});
    EXPECT_TRUE(preview_drawn(137));
  }
}

TEST_F(AxialColumnDialog, AcceptChecks) {
  struct Case {
    const char* what;
    int code;
    std::function<void()> edit;
    std::vector<Box> boxes;
    int nerr;
  };
  const Case cases[] = {
      {"valid 108", 108, [] {}, {}, 0},
      {"b1 49", 108, [] { put(1059, "49"); }, {error("矩形截面宽不能≤50mm ！")}, 1},
      {"b1 50 passes", 109, [] { put(1059, "50"); }, {}, 0},
      {"h1 49", 201, [] { put(1086, "49"); }, {error("截面高不能≤50mm ！")}, 1},
      {"l0 49", 203, [] { put(1042, "49"); }, {error("柱高不能是≤50mm ！")}, 1},
      {"b < b1 and h < h1", 108, [] { put(1089, "299"); put(1119, "399"); },
       {error("增大加固后的柱宽b不得小于原柱宽b1！"),
        error("增大加固后的柱截面高h不得小于原截面高h1！")}, 1},
      // No jacket (b = b1, h = h1) adds nothing, with A's = 0 too; it holds
      // no added bars either: the default 804 mm2 stands in no concrete
      // (300 x 400 - 300 x 400 = 0).
      {"b = b1 and h = h1: no jacket", 109, [] { put(1089, "300"); put(1119, "400"); put(1015, "0"); },
       {error("增大加固后的柱截面b×h应大于原柱截面b1×h1！")}, 1},
      {"added bars in no jacket", 109, [] { put(1089, "300"); put(1119, "400"); },
       {error("补配纵筋截面积A’s应小于新增混凝土截面积！"), error("增大加固后的柱截面b×h应大于原柱截面b1×h1！")}, 2},
      {"a jacket on one side only", 109, [] { put(1089, "300"); put(1119, "401"); put(1015, "0"); }, {}, 0},
      // The jacket of 400 x 400 round 300 x 400: 160000 - 120000 = 40000 mm2.
      {"added bars of the whole jacket", 109, [] { put(1089, "400"); put(1119, "400"); put(1015, "40000"); },
       {error("补配纵筋截面积A’s应小于新增混凝土截面积！")}, 1},
      {"added bars below the jacket pass", 109, [] { put(1089, "400"); put(1119, "400"); put(1015, "39999.9"); },
       {}, 0},
      // The existing section 300 x 400 = 120000 mm2; a circle of 400,
      // 0.25 x 3.1416 x 400^2 = 125664.0 mm2 (as the capacity's lines print
      // and take it).
      {"A's0 of the whole section", 108, [] { put(1007, "120000.0"); },
       {error("既有纵筋截面积A’s0应小于原柱截面积！")}, 1},
      {"A's0 below the section passes", 201, [] { put(1007, "119999.9"); }, {}, 0},
      {"A's0 beyond the circle", 109, [] { put(1059, "0"); put(1089, "0"); put(1007, "125664.0"); },
       {error("既有纵筋截面积A’s0应小于原柱截面积！")}, 1},
      {"A's0 within the circle passes", 201, [] { put(1059, "0"); put(1007, "125663.9"); }, {}, 0},
      // A band of t = 1 round 300 x 400: 2 x 1 x (300 + 400 - 2) = 1396 mm2.
      {"band no larger than the bars", 203, [] { put(1089, "1"); put(1007, "1396.0"); },
       {error("置换混凝土厚度t过小，置换混凝土面积Azh应大于既有纵筋截面积A’s0！")}, 1},
      {"band larger than the bars passes", 202, [] { put(1089, "1"); put(1007, "1395.9"); }, {}, 0},
      {"circle with a width", 108, [] { put(1059, "0"); }, {error("圆截面b不能大于0 ！")}, 1},
      {"circle", 109, [] { put(1059, "0"); put(1089, "0"); }, {}, 0},
      {"sizes not checked in 201", 201, [] { put(1089, "0"); put(1119, "0"); }, {}, 0},
      {"A's0 0", 202, [] { put(1007, "0.0"); }, {error("纵向受压钢筋截面积A’s不能是0 ！")}, 1},
      {"t of half the width", 202, [] { put(1089, "150"); },
       {error("混凝土置换厚度不能超出原截面范围！")}, 1},
      {"t one less", 203, [] { put(1089, "149"); }, {}, 0},
      {"t of half the diameter", 203, [] { put(1059, "0"); put(1086, "401"); put(1089, "200"); },
       {error("混凝土置换厚度不能超出原截面范围！")}, 1},
      {"t below half the diameter", 202, [] { put(1059, "0"); put(1089, "199"); }, {}, 0},
      {"t 0", 202, [] { put(1089, "0"); }, {error("置换混凝土厚度t不能是0 ！")}, 1},
      {"new concrete below the existing", 108, [] { choose(1035, 14); choose(1036, 1); },
       {error("新增混凝土强度等级应不小于原混凝土强度等级！")}, 1},
      {"equal grades pass in 109", 109, [] { choose(1035, 13); choose(1036, 2); }, {}, 0},
      {"equal grades in 201", 201, [] { choose(1035, 12); choose(1036, 1); },
       {error("置换用混凝土强度等级应大于原混凝土强度等级！")}, 1},
      {"equal grades in 203", 203, [] { choose(1035, 17); choose(1036, 2); },
       {error("置换用混凝土强度等级应大于原混凝土强度等级！")}, 1},
      {"equal grades pass in 202", 202, [] { choose(1035, 17); choose(1036, 2); }, {}, 0},
      {"HRB400 on C18 and C20", 108, [] { choose(1040, 4); choose(1051, 4); choose(1036, 1); },
       {kAdvice, kAdvice}, 0},
      {"HRB400 on C20 in 201: no advice", 201, [] { choose(1040, 4); }, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    put_file(axial_column_type(c.code).data_file, "");  // an empty file: the defaults
    WDialogLoad(137);
    zcs(1, c.code);
    const std::size_t from = boxes().size();
    c.edit();
    zcs(0, c.code);
    qov::e2e::guard_after_accept(c.code, NERR);  // the shell's guard after the routine
    EXPECT_EQ(since(from), c.boxes);
    EXPECT_EQ(NERR, c.nerr);
    EXPECT_NE(file(axial_column_type(c.code).data_file)
                  .find(" 这是VAVADID屏幕交互输入形成的输入数据文件\n"
                        " IB0,IH0,IB,IH,IC0,IS0,ICS,ISS,LH0,AS0,ZL\n"),
              std::string::npos);
  }
}

// The record holds what was accepted and comes back into the fields; 203
// stores N as 0 whatever its hidden field shows; a malformed file is reported
// and gives the defaults.
TEST_F(AxialColumnDialog, FileComesBackAndAMalformedOneGivesTheDefaults) {
  WDialogLoad(137);
  zcs(1, 202);
  put(1089, "60"), put(1015, "2500.5"), put(1007, "1520.4");
  choose(1051, 2), choose(1035, 10);  // propped, C18
  zcs(0, 202);
  ASSERT_EQ(NERR, 0);
  EXPECT_EQ(file("qovzhCfc.TXT"),
            "    300,    400,     60,    600,     18,    300,     25,      1,   3000,   1520.4,"
            "    2500.50\n"
            " 这是VAVADID屏幕交互输入形成的输入数据文件\n"
            " IB0,IH0,IB,IH,IC0,IS0,ICS,ISS,LH0,AS0,ZL\n");
  column = {};
  WDialogLoad(137);
  zcs(1, 202);
  EXPECT_EQ(field(1089).text, "60");
  EXPECT_EQ(field(1051).selected, 2);
  EXPECT_EQ(field(1035).selected, 10);
  EXPECT_EQ(field(1007).text, "1520.4");
  EXPECT_EQ(column.ZL, 2500.5f);
  EXPECT_TRUE(preview_drawn(137));

  WDialogLoad(137);
  zcs(1, 203);
  put(1015, "99.00");
  zcs(0, 203);
  EXPECT_EQ(column.ZL, 0.0f);
  EXPECT_NE(file("qovzhCCI.TXT").find("       0.00\n"), std::string::npos);

  put_file("qovzdCIN.TXT", "    300,    400, x\n");
  const std::size_t from = boxes().size();
  WDialogLoad(137);
  zcs(1, 108);
  ASSERT_EQ(since(from).size(), 1u);
  EXPECT_NE(since(from)[0].second.find("第3个数据有误"), std::string::npos);
  EXPECT_EQ(field(1089).text, "500");
}

}  // namespace
