// Dialog routine of dialog 159: an existing circular column under eccentric
// compression enlarged by a concentric ring (code 120).
#pragma once
#include <string>

#include "methods/enlargement/circular_enlargement.h"

namespace qov::enlargement {

// MODE 1 (fill): "qov-0120.TXT" is read into `in` and the fields, and the
// preview is drawn; a missing or empty file puts the defaults into the fields
// (no preview), a file whose values cannot be read is reported and gives the
// defaults too. MODE 0 (accept): the fields are read into `in` and NAME and
// checked, each rejection a message box that sets NERR to 1; the input-data
// file is rewritten whatever NERR is, and the preview is drawn. Any other
// MODE only names the file. PATH gets the file's full name after its used
// length LPATH.
void GPDCCZD(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME,
             CircularEnlargementInput& in, int& NERR);

}  // namespace qov::enlargement
