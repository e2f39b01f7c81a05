#include "basis/tension_shear.h"

namespace qov::basis {

TensionShear tension_shear(float calculated, float Vs, float gamma) {
  const float floor = Vs / gamma;
  if (calculated < floor) return {floor, true};
  return {calculated, false};
}

float least_stirrup_shear(float ft, float b, float h0) { return 0.36f * ft * b * h0; }

}  // namespace qov::basis
