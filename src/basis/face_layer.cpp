#include "basis/face_layer.h"

#include <cmath>

namespace qov::basis {

FaceLayerDepth face_layer_depth(float N, float e, float h, float a, float ap, float b, float alpha1,
                                float fc, float fy, float As, float fyp, float Asp) {
  // Moments about the layer at the tension face (GB50367-2013 9.3, 10.6).
  const float S = N * (e + a) - fyp * Asp * (h - ap) + fy * As * a;
  const float R = 1.0f - 2.0f * S / (alpha1 * fc * b * h * h);
  if (!(R >= 0.0f)) return {R, 0.0f};
  return {R, h * (1.0f - std::sqrt(R))};
}

}  // namespace qov::basis
