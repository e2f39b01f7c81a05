// The joint previews follow the fields: dialog 103 of type 904 draws the
// enlarged column anew when b1 changes, and dialog 134 of type 1206 the beams
// anew when the eccentricity changes; the picture after "计算" is the one the
// fields give.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "test_support/tex.h"

namespace {

using qov::e2e::bytes_of;

TEST(PreviewJoints, EnlargedColumnAndEccentricBeamAreRedrawn) {
  qov::e2e::Session s;
  auto r = s.run_script(
      "open 904\nsvg 103 1003 j904-open.svg\nset 1119 600\nfocus 1090\nsvg 103 1003 j904-edit.svg\n"
      "set 1029 P4\npress 1113\nsvg 103 1003 j904-calc.svg\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const auto dir = qov::test::artifacts_dir() / "e2e";
  const std::string open = bytes_of(dir / "j904-open.svg"), edit = bytes_of(dir / "j904-edit.svg"),
                    calc = bytes_of(dir / "j904-calc.svg");
  EXPECT_FALSE(open.empty());
  EXPECT_NE(open, edit);
  EXPECT_EQ(edit, calc);

  r = s.run_script(
      "open 1206\nsvg 134 1003 j1206-open.svg\nset 1042 100\nfocus 1043\nsvg 134 1003 j1206-edit.svg\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_NE(bytes_of(dir / "j1206-open.svg"), bytes_of(dir / "j1206-edit.svg"));
}

}  // namespace
