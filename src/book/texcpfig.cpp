#include "book/texcpfig.h"

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

void TEXCPFIG(Report& rp, int D, int kind) {
  constexpr Fields F{4, 4, 3};
  constexpr Fields FC{3, 3, 3};

  const double S = 40.0 / (D + 200);
  const int Dd = itrunc(S * D);
  const int c = itrunc(0.5 * S * D);
  const int h = Dd / 2;
  const int yb = 50 - h;
  const int yc = yb + c;

  begin_picture(rp);
  rp.book("\\thicklines");
  rp.book("\\color{blue}");
  put_circle(rp, 50, yc, Dd, FC);
  rp.book("\\color{black}");
  put_circle(rp, 50, yc, Dd - 3, FC);

  if (kind == 3) {
    rp.book("\\thicklines");
    put_line(rp, 50 - c, yc, RIGHT, Dd, F);
    put_line(rp, 50, yb, UP, Dd, F);
  } else if (kind == 4) {
    rp.book("\\thicklines");
    const int x4 = 50 - (9 * c) / 10;
    const int L = (9 * Dd) / 10;
    const int q = c / 4;
    put_line(rp, x4, yb + (3 * c) / 4, RIGHT, L, F);
    put_line(rp, x4, yb + (5 * c) / 4, RIGHT, L, F);
    put_line(rp, 50 - q, yb + q - 2, UP, L, F);
    put_line(rp, 50 + q, yb + q - 2, UP, L, F);
  }

  rp.book({"\\put(100,", Iw(yb + h, 5), "){", size_label(D, 4), "}"});
  put_line(rp, 98, yb - 5, UP, Dd + 10, F);
  put_line(rp, 90, yb, RIGHT, 18, F);
  put_line(rp, 90, yb + Dd, RIGHT, 18, F);
  end_picture(rp);
}

}  // namespace qov::book
