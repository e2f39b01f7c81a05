// The existing beam's capacity of an A- or B-class building in seismic
// appraisal is GB50023-2009's (appendix E, with the older code's f_cm): the
// lines that work it cite (E.0.2-2) and (E.0.2-1), as every type that works
// it so does, and the depth line gives x one value at a time (the depth
// found, then the depth taken). A class-C building's beam keeps GB50010-2010.
//
// Beam B1: 250 x 600, C25 (f_cm 13.5, today's f_c 11.9), HRB335 (f_y 300),
// As0 1140, A's0 402, a 40 (h0 560), a' 35, M0k 80, M 300, Q235.
//   x = 300 x (1140 - 402)/(1 x 13.5 x 250) = 221 400/3375 = 65.6 mm
//   < 2a' = 70: moments about the compression bars,
//   Mu0 = 300 x 1140 x (560 - 35) = 179.55 kN m.
// Class C at today's f_c: x = 221 400/(11.9 x 250) = 74.4 mm >= 70.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Case {
  int code;
  const char* member;
  const char* result_file;
  std::string script;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.code; }

const char* const kBeam =
    "set 1089 250\nset 1119 600\nset 1042 40\nset 1057 35\nset 1059 0\nset 1090 0\nchoose 1035 17\n"
    "choose 1036 3\nset 1007 1140\nset 1015 402\nset 1017 80\nchoose 1037 1\nset 1021 0\nradio 1112\n";

class OlderClassBeam : public ::testing::TestWithParam<Case> {};

TEST_P(OlderClassBeam, CitesTheAppraisalStandardsCapacity) {
  const Case& c = GetParam();
  Session s;
  const Outcome r = s.run_script("open " + std::to_string(c.code) + "\nset 1029 " + c.member + "\n" + kBeam +
                                 c.script + "check 1060 1\nchoose 1040 2\npress 1113");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book(c.member, c.code);
  std::size_t at = 0;
  for (const std::string& piece :
       {std::string(R"(1、计算原梁受弯承载力\\[9pt])"), std::string(R"(按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-2)\\[9pt])"),
        std::string(R"({1\times13.5\times 250}=   65.6mm$)"),
        // (405 names the existing depth x_0, its own x being the strengthened
        // section's; 413 x_01, its x_0 being the strengthened section's trial)
        c.code == 405 ? std::string(R"(算出的$x_0=  65.6mm,\ $取$x_0=2a^,=   70.0mm$\\[9pt])")
                      : std::string(R"(算出的$x_{01}=  65.6mm,\ $取$x_{01}=2a^,=   70.0mm$\\[9pt])"),
        std::string(R"(按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-1)\\[9pt])"),
        std::string(R"(( 560- 35)=      179.55kN\bullet m$)")}) {
    const std::size_t i = book.find(piece, at);
    ASSERT_NE(i, std::string::npos) << piece << "\n" << book;
    at = i + piece.size();
  }
  EXPECT_EQ(book.find("《混凝土结构设计规范》式(6.2."), std::string::npos);
  const std::string result = s.file(c.result_file);
  qov::e2e::expect_in_order(result, {c.code == 405 ? " 算出的x0=  65.6mm, 取x0=2a\"=  70.00mm" : " 算出的x01=  65.6mm, 取x01=2a\"=  70.00mm",
                                     " 按照《建筑抗震鉴定标准》GB50023-2009式(E.0.2-1), Mu0=Fy0×As0×(h0-a\")"});
}

INSTANTIATE_TEST_SUITE_P(BClass, OlderClassBeam,
                         ::testing::Values(Case{405, "B1B", "粘钢板受弯梁设计.OUT",
                                                "set 1019 300\nset 1086 0\n"},
                                           Case{413, "B1B413", "粘角钢受弯梁复核.OUT", "choose 1039 1\n"}));

TEST(TodaysClassBeam, CitesTheDesignCode) {
  Session s;
  const Outcome r = s.run_script(std::string("open 405\nset 1029 B1C\n") + kBeam +
                                 "set 1019 300\nset 1086 0\ncheck 1060 0\npress 1113");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("B1C", 405);
  EXPECT_NE(book.find(R"(按照《混凝土结构设计规范》式(6.2.10-2)\\[9pt])"), std::string::npos) << book;
  EXPECT_NE(book.find(R"({1\times11.9\times 250}=   74.4mm$)"), std::string::npos) << book;
  EXPECT_EQ(book.find("GB50023-2009式(E.0.2"), std::string::npos);
}

}  // namespace
