#include "platform/text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace qov {

namespace {

// One conversion descriptor per direction, opened on first use and kept for
// the life of the program; every use starts from the initial shift state, so
// a conversion that stopped on a bad sequence leaves nothing for the next.
//
// Both encodings are stateless and ASCII reads the same in each, so a text
// converts character by character: ASCII is copied, and every other character
// is converted once by iconv and remembered by its code.
class Converter {
 public:
  Converter(const char* to, const char* from, bool from_utf8)
      : cd_(iconv_open(to, from)), from_utf8_(from_utf8) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`, replacing every character that cannot be converted (or an
  // invalid input sequence) by '?'.
  std::string operator()(std::string_view in) {
    if (!ok()) return std::string(in);
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    std::size_t i = 0;
    while (i < in.size()) {
      std::size_t j = i;
      while (j < in.size() && static_cast<unsigned char>(in[j]) < 0x80) ++j;
      out.append(in, i, j - i);
      if (j == in.size()) break;
      const std::size_t n = char_length(in, j);
      const int key = code(in.substr(j, n));
      if (key < 0) {
        convert(in.substr(j, n), out);
      } else {
        if (memo_.empty()) memo_.assign(0x10000, 0);
        std::uint32_t& m = memo_[static_cast<std::size_t>(key)];
        if (m == 0) m = remember(in.substr(j, n));
        if (m == 0) {
          convert(in.substr(j, n), out);
        } else {
          const int len = static_cast<int>(m >> 24);
          for (int b = len - 1; b >= 0; --b) out.push_back(static_cast<char>((m >> (8 * b)) & 0xFF));
        }
      }
      i = j + n;
    }
    return out;
  }

 private:
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Bytes of the character at s[i] (not ASCII). A GBK lead byte takes the
  // next byte with it whatever that is, as iconv reads it.
  std::size_t char_length(std::string_view s, std::size_t i) const {
    if (from_utf8_) return static_cast<std::size_t>(utf8_len(s, i));
    return static_cast<unsigned char>(s[i]) >= 0x81 && i + 1 < s.size() ? 2 : 1;
  }

  // The memo slot of one character, or -1 for one that is not remembered: in
  // UTF-8 a well-formed two- or three-byte character by its code point, in
  // GBK a two-byte character by its two bytes.
  int code(std::string_view c) const {
    const auto b = [&](std::size_t k) { return static_cast<int>(static_cast<unsigned char>(c[k])); };
    if (!from_utf8_) return c.size() == 2 ? b(0) << 8 | b(1) : -1;
    int cp = -1;
    if (c.size() == 2) cp = (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    if (c.size() == 3) cp = (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    if (c.size() == 2 && cp < 0x80) return -1;                 // overlong
    if (c.size() == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return -1;
    return cp;
  }

  // What iconv makes of one character, packed as length << 24 | bytes; 0 when
  // it does not fit (then it is converted every time).
  std::uint32_t remember(std::string_view c) {
    std::string r;
    convert(c, r);
    if (r.empty() || r.size() > 3) return 0;
    std::uint32_t m = static_cast<std::uint32_t>(r.size()) << 24;
    for (char ch : r) m = (m & 0xFF000000u) | ((m & 0xFFFFFFu) << 8) | static_cast<unsigned char>(ch);
    return m;
  }

  // Converts with iconv onto the end of `out`, a character that cannot be
  // converted (or an invalid input sequence) giving '?'.
  void convert(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buf[64];
    while (left > 0) {
      char* dst = buf;
      size_t room = sizeof buf;
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, static_cast<std::size_t>(dst - buf));
      if (r != static_cast<size_t>(-1) || errno == E2BIG) continue;
      // Skip one input character and write '?'.
      size_t skip = 1;
      if (from_utf8_) {
        skip = static_cast<size_t>(utf8_len(std::string_view(src, left), 0));
      } else if (static_cast<unsigned char>(*src) >= 0x81 && left >= 2) {
        skip = 2;
      }
      if (skip > left) skip = left;
      src += skip;
      left -= skip;
      out.push_back('?');
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
  }

  iconv_t cd_;
  bool from_utf8_;
  std::vector<std::uint32_t> memo_;  // by code, filled as characters come
};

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

std::string utf8_to_gbk(std::string_view utf8) {
  static Converter to_gbk("GBK", "UTF-8", true);
  return to_gbk(utf8);
}

std::string gbk_to_utf8(std::string_view gbk) {
  static Converter to_utf8("UTF-8", "GBK", false);
  return to_utf8(gbk);
}

int gb_width(std::string_view s) {
  int w = 0;
  for (std::size_t i = 0; i < s.size();) {
    int n = utf8_len(s, i);
    w += n == 1 ? 1 : 2;
    i += n;
  }
  return w;
}

std::string gb_cut(std::string_view s, int width) {
  int w = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    int n = utf8_len(s, i);
    int cw = n == 1 ? 1 : 2;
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
