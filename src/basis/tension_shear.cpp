#include "basis/tension_shear.h"

namespace qov::basis {

TensionShear tension_shear(float calculated, float Vs, float gamma) {
  TensionShear t;
  t.floor = Vs / gamma;
  t.bounded = calculated < t.floor;
  t.capacity = t.bounded ? t.floor : calculated;
  return t;
}

float least_stirrup_shear(float ft, float b, float h0) { return 0.36f * ft * b * h0; }

}  // namespace qov::basis
