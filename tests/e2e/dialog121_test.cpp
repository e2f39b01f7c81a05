// Dialog 121 (code 701) with its routine GPDLGRS: the checks of accept mode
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

const Box kError(const char* m) { return {"错误！", m}; }

struct Case {
  const char* what;
  std::function<void(Session&)> edit;
  std::vector<Box> boxes;
  bool runs;
};

TEST(Dialog121, AcceptChecks) {
  const Case cases[] = {
      {"defaults", [](Session&) {}, {}, true},
      {"b and h 30", [](Session& s) { s.set(1090, 30).set(1120, 30).set(1042, 10); },
       {kError("矩形输入的 b 不能小于允许值 50 mm！"), kError("输入的 h 不能小于允许值 50 mm！")},
       false},
      {"h 600 of b 400", [](Session& s) { s.set(1120, 600); }, {}, true},
      {"h 601 of b 400", [](Session& s) { s.set(1120, 601); }, {kError("h不能大于1.5b ！")}, false},
      {"b above 1.5 h", [](Session& s) { s.set(1090, 601); }, {kError("b不能大于1.5h ！")}, false},
      {"cover 0", [](Session& s) { s.set(1042, 0); }, {kError("保护层厚度不能是 0 ！")}, false},
      {"circular with 5 and 4 legs",
       [](Session& s) { s.set(1090, 0).set(1120, 500).set(1057, 5).set(1059, 4); },
       {kError("圆柱箍筋肢数不能大于 4 ！"), kError("圆柱两方向箍筋肢数应相等 ！")}, false},
      {"circular with 3 legs", [](Session& s) { s.set(1090, 0).set(1057, 3).set(1059, 3); }, {},
       true},
      {"stirrup spacing 0", [](Session& s) { s.set(1086, 0); }, {kError("箍筋间距不能是 0 ！")},
       false},
      {"wire spacing 0", [](Session& s) { s.set(1089, 0); }, {kError("钢丝间距不能是 0 ！")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.open(701).set(1029, "D");
    c.edit(s);
    s.press(1113);
    Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(boxes(r), c.boxes) << r.trace;
    EXPECT_EQ(calculated(r), c.runs) << r.trace;
    EXPECT_TRUE(s.has_file("qov-0701.TXT"));
  }
}

TEST(Dialog121, FillMode) {
  // A missing file: the defaults.
  {
    Session s;
    Outcome r = s.open(701).run();
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_EQ(r.text(1090), "400");
    EXPECT_EQ(r.text(1120), "400");
    EXPECT_EQ(r.text(1042), "40");
    EXPECT_EQ(r.text(1057), "2");
    EXPECT_EQ(r.text(1059), "2");
    EXPECT_EQ(r.text(1086), "100");
    EXPECT_EQ(r.text(1089), "30");
    EXPECT_EQ(r.text(1119), "10");
    EXPECT_EQ(r.field(1035)->selected, 1);  // 6 mm
    EXPECT_EQ(r.field(1036)->selected, 1);  // 4 mm
    EXPECT_EQ(r.field(1037)->selected, 2);  // 300
  }
  // A written file, read back.
  {
    Session s;
    s.open(701).set(1090, 400).set(1120, 500).choose(1035, 2).choose(1036, 3).choose(1037, 4);
    s.set(1057, 3).set(1059, 4).set(1089, 25).press(1113);
    ASSERT_EQ(s.run().status, 0);
    EXPECT_EQ(s.file("qov-0701.TXT"),
              "   400,   500,     0,   400,    40,     7,     7,   100,    25,    10,     3,     4\n"
              " 这是qovchara屏幕交互输入形成的输入数据文件\n"
              " IB,IH,ICS,ISS,IA,ID,IDS,JS,JSS,IRS,NB,NH\n");
    Outcome r = s.open(701).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.text(1120), "500");
    EXPECT_EQ(r.field(1035)->selected, 2);  // 6.5 mm
    EXPECT_EQ(r.field(1036)->selected, 3);  // 7 mm
    EXPECT_EQ(r.field(1037)->selected, 4);  // 400
    EXPECT_EQ(r.text(1059), "4");
  }
  // A wire of 6 mm in the file selects item 1 (4 mm); a malformed file the
  // defaults after a box.
  {
    Session s;
    s.put_file("qov-0701.TXT",
               "   400,   400,     0,   300,    40,     8,     6,   100,    30,    10,     2,     2\n"
               " 这是QOV屏幕交互输入形成的输入数据文件\n");
    Outcome r = s.open(701).run();
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_EQ(r.field(1036)->selected, 1);
  }
  {
    Session s;
    s.put_file("qov-0701.TXT", "   400,   abc\n"
                               " 这是QOV屏幕交互输入形成的输入数据文件\n");
    Outcome r = s.open(701).run();
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.text(1090), "400");
  }
}

}  // namespace
