// A dialog built from its resource table: every control at its position
// (dialog units to pixels by kDialogUnitX/Y), in the resource's font, showing
// what the model's fields hold; the user's edits, choices, ticks and presses
// go to the model as the toolkit's events.
#pragma once
#include <QDialog>
#include <map>
#include <string>

#include "resources/resource.h"
#include "toolkit/model.h"

namespace qov::gui {

class QtFrontEnd;

// Pixels of a length in dialog units.
int px_x(double dialog_units);
int px_y(double dialog_units);

class DialogWindow : public QDialog {
 public:
  DialogWindow(QtFrontEnd& front, int id, const DialogSpec& spec, QWidget* parent);

  int id() const { return id_; }
  // Takes title, size, position, shown state and every field from `d`.
  void sync(const tk::Dialog& d);
  // The widget of a control (nullptr when the resource has none).
  QWidget* control(int field) const;

  // Puts the model's text into every edit field that shows another (the
  // model holds what the user typed; this only mends a field left behind).
  void settle_edits();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void build(const ControlSpec& c);
  void close_up_labels();
  void text_edited(int field, const QString& text);
  void restore_text(int field);
  void act(const std::function<void(tk::Model&)>& action);

  QtFrontEnd& front_;
  int id_;
  const DialogSpec& spec_;
  std::map<int, QWidget*> controls_;
  std::map<int, std::string> shown_;  // the model text each edit field last took
  bool placed_ = false;               // positioned since it was last hidden
  int placed_x_ = 0, placed_y_ = 0;
};

}  // namespace qov::gui
