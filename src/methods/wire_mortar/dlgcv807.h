// Dialog routine of dialog 129 (code 807: shear check of a rectangular
// column strengthened with a high-performance ferrocement laminate, HPFL).
#pragma once
#include <string>

#include "methods/wire_mortar/hpfl_members.h"

namespace qov::wire_mortar {

// MODE 1 fills the dialog from "qovINVC.TXT" (the defaults when it is
// missing or empty; a message box and the defaults when a value cannot be
// read or its field does not take it) and draws the preview. MODE 0 reads
// and checks every field (each rejection a message box, counted in NERR),
// rewrites the file and draws the preview again. Any other MODE does nothing.
void DLGCV807(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
              ColumnShearInput& in, int& NERR);

}  // namespace qov::wire_mortar
