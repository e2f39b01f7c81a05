// Beam shear strengthening by section enlargement in the tension zone with
// U-stirrups welded to the existing stirrups, check (calculation type 105):
// the shear capacity is the smaller of the section limit of the strengthened
// section and the resistance of GB50367-2013 (5.3.2-1), static or seismic.
#pragma once
#include <string>

#include "methods/enlargement/beam_shear.h"
#include "platform/report.h"

namespace qov::enlargement {

// The input of dialog 106 (units there). IDG is the existing stirrup diameter (7 stands for 6.5
// mm); the existing-beam kernel raises it to 8 for a beam deeper than 800 mm. ISS is not used. The
// report's files are closed on return, and the summary goes to its status line.
void QOVBV105(Report& rp, const std::string& NAME, BeamShearInput& in);

}  // namespace qov::enlargement
