// Rectangular columns under shear in both principal directions at once
// (oblique shear, GB50010-2010 6.3.16 to 6.3.20 and 11.4.6 to 11.4.8): the
// stirrups of the two directions, their diameter and spacing, and the
// densified zone. Lengths in mm, forces in N unless stated.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis {

// Seismic stirrup ratios of the two directions (11.4.7, 11.4.8):
// Vc = 1.05/(lambda + 1) ft h b0 (x) or ft b h0 (y), lambda held to 1..3;
// under a tension T (> 0) each share less 0.2 T, not below 0; under
// compression plus 0.056 min(-T, 0.3 fc A). Asv/s = (0.85 Vu - share)/(fyv b0)
// (x) or /(fyv h0) (y), 0 when not positive. Lines to the result file; the
// corrected shares and the ratios only for a switch above 0.
void CALVCRE(Report& rp, const int& sw, const float& A, const float& fc, const float& lambda_x,
             const float& lambda_y, const float& ft_hb0, const float& ft_bh0, const float& fyv,
             const float& T, const float& b0, const float& h0, float& asv_x, float& asv_y,
             const float& Vux, const float& Vuy);

// Stirrup design of a column b x h (a to the bar centroid; concrete grade
// fcu; stirrup grade) under Vx and Vy (kN) with the axial force N (kN,
// compression positive) and the clear height Hn (m); seismic grade 1 to 4
// seismic, 5 or more non-seismic, 0 or less seismic shear with non-seismic
// detailing. Writes the input block and the steps of a book (after its head,
// before its end), its steps to the result file, texts to the status line.
// Returns the stirrups chosen (diameter, legs, spacing, rho_v) as the text of
// the caller's result box; empty when the steps stop early. The direction of
// the resultant follows from the sizes of the two shears. On the oblique
// design Vx and Vy come back in N. A section not larger than a or than 60 mm
// (the core inside a 30 mm cover) is reported in both files and the status
// line, and the steps stop there.
std::string column_oblique_shear(Report& rp, const int& b, const int& h, const int& a,
                                 const int& fcu, const int& stirrup_grade, const int& grade,
                                 const float& Hn, const float& N, float& Vx, float& Vy);

}  // namespace qov::basis
