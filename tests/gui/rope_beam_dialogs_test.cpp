// Dialog 124 (codes 1101, 1102) on the Qt front end: opened as the shell
// opens each type, shown at its small height with the section drawn and
// saved as a screenshot; the fields of the other type are hidden, and the
// texts of labels, check boxes, buttons and group boxes fit their controls.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "texts_fit.h"
#include "platform/drives.h"
#include "platform/text.h"
#include "preview/qovfig.h"
#include "preview/qovfig2.h"
#include "shell/open.h"
#include "shell/pool.h"
#include "shell/state.h"
#include "test_support/temp_root.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

TEST_F(GuiTest, RopeBeamDialogAsItsTypesOpenIt) {
  struct Case {
    int code;
    const char* shot;
  };
  for (const Case& c : {Case{1101, "dialog124-1101.png"}, Case{1102, "dialog124-1102.png"}}) {
    SCOPED_TRACE(c.code);
    TempRoot root;
    tk::reset_model();
    front = std::make_unique<QtFrontEnd>();
    front->install();
    ASSERT_TRUE(make_folder("D:\\qovPROJ\\"));
    shell::reset_state();
    shell::input_pool() = shell::Pool{};
    shell::preview_vars() = shell::PreviewVars{};
    WinKitStart();
    auto& st = shell::state();
    st.PATH = gb_pad("D:\\qovPROJ\\", 100);
    st.LPATH = 11;
    shell::open_calculation(c.code);
    IGrSelect(3, 1003);
    SFIGPC(SoffitWork{SoffitWork::Layer, false, false, true}, 250, 600, 500, 80, 0, 40,
           c.code == 1102 ? 100 : 0, 226.0f, 0.0f);
    front->sync();
    process_events();
    DialogWindow* d = front->dialog_window(124);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->control(1050)->isVisible());
    for (int id : {1003, 1029, 1025, 1113, 1124, 2, 1090, 1120, 1007, 1037})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    // The rope layout only for the check, the moment only for the design.
    for (int id : {1040, 1086, 1089, 1119}) EXPECT_EQ(d->control(id)->isVisible(), c.code == 1102) << id;
    EXPECT_EQ(d->control(1017)->isVisible(), c.code == 1101);
    expect_texts_fit(d);
    save_screenshot(d, c.shot);
  }
}

}  // namespace
