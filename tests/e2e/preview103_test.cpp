// The preview of type 103 (U-stirrups welded under an added concrete layer;
// the calculation finds h0): the turned height label reads "原" h01 "(+a)",
// the existing depth plus the layer. The same input draws the same picture
// whether it was just typed or has been calculated, and a hidden h0 stored by
// an earlier calculation never shows.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"
#include "test_support/tex.h"

namespace {

using qov::e2e::bytes_of;

using qov::e2e::Outcome;

TEST(Preview103, HeightLabelIsTheExistingDepthAfterAnEditAndAfterCalculate) {
  qov::e2e::Session s;
  // The first calculation stores h0 = h01 = 500 in the input-data file.
  Outcome first = s.run_script("open 103\nset 1029 KL9\nset 1089 500\nset 1015 120\npress 1113\n");
  ASSERT_EQ(first.status, 0) << first.trace;

  // Opened again, h01 becomes 465: the label follows the field at once, and
  // "计算" draws the same picture.
  Outcome r = s.run_script(
      "open 103\nsvg 106 1003 p103-open.svg\nset 1089 465\nfocus 1086\nsvg 106 1003 p103-edit.svg\n"
      "press 1113\nsvg 106 1003 p103-calc.svg\n");
  ASSERT_EQ(r.status, 0) << r.trace;
  const auto dir = qov::test::artifacts_dir() / "e2e";
  const std::string open = bytes_of(dir / "p103-open.svg"), edit = bytes_of(dir / "p103-edit.svg"),
                    calc = bytes_of(dir / "p103-calc.svg");
  EXPECT_NE(open.find(">  500</text>"), std::string::npos) << open;
  EXPECT_NE(edit.find(">  465</text>"), std::string::npos) << edit;
  EXPECT_EQ(edit.find(">  500</text>"), std::string::npos) << edit;
  EXPECT_NE(edit.find(">原</text>"), std::string::npos) << edit;
  EXPECT_NE(edit.find(">(+a)</text>"), std::string::npos) << edit;
  EXPECT_EQ(calc, edit);
}

}  // namespace
