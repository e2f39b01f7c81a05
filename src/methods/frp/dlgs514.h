// Dialog routine of dialog 112 (codes 516 and 517, the ductility of a column
// raised by fibre strips).
#pragma once
#include <string>

#include "methods/frp/column_ductility.h"

namespace qov::frp {

// MODE 1 fills the dialog from the type's input-data file (defaults when it
// is missing or empty; a message and the defaults when it is malformed) and
// draws the preview; MODE 0 reads and checks the fields into `in` and NAME,
// counts the rejections in NERR, rewrites the file and redraws the preview.
void DLGS514(const int& MODE, const int& LPATH, std::string& PATH, const ColumnDuctilityType& type,
             std::string& NAME, int& NERR, ColumnDuctilityInput& in);

}  // namespace qov::frp
