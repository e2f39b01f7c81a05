// Accepted input that a record cannot print: a value the engineer meets is
// printed in the columns it needs, one beyond what the method treats stops the
// calculation with the value named in the result file and the status line.
// Each case starts from the type's defaults or the fill fuzzer's seed of it (a
// calculated case) with the fields of the case typed over it; the expected numbers are worked
// out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/wired_fields.h"
#include "shell/types.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Case {
  const char* what;
  int code;
  bool seed;                           // from the seed (else the defaults)
  const char* script;                  // qov-script lines over it
  std::vector<std::string> result;     // lines of the result file, in order
  const char* status;                  // the last status line
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class PrintableResults : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableResults, PrintInFullOrStopNamingTheValue) {
  const Case& c = GetParam();
  const qov::shell::TypeRow& row = *qov::shell::find_type(c.code);
  Session s;
  const auto [input, seed] = qov::e2e::calculated_case(c.code);
  if (c.seed) s.put_bytes(input, seed);
  s.open(c.code).set(1029, "Z1").script(c.script).press(row.calc_button);
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  const std::string result = s.file(row.result);
  qov::e2e::expect_in_order(result, c.result);
  ASSERT_FALSE(r.statuses().empty()) << r.trace;
  EXPECT_EQ(r.statuses().back(), c.status) << r.trace;
  EXPECT_EQ(result.find("**"), std::string::npos) << result;
  EXPECT_EQ(s.book("Z1", c.code).find("**"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableResults,
    ::testing::Values(
        // 803, b = 300, r = 20 (defaults) with h = 1056 and A's = 92.6:
        // Ac = 300 x 1056 - (4 - pi) 20^2 - 92.6 = 316800 - 343.36 - 92.6
        //    = 316364.04 mm2; h in the four columns it needs. The section
        // is too elongated for the hoops: Ae = 316364 - (1016^2 + 260^2) / 3
        // <= 0, so N3 = 0.
        Case{"803 h of 1056 mm",
             803, false,
             "set 1007 92.6\nset 1086 1056",
             {" 柱截面宽b=  300mm; 截面高h= 1056mm; 圆角半径r= 20mm",
              " Ac=b×h-(4-π)r^2-A\"s=300×1056-(4-π)× 20^2-   92.6=    316364.mm^2"},
             "原Nu=2436.2kN,加固后Nu=2738.6kN"},
        // 512, N = 300 kN (defaults) with M = 99999 kN m (the top of its
        // field): e0 = 99999 / 300 m = 333.33 m = 333330 mm, beyond the F6.1
        // that prints it (a tie loaded almost in pure bending).
        Case{"512 e0 of 333.3 m",
             512, false,
             "set 1017 99999",
             {" 错误！偏心距e0/mm=333330，超出输出范围，无法计算！"},
             "错误！偏心距e0/mm=333330，超出输出范围，无法计算！"},
        // 508, 100 x 100 of C18 (fc = 7.2 + 3/5 (9.6 - 7.2) = 8.64 N/mm2)
        // with N = 99999 kN (the top of its field): n = 99999000 / (8.64 x
        // 100 x 100) = 99999000 / 86400 = 1157.39, beyond the F6.3 of n.
        Case{"508 axial ratio of 1157",
             508, false,
             "set 1086 100\nset 1089 100\nset 1007 99999",
             {" 轴向压力N= 99999.00kN; 箍筋间距s=100mm", " 错误！轴压比n=1157.4，超出输出范围，无法计算！"},
             "错误！轴压比n=1157.4，超出输出范围，无法计算！"},
        // 509: a fibre amount Af/sf of 150 mm, beyond its F6.3.
        Case{"509 Af/sf of 150 mm",
             509, true,
             "set 1015 150",
             {" 错误！纤维布用量Af/sf=150，超出输出范围，无法计算！"},
             "错误！纤维布用量Af/sf=150，超出输出范围，无法计算！"},
        // 503, 250 x 600, a = 60, As = 800 (seed) with Mq = 5000 kN m:
        // sigma_sq = 5000e6 / (0.87 x 540 x 800) = 5e9 / 375840 = 13303.6
        // N/mm2 (13303.53 in single precision), far beyond yield.
        Case{"503 sigma_sq of 13303 N/mm2",
             503, true,
             "set 1007 5000",
             {" 混凝土C25, Es= 200000.MPa, As= 800.0mm^2, 弯矩Mq=  5000.00kN·m",
              " 错误！钢筋应力σsq=13303.5，超出输出范围，无法计算！"},
             "错误！钢筋应力σsq=13303.5，超出输出范围，无法计算！"},
        // 1007: psi_N = psi_br psi_w psi_T = 5.4 x 5.2 x 1.00 = 28.08, beyond
        // its F4.2 (the factors of the code lie near 1).
        Case{"1007 psi_N of 28.08",
             1007, true,
             "set 1015 5.4\nset 1017 5.2",
             {" 错误！修正系数ψN=28.08，超出输出范围，无法计算！"},
             "错误！修正系数ψN=28.08，超出输出范围，无法计算！"},
        // 1205, 600 x 600, a = 40, 4 legs of 6 mm (Asv = 4 x 28.3 = 113.2
        // mm2) at s = 50, fyv = 1000 N/mm2 (the list's last item):
        // Vs = 1000 x 113.2 x 560 / 50 = 1267840 N, printed in the ten
        // columns it needs; fyv in five.
        Case{"1205 Vs of 1267840 N",
             1205, true,
             "choose 1036 6\nset 1059 2500\nset 1086 50\nset 1057 4\nset 1015 1000",
             {" C18; Fc=  9.0MPa; Fyv=1000.MPa",
              " Vs=Fyv×Asv×h0/s=1000.×  113.2× 560/  50=1267840.00N"},
             "静载下Vu=756.00, 地震下Vu=711.53kN"}));

}  // namespace

namespace {

// A dimension beyond the columns that print it is refused by its field's
// range: the calculation is refused.
TEST(PrintableResults, AFieldTakesNoMoreThanItsRecordsPrint) {
  struct Refused {
    int code;
    int field;
    const char* text;
    const char* message;
  };
  const Refused cases[] = {
      // 503: h printed I4 (up to 9999 mm).
      {503, 1089, "10000", "输入框“h”中的10000超出允许范围（整数0～9999），请改正！"},
      // 1205: s printed I3 (up to 999 mm).
      {1205, 1086, "1000", "输入框“间距s”中的1000超出允许范围（整数0～999），请改正！"},
      // 510: a = a' printed I3 and 2a' F4.0 (up to 999 mm): a up to 499.
      {510, 1057, "500", "输入框“a=a'”中的500超出允许范围（整数0～499），请改正！"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.code);
    const qov::shell::TypeRow& row = *qov::shell::find_type(c.code);
    Session s;
    s.open(c.code).set(1029, "Z1").set(c.field, c.text).press(row.calc_button);
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.boxes[0].message, c.message);
    ASSERT_FALSE(r.statuses().empty()) << r.trace;
    EXPECT_EQ(r.statuses().back(), "输入数据有误，或超出软件能力！") << r.trace;
  }
}

}  // namespace
