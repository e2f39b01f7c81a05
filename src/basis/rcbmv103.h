// Shear capacity of the existing beam of the section-enlargement shear types,
// with the seismic adjustment factor gamma_Ra of the caller.
#pragma once
#include "platform/report.h"

namespace qov::basis {

// Arguments 1 to 17 as WUGBMVC (rcbmv.h); gamma_ra replaces the fixed 0.85 of
// every seismic formula; V1 is the section-limit shear [V1] (N) and Vu0 the
// smaller of the capacity and [V1] (N).
void RCBV103(Report& rp, const int& b, const int& h, const int& t, const int& grade,
             const int& stirrup_grade, const int& a_s, int& d, const int& n,
             const int& load_case, const int& kdz, const int& kgb, const int& bent_grade,
             const int& bent_d, const int& bent_n, const int& bent_angle, const int& a,
             const int& s, const float& gamma_ra, float& V1, float& Vu0);

}  // namespace qov::basis
