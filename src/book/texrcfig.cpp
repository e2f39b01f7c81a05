#include "book/texrcfig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

void TEXRCFIG(Report& rp, int b, int h, int r, int /*unused*/) {
  constexpr Fields F{4, 4, 3};
  // Diameter of the circle through the ends of the corner roundings.
  const int t = 2 * r - h;
  const float fb = static_cast<float>(b), ft = static_cast<float>(t);
  const float D0 = std::sqrt(fb * fb + ft * ft);
  const int R = std::max(1, itrunc(0.5 * D0));
  const float u = 40.0f / static_cast<float>(R);
  const double ud = u;
  const int dc = itrunc(R * ud);
  // The drawing, not the member: the core is drawn 12 to 100 units wide and
  // high, however the corner radius sizes the circle; the labels keep the
  // true sizes.
  const int Fs = fit(itrunc(ud * b), 24, 200);
  const int G = fit(itrunc(ud * h), 24, 200);
  const int qx = Fs / 4 - 1;
  const int qy = G / 4 - 1;
  const int F2 = Fs / 2;
  const int G2 = G / 2;

  begin_picture(rp);
  rp.book("\\color{blue}");
  rp.book("\\thicklines");
  put_circle(rp, 50, 50, dc, {2, 2, 3});
  rp.book("\\color{black}");
  put_line(rp, 50 - qx, 50 + qy, RIGHT, F2, F);
  put_line(rp, 50 - qx, 50 - qy, RIGHT, F2, F);
  put_line(rp, 50 - qx, 50 - qy, UP, G2, F);
  put_line(rp, 50 + qx, 50 - qy, UP, G2, F);
  rp.book({"\\put(", Iw(40, 4), ",-4){", size_label(b, 4), "}"});
  rp.book("\\thinlines");
  put_line(rp, 45 - qx, -5, RIGHT, F2 + 10, F);
  put_line(rp, 50 - qx, -8, UP, 10, F);
  put_line(rp, 50 + qx, -8, UP, 10, F);
  rp.book({"\\put(97,48){", size_label(h, 4), "}"});
  put_line(rp, 98, 45 - qy, UP, G2 + 10, F);
  put_line(rp, 90, 50 - qy, RIGHT, 18, F);
  put_line(rp, 90, 50 + qy, RIGHT, 18, F);
  end_picture(rp);
}

}  // namespace qov::book
