// Fibre sheet on the tension face of a large-eccentricity column with
// symmetric bars: the axial capacity Nu for a given eccentricity and sheet
// area by GB50367-2013 10.6.2 (code 511).
#pragma once
#include <string>

#include "methods/frp/eccentric_frp.h"
#include "platform/report.h"

namespace qov::frp {

// The second-order effect for the known eccentricity, the depth of the
// compression zone from the moments about the axial force and the capacity
// Nu. In seismic design `in.ZL` becomes the static eccentricity
// gamma_Ra e0E. Writes the result file, the book and the status line;
// closes the report.
void QOVC509(Report& rp, const std::string& NAME, EccentricFrpInput& in);

}  // namespace qov::frp
