// The bonded steel's design strength is stated under the name its formulas
// substitute, and the steel under its shape: a book that states "f_{py}" and
// divides by f'_a or f_sp leaves the reader a value without a name and a
// name without a value. Q235 of t <= 16 mm: 215 N/mm2 (GB50017-2017 table
// 4.4.1) for every member below (the dialogs' defaults, a design where the
// defaults need no steel given a larger moment).
//   403, 404 angles at the corners, GB50367-2013 (8.2.2): f_a = f'_a;
//   405, 413, 416 steel on a beam's tension face with the compression face's
//     term f'_sp A'_sp, 9.2.3: f_sp = f'_sp;
//   409, 410 a plate on a column's face: f_sp; 408 the strips' f_sp in V_a;
//   305-307 the struts' angles in compression: f'_py.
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
  std::string script;                // after the member's name, before "计算"
  std::string stated;                // the coefficient line's statement
  std::vector<std::string> used;     // formulas after it that substitute it
  std::vector<std::string> absent;   // names of the steel the book must not use
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.code; }

class SteelStrength : public ::testing::TestWithParam<Case> {};

TEST_P(SteelStrength, IsStatedUnderTheNameItsFormulasUse) {
  const Case& c = GetParam();
  Session s;
  const Outcome r = s.run_script("open " + std::to_string(c.code) + "\nset 1029 S1\n" + c.script + "press 1113");
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string book = s.book("S1", c.code);
  const std::size_t at = book.find(c.stated);
  ASSERT_NE(at, std::string::npos) << c.stated << "\n" << book;
  for (const std::string& u : c.used) EXPECT_NE(book.find(u, at + c.stated.size()), std::string::npos) << u;
  for (const std::string& a : c.absent) EXPECT_EQ(book.find(a), std::string::npos) << a;
}

const std::vector<std::string> kNotFpy = {"f_{py}", "f_{ay}", "钢板强度"};

INSTANTIATE_TEST_SUITE_P(
    BondedSteel, SteelStrength,
    ::testing::Values(
        // 403 X403B as the design reaches the angles: 400 x 500 C30, N 1600,
        // Mm 480, class B: A'a = 23.81e6/(0.9 x 215 x 480) = 256.4 mm2.
        Case{403,
             "set 1086 400\nset 1089 500\nset 1057 40\nset 1059 10\nchoose 1035 18\nchoose 1036 4\n"
             "choose 1037 1\nset 1042 4000\nset 1007 1256\nset 1015 1600\nset 1017 480\nset 1019 250\n"
             "check 1060 1\nchoose 1040 2\n",
             R"(3、角钢强度设计值$f_a=215.N/mm^2$,\ $f^,_a=215.N/mm^2$)",
             {R"({\alpha_af^,_a(h_0-a^,_a)}$)", R"(\alpha_af^,_aA^,_{a,tot})"},
             kNotFpy},
        Case{404, "", R"(3、角钢强度设计值$f_a=215.N/mm^2$,\ $f^,_a=215.N/mm^2$)", {R"(f^,_a)"}, kNotFpy},
        Case{405, "", R"(3、钢板强度设计值$f_{sp}=215.N/mm^2$,\ $f^,_{sp}=215.N/mm^2$)", {R"(f^,_{sp}A^,_{sp})", R"(\psi_{sp}f_{sp})"},
             {"f_{py}"}},
        Case{408, "", R"(3、扁钢抗拉强度$f_{sp}=215.MPa$)", {R"($V_a=\psi_{vb}f_{sp}\frac{A_a}{s_a} h_{sp}=)"},
             {"f_{ay}", "f_{py}"}},
        Case{409, "set 1015 300\nset 1017 400\nset 1019 300\n", R"(3、钢板强度设计值$f_{sp}=215.N/mm^2$)",
             {R"(}{f_{sp}(h-h_0)}$)"}, {"f_{py}"}},
        Case{410, "", R"(3、钢板强度设计值$f_{sp}=215.N/mm^2$)", {R"(f_{sp})"}, {"f_{py}"}},
        Case{413, "", R"(3、角钢强度设计值$f_{sp}=215.N/mm^2$,\ $f^,_{sp}=215.N/mm^2$)", {R"(f^,_{sp}A^,_{sp}h)"}, kNotFpy},
        Case{416, "", R"(3、钢板强度设计值$f_{sp}=215.N/mm^2$,\ $f^,_{sp}=215.N/mm^2$)", {R"(\psi_{sp}f_{sp})"}, {"f_{py}"}},
        Case{305, "", R"(3、角钢抗压强度$f^,_{py}=215.N/mm^2$)", {R"(\beta_2f^,_{py}A^,_p)", R"(\beta_3f^,_{py}=)"}, {"$f_{py}", "{f_{py}"}}));

}  // namespace
