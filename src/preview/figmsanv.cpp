#include "preview/figmsanv.h"

#include <optional>

#include "preview/canvas.h"
#include "preview/qovfig2.h"
#include "toolkit/toolkit.h"

void FIGMSANV() {
  WinGrFlush();
  WGrTextFont(102, 1, 0.01333f, 0.036f);
  WGrTextFont(std::nullopt, std::nullopt, 0.05f, 0.11f);
  WinGrAreaFrac(0.05f, 0.05f, 0.95f, 0.95f);
  qov::preview::square_units(0.0f, 0.0f, 1000.0f, 1000.0f);
  IGrColourN(110);
  WinGrPenOptions(2);
  IGrColourN(160);

  // The member surface; the member cut off below and at both sides.
  WinGrLine(100.0f, 600.0f, 900.0f, 600.0f);
  WinGrPenOptions(1);
  WAVELINE0(100.0f, 200.0f, 900.0f, 200.0f);
  WAVELINE0(100.0f, 200.0f, 100.0f, 600.0f);
  WAVELINE0(900.0f, 200.0f, 900.0f, 600.0f);

  // The actions: N upwards, V to the right.
  WinGrPenOptions(2);
  IGrColourN(32);
  WinGrArrow(500.0f, 700.0f, 500.0f, 900.0f, 1);
  WinGrArrow(350.0f, 675.0f, 650.0f, 675.0f, 1);
  WinGrText(400.0f, 750.0f, "V");
  WinGrText(620.0f, 870.0f, "N");

  // The anchor with its splayed end.
  WinGrPenOptions(3);
  WinGrFillStyle(0, 2, 2);
  IGrColourN(223);
  WinGrLine(500.0f, 630.0f, 500.0f, 350.0f);
  WinGrLine(500.0f, 350.0f, 470.0f, 320.0f);
  WinGrLine(500.0f, 350.0f, 530.0f, 320.0f);
  WinGrPenOptions(1);
  IGrColourN(48);
}
