#include "preview/figanchor.h"

#include <algorithm>

#include "preview/canvas.h"
#include "toolkit/toolkit.h"

using qov::preview::anchor_cross;
using qov::preview::anchor_set_up;
using qov::preview::dimension_pen;

void FIGANCHOR1(const int& n, const int& left, const int& upper, const int& lower,
                const int& right, const int& s1, const int& s2, const int& hef) {
  int X = left + right, Y = lower + upper;
  if (n >= 2) X += s1;
  if (n == 4) Y += s2;
  // Negative distances (an edited input-data file) can leave no extent to
  // scale by: the picture is cleared and nothing drawn.
  if (std::max(X, Y) + 300 <= 0) {
    anchor_set_up();
    return;
  }
  // At most 700 units either way, leaving room for the dimensions.
  const float k = std::min(1000.0f / static_cast<float>(std::max(X, Y) + 300),
                           700.0f / static_cast<float>(std::max({X, Y, 1})));
  const float W = k * static_cast<float>(X), H = k * static_cast<float>(Y);
  const float x0 = 500.0f - W / 2.0f, y0 = 500.0f - H / 2.0f;
  const float x1 = x0 + k * static_cast<float>(left);
  const float x2 = x1 + k * static_cast<float>(s1);
  const float y1 = y0 + k * static_cast<float>(lower);
  const float y2 = y1 + k * static_cast<float>(s2);
  const float xL = n >= 2 ? x2 : x1, yL = n == 4 ? y2 : y1;

  anchor_set_up();
  qov::preview::rectangle(x0, y0, x0 + W, y0 + H);

  // Projected area of the cone: an edge nearer than hef + hef/2 bounds it.
  const int e = hef + hef / 2;
  const float a = 1.5f * k * static_cast<float>(hef);
  const float L = left < e ? x0 : x1 - a;
  const float R = right < e ? x0 + W : xL + a;
  const float B = lower < e ? y0 : y1 - a;
  const float T = upper < e ? y0 + H : yL + a;
  IGrColourN(110);
  WinGrFillStyle(1, 2, 1);
  const bool split_x = n >= 2 && s1 > 3 * hef, split_y = n == 4 && s2 > 3 * hef;
  if (split_x && split_y) {
    qov::preview::rectangle(x2 - a, y2 - a, R, T);
    qov::preview::rectangle(L, B, x1 + a, y1 + a);
    qov::preview::rectangle(x2 - a, B, R, y1 + a);
    qov::preview::rectangle(L, y2 - a, x1 + a, T);
  } else if (split_x) {
    qov::preview::rectangle(L, B, x1 + a, T);
    qov::preview::rectangle(x2 - a, B, R, T);
  } else if (split_y) {
    qov::preview::rectangle(L, B, R, y1 + a);
    qov::preview::rectangle(L, y2 - a, R, T);
  } else {
    qov::preview::rectangle(L, B, R, T);
  }

  IGrColourN(32);
  anchor_cross(x1, y1);
  if (n >= 2) anchor_cross(x2, y1);
  if (n == 4) {
    anchor_cross(x1, y2);
    anchor_cross(x2, y2);
  }

  // The dimensions 30 off the member, c1 and s1 below, c2 and s2 at the
  // left, the letters (100 units high, 110 wide) beyond the lines; the
  // second letter moved along when the first span is too short for both.
  dimension_pen();
  const float yd = y0 - 30.0f, xd = x0 - 30.0f;
  WinGrLine(x0 - 20.0f, yd, xL + 20.0f, yd);
  WinGrLine(x0, yd, x0, y0 - 5.0f);
  WinGrLine(x1, yd, x1, y0 - 5.0f);
  if (n >= 2) WinGrLine(x2, yd, x2, y0 - 5.0f);
  // c1 and c2 kept apart at the corner when the edge distances are short.
  const float xc = std::max((x0 + x1) / 2.0f, x0 + 25.0f);
  WinGrText(xc, yd - 55.0f, "c1");
  if (n >= 2) WinGrText(std::max((x1 + x2) / 2.0f, xc + 115.0f), yd - 55.0f, "s1");
  if (n == 4) WinGrLine(xd, y2, x0 - 5.0f, y2);
  WinGrLine(xd, y1, x0 - 5.0f, y1);
  WinGrLine(xd, y0, x0 - 5.0f, y0);
  WinGrLine(xd, y0 - 20.0f, xd, yL + 20.0f);
  const float yc = std::max((y0 + y1) / 2.0f, y0 + 25.0f);
  if (n == 4) WinGrText(xd - 60.0f, std::max(y1 + k * static_cast<float>(s2) / 2.0f, yc + 105.0f), "s2");
  WinGrText(xd - 60.0f, yc, "c2");
}

