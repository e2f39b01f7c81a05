// Dialog routine of dialog 160 (code 515, the check of a small-eccentricity
// rectangular column wrapped with fibre sheet).
#pragma once
#include <string>

#include "methods/frp/wrapped_columns.h"

namespace qov::frp {

// MODE 1 fills the dialog from "qov-0515.TXT" (defaults when it is missing
// or empty; a message and the defaults when it is malformed) and draws the
// preview; MODE 0 reads and checks the fields into `in` and NAME, counts the
// rejections in NERR, rewrites the file and redraws the preview.
void GPDLGXPYR(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
               WrappedRectangleInput& in);

}  // namespace qov::frp
