#include "toolkit/notices.h"

#include "toolkit/toolkit.h"

namespace qov::tk {

Notices toolkit_notices() {
  return Notices{
      .message_box = [](const std::string& message,
                        const std::string& title) { WMessageBox(0, 3, 1, message, title); },
      .editor = [](const std::string& text) { WEditPutTextPart(text); },
      .pause = [](int centiseconds) { WinPause(centiseconds); },
      .status_bar = [](const std::string& text, int part) { WinStatusBarText(text, part); },
  };
}

}  // namespace qov::tk
