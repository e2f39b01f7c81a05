// Beam flexure strengthened by two equal-leg angles bonded along the bottom
// corners (code 413): check of the capacity by GB50367-2013 9.2 with the
// strain-lag factor found by iteration, and the bonding extension length.
#pragma once
#include <string>

#include "methods/steel/gpdlgs45.h"
#include "platform/report.h"

namespace qov::steel {

// x.angle is the section number 1 ... 84 of the equal-leg angles. Writes the
// result file, the book and the status line, and closes both files.
void QOVB413(Report& rp, const int& CODE, const std::string& NAME, const Beam110& x);

}  // namespace qov::steel
