#include "gui/dialog_window.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "gui/front_end.h"
#include "gui/painter.h"
#include "gui/placement.h"
#include "gui/text_window.h"
#include "platform/text.h"
#include "resources/layout.h"

namespace qov::gui {

int px_x(double dialog_units) { return static_cast<int>(std::lround(dialog_units * kDialogUnitX)); }
int px_y(double dialog_units) { return static_cast<int>(std::lround(dialog_units * kDialogUnitY)); }

namespace {

const char* const kFieldProperty = "qovField";

bool is_text_field(ControlKind k) {
  return k == ControlKind::IntegerEdit || k == ControlKind::RealEdit || k == ControlKind::Edit ||
         k == ControlKind::IntegerSpin;
}

// An integer field with up and down arrows: the text is the field's, as in
// an integer edit field (every keystroke stays, whatever it makes: "计算"
// refuses a text that is no number in the range); an arrow adds or takes
// one, within the range.
class IntSpin : public QAbstractSpinBox {
 public:
  IntSpin(const ControlSpec& spec, QWidget* parent) : QAbstractSpinBox(parent), spec_(spec) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  }
  QLineEdit* edit() const { return lineEdit(); }
  std::function<void()> stepped;

  void stepBy(int steps) override {
    if (isReadOnly()) return;
    long long v = tk::read_integer(text().toStdString()) + steps;
    double lo = -2147483648.0, hi = 2147483647.0;
    if (spec_.has_range) {
      lo = std::max(lo, spec_.lo);
      if (spec_.hi >= spec_.lo) hi = std::min(hi, spec_.hi);
    }
    v = std::clamp<long long>(v, static_cast<long long>(lo), static_cast<long long>(hi));
    lineEdit()->setText(QString::number(v));
    if (stepped) stepped();
  }
  QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }

 protected:
  StepEnabled stepEnabled() const override {
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
  }

 private:
  const ControlSpec& spec_;
};

QLineEdit* line_edit_of(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  if (auto* s = dynamic_cast<IntSpin*>(w)) return s->edit();
  return nullptr;
}

// The preview picture: the display list of its drawing target on white, in a
// thin sunken frame.
class PictureBox : public QWidget {
 public:
  PictureBox(int dialog, int field, QWidget* parent) : QWidget(parent), target_{dialog, field} {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const auto& pictures = tk::model().pictures;
    static const tk::DisplayList kEmpty;
    auto it = pictures.find(target_);
    const QRectF inside = QRectF(rect()).adjusted(1, 1, -1, -1);
    paint_display_list(p, it == pictures.end() ? kEmpty : it->second, inside);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
  }

 private:
  tk::Target target_;
};

Qt::Alignment label_alignment(Align a) {
  switch (a) {
    case Align::Right: return Qt::AlignRight | Qt::AlignTop;
    case Align::Center: return Qt::AlignHCenter | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
  }
}

}  // namespace

DialogWindow::DialogWindow(QtFrontEnd& front, int id, const DialogSpec& spec, QWidget* parent)
    : QDialog(parent), front_(front), id_(id), spec_(spec) {
  setModal(false);
  setSizeGripEnabled(false);
  setFixedSize(px_x(spec.width), px_y(spec.height));
  for (const ControlSpec& c : spec.controls) build(c);
  close_up_labels();
  // Frames lie under the controls they hold.
  for (const ControlSpec& c : spec.controls)
    if (c.kind == ControlKind::GroupBox) controls_[c.id]->lower();
}

