// The range of a numeric field as "计算" checks it and as its message prints
// it, end to end: the ends are printed in the decimals of the field's display
// format, runs of nines that a single-precision value keeps to the last
// decimal, and a typed number is compared with the ends as printed, not as
// the float it would become.
#include <gtest/gtest.h>

#include <string>

#include "e2e/e2e_support.h"

namespace {

using qov::e2e::expect_in_order;
using qov::e2e::Outcome;
using qov::e2e::Session;

const std::string kRejected = "输入数据有误，或超出软件能力！";

// The message of the first box that refuses field text `typed`, "" when none.
std::string refusal(const Outcome& r, const std::string& typed) {
  for (const auto& b : r.boxes)
    if (b.message.find("中的" + typed + "超出允许范围") != std::string::npos) return b.message;
  return "";
}

struct RangeCase {
  const char* name;
  int code, field;
  const char* typed;
  const char* range;  // the range the message gives; "" when the text is taken
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class RangeBounds : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeBounds, AreComparedAndPrintedAsTheFieldShowsThem) {
  const RangeCase& c = GetParam();
  Session s;
  s.open(c.code).set(1029, "R1").set(c.field, c.typed).calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  const std::string message = refusal(r, c.typed);
  if (*c.range) {
    EXPECT_NE(message.find(std::string("超出允许范围（") + c.range + "），请改正！"), std::string::npos)
        << message << "\n" << r.trace;
    EXPECT_EQ(r.statuses().back(), kRejected);
  } else {
    EXPECT_EQ(message, "") << r.trace;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeBounds,
    ::testing::Values(
        // 204, field 1021 ((F9.1), record F12.3): the float of 9999999.1 is
        // 9999999, yet the text is beyond the top; a float keeps one decimal
        // up to 999999.9 (9999999.9 is the float 1e7), which is the top.
        RangeCase{"TypedBeyondItsFloat204", 204, 1021, "9999999.1", "0.0～999999.9"},
        RangeCase{"HalfADecimalAbove204", 204, 1021, "999999.95", "0.0～999999.9"},
        RangeCase{"AtTheTop204", 204, 1021, "999999.9", ""},
        // 403, field 1017 of dialog 101 ((F9.2), record F11.2): no "999999.94"
        // of the float nearest the width's end, but 99999.99.
        RangeCase{"TwoDecimals403", 403, 1017, "100000", "0.00～99999.99"},
        RangeCase{"AtTheTop403", 403, 1017, "99999.99", ""},
        // 1204, M: what the book prints in F6.2, 0 to 999.99 kN m.
        RangeCase{"Moment1204", 1204, 1021, "3046", "0.00～999.99"},
        RangeCase{"NegativeMoment1204", 1204, 1021, "-1", "0.00～999.99"}),
    [](const ::testing::TestParamInfo<RangeCase>& i) { return std::string(i.param.name); });

// 1204 with M at the top of its range: every print of M holds it.
// 400 x 500, a = 40, As = 1000, A's = 600, N = 300 kN, M = 999.99 kN m:
//   e0 = 999.99 x 10^3 / 300 = 3333.3 mm (> 0.5(h0 - a') = 210: large
//   eccentric tension).
TEST(RangeBoundsOf1204, TheTopMomentPrintsWhole) {
  Session s;
  s.open(1204).set(1029, "L6").set(1017, 1000.0).set(1019, 600.0).set(1015, 300.0);
  s.set(1021, "999.99").calculate();
  const Outcome r = s.run();
  ASSERT_EQ(r.status, 0) << r.trace;
  EXPECT_TRUE(r.boxes.empty()) << r.trace;
  expect_in_order(s.file("矩形受拉构件复核.out"), {
      " N=  300.00 kN; M=  999.99kN·m; As= 1000.0; A\"s=  600.0 mm^2",
  });
  expect_in_order(s.book("L6", 1204), {
      R"(\>所受弯矩,\ $M=999.99kN\bullet m$\\)",
      R"($e_0=\frac{M}{N}=\frac{      999.99\times10^3}{ 300.00}= 3333.3mm$\\[9pt])",
  });
}

}  // namespace
