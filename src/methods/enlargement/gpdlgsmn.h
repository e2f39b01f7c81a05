// Dialog routine of dialog 105: a rectangular column under eccentric
// compression enlarged on its sides, codes 110 (symmetric added bars,
// design), 111 (asymmetric added bars, design) and 112 (check for a given
// eccentricity).
#pragma once
#include <string>

#include "methods/enlargement/column_enlargement.h"

namespace qov::enlargement {

// MODE 1 (fill): the type's input-data file ("qov-0110.TXT", "qov-0111.TXT"
// or "qov-0112.TXT") is read into `in` and the fields, and the preview is
// drawn; a missing or empty file puts the defaults into the fields, a file
// whose values cannot be read is reported and gives the defaults too.
// MODE 0 (accept): the fields are read into `in` and NAME and checked, each
// rejection a message box counted in NERR; the input-data file is rewritten
// whatever NERR is, and the preview is drawn.
// Any other MODE only names the file. PATH gets the file's full name after
// its used length LPATH.
void GPDLGSMN(const int& MODE, const int& LPATH, std::string& PATH,
              const EccentricColumnType& type, std::string& NAME, EccentricColumnInput& in,
              int& NERR);

}  // namespace qov::enlargement
