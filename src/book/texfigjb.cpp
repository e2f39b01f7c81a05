#include "book/texfigjb.h"

#include <algorithm>
#include <string>

#include "book/picture.h"
#include "book/waveline.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::book {

namespace {

constexpr Fields F{4, 4, 3};

void begin_tall_picture(Report& rp) {
  rp.book("\\begin{picture}(120,200)(-10,-10)");
  rp.book("\\thicklines");
}

void label(Report& rp, int x, int y, const char* text) {
  rp.book({"\\put(", Iw(x, 4), ",", Iw(y, 4), "){", text, "}"});
}

// The drawn sizes of the members, picture units.
struct Members {
  int le;  // eccentricity of the beam axis
  int ob;  // beam width
  int ub;  // beam height
  int B1;  // column width (plan depth)
  int w;   // column height (plan length)
};

// The drawing, not the joint: the column is drawn at least LEAST_SIDE each
// way (a circular one as deep as wide); a beam at least 8 wide (its break marks need the room) and 4 narrower
// than the column each way, at least 8 and at most 43 high (the elevation
// keeps within the picture's foot); the beam axis within the column. The
// labels are names, not sizes.
Members members(double kd, int bc, int hc, int bb, int hb, int e0) {
  Members m{};
  m.w = std::max(itrunc(kd * hc), LEAST_SIDE);
  m.B1 = bc >= 1 ? std::max(itrunc(kd * bc), LEAST_SIDE) : m.w;  // a circle: its diameter
  m.ob = fit(itrunc(kd * bb), 8, std::min(m.w, m.B1) - 4);
  m.ub = fit(itrunc(kd * hb), 8, 43);
  const int room = (m.B1 - m.ob) / 2 - 1;
  m.le = fit(itrunc(kd * e0), -room, room);
  return m;
}

}  // namespace

void TEXFIGJB(Report& rp, int bc, int hc, int bb, int hb, int e0, int one_sided, float& k) {
  if (bc >= 1) k = 60.0f / static_cast<float>(std::max(bc, hc) + 400);
  else k = hc >= 401 ? 30.0f / static_cast<float>(hc + 400) : 0.1f;
  // A beam far deeper or wider than the column is drawn smaller with it, so
  // that every coordinate stays within the picture's fields.
  k = std::min({k, 150.0f / static_cast<float>(hb + 400), 100.0f / static_cast<float>(bb + 400)});
  const auto [le, ob, ub, B1, w] = members(k, bc, hc, bb, hb, e0);
  const int B = w / 2;
  const int D = B1 / 2;
  const int G = ob / 2;
  const int C = 50 - B;
  const int E = 130 - D;
  const int xl = 50 - G;
  const int xr = 50 + G;
  const int Q = E + (B1 - ob) / 2 + le;
  const bool both = one_sided == 0;

  rp.book("\\color{blue}");
  // Plan: the column, the transverse beam above and below it, the main beam.
  TEXRECTANGLE(rp, C, E, 50 + B, 130 + D);
  put_line(rp, xl, E + B1, UP, 15, F);
  put_line(rp, xr, E + B1, UP, 15, F);
  WAVELINE(rp, xl, E + B1 + 15, xr, E + B1 + 15);
  put_line(rp, xl, E, DOWN, 15, F);
  put_line(rp, xr, E, DOWN, 15, F);
  WAVELINE(rp, xl, E - 15, xr, E - 15);
  put_line(rp, 20 - B, Q, RIGHT, 30, F);
  put_line(rp, 20 - B, Q + ob, RIGHT, 30, F);
  WAVELINE(rp, 20 - B, Q, 20 - B, Q + ob);
  if (both) {
    put_line(rp, 50 + B, Q, RIGHT, 30, F);
    put_line(rp, 50 + B, Q + ob, RIGHT, 30, F);
    WAVELINE(rp, 80 + B, Q, 80 + B, Q + ob);
  }
  // Elevation: the transverse beam in section, the column, the main beam.
  TEXRECTANGLE(rp, xl, 45 - ub, xr, 45);
  WAVELINE(rp, C, 68, C + w, 68);
  put_line(rp, C, 23 - ub, UP, ub + 45, F);
  put_line(rp, C + w, 68, DOWN, ub + 45, F);
  WAVELINE(rp, C, 23 - ub, C + w, 23 - ub);
  put_line(rp, C - 30, 45, RIGHT, 30, F);
  put_line(rp, C - 30, 45 - ub, RIGHT, 30, F);
  WAVELINE(rp, C - 30, 45 - ub, C - 30, 45);
  if (both) {
    put_line(rp, C + w, 45, RIGHT, 30, F);
    put_line(rp, C + w, 45 - ub, RIGHT, 30, F);
    WAVELINE(rp, C + w + 30, 45 - ub, C + w + 30, 45);
  }
  // Axis lines in the plan.
  rp.book("\\color{red}");
  rp.book("\\thinlines");
  DOT81LINEX(rp, C - 25, 130, C + w + 25);
  if (e0 != 0) DOT81LINEX(rp, C - 25, 130 + le, C + w + 25);
  // Labels, clear of the lines: Bc inside the column above its axes, Bb
  // over the main beam's upper edge in the plan, Hb over it in the
  // elevation, both near the beam's broken end.
  rp.book({"\\put(45,", Iw(E + 3, 4), "){Hc}"});
  label(rp, C + w - 15, 132 + std::max(le, 0), "Bc");
  label(rp, 22 - B, Q + ob + 2, "Bb");
  label(rp, C - 28, 47, "Hb");
}

