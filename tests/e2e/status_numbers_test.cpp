// The status line of an existing FRP eccentric column strong enough: its
// numbers in the result file's columns, the blanks after the first "="
// squeezed out and those of the second kept ("M=       60.00"), as its
// routine squeezes its summary once.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

struct StrongEnough {
  int code;
  const char* script;
  const char* result;  // the result file's line, in its columns
  const char* status;  // the same numbers in the status line, squeezed once
};

// Column 400 x 600, a = 40, C30, HRB400 As = A's = 1256, l0 4800.
const char* const kColumn =
    "set 1086 400\nset 1089 600\nset 1057 40\nchoose 1035 14\nchoose 1036 4\nset 1042 4800\nset 1007 1256\n"
    "choose 1051 1\n";

class StatusNumbers : public testing::TestWithParam<StrongEnough> {};

TEST_P(StatusNumbers, FirstGapSqueezedOut) {
  const StrongEnough& c = GetParam();
  Session s;
  s.open(c.code).set(1029, "Z").script(kColumn).script(c.script).calculate();
  Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_NE(r.result_box().find(c.result), std::string::npos) << r.result_box();
  EXPECT_EQ(r.statuses().back(), c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Frp, StatusNumbers,
    testing::Values(
        // 510: N = 800 kN, Mm = 60, Mn = 40 kN m; the existing column's
        // Mu0 = 403.18 kN m (its result file) >= M = 60.00 as typed.
        StrongEnough{510, "set 1015 800\nset 1017 60\nset 1019 40\n",
                     "原柱压弯承载力Mu0=      403.18kN·m≥M=       60.00kN·m,不必加固！",
                     "Mu0=403.18kN·m≥M=       60.00kN·m,不必加固！"},
        // 512: N = 10 kN in tension, M = 20 kN m (e0 = 2000 mm); Zu0 =
        // 104.04 kN >= N = 10.00 as typed.
        StrongEnough{512, "set 1015 10\nset 1017 20\nset 1019 5\n",
                     "原柱拉弯承载力Zu0=      104.04kN≥N=       10.00kN,不必加固！",
                     "Zu0=104.04kN≥N=       10.00kN,不必加固！"}),
    [](const testing::TestParamInfo<StrongEnough>& info) { return "Code" + std::to_string(info.param.code); });

}  // namespace
