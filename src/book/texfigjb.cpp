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

void begin_tall_picture() {
  write9("\\begin{picture}(120,200)(-10,-10)");
  write9("\\thicklines");
}

void label(int x, int y, const char* text) {
  write9("\\put(" + Iw(x, 4) + "," + Iw(y, 4) + "){" + text + "}");
}

}  // namespace

void TEXFIGJB(int bc, int hc, int bb, int hb, int e0, int one_sided, float& k) {
  if (bc >= 1) k = 60.0f / static_cast<float>(std::max(bc, hc) + 400);
  else k = hc >= 401 ? 30.0f / static_cast<float>(hc + 400) : 0.1f;
  // A beam far deeper or wider than the column is drawn smaller with it, so
  // that every coordinate stays within the picture's fields.
  k = std::min({k, 150.0f / static_cast<float>(hb + 400), 100.0f / static_cast<float>(bb + 400)});
  const double kd = k;
  const int le = itrunc(kd * e0);
  const int ob = itrunc(kd * bb);
  const int ub = itrunc(kd * hb);
  const int B1 = itrunc(kd * bc);
  const int w = itrunc(kd * hc);
  const int B = w / 2;
  const int D = B1 / 2;
  const int G = ob / 2;
  const int C = 50 - B;
  const int E = 130 - D;
  const int xl = 50 - G;
  const int xr = 50 + G;
  const int Q = E + (B1 - ob) / 2 + le;
  const bool both = one_sided == 0;

  write9("\\color{blue}");
  // Plan: the column, the transverse beam above and below it, the main beam.
  TEXRECTANGLE(C, E, 50 + B, 130 + D);
  put_line(xl, E + B1, UP, 15, F);
  put_line(xr, E + B1, UP, 15, F);
  WAVELINE(xl, E + B1 + 15, xr, E + B1 + 15);
  put_line(xl, E, DOWN, 15, F);
  put_line(xr, E, DOWN, 15, F);
  WAVELINE(xl, E - 15, xr, E - 15);
  put_line(20 - B, Q, RIGHT, 30, F);
  put_line(20 - B, Q + ob, RIGHT, 30, F);
  WAVELINE(20 - B, Q, 20 - B, Q + ob);
  if (both) {
    put_line(50 + B, Q, RIGHT, 30, F);
    put_line(50 + B, Q + ob, RIGHT, 30, F);
    WAVELINE(80 + B, Q, 80 + B, Q + ob);
  }
  // Elevation: the transverse beam in section, the column, the main beam.
  TEXRECTANGLE(xl, 45 - ub, xr, 45);
  WAVELINE(C, 68, C + w, 68);
  put_line(C, 23 - ub, UP, ub + 45, F);
  put_line(C + w, 68, DOWN, ub + 45, F);
  WAVELINE(C, 23 - ub, C + w, 23 - ub);
  put_line(C - 30, 45, RIGHT, 30, F);
  put_line(C - 30, 45 - ub, RIGHT, 30, F);
  WAVELINE(C - 30, 45 - ub, C - 30, 45);
  if (both) {
    put_line(C + w, 45, RIGHT, 30, F);
    put_line(C + w, 45 - ub, RIGHT, 30, F);
    WAVELINE(C + w + 30, 45 - ub, C + w + 30, 45);
  }
  // Axis lines in the plan.
  write9("\\color{red}");
  write9("\\thinlines");
  DOT81LINEX(C - 25, 130, C + w + 25);
  if (e0 != 0) DOT81LINEX(C - 25, 130 + le, C + w + 25);
  // Labels.
  write9("\\put(45," + Iw(E + 3, 4) + "){Hc}");
  label(C + w - 15, 128, "Bc");
  label(-11, 128 + le, "Bb");
  label(-11, 45 - ub / 2, "Hb");
}

void TEXFIGJ0(int bc, int hc, int bb, int hb, int e0, int one_sided) {
  begin_tall_picture();
  float k = 0;
  TEXFIGJB(bc, hc, bb, hb, e0, one_sided, k);
  end_picture();
}

void TEXFIGJZ(int b1j, int h1j, int bc, int hc, int bb, int hb, int e0, int one_sided) {
  begin_tall_picture();
  float k = 0;
  TEXFIGJB(bc, hc, bb, hb, e0, one_sided, k);
  const double kd = k;
  const int P = itrunc(0.5 * kd * b1j);
  const int U = itrunc(0.5 * kd * h1j);
  const int le = itrunc(kd * e0);
  const int ob = itrunc(kd * bb);
  const int ub = itrunc(kd * hb);
  const int B1 = itrunc(kd * bc);
  const int w = itrunc(kd * hc);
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

  write9("\\color{black}");
  write9("\\thicklines");
  TEXTSLU({W, gl, gl, cl, cl, W}, {Y, Y, cT, cT, bU, bU});
  TEXTSRU({gr, R, R, cr, cr, gr}, {Y, Y, bU, bU, cT, cT});
  TEXTSLD({W, cl, cl, gl, gl, W}, {bD, bD, cB, cB, Z, Z});
  TEXTSRD({cr, R, R, gr, gr, cr}, {bD, bD, Z, Z, cB, cB});
  TEXRECTANGLE(W, 38 - ub, R, 54);
  end_picture();
}

}  // namespace qov::book
