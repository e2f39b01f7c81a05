#include "platform/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace qov {

namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool parse_decimal_integer(std::string_view t, long long& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i == t.size()) return false;
  for (std::size_t k = i; k < t.size(); ++k)
    if (!digit(t[k])) return false;
  // from_chars takes the minus sign itself, not a plus sign.
  const std::string s = (negative ? "-" : "") + std::string(t.substr(i));
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  value = v;
  return true;
}

bool parse_decimal_real(std::string_view t, double& value, bool fortran_d) {
  std::string s;
  s.reserve(t.size());
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') s += '-';
    ++i;
  }
  int mantissa_digits = 0;
  while (i < t.size() && digit(t[i])) s += t[i++], ++mantissa_digits;
  if (i < t.size() && t[i] == '.') {
    s += t[i++];
    while (i < t.size() && digit(t[i])) s += t[i++], ++mantissa_digits;
  }
  if (mantissa_digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || (fortran_d && (t[i] == 'd' || t[i] == 'D')))) {
    s += 'e';
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) s += t[i++];
    int exponent_digits = 0;
    while (i < t.size() && digit(t[i])) s += t[i++], ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  if (i != t.size()) return false;
  // s is a plain decimal number now: strtod reads it whole (to nearest), giving
  // zero or a subnormal for a value too small and infinity for one too large.
  const double v = std::strtod(s.c_str(), nullptr);
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

bool parse_decimal_float(std::string_view text, float& value, bool fortran_d) {
  double d = 0;
  if (!parse_decimal_real(text, d, fortran_d)) return false;
  if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  value = static_cast<float>(d);
  return true;
}

}  // namespace qov
