// A circular section whose concrete is confined by a fibre wrap, under
// eccentric compression: the compressed-zone angle ratio alpha at which the
// section's axial resistance matches N, the moment it then carries and the
// largest eccentricity emax = Mu/N (GB50608-2020 5.4, with the circular
// section of GB50010-2010 Appendix E.0.4).
#pragma once
#include "platform/report.h"

namespace qov::frp {

// Axial resistance N(alpha) (N) of the section: alpha (1 - sin(2 pi alpha)/
// (2 pi alpha)) P + k2 Q with k2 = 2.75 alpha - 1.25 up to alpha = 0.75 and
// 1.25 alpha - 0.125 above; P = alpha1 A fcc, Q = fy As (N).
float CALZLKX(const float& alpha, const float& P, const float& Q);

// emax (mm) of the section of diameter D (mm), bars at a (mm) from the face,
// all bars As (mm2) of strength fy, confined strength fcc (N/mm2), under N
// (kN); the flag is not read. Each step goes to the book and the result
// file, the capacity to the status line. A section that cannot carry N even
// wholly compressed gives emax = 0 (reported). False, with emax = 0 and the
// reason in both files and the status line, when the halving of alpha does
// not come within 200 N of N in its bounded number of steps; false too, with
// the calculation stopped (both files closed), when emax is beyond its F9.1.
bool RCCPJFHX(Report& rp, const int& a, const int& D, const int& flag, const float& fcc,
              const float& fy, const float& N, const float& As, float& emax);

}  // namespace qov::frp
