// Beam shear strengthening by section enlargement in the tension zone: a
// reinforced concrete layer cast under the beam, its U-stirrups welded one by
// one to the existing stirrups (GB50367-2013 5.3.2). Calculation type 104:
// the effective height h0 after strengthening is given; the tensile strength,
// and from it the grade, that the new concrete needs is found.
#pragma once
#include <string>

#include "methods/enlargement/beam_shear.h"
#include "platform/report.h"

namespace qov::enlargement {

// The input of dialog 106 (units there). IDG is the existing stirrup
// diameter (7 stands for 6.5 mm); the existing-beam kernel raises it to 8 for a
// beam deeper than 800 mm. ISS, IA, IB2 are not used; the design is static
// whatever KDZ, KGB and LABC hold. The report's files are closed on return, and the
// summary goes to its status line.
void QOVBV104(Report& rp, const int& CODE, const std::string& NAME, BeamShearInput& in);

}  // namespace qov::enlargement
