#include "gui/front_end.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QTimer>

#include "gui/dialog_window.h"
#include "gui/main_window.h"
#include "gui/painter.h"
#include "gui/placement.h"
#include "gui/text_window.h"

namespace qov::gui {

namespace {
constexpr int kYesNo = 3;       // WMessageBox buttons: Yes and No
constexpr int kQuestion = 2;    // WMessageBox icons
constexpr int kExclamation = 3;
constexpr int kAppFontPixels = 12;  // the resources' size
}  // namespace

QtFrontEnd::QtFrontEnd() {
  // Menus, the status bar and message boxes speak Chinese.
  QApplication::setFont(chinese_sans(kAppFontPixels));
  connect(qApp, &QApplication::focusChanged, this, &QtFrontEnd::focus_changed);
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    if (wait_loop_) wait_loop_->quit();
  });
}

QtFrontEnd::~QtFrontEnd() {
  uninstall();
  close_all();
}

void QtFrontEnd::install() { tk::model().front = this; }

void QtFrontEnd::uninstall() {
  if (tk::model().front == this) tk::model().front = nullptr;
}

// ---- the model's calls ---------------------------------------------------------

void QtFrontEnd::wait_for_event(tk::Model& m) {
  sync();
  if (!m.queue.empty() || m.ended) return;
  QEventLoop loop;
  wait_loop_ = &loop;
  loop.exec();
  wait_loop_ = nullptr;
}

int QtFrontEnd::ask(tk::Model&, const tk::MessageBoxRecord& box) {
  sync();
  auto mb = make_message_box(box, parent_for_box());
  mb->exec();
  return answer_of(*mb);
}

void QtFrontEnd::pause(tk::Model&, int centiseconds) {
  sync();
  if (centiseconds <= 0) return;
  // The windows keep painting while the program waits.
  QEventLoop loop;
  QTimer::singleShot(10 * centiseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void QtFrontEnd::changed(tk::Model& m) {
  if (m.ended) {
    // WinKitEnd: the windows go at once, the program is about to end.
    close_all();
    return;
  }
  if (sync_pending_) return;
  sync_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (sync_pending_) sync();
  });
}

// ---- the user's actions ----------------------------------------------------------

void QtFrontEnd::user_action(int dialog, const std::function<void(tk::Model&)>& act) {
  if (syncing_) return;  // a change the front end makes is not the user's
  tk::Model& m = tk::model();
  const int current = m.current_dialog;
  const bool other = dialog != 0 && dialog != current && m.dialogs.count(dialog);
  if (other) m.current_dialog = dialog;
  act(m);
  if (other) m.current_dialog = current;
  event_posted();
}

void QtFrontEnd::event_posted() {
  if (wait_loop_ && !tk::model().queue.empty()) wait_loop_->quit();
}

void QtFrontEnd::focus_changed(QWidget*, QWidget* now) {
  if (syncing_) return;
  // The field of the widget that has the focus now, and its dialog.
  QWidget* w = now;
  while (w && !w->property("qovField").isValid()) w = w->parentWidget();
  if (!w) return;
  auto* dialog = dynamic_cast<DialogWindow*>(w->window());
  if (!dialog) return;
  const int field = w->property("qovField").toInt();
  user_action(dialog->id(), [field](tk::Model& m) { m.user_focus(field); });
}

// ---- bringing the windows in line with the model ------------------------------------

void QtFrontEnd::sync() {
  sync_pending_ = false;
  tk::Model& m = tk::model();
  if (m.ended) {
    close_all();
    return;
  }
  syncing_ = true;
  if (m.main_open) {
    if (!main_) main_ = std::make_unique<MainWindow>(*this);
    main_->sync(m);
    if (!main_->isVisible()) main_->show();
  } else if (main_ && main_->isVisible()) {
    main_->hide();
  }
  sync_dialogs(m);
  sync_children(m);
  sync_editor(m);
  syncing_ = false;
}