void TEXFIGJ0(Report& rp, int bc, int hc, int bb, int hb, int e0, int one_sided) {
  begin_tall_picture(rp);
  float k = 0;
  TEXFIGJB(rp, bc, hc, bb, hb, e0, one_sided, k);
  end_picture(rp);
}

void TEXFIGJZ(Report& rp, int b1j, int h1j, int bc, int hc, int bb, int hb, int e0, int one_sided) {
  begin_tall_picture(rp);
  float k = 0;
  TEXFIGJB(rp, bc, hc, bb, hb, e0, one_sided, k);
  const double kd = k;
  const auto [le, ob, ub, B1, w] = members(kd, bc, hc, bb, hb, e0);
  // The enlarged joint is drawn at least 2 beyond the column each way and
  // within the picture.
  const int P = fit(itrunc(0.5 * kd * b1j), B1 / 2 + 2, 55);
  const int U = fit(itrunc(0.5 * kd * h1j), w / 2 + 2, 55);
  const int W = 50 - U;
  const int R = 50 + U;
  const int Y = 130 + P;
  const int Z = 130 - P;
  const int gl = 50 - ob / 2;
  const int gr = 50 + ob / 2;
  const int cl = 50 - w / 2;
  const int cr = 50 + w / 2;
  const int cT = 130 + B1 / 2;
  const int cB = 130 - B1 / 2;
  const int bU = 130 + le + ob / 2;
  const int bD = 130 + le - ob / 2;

  rp.book("\\color{black}");
  rp.book("\\thicklines");
  TEXTSLU(rp, {W, gl, gl, cl, cl, W}, {Y, Y, cT, cT, bU, bU});
  TEXTSRU(rp, {gr, R, R, cr, cr, gr}, {Y, Y, bU, bU, cT, cT});
  TEXTSLD(rp, {W, cl, cl, gl, gl, W}, {bD, bD, cB, cB, Z, Z});
  TEXTSRD(rp, {cr, R, R, gr, gr, cr}, {bD, bD, Z, Z, cB, cB});
  TEXRECTANGLE(rp, W, 38 - ub, R, 54);
  end_picture(rp);
}

}  // namespace qov::book
