// The HPFL dialogs 137 (codes 803, 804), 129 (807), 113 (808) and 114 (809)
// on the Qt front end: each opened as the shell opens its type, shown at its
// small height with the section drawn and saved as a screenshot; the texts
// of labels, check boxes, buttons and group boxes fit their controls.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "platform/drives.h"
#include "platform/text.h"
#include "preview/qovfig.h"
#include "methods/wire_mortar/rcfig.h"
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

void expect_texts_fit(DialogWindow* d) {
  for (QLabel* l : d->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(d) || l->text().isEmpty()) continue;
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
        << l->text().toStdString();
  }
  for (QCheckBox* b : d->findChildren<QCheckBox*>()) {
    if (b->isVisibleTo(d)) EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
  }
  for (QPushButton* b : d->findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(d)) continue;
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8, b->width())
        << b->text().toStdString();
  }
  for (QGroupBox* g : d->findChildren<QGroupBox*>())
    EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(g->title()) + 12, g->width())
        << g->title().toStdString();
}

TEST_F(GuiTest, HpflDialogsAsTheirTypesOpenThem) {
  struct Case {
    int code, dialog;
    const char* shot;
  };
  for (const Case& c : {Case{803, 137, "dialog137-803.png"}, Case{804, 137, "dialog137-804.png"},
                        Case{807, 129, "dialog129-807.png"}, Case{808, 113, "dialog113-808.png"},
                        Case{809, 114, "dialog114-809.png"}}) {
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
    if (c.code == 804)
      wire_mortar::RCFIG(300, 400, 30, 25);
    else
      ZDCFIG(300, 400, 350, 450);
    front->sync();
    process_events();
    DialogWindow* d = front->dialog_window(c.dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->control(1050)->isVisible());
    for (int id : {1003, 1029, 1025, 1113, 1124, 1105})
      EXPECT_TRUE(d->control(id)->isVisible()) << id;
    expect_texts_fit(d);
    save_screenshot(d, c.shot);
  }
}

}  // namespace
