// psi_vc of GB50367-2013 table 10.5.2 by the shear span ratio (the row) and
// the axial-load ratio (linear between the columns).
#include <gtest/gtest.h>

#include "methods/frp/fdpsivc.h"

namespace {

struct Case {
  float lambda, n, psi;
};

class Fdpsivc : public ::testing::TestWithParam<Case> {};

TEST_P(Fdpsivc, TableValue) {
  const Case& c = GetParam();
  EXPECT_NEAR(qov::frp::FDPSIVC(c.lambda, c.n), c.psi, 1e-5f) << c.lambda << " " << c.n;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fdpsivc,
    ::testing::Values(
        Case{1.0f, -0.5f, 0.90f},   // tension: the first column
        Case{1.2f, 0.1f, 0.90f},    // 1.2 is the first row
        Case{1.2f, 0.3f, 0.72f},    // a node is reached
        Case{1.0f, 0.8f, 0.25f},    // 0.34 - 0.5 x (0.34 - 0.16)
        Case{1.0f, 0.9f, 0.16f},
        Case{1.0f, 1.5f, 0.16f},    // above 0.9: the end value
        Case{1.5f, 0.2f, 0.8305f},  // 0.911 - 0.5 x (0.911 - 0.75)
        // The shared bounds 1.8 and 2.2 take the lower row (the smaller factor).
        Case{1.8f, 0.1f, 0.911f},
        Case{1.81f, 0.1f, 0.925f},
        Case{2.2f, 0.5f, 0.63f},
        Case{2.21f, 0.5f, 0.675f},
        Case{2.79f, 0.7f, 0.55f},
        Case{2.8f, 0.7f, 0.62f},    // 2.8 is the last row
        Case{3.26f, 0.1748f, 0.90886f}));  // 0.95 - 0.374 x 0.11

}  // namespace
