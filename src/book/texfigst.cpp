#include "book/texfigst.h"

#include <algorithm>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

float stirrup_leg_factor(int n) {
  switch (std::min(n, 9)) {
    case 4: return 0.33f;
    case 5: return 0.25f;
    case 6: return 0.2f;
    case 7: return 0.167f;
    case 8: return 0.143f;
    case 9: return 0.125f;
    default: return 0.0f;
  }
}

void TEXFIGST(Report& rp, int b, int h, int nb, int nh) {
  constexpr Fields F{4, 4, 3};

  double k = S_DEFAULT;
  if (b >= 801 || h >= 801) k = 100.0 / (std::max(b, h) + 300);
  int W = itrunc(k * b);
  int H = itrunc(k * h);
  int v = itrunc(0.5 * k * b);
  int w = itrunc(0.5 * k * h);
  // The drawing, not the member: a slender column is drawn at least
  // LEAST_SIDE wide and high (its hoop runs 3 inside); the labels keep the
  // true sizes.
  if (W < LEAST_SIDE) W = LEAST_SIDE, v = LEAST_SIDE / 2;
  if (H < LEAST_SIDE) H = LEAST_SIDE, w = LEAST_SIDE / 2;
  const int xR = 2 * v + 10;
  const int xc = v + 10;
  const int y0 = 50 - w;
  const int yT = y0 + H;

  rp.book("\\begin{picture}(150,120)(-10,-10)");
  rp.book("\\thicklines");
  rp.book("\\color{blue}");
  put_line(rp, 10, yT, RIGHT, W, F);
  put_line(rp, xR, yT, DOWN, H, F);
  put_line(rp, xR, y0, LEFT, W, F);
  put_line(rp, 10, y0, UP, H, F);

  rp.book("\\color{black}");
  put_line(rp, 13, yT - 3, RIGHT, W - 6, F);
  put_line(rp, xR - 3, yT - 3, DOWN, H - 6, F);
  put_line(rp, xR - 3, y0 + 3, LEFT, W - 6, F);
  put_line(rp, 13, y0 + 3, UP, H - 6, F);

  // Inner legs across the width, then across the height.
  if (nb == 3) {
    put_line(rp, xc, y0 + 3, UP, H - 6, F);
  } else if (nb >= 4) {
    const int c = itrunc(static_cast<double>(stirrup_leg_factor(nb)) * (W - 6));
    for (int i = 1; i <= std::min(nb, 9) - 2; ++i) put_line(rp, 13 + i * c, y0 + 3, UP, H - 6, F);
  }
  if (nh == 3) {
    put_line(rp, 13, y0 + w, RIGHT, W - 6, F);
  } else if (nh >= 4) {
    const int c = itrunc(static_cast<double>(stirrup_leg_factor(nh)) * (H - 6));
    for (int i = 1; i <= std::min(nh, 9) - 2; ++i)
      put_line(rp, 13, y0 + 3 + i * c, RIGHT, W - 6, F);
  }

  rp.book("\\color{black}");
  rp.book({"\\put(", Iw(v, 4), ",-4){", size_label(b, 4), "}"});
  rp.book({"\\put(", Iw(xR + 7, 4), ",50){", size_label(h, 4), "}"});

  rp.book("\\thinlines");
  put_line(rp, 5, -5, RIGHT, W + 10, F);
  put_line(rp, 10, -8, UP, 10, F);
  put_line(rp, xR, -8, UP, 10, F);
  put_line(rp, 98, y0 - 5, UP, H + 10, F);
  put_line(rp, 75, y0, RIGHT, 28, F);
  put_line(rp, 75, yT, RIGHT, 28, F);
  end_picture(rp);
}

}  // namespace qov::book
