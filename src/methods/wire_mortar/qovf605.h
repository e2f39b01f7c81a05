// Type 605: mid-span deflection of a simply supported beam strengthened on
// its tension side with a pre-tensioned wire-rope mesh in polymer mortar.
#pragma once
#include <string>

#include "methods/wire_mortar/mesh_deflection.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVF605(Report& rp, const std::string& NAME, const MeshDeflectionInput& in);

}  // namespace qov::wire_mortar
