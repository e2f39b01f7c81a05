// A column whose stirrups have no legs, in the column-shear types whose
// dialogs said so in a message box and then calculated anyway (807, 1201,
// 1205): the capacity's stirrup term A_sv = n A_sv1 has nothing to count,
// and the input is refused as the other refused values are: the box, then
// "输入数据有误，或超出软件能力！" in the status line, the result box and the
// result file, no capacity worked out. The same members with stirrups of two
// legs are calculated, to show that the legs alone stop them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const std::string kRejected = "输入数据有误，或超出软件能力！";

struct NoLegsCase {
  const char* name;
  int code;
  const char* result_file;
  const char* script;     // the member's fields before the legs (field 1057 or 1086)
  int legs_field;
  const char* capacity;   // a result line of the calculation with legs: none without
};

std::vector<std::string> boxes_of(const Outcome& r) {
  std::vector<std::string> out;
  for (const auto& l : r.lines())
    if (l.rfind("MSGBOX", 0) == 0) out.push_back(l);
  return out;
}

class ColumnNoLegs : public ::testing::TestWithParam<NoLegsCase> {};

TEST_P(ColumnNoLegs, IsRefusedBeforeTheCalculation) {
  const NoLegsCase& c = GetParam();
  Session s;
  auto script = [&](int legs) {
    return "open " + std::to_string(c.code) + "\n" + c.script + "set " + std::to_string(c.legs_field) + " " +
           std::to_string(legs) + "\npress 1113\n";
  };
  Outcome r = s.run_script(script(0));
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_EQ(boxes_of(r), (std::vector<std::string>{"MSGBOX [错误！] 箍筋肢数不能是 0！"})) << r.trace;
  EXPECT_EQ(r.statuses().back(), kRejected) << r.trace;
  EXPECT_EQ(r.result_box(), kRejected);
  EXPECT_EQ(qov::e2e::lines_of(s.file(c.result_file)), std::vector<std::string>{kRejected});

  // Two legs: the same member is calculated (in a project of its own: no
  // book to replace).
  Session fresh;
  Outcome legs = fresh.run_script(script(2));
  ASSERT_EQ(legs.status, 0) << legs.trace;
  EXPECT_TRUE(boxes_of(legs).empty()) << legs.trace;
  EXPECT_NE(fresh.file(c.result_file).find(c.capacity), std::string::npos) << fresh.file(c.result_file);
}

// 807: the defaults of its end-to-end test (400 x 400, a 40, C30, HPB300
// stirrups of 8 mm at 200, mesh of 6 mm at 100, Hn 2000, N 500 kN, V0k 100
// kN); with two legs A_sv = 2 x 50.3 = 100.6 and
//   Vs = 270 x 100.6 x 360/200 = 48.89 kN (the stirrup term the legs feed).
// 1201 and 1205: the dialogs' valid members of their accept tests (Hn 3000,
// N 1000 kN; 1205 with stirrups at 100), whose capacity lines state Vs.
INSTANTIATE_TEST_SUITE_P(
    Types, ColumnNoLegs,
    ::testing::Values(
        NoLegsCase{"Type807", 807, "HPFL柱受剪切复核.OUT",
                   "set 1029 Z807\nset 1119 400\nset 1090 400\nset 1042 40\nset 1057 40\nchoose 1035 14\n"
                   "choose 1036 2\nchoose 1039 2\nchoose 1037 3\nset 1059 2000\nset 1089 100\nchoose 1051 12\n"
                   "choose 1053 3\nchoose 1052 1\ncheck 1060 0\nchoose 1040 3\nset 1007 500\nset 1015 100\n"
                   "set 1017 0\n",
                   1086, "Vs=    48.89kN"},
        NoLegsCase{"Type1201", 1201, "鉴定柱层间承载力.OUT", "set 1029 Z1\nset 1059 3000\nset 1015 1000.0\n", 1057,
                   " Vs="},
        NoLegsCase{"Type1205", 1205, "鉴定柱受剪承载力.out",
                   "set 1029 Z1\nset 1059 3000\nset 1086 100\n", 1057, " Vs="}),
    [](const ::testing::TestParamInfo<NoLegsCase>& i) { return std::string(i.param.name); });

}  // namespace
