// The notices of a calculation (platform/report.h) shown through the toolkit:
// a message box (OK, exclamation icon), the editor window, WinPause and the
// main window's status bar.
#pragma once
#include "platform/report.h"

namespace qov::tk {

Notices toolkit_notices();

}  // namespace qov::tk
