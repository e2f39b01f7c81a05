// Type 701: volumetric stirrup ratio of a column wound with steel wire to
// raise its ductility (GB50011-2010 6.3.9-3).
#pragma once
#include <string>

#include "methods/wire_mortar/wire_winding.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVCHARA(Report& rp, const std::string& NAME, const WireWindingInput& in);

}  // namespace qov::wire_mortar
