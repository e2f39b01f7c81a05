// Axially compressed column enlarged by a concrete jacket with new bars on
// all sides (GB50367-2013 5.3.1): design of the new bars for N (code 108) and
// check of the capacity with given new bars (109).
#pragma once
#include <string>

#include "methods/enlargement/axial_column.h"
#include "platform/report.h"

namespace qov::enlargement {

// The bar diameter of the series 12, 14, ..., 40, 50 mm that is the smallest
// not below d (0 < d <= 50; 12 for d <= 12).
int JDTOID(float d);

// Nu = 0.9 phi (fc0 Ac0 + f'y0 A's0 + 0.8 fc Ac + 0.8 f'y A's), the new
// concrete and bars reduced by 0.8 for their lagging strain. Writes the
// result file, the book and the summary in the status line, and closes the
// report.
void REVOZEZ(Report& rp, const int& CODE, const std::string& NAME, const AxialColumnInput& in);

}  // namespace qov::enlargement
