// Eccentrically compressed rectangular column with symmetric bars,
// strengthened by an equal-leg angle at each corner (code 404): check of
// N e against the capacity about the tension-side angles (GB50367-2013 8.2.2),
// the depth of the compression zone from force or moment equilibrium with
// strain compatibility (GB50010-2010 6.2.8).
#pragma once
#include <string>

#include "methods/steel/gpdlg403.h"
#include "platform/report.h"

namespace qov::steel {

// x.e0 is the eccentricity e0 (mm; in seismic design e0E), x.second the
// ratio Mn/Mm, x.angle the angle section. Writes the result file, the book
// and the status line, and closes both files.
void QOV404(Report& rp, const std::string& NAME, const EccentricColumn& x);

}  // namespace qov::steel
