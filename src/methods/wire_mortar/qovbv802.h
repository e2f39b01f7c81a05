// Type 802: shear check of a beam strengthened with a steel-bar mesh in a
// composite mortar layer on both sides (HPFL), by CECS242-2016 5.4.
#pragma once
#include <string>

#include "methods/wire_mortar/shear_beam.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVBV802(Report& rp, const std::string& NAME, const LayerShearInput& in);

}  // namespace qov::wire_mortar
