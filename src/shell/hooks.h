// What the event loop hands to the per-type part of the shell. The loop owns
// the wait and the dispatch of the menu; these act on the current calculation
// type with the shell's state.
#pragma once

namespace qov::shell {

// "输入及计算" of a calculation type: make it current and open its dialog.
void open_type(int code);
// "查看简报" of a calculation type: show its result file.
void view_type(int code);
// A push button of the open dialog (the calculate sequence among them).
void button_pressed(int id);
// A change inside a field of the open dialog (equal field values).
void field_changed();

}  // namespace qov::shell
