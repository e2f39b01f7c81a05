// Dialogs 107 (codes 301 and 302), 148 (code 304) and 101 (codes 305 to 307)
// in the real window:
// opened from the menu as the program shows them, at their small height,
// with every visible text fitting its control; a screenshot of each.
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "texts_fit.h"
#include "shell/menu.h"
#include "shell/qov.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

// Opens a type from the menu, lets `check` look at its dialog, and closes.
void open_and_look(QtFrontEnd& front, int code, int dialog,
                   const std::function<void(DialogWindow*)>& check) {
  TempRoot root;
  bool looked = false;
  QTimer::singleShot(20, [&] {
    front.user_action(0, [code](tk::Model& m) { m.user_menu(shell::menu_id_for(code, false)); });
    std::function<void()> wait = [&] {
      DialogWindow* d = front.dialog_window(dialog);
      if (!d || !d->isVisible()) {
        QTimer::singleShot(20, wait);
        return;
      }
      process_events();
      check(d);
      looked = true;
      front.user_action(0, [](tk::Model& m) { m.user_close(); });
    };
    QTimer::singleShot(20, wait);
  });
  shell::QOV();
  EXPECT_TRUE(looked);
}

TEST_F(GuiTest, Dialog107AsType301ShowsItsInputs) {
  open_and_look(*front, 301, 107, [](DialogWindow* d) {
    EXPECT_EQ(d->windowTitle().toStdString(), "QOV-301无粘结钢绞线下撑式拉杆加固梁受弯承载力设计");
    EXPECT_EQ(d->height(), px_y(163));
    for (int id : {1119, 1123, 1042, 1059, 1125, 1091, 1057, 1035, 1036, 1007, 1015, 1019, 1037,
                   1021, 1089, 1039, 1090})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    for (int id : {1017, 1043, 1023, 1120, 1086, 1048, 1060, 1103, 1121, 1122, 1052, 1026, 1027})
      EXPECT_FALSE(d->control(id)->isVisible()) << id;
    EXPECT_FALSE(d->control(1050)->isVisible());
    expect_texts_fit(d);
    save_screenshot(d, "dialog107-301.png");
  });
}

TEST_F(GuiTest, Dialog107AsType302HidesTheStrandInputs) {
  open_and_look(*front, 302, 107, [](DialogWindow* d) {
    EXPECT_EQ(d->windowTitle().toStdString(), "QOV-302普通钢筋下撑式拉杆加固梁受弯设计");
    for (int id : {1090, 1039, 1091}) EXPECT_FALSE(d->control(id)->isVisible()) << id;
    EXPECT_TRUE(d->control(1037)->isVisible());
    expect_texts_fit(d);
    save_screenshot(d, "dialog107-302.png");
  });
}

TEST_F(GuiTest, Dialog148AsType304) {
  open_and_look(*front, 304, 148, [](DialogWindow* d) {
    EXPECT_EQ(d->windowTitle().toStdString(), "QOV-304无粘结钢铰线下撑式拉杆加固梁受剪复核");
    EXPECT_EQ(d->height(), px_y(163));
    EXPECT_FALSE(d->control(1050)->isVisible());
    expect_texts_fit(d);
    save_screenshot(d, "dialog148-304.png");
  });
}

TEST_F(GuiTest, Dialog101AsType305) {
  open_and_look(*front, 305, 101, [](DialogWindow* d) {
    EXPECT_EQ(d->windowTitle().toStdString(), "QOV-305双侧型钢预应力撑杆加固轴心受压柱复核");
    EXPECT_EQ(d->height(), px_y(122));
    for (int id : {1086, 1089, 1035, 1036, 1110, 1111, 1037, 1039, 1042, 1007, 1119})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    for (int id : {1057, 1059, 1015, 1017, 1019, 1060, 1040, 1112, 1115})
      EXPECT_FALSE(d->control(id)->isVisible()) << id;
    expect_texts_fit(d);
    save_screenshot(d, "dialog101-305.png");
  });
}

TEST_F(GuiTest, Dialog101AsType306ShowsTheLoads) {
  open_and_look(*front, 306, 101, [](DialogWindow* d) {
    EXPECT_EQ(d->windowTitle().toStdString(), "QOV-306单侧型钢预应力撑杆加固偏心受压柱复核");
    EXPECT_EQ(d->height(), px_y(122));
    for (int id : {1086, 1089, 1057, 1035, 1036, 1110, 1111, 1037, 1039, 1042, 1007, 1015, 1017,
                   1019, 1119})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    for (int id : {1059, 1060, 1040, 1112, 1115}) EXPECT_FALSE(d->control(id)->isVisible()) << id;
    expect_texts_fit(d);
    save_screenshot(d, "dialog101-306.png");
  });
}

TEST_F(GuiTest, Dialog101AsType307ShowsOneMoment) {
  open_and_look(*front, 307, 101, [](DialogWindow* d) {
    EXPECT_EQ(d->windowTitle().toStdString(), "QOV-307单侧型钢预应力撑杆加固偏心受压排架柱复核");
    EXPECT_EQ(d->height(), px_y(122));
    for (int id : {1086, 1089, 1057, 1035, 1036, 1110, 1111, 1037, 1039, 1042, 1007, 1015, 1017,
                   1119})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    for (int id : {1019, 1059, 1060, 1040, 1112, 1115})
      EXPECT_FALSE(d->control(id)->isVisible()) << id;
    expect_texts_fit(d);
    save_screenshot(d, "dialog101-307.png");
  });
}

}  // namespace
