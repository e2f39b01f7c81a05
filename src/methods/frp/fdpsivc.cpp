#include "methods/frp/fdpsivc.h"

namespace qov::frp {

namespace {

// Rows by lambda, columns at n = 0.1, 0.3, 0.5, 0.7 and 0.9.
constexpr float kPsi[5][5] = {
    {0.90f, 0.72f, 0.54f, 0.34f, 0.16f},     // lambda <= 1.2
    {0.911f, 0.75f, 0.585f, 0.41f, 0.248f},  // 1.2 < lambda <= 1.8
    {0.925f, 0.78f, 0.63f, 0.48f, 0.335f},   // 1.8 < lambda <= 2.2
    {0.939f, 0.81f, 0.675f, 0.55f, 0.423f},  // 2.2 < lambda < 2.8
    {0.95f, 0.84f, 0.72f, 0.62f, 0.51f},     // lambda >= 2.8
};

int row(float lambda) {
  if (lambda <= 1.2f) return 0;
  if (lambda <= 1.8f) return 1;
  if (lambda <= 2.2f) return 2;
  if (lambda < 2.8f) return 3;
  return 4;
}

}  // namespace

float FDPSIVC(const float& lambda, const float& n) {
  const float* v = kPsi[row(lambda)];
  if (!(n > 0.1f)) return v[0];
  if (n > 0.9f) return v[4];
  constexpr float kNodes[5] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
  for (int i = 0; i < 4; ++i) {
    if (n == kNodes[i + 1]) return v[i + 1];
    if (n < kNodes[i + 1]) return v[i] - (n - kNodes[i]) / 0.2f * (v[i] - v[i + 1]);
  }
  return v[4];
}

}  // namespace qov::frp
