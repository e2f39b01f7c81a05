// The table of built-in resources. Each dialog or menu is defined in a file of
// its own as a function returning its spec; add it to the tables below.
#include "resources/resource.h"

#include "resources/builtin.h"

namespace qov {

const ControlSpec* DialogSpec::find(int control_id) const {
  for (const auto& c : controls)
    if (c.id == control_id) return &c;
  return nullptr;
}

namespace {
using DialogFn = const DialogSpec& (*)();
using MenuFn = const MenuSpec& (*)();

const DialogFn kDialogs[] = {
#define QOV_DIALOG(fn) &fn,
#include "resources/dialog_list.inc"
#undef QOV_DIALOG
    nullptr};

const MenuFn kMenus[] = {
#define QOV_MENU(fn) &fn,
#include "resources/menu_list.inc"
#undef QOV_MENU
    nullptr};
}  // namespace

const DialogSpec* find_dialog(int id) {
  for (DialogFn f : kDialogs)
    if (f && f().id == id) return &f();
  return nullptr;
}

const MenuSpec* find_menu(int id) {
  for (MenuFn f : kMenus)
    if (f && f().id == id) return &f();
  return nullptr;
}

std::vector<const DialogSpec*> all_dialogs() {
  std::vector<const DialogSpec*> r;
  for (DialogFn f : kDialogs)
    if (f) r.push_back(&f());
  return r;
}

}  // namespace qov
