#include "book/texfig1a.h"

#include <algorithm>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

void TEXFIG1A(Report& rp, bool hoop, int bA, int hA, int bB, int hB, int nb, int nh) {
  constexpr Fields F{4, 4, 3};
  constexpr Fields FD{3, 3, 3};

  double k = S_DEFAULT;
  if (bA < 1) {
    if (hA >= 401) k = 40.0 / (hA + 200);
  } else if (bA >= 801 || hA >= 801) {
    k = 100.0 / (std::max(bA, hA) + 300);
  }
  // A second section wider than the picture sets the scale by the same rule.
  if (k * std::max(bB, hB) > 100.0) k = 100.0 / (std::max({bA, hA, bB, hB}) + 300);
  int FA = itrunc(k * bA);
  int HA = itrunc(k * hA);
  int IA = itrunc(0.5 * k * bA);
  int JA = itrunc(0.5 * k * hA);
  int FB = itrunc(k * bB);
  int HB = itrunc(k * hB);
  int IB = itrunc(0.5 * k * bB);
  int JB = itrunc(0.5 * k * hB);
  // The drawing, not the member: a rectangle is drawn at least LEAST_SIDE
  // wide and high (the hoop runs 3 inside the first); the labels keep the
  // true sizes.
  auto least = [](int& whole, int& half) {
    if (whole < LEAST_SIDE) whole = LEAST_SIDE, half = LEAST_SIDE / 2;
  };
  if (bA >= 1) least(FA, IA);
  least(HA, JA);
  least(FB, IB);
  least(HB, JB);
  const int yA = 50 - JA;
  const int yB = 50 - JB;

  begin_picture(rp);
  rp.book("\\thicklines");
  if (bA < 1) put_dot(rp, 50, 50, HA, FD);
  put_line(rp, 50 - IA, yA + HA, RIGHT, FA, F);
  put_line(rp, 50 + IA, yA + HA, DOWN, HA, F);
  put_line(rp, 50 + IA, yA, LEFT, FA, F);
  put_line(rp, 50 - IA, yA, UP, HA, F);

  rp.book("\\color{blue}");
  put_line(rp, 50 - IB, yB + HB, RIGHT, FB, F);
  put_line(rp, 50 + IB, yB + HB, DOWN, HB, F);
  put_line(rp, 50 + IB, yB, LEFT, FB, F);
  put_line(rp, 50 - IB, yB, UP, HB, F);

  const bool existing = hoop;
  if (existing) {
    rp.book("\\color{black}");
    // Hoop 3 units inside the first outline.
    put_line(rp, 53 - IA, yA + HA - 3, RIGHT, FA - 6, F);
    put_line(rp, 47 + IA, yA + HA - 3, DOWN, HA - 6, F);
    put_line(rp, 47 + IA, yA + 3, LEFT, FA - 6, F);
    put_line(rp, 53 - IA, yA + 3, UP, HA - 6, F);
    // Inner legs: spacing factor and count of legs by the number of legs.
    if (nb == 3) {
      put_line(rp, 50, yA + 3, UP, HA - 6, F);
    } else if (nb == 4 || nb == 5) {
      const int c = itrunc(static_cast<double>(nb == 4 ? 0.33f : 0.25f) * (FA - 6));
      for (int i = 1; i <= nb - 2; ++i) put_line(rp, 53 - IA + i * c, yA + 3, UP, HA - 6, F);
    }
    if (nh == 3) {
      put_line(rp, 53 - IA, yA + JA, RIGHT, FA - 6, F);
    } else if (nh == 4 || nh == 5) {
      const int c = itrunc(static_cast<double>(nh == 4 ? 0.33f : 0.25f) * (HA - 6));
      for (int i = 1; i <= nh - 2; ++i) put_line(rp, 53 - IA, yA + 3 + i * c, RIGHT, FA - 6, F);
    }
  }

  rp.book("\\color{black}");
  if (!existing) {
    rp.book({"\\put(", Iw(40, 4), ",-4){", size_label(bA, 4), "}"});
    rp.book({"\\put(98,46){", size_label(hA, 4), "}"});
  } else {
    rp.book({"\\put(", Iw(40, 4), ", 2){", size_label(bA, 4), "}"});
    rp.book({"\\put(", Iw(40, 4), ",-8){", size_label(bB, 4), "}"});
    rp.book({"\\put(97,44){", size_label(hB, 4), "}"});
  }

  rp.book("\\thinlines");
  if (!existing) {
    width_dimension(rp, 50 - IA, 50 + IA, FA, -5, -8, F);
    put_line(rp, 98, yA - 5, UP, HA + 10, F);
    put_line(rp, 92, yA, RIGHT, 10, F);
    put_line(rp, 92, yA + HA, RIGHT, 10, F);
  } else {
    put_line(rp, 45 - IB, -9, RIGHT, 2 * IB + 10, F);
    put_line(rp, 50 - IB, -13, UP, 10, F);
    put_line(rp, 50 + IB, -13, UP, 10, F);
    put_line(rp, 45 - IA, 1, RIGHT, 2 * IA + 10, F);
    put_line(rp, 50 - IA, -2, UP, 10, F);
    put_line(rp, 50 + IA, -2, UP, 10, F);
    put_line(rp, 98, 45 - JB, UP, HB + 10, F);
    put_line(rp, 90, 50 - JB, RIGHT, 18, F);
    put_line(rp, 90, 50 + JB, RIGHT, 18, F);
  }
  end_picture(rp);
}

}  // namespace qov::book
