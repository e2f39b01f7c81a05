// Calculation of type 415: the shear capacity of a simply supported beam
// under four-point loading whose shear spans carry a steel plate bolted to
// each side face. The shear span is a free body cut along the main diagonal
// crack with a compression-shear zone of depth x at the top; x is searched
// until the zone's shear stress reaches a compression-shear strength
// criterion, and the plates add T_p cos(alpha) to the existing capacity
// (GB50010-2010 6.3.4).
#pragma once
#include <string>

#include "methods/steel/sdlg415.h"
#include "platform/report.h"

namespace qov::steel {

// Writes the result file, the book and the status line, and closes both
// files.
void QOVBSPV(Report& rp, const std::string& NAME, const PlatedShearSpan& x);

}  // namespace qov::steel
