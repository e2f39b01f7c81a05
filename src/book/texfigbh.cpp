#include "book/texfigbh.h"

#include <algorithm>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

namespace {

void web_bar(Report& rp, int x, int y) {
  put_dot(rp, x, y, 4, {4, 5, 1});
}

}  // namespace

void TEXFIGBH(Report& rp, int /*code*/, int h1, int h, int bf, int h2, int n, double top_area,
              int /*spare*/) {
  constexpr Fields F{4, 4, 3};
  // 0.3 unit per mm. The top face lies at y = 70 and the picture reserves
  // down to y = -10, the width of the text about 480 units: a slab deeper
  // than 253 mm or wider than 1433 mm is drawn smaller, so that the strips
  // under its soffit stay within the picture (66 - K h >= -10) and its
  // outline within the text (K b'f <= 430), rather than over the lines that
  // follow.
  double K = 0.3f;
  if (K * h > 76.0) K = 76.0 / h;
  if (K * bf > 430.0) K = 430.0 / bf;
  const int D = h - h1 - h2;
  // The drawing, not the slab: at least 9 units deep (its side keys are a
  // third of that) and 20 wide; the holes at least 2 across and within the
  // depth, the webs between them at least 2 wide, 1 hole at least and fewer
  // than the slab has where its width has no room for them all. The slab
  // has no labels.
  const int B = std::max(itrunc(K * bf), 20);
  const int Hs = std::max(itrunc(K * h), 9);
  int Dh = itrunc(K * D);
  int Wb = n >= 0 ? itrunc(K * (static_cast<double>(bf) - static_cast<double>(n) * D) / (n + 1)) : 0;
  const int holes = fit(n, 1, (B - 2) / 4);
  if (holes != n || Dh < 2 || Dh > Hs - 2 || Wb < 2) {
    n = holes;
    Dh = std::min(fit(Dh, 2, Hs - 2), (B - 2 * (n + 1)) / n);
    Wb = (B - n * Dh) / (n + 1);
  }
  const int H1 = fit(itrunc(K * h1), 0, Hs - Dh);
  const int t = Hs / 3;
  const int t2 = (2 * Hs) / 3;
  const int d2 = Dh / 2;
  const int w2 = Wb / 2;

  begin_picture(rp);
  rp.book("\\thicklines");

  // Outline with the side keys.
  put_line(rp, 20, 70, RIGHT, B, F);
  put_line(rp, 20 - t, 70 - Hs, RIGHT, B + t2, F);
  put_line(rp, 20, 70 - t, UP, t, F);
  put_line(rp, 20 - t, 70 - t2, "1,1", t, F);
  put_line(rp, 20 - t, 70 - Hs, UP, t, F);
  put_line(rp, B + 20, 70 - t, UP, t, F);
  put_line(rp, B + t + 20, 70 - t2, "-1,1", t, F);
  put_line(rp, B + t + 20, 70 - Hs, UP, t, F);

  // Holes.
  for (int k = 1; k <= n; ++k)
    put_circle(rp, Wb + d2 + 20 + (k - 1) * (Dh + Wb), 70 - (d2 + H1), Dh, {4, 4, 3});

  // A bar in each web, and the top bars.
  rp.book("\\color{red}");
  for (int k = 1; k <= n + 1; ++k) web_bar(rp, w2 + 20 + (k - 1) * (Dh + Wb), 76 - Hs);
  if (top_area > 0) {
    web_bar(rp, w2 + 20, 64);
    web_bar(rp, B - w2 + 20, 64);
  }

  // The bonded strips under the soffit.
  rp.book("\\thinlines");
  rp.book("\\color{magenta}");
  rp.book("\\thicklines");
  put_line(rp, w2 + Wb + d2 + 20, 66 - Hs, RIGHT, Dh, F);
  put_line(rp, B - w2 - Wb - d2 - Dh + 20, 66 - Hs, RIGHT, Dh, F);
  end_picture(rp);
}

}  // namespace qov::book
