// psi_vc of GB50367-2013 table 10.5.2: the rows lambda <= 1 and lambda >= 3,
// linear between them and between the columns of the axial-load ratio.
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
        Case{1.0f, 0.3f, 0.72f},    // a node of the row lambda <= 1
        Case{1.0f, 0.8f, 0.25f},    // 0.34 - 0.5 x (0.34 - 0.16)
        Case{1.0f, 0.9f, 0.16f},
        Case{1.0f, 1.5f, 0.16f},    // above 0.9: the end value
        Case{0.5f, 0.5f, 0.54f},    // below 1: the row lambda <= 1
        Case{3.0f, 0.7f, 0.62f},    // the row lambda >= 3
        Case{4.0f, 0.1f, 0.95f},
        Case{2.0f, 0.1f, 0.925f},   // halfway: (0.90 + 0.95) / 2
        // lambda 1.217, n 0.60: rows 0.54 - 0.5 x 0.20 = 0.44 and
        // 0.72 - 0.5 x 0.10 = 0.67; 0.44 + 0.217 / 2 x 0.23 = 0.464955.
        Case{1.217f, 0.6f, 0.464955f},
        // Every lambda has its value: 1.8 and 2.2 lie in no band of their own.
        Case{1.8f, 0.5f, 0.612f},   // 0.54 + 0.4 x 0.18
        Case{2.2f, 0.5f, 0.648f},   // 0.54 + 0.6 x 0.18
        Case{3.26f, 0.1748f, 0.90886f}));  // 0.95 - 0.374 x 0.11

}  // namespace
