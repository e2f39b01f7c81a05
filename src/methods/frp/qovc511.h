// Fibre sheet on the tension face of a large-eccentricity tension member:
// the tensile capacity for a given eccentricity and sheet area by
// GB50367-2013 (10.7.3-1) and (10.7.3-2) (code 513).
#pragma once
#include <string>

#include "methods/frp/eccentric_frp.h"
#include "platform/report.h"

namespace qov::frp {

// The depth of the compression zone from the moments about the tensile
// force and the capacity Nu, from the moments about the compression bars
// when x < 2a' and from the force balance otherwise. Writes the result file,
// the book and the status line; closes the report. In seismic design ZL
// becomes the static eccentricity gamma_Ra e0E.
void QOVC511(Report& rp, const std::string& NAME, EccentricFrpInput& in);

}  // namespace qov::frp
