// Dialog routine of dialog 106: beam shear strengthening by section
// enlargement, codes 103 to 107 (U-stirrups welded to the existing stirrups
// under a new concrete layer, 103-105; three-sided concrete jacket with
// anchored stirrups, 106 and 107).
#pragma once
#include <string>

#include "methods/enlargement/beam_shear.h"

namespace qov::enlargement {

// MODE 1 (fill): the type's input-data file is read into `in` and the fields
// and the preview is drawn; a missing or empty file puts the defaults into the
// fields, and a file whose value record cannot be read is reported in a
// message box and gives the defaults as well.
// MODE 0 (accept): every field the type uses is read into `in` and checked,
// each rejection a message box counted in NERR; the input-data file is
// rewritten whatever NERR is, and the preview is drawn.
// Any other MODE only names the file.
// PATH (100 columns) gets the file's full name after its used length LPATH.
void GPDLGSBV(const int& MODE, const int& LPATH, std::string& PATH, const BeamShearType& type,
              std::string& NAME, BeamShearInput& in, int& NERR);

}  // namespace qov::enlargement
