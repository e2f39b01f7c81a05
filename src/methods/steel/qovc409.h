// Large-eccentricity rectangular column with symmetric bars strengthened by a
// steel plate bonded to its tension face (code 409): check of the existing
// column (GB50010-2010 6.2.17), then the plate area from moments about the
// tension bars (GB50367-2013 8.2), with the member's own second-order effect
// (GB50010-2010 6.2.3, 6.2.4).
#pragma once
#include <string>

#include "methods/steel/gpdlg403.h"
#include "platform/report.h"

namespace qov::steel {

// x.e0 is Mm, x.second Mn (kN*m). Writes the result file, the book and the
// status line, and closes both files.
void QOVC409(Report& rp, const std::string& NAME, const EccentricColumn& x);

}  // namespace qov::steel
