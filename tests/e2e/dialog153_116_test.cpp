// Dialogs 153 (code 805) and 116 (code 806) with their routine GPDLG805: the
// checks of accept mode with their messages, titles and counting (a
// calculation runs only with no rejection), the input-data file written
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

// The shell's line of a rejected input, or the calculation's own.
bool calculated(const Outcome& r) {
  return !r.statuses().empty() && r.statuses().back() != "输入数据有误，或超出软件能力！";
}

const Box kError(const char* m) { return {"错误！", m}; }

// 400 x 600, a 40, r 30, t 25, lc 4000, C30, HRB400, HPB300 mesh, As0 1256;
// 805: N 800, Mm 550, Mn 400, Nok 500; 806: Nok 500, e0 300, Mn/Mm 0.5,
// A'se 300, 8 mm at 100.
void valid(Session& s, int code) {
  s.set(1029, "D").set(1119, 400).set(1090, 600).set(1057, 40).set(1086, 30).set(1089, 25);
  s.set(1042, 4000).choose(1035, 14).choose(1036, 4).choose(1037, 2).set(1007, 1256.0);
  if (code == 805)
    s.set(1015, 800.0).set(1017, 550.0).set(1021, 400.0).set(1019, 500.0);
  else
    s.set(1015, 500.0).set(1017, 300.0).set(1021, 0.5).set(1019, 300.0).choose(1051, 3).set(1059, 100);
}

struct Case {
  const char* what;
  int code;
  std::function<void(Session&)> edit;
  std::vector<Box> boxes;
  bool runs;
};

