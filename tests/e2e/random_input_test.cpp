// Random input over the whole range each field accepts, calculated end to end
// for every wired type: whatever a dialog lets through, no number is printed
// as asterisks (a value beyond its column), no capacity, required area or
// crack width is presented negative as a result (a required area below
// nought is printed only as its equation's own value, held at the
// detailing by the very next line), no status line, result-file
// or book line shows a compression depth or a lever arm below zero (a stop
// may name the root that stopped it), no record of a depth at or below zero
// follows a positive root of it (the root the record speaks of is printed),
// and no number that prints as zero carries a minus sign, in the result file,
// the book or any status line; and where the status or the result file says
// the strengthened member does not hold or the method cannot strengthen it,
// no answer stands above that verdict (verdict_order.h).
// A refused input (a message box), a calculation that stops with a message
// naming the value, or a required area that goes to "按构造" is no fault.
//
// Each case starts from a calculated case of the type (the fill fuzzer's seed,
// else the defaults), picks list items, check boxes and radio buttons at
// random, then gives one field (even cases) or about a third of the fields
// (odd cases) a value drawn over the field's whole range: its bounds, uniform,
// or spread evenly over the orders of magnitude. Four draws of 150 cases per
// type (QOV_RANDOM_DRAWS=100 the long mode, a hundred); their seeds are fixed
// by the code, so each type's cases are the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/printed_lines.h"
#include "e2e/verdict_order.h"
#include "e2e/whole_range.h"
#include "e2e/wired_fields.h"
#include "resources/resource.h"
#include "shell/types.h"
#include "toolkit/model.h"

using qov::e2e::Outcome;
using qov::e2e::Session;

namespace {

using qov::ControlKind;
using qov::ControlSpec;

// Types whose accepted input still prints asterisks somewhere: skipped until
// mended (each entry is a type to mend, not a tolerance; QOV_RANDOM_ALL=1
// runs them too).
const std::set<int> kKnownToOverflow = {};

// Types whose accepted input still presents a negative capacity, required
// area or crack width as a result: their results are checked for asterisks
// and signed zeros, not for negative results, until mended (each entry is a
// type to mend, not a tolerance; QOV_RANDOM_ALL=1 checks them too).
const std::set<int> kKnownNegative = {};

// Types whose result file or book still prints a depth or a lever arm below
// zero on the way, or records a depth at or below zero after printing a
// positive root of it: their results are checked for all else until mended
// (each entry is a type to mend, not a tolerance; QOV_RANDOM_ALL=1 checks
// them too).
const std::set<int> kKnownOnTheWay = {};

// Whether a line shows a number as asterisks: a Fortran edit descriptor too
// narrow for its value fills its width with them ("Lds=***mm", "n=*"). A
// lone '*' after an operand is a product ("0.9*Fy"), after a letter or a
// backslash LaTeX's starred form (\circle*{1}).
bool shows_overflow(const std::string& line) {
  for (std::size_t i = line.find('*'); i != std::string::npos; i = line.find('*', i + 1)) {
    if (i + 1 < line.size() && line[i + 1] == '*') return true;
    const char before = i > 0 ? line[i - 1] : ' ';
    if (before != '\\' && before != ')' && !std::isalnum(static_cast<unsigned char>(before))) return true;
  }
  return false;
}

// The first line of `text` that shows a number as asterisks; "" when there
// is none.
std::string first_overflow(const std::string& text) {
  for (const std::string& line : qov::e2e::lines_of(text))
    if (shows_overflow(line)) return line;
  return "";
}

TEST(RandomInputOverflow, FindsTheNumbersFortranCannotPrint) {
  EXPECT_EQ(first_overflow(" Lds=***mm\n"), " Lds=***mm");
  EXPECT_EQ(first_overflow("a\n$T=\\frac{*******}{2}$\nb"), "$T=\\frac{*******}{2}$");
  EXPECT_EQ(first_overflow("Mm=*\n"), "Mm=*");
  EXPECT_EQ(first_overflow("\\section*{x}\\\\*\n\\hspace*{2em}"), "");
  EXPECT_EQ(first_overflow(" ξb=0.8/(1+0.9*Fy/(0.0033×Es)+ε1/0.0033)=0.537\n 0.25* 9.6\n(B*B-4C)"), "");
  EXPECT_EQ(first_overflow(" x= 12.5; n=* \n"), " x= 12.5; n=* ");
  EXPECT_EQ(first_overflow(" e0≤0.5*h-a, 小偏心受拉不能用此法加固！\n"), "");
  EXPECT_EQ(first_overflow(" a=*mm\n"), " a=*mm");
}

// ---- Results the engineering cannot give --------------------------------------
//
// A capacity (Mu, Nu, Vu, Vcs, ...), a required area (As, A's, Af, Asp, Ap,
// ...) or a crack width (Wmax) printed negative as a result, and a number
// printed as zero with a minus sign ("-0.00", "-.000"). A negative result
// followed in the same text (the result file, the book, the status lines) by
// the calculation's stop or its "按构造" line is the method's own way out and
// no fault. Inputs, eccentricities, stresses, terms of a sum and differences
// may be negative and are not looked at.

// UTF-8 code point at s[i] and its length.
char32_t code_point(const std::string& s, std::size_t i, std::size_t& n) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80 || i + 1 >= s.size()) return n = 1, b;
  if ((b & 0xE0) == 0xC0) return n = 2, ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
  if ((b & 0xF0) == 0xE0 && i + 2 < s.size())
    return n = 3, ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                      (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
  if (i + 3 < s.size())
    return n = 4, ((b & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                      ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) |
                      (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
  return n = 1, b;
}

void replace_all(std::string& s, std::string_view from, std::string_view to) {
  for (std::size_t i = s.find(from); i != std::string::npos; i = s.find(from, i + to.size()))
    s.replace(i, from.size(), to);
}

// The end of the brace group that opens at s[open] (npos: none).
std::size_t group_end(const std::string& s, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < s.size(); ++i) {
    if (s[i] == '{') ++depth;
    if (s[i] == '}' && --depth == 0) return i;
  }
  return std::string::npos;
}

// Whether a brace group holds one name (A_{b,sp}, s_{sp}, M_{u0}).
bool one_name(std::string_view g) {
  for (char c : g)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '{' && c != '}' && c != '\'' && c != ',')
      return false;
  return !g.empty();
}

// \frac{a}{b} as a/b, each part in brackets unless it is one name:
// \frac{A_{b,sp}}{s_{sp}} -> A_{b,sp}/s_{sp}, \frac{V}{f_{sp}bh} -> V/(f_{sp}bh).
std::string fractions(std::string s) {
  for (std::size_t at = s.find("\\frac"); at != std::string::npos; at = s.find("\\frac", at)) {
    std::size_t a = at + 5;
    while (a < s.size() && s[a] == ' ') ++a;
    const std::size_t a_end = a < s.size() && s[a] == '{' ? group_end(s, a) : std::string::npos;
    std::size_t b = a_end == std::string::npos ? a_end : a_end + 1;
    while (b < s.size() && s[b] == ' ') ++b;
    const std::size_t b_end = b < s.size() && s[b] == '{' ? group_end(s, b) : std::string::npos;
    if (b_end == std::string::npos) {
      at += 5;
      continue;
    }
    const std::string num = s.substr(a + 1, a_end - a - 1), den = s.substr(b + 1, b_end - b - 1);
    const std::string text = (one_name(num) ? num : "(" + num + ")") + "/" + (one_name(den) ? den : "(" + den + ")");
    s.replace(at, b_end + 1 - at, text);
  }
  return s;
}

