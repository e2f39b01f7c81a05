#include "shell/menu.h"

#include <array>
#include <vector>

#include "resources/menu30001.h"
#include "toolkit/toolkit.h"

namespace qov::shell {

namespace {

const MenuTypeEntry* find_entry(int code) {
  if (code <= 0) return nullptr;
  for (const MenuGroup& g : menu_30001_groups())
    for (const MenuTypeEntry& e : g.entries)
      if (e.code == code) return &e;
  return nullptr;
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
  for (int code = r.first; code <= r.last; ++code)
    if (const MenuTypeEntry* e = find_entry(code))
      WMenuSetState(r.part == Part::Popup ? e->id : e->input, 1, state);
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
