#include <gtest/gtest.h>

#include "platform/text.h"

using namespace qov;

TEST(Text, WidthsAndCuts) {
  EXPECT_EQ(gb_width("C30混凝土"), 3 + 6);
  EXPECT_EQ(gb_cut("C30混凝土", 6), "C30混");
  EXPECT_EQ(gb_cut("C30混凝土", 4), "C30");   // the next character needs 2
  EXPECT_EQ(gb_pad("a梁", 6), "a梁   ");
  EXPECT_EQ(gb_pad("a梁b", 2), "a ");          // cut before the character, then padded
  EXPECT_EQ(gb_right("梁", 4), "  梁");
  EXPECT_EQ(rtrim("abc   "), "abc");
  EXPECT_EQ(trim("  梁 "), "梁");
}

TEST(Text, GbkRoundTrip) {
  std::string u = "计算中。。。 V=12.5kN ≤";
  std::string g = utf8_to_gbk(u);
  EXPECT_EQ(g.size(), static_cast<size_t>(gb_width(u)));  // one byte per column
  EXPECT_EQ(gbk_to_utf8(g), u);
  EXPECT_EQ(static_cast<unsigned char>(utf8_to_gbk("计")[0]), 0xBC);
}

TEST(Text, OutsideGbkBecomesQuestionMark) {
  EXPECT_EQ(utf8_to_gbk("a😀b"), "a?b");
  EXPECT_EQ(gbk_to_utf8(std::string("a\xff\xff" "b")), "a?b");
}

// A column is a byte of the GBK text on disk: a character GBK lacks is
// written as one '?', and the euro sign as the single byte 0x80, so each takes
// one column, and the pad and cut helpers count them the same way.
TEST(Text, WidthsAreTheBytesWrittenInGbk) {
  struct Case {
    const char* text;
    int width;
  };
  const Case cases[] = {
      {"a😀b", 3},       // '?' on disk
      {"€5", 2},         // 0x80 '5'
      {"梁€", 3},
      {"\xff" "a", 2},     // a stray byte is one '?'
      {"C30混凝土", 9},
      {"，。！（）", 10},  // full-width punctuation
      {"≤≥×", 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gb_width(c.text), c.width) << c.text;
    EXPECT_EQ(static_cast<int>(utf8_to_gbk(c.text).size()), c.width) << c.text;
  }
  EXPECT_EQ(gb_pad("😀梁", 4), "😀梁 ");
  EXPECT_EQ(gb_cut("😀梁x", 3), "😀梁");
  EXPECT_EQ(gb_cut("€€€", 2), "€€");
  EXPECT_EQ(gb_right("€", 3), "  €");
  // A fixed-width record keeps its columns on disk whatever the text holds.
  for (const char* t : {"梁😀", "€梁", "a😀😀b", "梁宽"})
    EXPECT_EQ(utf8_to_gbk(gb_pad(t, 7) + "|").size(), 8u) << t;
}
