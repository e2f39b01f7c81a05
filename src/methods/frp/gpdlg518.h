// Dialog routine of dialogs 141 (code 519) and 164 (code 522): a beam with a
// prestressed fibre plate on its soffit.
#pragma once
#include <string>

#include "methods/frp/plate_beam.h"

namespace qov::frp {

// MODE 1 fills the dialog from the type's input-data file (defaults when it
// is missing or empty, a message and the defaults when it is malformed);
// MODE 0 reads and checks the fields into `in` and NAME, counts the
// rejections in NERR and rewrites the input-data file.
void GPDLG518(const int& MODE, const int& LPATH, std::string& PATH, const PrestressedPlateType& type,
              std::string& NAME, PrestressedPlateInput& in, int& NERR);

}  // namespace qov::frp
