// Design of an existing circular column under eccentric compression enlarged
// by a concentric ring of new concrete with new longitudinal bars (code 120):
// the existing column alone, the sharing of N and M between the existing
// circle and the ring, and the bars of the ring.
#pragma once
#include <string>

#include "methods/enlargement/circular_enlargement.h"
#include "platform/report.h"

namespace qov::enlargement {

// Writes the result file, the calculation book and the status line through
// `rp` and closes it.
void QOVCCZD(Report& rp, const std::string& NAME, const CircularEnlargementInput& in);

}  // namespace qov::enlargement
