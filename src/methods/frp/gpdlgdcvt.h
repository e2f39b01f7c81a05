// Dialog routine of dialogs 162 (crack width, code 503) and 163 (deflection,
// code 504).
#pragma once
#include <string>

#include "methods/frp/beam_service.h"

namespace qov::frp {

// MODE 1 fills the dialog from the type's input-data file (defaults when it
// is missing or empty, a message and the defaults when it is malformed) and
// draws the preview; MODE 0 reads and checks the fields into `in` and NAME,
// counts the rejections in NERR, rewrites the file and redraws the preview.
void GPDLGDCVT(const int& MODE, const int& LPATH, std::string& PATH, const BeamServiceType& type,
               std::string& NAME, BeamServiceInput& in, int& NERR);

}  // namespace qov::frp
