// The main program: start-up on the working folder, then the one event loop.
#pragma once

namespace qov::shell {

// Starts the toolkit, opens the main window with menu 30001, draws the title
// screen, chooses the working folder, fills the status bar, enables the menu
// and runs the event loop. Returns when the program ends (a close request or
// "退出E&xit"), after WinKitEnd.
void QOV();

// Draws the title screen on the main window.
void QOVTITLE();

// The per-type shell as the event loop reaches it: the functions of hooks.h.
// A test may put its own functions in place to watch the dispatch.
struct TypeShell {
  void (*open_type)(int);
  void (*view_type)(int);
  void (*button_pressed)(int);
  void (*field_changed)();
};
TypeShell& type_shell();

}  // namespace qov::shell
