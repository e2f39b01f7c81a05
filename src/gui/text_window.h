// A window of read-only text: the result viewer (a child window of the main
// window showing a result file) and the toolkit's editor window.
#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace qov::gui {

// A text as Qt shows it: CR LF and a lone CR become line feeds.
QString with_line_ends(std::string_view utf8);

class TextWindow : public QWidget {
 public:
  explicit TextWindow(QWidget* parent);

  void set_text(const std::string& utf8);
  QString text() const;
  QPlainTextEdit* view() const { return view_; }

  // Called when the user closes the window; it stays open unless this is
  // empty (the model decides when a viewer goes).
  std::function<void()> on_close;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QPlainTextEdit* view_;
};

}  // namespace qov::gui
