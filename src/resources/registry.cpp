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
using DialogFn = const DialogSpec& (*)();
using MenuFn = const MenuSpec& (*)();

// A dialog's id and the function building it: the one wanted is built
// without building those listed before it.
struct ListedDialog {
  int id;
  DialogFn build;
};

constexpr ListedDialog kDialogs[] = {
#define QOV_DIALOG(fn, id) {id, &fn},
#include "resources/dialog_list.inc"
#undef QOV_DIALOG
};

const MenuFn kMenus[] = {
#define QOV_MENU(fn) &fn,
#include "resources/menu_list.inc"
#undef QOV_MENU
    nullptr};

const ListedDialog* listed(int id) {
  for (const ListedDialog& d : kDialogs)
    if (d.id == id) return &d;
  return nullptr;
}
}  // namespace

const DialogSpec* find_dialog(int id) {
  const ListedDialog* d = listed(id);
  return d ? &d->build() : nullptr;
}

bool has_dialog(int id) { return listed(id) != nullptr; }

const MenuSpec* find_menu(int id) {
  for (MenuFn f : kMenus)
    if (f && f().id == id) return &f();
  return nullptr;
}

std::vector<const DialogSpec*> all_dialogs() {
  std::vector<const DialogSpec*> r;
  for (const ListedDialog& d : kDialogs) r.push_back(&d.build());
  return r;
}

}  // namespace qov
