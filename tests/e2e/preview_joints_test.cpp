// The joint previews follow the fields: dialog 103 of type 904 draws the
// enlarged column anew when b1 changes, and dialog 134 of type 1206 the beams
// anew when the eccentricity changes; the picture after "计算" is the one the
// fields give.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/e2e_support.h"
#include "test_support/tex.h"

namespace {

std::string read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PreviewJoints, EnlargedColumnAndEccentricBeamAreRedrawn) {
  qov::e2e::Session s;
  auto r = s.run_script(
      "open 904\nsvg 103 1003 j904-open.svg\nset 1119 600\nfocus 1090\nsvg 103 1003 j904-edit.svg\n"
      "set 1029 P4\npress 1113\nsvg 103 1003 j904-calc.svg\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const auto dir = qov::test::artifacts_dir() / "e2e";
  const std::string open = read(dir / "j904-open.svg"), edit = read(dir / "j904-edit.svg"),
                    calc = read(dir / "j904-calc.svg");
  EXPECT_FALSE(open.empty());
  EXPECT_NE(open, edit);
  EXPECT_EQ(edit, calc);

  r = s.run_script(
      "open 1206\nsvg 134 1003 j1206-open.svg\nset 1042 100\nfocus 1043\nsvg 134 1003 j1206-edit.svg\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_NE(read(dir / "j1206-open.svg"), read(dir / "j1206-edit.svg"));
}

}  // namespace
