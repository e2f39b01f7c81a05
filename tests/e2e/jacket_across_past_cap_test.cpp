// The enlarged columns (110, 111, 116, 117 and the ring of 120) are checked
// across their bending plane as axial members (GB50010-2010 6.2.17, the
// jacket by GB50367-2013 (5.3.1)). Where the new bars that plane asks take
// all the bars of the column past its 5 % (GB50010-2010 9.3.1), no area
// answers the column: the summary (last line of the result file, status
// line) is that verdict alone, and the bending plane's area is not
// presented before it as if it held. One table of members, each worked by
// hand; every book is typeset and ends on the verdict.
//
// Hand values (N, mm; phi of table 6.2.15; above 3 % of bars the concrete
// areas are net of the bars, 6.2.15):
// 110 and 111: 400 x 450 (C25, fc0 11.9; HRB335 As0 = A's0 = 1256, fy0 300)
//   jacketed to 500 x 550 (C30, fc 14.3; HRB400, fy 360), lc 12000: l0/b =
//   24, phi 0.65, 0.9 phi = 0.585; Ac0 = 180000, Ac = 275000 - 180000 =
//   95000; N 4300, Mm 50, Mn 40 (111 given A's0 1256 and As 628). The new
//   bars A in all that carry N:
//   0.585 [11.9 (180000 - 2512) + 300 x 2512 + 0.8 x 14.3 (95000 - A)
//   + 0.8 x 360 A] = 4300000
//   A = (7350427.4 - 2112107.2 - 753600 - 1086800) / (288 - 11.44)
//     = 3397920.2 / 276.56 = 12286.4; rho = (2512 + 12286.4) / 275000
//     = 5.38 % > 5 %. (The bending plane alone asked As = A's = 2072.2.)
// 116: 300 x 600 (C30, HRB400 As0 = A's0 = 2500) enlarged on the tension
//   side to 650 (a layer 300 x 50 = 15000), lc 9000: l0/b = 30, phi 0.52,
//   0.9 phi = 0.468; N 2800, Mm = Mn = 150 (the bending plane asks no
//   bars by calculation, the existing column falls short across: the
//   detailing's 2d14 = 307.9 would be the answer):
//   A = (2800000 / 0.468 - 14.3 (180000 - 5000) - 360 x 5000
//       - 0.8 x 14.3 x 15000) / 276.56
//     = (5982906.0 - 2502500 - 1800000 - 171600) / 276.56 = 5455.6;
//   rho = (5000 + 5455.6) / 195000 = 5.36 %.
// 117: 400 x 400 (C30, HRB400 As0 = A's0 = 1256) enlarged on the compression
//   side to 550 with C35 (fc 16.7) and HRB400, lc 6000: l0/b = 15, phi
//   0.895, 0.9 phi = 0.8055; N 5300, Mm = Mn = 90:
//   A = (5300000 / 0.8055 - 14.3 (160000 - 2512) - 360 x 2512
//       - 0.8 x 16.7 x 60000) / (288 - 13.36)
//     = (6579764.1 - 2252078.4 - 904320 - 801600) / 274.64 = 9546.2;
//   rho = (2512 + 9546.2) / 220000 = 5.48 %. (The bending plane alone asked
//   A's = 4344.2, formerly printed as "算得A"s=" before the verdict.)
// 120: D1 400 (C20, fc0 9.6; HRB335 As0 2000) enlarged to D2 600 (C25,
//   fc 11.9; HRB335), lc 9600: l0/d = 16, phi 0.79, 0.9 phi = 0.711;
//   A1 = 125664, A2 = 157080; N 4500, Mm = Mn = 10:
//   A = (4500000 / 0.711 - 9.6 (125664 - 2000) - 300 x 2000
//       - 0.8 x 11.9 x 157080) / (240 - 9.52)
//     = (6329113.9 - 1187174.4 - 600000 - 1495401.6) / 230.48 = 13218.2;
//   rho = (2000 + 13218.2) / 282744 = 5.38 %. (The ring's bars 9D28,
//   5537.7 mm2, are no answer.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::lines_of;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

