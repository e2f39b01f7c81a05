#include "e2e/printed_lines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <sstream>

namespace qov::e2e {

Printed no_number() { return {std::nan(""), 0}; }

namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The mark a book's text read for its names (plain_of) puts where a
// subscript ends, and the text without it.
constexpr char kSubscriptEnd = '\x02';
// The mark that joins a ratio of two symbols stated with its value
// ("Mn/Mm= 1.000") into one name where a formula writes that ratio.
constexpr char kRatioMark = '\x04';
std::string unmarked(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), kSubscriptEnd), t.end());
  return t;
}

// A number printed at `i` ("-.0101", "1116.", " 0.2145", "0.5364E+16"):
// its value and half its last digit; `end` after it. A whole number below
// ten written without a point (a count, "A=1", "2×") is exact when `exact`.
Printed number_at(const std::string& t, std::size_t i, std::size_t& end, bool exact_small = true) {
  std::size_t j = i;
  bool negative = false;
  if (j < t.size() && (t[j] == '-' || t[j] == '+')) {
    negative = t[j] == '-';
    ++j;
    while (j < t.size() && t[j] == ' ') ++j;
  }
  const std::size_t from = j;
  while (j < t.size() && digit(t[j])) ++j;
  const std::size_t whole = j - from;
  std::size_t decimals = 0;
  bool point = false;
  if (j < t.size() && t[j] == '.') {
    point = true;
    ++j;
    while (j < t.size() && digit(t[j])) ++j, ++decimals;
  }
  if (whole + decimals == 0) return no_number();
  int exponent = 0;
  if (j + 1 < t.size() && (t[j] == 'E' || t[j] == 'e') &&
      (digit(t[j + 1]) || ((t[j + 1] == '-' || t[j + 1] == '+') && j + 2 < t.size() && digit(t[j + 2])))) {
    std::size_t k = j + 1;
    if (t[k] == '-' || t[k] == '+') ++k;
    while (k < t.size() && digit(t[k])) ++k;
    exponent = std::atoi(t.substr(j + 1, k - j - 1).c_str());
    j = k;
  }
  double v = std::strtod(t.substr(from, j - from).c_str(), nullptr);
  if (negative) v = -v;
  end = j;
  if (exact_small && !point && exponent == 0 && std::abs(v) < 10) return {v, 0};
  return {v, 0.5 * std::pow(10.0, exponent - static_cast<int>(decimals))};
}

std::size_t skip_blanks(const std::string& t, std::size_t i) {
  while (i < t.size() && t[i] == ' ') ++i;
  return i;
}

}  // namespace

Printed leading_number(const std::string& text) {
  std::size_t end = 0;
  const std::size_t at = skip_blanks(text, 0);
  return number_at(text, at, end, false);
}

Printed printed_after_last_equals(const std::string& segment) {
  const std::size_t eq = segment.rfind('=');
  if (eq == std::string::npos) return no_number();
  std::size_t end = 0;
  return number_at(segment, skip_blanks(segment, eq + 1), end);
}

std::vector<std::string> segments_of(const std::string& body, const char* at) {
  std::vector<std::string> out;
  std::size_t from = 0;
  int depth = 0;
  for (std::size_t i = 0; i <= body.size(); ++i) {
    const char c = i < body.size() ? body[i] : '\0';
    if (c == '(' || c == '[' || c == '{') ++depth;
    if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
    if (i < body.size() && (depth > 0 || !std::strchr(at, c))) continue;
    std::string seg = body.substr(from, i - from);
    seg.erase(0, std::min(seg.size(), seg.find_first_not_of(' ')));
    out.push_back(seg);
    from = i + 1;
  }
  return out;
}

std::vector<std::string> record_segments(const std::string& trace) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("|", 0) != 0) continue;
    for (const std::string& seg : segments_of(line.substr(1), ";,")) out.push_back(seg);
    out.push_back("");  // the end of a line
  }
  return out;
}

// ---- Printed arithmetic --------------------------------------------------------

// Tokens: 'n' a number, 'p' pi, '+' '-' '*' '/' '^', '(' ')', 'r' a root, 'm' min,
// 'M' max, 't' 's' 'c' a tangent, sine, cosine (radians), 'a' an arc tangent,
// ',' between a function's arguments.
bool PrintedArithmetic::parse(const std::string& text, bool single, const std::string& formula) {
  tokens_.clear();
  literals_.clear();
  signed_.clear();
  // (the numbers the formula writes: "0.25βc", "0.87h0")
  std::vector<std::string> constants;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    if (!digit(formula[i]) || (i > 0 && (std::isalnum(static_cast<unsigned char>(formula[i - 1])) ||
                                         formula[i - 1] == '.' || formula[i - 1] == '^')))
      continue;
    std::size_t end = i;
    const Printed c = number_at(formula, i, end);
    if (!std::isnan(c.value)) constants.push_back(formula.substr(i, end - i));
    i = end;
  }
  std::size_t i = 0;
  int operators = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    auto is = [&](const char* s) { return text.compare(i, std::strlen(s), s) == 0; };
    if (c == ' ' || c == '%') { ++i; continue; }
    if (is("×")) { tokens_.push_back('*'); i += 2; ++operators; continue; }
    if (is("−")) { tokens_.push_back('-'); i += 3; ++operators; continue; }
    if (is("√")) { tokens_.push_back('r'); i += 3; ++operators; continue; }
    // (pi, "(4-π)× 20^2", "6.0^2π": exact, a factor of what stands before it)
    if (is("π")) { tokens_.push_back('p'); i += 2; continue; }
    if (c && std::strchr("+-*/^", c)) { tokens_.push_back(static_cast<char>(c)); ++i; ++operators; continue; }
    if (c == '(' || c == '[' || c == '{') { tokens_.push_back('('); ++i; continue; }
    if (c == ')' || c == ']' || c == '}') { tokens_.push_back(')'); ++i; continue; }
    if (c == ',') { tokens_.push_back(','); ++i; continue; }
    // (a tangent, sine or cosine of an angle in radians, and the arc
    // tangent: of the angle as printed)
    if (is("arctan") || is("tan") || is("sin") || is("cos")) {
      tokens_.push_back(is("arctan") ? 'a' : is("tan") ? 't' : is("sin") ? 's' : 'c');
      i += is("arctan") ? 6 : 3;
      ++operators;
      continue;
    }
    if (is("min") || is("max")) {
      tokens_.push_back(text[i + 1] == 'i' ? 'm' : 'M');
      i += 3;
      ++operators;
      continue;
    }
    // (e^(...): the exponential)
    if (c == 'e' && i + 1 < text.size() && text[i + 1] == '^') {
      literals_.push_back({std::exp(1.0), 0});
      tokens_.push_back('n');
      ++i;
      continue;
    }
    if (digit(static_cast<char>(c)) || c == '.') {
      std::size_t end = i;
      Printed p = number_at(text, i, end);
      if (std::isnan(p.value)) return false;
      // (a number the formula writes, 0.5 of x/2, 1.00 of alpha_1 or beta_c:
      // exact)
      const std::string written = text.substr(i, end - i);
      // (the ten of a power of ten, "285.28×10^6", and a power: exact)
      const std::size_t after = skip_blanks(text, end);
      if ((written == "10" && after < text.size() && text[after] == '^') || (!tokens_.empty() && tokens_.back() == '^'))
        p.half = 0;
      // (0.0033 of eps_cu, the ultimate strain the codes fix)
      if ((p.value == 0.0033 && formula.find("εcu") != std::string::npos) ||
          (p.value == 0.5 && formula.find("/2") != std::string::npos) ||
          (p.value == 1 && (formula.find("α1") != std::string::npos || formula.find("β") != std::string::npos)) ||
          std::count(constants.begin(), constants.end(), written) > 0)
        p.half = 0;
      // (an angle in degrees, "30.0°", "30度": in radians, as the
      // functions take it)
      if (const std::size_t deg = skip_blanks(text, end);
          text.compare(deg, 2, "°") == 0 || text.compare(deg, 3, "度") == 0) {
        p.value *= std::acos(-1.0) / 180;
        p.half *= std::acos(-1.0) / 180;
        end = deg + (text.compare(deg, 2, "°") == 0 ? 2 : 3);
      }
      literals_.push_back(p);
      // (a minus that follows a bracket, an operator or nothing is the
      // number's own sign)
      const std::size_t n = tokens_.size();
      signed_.push_back(n > 0 && tokens_[n - 1] == '-' && (n == 1 || std::strchr("(,*/^", tokens_[n - 2])));
      tokens_.push_back('n');
      i = end;
      continue;
    }
    return false;
  }
  if (literals_.empty() || (!single && (operators == 0 || literals_.size() < 2))) return false;
  bool ok = true;
  value(std::vector<double>(literals_.size(), 0), ok);
  return ok;
}

double PrintedArithmetic::value(const std::vector<double>& shift, bool& ok) const {
  std::size_t at = 0, lit = 0;
  term_ = 0;
  depth_ = 0;
  alone_.clear();
  const double v = sum(shift, at, lit, ok);
  if (at != tokens_.size()) ok = false;
  return v;
}

std::pair<double, double> PrintedArithmetic::with_rounding(const std::vector<double>* term_scale) const {
  struct Scaled {
    const PrintedArithmetic& a;
    ~Scaled() { a.term_scale_ = nullptr; }
  } scaled{*this};
  term_scale_ = term_scale;
  bool ok = true;
  std::vector<double> shift(literals_.size(), 0);
  const double v = value(shift, ok);
  double spread = 0;
  for (std::size_t i = 0; i < shift.size(); ++i) {
    if (literals_[i].half == 0) continue;
    shift[i] = 1;
    const double up = value(shift, ok);
    shift[i] = -1;
    const double down = value(shift, ok);
    shift[i] = 0;
    // (a shift that leaves the arithmetic's domain, a root of a negative
    // number, moves it by the other shift alone)
    const double du = std::abs(up - v), dd = std::abs(down - v);
    spread += std::isnan(du) ? (std::isnan(dd) ? 0 : dd) : std::isnan(dd) ? du : std::max(du, dd);
  }
  return {v, spread};
}

double PrintedArithmetic::sum(const std::vector<double>& s, std::size_t& at, std::size_t& lit, bool& ok) const {
  auto scale = [&](std::size_t k) {
    return term_scale_ && k < term_scale_->size() ? (*term_scale_)[k] : 1.0;
  };
  const bool outer = depth_++ == 0;
  // (the term k read by `product`: whether it may stand alone)
  auto term = [&](std::size_t k) {
    const std::size_t from = at;
    const double w = product(s, at, lit, ok);
    if (alone_.size() <= k) alone_.resize(k + 1, true);
    alone_[k] = !outer || (at == from + 1 && tokens_[from] == 'n');
    return w;
  };
  const std::size_t first = term_++;
  const double v0 = term(first);
  double v = v0;
  bool several = false;
  while (at < tokens_.size() && (tokens_[at] == '+' || tokens_[at] == '-')) {
    if (!several) v = v0 / scale(first);
    several = true;
    const char op = tokens_[at++];
    const std::size_t k = term_++;
    const double w = term(k) / scale(k);
    v = op == '+' ? v + w : v - w;
  }
  --depth_;
  return v;
}

std::size_t PrintedArithmetic::terms() const {
  bool ok = true;
  value(std::vector<double>(literals_.size(), 0), ok);
  return term_;
}

double PrintedArithmetic::value_with_terms(const std::vector<double>& scale) const {
  bool ok = true;
  term_scale_ = &scale;
  const double v = value(std::vector<double>(literals_.size(), 0), ok);
  term_scale_ = nullptr;
  return v;
}

