#include "basis/unbonded_tendon.h"

namespace qov::basis {

TendonDesignStress unbonded_tendon_design_stress(float sigma_pe, float fptk, float fpy) {
  TendonDesignStress s;
  s.increment = fptk > 700.0f ? 100.0f : 50.0f;
  s.sum = sigma_pe + s.increment;
  s.held = fpy > 0.0f && s.sum > fpy;
  s.value = s.held ? fpy : s.sum;
  return s;
}

}  // namespace qov::basis
