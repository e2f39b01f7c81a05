// Labels that run into one another in a dialog's resource (a letter and its
// subscript, "原A'" and "s0/mm^2", a subscript and its unit) read as one on
// the Qt front end: in every built type's dialog as it opens, the ink of the
// second begins within a few pixels of where the ink of the first ends.
#include <QImage>
#include <QLabel>
#include <algorithm>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "platform/text.h"
#include "resources/layout.h"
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

// The first and last columns of `img` inside `r` that hold ink (darker than
// the dialog's face), or {-1, -1}.
std::pair<int, int> ink_columns(const QImage& img, const QRect& r) {
  const QColor face = img.pixelColor(1, img.height() - 2);
  int first = -1, last = -1;
  for (int x = std::max(r.left(), 0); x <= std::min(r.right(), img.width() - 1); ++x)
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), img.height() - 1); ++y)
      if (face.lightness() - img.pixelColor(x, y).lightness() > 90) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

TEST_F(GuiTest, LabelsThatRunIntoOneAnotherReadAsOne) {
  // The widest gap between two characters of one label of the dialogs'
  // faces, in pixels (a blank in "根数: 梁底" is wider).
  constexpr int kGap = 4;
  int pairs = 0;
  for (const shell::TypeRow& row : shell::all_types()) {
    if (!row.wired() || !find_dialog(row.dialog)) continue;
    SCOPED_TRACE("type " + std::to_string(row.code));
    TempRoot root;
    tk::reset_model();
    front = std::make_unique<QtFrontEnd>();
    front->install();
    open_calculation_in(*front, row.code);
    DialogWindow* d = front->dialog_window(row.dialog);
    ASSERT_NE(d, nullptr);
    const QImage img = d->grab().toImage();
    const DialogSpec& spec = *find_dialog(row.dialog);
    for (const ControlSpec& a : spec.controls) {
      if (a.kind != ControlKind::Label || a.w <= 0) continue;
      for (const ControlSpec& b : spec.controls) {
        if (b.kind != ControlKind::Label || &b == &a || b.w <= 0) continue;
        const Rect ra = face_rect(a), rb = face_rect(b);
        if (rb.x <= ra.x || std::abs(ra.right() - rb.x) > 3 || rb.y >= ra.bottom() || rb.bottom() <= ra.y) continue;
        auto* la = static_cast<QLabel*>(d->control(a.id));
        auto* lb = static_cast<QLabel*>(d->control(b.id));
        if (!la->isVisibleTo(d) || !lb->isVisibleTo(d) || la->text().trimmed().isEmpty() ||
            lb->text().trimmed().isEmpty() || lb->text().startsWith(' '))
          continue;
        const int end = ink_columns(img, la->geometry()).second;
        const int start = ink_columns(img, lb->geometry()).first;
        if (end < 0 || start < 0) continue;
        ++pairs;
        EXPECT_LE(start - end, kGap) << "dialog " << row.dialog << ": \"" << la->text().toStdString() << "\" and \""
                                     << lb->text().toStdString() << "\"";
      }
    }
    WDialogUnload();
  }
  EXPECT_GT(pairs, 100);
}

}  // namespace
