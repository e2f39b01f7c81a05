// Dialogs 118 (codes 603, 604), 125 (1103, 1104) and 127 (802) on the Qt
// front end: each opened as the shell opens its first type, shown at its
// small height with the section drawn and saved as a screenshot; the texts
// of labels, check boxes, buttons and group boxes fit their controls.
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

TEST_F(GuiTest, WireMortarShearDialogsAsTheirTypesOpenThem) {
  struct Case {
    int code, dialog;
    const char* shot;
  };
  for (const Case& c : {Case{603, 118, "dialog118-603.png"}, Case{802, 127, "dialog127-802.png"},
                        Case{1104, 125, "dialog125-1104.png"}}) {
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
    if (c.dialog == 127)
      SFIG13(ShearWork{ShearWork::Mortar}, 4, 250, 500, 500, 250);
    else
      SFIG603(c.code, 2, 4, 250, 600, 450, 250);
    front->sync();
    process_events();
    DialogWindow* d = front->dialog_window(c.dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->control(1050)->isVisible());
    for (int id : {1003, 1029, 1025, 1113, 1124, 2})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    expect_texts_fit(d);
    save_screenshot(d, c.shot);
  }
}

}  // namespace
