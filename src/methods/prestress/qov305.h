// Check of an axially loaded rectangular column strengthened by prestressed
// struts of steel angles on both sides (calculation type 305): the axial
// capacity of the strengthened column (GB50367-2013 (7.3.2)), the control
// stress that the strut's prestress must stay within (the strut's stability
// factor by curve b of GB50017) and the lateral deflection or the jacking
// shortening that produces the prestress on site.
#pragma once
#include <string>

#include "methods/prestress/inputs.h"
#include "platform/report.h"

namespace qov::prestress {

// Writes the result file and the book, puts the summary into the status
// line and closes both files. NERR is 1 only for an angle section number
// outside the table. The dialog has rejected l0 = 0 and b, h below 50 mm.
void QOV305(Report& rp, const std::string& NAME, const StrutColumn& in, int& NERR);

}  // namespace qov::prestress
