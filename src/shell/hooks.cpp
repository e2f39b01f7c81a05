// No calculation type is wired yet: its menu commands, buttons and field
// changes have no effect until its table row and routines exist.
#include "shell/hooks.h"

namespace qov::shell {

void open_type(int) {}
void view_type(int) {}
void button_pressed(int) {}
void field_changed() {}

}  // namespace qov::shell