double PrintedArithmetic::product(const std::vector<double>& s, std::size_t& at, std::size_t& lit, bool& ok) const {
  double v = power(s, at, lit, ok);
  while (at < tokens_.size()) {
    const char t = tokens_[at];
    if (t == '*' || t == '/') {
      ++at;
      const double w = power(s, at, lit, ok);
      v = t == '*' ? v * w : v / w;
    } else if (t == '(' || t == 'r' || t == 'm' || t == 'M' || t == 'p' || t == 't' || t == 's' || t == 'c' ||
               t == 'a') {
      // (a factor written before a bracket or a root: "0.7(...)")
      v *= power(s, at, lit, ok);
    } else {
      break;
    }
  }
  return v;
}

double PrintedArithmetic::power(const std::vector<double>& s, std::size_t& at, std::size_t& lit, bool& ok) const {
  const double v = unary(s, at, lit, ok);
  if (at < tokens_.size() && tokens_[at] == '^') {
    ++at;
    return std::pow(v, unary(s, at, lit, ok));
  }
  return v;
}

double PrintedArithmetic::unary(const std::vector<double>& s, std::size_t& at, std::size_t& lit, bool& ok) const {
  if (at >= tokens_.size()) {
    ok = false;
    return 0;
  }
  const char t = tokens_[at++];
  // (a sign applies to the power after it: -528^2 is -(528^2))
  if (t == '-') return -power(s, at, lit, ok);
  if (t == '+') return power(s, at, lit, ok);
  if (t == 'r') return std::sqrt(power(s, at, lit, ok));
  if (t == 't') return std::tan(power(s, at, lit, ok));
  if (t == 's') return std::sin(power(s, at, lit, ok));
  if (t == 'c') return std::cos(power(s, at, lit, ok));
  if (t == 'a') return std::atan(power(s, at, lit, ok));
  if (t == 'p') return std::acos(-1.0);
  if (t == 'n') {
    const Printed& l = literals_[lit];
    return l.value + s[lit++] * l.half;
  }
  if (t == '(') {
    const double v = sum(s, at, lit, ok);
    if (at >= tokens_.size() || tokens_[at] != ')') ok = false;
    else ++at;
    return v;
  }
  if (t == 'm' || t == 'M') {
    if (at >= tokens_.size() || tokens_[at] != '(') {
      ok = false;
      return 0;
    }
    ++at;
    double v = sum(s, at, lit, ok);
    while (at < tokens_.size() && tokens_[at] == ',') {
      ++at;
      const double w = sum(s, at, lit, ok);
      v = t == 'm' ? std::min(v, w) : std::max(v, w);
    }
    if (at >= tokens_.size() || tokens_[at] != ')') ok = false;
    else ++at;
    return v;
  }
  ok = false;
  return 0;
}

// ---- The lines of a result file ------------------------------------------------

namespace {

// The quantity a unit names.
enum class Quantity { None, Force, Moment, Length, Area, Stress, Other };

struct Unit {
  const char* text;
  Quantity quantity;
  std::vector<double> scales;  // what the numbers (in N, mm) are divided by
};

// The units a value is printed with, the longest first.
const std::vector<Unit>& units() {
  static const std::vector<Unit> u = {
      {"kN·m", Quantity::Moment, {1e6, 1}}, {"kN•m", Quantity::Moment, {1e6, 1}}, {"kN.m", Quantity::Moment, {1e6, 1}},
      {"kN-m", Quantity::Moment, {1e6, 1}}, {"kNm", Quantity::Moment, {1e6, 1}},
      {"N·mm^2", Quantity::Other, {1}}, {"N·mm", Quantity::Moment, {1}}, {"N.mm", Quantity::Moment, {1}},
      {"N/mm^2", Quantity::Stress, {1}}, {"N/mm²", Quantity::Stress, {1}}, {"N/mm2", Quantity::Stress, {1}},
      {"N/mm", Quantity::Other, {1}},
      {"mm^2/mm", Quantity::Other, {1}}, {"mm^4", Quantity::Other, {1}}, {"mm^3", Quantity::Other, {1}},
      {"mm^2", Quantity::Area, {1}},
      {"mm²", Quantity::Area, {1}},
      {"mm2", Quantity::Area, {1}}, {"MPa", Quantity::Stress, {1}}, {"kN", Quantity::Force, {1e3, 1}},
      {"mm", Quantity::Length, {1, 1e-3}}, {"N", Quantity::Force, {1}}, {"%", Quantity::Other, {1, 0.01}},
  };
  return u;
}

// The value printed at the start of `part` (" 341.24kN", "360.54×10^6N·mm",
// "-.0101"): the number, the unit after it (nullptr: none known).
struct Value {
  Printed number = no_number();
  const Unit* unit = nullptr;
  std::size_t end = 0;  // after the number and its power of ten
};
Value value_at_start(const std::string& part) {
  Value v;
  std::size_t end = 0;
  const std::size_t at = skip_blanks(part, 0);
  if (at >= part.size() || !(digit(part[at]) || part[at] == '-' || part[at] == '.')) return v;
  v.number = number_at(part, at, end, false);
  if (std::isnan(v.number.value)) return v;
  // (a power of ten after it: "×10^6")
  if (part.compare(end, 5, "×10^") == 0) {
    std::size_t e = end + 5, k = e;
    if (k < part.size() && part[k] == '-') ++k;
    while (k < part.size() && digit(part[k])) ++k;
    if (k > e) {
      const double p = std::pow(10.0, std::atof(part.substr(e, k - e).c_str()));
      v.number.value *= p;
      v.number.half *= p;
      end = k;
    }
  }
  v.end = end;
  end = skip_blanks(part, end);
  for (const Unit& u : units()) {
    const std::size_t n = std::strlen(u.text);
    if (part.compare(end, n, u.text) != 0) continue;
    const char next = end + n < part.size() ? part[end + n] : ' ';
    if (std::isalpha(static_cast<unsigned char>(next)) && u.text[0] != '%') continue;
    v.unit = &u;
    break;
  }
  return v;
}

// A character that ends a label's symbol on its left: a blank, Chinese text
// or full-width punctuation (lead bytes E3-EF), ASCII punctuation.
bool label_stop(const std::string& s, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  return c == ' ' || c == ':' || c == ';' || (c >= 0xE3 && c <= 0xEF);
}

// The symbol a formula names its value by: what stands before its first "="
// after any words ("原梁抗震受弯承载力 Mu0E" → "Mu0E", "取ψ" → "ψ").
std::string label_of(const std::string& before_equals) {
  std::string s = before_equals;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  std::size_t from = 0;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (label_stop(s, i)) from = i + n;
    i += n;
  }
  return s.substr(std::min(from, s.size()));
}

// The factors the codes name by a symbol, as a formula names them: the
// symbol at `i` ("βc1", "γRa", "γ_Ra", "Cm", "ηns", "ψsp", "ζc"), "" none.
std::string factor_at(const std::string& f, std::size_t i) {
  auto tail = [&](std::size_t from) {
    std::size_t j = from;
    while (j < f.size() && (std::islower(static_cast<unsigned char>(f[j])) || digit(f[j]))) ++j;
    return j;
  };
  auto at = [&](const char* s) { return f.compare(i, std::strlen(s), s) == 0; };
  const bool after_letter = i > 0 && std::isalpha(static_cast<unsigned char>(f[i - 1]));
  if (at("βc")) {
    std::size_t j = i + 3;
    while (j < f.size() && digit(f[j])) ++j;
    return f.substr(i, j - i);
  }
  if (at("γRa") || at("γ_Ra")) return "γRa";
  if (at("γRE")) return "γRE";
  if (at("ηns")) return "ηns";
  if (at("Cm") && !after_letter && (i + 2 >= f.size() || !std::islower(static_cast<unsigned char>(f[i + 2]))))
    return "Cm";
  if (at("ψ") || at("ζ")) return f.substr(i, tail(i + 2) - i);
  return "";
}

std::vector<std::string> factors_in(const std::string& formula) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    const std::string f = factor_at(formula, i);
    if (!f.empty() && std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  }
  return out;
}

bool is_factor(const std::string& label) { return !label.empty() && factor_at(label, 0) == label; }

// The quantity a symbol names by its letter (Quantity::None: not known):
// an area A..., a moment M..., a force N..., V..., [V...], a length e..., x,
// h0....
Quantity quantity_of(const std::string& label) {
  static const std::regex area(R"(^A[a-z"'’][A-Za-z0-9"'’]*$)");
  static const std::regex moment(R"(^M[A-Za-z0-9"']*$)");
  static const std::regex force(R"(^(N(?!e)[A-Za-z0-9"']*|V[A-Za-z0-9"']*|\[(N|V)[A-Za-z0-9]*\]|N)$)");
  static const std::regex length(R"(^(e|e0|ei|ea|e'|e"|x|xn|x0|h0|h01|a|a"|l0|L0|lc|Lc|Lo|hw|z)$)");
  if (std::regex_match(label, area)) return Quantity::Area;
  if (std::regex_match(label, moment)) return Quantity::Moment;
  if (std::regex_match(label, force)) return Quantity::Force;
  if (std::regex_match(label, length)) return Quantity::Length;
  return Quantity::None;
}

const char* name_of(Quantity q) {
  switch (q) {
    case Quantity::Force: return "a force";
    case Quantity::Moment: return "a moment";
    case Quantity::Length: return "a length";
    case Quantity::Area: return "an area";
    case Quantity::Stress: return "a stress";
    default: return "something else";
  }
}

