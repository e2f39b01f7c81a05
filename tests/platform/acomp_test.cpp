// Squeezing the gaps of a 95-column status line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "platform/acomp.h"

namespace {

using Squeeze = void (*)(const std::string&, std::string&);

std::string line(const std::string& text) { return qov::gb_pad(text, 95); }

struct Case {
  const char* name;
  Squeeze fn;
  std::string in;    // padded to 95 columns
  std::string out;   // padded to 95 columns
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SqueezeCases : public ::testing::TestWithParam<Case> {};

TEST_P(SqueezeCases, ClosesTheFirstGap) {
  const Case& c = GetParam();
  const std::string a = line(c.in);
  std::string b = "left over from the last call";
  c.fn(a, b);
  EXPECT_EQ(b, line(c.out));
  EXPECT_EQ(qov::gb_width(b), 95);
  EXPECT_EQ(a, line(c.in));
}

const std::string k90 = "0123456789012345678901234567890123456789012345678901234567890123456789"
                        "01234567890123456789";  // 90 columns
const std::string k45zh =
    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五";

INSTANTIATE_TEST_SUITE_P(
    Shell, SqueezeCases,
    ::testing::Values(
        Case{"NoSeparator", qov::ACOMP, "abc  def   1.0", "abc  def   1.0"},
        Case{"AllBlank", qov::ACOMP, "", ""},
        Case{"DigitRightAfter", qov::ACOMP, "X=5.0", "X=5.0"},
        Case{"OneGap", qov::ACOMP, "a=   7", "a=7"},
        Case{"FirstEqualsPassedOver", qov::ACOMP, "a=7  b=  8", "a=7  b=8"},
        Case{"SecondCallNoChange", qov::ACOMP, "a=7  b=8", "a=7  b=8"},
        Case{"BlanksToTheEnd", qov::ACOMP, "abc=", "abc="},
        Case{"SeparatorLast", qov::ACOMP, std::string(94, 'x') + "=",
             std::string(94, 'x') + "="},
        Case{"FullLine", qov::ACOMP, "a=   " + k90, "a=" + k90},
        Case{"TabIsNoBlank", qov::ACOMP, "a=\t  5", "a=\t  5"},
        Case{"ChineseBefore", qov::ACOMP, "混凝土和钢材破坏较小值Nct=  45.67kN",
             "混凝土和钢材破坏较小值Nct=45.67kN"},
        Case{"OutsideGbkAndChineseBefore", qov::ACOMP, "😀梁Nct=  45.67kN", "😀梁Nct=45.67kN"},
        Case{"ChineseAfterNotSplit", qov::ACOMP, "a=   " + k45zh, "a=" + k45zh},
        Case{"OtherSeparatorsLeftAlone", qov::ACOMP, "f/ 1: 2=  3", "f/ 1: 2=3"},
        // One column each: a character outside GBK ('?' on disk), the euro sign.
        Case{"OutsideGbkBefore", qov::ACOMP, "😀=  x", "😀=x"},
        Case{"EuroBefore", qov::ACOMP, "€梁=   12.5", "€梁=12.5"},
        Case{"Slash", qov::ACOMP47, "f/lo=1/   25.0", "f/lo=1/25.0"},
        Case{"Colon", qov::ACOMP58, "Afe=12.5mm^2,应粘贴面积:  678.9mm^2",
             "Afe=12.5mm^2,应粘贴面积:678.9mm^2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Acomp, ChainAlternatingWithAScratchLineClosesGapsLeftToRight) {
  std::string text = line("Afe=    123.45mm^2,应粘贴面积:    678.90mm^2,纤维布总宽=    100.00mm");
  std::string scratch(95, ' ');
  qov::ACOMP(text, scratch);
  qov::ACOMP(scratch, text);
  qov::ACOMP(text, scratch);
  qov::ACOMP58(scratch, text);
  EXPECT_EQ(text, line("Afe=123.45mm^2,应粘贴面积:678.90mm^2,纤维布总宽=100.00mm"));
}

TEST(Acomp, SameStringInAndOut) {
  std::string s = line("Nct=   45.67kN");
  qov::ACOMP(s, s);
  EXPECT_EQ(s, line("Nct=45.67kN"));
}

TEST(Chtoin, GivesTheGb2312CodeOfEachColumn) {
  std::vector<int> codes(6, -1);
  qov::CHTOIN(5, "a中=", codes);
  EXPECT_EQ(codes, (std::vector<int>{97, 0xD6, 0xD0, 61, 32, -1}));

  std::vector<int> untouched{7};
  qov::CHTOIN(0, "abc", untouched);
  EXPECT_EQ(untouched, std::vector<int>{7});

  // A column is a byte on disk: a character outside GBK is one '?', the
  // euro sign the one byte 0x80.
  std::vector<int> one(5, -1);
  qov::CHTOIN(5, "😀€=", one);
  EXPECT_EQ(one, (std::vector<int>{'?', 0x80, '=', 32, 32}));

  std::vector<int> grown;
  qov::CHTOIN(2, "xyz", grown);
  EXPECT_EQ(grown, (std::vector<int>{120, 121}));
}

// The squeeze as the status line's columns see it: the GB2312 codes of the
// line (CHTOIN), the gap after the first separator directly followed by a
// blank closed on those codes. The squeeze routines work on the UTF-8 bytes
// instead; over many random lines of ASCII, Chinese characters, a character
// outside GBK and the euro sign, the codes of their result are these.
std::vector<int> squeezed_codes(const std::string& A, int separator) {
  const int N = qov::gb_width(A);
  std::vector<int> a;
  qov::CHTOIN(N, A, a);
  std::vector<int> b = a;
  for (int i = 0; i + 1 < N; ++i) {
    if (a[i] != separator) continue;
    int k = 0;
    while (i + 1 + k < N && a[i + 1 + k] == ' ') ++k;
    if (k == 0) continue;
    for (int j = i + 1; j < N - k; ++j) b[j] = a[j + k];
    for (int j = N - k; j < N; ++j) b[j] = ' ';
    break;
  }
  return b;
}

TEST(Acomp, SqueezeOnTheBytesEqualsTheSqueezeOnTheColumnCodes) {
  const std::vector<std::string> pieces = {"=", "/", ":", " ", "  ", "a", "5", ".", "中", "ξ",
                                           "≤", "😀", "€", "×", "Mu"};
  const std::pair<Squeeze, int> routines[] = {{qov::ACOMP, '='}, {qov::ACOMP47, '/'}, {qov::ACOMP58, ':'}};
  std::uint32_t seed = 12345;
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    const int count = static_cast<int>(next() % 30);
    for (int k = 0; k < count; ++k) text += pieces[next() % pieces.size()];
    const std::string a = next() % 2 ? line(text) : text;  // padded or not
    for (const auto& [fn, separator] : routines) {
      std::string b;
      fn(a, b);
      std::vector<int> got;
      qov::CHTOIN(qov::gb_width(b), b, got);
      ASSERT_EQ(qov::gb_width(b), qov::gb_width(a)) << a;
      ASSERT_EQ(got, squeezed_codes(a, separator)) << "\"" << a << "\" separator " << separator;
    }
  }
}

}  // namespace
