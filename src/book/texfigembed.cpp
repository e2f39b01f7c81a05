#include "book/texfigembed.h"

#include <algorithm>

#include "book/picture.h"
#include "platform/fortran.h"

namespace qov::book {

namespace {

constexpr Fields kFields{4, 4, 3};

void horizontal(Report& rp, int x, int y, int length) {
  put_line(rp, x, y, RIGHT, length, kFields);
}

void vertical(Report& rp, int x, int y, int length) {
  put_line(rp, x, y, UP, length, kFields);
}

int scaled(float m, long long length) { return static_cast<int>(m * static_cast<float>(length)); }

}  // namespace

void TEXFIGEMBED(Report& rp, const int& c, const int& s1, const int& s2) {
  const long long We = static_cast<long long>(c) + 120 + s1;
  const long long He = std::max<long long>(s2, 100) + 100;
  const long long L = std::max(We, He);
  const float m = 100.0f / static_cast<float>(L > 800 ? L + 300 : L + 100);
  // The drawing, not the concrete: at least LEAST_SIDE each way; the labels
  // are names, not sizes.
  const int v = std::max(scaled(m, We), LEAST_SIDE), g = std::max(scaled(m, He), LEAST_SIDE),
            A = scaled(m, c), C = scaled(m, s2), E = scaled(m, s1);
  const int F = 50 - v / 2, B = 50 - g / 2;
  const int Y = B + C, X1 = F + A, X2 = X1 + E;

  begin_picture(rp);
  rp.book(R"(\thicklines)");
  horizontal(rp, F, B + g, v);
  horizontal(rp, F, B, v);
  vertical(rp, F, B, g);
  vertical(rp, F + v, B, g);

  rp.book(R"(\color{blue})");
  for (int X : {X1, X2}) {
    horizontal(rp, X - 3, Y, 6);
    vertical(rp, X, Y - 3, 6);
  }
  rp.book(R"(\color{black})");
  rp.book(R"(\thinlines)");

  // Dimensions: c and s1 below, s2 at the left.
  horizontal(rp, F - 5, 2, A + E + 10);
  for (int X : {F, X1, X2}) vertical(rp, X, -2, 10);
  rp.book({"\\put(", Iw(F + A / 2 - 1, 4), ", 4){c}"});
  rp.book({"\\put(", Iw(X1 + E / 2, 4), ", 4){s1}"});
  horizontal(rp, -3, Y, 8);
  horizontal(rp, -3, B, 8);
  vertical(rp, -1, B - 3, C + 6);
  rp.book({"\\put(0,", Iw(B + C / 2 + 3, 4), "){s2}"});
  end_picture(rp);
}

}  // namespace qov::book
