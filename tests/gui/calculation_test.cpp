// The whole road of one calculation in the real window: the program runs its
// event loop on the Qt front end, the user opens type 103 from the menu,
// types the design shear force, presses "计算" and opens the brief.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <vector>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "shell/menu.h"
#include "shell/qov.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

TEST_F(GuiTest, Type103FromTheMenuToTheBriefInTheRealWindow) {
  TempRoot root;
  tk::model().fixed_date = std::array<int, 3>{2025, 1, 19};
  std::string summary, brief;
  auto dialog = [&]() { return front->dialog_window(106); };
  auto status = [&]() {
    const tk::Dialog* d = tk::model().current();
    if (!d || !d->spec || d->spec->id != 106) return std::string();
    return d->fields.at(1025).text;
  };
  Steps driver({
      open_type(*front, 103),
      [&] {
        DialogWindow* d = dialog();
        if (!d || !d->isVisible()) return false;
        auto* v = static_cast<QLineEdit*>(d->control(1015));
        v->setFocus();
        press_key(v, Qt::Key_A, Qt::ControlModifier);
        type_text(v, "150");
        auto* name = static_cast<QLineEdit*>(d->control(1029));
        name->setFocus();
        press_key(name, Qt::Key_A, Qt::ControlModifier);
        type_text(name, "KL1");
        save_screenshot(d, "type103-filled.png");
        click(d->control(1113));
        return true;
      },
      [&] {
        const std::string s = status();
        if (s.empty() || s.find("计算") == 0 || s.find("等待") == 0) return false;
        summary = s;
        click(dialog()->control(1124));
        return true;
      },
      [&] {
        DialogWindow* d = dialog();
        if (!d->control(1050)->isVisible()) return false;
        brief = static_cast<QPlainTextEdit*>(d->control(1050))->toPlainText().toStdString();
        save_screenshot(d, "type103-brief.png");
        front->user_action(0, [](tk::Model& m) { m.user_close(); });
        return true;
      },
  }, 500);
  driver.start();
  shell::QOV();
  EXPECT_TRUE(driver.finished());
  // The calculation ran: its summary in the status line, the result file read
  // back into the result box that the brief toggle showed.
  EXPECT_NE(summary.find("h0需增加到"), std::string::npos) << summary;
  EXPECT_NE(brief.find("箍筋直径= 6mm"), std::string::npos) << brief;
}

}  // namespace
