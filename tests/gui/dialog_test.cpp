// Dialog 106 on the Qt front end: its look at the small and the full height,
// and the events the user's typing and clicking give the program.
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <vector>

#include "gui/dialog_window.h"
#include "gui/main_window.h"
#include "gui_support.h"
#include "preview/qovfig.h"
#include "resources/layout.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

std::vector<std::string> concrete_grades(int from) {
  std::vector<std::string> items;
  for (int g = from; g <= 80; ++g)
    if (g == from || g % 5 == 0) items.push_back("C" + std::to_string(g));
  return items;
}

// Dialog 106 as code 106 shows it, with values in its fields and its preview.
void open_dialog_106(int height) {
  WinKitStart();
  WinSetOption(10, 1);
  WDialogLoad(106);
  WDialogTitle("QOV-106梁斜截面混凝土三面围套并加锚式箍加固设计");
  WDialogSize(-1, height);
  WDialogPutString(1029, "L1");
  WDialogPutInteger(1086, 200);
  WDialogPutInteger(1089, 400);
  WDialogPutInteger(1119, 500);
  WDialogPutInteger(1057, 25);
  WDialogPutInteger(1090, 300);
  WDialogPutInteger(1120, 0);
  WDialogPutInteger(1059, 2);
  WDialogPutInteger(1042, 0);
  WDialogPutReal(1015, 150.0f);
  const auto c13 = concrete_grades(13), c20 = concrete_grades(20);
  WDialogPutMenu(1035, c13, static_cast<int>(c13.size()), 2);
  WDialogPutMenu(1039, c20, static_cast<int>(c20.size()), 2);
  const std::vector<std::string> bars = {"235", "300", "335", "400", "500"};
  WDialogPutMenu(1036, bars, 5, 2);
  WDialogPutMenu(1037, bars, 5, 4);
  WDialogPutMenu(1054, {"6", "6.5", "8", "10", "12", "14", "16"}, 7, 1);
  WDialogPutMenu(1074, {"100", "150", "200", "250"}, 4, 1);
  WDialogPutMenu(1040, {"A类建筑", "B类建筑", "C类建筑"}, 3, 3);
  IGrSelect(3, 1003);
  SFIG1067(4, 200, 525, 400, 300, 0, 0);
  WDialogShow(-1, 125, 0, 2);
}

// The texts of labels, check boxes and buttons fit their controls.
void expect_nothing_clipped(DialogWindow* d) {
  for (QLabel* l : d->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(d) || l->text().isEmpty()) continue;
    const QFontMetrics fm(l->font());
    EXPECT_LE(fm.horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
    EXPECT_LE(fm.ascent() + fm.descent(), l->height()) << l->text().toStdString();
  }
  for (QCheckBox* b : d->findChildren<QCheckBox*>()) {
    if (!b->isVisibleTo(d)) continue;
    EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
  }
  for (QPushButton* b : d->findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(d)) continue;
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8, b->width()) << b->text().toStdString();
  }
  for (QGroupBox* g : d->findChildren<QGroupBox*>())
    EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(g->title()) + 12, g->width()) << g->title().toStdString();
}

TEST_F(GuiTest, Dialog106AtItsSmallHeightHidesOnlyTheResultBox) {
  open_dialog_106(135);
  front->sync();
  process_events();
  DialogWindow* d = front->dialog_window(106);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->windowTitle().toStdString(), "QOV-106梁斜截面混凝土三面围套并加锚式箍加固设计");
  EXPECT_EQ(d->width(), px_x(520));
  EXPECT_EQ(d->height(), px_y(135));
  EXPECT_FALSE(d->control(1050)->isVisible());
  for (int id : {1003, 1029, 1025, 1113, 1124, 1105, 1035, 1040, 1074, 1015, 1042})
    EXPECT_TRUE(d->control(id)->isVisible()) << id;
  EXPECT_EQ(static_cast<QLineEdit*>(d->control(1015))->text(), "150.000");
  EXPECT_EQ(static_cast<QComboBox*>(d->control(1040))->currentText().toStdString(), "C类建筑");
  EXPECT_TRUE(static_cast<QPushButton*>(d->control(1113))->isDefault());
  // Controls stand where the resource puts them.
  EXPECT_EQ(d->control(1086)->geometry(), QRect(px_x(144), px_y(20), px_x(38), px_y(15)));
  EXPECT_EQ(d->control(1035)->geometry().height(), px_y(kComboFaceHeight));
  expect_nothing_clipped(d);
  save_screenshot(d, "dialog106-135.png");
}