// A line as its quantities read, in one spelling for the result file and the
// book: LaTeX's commands, braces, subscripts and math shifts gone, its Greek
// letters and relations as the result file writes them, every prime one "'"
// (A"s, A’s, A′s, A^,_s, A^{\prime}_s), a subscript split by a comma joined
// (Ab,sp -> Absp).
std::string plain(std::string s) {
  // The book's line end ("\\[9pt]") ends no formula: the next line may go on.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  if (!s.empty() && s.back() == ']') {
    const std::size_t open = s.rfind("\\\\[");
    if (open != std::string::npos && s.find(']', open) == s.size() - 1) s.erase(open);
  }
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, "\\\\") == 0) s.erase(s.size() - 2);
  static constexpr std::pair<std::string_view, std::string_view> kTex[] = {
      {"\\\\", ";"},        {"\\=", " "},          {"\\>", " "},        {"\\left", ""},      {"\\right", ""},
      {"\\times", "×"},     {"\\cdot", "·"},       {"\\bullet", "·"},   {"\\leqslant", "≤"}, {"\\geqslant", "≥"},
      {"\\leq", "≤"},       {"\\geq", "≥"},        {"\\le", "≤"},       {"\\ge", "≥"},       {"\\neq", "≠"},
      {"\\prime", "'"},     {"^,", "'"},           {"\\sigma", "σ"},    {"\\psi", "ψ"},      {"\\xi", "ξ"},
      {"\\rho", "ρ"},       {"\\alpha", "α"},      {"\\beta", "β"},     {"\\gamma", "γ"},    {"\\delta", "δ"},
      {"\\varepsilon", "ε"}, {"\\epsilon", "ε"},   {"\\eta", "η"},      {"\\lambda", "λ"},   {"\\mu", "μ"},
      {"\\varphi", "φ"},    {"\\phi", "φ"},        {"\\theta", "θ"},    {"\\tau", "τ"},      {"\\omega", "ω"},
      {"\\Delta", "Δ"},     {"\\triangle", "△"},   {"\\zeta", "ζ"},     {"\\nu", "ν"},       {"\\kappa", "κ"},
      {"\\ ", " "},         {"\\,", " "},          {"\\;", " "},        {"\\!", ""},         {"\\quad", " "},
      {"’", "'"},           {"′", "'"},            {"\"", "'"},         {"＝", "="},         {"''", "'"},
  };
  for (const auto& [from, to] : kTex) replace_all(s, from, to);
  s = fractions(s);
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\') {  // any other command: its name goes, its arguments stay
      const std::size_t name = i + 1;
      while (i + 1 < s.size() && std::isalpha(static_cast<unsigned char>(s[i + 1]))) ++i;
      const std::string_view command = std::string_view(s).substr(name, i + 1 - name);
      // but those of layout: \begin{small}, \hspace{4em}
      if ((command == "begin" || command == "end" || command == "hspace" || command == "vspace") &&
          i + 1 < s.size() && s[i + 1] == '{') {
        const std::size_t end = group_end(s, i + 1);
        if (end != std::string::npos) i = end;
      }
      out += ' ';
      continue;
    }
    if (c == '$' || c == '{' || c == '}' || c == '_' || c == '^') continue;
    out += c;
  }
  // Ab,sp/ssp: a subscript after a comma belongs to the name.
  for (std::size_t i = 1; i + 1 < out.size(); ++i)
    if (out[i] == ',' && std::isalpha(static_cast<unsigned char>(out[i - 1])) &&
        std::islower(static_cast<unsigned char>(out[i + 1]))) {
      std::size_t j = i + 1;
      while (j < out.size() && std::isalpha(static_cast<unsigned char>(out[j]))) ++j;
      if (j < out.size() && (out[j] == '/' || out[j] == '=' || out[j] == ' ')) out.erase(i, 1);
    }
  return out;
}

// Lines (of a result file, a book, the status lines) with each one's plain
// reading, worked out once for all the checks that read them.
struct Read {
  std::vector<std::string> lines, plains;
  Read(std::vector<std::string> l) : lines(std::move(l)) {
    plains.reserve(lines.size());
    for (const std::string& line : lines) plains.push_back(plain(line));
  }
  Read(std::initializer_list<std::string> l) : Read(std::vector<std::string>(l)) {}
};

// Characters of a quantity's name: ASCII letters and digits, the prime, Greek.
bool name_char(char32_t c) {
  return (c < 0x80 && (std::isalnum(static_cast<int>(c)) || c == '\'')) || (c >= 0x370 && c <= 0x3FF) ||
         c == U'△';
}
// Where a chain of "=" ends on the left: punctuation, a relation, an opening
// bracket that is not closed inside the chain.
bool chain_end(char32_t c) {
  switch (c) {
    case ',': case ';': case ':': case '!': case '?': case '<': case '>': case '|':
    case U'，': case U'；': case U'：': case U'。': case U'！': case U'、': case U'？': case U'≤':
    case U'≥': case U'＞': case U'＜': case U'≠': case U'（': case U'）': case U'【': case U'】':
      return true;
    default:
      return false;
  }
}
// What stands before a name in an expression: an operator, a bracket
// (a product: "(d-a)As0").
bool operator_char(char32_t c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == '[' || c == ')' || c == ']' ||
         c == U'×' || c == U'·' || c == U'−' || c == U'÷';
}

// The code points of `s`.
std::vector<char32_t> code_points(const std::string& s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t i = 0, n = 0; i < s.size(); i += n) out.push_back(code_point(s, i, n));
  return out;
}
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) out += static_cast<char>(c);
  else if (c < 0x800) out += static_cast<char>(0xC0 | (c >> 6)), out += static_cast<char>(0x80 | (c & 0x3F));
  else if (c < 0x10000)
    out += static_cast<char>(0xE0 | (c >> 12)), out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
        out += static_cast<char>(0x80 | (c & 0x3F));
  else
    out += static_cast<char>(0xF0 | (c >> 18)), out += static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
}
// The bytes append_utf8 writes for `c`.
std::size_t utf8_size(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }
std::string utf8(const std::vector<char32_t>& u, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) append_utf8(out, u[i]);
  return out;
}

bool digit(char32_t c) { return c >= '0' && c <= '9'; }

// The name a term of a chain gives its value: "Mu0" of "原梁能承担弯矩Mu0",
// of "1.6Mu0" and of "4200000.0 Nu1"; "Asp" of "Asp/ssp" (an area per
// spacing); none ("") of an expression ("Vc+Vn+Vs", "Fy×As×(h0-a')") or of
// numbers.
std::string term_name(const std::vector<char32_t>& u, std::size_t from, std::size_t to) {
  while (to > from && (u[to - 1] == ' ' || u[to - 1] == '\t')) --to;
  // A capacity named in words alone ("得剪力墙受剪承载力=").
  if (to >= from + 3 && u[to - 3] == U'承' && u[to - 2] == U'载' && u[to - 1] == U'力') return "承载力";
  std::size_t start = to;
  while (start > from && name_char(u[start - 1])) --start;
  while (start < to && (digit(u[start]) || u[start] == '\'')) ++start;  // a coefficient before it
  if (start == to) return "";
  std::size_t before = start;
  while (before > from && digit(u[before - 1])) --before;
  if (before > from && u[before - 1] == '.') {  // 1.6Mu0
    while (before > from && (digit(u[before - 1]) || u[before - 1] == '.')) --before;
  }
  while (before > from && (u[before - 1] == ' ' || u[before - 1] == '\t')) --before;
  if (before > from && operator_char(u[before - 1])) {
    // A ratio of two names: the area per spacing is the area's.
    if (u[before - 1] == '/') {
      std::size_t a = before - 1, b = a;
      while (b > from && name_char(u[b - 1])) --b;
      std::size_t c = b;
      while (c > from && (u[c - 1] == ' ' || u[c - 1] == '\t')) --c;
      if (b < a && !digit(u[b]) && (c == from || !operator_char(u[c - 1]))) return utf8(u, b, a);
    }
    return "";
  }
  return utf8(u, start, to);
}

struct Negative {
  std::string name;  // the quantity the chain names ("" none)
  std::string first; // the name of its first term, the result it defines
                     // ("M2max" of "M2max=Ne2max=...=-443.87")
  double value;
  std::size_t end;   // the byte after the number in the plain line
  std::vector<std::string> terms;  // the chain's terms as written, right to left
};

