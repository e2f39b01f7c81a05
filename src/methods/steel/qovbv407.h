// Calculation of types 407 (design) and 408 (check): the shear of a
// rectangular, T or I beam strengthened by flat steel strips bonded round it
// as hoops (GB50367-2013 9.3, the reduction factor psi_vb of table 9.3.3)
// over the capacity of the existing beam (GB50010-2010 6.3, 11.3; GB50023-2009
// for A- and B-class buildings).
#pragma once
#include <string>

#include "methods/steel/gpdlgv47.h"
#include "platform/report.h"

namespace qov::steel {

// Writes the result file, the book and the status line, and closes both
// files.
void QOV0407(Report& rp, const HoopBeamType& type, const std::string& NAME, const HoopBeam& x);

}  // namespace qov::steel
