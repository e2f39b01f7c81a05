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
  double S = S_DEFAULT;
  if (b0 <= 0) S = 40.0 / (h + 200);
  else if (b0 > 800 || h0 > 800) S = 100.0 / (std::max(b, h) + 300);
  const float Sb0 = static_cast<float>(S * b0);
  const int W0 = itrunc(Sb0);
  const int H0 = itrunc(S * h0);
  const int w0 = itrunc(0.5 * S * b0);
  const int h0h = itrunc(0.5 * S * h0);
  const int W = itrunc(S * b);
  const int H = itrunc(S * h);
  const int w = itrunc(0.5 * S * b);
  const int hh = itrunc(0.5 * S * h);
  const int y1 = 50 - hh;
  const int y0 = 50 - h0h;

  begin_picture(rp);
  rp.book("\\thicklines");
  if (Sb0 < 1) {
    // Circular section: strengthened outline, existing one in blue.
    put_circle(rp, 50, 50, H, FD);
    rp.book("\\color{blue}");
    put_circle(rp, 50, 50, H0, FD);
    rp.book("\\color{black}");
    if (b > 0) {
      rp.book({"\\put(", Iw(40, 4), ",-4){", Iw(h0, 4), "}"});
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
    rp.book({"\\put(", Iw(40, 4), ",-4){", Iw(b, 4), "}"});
    rp.book("\\thinlines");
    width_dimension(rp, 50 - w, 50 + w, W, -5, -8, F);
  }
  rp.book({"\\put(97,45){", Iw(h, 4), "}"});
  height_dimension(rp, 98, 90, 18, y1, H, F);
  end_picture(rp);
}

}  // namespace qov::book
