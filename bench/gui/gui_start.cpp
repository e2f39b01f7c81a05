// The program's start on its Qt front end, to the first painted main window,
// against the floor of a Qt window showing a line of Chinese text.
//
//   qov_gui_start program   the program as app/main.cpp starts it; the main
//                           window is closed once it has painted, which ends
//                           the program's event loop as the user's close does
//   qov_gui_start floor     a QLabel with the title line in the same face,
//                           the process ending once it has painted
//
// bench/gui-start runs both, one after the other, and prints the ratios.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "gui/front_end.h"
#include "gui/painter.h"
#include "shell/qov.h"

namespace {

// Closes (or, for the floor, quits on) the first window that paints.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(bool quit) : quit_(quit) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!done_ && e->type() == QEvent::Paint) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && w->isWindow()) {
        done_ = true;
        QPointer<QWidget> window(w);
        QTimer::singleShot(0, [window, quit = quit_] {
          if (quit) QApplication::quit();
          else if (window) window->close();
        });
      }
    }
    return false;
  }

 private:
  bool quit_;
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const bool floor = argc > 1 && std::strcmp(argv[1], "floor") == 0;
  if (argc < 2 || (!floor && std::strcmp(argv[1], "program") != 0)) {
    std::fprintf(stderr, "usage: qov_gui_start program|floor\n");
    return 2;
  }
  QApplication app(argc, argv);
  if (floor) {
    FirstPaint first(true);
    app.installEventFilter(&first);
    QLabel label("混凝土结构加固计算软件");
    label.setFont(qov::gui::chinese_sans(18));
    label.resize(640, 480);
    label.show();
    return app.exec();
  }
  QApplication::setApplicationName("qov");
  FirstPaint first(false);
  app.installEventFilter(&first);
  qov::gui::QtFrontEnd front;
  front.install();
  qov::shell::QOV();
  front.uninstall();
  return 0;
}
