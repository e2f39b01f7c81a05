// Beam flexure strengthened by enlarging the section on its tension side
// (GB50367-2013 5.2): design of the added tension bars (code 101) or the
// capacity for given added bars (code 102).
#pragma once
#include <string>

#include "methods/enlargement/beam_flexure.h"
#include "platform/report.h"

namespace qov::enlargement {

// Writes the result file, the calculation book and the summary of the status
// line, and closes the report.
void QOVZDZ(Report& rp, const int& CODE, const std::string& NAME,
            const TensionEnlargementInput& in);

}  // namespace qov::enlargement
