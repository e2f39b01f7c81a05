// The main program's own state, kept for the whole run.
#pragma once
#include <string>

namespace qov::shell {

struct ShellState {
  int CODE = 0;       // current calculation code; 0 until a type is opened
  int IBRIEF = 0;     // brief toggle of the open dialog: 0 small, 1 full height
  std::string PATH = std::string(100, ' ');  // working folder, then the last file named
  int LPATH = 0;      // used length of the working-folder text (11)
  std::string NAME = std::string(20, ' ');   // member name passed to dialog routines
  bool running = false;  // between start-up and the end of the program
};

ShellState& state();
// Back to the state before start-up (tests).
void reset_state();

}  // namespace qov::shell
