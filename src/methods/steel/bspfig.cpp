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
  const float s = clear_of_labels(rectangle_scale(b, h), b, h);
  const float B = static_cast<float>(b) * s, H = static_cast<float>(h) * s;
  const float c = 40.0f * s;
  const float x0 = kCentre - B / 2.0f, y0 = kCentre - H / 2.0f, x1 = x0 + B, y1 = y0 + H;

  // The plates beside the side faces, within the section's height (the
  // dialog refuses a plate beyond it only when it calculates).
  const float yt = std::clamp(y1 - static_cast<float>(ap_top) * s, y0, y1);
  const float yb = std::clamp(yt - static_cast<float>(hp) * s, y0, yt);
  // The ribs within the height too, no wider than the picture leaves beside
  // the section (its edge lies at least 50 units beyond the drawing area's
  // 0-1000), and where they stand beside the height label's characters (5
  // columns about the middle) short of x = 990 with the label beyond them.
  const float ys = std::clamp(y1 - static_cast<float>(ds) * s, y0, y1);
  const float thick = std::clamp(static_cast<float>(ts) * s, 0.0f, ys - y0);
  const float middle = y0 + H / 2.0f, reach = 2.5f * kLabelColumn;
  const bool rib_beside = thick > 0.0f && ys > middle - reach && ys - thick < middle + reach;
  const float beyond = kLabelHalfHeight + kBarRadius;  // the label's middle from what it clears
  float room = std::max(x0 - 22.0f + 45.0f, 0.0f);
  if (rib_beside) room = std::min(room, std::max(990.0f - beyond - x1 - 22.0f, 0.0f));
  const float wide = std::clamp(static_cast<float>(bs) * s, 0.0f, room);
  float xh = std::max(920.0f, x1 + 20.0f + beyond);
  if (rib_beside && wide > 0.0f) xh = std::max(xh, x1 + 22.0f + wide + beyond);

  set_up(223);
  // The section.
  WinGrFillStyle(1, 2, 1);
  IGrColourN(48);
  preview::rectangle(x0, y0, x1, y1);

  // Sizes, then the bars.
  IGrColourN(32);
  label(x0 + B / 2.0f, 70.0f, b);
  height_label(xh, middle, h);
  WinGrFillStyle(3, 2, 2);
  WinGrCircle(x0 + c, y0 + c, kBarRadius);
  WinGrCircle(x0 + c, y1 - c, kBarRadius);
  WinGrCircle(x1 - c, y0 + c, kBarRadius);
  WinGrCircle(x1 - c, y1 - c, kBarRadius);

  WinGrLine(x0 - 20.0f, yb, x0 - 20.0f, yt);
  WinGrLine(x1 + 20.0f, yb, x1 + 20.0f, yt);

  // The ribs (no extent without them).
  WinGrFillStyle(4, 2, 2);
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

  // The section centred on (50, 50) of the frame; a slender one is drawn at
  // least LEAST_SIDE wide and high (its bars sit 5 inside the corners), its
  // labels keep the true sizes.
  int Y0 = itrunc(50.0f - H / 2.0f), Hi = itrunc(H), Bi = itrunc(B);
  int XL = itrunc(50.0f - B / 2.0f);
  if (Bi < LEAST_SIDE) Bi = LEAST_SIDE, XL = 50 - Bi / 2;
  if (Hi < LEAST_SIDE) Hi = LEAST_SIDE, Y0 = 50 - Hi / 2;
  const int XR = XL + Bi, YT = Y0 + Hi;

  begin_picture(rp);
  rp.book("\\thicklines");
  outline_clockwise(rp, XL, XR, Y0, Bi, Hi, {4, 4, 3});
  constexpr Fields dot{3, 3, 1};
  put_dot(rp, XL + 5, Y0 + 5, 4, dot);
  put_dot(rp, XR - 5, Y0 + 5, 4, dot);
  put_dot(rp, XL + 5, YT - 5, 4, dot);
  put_dot(rp, XR - 5, YT - 5, 4, dot);

  // The plates, held within the height of the section: a plate of some
  // height at least LEAST_PART high (its top no lower than that above the
  // soffit), one of none not drawn.
  rp.book("\\color{magenta}");
  if (hp > 0) {
    const int top = YT - std::clamp(scaled(ap_top), 0, Hi - LEAST_PART);
    const int plate = std::clamp(scaled(hp), LEAST_PART, top - Y0);
    put_line(rp, XL - 2, top, DOWN, plate, {4, 4, 3});
    put_line(rp, XR + 2, top, DOWN, plate, {4, 4, 3});
  }

  // The ribs, held within the frame.
  if (code == 414) {
    const int y = YT - std::clamp(scaled(ds), 0, Hi);
    const int rib = scaled(bs) + 1;
    put_line(rp, XL - 2, y, LEFT, std::min(rib, XL - 2 + 10), {4, 4, 3});
    put_line(rp, XR + 2, y, RIGHT, std::min(rib, 110 - (XR + 2)), {4, 4, 3});
  }

  rp.book("\\color{black}");
  rp.book({"\\put(", Iw(XL + Bi / 2 - 10, 4), ",-4){", size_label(b, 4), "}"});
  rp.book({"\\put(75,50){", size_label(h, 4), "}"});
  rp.book("\\thinlines");
  width_dimension(rp, XL, XR, Bi, -5, -8, {4, 4, 3});
  height_dimension(rp, 98, 75, 28, Y0, Hi, {4, 4, 3});
  rp.book("\\thicklines");
  end_picture(rp);
}

}  // namespace qov::steel
