// Type 801: flexural check of a beam strengthened at its soffit and sides
// with a steel-bar mesh in a composite mortar layer (HPFL), by CECS242-2016
// 5.3: first loading (5.3.1) or second loading (5.3.2 to 5.3.4).
#pragma once
#include <string>

#include "methods/wire_mortar/mortar_beam.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVB80C(Report& rp, const int& CODE, const std::string& NAME, const MortarBeamInput& in);

}  // namespace qov::wire_mortar
