// The qov program: the strengthening calculator on its Qt front end.
#include <cstdio>

#include "shell/qov.h"

#if QOV_WITH_QT
#include <QApplication>

#include "gui/front_end.h"
#endif

int main(int argc, char** argv) {
#if QOV_WITH_QT
  QApplication app(argc, argv);
  QApplication::setApplicationName("qov");
  qov::gui::QtFrontEnd front;
  front.install();
  qov::shell::QOV();
  front.uninstall();
  return 0;
#else
  (void)argc;
  (void)argv;
  std::fprintf(stderr, "qov: built without Qt 6 Widgets; install qt6-base-dev and build again.\n");
  return 1;
#endif
}
