// The Qt front end of the toolkit model: shows the main window, the loaded
// dialogs, the result viewer and the editor window as the model holds them,
// and turns the user's clicks and edits into the toolkit's events.
//
//   QApplication app(argc, argv);
//   qov::gui::QtFrontEnd front;
//   front.install();          // model().front = &front
//   qov::shell::QOV();        // WinGetMessage runs the Qt event loop
//
// The model is the truth: every change the system makes reaches the windows
// when the program next waits (WinGetMessage, WinPause, a message box), or
// sooner when the Qt event loop runs; every change the user makes goes into
// the model through its user_* methods, which post the events.
#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "toolkit/model.h"

class QEventLoop;
class QMessageBox;
class QWidget;

namespace qov::gui {

class DialogWindow;
class MainWindow;
class TextWindow;

class QtFrontEnd : public QObject, public tk::FrontEnd {
  Q_OBJECT

 public:
  // A QApplication must exist.
  QtFrontEnd();
  ~QtFrontEnd() override;
  QtFrontEnd(const QtFrontEnd&) = delete;
  QtFrontEnd& operator=(const QtFrontEnd&) = delete;

  // Becomes (stops being) the front end of model().
  void install();
  void uninstall();

  void wait_for_event(tk::Model& m) override;
  int ask(tk::Model& m, const tk::MessageBoxRecord& box) override;
  void pause(tk::Model& m, int centiseconds) override;
  void changed(tk::Model& m) override;

  // Brings every window in line with the model now.
  void sync();

  // The windows as they stand (nullptr when the model has none).
  MainWindow* main_window() const;
  DialogWindow* dialog_window(int id) const;
  QWidget* control(int dialog, int field) const;
  TextWindow* viewer(int handle) const;
  TextWindow* editor() const;

  // A user action in dialog `dialog` (0: none): `act` calls the model's user_*
  // methods with that dialog current; the wait ends when it posted an event.
  void user_action(int dialog, const std::function<void(tk::Model&)>& act);

 private:
  void focus_changed(QWidget* old, QWidget* now);
  void event_posted();
  void sync_dialogs(tk::Model& m);
  void sync_children(tk::Model& m);
  void sync_editor(tk::Model& m);
  void close_all();
  QWidget* parent_for_box() const;

  QEventLoop* wait_loop_ = nullptr;
  bool sync_pending_ = false;
  bool syncing_ = false;
  std::unique_ptr<MainWindow> main_;
  std::map<int, QPointer<DialogWindow>> dialogs_;
  std::map<int, QPointer<TextWindow>> viewers_;
  QPointer<TextWindow> editor_;
  std::string editor_shown_;
};

// The Qt message box of a record, not yet shown: OK (buttons 0) or Yes/No
// (buttons 3), question (icon 2) or exclamation (icon 3) icon, the default
// button (1 the first, 2 the second).
std::unique_ptr<QMessageBox> make_message_box(const tk::MessageBoxRecord& box, QWidget* parent);
// The answer of a box that was shown: 1 OK or Yes, 2 No.
int answer_of(const QMessageBox& box);

}  // namespace qov::gui