std::string shown(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// The "="-separated parts of a statement.
std::vector<std::string> parts_of(const std::string& seg) {
  std::vector<std::string> parts;
  for (std::size_t from = 0;;) {
    const std::size_t eq = seg.find('=', from);
    parts.push_back(seg.substr(from, eq == std::string::npos ? std::string::npos : eq - from));
    if (eq == std::string::npos) break;
    from = eq + 1;
  }
  return parts;
}

bool chinese_at(const std::string& s, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  return c >= 0xE3 && c <= 0xEF;
}

// A character a symbol is written with: letters, digits, quotes and primes,
// Greek, brackets of "[V1]".
bool symbol_char(const std::string& s, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  return std::isalnum(c) || c == '"' || c == '\'' || c == '[' || c == ']' || c == 0xCE || c == 0xCF ||
         c == static_cast<unsigned char>(kSubscriptEnd) || c == static_cast<unsigned char>(kRatioMark) ||
         ((c & 0xC0) == 0x80 && i > 0 && (static_cast<unsigned char>(s[i - 1]) == 0xCE ||
                                          static_cast<unsigned char>(s[i - 1]) == 0xCF));
}

// Whether the comma at `p` writes a subscript of the name before it
// ("As0,tot", "A\"s,tot", "ρv,r"): the name is a run of symbol characters
// that starts with a letter and follows no number (no unit: "500mm,x"),
// the subscript one to four letters and digits that start with a small
// letter (no name of its own: "C25,Fc0=")
// and end at a sign, a bracket or the end (at "=" only in a name being
// stated, `stating`), and the comma parts no function's arguments
// ("min(x,h0)", "max(h/30,20)").
bool comma_subscript(const std::string& s, std::size_t p, bool stating) {
  if (p == 0 || p + 1 >= s.size() || s[p] != ',') return false;
  std::size_t from = p;
  while (from > 0 && symbol_char(s, from - 1) && s[from - 1] != '[' && s[from - 1] != ']') --from;
  if (from == p) return false;
  const unsigned char lead = static_cast<unsigned char>(s[from]);
  if (!std::isalpha(lead) && lead != 0xCE && lead != 0xCF) return false;
  if (from > 0 && (digit(s[from - 1]) || s[from - 1] == '.')) return false;
  std::size_t e = p + 1;
  if (!std::islower(static_cast<unsigned char>(s[e]))) return false;
  while (e < s.size() && std::isalnum(static_cast<unsigned char>(s[e]))) ++e;
  if (e - p - 1 > 4) return false;
  const bool sign_after = e == s.size() || std::strchr("+-*/^)]}", s[e]) || s.compare(e, 2, "×") == 0 ||
                          s.compare(e, 3, "−") == 0 || (stating && s[e] == '=');
  if (!sign_after) return false;
  // (the innermost bracket open at the comma: a function's, no subscript)
  int depth = 0;
  for (std::size_t i = p; i-- > 0;) {
    const char c = s[i];
    if (c == ')' || c == ']' || c == '}') ++depth;
    if (c == '(' || c == '[' || c == '{') {
      if (depth-- > 0) continue;
      for (const char* f : {"max", "min", "sin", "cos", "tan", "lg", "ln", "exp"})
        if (i >= std::strlen(f) && s.compare(i - std::strlen(f), std::strlen(f), f) == 0) return false;
      break;
    }
  }
  return true;
}

// The statements of a line: its parts between ';' and ',' (outside
// brackets) and ':', a statement begun by a symbol after a blank ("hw/b2=
// 1.58 Ac=..."), and one begun by words after the formula ("由M=...重新求得x=
// 301.7mm").
//
// With `formula_subscripts` (the names a line states), a comma in a formula
// that cuts a Greek symbol's subscript ("/εfep,m1=0.758") joins the symbol
// too: no statement "m1=" of its own.
std::vector<std::string> statements_of(std::string line, bool formula_subscripts = false) {
  for (const auto& [wide, narrow] : {std::pair{"，", ","}, std::pair{"；", ";"}, std::pair{"：", ":"}})
    for (std::size_t p = line.find(wide); p != std::string::npos; p = line.find(wide, p + 1))
      line.replace(p, 3, narrow);
  // (a comma inside a symbol's subscript, "VVsi,x=", before any "=" of its
  // statement, joins the symbol: held apart as \x01 while the line is cut)
  // (and one in a formula, "/εfep,m1=0.758": a Greek symbol's subscript
  // of letters, then a short lower-case one that ends at a sign)
  auto greek_subscript = [&](std::size_t p) {
    std::size_t k = p;
    while (k > 0 && std::islower(static_cast<unsigned char>(line[k - 1]))) --k;
    if (k == p || k < 2 ||
        (static_cast<unsigned char>(line[k - 2]) != 0xCE && static_cast<unsigned char>(line[k - 2]) != 0xCF))
      return false;
    std::size_t e = p + 1;
    while (e < line.size() && e - p <= 3 && (std::islower(static_cast<unsigned char>(line[e])) || digit(line[e]))) ++e;
    return e > p + 1 && e - p <= 3 && (e == line.size() || std::strchr("=+-*/)<>", line[e]));
  };
  for (std::size_t p = line.find(','), from = 0; p != std::string::npos; p = line.find(',', p + 1)) {
    // (a name being stated: no "=" since the last statement's end)
    const std::size_t end = line.find_last_of(";:", p);
    const std::size_t start = end == std::string::npos ? from : std::max(from, end + 1);
    const bool stating = line.substr(start, p - start).find('=') == std::string::npos;
    if ((p > 0 && p + 1 < line.size() && std::isalpha(static_cast<unsigned char>(line[p - 1])) &&
         std::isalpha(static_cast<unsigned char>(line[p + 1])) &&
         (stating || (formula_subscripts && greek_subscript(p)))) ||
        comma_subscript(line, p, stating))
      line[p] = '\x01';
    else
      from = p + 1;
  }
  std::vector<std::string> out;
  for (std::string seg : segments_of(line, ";,:")) {
    std::replace(seg.begin(), seg.end(), '\x01', ',');
    while (!seg.empty()) {
      const std::size_t eq = seg.find('=');
      std::size_t cut = std::string::npos;
      if (eq != std::string::npos) {
        int depth = 0;
        for (std::size_t i = eq + 1; i < seg.size() && cut == std::string::npos; ++i) {
          const char c = seg[i];
          if (c == '(' || c == '[' || c == '{') ++depth;
          if (c == ')' || c == ']' || c == '}') --depth;
          if (depth > 0) continue;
          if (chinese_at(seg, i)) {
            cut = i;
          } else if (c == ' ' && i > 0 && seg[i - 1] != ' ' && !std::strchr("=+-*/^(×", seg[i - 1]) &&
                     i + 1 < seg.size() && (std::isalpha(static_cast<unsigned char>(seg[i + 1])) || seg[i + 1] == '[' ||
                                            static_cast<unsigned char>(seg[i + 1]) == 0xCE ||
                                            static_cast<unsigned char>(seg[i + 1]) == 0xCF)) {
            std::size_t j = i + 1;
            while (j < seg.size() && symbol_char(seg, j)) ++j;
            if (j < seg.size() && seg[j] == '=') cut = i + 1;
          }
        }
      }
      // (a step left as arithmetic and compared, "=600×[1-5.418]<2a'=80mm":
      // the step ends its chain, the bound after the sign is a statement of
      // its own)
      std::size_t sign = std::string::npos, sign_len = 0;
      if (eq != std::string::npos) {
        int depth = 0;
        for (std::size_t i = eq + 1; i < std::min(cut, seg.size()) && sign == std::string::npos; ++i) {
          const char c = seg[i];
          if (c == '(' || c == '[' || c == '{') ++depth;
          if (c == ')' || c == ']' || c == '}') --depth;
          if (depth > 0) continue;
          const std::size_t n = c == '<' || c == '>' ? 1 : seg.compare(i, 3, "≤") == 0 || seg.compare(i, 3, "≥") == 0 ? 3 : 0;
          if (n == 0) continue;
          const std::size_t last_eq = seg.rfind('=', i);
          const std::string step = seg.substr(last_eq + 1, i - last_eq - 1);
          if (step.find("×") != std::string::npos || step.find('[') != std::string::npos ||
              step.find('/') != std::string::npos)
            sign = i, sign_len = n;
        }
      }
      if (sign != std::string::npos) {
        out.push_back(seg.substr(0, sign));
        seg = seg.substr(sign + sign_len);
        continue;
      }
      out.push_back(seg.substr(0, cut));
      if (cut == std::string::npos) break;
      seg = seg.substr(cut);
    }
  }
  return out;
}

// Whether the numbers `expr` give `v` in the unit printed after it (one of
// its scales; a sum's terms each in N or in kN: "Vc+Fyv×Asv×h0/s= 101.97+
// 270.× 100.6× 428/ 125= 194.97kN"). "" when they do, else what they give.
// A reader takes the numbers as printed: worked out as they stand, they
// give the value to within one unit of its last printed place or 0.5 % of
// it, whichever is larger (a factor printed to fewer places than it is used
// with fails: "11.0" for 10.98 in a difference); and the value lies within
// the rounding of the numbers carried through as well, so that no line
// passes that the rounding alone would not let pass.
std::string step_fault(const PrintedArithmetic& a, const Value& v) {
  auto [x, spread] = a.with_rounding();
  const std::vector<double> one = {1};
  const std::vector<double>& scales = v.unit ? v.unit->scales : one;
  const double as_printed = std::max(2 * v.number.half, 0.005 * std::abs(v.number.value));
  auto near = [&](double got, double room) {
    const double off = std::abs(got - v.number.value);
    return off <= room + v.number.half + 1e-4 * std::abs(got) + 1e-9 && off <= as_printed * (1 + 1e-9) + 1e-12;
  };
  for (double s : scales)
    if (near(x / s, spread / s)) return "";
  // (the terms of its sums each in N or in kN, through every bracket)
  if (const std::size_t n = a.terms(); scales.size() > 1 && n > 1 && n <= 10)
    for (unsigned mask = 1; mask + 1 < (1u << n); ++mask) {
      std::vector<double> scale(n, 1);
      for (std::size_t k = 0; k < n; ++k)
        if ((mask >> k) & 1) scale[k] = scales.front();
      // (a term left in the unit of the value is a number printed alone)
      bool alone = true;
      for (std::size_t k = 0; k < n; ++k)
        if (scale[k] == 1 && !a.term_alone(k)) alone = false;
      if (!alone) continue;
      const double got = a.value_with_terms(scale);
      if (std::abs(got - v.number.value) > 0.05 * std::abs(v.number.value) + v.number.half) continue;
      const auto [w, room] = a.with_rounding(&scale);
      if (near(w, room)) return "";
    }
  return "the numbers give " + shown(x / scales.front()) + ", the line prints " + shown(v.number.value);
}

// The number a part is alone ("0.8000", " 1.030", "0.80MPa"): the value a
// factor is given.
Printed value_alone(const std::string& part) {
  const Value v = value_at_start(part);
  if (std::isnan(v.number.value)) return no_number();
  // (after its power of ten: "5.467×10^12N·mm^2" is 5.467e12)
  std::size_t end = skip_blanks(part, v.end);
  if (v.unit) end = skip_blanks(part, end + std::strlen(v.unit->text));
  // (a value whose sign the line says it takes, "-1.50kN(取负号)", is the
  // value printed)
  if (part.compare(end, std::string::npos, "(取负号)") == 0) end = part.size();
  return end >= part.size() ? v.number : no_number();
}

}  // namespace

namespace {

// A formula's numbers without the unit its last number carries ("0.85×
// 0.576× 260mm").
std::string numbers_of(const std::string& part) {
  std::size_t end = part.find_last_not_of(' ');
  if (end == std::string::npos) return part;
  for (const Unit& u : units()) {
    const std::size_t n = std::strlen(u.text);
    if (end + 1 < n || part.compare(end + 1 - n, n, u.text) != 0) continue;
    const std::size_t before = part.find_last_not_of(' ', end - n);
    if (before != std::string::npos && end + 1 > n && (digit(part[before]) || part[before] == '.'))
      return part.substr(0, before + 1);
    break;
  }
  return part;
}

// Whether a part is numbers and operators alone whose brackets do not pair
// ("(560.0- 499+ 84))").
bool unpaired(const std::string& part) {
  // (two numbers and an operator at least: "0.85)" is the end of a remark
  // in brackets, "(抗震设计=0.85)")
  int depth = 0, numbers = 0, operators = 0;
  for (std::size_t i = 0; i < part.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(part[i]);
    if (part.compare(i, 2, "×") == 0 || part.compare(i, 3, "√") == 0 || part.compare(i, 3, "−") == 0) {
      i += part.compare(i, 2, "×") == 0 ? 1 : 2;
      ++operators;
      continue;
    }
    if (std::strchr("+-*/^", c)) ++operators;
    if (digit(static_cast<char>(c)) && (i == 0 || !(digit(part[i - 1]) || part[i - 1] == '.'))) ++numbers;
    else if (c == '(' || c == '[' || c == '{') ++depth;
    else if (c == ')' || c == ']' || c == '}') {
      --depth;
    } else if (!digit(static_cast<char>(c)) && !std::strchr(" .+-*/^", c)) {
      return false;
    }
  }
  return numbers >= 2 && operators > 0 && depth != 0;
}

// Whether the brackets of a line pair, each closed by its own kind in the
// order opened ("1/[1+(2ev/)3c1))]", "( 7.20/2- 2.40/3]" do not).
// A step's number in the text, "与4)复核", "8)的挠度", is no bracket.
bool brackets_pair(const std::string& line) {
  std::string open;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '(' || c == '[' || c == '{') open.push_back(c);
    if (c != ')' && c != ']' && c != '}') continue;
    const char want = c == ')' ? '(' : c == ']' ? '[' : '{';
    if (!open.empty() && open.back() == want) {
      open.pop_back();
      continue;
    }
    std::size_t d = i;
    while (d > 0 && digit(line[d - 1])) --d;
    if (c == ')' && d < i && i - d <= 2 && (d == 0 || line[d - 1] == ' ' || chinese_at(line, d - 1) ||
                                            (static_cast<unsigned char>(line[d - 1]) & 0xC0) == 0x80))
      continue;
    return false;
  }
  return open.empty();
}

