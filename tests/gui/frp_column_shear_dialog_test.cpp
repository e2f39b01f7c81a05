// Dialog 131 (codes 508 and 509, column shear with fibre hoops) on the Qt
// front end, opened as the shell opens each type with no input-data file:
// shown at its small height with its defaults and the type's texts, the texts
// of labels, check boxes, buttons and group boxes and the longest list items
// fit their controls, saved as a screenshot.
#include <QGroupBox>
#include <QLabel>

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

TEST_F(GuiTest, FrpColumnShearDialogAsItsTypesOpenIt) {
  struct Case {
    int code;
    const char* title;
    const char* shot;
  };
  for (const Case& c : {Case{508, "QOV-508粘贴纤维复合材法受压构件斜截面加固设计", "dialog131-508.png"},
                        Case{509, "QOV-509粘贴纤维复合材法受压构件斜截面加固复核", "dialog131-509.png"}}) {
    SCOPED_TRACE(c.code);
    TempRoot root;
    tk::reset_model();
    front = std::make_unique<QtFrontEnd>();
    front->install();
    ASSERT_TRUE(make_folder("D:\\qovPROJ\\"));
    open_calculation_in(*front, c.code);
    DialogWindow* d = front->dialog_window(131);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->height(), px_y(145));
    EXPECT_EQ(d->windowTitle().toStdString(), c.title);
    EXPECT_FALSE(d->control(1050)->isVisible());
    for (int id : {1003, 1029, 1025, 1113, 1124, 1105, 1086, 1015, 1051})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    if (c.code == 508) {
      auto* group = qobject_cast<QGroupBox*>(d->control(1013));
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->title().toStdString(), "作用(输入)");
    } else {
      auto* label = qobject_cast<QLabel*>(d->control(1018));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text().toStdString(), "Af/sf(mm)");
    }
    expect_texts_fit(d);
    expect_combo_items_fit(d);
    save_screenshot(d, c.shot);
    WDialogUnload();
  }
}

}  // namespace
