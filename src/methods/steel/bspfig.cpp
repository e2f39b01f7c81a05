#include "methods/steel/bspfig.h"

#include <algorithm>

#include "book/picture.h"
#include "platform/fortran.h"
#include "preview/canvas.h"
#include "toolkit/toolkit.h"

namespace qov::steel {

using namespace qov::preview;

void BSPFIG(const int& k, const int& b, const int& h, const int& ap_top, const int& hp, const int& bs,
            const int& ts, const int& ds) {
  (void)k;  // one bar in each corner
  const float s = rectangle_scale(b, h);
  const float B = static_cast<float>(b) * s, H = static_cast<float>(h) * s;
  const float c = 40.0f * s;
  const float x0 = kCentre - B / 2.0f, y0 = kCentre - H / 2.0f, x1 = x0 + B, y1 = y0 + H;

  set_up(223);
  // The section.
  WinGrFillStyle(1, 2, 1);
  IGrColourN(48);
  preview::rectangle(x0, y0, x1, y1);

  // Sizes, then the bars.
  IGrColourN(32);
  label(x0 + B / 2.0f, 70.0f, b);
  height_label(920.0f, y0 + H / 2.0f, h);
  WinGrFillStyle(3, 2, 2);
  WinGrCircle(x0 + c, y0 + c, kBarRadius);
  WinGrCircle(x0 + c, y1 - c, kBarRadius);
  WinGrCircle(x1 - c, y0 + c, kBarRadius);
  WinGrCircle(x1 - c, y1 - c, kBarRadius);

  // The plates beside the side faces.
  const float yt = y1 - static_cast<float>(ap_top) * s, yb = yt - static_cast<float>(hp) * s;
  WinGrLine(x0 - 20.0f, yb, x0 - 20.0f, yt);
  WinGrLine(x1 + 20.0f, yb, x1 + 20.0f, yt);

  // The ribs (no extent without them).
  WinGrFillStyle(4, 2, 2);
  const float ys = y1 - static_cast<float>(ds) * s;
  const float wide = static_cast<float>(bs) * s, thick = static_cast<float>(ts) * s;
  preview::rectangle(x0 - 22.0f, ys, x0 - 22.0f - wide, ys - thick);
  preview::rectangle(x1 + 22.0f, ys, x1 + 22.0f + wide, ys - thick);

  WinGrFillStyle(1, 2, 1);
  IGrColourN(48);
}

void TEXFIGBSP(Report& rp, int code, int b, int h, int& work, int ap_top, int hp, int bs, int ts, int ds) {
  using namespace qov::book;
  (void)ts;
  work = 5;
  const int larger = std::max(b, h);
  const float s = larger > 800 ? 100.0f / static_cast<float>(static_cast<long long>(larger) + 300) : S_DEFAULT;
  // Single precision, as the sizes are reals: 200 x 0.1 is 20 exactly.
  const float B = static_cast<float>(b) * s, H = static_cast<float>(h) * s;
  auto scaled = [s](int mm) { return itrunc(static_cast<float>(mm) * s); };

  // The section centred on (50, 50) of the frame.
  const int Y0 = itrunc(50.0f - H / 2.0f), Hi = itrunc(H), Bi = itrunc(B);
  const int XL = itrunc(50.0f - B / 2.0f), XR = XL + Bi, YT = Y0 + Hi;

  begin_picture(rp);
  rp.book("\\thicklines");
  outline_clockwise(rp, XL, XR, Y0, Bi, Hi, {4, 4, 3});
  constexpr Fields dot{3, 3, 1};
  put_dot(rp, XL + 5, Y0 + 5, 4, dot);
  put_dot(rp, XR - 5, Y0 + 5, 4, dot);
  put_dot(rp, XL + 5, YT - 5, 4, dot);
  put_dot(rp, XR - 5, YT - 5, 4, dot);

  // The plates, held within the height of the section.
  rp.book("\\color{magenta}");
  const int top = YT - std::clamp(scaled(ap_top), 0, Hi);
  const int plate = std::clamp(scaled(hp), 0, top - Y0);
  put_line(rp, XL - 2, top, DOWN, plate, {4, 4, 3});
  put_line(rp, XR + 2, top, DOWN, plate, {4, 4, 3});

  // The ribs, held within the frame.
  if (code == 414) {
    const int y = YT - std::clamp(scaled(ds), 0, Hi);
    const int rib = scaled(bs) + 1;
    put_line(rp, XL - 2, y, LEFT, std::min(rib, XL - 2 + 10), {4, 4, 3});
    put_line(rp, XR + 2, y, RIGHT, std::min(rib, 110 - (XR + 2)), {4, 4, 3});
  }

  rp.book("\\color{black}");
  rp.book({"\\put(", Iw(XL + Bi / 2 - 10, 4), ",-4){", Iw(b, 4), "}"});
  rp.book({"\\put(75,50){", Iw(h, 4), "}"});
  rp.book("\\thinlines");
  width_dimension(rp, XL, XR, Bi, -5, -8, {4, 4, 3});
  height_dimension(rp, 98, 75, 28, Y0, Hi, {4, 4, 3});
  rp.book("\\thicklines");
  end_picture(rp);
}

}  // namespace qov::steel