// Whether a formula names `symbol` (one a capital starts): the symbol, not
// the start of a longer one ("N" in "fc0bwN/(...)", not in "Nu" or "N0").
bool names_symbol(const std::string& formula, const std::string& symbol) {
  for (std::size_t p = formula.find(symbol); p != std::string::npos; p = formula.find(symbol, p + 1)) {
    const std::size_t e = p + symbol.size();
    if (e < formula.size() && (std::isalnum(static_cast<unsigned char>(formula[e])) || formula[e] == '"' ||
                               formula[e] == '\'' || formula[e] == '_'))
      continue;
    return true;
  }
  return false;
}

// Whether a formula has `symbol` where one of its symbols starts ("αs" in
// "+αsfyv2(Asv2)/(s2)", "β1" in "(β1-ξb)"; not "b" in "ξb" nor "s" in "αs").
bool starts_symbol(const std::string& formula, const std::string& symbol) {
  for (std::size_t p = formula.find(symbol); p != std::string::npos; p = formula.find(symbol, p + 1)) {
    if (p == 0) return true;
    const unsigned char before = static_cast<unsigned char>(formula[p - 1]);
    // (a letter, a prime or a Greek letter before it: inside a symbol)
    const bool greek = p >= 2 && (before & 0xC0) == 0x80 &&
                       (static_cast<unsigned char>(formula[p - 2]) == 0xCE ||
                        static_cast<unsigned char>(formula[p - 2]) == 0xCF);
    if (std::isalpha(before) || greek || before == '"' || before == '\'') continue;
    return true;
  }
  return false;
}

// Each line's statements (statements_of), each cut into its "="-separated
// parts, read once for the relations that read them all.
using LineParts = std::vector<std::vector<std::string>>;
std::vector<LineParts> statements_by_line(const std::vector<std::string>& lines) {
  std::vector<LineParts> out;
  out.reserve(lines.size());
  for (const std::string& line : lines) {
    LineParts& parts = out.emplace_back();
    for (const std::string& st : statements_of(line)) parts.push_back(parts_of(st));
  }
  return out;
}

// The faults of lines of plain text (a result file's, a book's read as
// text): `plain` adds TeX and asterisks as faults.
std::vector<LineFault> formula_faults(const std::vector<std::string>& lines, const std::vector<LineParts>& statements,
                                      int& checked, bool plain) {
  // The values the file gives each factor ("βc= 0.80", "取ζc=1.0",
  // "ζc=0.5×Fc×Ac/N= 0.508").
  std::map<std::string, std::vector<Printed>> factor_values;
  // The values given below nought, printed alone ("轴力设计值: N= -9999.99kN"),
  // of a symbol a capital letter starts.
  std::map<std::string, std::vector<Printed>> negative_values;
  // The seismic action gamma_Ra N stated as a whole ("以γRa N=2176.00kN"): a
  // formula that names it prints the product, in N or kN.
  std::vector<Printed> ra_forces;
  // The numbers each symbol is stated with ("β1=0.80", "αs=0.9(抗震设计=0.85)"):
  // a number of a formula that names the symbol is the symbol's.
  std::map<std::string, std::vector<double>> symbol_values;
  for (const LineParts& line_parts : statements)
    for (const std::vector<std::string>& parts : line_parts) {
      if (parts.size() < 2) continue;
      std::string label = label_of(parts[0]);
      if (!label.empty() && !digit(label[0]))
        for (std::size_t i = 1; i < parts.size(); ++i)
          if (const Value v = value_at_start(parts[i]); !std::isnan(v.number.value))
            symbol_values[label].push_back(v.number.value);
      if (label == "γ_RaN" || label == "γRaN")
        if (const Printed p = value_alone(parts.back()); !std::isnan(p.value)) ra_forces.push_back(p);
      if (parts.size() == 2 && !label.empty() && std::isupper(static_cast<unsigned char>(label[0])))
        if (const Printed p = value_alone(parts[1]); p.value < 0 && p.half > 0) negative_values[label].push_back(p);
      if (label == "γ_Ra") label = "γRa";
      // (a factor stated after its words, "钢板抗剪强度折减系数ψvb=0.85", is
      // that factor's value)
      if (!is_factor(label)) {
        std::string factor;
        for (std::size_t i = 1; i < label.size() && factor.empty(); ++i)
          if (static_cast<unsigned char>(label[i - 1]) >= 0x80 && factor_at(label, i) == label.substr(i))
            factor = label.substr(i);
        if (factor.empty()) continue;
        label = factor;
      }
      for (std::size_t i = 1; i < parts.size(); ++i)
        if (const Printed p = value_alone(parts[i]); !std::isnan(p.value)) factor_values[label].push_back(p);
    }

  std::vector<LineFault> out;
  std::string carried_label, carried_formula;  // a formula whose numbers follow on the next line
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string& line = lines[at];
    std::string line_label;
    std::vector<LineFault> faults;
    bool carried_next = false;
    for (const std::vector<std::string>& parts : statements[at]) {
      if (parts.size() < 2) continue;
      const bool continues = parts[0].find_first_not_of(' ') == std::string::npos;
      const std::string label = continues ? carried_label : label_of(parts[0]);
      if (line_label.empty()) line_label = label;
      // The formula (the parts before the first that is numbers alone), then
      // the steps of the chain.
      std::string formula = continues ? carried_formula : "";
      bool numbers_seen = false;
      for (std::size_t i = 1; i < parts.size(); ++i) {
        PrintedArithmetic a;
        const bool arithmetic = a.parse(numbers_of(parts[i]), false, parts[0] + "=" + formula);
        if (!arithmetic && unpaired(numbers_of(parts[i]))) {
          ++checked;
          faults.push_back({label, line, "the brackets of its numbers do not pair (" + parts[i] + ")"});
          break;
        }
        if (!arithmetic && !numbers_seen) {
          if (i + 1 < parts.size()) formula += parts[i];
          continue;
        }
        // (a number that follows a step: a value converted, "=294280832.=
        // 294.28kN·m")
        if (!arithmetic && !a.parse(parts[i], true, formula)) break;
        if (!numbers_seen && arithmetic) {
          // Every factor the formula names stands among the numbers.
          for (const std::string& f : factors_in(formula)) {
            auto known = factor_values.find(f);
            if (known == factor_values.end()) continue;
            bool among = false;
            for (const Printed& l : a.literals())
              for (const Printed& v : known->second)
                if (std::abs(l.value - v.value) <= l.half + v.half + 1e-9) among = true;
            // (gamma_Ra N named as the product stated: its value, kN or N)
            const bool product = f == "γRa" && (formula.find("γ_RaN") != std::string::npos ||
                                                formula.find("γRaN") != std::string::npos);
            for (const Printed& l : a.literals())
              for (const Printed& v : ra_forces)
                if (product && (std::abs(l.value - v.value) <= l.half + v.half + 1e-9 ||
                                std::abs(l.value - 1000.0 * v.value) <= l.half + 1000.0 * v.half + 1e-6))
                  among = true;
            ++checked;
            if (!among)
              faults.push_back({label, line,
                                "the formula names " + f + " (printed " + shown(known->second.back().value) +
                                    ") and its numbers leave it out"});
          }
          // And a factor's value among the numbers is named: a number written
          // as the file writes beta_c or gamma_Ra ("0.7225") that the formula
          // does not name (a factor of one, or a number the formula writes
          // itself, aside).
          // (only where the formula stands in the same statement; gamma_RE
          // names gamma_Ra's value as well; "ψvcffh" names ψvc)
          const std::vector<std::string> named = factors_in(formula + " " + label);
          auto names = [&](const std::string& f) {
            for (const std::string& n : named)
              if (n.rfind(f, 0) == 0 || (f == "γRa" && n == "γRE") || (f == "γRE" && n == "γRa")) return true;
            return false;
          };
          for (const auto& [f, values] : factor_values) {
            // (beta_c and gamma_Ra: fixed values; a psi or zeta worked out
            // may equal another number of the line by chance)
            if (continues || formula.empty() || names(f) || (f.rfind("βc", 0) != 0 && f.rfind("γR", 0) != 0))
              continue;
            // (a factor the formula names whose value is the same number,
            // beta_1 0.8 beside gamma_Ra 0.8, psi_vb 0.85 beside 0.85: the
            // number is that factor's)
            // (the binding by name: a lambda does not capture a structured
            // binding in every compiler the project builds with)
            const std::string& factor = f;
            // (a factor named glued to the next symbol, "ψvbfsp", names ψvb)
            auto another_named = [&](double value) {
              for (const std::string& n : named)
                for (const auto& [g, ws] : factor_values)
                  if (g != factor && n.rfind(g, 0) == 0)
                    for (const Printed& w : ws)
                      if (w.value == value) return true;
              // (a symbol the formula names that is stated with the number:
              // "(β1-ξb)" and 0.80 beside gamma_Ra 0.80, "αsfyv2" and 0.90
              // beside beta_c 0.90)
              for (const auto& [g, ws] : symbol_values)
                if (g != factor && std::find(ws.begin(), ws.end(), value) != ws.end() && starts_symbol(formula, g))
                  return true;
              return false;
            };
            for (const Printed& l : a.literals())
              for (const Printed& v : values)
                if (l.half > 0 && l.value != 1 && l.value == v.value && l.half == v.half && !another_named(v.value)) {
                  faults.push_back({label, line,
                                    "its numbers print " + shown(v.value) + ", the value of " + f +
                                        ", and the formula does not name " + f});
                  goto named_checked;
                }
          }
        named_checked:;
          // A value below nought the formula names is among its numbers
          // with its sign: its magnitude printed without one drops it.
          for (const auto& [symbol, values] : negative_values) {
            if (!names_symbol(formula, symbol)) continue;
            bool dropped = false, kept = false;
            for (std::size_t k = 0; k < a.literals().size(); ++k)
              for (const Printed& v : values)
                if (a.literals()[k].value == -v.value && a.literals()[k].half == v.half)
                  (a.signed_literal(k) ? kept : dropped) = true;
            if (dropped && !kept) {
              ++checked;
              faults.push_back({label, line, "its numbers print " + symbol + " = " + shown(values.back().value) +
                                                 " without its sign"});
            }
          }
        }
        numbers_seen = true;
        if (i + 1 >= parts.size()) break;
        // The next part: the value, or the numbers again worked a step on
        // ("597× 608- 386× 360=   362976.-   138960.=   224016.mm^2").
        PrintedArithmetic next;
        Value v;
        if (next.parse(parts[i + 1], false, formula)) {
          const auto [nv, nspread] = next.with_rounding();
          v.number = {nv, nspread};
          // (in the unit of the value the chain ends with: "=1.4×0.5×...×
          // 500+...= 9.71+ 124.18= 133.88kN", terms in kN of numbers in N)
          v.unit = value_at_start(parts.back()).unit;
        } else {
          v = value_at_start(parts[i + 1]);
        }
        if (std::isnan(v.number.value)) break;
        // (a value whose sign the line turns, saying so: "=    -1.50kN(取负号)")
        if (parts[i + 1].find("(取负号)") != std::string::npos) v.number.value = -v.number.value;
        ++checked;
        const std::string wrong = step_fault(a, v);
        if (!wrong.empty()) faults.push_back({label, line, wrong + " (" + parts[i] + "=" + parts[i + 1] + ")"});
      }
      // (a formula with neither numbers nor a value: its numbers follow on
      // the next line, "As=A"s=\frac{...}{...}")
      if (!continues && !numbers_seen && std::isnan(value_at_start(parts.back()).number.value)) {
        carried_label = label;
        carried_formula.clear();
        for (std::size_t i = 1; i < parts.size(); ++i) carried_formula += parts[i];
        carried_next = true;
      }
      // The unit of the value names the symbol's quantity.
      const Value last = value_at_start(parts.back());
      if (last.unit && !continues) {
        const Quantity q = quantity_of(label);
        const Quantity u = last.unit->quantity;
        if (q != Quantity::None && u != Quantity::Other && u != q) {
          ++checked;
          faults.push_back({label, line,
                            label + " is " + name_of(q) + ", printed in " + last.unit->text + " (" + name_of(u) + ")"});
        }
      }
    }
    if (!carried_next) carried_label.clear(), carried_formula.clear();
    // The brackets of a formula's line pair, its symbols' as well as its
    // numbers'.
    if (line.find('=') != std::string::npos && !brackets_pair(line) &&
        std::none_of(faults.begin(), faults.end(),
                     [](const LineFault& f) { return f.what.rfind("the brackets", 0) == 0; })) {
      ++checked;
      faults.push_back({line_label, line, "the brackets of the line do not pair"});
    }
    // TeX and asterisks have no place in the plain text.
    if (plain && (line.find('\\') != std::string::npos || line.find('_') != std::string::npos ||
        line.find("^{") != std::string::npos || line.find('$') != std::string::npos))
      faults.push_back({line_label, line, "TeX in the plain-text result file"});
    if (plain && line.find('*') != std::string::npos) faults.push_back({line_label, line, "an asterisk"});
    out.insert(out.end(), faults.begin(), faults.end());
  }
  return out;
}

