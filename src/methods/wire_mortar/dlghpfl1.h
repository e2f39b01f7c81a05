// Dialog routine of dialogs 149 (code 602) and 126 (code 801).
#pragma once
#include <string>

#include "methods/wire_mortar/mortar_beam.h"

namespace qov::wire_mortar {

// MODE 1 fills the dialog from the type's input-data file (the defaults when
// it is missing or empty; a message box and the defaults when a value cannot
// be read or its field does not take it) and draws the preview. MODE 0 reads
// and checks every field (each rejection a message box, counted in NERR),
// rewrites the input-data file and draws the preview again. Any other MODE
// does nothing.
void DLGHPFL1(const int& MODE, const int& LPATH, std::string& PATH, const MortarBeamType& type,
              std::string& NAME, MortarBeamInput& in, int& NERR);

}  // namespace qov::wire_mortar
