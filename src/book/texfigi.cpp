#include "book/texfigi.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "book/picture.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

namespace {

constexpr Fields F{4, 4, 3};

// A flange is lifted 30 units when it is at least five times as wide as the
// member is long; a zero length lifts nothing.
bool wide_flange(int bf, int length) { return length != 0 && bf / length > 4.5; }

// The I outline clockwise from the upper-left corner of the head flange:
// half widths of the head flange s, web x and foot flange y; top yT,
// head underside yK, foot top yO, foot underside off; head thickness k and
// foot thickness o.
void outline(Report& rp, int s, int x, int y, int yT, int yK, int yO, int off, int k, int o) {
  const int xr = 50 + x;
  const int xl = 50 - x;
  // A flange not wider than the web has no step: its edges of length 0 are
  // not written.
  auto edge = [&](int ex, int ey, std::string_view dir, int len) {
    if (len != 0) put_line(rp, ex, ey, dir, len, F);
  };
  edge(50 - s, yT, RIGHT, 2 * s);
  edge(50 + s, yT, DOWN, k);
  edge(50 + s, yK, LEFT, s - x);
  edge(xr, yK, DOWN, yK - yO);
  edge(xr, yO, RIGHT, y - x);
  edge(50 + y, yO, DOWN, o);
  edge(50 + y, off, LEFT, 2 * y);
  edge(50 - y, off, UP, o);
  edge(50 - y, yO, RIGHT, y - x);
  edge(xl, yO, UP, yK - yO);
  edge(xl, yK, LEFT, s - x);
  edge(50 - s, yK, UP, k);
}

// The drawn thickness of a flange: at least 1 where the flange is wider than
// the web, and less than half the member's drawn length (the two flanges
// leave a web between them).
int flange_thickness(int t, bool flange, int length) { return fit(t, flange ? 1 : 0, length / 2 - 1); }

// The drawn width of a flange: at least 1 wider than the web on each side
// where it is wider, else the web's (a flange not wider than the web is
// part of it).
int flange_width(int w, bool flange, int web) { return flange ? std::max(w, web + 2) : web; }

void begin_origin_picture(Report& rp) { rp.book("\\begin{picture}(120,120)(0,0)"); }

}  // namespace

void TEXFIGI(Report& rp, int /*unused*/, int b, int b1, int hw, int n, int bf1, int hf1, int bf2,
             int hf2) {
  const int hmax = std::max({b, hw, bf1 + b});
  float g = hmax <= 80 ? 1.0f : 100.0f / static_cast<float>(hmax + 20);
  // A head flange or added concrete wider than the picture sets the scale
  // by the same rule.
  const long long across = std::max<long long>(bf2, b + 2LL * std::max(b1, 0));
  if (static_cast<double>(g) * static_cast<double>(across) > 100.0)
    g = 100.0f / static_cast<float>(std::max<long long>(across, hmax) + 20);
  const double gd = g;
  // The drawing, not the member: the wall is drawn at least 2 units thick
  // and LEAST_SIDE long, a flange at least 1 wider than the wall on each
  // side and 1 thick, the added concrete at least 2 (1 on each face); the
  // picture has no labels.
  const int D = std::max(itrunc(gd * b), 2);
  const int E = std::max(itrunc(gd * hw), LEAST_SIDE);
  const int G = std::max(itrunc(gd * b1), 2);
  const int off = wide_flange(bf1, hw) || wide_flange(bf2, hw) ? 30 : 0;
  const bool head = b < bf2;
  const bool foot = b < bf1;
  const int I = flange_width(itrunc(gd * bf2), head, D);
  const int M = flange_width(itrunc(gd * bf1), foot, D);
  const int K = flange_thickness(itrunc(gd * hf2), head, E);
  const int O = foot ? flange_thickness(itrunc(gd * hf1), true, E) : 0;
  const int S = I / 2;
  const int X = D / 2;
  const int Y = M / 2;
  const int G2 = G / 2;
  const int xr = 50 + X;
  const int xl = 50 - X;
  const int yT = off + E;
  const int yK = yT - K;
  const int yO = off + O;

  begin_origin_picture(rp);
  outline(rp, S, X, Y, yT, yK, yO, off, K, O);
  rp.book("\\color{blue}");
  if (n == 1) {
    if (head && foot) {
      put_line(rp, xr + G, yO, UP, yK - yO, F);
    } else if (head) {
      put_line(rp, xr + G, off, UP, yK - off, F);
    } else if (foot) {
      put_line(rp, xr, yT, RIGHT, G, F);
      put_line(rp, xr, yO, RIGHT, G, F);
      put_line(rp, xr + G, yO, UP, yT - yO, F);
    } else {
      put_line(rp, xr, yT, RIGHT, G, F);
      put_line(rp, xr, off, RIGHT, G, F);
      put_line(rp, xr + G, off, UP, E, F);
    }
  } else if (n >= 2) {
    if (head && foot) {
      put_line(rp, xr + G2, yO, UP, yK - yO, F);
      put_line(rp, xl - G2, yO, UP, yK - yO, F);
    } else if (head) {
      put_line(rp, xr + G2, off, UP, yK - off, F);
      put_line(rp, xl - G2, off, UP, yK - off, F);
      put_line(rp, xl, off, LEFT, G2, F);
      put_line(rp, xr, off, RIGHT, G2, F);
    } else if (foot) {
      put_line(rp, xr, yT, RIGHT, G2, F);
      put_line(rp, xr, yO, RIGHT, G2, F);
      put_line(rp, xr + G2, yO, UP, yT - yO, F);
      put_line(rp, xl, yT, LEFT, G2, F);
      put_line(rp, xl, yO, LEFT, G2, F);
      put_line(rp, xl - G2, yO, UP, yT - yO, F);
    } else {
      put_line(rp, xr, yT, RIGHT, G2, F);
      put_line(rp, xr, off, RIGHT, G2, F);
      put_line(rp, xr + G2, off, UP, E, F);
      put_line(rp, xl, yT, LEFT, G2, F);
      put_line(rp, xl, off, LEFT, G2, F);
      put_line(rp, xl - G2, off, UP, E, F);
    }
  }
  end_picture(rp);
}

