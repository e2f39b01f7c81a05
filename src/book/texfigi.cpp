#include "book/texfigi.h"

#include <algorithm>
#include <string>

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
  put_line(rp, 50 - s, yT, RIGHT, 2 * s, F);
  put_line(rp, 50 + s, yT, DOWN, k, F);
  put_line(rp, 50 + s, yK, LEFT, s - x, F);
  put_line(rp, xr, yK, DOWN, yK - yO, F);
  put_line(rp, xr, yO, RIGHT, y - x, F);
  put_line(rp, 50 + y, yO, DOWN, o, F);
  put_line(rp, 50 + y, off, LEFT, 2 * y, F);
  put_line(rp, 50 - y, off, UP, o, F);
  put_line(rp, 50 - y, yO, RIGHT, y - x, F);
  put_line(rp, xl, yO, UP, yK - yO, F);
  put_line(rp, xl, yK, LEFT, s - x, F);
  put_line(rp, 50 - s, yK, UP, k, F);
}

void begin_origin_picture(Report& rp) { rp.book("\\begin{picture}(120,120)(0,0)"); }

}  // namespace

void TEXFIGI(Report& rp, int /*unused*/, int b, int b1, int hw, int n, int bf1, int hf1, int bf2,
             int hf2) {
  const int hmax = std::max({b, hw, bf1 + b});
  const float g = hmax <= 80 ? 1.0f : 100.0f / static_cast<float>(hmax + 20);
  const double gd = g;
  const int D = itrunc(gd * b);
  const int E = itrunc(gd * hw);
  const int G = itrunc(gd * b1);
  int M = itrunc(gd * bf1);
  int O = itrunc(gd * hf1);
  int I = itrunc(gd * bf2);
  const int K = itrunc(gd * hf2);
  const int off = wide_flange(bf1, hw) || wide_flange(bf2, hw) ? 30 : 0;
  if (I < D) I = D;
  if (M < D) {
    M = D;
    O = 0;
  }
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
  const bool head = b < bf2;
  const bool foot = b < bf1;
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
  const int W = itrunc(md * b);
  const int Hh = itrunc(md * h);
  int At = itrunc(md * bfc);
  const int hc = itrunc(md * hfc);
  int Ab = itrunc(md * bf);
  int hb = itrunc(md * hf);
  const int off = wide_flange(bf, h) || wide_flange(bfc, h) ? 30 : 20;
  if (At < W) At = W;
  if (Ab < W) {
    Ab = W;
    hb = 0;
  }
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