void FIGANCHORV(const int& n, const int& left, const int& upper, const int& c1,
                const int& right, const int& s1, int& s2, const int& h, const int& hef,
                const int& alpha) {
  (void)hef;
  (void)alpha;
  float Xe = static_cast<float>(left + right) + 0.7f * static_cast<float>(left + s2) + 450.0f;
  if (n >= 2) Xe += static_cast<float>(s1);
  const float Ye = static_cast<float>(c1 + upper + 300);
  const float big = std::max(Xe, Ye);
  const float k = big > 800.0f ? 1000.0f / (big + 200.0f) : 1.0f;
  if (n == 1) s2 = 0;

  const float x0 = 500.0f - k * Xe / 2.0f, y0 = 500.0f - k * Ye / 2.0f;
  const float L = k * static_cast<float>(left), R = k * static_cast<float>(right);
  const float C = k * static_cast<float>(c1), S2 = k * static_cast<float>(s2);
  const float D = k * static_cast<float>(s1 + left + 450), Hm = k * static_cast<float>(h);
  const float xR = x0 + L + S2 + R, yT = y0 + Hm;
  const float p1x = x0 + L + 0.7f * C, p1y = yT + 0.7f * C;
  const float pLx = n == 2 ? p1x + S2 : p1x;

  anchor_set_up();
  IGrRectangle(x0, y0, xR, yT);
  WinGrLine(xR, yT, xR + D, yT + 0.7f * D);
  WinGrLine(xR, y0, xR + D, y0 + 0.7f * D);
  WinGrLine(x0, yT, x0 + D, yT + 0.7f * D);
  WinGrLine(x0 + D, yT + 0.7f * D, xR + D, yT + 0.7f * D);
  WinGrLine(xR + D, yT + 0.7f * D, xR + D, y0 + 0.7f * D);

  // Base of the breakout on the front face, 1.5 c1 to each side of the anchors.
  IGrColourN(110);
  WinGrFillStyle(1, 2, 1);
  const float xl = x0 + L - 1.5f * C, xr = x0 + L + S2 + 1.5f * C;
  const float fc1 = static_cast<float>(c1), fr = static_cast<float>(right);
  const float yb = static_cast<float>(h) <= 1.5f * fc1 ? y0 : yT - 1.5f * C;
  if (n == 2) WinGrLine(p1x, p1y, pLx, p1y);
  // A right end less than 2 mm inside the breakout is drawn as not cutting it.
  if (1.5f * fc1 - fr < 2.0f) {
    WinGrLine(xl, yT, xl, yb);
    WinGrLine(p1x, p1y, xl, yT);
    WinGrLine(xl, yT, xr, yT);
    WinGrLine(xl, yb, xr, yb);
    WinGrLine(xr, yT, xr, yb);
    WinGrLine(pLx, p1y, xr, yT);
  } else {
    const float m = k * std::min(fr, 1.5f * fc1 - fr);
    const float xw = n == 1 ? xr : xR + m;
    WinGrLine(xl, yT, xl, yb);
    WinGrLine(p1x, p1y, xl, yT);
    WinGrLine(xl, yT, xR, yT);
    WinGrLine(xl, yb, xR, yb);
    WinGrLine(xw, yb + 0.7f * m, xw, yT + 0.7f * m);
    WinGrLine(xR, yb, xw, yb + 0.7f * m);
    WinGrLine(xR, yb, xR, yT);
    WinGrLine(xR, yT, xw, yT + 0.7f * m);
    WinGrLine(pLx, p1y, xw, yT + 0.7f * m);
  }

  IGrColourN(32);
  anchor_cross(p1x, p1y);
  if (n == 2) anchor_cross(p1x + S2, p1y);
  const float xm = p1x + S2 / 2.0f, yA = p1y;
  WinGrArrow(xm + 150.0f, yA + 105.0f, xm + 50.0f, yA + 35.0f, 1);

  dimension_pen();
  if (n == 2) {
    WinGrLine(x0 + D - 300.0f, yT + 0.45f * D, xR + D + 100.0f, yT + 0.45f * D);
    WinGrLine(x0 + L + 0.5f * D - 42.0f, yT + 0.35f * D, x0 + L + 0.7f * D - 42.0f,
              yT + 0.49f * D);
    WinGrText(x0 + L + 0.7f * D, yT + 0.55f * D, "s2");
    WinGrLine(x0 + L + S2 + 0.5f * D - 8.0f, yT + 0.35f * D, x0 + L + S2 + 0.7f * D - 8.0f,
              yT + 0.49f * D);
    WinGrText(x0 + L + S2 + 0.9f * D, yT + 0.55f * D, "c2");
  } else {
    WinGrLine(x0 + D - 400.0f, yT + 0.4f * D, xR + D + 100.0f, yT + 0.4f * D);
    WinGrLine(x0 + L + 0.5f * D - 32.0f, yT + 0.35f * D, x0 + L + 0.65f * D - 32.0f,
              yT + 0.455f * D);
    WinGrText(x0 + L + 0.8f * D, yT + 0.5f * D, "c2");
  }
  WinGrLine(810.0f, yT, 900.0f, yT);
  WinGrLine(830.0f + 0.7f * C, yA, 1000.0f, yA);
  WinGrLine(666.0f + 0.7f * C, yA - 150.0f, 925.0f + 0.7f * C, yA + 30.0f);
  WinGrText(958.0f, yT + 30.0f, "c1");
  WinGrLine(810.0f, y0, 970.0f, y0);
  WinGrLine(837.0f, y0 - 30.0f, 837.0f, yT + 30.0f);
  WinGrText(880.0f, y0 + 70.0f, "h");
}
