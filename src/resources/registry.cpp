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

// The functions' names, in the same order: a dialog's function is named for
// its id ("dialog_103"), so the one wanted is built without building those
// listed before it.
const char* const kDialogNames[] = {
#define QOV_DIALOG(fn) #fn,
#include "resources/dialog_list.inc"
#undef QOV_DIALOG
    nullptr};

// The id a function's name gives ("dialog_103": 103), or -1.
int id_in_name(const char* name) {
  const char* p = name;
  while (*p && (*p < '0' || *p > '9')) ++p;
  if (!*p) return -1;
  int id = 0;
  for (; *p >= '0' && *p <= '9' && id < 100000000; ++p) id = id * 10 + (*p - '0');
  return *p ? -1 : id;
}

const MenuFn kMenus[] = {
#define QOV_MENU(fn) &fn,
#include "resources/menu_list.inc"
#undef QOV_MENU
    nullptr};
}  // namespace

const DialogSpec* find_dialog(int id) {
  for (std::size_t i = 0; kDialogs[i]; ++i)
    if (id_in_name(kDialogNames[i]) == id && kDialogs[i]().id == id) return &kDialogs[i]();
  // A function not named for its id: every dialog in turn.
  for (DialogFn f : kDialogs)
    if (f && f().id == id) return &f();
  return nullptr;
}

bool has_dialog(int id) {
  for (std::size_t i = 0; kDialogs[i]; ++i)
    if (id_in_name(kDialogNames[i]) == id) return true;  // the tests hold every name to its id
  return find_dialog(id) != nullptr;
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
