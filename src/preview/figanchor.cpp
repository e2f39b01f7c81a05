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
  (void)s1;
  (void)hef;
  (void)alpha;
  if (n == 1) s2 = 0;
  // The member in oblique view: the front face (the loaded edge) left + s2 +
  // right long and h thick, the depth c1 + upper drawn 0.6 across and 0.42
  // up per unit. Negative lengths (an edited input-data file) are drawn as 0.
  auto len = [](int v) { return static_cast<float>(std::max(v, 0)); };
  const float fl = len(left), fs = n == 2 ? len(s2) : 0.0f, fr = len(right), fc = len(c1), fh = len(h);
  const float fd = fc + len(upper);
  constexpr float kAcross = 0.6f, kUp = 0.42f;
  const float X = fl + fs + fr + kAcross * fd, Y = fh + kUp * fd;
  anchor_set_up();
  if (!(X > 0.0f || Y > 0.0f)) return;
  // Within x 130-810 and y 200-820: room for h at the left, c2 and s2
  // under the front face, c1 under the side face.
  constexpr float kWide = 680.0f, kHigh = 620.0f;
  const float k = std::min(X > 0.0f ? kWide / X : kHigh / Y, Y > 0.0f ? kHigh / Y : kWide / X);
  const float x0 = 130.0f + (kWide - k * X) / 2.0f, y0 = 200.0f + (kHigh - k * Y) / 2.0f;
  const float xR = x0 + k * (fl + fs + fr), yT = y0 + k * fh;
  const float dx = kAcross * k * fd, dy = kUp * k * fd;  // the depth
  const float cx = kAcross * k * fc, cy = kUp * k * fc;  // the anchors' depth
  const float xa = x0 + k * fl, xb = xa + k * fs;        // the anchors along the face

  qov::preview::rectangle(x0, y0, xR, yT);
  WinGrLine(x0, yT, x0 + dx, yT + dy);
  WinGrLine(x0 + dx, yT + dy, xR + dx, yT + dy);
  WinGrLine(xR, yT, xR + dx, yT + dy);
  WinGrLine(xR + dx, yT + dy, xR + dx, y0 + dy);
  WinGrLine(xR, y0, xR + dx, y0 + dy);

  // The base of the breakout on the front face, 1.5 c1 to each side of the
  // anchors and 1.5 c1 deep, cut by the ends and the underside of the
  // member; cut at the right end it goes on along the side face
  // min(right, 1.5 c1 - right) deep. Its top edges run to the anchors.
  IGrColourN(110);
  WinGrFillStyle(1, 2, 1);
  const float spread = 1.5f * k * fc;
  const float xl = std::max(x0, xa - spread), xr = std::min(xR, xb + spread);
  const float yb = std::max(y0, yT - spread);
  const float pax = xa + cx, pbx = xb + cx, py = yT + cy;
  WinGrLine(xl, yb, xl, yT);
  WinGrLine(xl, yT, xr, yT);
  WinGrLine(xl, yb, xr, yb);
  WinGrLine(pax, py, xl, yT);
  if (n == 2) WinGrLine(pax, py, pbx, py);
  if (1.5f * fc - fr < 2.0f) {
    WinGrLine(xr, yT, xr, yb);
    WinGrLine(pbx, py, xr, yT);
  } else {
    const float m = k * std::min(fr, 1.5f * fc - fr);
    const float mx = kAcross * m, my = kUp * m;
    WinGrLine(xR, yT, xR + mx, yT + my);
    WinGrLine(xR + mx, yT + my, xR + mx, yb + my);
    WinGrLine(xR, yb, xR + mx, yb + my);
    WinGrLine(pbx, py, xR + mx, yT + my);
  }

  // The anchors and the shear towards the loaded edge, along the depth.
  IGrColourN(32);
  anchor_cross(pax, py);
  if (n == 2) anchor_cross(pbx, py);
  const float ux = 0.819f, uy = 0.573f;  // the depth's direction, unit length
  const float xm = (pax + pbx) / 2.0f;
  WinGrArrow(xm + 140.0f * ux, py + 140.0f * uy, xm + 40.0f * ux, py + 40.0f * uy, 1);

  // The dimensions (characters 100 units high, 55 a column): h at the left,
  // c2 and s2 under the front face, 30 off it, the letters 90 below it and
  // moved along where a span is too short for them (two columns and 15); c1 under the side face,
  // 30 off it, its letters 120 off.
  dimension_pen();
  const float xd = x0 - 30.0f;
  WinGrLine(xd, y0 - 10.0f, xd, yT + 10.0f);
  WinGrLine(xd - 10.0f, y0, x0 - 5.0f, y0);
  WinGrLine(xd - 10.0f, yT, x0 - 5.0f, yT);
  WinGrText(x0 - 85.0f, (y0 + yT) / 2.0f, "h");

  const float yd = y0 - 30.0f, xlast = n == 2 ? xb : xa;
  WinGrLine(x0 - 10.0f, yd, xlast + 10.0f, yd);
  WinGrLine(x0, yd, x0, y0 - 5.0f);
  WinGrLine(xa, yd, xa, y0 - 5.0f);
  if (n == 2) WinGrLine(xb, yd, xb, y0 - 5.0f);
  float xt = std::max((x0 + xa) / 2.0f, x0 + 25.0f);
  WinGrText(xt, y0 - 90.0f, "c2");
  if (n == 2) {
    xt = std::max((xa + xb) / 2.0f, xt + 125.0f);
    WinGrText(xt, y0 - 90.0f, "s2");
  }

  const float nx = 0.573f, ny = -0.819f;  // out from the side face's underside
  WinGrLine(xR + 30.0f * nx, y0 + 30.0f * ny, xR + cx + 30.0f * nx, y0 + cy + 30.0f * ny);
  WinGrLine(xR + 5.0f * nx, y0 + 5.0f * ny, xR + 40.0f * nx, y0 + 40.0f * ny);
  WinGrLine(xR + cx + 5.0f * nx, y0 + cy + 5.0f * ny, xR + cx + 40.0f * nx, y0 + cy + 40.0f * ny);
  float tx = xR + cx / 2.0f + 120.0f * nx, ty = y0 + cy / 2.0f + 120.0f * ny;
  const float along = std::max(0.0f, (xt + 125.0f - tx) / ux);  // clear of c2 and s2
  WinGrText(tx + along * ux, ty + along * uy, "c1");
}
