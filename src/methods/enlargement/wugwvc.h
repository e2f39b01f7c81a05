// Calculation routine of code 118: shear capacity of a reinforced-concrete
// shear wall thickened on its faces by new concrete with new horizontal bars
// (JGJ3-2010 7.2.7, 7.2.10 and 7.2.11; GB50367-2013 for the new layer):
// the existing wall, then, when it does not carry the shear, the thickened
// one.
#pragma once
#include <string>

#include "methods/enlargement/shear_wall.h"
#include "platform/report.h"

namespace qov::enlargement {

// SCV below 1 is raised to 1 in `in`.
void WUGWVC(Report& rp, const std::string& NAME, ShearWallInput& in);

}  // namespace qov::enlargement
