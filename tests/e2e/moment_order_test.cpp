// The deflection of a strengthened beam (605: wire-rope mesh in polymer
// mortar; 809: high-performance ferrocement laminate) is f1 under the moment
// before strengthening plus f2 under the increment Mq - M0q on the
// strengthened section. A moment that falls after strengthening has no such
// increment: "计算" refuses Mq < M0q in a box naming both fields, where the
// sum gave a deflection below f1 (809: Mq 30, M0q 60 gave f = -1.628 mm);
// Mq = M0q is calculated, f2 = 0 and f = f1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

const std::string kRejected = "输入数据有误，或超出软件能力！";

// 809: 250 x 600, a 40, t 25, l0 6000, C30, HRB400, As 1140, eleven 6 mm
// bars at the soffit and sixteen on the sides.
Outcome beam809(Session& s, double M0, double M) {
  s.open(809);
  s.set(1029, "L809").set(1090, 250).set(1120, 600).set(1042, 40).set(1119, 0).set(1057, 25);
  s.set(1059, 6000).choose(1035, 14).choose(1036, 4).choose(1037, 4).choose(1039, 3);
  s.set(1015, 0.0).set(1017, 1140.0).choose(1054, 1).set(1086, 11).set(1089, 16);
  s.set(1007, M0).set(1019, M);
  s.calculate();
  return s.run();
}

// 605: 200 x 500, a 40, t 25, l0 6000, C30, HRB400, As0 942, ten 3.0 mm
// wires under the soffit.
Outcome beam605(Session& s, double M0k, double Mq) {
  s.open(605);
  s.set(1029, "L605").set(1121, 200).set(1122, 500).set(1059, 0).set(1123, 0);
  s.set(1042, 40).set(1057, 0).set(1120, 25).set(1086, 6000);
  s.choose(1035, 14).choose(1036, 4).choose(1037, 2).choose(1039, 2);
  s.choose(1054, 1).set(1089, 10).set(1090, 0).set(1119, 0);
  s.set(1007, 942.0).set(1015, 0.0).set(1019, M0k).set(1021, Mq);
  s.press(1113);
  return s.run();
}

struct Case {
  int code;
  const char* message;
  const char* result;
};

TEST(MomentOrder, AMomentThatFallsAfterStrengtheningIsRefused) {
  for (const Case& c : {Case{809, "Mq不能小于Moq！", "HPFL加固梁的挠度.OUT"},
                        Case{605, "Mq不能小于Mog！", "PSCM加固梁的挠度.OUT"}}) {
    SCOPED_TRACE(c.code);
    Session s;
    const Outcome r = c.code == 809 ? beam809(s, 60, 30) : beam605(s, 40, 20);
    ASSERT_EQ(r.status, 0) << r.trace;
    ASSERT_EQ(r.boxes.size(), 1u) << r.trace;
    EXPECT_EQ(r.boxes[0].message, c.message);
    EXPECT_EQ(r.boxes[0].title, "错误！");
    EXPECT_EQ(r.statuses().back(), kRejected);
    // Nothing calculated: no deflection in the result file.
    EXPECT_EQ(s.file(c.result).find("挠度f"), std::string::npos) << s.file(c.result);
  }
}

// Mq = M0q: the increment is 0, f2 = 0 and f = f1, with f1 as type 605's and
// 809's own tests work it out.
//   809, M0q = 60: sigma_sq 108.03, psi 0.3043, Bs 81.65e12, theta 2, Bl
//   40.825e12, f1 = 5 x 60e6 x 6000^2 / (48 x 40.825e12) = 5.511 mm.
//   605, M0k = 40: Bs0 35.50e12, theta 2, Bl0 17.75e12,
//   f1 = 5 x 40e6 x 6000^2 / (48 x 17.75e12) = 8.451 mm.
TEST(MomentOrder, AnUnchangedMomentAddsNoDeflection) {
  struct Unchanged {
    int code;
    const char* result;
    std::vector<std::string> lines;
  };
  const Unchanged cases[] = {
      {809, "HPFL加固梁的挠度.OUT",
       {" 加固前简支梁跨中挠度f1=5M0q×Lo×Lo/(48B)=    5.511mm; Fmax=Lo/   1088.7",
        " 总挠度f=f1+f2=    5.511+    0.000=    5.511mm"}},
      {605, "PSCM加固梁的挠度.OUT",
       {" 加固前简支梁跨中挠度f1=5M0k×Lo×Lo/(48B)=    8.451mm; Fmax=Lo/    710.0",
        " 总挠度f=f1+f2=    8.451+    0.000=    8.451mm"}},
  };
  for (const Unchanged& c : cases) {
    SCOPED_TRACE(c.code);
    Session s;
    const Outcome r = c.code == 809 ? beam809(s, 60, 60) : beam605(s, 40, 40);
    ASSERT_EQ(r.status, 0) << r.trace;
    EXPECT_TRUE(r.boxes.empty()) << r.trace;
    expect_in_order(s.file(c.result), c.lines);
  }
}

}  // namespace
