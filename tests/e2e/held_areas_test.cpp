// A required area that its design equation gives at or below nought is no
// answer: the equation's line may show its own value, and the very next
// line of the result file and of the book holds the area at the detailing
// ("按构造…"), before any other check is written. The numbers are worked
// out by hand in the comments.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Case {
  const char* what;
  const char* script;
  const char* result;  // result file
  const char* member;
  int code;
  // the line of the equation (the first line holding this text) and the
  // line that follows it, in the result file and in the book
  const char* result_equation;
  const char* result_held;
  const char* book_equation;
  const char* book_held;
};

// The line after the first line of `text` that holds `equation` (the
// following blank lines skipped); "(none)" where there is no such line.
std::string line_after(const std::string& text, const std::string& equation) {
  const std::vector<std::string> lines = qov::e2e::lines_of(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(equation) == std::string::npos) continue;
    for (std::size_t j = i + 1; j < lines.size(); ++j)
      if (lines[j].find_first_not_of(" \t") != std::string::npos) return lines[j];
    return "(none)";
  }
  return "(none)";
}

#define k306                                                                                               \
  "open 306\nset 1029 H306\nchoose 1035 14\nchoose 1036 1\nchoose 1037 1\nchoose 1039 18\nset 1019 26.20\n" \
  "set 1042 12650\nset 1089 1085\nset 1086 170\nset 1015 448.07\nset 1007 1783.9\nset 1017 206.92\n"      \
  "set 1057 45\nset 1119 50\npress 1113\n"

