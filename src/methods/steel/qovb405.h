// Beam flexure strengthened by steel bonded on the tension side (code 405):
// design of the plate area on the soffit, or of the angles at the bottom
// corners, by GB50367-2013 9.2.
#pragma once
#include <string>

#include "methods/steel/gpdlgs45.h"
#include "platform/report.h"

namespace qov::steel {

// Writes the result file, the book and the status line, and closes both
// files. x.M is the design moment in kN*m; x.aa > 0 stands for angles.
void QOV0405(Report& rp, const int& CODE, const std::string& NAME, const Beam110& x);

}  // namespace qov::steel
