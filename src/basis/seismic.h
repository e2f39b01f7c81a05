// Seismic adjustment factor gamma_Ra of strengthening design: gamma_RE, taken
// as 0.85 gamma_RE for A-class buildings (follow-up service life 30 years),
// gamma_RE itself for B (40 years) and C (50 years). Building class 1 A, 2 B,
// 3 C; seismic flag 1 seismic, 0 not (gamma_Ra then left unchanged).
#pragma once
#include "platform/report.h"

namespace qov::basis {

// Columns under axial force N (kN) by the axial-compression ratio.
void DEFGRA(Report& rp, const int& kdz, const int& labc, const float& b, const float& h,
            const float& fc, const float& N, float& gra);
// As DEFGRA with the gamma_RE entered by the user (type 403), checked against the ratio.
void DEFGRA403(Report& rp, const int& kdz, const int& labc, const float& b, const float& h,
               const float& fc, const float& N, const float& gre, float& gra);
// Flexure (gamma_RE 0.75); book line only when print > 0.
void DEFMGRA(Report& rp, const int& kdz, const int& labc, const int& print, float& gra);
// Shear (gamma_RE 0.85).
void DEFVGRA(Report& rp, const int& kdz, const int& labc, float& gra);

}  // namespace qov::basis
