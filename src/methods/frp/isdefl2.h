// Second-order effect of the member's own deflection for a column whose
// initial eccentricity is known and whose axial force is not (GB50010-2010
// 6.2.3, 6.2.4 with the strengthening factor of GB50367-2013 5.4.3).
#pragma once
#include "basis/second_order.h"
#include "platform/report.h"

namespace qov::frp {

// a, h, lc in mm; form 2: asymmetric strengthening (psi = 1.3, the only form
// its caller passes); e0 the initial eccentricity (mm) and r = Mn/Mm. Out:
// Cm, the design eccentricity ei (mm) and eta_ns. zeta_c = 0.2 + 2.7 ei/h0
// (no axial force given). Writes its steps to the book and, when the
// member's own second-order effect counts, a line to the result file.
// The axial-load ratio of GB50010-2010 6.2.3 in such a check: the force is
// the capacity sought, so the ratio is tested at the capacity found with the
// own deflection left out, N (newtons; 0: not tested), over fc b h (fc the
// strength the ratio takes, N/mm2; b mm), under `names`; `counts` -1 lets
// the test decide, 0 leaves the effect out (a pass that finds that
// capacity). `test` receives the test made.
struct AxialRatioAtCapacity {
  float N = 0;
  float fc = 0;
  float b = 0;
  basis::AxialRatioNames names{};
  int counts = -1;
};
void ISDEFL2(Report& rp, const int& a, const int& h, const int& lc, const int& form, const float& e0,
             const float& r, float& Cm, float& ei, float& eta_ns, const AxialRatioAtCapacity& axial = {},
             basis::OwnDeflectionTest* test = nullptr);

}  // namespace qov::frp
