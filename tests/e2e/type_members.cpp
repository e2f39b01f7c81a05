#include "e2e/type_members.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>
#include <sstream>

#include "e2e/e2e_support.h"
#include "e2e/wired_fields.h"
#include "resources/resource.h"
#include "shell/types.h"

namespace qov::e2e {

std::vector<SetLine> numeric_sets(const std::string& script) {
  static const std::regex re(R"(^set (\d+) (-?[0-9]+(?:\.[0-9]*)?)$)");
  std::vector<SetLine> out;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, re)) out.push_back({std::stoi(m[1]), m[2]});
  }
  return out;
}

int decimals_of(double step) { return std::max(0, static_cast<int>(std::lround(-std::log10(step)))); }

std::string written_like(double v, const std::string& like, double step) {
  const std::size_t dot = like.find('.');
  const int decimals = std::min(dot == std::string::npos ? 0 : static_cast<int>(like.size() - dot - 1), decimals_of(step));
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", std::max(decimals, dot == std::string::npos || decimals_of(step) == 0 ? 0 : 1), v);
  return buf;
}

std::string reset(const std::string& script, int field, const std::string& old, const std::string& now) {
  const std::string from = "set " + std::to_string(field) + " " + old;
  std::string out;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);)
    out += (line == from ? "set " + std::to_string(field) + " " + now : line) + "\n";
  return out;
}

std::vector<Tie> ties_of(int code) {
  if (code == 116 || code == 117) return {{1057, 1119}};
  if (code == 414) return {{1059, 1094, {1089, 1119}}};
  return {};
}

std::vector<std::string> type_members(int code, const std::string& given, int count, unsigned seed,
                                      const std::vector<Tie>& ties) {
  std::vector<std::string> out;
  const auto [file, input] = calculated_case(code);
  Session look;
  if (!file.empty()) look.put_bytes(file, input);
  const Outcome opened = look.open(code).script(given).run();
  const shell::TypeRow* row = shell::find_type(code);
  if (!row || opened.status != 0) return out;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::string choices;
  for (const ControlSpec& c : find_dialog(row->dialog)->controls) {
    const tk::Field* f = opened.field(c.id);
    if (!typeable(f)) continue;
    const std::string id = std::to_string(c.id);
    if (c.kind == ControlKind::ComboBox && f->selected > 0)
      choices += "choose " + id + " " + std::to_string(f->selected) + "\n";
    else if (c.kind == ControlKind::CheckBox)
      choices += "check " + id + " " + std::to_string(f->checked ? 1 : 0) + "\n";
    else if (c.kind == ControlKind::RadioButton && f->checked)
      choices += "radio " + id + "\n";
  }
  for (int n = 0; n < count; ++n) {
    const double spread = n == 0 ? 0 : n % 4 == 3 ? 0.025 : 0.1;
    std::string lines = choices;
    for (const ControlSpec& c : find_dialog(row->dialog)->controls) {
      const tk::Field* f = opened.field(c.id);
      if (!numeric(c.kind) || !typeable(f)) continue;
      const std::string text = opened.text(c.id);
      char* end = nullptr;
      const double v = std::strtod(text.c_str(), &end);
      if (end == text.c_str()) continue;
      if (v == 0) {  // (none of it: kept so)
        lines += "set " + std::to_string(c.id) + " " + text + "\n";
        continue;
      }
      std::string now = c.kind == ControlKind::RealEdit
                            ? written_like(v * (1 + spread * unit(rng)), text.find('.') == std::string::npos ? text + ".0" : text)
                            : std::to_string(std::max(1L, std::lround(v * (1 + spread * unit(rng)))));
      if (c.kind != ControlKind::RealEdit && v < 10) now = text;  // a count or an index
      lines += "set " + std::to_string(c.id) + " " + now + "\n";
    }
    // (a tied field typed from the others as drawn, the case's own excess
    // kept)
    for (const Tie& t : ties) {
      auto value_in = [](const std::string& script, int field) {
        for (const SetLine& l : numeric_sets(script))
          if (l.field == field) return l.value;
        return std::string();
      };
      const std::string drawn = value_in(lines, t.field), base = value_in(lines, t.base),
                        was = opened.text(t.field), base_was = opened.text(t.base);
      if (drawn.empty() || base.empty()) continue;
      double now = std::stod(base), excess = std::stod(was) - std::stod(base_was);
      for (int f : t.minus) {
        const std::string v = value_in(lines, f);
        if (v.empty()) continue;
        now -= std::stod(v);
        excess += std::stod(opened.text(f));
      }
      lines = reset(lines, t.field, drawn, written_like(now + excess, drawn));
    }
    out.push_back(lines);
  }
  return out;
}

}  // namespace qov::e2e
