// The per-type shell as the event loop reaches it.
#include "shell/hooks.h"

#include "shell/buttons.h"
#include "shell/open.h"
#include "shell/pool.h"
#include "shell/redraw.h"
#include "shell/state.h"
#include "shell/types.h"

namespace qov::shell {

void open_type(int code) { open_calculation(code); }

void view_type(int code) { view_result(code); }

void button_pressed(int id) {
  ShellState& s = state();
  PreviewVars& v = preview_vars();
  PROCESSBUTTON(id, s.LPATH, s.PATH, s.IBRIEF, s.CODE, v.JD, v.JZS, v.KCF);
}

void field_changed() {
  redraw_preview();
  ShellState& s = state();
  const TypeRow* row = find_type(s.CODE);
  if (row && row->after_change) row->after_change(preview_vars(), s.CODE);
}

}  // namespace qov::shell
