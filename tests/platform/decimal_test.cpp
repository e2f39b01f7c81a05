// Finite decimal numbers only, in fields and in value records: a text that
// strtod would take (hexadecimal, "inf", "nan", a value beyond the type) is
// not a number here.
#include <gtest/gtest.h>

#include "platform/decimal.h"
#include "platform/records.h"

namespace qov {
namespace {

TEST(Decimal, Reals) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"12", true, 12},         {"-12.5", true, -12.5},    {"+.5", true, 0.5},
      {"5.", true, 5},          {"1e3", true, 1000},       {"1.5E-2", true, 0.015},
      {"1e-400", true, 0},      // below the smallest double: zero
      {"", false, 0},           {".", false, 0},           {"-", false, 0},
      {"1e", false, 0},         {"e5", false, 0},          {"1e+", false, 0},
      {"nan", false, 0},        {"NaN", false, 0},         {"inf", false, 0},
      {"-infinity", false, 0},  {"1e999", false, 0},       {"0x1p4", false, 0},
      {"0x10", false, 0},       {" 1", false, 0},          {"1 ", false, 0},
      {"1,5", false, 0},        {"1.5D3", false, 0},       {"--1", false, 0},
  };
  for (const Case& c : cases) {
    double v = -1;
    EXPECT_EQ(parse_decimal_real(c.text, v), c.ok) << c.text;
    if (c.ok) EXPECT_DOUBLE_EQ(v, c.value) << c.text;
  }
  double v = 0;
  EXPECT_TRUE(parse_decimal_real("1.5D3", v, /*fortran_d=*/true));
  EXPECT_EQ(v, 1500);
}

TEST(Decimal, SinglePrecisionRange) {
  float f = 0;
  EXPECT_TRUE(parse_decimal_float("3.4e38", f));
  EXPECT_FALSE(parse_decimal_float("1e39", f));   // finite as a double, not as a float
  EXPECT_FALSE(parse_decimal_float("-1e39", f));
}

TEST(Decimal, Integers) {
  struct Case {
    const char* text;
    bool ok;
    long long value;
  };
  const Case cases[] = {
      {"0", true, 0},           {"-42", true, -42},       {"+42", true, 42},
      {"9223372036854775807", true, 9223372036854775807LL},
      {"9223372036854775808", false, 0},                  {"", false, 0},
      {"+", false, 0},          {"1.0", false, 0},        {"1e3", false, 0},
      {"0x10", false, 0},       {" 7", false, 0},         {"7 ", false, 0},
  };
  for (const Case& c : cases) {
    long long v = -1;
    EXPECT_EQ(parse_decimal_integer(c.text, v), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(v, c.value) << c.text;
  }
}

// The value record of an input-data file: a real that is not a finite
// decimal number (or not finite as a float) is a malformed value.
TEST(Decimal, ValueRecordsTakeFiniteDecimalsOnly) {
  for (const char* bad : {"nan", "inf", "1e999", "0x1p4", "1e39", "-infinity"}) {
    ValueReader r(std::string("   200,") + bad + ",");
    int i = 0;
    float f = 0;
    EXPECT_TRUE(r.get(i));
    EXPECT_FALSE(r.get(f)) << bad;
    EXPECT_EQ(r.count(), 1) << bad;
  }
  for (const char* bad : {"0x10", "1e3", "2147483648", "+"}) {
    ValueReader r(std::string(bad) + ",");
    int i = 0;
    EXPECT_FALSE(r.get(i)) << bad;
  }
  ValueReader r("  -12,   1.5D3,   +7, 2.5e-1");
  int i = 0, j = 0;
  float f = 0;
  double d = 0;
  ASSERT_TRUE(r.get(i) && r.get(f) && r.get(j) && r.get(d));
  EXPECT_EQ(i, -12);
  EXPECT_EQ(f, 1500.0f);
  EXPECT_EQ(j, 7);
  EXPECT_EQ(d, 0.25);
}

}  // namespace
}  // namespace qov
