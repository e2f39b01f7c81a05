#include "book/texfigpc.h"

#include <algorithm>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

void TEXFIGPC(Report& rp, int kind, int b, int h, int bf, int hf, int fd, int& scratch, int lv,
              float asb, float tp) {
  constexpr Fields F{4, 4, 3};
  constexpr Fields FD{3, 3, 3};

  begin_picture(rp);
  scratch = 5;
  // Scale: 0.1, or fitted to the largest of b, h and b + bf above 800 mm
  // (a single-precision factor).
  const int m = std::max({b, h, b + bf});
  const float S = m > 800 ? static_cast<float>(100.0 / (m + 300)) : S_DEFAULT;
  int W = itrunc(S * static_cast<double>(b));
  int H = itrunc(S * static_cast<double>(h));
  int xc = itrunc(50 - 0.5 * S * b);
  int yb = itrunc(50 - 0.5 * S * h);
  int BF = itrunc(S * static_cast<double>(bf));
  int HF = itrunc(S * static_cast<double>(hf));
  int D6 = itrunc(S * static_cast<double>(fd));
  int L8 = itrunc(S * static_cast<double>(lv));
  // The drawing, not the member: a slender section is drawn at least
  // LEAST_SIDE wide and high (its bars sit 5 inside the corners), a flange
  // at least LEAST_PART wider than the web on each side, each part at least
  // LEAST_PART and within the section, and the whole no further left than
  // the picture's edge; the labels keep the true sizes.
  if (W < LEAST_SIDE) {
    W = LEAST_SIDE;
    xc = 50 - W / 2;
  }
  if (H < LEAST_SIDE) {
    H = LEAST_SIDE;
    yb = 50 - H / 2;
  }
  const int w2 = W / 2;
  if (bf > b) {
    BF = std::max(BF, W + 2 * LEAST_PART);
    const int rest = fd > 0 ? H - 2 * LEAST_PART : H - LEAST_PART;
    HF = fit(HF, LEAST_PART, rest);
    if (fd > 0) D6 = fit(D6, LEAST_PART, H - HF - LEAST_PART);
  }
  const int bf2 = BF / 2;
  xc = std::max(xc, std::max(w2 + 7, bf > b ? bf2 : 0) - 10);
  rp.book("\\thicklines");

  // Outline.
  if (bf <= b) {
    outline_clockwise(rp, xc - w2, xc + w2, yb, W, H, F);
  } else if (fd == 0) {
    // T: flange at the top.
    put_line(rp, xc - bf2, yb + H, RIGHT, BF, F);
    put_line(rp, xc + bf2, yb + H, DOWN, HF, F);
    put_line(rp, xc + bf2, yb + H - HF, LEFT, bf2 - w2, F);
    put_line(rp, xc + w2, yb + H - HF, DOWN, H - HF, F);
    put_line(rp, xc + w2, yb, LEFT, W, F);
    put_line(rp, xc - w2, yb, UP_, H - HF, F);
    put_line(rp, xc - w2, yb + H - HF, LEFT, bf2 - w2, F);
    put_line(rp, xc - bf2, yb + H - HF, UP_, HF, F);
  } else if (fd > 0) {
    // Cross: the flange's top lies fd below the member top.
    put_line(rp, xc - w2, yb + H, RIGHT, W, F);
    put_line(rp, xc + w2, yb + H, DOWN, D6, F);
    put_line(rp, xc + w2, yb + H - D6, RIGHT, bf2 - w2, F);
    put_line(rp, xc + bf2, yb + H - D6, DOWN, HF, F);
    put_line(rp, xc + bf2, yb + H - HF - D6, LEFT, bf2 - w2, F);
    put_line(rp, xc + w2, yb + H - HF - D6, DOWN, H - HF - D6, F);
    put_line(rp, xc + w2, yb, LEFT, W, F);
    put_line(rp, xc - w2, yb, UP_, H - HF - D6, F);
    put_line(rp, xc - w2, yb + H - HF - D6, LEFT, bf2 - w2, F);
    put_line(rp, xc - bf2, yb + H - HF - D6, UP_, HF, F);
    put_line(rp, xc - bf2, yb + H - D6, RIGHT, bf2 - w2, F);
    put_line(rp, xc - w2, yb + H - D6, UP_, D6, F);
  }

  // Bars.
  put_dot(rp, xc - w2 + 5, yb + 5, 4, FD);
  put_dot(rp, xc + w2 - 5, yb + 5, 4, FD);
  if (asb > 0.1f) {
    put_dot(rp, xc - w2 + 5, yb + H - 5, 4, FD);
    put_dot(rp, xc + w2 - 5, yb + H - 5, 4, FD);
  }

  // The added tension layer.
  if (kind < 404) {
    // External tendons at their depth below the soffit.
    rp.book("\\color{magenta}");
    // A tendon far below the soffit is drawn at the picture's foot.
    L8 = std::min(L8, yb + 8);
    put_dot(rp, xc - w2 - 5, yb - L8, 4, FD);
    put_dot(rp, xc + w2 + 5, yb - L8, 4, FD);
  } else if (kind == 502) {
    rp.book("\\color{magenta}");
    if (lv <= b) {
      // A strip centred under the soffit.
      L8 = fit(L8, LEAST_PART, W);
      put_line(rp, xc - L8 / 2, yb - 2, RIGHT, L8, F);
    } else {
      // A sheet wider than the soffit wraps up the sides.
      const int s = fit(itrunc(S * static_cast<double>((lv - b) / 2)), LEAST_PART, H + 2);
      put_line(rp, xc - w2 - 2, yb - 2, RIGHT, W + 4, F);
      put_line(rp, xc - w2 - 2, yb - 2, UP, s, F);
      put_line(rp, xc + w2 + 2, yb - 2, UP, s, F);
    }
  } else {
    if (tp > 0) {
      rp.book("\\color{blue}");
      put_line(rp, xc - w2 + 3, yb + H + 3, RIGHT, W - 6, F);
    }
    if (kind == 413) {
      // Angles at the two bottom corners.
      rp.book("\\color{blue}");
      corner_angles(rp, xc - w2 - 2, xc + w2 + 2, yb - 2, UP, F);
    } else if (kind >= 501 || kind == 405 || kind == 406) {
      rp.book("\\color{magenta}");
      if (kind == 405 || kind == 406 || kind == 501) {
        put_line(rp, xc - w2, yb - 2, RIGHT, W, F);
        if (lv >= 1) put_line(rp, xc - w2, yb + H + 2, RIGHT, W, F);
      } else if (kind >= 601) {
        L8 = fit(L8, 0, H + 2);
        put_line(rp, xc - w2 - 2, yb - 2, RIGHT, W + 4, F);
        put_line(rp, xc - w2 - 2, yb - 2, UP, L8 + 2, F);
        put_line(rp, xc + w2 + 2, yb - 2, UP, L8 + 2, F);
      }
    }
  }

  // Labels (in mm) and dimension lines.
  rp.book("\\color{black}");
  rp.book({"\\put(", Iw(xc - 10, 4), ",-4){", size_label(b, 4), "}"});
  rp.book({"\\put(75,50){", size_label(h, 4), "}"});
  rp.book("\\thinlines");
  width_dimension(rp, xc - w2, xc + w2, W, -5, -8, F);
  height_dimension(rp, 98, 75, 28, yb, H, F);
  rp.book("\\thicklines");
  end_picture(rp);
}

}  // namespace qov::book
