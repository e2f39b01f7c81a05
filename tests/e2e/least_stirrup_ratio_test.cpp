// GB50010-2010 9.2.9-3: where V > 0.7 ft b h0 a beam needs stirrups of at
// least 0.24 ft/fyv, and a beam without any (rho_sv = 0) fails it as a beam
// with too few does. Every type whose existing beam goes through the
// existing-beam kernel says so for a beam without stirrups, in its result
// file, its book and its status line. Worked by hand (HPB300, fyv 270):
//   505: 250 x 1500, a 40 (h0 1460), C25 (ft 1.27): rho_sv,min = 0.24 x
//        1.27/270 = 0.113 %; 0.7 x 1.27 x 250 x 1460 = 324.48 kN < V 400 kN;
//   603: 250 x 1500, a 35 (h0 1465), C30 (ft 1.43): rho_sv,min = 0.127 %;
//        0.7 x 1.43 x 250 x 1465 = 366.62 kN < V 400 kN.
// (407/408 have their own end-to-end test of the same rule.)
#include <gtest/gtest.h>

#include <algorithm>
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
  const char* script;
  const char* ratios;  // the result file's line of the two ratios
};

class BeamWithoutStirrups : public ::testing::TestWithParam<Case> {};

TEST_P(BeamWithoutStirrups, FailsTheLeastStirrupRatioAboveTheConcreteShare) {
  const Case& c = GetParam();
  Session s;
  const Outcome r = s.run_script(c.script);
  ASSERT_EQ(r.status, 0) << r.trace;
  expect_in_order(s.file(c.result_file), {c.ratios, " 配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！"});
  expect_in_order(s.book(c.member, c.code),
                  {R"(配箍率$\rho_{sv}<$规定的最小配箍率$\rho_{sv,min}$不满足规范要求！\\[9pt])"});
  const std::vector<std::string> statuses = r.statuses();
  EXPECT_NE(std::find(statuses.begin(), statuses.end(), "配箍率ρsv<规定的最小配箍率ρsv,min，不满足规范要求！"),
            statuses.end());
}

const Case kCases[] = {
    {"505", 505, "L505", "梁受剪FRPGB50367.OUT",
     "date 2025 1 19\n"
     "open 505\n"
     "set 1029 L505\n"
     "set 1057 250\n"
     "set 1089 600\n"
     "set 1042 40\n"
     "set 1119 0\n"
     "choose 1035 13\n"
     "choose 1036 2\n"
     "choose 1054 3\n"
     "choose 1074 1\n"
     "set 1086 2\n"
     "check 1060 0\n"
     "set 1059 0\n"
     "set 1007 350\n"
     "choose 1040 3\n"
     "check 1070 0\n"
     "set 1089 1500\n"
     "set 1086 0\n"
     "set 1007 400\n"
     "choose 1039 1\n"
     "radio 1110\n"
     "choose 1052 2\n"
     "check 1103 0\n"
     "check 1069 0\n"
     "press 1113\n",
     " 配箍率ρsv=  0.000%；规定的最小配箍率ρsv,min=  0.113%"},
    {"603", 603, "L603", "PSCM梁斜截面设计.OUT",
     "date 2025 1 19\n"
     "open 603\n"
     "set 1029 L603\n"
     "set 1057 250\n"
     "set 1119 1500\n"
     "set 1042 35\n"
     "set 1089 30\n"
     "set 1090 0\n"
     "choose 1054 3\n"
     "set 1086 0\n"
     "choose 1074 12\n"
     "choose 1035 14\n"
     "choose 1036 2\n"
     "choose 1037 4\n"
     "set 1007 400\n"
     "check 1103 0\n"
     "check 1060 0\n"
     "set 1059 0\n"
     "check 1069 0\n"
     "choose 1040 3\n"
     "check 1070 0\n"
     "radio 1111\n"
     "press 1113\n",
     " 配箍率ρsv=  0.000%；规定的最小配箍率ρsv,min=  0.127%"},
};

INSTANTIATE_TEST_SUITE_P(ExistingBeamKernel, BeamWithoutStirrups, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string("t") + info.param.what; });

}  // namespace
