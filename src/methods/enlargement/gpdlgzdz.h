// Dialog routine of dialog 102: beam flexure strengthened by enlarging the
// section on its tension side, codes 101 (design of the added bars) and 102
// (check for given added bars).
#pragma once
#include <string>

#include "methods/enlargement/beam_flexure.h"

namespace qov::enlargement {

// MODE 1 (fill): the code's input-data file ("qovzdzIN.TXT" for 101,
// "qovzdzCI.TXT" for 102) is read into `in` and the fields, and the preview is
// drawn; a missing or empty file puts the defaults into the fields, a file
// whose value record cannot be read is reported and gives the defaults too.
// MODE 0 (accept): the fields are read into `in` and NAME and checked, each
// rejection a message box that sets NERR to 1; the input-data file is
// rewritten whatever NERR is, and the preview is drawn.
// Any other MODE only names the file. PATH gets the file's full name after
// its used length LPATH.
void GPDLGZDZ(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
              std::string& NAME, TensionEnlargementInput& in, int& NERR);

}  // namespace qov::enlargement
