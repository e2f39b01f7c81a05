// Calculation of type 414: the flexural capacity of a simply supported
// rectangular beam under four-point loading strengthened by buckling-
// restrained steel plates anchored with bolts to its side faces, each with an
// optional stiffening rib near the top: the bolts and the plates' buckling,
// the confinement of the compressed concrete, the depth of the compression
// zone and the capacity against that of the existing beam (GB50010-2010).
#pragma once
#include <string>

#include "methods/steel/sdlg414.h"
#include "platform/report.h"

namespace qov::steel {

// Writes the result file, the book and the status line, and closes both
// files.
void QOVB414(Report& rp, const std::string& NAME, const SidePlateBeam& x);

}  // namespace qov::steel
