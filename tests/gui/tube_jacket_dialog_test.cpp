// Dialog 165 on the Qt front end as types 417 and 418 open it: title, the
// moments hidden (417) or shown (418), the defaults and the preview drawn, every visible text within its
// control and the groups within the dialog; a screenshot.
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <string>
#include <vector>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "platform/text.h"
#include "shell/open.h"
#include "shell/pool.h"
#include "shell/state.h"
#include "shell/types.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

struct Shown {
  int code;
  const char* title;
  std::vector<int> hidden, shown;
};

TEST_F(GuiTest, Dialog165AsEachTypeOpensIt) {
  const Shown cases[] = {
      {417, "QOV417外套钢管混凝土加固轴心受压柱承载力复核", {1019, 1021}, {}},
      {418, "QOV-418外套钢管混凝土加固偏心受压柱承载力复核", {}, {1019, 1021, 1186, 1187}},
  };
  for (const Shown& c : cases) {
  SCOPED_TRACE(c.code);
  TempRoot root;
  tk::reset_model();
  front = std::make_unique<QtFrontEnd>();
  front->install();
  open_calculation_in(*front, c.code);
  DialogWindow* d = front->dialog_window(165);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->windowTitle().toStdString(), c.title);
  EXPECT_EQ(d->height(), px_y(148));
  for (int id : c.hidden) EXPECT_FALSE(d->control(id)->isVisible()) << id;
  for (int id : c.shown) EXPECT_TRUE(d->control(id)->isVisible()) << id;
  for (int id : {1059, 1086, 1017, 1051, 1035, 1040, 1036, 1037, 1042, 1007, 1015})
    EXPECT_TRUE(d->control(id)->isVisible()) << id;
  EXPECT_FALSE(d->control(1050)->isVisible());
  for (QLabel* l : d->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(d) || l->text().isEmpty()) continue;
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
        << l->text().toStdString();
  }
  for (QGroupBox* g : d->findChildren<QGroupBox*>())
    EXPECT_LE(g->geometry().right(), d->width()) << g->title().toStdString();
  save_screenshot(d, "dialog165-" + std::to_string(c.code) + ".png");
  }
}

}  // namespace
