// Shear capacity of an existing circular column and its section limit, the
// circular counterparts of basis/calcvu.h. A circle of diameter D counts as a
// rectangle of width b = 1.76 r and effective depth h0 = 1.6 r (r = D/2),
// which the caller passes. Arguments: D, stirrup diameter (7 = 6.5 mm),
// spacing s, n legs, clear height Hn (integers, mm); b, h0 (mm); beta_c;
// lambda = Hn/(2 h0), held to the kernel's range inside (the argument is not
// changed); strengths in N/mm2; N axial compression in N. Out: the section
// limit and the capacity Vcal, in N (Vcal is not capped by the limit).
// Records go through the report; the section limit goes to the status line.
// A width b <= 0, or stirrups (n > 0) without a positive spacing, is reported
// in the three outputs and gives zero results.
#pragma once
#include "platform/report.h"

namespace qov::enlargement {

// Static design, GB50010-2010 6.3.1 and 6.3.12 (lambda held to 1 .. 3).
void CALCVUC(Report& rp, const int& D, const float& b, const float& h0, const int& d,
             const int& s, const int& n, const int& Hn, const float& beta_c, const float& lambda,
             const float& fc, const float& ft, const float& fyv, const float& N, float& V1,
             float& Vcal);

// Seismic design of a C-class building, GB50010-2010 11.4.6 and 11.4.7
// (gamma_RE = 0.85, lambda held to 1 .. 3).
void CALCVCE(Report& rp, const int& D, const float& b, const float& h0, const int& d,
             const int& s, const int& n, const int& Hn, const float& beta_c, const float& lambda,
             const float& fc, const float& ft, const float& fyv, const float& N, float& V1E,
             float& Vcal);

// Seismic appraisal of an A- or B-class building, GB50023-2009 (older-code
// fc, gamma_Ra of the caller, lambda held to 1.4 .. 3).
void CALCVCEAB(Report& rp, const int& D, const float& b, const float& h0, const int& d,
               const int& s, const int& n, const int& Hn, const float& beta_c,
               const float& lambda, const float& fc, const float& fyv, const float& N,
               const float& gamma_ra, float& V1E, float& Vcal);

}  // namespace qov::enlargement
