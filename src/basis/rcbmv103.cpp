#include "basis/rcbmv103.h"

#include "basis/rcbmv.h"

namespace qov::basis {

void RCBV103(Report& rp, const int& b, const int& h, const int& t, const int& grade,
             const int& stirrup_grade, const int& a_s, int& d, const int& n,
             const int& load_case, const int& kdz, const int& kgb, const int& bent_grade,
             const int& bent_d, const int& bent_n, const int& bent_angle, const int& a,
             const int& s, const float& gamma_ra, float& V1, float& Vu0) {
  detail::existing_beam_shear(rp, true, b, h, t, grade, stirrup_grade, a_s, d, n, load_case, kdz,
                              kgb, bent_grade, bent_d, bent_n, bent_angle, a, s, gamma_ra, V1,
                              Vu0);
}

}  // namespace qov::basis
