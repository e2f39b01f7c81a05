#include "shell/state.h"

namespace qov::shell {

ShellState& state() {
  static ShellState s;
  return s;
}

void reset_state() { state() = ShellState{}; }

}  // namespace qov::shell
