#include "shell/open.h"

#include "platform/text.h"
#include "shell/files.h"
#include "shell/menu.h"
#include "shell/pool.h"
#include "shell/state.h"
#include "shell/types.h"
#include "toolkit/toolkit.h"

namespace qov::shell {

void open_calculation(int code) {
  const TypeRow* row = find_type(code);
  if (!row || !row->wired()) return;
  ShellState& s = state();
  s.CODE = code;
  s.IBRIEF = 0;
  WDialogLoad(row->dialog);
  if (row->title) WDialogTitle(row->title);
  for (int id : row->emptied) WDialogPutString(id, "");
  for (const LabelText& t : row->texts) WDialogPutString(t.field, t.text);
  for (int id : row->hidden) WDialogFieldState(id, 3);
  WDialogSize(-1, row->small_height);
  if (row->select_picture) IGrSelect(3, 1003);
  WDialogShow(-1, 125, 0, 2);
  if (row->group) CLSEMENU(row->group);
  PreviewVars& v = preview_vars();
  int NERR = 0;
  row->dialog_routine(1, s.LPATH, s.PATH, s.CODE, s.NAME, NERR, v);
  if (row->after_fill) row->after_fill(v, s.CODE);
}

// Every type's result file can be viewed, whether or not its calculation is
// built here: the file may come from an engineer's other copy of the program.
void view_result(int code) {
  const TypeRow* row = find_type(code);
  if (!row) return;
  ShellState& s = state();
  if (KHAVETDATA(s.LPATH, s.PATH, 1, row->view) == 0) {
    const std::string colon = row->view_note == ViewNote::AsciiColon ? ":" : "：";
    const std::string blank = row->view_note == ViewNote::BlankBeforeMark ? " " : "";
    WMessageBox(0, 3, 1, "还没计算？工作路径中找不到报告" + colon + rtrim(row->view) + blank + "！",
                "请重新选择路径。");
    return;
  }
  WDialogUnload();
  PATHANDNAMEF(s.LPATH, row->view, s.PATH);
  int IVIEWWIN = 0;
  WindowOpenChild2(IVIEWWIN, 23, "查看详细结果：" + std::string(row->view));
  WEditFile(rtrim(s.PATH), 1, 0, 8965, 4);
  int EVTYPE = 0;
  tk::EventRecord EVREC;
  do {
    WinGetMessage(EVTYPE, EVREC);
  } while (!(EVTYPE == tk::kCloseRequest && EVREC.win == IVIEWWIN));
  WindowCloseChild(IVIEWWIN);
}

}  // namespace qov::shell
