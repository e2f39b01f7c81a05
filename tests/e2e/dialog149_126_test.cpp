// Dialogs 149 (code 602) and 126 (code 801) and their routine DLGHPFL1: the
// checks of accept mode with their messages and counting (a calculation
// runs only with no rejection), the input-data file written whatever the
// count, and fill mode from a missing, a well-formed and a malformed file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

// A beam both dialogs accept: 200 x 400, a 40, no A's, C30, HRB400, As 603.
void enter_valid(Session& s, int code) {
  s.set(1029, "D").set(1089, 200).set(1120, 400).set(1057, 40).set(1059, 0);
  if (code == 602) s.set(1086, 0).set(1121, 0);  // 801 hides the flange
  s.choose(1035, 14).choose(1036, 4);
  s.set(1007, 603.0).set(1015, 0.0).set(1017, 0.0).choose(1040, 3);
  s.set(1042, code == 602 ? 20 : 100).set(1090, code == 602 ? 0 : 150).set(1119, 30);
}

std::vector<std::string> messages(const Outcome& r) {
  std::vector<std::string> m;
  for (const auto& b : r.boxes) {
    EXPECT_EQ(b.title, "错误！") << b.message;
    m.push_back(b.message);
  }
  return m;
}

// The shell's line of a rejected input, or the calculation's own.
bool calculated(const Outcome& r) {
  return !r.statuses().empty() && r.statuses().back() != "输入数据有误，或超出软件能力！";
}

}  // namespace

