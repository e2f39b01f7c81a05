// Dialogs 111 (code 605) and 136 (code 1105) on the Qt front end: each
// opened as the shell opens its type, shown at its small height with the
// section drawn and saved as a screenshot; the texts of labels, buttons and
// group boxes fit their controls.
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

TEST_F(GuiTest, MeshDeflectionAndRopeColumnDialogsAsTheirTypesOpenThem) {
  struct Case {
    int code, dialog;
    const char* shot;
  };
  for (const Case& c : {Case{605, 111, "dialog111-605.png"}, Case{1105, 136, "dialog136-1105.png"}}) {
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
    if (c.code == 1105)
      FIGSTRIP(600, 600, 2, 2);
    else
      SFIGPC(SoffitWork{SoffitWork::Layer, false, false, true}, 200, 300, 0, 0, 0, 40, 0, 0.0f,
             0.0f);
    front->sync();
    process_events();
    DialogWindow* d = front->dialog_window(c.dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->control(1050)->isVisible());
    for (int id : {1003, 1029, 1025, 1113, 1124, 1007, 1035, 1037, 1042, 1089, 1090, 1119, 1120})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    expect_texts_fit(d);
    save_screenshot(d, c.shot);
  }
}

}  // namespace
