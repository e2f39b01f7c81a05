// Type 806: check of an eccentrically loaded rectangular column strengthened
// with a steel-bar mesh in composite mortar (HPFL, CECS242-2016 5.5), the
// capacity Nu at a given initial eccentricity e0.
#pragma once
#include <string>

#include "methods/wire_mortar/hpfl_column.h"
#include "platform/report.h"

namespace qov::wire_mortar {

// KZY may be cleared (the member's own second-order effect not needed).
void QOVC806(Report& rp, const std::string& NAME, HpflColumnInput& in);

}  // namespace qov::wire_mortar