void QtFrontEnd::sync_dialogs(tk::Model& m) {
  for (auto it = dialogs_.begin(); it != dialogs_.end();) {
    if (!m.dialogs.count(it->first) || !it->second) {
      if (it->second) {
        it->second->hide();
        it->second->deleteLater();
      }
      it = dialogs_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [id, d] : m.dialogs) {
    if (!d.spec) continue;
    auto& w = dialogs_[id];
    if (!w) w = new DialogWindow(*this, id, *d.spec, main_.get());
    w->sync(d);
  }
}

void QtFrontEnd::sync_children(tk::Model& m) {
  for (auto it = viewers_.begin(); it != viewers_.end();) {
    auto c = m.children.find(it->first);
    if (c == m.children.end() || !c->second.open || !it->second) {
      if (it->second) {
        it->second->hide();
        it->second->deleteLater();
      }
      it = viewers_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [handle, child] : m.children) {
    if (!child.open) continue;
    auto& w = viewers_[handle];
    if (!w) {
      w = new TextWindow(main_.get());
      const int h = handle;
      w->on_close = [this, h] { user_action(0, [h](tk::Model& mm) { mm.user_close(h); }); };
      // Below and right of the main window's corner, whole on the screen.
      fit_on_screen(w, main_ ? main_->geometry().topLeft() + QPoint(40, 60) : QPoint(40, 60));
    }
    const QString title = QString::fromStdString(child.title);
    if (w->windowTitle() != title) w->setWindowTitle(title);
    if (w->text() != with_line_ends(child.text)) w->set_text(child.text);
    if (!w->isVisible()) {
      w->show();
      w->raise();
      w->activateWindow();
    }
  }
}

void QtFrontEnd::sync_editor(tk::Model& m) {
  if (m.editor_text == editor_shown_) return;
  editor_shown_ = m.editor_text;
  if (!editor_) {
    editor_ = new TextWindow(main_.get());
    editor_->resize(editor_->width(), editor_->height() / 3);
    fit_on_screen(editor_, main_ ? main_->geometry().topLeft() + QPoint(40, 60) : QPoint(40, 60));
  }
  editor_->setWindowTitle(QString::fromStdString(m.caption));
  editor_->set_text(m.editor_text);
  editor_->view()->verticalScrollBar()->setValue(editor_->view()->verticalScrollBar()->maximum());
  if (!m.editor_text.empty() && !editor_->isVisible()) editor_->show();
}

void QtFrontEnd::close_all() {
  for (auto& [id, w] : dialogs_)
    if (w) delete w.data();
  dialogs_.clear();
  for (auto& [h, w] : viewers_)
    if (w) delete w.data();
  viewers_.clear();
  delete editor_.data();
  editor_shown_.clear();
  if (main_) {
    main_->close_for_good();
    main_.reset();
  }
  if (wait_loop_) wait_loop_->quit();
}

QWidget* QtFrontEnd::parent_for_box() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (const auto& [id, w] : dialogs_)
    if (w && w->isVisible()) return w;
  return main_.get();
}

// ---- look-ups -----------------------------------------------------------------------

MainWindow* QtFrontEnd::main_window() const { return main_.get(); }

DialogWindow* QtFrontEnd::dialog_window(int id) const {
  auto it = dialogs_.find(id);
  return it == dialogs_.end() ? nullptr : it->second.data();
}

QWidget* QtFrontEnd::control(int dialog, int field) const {
  DialogWindow* d = dialog_window(dialog);
  return d ? d->control(field) : nullptr;
}

TextWindow* QtFrontEnd::viewer(int handle) const {
  auto it = viewers_.find(handle);
  return it == viewers_.end() ? nullptr : it->second.data();
}

TextWindow* QtFrontEnd::editor() const { return editor_.data(); }

// ---- message boxes ----------------------------------------------------------------------

std::unique_ptr<QMessageBox> make_message_box(const tk::MessageBoxRecord& box, QWidget* parent) {
  auto mb = std::make_unique<QMessageBox>(parent);
  mb->setWindowTitle(QString::fromStdString(box.title));
  mb->setText(QString::fromStdString(box.message));
  mb->setIcon(box.icon == kQuestion      ? QMessageBox::Question
              : box.icon == kExclamation ? QMessageBox::Warning
                                         : QMessageBox::NoIcon);
  if (box.buttons == kYesNo) {
    QPushButton* yes = mb->addButton(QMessageBox::Yes);
    QPushButton* no = mb->addButton(QMessageBox::No);
    yes->setText("是(&Y)");
    no->setText("否(&N)");
    mb->setDefaultButton(box.default_button == 2 ? no : yes);
    mb->setEscapeButton(no);
  } else {
    QPushButton* ok = mb->addButton(QMessageBox::Ok);
    ok->setText("确定");
    mb->setDefaultButton(ok);
    mb->setEscapeButton(ok);
  }
  return mb;
}

int answer_of(const QMessageBox& box) {
  const QAbstractButton* b = box.clickedButton();
  return b && box.standardButton(const_cast<QAbstractButton*>(b)) == QMessageBox::No ? 2 : 1;
}

}  // namespace qov::gui
