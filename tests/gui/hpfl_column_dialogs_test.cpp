// Dialogs 153 (code 805), 116 (code 806) and 121 (code 701) on the Qt front
// end: each opened as the shell opens its type, shown at its small height
// with the section drawn and saved as a screenshot; the texts of labels,
// check boxes, buttons and group boxes fit their controls.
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

TEST_F(GuiTest, HpflColumnDialogsAsTheirTypesOpenThem) {
  struct Case {
    int code, dialog;
    const char* shot;
  };
  for (const Case& c : {Case{805, 153, "dialog153-805.png"}, Case{806, 116, "dialog116-806.png"},
                        Case{701, 121, "dialog121-701.png"}}) {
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
    if (c.code == 701)
      FIGSTRIP(400, 400, 2, 2);
    else
      ZDCFIG(400, 600, 450, 650);
    front->sync();
    process_events();
    DialogWindow* d = front->dialog_window(c.dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->control(1050)->isVisible());
    for (int id : {1003, 1029, 1025, 1113, 1124, 1090})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    if (c.code == 701) {
      expect_texts_fit(d);
      save_screenshot(d, c.shot);
      continue;
    }
    for (int id : {1105, 1119, 1007, 1015, 1017, 1021, 1019, 1060})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    // The seismic design only for 805, the transverse mesh only for 806.
    for (int id : {1103, 1040}) EXPECT_EQ(d->control(id) != nullptr, c.code == 805) << id;
    for (int id : {1051, 1059}) EXPECT_EQ(d->control(id) != nullptr, c.code == 806) << id;
    expect_texts_fit(d);
    save_screenshot(d, c.shot);
  }
}

}  // namespace
