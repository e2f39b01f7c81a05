// Dialogs 102, 108 and 156 (beam flexure by section enlargement and concrete
// replacement) on the Qt front end, laid out by the layout rule: every
// control shown at the small height, no text clipped, and a screenshot of
// each under artifacts/.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "preview/qovfig.h"
#include "preview/qovfig2.h"
#include "resources/resource.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

std::vector<std::string> grades(int from, int step_from) {
  std::vector<std::string> items;
  for (int g = from; g <= 80; ++g)
    if (g < step_from || g % 5 == 0) items.push_back("C" + std::to_string(g));
  return items;
}

const std::vector<std::string> kBars = {"235", "300", "335", "400", "500"};

// Shows a dialog at its small height with its combo boxes filled and the
// preview drawn by `draw`.
DialogWindow* show(QtFrontEnd& front, int id, const char* title, void (*fill)(), void (*draw)()) {
  WinKitStart();
  WinSetOption(10, 1);
  WDialogLoad(id);
  WDialogTitle(title);
  WDialogSize(-1, 145);
  WDialogPutString(1029, "L1");
  fill();
  IGrSelect(3, 1003);
  draw();
  WDialogShow(-1, 125, 0, 2);
  front.sync();
  process_events();
  return front.dialog_window(id);
}

void expect_shown_and_unclipped(DialogWindow* d, int id) {
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->control(1050)->isVisible());
  const DialogSpec* spec = find_dialog(id);
  ASSERT_NE(spec, nullptr);
  for (const ControlSpec& c : spec->controls)
    if (c.id != 1050) EXPECT_TRUE(d->control(c.id)->isVisible()) << id << " " << c.id;
  for (QLabel* l : d->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(d) || l->text().isEmpty()) continue;
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
        << l->text().toStdString();
  }
  for (QCheckBox* b : d->findChildren<QCheckBox*>())
    if (b->isVisibleTo(d)) EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
  for (QGroupBox* g : d->findChildren<QGroupBox*>())
    EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(g->title()) + 12, g->width())
        << g->title().toStdString();
}

TEST_F(GuiTest, Dialog102LaidOut) {
  DialogWindow* d = show(
      *front, 102, "QOV-101增大截面法受弯构件正截面加固设计",
      [] {
        for (auto [id, v] : {std::pair{1059, 200}, {1086, 400}, {1089, 500}, {1119, 600},
                             {1090, 80}, {1057, 40}, {1042, 40}})
          WDialogPutInteger(id, v);
        WDialogPutReal(1007, 226.0f);
        WDialogPutReal(1015, 603.0f);
        WDialogPutReal(1019, 140.0f);
        const auto c13 = grades(13, 26);
        WDialogPutMenu(1035, c13, static_cast<int>(c13.size()), 8);
        WDialogPutMenu(1036, kBars, 5, 2);
        WDialogPutMenu(1037, kBars, 5, 4);
        WDialogPutMenu(1040, {"A类建筑", "B类建筑", "C类建筑"}, 3, 3);
      },
      [] { FIGTZ(OneFaceWork{false, true}, 2, 200, 500, 600, 80, 400, 0, 226.0f); });
  expect_shown_and_unclipped(d, 102);
  save_screenshot(d, "dialog102-145.png");
}

TEST_F(GuiTest, Dialog108LaidOut) {
  DialogWindow* d = show(
      *front, 108, "QOV-207置换混凝土法受弯构件正截面承载力复核",
      [] {
        for (auto [id, v] : {std::pair{1086, 250}, {1119, 500}, {1059, 600}, {1090, 100},
                             {1042, 40}, {1057, 0}, {1089, 100}})
          WDialogPutInteger(id, v);
        WDialogPutReal(1007, 1256.0f);
        WDialogPutReal(1019, 180.0f);
        const auto c9 = grades(9, 26), c20 = grades(20, 0);
        WDialogPutMenu(1035, c9, static_cast<int>(c9.size()), 7);
        WDialogPutMenu(1036, kBars, 5, 4);
        WDialogPutMenu(1037, c20, static_cast<int>(c20.size()), 3);
      },
      [] { SFIGBMT(4, 250, 500, 600, 100, 100); });
  expect_shown_and_unclipped(d, 108);
  save_screenshot(d, "dialog108-145.png");
}

TEST_F(GuiTest, Dialog156LaidOut) {
  DialogWindow* d = show(
      *front, 156, "QOV-119梁仅在受压区增大截面承载力复核",
      [] {
        for (auto [id, v] : {std::pair{1042, 200}, {1057, 400}, {1059, 120}, {1086, 40},
                             {1089, 35}, {1119, 2}})
          WDialogPutInteger(id, v);
        WDialogPutReal(1007, 1256.0f);
        WDialogPutReal(1015, 402.0f);
        const auto c13 = grades(13, 26), c20 = grades(20, 0);
        WDialogPutMenu(1035, c13, static_cast<int>(c13.size()), 8);
        WDialogPutMenu(1040, c20, static_cast<int>(c20.size()), 3);
        WDialogPutMenu(1036, kBars, 5, 3);
        WDialogPutMenu(1037, kBars, 5, 2);
        WDialogPutMenu(1051, kBars, 5, 4);
        WDialogPutMenu(1054, {"6", "6.5", "8", "10", "12", "14", "16"}, 7, 3);
        WDialogPutMenu(1074, {"100", "150", "200", "250"}, 4, 3);
      },
      [] { FIGTZ(OneFaceWork{}, 2, 200, 520, 0, 0, 120, 0, 402.0f); });
  expect_shown_and_unclipped(d, 156);
  save_screenshot(d, "dialog156-145.png");
}

}  // namespace
