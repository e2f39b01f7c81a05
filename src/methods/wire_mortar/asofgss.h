// Cross-section of one prestressed high-strength steel wire rope (P-SWR,
// JGJ/T325-2014).
#pragma once
#include "platform/report.h"

namespace qov::wire_mortar {

// Metallic area (mm2) of one rope of nominal diameter d (mm): the rope table
// of 3.0, 4.5, 5.0, 5.5, 6.0 and 7.0 mm, a diameter matching a row within
// 0.2 mm (bound included, single precision). A diameter of no row is
// reported in the result file and gives 0, which the caller stops on.
float ASOFGSS(Report& rp, const float& d);

}  // namespace qov::wire_mortar
