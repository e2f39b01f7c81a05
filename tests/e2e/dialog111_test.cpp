// Dialog 111 (code 605) with its routine DLGF605: the checks of accept mode
// with their messages and counting, the input-data file written whatever
// the count, and fill mode from a missing, a written and a malformed file.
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
  std::function<void(Session&)> edit;
  std::vector<Box> boxes;
  bool runs;
};

TEST(Dialog111, AcceptChecks) {
  const Case cases[] = {
      {"defaults", [](Session&) {}, {}, true},
      {"As 0", [](Session& s) { s.set(1007, "0.0"); }, {error("纵向受拉钢筋截面积As不能是0 ！")}, false},
      // Two counted boxes, then a check that sets the count to 1: still refused.
      {"b and h 40, A's without a'",
       [](Session& s) { s.set(1121, 40).set(1122, 40).set(1015, "226"); },
       {error("输入的 b 不能小于允许值 50 mm！"), error("输入的 h 不能小于允许值 50 mm！"),
        error("A's＞0，a'不能等于0！")},
       false},
      {"a' without A's", [](Session& s) { s.set(1057, 35); }, {error("A's=0.0，a'应填 0 ！")}, false},
      {"A's with a'", [](Session& s) { s.set(1015, "226").set(1057, 35); }, {}, true},
      {"b'f = b", [](Session& s) { s.set(1059, 200).set(1123, 80); }, {error("b'f应大于b或为0！")},
       false},
      {"b'f without h'f", [](Session& s) { s.set(1059, 500); },
       {error("b'f与h'f应同为0或同＞0！")}, false},
      {"T beam", [](Session& s) { s.set(1059, 500).set(1123, 80); }, {}, true},
      {"C13", [](Session& s) { s.choose(1035, 1); }, {error("混凝土强度等级应不小于C15！")}, false},
      // Advice only: HRB400 on C23 is calculated.
      {"HRB400 on C23", [](Session& s) { s.choose(1036, 4); },
       {error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, true},
      {"no mesh at all", [](Session& s) { s.set(1089, 0).set(1090, 0).set(1119, 0).set(1120, 0); },
       {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.open(605).set(1029, "D");
    c.edit(s);
    s.press(1113);
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(boxes(r), c.boxes) << r.trace;
    EXPECT_EQ(calculated(r), c.runs) << r.trace;
    EXPECT_TRUE(s.has_file("qovPSCMf.TXT"));
  }
}

TEST(Dialog111, FillMode) {
  // A missing file: defaults that calculate (As and both moments given,
  // a rectangular beam without compression bars).
  {
    Session s;
    Outcome r = s.open(605).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.text(1121), "200");
    EXPECT_EQ(r.text(1122), "300");
    EXPECT_EQ(r.text(1059), "0");
    EXPECT_EQ(r.text(1123), "0");
    EXPECT_EQ(r.text(1042), "40");
    EXPECT_EQ(r.text(1057), "0");
    EXPECT_EQ(r.text(1086), "4000");
    EXPECT_EQ(r.text(1007), "603.0");
    EXPECT_EQ(r.text(1019), "20.00");
    EXPECT_EQ(r.text(1021), "40.00");
    EXPECT_EQ(r.field(1035)->selected, 11);  // C23
    EXPECT_EQ(r.field(1036)->selected, 2);   // 300
    EXPECT_EQ(r.field(1037)->selected, 2);   // 1050
    EXPECT_EQ(r.field(1039)->selected, 2);   // 120000
    EXPECT_EQ(r.field(1054)->selected, 1);   // 3.0
  }
  // A written file, read back.
  {
    Session s;
    s.open(605).set(1121, 250).set(1059, 600).set(1123, 100).set(1015, "402").set(1057, 35);
    s.choose(1054, 4).choose(1039, 3).choose(1037, 5).set(1089, 12).set(1090, 3).set(1119, 60);
    s.set(1120, 30).set(1019, "12.5").press(1113);
    ASSERT_EQ(s.run().status, 0);
    EXPECT_EQ(s.file("qovPSCMf.TXT"),
              "   250,   300,   600,   100,    40,    35,    30,    23,   300,     5,  4000,  4.0,"
              "    12,    60,     3,   603.00,   402.00,    12.50,    40.00,  130000.\n"
              " 这是QOV-FBW屏幕交互输入形成的输入数据文件\n"
              " IB,IH,IBF,IHF,IA,IAB,IT,ICS,IS0,ISS,LH0,DG,JS,KS,MH,AS,ASB,XM0,XMK,ERW\n");
    Outcome r = s.open(605).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1121), "250");
    EXPECT_EQ(r.text(1059), "600");
    EXPECT_EQ(r.text(1015), "402.0");
    EXPECT_EQ(r.text(1019), "12.50");
    EXPECT_EQ(r.text(1119), "60");
    EXPECT_EQ(r.field(1054)->selected, 4);  // 4.0
    EXPECT_EQ(r.field(1039)->selected, 3);  // 130000
    EXPECT_EQ(r.field(1037)->selected, 5);  // 1670
  }
  // A malformed file: a box and the defaults.
  {
    Session s;
    s.put_file("qovPSCMf.TXT", "   250,   abc\n");
    Outcome r = s.open(605).run();
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.text(1121), "200");
  }
}

}  // namespace
