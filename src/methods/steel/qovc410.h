// Large-eccentricity rectangular tension member strengthened by a steel plate
// bonded to its tension face (code 410): check of the existing member
// (GB50010-2010 6.2.23), then the plate area by GB50367-2013 (9.5.3-1), or by
// moments about the compression bars when the compression zone is shallower
// than 2a.
#pragma once
#include <string>

#include "methods/steel/gpdlg403.h"
#include "platform/report.h"

namespace qov::steel {

// x.e0 is M (kN*m), x.N the tension (kN), x.second A's0 (mm2). Writes the
// result file, the book and the status line, and closes both files.
void QOVC410(Report& rp, const std::string& NAME, const EccentricColumn& x);

}  // namespace qov::steel
