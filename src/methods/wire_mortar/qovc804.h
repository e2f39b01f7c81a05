// Type 804: rectangular axially loaded column wrapped into a circular
// section with a high-performance ferrocement laminate (HPFL), a check.
#pragma once
#include <string>

#include "methods/wire_mortar/hpfl_members.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVC804(Report& rp, const std::string& NAME, const AxialMemberInput& in);

}  // namespace qov::wire_mortar
