// Dialog routine of dialogs 117 (codes 510, 511) and 119 (codes 512, 513):
// fibre sheet on the tension face of a large-eccentricity member.
#pragma once
#include <string>

#include "methods/frp/eccentric_frp.h"

namespace qov::frp {

// MODE 1 fills the dialog from the code's input-data file (defaults when it
// is missing or empty, a message and the defaults when it is malformed);
// MODE 0 reads and checks the fields into `in` and NAME, counts the
// rejections in NERR and rewrites the input-data file.
void GPDLG508(const int& MODE, const int& LPATH, std::string& PATH, const EccentricFrpType& type,
              std::string& NAME, EccentricFrpInput& in, int& NERR);

}  // namespace qov::frp
