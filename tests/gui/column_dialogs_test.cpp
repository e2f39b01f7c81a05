// Dialogs 137 (axial columns enlarged or with replaced concrete, codes 108,
// 109, 201-203), 135 (eccentric columns enlarged on one side, 116, 117) and
// 159 (circular columns enlarged by a concentric ring, 120) on
// the Qt front end, laid out by the layout rule: every control the types show
// is shown at the small height, no text clipped, and a screenshot of each
// under artifacts/.
#include <QCheckBox>
#include <algorithm>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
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

// Shows a dialog at its small height with its combo boxes filled, the fields
// `hidden` hidden as the type hides them and the preview drawn by `draw`.
DialogWindow* show(QtFrontEnd& front, int id, int height, const char* title,
                   const std::vector<int>& hidden, void (*fill)(), void (*draw)()) {
  WinKitStart();
  WinSetOption(10, 1);
  WDialogLoad(id);
  WDialogTitle(title);
  WDialogSize(-1, height);
  WDialogPutString(1029, "Z1");
  for (int f : hidden) WDialogFieldState(f, 3);
  fill();
  IGrSelect(3, 1003);
  draw();
  WDialogShow(-1, 125, 0, 2);
  front.sync();
  process_events();
  return front.dialog_window(id);
}

void expect_shown_and_unclipped(DialogWindow* d, int id, const std::vector<int>& hidden) {
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->control(1050)->isVisible());
  const DialogSpec* spec = find_dialog(id);
  ASSERT_NE(spec, nullptr);
  for (const ControlSpec& c : spec->controls) {
    if (c.id == 1050 || std::find(hidden.begin(), hidden.end(), c.id) != hidden.end()) continue;
    EXPECT_TRUE(d->control(c.id)->isVisible()) << id << " " << c.id;
  }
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

TEST_F(GuiTest, Dialog137LaidOut) {
  const std::vector<int> hidden = {1017, 1090, 1120, 1052, 1054};
  DialogWindow* d = show(
      *front, 137, 145, "QOV-108增大截面法加固轴心受压柱设计", hidden,
      [] {
        for (auto [id, v] : {std::pair{1059, 300}, {1086, 400}, {1089, 500}, {1119, 600},
                             {1042, 3000}})
          WDialogPutInteger(id, v);
        WDialogPutReal(1007, 1256.0f, "(F9.1)");
        WDialogPutReal(1015, 5000.0f, "(F9.2)");
        const auto c13 = grades(13, 26), c20 = grades(20, 0);
        WDialogPutMenu(1035, c13, static_cast<int>(c13.size()), 8);
        WDialogPutMenu(1036, c20, static_cast<int>(c20.size()), 3);
        WDialogPutMenu(1040, kBars, 5, 3);
        WDialogPutMenu(1051, kBars, 5, 4);
      },
      [] { ZDCFIG(300, 400, 500, 600); });
  expect_shown_and_unclipped(d, 137, hidden);
  save_screenshot(d, "dialog137-145.png");
}

TEST_F(GuiTest, Dialog135LaidOut) {
  DialogWindow* d = show(
      *front, 135, 130, "QOV-117偏压柱受压侧增大截面加固设计", {},
      [] {
        for (auto [id, v] : {std::pair{1089, 400}, {1119, 600}, {1057, 650}, {1042, 40},
                             {1059, 90}, {1086, 3000}})
          WDialogPutInteger(id, v);
        for (auto [id, v] : {std::pair{1007, 1256.0f}, {1017, 2000.0f}, {1019, 300.0f},
                             {1021, 240.0f}})
          WDialogPutReal(id, v, "(F6.1)");
        const auto c13 = grades(13, 26), c20 = grades(20, 0);
        WDialogPutMenu(1035, c13, static_cast<int>(c13.size()), 13);
        WDialogPutMenu(1039, c20, static_cast<int>(c20.size()), 3);
        WDialogPutMenu(1036, {"335", "400", "500"}, 3, 1);
        WDialogPutMenu(1037, {"335", "400", "500"}, 3, 2);
        WDialogPutMenu(1040, {"A类建筑", "B类建筑", "C类建筑"}, 3, 3);
      },
      [] { FIGTZ(OneFaceWork{.existing_below = true}, 4, 400, 650, 0, 0, 600, 0, 1256.0f); });
  expect_shown_and_unclipped(d, 135, {});
  save_screenshot(d, "dialog135-130.png");
}

TEST_F(GuiTest, Dialog159LaidOut) {
  DialogWindow* d = show(
      *front, 159, 170, "QOV_120 偏心受压圆环形柱增大截面法加固设计", {},
      [] {
        for (auto [id, v] : {std::pair{1042, 600}, {1057, 40}, {1059, 3000}, {1086, 800},
                             {1089, 45}})
          WDialogPutInteger(id, v);
        for (auto [id, v] : {std::pair{1015, 99999.99f}, {1019, 600.0f}, {1021, -400.0f}})
          WDialogPutReal(id, v, "(F9.2)");
        WDialogPutReal(1017, 2000.0f, "(F9.1)");
        const auto c9 = grades(9, 26), c20 = grades(20, 0);
        WDialogPutMenu(1035, c9, static_cast<int>(c9.size()), 12);
        WDialogPutMenu(1037, c20, static_cast<int>(c20.size()), 2);
        WDialogPutMenu(1036, kBars, 5, 2);
        WDialogPutMenu(1039, kBars, 5, 3);
        WDialogPutMenu(1040, {"0.00", "0.50", "0.55", "1.30"}, 4, 1);
      },
      [] { DBCIRCLE(600, 800, 0); });
  expect_shown_and_unclipped(d, 159, {});
  save_screenshot(d, "dialog159-170.png");
}

}  // namespace
