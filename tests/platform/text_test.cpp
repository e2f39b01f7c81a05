#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <vector>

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

// gb_pad's text appended after what the text holds, with the bytes of the
// source it took: all of them exactly where the source fits the width.
TEST(Text, PadAppended) {
  const struct { const char* s; int width; std::size_t taken; } cases[] = {
      {"a梁", 6, 4}, {"a梁b", 2, 1}, {"C30混凝土", 4, 3}, {"C30混凝土", 9, 12}, {"", 3, 0}, {"abc", 0, 0}, {"abc", -2, 0},
      {"0123456789abcdef梁", 18, 19},
  };
  for (const auto& c : cases) {
    std::string out = "|";
    EXPECT_EQ(gb_pad_append(out, c.s, c.width), c.taken) << c.s << " " << c.width;
    EXPECT_EQ(out, "|" + gb_pad(c.s, c.width)) << c.s << " " << c.width;
  }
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
  // The second byte of 丂 (81 40) and 乊 (81 59) reads as '@' and 'Y'.
  EXPECT_EQ(utf8_to_gbk("丂乊@Y"), std::string("\x81\x40\x81\x59@Y"));
  EXPECT_EQ(gbk_to_utf8(std::string("\x81\x40\x81\x59@Y")), "丂乊@Y");
  // One byte may give three in UTF-8.
  EXPECT_EQ(gbk_to_utf8(std::string(40, '\x80')).size(), 120u);
}

namespace {

// Plain iconv over a whole text, each character it cannot take (or a bad
// sequence: the UTF-8 character as far as it is well formed, a GBK lead byte
// with the byte after it) becoming '?'.
std::string by_iconv(const std::string& in, const char* to, const char* from, bool from_utf8) {
  iconv_t cd = iconv_open(to, from);
  std::string out;
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  std::vector<char> buf(in.size() * 4 + 16);
  while (left > 0) {
    char* dst = buf.data();
    size_t room = buf.size();
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf.data(), dst - buf.data());
    if (r != static_cast<size_t>(-1)) continue;
    size_t skip = 1;
    if (from_utf8) skip = static_cast<size_t>(utf8_len(std::string_view(src, left), 0));
    else if (static_cast<unsigned char>(*src) >= 0x81 && left >= 2) skip = 2;
    skip = std::min(skip, left);
    src += skip, left -= skip;
    out.push_back('?');
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

}  // namespace

// Characters are converted once and remembered: every character of the basic
// plane, every pair of GBK bytes and some bad sequences come out as iconv
// makes them of the whole text, the first time and again from memory.
TEST(Text, RememberedCharactersConvertAsIconvDoes) {
  // Overlong, a surrogate, outside the plane, cut short; then the plane in
  // pieces (iconv slows down on a long text with many characters GBK lacks).
  std::string u = "a\xc0\x80" "b\xed\xa0\x80" "c\xf0\x9f\x98\x80" "d\xe8\xae";
  std::string g = by_iconv(u, "GBK", "UTF-8", true);
  std::string piece;
  for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    if (cp < 0x800) {
      piece += static_cast<char>(0xC0 | cp >> 6);
    } else {
      piece += static_cast<char>(0xE0 | cp >> 12);
      piece += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    }
    piece += static_cast<char>(0x80 | (cp & 0x3F));
    if (cp % 7 == 0) piece += ' ';
    if (piece.size() > 100 || cp == 0xFFFF) {
      u += piece;
      g += by_iconv(piece, "GBK", "UTF-8", true);
      piece.clear();
    }
  }
  EXPECT_EQ(utf8_to_gbk(u), g);
  EXPECT_EQ(utf8_to_gbk(u), g);

  std::string b = "\x80" "x\xff";
  for (int lead = 0x81; lead <= 0xFE; ++lead)
    for (int trail = 0; trail <= 0xFF; ++trail) {
      b += static_cast<char>(lead);
      b += static_cast<char>(trail);
    }
  b += "\x81";
  const std::string back = by_iconv(b, "UTF-8", "GBK", false);
  EXPECT_EQ(gbk_to_utf8(b), back);
  EXPECT_EQ(gbk_to_utf8(b), back);
}

// ASCII is copied sixteen and eight bytes at a time and remembered characters
// are read a word at a time: texts of every length, with runs of ASCII
// ending on every byte of a block, characters cut short at the end and bytes
// that are no character, convert as plain iconv converts them, in pieces as a
// stream appends them.
TEST(Text, ConvertsAsIconvWhereverTheCharactersFall) {
  const char* const utf8_pieces[] = {"a", "0123456", "计", "算", "：", "≤", "×", "α", "\\[9pt]", "\xe8\xae",
                                     "\xed\xa0\x80", "\xe0\x80\x80", "\xf0\x9f\x98\x80", "\xff", "\xc3"};
  const char* const gbk_pieces[] = {"a", "0123456", "\xbc\xc6", "\xcb\xe3", "\xa1\xdc", "\x81\x40",
                                    "\x80", "\xff\xff", "\xbc"};
  unsigned seed = 12345;
  const auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int round = 0; round < 400; ++round) {
    std::string u, g;
    const unsigned parts = next(24);
    for (unsigned k = 0; k < parts; ++k) {
      u += utf8_pieces[next(std::size(utf8_pieces))];
      g += gbk_pieces[next(std::size(gbk_pieces))];
    }
    EXPECT_EQ(utf8_to_gbk(u), by_iconv(u, "GBK", "UTF-8", true)) << u;
    EXPECT_EQ(gbk_to_utf8(g), by_iconv(g, "UTF-8", "GBK", false)) << round;
    std::string appended = "head";
    utf8_to_gbk_append(u.substr(0, u.size() / 2), appended);
    utf8_to_gbk_append(u.substr(u.size() / 2), appended);
    EXPECT_EQ(appended, "head" + by_iconv(u.substr(0, u.size() / 2), "GBK", "UTF-8", true) +
                            by_iconv(u.substr(u.size() / 2), "GBK", "UTF-8", true));
  }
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
