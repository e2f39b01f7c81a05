// Text conventions of the system: UTF-8 in memory, GB2312/GBK on disk.
// A fixed width counts GB2312 columns, the bytes a text takes on disk: one per
// ASCII character, two per Chinese character, one for a character GBK lacks
// (written as '?') and for the euro sign (the one byte 0x80). No helper ever
// splits a character.
#pragma once
#include <string>
#include <string_view>

namespace qov {

// UTF-8 -> GBK bytes. A character GBK cannot hold becomes '?'.
std::string utf8_to_gbk(std::string_view utf8);
// The same, onto the end of `gbk`.
void utf8_to_gbk_append(std::string_view utf8, std::string& gbk);
// GBK bytes -> UTF-8. An invalid byte sequence becomes '?'.
std::string gbk_to_utf8(std::string_view gbk);

// Width of a UTF-8 text in GB2312 columns.
int gb_width(std::string_view utf8);
// Longest prefix of at most `width` columns, cut at a character boundary.
std::string gb_cut(std::string_view utf8, int width);
// Exactly `width` columns: cut as gb_cut, then blank-padded on the right.
std::string gb_pad(std::string_view utf8, int width);
// gb_pad's text appended to `out`; the bytes of `utf8` it took (all of them
// where the text fits the width).
std::size_t gb_pad_append(std::string& out, std::string_view utf8, int width);
// Exactly `width` columns, blank-padded on the left (Fortran's Aw output).
std::string gb_right(std::string_view utf8, int width);

// Without trailing blanks (the toolkit trims every text it is given).
std::string rtrim(std::string_view s);
// Without leading and trailing blanks.
std::string trim(std::string_view s);

// Byte length of the UTF-8 character starting at s[i] (1 for a stray byte).
int utf8_len_multi(std::string_view s, std::size_t i);
inline int utf8_len(std::string_view s, std::size_t i) {
  return static_cast<unsigned char>(s[i]) < 0x80 ? 1 : utf8_len_multi(s, i);
}

}  // namespace qov
