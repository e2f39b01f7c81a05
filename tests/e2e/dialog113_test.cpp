// Dialog 113 (code 808) with its routine DLG808: the checks of accept mode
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

TEST(Dialog113, AcceptChecks) {
  const Case cases[] = {
      {"defaults with a moment", [](Session&) {}, {}, true},
      {"b and h 40", [](Session& s) { s.set(1120, 40).set(1121, 40); },
       {error("矩形输入的 b 不能小于允许值 50 mm！"), error("矩形输入的 h 不能小于允许值 50 mm！")},
       false},
      {"b and h 40, cover 0: the count set back to 1",
       [](Session& s) { s.set(1120, 40).set(1121, 40).set(1042, 0); },
       {error("矩形输入的 b 不能小于允许值 50 mm！"), error("矩形输入的 h 不能小于允许值 50 mm！"),
        error("保护层厚不能是 0 ！")},
       false},
      {"mortar 19 mm", [](Session& s) { s.set(1090, 19); }, {error("砂浆厚不能< 20mm ！")}, false},
      {"mortar 20 mm", [](Session& s) { s.set(1090, 20); }, {}, true},
      {"no bars of the second kind", [](Session& s) { s.set(1119, 0); }, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.open(808).set(1029, "L").set(1007, 80.0);
    c.edit(s);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(boxes(r), c.boxes) << r.trace;
    EXPECT_EQ(calculated(r), c.runs) << r.trace;
    EXPECT_TRUE(s.has_file("qovdg808.TXT"));  // written whatever the count
  }
}

TEST(Dialog113, FillMode) {
  // A missing file: the defaults.
  {
    Session s;
    Outcome r = s.open(808).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1120), "250");
    EXPECT_EQ(r.text(1121), "550");
    EXPECT_EQ(r.text(1057), "40");
    EXPECT_EQ(r.text(1042), "20");
    EXPECT_EQ(r.text(1090), "25");
    EXPECT_EQ(r.text(1089), "2");
    EXPECT_EQ(r.text(1119), "2");
    EXPECT_EQ(r.text(1059), "11");
    EXPECT_EQ(r.text(1086), "16");
    EXPECT_EQ(r.text(1007), "0.00");
    EXPECT_EQ(r.field(1035)->selected, 3);  // M40
    EXPECT_EQ(r.field(1036)->selected, 2);  // 200000
    EXPECT_EQ(r.field(1037)->selected, 2);  // 200000
    EXPECT_EQ(r.field(1061)->selected, 5);  // 20 mm
    EXPECT_EQ(r.field(1062)->selected, 4);  // 18 mm
    EXPECT_EQ(r.field(1054)->selected, 1);  // 6 mm
    EXPECT_EQ(r.field(1060)->checked, 0);
  }
  // What an accept wrote comes back, the moment with both decimals.
  {
    Session s;
    s.open(808).set(1029, "L").set(1007, 123.45).choose(1036, 4).choose(1054, 2).check(1060, true);
    s.calculate();
    ASSERT_EQ(s.run().status, 0);
    EXPECT_EQ(s.file("qovdg808.TXT"),
              "   250,   550,    40,    20,    25,    40,    20,    18,     7,     2,     2,    11,"
              "    16,     1,  210000.,  200000.,   123.45\n"
              " 这是QOV0807屏幕交互输入形成的输入数据文件\n"
              " IB,IH,IA,IC,IT,ICS,IH1,IH2,IDG,IB1,IB2,IBD,IBF,KZY,ES,EM,XM2\n");
    Outcome r = s.open(808).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1007), "123.45");
    EXPECT_EQ(r.field(1036)->selected, 4);  // 210000
    EXPECT_EQ(r.field(1054)->selected, 2);  // 6.5 mm
    EXPECT_EQ(r.field(1060)->checked, 1);
  }
  // A modulus outside the list selects 200000, a diameter outside it 12 mm,
  // and a flag other than 0 or 1 leaves the check box as it was.
  {
    Session s;
    s.put_file("qovdg808.TXT",
               "   250,   550,    40,    20,    25,    40,    21,    18,     6,     2,     2,    11,"
               "    16,     5,  199000.,  200000.,    80.00\n"
               " 这是QOV屏幕交互输入形成的输入数据文件\n");
    Outcome r = s.open(808).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.field(1036)->selected, 2);
    EXPECT_EQ(r.field(1061)->selected, 1);
    EXPECT_EQ(r.field(1060)->checked, 0);
  }
  // A malformed file: told, and the defaults.
  {
    Session s;
    s.put_file("qovdg808.TXT", "   300,   500,  abc\n"
                               " 这是QOV屏幕交互输入形成的输入数据文件\n");
    Outcome r = s.open(808).run();
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_NE(r.boxes[0].message.find("第3个数据有误，不能读入，改用默认值！"), std::string::npos);
    EXPECT_EQ(r.text(1120), "250");
  }
}
