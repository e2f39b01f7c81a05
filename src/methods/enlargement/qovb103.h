// Beam shear strengthening by section enlargement in the tension zone: a
// reinforced concrete layer cast under the beam, its U-stirrups welded one by
// one to the existing stirrups (GB50367-2013 5.3.2). Calculation type 103:
// the grade of the new concrete is given; the effective height h0 that the
// strengthened beam needs is found from the section limit (GB50010-2010
// 6.3.1, 11.3.3) and from the shear capacity (GB50367-2013 formula
// (5.3.2-1)), the larger adopted and the section limit checked again there.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::enlargement {

// Lengths in mm, V the design shear force in kN. IH0 comes in equal to IH01
// and returns the adopted height h0 (whole mm, rounded up); IDG is the
// existing stirrup diameter (7 stands for 6.5 mm), raised to 8 by the
// existing-beam kernel for a beam deeper than 800 mm. ISS is not used.
// Streams 8 (result file) and 9 (calculation book) must be open; both are
// closed on return, and the summary goes to the status line 1025.
void QOVB103(Report& rp, const int& CODE, const std::string& NAME, const int& IB, int& IH0, const int& IH01,
             const int& IC0, const int& ICS, const int& IS0, const int& ISS, const int& IT,
             int& IDG, const int& JS, const int& JZS, const int& JIZONG, const int& KDZ,
             const int& KGB, const int& LABC, const int& LDIS, const float& V);

}  // namespace qov::enlargement