TEST_F(GuiTest, Dialog106AtItsFullHeightShowsTheResultBox) {
  open_dialog_106(135);
  WDialogPutString(1025, "计算完毕。");
  WDialogPutString(1050, " 梁斜截面受剪承载力加固设计\r\n 原梁截面 b×h0 = 200×400 mm\r\n V = 150.000 kN");
  WDialogPutString(1124, "关闭简报");
  WDialogSize(-1, 300);
  front->sync();
  process_events();
  DialogWindow* d = front->dialog_window(106);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->height(), px_y(300));
  auto* result = static_cast<QPlainTextEdit*>(d->control(1050));
  EXPECT_TRUE(result->isVisible());
  EXPECT_EQ(result->toPlainText().toStdString(),
            " 梁斜截面受剪承载力加固设计\n 原梁截面 b×h0 = 200×400 mm\n V = 150.000 kN");
  EXPECT_EQ(static_cast<QPushButton*>(d->control(1124))->text().toStdString(), "关闭简报");
  expect_nothing_clipped(d);
  save_screenshot(d, "dialog106-300.png");

  // Back to the small height: the result box goes again.
  WDialogSize(-1, 135);
  front->sync();
  EXPECT_FALSE(result->isVisible());
}

TEST_F(GuiTest, FieldStatesTitlesAndTextsFollowTheModel) {
  open_dialog_106(135);
  front->sync();
  DialogWindow* d = front->dialog_window(106);
  ASSERT_NE(d, nullptr);
  WDialogFieldState(1090, 3);
  WDialogFieldState(1057, 0);
  WDialogFieldState(1089, 2);
  WDialogPutString(1030, "");
  WDialogPutString(1020, "Asv2/s2(mm)");
  WDialogPutInteger(1086, 321);
  WDialogPutCheckBox(1103, 1);
  WDialogTitle("QOV-107梁斜截面混凝土三面围套并加锚式箍加固复核");
  front->sync();
  EXPECT_FALSE(d->control(1090)->isVisible());
  EXPECT_TRUE(d->control(1057)->isVisible());
  EXPECT_FALSE(d->control(1057)->isEnabled());
  EXPECT_TRUE(static_cast<QLineEdit*>(d->control(1089))->isReadOnly());
  EXPECT_EQ(static_cast<QLabel*>(d->control(1030))->text(), "");
  EXPECT_EQ(static_cast<QLabel*>(d->control(1020))->text(), "Asv2/s2(mm)");
  EXPECT_EQ(static_cast<QLineEdit*>(d->control(1086))->text(), "321");
  EXPECT_TRUE(static_cast<QCheckBox*>(d->control(1103))->isChecked());
  EXPECT_EQ(d->windowTitle().toStdString(), "QOV-107梁斜截面混凝土三面围套并加锚式箍加固复核");

  WDialogHide();
  front->sync();
  EXPECT_FALSE(d->isVisible());
  WDialogUnload();
  front->sync();
  process_events();
  EXPECT_EQ(front->dialog_window(106), nullptr);
}

// The events of the queue, as (type, value 1, value 2).
std::vector<std::array<int, 3>> drain() {
  std::vector<std::array<int, 3>> r;
  for (const auto& e : tk::model().queue) r.push_back({e.type, e.rec.value1, e.rec.value2});
  tk::model().queue.clear();
  return r;
}

using Events = std::vector<std::array<int, 3>>;

