// Check of a beam strengthened by an unbonded prestressed sagging tie
// (calculation type 303): the existing capacity (GB50010-2010 6.2.10-6.2.14),
// the prestress losses (GB50010-2010 10.2.1-10.2.4), the flexural capacity
// with the tie at its design stress (GB50367-2013 7.2.3), the tie force
// increments of the loads added after strengthening by the force method, the
// tie stress (GB50367-2013 (7.3.1-2)), the section under the tie force and
// the deflection.
#pragma once
#include <string>

#include "methods/prestress/inputs.h"
#include "platform/report.h"

namespace qov::prestress {

// Writes the result file and the book, puts the summary into the status
// line and closes both files. The dialog has rejected l = 0, l0 = 0, Ap = 0
// and a at or below the soffit line of h.
void SPCB303(Report& rp, const std::string& NAME, const SaggingTieBeam& in);

}  // namespace qov::prestress
