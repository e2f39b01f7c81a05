// Dialog routine of dialog 111 (code 605: deflection of a beam strengthened
// with a wire-rope mesh in polymer mortar).
#pragma once
#include <string>

#include "methods/wire_mortar/mesh_deflection.h"

namespace qov::wire_mortar {

// MODE 1 fills dialog 111 from "qovPSCMf.TXT" (the defaults when it is
// missing or empty; a message box and the defaults when a value cannot be
// read or its field does not take it) and draws the preview. MODE 0 reads
// and checks every field (each rejection a message box, counted in NERR),
// rewrites the file and draws the preview again. Any other MODE does nothing.
void DLGF605(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
             std::string& NAME, MeshDeflectionInput& in, int& NERR);

}  // namespace qov::wire_mortar
