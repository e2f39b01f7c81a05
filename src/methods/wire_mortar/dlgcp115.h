// Dialog routine of dialog 136 (code 1105: a column wrapped with prestressed
// high-strength wire ropes).
#pragma once
#include <string>

#include "methods/wire_mortar/rope_column.h"

namespace qov::wire_mortar {

// MODE 1 fills dialog 136 from "qov1105I.TXT" (the defaults when it is
// missing or empty; a message box and the defaults when a value cannot be
// read or its field does not take it) and draws the preview. MODE 0 reads
// and checks every field (each rejection a message box, counted in NERR),
// rewrites the file and draws the preview again. Any other MODE does nothing.
void DLGCP115(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
              RopeColumnInput& in, int& NERR);

}  // namespace qov::wire_mortar
