#include "e2e/whole_range.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "e2e/wired_fields.h"

namespace qov::e2e {

void draw_whole_range(Session& s, const shell::TypeRow& row, const Outcome& opened,
                      const std::pair<std::string, std::string>& input, std::mt19937& rng, bool one_field,
                      const std::string& member, const std::string& base) {
  const DialogSpec& dialog = *find_dialog(row.dialog);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // The choices first (they enable and grey fields), then the fields the
  // choices leave typeable.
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
  const auto& [name, bytes] = input;
  if (!name.empty()) s.put_bytes(name, bytes);
  s.open(row.code).script(base + choices);
  Outcome chosen = s.run();
  if (chosen.status != 0) {  // a choice greyed a later control: keep the case's own
    choices.clear();
    chosen = s.open(row.code).script(base).run();
  }
  std::vector<const ControlSpec*> fields;
  for (const ControlSpec& c : dialog.controls)
    if (numeric(c.kind) && typeable(chosen.field(c.id))) fields.push_back(&c);
  s.open(row.code).set(1029, member).script(base + choices);
  const int single = fields.empty() ? -1 : pick(static_cast<int>(fields.size()));
  for (int k = 0; k < static_cast<int>(fields.size()); ++k) {
    const bool change = one_field ? k == single : pick(3) == 0;
    if (change) s.set(fields[k]->id, typed(*fields[k], whole_range_value(*fields[k], rng)));
  }
  s.press(row.calc_button);
}

}  // namespace qov::e2e
