#include "gui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "gui/front_end.h"
#include "gui/painter.h"
#include "gui/placement.h"
#include "resources/resource.h"

namespace qov::gui {

namespace {

// The main window's drawing area: the title screen.
class Canvas : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const auto& pictures = tk::model().pictures;
    static const tk::DisplayList kEmpty;
    auto it = pictures.find(tk::Target{0, 0});
    paint_display_list(p, it == pictures.end() ? kEmpty : it->second, QRectF(rect()));
  }
};

// Width of the main window in pixels, as WindowOpen2 gives it.
constexpr int kMainWidth = 1180;
constexpr int kMainHeight = 820;

}  // namespace

MainWindow::MainWindow(QtFrontEnd& front) : front_(front) {
  canvas_ = new Canvas(this);
  setCentralWidget(canvas_);
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setTextFormat(Qt::PlainText);
    parts_.push_back(label);
  }
  statusBar()->setSizeGripEnabled(true);
  // The twelve method groups side by side on a bar 1024 pixels wide: the
  // dialogs' font, and narrow margins around each title.
  menuBar()->setFont(resource_font("MS Sans Serif", 12, 400));
  menuBar()->setStyleSheet("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 3px; }");
  // The size the program asks for, or the screen less the window frame's
  // room (title bar and borders) on a smaller screen, frame and all on it.
  const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
  resize(std::min(kMainWidth, avail.width() - kFrameRoomX), std::min(kMainHeight, avail.height() - kFrameRoomY));
  move(avail.left() + (avail.width() - width() - kFrameRoomX) / 2, avail.top());
}

namespace {
// A menu entry's text (UTF-8, a view of the menu's data) for Qt.
QString text_of(const MenuEntry& e) {
  return QString::fromUtf8(e.text.data(), static_cast<qsizetype>(e.text.size()));
}
}  // namespace

// The menu bar's popups are made at once, their entries (a hundred popups
// and three hundred commands under the method groups) when each first opens:
// making them all took a tenth of the program's start.
void MainWindow::build_menu(int menu_id) {
  menuBar()->clear();
  actions_.clear();
  unfilled_.clear();
  built_menu_ = menu_id;
  const MenuSpec* spec = find_menu(menu_id);
  if (!spec) return;
  for (const MenuEntry& e : spec->entries) {
    if (!e.is_popup()) {
      add_entry(nullptr, e);
      continue;
    }
    QMenu* popup = menuBar()->addMenu(text_of(e));
    if (e.id) actions_[e.id] = popup->menuAction();
    unfilled_.emplace_back(popup, &e);
    connect(popup, &QMenu::aboutToShow, this, [this, popup] { fill_popups(popup); },
            Qt::SingleShotConnection);
  }
}

void MainWindow::add_entry(QMenu* into, const MenuEntry& e) {
  const QString text = text_of(e);
  if (e.is_popup()) {
    QMenu* sub = into ? into->addMenu(text) : menuBar()->addMenu(text);
    if (e.id) actions_[e.id] = sub->menuAction();
    for (const MenuEntry& c : e.children) add_entry(sub, c);
  } else if (e.id == 0 && e.text == "-") {
    if (into) into->addSeparator();
  } else {
    QAction* a = into ? into->addAction(text) : menuBar()->addAction(text);
    const int id = e.id;
    actions_[id] = a;
    connect(a, &QAction::triggered, this,
            [this, id] { front_.user_action(0, [id](tk::Model& m) { m.user_menu(id); }); });
  }
}

void MainWindow::fill_popups(QMenu* popup) {
  bool filled = false;
  for (auto it = unfilled_.begin(); it != unfilled_.end();) {
    if (popup && it->first != popup) {
      ++it;
      continue;
    }
    for (const MenuEntry& c : it->second->children) add_entry(it->first, c);
    it = unfilled_.erase(it);
    filled = true;
  }
  if (filled) apply_menu_state(tk::model());
}

void MainWindow::apply_menu_state(const tk::Model& m) {
  for (auto& [id, action] : actions_) {
    auto it = m.menu_state.find(id);
    action->setEnabled(it == m.menu_state.end() || it->second != 0);
  }
}

void MainWindow::sync(const tk::Model& m) {
  setWindowTitle(QString::fromStdString(m.caption));
  if (m.menu_id != built_menu_) build_menu(m.menu_id);
  apply_menu_state(m);

  // Status bar: part widths on the toolkit's 0-9999 scale of the window's
  // width; a width of -1 takes the rest.
  if (m.status_parts != applied_parts_) {
    applied_parts_ = m.status_parts;
    for (QLabel* l : parts_) statusBar()->removeWidget(l);
    int given = 0, rest = 0;
    for (int w : m.status_parts) (w < 0 ? rest : given) += (w < 0 ? 1 : w);
    const int share = rest ? std::max(10000 - given, 1000) / rest : 0;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      if (i < m.status_parts.size()) {
        const int w = m.status_parts[i];
        statusBar()->addWidget(parts_[i], w < 0 ? share : std::max(w, 1));
        parts_[i]->show();
      } else {
        parts_[i]->hide();
      }
    }
  }
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const QString t = i < m.status_texts.size() ? QString::fromStdString(m.status_texts[i]) : QString();
    if (parts_[i]->text() != t) {
      parts_[i]->setText(t);
      // A part is never narrower than its text.
      parts_[i]->setMinimumWidth(parts_[i]->fontMetrics().horizontalAdvance(t) + 12);
    }
  }
  canvas_->update();
}

QAction* MainWindow::menu_action(int id) {
  if (!actions_.count(id)) fill_popups();
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

QLabel* MainWindow::status_part(int part) const {
  return part >= 1 && part <= static_cast<int>(parts_.size()) ? parts_[part - 1] : nullptr;
}

void MainWindow::close_for_good() {
  closing_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (closing_) {
    e->accept();
    return;
  }
  // The close button asks the program; it ends through its event loop.
  e->ignore();
  front_.user_action(0, [](tk::Model& m) { m.user_close(0); });
}

}  // namespace qov::gui
