#include "shell/menu.h"

#include <algorithm>
#include <array>
#include <vector>

#include "resources/menu30001.h"
#include "toolkit/toolkit.h"

namespace qov::shell {

namespace {

// The menu's type entries in the order of their codes, for looking a code up
// and for walking a run of codes.
const std::vector<const MenuTypeEntry*>& entries_by_code() {
  static const std::vector<const MenuTypeEntry*> sorted = [] {
    std::vector<const MenuTypeEntry*> v;
    for (const MenuGroup& g : menu_30001_groups())
      for (const MenuTypeEntry& e : g.entries)
        if (e.code > 0) v.push_back(&e);
    std::stable_sort(v.begin(), v.end(),
                     [](const MenuTypeEntry* a, const MenuTypeEntry* b) { return a->code < b->code; });
    return v;
  }();
  return sorted;
}

// The first entry whose code is `code` or above.
std::vector<const MenuTypeEntry*>::const_iterator first_at(int code) {
  const auto& v = entries_by_code();
  return std::lower_bound(v.begin(), v.end(), code,
                          [](const MenuTypeEntry* e, int c) { return e->code < c; });
}

const MenuTypeEntry* find_entry(int code) {
  if (code <= 0) return nullptr;
  const auto it = first_at(code);
  return it != entries_by_code().end() && (*it)->code == code ? *it : nullptr;
}

// A run of calculation codes whose type popups, or whose "输入及计算"
// commands, are switched together. OPENMENU enables every run; CLSEMENU greys
// the runs of the group it leaves usable, except those marked kept.
enum class Part { Popup, Input };
struct Run {
  int first, last;
  Part part;
  bool kept = false;
};

// The runs of each method group, group 1 first. CLSEMENU never greys the
// popups of 514 and 701, nor the popups and "查看简报" commands of groups 10
// and 11, and never leaves group 12 usable.
const std::array<std::vector<Run>, 12>& group_runs() {
  static const std::array<std::vector<Run>, 12> runs = {{
      {{101, 115, Part::Popup}},
      {{201, 207, Part::Popup}},
      {{301, 307, Part::Popup}},
      {{401, 415, Part::Popup}},
      {{501, 513, Part::Popup}, {514, 514, Part::Popup, true}, {516, 521, Part::Popup}},
      {{601, 605, Part::Popup}},
      {{701, 701, Part::Popup, true}},
      {{801, 809, Part::Popup}},
      {{901, 905, Part::Popup}},
      {{1001, 1003, Part::Input}},
      {{1101, 1105, Part::Input}},
      {{1201, 1206, Part::Input}},
  }};
  return runs;
}

void set_run(const Run& r, int state) {
  for (auto it = first_at(r.first); it != entries_by_code().end() && (*it)->code <= r.last; ++it)
    WMenuSetState(r.part == Part::Popup ? (*it)->id : (*it)->input, 1, state);
}

void set_group(int group, int state) {
  WMenuSetState(menu_30001_groups()[group - 1].popup, 1, state);
}

// The menu table: one entry per identifier of 40001..40361.
using MenuTable = std::array<MenuCommand, kMenuLastId - kMenuFirstId + 1>;

const MenuTable& menu_table() {
  static const MenuTable table = [] {
    MenuTable t{};
    t[kMenuExit - kMenuFirstId] = {MenuAction::Exit, 0};
    t[kMenuActivate - kMenuFirstId] = {MenuAction::OpenMenu, 0};
    for (const MenuGroup& g : menu_30001_groups())
      for (const MenuTypeEntry& e : g.entries) {
        if (e.code == 0) continue;
        t[e.input - kMenuFirstId] = {MenuAction::Input, e.code};
        t[e.view - kMenuFirstId] = {MenuAction::View, e.code};
      }
    return t;
  }();
  return table;
}

}  // namespace

void OPENMENU() {
  for (int g = 1; g <= 12; ++g) {
    set_group(g, 1);
    for (const Run& r : group_runs()[g - 1]) set_run(r, 1);
  }
}

void CLSEMENU(int IGROUP) {
  for (int g = 1; g <= 12; ++g) set_group(g, 0);
  if (IGROUP < 1 || IGROUP > 11) return;
  set_group(IGROUP, 1);
  for (const Run& r : group_runs()[IGROUP - 1])
    if (!r.kept) set_run(r, 0);
}

MenuCommand menu_command(int id) {
  if (id < kMenuFirstId || id > kMenuLastId) return {};
  return menu_table()[id - kMenuFirstId];
}

int menu_id_for(int code, bool view) {
  const MenuTypeEntry* e = find_entry(code);
  return e ? (view ? e->view : e->input) : 0;
}

}  // namespace qov::shell
