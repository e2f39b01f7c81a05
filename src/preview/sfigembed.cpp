#include "preview/sfigembed.h"

#include <algorithm>

#include "preview/canvas.h"
#include "toolkit/toolkit.h"

using qov::preview::anchor_cross;
using qov::preview::anchor_set_up;
using qov::preview::dimension_pen;

void SFIGEMBED(const int& c, const int& s1, const int& s2) {
  // Extents in mm, in 64 bits: the fields read on a redraw may hold any int.
  const long long We = static_cast<long long>(c) + 120 + s1;
  const long long He = std::max<long long>(s2, 100) + 100;
  const long long L = std::max(We, He);
  // At most 700 units either way, leaving room for the dimensions.
  const float f = std::min(1000.0f / static_cast<float>(L > 800 ? L + 300 : L + 100),
                           700.0f / static_cast<float>(std::max<long long>(L, 1)));
  const float W = f * static_cast<float>(We), H = f * static_cast<float>(He);
  const float x0 = 500.0f - W / 2.0f, y0 = 500.0f - H / 2.0f;
  const float x1 = x0 + f * static_cast<float>(c);
  const float x2 = x1 + f * static_cast<float>(s1);
  const float yb = y0 + f * static_cast<float>(s2);

  // The concrete near the edge.
  anchor_set_up();
  IGrRectangle(x0, y0, x0 + W, y0 + H);

  // The bars.
  IGrColourN(110);
  IGrColourN(32);
  anchor_cross(x1, yb);
  anchor_cross(x2, yb);

  // Dimensions: c and s1 below, s2 at the left; the lines 30 off the member,
  // the letters (100 units high, a column 55 wide) beyond them, s1 moved
  // along when c is too short to hold both.
  dimension_pen();
  const float yd = y0 - 30.0f, xd = x0 - 30.0f;
  WinGrLine(x0 - 20.0f, yd, x2 + 20.0f, yd);
  for (float x : {x0, x1, x2}) WinGrLine(x, yd, x, y0 - 5.0f);
  const float xc = x0 + f * static_cast<float>(c) / 2.0f;
  WinGrText(xc, yd - 55.0f, "c");
  WinGrText(std::max(x1 + f * static_cast<float>(s1) / 2.0f, xc + 90.0f), yd - 55.0f, "s1");
  WinGrLine(xd, yb, x0 - 5.0f, yb);
  WinGrLine(xd, y0, x0 - 5.0f, y0);
  WinGrLine(xd, y0 - 20.0f, xd, yb + 20.0f);
  WinGrText(xd - 5.0f - 55.0f, y0 + f * static_cast<float>(s2) / 2.0f, "s2");
}