// Every number printed with a minus sign right after an "=" of `line` (a
// plain line), with the name of its chain: the term right before the "="
// when that names one quantity, else the terms before it, right to left (the
// formula before its numbers: "Mu=Fy×As×(h0-a')=270.×...=-0.02"), and the
// name of its first term.
std::vector<Negative> negatives(const std::string& line, bool minus_only = true) {
  // A line with no "=" that blanks lead to a number has none to give: an
  // ASCII code point is its byte, so the bytes show every such "=".
  bool any = false;
  for (std::size_t i = line.find('='); i != std::string::npos && !any; i = line.find('=', i + 1)) {
    const std::size_t q = line.find_first_not_of(' ', i + 1);
    any = q != std::string::npos &&
          (line[q] == '-' || (!minus_only && (std::isdigit(static_cast<unsigned char>(line[q])) || line[q] == '.')));
  }
  if (!any) return {};
  const std::vector<char32_t> u = code_points(line);
  std::vector<std::size_t> byte(u.size() + 1, 0);
  for (std::size_t i = 0, b = 0; i < u.size(); ++i) {
    byte[i] = b;
    b += utf8_size(u[i]);
    byte[i + 1] = b;
  }
  std::vector<Negative> out;
  for (std::size_t p = 0; p < u.size(); ++p) {
    if (u[p] != '=') continue;
    std::size_t q = p + 1;
    while (q < u.size() && u[q] == ' ') ++q;
    if (q >= u.size() || (u[q] != '-' && (minus_only || !(digit(u[q]) || u[q] == '.')))) continue;
    const std::size_t digits = u[q] == '-' ? q + 1 : q;
    std::size_t e = digits;
    while (e < u.size() && (digit(u[e]) || u[e] == '.')) ++e;
    if (e == digits || (e == digits + 1 && u[digits] == '.')) continue;
    if (e + 3 < u.size() && u[e] == 'E' && (u[e + 1] == '+' || u[e + 1] == '-') && digit(u[e + 2])) {
      e += 2;
      while (e < u.size() && digit(u[e])) ++e;
    }
    // The number is the value only when the term ends with it (and its
    // unit): "-36689.+ 44318." is a sum; "-66.89×10^12" a value.
    std::size_t after = e;
    while (after < u.size() && u[after] == ' ') ++after;
    const bool power = after + 2 < u.size() && u[after] == U'×' && u[after + 1] == '1' && u[after + 2] == '0';
    if (after < u.size() && operator_char(u[after]) && u[after] != ')' && u[after] != ']' && !power) continue;
    const double value = std::strtod(utf8(u, q, e).c_str(), nullptr);
    // The chain to the left: its terms, right to left.
    std::string name, first;
    std::vector<std::string> terms;
    std::size_t right = p;
    for (;;) {
      std::size_t left = right;
      int depth = 0;
      while (left > 0) {
        const char32_t c = u[left - 1];
        if (c == '=' && depth == 0) break;
        if (c == ')' || c == ']') ++depth;
        if (c == '(' || c == '[') {
          if (depth == 0) break;
          --depth;
        }
        if (chain_end(c) && depth == 0) break;
        --left;
      }
      const std::string here = term_name(u, left, right);
      terms.push_back(utf8(u, left, right));
      if (name.empty()) name = here;
      first = here;
      if (left == 0 || u[left - 1] != '=') break;
      // Past a named term only when the term is that name alone ("Ne2max"
      // of "M2max=Ne2max=..."; not "0.719mm,f", a value before the name).
      std::size_t a = left, b = right;
      while (a < b && (u[a] == ' ' || u[a] == '\t')) ++a;
      while (b > a && (u[b - 1] == ' ' || u[b - 1] == '\t')) --b;
      if (!here.empty() && utf8(u, a, b) != here) break;
      right = left - 1;
    }
    out.push_back({name, first, value, byte[e], terms});
  }
  return out;
}

// Whether `line` prints a number that reads zero with a minus sign: "-0.00",
// "-.000", "-0.", "-0.000E+00". A minus after a digit, a letter or a closing
// bracket is a subtraction ("0.0033-0.00000"), not a sign.
bool shows_signed_zero(const std::string& line) {
  for (std::size_t i = line.find('-'); i != std::string::npos; i = line.find('-', i + 1)) {
    const char before = i > 0 ? line[i - 1] : ' ';
    if (std::isalnum(static_cast<unsigned char>(before)) || before == ')' || before == ']' || before == '}' ||
        before == '.')
      continue;
    std::size_t j = i + 1;
    bool digits = false, zero = true;
    while (j < line.size() && (std::isdigit(static_cast<unsigned char>(line[j])) || line[j] == '.')) {
      if (line[j] != '.') digits = true;
      if (line[j] != '.' && line[j] != '0') zero = false;
      ++j;
    }
    if (digits && zero) return true;
  }
  return false;
}

// Where a calculation stops, hands a required area to the detailing rules
// (按构造, the minimum bars) or to the axial check across the bending plane
// (GB50010-2010 6.2.17, "由垂直于弯矩作用平面控制": the area it takes is
// that plane's), reads it as no strengthening needed, finds that the
// strengthening cannot raise the capacity (an over-reinforced beam), or
// that the axial force crushes the column (no moment left under it,
// "超过柱的承载力").
bool stops(std::string_view text) {
  for (const char* mark :
       {"错误", "无法计算", "不能计算", "按构造", "不能用此法", "待开发", "超出输出范围", "超出计算范围", "最小钢筋",
        "由垂直于弯矩作用平面控制", "不必加固", "承载力足够", "不能提高", "本方法不适用", "超过柱的承载力"})
    if (text.find(mark) != std::string_view::npos) return true;
  return false;
}

bool result_name(const std::string& n);

// The first line of `text` (lines of the result file, the book or the status
// lines) that presents a negative capacity, required area or crack width as
// a result, or a signed zero; "" when there is none.
// A line that begins with "=" or an operator goes on with the formula of the
// line before ("x=[360.×(800.0-0.0)+...]/(1.00×14.3×250)", " =  264.8mm").
bool goes_on(const std::string& p) {
  const std::size_t i = p.find_first_not_of(" \t");
  return i != std::string::npos && (p[i] == '=' || p[i] == '+' || p[i] == '-' || p.compare(i, 2, "×") == 0);
}

std::vector<Negative> negatives_of(const std::string& p, const std::string& before) {
  if (before.empty()) return negatives(p);
  std::vector<Negative> out;
  for (Negative n : negatives(before + p)) {
    if (n.end <= before.size()) continue;
    n.end -= before.size();
    out.push_back(n);
  }
  return out;
}

std::string first_negative(const Read& read) {
  const std::vector<std::string>& lines = read.lines;
  std::string before;  // the formula the line goes on with
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (shows_signed_zero(lines[i])) return lines[i];
    const std::string& p = read.plains[i];
    before = goes_on(p) ? before : "";
    const std::vector<Negative> found = negatives_of(p, before);
    before += p;
    for (const Negative& n : found) {
      if (!result_name(n.name) && !result_name(n.first)) continue;
      // A bound taken right after the value ("= -19.02 取 Vu0= 221.59kN"), a
      // stop or detailing in the same line or any line after it.
      const std::string_view rest = std::string_view(p).substr(n.end);
      bool handled = stops(rest) || rest.find("取") != std::string_view::npos;
      // Or a bound on the same value in the line after it ("Vcal＜…, 按…取Vcal=",
      // "公式右端小于…, 取此值做为抗力值").
      if (!handled && i + 1 < lines.size() && !n.name.empty()) {
        const std::string& next = read.plains[i + 1];
        handled = next.find("取" + n.name + "=") != std::string::npos || next.find("取此值") != std::string::npos;
      }
      for (std::size_t j = i + 1; j < lines.size() && !handled; ++j) handled = stops(lines[j]);
      if (!handled) return lines[i];
    }
  }
  return "";
}

// A capacity: Mu..., Nu..., Vu..., Vcs..., Vcal..., a joint's Vj..., a
// beam's Vb and Vb0, a column's yield moment Mcy, one named in words
// ("…受剪承载力="). An area: A, a prime or
// none, then a subscript (As, A's, Af, Asp, Absp, Ap, A'a, Asv, Ac, Ae...).
// A crack width: Wmax. Not named here, so never looked at: the design forces
// (M, N, V), the terms of a capacity (Vc, Vs, the axial term Vn, a tie's
// Vbp, a free body's forces), differences (Va=V-Vu, Vbr=V-Vb0), the
// coefficients of a quadratic (A, B, C), eccentricities, stresses, strains.
bool result_name(const std::string& n) {
  auto starts = [&](std::string_view p) { return n.rfind(p, 0) == 0; };
  for (std::string_view p : {"Mu", "Nu", "Vu", "Vcs", "Vcal", "Vj", "Wmax", "wmax"})
    if (starts(p)) return true;
  // (the largest moment a column carries under its axial force, at its end
  // or at its section)
  for (std::string_view p : {"Mcy", "Vb", "Vb0", "承载力", "Mmax", "M2max", "Mmmax"})
    if (n == p) return true;
  const std::size_t sub = n.size() > 1 && n[1] == '\'' ? 2 : 1;
  return !n.empty() && n[0] == 'A' && sub < n.size() && std::islower(static_cast<unsigned char>(n[sub]));
}

// A compression depth (x, xn, Xn, x1, ...), relative depth (ξ) or lever arm
// (z) that a status line, a result-file or a book line prints below zero: no
// section has one. The line names the branch the rule took instead
// ("x<2a\"=  80mm", "z≤0"). "" when there is none.
bool depth_name(const std::string& n) {
  if (n.rfind("ξ", 0) == 0) return true;
  if (n == "z") return true;
  if (n.empty() || (n[0] != 'x' && n[0] != 'X')) return false;
  for (std::size_t i = 1; i < n.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(n[i])) && n[i] != 'n' && n[i] != 'b') return false;
  return true;
}
std::string first_negative_depth(const Read& read) {
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const std::string& line = read.lines[i];
    // A stop may name the root that made it stop ("x=-1831.3mm不在截面高度
    // 范围内，无法计算").
    if (line.find("无法计算") != std::string::npos || line.find("不能计算") != std::string::npos ||
        line.find("错误") != std::string::npos)
      continue;
    for (const Negative& n : negatives(read.plains[i]))
      if (depth_name(n.name)) return line;
  }
  return "";
}

