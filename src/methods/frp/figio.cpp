#include "methods/frp/figio.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "preview/canvas.h"
#include "toolkit/toolkit.h"

namespace qov::frp {

void FIGIO(const int&, const int& sign, const int& b, const int& h, const float& bf,
           const float& hf, const float& bfc, const float& hfc, const float& dtop) {
  const float fb = static_cast<float>(b), fh = static_cast<float>(h);
  // Scale: the section drawn full size up to 800 mm, else fitted in 1000
  // units with 200 to spare; the bars 40 units in from the corners.
  const float E = std::max({fh, fb, dtop, fb + bf, fb + bfc});
  float k = 1.0f, e = 40.0f;
  if (E > 800.0f) {
    k = 1000.0f / (E + 200.0f);
    e = 40.0f * k;
  }
  constexpr float kBarRadius = 12.0f;

  // A flange narrower than the web is absent; two flanges deeper together
  // than the section share its height.
  const float bs = k * fb, hs = k * fh;
  float wt = k * bfc, tt = k * hfc;
  if (wt < bs) wt = bs, tt = 0.0f;
  float wb = k * bf, tb = k * hf;
  if (wb < bs) wb = bs, tb = 0.0f;
  if (hs <= tt + tb) tt = tb = hs / 2.0f;

  float y0 = 500.0f - hs / 2.0f;
  if (fh < dtop) y0 = 500.0f - k * dtop / 2.0f;
  const float y1 = y0 + hs;

  WinGrFlush();
  WGrTextFont(102, 1, 0.01333f, 0.036f);
  WGrTextFont(std::nullopt, std::nullopt, 0.05f, 0.11f);
  IGrColourN(223);
  WinGrAreaFrac(0.05f, 0.05f, 0.95f, 0.95f);
  preview::square_units(0.0f, 0.0f, 1000.0f, 1000.0f);
  WinGrTextOrient(1, 0.0f, 0, 1);
  WinGrLineStyle(0);
  WinGrPenOptions(2);
  if (sign < 0) WinGrFillStyle(0, 2, 2);

  // The outline clockwise from the top-left corner of the top flange.
  const float xs[12] = {500 - wt / 2, 500 + wt / 2, 500 + wt / 2, 500 + bs / 2,
                        500 + bs / 2, 500 + wb / 2, 500 + wb / 2, 500 - wb / 2,
                        500 - wb / 2, 500 - bs / 2, 500 - bs / 2, 500 - wt / 2};
  const float ys[12] = {y1,      y1,      y1 - tt, y1 - tt, y0 + tb, y0 + tb,
                        y0,      y0,      y0 + tb, y0 + tb, y1 - tt, y1 - tt};
  WinGrPolygon(xs, ys, 12);

  const bool layer = dtop > 1.0f;
  if (layer) {
    WinGrLineStyle(2);
    preview::rectangle(500.0f - bs / 2.0f, y1, 500.0f + bs / 2.0f, y0 + k * dtop);
    WinGrLineStyle(0);
  }

  IGrColourN(32);
  if (sign > 0) {
    WinGrFillStyle(3, 2, 2);
    WinGrCircle(500.0f - bs / 2.0f + e, y0 + e, kBarRadius);
    WinGrCircle(500.0f - bs / 2.0f + e, y1 - e, kBarRadius);
    WinGrCircle(500.0f + bs / 2.0f - e, y0 + e, kBarRadius);
    WinGrCircle(500.0f + bs / 2.0f - e, y1 - e, kBarRadius);
    WinGrFillStyle(0, 2, 2);
  }

  // Width under the section (or low on the right when there is no room
  // below it), height turned beside it, the layer's thickness beside the layer.
  if (y0 - 80.0f < 70.0f)
    WinGrInteger(700.0f, 70.0f, b, 5);
  else
    WinGrInteger(500.0f, y0 - 80.0f, b, 5);
  WinGrTextOrient(1, 90.0f, 0, 1);
  WinGrInteger(900.0f, y0 + (hs - 2.0f * e) / 2.0f, h, 5);
  if (layer) {
    const float t = std::round(dtop - fh);
    const int thickness = std::fabs(t) < 2.0e9f ? static_cast<int>(t) : 0;
    WinGrInteger(850.0f, (y1 + y0 + k * dtop) / 2.0f, thickness, 5);
  }
  WinGrTextOrient(1, 0.0f, 0, 1);
}

}  // namespace qov::frp
