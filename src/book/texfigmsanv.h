// Book figure of code 1004: a LaTeX picture environment (120 x 120 units,
// origin shifted by (-10, -10)) written right after the book head, under
// "三、示意图".
#pragma once
#include "platform/report.h"

namespace qov::book {

// One anchor set into a member cut off below and at both sides, with the
// arrows of the shear V and the tension N.
void TEXFIGMSANV(Report& rp);

}  // namespace qov::book
