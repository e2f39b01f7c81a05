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
  // The drawing, not the member: a slender section is drawn at least
  // LEAST_SIDE wide and high, its strip and the rest each at least
  // LEAST_PART high; the labels keep the true sizes.
  const int W = std::max(itrunc(k * b), LEAST_SIDE);
  const int H = std::max(itrunc(k * h), LEAST_SIDE);
  const int zi = fit(itrunc(zone_depth), LEAST_PART, H - LEAST_PART);
  const int F2 = W / 2;
  // The section ends at x = 50, or starts at the picture's edge when wider.
  const int xL = std::max(50 - 2 * F2, -8);
  const int xR = xL + 2 * F2;
  const int y0 = 50 - H / 2;
  const int yT = y0 + H;

  begin_picture(rp);
  rp.book("\\thicklines");
  // Replaced strip.
  put_line(rp, xL, yT, RIGHT, W, F);
  put_line(rp, xR, yT, DOWN, zi, F);
  put_line(rp, xR, yT - zi, LEFT, W, F);
  put_line(rp, xL, yT - zi, UP, zi, F);
  // The rest of the section.
  rp.book("\\color{blue}");
  put_line(rp, xL, yT - zi, RIGHT, W, F);
  put_line(rp, xR, yT - zi, DOWN, H - zi, F);
  put_line(rp, xR, y0, LEFT, W, F);
  put_line(rp, xL, y0, UP, H - zi, F);

  rp.book("\\color{black}");
  rp.book({"\\put(", Iw(xR - F2 - 10, 4), ",-4){", size_label(b, 4), "}"});
  if (hn == 0) {
    rp.book("\\put(83,70){hn}");
    rp.book({"\\put(98,46){", size_label(h, 4), "}"});
  } else if (hn > 0) {
    rp.book({"\\put(75,70){", size_label(hn, 4), "}"});
    rp.book({"\\put(75,40){", size_label(h - hn, 4), "}"});
  }

  rp.book("\\thinlines");
  put_line(rp, xL - 5, -5, RIGHT, W + 10, F);
  put_line(rp, xL, -8, UP, 10, F);
  put_line(rp, xR, -8, UP, 10, F);
  put_line(rp, 98, y0 - 5, UP, H + 10, F);
  put_line(rp, 75, y0, RIGHT, 28, F);
  put_line(rp, 75, yT - zi, RIGHT, 28, F);
  put_line(rp, 75, yT, RIGHT, 28, F);
  end_picture(rp);
}

}  // namespace qov::book
