// Beam shear strengthening by a reinforced-concrete jacket on three sides
// (bottom and both sides) whose new stirrups are anchored in the top of the
// beam and slab (GB50367-2013 5.3): calculation types 106 (design: the new
// stirrups Asv2/s2 for the shear force V) and 107 (check: the capacity Vu for
// the given Asv2/s2).
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::enlargement {

// CODE 106 or 107. Lengths in mm; IDG is the existing stirrup diameter (7
// stands for 6.5 mm). V: for 106 the design shear force in kN, for 107 the new
// stirrups Asv2/s2 in mm2/mm; it is not changed. Streams 8 and 9 must be open;
// both are closed on return, and the summary goes to the status line 1025.
void QOVB107(Report& rp, const int& CODE, const std::string& NAME, const int& IB, const int& IH0,
             const int& IH01, const int& IC0, const int& ICS, const int& IS0, const int& ISS,
             const int& IA, const int& IT, const int& IB2, const int& IDG, const int& JS,
             const int& JZS, const int& JIZONG, const int& KDZ, const int& KGB,
             const int& LABC, const int& LDIS, const float& V);

}  // namespace qov::enlargement
