#include "gui/text_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "gui/painter.h"

namespace qov::gui {

namespace {
constexpr int kColumns = 112;  // a result line is at most 110 columns
constexpr int kLines = 36;
}  // namespace

TextWindow::TextWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  view_ = new QPlainTextEdit(this);
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Result files line up by columns: a Chinese character takes two.
  view_->setFont(chinese_mono(14));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(view_);
  const QFontMetrics fm(view_->font());
  resize(fm.horizontalAdvance(QString(kColumns, '0')) + 40, fm.lineSpacing() * kLines + 20);
}

QString with_line_ends(std::string_view utf8) {
  QString t = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}

void TextWindow::set_text(const std::string& utf8) { view_->setPlainText(with_line_ends(utf8)); }

QString TextWindow::text() const { return view_->toPlainText(); }

void TextWindow::closeEvent(QCloseEvent* e) {
  if (on_close) {
    e->ignore();
    on_close();
  } else {
    e->accept();
  }
}

}  // namespace qov::gui
