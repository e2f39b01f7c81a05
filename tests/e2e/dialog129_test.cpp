// Dialog 129 (code 807) with its routine DLGCV807: the checks of accept mode
// with their messages, titles and counting (a calculation runs only with no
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

bool calculated(const Outcome& r) {
  return !r.statuses().empty() && r.statuses().back() != "输入数据有误，或超出软件能力！";
}

Box error(const char* m) { return {"错误！", m}; }

// 400 x 400, a 40, t 40, C30, HPB300 2 x 8 mm at 200, mesh 6 mm at 100, Hn
// 2000, N 500 kN, V0k 100 kN.
void valid(Session& s) {
  s.set(1029, "Z").set(1119, 400).set(1090, 400).set(1042, 40).set(1057, 40);
  s.choose(1035, 14).choose(1036, 2).choose(1039, 2).choose(1037, 3);
  s.set(1059, 2000).set(1089, 100).choose(1051, 12).choose(1053, 3).choose(1052, 1);
  s.set(1086, 2).set(1007, 500.0).set(1015, 100.0);
}

struct Case {
  const char* what;
  std::function<void(Session&)> edit;
  std::vector<Box> boxes;
  bool runs;
};

}  // namespace

TEST(Dialog129, AcceptChecks) {
  const Case cases[] = {
      {"valid", [](Session&) {}, {}, true},
      {"a 0", [](Session& s) { s.set(1042, 0); },
       {error("钢筋中心至混凝土近边距离不能是 0 ！")}, false},
      {"mortar 24 mm", [](Session& s) { s.set(1057, 24); }, {error("复合砂浆厚度不能<25mm ！")},
       false},
      {"mortar 25 mm", [](Session& s) { s.set(1057, 25); }, {}, true},
      {"clear height 0", [](Session& s) { s.set(1059, 0); },
       {{"严重错误!", "柱高度H有误！（不能为0）"}}, false},
      {"b and h 40", [](Session& s) { s.set(1119, 40).set(1090, 40); },
       {error("矩形输入的 b 不能小于允许值 50 mm！"), error("矩形输入的 h 不能小于允许值 50 mm！")},
       false},
      {"circle", [](Session& s) { s.set(1119, 0); },
       {error("本软件暂时还不能计算圆截面柱受剪承载力！")}, false},
      {"small circle", [](Session& s) { s.set(1119, 0).set(1090, 250); },
       {error("本软件暂时还不能计算圆截面柱受剪承载力！"), error("圆截面直径 D 不得小于 300 mm！")},
       false},
      {"C14", [](Session& s) { s.choose(1035, 2); }, {error("混凝土强度等级应不小于C15！")},
       false},
      {"C20 with HRB400: advice only", [](Session& s) { s.choose(1035, 8).choose(1036, 4); },
       {error("HRB400及以上钢筋不应用于混凝土强度等级低于C25 ！")}, true},
      {"class A static", [](Session& s) { s.choose(1040, 1); },
       {error("A或B类建筑只能用于抗震设计！")}, false},
      {"class B seismic C65", [](Session& s) { s.choose(1040, 2).check(1060, true).choose(1035, 21); },
       {error("A或B类建筑原混凝土立方抗压强度不得大于 C60 ！")}, false},
      {"class C static C15", [](Session& s) { s.choose(1035, 3); }, {}, true},
      // (no legs: the existing column's stirrup term has nothing to count,
      // refused as the other values the calculation cannot take)
      {"no stirrup legs: refused", [](Session& s) { s.set(1086, 0); },
       {error("箍筋肢数不能是 0！")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.open(807);
    valid(s);
    c.edit(s);
    s.calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(boxes(r), c.boxes) << r.trace;
    EXPECT_EQ(calculated(r), c.runs) << r.trace;
    EXPECT_TRUE(s.has_file("qovINVC.TXT"));  // written whatever the count
  }
}

TEST(Dialog129, FillMode) {
  // A missing file: the defaults, which pass the checks as they stand.
  {
    Session s;
    s.open(807).calculate();
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1119), "400");
    EXPECT_EQ(r.text(1090), "400");
    EXPECT_EQ(r.text(1042), "40");
    EXPECT_EQ(r.text(1057), "40");
    EXPECT_EQ(r.text(1089), "10");
    EXPECT_EQ(r.field(1035)->selected, 6);  // C18
    EXPECT_EQ(r.field(1037)->selected, 3);  // M40
    EXPECT_EQ(r.field(1040)->selected, 3);  // C类建筑
    EXPECT_EQ(r.field(1051)->selected, 1);  // 100 mm
    EXPECT_TRUE(calculated(r)) << r.trace;
  }
  // What an accept wrote comes back.
  {
    Session s;
    s.open(807);
    valid(s);
    s.check(1060, true).choose(1040, 2).choose(1052, 2).set(1017, 12.5).calculate();
    ASSERT_EQ(s.run().status, 0);
    EXPECT_EQ(s.file("qovINVC.TXT"),
              "   400,   400,    40,    40,    30,   300,   300,    40,  2000,   100,   200,"
              "     8,     7,     2,     1,     2,   500.00,   100.00,    12.50\n"
              " 这是QOV屏幕交互输入形成的输入数据文件\n");
    Outcome r = s.open(807).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.field(1060)->checked, 1);
    EXPECT_EQ(r.field(1040)->selected, 2);  // B类建筑
    EXPECT_EQ(r.field(1052)->selected, 2);  // 6.5 mm
    EXPECT_EQ(r.field(1051)->selected, 12);  // 200 mm
    EXPECT_EQ(r.text(1059), "2000");
    EXPECT_EQ(r.text(1017), "12.50");
  }
  // A stored clear height of 0 is told when the dialog opens.
  {
    Session s;
    s.put_file("qovINVC.TXT",
               "   400,   400,    40,    40,    30,   300,   300,    40,     0,   100,   200,"
               "     8,     6,     2,     0,     3,   500.00,   100.00,     0.00\n"
               " 这是QOV屏幕交互输入形成的输入数据文件\n");
    Outcome r = s.open(807).run();
    EXPECT_EQ(boxes(r), (std::vector<Box>{{"严重错误!", "柱高度 LH0 有误！"}}));
    EXPECT_EQ(r.text(1059), "0");
  }
  // A malformed file: told, and the defaults.
  {
    Session s;
    s.put_file("qovINVC.TXT", "   300,   500,  abc\n"
                              " 这是QOV屏幕交互输入形成的输入数据文件\n");
    Outcome r = s.open(807).run();
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_NE(r.boxes[0].message.find("第3个数据有误，不能读入，改用默认值！"), std::string::npos);
    EXPECT_EQ(r.text(1119), "400");
  }
}
