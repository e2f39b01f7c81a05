// Dialog routine of dialog 156: beam thickened by a concrete layer on its
// compression face, code 119.
#pragma once
#include <string>

#include "methods/enlargement/beam_flexure.h"

namespace qov::enlargement {

// MODE 1 (fill): "qovbyzIN.TXT" is read into `in` and the fields, and the
// preview is drawn; a missing or empty file puts the defaults into the
// fields, a file whose value record cannot be read is reported and gives the
// defaults too. MODE 0 (accept): the fields are read into `in` and NAME and
// checked, each rejection a message box that sets NERR to 1; the input-data
// file is rewritten whatever NERR is, and the preview is drawn. Any other
// MODE only names the file. PATH gets the file's full name after LPATH.
void GPDLGBYZ(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
              std::string& NAME, CompressionLayerInput& in, int& NERR);

}  // namespace qov::enlargement
