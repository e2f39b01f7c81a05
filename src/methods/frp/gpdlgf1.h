// Dialog routine of dialog 104 (codes 501 and 518).
#pragma once
#include <string>

#include "methods/frp/beam_flexure.h"

namespace qov::frp {

// MODE 1 fills the dialog from the type's input-data file (defaults when it
// is missing or empty, a message and the defaults when it is malformed);
// MODE 0 reads and checks the fields into `in` and NAME, counts the
// rejections in NERR and rewrites the input-data file.
void GPDLGF1(const int& MODE, const int& LPATH, std::string& PATH, const BeamFlexureType& type,
             std::string& NAME, BeamFlexureInput& in, int& NERR);

}  // namespace qov::frp
