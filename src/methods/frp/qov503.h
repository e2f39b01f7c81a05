// Crack width of a rectangular, inverted-T or I beam before and after a fibre
// sheet is bonded to its tension face (code 503).
#pragma once
#include <string>

#include "methods/frp/beam_service.h"
#include "platform/report.h"

namespace qov::frp {

// The maximum crack width under the quasi-permanent moment Mq by the method
// of GB50010-2010 7.1.2 (alpha_cr = 1.9), for the existing section and for
// the section with the sheet: the sheet relieves the bar stress by 1 +
// beta_f, joins the bars in rho_te and psi, and reduces the width by
// 1/(1 + beta). Writes the result file, the book and the status line; closes
// the report.
void QOV503(Report& rp, const std::string& NAME, const BeamServiceInput& in);

}  // namespace qov::frp
