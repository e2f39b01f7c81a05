#include "book/texfigcg.h"

#include <algorithm>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

void TEXFIGCG(Report& rp, ColumnFigure figure, int nbar, int b, int h) {
  constexpr Fields F{4, 4, 3};
  constexpr Fields FD{3, 3, 3};
  constexpr Fields FM{4, 4, 4};

  // Scale: 0.1 unless a side exceeds 800 mm; a width of 0 or less scales by
  // the height alone.
  double S = S_DEFAULT;
  if (b >= 1) {
    if (b > 800 || h > 800) S = 100.0 / (std::max(b, h) + 100);
  } else if (h > 400) {
    S = 40.0 / (h + 10);
  }
  int yb = itrunc(50 - 0.5 * S * h);
  int xg = itrunc(0.5 * S * b + 10);
  int H = itrunc(S * h);
  int W = itrunc(S * b);
  // A slender section is drawn no narrower (nor lower) than LEAST_SIDE: the
  // bars sit 5 inside the corners, the plate leaves a gap of 10 at the
  // centre and the angles' legs are 10 long. The labels keep the true sizes.
  if (b >= 1 && W < LEAST_SIDE) {
    W = LEAST_SIDE;
    xg = W / 2 + 10;
  }
  if (H < LEAST_SIDE) {
    H = LEAST_SIDE;
    yb = 50 - H / 2;
  }
  const int w2 = W / 2;
  const int d = b >= 1 ? 5 : itrunc(S * 0.000001);

  begin_picture(rp);
  rp.book("\\thicklines");
  outline_clockwise(rp, xg - w2, xg + w2, yb, W, H, F);
  rp.book({"\\put(", Iw(xg - 5, 4), ",-18){", size_label(b, 4), "}"});
  rp.book({"\\put(", Iw(xg + w2 + 27, 4), ",50){", size_label(h, 4), "}"});
  if (nbar > 0) {
    put_dot(rp, xg - w2 + d, yb + d, 4, FD);
    put_dot(rp, xg + w2 - d, yb + d, 4, FD);
    put_dot(rp, xg - w2 + d, yb + H - d, 4, FD);
    put_dot(rp, xg + w2 - d, yb + H - d, 4, FD);
  }

  switch (figure) {
    case ColumnFigure::TensionPlate:
      // Plate on the tension face, with a gap at the centre.
      rp.book("\\color{blue}");
      put_line(rp, xg - w2, yb - 2, RIGHT, w2 - 5, F);
      put_line(rp, xg + w2, yb - 2, LEFT, w2 - 5, F);
      break;
    case ColumnFigure::FibreWrap:
      // Fibre wrap: a dashed rectangle 2 units outside the outline.
      rp.book("\\color{magenta}");
      dash_right(rp, xg - w2 - 2, yb + H + 2, (W + 4) / 3, FM);
      dash_up(rp, xg + w2 + 2, yb - 2, (H + 4) / 3, FM);
      dash_right(rp, xg - w2 - 2, yb - 2, (W + 4) / 3, FM);
      dash_up(rp, xg - w2 - 2, yb - 2, (H + 4) / 3, FM);
      break;
    case ColumnFigure::Bare:
      break;
    case ColumnFigure::TopAngles:
    case ColumnFigure::CornerAngles:
      // Angles of a steel cage at the top corners, and at the bottom ones.
      rp.book("\\color{blue}");
      corner_angles(rp, xg - w2 - 2, xg + w2 + 2, yb + H + 2, DOWN, F);
      if (figure == ColumnFigure::CornerAngles)
        corner_angles(rp, xg - w2 - 2, xg + w2 + 2, yb - 2, UP, F);
  }

  rp.book("\\color{black}");
  rp.book("\\thinlines");
  width_dimension(rp, xg - w2, xg + w2, W, -5, -8, F);
  height_dimension(rp, 118, 108, 28, yb, H, F);
  end_picture(rp);
}

}  // namespace qov::book
