// Types 603 and 604: shear strengthening of a beam with a wire-rope mesh in
// polymer mortar (PSCM), design of the mesh ratio Arw/srw for a shear V (603)
// or check of a given ratio (604), by GB50367-2013 13.3.
#pragma once
#include <string>

#include "methods/wire_mortar/shear_beam.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVBV603(Report& rp, const ShearType& type, const std::string& NAME,
              const MeshShearInput& in);

}  // namespace qov::wire_mortar
