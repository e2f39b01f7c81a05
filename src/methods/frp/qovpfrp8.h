// Capacity, crack width and deflection of a simply supported rectangular or
// T beam with prestressed CFP2300 carbon-fibre plates on its tension face,
// by GB50608-2020 with GB50010-2010 (code 522).
#pragma once
#include <string>

#include "methods/frp/plate_beam.h"
#include "platform/report.h"

namespace qov::frp {

// The existing beam (GB50608-2020 5.2.3), the prestress losses at mid-span
// and the effective prestress, the prestrain of the plate, the plate strain
// at crushing and at debonding (5.2.5), the flexural capacity, the crack
// width (6.2.7, 6.2.8) and the net mid-span deflection. Writes the result
// file, the book and the status line; closes the report.
void QOVPFRP8(Report& rp, const int& CODE, const std::string& NAME, const PrestressedPlateInput& in);

}  // namespace qov::frp
