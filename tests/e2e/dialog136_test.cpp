// Dialog 136 (code 1105) with its routine DLGCP115: the checks of accept
// mode with their messages, titles and counting, the input-data file written
// whatever the count, and fill mode from a missing, a written and a
// malformed file.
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
Box severe(const char* m) { return {"严重错误!", m}; }
const Box kHrb400 = error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！");

struct Case {
  const char* what;
  std::function<void(Session&)> edit;
  std::vector<Box> boxes;
  bool runs;
};

// The defaults are C18 with HRB400 bars: the advice box comes with every
// case that keeps them.
TEST(Dialog136, AcceptChecks) {
  const Case cases[] = {
      {"defaults", [](Session&) {}, {kHrb400}, true},
      {"C30", [](Session& s) { s.choose(1035, 14); }, {}, true},
      {"cover 0", [](Session& s) { s.set(1042, 0); },
       {error("钢筋中心至混凝土近边距离不能是 0 ！"), kHrb400}, false},
      {"b and h 40", [](Session& s) { s.set(1090, 40).set(1120, 40).choose(1035, 14); },
       {error("矩形输入的 b 不能小于允许值 50 mm！"), error("矩形输入的 h 不能小于允许值 50 mm！")},
       false},
      {"b 500 over h 400", [](Session& s) { s.set(1090, 500).set(1120, 400).choose(1035, 14); },
       {severe("b 不能大于 h ！")}, false},
      {"b = h", [](Session& s) { s.set(1090, 400).set(1120, 400).choose(1035, 14); }, {}, true},
      {"circle of 290", [](Session& s) { s.set(1090, 0).set(1120, 290).choose(1035, 14); },
       {error("圆截面直径 D 不得小于 300 mm！")}, false},
      {"circle of 300 with 4 legs",
       [](Session& s) { s.set(1090, 0).set(1120, 300).set(1059, 4).set(1086, 4).set(1119, 2000); },
       {kHrb400}, true},
      {"circle with 3 and 5 legs",
       [](Session& s) { s.set(1090, 0).set(1059, 3).set(1086, 5).choose(1035, 14); },
       {severe("圆柱两方向箍筋肢数应相等 ！"), severe("圆柱箍筋肢数不能大于 4 ！")}, false},
      {"circle with 5 and 5 legs",
       [](Session& s) { s.set(1090, 0).set(1059, 5).set(1086, 5).choose(1035, 14); },
       {severe("圆柱箍筋肢数不能大于 4 ！")}, false},
      // A warning only: C13 is calculated.
      {"C13", [](Session& s) { s.choose(1035, 1).choose(1040, 2); },
       {{"警告！", "混凝土强度等级应不小于C15！"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.open(1105).set(1029, "D");
    c.edit(s);
    s.press(1113);
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(boxes(r), c.boxes) << r.trace;
    EXPECT_EQ(calculated(r), c.runs) << r.trace;
    EXPECT_TRUE(s.has_file("qov1105I.TXT"));
  }
}

TEST(Dialog136, FillMode) {
  // A missing file: the defaults, an effective length of 3000 on a fresh pool.
  {
    Session s;
    Outcome r = s.open(1105).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.text(1090), "600");
    EXPECT_EQ(r.text(1120), "600");
    EXPECT_EQ(r.text(1042), "10");
    EXPECT_EQ(r.text(1119), "3000");
    EXPECT_EQ(r.text(1059), "2");
    EXPECT_EQ(r.text(1086), "2");
    EXPECT_EQ(r.text(1089), "20");
    EXPECT_EQ(r.field(1035)->selected, 6);  // C18
    EXPECT_EQ(r.field(1040)->selected, 4);  // 400
    EXPECT_EQ(r.field(1037)->selected, 2);  // 300
    EXPECT_EQ(r.field(1053)->selected, 2);  // 1650
    EXPECT_EQ(r.field(1039)->selected, 1);  // 6 mm
    EXPECT_EQ(r.field(1051)->selected, 1);  // 100
    EXPECT_EQ(r.field(1052)->selected, 1);  // 3.0
  }
  // A circular column written and read back: b 0 and its preview.
  {
    Session s;
    s.open(1105).set(1090, 0).set(1120, 500).set(1042, 30).set(1059, 3).set(1086, 3);
    s.choose(1039, 2).choose(1051, 7).choose(1052, 5).choose(1053, 3).set(1089, 40);
    s.set(1007, "3000").choose(1035, 14).press(1113);
    ASSERT_EQ(s.run().status, 0);
    EXPECT_EQ(s.file("qov1105I.TXT"),
              "    30,     0,   500,    30,   300,   400,  1770,     7,   150,    40,     3,     3,"
              "  3000,   3000.0,      6.0\n"
              " 这是QOV115屏幕交互输入形成的输入数据文件\n"
              " IA,IB,IH,ICS,ISS,JSS,IGS,IDG,JS,ISR,NB,NH,LH0,AS,DG\n");
    Outcome r = s.open(1105).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1090), "0");
    EXPECT_EQ(r.text(1120), "500");
    EXPECT_EQ(r.text(1007), "3000.0");
    EXPECT_EQ(r.field(1039)->selected, 2);  // 6.5 mm
    EXPECT_EQ(r.field(1051)->selected, 7);  // 150
    EXPECT_EQ(r.field(1052)->selected, 5);  // 6.0
    EXPECT_EQ(r.field(1053)->selected, 3);  // 1770
  }
  // A malformed file: a box and the defaults.
  {
    Session s;
    s.put_file("qov1105I.TXT", "    30,   abc\n");
    Outcome r = s.open(1105).run();
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.text(1090), "600");
  }
}

}  // namespace
