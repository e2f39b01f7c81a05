// Rectangular column under eccentric compression enlarged on its sides with
// known existing and added bars: the axial capacity Nu at a given initial
// eccentricity e0 (code 112, GB50367-2013 5.4.2).
#pragma once
#include <string>

#include "methods/enlargement/column_enlargement.h"
#include "platform/report.h"

namespace qov::enlargement {

// Writes the result file, the calculation book and the summary of the status
// line, and closes the report. `in` as dialog 105 stored it for code 112 (ZL
// the eccentricity e0 in mm, XM2 the ratio Mn/Mm, XM1 the added near-side
// bars A's).
void QOVZDCC(Report& rp, const std::string& NAME, const EccentricColumnInput& in);

}  // namespace qov::enlargement
