// The table of built-in resources. Each dialog or menu is defined in a file of
// its own as a function returning its spec, listed in dialog_list.inc (with
// the dialog's id) or menu_list.inc.
#include "resources/resource.h"

#include "resources/builtin.h"

namespace qov {

const ControlSpec* DialogSpec::find(int control_id) const {
  for (const auto& c : controls)
    if (c.id == control_id) return &c;
  return nullptr;
}

namespace {
using MenuFn = const MenuSpec& (*)();

const MenuFn kMenus[] = {
#define QOV_MENU(fn) &fn,
#include "resources/menu_list.inc"
#undef QOV_MENU
    nullptr};

}  // namespace

// The dialog wanted is built without building those listed before it, and by
// a direct call: a table of the builders' addresses would be relocated at
// every start of the program.
const DialogSpec* find_dialog(int id) {
  switch (id) {
#define QOV_DIALOG(fn, id) \
  case id: return &fn();
#include "resources/dialog_list.inc"
#undef QOV_DIALOG
  }
  return nullptr;
}

bool has_dialog(int id) {
  switch (id) {
#define QOV_DIALOG(fn, id) case id:
#include "resources/dialog_list.inc"
#undef QOV_DIALOG
    return true;
  }
  return false;
}

const MenuSpec* find_menu(int id) {
  for (MenuFn f : kMenus)
    if (f && f().id == id) return &f();
  return nullptr;
}

std::vector<const DialogSpec*> all_dialogs() {
  std::vector<const DialogSpec*> r;
#define QOV_DIALOG(fn, id) r.push_back(&fn());
#include "resources/dialog_list.inc"
#undef QOV_DIALOG
  return r;
}

}  // namespace qov
