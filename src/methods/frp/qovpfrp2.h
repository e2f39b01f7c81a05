// Crack width and deflection of a simply supported rectangular or T beam with
// a prestressed fibre plate on its tension face, by GB50367-2013 11.2.8 and
// 11.2.9 with GB50010-2010 7.2.4 (code 519).
#pragma once
#include <string>

#include "methods/frp/plate_beam.h"
#include "platform/report.h"

namespace qov::frp {

// The prestress losses at mid-span and the effective prestress, the crack
// width under the characteristic combination and the mid-span deflection
// under uniform load. Writes the result file, the book and the status line;
// closes the report.
void QOVPFRP2(Report& rp, const int& CODE, const std::string& NAME, const PrestressedPlateInput& in);

}  // namespace qov::frp
