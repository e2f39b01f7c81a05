// Dialogs 134 (901, 902, 1206) and 103 (903 to 905) on the Qt front end, as
// their types open them with the defaults: the title and field states that
// the shell sets, the preview, and a screenshot of each.
#include <QComboBox>
#include <QLabel>
#include <string>
#include <vector>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "methods/joints/joints.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

// The dialog loaded and adapted for a code as the shell does, filled with
// the defaults (no input-data file in a folder that does not exist).
DialogWindow* open_joint(QtFrontEnd& front, int code, int dialog, const char* title,
                         const std::vector<int>& emptied, const std::vector<int>& hidden) {
  WinKitStart();
  WinSetOption(10, 1);
  WDialogLoad(dialog);
  if (title) WDialogTitle(title);
  for (int id : emptied) WDialogPutString(id, " ");
  for (int id : hidden) WDialogFieldState(id, 3);
  WDialogSize(-1, 278);
  std::string path(100, ' '), name(20, ' ');
  path.replace(0, 17, "/no/such/folder/x");
  int nerr = 0;
  joints::JointInput in;
  if (code == 1206)
    joints::JDDLG(1, 16, path, joints::joint_type(code), name, nerr, in);
  else
    joints::JGPDLGR(1, 16, path, joints::joint_type(code), name, nerr, in);
  WDialogPutString(1029, "JD1");
  WDialogShow(-1, 125, 0, 2);
  front.sync();
  process_events();
  return front.dialog_window(dialog);
}

TEST_F(GuiTest, Dialog134ForAPlaneJoint) {
  DialogWindow* d = open_joint(*front, 901, 134, nullptr, {1031, 1055, 1187, 1004, 1080, 1085, 1041},
                               {1089, 1042});
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle().toStdString(), "QOV-901高强钢丝绳网-聚合物砂浆加固平面框架节点");
  EXPECT_FALSE(d->control(1089)->isVisible());
  EXPECT_FALSE(d->control(1050)->isVisible());
  for (int id : {1003, 1122, 1123, 1120, 1121, 1057, 1059, 1039, 1043, 1046, 1062, 1119, 1103})
    EXPECT_TRUE(d->control(id)->isVisible()) << id;
  EXPECT_EQ(static_cast<QComboBox*>(d->control(1062))->currentText().toStdString(), "1000");
  save_screenshot(d, "dialog134-901.png");
}

TEST_F(GuiTest, Dialog134ForTheAppraisalJoint) {
  DialogWindow* d = open_joint(*front, 1206, 134, "QOV-1206 A类、B类框架矩形截面节点受剪承载力复核",
                               {1031, 1055, 1030, 1044, 1186}, {1089, 1063, 1103, 1062, 1119, 1046});
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(static_cast<QComboBox*>(d->control(1040))->currentText().toStdString(), "B类建筑");
  EXPECT_EQ(static_cast<QComboBox*>(d->control(1035))->currentText().toStdString(), "C18");
  EXPECT_FALSE(d->control(1062)->isVisible());
  save_screenshot(d, "dialog134-1206.png");
}

TEST_F(GuiTest, Dialog103ForEnlargedJoints) {
  DialogWindow* d = open_joint(*front, 905, 103, "QOV-905 框架节点增大截面抗震加固复核", {1044, 1030},
                               {1046, 1053, 1060});
  ASSERT_NE(d, nullptr);
  // (1103: the box of a grade-one frame of intensity 9)
  for (int id : {1119, 1090, 1027, 1061, 1089, 1062, 1103})
    EXPECT_TRUE(d->control(id)->isVisible()) << id;
  EXPECT_FALSE(d->control(1046)->isVisible());
  save_screenshot(d, "dialog103-905.png");

  d = open_joint(*front, 903, 103, "QOV-903 框架节点外粘型钢抗震加固",
                 {1030, 1047, 1186, 1187, 1188, 1081, 1004, 1080, 1085, 1041},
                 {1053, 1089, 1119, 1090, 1027, 1067, 1061, 1042});
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->control(1119)->isVisible());
  EXPECT_TRUE(d->control(1103)->isVisible());
  save_screenshot(d, "dialog103-903.png");
}

}  // namespace