const char* const k110 =
    "open 110\nset 1029 Z1\nset 1086 400\nset 1089 450\nset 1119 500\nset 1090 550\nset 1057 90\nset 1059 35\n"
    "set 1042 12000\nchoose 1035 13\nchoose 1036 3\nchoose 1039 1\nchoose 1052 2\ncheck 1060 0\nchoose 1040 3\n"
    "set 1007 1256\nset 1017 4300\nset 1019 50\nset 1021 40\npress 1113\n";
const char* const k111 =
    "open 111\nset 1029 Z2\nset 1086 400\nset 1089 450\nset 1119 500\nset 1090 550\nset 1057 90\nset 1059 35\n"
    "set 1042 12000\nchoose 1035 13\nchoose 1036 3\nchoose 1039 1\nchoose 1052 2\ncheck 1060 0\nchoose 1040 3\n"
    "set 1007 1256\nset 1015 1256\nset 1023 628\nset 1017 4300\nset 1019 50\nset 1021 40\npress 1113\n";
const char* const k116 =
    "open 116\nset 1029 Z6\nset 1089 300\nset 1119 600\nset 1057 650\nset 1042 40\nset 1059 90\nset 1086 9000\n"
    "choose 1035 14\nchoose 1036 2\nchoose 1037 2\ncheck 1060 0\nchoose 1040 3\nset 1007 2500\nset 1017 2800\n"
    "set 1019 150\nset 1021 150\npress 1113\n";
const char* const k117 =
    "open 117\nset 1029 Z7\nset 1089 400\nset 1119 400\nset 1042 40\nset 1057 550\nset 1059 190\nchoose 1035 14\n"
    "choose 1039 4\nchoose 1036 2\nchoose 1037 2\nset 1017 5300\nset 1019 90\nset 1021 90\nset 1007 1256\n"
    "set 1086 6000\ncheck 1060 0\nchoose 1040 3\npress 1113\n";
const char* const k120 =
    "open 120\nset 1029 Y9\nset 1042 400\nset 1086 600\nset 1059 9600\nchoose 1036 3\nset 1017 2000\n"
    "set 1019 10\nset 1021 10\nset 1015 4500\npress 1113\n";

struct Case {
  int code;
  const char* member;
  const char* result_file;
  const char* script;
  std::string need;         // the area the plane across asks, as the result file prints it
  std::string ratio;        // the ratio line of all the bars with it
  std::string last;         // the result file's last line
  std::string status;
};

class AcrossNeedPastTheCap : public ::testing::TestWithParam<Case> {};

TEST_P(AcrossNeedPastTheCap, SaysTheVerdictWithoutTheBendingPlanesArea) {
  const Case& c = GetParam();
  Session s;
  const Outcome r = s.run_script(c.script);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string file = s.file(c.result_file);
  // (the totals the ratio sums, stated before it under its names: the
  // existing bars' total, the first of the ratio's numbers, and the new
  // bars' total taken as the area asked)
  const std::size_t open = c.ratio.find(")=(") + 3;
  const std::string existing = c.ratio.substr(open, c.ratio.find('+', open) - open);
  std::string asked = c.need;
  asked.erase(0, asked.find_first_not_of(' '));
  expect_in_order(file, {" Nu⊥<N, 垂直于弯矩作用平面需新增纵筋总面积A\"s,req=" + c.need,
                         " 复核全部纵筋配筋率, 新增纵筋总面积取垂直于弯矩作用平面所需值",
                         " As0,tot=" + existing + "mm^2; A\"s,tot=" + asked, c.ratio});
  EXPECT_EQ(lines_of(file).back(), c.last);
  EXPECT_EQ(r.statuses().back(), c.status);
  // (the book's last lines: the ratio's verdict, then at most the thin
  // layer's detailing)
  const std::vector<std::string> book = lines_of(s.book(c.member, c.code));
  ASSERT_GE(book.size(), 3u);
  EXPECT_EQ(book.back(), R"(\end{document})");
  const std::string verdict = R"(>5\%$(GB50010-2010第9.3.1条),\ 截面太小，请增大后再算\\[9pt])";
  const std::string& before = book[book.size() - 2];
  const std::string& verdict_line = before.starts_with("新增混凝土层厚度") ? book[book.size() - 3] : before;
  EXPECT_TRUE(verdict_line.ends_with(verdict)) << verdict_line;
  auto tex = s.typeset(c.member, c.code);
  EXPECT_TRUE(tex.ok) << tex.message;
}

