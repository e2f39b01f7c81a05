// Dialog 114 (code 809) with its routine DLG809: the checks of accept mode
// with their messages and counting, the input-data file written whatever the
// count, and fill mode from a missing, a written and a malformed file.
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

}  // namespace

TEST(Dialog114, AcceptChecks) {
  const Case cases[] = {
      {"defaults with As and the moments", [](Session&) {}, {}, true},
      {"b and h 40", [](Session& s) { s.set(1090, 40).set(1120, 40); },
       {error("矩形输入的 b 不能小于允许值 50 mm！"), error("矩形输入的 h 不能小于允许值 50 mm！")},
       false},
      {"mortar 19 mm", [](Session& s) { s.set(1057, 19); }, {error("砂浆厚不能< 20mm ！")}, false},
      {"mortar 20 mm", [](Session& s) { s.set(1057, 20); }, {}, true},
      {"A's without a'", [](Session& s) { s.set(1015, 402.0); },
       {error("A's＞0，a'不能等于0！")}, false},
      {"a' without A's", [](Session& s) { s.set(1119, 40); }, {error("A's=0.0，a'应填 0 ！")},
       false},
      {"A's with a'", [](Session& s) { s.set(1015, 402.0).set(1119, 40); }, {}, true},
      // As is shown with one decimal (F8.1) and calculated with as shown:
      // 0.04 is 0.0.
      {"As 0.04", [](Session& s) { s.set(1017, 0.04); },
       {error("纵向受力钢筋截面积As不能是0 ！")}, false},
      {"C14", [](Session& s) { s.choose(1035, 2); }, {error("混凝土强度等级应不小于C15！")},
       false},
      {"C20 with HRB400: advice only", [](Session& s) { s.choose(1035, 8).choose(1036, 4); },
       {error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.open(809).set(1029, "L").set(1017, 1140.0).set(1007, 60.0).set(1019, 120.0);
    c.edit(s);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(boxes(r), c.boxes) << r.trace;
    EXPECT_EQ(calculated(r), c.runs) << r.trace;
    EXPECT_TRUE(s.has_file("qovdg809.TXT"));  // written whatever the count
  }
}

TEST(Dialog114, FillMode) {
  // A missing file: the defaults; a' is 0 to agree with the A's of 0.0.
  {
    Session s;
    Outcome r = s.open(809).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1090), "250");
    EXPECT_EQ(r.text(1120), "600");
    EXPECT_EQ(r.text(1042), "40");
    EXPECT_EQ(r.text(1119), "0");
    EXPECT_EQ(r.text(1057), "25");
    EXPECT_EQ(r.text(1059), "4000");
    EXPECT_EQ(r.text(1086), "11");
    EXPECT_EQ(r.text(1089), "16");
    EXPECT_EQ(r.text(1015), "0.0");
    EXPECT_EQ(r.field(1035)->selected, 6);  // C18
    EXPECT_EQ(r.field(1036)->selected, 2);  // 300
    EXPECT_EQ(r.field(1037)->selected, 4);  // 400
    EXPECT_EQ(r.field(1039)->selected, 3);  // M40
    EXPECT_EQ(r.field(1054)->selected, 1);  // 6 mm
  }
  // What an accept wrote comes back.
  {
    Session s;
    s.open(809).set(1029, "L").set(1017, 1140.5).set(1015, 402.0).set(1119, 35);
    s.set(1007, 60.25).set(1019, 120.5).choose(1054, 2).calculate();
    ASSERT_EQ(s.run().status, 0);
    EXPECT_EQ(s.file("qovdg809.TXT"),
              "   250,   600,    40,    35,    25,    18,   300,   400,    40,     7,  4000,    11,"
              "    16,  1140.50,   402.00,    60.25,   120.50\n"
              " 这是QOV0809屏幕交互输入形成的输入数据文件\n"
              " IB,IH,IA,IAB,IT,ICS,ISS,JSS,MC,IDG,LH0,IBD,IBF,AS,ASB,XM1,XM2\n");
    Outcome r = s.open(809).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1017), "1140.5");
    EXPECT_EQ(r.text(1119), "35");
    EXPECT_EQ(r.text(1007), "60.25");
    EXPECT_EQ(r.text(1019), "120.50");
    EXPECT_EQ(r.field(1054)->selected, 2);  // 6.5 mm
  }
  // A malformed file: told, and the defaults.
  {
    Session s;
    s.put_file("qovdg809.TXT", "   300,   500,  abc\n");
    Outcome r = s.open(809).run();
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_NE(r.boxes[0].message.find("第3个数据有误，不能读入，改用默认值！"), std::string::npos);
    EXPECT_EQ(r.text(1090), "250");
  }
}
