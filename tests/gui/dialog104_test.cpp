// Dialog 104 (beam flexure with bonded fibre, codes 501 and 518) on the Qt
// front end at the height its types open it with.
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "gui/dialog_window.h"
#include "gui/main_window.h"
#include "gui_support.h"
#include "preview/qovfig.h"
#include "toolkit/toolkit.h"

namespace qov::gui::test {
namespace {

TEST_F(GuiTest, Dialog104AtItsSmallHeight) {
  WinKitStart();
  WinSetOption(10, 1);
  WDialogLoad(104);
  WDialogSize(-1, 145);
  WDialogPutString(1029, "L501");
  WDialogPutInteger(1042, 250);
  WDialogPutInteger(1119, 600);
  WDialogPutInteger(1057, 40);
  WDialogPutInteger(1059, 40);
  WDialogPutReal(1007, 1256.0f, "(F7.1)");
  WDialogPutReal(1019, 280.0f, "(F8.2)");
  WDialogPutMenu(1035, {"C20", "C25", "C30"}, 3, 3);
  WDialogPutMenu(1036, {"235", "300", "335", "400", "500"}, 5, 4);
  WDialogPutMenu(1037, {"碳纤维单向布高强 I级3400", "碳纤维单向布高强 II级3000"}, 2, 1);
  WDialogPutMenu(1052, {"0.111", "0.167"}, 2, 1);
  WDialogPutMenu(1040, {"A类建筑", "B类建筑", "C类建筑"}, 3, 3);
  WDialogPutRadioButton(1110);
  WDialogPutRadioButton(1112);
  IGrSelect(3, 1003);
  SFIGPC(SoffitWork{SoffitWork::Layer}, 250, 600, 0, 0, 0, 40, 0, 0.0f, 0.0f);
  WDialogShow(-1, 125, 0, 2);
  front->sync();
  process_events();
  DialogWindow* d = front->dialog_window(104);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->control(1050)->isVisible());
  for (int id : {1003, 1029, 1025, 1113, 1124, 2, 1035, 1036, 1037, 1040, 1042, 1119, 1007, 1019,
                 1089, 1052, 1060, 1110, 1112})
    EXPECT_TRUE(d->control(id)->isVisible()) << id;
  for (QLabel* l : d->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(d) || l->text().isEmpty()) continue;
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width())
        << l->text().toStdString();
  }
  save_screenshot(d, "dialog104-145.png");
}

}  // namespace
}  // namespace qov::gui::test
