#include "basis/bars.h"

#include <cmath>
#include <string>

#include "basis/output_limits.h"
#include "platform/fortran.h"
#include "platform/streams.h"

namespace qov::basis {
namespace {

struct BarArea {
  int d;
  float area;
};

// One bar (7 is the 6.5 mm bar).
constexpr BarArea kBar[] = {
    {6, 28.3f},    {7, 33.2f},    {8, 50.3f},    {10, 78.5f},   {12, 113.1f},  {14, 153.9f},
    {16, 201.1f},  {18, 254.5f},  {20, 314.2f},  {22, 380.1f},  {25, 490.9f},  {28, 615.8f},
    {32, 804.2f},  {36, 1017.9f}, {40, 1256.6f}, {50, 1963.5f},
};

// Two legs of a stirrup.
constexpr BarArea kStirrup[] = {
    {6, 56.6f}, {7, 66.4f}, {8, 100.6f}, {10, 157.0f}, {12, 226.2f}, {14, 307.8f}, {16, 402.2f},
};

// Area of a tabulated diameter. A diameter outside the table has no area of
// its own: it takes the area of the largest tabulated diameter below it (the
// safe side), or of the smallest one when it lies below the whole table.
// `found` tells whether d is in the table.
template <std::size_t N>
float area_of(const BarArea (&table)[N], int d, bool& found) {
  found = false;
  float a = table[0].area;
  for (const BarArea& e : table) {
    if (e.d == d) {
      found = true;
      return e.area;
    }
    if (e.d < d) a = e.area;
  }
  return a;
}

}  // namespace

float FASGJ(Report& rp, const int& d) {
  bool found;
  float a = area_of(kBar, d, found);
  if (!found) {
    rp.editor(" ERROR ! in FASGJ\r\n");
    rp.result({" ERROR ! in FASGJ,idg=", Iw(d, 5)});
  }
  return a;
}

bool bar_in_table(const int& d) {
  bool found;
  area_of(kBar, d, found);
  return found;
}

float GETAS2G(Report& rp, const int& n, const int& d) {
  if (d == 0) return 1.0f;  // no stirrup
  bool found;
  float a = area_of(kStirrup, d, found);
  if (!found) {
    rp.editor(" 柱箍筋直径有误！可能是纵筋配筋失败引起。\r\n");
    rp.result({" GETAS2G, 第", Iw(n, 4), " 号柱箍筋直径有误", Iw(d, 2),
               " 可能是纵筋配筋失败引起。"});
  }
  return a;
}

int JCFZSOFGZ(const float& D) {
  if (D <= 250) return 2;
  if (D <= 400) return 3;
  if (D <= 600) return 4;
  return 5;
}

namespace {
// Bars along one side of a rectangular section by its length (mm). Beyond
// 1600 mm the table ends; the last count, 9, is kept.
int bars_per_side(int s) {
  constexpr int kUpTo[] = {250, 400, 600, 800, 1000, 1200, 1400};
  int n = 2;
  for (int limit : kUpTo) {
    if (s <= limit) return n;
    ++n;
  }
  return 9;
}
}  // namespace

int KFDND1(const int& code) {
  int b = code / 1000;
  int h = 10 * (code - 1000 * b);
  return 2 * (bars_per_side(b) + bars_per_side(h)) - 4;  // corners counted once
}

int IFINDSD(Report& rp, const float& A) {
  constexpr BarArea kTable[] = {
      {6, 28.3f},   {8, 50.3f},   {10, 78.5f},  {12, 113.1f},  {14, 153.9f},
      {16, 201.1f}, {18, 254.5f}, {20, 314.2f}, {22, 380.1f},  {25, 490.9f},
      {28, 615.3f}, {32, 804.3f}, {36, 1017.9f}, {40, 1256.6f},
  };
  for (const BarArea& e : kTable)
    if (A <= e.area) return e.d;
  // No bar of the table reaches the area: the line says by how much, in the
  // engineer's terms; the caller says what can be done instead.
  rp.result({" 单根钢筋所需面积", Ffit(A, 1, 1), "mm^2>直径40mm钢筋面积1256.6mm^2, 无合适直径的钢筋"});
  return 60;
}

int IFDNBAR(const int& D, const float& c) {
  // Bars on the circle through the bar centres, about 200 mm apart.
  int n = static_cast<int>((static_cast<float>(D) - 2 * c) * 3.1415925f / 200.0f + 1.0f);
  return n < 6 ? 6 : n;
}

void FDASD1T(int& n, float& a1, int& d, float& Ad, const int dtab[11], const float atab[11]) {
  for (;;) {
    for (int i = 0; i < 11; ++i) {
      if (a1 <= atab[i]) {
        d = dtab[i];
        Ad = static_cast<float>(n) * atab[i];
        return;
      }
    }
    // Even the largest bar is too small: the same total area over two more
    // bars. With no bar, a non-positive largest area or an area that is not
    // a number the search could not end; the largest bar is taken.
    if (n < 1 || !(atab[10] > 0) || !std::isfinite(a1)) {
      d = dtab[10];
      Ad = static_cast<float>(n) * atab[10];
      return;
    }
    a1 = a1 * static_cast<float>(n) / static_cast<float>(n + 2);
    n = n + 2;
  }
}

}  // namespace qov::basis
