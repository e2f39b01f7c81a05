// The preview redraw on a change inside a field of the open dialog.
#pragma once

namespace qov::shell {

// Marks the shown result as stale ("等待计算。。。" in the status line, the
// result box emptied), returns the dialog to the small height of the current
// type where the type does so (brief toggle closed), reads the fields that the
// type's drawing needs into the preview variables and redraws the preview.
// With no type opened yet only the first part is done.
void redraw_preview();

}  // namespace qov::shell
