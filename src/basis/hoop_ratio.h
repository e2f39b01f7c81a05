// The volumetric ratio of the hoops round a column's core, and the lines
// that work it out: the existing hoops that a wrapped, wound or enlarged
// column starts from (701, 1105, 516/517, 115's enlarged column).
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis {

// rho_v = L d^2 pi / (4 Acor s) (GB50010-2010 6.6.3-2, the ratio 11.4.17
// asks of a seismic column's core): the legs of one layer, of total length
// L (mm; n ly + m lx in a rectangular core, the hoop and its ties in a
// circular one), each a bar of diameter d (mm; pi d^2 / 4 with pi as
// 3.1416), over the core Acor (mm2) times the spacing s (mm). A fraction,
// worked in the precision of the arguments (float in the wrapped columns,
// double in the enlarged one) and in the order written.
template <class T>
T hoop_volume_ratio(T legs, T d, T Acor, T s) {
  return legs * d * d * static_cast<T>(3.1416) / (static_cast<T>(4) * Acor * s);
}

namespace lines {

// The legs of one layer of hoops as rho_v's lines name them: their total
// length L (mm), the term in the formula and with its numbers, in the book
// (TeX) and in the result file.
struct HoopLegs {
  float length;
  std::string book_symbol, book_numbers;
  std::string result_symbol, result_numbers;
};

// Round a rectangular core: n legs of length ly and m of lx, L = n ly + m lx
// ("(nl_y+ml_x)", "(n×Ly+m×Lx)"; n and m as I2 in the book, I1 in the result
// file, the lengths F7.0).
HoopLegs rectangular_legs(int n, float ly, int m, float lx);
// Round a circular core: the hoop and its ties, of total length lx (mm)
// ("l_x", "Lx×"; F7.0).
HoopLegs circular_legs(float lx);

// rho_{v,<symbol>} = L d^2 pi / (4 Acor s) (hoop_volume_ratio, in float) of
// the legs `legs` of diameter d (mm) round the core Acor (mm2) at the
// spacing s (mm), returned as a fraction, with its lines: the book's
// "$\rho_{v,e}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{(…" and the
// result file's " ρv,e=(n×Ly+m×Lx)d^2×π/(4Acor×s)" with its numbers, the
// ratio in per cent (F8.4 in the book, F`w`.`dec` in the result file, each
// widened rather than starred).
float hoop_ratio(Report& rp, const char* symbol, const HoopLegs& legs, float d, float Acor, int s, int w = 8,
                 int dec = 4);

}  // namespace lines
}  // namespace qov::basis
