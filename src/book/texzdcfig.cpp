#include "book/texzdcfig.h"

#include <algorithm>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

void TEXZDCFIG(Report& rp, int b0, int h0, int b, int h, int kind) {
  constexpr Fields F{4, 4, 3};
  constexpr Fields FD{3, 3, 3};

  // Scale: circles always fitted to the strengthened diameter; rectangles
  // 0.1 unless an existing side exceeds 800 mm, then fitted to the larger
  // strengthened side.
  // A circle is fitted to the larger diameter; a rectangle more than 120
  // units across (the picture's width) to its largest side.
  double S = S_DEFAULT;
  const bool circle = b0 <= 0;
  if (circle) S = 40.0 / (std::max(h, h0) + 200);
  else if (b0 > 800 || h0 > 800) S = 100.0 / (std::max(b, h) + 300);
  if (!circle && S * std::max({b, h, b0, h0}) > 120.0) S = 100.0 / (std::max({b, h, b0, h0}) + 300);
  int W0 = itrunc(static_cast<float>(S * b0));
  int H0 = itrunc(S * h0);
  int w0 = itrunc(0.5 * S * b0);
  int h0h = itrunc(0.5 * S * h0);
  int W = itrunc(S * b);
  int H = itrunc(S * h);
  int w = itrunc(0.5 * S * b);
  int hh = itrunc(0.5 * S * h);
  if (circle) {
    // The existing circle is drawn at least 4 units across and the
    // strengthened one around it.
    if (H0 < 4) H0 = 4, h0h = 2;
    if (H < H0) H = H0, hh = h0h;
  } else {
    // The drawing, not the member: the existing rectangle is drawn at least
    // LEAST_SIDE wide and high and the strengthened one around it; the
    // labels keep the true sizes.
    if (W0 < LEAST_SIDE) W0 = LEAST_SIDE, w0 = LEAST_SIDE / 2;
    if (H0 < LEAST_SIDE) H0 = LEAST_SIDE, h0h = LEAST_SIDE / 2;
    if (W < W0) W = W0, w = w0;
    if (H < H0) H = H0, hh = h0h;
  }
  const int y1 = 50 - hh;
  const int y0 = 50 - h0h;

  begin_picture(rp);
  rp.book("\\thicklines");
  if (circle) {
    // Circular section: strengthened outline, existing one in blue.
    put_circle(rp, 50, 50, H, FD);
    rp.book("\\color{blue}");
    put_circle(rp, 50, 50, H0, FD);
    rp.book("\\color{black}");
    if (b > 0) {
      rp.book({"\\put(", Iw(40, 4), ",-4){", size_label(h0, 4), "}"});
      rp.book("\\thinlines");
      width_dimension(rp, 50 - h0h, 50 + h0h, H0, -5, -8, F);
    }
    rp.book("\\thicklines");
    // Pattern of the confining wrap across the circle.
    const int c9 = (9 * hh) / 10;
    const int c3 = hh / 3;
    const int c45 = (4 * hh) / 5;
    const int L = (18 * hh) / 10;
    if (kind == 3) {
      put_line(rp, 50 - hh, 50, RIGHT, H, F);
      put_line(rp, 50, 50 - hh, UP, H, F);
    } else if (kind == 4) {
      put_line(rp, 48 - c9, 50 + c3, RIGHT, L + 2, F);
      put_line(rp, 48 - c9, 50 - c3, RIGHT, L + 2, F);
      put_line(rp, 50 - c3, 50 - c45 - 2, UP, L + 2, F);
      put_line(rp, 50 + c3, 50 - c45 - 2, UP, L + 2, F);
    } else if (kind == 5) {
      rp.book("\\thicklines");
      put_line(rp, 50 - hh, 50, RIGHT, H, F);
      put_line(rp, 50, 50 - hh, UP, H, F);
      put_line(rp, 49 - c9, 50 + c3 + 1, RIGHT, L, F);
      put_line(rp, 49 - c9, 50 - c3 - 1, RIGHT, L, F);
      put_line(rp, 49 - c3, 50 - c45 - 1, UP, L, F);
      put_line(rp, 51 + c3, 50 - c45 - 1, UP, L, F);
    }
  } else {
    // Rectangular section: strengthened outline, existing one in blue.
    TEXRECTANGLE(rp, 50 - w, y1, 50 + w, y1 + H);
    rp.book("\\color{blue}");
    outline_clockwise(rp, 50 - w0, 50 + w0, y0, W0, H0, F);
    rp.book("\\color{black}");
    rp.book({"\\put(", Iw(40, 4), ",-4){", size_label(b, 4), "}"});
    rp.book("\\thinlines");
    width_dimension(rp, 50 - w, 50 + w, W, -5, -8, F);
  }
  rp.book({"\\put(97,45){", size_label(h, 4), "}"});
  height_dimension(rp, 98, 90, 18, y1, H, F);
  end_picture(rp);
}

}  // namespace qov::book
