// Type 808: crack width of a beam strengthened with a high-performance
// ferrocement laminate (HPFL).
#pragma once
#include <string>

#include "methods/wire_mortar/hpfl_beam.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVBW808(Report& rp, const std::string& NAME, const CrackWidthInput& in);

}  // namespace qov::wire_mortar
