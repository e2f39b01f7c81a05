#include "basis/rcbmv103.h"

#include "basis/rcbmv.h"

namespace qov::basis {

void RCBV103(Report& rp, const ExistingBeamShear& beam, int d, const float& gamma_ra, float& V1,
             float& Vu0, BeamShearNames names) {
  const ExistingBeamShear& m = beam;
  detail::existing_beam_shear(rp, true, m.b, m.h, m.t, m.grade, m.stirrup_grade, m.a_s, d, m.n,
                              m.load_case, m.kdz, m.kgb, m.bent_grade, m.bent_d, m.bent_n,
                              m.bent_angle, m.a, m.s, gamma_ra, m.V, V1, Vu0, m.older, names);
}

}  // namespace qov::basis
