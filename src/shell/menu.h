// The main window's menu as the shell uses it: greying and enabling the method
// groups, and the menu table that the event loop dispatches commands through.
#pragma once

namespace qov::shell {

// Enables every method-group popup and every entry that CLSEMENU can grey.
void OPENMENU();
// Greys the twelve method-group popups, then enables group IGROUP (1 to 11)
// again with its fixed list of entries greyed; any other value (12 included)
// leaves all twelve greyed. The File popup is never touched.
void CLSEMENU(int IGROUP);

// What a menu command does.
enum class MenuAction { None, Exit, OpenMenu, Input, View };
struct MenuCommand {
  MenuAction action = MenuAction::None;
  int code = 0;  // calculation code of Input and View
};
// Entry of the menu table for a command identifier; None for the identifiers
// of 40001..40361 without an entry and for any value outside that range.
MenuCommand menu_command(int id);

// Identifier of the "输入及计算" (view false) or "查看简报" (view true)
// command of a calculation code; 0 when the code has none.
int menu_id_for(int code, bool view);

}  // namespace qov::shell
