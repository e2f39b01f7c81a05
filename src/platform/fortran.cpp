#include "platform/fortran.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>

#include "platform/text.h"

namespace qov {

namespace {
std::string stars(int w) { return std::string(w > 0 ? w : 0, '*'); }

// printf of one double with a precision, however long the text comes out.
std::string print(const char* format, int precision, double value) {
  const int n = std::snprintf(nullptr, 0, format, precision, value);
  if (n <= 0) return {};
  std::string s(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(s.data(), s.size(), format, precision, value);
  s.resize(static_cast<std::size_t>(n));
  return s;
}

// `s` right-justified in `w` columns.
std::string right(std::string_view s, int w) {
  std::string r;
  r.reserve(static_cast<std::size_t>(w));
  r.append(static_cast<std::size_t>(w) - s.size(), ' ');
  r.append(s);
  return r;
}

// A number whose every digit prints as zero is zero as printed: it carries no
// minus sign ("-0.00" of -0.001 in F6.2 prints " 0.00", as an exact zero).
std::string_view unsigned_zero(std::string_view s) {
  if (s.empty() || s[0] != '-') return s;
  for (char c : s)
    if (c >= '1' && c <= '9') return s;
  return s.substr(1);
}

// `s` right-justified in `w` columns (at most w long), appended to out.
void append_right(std::string& out, std::string_view s, int w) {
  out.append(static_cast<std::size_t>(w) - s.size(), ' ');
  out.append(s);
}

// `s` in `w` columns, appended to out.
void append_fit(std::string& out, std::string_view s, int w) {
  if (static_cast<int>(s.size()) > w) {
    // An optional leading zero is dropped before giving up: ".50" in F3.2.
    if (s.rfind("0.", 0) == 0) {
      s.remove_prefix(1);
    } else if (s.rfind("-0.", 0) == 0) {
      if (static_cast<int>(s.size()) - 1 > w) {
        out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*');
        return;
      }
      out.append(static_cast<std::size_t>(w) - (s.size() - 1), ' ');
      out += '-';
      out.append(s.substr(2));
      return;
    }
    if (static_cast<int>(s.size()) > w) {
      out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*');
      return;
    }
  }
  append_right(out, s, w);
}

std::string fit(std::string_view s, int w) {
  std::string r;
  append_fit(r, s, w);
  return r;
}
// The digits printf's "%.*f" gives for `value` with `d` decimals, worked out
// with integers where that is exact, which it is for every value a single-
// precision real holds: its 24-bit mantissa times 10^d (5^d, at most 21 more
// bits, and a power of two) is an exact double, whose rounding to an integer,
// half to even as printf rounds an exact tie, is exact too. False for a value
// that is no float, more than 9 decimals, or a product of 2^53 or more.
bool exact_fixed(double value, int d, char* buf, char*& end) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (d > 9 || static_cast<double>(static_cast<float>(value)) != value) return false;
  const double p = std::fabs(value) * kPow10[d];
  if (!(p < 9007199254740992.0)) return false;  // 2^53
  auto q = static_cast<unsigned long long>(p);
  const double frac = p - static_cast<double>(q);
  if (frac > 0.5 || (frac == 0.5 && (q & 1) != 0)) ++q;
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + q % 10);
    q /= 10;
  } while (q != 0);
  while (n < d + 1) digits[n++] = '0';
  char* o = buf;
  if (std::signbit(value)) *o++ = '-';
  while (n > d) *o++ = digits[--n];
  if (d > 0) *o++ = '.';
  while (n > 0) *o++ = digits[--n];
  end = o;
  return true;
}
}  // namespace

std::string Iw(long long value, int w) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
  if (static_cast<int>(s.size()) > w) return stars(w);
  return right(s, w);
}

void append_Iw(std::string& out, long long value, int w) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
  if (static_cast<int>(s.size()) > w) out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*');
  else append_right(out, s, w);
}

void append_Fw(std::string& out, double value, int w, int d) {
  if (!std::isfinite(value) || d < 0) {
    out.append(static_cast<std::size_t>(w > 0 ? w : 0), '*');
    return;
  }
  // The digits printf's "%.*f" gives (exact, correctly rounded), without its
  // cost of parsing a format; printf itself for a text longer than the buffer.
  char buf[400];
  char* end = nullptr;
  if (!exact_fixed(value, d, buf, end)) {
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::fixed, d);
    if (r.ec != std::errc()) {
      std::string s = print("%.*f", d, value);
      if (d == 0) s += '.';
      append_fit(out, unsigned_zero(s), w);
      return;
    }
    end = r.ptr;
  }
  if (d == 0) *end++ = '.';
  append_fit(out, unsigned_zero(std::string_view(buf, static_cast<std::size_t>(end - buf))), w);
}

std::string Fw(double value, int w, int d) {
  std::string r;
  append_Fw(r, value, w, d);
  return r;
}

std::string Ew(double value, int w, int d) {
  if (!std::isfinite(value)) return stars(w);
  if (d < 1) return stars(w);
  int exp10 = 0;
  std::string digits(d, '0');
  bool neg = std::signbit(value);
  if (value != 0.0) {
    // d significant digits: m.mmm e+X, then 0.mmmm E(X+1)
    const std::string t = print("%.*e", d - 1, std::fabs(value));
    const std::size_t epos = t.find('e');
    if (epos == std::string::npos) return stars(w);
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
  return fit(unsigned_zero(s), w);
}

std::string Aw(std::string_view text, int w) { return gb_right(text, w); }

bool parse_edit_descriptor(std::string_view text, EditDescriptor& out) {
  std::size_t i = 0;
  auto blanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  auto number = [&](int& n) {
    const std::size_t start = i;
    n = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 5)
      n = n * 10 + (text[i++] - '0');
    return i > start && i - start <= 4 && !(i < text.size() && text[i] >= '0' && text[i] <= '9');
  };
  EditDescriptor e;
  if (i < text.size() && text[i] == '(') ++i;
  blanks();
  if (i >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i]))) return false;
  e.kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
  blanks();
  if (!number(e.w)) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!number(e.d)) return false;
  }
  blanks();
  if (i < text.size() && text[i] == ')') ++i;
  if (i != text.size()) return false;
  out = e;
  return true;
}

}  // namespace qov
