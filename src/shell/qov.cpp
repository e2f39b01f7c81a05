#include "shell/qov.h"

#include <string>

#include "platform/streams.h"
#include "platform/text.h"
#include "resources/menu30001.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/setspath.h"
#include "shell/state.h"
#include "toolkit/toolkit.h"

namespace qov::shell {

TypeShell& type_shell() {
  static TypeShell t{&open_type, &view_type, &button_pressed, &field_changed};
  return t;
}

// The drawing state belongs to the toolkit, not to the main window: a
// dialog's preview leaves its own font, drawing area and text orientation in
// force. The title puts back the ones the toolkit starts with, so that it
// looks the same whatever was drawn before it.
void QOVTITLE() {
  IGrSelect(1);
  WinGrAreaFrac(0.0f, 0.0f, 1.0f, 1.0f);
  WGrTextFont(102, 1, 0.01333f, 0.036f);
  WinGrTextOrient(0, 0.0f, 0, 0);
  IGrUnits(-10, -10, 90, 54);
  WinGrFlush();
  IGrColourN(20);
  WinGrTextSize(1.5f, 1.5f);
  WinGrTextAt(40, 40, "混凝土结构加固计算软件");
  IGrColourN(160);
  WinGrTextSize(1.0f, 1.0f);
  WinGrTextAt(40, 1, "2025年1月19日");
}

namespace {

// Every later file of the run is made in the working folder; when it cannot
// be, the user learns it now rather than at the first calculation.
void report_unusable_folder(const std::string& folder) {
  WinStatusBarText("工作路径不能使用！", 3);
  WMessageBox(0, 3, 1, "工作路径不存在或不能写入：" + folder, "请重新选择路径。");
}

void event_loop() {
  int EVTYPE = 0;
  tk::EventRecord EVREC;
  const TypeShell& shell = type_shell();
  for (;;) {
    WinGetMessage(EVTYPE, EVREC);
    switch (EVTYPE) {
      case tk::kMenuSelect: {
        const MenuCommand c = menu_command(EVREC.value1);
        switch (c.action) {
          case MenuAction::Exit: WinKitEnd(); return;
          case MenuAction::OpenMenu: OPENMENU(); break;
          case MenuAction::Input: shell.open_type(c.code); break;
          case MenuAction::View: shell.view_type(c.code); break;
          case MenuAction::None: break;
        }
        break;
      }
      case tk::kPushButton:
        shell.button_pressed(EVREC.value1);
        break;
      case tk::kCloseRequest:
        WinKitEnd();
        return;
      case tk::kFieldChanged:
        // Unequal values only report the focus moving between fields.
        if (EVREC.value1 == EVREC.value2) shell.field_changed();
        break;
      default:
        break;
    }
  }
}

}  // namespace

void QOV() {
  take_file_size_limit_as_write_failure();
  reset_state();
  ShellState& s = state();

  WinKitStart();
  WindowOpen2(39, -1, -1, 1180, -1, kMenuMain, "混凝土结构加固计算软件20250119");
  WinSetOption(10, 1);
  QOVTITLE();

  char DRIVE = ' ';
  SETSPATH(DRIVE);
  const std::string folder = choose_folder(DRIVE);
  s.PATH = gb_pad(folder, 100);
  s.LPATH = static_cast<int>(folder.size());

  WinBeepSwitch("on");
  WinStatusBarParts({600, 5000, -1});
  WinStatusBarText("工程路径", 1);
  WinStatusBarText(s.PATH, 2);
  if (!folder_writable(folder)) report_unusable_folder(folder);
  OPENMENU();

  s.running = true;
  event_loop();
  s.running = false;
}

}  // namespace qov::shell
