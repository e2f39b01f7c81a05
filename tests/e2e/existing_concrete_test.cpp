// The existing concrete of a class A or B building in seismic appraisal
// takes the older code's strengths (GB50023-2009; fc and ft of GBJ10-89) in
// every line of a calculation: the coefficients, the result file's summary
// and the formulas of the strengthened member alike, never today's ft beside
// the older fc. One row a type that offers the class; the lines worked by
// hand (older code: C25 fc 12.5, ft 1.30; C30 fc 15.0, ft 1.50).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct Case {
  const char* what;
  int code;
  const char* member;
  const char* result_file;
  std::string script;
  std::vector<std::string> result;
  std::vector<std::string> book;
  std::string absent;  // a line of today's ft that must be gone from the result file
};

class OlderCodeConcrete : public ::testing::TestWithParam<Case> {};

TEST_P(OlderCodeConcrete, TakesOneStrengthInEveryLine) {
  const Case& c = GetParam();
  Session s;
  const Outcome r = s.run_script(c.script);
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string result = s.file(c.result_file);
  expect_in_order(result, c.result);
  EXPECT_EQ(result.find(c.absent), std::string::npos) << c.absent;
  expect_in_order(s.book(c.member, c.code), c.book);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OlderCodeConcrete,
    ::testing::Values(
        // 113, class B: a 400 x 500 C25 column jacketed to 500 x 600 with C30,
        // V 400 kN. The existing C25 at 12.5 and 1.30 (its limit
        // 0.2 x 12.5 x 400 x 460 / 0.85 = 541.2 kN); the jacket's C30 at
        // today's 14.3 and 1.43. Today's ft 1.27 was printed beside 12.5.
        Case{.what = "113 class B",
             .code = 113,
             .member = "Z113B",
             .result_file = "增截面柱受剪设计.OUT",
             .script = "open 113\nset 1029 Z113B\nset 1089 400\nset 1090 500\nset 1119 500\nset 1120 600\n"
                       "set 1057 40\nset 1059 40\nset 1042 3000\nchoose 1035 13\nchoose 1036 3\nchoose 1039 2\n"
                       "choose 1052 2\nchoose 1054 3\nset 1086 2\nchoose 1074 12\nset 1017 500\nset 1019 100\n"
                       "choose 1040 2\nset 1021 400\ncheck 1060 1\npress 1113\n",
             .result = {" C25; Fc0= 12.5; Ft0= 1.30MPa; βc= 1.00; Fyv=270.MPa",
                        " C30; Fc2= 14.3; Ft2= 1.43MPa; βc2= 1.00; Fyv2=270.MPa"},
             .book = {R"(\hspace{2em}2、原混凝土抗压强度$f_{c1}=12.5N/mm^2$\\)",
                      R"(\hspace{3.5em}原混凝土抗拉强度$f_{t1}=1.30N/mm^2$\\)",
                      R"($[V_{1E}]=0.2\beta_cf_cb_1h_{10}/\gamma_{Ra}=0.2\times1.00\times12.5\times 400\times 460/0.8500=  541.2kN$\\[9pt])"},
             .absent = "Ft0= 1.27"},
        // 411, class B: a 400 x 500 C25 column, V 400 kN.
        Case{.what = "411 class B",
             .code = 411,
             .member = "Z411B",
             .result_file = "柱斜截面粘钢设计.OUT",
             .script = "open 411\nset 1029 Z411B\nset 1086 400\nset 1089 500\nset 1042 40\nset 1059 3000\n"
                       "set 1057 2\nchoose 1035 17\nchoose 1036 2\nchoose 1037 1\nchoose 1039 3\nchoose 1052 1\n"
                       "choose 1040 2\nchoose 1053 1\nchoose 1054 1\ncheck 1060 1\nset 1007 500\nset 1015 400\n"
                       "press 1113\n",
             .result = {" C25; Fc= 12.5; Ft= 1.30MPa; βc= 1.00; Fyv=270.MPa"},
             .book = {R"(\hspace{2em}混凝土抗压强度$f_c=12.5N/mm^2$\\)"},
             .absent = "Ft= 1.27"},
        // 802, class B: a 250 x 600 C30 beam (a 40, h0 560), stirrups 2 x 8 mm
        // at 200, an HPFL layer of M35 30 mm with HRB400 6 mm bars at 100,
        // V0k 50 kN, general load.
        //   Vb0 = (0.056 x 15.0 x 250 x 560 + 1.2 x 270 x 100.6 x 560/200)/0.85
        //       = (117600 + 91264)/0.85 = 245.72 kN
        //   gamma = 1 - 0.3 x 50/245.72 = 0.939
        //   Vcm = [0.84 x 0.5 x 0.939 x 1.50 x 30 x 600 + 0.9 x 0.939 x 360 x
        //         56.6 x 600/100]/0.85 = (10.65 + 103.31)/0.85 = 134.07 kN
        //   (with today's 1.43: 10.15, Vcm 133.49 kN)
        Case{.what = "802 class B, general load",
             .code = 802,
             .member = "L802B",
             .result_file = "HPFL梁斜截面加固.OUT",
             .script = "open 802\nset 1029 L802B\nset 1089 250\nset 1090 600\nset 1042 40\nset 1120 0\n"
                       "choose 1054 3\nset 1086 2\nchoose 1074 12\nchoose 1035 14\nchoose 1036 2\nchoose 1037 2\n"
                       "set 1119 30\nchoose 1040 4\nchoose 1061 1\nset 1057 100\nset 1007 50\ncheck 1060 0\n"
                       "check 1069 0\ncheck 1103 1\nchoose 1052 2\npress 1113\n",
             .result = {" Vcm=[0.84×0.5×0.939×1.50×  30× 600+0.9×0.939×360.×   56.6× 600/100]/ 0.8500= 134.07kN",
                        " Vu=Vb0+Vcm=  245.72+  134.07=   379.80kN"},
             .book = {R"($=\frac{1}{0.8500}(0.056\times15.0\times 250.\times 560.+1.2\times270.\times\frac{  100.6}{200}\times 560.)= 245.72kN$\\[9pt])",
                      R"($=[0.84\times0.5\times0.939\times1.50\times  30\times 600+0.9\times0.939\times360.\times   56.6\times 600/100]/ 0.8500$\\[9pt])",
                      R"($=[  10.65+ 103.31]/ 0.8500= 134.07kN$\\[9pt])"},
             .absent = "0.939×1.43×"},
        // 807, class B: a 400 x 400 C30 column with an HPFL layer; the
        // existing concrete at 15.0 and 1.50 (its limit 0.2 x 15.0 x 400 x
        // 360/0.85 = 508.2 kN).
        Case{.what = "807 class B",
             .code = 807,
             .member = "Z807B",
             .result_file = "HPFL柱受剪切复核.OUT",
             .script = "open 807\nset 1029 Z807B\nset 1119 400\nset 1090 400\nset 1042 40\nset 1057 40\n"
                       "choose 1035 14\nchoose 1036 2\nchoose 1039 2\nchoose 1037 3\nset 1059 2000\nset 1089 100\n"
                       "choose 1051 12\nchoose 1053 3\nchoose 1052 1\nset 1086 2\ncheck 1060 1\nchoose 1040 2\n"
                       "set 1007 500\nset 1015 100\nset 1017 0\npress 1113\n",
             .result = {" C30; Fc= 15.0; Ft= 1.50MPa; βc= 1.00; Fyv=270.MPa"},
             .book = {R"(\hspace{2em}2、原混凝土抗压强度$f_{c}=15.0N/mm^2$\\)",
                      R"($[V_{1E}]=0.2\beta_cf_cb_1h_{10}/\gamma_{Ra}=0.2\times1.00\times15.0\times 400\times 360/0.8500=  508.2kN$\\[9pt])"},
             .absent = "Ft= 1.43"}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Type" + std::to_string(info.param.code); });

}  // namespace
