// Roots of the cubic and quartic equations of a section's equilibrium in the
// compression-zone depth x (mm), found by marching x upward from a start
// value in fixed steps.
#pragma once
#include "platform/report.h"

namespace qov::basis {

// A x^3 + B x^2 + C x + D = 0: B, C, D are replaced by B/A, C/A, D/A (A is
// left as it is); x steps by 0.2 mm from start + 0.2 up to start + 3000. x is
// the first point where |f| < 0.01, or the middle of the first step over
// which f changes sign; start - 2 when there is none (reported). label 1
// names the root x1 in the lines, any other value x.
void WYQ3(Report& rp, const int& start, const int& label, const double& A, double& B, double& C,
          double& D, float& x);

// A x^4 + B x^3 + C x^2 + D x + E = 0 in single precision: B .. E are
// replaced by their quotients by A; x steps by 1 mm from start + 1 up to
// start + 15000. x is the first point where |f| < 0.01, or the middle of the
// first step over which f changes sign; start + 15000 when there is none
// (reported). The second argument is not read.
void WYQ4(Report& rp, const int& start, const int& unused, const float& A, float& B, float& C,
          float& D, float& E, float& x);

// The smaller root of x^2 - 2 k x + c = 0 (k > 0), k - sqrt(k^2 - c), worked
// as c / (k + sqrt(k^2 - c)): the same value without the difference of two
// near numbers that loses a small root's digits (k 201.28, c 32.105: k^2 -
// c to single precision moves the root 0.07977 by 6e-6, which a difference
// of forces some ten thousand times as large turns into 1 %). NaN where
// k^2 < c (no real root).
double smaller_root(double k, double c);

}  // namespace qov::basis