const Case kCases[] = {
    // 306: a frame column 170 x 1085 (a 45, h0 1040), l0 12650, C30 (fc
    // 14.3), HPB235 bars (fy 210) of As0 = A's0 = 1783.9, N 448.07 kN, Mm
    // 206.92 and Mn 26.20 kN m, two Q235 L70x7 (Ap = 1884 mm2, f'py 215)
    // tensioned laterally at sigma'p 50:
    //   N01 = 448070 - 0.9 x 215 x 1884 = 83516 N, ei = 177.3 mm,
    //   x = 83516 / (14.3 x 170) = 34.4 < 2a' = 90: about the compression
    //   bars, e' = 177.3 - 542.5 + 45 = -320.2,
    //   As = 83516 x (-320.2) / [210 x (1040 - 45)] = -128.0 mm2 <= 0:
    //   the equation's value, then the bars by detailing, before the check
    //   across the bending plane (which it preceded: that check's lines stood
    //   between the -128.0 and its detailing).
    {"306 about the compression bars", k306, "型钢PS偏压柱复核.OUT", "H306", 306,
     " A\"s=As=N01×e\"/[Fy(h0-a\"s)]= -128.0mm^2", " 计算所需钢筋截面积As≤0, 原柱钢筋按构造配置即可",
     "-128.0mm^2$", R"(计算所需钢筋截面积$A_s\leq0$,\ 原柱钢筋按构造配置即可\\[9pt])"},
    // 307, 400 x 500 (a 40, h0 460), l0 6000, C30, HRB500 (fy 435), As0
    // 1520, N 800, M 130, two Q235 L63x6 (Ap = 1458 mm2) tensioned laterally
    // at sigma'p = 50:
    //   N01 = 800000 - 0.9 x 215 x 1458 = 517877 N, ei = 172.44,
    //   e = 172.4 + 250 - 40 = 382.4, x = 517877 / (14.3 x 400) = 90.5,
    //   As = [517877 x 382.4 - 5720 x 90.5 x (460 - 45.3)] / (435 x 420)
    //      = (198.06e6 - 214.78e6) / 182700 = -91.5 mm2 <= 0: by detailing.
    // The result file of 307 prints no line of this equation: its held line
    // follows the balanced force, Nb = 14.3 x 400 x 0.482 x 460 = 1268.7 kN
    // (xi_b = 0.8 / (1 + 435 / (200000 x 0.0033)) = 0.482).
    {"307 large eccentricity",
     "open 307\nset 1029 H307\nset 1086 400\nset 1089 500\nset 1057 40\nchoose 1035 14\nchoose 1036 5\n"
     "choose 1039 12\nset 1042 6000\nradio 1110\nset 1119 50\nset 1007 1520\nset 1015 800\nset 1017 130\n"
     "press 1113\n",
     "型钢PS排架柱复核.OUT", "H307", 307, " Nb=      1268.7 kN",
     " 计算所需钢筋截面积As≤0, 原柱钢筋按构造配置即可",
     R"(\indent$=\frac{   517877.\times  382.4-1.00\times14.3\times 400\times  90.5\times( 460-0.5\times  90.5)}{435.\times( 460- 40)}=    -91.5mm^2$\\[9pt])",
     R"(计算所需钢筋截面积$A_s\leq0$,\ 原柱钢筋按构造配置即可\\[9pt])"},
    // 403, 400 x 500 (a 40), As0 = A's0 = 1520, C30, HRB400, lc 6000, N
    // 3300, Mm = Mn = 20: Nb = 1362.0 kN < N, small eccentricity, and the
    // bending plane asks no angles (A'a <= 0); across it the frame by
    // detailing carries 0.9 x 0.895 x (1.1 x 14.3 x 200000 + 360 x 3040)
    // = 3415.64 kN >= 3300: "按构造配置角钢" right after the equation, the
    // check across after it.
    {"403 small eccentricity, by detailing",
     "open 403\nset 1029 H403\nset 1086 400\nset 1089 500\nset 1057 40\nset 1042 6000\nchoose 1035 18\n"
     "choose 1036 4\nchoose 1037 1\nset 1007 1520\nset 1015 3300\nset 1017 20\nset 1019 20\nset 1059 15\n"
     "radio 1112\nchoose 1040 3\npress 1113\n",
     "粘钢板偏压柱设计.OUT", "H403", 403, " A\"a=[N×e-α1×Fc0×b×x(h0-x/2)", " 小偏心受压, 计算所需角钢截面积Aa≤0, 按构造配置角钢。",
     R"($+\frac{-)", R"(计算所需角钢截面积$A_a\leq0$,\ 按构造配置角钢。\\[9pt])"},
    // 403, 300 x 600 (a 40), As0 = A's0 = 1520, lc 7200, N 2300, Mm = Mn =
    // 60: the bending plane asks no angles (A'a <= 0), the plane across
    // does: 0.585 x (14.3 x 180000 + 360 x 3040) = 2146.01 kN < 2300, and
    // (2300000 / 0.585 - 2574000 - 1094400) / (0.9 x 215) = 1360.3 in all.
    // The equation's line is followed by "由垂直于弯矩作用平面控制", then
    // that plane's lines.
    {"403 small eccentricity, the plane across governs",
     "open 403\nset 1029 H403\nset 1086 300\nset 1089 600\nset 1057 40\nset 1042 7200\nchoose 1035 18\n"
     "choose 1036 4\nchoose 1037 1\nset 1007 1520\nset 1015 2300\nset 1017 60\nset 1019 60\nset 1059 15\n"
     "radio 1112\nchoose 1040 3\npress 1113\n",
     "粘钢板偏压柱设计.OUT", "H403", 403, " A\"a=[N×e-α1×Fc0×b×x(h0-x/2)",
     " 小偏心受压, 计算所需角钢截面积Aa≤0, 由垂直于弯矩作用平面控制", R"($+\frac{-)",
     R"(计算所需角钢截面积$A_a\leq0$,\ 由垂直于弯矩作用平面控制\\[9pt])"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class HeldAreas : public ::testing::TestWithParam<Case> {};

TEST_P(HeldAreas, TheLineAfterANegativeAreasEquationHoldsIt) {
  const Case& c = GetParam();
  Session s;
  const Outcome r = s.run_script(c.script);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(c.result);
  EXPECT_EQ(line_after(result, c.result_equation), c.result_held) << result;
  const std::string book = s.book(c.member, c.code);
  EXPECT_EQ(line_after(book, c.book_equation), c.book_held) << book;
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldAreas, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
