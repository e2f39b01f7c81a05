// Type 805: strengthening design of an eccentrically loaded rectangular
// column with a steel-bar mesh in composite mortar (HPFL, CECS242-2016 5.5).
#pragma once
#include <string>

#include "methods/wire_mortar/hpfl_column.h"
#include "platform/report.h"

namespace qov::wire_mortar {

// KZY may be cleared (the member's own second-order effect not needed) and
// E0 replaced by gamma_Ra Mm in a seismic design.
void QOVC805(Report& rp, const std::string& NAME, HpflColumnInput& in);

}  // namespace qov::wire_mortar
