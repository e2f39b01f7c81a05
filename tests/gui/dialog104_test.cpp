// Dialog 104 (beam flexure with bonded fibre, codes 501 and 518) on the Qt
// front end at the height its types open it with.
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "gui/dialog_window.h"
#include "gui/main_window.h"
#include "gui_support.h"
#include "platform/drives.h"
#include "preview/qovfig.h"
#include "shell/qov.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

// Each visible combo box shows its longest item whole; each visible label
// shows its text whole.
void expect_items_and_labels_fit(DialogWindow* d) {
  for (QComboBox* b : d->findChildren<QComboBox*>()) {
    if (!b->isVisibleTo(d)) continue;
    // The face left of the drop-down arrow, as the style draws it.
    QStyleOptionComboBox opt;
    opt.initFrom(b);
    opt.frame = true;
    const int room =
        b->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, b).width();
    const QFontMetrics fm(b->font());
    for (int i = 0; i < b->count(); ++i)
      EXPECT_LE(fm.horizontalAdvance(b->itemText(i)), room) << b->itemText(i).toStdString();
  }
  for (QLabel* l : d->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(d) || l->text().isEmpty()) continue;
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
        << l->text().toStdString();
  }
}

TEST_F(GuiTest, Dialog104AtItsSmallHeight) {
  WinKitStart();
  WinSetOption(10, 1);
  WDialogLoad(104);
  WDialogSize(-1, 145);
  WDialogPutString(1029, "L501");
  WDialogPutInteger(1042, 250);
  WDialogPutInteger(1119, 600);
  WDialogPutInteger(1057, 40);
  WDialogPutInteger(1059, 40);
  WDialogPutReal(1007, 1256.0f, "(F7.1)");
  WDialogPutReal(1019, 280.0f, "(F8.2)");
  WDialogPutMenu(1035, {"C20", "C25", "C30"}, 3, 3);
  WDialogPutMenu(1036, {"235", "300", "335", "400", "500"}, 5, 4);
  WDialogPutMenu(1037, {"碳纤维单向布高强 I级3400", "碳纤维单向布高强 II级3000"}, 2, 1);
  WDialogPutMenu(1052, {"0.111", "0.167"}, 2, 1);
  WDialogPutMenu(1040, {"A类建筑", "B类建筑", "C类建筑"}, 3, 3);
  WDialogPutRadioButton(1110);
  WDialogPutRadioButton(1112);
  IGrSelect(3, 1003);
  SFIGPC(SoffitWork{SoffitWork::Layer}, 250, 600, 0, 0, 0, 40, 0, 0.0f, 0.0f);
  WDialogShow(-1, 125, 0, 2);
  front->sync();
  process_events();
  DialogWindow* d = front->dialog_window(104);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->control(1050)->isVisible());
  for (int id : {1003, 1029, 1025, 1113, 1124, 2, 1035, 1036, 1037, 1040, 1042, 1119, 1007, 1019,
                 1089, 1052, 1060, 1110, 1112})
    EXPECT_TRUE(d->control(id)->isVisible()) << id;
  expect_items_and_labels_fit(d);
  save_screenshot(d, "dialog104-145.png");
}

// Types 501 (fibre sheets) and 518 (prestressed fibre plate) opened from the
// menu as a user opens them, from stored input that chooses a long kind: the
// dialog routine fills the kind list with the sheet or plate kinds, and each
// shows whole. A screenshot of each.
TEST_F(GuiTest, Dialog104AsTypes501And518OpenIt) {
  TempRoot root;
  tk::model().fixed_date = std::array<int, 3>{2025, 1, 19};
  const std::string folder = "D:\\qovPROJ\\";
  ASSERT_TRUE(make_folder(folder));
  // b, h, b'f, h'f, a, a', concrete, bar grade, fibre kind, class, rows,
  // seismic, building class, layers; As, A's, M0k, M, sheet thickness.
  ASSERT_TRUE(write_text_file(folder + "qovbmF51.TXT",
                              "   250,   600,     0,     0,    40,    40,    30,   400,     4,     1,"
                              "     2,     0,     3,     2,  1256.00,     0.00,    50.00,   280.00,"
                              "  0.167\n"
                              " 这是QOV屏幕交互输入形成的输入数据文件\n"));
  ASSERT_TRUE(write_text_file(folder + "qovbm518.TXT",
                              "   250,   600,   600,   120,    40,    40,    30,   400,     4,     1,"
                              "     2,     0,     3,     1,  1256.00,   402.00,     0.00,   280.00,"
                              "  0.111\n"
                              " 这是QOV屏幕交互输入形成的输入数据文件\n"));
  struct Run {
    int code;
    std::string title, kind;
    std::vector<std::string> kinds;
  };
  std::vector<Run> runs = {{501, "", "", {}}, {518, "", "", {}}};
  std::vector<std::function<bool()>> steps;
  for (Run& run : runs) {
    steps.push_back(open_type(*front, run.code));
    steps.push_back([&run, this] {
      DialogWindow* d = front->dialog_window(104);
      if (!d || !d->isVisible()) return false;
      run.title = d->windowTitle().toStdString();
      auto* kinds = static_cast<QComboBox*>(d->control(1037));
      run.kind = kinds->currentText().toStdString();
      for (int i = 0; i < kinds->count(); ++i) run.kinds.push_back(kinds->itemText(i).toStdString());
      expect_items_and_labels_fit(d);
      save_screenshot(d, "dialog104-" + std::to_string(run.code) + ".png");
      click(d->control(2));
      return true;
    });
    steps.push_back([this] {
      DialogWindow* d = front->dialog_window(104);
      return !d || !d->isVisible();
    });
  }
  steps.push_back(close_program(*front));
  Steps driver(std::move(steps));
  driver.start();
  shell::QOV();
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(runs[0].kinds.size(), 7u);
  EXPECT_EQ(runs[0].kind, "芳纶纤维单向布高强 I级2100");
  EXPECT_EQ(runs[1].title, "QOV-518 P-FRP预应力碳纤维板梁受弯加固设计(GB50367)");
  EXPECT_EQ(runs[1].kinds.size(), 4u);
  EXPECT_EQ(runs[1].kind, "芳纶纤维板高强II级800");
}

}  // namespace
