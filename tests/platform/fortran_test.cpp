#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "platform/fortran.h"

using namespace qov;

struct FCase { double v; int w, d; const char* out; };

TEST(Fortran, FixedPoint) {
  const FCase cases[] = {
      {612.3, 8, 0, "    612."},   // Fw.0 keeps the point
      {612.5, 5, 0, " 612."},       // 612.5 is exact: printf rounds half to even
      {613.5, 5, 0, " 614."},
      {1.005, 6, 2, "  1.00"},      // 1.005 is 1.00499999... in binary
      {-3.14159, 8, 3, "  -3.142"},
      {0.5, 5, 2, " 0.50"},
      {0.5, 3, 2, ".50"},           // no room for the leading zero
      {-0.5, 4, 2, "-.50"},
      {-0.01, 6, 2, " -0.01"},
      {12345.6, 6, 2, "******"},    // does not fit
      {999.996, 6, 2, "******"},    // rounds up to 1000.00
      {0.0, 6, 3, " 0.000"},
      {static_cast<float>(0.1), 12, 9, " 0.100000001"},  // the float's own binary value
  };
  for (const auto& c : cases) EXPECT_EQ(Fw(c.v, c.w, c.d), c.out) << c.v << " F" << c.w << "." << c.d;
}

// A value that prints as zero in every digit carries no minus sign, in every
// descriptor and every path of the formatting; the width and every other
// byte stay as they were, and a value with one digit other than zero keeps it.
TEST(Fortran, ZeroAsPrintedHasNoSign) {
  const FCase fixed[] = {
      {-0.001, 6, 2, "  0.00"},   // was " -0.00"
      {-0.0049, 5, 2, " 0.00"},   // just below the half of the last decimal
      {-0.0051, 5, 2, "-0.01"},   // just above it: a digit, the sign stays
      {-0.0, 8, 2, "    0.00"},   // a negative zero from a product
      {-0.0004, 5, 3, "0.000"},   // was "-.000" (no room for the zero before)
      {-0.0004, 4, 3, ".000"},    // was "****": without the sign it fits
      {-0.4, 3, 0, " 0."},        // Fw.0: "-0." was the minus of a zero
      {-0.5, 4, 0, "  0."},       // printf rounds the tie to the even 0
      {-0.6, 4, 0, " -1."},
      {-1e-300, 6, 2, "  0.00"},  // no float: the library's digits
      {-0.00001, 9, 5, " -0.00001"},
  };
  for (const auto& c : fixed) EXPECT_EQ(Fw(c.v, c.w, c.d), c.out) << c.v << " F" << c.w << "." << c.d;
  // Past any small buffer: printf's own text.
  EXPECT_EQ(Fw(-0.0, 410, 400), "        0." + std::string(400, '0'));
  EXPECT_EQ(Ew(-0.0, 10, 3), " 0.000E+00");       // was "-0.000E+00"
  EXPECT_EQ(Ew(-1e-30, 10, 3), "-0.100E-29");      // a value, however small, keeps its sign
  EXPECT_EQ(Iw(-0, 3), "  0");
}

// The digits of Fw.d are those of printf's "%.*f" for any value: random
// floats and doubles, and halves of every kind, with up to nine decimals (a
// float worked out with integers, a double by the library).
TEST(Fortran, FixedPointDigitsAreThoseOfPrintf) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    const int d = i % 10;
    std::uint32_t bits = static_cast<std::uint32_t>(rng());
    float f;
    std::memcpy(&f, &bits, sizeof f);
    const double halves = std::ldexp(static_cast<double>(rng() % 100000000), -static_cast<int>(rng() % 30));
    for (double v : {static_cast<double>(f), halves, -halves, static_cast<double>(static_cast<float>(rng() % 2000000 / 1000.0))}) {
      if (!std::isfinite(v)) continue;
      char buf[400];
      std::snprintf(buf, sizeof buf, "%.*f", d, v);
      std::string want = buf;
      if (d == 0) want += '.';
      // A value printed as zero drops printf's minus sign.
      if (want[0] == '-' && want.find_first_of("123456789") == std::string::npos) want.erase(0, 1);
      ASSERT_EQ(Fw(v, 400, d), std::string(400 - want.size(), ' ') + want) << v << " d=" << d;
    }
  }
}

TEST(Fortran, Integer) {
  EXPECT_EQ(Iw(42, 5), "   42");
  EXPECT_EQ(Iw(-42, 3), "-42");
  EXPECT_EQ(Iw(-420, 3), "***");
  EXPECT_EQ(Iw(0, 1), "0");
  EXPECT_EQ(Iw(123456, 5), "*****");
}

