// Dialog routine of dialogs 130 (code 204) and 128 (code 205): a rectangular
// column under eccentric compression with replaced concrete.
#pragma once
#include <string>

#include "methods/enlargement/replaced_column.h"

namespace qov::enlargement {

// MODE 1 (fill): the type's input-data file is read into `in` and the
// fields, and the preview is drawn; a missing or empty file puts the
// defaults into the fields (no preview), a file whose values cannot be read
// is reported and gives the defaults too.
// MODE 0 (accept): the fields are read into `in` and NAME and checked, each
// rejection a message box counted in NERR; the input-data file is rewritten
// whatever NERR is, and the preview is drawn.
// Any other MODE only names the file. PATH gets the file's full name after
// its used length LPATH.
void GPDLGSEN(const int& MODE, const int& LPATH, std::string& PATH,
              const ReplacedColumnType& type, std::string& NAME, ReplacedColumnInput& in,
              int& NERR);

}  // namespace qov::enlargement
