// Eccentrically compressed rectangular column with symmetric bars,
// strengthened by steel bonded symmetrically to both faces (code 403): check
// of the existing column (GB50010-2010 6.2.17), then the area A_a = A'_a of
// the added steel by GB50367-2013 (8.2.2-2), large or small eccentricity.
#pragma once
#include <string>

#include "methods/steel/gpdlg403.h"
#include "platform/report.h"

namespace qov::steel {

// Stresses of a small eccentricity (GB50010-2010 6.2.8): the added steel
// sigma_a (limited to -f'a ... fa, f'a = fa) and the tension-side bars
// sigma_s0 (limited to -f'y0 ... fy0, f'y0 = fyc), in N/mm2, from the depth x
// (mm), with their lines in the book. ksig: 0 none limited, 1 sigma_a, 2
// sigma_s0 limited.
void SIGAANDK(Report& rp, float fa, float fy, float fyc, float h0, int h01, float x, int& ksig, float& siga,
              float& sigs0);

// x.e0 is Mm, x.second Mn (kN*m). Writes the result file, the book and the
// status line, and closes both files.
void QOV403(Report& rp, const std::string& NAME, const EccentricColumn& x);

}  // namespace qov::steel