TEST(RandomInputNegative, FindsNegativeDepthsInStatusLines) {
  struct Case {
    const char* line;
    bool found;
  };
  const Case cases[] = {
      {"x=-4425.2mm,Ap=1744.8mm^2,可配2φ36,Ap=2035.8mm^2", true},
      {"x= -184.7mm, 加固后梁Mu=55172.2kN·m；Vu=77600.5kN", true},
      {"算出的x= -28.4mm", true},
      {"加固后是大偏心受压,Xn=  -33.8mm, Nu=  120.00kN", true},
      {"ξ=-.091", true},
      {R"($z=[0.87(1+\beta_f)-0.12(1-\gamma^,_f)(\frac{h_0}{e})^2]h_0=[0.87(1+0.088)-0.12(\frac{2072}{      392.8})^2]\times2072=-4956.8mm$\\[9pt])", true},
      {R"($z=[0.87-0.12(\frac{h_0}{e})^2]h_0= -12.0mm$\\[9pt])", true},
      {R"($z=[0.87-0.12(\frac{h_0}{e})^2]h_0\leq0$\\[9pt])", false},
      {R"(重新解方程，求得$x= -128.4mm$\\[9pt])", true},
      {" x=[-B-√(B^2-4C)]/2=-3641.8mm", true},
      {R"(重新解方程，求得$x<2a^,=80mm$\\[9pt])", false},
      {" x=[-B-√(B^2-4C)]/2<2a\"=80mm", false},
      {"x<2a\"= 1106mm, 加固后梁Mu=55172.2kN·m", false},
      {"x= 106.1 mm; ξ=0.024", false},
      {"e0= -35.0mm; σs=-120.5N/mm^2", false},
      {"Mn/Mm=-0.500", false},
      {"混凝土受压区高度x=-1831.3mm不在截面高度范围内，无法计算受弯承载力！", false},
  };
  for (const Case& c : cases) EXPECT_EQ(first_negative_depth({c.line}), c.found ? c.line : "") << c.line;
}

// A lever arm printed below zero: the compression zone's centre below the
// bars it is taken about, which no section has. A lever is named z (z, z0,
// z1), written γs·h0, or written h0 less half a depth (h0-x/2, h0-0.5x,
// h00=h0-hn-(xn-hn)/2); its number printed after an "=" of its chain, or its
// numbers in brackets in a product ("×(4831- 9283.9/2)").
bool lever_name(const std::string& n) {
  if (n.empty() || n[0] != 'z') return false;
  for (std::size_t i = 1; i < n.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(n[i]))) return false;
  return true;
}
bool lever_term(const std::string& t) {
  std::string s;  // the term without blanks, products and brackets
  for (char32_t c : code_points(t))
    if (c != ' ' && c != '\t' && c != U'×' && c != U'·' && c != '*' && c != '(' && c != ')' && c != '[' &&
        c != ']')
      append_utf8(s, c);
  // The whole term is the lever (not an expression holding one as a factor);
  // both spellings hold "h0".
  if (s.find("h0") == std::string::npos) return false;
  static const std::regex kLever(R"(^(γs\w*h0\w*|h0\w*(-\w+)*-(0\.5x\w*|x\w*/2|x\w*-\w+/2))$)");
  return std::regex_search(s, kLever);
}
// Whether `text` (a plain line, or a formula and the line of its numbers)
// writes a lever arm as h0 less half a depth: "h0-x/2", "h0-0.5x", "h01-0.5x".
bool writes_half_depth_lever(const std::string& text) {
  std::string s;
  for (char32_t c : code_points(text))
    if (c != ' ' && c != '\t' && c != U'×' && c != U'·' && c != '*' && c != '(' && c != ')' && c != '[' &&
        c != ']')
      append_utf8(s, c);
  if (s.find("h0") == std::string::npos) return false;
  static const std::regex kLever(R"(h0\w*-(0\.5x|x\w*/2))");
  return std::regex_search(s, kLever);
}
std::string first_negative_lever(const Read& read) {
  // (A - B/2) or (A - 0.5×B) of numbers, a lever arm's numbers in a product
  // whose formula (in the line, or in the line before its numbers) writes one.
  static const std::regex kHalf(R"(\(\s*(\d+\.?\d*)\s*-\s*(0\.5\s*×\s*)?(\d+\.?\d*)\s*(/\s*2)?\s*\))");
  std::string before;  // the line before, plain
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const std::string& line = read.lines[i];
    const std::string& p = read.plains[i];
    const std::string formula = before + p;
    before = p;
    if (line.find("无法计算") != std::string::npos || line.find("不能计算") != std::string::npos ||
        line.find("错误") != std::string::npos)
      continue;
    for (const Negative& n : negatives(p)) {
      if (lever_name(n.name) || lever_name(n.first)) return line;
      for (const std::string& t : n.terms)
        if (lever_term(t)) return line;
    }
    if (!writes_half_depth_lever(formula)) continue;
    for (std::sregex_iterator m(p.begin(), p.end(), kHalf), end; m != end; ++m) {
      if ((*m)[2].matched == (*m)[4].matched) continue;  // one half: 0.5× or /2
      if (std::strtod((*m)[1].str().c_str(), nullptr) - 0.5 * std::strtod((*m)[3].str().c_str(), nullptr) < -0.05)
        return line;
    }
  }
  return "";
}

TEST(RandomInputNegative, FindsNegativeLeverArms) {
  struct Case {
    const char* line;
    bool found;
  };
  const Case cases[] = {
      {" z=h0-x/2=  400- 1000.0/2= -100.0mm", true},
      {" γs×h0=  -35.2mm", true},
      {R"($\gamma_sh_0=  -35.2mm$\\[9pt])", true},
      {R"($h_{00}=h_0-h_n-(x_n-h_n)/2= 116-195-(1694.1-195)/2= -828.6mm$\\[9pt])", true},
      {" Mu=[Fy0×As0×(h01-0.5x)+αs×Fy×As×(h0-0.5x)]/γRa=[270.×  54519.5×(4044- 283.9/2)+0.9×300.×313229.1×( 231- 2283.9/2)]/ 0.7500", true},
      {R"($M_u=0.9f_yA_s(h_0-0.5x)=0.9\times360.\times 1256.0\times( 460-0.5\times 1283.9)$\\[9pt])", true},
      // cover less half a bar, an eccentricity less half the height: no lever
      {R"($l_{x0}=b_0-2(c_0-d_0/2)=  550-2\times(  1-6.5/2)=    554.mm$\\[9pt])", false},
      {R"($B=\alpha_1f_{c0}b(e_i-0.5h)=1.00\times 9.6\times 300\times( 633.4-0.5\times9999)=-12574306.$\\[9pt])", false},
      {" =[270.×  54519.5×(4044- 283.9/2)+0.9×300.×313229.1×(4831- 283.9/2)]/ 0.7500", false},
      {" z=h0-x/2=  400- 100.0/2=  350.0mm", false},
      {" Mu=Fy×As×(h0-a\")=270.×1.7×( 460-499)=-0.02kN·m", false},
      {" A\"s=As=[N01×e-α1×Fc0×b×x×(h0-0.5x)]/[F\"y0(h0-a\"s)]= -767.7mm^2", false},
      {" e=ηei+h0-h1/2=  -35.0mm", false},
      {" ( 283.9/2- 40)", false},
      {" x=h0-√(h0^2-2M/(α1fcb))=-12.0mm, 无法计算", false},
  };
  for (const Case& c : cases) EXPECT_EQ(first_negative_lever({c.line}), c.found ? c.line : "") << c.line;
  // The formula in the line before its numbers.
  const std::string numbers = R"(\indent$=1.00\times14.3\times 400\times16897.1\times( 486.5-0.5\times16897.1)$\\[9pt])";
  EXPECT_EQ(first_negative_lever({R"($M_u=\alpha_1f_cbx(h_0-0.5x)+f^,_yA^,_s(h_0-a^,)$\\[9pt])", numbers}), numbers);
  EXPECT_EQ(first_negative_lever({R"($B=\alpha_1f_{c0}b(e_i-0.5h)$\\[9pt])", numbers}), "");
}

