// Dialog routine of dialog 157 (code 521, the axial-load ratio of a column
// lowered by fibre wrapping).
#pragma once
#include <string>

#include "methods/frp/axial_ratio.h"

namespace qov::frp {

// MODE 1 fills the dialog from "qov-0521.TXT" (defaults when it is missing
// or empty; a message and the defaults when it is malformed) and draws the
// preview; MODE 0 reads and checks the fields into `in` and NAME, counts the
// rejections in NERR, rewrites the file and redraws the preview.
void GPDLGZYB(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
              AxialRatioInput& in);

}  // namespace qov::frp
