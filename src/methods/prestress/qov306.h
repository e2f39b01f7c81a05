// Check of an eccentrically loaded rectangular frame column strengthened by
// a prestressed strut of two steel angles on its compression side
// (calculation type 306): the strut takes 0.9 f'py A'p of the axial force
// and its moment about the centre (GB50367-2013 7.4.2), the existing column
// carries the rest with its own second-order effect (GB50010-2010 6.2.3,
// 6.2.4) as a symmetrically reinforced large-eccentricity section (6.2.17);
// when its bars suffice, the strut's prestress is checked against its
// control stress and the jacking shortening or lateral deflection follows.
#pragma once
#include <string>

#include "methods/prestress/inputs.h"
#include "platform/report.h"

namespace qov::prestress {

// Writes the result file and the book, puts the summary into the status
// line and closes both files. The dialog has rejected l0 = 0, b and h below
// 50 mm, a_s of h/2 or more, no bars, N and Mm not above 0 and Mn outside
// 0 ... Mm.
void QOV306(Report& rp, const std::string& NAME, const StrutColumn& in);

}  // namespace qov::prestress