// A label that runs into the label before it in the resource (a subscript
// after its letter, "s0/mm^2" after "原A'", "/mm" after a subscript) goes on
// where the text before it ends on this screen: the resource gives a label
// the room of a wider face than this one, and a subscript at the end of its
// letter's box would stand apart from the letter. Labels only move left, into
// the room the label before them leaves empty; one after a label that shows
// nothing stays where the resource puts it.
void DialogWindow::close_up_labels() {
  std::vector<const ControlSpec*> labels;
  for (const ControlSpec& c : spec_.controls)
    if (c.kind == ControlKind::Label && c.w > 0) labels.push_back(&c);
  std::stable_sort(labels.begin(), labels.end(), [](auto* a, auto* b) { return a->x < b->x; });
  for (const ControlSpec* l : labels) {
    QWidget* w = controls_.at(l->id);
    const Rect r = face_rect(*l);
    int x = px_x(r.x);
    // The label it runs into from the left: the one whose box ends nearest
    // its start, on its row.
    const ControlSpec* before = nullptr;
    for (const ControlSpec* p : labels) {
      const Rect q = face_rect(*p);
      if (p == l || q.x >= r.x || q.y >= r.bottom() || q.bottom() <= r.y) continue;
      if (std::abs(q.right() - r.x) > 3) continue;
      if (!before || q.right() > face_rect(*before).right()) before = p;
    }
    if (before) {
      auto* b = static_cast<QLabel*>(controls_.at(before->id));
      const int advance = QFontMetrics(b->font()).horizontalAdvance(b->text());
      if (!b->isHidden() && advance > 0) {
        const int ink = std::min(advance, b->width());
        int end = b->x() + ink;
        if (before->align == Align::Right) end = b->x() + b->width();
        else if (before->align == Align::Center) end = b->x() + (b->width() + ink) / 2;
        x = std::min(x, end + 1);
      }
    }
    if (w->x() != x) w->move(x, w->y());
  }
}

void DialogWindow::build(const ControlSpec& c) {
  const int id = c.id;
  const QString text = QString::fromStdString(rtrim(c.text));
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::GroupBox: {
      auto* g = new QGroupBox(text, this);
      // An etched frame with its caption on the top line.
      g->setStyleSheet(
          "QGroupBox { border: 1px solid #a0a0a0; border-radius: 2px; margin-top: 7px; }"
          "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
          " left: 6px; padding: 0 2px; }");
      w = g;
      break;
    }
    case ControlKind::Label: {
      auto* l = new QLabel(text, this);
      l->setTextFormat(Qt::PlainText);
      l->setAlignment(label_alignment(c.align));
      w = l;
      break;
    }
    case ControlKind::IntegerEdit:
    case ControlKind::RealEdit:
    case ControlKind::Edit: {
      // No validator: a numeric field shows every keystroke, and the model
      // holds what it shows.
      auto* e = new QLineEdit(this);
      connect(e, &QLineEdit::textEdited, this, [this, id](const QString& t) { text_edited(id, t); });
      e->installEventFilter(this);
      w = e;
      break;
    }
    case ControlKind::IntegerSpin: {
      auto* s = new IntSpin(c, this);
      connect(s->edit(), &QLineEdit::textEdited, this, [this, id](const QString& t) { text_edited(id, t); });
      s->stepped = [this, id, s] { text_edited(id, s->text()); };
      s->installEventFilter(this);
      s->edit()->installEventFilter(this);
      w = s;
      break;
    }
    case ControlKind::ComboBox: {
      auto* b = new QComboBox(this);
      // The resource's height holds the drop-down list.
      b->setMaxVisibleItems(std::max(5, px_y(c.h - kComboFaceHeight) / 20));
      connect(b, &QComboBox::activated, this, [this, id](int index) {
        // Choosing the item that is already selected changes nothing.
        auto d = tk::model().dialogs.find(id_);
        const tk::Field* f = d == tk::model().dialogs.end() ? nullptr : d->second.field(id);
        if (f && f->selected == index + 1) return;
        act([&](tk::Model& m) { m.user_choose(id, index + 1); });
      });
      w = b;
      break;
    }
    case ControlKind::CheckBox: {
      auto* b = new QCheckBox(text, this);
      connect(b, &QCheckBox::clicked, this,
              [this, id](bool on) { act([&](tk::Model& m) { m.user_check(id, on ? 1 : 0); }); });
      w = b;
      break;
    }
    case ControlKind::RadioButton: {
      auto* b = new QRadioButton(text, this);
      b->setAutoExclusive(false);  // the model keeps the groups
      connect(b, &QRadioButton::clicked, this,
              [this, id] { act([&](tk::Model& m) { m.user_radio(id); }); });
      w = b;
      break;
    }
    case ControlKind::MultiLineEdit: {
      auto* e = new QPlainTextEdit(this);
      e->setReadOnly(true);
      e->setLineWrapMode(QPlainTextEdit::NoWrap);
      e->setPlainText(with_line_ends(c.text));
      w = e;
      break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
      auto* b = new QPushButton(text, this);
      b->setDefault(c.kind == ControlKind::DefaultButton);
      connect(b, &QPushButton::clicked, this, [this, id] {
        settle_edits();
        act([&](tk::Model& m) { m.user_button(id); });
      });
      w = b;
      break;
    }
    case ControlKind::Picture:
      w = new PictureBox(id_, id, this);
      break;
  }
  const Rect r = face_rect(c);
  w->setGeometry(px_x(r.x), px_y(r.y), px_x(r.w), px_y(r.h));
  w->setFont(resource_font(c.font, c.font_size, c.weight));
  w->setProperty(kFieldProperty, id);
  if (is_text_field(c.kind)) {
    shown_[id] = rtrim(c.text);
    if (auto* e = line_edit_of(w)) {
      e->setText(text);
      e->setCursorPosition(0);
    }
    if (id == kStatusLine) w->setToolTip(text);
  }
  controls_[id] = w;
}

