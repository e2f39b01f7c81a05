// Beam flexure strengthened by steel bonded on the tension side (code 406):
// check of the capacity with a given plate (or angles) by GB50367-2013 9.2,
// and the bonding extension length of 9.2.5.
#pragma once
#include <string>

#include "methods/steel/gpdlgs45.h"
#include "platform/report.h"

namespace qov::steel {

// x.M holds the bonded area Asp (mm2), x.tsp its thickness; x.aa > 0 stands
// for angles. Writes the result file, the book and the status line, and
// closes both files.
void QOV0406(Report& rp, const int& CODE, const std::string& NAME, const Beam110& x);

}  // namespace qov::steel
