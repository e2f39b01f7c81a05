// Type 1101: flexural strengthening design of a beam by prestressed
// high-strength steel wire ropes along its soffit (P-SWR, JGJ/T325-2014).
#pragma once
#include <string>

#include "methods/wire_mortar/rope_beam.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVB1101(Report& rp, const int& CODE, const std::string& NAME, const RopeBeamInput& in);

}  // namespace qov::wire_mortar
