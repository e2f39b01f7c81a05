// Core of a beam-column joint on a circular column under seismic action
// (GB50010-2010 11.6.3 to 11.6.8): effective area, section limit, the shear
// carried by the concrete and the upper column's axial force, and the hoops
// by detailing or by calculation. Lengths in mm, forces in N, stresses in
// N/mm2. Records go through the report.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis {

// D column diameter; d stirrup diameter (7 = 6.5 mm; a detailing minimum is
// used but not written back); n legs of one layer (in and out: at least 2, the
// designed count when the spacing is calculated); seismic grade; indicator of
// an upper column; fc; N axial force at the foot of the upper column; ft;
// fyv; hb0 effective beam depth; Vj joint shear; bb beam width; eta_j
// confinement factor. failed: 0 when the section suffices, 1 when it is too
// small. Lines to both files, texts to the status line. Returns the text of
// the hoops for the caller's result box (legs, d, s, lambda_v, rho_v), empty
// when failed. A diameter D <= 60 (no core inside the 30 mm cover) is
// reported in both files and the status line and gives failed = 1.
std::string RNDPJC(Report& rp, const int& D, const int& d, int& n, const int& grade,
                   const float& upper, const float& fc, const float& N, const float& ft,
                   const float& fyv, const float& hb0, const float& Vj, const float& bb,
                   const float& eta_j, int& failed);

// Volumetric ratio of the hoops of a circular core (fraction): d diameter
// (7 = 6.5 mm), D column diameter, c cover (raised to 30 when 30 or less, and
// written back), s spacing. A core of no size or a spacing <= 0 gives 0.
void CALRSVC(const int& d, const float& D, float& c, const float& s, float& rho_v);

// The same ratio with the inner ties chosen by the leg count n (3 to 7; any
// other count: the circular hoop alone).
void CALRSVCZ(const int& d, const int& n, const float& D, float& c, const float& s,
              float& rho_v);

// Leg count of a section side (mm): 2 up to 250, 3 up to 400, one more per
// 200 mm up to 15 for 2601..2800, 16 up to 3000, 17 above.
int KFDNDL(const int& side);

// (k - 2)/k of the leg count k of the same bands, 0.8666667 above 2600 mm.
float GETGAM(const int& side);

}  // namespace qov::basis
