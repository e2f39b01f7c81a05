#include "methods/frp/fdpsivc.h"

namespace qov::frp {

namespace {

// The rows lambda <= 1 and lambda >= 3, the columns n = 0.1 ... 0.9.
constexpr float kShort[5] = {0.90f, 0.72f, 0.54f, 0.34f, 0.16f};
constexpr float kLong[5] = {0.95f, 0.84f, 0.72f, 0.62f, 0.51f};

// One row at the ratio n, linear between its columns.
float by_ratio(const float (&v)[5], float n) {
  if (!(n > 0.1f)) return v[0];
  if (!(n < 0.9f)) return v[4];
  constexpr float kNodes[5] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
  for (int i = 0; i < 4; ++i)
    if (!(n > kNodes[i + 1])) return v[i] + (n - kNodes[i]) / 0.2f * (v[i + 1] - v[i]);
  return v[4];
}

}  // namespace

float FDPSIVC(const float& lambda, const float& n) {
  const float low = by_ratio(kShort, n), high = by_ratio(kLong, n);
  if (!(lambda > 1.0f)) return low;
  if (!(lambda < 3.0f)) return high;
  return low + (lambda - 1.0f) / 2.0f * (high - low);
}

}  // namespace qov::frp
