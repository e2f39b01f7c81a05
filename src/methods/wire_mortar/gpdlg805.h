// Dialog routine of dialogs 153 and 116 (codes 805 and 806: eccentric
// columns strengthened with a steel-bar mesh in composite mortar, HPFL,
// design and check).
#pragma once
#include <string>

#include "methods/wire_mortar/hpfl_column.h"

namespace qov::wire_mortar {

// MODE 1 fills the dialog from the type's input-data file (the defaults when
// it is missing or empty; a message box and the defaults when a value cannot
// be read or its field does not take it) and draws the preview. MODE 0 reads
// and checks every field (each rejection a message box, counted in NERR),
// rewrites the input-data file and draws the preview again. Any other MODE
// does nothing.
void GPDLG805(const int& MODE, const int& LPATH, std::string& PATH, const HpflColumnType& type,
              std::string& NAME, HpflColumnInput& in, int& NERR);

}  // namespace qov::wire_mortar
