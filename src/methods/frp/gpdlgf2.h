// Dialog routine of dialog 161 (code 502).
#pragma once
#include <string>

#include "methods/frp/beam608.h"

namespace qov::frp {

// MODE 1 fills the dialog from "qov502IN.TXT" (defaults when it is missing
// or empty, a message and the defaults when it is malformed) and draws the
// preview; MODE 0 reads and checks the fields into `in` and NAME, counts the
// rejections in NERR, rewrites the file and redraws the preview.
void GPDLGF2(const int& MODE, const int& LPATH, std::string& PATH, const int& CODE,
             std::string& NAME, Beam608Input& in, int& NERR);

}  // namespace qov::frp
