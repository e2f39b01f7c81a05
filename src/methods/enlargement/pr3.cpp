#include "methods/enlargement/pr3.h"

#include <cmath>

namespace qov::enlargement {

bool PR3(double coef[4], double roots[6]) {
  for (int i = 0; i < 6; ++i) roots[i] = 0.0;
  // A (near) zero leading coefficient is no cubic: dividing by it would give
  // infinite or undefined coefficients.
  if (!std::isfinite(coef[0]) || std::fabs(coef[0]) < 1.0e-12) return false;
  if (std::fabs(coef[0] - 1.0) > 0.001) {
    coef[1] /= coef[0];
    coef[2] /= coef[0];
    coef[3] /= coef[0];
  }
  const double c1 = coef[1], c2 = coef[2], c3 = coef[3];
  // x = t - b turns the cubic into t^3 - 3 f t + 2 q2 = 0.
  const double b = c1 / 3.0;
  const double q2 = 0.5 * (b * (b * c1 / 1.5 - c2) + c3);
  const double f = (b * c1 - c2) / 3.0;
  const double delta = q2 * q2 - f * f * f;
  if (delta < 0.0) {
    // Three real roots (f > 0).
    const double theta =
        std::fabs(q2) < 0.00001 ? 0.5235988 : std::atan(std::sqrt(-delta) / std::fabs(q2)) / 3.0;
    const double A = q2 >= 0.0 ? -2.0 * std::sqrt(f) : 2.0 * std::sqrt(f);
    const double G = A * std::cos(theta);
    const double H = 0.5 * G + 0.8660254 * A * std::sin(theta);
    roots[0] = H - G - b;
    roots[2] = G - b;
    roots[4] = -H - b;
    return true;
  }
  // One real root and a conjugate pair.
  const double v = std::cbrt(std::sqrt(delta) + std::fabs(q2));
  double U = 0, W = 0;
  if (std::fabs(v) > 0.00001) {
    const double S = q2 > 0.00001 ? -v : v;
    U = S;
    W = f / S;
  } else {
    U = q2;
    W = f * f * f;
  }
  roots[0] = roots[2] = -(U + W) / 2.0 - b;
  roots[1] = -0.8660254 * (U - W);
  roots[3] = 0.8660254 * (U - W);
  roots[4] = U + W - b;
  return true;
}

}  // namespace qov::enlargement
