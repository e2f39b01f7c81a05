// Shear capacity of an existing rectangular column and its section limit.
// Arguments: a (bars' resultant to the near face, h10 = h - a), b, h (in the
// direction of the shear), stirrup diameter (7 = 6.5 mm), s, n legs, clear
// height Hn (integers, mm); beta_c; lambda1 = Hn/(2 h10), held to 1 .. 3 inside;
// strengths in N/mm2; N axial force in N, compression positive. Out: the
// section limit V1 and the capacity Vcal, in N (Vcal is not capped by V1).
// Under tension (N < 0) Vcal is not taken below the stirrups' term
// (GB50010-2010 6.3.14 and 11.4.8, basis/tension_shear.h), with the line
// that says so.
// Records go through the report; the section limit goes to the status line.
// A width b <= 0, or stirrups (n > 0) without a positive spacing, is reported
// in the three outputs and gives zero results.
#pragma once
#include "platform/report.h"

namespace qov::basis {

// Static design, GB50010-2010 6.3.12 to 6.3.14.
void CALCVU(Report& rp, const int& a, const int& b, const int& h, const int& d, const int& s,
            const int& n, const int& Hn, const float& beta_c, const float& lambda1, const float& fc,
            const float& ft, const float& fyv, const float& N, float& V1, float& Vcal);

// Seismic design of a C-class building, GB50010-2010 11.4.6 and 11.4.7
// (gamma_RE = 0.85).
void CALCVUE(Report& rp, const int& a, const int& b, const int& h, const int& d, const int& s,
             const int& n, const int& Hn, const float& beta_c, const float& lambda1,
             const float& fc, const float& ft, const float& fyv, const float& N, float& V1E,
             float& Vcal);

// Seismic appraisal of an A- or B-class building (older-code fc, gamma_Ra of
// the caller).
void CALCVUEAB(Report& rp, const int& a, const int& b, const int& h, const int& d, const int& s,
               const int& n, const int& Hn, const float& beta_c, const float& lambda1,
               const float& fc, const float& fyv, const float& N, const float& gamma_ra,
               float& V1E, float& Vcal);

// The part of an axial compression increment dN (a jacket's or a layer's)
// that the shear formula counts when the column already carries N: GB50010-
// 2010 6.3.12 counts the axial compression up to Nmax = 0.3 fc A, and N takes
// its part first (a tension N leaves the whole of Nmax). An increment of zero
// or less is counted as it is. Forces in one unit.
float axial_increment_counted(float N, float dN, float Nmax);

// The increment a shear formula counts (axial_increment_counted) with
// Nmax = 0.3 fc A of the section whose fc and area A are given (b x h when
// both are positive, else the area itself, mm2), and, where the cap holds it
// below dN, the record that says so in the book and the result file: the
// room 0.3 fc A - N and the increment taken. Forces in N.
float axial_increment_within_cap(Report& rp, float N, float dN, float fc, float A, int b, int h);

}  // namespace qov::basis
