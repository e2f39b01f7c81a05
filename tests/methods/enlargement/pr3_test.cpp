// The closed-form cubic solver of the eccentric-column check (type 112): the
// roots of cubics worked by hand, in the order and form the solver returns
// them, and a leading coefficient that leaves no cubic.
#include <gtest/gtest.h>

#include "methods/enlargement/pr3.h"

namespace {

using qov::enlargement::PR3;

struct Case {
  const char* what;
  double coef[4];
  double roots[6];  // (real, imaginary) x 3
};

TEST(Pr3, RootsOfCubicsWorkedByHand) {
  const Case cases[] = {
      // (x - 2)(x - 1)(x - 3): three real roots, in the trigonometric form
      // q2 = 0 takes theta = 30 degrees.
      {"three real", {1, -6, 11, -6}, {2, 0, 1, 0, 3, 0}},
      // (x - 1)(x^2 + 1): the pair first, the real root last.
      {"one real", {1, -1, 1, -1}, {0, -1, 0, 1, 1, 0}},
      // x (x^2 + 1), q2 = 0.
      {"pair about 0", {1, 0, 1, 0}, {0, -1, 0, 1, 0, 0}},
      // 2 (x - 2)(x - 1)(x - 3): divided by the leading coefficient first.
      {"leading 2", {2, -12, 22, -12}, {2, 0, 1, 0, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double coef[4] = {c.coef[0], c.coef[1], c.coef[2], c.coef[3]}, roots[6];
    ASSERT_TRUE(PR3(coef, roots));
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(roots[i], c.roots[i], 1e-6) << i;
  }
}

TEST(Pr3, LeadingCoefficientZeroIsNoCubic) {
  double coef[4] = {0, 1, 2, 3}, roots[6] = {9, 9, 9, 9, 9, 9};
  EXPECT_FALSE(PR3(coef, roots));
  for (double r : roots) EXPECT_EQ(r, 0.0);
  EXPECT_EQ(coef[1], 1.0);  // nothing divided
}

}  // namespace
