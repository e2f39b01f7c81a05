// The dimension labels of the previews as the Qt front end paints them: a
// label after a name ("D=400" under the steel tube of 417) shows each of its
// characters apart, the "=" clear of the first digit.
#include <QImage>

#include "gui/dialog_window.h"
#include "gui_support.h"
#include "platform/drives.h"
#include "platform/text.h"
#include "shell/open.h"
#include "shell/pool.h"
#include "shell/state.h"
#include "test_support/temp_root.h"
#include "toolkit/palette.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

// The runs of columns that hold ink in the rows y0..y1 of `img`, left to
// right, inside the picture's frame: the characters of a line of text, each
// a run.
int ink_runs(const QImage& img, int y0, int y1) {
  const tk::Rgb b = tk::palette_colour(0);
  const QColor background(b.r, b.g, b.b);
  int runs = 0;
  bool in_run = false;
  for (int x = 2; x < img.width() - 2; ++x) {
    bool ink = false;
    for (int y = y0; y <= y1 && !ink; ++y) {
      const QColor c = img.pixelColor(x, y);
      // Anti-aliased edges fade into the background: the core of a stroke.
      ink = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                std::abs(c.blue() - background.blue()) > 150;
    }
    if (ink && !in_run) ++runs;
    in_run = ink;
  }
  return runs;
}

TEST_F(GuiTest, TheNameOfADimensionLabelStandsClearOfItsDigits) {
  TempRoot root;
  ASSERT_TRUE(make_folder("D:\\qovPROJ\\"));
  // 417 opens with the round tube D = 400 and its label "D=400" under it.
  open_calculation_in(*front, 417);
  DialogWindow* d = front->dialog_window(165);
  ASSERT_NE(d, nullptr);
  const QImage img = d->control(1003)->grab().toImage();
  save_screenshot(d, "preview-label-417.png");
  // The label stands lowest in the picture, at 70 of its 1000 units: the
  // rows below the drawing of the section.
  const int top = img.height() * 4 / 5, bottom = img.height() - 3;
  EXPECT_EQ(ink_runs(img, top, bottom), 5) << "\"D\", \"=\", \"4\", \"0\", \"0\" apart";
}

}  // namespace