const std::string kRatio110 =
    " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2512.0+12286.4)/(180000+95000)=5.38% 大于 5%"
    "(GB50010-2010 9.3.1), 截面太小，请增大后再算";
const std::string kThin = ", 新增层厚50mm<60mm不满足构造要求";

INSTANTIATE_TEST_SUITE_P(
    Jackets, AcrossNeedPastTheCap,
    ::testing::Values(
        Case{110, "Z1", "增截面柱对称设计.OUT", k110, "   12286.4mm^2", kRatio110,
             " Nu⊥<N, 全部纵筋配筋率ρ=5.38% 大于 5%, 截面太小，请增大后再算",
             "Nu⊥<N, 全部纵筋配筋率ρ=5.38% 大于 5%, 截面太小，请增大后再算" + kThin},
        Case{111, "Z2", "增大柱非对称设计.OUT", k111, "   12286.4mm^2", kRatio110,
             " Nu⊥<N, 全部纵筋配筋率ρ=5.38% 大于 5%, 截面太小，请增大后再算",
             "Nu⊥<N, 全部纵筋配筋率ρ=5.38% 大于 5%, 截面太小，请增大后再算" + kThin},
        Case{116, "Z6", "大偏压柱单侧增大.OUT", k116, "    5455.6mm^2",
             " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(5000.0+5455.6)/(180000+15000)=5.36% 大于 5%"
             "(GB50010-2010 9.3.1), 截面太小，请增大后再算",
             " Nu⊥<N, 全部纵筋配筋率ρ=5.36% 大于 5%, 截面太小，请增大后再算",
             "Nu⊥<N, 全部纵筋配筋率ρ=5.36% 大于 5%, 截面太小，请增大后再算" + kThin},
        Case{117, "Z7", "偏压柱受压侧增大.OUT", k117, "    9546.2mm^2",
             " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2512.0+9546.2)/(160000+60000)=5.48% 大于 5%"
             "(GB50010-2010 9.3.1), 截面太小，请增大后再算",
             " Nu⊥<N, 全部纵筋配筋率ρ=5.48% 大于 5%, 截面太小，请增大后再算",
             "Nu⊥<N, 全部纵筋配筋率ρ=5.48% 大于 5%, 截面太小，请增大后再算"},
        Case{120, "Y9", "偏压圆柱增大设计.OUT", k120, "   13218.2mm^2",
             " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2000.0+13218.2)/(125664+157080)=5.38% 大于 5%"
             "(GB50010-2010 9.3.1), 截面太小，请增大后再算",
             " 全部纵筋配筋率ρ=(As0,tot+A\"s,tot)/(Ac0+Ac)=(2000.0+13218.2)/(125664+157080)=5.38% 大于 5%"
             "(GB50010-2010 9.3.1), 截面太小，请增大后再算",
             "Nu⊥<N, 全部纵筋配筋率ρ=5.38% 大于 5%, 截面太小，请增大后再算"}),
    [](const ::testing::TestParamInfo<Case>& i) { return "Type" + std::to_string(i.param.code); });

}  // namespace