// Iw and Fw appended onto a record give the bytes they return, after what
// the record holds: in every path (a fit, asterisks, the leading zero
// dropped, a minus sign kept without its zero, printf's own digits).
TEST(Fortran, AppendedAsReturned) {
  const FCase reals[] = {
      {612.3, 8, 0, nullptr},  {0.5, 3, 2, nullptr},    {-0.5, 4, 2, nullptr},  {12345.6, 6, 2, nullptr},
      {-0.0004, 4, 3, nullptr}, {-0.6, 4, 0, nullptr},  {-1e-300, 6, 2, nullptr}, {NAN, 5, 1, nullptr},
      {1.5, 0, 1, nullptr},    {2.25, -3, 1, nullptr},  {-0.0, 410, 400, nullptr}, {1.0, 5, -1, nullptr},
  };
  for (const auto& c : reals) {
    std::string out = "F=";
    append_Fw(out, c.v, c.w, c.d);
    EXPECT_EQ(out, "F=" + Fw(c.v, c.w, c.d)) << c.v << " F" << c.w << "." << c.d;
  }
  const struct { long long v; int w; } integers[] = {{42, 5}, {-42, 3}, {-420, 3}, {0, 1}, {123456, 5}, {7, 0}, {7, -2}, {-9223372036854775807LL, 24}};
  for (const auto& c : integers) {
    std::string out = "I=";
    append_Iw(out, c.v, c.w);
    EXPECT_EQ(out, "I=" + Iw(c.v, c.w)) << c.v << " I" << c.w;
  }
}

TEST(Fortran, Exponent) {
  const FCase cases[] = {
      {1234.5, 12, 4, "  0.1234E+04"},  // 1234.5 -> 4 digits, half to even on exact binary
      {1234.56, 12, 4, "  0.1235E+04"},
      {-0.00012345, 12, 3, "  -0.123E-03"},
      {0.0, 10, 3, " 0.000E+00"},
      {9.9999, 10, 3, " 0.100E+02"},    // rounding carries into the exponent
      {2.0e5, 9, 3, "0.200E+06"},
      {2.0e5, 8, 3, ".200E+06"},
      {2.0e5, 7, 3, "*******"},
      {1.0e100, 11, 3, "  0.100+101"},
  };
  for (const auto& c : cases) EXPECT_EQ(Ew(c.v, c.w, c.d), c.out) << c.v << " E" << c.w << "." << c.d;
}

TEST(Fortran, TextCountsGbColumns) {
  EXPECT_EQ(Aw("ab", 4), "  ab");
  EXPECT_EQ(Aw("abcdef", 4), "abcd");
  EXPECT_EQ(Aw("梁宽", 6), "  梁宽");
  EXPECT_EQ(Aw("梁宽b", 4), "梁宽");
  EXPECT_EQ(Aw("梁宽", 3), " 梁");  // never half a character
}

// Any number of digits: the exact binary value of 1/3 is
// 0.333333333333333314829616256247390992939472198486328125 (54 significant
// digits), and zeros follow it.
TEST(Fortran, ExponentWithManyDigits) {
  const std::string third = "333333333333333314829616256247390992939472198486328125";
  for (int d : {54, 60, 61, 62, 70, 200}) {
    const std::string want = "0." + third.substr(0, std::min<std::size_t>(d, third.size())) +
                             std::string(d > 54 ? d - 54 : 0, '0') + "E+00";
    EXPECT_EQ(Ew(1.0 / 3.0, d + 8, d), "  " + want) << d;
    EXPECT_EQ(Ew(-1.0 / 3.0, d + 7, d), "-" + want) << d;
  }
  // Fixed point past any small buffer as well.
  EXPECT_EQ(Fw(0.5, 410, 400), "        0.5" + std::string(399, '0'));
  EXPECT_EQ(Fw(-0.25, 403, 400), "-0.25" + std::string(398, '0'));
  // A negative count of digits cannot be written.
  EXPECT_EQ(Fw(1.5, 6, -1), "******");
  EXPECT_EQ(Ew(1.5, 6, -1), "******");
}

// Display formats and record formats as the resources write them.
TEST(Fortran, EditDescriptors) {
  struct Case {
    const char* text;
    bool ok;
    char kind;
    int w, d;
  };
  const Case cases[] = {
      {"F8.2", true, 'F', 8, 2},     {"(E12.4)", true, 'E', 12, 4}, {"( f 10.3 )", true, 'F', 10, 3},
      {"I5", true, 'I', 5, -1},      {"(i 6)", true, 'I', 6, -1},   {"F8", true, 'F', 8, -1},
      {"F8.", false, 0, 0, 0},       {"F.2", false, 0, 0, 0},       {"8.2", false, 0, 0, 0},
      {"F8.2x", false, 0, 0, 0},     {"", false, 0, 0, 0},          {"F99999.1", false, 0, 0, 0},
      {"F9999.1", true, 'F', 9999, 1}, {"F8.99999999999", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    qov::EditDescriptor e;
    EXPECT_EQ(qov::parse_edit_descriptor(c.text, e), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(e.kind, c.kind) << c.text;
    EXPECT_EQ(e.w, c.w) << c.text;
    EXPECT_EQ(e.d, c.d) << c.text;
  }
}
