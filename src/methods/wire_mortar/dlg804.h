// Dialog routine of dialog 137 for the HPFL axially loaded columns (codes
// 803 and 804).
#pragma once
#include <string>

#include "methods/wire_mortar/hpfl_members.h"

namespace qov::wire_mortar {

// MODE 1 fills the dialog from the type's input-data file (the defaults when
// it is missing or empty; a message box and the defaults when a value cannot
// be read or its field does not take it) and draws the preview. MODE 0 reads
// and checks every field (each rejection a message box, counted in NERR),
// rewrites the file and draws the preview again. Any other MODE does nothing.
void DLG804(const int& MODE, const int& LPATH, std::string& PATH, const AxialType& type,
            std::string& NAME, AxialMemberInput& in, int& NERR);

}  // namespace qov::wire_mortar
