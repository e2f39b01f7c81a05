// Fibre sheet on the tension face of a large-eccentricity tension member:
// the design of the sheet area by GB50367-2013 10.7.3 (code 512).
#pragma once
#include <string>

#include "methods/frp/eccentric_frp.h"
#include "platform/report.h"

namespace qov::frp {

// The tension capacity of the existing member (GB50010-2010 6.2.23), the
// depth of the compression zone from the moments about the sheet and the
// sheet area Af from the moments about the compression bars (x < 2a') or
// about the tension bars. Writes the result file, the book and the status
// line; closes the report.
void QOVC510(Report& rp, const std::string& NAME, const EccentricFrpInput& in);

}  // namespace qov::frp
