// Dialog routine of dialog 108: beam whose compression-zone concrete is
// replaced, codes 206 (depth of the replacement found) and 207 (check for a
// given depth).
#pragma once
#include <string>

#include "methods/enlargement/beam_flexure.h"

namespace qov::enlargement {

// MODE 1 (fill): the code's input-data file ("qov-0206.TXT" or
// "qov-0207.TXT") is read into `in` and the fields, and the preview is drawn;
// a missing or empty file puts the defaults into the fields, a file whose
// value record cannot be read is reported and gives the defaults too.
// MODE 0 (accept): the fields are read into `in` and NAME and checked, each
// rejection a message box counted in NERR; the input-data file is rewritten
// whatever NERR is, and the preview is drawn.
// Any other MODE only names the file. PATH gets the file's full name after
// its used length LPATH.
void GPDLGSZB(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
              std::string& NAME, ReplacedZoneInput& in, int& NERR);

}  // namespace qov::enlargement
