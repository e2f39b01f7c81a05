#include "book/texfiganchor.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "book/picture.h"

namespace qov::book {

namespace {

// A length in mm times the single-precision scale, truncated toward zero.
int scaled(float k, double mm) { return static_cast<int>(static_cast<double>(k) * mm); }

// "\put(x,y){\line(d){len}}": d "1,0" rightwards, "0,1" upwards, "1,1" at 45 degrees.
// LaTeX refuses a negative length: such a line is written from its other end.
// One of length 0 (a distance of 0, or less than a unit of the drawing) is
// not written: it draws nothing.
void seg(Report& rp, int x, int y, std::string_view d, int len) {
  if (len == 0) return;
  if (len < 0) {
    if (d != "0,1") x += len;
    if (d != "1,0") y += len;
    len = -len;
  }
  put_line(rp, x, y, d, len, {4, 4, 3});
}

// TEXRECTANGLE between two opposite corners, the lower-left one first; one
// of no width or height is drawn 1 unit wide or high.
void rectangle(Report& rp, int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  TEXRECTANGLE(rp, x1, y1, std::max(x2, x1 + 1), std::max(y2, y1 + 1));
}

// An anchor: strokes of 6 across and up through (x, y).
void cross(Report& rp, int x, int y) {
  seg(rp, x - 3, y, "1,0", 6);
  seg(rp, x, y - 3, "0,1", 6);
}

void begin(Report& rp) {
  begin_picture(rp);
  rp.book(R"(\thicklines)");
  rp.book(R"(\color{black})");
}

void end(Report& rp) {
  rp.book(R"(\end{picture})");
  rp.book(R"(\\[9pt])");
}

}  // namespace

void TEXFIGANCHOR1(Report& rp, const int& n, const int& left, const int& upper,
                   const int& lower, const int& right, const int& s1, const int& s2,
                   const int& hef) {
  int X = left + right, Y = lower + upper;
  if (n >= 2) X += s1;
  if (n == 4) Y += s2;
  const float k = 100.0f / static_cast<float>(std::max(X, Y) + 200);
  const int W = scaled(k, X), H = scaled(k, Y), L = scaled(k, left), B = scaled(k, lower);
  const int S1 = scaled(k, s1), S2 = scaled(k, s2);
  const int A = static_cast<int>(static_cast<double>(k) * hef * 1.5);
  const int x0 = 50 - W / 2, y0 = 50 - H / 2;
  const int x1 = x0 + L, x2 = x1 + S1, y1 = y0 + B, y2 = y1 + S2;
  const int xL = n >= 2 ? x2 : x1, yL = n == 4 ? y2 : y1;

  begin(rp);
  rectangle(rp, x0, y0, x0 + W, y0 + H);

  // Projected areas of the cones: an edge nearer than hef + hef/2 bounds them.
  rp.book(R"(\color{blue})");
  const int e = hef + hef / 2;
  const int Ls = left < e ? x0 : x1 - A;
  const int Rs = right < e ? x0 + W : xL + A;
  const int Bs = lower < e ? y0 : y1 - A;
  const int Ts = upper < e ? y0 + H : yL + A;
  const bool split_x = n >= 2 && s1 > 3 * hef, split_y = n == 4 && s2 > 3 * hef;
  if (split_x && split_y) {
    rectangle(rp, x2 - A, y2 - A, Rs, Ts);
    rectangle(rp, Ls, Bs, x1 + A, y1 + A);
    rectangle(rp, x2 - A, Bs, Rs, y1 + A);
    rectangle(rp, Ls, y2 - A, x1 + A, Ts);
  } else if (split_x) {
    rectangle(rp, Ls, Bs, x1 + A, Ts);
    rectangle(rp, x2 - A, Bs, Rs, Ts);
  } else if (split_y) {
    rectangle(rp, Ls, Bs, Rs, y1 + A);
    rectangle(rp, Ls, y2 - A, Rs, Ts);
  } else {
    rectangle(rp, Ls, Bs, Rs, Ts);
  }

  rp.book(R"(\color{red})");
  cross(rp, x1, y1);
  if (n >= 2) cross(rp, x2, y1);
  if (n == 4) {
    cross(rp, x1, y2);
    cross(rp, x2, y2);
  }

  rp.book(R"(\color{black})");
  rp.book(R"(\thinlines)");
  if (n == 1) {
    seg(rp, x0 - 5, 2, "1,0", L + 10);
    seg(rp, x0, -1, "0,1", 7);
    seg(rp, x0 + L, -1, "0,1", 7);
    rp.book({R"(\put()", I(x0 + L / 2 - 3, 4), ",4){c1}"});
    seg(rp, -1, y0 + B, "1,0", x0 - 5);
    seg(rp, -1, y0, "1,0", x0 - 5);
    seg(rp, 1, y0 - 3, "0,1", B + 6);
    rp.book({R"(\put(1,)", I(y0 + B / 2 - 2, 4), "){c2}"});
  } else if (n == 2) {
    seg(rp, x0 - 5, 10, "1,0", L + S1 + 10);
    seg(rp, x0, 5, "0,1", 12);
    seg(rp, x0 + L, 7, "0,1", 10);
    seg(rp, x0 + L + S1, 5, "0,1", 12);
    rp.book({R"(\put()", I(x0 + L / 2 - 4, 4), ",-1){c1}"});
    rp.book({R"(\put()", I(x0 + L / 2 + S1, 4), ",-1){s1}"});
    seg(rp, -1, y0 + B, "1,0", x0 - 5);
    seg(rp, -1, y0, "1,0", x0 - 5);
    seg(rp, 1, y0 - 3, "0,1", B + 6);
    rp.book({R"(\put(-9,)", I(y0 + B / 2 - 2, 4), "){c2}"});
  } else if (n == 4) {
    seg(rp, x0 - 5, -2, "1,0", L + S1 + 12);
    seg(rp, x0, -5, "0,1", 5);
    seg(rp, x0 + L, -5, "0,1", 5);
    seg(rp, x0 + L + S1, -5, "0,1", 7);
    rp.book({R"(\put()", I(x0 + L / 2 - 4, 4), ",1){c1}"});
    rp.book({R"(\put()", I(x0 + L / 2 + S1, 4), ",1){s1}"});
    seg(rp, -1, y0, "1,0", x0 - 5);
    seg(rp, -1, y0 + B, "1,0", x0 - 5);
    seg(rp, -1, y0 + B + S2, "1,0", x0 - 5);
    seg(rp, 1, y0 - 3, "0,1", B + S2 + 6);
    rp.book({R"(\put(-9,)", I(y0 + B + S2 / 2 - 2, 4), "){s2}"});
    rp.book({R"(\put(-9,)", I(y0 + B / 2 - 2, 4), "){c2}"});
  }
  end(rp);
}

void TEXFIGANCHORV(Report& rp, const int& n, const int& left, const int& upper, const int& c1,
                   const int& right, const int& s1, int& s2, const int& h, const int& hef,
                   const int& alpha) {
  (void)hef;
  (void)alpha;
  // The front face of a pair is left + s2 + right long: s2 enters the width
  // in full so that the box stays inside the picture.
  int Xe = left + right + (left + s2) / 10 + 45;
  if (n >= 2) Xe += s1;
  if (n == 2) Xe += s2;
  const int Ye = c1 + upper + 30;
  const int big = std::max(Xe, Ye);
  const float k = big > 800 ? 100.0f / static_cast<float>(big + 200) : 0.1f;
  if (n == 1) s2 = 0;

  // The drawing, not the member: no higher than to y = 100, at least 1 high.
  const int D = scaled(k, s1 + left + 450), L = scaled(k, left);
  // The drawing, not the member: the edge distance c1 drawn at most 40
  // units (its breakout 1.5 c1 to each side), the breakout no further left
  // than x = -20, the dimension line over the top no further left either.
  const int B = std::min(scaled(k, c1), 40), R = scaled(k, right), S2 = scaled(k, s2);
  const int x0 = static_cast<int>(50.0 - static_cast<double>(k) * Xe / 2.0);
  const int y0 = static_cast<int>(50.0 - static_cast<double>(k) * Ye / 2.0);
  const int Hm = fit(scaled(k, h), 1, 100 - y0);
  const int yT = y0 + Hm, xF = x0 + L, xR = xF + S2 + R;
  const int Wc = 3 * B / 2;
  const int a = static_cast<int>(static_cast<double>(0.7f) * B);

  begin(rp);
  rectangle(rp, x0, y0, xR, yT);
  seg(rp, xR, yT, "1,1", D);
  seg(rp, xR, y0, "1,1", D);
  seg(rp, x0, yT, "1,1", D);
  seg(rp, x0 + D, yT + D, "1,0", L + S2 + R);
  seg(rp, xR + D, y0 + D, "0,1", Hm);

  // Base of the breakout on the loaded face: 1.5 c1 to the left of the first
  // anchor and to the right of the last, or to the right end of the face
  // where that is nearer, with its piece on the side face.
  rp.book(R"(\color{blue})");
  const float fc1 = static_cast<float>(c1), fr = static_cast<float>(right);
  const bool thick = static_cast<float>(h) > 1.5f * fc1;
  const int yb = thick ? yT - Wc : y0;
  const int lb = thick ? Wc : Hm;
  const int cut = std::max(0, -20 - (xF - Wc));
  const int xl = xF - Wc + cut;
  if (1.5f * fc1 - fr < 2.0f) {
    // A right end less than 2 mm inside the breakout does not cut it.
    seg(rp, xl, yb, "0,1", lb);
    seg(rp, xl, yT, "1,0", S2 + 3 * B - cut);
    seg(rp, xl, yb, "1,0", S2 + 3 * B - cut);
    seg(rp, xF + S2 + Wc, yb, "0,1", lb);
  } else {
    const int m = static_cast<int>(static_cast<double>(0.7f) * k *
                                   static_cast<double>(std::min(fr, 1.5f * fc1 - fr)));
    seg(rp, xl, yb, "0,1", lb);
    seg(rp, xl, yT, "1,0", xR - xF + Wc - cut);
    seg(rp, xl, yb, "1,0", xR - xF + Wc - cut);
    seg(rp, xF + S2 + Wc, yb + m, "0,1", lb);
    seg(rp, xR, yb, "0,1", lb);
  }

  rp.book(R"(\color{red})");
  cross(rp, xF + a, yT + a);
  if (n == 2) cross(rp, xF + S2 + a, yT + a);
  rp.book({R"(\put()", I(xF + S2 / 2 + a + 12, 4), ",", I(yT + a + 12, 4),
           R"(){\vector(-1,-1){)", I(10, 3), "}}"});

  rp.book(R"(\color{black})");
  rp.book(R"(\thinlines)");
  const int xd = x0 + D - 40, xs = std::max(xd, -20);
  seg(rp, xs, yT + 30, "1,0", L + S2 + R + 50 - (xs - xd));
  if (n == 2) {
    seg(rp, xF + S2 / 2 + a + 15, yT + a + 15, "1,1", 10);
    seg(rp, xF + 3 * S2 / 2 + a + 15, yT + a + 15, "1,1", 10);
    rp.book({R"(\put()", I(std::min(xF + D / 2, 90) + 5, 4), ",", I(yT + a + 27, 4), ",){s2}"});
    rp.book({R"(\put()", I(xF + S2 / 2 + D - 8, 4), ",", I(yT + a + 27, 4), ",){c2}"});
  } else {
    seg(rp, xF + a + 15, yT + a + 15, "1,1", 10);
    rp.book({R"(\put()", I(xF + D - 15, 4), ",", I(yT + a + 25, 4), ",){c2}"});
  }
  rp.book({R"(\put(81,)", I(yT, 4), R"(){\line(1,0){)", I(9, 3), "}}"});
  seg(rp, a + 75, yT + a, "1,0", 60);
  seg(rp, a + 102, yT + a - 29, "1,1", 35);
  // c1 right of its slanted dimension line, half way up it; h right of the
  // ticks, half way up the face: clear of every line.
  rp.book({R"(\put()", I(136 + a / 2, 4), ",", I(yT + a / 2 - 8, 4), ",){c1}"});
  rp.book({R"(\put(120,)", I(y0, 4), R"(){\line(1,0){)", I(16, 3), "}}"});
  rp.book({R"(\put(120,)", I(yT, 4), R"(){\line(1,0){)", I(16, 3), "}}"});
  rp.book({R"(\put(130,)", I(y0 - 6, 4), R"(){\line(0,1){)", I(Hm + 12, 3), "}}"});
  rp.book({R"(\put(138,)", I(y0 + Hm / 2 - 3, 4), ",){h}"});
  end(rp);
}

}  // namespace qov::book