// The faults of a ratio (or sum, or product) of symbols alone that names
// itself and then its value ("h/b= 2.5, hr1/h= 0.25") whose every symbol the
// text gives one value alone ("h= 500mm", "hr1= 150mm"): the symbols' values
// (in N and mm), as printed, give the value. A symbol given several values
// (a depth tried again, a factor held, a letter used twice) is none to read.
std::vector<LineFault> ratio_faults(const std::vector<std::string>& lines, const std::vector<LineParts>& statements,
                                    int& checked) {
  std::map<std::string, std::vector<std::pair<Printed, std::string>>> given;
  auto symbol = [](const std::string& t) {
    if (t.empty() || digit(t[0])) return false;
    for (std::size_t i = 0; i < t.size(); ++i)
      if (!symbol_char(t, i) || t[i] == '[' || t[i] == ']') return false;
    return true;
  };
  for (const LineParts& line_parts : statements)
    for (const std::vector<std::string>& parts : line_parts) {
      if (parts.size() < 2) continue;
      const std::string label = label_of(parts[0]);
      if (!symbol(label)) continue;
      const Printed p = value_alone(parts.back());
      if (std::isnan(p.value)) continue;
      // (as printed, in N and mm: "80.50×10^6" of 80.50 kN·m)
      const std::size_t at = skip_blanks(parts.back(), 0);
      const Value v = value_at_start(parts.back());
      std::string text = parts.back().substr(at, v.end - at);
      if (v.unit && v.unit->scales.front() != 1)
        text += "×10^" + std::to_string(static_cast<int>(std::lround(std::log10(v.unit->scales.front()))));
      given[label].push_back({p, text});
    }
  std::map<std::string, std::string> one;
  for (const auto& [name, values] : given) {
    bool same = true;
    for (const auto& [v, text] : values)
      if (std::abs(v.value - values.front().first.value) > v.half + values.front().first.half + 1e-12) same = false;
    if (same) one[name] = values.front().second;
  }
  std::vector<LineFault> out;
  for (std::size_t at = 0; at < lines.size(); ++at)
    for (const std::vector<std::string>& parts : statements[at]) {
      const std::string& line = lines[at];
      if (parts.size() != 2) continue;
      // (a value held, "取hr1/h=0.25", is the held one)
      const std::string f = label_of(parts[0]);
      const Printed v = value_alone(parts[1]);
      if (std::isnan(v.value) || value_at_start(parts[1]).unit || parts[0].find("取") != std::string::npos ||
          (f.find_first_of("/+-") == std::string::npos && f.find("×") == std::string::npos))
        continue;
      // The symbols with their values in their places, each symbol known.
      std::string text;
      bool read = true;
      for (std::size_t i = 0; i < f.size() && read;) {
        if (std::strchr("+-/()", f[i])) {
          text += f[i++];
          continue;
        }
        if (f.compare(i, 2, "×") == 0) {
          text += "×";
          i += 2;
          continue;
        }
        // (the longest symbol known that stands here)
        std::size_t best = 0;
        for (const auto& [name, printed] : one)
          if (name.size() > best && f.compare(i, name.size(), name) == 0) best = name.size();
        if (best == 0) {
          read = false;
          break;
        }
        text += "(" + one[f.substr(i, best)] + ")";
        i += best;
      }
      PrintedArithmetic a;
      if (!read || !a.parse(text, false, "")) continue;
      ++checked;
      const std::string wrong = step_fault(a, Value{v, nullptr});
      if (!wrong.empty())
        out.push_back({f, line, wrong + " (" + f + " with the values given: " + text + "=" + parts[1] + ")"});
    }
  return out;
}

// The text of a book's line as the result file would print it: math read
// as plain arithmetic ("\frac{a}{b}" as (a)/(b), "\sqrt{a}" as √(a),
// "\times" as ×, "f_{c0}" as fc0, "\beta_c" as βc, "kN\bullet m" as kN·m).
//
// With `marks`, the end of each subscript is marked with kSubscriptEnd: the
// book shows where a name ends ("\alpha_1f_{c0}b\xi_bh_0" is α1, fc0, b, ξb,
// h0), which the plain text does not.
std::string plain_of(std::string t, bool marks = false) {
  auto replace_all = [&](std::string_view what, std::string_view with) {
    for (std::size_t p = t.find(what); p != std::string::npos; p = t.find(what, p + with.size())) t.replace(p, what.size(), with);
  };
  // (the group of braces that starts at `open`: its end, npos none)
  auto group_end = [&](std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
      if (t[i] == '{') ++depth;
      if (t[i] == '}' && --depth == 0) return i;
    }
    return std::string::npos;
  };
  // (a part of a fraction set in rows, "\frac{\begin{array}{l}a+b\\+c
  // \end{array}}{d}", is read as the one line its rows are broken from)
  for (std::size_t p = t.find("\\begin{array}{l}"); p != std::string::npos; p = t.find("\\begin{array}{l}", p)) {
    const std::size_t e = t.find("\\end{array}", p);
    if (e == std::string::npos) break;
    std::string rows = t.substr(p + 16, e - p - 16);
    for (std::size_t b = rows.find("\\\\"); b != std::string::npos; b = rows.find("\\\\", b)) rows.erase(b, 2);
    t = t.substr(0, p) + rows + t.substr(e + 11);
  }
  if (const std::size_t br = t.rfind("\\\\"); br != std::string::npos) t.erase(br);
  // (a blank in math is none: "\frac{A_a}{s_a} h_{sp}")
  for (std::size_t open = t.find('$'); open != std::string::npos; open = t.find('$', open + 1)) {
    const std::size_t close = t.find('$', open + 1);
    if (close == std::string::npos) break;
    std::string math = t.substr(open + 1, close - open - 1);
    for (std::size_t b = math.find(' '); b != std::string::npos; b = math.find(' ', b))
      if (b > 0 && math[b - 1] == '\\') ++b;
      else math.erase(b, 1);
    t = t.substr(0, open + 1) + math + t.substr(close);
    open += math.size() + 1;
  }
  // (a brace printed, "\\max\\{a,\\ b\\}": a group of the arithmetic; a unit
  // or word set upright, "\\mathrm{kN}": its text)
  replace_all("\\{", "{");
  replace_all("\\}", "}");
  for (const char* upright : {"\\mathrm{", "\\text{", "\\rm{", "\\mbox{"})
    for (std::size_t p = t.find(upright); p != std::string::npos; p = t.find(upright, p)) {
      const std::size_t open = p + std::strlen(upright) - 1, e = group_end(open);
      if (e == std::string::npos) break;
      t = t.substr(0, p) + t.substr(open + 1, e - open - 1) + t.substr(e + 1);
    }
  for (const char* drop : {"\\noindent", "\\indent", "$", "\\left", "\\right", "\\,", "\\;", "\\!", "\\displaystyle"})
    replace_all(drop, "");
  for (const char* frac : {"\\dfrac", "\\tfrac", "\\frac"})
    for (std::size_t p = t.find(frac); p != std::string::npos; p = t.find(frac)) {
      const std::size_t a = p + std::strlen(frac), ae = t[a] == '{' ? group_end(a) : std::string::npos;
      const std::size_t be = ae != std::string::npos && ae + 1 < t.size() && t[ae + 1] == '{' ? group_end(ae + 1)
                                                                                        : std::string::npos;
      if (be == std::string::npos) return "";
      t = t.substr(0, p) + "(" + t.substr(a + 1, ae - a - 1) + ")/(" + t.substr(ae + 2, be - ae - 2) + ")" +
          t.substr(be + 1);
    }
  for (std::size_t p = t.find("\\sqrt{"); p != std::string::npos; p = t.find("\\sqrt{")) {
    const std::size_t e = group_end(p + 5);
    if (e == std::string::npos) return "";
    t = t.substr(0, p) + "√(" + t.substr(p + 6, e - p - 6) + ")" + t.substr(e + 1);
  }
  for (const auto& [tex, text] : std::vector<std::pair<const char*, const char*>>{
           {"kN\\bulletm", "kN·m"}, {"kN\\cdotm", "kN·m"}, {"kN\\cdot{}m", "kN·m"}, {"N\\cdotmm", "N·mm"},
           {"N\\bulletmm", "N·mm"}, {"kN\\bullet m", "kN·m"}, {"kN\\cdot m", "kN·m"}, {"N\\cdot mm", "N·mm"},
           {"N\\bullet mm", "N·mm"}, {"\\times", "×"}, {"\\cdot", "×"}, {"\\leq", "≤"}, {"\\geq", "≥"},
           {"\\le", "≤"}, {"\\ge", "≥"}, {"\\%", "%"}, {"\\ ", " "}, {"\\alpha", "α"}, {"\\beta", "β"},
           {"\\gamma", "γ"}, {"\\delta", "δ"}, {"\\Delta", "△"}, {"\\varepsilon", "ε"}, {"\\epsilon", "ε"},
           {"\\zeta", "ζ"}, {"\\eta", "η"}, {"\\theta", "θ"}, {"\\kappa", "κ"}, {"\\lambda", "λ"}, {"\\mu", "μ"},
           {"\\xi", "ξ"}, {"\\pi", "π"}, {"\\rho", "ρ"}, {"\\sigma", "σ"}, {"\\Sigma", "Σ"}, {"\\tau", "τ"}, {"\\varphi", "φ"},
           {"\\phi", "φ"}, {"\\psi", "ψ"}, {"\\omega", "ω"}, {"\\prime", "'"}, {"^,", "\""}, {"\\max", "max"},
           {"^{\\circ}", "°"}, {"^\\circ", "°"},
           {"\\min", "min"}, {"\\arctan", "arctan"}, {"\\tan", "tan"}, {"\\sin", "sin"}, {"\\cos", "cos"},
           {"\\mathrm", ""},
           {"\\text", ""}, {"\\rm", ""}}) {
    replace_all(tex, text);
    // (the blank that ends a command's name: "\xi h_0" is ξh0)
    if (tex[0] == '\\' && *text && std::isalpha(static_cast<unsigned char>(tex[std::strlen(tex) - 1])))
      replace_all(std::string(text) + " ", text);
  }
  // (a superscript of Latin letters, or a nought, on a symbol is an index of
  // its name, no power: "V^a_e", "V^V_{ix}", "N^c_t", "M^U_{cy}" are written on, as the
  // result file writes them, Vae, VVix, Nct, MUcy; a power is a number, or
  // stands on a bracket, "(\beta_n)^{\alpha}")
  for (std::size_t p = t.find('^'); p != std::string::npos; p = t.find('^', p)) {
    const bool on_symbol = p > 0 && (std::isalpha(static_cast<unsigned char>(t[p - 1])) || t[p - 1] == '}' ||
                                     (static_cast<unsigned char>(t[p - 1]) & 0x80) != 0);
    const bool group = p + 1 < t.size() && t[p + 1] == '{';
    const std::size_t from = p + (group ? 2 : 1);
    std::size_t to = from;
    while (to < t.size() && std::isalpha(static_cast<unsigned char>(t[to])) && (group || to == from)) ++to;
    // (a superscript nought is an index too, no power of nought: A^0_{c,V},
    // the reference area)
    if (to == from && to < t.size() && t[to] == '0' && (group ? to + 1 < t.size() && t[to + 1] == '}' : true) &&
        !(to + 1 < t.size() && (digit(t[to + 1]) || t[to + 1] == '.')))
      ++to;
    const bool index = on_symbol && to > from && (!group || (to < t.size() && t[to] == '}'));
    if (!index) {
      ++p;
      continue;
    }
    t = t.substr(0, p) + t.substr(from, to - from) + t.substr(group ? to + 1 : to);
  }
  // (a power written before its symbol's subscript, "h^2_0", is the
  // subscripted symbol's: h_0^2, read h0^2)
  for (std::size_t p = t.find('^'); p != std::string::npos; p = t.find('^', p + 1)) {
    const std::size_t pe = t[p + 1] == '{' ? group_end(p + 1) : p + 1;
    if (pe == std::string::npos || pe + 1 >= t.size() || t[pe + 1] != '_') continue;
    const std::size_t se = pe + 2 < t.size() && t[pe + 2] == '{' ? group_end(pe + 2) : pe + 2;
    if (se == std::string::npos || se >= t.size()) continue;
    t = t.substr(0, p) + t.substr(pe + 1, se - pe) + t.substr(p, pe - p + 1) + t.substr(se + 1);
  }
  // (subscripts written on: "h_{10}" as h10, "f_c" as fc, "s_{cr,N}" as
  // scrN, its comma no statement's end; a power of ten kept a number:
  // "10^{12}" as 10^12)
  for (std::size_t p = t.find("_{"); p != std::string::npos; p = t.find("_{")) {
    const std::size_t e = group_end(p + 1);
    if (e == std::string::npos) return "";
    std::string sub = t.substr(p + 2, e - p - 2);
    sub.erase(std::remove(sub.begin(), sub.end(), ','), sub.end());
    if (marks) sub += kSubscriptEnd;
    t = t.substr(0, p) + sub + t.substr(e + 1);
  }
  if (marks)
    for (std::size_t p = t.find('_'); p != std::string::npos; p = t.find('_', p))
      if (p + 1 < t.size() && (static_cast<unsigned char>(t[p + 1]) & 0x80) == 0)
        t = t.substr(0, p) + t[p + 1] + kSubscriptEnd + t.substr(p + 2);
      else
        ++p;
  replace_all("_", "");
  for (std::size_t p = t.find("^{"); p != std::string::npos; p = t.find("^{", p + 1)) {
    const std::size_t e = group_end(p + 1);
    if (e == std::string::npos) break;
    const std::string in = t.substr(p + 2, e - p - 2);
    if (!in.empty() && std::all_of(in.begin(), in.end(), [](char c) { return digit(c) || c == '-' || c == '.'; }))
      t = t.substr(0, p + 1) + in + t.substr(e + 1);
  }
  replace_all("{", "(");
  replace_all("}", ")");
  // (a sum of powers written with its term in brackets, "\Sigma (y^,_i)^2",
  // is the sum the result file writes Σy"i^2)
  for (std::size_t p = t.find("Σ("); p != std::string::npos; p = t.find("Σ(", p + 1)) {
    const std::size_t close = t.find(')', p + 3);
    if (close == std::string::npos || close + 1 >= t.size() || t[close + 1] != '^' || close == p + 3) continue;
    bool symbol = true;
    for (std::size_t k = p + 3; k < close; ++k) symbol = symbol && symbol_char(t, k) && t[k] != '[' && t[k] != ']';
    if (symbol) t = t.substr(0, p + 2) + t.substr(p + 3, close - p - 3) + t.substr(close + 1);
  }
  return t;
}

}  // namespace

