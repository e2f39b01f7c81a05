// Section limits of shear by GB50010-2010 6.3.1, 11.3.3, 11.4.6,
// GB50367-2013 5.3.1 and GB50023-2009.
#include "basis/shear_limits.h"

#include <cmath>

namespace qov::basis {

float static_limit_coefficient(float hw_over_b) {
  if (hw_over_b <= 4.0f) return 0.25f;
  if (hw_over_b < 6.0f) return std::round(0.025f * (14.0f - hw_over_b) * 1.0e4f) / 1.0e4f;
  return 0.2f;
}

float static_shear_limit(float beta_c, float fc, float b, float h0, float hw) {
  if (b <= 0.0f) return 0.0f;
  return static_limit_coefficient(hw / b) * beta_c * fc * b * h0;
}

float least_h0_static_limit(float V, float beta_c, float fc, float b, float t) {
  const float w = beta_c * fc * b;  // N per mm of h0 and unit coefficient
  if (w <= 0.0f || V <= 0.0f) return 0.0f;
  // hw/b <= 4: 0.25 w h0 = V.
  const float h1 = V / (0.25f * w);
  if ((h1 - t) / b <= 4.0f) return h1;
  // 4 < hw/b < 6: 0.025 (14 - (h0 - t)/b) w h0 = V, that is
  // h0^2 - (14 b + t) h0 + 40 b V / w = 0; the smaller root lies on the
  // rising branch.
  const float p = 14.0f * b + t;
  const float disc = p * p - 160.0f * b * V / w;
  if (disc >= 0.0f) {
    const float h2 = 0.5f * (p - std::sqrt(disc));
    const float r = (h2 - t) / b;
    // The height whose limit, with the coefficient as printed, is V.
    if (r > 4.0f && r < 6.0f) return V / (static_limit_coefficient(r) * w);
  }
  // hw/b >= 6: 0.20 w h0 = V.
  const float h3 = V / (0.2f * w);
  return (h3 - t) / b >= 6.0f ? h3 : 6.0f * b + t;
}

float seismic_column_limit_coefficient(float lambda) { return lambda > 2.0f ? 0.20f : 0.15f; }

float seismic_beam_limit_coefficient(bool span_depth_above_2_5) {
  return span_depth_above_2_5 ? 0.20f : 0.15f;
}

float seismic_shear_limit(float k, float beta_c, float fc, float b, float h0, float gamma) {
  return k * beta_c * fc * b * h0 / gamma;
}

JacketedColumnLimit jacketed_column_seismic_limit(float lambda2, float beta_c1, float fc1, float b1, float h10,
                                                  float beta_c2, float fc2, float Ac, float gamma) {
  JacketedColumnLimit l;
  l.k = seismic_column_limit_coefficient(lambda2);
  l.existing = seismic_shear_limit(l.k, beta_c1, fc1, b1, h10, gamma);
  l.jacket = 0.7f * l.k * beta_c2 * fc2 * Ac / gamma;
  l.V = l.existing + l.jacket;
  return l;
}

float least_h0_seismic_limit(float V, float k, float beta_c, float fc, float b, float gamma) {
  const float w = k * beta_c * fc * b;
  return w > 0.0f && V > 0.0f ? gamma * V / w : 0.0f;
}

float long_over_short(float b, float h) {
  if (b <= 0.0f || h <= 0.0f) return 0.0f;
  return b >= h ? b / h : h / b;
}

}  // namespace qov::basis
