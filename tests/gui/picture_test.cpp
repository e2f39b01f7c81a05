// Display lists painted with Qt: shapes where the drawing calls put them, in
// their palette colours, on the background colour elsewhere.
#include <QImage>
#include <QPainter>

#include "gui/painter.h"
#include "gui_support.h"
#include "toolkit/model.h"
#include "toolkit/palette.h"
#include "toolkit/toolkit.h"

using namespace qov;
using namespace qov::gui;
using namespace qov::gui::test;

namespace {

QColor qcolour(int n) {
  const tk::Rgb c = tk::palette_colour(n);
  return QColor(c.r, c.g, c.b);
}

QImage paint(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::black);
  QPainter p(&img);
  paint_display_list(p, tk::model().picture(0, 0), QRectF(0, 0, w, h));
  return img;
}

// The figure set-up of the previews: area 0.05..0.95, units 0..1000.
void set_up_figure() {
  WinKitStart();
  IGrSelect(1);
  WinGrFlush();
  WinGrAreaFrac(0.05f, 0.05f, 0.95f, 0.95f);
  IGrUnits(0, 0, 1000, 1000);
  WinGrLineStyle(0);
}

TEST_F(GuiTest, LinesAndShapesArePaintedInTheirColoursWhereTheUnitsPutThem) {
  set_up_figure();
  // 200 x 200 pixels: the area runs from pixel 10 to 190, 0.18 px per unit,
  // y upwards.
  IGrColourN(32);
  WinGrPenOptions(5);
  WinGrLine(0, 500, 1000, 500);        // across the middle, row 100
  IGrColourN(160);
  WinGrFillStyle(4, 1, 1);
  IGrRectangle(100, 700, 300, 900);    // solid square, top left
  IGrColourN(192);
  WinGrFillStyle(0, 1, 1);
  WinGrPenOptions(3);
  WinGrCircle(750, 250, 150);          // outline circle, bottom right
  const QImage img = paint(200, 200);

  const QColor background = qcolour(0);
  EXPECT_EQ(img.pixelColor(100, 100), qcolour(32));
  EXPECT_EQ(img.pixelColor(15, 100), qcolour(32));
  EXPECT_EQ(img.pixelColor(185, 101), qcolour(32));
  EXPECT_EQ(img.pixelColor(100, 80), background);
  EXPECT_EQ(img.pixelColor(100, 120), background);
  EXPECT_EQ(img.pixelColor(2, 2), background);  // outside the area: background too
  // The square: x 28..64, y 28..64 on the image.
  EXPECT_EQ(img.pixelColor(46, 46), qcolour(160));
  EXPECT_EQ(img.pixelColor(46, 75), background);
  // The circle: centre (145, 145), radius 27 px; outline only.
  EXPECT_EQ(img.pixelColor(145 + 27, 145), qcolour(192));
  EXPECT_EQ(img.pixelColor(145, 145 - 27), qcolour(192));
  EXPECT_EQ(img.pixelColor(145, 145), background);
}

TEST_F(GuiTest, HatchedFillsLeaveGapsAndSolidFillsDoNot) {
  set_up_figure();
  IGrColourN(110);
  WinGrPenOptions(1);
  WinGrFillStyle(1, 1, 3);  // sparse horizontal hatch
  IGrRectangle(100, 100, 900, 900);
  const QImage img = paint(400, 400);
  int hatch = 0, gap = 0;
  for (int y = 80; y < 320; ++y) {
    const QColor c = img.pixelColor(200, y);
    if (c == qcolour(0)) ++gap;
    else ++hatch;
  }
  EXPECT_GT(hatch, 10);
  EXPECT_GT(gap, hatch);
}

TEST_F(GuiTest, AHeightLabelTurnedBy90DegreesStandsUpright) {
  set_up_figure();
  WGrTextFont(102, 1, 0.01333f, 0.036f);
  WGrTextFont(std::nullopt, std::nullopt, 0.05f, 0.11f);
  IGrColourN(32);
  WinGrTextOrient(1, 90.0f, 0, 1);
  WinGrInteger(500, 500, 12345, 5);
  WinGrTextOrient(1, 0.0f, 0, 1);
  const QImage img = paint(300, 300);
  int x0 = 300, x1 = -1, y0 = 300, y1 = -1;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x)
      if (img.pixelColor(x, y) != qcolour(0)) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  ASSERT_GE(x1, 0) << "nothing drawn";
  EXPECT_GT(y1 - y0, 2 * (x1 - x0));  // taller than wide
  // Centred on its point (the middle of the picture).
  EXPECT_NEAR((x0 + x1) / 2.0, 150, 6);
  EXPECT_NEAR((y0 + y1) / 2.0, 150, 6);
}

TEST_F(GuiTest, AnArcAboutTheSetPositionIsPaintedThereAndWhiteStrokesHideWhatTheyCross) {
  set_up_figure();
  // 200 x 200 pixels, 0.18 px per unit: (500, 500) is pixel (100, 100).
  IGrColourN(32);
  WinGrFillStyle(4, 1, 1);
  WinGrSetPosition(500, 500);
  IGrArcRel(400, 0, 90);  // solid quarter disc, upper right, radius 72 px
  WinGrPenOptions(5);
  IGrColour("White");
  WinGrLine(500, 700, 1000, 700);  // across the disc, row 64
  const QImage img = paint(200, 200);
  EXPECT_EQ(img.pixelColor(130, 80), qcolour(32));
  EXPECT_EQ(img.pixelColor(70, 80), qcolour(0));    // upper left: no sector
  EXPECT_EQ(img.pixelColor(130, 120), qcolour(0));  // lower right: no sector
  EXPECT_EQ(img.pixelColor(120, 64), qcolour(0));   // hidden by the white stroke
}

TEST_F(GuiTest, ThePreviewPictureOfADialogPaintsItsOwnDisplayList) {
  WinKitStart();
  WDialogLoad(106);
  WDialogSize(-1, 135);
  IGrSelect(3, 1003);
  WinGrFlush();
  WinGrAreaFrac(0.05f, 0.05f, 0.95f, 0.95f);
  IGrUnits(0, 0, 1000, 1000);
  IGrColourN(223);
  WinGrFillStyle(4, 1, 1);
  IGrRectangle(0, 0, 1000, 1000);
  WDialogShow(-1, 125, 0, 2);
  front->sync();
  QWidget* pic = front->control(106, 1003);
  ASSERT_NE(pic, nullptr);
  const QImage img = pic->grab().toImage();
  EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), qcolour(223));
  EXPECT_EQ(img.pixelColor(3, img.height() / 2), qcolour(0));  // the margin of the area
}

}  // namespace
