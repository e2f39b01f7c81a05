// Beam shear strengthening by section enlargement in the tension zone: a
// reinforced concrete layer cast under the beam, its U-stirrups welded one by
// one to the existing stirrups (GB50367-2013 5.3.2). Calculation type 104:
// the effective height h0 after strengthening is given; the tensile strength,
// and from it the grade, that the new concrete needs is found.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::enlargement {

// Lengths in mm, V the design shear force in kN. IDG is the existing stirrup
// diameter (7 stands for 6.5 mm); the existing-beam kernel raises it to 8 for a
// beam deeper than 800 mm. ISS, IA, IB2 are not used; the design is static
// whatever KDZ, KGB and LABC hold. Streams 8 and 9 must be open; both are
// closed on return, and the summary goes to the status line 1025.
void QOVBV104(Report& rp, const int& CODE, const std::string& NAME, const int& IB, const int& IH0,
              const int& IH01, const int& IC0, const int& IS0, const int& ISS, const int& IA,
              const int& IB2, const int& IT, int& IDG, const int& JS, const int& JZS,
              const int& JIZONG, const int& KDZ, const int& KGB, const int& LABC,
              const int& LDIS, const float& V);

}  // namespace qov::enlargement
