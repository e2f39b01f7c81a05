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
  const float f = 1000.0f / static_cast<float>(L > 800 ? L + 300 : L + 100);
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

  // Dimensions: c and s1 below, s2 at the left.
  dimension_pen();
  WinGrLine(x0 - 50.0f, 20.0f, x2 + 50.0f, 20.0f);
  for (float x : {x0, x1, x2}) WinGrLine(x, 1.0f, x, 50.0f);
  WinGrText(x0 + f * static_cast<float>(c) / 2.0f, 55.0f, "c");
  WinGrText(x1 + f * static_cast<float>(s1) / 2.0f, 55.0f, "s1");
  WinGrLine(1.0f, yb, x0 - 50.0f, yb);
  WinGrLine(1.0f, y0, x0 - 50.0f, y0);
  WinGrLine(10.0f, y0 - 30.0f, 10.0f, yb + 30.0f);
  WinGrText(50.0f, y0 + f * static_cast<float>(s2) / 2.0f, "s2");
}
