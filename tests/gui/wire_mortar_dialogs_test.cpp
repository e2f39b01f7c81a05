// Dialogs 120 (code 601), 126 (801) and 149 (602) on the Qt front end: each
// shown at its small height with its preview and saved as a screenshot; the
// texts of labels, check boxes, buttons and group boxes fit their controls.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "preview/qovfig.h"
#include "toolkit/toolkit.h"

namespace qov::gui::test {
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

TEST_F(GuiTest, WireMortarDialogsAtTheirSmallHeight) {
  struct Case {
    int dialog, code;
    const char* shot;
  };
  for (const Case& c : {Case{120, 601, "dialog120-145.png"}, Case{126, 801, "dialog126-145.png"},
                        Case{149, 602, "dialog149-145.png"}}) {
    SCOPED_TRACE(c.dialog);
    WinKitStart();
    WDialogLoad(c.dialog);
    WDialogSize(-1, 145);
    WDialogPutString(1029, "L1");
    WDialogPutMenu(1040, {"A类建筑", "B类建筑", "C类建筑"}, 3, 3);
    IGrSelect(3, 1003);
    SFIGPC(SoffitWork{SoffitWork::Layer, false, false, true}, 250, 500, 0, 0, 0, 40,
           c.code == 801 ? 500 : 120, 226.0f, 0.0f);
    WDialogShow(-1, 125, 0, 2);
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
    WDialogUnload();
  }
}

}  // namespace
}  // namespace qov::gui::test
