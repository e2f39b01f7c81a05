// Dialogs 118 (codes 603, 604), 127 (802) and 125 (1103, 1104) with their
// routines DLG603, DLG802 and DLG113: the checks of accept mode with their
// messages, titles and counting (a calculation runs only with no
// rejection), the input-data file written whatever the count, and fill mode
// from a missing, a written and a malformed file.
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

struct Case {
  const char* what;
  int code;
  std::function<void(Session&)> edit;
  std::vector<Box> boxes;
  bool runs;
};

void run_cases(const Case* begin, const Case* end, const std::function<void(Session&, int)>& valid,
               const std::function<const char*(int)>& file) {
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->what);
    Session s;
    s.open(c->code);
    valid(s, c->code);
    c->edit(s);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(boxes(r), c->boxes) << r.trace;
    EXPECT_EQ(calculated(r), c->runs) << r.trace;
    EXPECT_TRUE(s.has_file(file(c->code)));  // written whatever the count
  }
}

const Box kError(const char* m) { return {"错误！", m}; }

// ---- dialog 118 -------------------------------------------------------------

// 250 x 500, a 35, mortar 30, rectangle, C30, HPB300 2 x 8 mm at 200, ring.
void valid118(Session& s, int code) {
  s.set(1029, "D").set(1057, 250).set(1119, 500).set(1042, 35).set(1089, 30).set(1090, 0);
  s.choose(1054, 3).set(1086, 2).choose(1074, 12).choose(1035, 14).choose(1036, 2);
  s.choose(1037, 4).set(1007, code == 603 ? 300.0 : 0.5).choose(1040, 3);
  s.script("radio 1111\n");
}

