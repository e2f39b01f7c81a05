// The volumetric ratio of the hoops round a column's core, and the lines
// that work it out: the existing hoops that a wrapped, wound or enlarged
// column starts from (701, 1105, 516/517, 113's enlarged column).
#pragma once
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

// rho_{v,<symbol>} of hoops round a rectangular core, n legs of length ly
// and m of lx: the book's "$\rho_{v,e}=\frac{(nl_y+ml_x)d^2\pi}{4A_{cor}s}=…"
// and the result file's " ρv,e=(n×Ly+n×Lx)d^2×π/(4Acor×s)" with its
// numbers, the ratio in per cent (F8.4 in the book, F`w`.`dec` in the
// result file, each widened rather than starred).
void rectangular_hoop_ratio(Report& rp, const char* symbol, int n, float ly, int m, float lx, float d,
                            float Acor, int s, float rho, int w, int dec);

// rho_{v,e} of hoops round a circular core, legs (the hoop and its ties) of
// total length lx: "$\rho_{v,e}=\frac{l_xd^2\pi}{4A_{cor}s}=…" and
// " ρv,e=Lx×d^2×π/(4Acor×s)" with its numbers, in per cent (F8.4).
void circular_hoop_ratio(Report& rp, float lx, float d, float Acor, int s, float rho);

}  // namespace lines
}  // namespace qov::basis
