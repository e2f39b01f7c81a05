// Fibre sheet on the tension face of a large-eccentricity column with
// symmetric bars: the design of the sheet area by GB50367-2013 (code 510).
#pragma once
#include <string>

#include "methods/frp/eccentric_frp.h"
#include "platform/report.h"

namespace qov::frp {

// The capacity of the existing column, its second-order effect, the depth
// of the compression zone from the moments about the sheet and the sheet
// area Af from the force balance. Writes the result file, the book and the
// status line; closes the report.
void QOVC508(Report& rp, const std::string& NAME, const EccentricFrpInput& in);

}  // namespace qov::frp
