// The appraisal dialogs of existing members on the Qt front end, as their
// types open them with the defaults: title, the fields that the shell hides,
// the lists filled, and a screenshot of each.
#include <QComboBox>
#include <string>
#include <vector>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "shell/types.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

// The dialog loaded and adapted for a code as the shell does, filled with
// the defaults (no input-data file in a folder that does not exist).
DialogWindow* open_appraisal(QtFrontEnd& front, int code) {
  shell::register_types();
  const shell::TypeRow& row = *shell::find_type(code);
  WinKitStart();
  WinSetOption(10, 1);
  WDialogLoad(row.dialog);
  if (row.title) WDialogTitle(row.title);
  for (int id : row.emptied) WDialogPutString(id, " ");
  for (const auto& [id, text] : row.texts) WDialogPutString(id, text);
  for (int id : row.hidden) WDialogFieldState(id, 3);
  WDialogSize(-1, row.small_height);
  std::string path(100, ' '), name(20, ' ');
  path.replace(0, 17, "/no/such/folder/x");
  int nerr = 0, lpath = 16, c = code;
  shell::Pool pool;
  row.dialog_routine(1, lpath, path, c, name, nerr, pool);
  WDialogPutString(1029, "KZ1");
  WDialogShow(-1, 125, 0, 2);
  front.sync();
  process_events();
  return front.dialog_window(row.dialog);
}

std::string combo_text(DialogWindow* d, int id) {
  return static_cast<QComboBox*>(d->control(id))->currentText().toStdString();
}

TEST_F(GuiTest, Dialog142ForTheStoreyShearOfAColumn) {
  DialogWindow* d = open_appraisal(*front, 1201);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle().toStdString(), "QOV-1201 A类建筑框架柱层间受剪承载力");
  EXPECT_EQ(combo_text(d, 1035), "C18");
  EXPECT_EQ(combo_text(d, 1036), "370");
  EXPECT_EQ(combo_text(d, 1037), "315");
  EXPECT_FALSE(d->control(1050)->isVisible());
  save_screenshot(d, "dialog142-1201.png");
}

TEST_F(GuiTest, Dialog144ForTheShearOfAColumn) {
  DialogWindow* d = open_appraisal(*front, 1205);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle().toStdString(), "QOV-1205 A类、B类建筑框架柱受剪承载力计算");
  EXPECT_EQ(combo_text(d, 1040), "B类建筑");
  EXPECT_EQ(combo_text(d, 1036), " 290");
  EXPECT_FALSE(d->control(1028)->isVisible());
  save_screenshot(d, "dialog144-1205.png");
}

TEST_F(GuiTest, Dialog143ForTheCapacityOfABeam) {
  DialogWindow* d = open_appraisal(*front, 1202);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle().toStdString(), "QOV-1202 A类、B类建筑框架梁受弯承载力计算");
  EXPECT_EQ(combo_text(d, 1035), "C18");
  EXPECT_FALSE(d->control(1050)->isVisible());
  save_screenshot(d, "dialog143-1202.png");
}

TEST_F(GuiTest, Dialog145ForTheMomentCapacity) {
  DialogWindow* d = open_appraisal(*front, 1203);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->control(1021)->isVisible());
  EXPECT_TRUE(d->control(1057)->isVisible());
  save_screenshot(d, "dialog145-1203.png");
}

TEST_F(GuiTest, Dialog145ForTheEccentricTension) {
  DialogWindow* d = open_appraisal(*front, 1204);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle().toStdString(), "QOV-1204 矩形截面单向偏心受拉构件承载力复核");
  EXPECT_TRUE(d->control(1021)->isVisible());
  EXPECT_FALSE(d->control(1057)->isVisible());
  save_screenshot(d, "dialog145-1204.png");
}

}  // namespace
