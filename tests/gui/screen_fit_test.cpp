// What a new user meets on a screen of 1024 x 768 pixels (the offscreen
// screen of these tests): every built type's dialog, as the shell opens it,
// lies whole on the screen at its small and its full height, no group box
// runs through another control, every numeric field is wide enough for the
// numbers of its range, and the status line shows a summary from its first
// character with the whole of it as a tooltip; the main window and its
// whole menu bar fit the screen. A screenshot of each dialog goes to
// artifacts/. The types are those wired in the shell's table, so that a
// type is covered as soon as it is built.
#include <QAction>
#include <QMessageBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "gui/dialog_window.h"
#include "gui/main_window.h"
#include "gui/text_window.h"
#include "gui_support.h"
#include "texts_fit.h"
#include "platform/text.h"
#include "resources/layout.h"
#include "shell/open.h"
#include "shell/pool.h"
#include "shell/qov.h"
#include "shell/state.h"
#include "shell/types.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

void open_type(int code) {
  shell::reset_state();
  shell::input_pool() = shell::Pool{};
  shell::preview_vars() = shell::PreviewVars{};
  WinKitStart();
  auto& s = shell::state();
  s.PATH = gb_pad("D:\\qovPROJ\\", 100);
  s.LPATH = 11;
  shell::open_calculation(code);
}

QRect screen_rect(const QWidget* w) { return w->screen()->geometry(); }

// The longest text a numeric field shows for a value of its range.
QString longest_number(const ControlSpec& c) {
  auto text = [&](double v) {
    if (c.kind != ControlKind::RealEdit) return QString::number(static_cast<long long>(v));
    return QString::fromStdString(tk::format_real(v, c.format));
  };
  const QString lo = text(c.lo), hi = text(c.hi < c.lo ? 1e9 : c.hi);
  return lo.size() > hi.size() ? lo : hi;
}

void expect_fits_the_screen(const QWidget* w, const std::string& what) {
  const QRect screen = screen_rect(w);
  EXPECT_EQ(screen.size(), QSize(kScreenWidth, kScreenHeight));
  const QRect frame = w->frameGeometry();
  EXPECT_TRUE(screen.contains(frame)) << what << ": frame " << frame.x() << "," << frame.y() << " "
                                      << frame.width() << "x" << frame.height();
}

// The visible controls of a dialog: each group box holds every other one it
// meets, and every control lies inside the dialog.
void expect_group_boxes_clear(DialogWindow* d, int code) {
  const DialogSpec* spec = find_dialog(d->id());
  for (const ControlSpec& b : spec->controls) {
    QWidget* box = d->control(b.id);
    if (b.kind != ControlKind::GroupBox || !box->isVisibleTo(d)) continue;
    const QRect rb = box->geometry();
    for (const ControlSpec& c : spec->controls) {
      QWidget* w = d->control(c.id);
      if (w == box || !w->isVisibleTo(d)) continue;
      const QRect rc = w->geometry();
      if (!rb.intersects(rc) || rb.contains(rc)) continue;
      if (c.kind == ControlKind::GroupBox && rc.contains(rb)) continue;
      ADD_FAILURE() << "type " << code << ": group box " << b.id << " runs through control " << c.id;
    }
  }
  for (const ControlSpec& c : spec->controls) {
    QWidget* w = d->control(c.id);
    if (w->isVisibleTo(d)) EXPECT_TRUE(d->rect().contains(w->geometry())) << code << " control " << c.id;
  }
}

void expect_numbers_fit_their_fields(DialogWindow* d, int code) {
  for (const ControlSpec& c : find_dialog(d->id())->controls) {
    if (c.kind != ControlKind::IntegerEdit && c.kind != ControlKind::RealEdit &&
        c.kind != ControlKind::IntegerSpin)
      continue;
    QWidget* w = d->control(c.id);
    if (!w->isVisibleTo(d)) continue;
    QLineEdit* e = c.kind == ControlKind::IntegerSpin ? w->findChild<QLineEdit*>() : static_cast<QLineEdit*>(w);
    ASSERT_NE(e, nullptr);
    const QString text = longest_number(c);
    // The text, the frame and the text margins of the line edit.
    EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(text) + 6, e->width())
        << "type " << code << " field " << c.id << " cannot show " << text.toStdString();
  }
}

TEST_F(GuiTest, EveryBuiltDialogFitsA1024By768Screen) {
  int opened = 0;
  for (const shell::TypeRow& row : shell::all_types()) {
    if (!row.wired() || !find_dialog(row.dialog)) continue;
    SCOPED_TRACE("type " + std::to_string(row.code));
    TempRoot root;
    tk::reset_model();
    front = std::make_unique<QtFrontEnd>();
    front->install();
    open_type(row.code);
    front->sync();
    process_events();
    DialogWindow* d = front->dialog_window(row.dialog);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    expect_fits_the_screen(d, "dialog of type " + std::to_string(row.code));
    expect_group_boxes_clear(d, row.code);
    expect_numbers_fit_their_fields(d, row.code);
    // Captions, hints and the items of the lists the type puts in, uncut.
    expect_texts_fit(d);
    expect_edit_texts_fit(d);
    expect_combo_items_fit(d);
    save_screenshot(d, "fit-" + std::to_string(row.code) + ".png");

    // The full height, with the result box.
    WDialogSize(-1, row.full_height);
    front->sync();
    process_events();
    EXPECT_EQ(d->height(), px_y(row.full_height));
    expect_fits_the_screen(d, "full dialog of type " + std::to_string(row.code));
    ++opened;
  }
  EXPECT_GT(opened, 0);
}