std::vector<LineFault> result_file_faults(const std::string& text, int& checked) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    while (!l.empty() && l.back() == ' ') l.pop_back();
    // A line that goes on with "=" the formula or numbers the line above
    // ends with (no value after them) is read as one chain with it, as the
    // reader reads it: " Azh=[...]/(αcFc-Fc0)", " =[2500000./(0.9×0.980)-...]/(...)",
    // " =[2834467.-...]/ 5.72=  27100.9mm^2".
    const std::size_t first = l.find_first_not_of(' ');
    if (first != std::string::npos && l[first] == '=' && !lines.empty()) {
      const std::string& above = lines.back();
      const std::size_t eq = above.rfind('=');
      if (eq != std::string::npos && std::isnan(value_alone(above.substr(eq + 1)).value) &&
          above.find_first_of(";,", eq) == std::string::npos) {
        lines.back() += l.substr(first);
        continue;
      }
    }
    lines.push_back(l);
  }
  const std::vector<LineParts> statements = statements_by_line(lines);
  std::vector<LineFault> out = formula_faults(lines, statements, checked, true);
  for (LineFault& f : ratio_faults(lines, statements, checked)) out.push_back(f);
  return out;
}

namespace {

// A book's formulas as plain text (plain_of), one a line: a source line
// whose braces or math stay open goes on in the next
// ("$x=\frac{N-...}{\alpha_1f_cb}=\frac{" and the numbers below it); a line
// whose math starts with "=" or with an operator ("\indent$=...",
// "\indent$+0.8\times..."), or that follows a line ending with "=", goes on
// with the formula above it: the chain is read as one. `source` keeps the
// book's lines of each formula for the report; `lines` the book's lines as
// they stand.
void book_formula_lines(const std::string& tex, std::vector<std::string>& lines, std::vector<std::string>& plain,
                        std::vector<std::string>& source, bool marks = false) {
  std::istringstream in(tex);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  bool chain_open = false;  // the last formula may go on
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string raw = lines[i], from = lines[i];
    auto open = [](const std::string& t) {
      int depth = 0, dollars = 0;
      for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k] == '\\' && k + 1 < t.size() && std::strchr("{}$", t[k + 1])) {
          ++k;
          continue;
        }
        depth += t[k] == '{' ? 1 : t[k] == '}' ? -1 : 0;
        dollars += t[k] == '$';
      }
      return depth > 0 || dollars % 2 == 1;
    };
    for (int more = 0; more < 6 && open(raw) && i + 1 < lines.size(); ++more) {
      raw += lines[++i];
      from += "\n" + lines[i];
    }
    // (a line that draws or sets the page is no formula)
    if (raw.rfind("\\put", 0) == 0 || raw.rfind("\\begin", 0) == 0 || raw.rfind("\\end", 0) == 0 ||
        raw.rfind("\\draw", 0) == 0 || raw.rfind("\\fill", 0) == 0 || raw.rfind("\\node", 0) == 0 ||
        raw.rfind("\\path", 0) == 0)
      continue;
    std::string p = plain_of(raw, marks);
    const std::size_t first = p.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    auto starts = [&](const char* s) { return p.compare(first, std::strlen(s), s) == 0; };
    auto ends = [](const std::string& t, const char* s) {
      std::size_t e = t.find_last_not_of(' ');
      const std::size_t n = std::strlen(s);
      return e != std::string::npos && e + 1 >= n && t.compare(e + 1 - n, n, s) == 0;
    };
    const bool goes_on = starts("=") || starts("+") || starts("-") || starts("×") || starts("−");
    // (running text the page writer broke after a blank or mark that fits
    // goes on in an indented line: one line of the book, its brackets paired
    // over both)
    const bool text_goes_on = !plain.empty() && raw.rfind("\\indent ", 0) == 0 && !brackets_pair(plain.back());
    if (text_goes_on) {
      plain.back() += " " + p.substr(first);
      source.back() += "\n" + from;
    } else if (chain_open && !plain.empty() &&
        (goes_on || ends(plain.back(), "=") || ends(plain.back(), "+") || ends(plain.back(), "-") ||
         ends(plain.back(), "×") || ends(plain.back(), "[") || ends(plain.back(), "("))) {
      plain.back() += p.substr(first);
      source.back() += "\n" + from;
    } else {
      plain.push_back(p);
      source.push_back(from);
    }
    chain_open = plain.back().find('=') != std::string::npos;
  }
}

}  // namespace

namespace {

// ---- One name, one value ---------------------------------------------------------

// A value stated under a name: the number, its unit, the line.
struct Stated {
  Printed number;
  const Unit* unit = nullptr;
  std::string line;
  bool trial = false;  // taken on trial: the value worked out replaces it
};

// The scales that bring a stated value to N and mm (or to a fraction): a
// value in kN times 10^3, in % times 0.01; a value without a unit may be in
// any of them.
std::vector<double> base_scales(const Unit* u) {
  if (!u) return {1, 1e3, 1e6, 1e-3, 1e-2};
  if (std::strcmp(u->text, "%") == 0) return {1e-2};
  return {u->scales.front()};
}

// Whether two values stated under one name are one value: equal within
// the rounding of both as printed (and the single precision the program
// computes in), in the units they are printed with.
bool one_value(const Stated& a, const Stated& b) {
  for (double sa : base_scales(a.unit))
    for (double sb : base_scales(b.unit)) {
      const double x = a.number.value * sa, y = b.number.value * sb;
      const double room = a.number.half * sa + b.number.half * sb;
      if (std::abs(x - y) <= room * (1 + 1e-9) + 1e-4 * std::max(std::abs(x), std::abs(y)) + 1e-12) return true;
    }
  return false;
}

// Whether a label names one quantity: a symbol ("fcc", "A\"s0", "[V1]",
// "ρv,r"), not a ratio or a number.
bool name_symbol(const std::string& t) {
  if (t.empty() || digit(t[0]) || t[0] == '-' || t[0] == '.') return false;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (!symbol_char(t, i) && t[i] != ',') return false;
  return true;
}

// Whether a label names a sum of powers by its sign ("Σxi^2", "Σy\"i^2"): the
// sum the sign writes, one quantity.
bool sum_of_powers(const std::string& t) {
  if (t.rfind("Σ", 0) != 0) return false;
  const std::size_t hat = t.find('^');
  if (hat == std::string::npos || hat + 1 >= t.size() || !name_symbol(t.substr(2, hat - 2))) return false;
  return std::all_of(t.begin() + static_cast<std::ptrdiff_t>(hat) + 1, t.end(), [](char c) { return digit(c); });
}

// The comparisons a statement judges with: what stands after one is a
// statement of its own ("ξ=x/h0=0.257≤ξfb=0.85ξb=0.4400").
const char* const kComparisons[] = {"≤", "≥", "＜", "＞", "≠", "<", ">"};

std::vector<std::string> split_at_comparisons(const std::string& st) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t i = 0; i < st.size();) {
    std::size_t n = 0;
    for (const char* c : kComparisons)
      if (st.compare(i, std::strlen(c), c) == 0) {
        n = std::strlen(c);
        break;
      }
    if (n == 0) {
      ++i;
      continue;
    }
    out.push_back(st.substr(from, i - from));
    i += n;
    from = i;
  }
  out.push_back(st.substr(from));
  return out;
}

