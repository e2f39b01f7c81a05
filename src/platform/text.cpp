#include "platform/text.h"

#include <iconv.h>

#include <cerrno>

namespace qov {

namespace {

// One conversion descriptor per direction, opened on first use and kept for
// the life of the program. Every call starts from the initial shift state, so
// a call that stopped on a bad sequence leaves nothing behind for the next.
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
  // invalid input sequence) by '?', one input character at a time.
  std::string operator()(std::string_view in) {
    if (is_ascii(in) || !ok()) return std::string(in);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 2 + 16, '\0');
    std::size_t used = 0;
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    while (left > 0) {
      char* dst = out.data() + used;
      size_t room = out.size() - used;
      const size_t r = iconv(cd_, &src, &left, &dst, &room);
      used = static_cast<std::size_t>(dst - out.data());
      if (r != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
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
      if (used == out.size()) out.resize(out.size() * 2);
      out[used++] = '?';
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
  }

 private:
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // ASCII reads the same in UTF-8 and in GBK.
  static bool is_ascii(std::string_view s) {
    for (char c : s)
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
  }

  iconv_t cd_;
  bool from_utf8_;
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
