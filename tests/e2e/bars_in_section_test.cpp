// Members that cannot be: bars at least as large as the concrete that holds
// them (the net concrete A - As of GB50010-2010 6.2.15 at or below zero),
// compression flanges no wider than the web, and covers that leave no
// section (h0 = h - a, h0 - a' at or below zero). "计算"
// refuses each with the one message box that names the field, nothing is
// calculated: the status line and the result box say the input is refused,
// the result file holds that line alone and the book is the error page. Each case
// opens its type on the defaults (no input-data file) and types the fields
// of the case for the member "Z1"; the areas are worked out by hand in the
// comments. A member a hair inside each bound is calculated.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "shell/types.h"

namespace {

using qov::e2e::Outcome;
using qov::e2e::Session;

const std::string kRejected = "输入数据有误，或超出软件能力！";

struct NoSection {
  const char* what;
  int code;
  const char* script;  // qov-script lines typed over the defaults
  const char* box;     // the one message box, "" for a member that is calculated
};

void PrintTo(const NoSection& c, std::ostream* os) { *os << c.code << " " << c.what; }

class BarsInSection : public ::testing::TestWithParam<NoSection> {};

TEST_P(BarsInSection, RefusesWhatCannotBeAMember) {
  const NoSection& c = GetParam();
  const qov::shell::TypeRow& row = *qov::shell::find_type(c.code);
  Session s;
  s.open(c.code).set(1029, "Z1").script(c.script).press(row.calc_button);
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  ASSERT_FALSE(r.statuses().empty()) << r.trace;
  if (*c.box == '\0') {  // inside the bound: calculated
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    EXPECT_NE(r.statuses().back(), kRejected) << r.trace;
    EXPECT_NE(s.book("Z1", c.code).find(R"(\end{document})"), std::string::npos) << r.trace;
    return;
  }
  ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
  EXPECT_EQ(r.boxes[0].title, "错误！");
  EXPECT_EQ(r.boxes[0].message, c.box);
  EXPECT_EQ(r.statuses().back(), kRejected);
  EXPECT_EQ(r.result_box(), kRejected);
  EXPECT_EQ(qov::e2e::lines_of(s.file(row.result)), std::vector<std::string>{kRejected});
  // The member's book is the error page: the refusal, no formula.
  const std::string book = s.book("Z1", c.code);
  EXPECT_NE(book.find(kRejected), std::string::npos) << book;
  EXPECT_EQ(book.find('$'), std::string::npos) << book;
}

INSTANTIATE_TEST_SUITE_P(
    Members, BarsInSection,
    ::testing::Values(
        // 108, 109, 201-203: the existing column b1 x h1 = 300 x 400 = 120000
        // mm2 holds A's0.
        NoSection{"A's0 of the whole column", 108, "set 1059 300\nset 1086 400\nset 1007 120000\n",
                  "既有纵筋截面积A’s0应小于原柱截面积！"},
        NoSection{"A's0 inside the column", 108, "set 1059 300\nset 1086 400\nset 1007 119999.9\n", ""},
        // 109: the jacket 300 x 300 - 200 x 200 = 50000 mm2 holds the added A's.
        NoSection{"A's of the whole jacket", 109,
                  "set 1059 200\nset 1086 200\nset 1089 300\nset 1119 300\nset 1015 50000\n",
                  "补配纵筋截面积A’s应小于新增混凝土截面积！"},
        NoSection{"A's inside the jacket", 109,
                  "set 1059 200\nset 1086 200\nset 1089 300\nset 1119 300\nset 1015 49999.9\n", ""},
        // 201: a circle of 400, 0.25 x 3.1416 x 400^2 = 125664.0 mm2.
        NoSection{"A's0 beyond the circle", 201, "set 1059 0\nset 1086 400\nset 1007 125664.0\n",
                  "既有纵筋截面积A’s0应小于原柱截面积！"},
        // 203: a band of t = 1 round 300 x 400, 2 x 1 x (300 + 400 - 2) = 1396
        // mm2, thinner than the bars of 1396 mm2; t = 2 gives 2 x 2 x 696 =
        // 2784 mm2 round them.
        NoSection{"band of the bars' area", 203, "set 1059 300\nset 1086 400\nset 1089 1\nset 1007 1396\n",
                  "置换混凝土厚度t过小，置换混凝土面积Azh应大于既有纵筋截面积A’s0！"},
        NoSection{"band round the bars", 203, "set 1059 300\nset 1086 400\nset 1089 2\nset 1007 1396\n", ""},
        // 110-112: b1 x h1 = 300 x 400 = 120000 mm2 holds the existing bars
        // (110: As0 on each face, 2 x 60000 = 120000); the jacket b x h - b1
        // x h1 = 400 x 500 - 120000 = 80000 mm2 the added ones (bars of 335
        // on the existing concrete, no advice about grades).
        NoSection{"2As0 of the whole column", 110,
                  "choose 1039 1\nset 1086 300\nset 1089 400\nset 1119 400\nset 1090 500\nset 1007 60000\n",
                  "既有纵筋截面积2As0应小于原柱截面积b1×h1！"},
        NoSection{"As0 + A's0 of the whole column", 111,
                  "choose 1039 1\nset 1086 300\nset 1089 400\nset 1119 400\nset 1090 500\nset 1007 60000\nset 1015 60000\n",
                  "既有纵筋截面积As0+A’s0应小于原柱截面积b1×h1！"},
        NoSection{"As of the whole jacket", 111,
                  "choose 1039 1\nset 1086 300\nset 1089 400\nset 1119 400\nset 1090 500\nset 1023 80000\n",
                  "新增纵筋截面积As应小于新增混凝土截面积bh-b1h1！"},
        NoSection{"As + A's of the whole jacket", 112,
                  "choose 1039 1\nset 1086 300\nset 1089 400\nset 1119 400\nset 1090 500\nset 1023 40000\nset 1043 40000\n",
                  "新增纵筋截面积As+A’s应小于新增混凝土截面积bh-b1h1！"},
        // 112 with b1 x h1 = 400 x 450 = 180000 in b x h = 500 x 550 =
        // 275000: the jacket 95000 mm2. As = 94999.8 and A's = 0.2 add to
        // 95000.0 mm2, the whole jacket, in decimals and as the calculation
        // adds them in single precision (94999.796875 + 0.2 rounds to
        // 95000), though their two floats summed in double stay 0.003 below
        // it; As = 94999.7 leaves 94999.9 mm2, inside.
        NoSection{"As + A's adding to the jacket", 112,
                  "choose 1039 1\nset 1086 400\nset 1089 450\nset 1119 500\nset 1090 550\nset 1023 94999.8\nset 1043 0.2\n",
                  "新增纵筋截面积As+A’s应小于新增混凝土截面积bh-b1h1！"},
        NoSection{"As + A's a step inside the jacket", 112,
                  "choose 1039 1\nset 1086 400\nset 1089 450\nset 1119 500\nset 1090 550\nset 1023 94999.7\nset 1043 0.2\n",
                  ""},
        // 305: b x h = 200 x 300 = 60000 mm2 (in C30).
        NoSection{"A's0 of the whole column", 305, "choose 1035 14\nset 1086 200\nset 1089 300\nset 1007 60000\n",
                  "纵向受压钢筋截面积A’s0应小于柱截面积b×h！"},
        // 401, 402: b x h = 200 x 300 = 60000 mm2.
        NoSection{"A's0 of the whole column", 402, "set 1059 200\nset 1086 300\nset 1007 60000\n",
                  "纵向受压钢筋截面积A’s应小于柱截面积b×h！"},
        // 417: bars of 80000 mm2 in a column of D1 = 300, 0.25 x 3.1416 x
        // 300^2 = 70686.0 mm2 (its own check stopped on Ac1 <= 0 before).
        NoSection{"bars filling the column", 417, "set 1059 300\nset 1086 400\nset 1007 80000\nset 1015 30000\n",
                  "纵向受压钢筋截面积A’s应小于原柱截面积！"},
        // 417/418 with a square column in a square tube (方套方, item 2) of
        // B1 = 300: its concrete is 300^2 = 90000 mm2, not the circle of 300
        // (70686.0): bars of 80000 calculate, 90000 are refused; 418 with the
        // circle (圆套圆) of 300 refuses 70686.0.
        NoSection{"bars filling the square column", 417,
                  "choose 1051 2\nset 1059 300\nset 1086 400\nset 1007 90000\nset 1015 30000\n",
                  "纵向受压钢筋截面积A’s应小于原柱截面积！"},
        NoSection{"bars inside the square column", 417,
                  "choose 1051 2\nset 1059 300\nset 1086 400\nset 1007 80000\nset 1015 30000\n", ""},
        NoSection{"bars filling the circular column", 418,
                  "choose 1051 1\nset 1059 300\nset 1086 400\nset 1007 70686.0\nset 1015 3000\nset 1019 100\nset 1021 0\n",
                  "纵向受压钢筋截面积A’s应小于原柱截面积！"},
        // 514: a circle of D = 400 holds 0.7854 x 400^2 = 125664.0 mm2; its bars at a = 200 =
        // D/2 lie on the axis.
        NoSection{"As of the whole circle", 514, "set 1042 400\nset 1017 125664.0\n",
                  "输入的 As 应小于截面积πD^2/4！"},
        NoSection{"bars on the axis", 514, "set 1042 400\nset 1057 200\n", "输入的 a 应小于半径D/2！"},
        // 803: a circle of 400, 0.785 x 400^2 = 125600 mm2; 804 300 x 400.
        NoSection{"A's of the whole circle", 803, "set 1059 0\nset 1086 400\nset 1007 125600\n",
                  "纵向受压钢筋截面积A’s应小于原柱截面积！"},
        NoSection{"A's of the whole column", 804, "set 1059 300\nset 1086 400\nset 1007 120000\n",
                  "纵向受压钢筋截面积A’s应小于原柱截面积！"},
        // 805, 806: As = A's on each face, 2 x 60000 = 120000 = 300 x 400,
        // beyond the chamfered 300 x 400 - 0.86 x 30^2 = 119226 mm2.
        NoSection{"2As of the whole column", 806,
                  "set 1119 300\nset 1090 400\nset 1007 60000\nset 1015 500\nset 1017 100\n",
                  "纵向受力钢筋截面积2As应小于截面积bh-(4-π)r^2！"},
        // 806 between the two bounds: 300 x 300 (r 30), 2 x 44999.9 = 89999.8
        // < 90000 = b h, but the calculation nets b h - 0.86 r^2 = 90000 -
        // 774 = 89226 mm2, which the bars fill.
        NoSection{"2As of the chamfered column", 806,
                  "set 1119 300\nset 1090 300\nset 1057 40\nset 1089 30\nset 1042 3000\nset 1007 44999.9\n"
                  "set 1015 1000\nset 1017 100\nset 1021 0.5\nset 1019 400\n",
                  "纵向受力钢筋截面积2As应小于截面积bh-(4-π)r^2！"},
        // 803: 300 x 300 with corners of r 20, b h - (4 - pi) r^2 = 90000 -
        // 0.8584 x 400 = 89656.64 mm2 of concrete, as the calculation nets it
        // (it stopped on "Ac≤0" for bars between that and b h).
        NoSection{"A's of the chamfered column", 803,
                  "set 1059 300\nset 1086 300\nchoose 1035 17\nset 1042 3000\nset 1007 89656.7\nset 1015 3000\n",
                  "纵向受压钢筋截面积A’s应小于原柱截面积！"},
        NoSection{"A's inside the chamfered column", 803,
                  "set 1059 300\nset 1086 300\nchoose 1035 17\nset 1042 3000\nset 1007 89656.6\nset 1015 3000\n", ""},
        // 1202: the beam 300 x 750 = 225000 mm2 holds the support's top and
        // bottom bars (150000 + 75000) and the mid-span's (224500 + 500);
        // stirrups of 2 legs.
        NoSection{"support bars of the whole beam", 1202,
                  "set 1086 2\nset 1007 150000\nset 1015 75000\nset 1017 1000\nset 1019 500\n",
                  "支座负筋与支座下筋截面积之和应小于梁截面积b×h！"},
        NoSection{"mid-span bars of the whole beam", 1202,
                  "set 1086 2\nset 1007 1500\nset 1015 750\nset 1017 224500\nset 1019 500\n",
                  "跨中正筋与跨中负筋截面积之和应小于梁截面积b×h！"},
        NoSection{"support bars inside the beam", 1202,
                  "set 1086 2\nset 1007 149999.9\nset 1015 75000\nset 1017 1000\nset 1019 500\n", ""},
        // 1203: a column 200 x 300 = 60000 mm2, As + A's = 30000 + 30000.
        NoSection{"As + A's of the whole column", 1203,
                  "set 1059 200\nset 1086 300\nset 1042 40\nset 1057 3000\nset 1015 500\nset 1017 30000\n"
                  "set 1019 30000\n",
                  "纵筋截面积As+A's应小于截面积b×h！"},
        NoSection{"As + A's inside the column", 1203,
                  "set 1059 200\nset 1086 300\nset 1042 40\nset 1057 3000\nset 1015 500\nset 1017 30000\n"
                  "set 1019 29999.9\n",
                  ""},
        // 519: a flange b'f = b = 200 is no T section (GB50010-2010 6.2.11);
        // 201 is.
        NoSection{"flange as wide as the web", 519, "set 1089 200\nset 1122 100\n", "b'f应大于b或为0！"},
        NoSection{"flange wider than the web", 519, "set 1089 201\nset 1122 100\n", ""},
        // 802: a = h = 500 leaves h0 = 0; a = 400 leaves 100 mm.
        NoSection{"a of the whole height", 802, "set 1042 500\nset 1007 100\n",
                  "a或a'过大，截面有效高度h0不能小于等于0 ！"},
        NoSection{"a inside the height", 802, "set 1042 400\nset 1007 100\n", ""},
        // 1105: b x h = 200 x 300 = 60000 mm2 (in C30).
        NoSection{"As of the whole column", 1105, "choose 1035 14\nset 1090 200\nset 1120 300\nset 1007 60000\n",
                  "纵向钢筋截面面积As应小于柱截面面积！"},
        // 807: a = h = 600 leaves the column's shear depth h0 = 0 (it stopped
        // on "有效高度h0=h-a=0mm"); a = 599 leaves 1 mm.
        NoSection{"a of the whole column", 807, "set 1090 600\nset 1042 600\n",
                  "a或a'过大，截面有效高度h0不能小于等于0 ！"},
        NoSection{"a inside the column", 807, "set 1090 600\nset 1042 599\n", ""},
        // 809: a' = 999 over a = 11 in a beam of h = 619: h0 - a' = 608 - 999
        // < 0 (2a' = 1998 would not fit its column); a' = 500 leaves 108 mm.
        NoSection{"a' beyond the beam", 809, "set 1120 619\nset 1042 11\nset 1017 942\nset 1015 402\nset 1119 999\n",
                  "a或a'过大，截面有效高度h0不能小于等于0 ！"},
        NoSection{"a' inside the beam", 809, "set 1120 619\nset 1042 11\nset 1017 942\nset 1015 402\nset 1119 500\n", ""}),
    [](const ::testing::TestParamInfo<NoSection>& i) {
      std::string name = std::to_string(i.param.code) + "_";
      for (char ch : std::string(i.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
