// A rectangular section under eccentric compression strengthened by a layer
// bonded to its tension face (a steel plate, GB50367-2013 9.3; a fibre sheet,
// 10.6), large eccentricity: the existing tension bars As at a from the face
// yield, the compression bars A's at a' yield, the layer at the face. The
// force and the moment equations solved together (the layer's force taken
// out by the moments about the layer):
//   N (e + a) = alpha1 fc b x (h - x/2) + f'y A's (h - a') - fy As a
//   x = h [1 - sqrt(1 - 2 S / (alpha1 fc b h^2))],
//   S = N (e + a) - f'y A's (h - a') + fy As a,
// e the eccentricity of N from the tension bars. N in N, lengths in mm,
// areas in mm2, strengths in N/mm2. The layer's force then follows from the
// force equation, alpha1 fc b x + f'y A's - fy As - N.
#pragma once

namespace qov::basis {

struct FaceLayerDepth {
  float radicand;  // 1 - 2 S / (alpha1 fc b h^2): no depth when negative
  float x;         // mm (0 when there is none)
};

FaceLayerDepth face_layer_depth(float N, float e, float h, float a, float ap, float b, float alpha1,
                                float fc, float fy, float As, float fyp, float Asp);

}  // namespace qov::basis
