// Common ground of the Qt front end's tests: one QApplication for the test
// program, a fresh model with the Qt front end installed for each test, the
// folder of screenshots, and simulated keys and clicks.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "gui/front_end.h"
#include "platform/text.h"
#include "shell/menu.h"
#include "shell/open.h"
#include "shell/pool.h"
#include "shell/state.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace qov::gui::test {

// Where screenshots go: $QOV_ARTIFACTS, or <build>/artifacts.
// (In gui_support.cpp, the one unit that knows the build folder: the others
// then compile the same in every clone and come from the compiler cache.)
std::filesystem::path artifacts();

// The screen of the tests on the offscreen platform: 1024 x 768 pixels, the
// smallest screen the program is made for.
constexpr int kScreenWidth = 1024, kScreenHeight = 768;

inline QApplication& app() {
  static int argc = 1;
  static char name[] = "qov_gui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    const char* qpa = std::getenv("QT_QPA_PLATFORM");
    if (qpa && std::string(qpa) == "offscreen") {
      // ctest runs the test processes side by side: each writes a screen file
      // of its own, so that none reads a file another is still writing.
      const std::filesystem::path config =
          artifacts() / ("offscreen-screen-" + std::to_string(getpid()) + ".json");
      std::ofstream(config) << "{ \"screens\": [ { \"name\": \"small\", \"x\": 0, \"y\": 0, \"width\": "
                            << kScreenWidth << ", \"height\": " << kScreenHeight
                            << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
      setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
      auto* made = new QApplication(argc, argv);
      std::error_code gone;  // the platform has read it
      std::filesystem::remove(config, gone);
      return made;
    }
    return new QApplication(argc, argv);
  }();
  return *a;
}

inline std::filesystem::path save_screenshot(QWidget* w, const std::string& name) {
  const std::filesystem::path file = artifacts() / name;
  EXPECT_TRUE(w->grab().save(QString::fromStdString(file.string()), "PNG")) << file;
  return file;
}

// Runs the Qt events that are due (no waiting).
inline void process_events() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Runs Qt events until `done` holds (at most `ms` milliseconds).
inline bool spin_until(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

inline void type_text(QWidget* w, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
  }
}

inline void press_key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

// A mouse click in the middle of a widget, as the window system delivers it:
// the widget takes the focus by its policy, then gets the press and release.
inline void click(QWidget* w) {
  if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
  const QPointF local(w->width() / 2.0, w->height() / 2.0);
  const QPointF global = w->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

// Runs `steps` one after the other from Qt timers while the program waits for
// events (at most `ticks` timer turns); a step returns false while what it
// waits for has not happened yet. A modal window that no step expects is a
// failure, and is closed.
class Steps {
 public:
  explicit Steps(std::vector<std::function<bool()>> steps, int ticks = 800)
      : steps_(std::move(steps)), max_ticks_(ticks) {}
  void start() { schedule(); }
  bool finished() const { return next_ == steps_.size(); }

 private:
  void schedule() {
    QTimer::singleShot(20, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "unexpected modal window: " << modal->windowTitle().toStdString();
        modal->close();
      }
      if (next_ < steps_.size() && steps_[next_]()) ++next_;
      if (next_ < steps_.size() && ++ticks_ < max_ticks_) schedule();
    });
  }
  std::vector<std::function<bool()>> steps_;
  std::size_t next_ = 0;
  int ticks_ = 0, max_ticks_;
};

// The shell started afresh on the working folder "D:\\qovPROJ\\" (below the
// test's drive root), calculation type `code`'s dialog opened as its menu
// item opens it, and the front end brought up to date with it.
inline void open_calculation_in(QtFrontEnd& front, int code) {
  shell::reset_state();
  shell::input_pool() = shell::Pool{};
  shell::preview_vars() = shell::PreviewVars{};
  WinKitStart();
  auto& st = shell::state();
  st.PATH = gb_pad("D:\\qovPROJ\\", 100);
  st.LPATH = 11;
  shell::open_calculation(code);
  front.sync();
  process_events();
}

// Steps of the user at the program's main window: choosing "输入及计算" of
// calculation type `code` in the menu, and closing the window.
inline std::function<bool()> open_type(QtFrontEnd& front, int code) {
  return [&front, code] {
    front.user_action(0, [code](tk::Model& m) { m.user_menu(shell::menu_id_for(code, false)); });
    return true;
  };
}
inline std::function<bool()> close_program(QtFrontEnd& front) {
  return [&front] {
    front.user_action(0, [](tk::Model& m) { m.user_close(); });
    return true;
  };
}

// The main window and a result viewer on "D:\\qovPROJ\\a.out", which is
// written below `root` (the test's drive root) with `bytes`; the viewer's
// handle. The caller syncs the front end.
inline int open_result_viewer(const std::filesystem::path& root, const std::string& bytes) {
  std::filesystem::create_directories(root / "D" / "qovPROJ");
  {
    std::ofstream out(root / "D" / "qovPROJ" / "a.out", std::ios::binary);
    out << bytes;
  }
  WinKitStart();
  WindowOpen2(39, -1, -1, 1180, -1, 0, "混凝土结构加固计算软件20250119");
  int handle = 0;
  WindowOpenChild2(handle, 23, "查看详细结果：a.out");
  WEditFile("D:\\qovPROJ\\a.out", 1, 0, 8965, 4);
  return handle;
}

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app();
    tk::reset_model();
    front = std::make_unique<QtFrontEnd>();
    front->install();
  }
  void TearDown() override {
    front.reset();
    process_events();
    tk::reset_model();
  }
  std::unique_ptr<QtFrontEnd> front;
};

}  // namespace qov::gui::test
