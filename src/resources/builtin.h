// Declarations of the built-in resources (one function per resource).
#pragma once
#include "resources/resource.h"

namespace qov {
#define QOV_DIALOG(fn, id) const DialogSpec& fn();
#include "resources/dialog_list.inc"
#undef QOV_DIALOG
#define QOV_MENU(fn) const MenuSpec& fn();
#include "resources/menu_list.inc"
#undef QOV_MENU
}  // namespace qov
