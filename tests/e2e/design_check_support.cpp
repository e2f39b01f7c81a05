#include "e2e/design_check_support.h"

#include <cmath>
#include <cstdio>
#include <regex>

namespace qov::e2e {

const PairRow* design_check_row(const std::string& what) {
  for (const PairRow& r : design_check_rows())
    if (what == r.what) return &r;
  return nullptr;
}

double last_value(const std::string& text, const char* pattern) {
  const std::regex re(pattern);
  double v = std::nan("");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    v = std::stod((*it)[1].str());
  return v;
}

std::string replaced(std::string s, const std::string& what, const std::string& with) {
  for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p + with.size()))
    s.replace(p, what.size(), with);
  return s;
}

std::string text_of(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string t = buf;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t;
}

Built rounded_up(const PairRow& r, double q) {
  const double need = r.printed_up ? q : r.step < 0 ? q - r.unit / 2 : q + r.unit / 2;
  if (r.step > 0) {
    const double a = std::ceil(need / r.step - 1e-9) * r.step;
    return {true, a, text_of(a)};
  }
  if (r.step < 0) {
    const double a = std::floor(need / -r.step + 1e-9) * -r.step;
    return {a > 0, a, text_of(a)};
  }
  for (const Choice& c : r.choices)
    if (c.value >= need) return {true, c.value, c.script};
  return {};
}

Built rounded_down(const PairRow& r, double q) {
  const double below = r.step < 0 ? q + r.unit / 2 : q - r.unit / 2;
  if (r.step > 0) {
    const double a = std::floor(below / r.step + 1e-9) * r.step;
    return {a > 0, a, text_of(a)};
  }
  if (r.step < 0) {
    const double a = std::ceil(below / -r.step - 1e-9) * -r.step;
    return {true, a, text_of(a)};
  }
  const Choice* pick = nullptr;
  for (const Choice& c : r.choices)
    if (c.value <= below) pick = &c;
  if (!pick) return {};
  return {true, pick->value, pick->script};
}

std::string with_size(const std::string& check_script, const Built& a) {
  std::string s = replaced(check_script, "{A}", a.script);
  // "{F}" (F a field number): the value the script's own "set F v" enters,
  // for a check field that holds what the design takes from another field.
  static const std::regex tie(R"(\{(\d+)\})");
  for (std::smatch m; std::regex_search(s, m, tie);) {
    const std::regex line("(?:^|\n)set " + m[1].str() + " ([^\n]*)");
    std::smatch v;
    const std::string value = std::regex_search(s, v, line) ? v[1].str() : std::string();
    s.replace(static_cast<std::size_t>(m.position(0)), static_cast<std::size_t>(m.length(0)), value);
  }
  return s;
}

std::string script_of(int code, const std::string& lines, int button) {
  std::string s = "open " + std::to_string(code) + "\n" + lines;
  if (!s.empty() && s.back() != '\n') s += '\n';
  return s + "press " + std::to_string(button) + "\n";
}

}  // namespace qov::e2e
