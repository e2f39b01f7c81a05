#include "platform/text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qov {

namespace {

// Converts with iconv, replacing every character that cannot be converted
// (or an invalid input sequence) by '?', one input character at a time.
std::string convert(std::string_view in, const char* to, const char* from, bool from_utf8) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  out.reserve(in.size() * 2 + 4);
  std::vector<char> buf(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  while (left > 0) {
    char* dst = buf.data();
    size_t room = buf.size();
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf.data(), dst - buf.data());
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // Skip one input character and write '?'.
      size_t skip = 1;
      if (from_utf8) {
        skip = static_cast<size_t>(utf8_len(std::string_view(src, left), 0));
      } else if (static_cast<unsigned char>(*src) >= 0x81 && left >= 2) {
        skip = 2;
      }
      if (skip > left) skip = left;
      src += skip;
      left -= skip;
      out.push_back('?');
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

int utf8_len(std::string_view s, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int n = 1;
  if (c >= 0xF0) n = 4;
  else if (c >= 0xE0) n = 3;
  else if (c >= 0xC0) n = 2;
  if (i + n > s.size()) return 1;
  for (int k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

std::string utf8_to_gbk(std::string_view utf8) { return convert(utf8, "GBK", "UTF-8", true); }
std::string gbk_to_utf8(std::string_view gbk) { return convert(gbk, "UTF-8", "GBK", false); }

namespace {

// Columns of the character of `n` bytes at s[i]: the bytes it takes in GBK.
// Chinese characters and full-width forms are two; a character GBK lacks is
// written as one '?' and the euro sign as the one byte 0x80.
int columns(std::string_view s, std::size_t i, int n) {
  if (n == 1) return 1;
  if (n == 3) {  // three bytes never encode a character below U+0800 twice
    const unsigned cp = (static_cast<unsigned char>(s[i]) & 0x0Fu) << 12 |
                        (static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6 |
                        (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
    if ((cp >= 0x4E00 && cp <= 0x9FA5) || (cp >= 0xFF01 && cp <= 0xFF5E) || (cp >= 0x3000 && cp <= 0x3002))
      return 2;
  }
  // Other characters (symbols, Greek letters, characters outside GBK) are
  // converted once and remembered.
  std::uint32_t bytes = 0;  // the sequence itself: an overlong form is not its character
  for (int k = 0; k < n; ++k) bytes = bytes << 8 | static_cast<unsigned char>(s[i + k]);
  thread_local std::unordered_map<std::uint32_t, int> known;
  if (known.size() > 4096) known.clear();
  auto [it, added] = known.try_emplace(bytes, 0);
  if (added) it->second = static_cast<int>(utf8_to_gbk(s.substr(i, n)).size());
  return it->second;
}

}  // namespace

int gb_width(std::string_view s) {
  int w = 0;
  for (std::size_t i = 0; i < s.size();) {
    const int n = utf8_len(s, i);
    w += columns(s, i, n);
    i += n;
  }
  return w;
}

std::string gb_cut(std::string_view s, int width) {
  int w = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const int n = utf8_len(s, i);
    const int cw = columns(s, i, n);
    if (w + cw > width) break;
    w += cw;
    i += n;
  }
  return std::string(s.substr(0, i));
}

std::string gb_pad(std::string_view s, int width) {
  std::string r = gb_cut(s, width);
  int w = gb_width(r);
  if (w < width) r.append(width - w, ' ');
  return r;
}

std::string gb_right(std::string_view s, int width) {
  std::string r = gb_cut(s, width);
  int w = gb_width(r);
  if (w < width) r.insert(0, std::string(width - w, ' '));
  return r;
}

std::string rtrim(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && (s[e - 1] == ' ' || s[e - 1] == '\0')) --e;
  return std::string(s.substr(0, e));
}

std::string trim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return rtrim(s.substr(b));
}

}  // namespace qov