// Whether a line names a pass of an iteration ("第一次计算, 假设x=0.",
// "重新求得x=", "迭代"): the names a pass works out are worked out again.
bool names_a_pass(const std::string& line) {
  for (const char* words : {"迭代", "重新", "重求", "第一次计算", "第二次计算", "第三次计算", "次计算", "再次", "再求", "试算"})
    if (line.find(words) != std::string::npos) return true;
  return false;
}

// Whether a statement holds a value in place of the one worked out
// ("取ψ=1.0", "取x=2a'=80mm").
bool holds(const std::string& before_equals) { return before_equals.find("取") != std::string::npos; }

// Whether it takes a value on trial ("假设x=0.5h0", "设ξ=0.55").
bool tries(const std::string& before_equals) {
  for (const char* words : {"假设", "假定", "设"})
    if (before_equals.find(words) != std::string::npos) return true;
  return false;
}

std::vector<LineFault> name_faults(const std::vector<std::string>& lines, const std::vector<std::string>& shown_as,
                                   int& checked) {
  std::vector<LineFault> out;
  std::map<std::string, Stated> stated;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (names_a_pass(lines[at])) stated.clear();
    // (words that hold what follows them, "取两者较小者，得Nu=...", "Vu取V和[V]的
    // 较小者，即Vu=...": the next statement holds its value)
    bool held_by_words = false;
    for (const std::string& st : statements_of(lines[at], true)) {
      const bool held_here = held_by_words;
      held_by_words = st.find('=') == std::string::npos && holds(st);
      for (const std::string& piece : split_at_comparisons(st)) {
        const std::vector<std::string> parts = parts_of(piece);
        if (parts.size() < 2) continue;
        const std::string label = label_of(parts[0]);
        if (!name_symbol(label)) continue;
        // (a condition, "n<0.15时γRE=0.75", states nothing, unless it holds
        // a value, "计算γ时取h=400mm"; nor does a formula whose last symbol
        // the words before it end with, "锚栓排数N×锚栓列数L= 2×4= 8")
        if ((parts[0].find("时") != std::string::npos && !holds(parts[0])) ||
            parts[0].find("×") != std::string::npos || parts[0].find_first_of("/+*") != std::string::npos)
          continue;
        const Value v = value_at_start(parts.back());
        const Printed alone = value_alone(parts.back());
        if (std::isnan(alone.value)) continue;
        // (a line that rejects what it tried, "..., 不符", states on trial)
        const Stated now{alone, v.unit, shown_as[at], tries(parts[0]) || lines[at].find("不符") != std::string::npos};
        auto known = stated.find(label);
        if (known == stated.end() || known->second.trial || holds(parts[0]) || held_here || now.trial) {
          stated[label] = now;
          continue;
        }
        ++checked;
        if (!one_value(known->second, now))
          out.push_back({label, shown_as[at],
                         label + " is stated as " + shown(known->second.number.value) +
                             (known->second.unit ? known->second.unit->text : "") + " (" + known->second.line +
                             ") and here as " + shown(now.number.value) + (now.unit ? now.unit->text : "")});
      }
    }
  }
  return out;
}

// ---- What a formula substitutes is stated ----------------------------------------

// An operand or an operator of a formula or of its numbers, in one
// skeleton: 'n' an operand (a symbol, a number, π), '*' a product written
// or by juxtaposition, '/', '+', '-', '(' and ')' of any kind, '^', ',',
// 'r' a root.
struct Token {
  char kind = 'n';
  std::string name;        // a symbol's ("" a number)
  bool known = true;       // a symbol the text has stated before
  Printed number = no_number();  // a number's
  std::string unstated = "";  // of a run not stated: the one name in it not stated
};

// The operator at `i` (its kind, 0 none) and its length.
char operator_at(const std::string& t, std::size_t i, std::size_t& n) {
  n = 1;
  const char c = t[i];
  if (std::strchr("+-/^,", c)) return c;
  if (c == '*') return '*';
  if (c == '(' || c == '[' || c == '{') return '(';
  if (c == ')' || c == ']' || c == '}') return ')';
  for (const auto& [text, kind] : {std::pair<const char*, char>{"×", '*'}, {"·", '*'}, {"•", '*'}, {"√", 'r'},
                                   {"−", '-'}}) {
    n = std::strlen(text);
    if (t.compare(i, n, text) == 0) return kind;
  }
  n = 0;
  return 0;
}

// The words a formula writes that are no quantity: functions and π.
bool formula_word(const std::string& w) {
  for (const char* f : {"max", "min", "sin", "cos", "tan", "arctan", "lg", "ln", "exp", "π"})
    if (w == f) return true;
  return false;
}

// A run of symbol characters ("α1fccbh0") cut into the names `known` holds
// (and the formula's words), with the fewest pieces unknown and then the
// fewest pieces: an unknown piece is a name the text has not stated, the
// whole run of symbols that the names stated do not account for ("ftbh0"
// with b and h0 stated: a plain text does not show where f_t ends; "Asv"
// with s and v stated is Asv, not A).
std::vector<Token> names_in_run(const std::string& run, const std::map<std::string, Stated>& known) {
  const std::size_t n = run.size();
  using Cost = std::pair<std::size_t, std::size_t>;  // unknown pieces, pieces
  const Cost none{std::string::npos, std::string::npos};
  std::vector<Cost> best(n + 1, none);
  std::vector<std::size_t> next(n + 1, n);
  std::vector<bool> named(n + 1, false);
  best[n] = {0, 0};
  auto inside = [&](std::size_t i) { return i < n && (static_cast<unsigned char>(run[i]) & 0xC0) == 0x80; };
  for (std::size_t i = n; i-- > 0;) {
    if (inside(i)) continue;
    // (an unknown piece starts with a letter: not a digit, a prime or the
    // comma of a subscript)
    const bool lead = !digit(run[i]) && run[i] != '"' && run[i] != '\'' && run[i] != ',';
    for (std::size_t j = i + 1; j <= n; ++j) {
      if (best[j] == none || inside(j)) continue;
      const std::string piece = run.substr(i, j - i);
      const bool is_name = known.count(piece) > 0 || formula_word(piece);
      if (!is_name && !lead) continue;
      const Cost cost{best[j].first + (is_name ? 0 : 1), best[j].second + 1};
      if (cost < best[i]) {
        best[i] = cost;
        next[i] = j;
        named[i] = is_name;
      }
    }
  }
  if (best[0] == none) return {{'n', run, false}};
  std::vector<Token> out;
  for (std::size_t i = 0; i < n; i = next[i]) out.push_back({'n', run.substr(i, next[i] - i), named[i]});
  return out;
}

// The skeleton of a formula written in symbols ("0.5α1fccbh0^2").
std::vector<Token> formula_tokens(const std::string& f, const std::map<std::string, Stated>& known) {
  std::vector<Token> out;
  for (std::size_t i = 0; i < f.size();) {
    std::size_t n = 0;
    if (f[i] == ' ') {
      ++i;
    } else if (digit(f[i]) || (f[i] == '.' && i + 1 < f.size() && digit(f[i + 1]))) {
      std::size_t end = i;
      out.push_back({'n', "", true, number_at(f, i, end)});
      i = std::max(end, i + 1);
    } else if (const char k = operator_at(f, i, n); k) {
      out.push_back({k, "", true});
      i += n;
    } else if (symbol_char(f, i) && f[i] != '[' && f[i] != ']') {
      // (a comma subscript is part of its name: "As0,tot")
      std::size_t j = i;
      while (j < f.size() && ((symbol_char(f, j) && f[j] != '[' && f[j] != ']') || comma_subscript(f, j, false))) ++j;
      // (a run the names stated do not account for is the name not stated,
      // as a plain text shows it; where the book ends its subscripts,
      // "α1|fc0|bξb|h0|", and one name alone is not stated, the fault says
      // which)
      const std::string run = f.substr(i, j - i);
      std::vector<Token> names = names_in_run(unmarked(run), known);
      if (run.find(kSubscriptEnd) != std::string::npos &&
          std::any_of(names.begin(), names.end(), [](const Token& t) { return !t.known; })) {
        std::vector<Token> cut;
        std::vector<std::string> subscripted(1);
        for (std::size_t k = 0; k < run.size(); ++k) {
          if (run[k] != kSubscriptEnd) {
            subscripted.back() += run[k];
            continue;
          }
          // (a name starts with a letter: a prime or a digit after a
          // subscript stays with it)
          const unsigned char next = k + 1 < run.size() ? static_cast<unsigned char>(run[k + 1]) : 0;
          if (std::isalpha(next) || next == 0xCE || next == 0xCF) subscripted.emplace_back();
        }
        for (const std::string& name : subscripted)
          if (!name.empty())
            for (Token& t : names_in_run(name, known)) cut.push_back(t);
        if (std::count_if(cut.begin(), cut.end(), [](const Token& t) { return !t.known; }) == 1)
          for (Token& t : names)
            for (const Token& c : cut)
              if (!t.known && !c.known) t.unstated = c.name;
      }
      // (a sum of powers stated under its name, "Σxi^2=  102010.mm^2", is
      // that name where a formula writes it: "Tyi/(Σxi^2+Σyi^2)"; one under
      // its sign is that name, stated or not)
      std::size_t k = j;
      if (k + 1 < f.size() && f[k] == '^' && digit(f[k + 1])) {
        while (k + 1 < f.size() && digit(f[k + 1])) ++k;
        const std::string summed = unmarked(run) + f.substr(j, k + 1 - j);
        // (stated or not, a sum of powers under its sign is one operand)
        if (known.count(summed) || summed.rfind("Σ", 0) == 0) {
          out.push_back({'n', summed, known.count(summed) > 0});
          i = k + 1;
          continue;
        }
      }
      for (Token& t : names) out.push_back(t);
      i = j;
    } else {
      return {};  // (words or signs no formula is written with)
    }
  }
  return out;
}