QWidget* DialogWindow::control(int field) const {
  auto it = controls_.find(field);
  return it == controls_.end() ? nullptr : it->second;
}

void DialogWindow::act(const std::function<void(tk::Model&)>& action) {
  front_.user_action(id_, action);
  // The model may have refused the change: show what it holds.
  auto it = tk::model().dialogs.find(id_);
  if (it != tk::model().dialogs.end()) sync(it->second);
}

void DialogWindow::text_edited(int field, const QString& text) {
  const std::string t = text.toStdString();
  bool taken = false;
  front_.user_action(id_, [&](tk::Model& m) { taken = m.user_set_text(field, t); });
  if (taken) shown_[field] = rtrim(t);
}

void DialogWindow::restore_text(int field) {
  auto d = tk::model().dialogs.find(id_);
  if (d == tk::model().dialogs.end()) return;
  const tk::Field* f = d->second.field(field);
  QLineEdit* e = line_edit_of(control(field));
  if (!f || !e) return;
  if (rtrim(e->text().toStdString()) != f->text) e->setText(QString::fromStdString(f->text));
  shown_[field] = f->text;
}

void DialogWindow::settle_edits() {
  for (const auto& [field, w] : controls_)
    if (line_edit_of(w)) restore_text(field);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* e) {
  // An edit field the dialog gives the focus (on opening, by Tab, when the
  // window comes back) shows its whole text selected, so that the first key
  // typed replaces it; a click puts the cursor where it clicks.
  if (e->type() == QEvent::FocusIn) {
    const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
    QWidget* w = qobject_cast<QWidget*>(watched);
    while (w && !w->property(kFieldProperty).isValid()) w = w->parentWidget();
    if (w && why != Qt::MouseFocusReason && why != Qt::PopupFocusReason && why != Qt::MenuBarFocusReason) {
      if (QLineEdit* edit = line_edit_of(w)) {
        const int field = w->property(kFieldProperty).toInt();
        edit->selectAll();
        front_.user_action(id_, [field](tk::Model& m) { m.dialog_focus(field); });
      }
    }
  }
  if (e->type() == QEvent::FocusOut) {
    QWidget* w = qobject_cast<QWidget*>(watched);
    while (w && !w->property(kFieldProperty).isValid()) w = w->parentWidget();
    if (w) restore_text(w->property(kFieldProperty).toInt());
  }
  return QDialog::eventFilter(watched, e);
}

