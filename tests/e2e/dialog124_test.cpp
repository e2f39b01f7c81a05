// Dialog 124 (codes 1101 and 1102) with its routine GPDLG111: the checks of
// accept mode with their messages, titles and counting (a calculation runs
// only with no rejection), the input-data file written whatever the count,
// and fill mode from a missing, a written and a malformed file.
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

// The shell's line of a rejected input, or the calculation's own.
bool calculated(const Outcome& r) {
  return !r.statuses().empty() && r.statuses().back() != "输入数据有误，或超出软件能力！";
}

const Box kError(const char* m) { return {"错误！", m}; }

// 250 x 500, a 40, no compression bars, a rectangle, C30, HRB400, As0 1017;
// 1101: M 250; 1102: 4 soffit ropes, 2 a side at 50 mm; an important member
// (the box as the defaults tick it).
void valid(Session& s, int code) {
  s.set(1029, "D").set(1090, 250).set(1120, 500).set(1042, 40).set(1057, 0);
  s.set(1059, 0).set(1121, 0).choose(1035, 14).choose(1036, 4).set(1007, 1017.0).set(1015, 0.0);
  if (code == 1101)
    s.set(1017, 250.0);
  else
    s.choose(1040, 2).set(1086, 4).set(1089, 2).set(1119, 50);
}

struct Case {
  const char* what;
  int code;
  std::function<void(Session&)> edit;
  std::vector<Box> boxes;
  bool runs;
};

