// Dialog 137 for the HPFL axial columns (codes 803 and 804) with the routine
// DLG804: the checks of accept mode with their messages and counting, the
// input-data file written whatever the count, and fill mode from a missing,
// a written and a malformed file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

using Box = std::pair<std::string, std::string>;  // title, message

std::vector<Box> boxes(const Outcome& r) {
  std::vector<Box> m;
  for (const auto& b : r.boxes) m.emplace_back(b.title, b.message);
  return m;
}

bool calculated(const Outcome& r) {
  return !r.statuses().empty() && r.statuses().back() != "输入数据有误，或超出软件能力！";
}

Box error(const char* m) { return {"错误！", m}; }

struct Case {
  const char* what;
  int code;
  std::function<void(Session&)> edit;
  std::vector<Box> boxes;
  bool runs;
};

}  // namespace

TEST(Dialog137Hpfl, AcceptChecks) {
  const Case cases[] = {
      {"803 defaults with A's", 803, [](Session&) {}, {}, true},
      {"804 defaults with A's", 804, [](Session&) {}, {}, true},
      {"803 circle", 803, [](Session& s) { s.set(1059, 0); }, {}, true},
      {"804 circle", 804, [](Session& s) { s.set(1059, 0); }, {error("s804原截面不能是圆形 ！")},
       false},
      {"b 40", 803, [](Session& s) { s.set(1059, 40); },
       {error("矩形输入的 b1 不能小于允许值 50 mm！")}, false},
      {"h 49", 803, [](Session& s) { s.set(1086, 49); }, {error("h1 不能≤50mm ！")}, false},
      {"h 50", 803, [](Session& s) { s.set(1086, 50); }, {}, true},
      {"l0 0", 804, [](Session& s) { s.set(1042, 0); }, {error("柱高不能是 0 ！")}, false},
      // A's0 is shown with one decimal (F9.1): 0.04 is calculated with as 0.0.
      {"A's 0.04", 803, [](Session& s) { s.set(1007, 0.04); },
       {error("纵向受压钢筋截面积A’s不能是0 ！")}, false},
      {"C14", 803, [](Session& s) { s.choose(1035, 2); }, {error("混凝土强度等级应不小于C15！")},
       false},
      {"C20 with HRB400: advice only", 804, [](Session& s) { s.choose(1035, 8).choose(1040, 4); },
       {error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.open(c.code).set(1029, "Z").set(1007, 1256.0);
    c.edit(s);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(boxes(r), c.boxes) << r.trace;
    EXPECT_EQ(calculated(r), c.runs) << r.trace;
    EXPECT_TRUE(s.has_file(c.code == 803 ? "qovdg803.TXT" : "qovdg804.TXT"));
  }
}

TEST(Dialog137Hpfl, FillMode) {
  // A missing file: the defaults, a mortar layer of 25 and a cover of 30.
  for (int code : {803, 804}) {
    SCOPED_TRACE(code);
    Session s;
    Outcome r = s.open(code).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1042), "3000");
    EXPECT_EQ(r.text(1059), "300");
    EXPECT_EQ(r.text(1086), "400");
    EXPECT_EQ(r.text(1089), "25");
    EXPECT_EQ(r.text(1119), "30");
    EXPECT_EQ(r.text(1090), "50");
    EXPECT_EQ(r.text(1120), "20");
    EXPECT_EQ(r.field(1035)->selected, 6);  // C18
    EXPECT_EQ(r.field(1036)->selected, 2);  // M35
    EXPECT_EQ(r.field(1040)->selected, 2);  // 300
    EXPECT_EQ(r.field(1054)->selected, 1);  // 6 mm
  }
  // What an accept wrote comes back; each type keeps its own file.
  {
    Session s;
    s.open(804).set(1029, "Z").set(1007, 1256.5).set(1017, 600.0).set(1015, 321.25);
    s.set(1119, 35).choose(1054, 2).choose(1036, 5).calculate();
    ASSERT_EQ(s.run().status, 0);
    EXPECT_EQ(s.file("qovdg804.TXT"),
              "   300,   400,    25,    35,    18,   300,    50,   300,   300,     7,    20,    50,"
              "  3000,  1256.50,   600.00,   321.25\n"
              " 这是VAVADID屏幕交互输入形成的输入数据文件\n"
              " IB,IH,IT,IC,IC0,IS0,ICS,ISS,JSS,IDG,IRS,ISH,LH0,AS0,ASE,ZL\n");
    EXPECT_FALSE(s.has_file("qovdg803.TXT"));
    Outcome r = s.open(804).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1007), "1256.5");
    EXPECT_EQ(r.text(1015), "321.25");
    EXPECT_EQ(r.text(1119), "35");
    EXPECT_EQ(r.field(1036)->selected, 5);  // M50
    EXPECT_EQ(r.field(1054)->selected, 2);  // 6.5 mm
  }
  // A malformed file: told, and the defaults.
  {
    Session s;
    s.put_file("qovdg803.TXT", "   300,   500,  abc\n");
    Outcome r = s.open(803).run();
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_NE(r.boxes[0].message.find("第3个数据有误，不能读入，改用默认值！"), std::string::npos);
    EXPECT_EQ(r.text(1086), "400");
  }
}
