#include "e2e/type_members.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>
#include <sstream>

#include "e2e/e2e_support.h"
#include "e2e/whole_range.h"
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

std::vector<std::string> whole_range_members(int code, const std::string& given, int count, unsigned seed) {
  std::vector<std::string> out;
  if (count <= 0) return out;
  const std::vector<std::string> own = type_members(code, given, 1, seed);
  const shell::TypeRow* row = shell::find_type(code);
  if (own.empty() || !row) return out;
  const DialogSpec& dialog = *find_dialog(row->dialog);
  const std::string open = "open " + std::to_string(code) + "\n";
  Session look;
  const Outcome opened = look.run_script(open + own.front());
  if (opened.status != 0) return out;
  std::mt19937 rng(seed);
  for (int n = 0; n < count; ++n) {
    std::string choices = random_choices(dialog, opened, rng);
    Session s;
    Outcome chosen = s.run_script(open + own.front() + choices);
    if (chosen.status != 0) {  // a choice greyed a later control: the case's own
      choices.clear();
      chosen = opened;
    }
    std::string lines = own.front() + choices;
    for (const auto& [id, text] : whole_range_settings(dialog, chosen, rng, n % 2 == 0))
      lines += "set " + std::to_string(id) + " " + text + "\n";
    out.push_back(lines);
  }
  return out;
}

// Lines typed over the case of a type that is in no design/check pair row
// and whose case does not calculate (no load, no bars): the members of the
// type's own tests (typeNNN_test.cpp) that carry the loads.
namespace {

struct Given {
  int code;
  const char* lines;
};
const Given kGiven[] = {
    // Beams: the loads, the existing bars (and a', none), C30 with HRB400
    // where the case's grades do not go together.
    {119, "set 1007 1256.0\n"},
    {302, "choose 1035 14\nchoose 1036 4\nset 1057 0\nset 1007 1256.0\nset 1019 350.00\n"},
    {304, "choose 1035 14\nchoose 1036 2\nchoose 1039 3\nchoose 1052 12\nchoose 1037 8\nset 1122 0\n"
          "set 1023 280.0\n"},
    {501, "set 1059 0\nset 1007 1256.0\nset 1019 280.00\n"},
    {502, kCase502},
    {504, "set 1015 942\nset 1017 0\nchoose 1035 2\nchoose 1036 2\nset 1007 50\nset 1043 90\nchoose 1037 1\n"
          "set 1021 0.167\nset 1119 200\n"},
    {505, "set 1007 350.000\n"},
    {506, "set 1007 350.000\nset 1015 120.50\n"},
    {518, "set 1059 0\nset 1007 1256.0\nset 1019 280.00\n"},
    {601, "set 1007 1256.0\nset 1019 300.00\n"},
    {602, "set 1059 0\nset 1007 603.0\n"},
    {801, kCase801},
    // Columns: the wrapped column's sheets, 0.167 thick (its defaults have
    // none, which adds nothing).
    {507, "set 1015 0.167\n"},
    // Post-installed anchors: the anchors' places, sizes and grades.
    {1001, "set 1122 250\nset 1123 450\nset 1089 200\nset 1042 300\nset 1057 0\nset 1059 0\nset 1086 0\n"
           "set 1007 84.3\nchoose 1035 3\nchoose 1036 4\nchoose 1037 2\nchoose 1051 1\nchoose 1052 1\n"
           "choose 1053 1\n"},
    {1002, "set 1122 350\nset 1121 400\nset 1123 200\nset 1089 200\nset 1042 400\nset 1057 0\nset 1119 100\n"
           "set 1086 400\nset 1007 201\nchoose 1035 2\nchoose 1036 6\nchoose 1037 4\nchoose 1051 4\n"
           "choose 1052 1\nchoose 1053 2\nchoose 1054 3\n"},
    {1003, "set 1122 300\nset 1121 300\nset 1123 200\nset 1089 125\nset 1042 300\nset 1057 50\nset 1119 0\n"
           "set 1086 150\nset 1007 157\nchoose 1035 3\nchoose 1036 6\nchoose 1037 2\nchoose 1051 1\n"
           "choose 1052 2\nchoose 1053 1\nchoose 1054 1\n"},
    // Seismic columns and beams: the loads (and the stirrups' legs, the
    // clear height).
    {1201, "set 1057 4\nset 1007 500.00\nset 1015 1000.0\nset 1059 3000\n"},
    {1202, "set 1059 0\nset 1086 2\nset 1007 2000.0\nset 1015 600.0\nset 1017 1500.0\n"},
    {1203, "set 1017 1000.0\nset 1019 1000.0\nset 1015 500.00\n"},
    {1204, "set 1017 1000.0\nset 1019 600.0\nset 1015 300.00\nset 1021 30.00\n"},
    {1205, "choose 1039 3\nset 1057 4\nset 1086 100\nset 1059 2400\nset 1015 800.00\n"},
};

}  // namespace

const char* given_member(int code) {
  for (const Given& g : kGiven)
    if (g.code == code) return g.lines;
  return nullptr;
}

}  // namespace qov::e2e
