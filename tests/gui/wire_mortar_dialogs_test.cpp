// Dialogs 120 (code 601), 126 (801) and 149 (602) on the Qt front end: each
// shown at its small height with its preview and saved as a screenshot; the
// texts of labels, check boxes, buttons and group boxes fit their controls.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "texts_fit.h"
#include "platform/drives.h"
#include "platform/text.h"
#include "preview/qovfig.h"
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

TEST_F(GuiTest, WireMortarDialogsAtTheirSmallHeight) {
  struct Case {
    int dialog, code;
    const char* shot;
  };
  for (const Case& c : {Case{120, 601, "dialog120-145.png"}, Case{126, 801, "dialog126-145.png"},
                        Case{149, 602, "dialog149-145.png"}}) {
    SCOPED_TRACE(c.dialog);
    WinKitStart();
    WDialogLoad(c.dialog);
    WDialogSize(-1, 145);
    WDialogPutString(1029, "L1");
    WDialogPutMenu(1040, {"A类建筑", "B类建筑", "C类建筑"}, 3, 3);
    IGrSelect(3, 1003);
    SFIGPC(SoffitWork{SoffitWork::Layer, false, false, true}, 250, 500, 0, 0, 0, 40,
           c.code == 801 ? 500 : 120, 226.0f, 0.0f);
    WDialogShow(-1, 125, 0, 2);
    front->sync();
    process_events();
    DialogWindow* d = front->dialog_window(c.dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->control(1050)->isVisible());
    for (int id : {1003, 1029, 1025, 1113, 1124, 2})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    expect_texts_fit(d);
    save_screenshot(d, c.shot);
    WDialogUnload();
  }
}

// Type 601 opened as the shell opens it, over an input-data file of a T beam
// with the mesh up its sides: the title, the retitled moment group, the
// values of the file and the preview, as the user sees them.
TEST_F(GuiTest, Dialog120AsType601OpensIt) {
  TempRoot root;
  tk::reset_model();
  front = std::make_unique<QtFrontEnd>();
  front->install();
  ASSERT_TRUE(make_folder("D:\\qovPROJ\\"));
  ASSERT_TRUE(write_text_file(
      "D:\\qovPROJ\\qovbm601.TXT",
      "   200,   500,   600,    60,    60,    35,    30,   400,     5,   150,     1,     1,     3,"
      "     1520.00,      226.00,       60.00,      380.00,  140000.\n"
      " 这是QOV-601屏幕交互输入形成的输入数据文件\n"
      " IB,IH,IBF,IHF,IA,IAB,ICS,IS0,ISS,IH1,KDP,KDZ,LABC,AS,ASB,XMK,Afe\n"));
  open_calculation_in(*front, 601);
  DialogWindow* d = front->dialog_window(120);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->windowTitle().toStdString(), "QOV-601预张紧钢丝绳网片砂浆面层受弯构件正截面加固设计");
  EXPECT_EQ(d->height(), px_y(145));
  auto* group = qobject_cast<QGroupBox*>(d->control(1077));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->title().toStdString(), "作用弯矩M(输入)");
  auto text = [&](int id) { return qobject_cast<QLineEdit*>(d->control(id))->text().trimmed().toStdString(); };
  EXPECT_EQ(text(1042), "200");
  EXPECT_EQ(text(1119), "150");
  EXPECT_EQ(text(1019), "380.00");
  EXPECT_EQ(qobject_cast<QComboBox*>(d->control(1037))->currentText().toStdString(), "1670");
  EXPECT_EQ(qobject_cast<QComboBox*>(d->control(1039))->currentText().toStdString(), "140000");
  EXPECT_TRUE(qobject_cast<QCheckBox*>(d->control(1060))->isChecked());
  expect_texts_fit(d);
  save_screenshot(d, "dialog120-601.png");
}

}  // namespace
