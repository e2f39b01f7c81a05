// Reduction factor psi_vc of the shear carried by closed fibre hoops round a
// column, GB50367-2013 table 10.5.2.
#pragma once

namespace qov::frp {

// psi_vc by the shear span ratio lambda and the axial-load ratio n. The
// table has two rows, lambda <= 1 and lambda >= 3, and the columns
// n <= 0.1, 0.3, 0.5, 0.7 and >= 0.9; values between are interpolated
// linearly in lambda and in n, as the table's note says. A lambda below 1
// takes the first row, one above 3 the second; n at most 0.1 (tension
// included) the first column, n at least 0.9 the last.
float FDPSIVC(const float& lambda, const float& n);

}  // namespace qov::frp
