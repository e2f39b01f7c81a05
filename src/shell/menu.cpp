#include "shell/menu.h"

#include <array>

#include "resources/menu30001.h"
#include "toolkit/toolkit.h"

namespace qov::shell {

namespace {

const MenuTypeEntry* find_type(int code) {
  if (code <= 0) return nullptr;
  for (const MenuGroup& g : menu_30001_groups())
    for (const MenuTypeEntry& e : g.entries)
      if (e.code == code) return &e;
  return nullptr;
}

// A run of calculation codes whose type popups, or whose "输入及计算"
// commands, are switched together.
enum class Part { Popup, Input };
struct Run {
  int first, last;
  Part part;
};

void set_runs(std::initializer_list<Run> runs, int state) {
  for (const Run& r : runs)
    for (int code = r.first; code <= r.last; ++code)
      if (const MenuTypeEntry* e = find_type(code))
        WMenuSetState(r.part == Part::Popup ? e->id : e->input, 1, state);
}

void set_group(int group, int state) {
  WMenuSetState(menu_30001_groups()[group - 1].popup, 1, state);
}

// Entries of each group that CLSEMENU greys once the group's popup is enabled
// again. Group 7 has none; groups 10 and 11 keep their popups and "查看简报"
// commands usable.
void grey_inside(int group) {
  constexpr int G = 0;
  switch (group) {
    case 1: set_runs({{101, 115, Part::Popup}}, G); break;
    case 2: set_runs({{201, 207, Part::Popup}}, G); break;
    case 3: set_runs({{301, 307, Part::Popup}}, G); break;
    case 4: set_runs({{401, 415, Part::Popup}}, G); break;
    case 5: set_runs({{501, 513, Part::Popup}, {516, 521, Part::Popup}}, G); break;
    case 6: set_runs({{601, 605, Part::Popup}}, G); break;
    case 7: break;
    case 8: set_runs({{801, 809, Part::Popup}}, G); break;
    case 9: set_runs({{901, 905, Part::Popup}}, G); break;
    case 10: set_runs({{1001, 1003, Part::Input}}, G); break;
    case 11: set_runs({{1101, 1105, Part::Input}}, G); break;
    default: break;
  }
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
  constexpr int E = 1;
  set_group(1, E);
  set_runs({{101, 115, Part::Popup}}, E);
  set_group(2, E);
  set_runs({{201, 207, Part::Popup}}, E);
  set_group(3, E);
  set_runs({{301, 307, Part::Popup}}, E);
  set_group(4, E);
  set_runs({{401, 415, Part::Popup}}, E);
  set_group(5, E);
  set_runs({{501, 514, Part::Popup}, {516, 521, Part::Popup}}, E);
  set_group(6, E);
  set_runs({{601, 605, Part::Popup}}, E);
  set_group(7, E);
  set_runs({{701, 701, Part::Popup}}, E);
  set_group(8, E);
  set_runs({{801, 809, Part::Popup}}, E);
  set_group(9, E);
  set_runs({{901, 905, Part::Popup}}, E);
  set_group(10, E);
  set_runs({{1001, 1003, Part::Input}}, E);
  set_group(11, E);
  set_runs({{1101, 1105, Part::Input}}, E);
  set_group(12, E);
  set_runs({{1201, 1206, Part::Input}}, E);
}

void CLSEMENU(int IGROUP) {
  for (int g = 1; g <= 12; ++g) set_group(g, 0);
  if (IGROUP < 1 || IGROUP > 11) return;
  set_group(IGROUP, 1);
  grey_inside(IGROUP);
}

MenuCommand menu_command(int id) {
  if (id < kMenuFirstId || id > kMenuLastId) return {};
  return menu_table()[id - kMenuFirstId];
}

int menu_id_for(int code, bool view) {
  const MenuTypeEntry* e = find_type(code);
  return e ? (view ? e->view : e->input) : 0;
}

}  // namespace qov::shell
