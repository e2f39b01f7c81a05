// Check of an axial column confined by wrapping it with fibre sheet (507,
// GB50367-2013 10.4.2 to 10.4.4).
#pragma once
#include <string>

#include "methods/frp/confined_column.h"
#include "platform/report.h"

namespace qov::frp {

// Decides whether the column admits circumferential confinement (slenderness
// and proportions, 10.4.2), then gives the confining stress sigma_l and the
// capacity Nu (kN) of the confined column (10.4.3, 10.4.4). Writes the
// result file, the book and the status line; closes the report.
void QOVC505(Report& rp, const std::string& NAME, const ConfinedColumnInput& in);

}  // namespace qov::frp
