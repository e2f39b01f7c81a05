#include "book/texfigzh.h"

#include <algorithm>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

namespace {

// Strip depth in picture units, kept from one figure to the next.
float zone_depth = 0.0f;

}  // namespace

void TEXFIGZH(Report& rp, int b, int h, int hn) {
  constexpr Fields F{4, 4, 3};

  double k = S_DEFAULT;
  if (b <= 0) {
    if (h >= 401) k = 40.0 / (h + 100);
  } else if (b >= 801 || h >= 801) {
    k = 100.0 / (std::max(b, h) + 300);
  }
  if (hn == 0) zone_depth = static_cast<float>(k * h * 0.25);
  else if (hn > 0) zone_depth = static_cast<float>(k * hn);
  const int W = itrunc(k * b);
  const int H = itrunc(k * h);
  // A zone deeper than the section fills it: a line of negative length
  // stops the book from typesetting.
  const int zi = std::min(itrunc(zone_depth), std::max(H, 0));
  const int F2 = W / 2;
  const int xL = 50 - 2 * F2;
  const int y0 = 50 - H / 2;
  const int yT = y0 + H;

  begin_picture(rp);
  rp.book("\\thicklines");
  // Replaced strip.
  put_line(rp, xL, yT, RIGHT, W, F);
  put_line(rp, 50, yT, DOWN, zi, F);
  put_line(rp, 50, yT - zi, LEFT, W, F);
  put_line(rp, xL, yT - zi, UP, zi, F);
  // The rest of the section.
  rp.book("\\color{blue}");
  put_line(rp, xL, yT - zi, RIGHT, W, F);
  put_line(rp, 50, yT - zi, DOWN, H - zi, F);
  put_line(rp, 50, y0, LEFT, W, F);
  put_line(rp, xL, y0, UP, H - zi, F);

  rp.book("\\color{black}");
  rp.book({"\\put(", Iw(50 - F2 - 10, 4), ",-4){", Iw(b, 4), "}"});
  if (hn == 0) {
    rp.book("\\put(83,70){hn}");
    rp.book({"\\put(98,46){", Iw(h, 4), "}"});
  } else if (hn > 0) {
    rp.book({"\\put(75,70){", Iw(hn, 4), "}"});
    rp.book({"\\put(75,40){", Iw(h - hn, 4), "}"});
  }

  rp.book("\\thinlines");
  put_line(rp, xL - 5, -5, RIGHT, W + 10, F);
  put_line(rp, xL, -8, UP, 10, F);
  put_line(rp, 50, -8, UP, 10, F);
  put_line(rp, 98, y0 - 5, UP, H + 10, F);
  put_line(rp, 75, y0, RIGHT, 28, F);
  put_line(rp, 75, yT - zi, RIGHT, 28, F);
  put_line(rp, 75, yT, RIGHT, 28, F);
  end_picture(rp);
}

}  // namespace qov::book
