// Check of an eccentrically loaded rectangular bent-frame column (排架柱)
// strengthened by a prestressed strut of two steel angles on its compression
// side (calculation type 307): as type 306, with one moment M and the
// bent-frame moment magnifier eta_s of GB50010-2010 (B.0.4-2) in place of
// the column's own second-order effect.
#pragma once
#include <string>

#include "methods/prestress/inputs.h"
#include "platform/report.h"

namespace qov::prestress {

// Writes the result file and the book, puts the summary into the status
// line and closes both files. The dialog has rejected l0 = 0, b and h below
// 50 mm, a_s of h/2 or more, no bars and N not above 0.
void QOV307(Report& rp, const std::string& NAME, const StrutColumn& in);

}  // namespace qov::prestress
