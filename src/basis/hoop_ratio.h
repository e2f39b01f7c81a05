// The volumetric ratio of the hoops round a column's core, and the lines
// that work it out: the existing hoops that a wrapped, wound or enlarged
// column starts from (701, 1105, 516/517, 115's enlarged column).
#pragma once
#include <string>

#include "basis/bars.h"
#include "platform/report.h"

namespace qov::basis {

// rho_v = L d^2 pi / (4 Acor s) (GB50010-2010 6.6.3-2, the ratio 11.4.17
// asks of a seismic column's core): the legs of one layer, of total length
// L (mm; n ly + m lx in a rectangular core, the hoop and its ties in a
// circular one), each a bar of diameter d (mm; pi d^2 / 4 with pi as
// 3.1416, kBarPi), over the core Acor (mm2) times the spacing s (mm). A
// fraction, worked in the precision of the arguments (float in the wrapped
// columns and the joint cores, double in the enlarged one) and in the order
// written.
template <class T>
T hoop_volume_ratio(T legs, T d, T Acor, T s) {
  return legs * d * d * static_cast<T>(kBarPi) / (static_cast<T>(4) * Acor * s);
}

// Whether hoops of diameter d (mm) round longitudinal bars under the cover
// c (mm) lie in the concrete: the hoops wrap the bars, their inside at c
// from the face and their outside at c - d (the legs between their centres,
// lx = b - 2(c - d/2), as rectangular_core works them); a cover below d puts
// the hoops outside the section (lx above b), a column that cannot be built.
inline bool hoops_inside_cover(double c, double d) { return c >= d; }

namespace lines {

// The core inside a column's hoops (GB50010-2010 6.6.3): the lengths of the
// legs between the hoops' centres (mm) and the core's area Acor (mm2).
struct HoopCore {
  float lx = 0, ly = 0, Acor = 0;
};

// Of a rectangular b x h column, the hoops of diameter d (mm) under the
// cover c to their outside: lx = b - 2(c - d/2), ly = h - 2(c - d/2), Acor =
// (b - 2c)(h - 2c) (the product of whole millimetres), with the book's
// lines "$l_x=b-2(c-d/2)=…" and the result file's " Lx=… mm; Ly=… mm;
// Acor=… mm^2", a blank before each unit there where `spaced` (701, 1105
// and 115), none in 516/517. The caller has seen that the cover leaves a
// core.
HoopCore rectangular_core(Report& rp, int b, int h, int c, float d, bool spaced);
// The same with d printed in the book's lines as `d_text`, as the caller's
// other lines print it (115: I2, " 8"; the others F4.1, " 8.0").
HoopCore rectangular_core(Report& rp, int b, int h, int c, float d, bool spaced, const std::string& d_text);

// Of a circular column of diameter D: the hoop's length lx = pi (D - 2c + d)
// (pi 3.1416) and its ties, with `legs` 3 one through the centre each way,
// lx + 2 (D - 2c), with 4 two each way counted at 0.9 of the core's
// diameter, lx + 4 x 0.9 (D - 2c) (any other count: none), and Acor =
// 0.7854 (D - 2c)^2, with their lines in the book and the result file
// (ly 0).
HoopCore circular_core(Report& rp, int D, int c, float d, int legs);

// The name of the ratio rho_v its lines give: rho_{v,e} of the existing
// hoops, rho_{v,sv} of a wound column's stirrups.
enum class HoopRatioName { Existing, Stirrups };

// The legs of one layer of hoops as rho_v's lines work them: their total
// length L (mm), their shape (the formula names n l_y + m l_x round a
// rectangular core, l_x round a circular one) and their numbers in the book
// (TeX, after the formula's "\frac{(" or "\frac{") and in the result file.
struct HoopLegs {
  float length;
  bool circular;
  std::string book_numbers, result_numbers;
};

// Round a rectangular core: n legs of length ly and m of lx, L = n ly + m lx
// (n and m as I2 in the book, I1 in the result file, the lengths F7.0).
HoopLegs rectangular_legs(int n, float ly, int m, float lx);
// Round a circular core: the hoop and its ties, of total length lx (mm; F7.0).
HoopLegs circular_legs(float lx);

// rho_v = L d^2 pi / (4 Acor s) (hoop_volume_ratio, in float) of the legs
// `legs` of diameter d (mm) round the core Acor (mm2) at the spacing s (mm),
// returned as a fraction, with its lines: the book's formula, e.g.
// "$\rho_{v,e}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=\frac{(" and its
// numbers; the result file's the same in its words (" ρv,e=(n×Ly+m×Lx)d^2×π/
// (4Acor×s)") and the numbers on a line of their own; the ratio in per cent
// (F8.4 in the book, F`w`.`dec` in the result file, each widened rather than
// starred).
float hoop_ratio(Report& rp, HoopRatioName name, const HoopLegs& legs, float d, float Acor, int s, int w = 8,
                 int dec = 4);

}  // namespace lines
}  // namespace qov::basis
