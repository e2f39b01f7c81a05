// Rectangular column under eccentric compression enlarged on its sides,
// design of symmetric added bars As = A's (code 110, GB50367-2013 5.4.2).
#pragma once
#include <string>

#include "methods/enlargement/column_enlargement.h"
#include "platform/report.h"

namespace qov::enlargement {

// Writes the result file, the calculation book and the summary of the status
// line, and closes the report. `in` as dialog 105 stored it (AS0 the existing
// bars of each side, ZL the axial force, XM2 and XM1 the end moments).
void QOVRPJD(Report& rp, const std::string& NAME, const EccentricColumnInput& in);

}  // namespace qov::enlargement
