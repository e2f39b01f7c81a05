// Type 803: axially loaded column strengthened with a high-performance
// ferrocement laminate (HPFL), a check.
#pragma once
#include <string>

#include "methods/wire_mortar/hpfl_members.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVC803(Report& rp, const std::string& NAME, const AxialMemberInput& in);

}  // namespace qov::wire_mortar
