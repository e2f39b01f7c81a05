// Dialogs 122 (code 507), 112 (516, 517), 157 (521), 158 (514) and 160 (515) of the wrapped
// columns on the Qt front end, each opened as the shell opens its type with
// no input-data file: shown at its small height with its defaults, the texts
// of labels, check boxes, buttons and group boxes and the longest list items
// fit their controls, saved as a screenshot.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "texts_fit.h"
#include "platform/drives.h"
#include "platform/text.h"
#include "shell/open.h"
#include "shell/pool.h"
#include "shell/state.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

TEST_F(GuiTest, FrpColumnDialogsAsTheirTypesOpenThem) {
  struct Case {
    int code, dialog, height;
    const char* shot;
  };
  for (const Case& c : {Case{507, 122, 145, "dialog122-507.png"}, Case{516, 112, 180, "dialog112-516.png"},
                        Case{517, 112, 180, "dialog112-517.png"}, Case{521, 157, 175, "dialog157-521.png"},
                        Case{514, 158, 175, "dialog158-514.png"}, Case{515, 160, 177, "dialog160-515.png"}}) {
    SCOPED_TRACE(c.code);
    TempRoot root;
    tk::reset_model();
    front = std::make_unique<QtFrontEnd>();
    front->install();
    ASSERT_TRUE(make_folder("D:\\qovPROJ\\"));
    open_calculation_in(*front, c.code);
    DialogWindow* d = front->dialog_window(c.dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->height(), px_y(c.height));
    EXPECT_FALSE(d->control(1050)->isVisible());
    for (int id : {1003, 1029, 1025, 1113, 1124, c.dialog == 112 ? 1105 : 2})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    expect_texts_fit(d);
    expect_combo_items_fit(d);
    save_screenshot(d, c.shot);
    WDialogUnload();
  }
}

}  // namespace
