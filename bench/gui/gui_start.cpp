// The program's start on its Qt front end, to the first painted main window,
// against two floors: a Qt window showing a line of Chinese text, and a plain
// Qt main window showing the program's texts.
//
//   qov_gui_start program   the program as app/main.cpp starts it; the main
//                           window is closed once it has painted, which ends
//                           the program's event loop as the user's close does
//   qov_gui_start floor     a QLabel showing the title line in the program's
//                           Chinese face, the process ending once it has
//                           painted
//   qov_gui_start texts     a plain QMainWindow of the program's size and
//                           menu-bar face showing the Chinese texts the
//                           program's main window shows at its start: the
//                           menu bar's titles, the two title lines and the
//                           status bar's parts
//
// bench/gui-start runs the three in turn and prints the ratios.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gui/front_end.h"
#include "gui/painter.h"
#include "resources/menu30001.h"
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

// The title lines of the program's main window, painted in the same face.
class Title : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(qov::gui::chinese_sans(27));
    p.drawText(rect().adjusted(0, 0, 0, -height() / 3), Qt::AlignCenter, "混凝土结构加固计算软件");
    p.setFont(qov::gui::chinese_sans(18));
    p.drawText(rect().adjusted(0, height() / 2, 0, 0), Qt::AlignCenter, "2025年1月19日");
  }
};

// Shows a floor's window and runs Qt's event loop until it has painted.
int show_until_painted(QApplication& app, QWidget& window) {
  FirstPaint first(true);
  app.installEventFilter(&first);
  window.show();
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  const bool floor = argc > 1 && std::strcmp(argv[1], "floor") == 0;
  const bool texts = argc > 1 && std::strcmp(argv[1], "texts") == 0;
  if (argc < 2 || (!floor && !texts && std::strcmp(argv[1], "program") != 0)) {
    std::fprintf(stderr, "usage: qov_gui_start program|floor|texts\n");
    return 2;
  }
  QApplication app(argc, argv);
  if (texts) {
    QApplication::setFont(qov::gui::chinese_sans(12));
    QMainWindow window;
    window.menuBar()->setFont(qov::gui::resource_font("MS Sans Serif", 12, 400));
    window.menuBar()->addMenu("文件&F");
    for (const qov::MenuGroup& g : qov::menu_30001_groups()) window.menuBar()->addMenu(g.text);
    window.setCentralWidget(new Title);
    window.statusBar()->addWidget(new QLabel("工程路径"), 1);
    window.statusBar()->addWidget(new QLabel("D:\\qovPROJ\\"), 3);
    // The size the program's main window takes on this screen: 1180 x 820,
    // or the screen less the window frame's room.
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    window.resize(std::min(1180, avail.width() - 16), std::min(820, avail.height() - 48));
    return show_until_painted(app, window);
  }
  if (floor) {
    QLabel label("混凝土结构加固计算软件");
    label.setFont(qov::gui::chinese_sans(18));
    label.resize(640, 480);
    return show_until_painted(app, label);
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