void TEXFIGI7(Report& rp, int /*unused*/, int b, int h, int bf, int hf, int bfc, int hfc) {
  const int lmax = std::max({b, h, bf + b, bfc + b});
  const float m = lmax > 80 ? 100.0f / static_cast<float>(lmax + 200) : S_DEFAULT;
  const double md = m;
  // The drawing, not the member: the web is drawn at least LEAST_SIDE wide
  // and high, a flange at least 1 wider than the web on each side and 1
  // thick; the labels keep the true sizes.
  const int W = std::max(itrunc(md * b), LEAST_SIDE);
  const int Hh = std::max(itrunc(md * h), LEAST_SIDE);
  const int off = wide_flange(bf, h) || wide_flange(bfc, h) ? 30 : 20;
  const bool top_flange = b < bfc;
  const bool bottom_flange = b < bf;
  const int At = flange_width(itrunc(md * bfc), top_flange, W);
  const int Ab = flange_width(itrunc(md * bf), bottom_flange, W);
  const int hc = flange_thickness(itrunc(md * hfc), top_flange, Hh);
  const int hb = bottom_flange ? flange_thickness(itrunc(md * hf), true, Hh) : 0;
  const int M = W / 2;
  const int at = At / 2;
  const int ab = Ab / 2;
  const int xl = 50 - M;
  const int xr = 50 + M;
  const int top = off + Hh;
  const int tfb = top - hc;
  const int bfy = off + hb;

  begin_origin_picture(rp);
  outline(rp, at, M, ab, top, tfb, bfy, off, hc, hb);
  rp.book("\\thinlines");
  put_line(rp, xl, -2, UP, 18, F);
  put_line(rp, xr, -2, UP, 18, F);
  put_line(rp, 45 - M, 2, RIGHT, W + 10, F);
  rp.book({"\\put(", Iw(43, 3), ",", Iw(6, 3), "){\\shortstack{", size_label(b, 4), "}}"});
  put_line(rp, Ab + 88, top, RIGHT, 30, F);
  put_line(rp, Ab + 88, off, RIGHT, 30, F);
  put_line(rp, Ab + 106, off - 5, UP, Hh + 10, F);
  rp.book({"\\put(", Iw(Ab + 80, 3), ",", Iw(off + Hh / 2 - 5, 3), "){\\shortstack{", size_label(h, 4),
           "}}"});
  end_picture(rp);
}

}  // namespace qov::book
