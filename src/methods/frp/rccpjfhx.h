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
// The same with the bars of the compression zone (alpha_c As) at f'y, Qc =
// f'y As, and those of the tension zone (alpha_t As) at fy: alpha (1 -
// sin(2 pi alpha)/(2 pi alpha)) P + alpha_c Qc - alpha_t Q (grade 500, f'y =
// 400 below fy = 435, GB50010-2010 4.2.3). Qc = Q gives CALZLKX.
float CALZLKX(const float& alpha, const float& P, const float& Q, const float& Qc);

// emax (mm) of the section of diameter D (mm), bars at a (mm) from the face,
// all bars As (mm2) of strength fy, confined strength fcc (N/mm2), under N
// (kN); the flag is not read. Each step goes to the book and the result
// file, the capacity to the status line. A section that cannot carry N even
// wholly compressed gives emax = 0 (reported). False, with emax = 0 and the
// reason in both files and the status line, when the halving of alpha does
// not come within 200 N of N in its bounded number of steps; false too, with
// the calculation stopped (both files closed), when emax is beyond its F9.1.
// `fyc`: the bars' strength in compression where it lies below fy (grade
// 500 at 400): the bars of the compression zone are taken at it, those of
// the tension zone at fy, both stated; 0 takes every bar at fy.
bool RCCPJFHX(Report& rp, const int& a, const int& D, const int& flag, const float& fcc,
              const float& fy, const float& N, const float& As, float& emax, float fyc = 0.0f);

}  // namespace qov::frp
