#include "book/texfigbmt.h"

#include <algorithm>
#include <string>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

void TEXFIGBMT(Report& rp, int /*unused*/, int b, int h, int bf, int hf, int hn) {
  constexpr Fields F{4, 4, 3};
  const float m = static_cast<float>(std::max({h, b, bf + b}));
  const float k = m > 800 ? 100.0f / (m + 300.0f) : S_DEFAULT;
  const double kd = k;
  const bool tee = b < bf;
  // The drawing, not the member: a slender section is drawn at least
  // LEAST_SIDE wide and high, the flange at least LEAST_PART wider than the
  // web on each side, and the flange and the replaced layer each at least
  // LEAST_PART within the section and on the side of each other their true
  // depths put them; the labels keep the true sizes.
  const int G = std::max(itrunc(kd * h), LEAST_SIDE);
  const int y0 = 50 - G / 2;
  const int yT = y0 + G;
  const int D = std::max(itrunc(kd * b), LEAST_SIDE);
  const int C = D / 2;
  const int E = tee ? std::max(itrunc(0.5 * kd * bf), C + LEAST_PART) : itrunc(0.5 * kd * bf);
  // The section stands 10 right of its flange's half width, and no further
  // left than the picture's edge.
  const int xc = std::max(E + 10, C - 8);
  const int Bf = tee ? fit(itrunc(kd * hf), 2 * LEAST_PART, G - 2 * LEAST_PART)
                     : fit(itrunc(kd * hf), 0, G);
  int Ln = itrunc(kd * hn);
  if (!tee) Ln = fit(Ln, LEAST_PART, G - LEAST_PART);
  else if (hn < hf) Ln = fit(Ln, LEAST_PART, Bf - LEAST_PART);
  else if (hn == hf) Ln = Bf;
  else Ln = fit(Ln, Bf + LEAST_PART, G - LEAST_PART);

  begin_picture(rp);
  rp.book("\\thicklines");
  if (tee) {
    if (hn < hf) {
      // The replaced strip, then the rest of the section, all in black.
      put_line(rp, xc - E, yT, RIGHT, 2 * E, F);
      put_line(rp, xc + E, yT, DOWN, Ln, F);
      put_line(rp, xc + E, yT - Ln, LEFT, 2 * E, F);
      put_line(rp, xc - E, yT - Ln, UP_, Ln, F);
      put_line(rp, xc - E, yT - Ln, RIGHT, 2 * E, F);
      put_line(rp, xc + E, yT - Ln, DOWN, Bf - Ln, F);
      put_line(rp, xc + E, yT - Bf, LEFT, E - C, F);
      put_line(rp, xc + C, yT - Bf, DOWN, G - Bf, F);
      put_line(rp, xc + C, y0, LEFT, D, F);
      put_line(rp, xc - C, y0, UP_, G - Bf, F);
      put_line(rp, xc - C, yT - Bf, LEFT, E - C, F);
      put_line(rp, xc - E, yT - Bf, UP_, Bf, F);
    } else if (hn == hf) {
      put_line(rp, xc - E, yT, RIGHT, 2 * E, F);
      put_line(rp, xc + E, yT, DOWN, Bf, F);
      put_line(rp, xc + E, yT - Bf, LEFT, 2 * E, F);
      put_line(rp, xc - E, yT - Bf, UP, Bf, F);
      rp.book("\\color{blue}");
      put_line(rp, xc - C, yT - Bf, RIGHT, D, F);
      put_line(rp, xc + C, yT - Bf, DOWN, G - Bf, F);
      put_line(rp, xc + C, y0, LEFT, D, F);
      put_line(rp, xc - C, y0, UP, G - Bf, F);
    } else {
      put_line(rp, xc - E, yT, RIGHT, 2 * E, F);
      put_line(rp, xc + E, yT, DOWN, Bf, F);
      put_line(rp, xc + E, yT - Bf, LEFT, E - C, F);
      put_line(rp, xc + C, yT - Bf, DOWN, Ln - Bf, F);
      put_line(rp, xc + C, yT - Ln, LEFT, D, F);
      put_line(rp, xc - C, yT - Bf, DOWN, Ln - Bf, F);
      put_line(rp, xc - C, yT - Bf, LEFT, E - C, F);
      put_line(rp, xc - E, yT - Bf, UP_, Bf, F);
      rp.book("\\color{blue}");
      put_line(rp, xc - C, yT - Ln, RIGHT, D, F);
      put_line(rp, xc + C, yT - Ln, DOWN, G - Ln, F);
      put_line(rp, xc + C, y0, LEFT, D, F);
      put_line(rp, xc - C, y0, UP, G - Ln, F);
    }
  } else {
    put_line(rp, xc - C, yT, RIGHT, D, F);
    put_line(rp, xc + C, yT, DOWN, Ln, F);
    put_line(rp, xc + C, yT - Ln, LEFT, D, F);
    put_line(rp, xc - C, yT - Ln, UP, Ln, F);
    rp.book("\\color{blue}");
    put_line(rp, xc - C, yT - Ln, RIGHT, D, F);
    put_line(rp, xc + C, yT - Ln, DOWN, G - Ln, F);
    put_line(rp, xc + C, y0, LEFT, D, F);
    put_line(rp, xc - C, y0, UP, G - Ln, F);
  }
  // Labels.
  rp.book("\\color{black}");
  rp.book({"\\put(", Iw(xc - 10, 4), ", 2){", size_label(b, 4), "}"});
  if (tee) rp.book({"\\put(", Iw(xc - 10, 4), ",-8){", size_label(bf, 4), "}"});
  rp.book({"\\put(75,", Iw(yT + 8, 3), "){", size_label(hn, 4), "}"});
  rp.book({"\\put(75,40){", size_label(h - hn, 4), "}"});
  // Dimension lines.
  rp.book("\\thinlines");
  put_line(rp, xc - C - 5, 1, RIGHT, D + 10, F);
  put_line(rp, xc - C, -2, UP, 10, F);
  put_line(rp, xc + C, -2, UP, 10, F);
  if (tee) {
    put_line(rp, xc - E - 5, -9, RIGHT, 2 * E + 10, F);
    put_line(rp, xc - E, -13, UP, 10, F);
    put_line(rp, xc + E, -13, UP, 10, F);
  }
  put_line(rp, 98, y0 - 5, UP, G + 10, F);
  for (int y : {y0, yT - Ln, yT - Bf, yT}) put_line(rp, 75, y, RIGHT, 28, F);
  end_picture(rp);
}

}  // namespace qov::book
