// Dialogs 110, 155, 132, 101 and 119 on the Qt front end, opened as the shell opens each of
// their calculation types (title, blanked labels, hidden fields, defaults and
// preview): what the user sees, with a screenshot of each.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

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

void open_type(int code) {
  shell::reset_state();
  shell::input_pool() = shell::Pool{};
  shell::preview_vars() = shell::PreviewVars{};
  WinKitStart();
  auto& s = shell::state();
  s.PATH = gb_pad("D:\\qovPROJ\\", 100);
  s.LPATH = 11;
  shell::open_calculation(code);
}

struct Shown {
  int code, dialog;
  const char* title;
  std::vector<int> hidden, shown;
};

TEST_F(GuiTest, BondedSteelDialogsAsEachTypeOpensThem) {
  const Shown cases[] = {
      {405, 110, "QOV-405粘钢板或角钢受弯梁设计", {1039, 1120}, {1086, 1019, 1021, 1037, 1040}},
      {406, 110, "QOV-406粘钢板或角钢受弯梁复核", {1039}, {1086, 1120, 1019}},
      {413, 110, "QOV-413粘角钢受弯梁复核", {1019, 1086, 1120}, {1039, 1021}},
      {416, 155, "QOV-416圆孔板粘钢板正截面加固设计", {1121, 1039}, {1089, 1120, 1037, 1019}},
      {520, 155, "QOV-520粘纤维加固圆孔板设计", {}, {1121, 1039, 1037}},
      {401, 132, "QOV-401外粘型钢轴压柱设计", {}, {1059, 1086, 1057, 1051, 1015}},
      {402, 132, "QOV-402外粘型钢轴压柱复核", {}, {1059, 1086, 1007, 1015}},
      {403, 101, "QOV-403对称配筋对称加固偏心受压柱设计", {1110, 1111, 1009, 1119, 1039},
       {1059, 1112, 1115, 1060, 1040, 1019}},
      {404, 101, "QOV-404对称配筋及加固偏心受压柱复核", {1110, 1111, 1009, 1119, 1059, 1112, 1115},
       {1039, 1017, 1019, 1060}},
      {409, 101, "QOV-409大偏压柱受拉边粘钢板加固设计", {1009, 1110, 1111, 1112, 1115, 1039, 1059, 1119},
       {1017, 1019, 1037, 1060, 1040}},
      {410, 119, "QOV-410粘贴钢板加固大偏心受拉构件设计", {1068, 1051, 1060}, {1019, 1017, 1103, 1040}},
  };
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.code);
    TempRoot root;
    tk::reset_model();
    front = std::make_unique<QtFrontEnd>();
    front->install();
    open_type(c.code);
    front->sync();
    process_events();
    DialogWindow* d = front->dialog_window(c.dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle().toStdString(), c.title);
    EXPECT_EQ(d->height(), px_y(c.dialog == 101 ? 122 : 145));
    for (int id : c.hidden) EXPECT_FALSE(d->control(id)->isVisible()) << id;
    for (int id : c.shown) EXPECT_TRUE(d->control(id)->isVisible()) << id;
    for (QGroupBox* g : d->findChildren<QGroupBox*>())
      EXPECT_LE(g->geometry().right(), d->width()) << g->title().toStdString();
    save_screenshot(d, "dialog" + std::to_string(c.dialog) + "-" + std::to_string(c.code) + ".png");
  }
}

}  // namespace
