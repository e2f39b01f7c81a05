// Squeezing the gaps of a 95-column status line.
#include <gtest/gtest.h>

#include <string>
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

}  // namespace
