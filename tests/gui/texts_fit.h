// Checks that the texts of a dialog on the Qt front end have the room their
// controls give them.
#pragma once
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "gui/dialog_window.h"
#include "resources/layout.h"

namespace qov::gui::test {

// Labels, check boxes, buttons and group-box titles that are shown.
inline void expect_texts_fit(DialogWindow* d) {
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
    if (g->isVisibleTo(d))
      EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(g->title()) + 12, g->width())
          << g->title().toStdString();
}

// Every item of the combo boxes shown, in the closed box's edit field.
inline void expect_combo_items_fit(DialogWindow* d) {
  for (QComboBox* b : d->findChildren<QComboBox*>()) {
    if (!b->isVisibleTo(d)) continue;
    QStyleOptionComboBox opt;
    opt.initFrom(b);
    opt.frame = true;
    const int room =
        b->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, b).width();
    const QFontMetrics fm(b->font());
    for (int i = 0; i < b->count(); ++i)
      EXPECT_LE(fm.horizontalAdvance(b->itemText(i)), room) << b->itemText(i).toStdString();
  }
}

// The text each edit field shows as the dialog opens (the member name's
// hint, the values put in), whole within the field's frame and margins; the
// status line shows a long summary from its start instead.
inline void expect_edit_texts_fit(DialogWindow* d) {
  for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
    if (!e->isVisibleTo(d) || e->text().isEmpty() || e == d->control(kStatusLine)) continue;
    EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(e->text()) + 6, e->width())
        << "dialog " << d->id() << ": " << e->text().toStdString();
  }
}

}  // namespace qov::gui::test
