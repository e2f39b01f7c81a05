// Beam shear strengthening by section enlargement in the tension zone: a
// reinforced concrete layer cast under the beam, its U-stirrups welded one by
// one to the existing stirrups (GB50367-2013 5.3.2). Calculation type 103:
// the grade of the new concrete is given; the effective height h0 that the
// strengthened beam needs is found from the section limit (GB50010-2010
// 6.3.1, 11.3.3) and from the shear capacity (GB50367-2013 formula
// (5.3.2-1)), the larger adopted and the section limit checked again there.
#pragma once
#include <string>

#include "methods/enlargement/beam_shear.h"
#include "platform/report.h"

namespace qov::enlargement {

// The input of dialog 106 (units there). IH0 comes in equal to IH01
// and returns the adopted height h0 (whole mm, rounded up); IDG is the
// existing stirrup diameter (7 stands for 6.5 mm), taken as entered (one
// below 8 mm in a beam deeper than 800 mm is reported). ISS is not used.
// The report's result file and book are closed on return, and the
// summary goes to its status line.
void QOVB103(Report& rp, const int& CODE, const std::string& NAME, BeamShearInput& in);

}  // namespace qov::enlargement
