// The seismic factor of an existing column's check, as its lines name and
// take it (GB50011-2010 5.4.2: gamma_Ra S <= R; in an A-class building
// gamma_Ra = 0.85 gamma_RE, GB50023-2009).
//
// 1. The existing column's eccentric-compression lines (the shared writer of
//    117, 403, 409, 508, 805) work with the force gamma_Ra N their first line
//    states ("以γRa N=...kN"), and name it so: gamma_RE N is another value in
//    class A (0.80 N, not 0.68 N).
// 2. 403 takes a gamma_RE entered by the user: the value taken is the one the
//    class line states, never smaller than the axial ratio's by GB50011-2010
//    table 5.4.2 (0.80 from n = 0.15).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;
using qov::e2e::expect_pieces_in_order;

namespace {

struct Case {
  const char* what;
  int code;
  const char* member;
  std::string script;
  std::vector<std::string> lines;  // book lines in order
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class ExistingColumnSeismicForce : public ::testing::TestWithParam<Case> {};

TEST_P(ExistingColumnSeismicForce, IsNamedGammaRaN) {
  const Case& c = GetParam();
  Session s;
  const Outcome r = s.run_script(c.script);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book(c.member, c.code);
  EXPECT_EQ(book.find(R"(\gamma_{RE}N)"), std::string::npos) << book;
  expect_pieces_in_order(book, c.lines);
}

// 117 X117A (class A, gamma_RE 0.80 by the ratio): gamma_Ra = 0.85 x 0.80 =
//   0.68, gamma_Ra N = 0.68 x 3200 = 2176 kN (gamma_RE N would be 2560);
//   the column's own check is the small
//   eccentricity: its three lines over gamma_Ra N = 2176000 N.
// 409 H6 (class A): gamma_Ra N = 0.68 x 375 = 255 kN; x < 2a', moments about
//   A's0: e' = 300 x 942 x (510 - 40)/255000 = 132 822 000/255 000 = 520.9 mm
//   (over gamma_RE N = 300 000 it would be 442.7).
// 805 400 x 500 C25 HRB335 As0 942, class A, N 3000: gamma_Ra N = 0.68 x 3000
//   = 2040 kN > Nb = 13.5 x 400 x 460 x 0.550 = 1366.2 kN: small eccentricity.
INSTANTIATE_TEST_SUITE_P(
    ClassA, ExistingColumnSeismicForce,
    ::testing::Values(
        Case{"117", 117, "X117A",
             "open 117\nset 1029 X117A\nset 1089 400\nset 1119 450\nset 1042 40\nset 1057 600\nset 1059 190\n"
             "choose 1035 14\nchoose 1039 4\nchoose 1036 2\nchoose 1037 2\nset 1017 3200\nset 1019 300\n"
             "set 1021 250\nset 1007 1017\nset 1086 5000\ncheck 1060 1\nchoose 1040 1\npress 1113",
             {R"(以$\gamma_{Ra}N=     2176.00kN$与$\gamma_{Ra}M$验算原构件)", R"($\gamma_{Ra}N>N_b$,\ 是小偏心受压。)",
              R"($x_u=(\frac{\gamma_{Ra}N-f^,_{y0}A^,_{s0})",
              R"($e_u=\frac{\alpha_1f_{cm} b x_u(h_{0u}-0.5x_u)+f^,_{y0}A^,_{s0}(h_{0u}-a^,_s)}{\gamma_{Ra}N}$)",
              R"()}{ 2176000.}$)"}},
        Case{"409", 409, "H6A",
             "open 409\nset 1029 H6A\nset 1086 350\nset 1089 550\nset 1057 40\nchoose 1035 17\nchoose 1036 3\n"
             "choose 1037 1\nset 1042 4200\nset 1007 942\nset 1015 375\nset 1017 260\nset 1019 200\n"
             "check 1060 1\nchoose 1040 1\npress 1113",
             {R"(取$N=\gamma_{Ra}N=0.6800\times   375.00=   255.00kN$)",
              R"($e^,_u=\frac{f_{y0}A_{s0}(h_0-a^,_s)}{\gamma_{Ra}N}=\frac{)",
              R"(300.\times  942.0\times( 510- 40)}{  255000.}=     520.9mm$)"}},
        Case{"805", 805, "R1A",
             "open 805\nset 1029 R1A\nset 1119 400\nset 1090 500\nset 1057 40\nset 1086 0\nchoose 1035 13\n"
             "choose 1036 3\nchoose 1037 2\nset 1089 30\nset 1042 4000\nset 1007 942\nset 1015 3000\n"
             "set 1017 200\nset 1021 150\nset 1019 800\ncheck 1060 1\ncheck 1103 1\nchoose 1040 1\npress 1113",
             {R"(以$\gamma_{Ra}N=     2040.00kN$与$\gamma_{Ra}M$验算原构件)", R"($\gamma_{Ra}N>N_b$,\ 是小偏心受压。)",
              R"($x_u=(\frac{\gamma_{Ra}N-f^,_yA^,_s)",
              R"(}{\gamma_{Ra}N}$)"}}));

// 403 H1: 400 x 500 C25 (older axial fca 12.5 in class A), N 1200 kN:
//   n = 1 200 000/(12.5 x 200 000) = 0.480 >= 0.15 (the section A_c0 as the
//   input block states it), GB50011-2010 table 5.4.2
//   asks gamma_RE 0.80: gamma_Ra = 0.85 x 0.80 = 0.68, gamma_Ra N = 0.68 x
//   1200 = 816 kN, gamma_Ra Mm = 0.68 x 420 = 285.6 kN m. With the radio at
//   0.75 the line stated 0.6375 and multiplied by 0.7500 (900 kN, A'a 1276.2);
//   now the entry is said not to match, 0.80 is taken, and the design is that
//   of the matching entry 0.80 (A'a = 965.5 mm2 both ways).
TEST(EnteredGammaRE, BelowTheAxialRatiosGivesWayToIt) {
  const std::string member =
      "set 1086 400\nset 1089 500\nset 1057 40\nchoose 1035 17\nchoose 1036 3\nchoose 1037 1\nset 1042 4000\n"
      "set 1007 942\nset 1015 1200\nset 1017 420\nset 1019 300\nset 1059 15\ncheck 1060 1\nchoose 1040 1\n";
  Session s;
  const Outcome low = s.run_script("open 403\nset 1029 H1A\n" + member + "radio 1115\npress 1113");
  ASSERT_EQ(low.status, 0) << low.trace;
  expect_pieces_in_order(s.book("H1A", 403), {
      R"(轴压比$n=\frac{N}{f_{ca}A_{c0}}=\frac{   1200000.}{12.5\times  200000.}=0.480$)",
      R"(\hspace{4em}\=\ 按轴压比取$\gamma_{RE}=0.80$(GB50011-2010表5.4.2)\\)",
      R"($\gamma_{RE}=0.80$,\ $\gamma_{Ra}=0.85\gamma_{RE}=0.85\times0.80= 0.6800$\\)",
      R"(\hspace{4em}\=\ 请核对输入的$\gamma_{RE}= 0.75$与轴压比是否匹配！)",
      R"(取$N=\gamma_{Ra}N=0.6800\times  1200.00=   816.00kN$)",
      R"(取$M_m=\gamma_{Ra}M_m=0.6800\times   420.00=   285.60kN\bullet m$)",
  });
  EXPECT_EQ(s.book("H1A", 403).find("0.6375"), std::string::npos);
  expect_pieces_in_order(s.file("粘钢板偏压柱设计.OUT"), {" 按轴压比取γRE=0.80(GB50011-2010表5.4.2)",
                                                  " 请核对输入的γRE= 0.75与轴压比是否匹配！",
                                                  " 抗震设计：A类建筑, γRa= 0.6800"});
  EXPECT_EQ(low.statuses().back(), "大偏压, 需加角钢Aa=A\"a=965.5mm^2");
  EXPECT_TRUE(s.typeset("H1A", 403).ok);

  Session t;
  const Outcome match = t.run_script("open 403\nset 1029 H1B\n" + member + "press 1113");
  ASSERT_EQ(match.status, 0) << match.trace;
  EXPECT_EQ(match.statuses().back(), low.statuses().back());
}

}  // namespace
