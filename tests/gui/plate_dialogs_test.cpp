// Dialogs 141 (code 519) and 164 (code 522), prestressed fibre plates, and
// dialog 117 (code 510) and dialog 119 (codes 512, 513), sheet on the
// tension face of a column or a tie, on the
// Qt front end, each opened as the shell opens its type with no input-data
// file: shown at its small height with its defaults, the texts of labels,
// check boxes, buttons and group boxes and the longest list items fit their
// controls, saved as a screenshot.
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

TEST_F(GuiTest, PrestressedPlateDialogsAsTheirTypesOpenThem) {
  struct Case {
    int code, dialog, height;
    const char* shot;
  };
  for (const Case& c : {Case{519, 141, 145, "dialog141-519.png"}, Case{522, 164, 145, "dialog164-522.png"},
                        Case{510, 117, 145, "dialog117-510.png"}, Case{512, 119, 145, "dialog119-512.png"},
                        Case{513, 119, 145, "dialog119-513.png"}}) {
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
    for (int id : {1003, 1029, 1025, 1113, 1124, 2})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    expect_texts_fit(d);
    expect_combo_items_fit(d);
    save_screenshot(d, c.shot);
    WDialogUnload();
  }
}

}  // namespace
