// Reduction factor psi_vc of the shear carried by closed fibre hoops round a
// column, GB50367-2013 table 10.5.2.
#pragma once

namespace qov::frp {

// psi_vc by the shear span ratio lambda (row of the table) and the axial-load
// ratio n (linear between the columns n = 0.1, 0.3, 0.5, 0.7, 0.9; the end
// value outside them; tension, n < 0, takes the first column). The rows hold
// for lambda <= 1.2, <= 1.8, <= 2.2, < 2.8 and >= 2.8: a ratio on the shared
// bound 1.8 or 2.2 takes the lower row, the smaller factor.
float FDPSIVC(const float& lambda, const float& n);

}  // namespace qov::frp
