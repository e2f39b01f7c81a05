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

// The conversions keep one descriptor per direction: a text that ends inside
// a character must not leave half of it for the next text.
TEST(Text, EachConversionStartsAfresh) {
  EXPECT_EQ(gbk_to_utf8(std::string("a\xbc")), "a?");       // lead byte of 计 without its trail
  EXPECT_EQ(gbk_to_utf8(std::string("\xbc\xc6")), "计");
  EXPECT_EQ(utf8_to_gbk(std::string("b\xe8\xae")), "b??");  // first two bytes of 计, one ? each
  EXPECT_EQ(utf8_to_gbk("计"), std::string("\xbc\xc6"));
  // Long mixed texts convert whole, in both directions.
  std::string u;
  for (int i = 0; i < 2000; ++i) u += "计算 V=12.5kN；";
  EXPECT_EQ(gbk_to_utf8(utf8_to_gbk(u)), u);
  EXPECT_EQ(utf8_to_gbk("plain ASCII stays as it is\r\n"), "plain ASCII stays as it is\r\n");
}