TEST(Dialog124, AcceptChecks) {
  const Case cases[] = {
      {"valid 1101", 1101, [](Session&) {}, {}, true},
      {"valid 1102", 1102, [](Session&) {}, {}, true},
      // As0 is shown with one decimal (F9.1): 0.04 is calculated with as 0.0.
      {"As0 below 0.1", 1101, [](Session& s) { s.set(1007, 0.04); },
       {kError("纵向受力钢筋截面积As不能是0 ！")}, false},
      {"M zero", 1101, [](Session& s) { s.set(1017, 0.0); },
       {{"严重错误!", "输入的弯矩设计值或纤维复合材有效截面面积Afe应大于零！"}}, false},
      {"b and h below 50", 1102, [](Session& s) { s.set(1090, 40).set(1120, 40).set(1042, 10).set(1089, 0); },
       {kError("矩形输入的 b 不能小于允许值 50 mm！"),
        kError("矩形输入的 h 不能小于允许值 50 mm！")},
       false},
      {"A's with a' 0", 1101, [](Session& s) { s.set(1015, 226.0); },
       {kError("A's＞0，a'不能等于0！")}, false},
      {"a' without A's", 1101, [](Session& s) { s.set(1057, 40); },
       {kError("A's=0.0，a'应填 0 ！")}, false},
      {"b'f not above b", 1101, [](Session& s) { s.set(1059, 250).set(1121, 80); },
       {kError("b'f应大于b或为0！")}, false},
      {"h'f without b'f", 1101, [](Session& s) { s.set(1121, 80); },
       {kError("b'f与h'f应同为0或同＞0！")}, false},
      {"h'f equal to h", 1102, [](Session& s) { s.set(1059, 600).set(1121, 500); },
       {kError("h’f不能大于h！")}, false},
      {"C13", 1101, [](Session& s) { s.choose(1035, 1).choose(1036, 2); },
       {kError("混凝土强度等级应不小于C15！")}, false},
      {"C20 with HRB400: advice only", 1102, [](Session& s) { s.choose(1035, 8); },
       {kError("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, true},
      {"side ropes up to h/4", 1102, [](Session& s) { s.set(1089, 2).set(1119, 62); }, {}, true},
      {"side ropes above h/4", 1102, [](Session& s) { s.set(1089, 1).set(1119, 126); },
       {kError("梁侧钢丝绳分布高度不能大于h/4！")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.open(c.code);
    valid(s, c.code);
    c.edit(s);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(boxes(r), c.boxes) << r.trace;
    EXPECT_EQ(calculated(r), c.runs) << r.trace;
    EXPECT_TRUE(s.has_file(c.code == 1101 ? "qovb1101.TXT" : "qovb1102.TXT"));
  }
}

TEST(Dialog124, InputDataFile) {
  // 1101 keeps a fixed rope layout; 1102 keeps 10.00 in place of M.
  {
    Session s;
    s.open(1101);
    valid(s, 1101);
    s.calculate();
    ASSERT_EQ(s.run().status, 0);
    EXPECT_EQ(s.file("qovb1101.TXT"),
              "   250,   500,     0,     0,    40,     0,    30,   400,  1650,   100,     5,"
              "     0,     1,        3.00,     1017.00,        0.00,      250.00\n"
              " 这是QOV-111屏幕交互输入形成的输入数据文件\n"
              " IB,IH,IBF,IHF,IA,IAB,ICS,IS0,ISS,JS,KDG,KCG,KZY,DG,AS,ASB,XM\n");
  }
  {
    Session s;
    s.open(1102);
    valid(s, 1102);
    s.calculate();
    ASSERT_EQ(s.run().status, 0);
    EXPECT_EQ(s.file("qovb1102.TXT"),
              "   250,   500,     0,     0,    40,     0,    30,   400,  1650,    50,     4,"
              "     2,     1,        4.50,     1017.00,        0.00,       10.00\n"
              " 这是QOV-111屏幕交互输入形成的输入数据文件\n"
              " IB,IH,IBF,IHF,IA,IAB,ICS,IS0,ISS,JS,KDG,KCG,KZY,DG,AS,ASB,XM\n");
  }
}

TEST(Dialog124, FillMode) {
  // A missing file: the defaults (a rectangle without compression bars, an
  // important member) pass the checks once As0 and M are entered.
  {
    Session s;
    s.open(1101).set(1007, 1017.0).set(1017, 250.0).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1090), "250");
    EXPECT_EQ(r.text(1120), "500");
    EXPECT_EQ(r.text(1042), "40");
    EXPECT_EQ(r.text(1057), "0");
    EXPECT_EQ(r.text(1059), "0");
    EXPECT_EQ(r.text(1121), "0");
    EXPECT_EQ(r.field(1035)->selected, 6);  // C18
    EXPECT_EQ(r.field(1036)->selected, 2);  // 300
    EXPECT_EQ(r.field(1037)->selected, 2);  // 1650
    EXPECT_EQ(r.field(1060)->checked, 1);
    EXPECT_TRUE(calculated(r)) << r.trace;
  }
  // A written file is read back into the fields of its own type.
  {
    Session s;
    s.open(1102);
    valid(s, 1102);
    s.set(1057, 35).set(1015, 226.0).set(1059, 600).set(1121, 100).choose(1037, 3);
    s.choose(1040, 6).set(1086, 6).set(1089, 1).set(1119, 100).check(1060, true).calculate();
    ASSERT_EQ(s.run().status, 0);
    Outcome r = s.open(1102).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1057), "35");
    EXPECT_EQ(r.text(1015), "226.0");
    EXPECT_EQ(r.text(1059), "600");
    EXPECT_EQ(r.text(1121), "100");
    EXPECT_EQ(r.field(1037)->selected, 3);  // 1770
    EXPECT_EQ(r.field(1040)->selected, 6);  // 7.0 mm
    EXPECT_EQ(r.text(1086), "6");
    EXPECT_EQ(r.text(1089), "1");
    EXPECT_EQ(r.text(1119), "100");
    EXPECT_EQ(r.field(1060)->checked, 1);
  }
  // A malformed file: a box, then the defaults.
  {
    Session s;
    s.put_file("qovb1101.TXT", "   250,   500,  abc\n");
    Outcome r = s.open(1101).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.boxes[0].title, "错误！");
    EXPECT_EQ(r.text(1120), "500");
    EXPECT_EQ(r.text(1121), "0");
  }
}

}  // namespace
