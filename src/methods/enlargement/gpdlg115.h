// Dialog routine of dialog 123: reinforcement ratios of a rectangular column
// enlarged on all sides (code 115).
#pragma once
#include <string>

#include "methods/enlargement/column_enlargement.h"

namespace qov::enlargement {

// MODE 1 (fill): "qov-0115.TXT" is read into `in` and the fields, and the
// preview is drawn; a missing or empty file puts the defaults into the
// fields, a file whose values cannot be read is reported and gives the
// defaults too.
// MODE 0 (accept): the fields are read into `in` and NAME and checked, each
// rejection a message box counted in NERR; the input-data file is rewritten
// whatever NERR is, and the preview is drawn.
// Any other MODE only names the file. PATH gets the file's full name after
// its used length LPATH.
void GPDLG115(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
              std::string& NAME, ColumnRatioInput& in, int& NERR);

}  // namespace qov::enlargement
