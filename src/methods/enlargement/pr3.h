// Roots of a cubic equation in closed form (Cardano's formula; the
// trigonometric form when all three roots are real).
#pragma once

namespace qov::enlargement {

// coef: c0, c1, c2, c3 of c0 x^3 + c1 x^2 + c2 x + c3 = 0; when |c0 - 1| >
// 0.001, c1 .. c3 are divided by c0 in place. roots: three pairs (real part,
// imaginary part). One real root: roots 1 and 2 are the conjugate pair
// (imaginary parts of opposite sign), root 3 the real one; three real roots:
// every imaginary part 0. A leading coefficient that is zero or not finite
// leaves no cubic: false, and the roots are all 0.
bool PR3(double coef[4], double roots[6]);

}  // namespace qov::enlargement