TEST(DialogHpfl, AcceptChecks) {
  struct Case {
    const char* what;
    int code;
    std::function<void(Session&)> edit;
    std::vector<std::string> boxes;
    bool runs;  // no rejection: the calculation runs
  };
  const Case cases[] = {
      {"valid 602", 602, [](Session&) {}, {}, true},
      {"valid 801", 801, [](Session&) {}, {}, true},
      // As0 is shown with one decimal (F9.1): 0.04 is calculated with as 0.0.
      {"As 0.04 rejected", 602, [](Session& s) { s.set(1007, 0.04); },
       {"纵向受拉钢筋截面积As不能是0 ！"}, false},
      {"As 0.1 accepted", 801, [](Session& s) { s.set(1007, 0.1); }, {}, true},
      {"b and h below 50", 602, [](Session& s) { s.set(1089, 40).set(1120, 40); },
       {"输入的 b 不能小于允许值 50 mm！", "输入的 h 不能小于允许值 50 mm！"}, false},
      {"A's without a'", 801, [](Session& s) { s.set(1015, 226.0); },
       {"A's＞0，a'不能等于0！"}, false},
      {"a' without A's", 801, [](Session& s) { s.set(1059, 35); }, {"A's=0.0，a'应填 0 ！"}, false},
      {"602 b'f = b", 602, [](Session& s) { s.set(1086, 200).set(1121, 80); },
       {"b'f应大于b或为0！"}, false},
      {"602 b'f without h'f", 602, [](Session& s) { s.set(1086, 400); },
       {"b'f与h'f应同为0或同＞0！"}, false},
      {"class A without seismic design", 602, [](Session& s) { s.choose(1040, 1); },
       {"A或B类建筑只能用于抗震设计！"}, false},
      {"class B seismic above C60", 801,
       [](Session& s) { s.choose(1040, 2).check(1060, true).choose(1035, 21); },
       {"A或B类建筑原混凝土立方抗压强度不得大于 C60 ！"}, false},
      {"C20 with HRB400: advice only", 602, [](Session& s) { s.choose(1035, 8); },
       {"HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.open(c.code);
    enter_valid(s, c.code);
    c.edit(s);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(messages(r), c.boxes) << r.trace;
    EXPECT_EQ(calculated(r), c.runs) << r.trace;
    // The input-data file is written whatever the count.
    EXPECT_TRUE(s.has_file(c.code == 602 ? "qovPSCM2.TXT" : "qovbHPFL.TXT"));
  }
}

TEST(DialogHpfl, FillMode) {
  // A missing file: the defaults.
  for (int code : {602, 801}) {
    SCOPED_TRACE(code);
    Session s;
    Outcome r = s.open(code).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1089), "200");
    EXPECT_EQ(r.text(1120), "300");
    EXPECT_EQ(r.text(1057), "40");
    EXPECT_EQ(r.text(1059), "40");
    EXPECT_EQ(r.field(1035)->selected, 11);  // C23
    EXPECT_EQ(r.field(1036)->selected, 2);   // 300
    EXPECT_EQ(r.field(1040)->selected, 3);   // C类建筑
    EXPECT_EQ(r.field(1052)->selected, 2);   // 1050 or 300
    EXPECT_EQ(r.field(1054)->selected, 1);   // 3.0 or 6 mm
    if (code == 801) EXPECT_EQ(r.field(1037)->selected, 2);  // M35
  }
  // A file of 801 with the 6.5 mm bar (stored 7) and M45 mortar, read back.
  {
    Session s;
    s.put_file("qovbHPFL.TXT",
               "   250,   500,     0,     0,    40,    35,    30,   400,   335,  7.0,"
               "   100,     1,   150,    45,    25,     1,     3,     1256.00,      226.00,"
               "       20.00,        0.00\n"
               " 这是QOV-FBW屏幕交互输入形成的输入数据文件\n"
               " IB,IH,IBF,IHF,IA,IAB,ICS,IS0,ISS,DG,JS,KDP,KS,MC,MH,KDZ,LABC,AS,ASB,XMK,XM2\n");
    Outcome r = s.open(801).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1089), "250");
    EXPECT_EQ(r.text(1119), "25");
    EXPECT_EQ(r.field(1054)->selected, 2);  // "6.5"
    EXPECT_EQ(r.field(1052)->selected, 3);  // 335
    EXPECT_EQ(r.field(1037)->selected, 4);  // M45
    EXPECT_EQ(r.field(1060)->checked, 1);
    EXPECT_EQ(r.text(1007), "1256.0");
  }
  // A malformed file: told, and the defaults.
  {
    Session s;
    s.put_file("qovPSCM2.TXT", "   250,   500,  abc\n");
    Outcome r = s.open(602).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_NE(r.boxes[0].message.find("第3个数据有误，不能读入，改用默认值！"), std::string::npos);
    EXPECT_EQ(r.text(1089), "200");
  }
  // An 801 mesh bar of 2.2e12 mm, which no whole-millimetre item holds: told,
  // and the defaults (it used to be converted to an int it does not fit).
  {
    Session s;
    s.put_file("qovbHPFL.TXT",
               "   250,   500,     0,     0,    40,    35,    30,   400,   335,  2.2e12,"
               "   100,     1,   150,    45,    25,     1,     3,     1256.00,      226.00,"
               "       20.00,        0.00\n");
    Outcome r = s.open(801).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_NE(r.boxes[0].message.find("第10个数据有误，不能读入，改用默认值！"), std::string::npos);
    EXPECT_EQ(r.text(1089), "200");
  }
}

// What the accept call writes is what the next fill shows (602's strand
// diameter, rows and wire-rope grade included).
TEST(DialogHpfl, AcceptedValuesComeBack) {
  Session s;
  s.open(602);
  enter_valid(s, 602);
  s.choose(1054, 5).choose(1052, 4).set(1090, 3).set(1119, 40);
  s.script("radio 1115\n");
  s.calculate();
  ASSERT_EQ(s.run().status, 0);
  Outcome r = s.open(602).run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(r.field(1054)->selected, 5);  // 4.2 mm
  EXPECT_EQ(r.field(1052)->selected, 4);  // 1200
  EXPECT_EQ(r.field(1115)->checked, 1);
  EXPECT_EQ(r.text(1090), "3");
  EXPECT_EQ(r.text(1119), "40");
  EXPECT_EQ(r.text(1007), "603.0");
}
