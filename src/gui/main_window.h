// The main window of the program: caption, the menu built from the menu
// resource the model names, the title screen (the display list of drawing
// target dialog 0, field 0) and the status bar of three parts.
#pragma once
#include <QMainWindow>
#include <map>
#include <utility>
#include <vector>

#include "toolkit/model.h"

class QAction;
class QLabel;
class QMenu;

namespace qov::gui {

class QtFrontEnd;

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(QtFrontEnd& front);

  // Takes caption, menu, menu states, status bar and title screen from `m`.
  void sync(const tk::Model& m);

  // The action of a menu command or popup identifier (nullptr when none);
  // the popups not yet opened are filled first.
  QAction* menu_action(int id);
  QLabel* status_part(int part) const;  // part 1..3
  QWidget* canvas() const { return canvas_; }

  // The window closes for good (after WinKitEnd), without a close request.
  void close_for_good();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void build_menu(int menu_id);
  void add_entry(QMenu* into, const MenuEntry& e);
  // Fills the menu bar's popups not yet filled (only `popup`, when given)
  // and gives their commands the model's states.
  void fill_popups(QMenu* popup = nullptr);
  void apply_menu_state(const tk::Model& m);

  QtFrontEnd& front_;
  QWidget* canvas_ = nullptr;
  int built_menu_ = 0;
  std::map<int, QAction*> actions_;
  // The menu bar's popups and the entries they get when first opened.
  std::vector<std::pair<QMenu*, const MenuEntry*>> unfilled_;
  std::vector<QLabel*> parts_;
  std::vector<int> applied_parts_;
  bool closing_ = false;
};

}  // namespace qov::gui
