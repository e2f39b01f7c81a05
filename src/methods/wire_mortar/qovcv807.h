// Type 807: shear check of a rectangular column strengthened with a
// high-performance ferrocement laminate (HPFL).
#pragma once
#include <string>

#include "methods/wire_mortar/hpfl_members.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVCV807(Report& rp, const std::string& NAME, const ColumnShearInput& in);

}  // namespace qov::wire_mortar