TEST_F(GuiTest, TypingTickingAndPressingGiveTheToolkitsEvents) {
  open_dialog_106(135);
  front->sync();
  process_events();
  DialogWindow* d = front->dialog_window(106);
  ASSERT_NE(d, nullptr);
  d->activateWindow();
  process_events();

  auto* b = static_cast<QLineEdit*>(d->control(1086));
  click(b);
  process_events();
  drain();  // the focus coming into the dialog

  // Typing inside the field that has the focus: equal field values.
  press_key(b, Qt::Key_A, Qt::ControlModifier);
  type_text(b, "45");
  EXPECT_EQ(drain(), (Events{{10, 1086, 1086}, {10, 1086, 1086}}));
  int v = 0;
  WDialogGetInteger(1086, v);
  EXPECT_EQ(v, 45);

  // A minus sign is no value of a field that starts at 0, but the keystroke
  // stays: the field shows "45-", which reads as 0 (and "计算" refuses it).
  type_text(b, "-");
  EXPECT_EQ(b->text(), "45-");
  EXPECT_EQ(drain(), (Events{{10, 1086, 1086}}));
  WDialogGetInteger(1086, v);
  EXPECT_EQ(v, 0);
  press_key(b, Qt::Key_Backspace);
  drain();

  // A click on a check box: the focus moves (two different fields), then the
  // change inside the box (equal values).
  auto* seismic = static_cast<QCheckBox*>(d->control(1103));
  click(seismic);
  EXPECT_EQ(drain(), (Events{{10, 1086, 1103}, {10, 1103, 1103}}));
  int state = 0;
  WDialogGetCheckBox(1103, state);
  EXPECT_EQ(state, 1);
  EXPECT_TRUE(seismic->isChecked());

  // A new item of a combo box.
  auto* grade = static_cast<QComboBox*>(d->control(1035));
  grade->setFocus();
  drain();
  emit grade->activated(3);
  EXPECT_EQ(drain(), (Events{{10, 1035, 1035}}));
  int item = 0;
  WDialogGetMenu(1035, item);
  EXPECT_EQ(item, 4);
  emit grade->activated(3);  // the same item again: nothing changes
  EXPECT_TRUE(drain().empty());

  // The calculate button: the focus moves to it, then the press.
  click(d->control(1113));
  EXPECT_EQ(drain(), (Events{{10, 1035, 1113}, {3, 1113, 0}}));
}

TEST_F(GuiTest, TypedNumbersAreReadAsTheToolkitReadsThem) {
  open_dialog_106(135);
  front->sync();
  DialogWindow* d = front->dialog_window(106);
  ASSERT_NE(d, nullptr);

  auto* shear = static_cast<QLineEdit*>(d->control(1015));
  press_key(shear, Qt::Key_A, Qt::ControlModifier);
  type_text(shear, "12.5");
  float v = 0;
  WDialogGetReal(1015, v);
  EXPECT_FLOAT_EQ(v, 12.5f);

  // An empty field reads 0.
  press_key(shear, Qt::Key_A, Qt::ControlModifier);
  press_key(shear, Qt::Key_Backspace);
  EXPECT_EQ(shear->text(), "");
  v = 1;
  WDialogGetReal(1015, v);
  EXPECT_EQ(v, 0.0f);

  // Every keystroke stays, and the model holds what the field shows: "9e9"
  // is no "9e" and no 9, "1e12" keeps its last digit, letters stay.
  for (const char* text : {"9e9", "1e12", "abc", "12.5.3", "-5"}) {
    press_key(shear, Qt::Key_A, Qt::ControlModifier);
    type_text(shear, text);
    EXPECT_EQ(shear->text().toStdString(), text);
    d->settle_edits();
    EXPECT_EQ(shear->text().toStdString(), text);
    EXPECT_EQ(tk::model().current()->field(1015)->text, text);
  }
  // A number beyond the field's range, and the beginning of a number, read
  // as 0 (the calculation refuses them, see the calculate tests).
  WDialogGetReal(1015, v);
  EXPECT_EQ(v, 0.0f);
  press_key(shear, Qt::Key_A, Qt::ControlModifier);
  type_text(shear, "3e");
  WDialogGetReal(1015, v);
  EXPECT_EQ(v, 0.0f);
  type_text(shear, "1");
  WDialogGetReal(1015, v);
  EXPECT_FLOAT_EQ(v, 30.0f);

  // The spin field's arrows count within its range (0 and up).
  auto* legs = static_cast<QAbstractSpinBox*>(d->control(1059));
  legs->stepBy(1);
  int n = 0;
  WDialogGetInteger(1059, n);
  EXPECT_EQ(n, 3);
  legs->stepBy(-5);
  WDialogGetInteger(1059, n);
  EXPECT_EQ(n, 0);

  // A field the program put a value into shows it, also while the user edits
  // another one.
  WDialogPutInteger(1042, 1500);
  front->sync();
  EXPECT_EQ(static_cast<QLineEdit*>(d->control(1042))->text(), "1500");
}