// The skeleton of a formula's numbers ("0.5×1.00×12.5534× 450× 510^2").
std::vector<Token> number_tokens(const std::string& x) {
  std::vector<Token> out;
  for (std::size_t i = 0; i < x.size();) {
    std::size_t n = 0;
    if (x[i] == ' ') {
      ++i;
    } else if (digit(x[i]) || (x[i] == '.' && i + 1 < x.size() && digit(x[i + 1]))) {
      std::size_t end = i;
      Printed p = number_at(x, i, end, false);
      // (a value printed with its power of ten, "5.467×10^12", is one
      // number in its symbol's place)
      if (x.compare(end, 5, "×10^") == 0) {
        std::size_t k = end + 5;
        if (k < x.size() && x[k] == '-') ++k;
        const std::size_t digits = k;
        while (k < x.size() && digit(x[k])) ++k;
        if (k > digits && (k >= x.size() || x[k] != '.')) {
          const double power = std::pow(10.0, std::atof(x.substr(end + 5, k - end - 5).c_str()));
          p.value *= power;
          p.half *= power;
          end = k;
        }
      }
      out.push_back({'n', "", true, p});
      i = std::max(end, i + 1);
    } else if (x.compare(i, 2, "π") == 0) {
      out.push_back({'n', "π", true});
      i += 2;
    } else if (const char k = operator_at(x, i, n); k) {
      out.push_back({k, "", true});
      i += n;
    } else if (x.compare(i, 3, "max") == 0 || x.compare(i, 3, "min") == 0) {
      out.push_back({'n', x.substr(i, 3), true});
      i += 3;
    } else {
      return {};
    }
  }
  return out;
}

// A skeleton with its products written out: a product between two operands
// (or an operand and a bracket) that juxtaposition leaves unwritten.
std::string skeleton(std::vector<Token>& tokens) {
  std::vector<Token> out;
  std::string kinds;
  for (Token& t : tokens) {
    const char before = kinds.empty() ? 0 : kinds.back();
    if ((t.kind == 'n' || t.kind == '(' || t.kind == 'r') && (before == 'n' || before == ')')) {
      // (a function's bracket follows its name: "max(")
      if (!(t.kind == '(' && before == 'n' && formula_word(out.back().name))) {
        out.push_back({'*', "", true});
        kinds += '*';
      }
    }
    out.push_back(t);
    kinds += t.kind;
  }
  tokens = out;
  return kinds;
}

// A formula with each ratio of two symbols the text has stated with its
// value joined into that one name where the formula writes it: the end
// moments' ratio a check is given without the moments ("Mn/Mm= 1.000"), or
// a quotient the dialog takes as one input and the text states as one value
// (the sheet's area over its spacing, "Af/sf= 0.312mm", "A_f/s_f=0.312mm"),
// written "Mn/Mm", "(Mn/Mm)" or "(Mn)/(Mm)" (a book's \frac{}{} with its
// subscripts marked or not): the ratio is what the formula substitutes.
// Where both symbols are stated themselves the formula is read symbol by
// symbol, as before. A bracket around the ratio is dropped with it, or kept
// where `keep_brackets` ("0.3(Mn)/(Mm)" written "0.3×( 0.600)").
std::string ratios_joined(std::string f, const std::map<std::string, Stated>& known, bool keep_brackets) {
  for (const auto& [name, value] : known) {
    const std::size_t mark = name.find(kRatioMark);
    if (mark == std::string::npos) continue;
    const std::string x = name.substr(0, mark), y = name.substr(mark + 1);
    // (where both its symbols are stated, each is read in its place)
    if (known.count(x) && known.count(y)) continue;
    // The end of `symbol` written at `j` (its subscript's end marked or
    // not), npos where it is not there.
    auto after = [&](const std::string& symbol, std::size_t j) {
      if (f.compare(j, symbol.size(), symbol) != 0) return std::string::npos;
      j += symbol.size();
      if (j < f.size() && f[j] == kSubscriptEnd) ++j;
      return j;
    };
    for (std::size_t i = f.find(x); i != std::string::npos; i = f.find(x, i + 1)) {
      const bool opened = i > 0 && f[i - 1] == '(';
      // (not the tail of a longer symbol: a number before it is a factor)
      if (!opened && i > 0 && symbol_char(f, i - 1) && !digit(f[i - 1])) continue;
      std::size_t j = after(x, i);
      std::size_t from = i, to = std::string::npos;
      bool bracketed = false;
      if (opened && f.compare(j, 3, ")/(") == 0 && (j = after(y, j + 3)) != std::string::npos && j < f.size() &&
          f[j] == ')') {
        // "(X)/(Y)": its brackets close it
        from = i - 1, to = j + 1, bracketed = true;
      } else if (j = after(x, i); j < f.size() && f[j] == '/' && (j = after(y, j + 1)) != std::string::npos &&
                 !(j < f.size() && symbol_char(f, j))) {
        // "X/Y", or "(X/Y)" where its brackets are no function's
        to = j;
        if (opened && j < f.size() && f[j] == ')' && !(i > 1 && std::isalpha(static_cast<unsigned char>(f[i - 2]))))
          from = i - 1, to = j + 1, bracketed = true;
      }
      if (to == std::string::npos) continue;
      const std::string joined = bracketed && keep_brackets ? "(" + name + ")" : name;
      f = f.substr(0, from) + joined + f.substr(to);
      i = from;
    }
  }
  return f;
}

// A name as the text writes it: a ratio joined into one name with its
// slash.
std::string written(std::string name) {
  std::replace(name.begin(), name.end(), kRatioMark, '/');
  return name;
}

std::vector<LineFault> substitution_faults(const std::vector<std::string>& lines,
                                           const std::vector<std::string>& shown_as, int& checked) {
  std::vector<LineFault> out;
  std::map<std::string, Stated> stated;
  for (std::size_t at = 0; at < lines.size(); ++at)
    for (const std::string& st : statements_of(lines[at]))
      for (const std::string& piece : split_at_comparisons(st)) {
        const std::vector<std::string> parts = parts_of(piece);
        // The formula in symbols, then its numbers: the first part that is
        // numbers alone, after a part that is not.
        for (std::size_t k = 2; k < parts.size(); ++k) {
          PrintedArithmetic a;
          if (!a.parse(numbers_of(parts[k]), false, "")) continue;
          PrintedArithmetic f;
          if (f.parse(numbers_of(parts[k - 1]), true, "")) break;
          std::vector<Token> xt = number_tokens(numbers_of(parts[k]));
          // (a ratio stated with its value is what the formula substitutes
          // where its numbers stand in the formula's places, the ratio's
          // bracket dropped or kept as the numbers write it; else its
          // symbols are read one by one)
          std::vector<Token> ft = formula_tokens(parts[k - 1], stated);
          for (const bool keep : {false, true}) {
            const std::string joined = ratios_joined(parts[k - 1], stated, keep);
            if (joined == parts[k - 1]) break;
            std::vector<Token> jt = formula_tokens(joined, stated), js = jt, xs = xt;
            if (!jt.empty() && !xt.empty() && skeleton(js) == skeleton(xs)) {
              ft = jt;
              break;
            }
          }
          if (ft.empty() || xt.empty()) break;
          // (a sum the sign writes, "Σnidi^2", whose numbers the line writes
          // out term by term, more numbers than the formula has operands,
          // sums its terms: no name to state)
          auto operands = [](const std::vector<Token>& v) {
            return std::count_if(v.begin(), v.end(), [](const Token& t) { return t.kind == 'n'; });
          };
          const bool written_out = operands(xt) > operands(ft);
          for (const Token& t : ft)
            if (!t.name.empty() && !t.known && !(written_out && t.name.rfind("Σ", 0) == 0)) {
              ++checked;
              out.push_back({t.name, shown_as[at],
                             "the formula " + unmarked(parts[k - 1]) + " substitutes " + t.name +
                                 ", which is not stated before" +
                                 (t.unstated.empty() || t.unstated == t.name ? "" : " (" + t.unstated + " is not stated)")});
            }
          // The numbers in the formula's places: each symbol's the value
          // stated under its name.
          if (skeleton(ft) != skeleton(xt)) break;
          for (std::size_t i = 0; i < ft.size(); ++i) {
            const Token& t = ft[i];
            if (t.kind != 'n' || t.name.empty() || !t.known || formula_word(t.name) || std::isnan(xt[i].number.value))
              continue;
            const Stated& s = stated.at(t.name);
            ++checked;
            if (!one_value(s, Stated{xt[i].number, nullptr, ""}))
              out.push_back({written(t.name), shown_as[at],
                             "the formula " + unmarked(parts[k - 1]) + " substitutes " + shown(xt[i].number.value) + " for " +
                                 written(t.name) + ", stated as " + shown(s.number.value) + (s.unit ? s.unit->text : "") +
                                 " (" + s.line + ")"});
          }
          break;
        }
        // What the statement states, from here on.
        if (parts.size() < 2) continue;
        const std::string label = unmarked(label_of(parts[0]));
        // (a ratio of two symbols stated with its value, "Mn/Mm= 1.000":
        // that ratio, where a formula writes it)
        if (const std::size_t slash = label.find('/');
            parts.size() == 2 && slash != std::string::npos && name_symbol(label.substr(0, slash)) &&
            name_symbol(label.substr(slash + 1)) && parts[0].find("时") == std::string::npos) {
          const Printed alone = value_alone(parts.back());
          if (!std::isnan(alone.value))
            stated[label.substr(0, slash) + kRatioMark + label.substr(slash + 1)] =
                Stated{alone, value_at_start(parts.back()).unit, shown_as[at]};
          continue;
        }
        if (!(name_symbol(label) || sum_of_powers(label)) ||
            (parts[0].find("时") != std::string::npos && !holds(parts[0])) ||
            parts[0].find("×") != std::string::npos || parts[0].find_first_of("/+*") != std::string::npos)
          continue;
        const Printed alone = value_alone(parts.back());
        if (std::isnan(alone.value)) continue;
        stated[label] = Stated{alone, value_at_start(parts.back()).unit, shown_as[at]};
      }
  return out;
}

}  // namespace

std::vector<LineFault> result_file_name_faults(const std::string& text, int& checked) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return name_faults(lines, lines, checked);
}

std::vector<LineFault> book_name_faults(const std::string& tex, int& checked) {
  std::vector<std::string> lines, plain, source;
  book_formula_lines(tex, lines, plain, source);
  return name_faults(plain, source, checked);
}

std::vector<LineFault> result_file_substitution_faults(const std::string& text, int& checked) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return substitution_faults(lines, lines, checked);
}

std::vector<LineFault> book_substitution_faults(const std::string& tex, int& checked) {
  std::vector<std::string> lines, plain, source;
  book_formula_lines(tex, lines, plain, source, true);
  return substitution_faults(plain, source, checked);
}

std::vector<LineFault> book_faults(const std::string& tex, int& checked) {
  std::vector<LineFault> out;
  std::vector<std::string> lines, plain, source;
  book_formula_lines(tex, lines, plain, source);
  const std::vector<LineParts> statements = statements_by_line(plain);
  std::vector<LineFault> faults = formula_faults(plain, statements, checked, false);
  for (LineFault& f : ratio_faults(plain, statements, checked)) faults.push_back(f);
  for (LineFault& f : faults) {
    // (the book's own lines)
    const auto at = std::find(plain.begin(), plain.end(), f.line);
    if (at != plain.end()) f.line = source[static_cast<std::size_t>(at - plain.begin())];
    out.push_back(f);
  }
  for (const std::string& line : lines) {
    // (a LaTeX command's starred form, "\circle*", "\section*", is no
    // asterisk printed)
    for (std::size_t i = line.find('*'); i != std::string::npos; i = line.find('*', i + 1)) {
      std::size_t j = i;
      while (j > 0 && std::isalpha(static_cast<unsigned char>(line[j - 1]))) --j;
      if (j < i && j > 0 && line[j - 1] == '\\') continue;
      if (i > 0 && line[i - 1] == '\\') continue;
      const std::size_t eq = line.find('=');
      out.push_back({eq == std::string::npos ? "" : label_of(plain_of(line.substr(0, eq))), line, "an asterisk"});
      break;
    }
  }
  return out;
}

}  // namespace qov::e2e