// A record that a depth came out at or below zero ("x≤0<2a'=96mm", "xn<0",
// "x<2a\"=80mm(受压区高度不为正)") speaks of a root: the root it speaks of is
// printed before it, below zero or as the branch it leads to. One that
// follows a positive root of the same depth ("求解三次方程得x=145.9mm", then
// "x≤0<2a'") names a root the reader never sees.
// Where plain line `p` (its ASCII letters in lower case) writes depth `n`
// (a name token: not the end of a longer name) followed by `what`; npos
// where it does not.
std::size_t depth_then(const std::string& p, const std::string& n, const std::string& what) {
  for (std::size_t i = p.find(n + what); i != std::string::npos; i = p.find(n + what, i + 1)) {
    const std::vector<char32_t> head = code_points(p.substr(0, i));
    const bool alone = head.empty() || !name_char(head.back());
    // "x<0", not "x<0.5h0"
    const std::size_t after = i + n.size() + what.size();
    const bool zero_ends = what.back() != '0' || after >= p.size() ||
                           (!std::isdigit(static_cast<unsigned char>(p[after])) && p[after] != '.');
    if (alone && zero_ends) return i;
  }
  return std::string::npos;
}
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
std::string first_unprinted_root(const Read& read) {
  static const char* const kDepths[] = {"x", "xn", "x1", "x2", "x3", "x0", "xb"};
  std::map<std::string, bool> positive;  // the depth's last printed root was above zero
  std::string pending, pending_name;     // a record after a positive root, unless the next line prints its root
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const std::string& line = read.lines[i];
    const std::string p = lower(read.plains[i]);
    // What the line prints: a root in mm, above or below zero.
    std::map<std::string, bool> printed;  // depth -> printed above zero
    for (const Negative& v : negatives(p, false)) {
      const std::string n = lower(v.name);
      if (!depth_name(n)) continue;
      std::size_t unit = v.end;
      while (unit < p.size() && p[unit] == ' ') ++unit;
      if (v.value <= 0.0) printed[n] = false;
      else if (p.compare(unit, 2, "mm") == 0 && p.compare(unit, 3, "mm^") != 0 && p.compare(unit, 3, "mm2") != 0)
        printed[n] = true;
    }
    if (!pending.empty()) {
      if (!(printed.count(pending_name) && !printed[pending_name])) return pending;
      pending.clear();
    }
    // The records of a depth at or below zero that the line does not work
    // out itself (no "=" before them: "x≤0<2a'=96mm", not "A=1200.0,
    // B=-1440000.0, C=-144646608., x≤0").
    std::set<std::string> recorded;
    for (const char* n : kDepths)
      for (const char* what : {"≤0", "<0"})
        if (const std::size_t at = depth_then(p, n, what); at != std::string::npos) {
          recorded.insert(n);
          if (p.find('=') > at && positive[n] && pending.empty()) pending = line, pending_name = n;
        }
    if (const std::size_t at = p.find("受压区高度不为正"); at != std::string::npos) {
      recorded.insert("x");
      if (p.find('=') > depth_then(p, "x", "<2a") && positive["x"] && pending.empty()) pending = line, pending_name = "x";
    }
    for (const auto& [n, above] : printed) positive[n] = above;
    // A chain of the depth that ends at or below zero or at a branch
    // ("x=(...)≤0", "X=(...)<2a'=38mm", "x<2a'").
    for (const char* n : kDepths) {
      const std::size_t chain = depth_then(p, n, "=");
      const auto after_chain = [&](const char* what) {
        return chain != std::string::npos && p.find(what, chain) != std::string::npos;
      };
      if (recorded.count(n) || depth_then(p, n, "<2a") != std::string::npos || after_chain("≤0") ||
          after_chain("<0") || after_chain("<2a"))
        positive[n] = false;
    }
  }
  return pending;
}

