// A dialog opened from the menu has the cursor in the member name: what the
// user types first is the member's name, and the inputs keep their values.
#include <QApplication>
#include <QLineEdit>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "resources/layout.h"
#include "shell/qov.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

// Types 103 to 107 share dialog 106; 1001 and 1003 open dialogs 139 and 151.
TEST_F(GuiTest, ANameTypedFirstLandsInTheMemberName) {
  struct Case {
    int code, dialog, first_input;
  };
  for (const Case& c : {Case{103, 106, 1086}, Case{107, 106, 1086}, Case{1001, 139, 1042}, Case{1003, 151, 1042}}) {
    SCOPED_TRACE(c.code);
    TempRoot root;
    tk::reset_model();
    front = std::make_unique<QtFrontEnd>();
    front->install();
    std::string name, first_input_before, first_input_after;
    auto field_text = [&](int id) {
      const tk::Dialog* d = tk::model().current();
      if (!d || !d->spec || d->spec->id != c.dialog) return std::string("<no dialog>");
      return d->fields.at(id).text;
    };
    Steps driver({
        open_type(*front, c.code),
        [&] {
          DialogWindow* d = front->dialog_window(c.dialog);
          if (!d || !d->isVisible() || !QApplication::focusWidget()) return false;
          first_input_before = field_text(c.first_input);
          // The user types without clicking anywhere first.
          QWidget* w = QApplication::focusWidget();
          press_key(w, Qt::Key_A, Qt::ControlModifier);
          type_text(w, "KL1");
          return true;
        },
        [&] {
          name = field_text(kMemberName);
          first_input_after = field_text(c.first_input);
          front->user_action(0, [](tk::Model& m) { m.user_close(); });
          return true;
        },
    });
    driver.start();
    shell::QOV();
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(name, "KL1");
    EXPECT_EQ(first_input_after, first_input_before);
  }
}

}  // namespace
