#include "preview/wbxfig.h"

#include <optional>

#include "preview/canvas.h"
#include "toolkit/toolkit.h"

using namespace qov::preview;

void WBXFIG(const int& bi, const int& hi, const int& b, const int& h) {
  const float s = section_scale(b, h);
  const float bs = static_cast<float>(b) * s, hs = static_cast<float>(h) * s;
  const float bis = static_cast<float>(bi) * s, his = static_cast<float>(hi) * s;

  set_up(std::nullopt);
  if (bs < 1.0f) {
    IGrColourN(32);
    label(kCentre, 70.0f, h);
  } else {
    WinGrFillStyle(1, 1, 1);
    IGrColourN(110);
    IGrRectangle(kCentre - bs / 2.0f, kCentre - hs / 2.0f, kCentre + bs / 2.0f, kCentre + hs / 2.0f);
    WinGrFillStyle(3, 1, 2);
    IGrColourN(160);
    IGrRectangle(kCentre - bis / 2.0f, kCentre - his / 2.0f, kCentre + bis / 2.0f,
                 kCentre + his / 2.0f);
  }
  IGrColourN(48);
}
