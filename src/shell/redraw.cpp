#include "shell/redraw.h"

#include "shell/pool.h"
#include "shell/state.h"
#include "resources/layout.h"
#include "shell/types.h"
#include "toolkit/toolkit.h"

namespace qov::shell {

void redraw_preview() {
  ShellState& s = state();
  const TypeRow* row = find_type(s.CODE);
  IGrSelect(3, 1003);
  WDialogHide();
  WDialogShow(-1, 125, 0, 2);
  WDialogPutString(kStatusLine, "等待计算。。。");
  WDialogPutString(row ? row->result_box : 1050, " ");
  if (!row) return;
  if (row->redraw_height > 0) {
    WDialogSize(-1, row->redraw_height);
    if (row->toggle) WDialogPutString(row->toggle, "打开简报");
    s.IBRIEF = 0;
  }
  PreviewVars& v = preview_vars();
  for (const FieldRead& r : row->reads) {
    switch (r.kind) {
      case FieldRead::Integer: WDialogGetInteger(r.field, v.*r.ivar); break;
      case FieldRead::Real: WDialogPeekReal(r.field, v.*r.rvar); break;
      case FieldRead::CheckBox: WDialogGetCheckBox(r.field, v.*r.ivar); break;
      case FieldRead::Radio: WDialogGetRadioButton(r.field, v.*r.ivar); break;
    }
  }
  if (row->figure) row->figure(v, s.CODE);
}

}  // namespace qov::shell
