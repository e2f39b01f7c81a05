// Cross-section of one strand of a steel-wire mesh.
#pragma once
#include "platform/report.h"

namespace qov::wire_mortar {

// Area (mm2) of one strand of nominal diameter d (mm): the strand table of
// 3.0 to 4.5 mm and the round wires of 6, 8 and 10 mm, a diameter matching
// a row within 0.1 mm. A diameter of no row is reported (the toolkit's text
// window and the result file) and gives 0, which the caller stops on.
float FASGD(Report& rp, const float& d);

}  // namespace qov::wire_mortar
