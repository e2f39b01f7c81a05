// Shear check of a beam strengthened by an unbonded prestressed sagging tie
// (calculation type 304): the existing beam with its stirrups (GB50010-2010
// 6.3.4) plus the vertical component of the tie force in its inclined part
// near the support (GB50367-2013 (7.2.4-2)), limited by the section limit.
#pragma once
#include <string>

#include "methods/prestress/inputs.h"
#include "platform/report.h"

namespace qov::prestress {

// Writes the result file and the book, puts the summary into the status
// line and closes both files. The dialog has rejected L = 0.
void SPCB304(Report& rp, const std::string& NAME, const SaggingTieShear& in);

}  // namespace qov::prestress