TEST(RandomInputNegative, FindsRecordsOfARootNotPrinted) {
  struct Case {
    std::vector<std::string> lines;
    const char* found;  // "" none
  };
  const Case cases[] = {
      {{R"(求解三次方程得$x=   145.9mm$\\[9pt])", R"($x\leq0<2a^,=  96mm$\\[9pt])"}, R"($x\leq0<2a^,=  96mm$\\[9pt])"},
      {{" 求解三次方程得x=   145.9mm", " x≤0<2a\"=  96mm"}, " x≤0<2a\"=  96mm"},
      {{" x=  52.3mm", " x<2a\"=80mm(受压区高度不为正), 受压钢筋未达屈服"}, " x<2a\"=80mm(受压区高度不为正), 受压钢筋未达屈服"},
      {{" 取x=ξb×h0=0.576× 360=   207.4mm", " x<2a\"=38mm(受压区高度不为正), 受压钢筋未达屈服"},
       " x<2a\"=38mm(受压区高度不为正), 受压钢筋未达屈服"},
      // The line works the root out itself, or one before it does (in
      // another letter case too).
      {{" x=  165.7mm", " A=  1200.0, B=  -1440000.0, C=   -144646608., x≤0"}, ""},
      {{" 取x=ξb×h0=0.576× 360=   207.4mm", " X=(Fy0×As0-0.9×F\"y×A\"s1)/(0.9×α1×Fc×b)=(270.×  9971.5)/(0.9×11.9× 200)<2a\"=38mm",
        " x<2a\"=38mm(受压区高度不为正), 受压钢筋未达屈服"}, ""},
      // The root printed below zero, as its chain's bound, or as the branch.
      {{" x=  52.3mm", " x=(Fy0×As0+αs×Fy×As-F\"y0×A\"s0)/(α1×Fc×b)≤0",
        " x<2a\"=256mm(受压区高度不为正), 受压钢筋未达屈服"}, ""},
      {{" x=  52.3mm", R"(解得$x<2a^,=678mm$\\[9pt])", R"($x<2a^,=678mm$(受压区高度不为正)\\[9pt])"}, ""},
      {{" x=  -12.3mm", " x≤0"}, ""},
      // The root printed in the line after the record (a stop naming it).
      {{" x=   90.1mm", " 混凝土受压区高度x<0", " 混凝土受压区高度x=-2970.1mm不在截面高度范围内，无法计算受弯承载力！"}, ""},
      {{" x=   90.1mm", " 混凝土受压区高度x<0", " Mu=12.3kN·m"}, " 混凝土受压区高度x<0"},
      // Another depth, or a ratio.
      {{" xn=  52.3mm", " x≤0"}, ""},
      {{" x/h0=0.131", " x≤0"}, ""},
      {{" x=  52.3mm; σs0=-120.5MPa<0"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(first_unprinted_root(c.lines), c.found) << c.lines.back();
}

// Lines of the result file, the book and the status line as the types print
// them: a negative capacity, area or crack width presented as the result is
// found, with the line that shows it; the method's own stop or "按构造" after
// it, a negative input, eccentricity, stress, term of a sum or difference is
// not; and no number is printed as zero with a minus sign.
TEST(RandomInputNegative, FindsNegativeResultsAndSignedZeros) {
  struct Case {
    std::vector<std::string> lines;
    const char* found;  // "" none
  };
  const Case cases[] = {
      // Capacities: the chain's name, not its terms or its numbers.
      {{" Vcal=Vc+Vn+Vs= 29.71- 4224.80+ 1.09= -4194.00kN"}, " Vcal=Vc+Vn+Vs= 29.71- 4224.80+ 1.09= -4194.00kN"},
      // ... unless the line after it takes the code's bound for that name.
      {{" Vcal=(Vc+Vn+Vs)/γRa=(   424.84- 18594.20+   484.57)/0.85=-20805.63kN",
        " Vcal＜Fyv×Asv/s×h10/γRE, 按GB50010-2010第11.4.8条取Vcal=Fyv×Asv/s×h10/γRE=   570.08kN"},
       ""},
      {{" Vcal=Vc+Vn+Vs=   134.40-  3021.02+  1524.79= -1361.84kN",
        " 公式右端小于1.25FyvAsvh0/s=  1524.79kN, 取此值做为抗力值"},
       ""},
      {{" =1.00×14.3× 800×    39.52×(  10-0.5×  39.52)+ 360.×      0.0×(  10-  0)=       -4.41kN·m",
        " 算得原梁受弯承载力Mu0<0, 取Mu0=0"},
       ""},
      {{" Vcal=Vc+Vn+Vs= 29.71- 4224.80+ 1.09= -4194.00kN", " 取Vu=   1.09kN"},
       " Vcal=Vc+Vn+Vs= 29.71- 4224.80+ 1.09= -4194.00kN"},
      {{R"(\indent$=      -73.45kN\bullet m$\\[9pt])",
        R"($M_u=   -73.45kN\bullet m\leq M_{u0}=   797.59kN\bullet m$,\ 加固后是超筋梁，仅梁底加强不能提高梁的受弯承载力\\[9pt])"},
       ""},
      {{"碳纤维加固梁的受剪承载力Vu=-4194.00 kN"}, "碳纤维加固梁的受剪承载力Vu=-4194.00 kN"},
      {{" 原梁能承担弯矩Mu0= -14553.0kN·m"}, " 原梁能承担弯矩Mu0= -14553.0kN·m"},
      {{"Mu＞1.6Mu0,取=1.6Mu0=-23284.8kN·m"}, "Mu＞1.6Mu0,取=1.6Mu0=-23284.8kN·m"},
      {{"x=22.0mm, Mu= -5456.71kN·m,Lsp≥ 2545.5mm"}, "x=22.0mm, Mu= -5456.71kN·m,Lsp≥ 2545.5mm"},
      {{" Mu=Fy×As×(h0-a\")=270.×1.7×( 460-499)=-0.02kN·m"}, " Mu=Fy×As×(h0-a\")=270.×1.7×( 460-499)=-0.02kN·m"},
      {{" Nu=4200000.0 Nu1=-3818181.8N"}, " Nu=4200000.0 Nu1=-3818181.8N"},
      {{R"($V_j=\frac{1}{\gamma_{Ra}}(\psi_cV_{c0}+V_{s0})=-344.57kN$\\[9pt])"},
       R"($V_j=\frac{1}{\gamma_{Ra}}(\psi_cV_{c0}+V_{s0})=-344.57kN$\\[9pt])"},
      // Areas and crack widths, in the result file and the book.
      {{"加角钢后算出As= -139.1≤As0= 1783.9mm^2,满足承载力要求！"}, "加角钢后算出As= -139.1≤As0= 1783.9mm^2,满足承载力要求！"},
      {{" Vcs= 3853.8kN,Ab,sp/ssp=   -35.93mm,不满足剪压比要求"}, " Vcs= 3853.8kN,Ab,sp/ssp=   -35.93mm,不满足剪压比要求"},
      {{R"($\frac{A_{b,sp}}{s_{sp}}=\frac{V_{b,sp}}{f_{sp}\psi_{vb}h_{sp}}=\frac{-3553833.}{215.\times 0.92\times 500}=-35.934mm$\\[9pt])"},
       R"($\frac{A_{b,sp}}{s_{sp}}=\frac{V_{b,sp}}{f_{sp}\psi_{vb}h_{sp}}=\frac{-3553833.}{215.\times 0.92\times 500}=-35.934mm$\\[9pt])"},
      {{"大偏心受拉, 需纤维复合材截面积Af=-25555.2mm^2"}, "大偏心受拉, 需纤维复合材截面积Af=-25555.2mm^2"},
      {{" A\"s=(N-α1×Fc×B×x-F\"y0×A\"s0+σs0×As0)/(0.9×Fy)=     -289.5mm^2"},
       " A\"s=(N-α1×Fc×B×x-F\"y0×A\"s0+σs0×As0)/(0.9×Fy)=     -289.5mm^2"},
      {{R"($A_s=\frac{\alpha_1f_{c0}bx-N}{0.9f_y}=\frac{1.00\times  8.6\times 400\times  213.7- 1000000.}{0.9\times360.}=      -807.4mm^2$\\[9pt])"},
       R"($A_s=\frac{\alpha_1f_{c0}bx-N}{0.9f_y}=\frac{1.00\times  8.6\times 400\times  213.7- 1000000.}{0.9\times360.}=      -807.4mm^2$\\[9pt])"},
      {{" Wmax=1.5ψσsk(1.9Cs+0.08deq/ρte)/Es= -0.1438mm"}, " Wmax=1.5ψσsk(1.9Cs+0.08deq/ρte)/Es= -0.1438mm"},
      // A formula that goes on in the next line: the value is its name's.
      {{R"($A^,_s=\frac{N/(0.9\varphi)-f_{c0}A_{c0}}{0.8f^,_y}$\\[9pt])", R"(\indent$=  -184921.69mm^2$\\[9pt])"},
       R"(\indent$=  -184921.69mm^2$\\[9pt])"},
      {{" x=[360.×(  800.0-    0.0)-1.00×14.3×( 400- 250)× 60]/(1.00×14.3× 250)", " =  -264.8mm"}, ""},
      {{"\\begin{small}", "$= -218.5mm<2a^,= 82mm$\\\\[9pt]"}, ""},
      // Followed by the method's stop or its detailing: no fault.
      {{" Mcy=   -50210.70kN·m", " 错误！Mcy≤0，轴向压力超过柱的承载力，无法计算！"}, ""},
      // ... or by the verdict that the column carries no storey shear.
      {{" Mcy=    -5043.37kN·m", " Mcy≤0，轴向压力超过柱的承载力，柱的层间受剪承载力Vcy=0！"}, ""},
      // The largest end moment of a column, in the book too; its record
      // "取e2max=0" after the eccentricity that went below zero.
      {{R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=  22502210.0\times    -19.7=  -443.87kN\bullet m$\\[9pt])"},
       R"(原柱端能承担的最大弯矩$M_{2max}=Ne_{2max}=  22502210.0\times    -19.7=  -443.87kN\bullet m$\\[9pt])"},
      {{" 加固后柱端能承担的最大弯矩M2max=N×e2max=   2000000.0×    -20.0=   -39.98kN·m"},
       " 加固后柱端能承担的最大弯矩M2max=N×e2max=   2000000.0×    -20.0=   -39.98kN·m"},
      {{" 加固后柱端能承担的最大偏心距e2max=(emax-ea)/η=(     12.3- 20.0)/1.147=     -6.7mm",
        " e2max<0, 加固后柱不能承担柱端弯矩，取e2max=0",
        " 加固后柱端能承担的最大弯矩M2max=N×e2max=   2755160.0×      0.0=     0.00kN·m"},
       ""},
      {{" x= 155.4mm, As=A\"s=     -3879.4mm^2，按构造配筋"}, ""},
      {{" Asv/s=  -0.4235mm^2/mm, 须按构造配箍筋。"}, ""},
      {{" 剪压区混凝土剪力Vc=   -4526.N", " 剪压区高度x=   0.0mm超出计算范围，无法达到受剪极限状态！"}, ""},
      {{" 剪压区混凝土剪力Vc=   -4526.N", " 剪压区混凝土达不到受剪极限状态，本方法不适用！"}, ""},
      {{" Nu=α1×fc×b×hn+α10×fc0×b×(Xn-hn)+f\"y×A\"s-fy×As= -5139.06kN", " 小偏心受压柱用此法加固还不能计算！"}, ""},
      {{" 错误！有效高度h0=h-a=   -342mm，无法计算！"}, ""},
      {{" As=(α1×Fc×B×x-N)/(0.9×Fy)=      -987.2mm^2", " x= 155.0mm, 算得As<0,承载力足够，不必加固。"}, ""},
      {{" A\"s=[N/(0.9φ)-Fc0×Ac0-Fy0×As0-0.8Fc×Ac]/(0.8×Fy)= -2116.7mm^2", " 算得A\"s小于构造要求, 按构造配筋:"}, ""},
      // What may be negative: the axial term, inputs, eccentricities,
      // stresses, differences, the terms of a sum, a quadratic's
      // coefficients, a bolt's signed share.
      {{" Vn=-0.2N=-4224.80kN"}, ""},
      {{"Mu=2666.52kN·m;Wmax=0.719mm,f=-0.060mm≤0,梁跨中上拱"}, ""},
      {{" 剪压区混凝土剪力Vc=    -515.N", " 加固后梁的受剪承载力Vb=   377.41kN"}, ""},
      {{" 加固后梁的受剪承载力Vb=   -77.41kN"}, " 加固后梁的受剪承载力Vb=   -77.41kN"},
      {{" 柱端弯矩Mm= -250.00kN·m, Mn= -120.00kN·m; 轴向拉力N= -500.00kN"}, ""},
      {{" e0=  -35.0mm; σs=  -120.5N/mm^2; ξ=-0.120"}, ""},
      {{" Va=V-Vu= 10000.00-  17716.17= -7716.17kN"}, ""},
      {{" Vbr=V-Vb0=     0.01-   155.60=  -155.59kN"}, ""},
      {{" ΔM=M-fy0As0(h0-y'0) =        0.00×10^6-270.×   27.9×(4612-   40.0)=      -34.44kN·m"}, ""},
      {{R"($V_{cs}=0.7f_tbh_0+f_{yv}\frac{A_{sh}}{s_h}h_{w0}$\\[9pt])",
        R"($=     -36689.+      44318.$\ 取\ $      44318.=    44.32kN$\\[9pt])"}, ""},
      {{" C=N(e-h0+a)+(h0-a')(f'y0A's0-σs0As0)", " -(h0-d')f'y0A's0+σs0(d-a)As0=    -588438117."}, ""},
      {{" A=    19283.73; B=      9416.; C=         -6600."}, ""},
      {{R"($V_{u0}=\frac{1}{\lambda-0.5}(0.5f_tb_wh_{w0}-0.13N\frac{A_w}{A})+f_{yh}\frac{A_{sh}}{s}h_{w0}$\\[9pt])",
        R"($=    -240610.+     221589.=   -19.02kN$\ 取\ $V_{u0}=     221589.=   221.59kN$\\[9pt])"}, ""},
      {{" Vu=Vu0+Vu1=   221.59+  -587.14=  -365.55kN", " 取[V]和Vu较小值, 得剪力墙受剪承载力=  -365.55kN"},
       " Vu=Vu0+Vu1=   221.59+  -587.14=  -365.55kN"},
      {{" 取[V]和Vu较小值, 得剪力墙受剪承载力=  -365.55kN"}, " 取[V]和Vu较小值, 得剪力墙受剪承载力=  -365.55kN"},
      {{" 原梁受剪承载力提高=  -12.5%"}, ""},
      {{R"( 每个锚栓承受的剪力V^V_{si,x}=Vx/n=     0.07/ 8=    -0.01kN(取负号))"}, ""},
      {{R"($B_s=\frac{0.85E_cI}{\kappa_{cr}+(1-\kappa_{cr})\omega}=66.89\times10^{12}N\bullet mm^2$\\[9pt])"}, ""},
      // A minus on a number printed as zero, wherever it stands; a minus
      // after a digit subtracts.
      {{" 轴向压力N=    -0.00kN"}, " 轴向压力N=    -0.00kN"},
      {{" e0=200000.0 mm; e=199790.0 mm; e\"=200210.0 mm,ξ=-.000"}, " e0=200000.0 mm; e=199790.0 mm; e\"=200210.0 mm,ξ=-.000"},
      {{" Vcal=Vc+Vn+Vs=    82.43+    -0.00+    70.30=   152.73kN"}, " Vcal=Vc+Vn+Vs=    82.43+    -0.00+    70.30=   152.73kN"},
      {{R"(\>轴向压力$N=    -0.00kN$\\)"}, R"(\>轴向压力$N=    -0.00kN$\\)"},
      {{" 再次解方程A=1; B=          0.; C=            -0.; Sq=            1.3"},
       " 再次解方程A=1; B=          0.; C=            -0.; Sq=            1.3"},
      {{" Ne=  -0.000E+00"}, " Ne=  -0.000E+00"},
      {{R"(\indent$=\frac{0.8\times0.0033\times 180/   7.32-0.0033-0.00000}{215./ 206000.}=  59.0108>1$)"}, ""},
      {{" =1-[( 400-2×100)^2]/[3×    151416.×(1-0.0000)]=0.824; e=-0.001"}, ""},
      {{" Ne=  -0.100E-29; 0.100E-02"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(first_negative(c.lines), c.found) << c.lines.back();
}

// ---- A required area held at its floor ------------------------------------------
//
// A required area (bars, plate, sheet, angles, strands: As, A's, Asp, Af, Aa,
// Ap, ...) that its equation gives below nought is no answer: the equation
// may print its own value, and the same line or the next one holds the area
// at nought or at the detailing ("A≤0, 按构造…", "取As=0", "按构造配筋"); a
// bare value printed below nought ("As=A's= -3879.4mm^2") is the answer
// printed negative, whatever follows it. A stop of the calculation after the
// equation ("错误", "无法计算") is its own way out.
bool area_name(const std::string& n) {
  const std::size_t sub = n.size() > 1 && n[1] == '\'' ? 2 : 1;
  return !n.empty() && n[0] == 'A' && sub < n.size() && std::islower(static_cast<unsigned char>(n[sub]));
}
// Whether a chain's terms hold an equation: an operator or a bracket in a
// term (not the "/" of an area per spacing, "Asv/s", "Absp/ssp").
bool an_equation(const std::vector<std::string>& terms) {
  for (const std::string& t : terms) {
    const std::vector<char32_t> u = code_points(t);
    for (std::size_t i = 0; i < u.size(); ++i) {
      if (!operator_char(u[i])) continue;
      const bool ratio = u[i] == '/' && i > 0 && name_char(u[i - 1]) && i + 1 < u.size() && name_char(u[i + 1]);
      if (!ratio) return true;
    }
  }
  return false;
}
// A line that holds an area at its floor or hands it to the detailing.
bool holds_area(std::string_view text) {
  for (const char* mark :
       {"按构造", "最小钢筋", "最小配筋", "不必加固", "承载力足够", "不需", "取", "由垂直于弯矩作用平面控制"})
    if (text.find(mark) != std::string_view::npos) return true;
  return false;
}
bool stops_there(std::string_view text) {
  for (const char* mark : {"错误", "无法计算", "不能计算", "超出输出范围", "超出计算范围", "本方法不适用", "待开发"})
    if (text.find(mark) != std::string_view::npos) return true;
  return false;
}
std::string first_unheld_area(const std::vector<std::string>& lines) {
  std::string before;  // the formula the line goes on with
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string p = plain(lines[i]);
    before = goes_on(p) ? before : "";
    const std::vector<Negative> found = negatives_of(p, before);
    before += p;
    for (const Negative& n : found) {
      if (!area_name(n.name) && !area_name(n.first)) continue;
      if (!an_equation(n.terms)) return lines[i];
      const std::string_view rest = std::string_view(p).substr(n.end);
      std::size_t next = i + 1;
      while (next < lines.size() && plain(lines[next]).find_first_not_of(" \t") == std::string::npos) ++next;
      bool held = holds_area(rest) || stops_there(rest) ||
                  (next < lines.size() && (holds_area(plain(lines[next])) || stops_there(lines[next])));
      for (std::size_t j = i + 1; j < lines.size() && !held; ++j) held = stops_there(lines[j]);
      if (!held) return lines[i];
    }
  }
  return "";
}

TEST(RandomInputNegative, FindsNegativeAreasNotHeldRightAfterTheirEquation) {
  struct Case {
    std::vector<std::string> lines;
    const char* found;  // "" none
  };
  const Case cases[] = {
      // The equation's own value, held in the next line or the same one.
      {{" A\"s=As=N01×e\"/[Fy(h0-a\"s)]= -128.0mm^2", " 计算所需钢筋截面积As≤0, 原柱钢筋按构造配置即可"}, ""},
      {{" As=(α1×Fc×B×x-N)/(0.9×Fy)=      -987.2mm^2", " x= 155.0mm, 算得As<0,承载力足够，不必加固。"}, ""},
      {{R"($A^,_s=\frac{N/(0.9\varphi)-f_{c0}A_{c0}}{0.8f^,_y}$\\[9pt])", R"(\indent$=  -184921.69mm^2$\\[9pt])",
        R"(算得$A^,_s$小于构造要求,\ 按构造配筋:\\[9pt])"},
       ""},
      {{R"($+\frac{-360.\times 1520.0\times(2417- 40)}{0.9\times215.\times(2417-  1)}=   -5504.8mm^2$\\[9pt])",
        R"(计算所需角钢截面积$A_a\leq0$,\ 由垂直于弯矩作用平面控制\\[9pt])"},
       ""},
      {{" Asv/s<0, 须按构造配箍筋。"}, ""},
      // ... or a stop of the calculation after it.
      {{" Asp=[M-Fy0×As0×(h01-a\")]/[ψsp×Fsp×(h-aa-a\")]=  -12.5mm^2", " 其他检查", " 错误！无法计算！"}, ""},
      // Another check between the equation and its detailing.
      {{" A\"s=As=[N01×e-α1×Fc0×b×x×(h0-0.5x)]/[F\"y0(h0-a\"s)]= -513.3mm^2",
        " 垂直于弯矩作用平面: l0/b= 10.00; φ=0.9800; Nu⊥=0.9φ[Fc0×Ac0+Fy0×As0+0.9Fpy×Ap]=     7799.53kN",
        " 计算所需钢筋截面积As≤0, 原柱钢筋按构造配置即可, 满足承载力要求！"},
       " A\"s=As=[N01×e-α1×Fc0×b×x×(h0-0.5x)]/[F\"y0(h0-a\"s)]= -513.3mm^2"},
      {{R"($\frac{A_{sp}}{s_{sp}}=\frac{V_{b,sp}}{f_{sp}\psi_{vb}h_{sp}}$)",
        R"($=\frac{-3553833.}{215.\times 0.92\times 500}=     -35.934mm$\\[9pt])",
        R"(3、加固后截面所能承受的剪力$V=   300.00kN$\\[9pt])",
        R"(混凝土和箍筋承担的剪力$V_{b0}=  3853.83kN\geq V=   300.00kN$,扁钢箍按构造要求设置\\[9pt])"},
       R"($=\frac{-3553833.}{215.\times 0.92\times 500}=     -35.934mm$\\[9pt])"},
      // A bare value below nought is the answer printed negative, whatever
      // follows it.
      {{" Asv/s=  -0.4235mm^2/mm, 须按构造配箍筋。"}, " Asv/s=  -0.4235mm^2/mm, 须按构造配箍筋。"},
      {{" x= 155.4mm, As=A\"s=     -3879.4mm^2，按构造配筋"}, " x= 155.4mm, As=A\"s=     -3879.4mm^2，按构造配筋"},
      {{"大偏心受拉, 需纤维复合材截面积Af=-25555.2mm^2", " 按构造粘贴"}, "大偏心受拉, 需纤维复合材截面积Af=-25555.2mm^2"},
      // Differences, eccentricities and a quadratic's terms are no areas.
      {{" Va=V-Vu= 10000.00-  17716.17= -7716.17kN", " e0=  -35.0mm", " A=    19283.73; B=      9416.; C=         -6600."}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(first_unheld_area(c.lines), c.found) << c.lines.back();
}

class RandomInput : public ::testing::TestWithParam<int> {
 protected:
  const qov::shell::TypeRow& row = *qov::shell::find_type(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Types, RandomInput, ::testing::ValuesIn(qov::e2e::wired_codes()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "code" + std::to_string(info.param);
                         });

TEST_P(RandomInput, AcceptedInputPrintsNoAsterisksNegativeResultOrSignedZero) {
  // QOV_RANDOM_ALL=1 runs the known types as well (to see which are mended).
  const bool all = std::getenv("QOV_RANDOM_ALL") != nullptr;
  if (kKnownToOverflow.count(row.code) && !all) GTEST_SKIP() << "known to print asterisks";
  const bool check_negatives = !kKnownNegative.count(row.code) || all;
  const bool check_the_way = !kKnownOnTheWay.count(row.code) || all;
  const auto [input, seed] = qov::e2e::calculated_case(row.code);
  // Four draws of cases; QOV_RANDOM_SEED=n draws only the n-th (to look
  // further for a type), QOV_RANDOM_DRAWS=n the first n (the long mode: 100
  // draws are 15,000 cases a type).
  const char* seed_text = std::getenv("QOV_RANDOM_SEED");
  const char* draws_text = std::getenv("QOV_RANDOM_DRAWS");
  std::vector<unsigned> draws = {0u, 1u, 2u, 3u};
  if (draws_text) {
    draws.clear();
    for (unsigned d = 0, n = static_cast<unsigned>(std::strtoul(draws_text, nullptr, 10)); d < n; ++d) draws.push_back(d);
  }
  if (seed_text) draws = {static_cast<unsigned>(std::strtoul(seed_text, nullptr, 10))};
  std::mt19937 rng;

  // The dialog as it opens on the starting case: the lists' lengths and the
  // controls the user can reach.
  Session look;
  if (!input.empty()) look.put_bytes(input, seed);
  const Outcome opened = look.open(row.code).run();
  ASSERT_EQ(opened.status, 0) << opened.trace;

  int calculated = 0, stopped = 0;
  constexpr int kCases = 150;
  for (int k = 0; k < kCases * static_cast<int>(draws.size()); ++k) {
    const unsigned draw = draws[static_cast<std::size_t>(k / kCases)];
    const int round = k % kCases;
    if (round == 0) rng.seed(7919u * static_cast<unsigned>(row.code) + 104729u * draw);
    const std::string member = "R" + std::to_string(round);
    SCOPED_TRACE("code " + std::to_string(row.code) + " seed " + std::to_string(draw) + " case " +
                 std::to_string(round));
    Session s;
    qov::e2e::draw_whole_range(s, row, opened, {input, seed}, rng, round % 2 == 0, member);
    // QOV_RANDOM_CASE=k prints case k's script, to replay it alone.
    if (const char* shown = std::getenv("QOV_RANDOM_CASE"); shown && std::atoi(shown) == round)
      std::fprintf(stderr, "CASE %d %d:\n%s%s", row.code, round,
                   input.empty() ? "" : ("# in D:\\qovPROJ\\" + input + ": tests/fuzz/corpus/fill/t" +
                                        std::to_string(row.code) + " without its first two bytes\n").c_str(),
                   s.queued().c_str());
    const Outcome r = s.run();
    ASSERT_EQ(r.status, 0) << r.trace;
    // A refused input leaves no result file in the fresh folder, or the
    // error page: both are checked as they stand.
    const std::string result_text = s.file(row.result), book_text = s.book(member, row.code);
    if (!result_text.empty()) ++calculated;
    // A value beyond its column stops the calculation with a message naming it.
    if (result_text.find("超出输出范围") != std::string::npos) {
      ++stopped;
      if (std::getenv("QOV_SHOW_STOPS")) std::fprintf(stderr, "STOP %d %s", row.code, result_text.c_str());
    }
    const std::vector<std::string> statuses = r.statuses();
    std::string bad = first_overflow(result_text);
    if (bad.empty()) bad = first_overflow(book_text);
    for (const std::string& status : statuses)
      if (bad.empty()) bad = first_overflow(status);
    if (bad.empty() && (check_negatives || check_the_way)) {
      const Read result_read(qov::e2e::lines_of(result_text)), book_read(qov::e2e::lines_of(book_text)),
          status_read(statuses);
      if (check_negatives) {
        if (bad.empty()) bad = first_negative(result_read);
        if (bad.empty()) bad = first_negative(book_read);
        if (bad.empty()) bad = first_negative(status_read);
      }
      if (check_negatives) {
        // A required area below nought printed as the answer, or not held at
        // its floor by the line that follows its equation.
        if (bad.empty()) bad = first_unheld_area(result_read.lines);
        if (bad.empty()) bad = first_unheld_area(book_read.lines);
        if (bad.empty()) bad = first_unheld_area(status_read.lines);
      }
      if (check_the_way) {
        if (bad.empty()) bad = first_negative_depth(status_read);
        // A depth on the way, in the result file and the book, as well: a
        // root below zero is said as the branch it leads to.
        if (bad.empty()) bad = first_negative_depth(result_read);
        if (bad.empty()) bad = first_negative_depth(book_read);
        // A lever arm below zero, and a record of a depth at or below zero
        // after a positive root of it.
        if (bad.empty()) bad = first_negative_lever(result_read);
        if (bad.empty()) bad = first_negative_lever(book_read);
        if (bad.empty()) bad = first_unprinted_root(result_read);
        if (bad.empty()) bad = first_unprinted_root(book_read);
      }
    }
    // No answer above a verdict that overturns it (verdict_order.h).
    if (bad.empty() && !statuses.empty()) bad = qov::e2e::answer_before_verdict(result_text, statuses.back());
    if (!check_negatives || !check_the_way) {  // a known type: a sign on a zero all the same
      for (const std::string& l : qov::e2e::lines_of(result_text + "\n" + book_text))
        if (bad.empty() && shows_signed_zero(l)) bad = l;
      for (const std::string& l : statuses)
        if (bad.empty() && shows_signed_zero(l)) bad = l;
    }
    // QOV_RANDOM_LINES=1 holds the printed lines to their relations as well:
    // every line that prints a formula with its numbers gives its value from
    // them, its brackets pair (printed_lines.h).
    if (bad.empty() && std::getenv("QOV_RANDOM_LINES")) {
      int checked = 0;
      std::vector<qov::e2e::LineFault> faults = qov::e2e::result_file_faults(result_text, checked);
      if (faults.empty()) faults = qov::e2e::book_faults(book_text, checked);
      if (!faults.empty()) bad = faults.front().label + ": " + faults.front().what + " | " + faults.front().line;
    }
    // QOV_RANDOM_EVERY=1 lists every case's line instead of failing on the
    // first (FLAGGED code seed case: line).
    if (std::getenv("QOV_RANDOM_EVERY")) {
      if (!bad.empty()) std::fprintf(stderr, "FLAGGED %d seed %u case %d: %s\n", row.code, draw, round, bad.c_str());
      continue;
    }
    EXPECT_EQ(bad, "") << r.trace;
    if (HasFailure()) return;  // the first case of a type says enough
  }
  RecordProperty("calculated", calculated);
  RecordProperty("stopped", stopped);
}

}  // namespace
