// Dialog routine of dialog 121 (code 701: a column wound with steel wire).
#pragma once
#include <string>

#include "methods/wire_mortar/wire_winding.h"

namespace qov::wire_mortar {

// MODE 1 fills the dialog from "qov-0701.TXT" (the defaults when it is
// missing or empty; a message box and the defaults when a value cannot be
// read or its field does not take it) and draws the preview. MODE 0 reads
// and checks every field (each rejection a message box, counted in NERR),
// rewrites the file and draws the preview again. Any other MODE does
// nothing.
void GPDLGRS(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
             WireWindingInput& in, int& NERR);

}  // namespace qov::wire_mortar
