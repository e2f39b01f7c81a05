// The volumetric ratio of the existing hoops of a rectangular column, which
// the wrapped-column checks (701 wire winding, 1105 wire ropes) start from.
#pragma once

#include "basis/hoop_ratio.h"
#include "platform/report.h"

namespace qov::wire_mortar {

// rho = (n ly + m lx) d^2 pi / (4 Acor s) (GB50010-2010 6.6.3-2) with
// lx = b - 2(c - d/2), ly = h - 2(c - d/2), Acor = (b - 2c)(h - 2c): n legs
// NB along b, m legs NH along h, spacing s, cover c to the hoops' outside, d
// the hoop diameter; with its book and result lines, rho named as `name`
// says (rho_{v,e}, rho_{v,sv}) and its last result value in percent as
// F`w`.`dec`.
// A cover of half a side or more leaves no core to confine: the calculation
// stops with the reason (false).
bool rectangular_hoop_ratio(Report& rp, int b, int h, int c, float d, int NB, int NH, int s,
                            basis::lines::HoopRatioName name, int w, int dec, float& rho);

}  // namespace qov::wire_mortar