// The preview reads a real while the user types and leaves the text alone;
// the dialog routine's read rounds it to the decimals the field shows (V:
// F12.3), and the window then shows that text, the one calculated with.
TEST_F(GuiTest, ARealReadForTheCalculationIsShownAsRounded) {
  open_dialog_106(135);
  front->sync();
  DialogWindow* d = front->dialog_window(106);
  ASSERT_NE(d, nullptr);
  auto* shear = static_cast<QLineEdit*>(d->control(1015));
  shear->setFocus();
  press_key(shear, Qt::Key_A, Qt::ControlModifier);
  type_text(shear, "150.12345");
  float v = 0;
  WDialogPeekReal(1015, v);
  front->sync();
  EXPECT_FLOAT_EQ(v, 150.123f);
  EXPECT_EQ(shear->text().toStdString(), "150.12345");
  WDialogGetReal(1015, v);
  front->sync();
  EXPECT_FLOAT_EQ(v, 150.123f);
  EXPECT_EQ(shear->text().toStdString(), "150.123");
  d->settle_edits();
  EXPECT_EQ(shear->text().toStdString(), "150.123");
}

TEST_F(GuiTest, FieldChangesAreNotReportedUntilSwitchedOn) {
  open_dialog_106(135);
  WinSetOption(10, 0);
  front->sync();
  DialogWindow* d = front->dialog_window(106);
  ASSERT_NE(d, nullptr);
  auto* b = static_cast<QLineEdit*>(d->control(1086));
  press_key(b, Qt::Key_A, Qt::ControlModifier);
  type_text(b, "7");
  click(d->control(1069));
  EXPECT_TRUE(drain().empty());
  int v = 0;
  WDialogGetInteger(1086, v);
  EXPECT_EQ(v, 7);
  WDialogGetCheckBox(1069, v);
  EXPECT_EQ(v, 1);
}

TEST_F(GuiTest, WinGetMessageWaitsForTheUsersPress) {
  open_dialog_106(135);
  front->sync();
  DialogWindow* d = front->dialog_window(106);
  ASSERT_NE(d, nullptr);
  drain();
  QTimer::singleShot(0, [d] { static_cast<QPushButton*>(d->control(1124))->click(); });
  int type = 0;
  tk::EventRecord rec;
  WinGetMessage(type, rec);
  EXPECT_EQ(type, tk::kPushButton);
  EXPECT_EQ(rec.value1, 1124);
  EXPECT_EQ(rec.win, 106);
}

TEST_F(GuiTest, TheDialogsCloseButtonIsACloseRequest) {
  open_dialog_106(135);
  front->sync();
  DialogWindow* d = front->dialog_window(106);
  ASSERT_NE(d, nullptr);
  drain();
  d->close();
  EXPECT_EQ(drain(), (Events{{9, 0, 0}}));
  EXPECT_TRUE(d->isVisible());  // the program decides
}

}  // namespace
