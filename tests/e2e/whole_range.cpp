#include "e2e/whole_range.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "e2e/wired_fields.h"

namespace qov::e2e {

std::string random_choices(const DialogSpec& dialog, const Outcome& opened, std::mt19937& rng) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::string choices;
  for (const ControlSpec& c : dialog.controls) {
    const tk::Field* f = opened.field(c.id);
    if (!typeable(f) || pick(3) != 0) continue;
    const std::string id = std::to_string(c.id);
    if (c.kind == ControlKind::ComboBox && !f->items.empty())
      choices += "choose " + id + " " + std::to_string(1 + pick(static_cast<int>(f->items.size()))) + "\n";
    else if (c.kind == ControlKind::CheckBox)
      choices += "check " + id + " " + std::to_string(pick(2)) + "\n";
    else if (c.kind == ControlKind::RadioButton)
      choices += "radio " + id + "\n";
  }
  return choices;
}

std::vector<std::pair<int, std::string>> whole_range_settings(const DialogSpec& dialog, const Outcome& chosen,
                                                              std::mt19937& rng, bool one_field) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<const ControlSpec*> fields;
  for (const ControlSpec& c : dialog.controls)
    if (numeric(c.kind) && typeable(chosen.field(c.id))) fields.push_back(&c);
  std::vector<std::pair<int, std::string>> out;
  const int single = fields.empty() ? -1 : pick(static_cast<int>(fields.size()));
  for (int k = 0; k < static_cast<int>(fields.size()); ++k)
    if (one_field ? k == single : pick(3) == 0)
      out.emplace_back(fields[k]->id, typed(*fields[k], whole_range_value(*fields[k], rng)));
  return out;
}

void draw_whole_range(Session& s, const shell::TypeRow& row, const Outcome& opened,
                      const std::pair<std::string, std::string>& input, std::mt19937& rng, bool one_field,
                      const std::string& member, const std::string& base) {
  const DialogSpec& dialog = *find_dialog(row.dialog);
  // The choices first (they enable and grey fields), then the fields the
  // choices leave typeable.
  std::string choices = random_choices(dialog, opened, rng);
  const auto& [name, bytes] = input;
  if (!name.empty()) s.put_bytes(name, bytes);
  s.open(row.code).script(base + choices);
  Outcome chosen = s.run();
  if (chosen.status != 0) {  // a choice greyed a later control: keep the case's own
    choices.clear();
    chosen = s.open(row.code).script(base).run();
  }
  s.open(row.code).set(1029, member).script(base + choices);
  for (const auto& [id, text] : whole_range_settings(dialog, chosen, rng, one_field)) s.set(id, text);
  s.press(row.calc_button);
}

}  // namespace qov::e2e