TEST(Dialog153And116, AcceptChecks) {
  const Case cases[] = {
      {"valid 805", 805, [](Session&) {}, {}, true},
      {"lc 0 and b below 50", 805, [](Session& s) { s.set(1042, 0).set(1119, 40); },
       {kError("柱高不能是 0 ！"), kError("矩形输入的 b 不能小于允许值 50 mm！")}, false},
      {"b and h below 50", 805, [](Session& s) { s.set(1119, 40).set(1090, 40).set(1057, 10); },
       {kError("矩形输入的 b 不能小于允许值 50 mm！"),
        kError("矩形输入的 h 不能小于允许值 50 mm！")},
       false},
      {"As0 below 0.1", 805, [](Session& s) { s.set(1007, 0.0); },
       {kError("纵向受力钢筋截面积As不能是0 ！")}, false},
      {"N zero", 805, [](Session& s) { s.set(1015, 0.0); },
       {kError("柱轴向压力N不能是0或小于0 ！")}, false},
      {"Mm zero", 805, [](Session& s) { s.set(1017, 0.0).set(1021, 0.0); },
       {kError("柱端弯矩M2不能是0或小于0 ！")}, false},
      {"Mn negative within Mm", 805, [](Session& s) { s.set(1021, -550.0); }, {}, true},
      {"|Mn| above Mm", 805, [](Session& s) { s.set(1021, -551.0); },
       {kError("|Mn|不能大于Mm ！")}, false},
      {"C13", 805, [](Session& s) { s.choose(1035, 1).choose(1036, 2); },
       {kError("混凝土强度等级应不小于C15！")}, false},
      {"C20 with HRB400: advice only", 805, [](Session& s) { s.choose(1035, 8); },
       {kError("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, true},
      {"A class without seismic design", 805, [](Session& s) { s.choose(1040, 1); },
       {kError("A或B类建筑只能用于抗震设计！")}, false},
      {"B class above C60", 805,
       [](Session& s) { s.check(1103, true).choose(1040, 2).choose(1035, 22); },
       {kError("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, false},
      {"valid 806", 806, [](Session&) {}, {}, true},
      {"e0 zero", 806, [](Session& s) { s.set(1017, 0.0); },
       {kError("偏心距e0不能是0或小于0 ！")}, false},
      {"Nok zero", 806, [](Session& s) { s.set(1015, 0.05); },
       {kError("柱轴向压力N不能是0或小于0 ！")}, false},
      {"Mn/Mm -1", 806, [](Session& s) { s.set(1021, -1.0); }, {}, true},
      {"|Mn/Mm| above 1", 806, [](Session& s) { s.set(1021, 1.01); },
       {kError("|Mn/Mm|不能大于1.0 ！")}, false},
      {"sh zero", 806, [](Session& s) { s.set(1059, 0); },
       {kError("钢筋网水平筋间距Sh不能是0 ！")}, false},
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
    EXPECT_TRUE(s.has_file(c.code == 805 ? "qov805IN.TXT" : "qov806IN.TXT"));
  }
}

TEST(Dialog153And116, FillMode) {
  // A missing file: the defaults (the deflection effect ticked, a static
  // design of a C-class building) pass the checks once the bars and loads
  // are entered.
  {
    Session s;
    s.open(805).set(1007, 1256.0).set(1015, 800.0).set(1017, 550.0).set(1021, 400.0);
    s.set(1019, 500.0).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1119), "400");
    EXPECT_EQ(r.text(1090), "600");
    EXPECT_EQ(r.text(1042), "3000");
    EXPECT_EQ(r.text(1057), "40");
    EXPECT_EQ(r.text(1086), "30");
    EXPECT_EQ(r.text(1089), "25");
    EXPECT_EQ(r.field(1035)->selected, 6);  // C18
    EXPECT_EQ(r.field(1040)->selected, 3);  // C class
    EXPECT_EQ(r.field(1060)->checked, 1);
    EXPECT_EQ(r.field(1103)->checked, 0);
    EXPECT_EQ(r.field(1103)->state, 1);  // the seismic box can be ticked at once
    EXPECT_TRUE(calculated(r)) << r.trace;
    EXPECT_EQ(s.file("qov805IN.TXT"),
              "    40,   400,   600,    18,   300,   300,     0,     1,    30,     0,    25,     0,"
              "     3,  3000,  1256.00,   550.00,   800.00,   500.00,   400.00\n"
              " 这是QOVC805屏幕交互输入形成的输入数据文件\n"
              " IA,IB,IH,IC0,IS0,ISS,IDG,KZY,IRS,ISH,IT,KDZ,LABC,LH0,AS0,E0,ZL,ASB,XM1\n");
  }
  // A written file is read back into the fields.
  {
    Session s;
    s.open(805);
    valid(s, 805);
    s.check(1103, true).choose(1040, 2).check(1060, false).set(1021, -200.0).calculate();
    ASSERT_EQ(s.run().status, 0);
    Outcome r = s.open(805).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1042), "4000");
    EXPECT_EQ(r.text(1007), "1256.0");
    EXPECT_EQ(r.text(1017), "550.00");
    EXPECT_EQ(r.text(1021), "-200.00");
    EXPECT_EQ(r.field(1040)->selected, 2);
    EXPECT_EQ(r.field(1103)->checked, 1);
    EXPECT_EQ(r.field(1060)->checked, 0);
  }
  // 806 reads its own file and always stores a static design of a C-class
  // building.
  {
    Session s;
    s.open(806);
    valid(s, 806);
    s.choose(1051, 2).calculate();
    ASSERT_EQ(s.run().status, 0);
    EXPECT_EQ(s.file("qov806IN.TXT"),
              "    40,   400,   600,    30,   400,   300,     7,     1,    30,   100,    25,     0,"
              "     3,  4000,  1256.00,   300.00,   500.00,   300.00,     0.50\n"
              " 这是QOVC805屏幕交互输入形成的输入数据文件\n"
              " IA,IB,IH,IC0,IS0,ISS,IDG,KZY,IRS,ISH,IT,KDZ,LABC,LH0,AS0,E0,ZL,ASB,XM1\n");
    Outcome r = s.open(806).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.field(1051)->selected, 2);  // 6.5 mm
    EXPECT_EQ(r.text(1059), "100");
    EXPECT_EQ(r.text(1017), "300.0");
    EXPECT_EQ(r.text(1021), "0.50");
  }
  // A malformed file: a box, then the defaults.
  {
    Session s;
    s.put_file("qov805IN.TXT", "    40,   abc\n");
    Outcome r = s.open(805).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.boxes[0].title, "错误！");
    EXPECT_EQ(r.text(1119), "400");
  }
}

}  // namespace
