// Dialog routine of dialog 124 (codes 1101 and 1102: beam flexure
// strengthened by prestressed high-strength wire ropes, design and check).
#pragma once
#include <string>

#include "methods/wire_mortar/rope_beam.h"

namespace qov::wire_mortar {

// MODE 1 fills the dialog from the type's input-data file (the defaults when
// it is missing or empty; a message box and the defaults when a value cannot
// be read or its field does not take it) and draws the preview. MODE 0 reads
// and checks every field (each rejection a message box, counted in NERR),
// rewrites the input-data file and draws the preview again. Any other MODE
// does nothing.
void GPDLG111(const int& MODE, const int& LPATH, std::string& PATH, const RopeBeamType& type,
              std::string& NAME, RopeBeamInput& in, int& NERR);

}  // namespace qov::wire_mortar
