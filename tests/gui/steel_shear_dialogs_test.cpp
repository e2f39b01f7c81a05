// Dialogs 109, 146 and 147 (beam shear with bonded strips, beams with bolted
// side plates) on the Qt front end, opened as the shell opens each of their
// calculation types (title, labels, height, defaults and preview): what the
// user sees, with a screenshot of each.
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
  int code, dialog, height;
  const char* title;
  int label_field;
  const char* label;
};

TEST_F(GuiTest, StripAndSidePlateDialogsAsEachTypeOpensThem) {
  const Shown cases[] = {
      {407, 109, 145, "QOV-407粘贴钢板法受弯构件斜截面加固设计", 1022, "V/kN(输入)"},
      {408, 109, 145, "QOV-408粘钢板梁受剪复核", 1022, "箍板间距Sa/mm"},
      {414, 146, 198, "QOV-414带加强肋梁侧锚固钢板加固梁受弯承载力设计", 1231, "直径d"},
      {415, 147, 155, "QOV-415梁侧锚固钢板加固四点荷载梁受剪承载力复核", 1213, "力至支座距离a"},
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
    EXPECT_EQ(d->height(), px_y(c.height));
    auto* label = qobject_cast<QLabel*>(d->control(c.label_field));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().toStdString(), c.label);
    EXPECT_TRUE(d->control(1003)->isVisible());
    EXPECT_TRUE(d->control(1025)->isVisible());
    for (QGroupBox* g : d->findChildren<QGroupBox*>())
      EXPECT_LE(g->geometry().right(), d->width()) << g->title().toStdString();
    save_screenshot(d, "dialog" + std::to_string(c.dialog) + "-" + std::to_string(c.code) + ".png");
  }
}

}  // namespace
