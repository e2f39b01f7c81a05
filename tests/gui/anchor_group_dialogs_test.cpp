// The anchor-group dialog 150 on the Qt front end: types 1005 and 1006
// opened from the menu with the values of their input-data files and their
// previews, one calculation each, and a screenshot of each with its result
// box.
#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "platform/drives.h"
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

TEST_F(GuiTest, AnchorGroupDialogCalculatesInTheRealWindow) {
  TempRoot root;
  tk::model().fixed_date = std::array<int, 3>{2025, 1, 19};
  const std::string folder = "D:\\qovPROJ\\";
  ASSERT_TRUE(make_folder(folder));
  // One row of two anchors at 200 under N = 20, M = 10; two rows of two at
  // 100 under Vx = 10 and T = 1.
  ASSERT_TRUE(write_text_file(folder + "qov-1005.TXT", "     1,     2,   200,    10.00,    20.00\n"
                                                       " 这是QOV屏幕交互输入形成的输入数据文件\n"));
  ASSERT_TRUE(write_text_file(folder + "qov-1006.TXT",
                              "     2,     2,   100,   100,     0,     0.00,    10.00,     1.00\n"
                              " 这是QOV屏幕交互输入形成的输入数据文件\n"));
  struct Run {
    int code;
    std::string summary;
  };
  std::vector<Run> runs = {{1005, ""}, {1006, ""}};
  std::vector<std::function<bool()>> steps;
  for (Run& run : runs) {
    steps.push_back(open_type(*front, run.code));
    steps.push_back([&run, this] {
      DialogWindow* d = front->dialog_window(150);
      if (!d || !d->isVisible()) return false;
      auto* name = static_cast<QLineEdit*>(d->control(1029));
      name->setFocus();
      press_key(name, Qt::Key_A, Qt::ControlModifier);
      type_text(name, QString::fromStdString("G" + std::to_string(run.code)));
      click(d->control(1113));
      return true;
    });
    steps.push_back([&run, this] {
      const std::string s = status_of(150);
      if (s.empty() || s.find("计算") == 0 || s.find("等待") == 0) return false;
      run.summary = s;
      click(front->dialog_window(150)->control(1124));
      return true;
    });
    steps.push_back([&run, this] {
      DialogWindow* d = front->dialog_window(150);
      if (!d->control(1050)->isVisible()) return false;
      save_screenshot(d, "dialog150-" + std::to_string(run.code) + ".png");
      click(d->control(2));
      return true;
    });
  }
  steps.push_back(close_program(*front));
  Steps driver(std::move(steps));
  driver.start();
  shell::QOV();
  EXPECT_TRUE(driver.finished());
  // H = 20/2 - 1000 x 10 x 100/20000 = -40 < 0: about the last anchor,
  // Nh = (10000 + 20 x 100) x 200/40000 = 60.00 kN.
  EXPECT_EQ(runs[0].summary, "单锚栓最大拉力Nh=60.00kN");
  // -10/4 = -2.50; VTx = -2.50, VTy = 2.50: sqrt(2.5^2 + 5^2) = 5.59 kN.
  EXPECT_EQ(runs[1].summary, "右下角锚栓组合剪力=5.59kN");
}

}  // namespace
