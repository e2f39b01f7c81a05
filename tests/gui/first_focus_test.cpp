// A dialog opened from the menu has the cursor in the member name: what the
// user types first is the member's name, and the inputs keep their values.
// The field the dialog gives the focus (on opening, by Tab) shows its whole
// text selected: the first key replaces the hint "长≤12英文字符".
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

// Keys typed into a freshly opened dialog, with no click and no Ctrl+A
// first: they replace the member name's hint (the book of 1004 was named
// "KLX长≤12英文字符sa04.tex"); Tab then gives the next edit field the focus
// with its text selected, and the digits typed replace its value.
TEST_F(GuiTest, TheFirstKeysReplaceTheSelectedText) {
  for (int code : {103, 105, 107, 1001, 1002, 1003, 1004}) {
    SCOPED_TRACE(code);
    TempRoot root;
    tk::reset_model();
    front = std::make_unique<QtFrontEnd>();
    front->install();
    std::string hint, name, tabbed_text;
    int tabbed = 0;
    auto field_text = [&](int id) {
      const tk::Dialog* d = tk::model().current();
      if (!d || !d->fields.count(id)) return std::string("<no field>");
      return d->fields.at(id).text;
    };
    Steps driver({
        open_type(*front, code),
        [&] {
          QWidget* w = QApplication::focusWidget();
          if (!w || !w->window()->isVisible() || !tk::model().current()) return false;
          hint = field_text(kMemberName);
          type_text(w, "KLX");
          return true;
        },
        [&] {
          name = field_text(kMemberName);
          press_key(QApplication::focusWidget(), Qt::Key_Tab);
          return true;
        },
        [&] {
          // On by Tab past the lists and boxes to the next edit field.
          for (int i = 0; i < 40 && !qobject_cast<QLineEdit*>(QApplication::focusWidget()); ++i)
            press_key(QApplication::focusWidget(), Qt::Key_Tab);
          return true;
        },
        [&] {
          QWidget* w = QApplication::focusWidget();
          while (w && !w->property("qovField").isValid()) w = w->parentWidget();
          if (!w) return false;
          tabbed = w->property("qovField").toInt();
          if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            if (e->text().isEmpty() || e->selectedText() != e->text()) return true;  // fails below
          type_text(QApplication::focusWidget(), "250");
          return true;
        },
        [&] {
          tabbed_text = field_text(tabbed);
          front->user_action(0, [](tk::Model& m) { m.user_close(); });
          return true;
        },
    });
    driver.start();
    shell::QOV();
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(hint, "长≤12英文字符");
    EXPECT_EQ(name, "KLX");
    EXPECT_NE(tabbed, kMemberName);
    EXPECT_EQ(tabbed_text, "250") << tabbed;
  }
}

}  // namespace
