// Types 1103 and 1104: shear strengthening of a beam with prestressed
// high-strength wire ropes wound round it as hoops (P-SWR), design of the
// rope spacing sr for a shear V (1103) or check of a given spacing (1104),
// by JGJ/T325-2014 4.3.
#pragma once
#include <string>

#include "methods/wire_mortar/shear_beam.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVBV113(Report& rp, const ShearType& type, const std::string& NAME,
              const RopeShearInput& in);

}  // namespace qov::wire_mortar
