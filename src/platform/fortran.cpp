#include "platform/fortran.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>

#include "platform/text.h"

namespace qov {

namespace {
std::string stars(int w) { return std::string(w > 0 ? w : 0, '*'); }

std::string fit(std::string s, int w) {
  if (static_cast<int>(s.size()) > w) {
    // An optional leading zero is dropped before giving up: ".50" in F3.2.
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    if (static_cast<int>(s.size()) > w) return stars(w);
  }
  return std::string(w - s.size(), ' ') + s;
}
}  // namespace

std::string Iw(long long value, int w) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(w - s.size(), ' ') + s;
}

std::string Fw(double value, int w, int d) {
  if (!std::isfinite(value)) return stars(w);
  // The digits printf's "%.*f" gives (exact, correctly rounded), without its
  // cost of parsing a format.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::fixed, d);
  std::string s;
  if (r.ec == std::errc()) {
    s.assign(buf, r.ptr);
  } else {
    std::snprintf(buf, sizeof buf, "%.*f", d, value);
    s = buf;
  }
  if (d == 0) s += '.';
  return fit(s, w);
}

std::string Ew(double value, int w, int d) {
  if (!std::isfinite(value)) return stars(w);
  if (d < 1) return stars(w);
  int exp10 = 0;
  std::string digits(d, '0');
  bool neg = std::signbit(value);
  if (value != 0.0) {
    char buf[64];
    // d significant digits: m.mmm e+X, then 0.mmmm E(X+1)
    std::snprintf(buf, sizeof buf, "%.*e", d - 1, std::fabs(value));
    std::string t(buf);
    std::size_t epos = t.find('e');
    std::string mant = t.substr(0, epos);
    exp10 = std::atoi(t.c_str() + epos + 1) + 1;
    digits.clear();
    for (char c : mant)
      if (c != '.') digits += c;
  }
  std::string e;
  int ae = std::abs(exp10);
  char eb[16];
  if (ae <= 99) std::snprintf(eb, sizeof eb, "E%c%02d", exp10 < 0 ? '-' : '+', ae);
  else std::snprintf(eb, sizeof eb, "%c%03d", exp10 < 0 ? '-' : '+', ae);
  e = eb;
  std::string s = std::string(neg ? "-" : "") + "0." + digits + e;
  return fit(s, w);
}

std::string Aw(std::string_view text, int w) { return gb_right(text, w); }

}  // namespace qov