// Every dialog resource of dialog_list.inc, loaded as it stands (at its full
// height, before any type adapts it): on the screen whole, and no group box
// through another control on the Qt front end.
TEST_F(GuiTest, EveryDialogResourceFitsTheScreenAndKeepsItsGroupBoxesClear) {
  for (const DialogSpec* spec : all_dialogs()) {
    SCOPED_TRACE("dialog " + std::to_string(spec->id));
    tk::reset_model();
    front = std::make_unique<QtFrontEnd>();
    front->install();
    WinKitStart();
    WDialogLoad(spec->id);
    WDialogShow(-1, 125, 0, 2);
    front->sync();
    process_events();
    DialogWindow* d = front->dialog_window(spec->id);
    ASSERT_NE(d, nullptr);
    expect_fits_the_screen(d, "dialog " + std::to_string(spec->id));
    expect_group_boxes_clear(d, spec->id);
    save_screenshot(d, "resource-" + std::to_string(spec->id) + ".png");
  }
}

// A summary longer than the status line shows from its first character,
// the whole of it in the tooltip.
TEST_F(GuiTest, TheStatusLineShowsASummaryFromItsStart) {
  TempRoot root;
  open_type(101);
  front->sync();
  process_events();
  DialogWindow* d = front->dialog_window(102);
  ASSERT_NE(d, nullptr);
  const std::string summary =
      "受拉区增大截面后:x=94.1mm, ξb=0.550, 需补配As=1108.5mm^2,x/h0=0.235";
  WDialogPutString(kStatusLine, summary);
  front->sync();
  process_events();
  auto* line = static_cast<QLineEdit*>(d->control(kStatusLine));
  EXPECT_EQ(line->text().toStdString(), summary);
  EXPECT_EQ(line->cursorPosition(), 0);
  EXPECT_EQ(line->toolTip().toStdString(), summary);
  // The first characters are what the line shows.
  EXPECT_GT(QFontMetrics(line->font()).horizontalAdvance(QString::fromStdString(summary)), line->width());
  const QImage shot = line->grab().toImage();
  int dark_left = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < 14 && x < shot.width(); ++x)
      if (qGray(shot.pixel(x, y)) < 128) ++dark_left;
  EXPECT_GT(dark_left, 0) << "the line shows no text at its left edge";
  save_screenshot(d, "status-line-start.png");
}

TEST_F(GuiTest, TheMainWindowAndItsWholeMenuBarFitTheScreen) {
  TempRoot root;
  bool checked = false;
  std::function<void()> poll = [&] {
    MainWindow* w = front->main_window();
    if (!w || !w->isVisible() || tk::model().status_texts.size() < 2) {
      QTimer::singleShot(10, poll);
      return;
    }
    process_events();
    expect_fits_the_screen(w, "main window");
    QMenuBar* bar = w->menuBar();
    const QList<QAction*> actions = bar->actions();
    ASSERT_EQ(actions.size(), 13);
    for (QAction* a : actions) {
      const QRect g = bar->actionGeometry(a);
      EXPECT_TRUE(g.isValid() && bar->rect().contains(g)) << a->text().toStdString() << " is not on the bar";
    }
    // No "»" button hides the last method groups.
    for (QToolButton* b : bar->findChildren<QToolButton*>()) EXPECT_FALSE(b->isVisible());
    save_screenshot(w, "main-window-1024.png");
    checked = true;
    w->close();
  };
  QTimer::singleShot(0, poll);
  shell::QOV();
  EXPECT_TRUE(checked);
}

// The result viewer a type's "查看简报" opens (a child window of the main
// window, 112 columns by 36 lines of the result file's font, below and right
// of the main window's corner), the editor window and a message box with a
// long text: each whole on the screen.
TEST_F(GuiTest, TheResultViewerTheEditorAndAMessageBoxFitTheScreen) {
  TempRoot root;
  std::string lines;
  for (int i = 0; i < 120; ++i) lines += std::string(110, '8') + "\r\n";
  const int handle = open_result_viewer(root.path(), lines);
  front->sync();
  process_events();
  ASSERT_NE(front->main_window(), nullptr);
  expect_fits_the_screen(front->main_window(), "main window");
  TextWindow* v = front->viewer(handle);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->isVisible());
  expect_fits_the_screen(v, "result viewer");
  // Still a viewer of the result lines: 110 columns side by side.
  const QFontMetrics fm(v->view()->font());
  EXPECT_GE(v->view()->viewport()->width(), fm.horizontalAdvance(QString(110, '8')));
  save_screenshot(v, "viewer-1024.png");

  WEditPutTextPart(" ERROR in FT < C15\r\n");
  front->sync();
  process_events();
  ASSERT_NE(front->editor(), nullptr);
  expect_fits_the_screen(front->editor(), "editor window");

  tk::MessageBoxRecord record;
  record.title = "错误！";
  for (int i = 0; i < 8; ++i)
    record.message += "输入的 b=1200 mm 超出了允许的范围，请检查构件尺寸、材料强度等级和荷载的取值后重新输入！";
  auto box = make_message_box(record, front->main_window());
  box->show();
  process_events();
  expect_fits_the_screen(box.get(), "message box");
  box->close();
  WindowCloseChild(handle);
  front->sync();
}

}  // namespace
