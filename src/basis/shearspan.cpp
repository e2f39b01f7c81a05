#include "basis/shearspan.h"

namespace qov::basis {

namespace {

float by_shear_span(float lambda, float psi15, float psi3) {
  if (lambda <= 1.5f) return psi15;
  if (lambda >= 3.0f) return psi3;
  return psi15 + (psi3 - psi15) * (lambda - 1.5f) / 1.5f;
}

}  // namespace

float FDPSI(const int& kind, const float& lambda) {
  if (kind == 1) return by_shear_span(lambda, 0.68f, 1.00f);
  if (kind == 2) return by_shear_span(lambda, 0.60f, 0.88f);
  return by_shear_span(lambda, 0.50f, 0.75f);
}

float FDPSI6(const int& kind, const float& lambda) {
  return kind == 1 ? by_shear_span(lambda, 0.65f, 1.00f) : by_shear_span(lambda, 0.50f, 0.80f);
}

float FDPSIGSS(const int& kind, const float& lambda) {
  return kind == 1 ? by_shear_span(lambda, 0.60f, 0.95f) : by_shear_span(lambda, 0.50f, 0.80f);
}

float column_shear_span(float lambda) {
  if (!(lambda > 1.0f)) return 1.0f;
  return lambda < 3.0f ? lambda : 3.0f;
}

}  // namespace qov::basis
