// Members found by hand that the program took although they cannot be
// built, or calculated with a value its table does not hold, each as it was
// typed. The table of bars_in_section_test.cpp holds the same bounds on
// members of its own; the property
// Properties.ImpossibleMembersAreRefusedAndMembersJustInsideCalculate draws
// them over every type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

using qov::e2e::Outcome;
using qov::e2e::Session;

const std::string kRejected = "输入数据有误，或超出软件能力！";

bool has_box(const Outcome& r, const std::string& message) {
  for (const auto& b : r.boxes)
    if (b.message == message && b.title == "错误！") return true;
  return false;
}

// 1202, a beam of 203 x 1403 = 284809 mm2 given bars of 594711.0 and
// 850793.0 mm2 at the support and 626330.8 and 766000.6 at mid-span, each
// beyond the whole section: it answered an end moment of -98891.6 kN m.
TEST(FoundMembers, BeamBarsLargerThanTheSectionAreRefused) {
  Session s;
  const Outcome r = s.run_script(
      "open 1202\nset 1029 M1\nchoose 1052 3\nchoose 1037 1\nradio 1110\nchoose 1039 1\nchoose 1036 6\n"
      "choose 1035 5\nset 1059 472\nset 1119 1403\nset 1017 626330.8\nset 1015 850793.0\nset 1042 675\n"
      "set 1086 99\nset 1089 203\nset 1007 594711.0\nset 1019 766000.6\nset 1057 25\npress 1113\n");
  EXPECT_TRUE(has_box(r, "支座负筋与支座下筋截面积之和应小于梁截面积b×h！")) << r.trace;
  EXPECT_TRUE(has_box(r, "跨中正筋与跨中负筋截面积之和应小于梁截面积b×h！")) << r.trace;
  EXPECT_EQ(r.statuses().back(), kRejected);
  EXPECT_EQ(r.trace.find("Me+="), std::string::npos) << r.trace;
}

// 1203, a column of 162 x 259 = 41958 mm2 given As = A's = 99999.9 mm2: it
// answered "小偏心受压Mu=737.02kN·m".
TEST(FoundMembers, ColumnBarsLargerThanTheSectionAreRefused) {
  Session s;
  const Outcome r = s.run_script(
      "open 1203\nset 1029 M1\ncheck 1060 0\nchoose 1035 6\nchoose 1036 4\nchoose 1040 1\nset 1042 3\n"
      "set 1086 259\nset 1057 485\nset 1017 99999.9\nset 1019 99999.9\nset 1059 162\nset 1015 54046.67\n"
      "press 1113\n");
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_TRUE(has_box(r, "纵筋截面积As+A's应小于截面积b×h！")) << r.trace;
  EXPECT_EQ(r.statuses().back(), kRejected);
}

// 519, a flange b'f = 13 mm on a web of 2211 mm: it answered a deflection
// of 0.01 mm.
TEST(FoundMembers, FlangeNarrowerThanTheWebIsRefused) {
  Session s;
  const Outcome r = s.run_script(
      "open 519\nset 1029 M1\nchoose 1036 4\nchoose 1035 21\ncheck 1060 0\nradio 1111\ncheck 1103 0\n"
      "choose 1037 2\nset 1086 429\nset 1017 0.28\nset 1043 34416.9\nset 1019 999.99\nset 1007 5709.8\n"
      "set 1120 52966\nset 1121 9999\nset 1089 13\nset 1119 999999\nset 1023 0.47\nset 1046 14.63\n"
      "set 1057 195\nset 1059 481\nset 1090 28\nset 1123 2\nset 1015 147.7\nset 1042 2211\nset 1122 526\n"
      "press 1113\n");
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_TRUE(has_box(r, "b'f应大于b或为0！")) << r.trace;
  EXPECT_EQ(r.statuses().back(), kRejected);
}

// 803 and 806 took bars between the net section the calculation works,
// b h - (4 - pi) r^2 (803: 90000 - 0.8584 x 20^2 = 89656.64 mm2; 806:
// 90000 - 0.86 x 30^2 = 89226 mm2), and b h = 90000 mm2, and stopped
// mid-book on "Ac≤0": now the dialog refuses them, nothing is calculated.
TEST(FoundMembers, BarsBeyondTheChamferedSectionAreRefused) {
  Session s;
  const Outcome r = s.run_script(
      "open 803\nset 1029 Q803\nset 1059 300\nset 1086 300\nchoose 1035 17\nset 1042 3000\nset 1007 89999.9\n"
      "set 1015 3000\npress 1113\npress 1105\n"
      "open 806\nset 1029 O806\nset 1119 300\nset 1090 300\nset 1057 40\nset 1089 30\nset 1042 3000\n"
      "set 1007 44999.9\nset 1015 1000\nset 1017 100\nset 1021 0.5\nset 1019 400\npress 1113\npress 1105\n");
  ASSERT_EQ(r.boxes.size(), 2u) << r.trace;
  EXPECT_EQ(r.boxes[0].message, "纵向受压钢筋截面积A’s应小于原柱截面积！");
  EXPECT_EQ(r.boxes[1].message, "纵向受力钢筋截面积2As应小于截面积bh-(4-π)r^2！");
  EXPECT_EQ(r.trace.find("Ac≤0"), std::string::npos) << r.trace;
  const std::vector<std::string> statuses = r.statuses();
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), kRejected), 2) << r.trace;
}

// 301 offers C13 for the existing concrete, which table 4.1.5 does not
// hold: "ERROR in GETEC" showed in the status bar and the calculation went
// on with 2.20e4. Ec now comes from the table's formula, 10^5/(2.2 +
// 34.7/13) = 20537 N/mm2, without a report; the tendon is as before:
// Ap = [786.04e6 - 270 x 426.8 x (700 - 40 - 40)] / {1040 x [700 - (-777)
// - 40]} = 714593680 / 1494480 = 478.2 mm2, 2 phi 21.6 = 570.0 mm2.
TEST(FoundMembers, ConcreteBelowC15HasItsModulus) {
  Session s;
  const Outcome r = s.run_script(
      "open 301\nset 1029 M1\nchoose 1036 2\nchoose 1035 1\nset 1007 426.8\nset 1059 7148\nset 1089 777\n"
      "set 1019 786.04\nset 1015 160.4\npress 1113\n");
  EXPECT_EQ(r.trace.find("ERROR"), std::string::npos) << r.trace;
  EXPECT_EQ(r.statuses().back(), "Ap=478.2可配 2φ21.6mm,Ap=570.0mm^2,σpt=849.3MPa") << r.trace;
}

}  // namespace
