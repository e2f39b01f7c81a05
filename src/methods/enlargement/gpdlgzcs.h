// Dialog routine of dialog 137: an axially compressed column enlarged by a
// concrete jacket (codes 108 design, 109 check) or with replaced concrete
// (201 thickness, 202 grade, 203 check).
#pragma once
#include <string>

#include "methods/enlargement/axial_column.h"

namespace qov::enlargement {

// MODE 1 (fill): the type's input-data file is read into `in` and the
// fields, and the preview is drawn; a missing or empty file puts the defaults
// into the fields (no preview), a file whose values cannot be read is
// reported and gives the defaults too.
// MODE 0 (accept): the fields are read into `in` and NAME and checked, each
// rejection a message box counted in NERR; the input-data file is rewritten
// whatever NERR is, and the preview is drawn.
// Any other MODE only names the file. PATH gets the file's full name after
// its used length LPATH.
void GPDLGZCS(const int& MODE, const int& LPATH, std::string& PATH, const AxialColumnType& type,
              std::string& NAME, AxialColumnInput& in, int& NERR);

}  // namespace qov::enlargement
