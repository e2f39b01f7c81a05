// Dialog routine of dialog 122 (code 507, the axial column confined by fibre
// sheet).
#pragma once
#include <string>

#include "methods/frp/confined_column.h"

namespace qov::frp {

// MODE 1 fills the dialog from "QOVC507.TXT" (defaults when it is missing
// or empty; a message and the defaults when it is malformed) and draws the
// preview; MODE 0 reads and checks the fields into `in` and NAME (the member
// importance becomes the effective strain EPSF), counts the rejections in
// NERR, rewrites the file and redraws the preview.
void DLG507(const int& MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR,
            ConfinedColumnInput& in);

}  // namespace qov::frp