void DialogWindow::sync(const tk::Dialog& d) {
  const QString title = QString::fromStdString(d.title);
  if (windowTitle() != title) setWindowTitle(title);
  const QSize size(px_x(d.width), px_y(d.height));
  if (this->size() != size) setFixedSize(size);

  bool relabelled = false;
  for (const auto& [fid, f] : d.fields) {
    QWidget* w = control(fid);
    if (!w || !f.spec) continue;
    const ControlSpec& c = *f.spec;
    const QString text = QString::fromStdString(f.text);
    switch (c.kind) {
      case ControlKind::GroupBox: {
        auto* g = static_cast<QGroupBox*>(w);
        if (g->title() != text) g->setTitle(text);
        break;
      }
      case ControlKind::Label: {
        auto* l = static_cast<QLabel*>(w);
        if (l->text() != text) {
          l->setText(text);
          relabelled = true;
        }
        break;
      }
      case ControlKind::IntegerEdit:
      case ControlKind::RealEdit:
      case ControlKind::Edit:
      case ControlKind::IntegerSpin: {
        // Only a text the system put is shown over what the user is typing;
        // it shows from its first character (a summary longer than the
        // status line reads from its start, the whole of it in the tooltip).
        if (shown_[fid] != f.text) {
          shown_[fid] = f.text;
          QLineEdit* e = line_edit_of(w);
          e->setText(text);
          e->setCursorPosition(0);
          if (fid == kStatusLine) w->setToolTip(text);
        }
        const bool read_only = f.state == 2;
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(read_only);
        else static_cast<IntSpin*>(w)->setReadOnly(read_only);
        break;
      }
      case ControlKind::MultiLineEdit:
        if (shown_[fid] != f.text) {
          shown_[fid] = f.text;
          static_cast<QPlainTextEdit*>(w)->setPlainText(with_line_ends(f.text));
        }
        break;
      case ControlKind::ComboBox: {
        auto* b = static_cast<QComboBox*>(w);
        QStringList items;
        for (const auto& i : f.items) items << QString::fromStdString(i);
        QStringList now;
        for (int i = 0; i < b->count(); ++i) now << b->itemText(i);
        if (now != items) {
          b->clear();
          b->addItems(items);
        }
        if (b->currentIndex() != f.selected - 1) b->setCurrentIndex(f.selected - 1);
        break;
      }
      case ControlKind::CheckBox:
      case ControlKind::RadioButton: {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text() != text) b->setText(text);
        if (b->isChecked() != (f.checked != 0)) b->setChecked(f.checked != 0);
        break;
      }
      case ControlKind::PushButton:
      case ControlKind::DefaultButton: {
        auto* b = static_cast<QPushButton*>(w);
        if (b->text() != text) b->setText(text);
        break;
      }
      case ControlKind::Picture:
        w->update();
        break;
    }
    const bool enabled = f.state == 1 || (f.state == 2 && is_text_field(c.kind)) ||
                         (f.state == 2 && c.kind == ControlKind::MultiLineEdit);
    if (w->isEnabled() != enabled) w->setEnabled(enabled);
    // Controls outside the dialog's current height are hidden.
    const bool visible = f.state != 3 && face_rect(c).bottom() <= d.height;
    if (w->isHidden() == visible) {
      w->setVisible(visible);
      relabelled |= c.kind == ControlKind::Label;
    }
  }
  // Labels whose texts a type changed go on where the new texts end.
  if (relabelled) close_up_labels();

  if (d.shown) {
    if (!placed_ || d.x != placed_x_ || d.y != placed_y_) {
      // Positions on the toolkit's 0-9999 scale of the screen; x -1 centres.
      const QScreen* s = parentWidget() ? parentWidget()->screen() : screen();
      const QRect av = s->availableGeometry();
      const int x = d.x < 0 ? av.left() + (av.width() - width()) / 2
                            : av.left() + static_cast<int>(static_cast<long long>(d.x) * av.width() / 10000);
      const int y = d.y < 0 ? av.top() + (av.height() - height()) / 2
                            : av.top() + static_cast<int>(static_cast<long long>(d.y) * av.height() / 10000);
      move(on_screen(av, QSize(width(), height()), QPoint(x, y)));  // whole on the screen
      placed_ = true;
      placed_x_ = d.x;
      placed_y_ = d.y;
    }
    if (!isVisible()) {
      show();
      raise();
      if (QWidget* f = d.focus > 0 ? control(d.focus) : nullptr) f->setFocus();
    }
  } else {
    if (isVisible()) hide();
    placed_ = false;
  }
}

void DialogWindow::closeEvent(QCloseEvent* e) {
  // The close button asks the program; the window goes when the model says.
  e->ignore();
  front_.user_action(id_, [this](tk::Model& m) { m.user_close(id_); });
}

void DialogWindow::reject() {
  // Escape does not close a calculation dialog.
}

}  // namespace qov::gui
