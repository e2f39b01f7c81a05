// The anchor dialogs on the Qt front end: types 1001 (dialog 139), 1002
// (dialog 139 adjusted) and 1003 (dialog 151) opened from the menu with the
// values of their input-data files and their previews, one calculation each,
// and a screenshot of each dialog with its result box.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "platform/drives.h"
#include "shell/menu.h"
#include "shell/qov.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

std::string status_of(int dialog) {
  const tk::Dialog* d = tk::model().current();
  if (!d || !d->spec || d->spec->id != dialog) return std::string();
  return d->fields.at(1025).text;
}

TEST_F(GuiTest, AnchorDialogsCalculateInTheRealWindow) {
  TempRoot root;
  tk::model().fixed_date = std::array<int, 3>{2025, 1, 19};
  const std::string folder = "D:\\qovPROJ\\";
  ASSERT_TRUE(make_folder(folder));
  // Stored input: a pair for 1001 and 1002, one anchor with a lever arm for 1003.
  ASSERT_TRUE(write_text_file(folder + "qov-1001.TXT",
                              "   300,     0,   250,   450,   300,   400,    30,   200,     2,     5,"
                              "     1,   M12,   84.30,    5.80\n"
                              " 这是QOV屏幕交互输入形成的输入数据文件\n"));
  ASSERT_TRUE(write_text_file(folder + "qov-1002.TXT",
                              "   300,     0,   450,   420,   450,   400,    30,   200,     2,     5,"
                              "     1,     0,   M12,   84.30,    5.80,    1.00\n"
                              " 这是QOV屏幕交互输入形成的输入数据文件\n"));
  ASSERT_TRUE(write_text_file(folder + "qov-1003.TXT",
                              "   300,     0,   450,   420,   450,     0,    30,   200,     1,     5,"
                              "     1,     0,   M12,   84.30,    5.80,    1.00\n     0,    20,    5.00\n"
                              " 这是QOV屏幕交互输入形成的输入数据文件\n"));
  struct Run {
    int code, dialog;
    std::string summary;
  };
  std::vector<Run> runs = {{1001, 139, ""}, {1002, 139, ""}, {1003, 151, ""}};
  std::vector<std::function<bool()>> steps;
  for (Run& run : runs) {
    steps.push_back(open_type(*front, run.code));
    steps.push_back([&run, this] {
      DialogWindow* d = front->dialog_window(run.dialog);
      if (!d || !d->isVisible()) return false;
      auto* name = static_cast<QLineEdit*>(d->control(1029));
      name->setFocus();
      press_key(name, Qt::Key_A, Qt::ControlModifier);
      type_text(name, QString::fromStdString("M" + std::to_string(run.code)));
      click(d->control(1113));
      return true;
    });
    steps.push_back([&run, this] {
      const std::string s = status_of(run.dialog);
      if (s.empty() || s.find("计算") == 0 || s.find("等待") == 0) return false;
      run.summary = s;
      click(front->dialog_window(run.dialog)->control(1124));
      return true;
    });
    steps.push_back([&run, this] {
      DialogWindow* d = front->dialog_window(run.dialog);
      if (!d->control(1050)->isVisible()) return false;
      save_screenshot(d, "dialog" + std::to_string(run.dialog) + "-" + std::to_string(run.code) +
                             ".png");
      click(d->control(2));
      return true;
    });
  }
  steps.push_back(close_program(*front));
  Steps driver(std::move(steps));
  driver.start();
  shell::QOV();
  EXPECT_TRUE(driver.finished());
  // Two anchors 250/450 at s1 = 300, hef 200, C30: Ac,N = (250 + 300 + 300)
  // x 600 = 510000 (16.3.5-3), psi_N = 0.95 x 510000/360000 = 1.3458;
  // Nct = 2.8 x 0.9 x 1.3458 x sqrt(30) x 200^1.5 = 52541 N > Nat = 310 x 2
  // x 84.3 = 52266 N.
  EXPECT_EQ(runs[0].summary, "混凝土和钢材破坏较小值Nt=52.27kN");
  // A pair at s2 = 400, c1 = 420, 450 to both side faces (each within 1.5 c1
  // = 630, so both cut the projection), h = 300: Ac,V = (450 + 400 + 450) x
  // 300 = 390000, psi_v = 0.9143 x 1.2803 x 390000/793800 = 0.5751,
  // Vc = 29.68 kN (33.79 kN x 390000/444000 with the area uncut) < Va = 180
  // x 2 x 84.3 = 30348 N.
  EXPECT_EQ(runs[1].summary, "混凝土和钢材破坏较小值V=29.68kN");
  EXPECT_EQ(runs[2].summary, "混凝土和钢材破坏较小值V=1.96kN");
}

}  // namespace
