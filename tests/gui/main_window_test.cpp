// The main window of qov on the Qt front end: the program starts, its window
// shows the caption, the menu with its states, the title screen and the
// status bar, menu commands reach the program, and the close button ends it.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <string>

#include "gui/main_window.h"
#include "gui_support.h"
#include "shell/qov.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"
#include "toolkit/palette.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

// Runs `step` once the main window stands (from inside the program's event
// loop), then closes the window with its close button (or leaves that to
// the step).
void with_running_program(QtFrontEnd& front, const std::function<void(MainWindow&)>& step,
                          bool close_after = true) {
  bool done = false;
  std::function<void()> poll = [&] {
    MainWindow* w = front.main_window();
    if (!w || !w->isVisible() || tk::model().status_texts.size() < 2) {
      QTimer::singleShot(10, poll);
      return;
    }
    step(*w);
    done = true;
    if (close_after) w->close();
  };
  QTimer::singleShot(0, poll);
  shell::QOV();
  EXPECT_TRUE(done);
}

TEST_F(GuiTest, MainWindowOpensWithMenuTitleScreenAndStatusBar) {
  TempRoot root;
  with_running_program(*front, [&](MainWindow& w) {
    EXPECT_EQ(w.windowTitle().toStdString(), "混凝土结构加固计算软件20250119");
    const QList<QAction*> bar = w.menuBar()->actions();
    ASSERT_EQ(bar.size(), 13);
    EXPECT_EQ(bar[0]->text().toStdString(), "文件&F");
    EXPECT_EQ(bar[1]->text().toStdString(), "&1增大截面");
    EXPECT_EQ(bar[12]->text().toStdString(), "&c鉴定验算");
    ASSERT_NE(w.menu_action(40001), nullptr);
    EXPECT_EQ(w.menu_action(40001)->text().toStdString(), "退出E&xit");
    EXPECT_EQ(w.menu_action(40215)->text().toStdString(), "激活一级菜单&A");
    EXPECT_EQ(w.status_part(1)->text().toStdString(), "工程路径");
    EXPECT_EQ(w.status_part(2)->text().toStdString(), "D:\\qovPROJ\\");
    EXPECT_EQ(w.status_part(3)->text().toStdString(), "");
    // Parts 1 and 2 take 6 % and 50 % of the bar.
    EXPECT_LT(w.status_part(1)->width(), w.status_part(3)->width());
    EXPECT_GT(w.status_part(2)->width(), w.status_part(3)->width());

    // The title screen: the title in colour 20 on the background (the
    // window at the width the program asks for, whatever the test screen).
    w.resize(1180, 820);
    process_events();
    const QImage shot = w.canvas()->grab().toImage();
    const tk::Rgb c20 = tk::palette_colour(20);
    int title_pixels = 0;
    for (int y = 0; y < shot.height() / 2; ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixelColor(x, y) == QColor(c20.r, c20.g, c20.b)) ++title_pixels;
    EXPECT_GT(title_pixels, 100);
    save_screenshot(&w, "main-window.png");
  });
  EXPECT_TRUE(tk::model().ended);
  EXPECT_EQ(front->main_window(), nullptr);
}

TEST_F(GuiTest, MenuStatesAndCommandsGoThroughTheModel) {
  TempRoot root;
  bool greyed = false, enabled_again = false;
  std::function<void()> check = [&] {
    MainWindow* w = front->main_window();
    if (!w->menu_action(40005)->isEnabled()) {
      QTimer::singleShot(10, check);
      return;
    }
    enabled_again = w->menu_action(40026)->isEnabled();
    w->close();
  };
  with_running_program(*front, [&](MainWindow& w) {
    // Greying a method group greys its popup in the menu bar.
    WMenuSetState(40005, 1, 0);
    WMenuSetState(40026, 1, 0);
    front->sync();
    greyed = !w.menu_action(40005)->isEnabled() && !w.menu_action(40026)->isEnabled() &&
             w.menu_action(40003)->isEnabled();
    // "激活一级菜单&A" makes the program enable everything again.
    w.menu_action(40215)->trigger();
    QTimer::singleShot(10, check);
  }, false);
  EXPECT_TRUE(greyed);
  EXPECT_TRUE(enabled_again);
}

// A method group's popup gets its entries when it first opens, with the
// states the program gave them before: a greyed type is greyed there too.
TEST_F(GuiTest, APopupOpenedLateShowsItsEntriesWithTheirStates) {
  TempRoot root;
  with_running_program(*front, [&](MainWindow& w) {
    WMenuSetState(40026, 1, 0);  // 103 under "&1增大截面"
    front->sync();
    QMenu* group = w.menuBar()->actions()[1]->menu();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->actions().isEmpty());  // not filled before it opens
    emit group->aboutToShow();
    const QList<QAction*> entries = group->actions();
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries[0]->text().toStdString(), "101受弯构件正截面加固设计");
    EXPECT_TRUE(entries[0]->isEnabled());
    EXPECT_EQ(entries[2]->text().toStdString(), "103梁斜截面焊U形箍加固设计(已知新砼求h0)");
    EXPECT_FALSE(entries[2]->isEnabled());
    ASSERT_NE(entries[0]->menu(), nullptr);
    EXPECT_EQ(entries[0]->menu()->actions().size(), 2);  // "输入及计算", "查看简报"
  });
}

TEST_F(GuiTest, TheMenusExitEndsTheProgram) {
  TempRoot root;
  bool chosen = false;
  std::function<void()> poll = [&] {
    MainWindow* w = front->main_window();
    if (!w || !w->menu_action(40001)) {
      QTimer::singleShot(10, poll);
      return;
    }
    chosen = true;
    w->menu_action(40001)->trigger();
  };
  QTimer::singleShot(0, poll);
  shell::QOV();
  EXPECT_TRUE(chosen);
  EXPECT_TRUE(tk::model().ended);
}

}  // namespace