TEST(Dialog118, AcceptChecks) {
  const Case cases[] = {
      {"valid 603", 603, [](Session&) {}, {}, true},
      {"valid 604", 604, [](Session&) {}, {}, true},
      {"V below 0.0001", 603, [](Session& s) { s.set(1007, 0.00005); },
       {{"严重错误!", "输入的剪力设计值应大于零！"}}, false},
      {"Arw/srw zero", 604, [](Session& s) { s.set(1007, 0.0); },
       {{"严重错误!", "输入的箍筋值应大于零！"}}, false},
      {"b and h below 50", 603, [](Session& s) { s.set(1057, 40).set(1119, 40); },
       {kError("输入的 b 不能小于允许值 50 mm！"), kError("输入的 h 不能小于允许值 50 mm！")},
       false},
      {"C14", 603, [](Session& s) { s.choose(1035, 2); }, {kError("混凝土强度等级应不小于C15！")},
       false},
      {"C20 with HRB400: advice only", 603, [](Session& s) { s.choose(1035, 8).choose(1036, 4); },
       {kError("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, true},
      {"class A without seismic design", 603, [](Session& s) { s.choose(1040, 1); },
       {kError("A或B类建筑只能用于抗震设计！")}, false},
      {"class B seismic above C60", 604,
       [](Session& s) { s.choose(1040, 2).check(1069, true).choose(1035, 21); },
       {kError("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, false},
      {"span ratio without seismic design", 603, [](Session& s) { s.check(1070, true); },
       {{"提示！", "跨高比选项只对抗震设计起作用！"}}, false},
      {"seismic design with a concentrated load", 603,
       [](Session& s) { s.check(1069, true).check(1060, true).set(1059, 900); },
       {{"错误!", "抗震设计与集中力为主的独立梁不能同时考虑！"}}, false},
      {"flange with ring hoops", 603, [](Session& s) { s.set(1090, 100); },
       {kError("翼缘厚度大于0，不能使用环形加固！")}, false},
      {"flange with U-hoops", 603, [](Session& s) { s.set(1090, 100).script("radio 1112\n"); }, {},
       true},
      {"no stirrups, static: a reminder", 604, [](Session& s) { s.set(1086, 0); },
       {{"提醒！", "箍筋肢数确实是 0 （无箍筋）吗？"}}, true},
      {"no stirrups, seismic", 604, [](Session& s) { s.set(1086, 0).check(1069, true); },
       {{"错误", "抗震设计时，箍筋肢数不能是 0 ！"}}, false},
      // The flange ends at the tension bars at most: h0 = 500 - 35 = 465.
      {"h'f equal to h0", 604, [](Session& s) { s.set(1090, 465).script("radio 1112\n"); }, {},
       true},
      {"h'f above h0", 604, [](Session& s) { s.set(1090, 466).script("radio 1112\n"); },
       {kError("H'f不得大于h0！")}, false},
      {"h'f equal to h", 604, [](Session& s) { s.set(1090, 500).script("radio 1112\n"); },
       {kError("H'f不得大于h0！")}, false},
      {"a equal to h", 603, [](Session& s) { s.set(1042, 500); }, {kError("a应小于h！")}, false},
      {"h'f above h", 604, [](Session& s) { s.set(1090, 501).script("radio 1112\n"); },
       {kError("H'f不得大于h！")}, false},
  };
  run_cases(std::begin(cases), std::end(cases), valid118,
            [](int code) { return code == 603 ? "qovbv603.TXT" : "qovbv604.TXT"; });
}

TEST(Dialog118, FillMode) {
  // A missing file: the defaults, which pass the checks once V is entered.
  {
    Session s;
    s.open(603).set(1007, 300.0).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1057), "500");
    EXPECT_EQ(r.text(1119), "600");
    EXPECT_EQ(r.text(1042), "35");
    EXPECT_EQ(r.text(1089), "30");
    EXPECT_EQ(r.text(1086), "2");
    EXPECT_EQ(r.field(1035)->selected, 6);   // C18
    EXPECT_EQ(r.field(1036)->selected, 2);   // 300
    EXPECT_EQ(r.field(1037)->selected, 2);   // 1050
    EXPECT_EQ(r.field(1040)->selected, 3);   // C类建筑
    EXPECT_EQ(r.field(1074)->selected, 1);   // 100 mm
    EXPECT_TRUE(calculated(r)) << r.trace;
  }
  // What an accept wrote comes back.
  {
    Session s;
    s.open(604);
    valid118(s, 604);
    s.set(1090, 120).script("radio 1112\n").check(1103, true).set(1007, 0.75).calculate();
    ASSERT_EQ(s.run().status, 0);
    Outcome r = s.open(604).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1090), "120");
    EXPECT_EQ(r.text(1007), "0.750");
    EXPECT_EQ(r.field(1112)->checked, 1);
    EXPECT_EQ(r.field(1103)->checked, 1);
    EXPECT_EQ(r.field(1037)->selected, 4);  // 1200
    EXPECT_EQ(r.field(1074)->selected, 12);  // 200 mm
  }
  // A malformed file: told, and the defaults.
  {
    Session s;
    s.put_file("qovbv603.TXT", "   250,   500,  abc\n");
    Outcome r = s.open(603).run();
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_NE(r.boxes[0].message.find("第3个数据有误，不能读入，改用默认值！"), std::string::npos);
    EXPECT_EQ(r.text(1057), "500");
  }
}

// ---- dialog 127 -------------------------------------------------------------

// 250 x 500, a 35, C30, HPB300 2 x 8 mm at 200, M35 30 mm, HRB400 6 mm at
// 100, V0k 50 kN.
void valid127(Session& s, int) {
  s.set(1029, "D").set(1089, 250).set(1090, 500).set(1042, 35).set(1120, 0);
  s.choose(1054, 3).set(1086, 2).choose(1074, 12).choose(1035, 14).choose(1036, 2);
  s.choose(1037, 2).set(1119, 30).choose(1040, 4).choose(1061, 1).set(1057, 100);
  s.set(1007, 50.0).choose(1052, 3);
}

TEST(Dialog127, AcceptChecks) {
  const Case cases[] = {
      {"valid", 802, [](Session&) {}, {}, true},
      // V0k is shown with two decimals (F9.2) and calculated with as shown:
      // 0.004 is 0.00, 0.01 the least shear it takes.
      {"V0k 0.004", 802, [](Session& s) { s.set(1007, 0.004); },
       {{"严重错误!", "输入的剪力设计值应大于零！"}}, false},
      {"V0k 0.01", 802, [](Session& s) { s.set(1007, 0.01); }, {}, true},
      {"b and h below 50", 802, [](Session& s) { s.set(1089, 40).set(1090, 40); },
       {kError("输入的 b 不能小于允许值 50 mm！"), kError("输入的 h 不能小于允许值 50 mm！")},
       false},
      // The mesh term divides by the spacing: a zero spacing is refused.
      {"mesh spacing 0", 802, [](Session& s) { s.set(1057, 0); },
       {kError("网筋间距离不能是 0！")}, false},
      {"C14", 802, [](Session& s) { s.choose(1035, 2); }, {kError("混凝土强度等级应不小于C15！")},
       false},
      {"span ratio without seismic design", 802, [](Session& s) { s.check(1069, true); },
       {{"提示！", "跨高比选项只对抗震设计起作用！"}}, false},
      {"class A without seismic design", 802, [](Session& s) { s.choose(1052, 1); },
       {kError("A或B类建筑只能用于抗震设计！")}, false},
      {"class B seismic above C60", 802,
       [](Session& s) { s.choose(1052, 2).check(1103, true).choose(1035, 21); },
       {kError("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, false},
      {"no stirrups: a reminder", 802, [](Session& s) { s.set(1086, 0); },
       {{"提醒！", "箍筋肢数确实是 0 （无箍筋）吗？"}}, true},
      {"mortar 19 mm", 802, [](Session& s) { s.set(1119, 19); },
       {kError("砂浆厚度t不小于20mm！")}, false},
      {"mortar 20 mm", 802, [](Session& s) { s.set(1119, 20); }, {}, true},
  };
  run_cases(std::begin(cases), std::end(cases), valid127, [](int) { return "qovbv802.TXT"; });
}

TEST(Dialog127, FillMode) {
  {
    Session s;
    s.open(802).set(1007, 50.0).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1089), "250");
    EXPECT_EQ(r.text(1090), "500");
    EXPECT_EQ(r.text(1057), "50");
    EXPECT_EQ(r.text(1119), "30");
    EXPECT_EQ(r.field(1037)->selected, 2);  // M35
    EXPECT_EQ(r.field(1040)->selected, 2);  // 300
    EXPECT_EQ(r.field(1052)->selected, 3);  // C类建筑
    EXPECT_TRUE(calculated(r)) << r.trace;
  }
  {
    Session s;
    s.open(802);
    valid127(s, 802);
    s.choose(1061, 2).set(1057, 80).check(1060, true).set(1059, 600).calculate();
    ASSERT_EQ(s.run().status, 0);
    Outcome r = s.open(802).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.field(1061)->selected, 2);  // 6.5 mm
    EXPECT_EQ(r.text(1057), "80");
    EXPECT_EQ(r.text(1059), "600");
    EXPECT_EQ(r.field(1060)->checked, 1);
    EXPECT_EQ(r.text(1007), "50.00");
  }
}

// ---- dialog 125 -------------------------------------------------------------

// 250 x 600, a 35, C30, HPB300 2 x 8 mm at 200, rope 1650 of 4.5 mm closed
// over 600 mm.
void valid125(Session& s, int code) {
  s.set(1029, "D").set(1042, 250).set(1059, 600).set(1057, 35).set(1090, 0);
  s.choose(1054, 3).set(1086, 2).choose(1074, 12).choose(1035, 14).choose(1036, 2);
  s.choose(1037, 2).choose(1040, 2).set(1119, 600).set(1007, code == 1103 ? 350.0 : 100.0);
  s.script("radio 1110\n");
}

TEST(Dialog125, AcceptChecks) {
  const Case cases[] = {
      {"valid 1103", 1103, [](Session&) {}, {}, true},
      {"valid 1104", 1104, [](Session&) {}, {}, true},
      // V is shown with two decimals (F9.2) and calculated with as shown.
      {"V 0.004", 1103, [](Session& s) { s.set(1007, 0.004); },
       {{"严重错误!", "输入的剪力设计值应大于零！"}}, false},
      {"V 0.01", 1103, [](Session& s) { s.set(1007, 0.01); }, {}, true},
      {"sr zero", 1104, [](Session& s) { s.set(1007, 0.0); },
       {{"严重错误!", "输入的钢丝绳间距值应大于零！"}}, false},
      {"b and h below 50", 1103,
       [](Session& s) { s.set(1042, 40).set(1059, 40).set(1119, 40); },
       {kError("矩形输入的 b 不能小于允许值 50 mm！"),
        kError("矩形输入的 h 不能小于允许值 50 mm！")},
       false},
      {"C13", 1104, [](Session& s) { s.choose(1035, 1); }, {kError("混凝土强度等级应不小于C15！")},
       false},
      {"C20 with HRB400: advice only", 1104, [](Session& s) { s.choose(1035, 8).choose(1036, 4); },
       {kError("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, true},
      {"closed hoops short of h", 1103, [](Session& s) { s.set(1119, 450); },
       {kError("钢丝绳布置高度不满梁高，不是封闭形加固！")}, false},
      {"other hoops short of h", 1104, [](Session& s) { s.set(1119, 450).script("radio 1111\n"); },
       {}, true},
      {"other hoops above h", 1104, [](Session& s) { s.set(1119, 601).script("radio 1111\n"); },
       {kError("L不得大于h！")}, false},
      {"no stirrups: a reminder", 1104, [](Session& s) { s.set(1086, 0); },
       {{"提醒！", "箍筋肢数确实是 0 （无箍筋）吗？"}}, true},
  };
  run_cases(std::begin(cases), std::end(cases), valid125,
            [](int code) { return code == 1103 ? "qovbv113.TXT" : "qovbv114.TXT"; });
}

TEST(Dialog125, FillMode) {
  // A missing file: the defaults, a closed hoop over the whole height, which
  // pass the checks once V is entered.
  {
    Session s;
    s.open(1103).set(1007, 350.0).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1042), "250");
    EXPECT_EQ(r.text(1059), "600");
    EXPECT_EQ(r.text(1119), "600");
    EXPECT_EQ(r.text(1089), "1500");
    EXPECT_EQ(r.field(1037)->selected, 2);  // 1650
    EXPECT_EQ(r.field(1040)->selected, 1);  // 3.0 mm
    EXPECT_EQ(r.field(1035)->selected, 6);  // C18
    EXPECT_TRUE(calculated(r)) << r.trace;
  }
  {
    Session s;
    s.open(1104);
    valid125(s, 1104);
    s.choose(1037, 3).choose(1040, 6).set(1119, 500).script("radio 1111\n").calculate();
    ASSERT_EQ(s.run().status, 0);
    Outcome r = s.open(1104).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.field(1037)->selected, 3);  // 1770
    EXPECT_EQ(r.field(1040)->selected, 6);  // 7.0 mm
    EXPECT_EQ(r.text(1119), "500");
    EXPECT_EQ(r.field(1111)->checked, 1);
    EXPECT_EQ(r.text(1007), "100.00");
  }
}

}  // namespace
