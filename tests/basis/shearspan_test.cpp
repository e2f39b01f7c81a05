#include <gtest/gtest.h>

#include "basis/shearspan.h"

using namespace qov::basis;

TEST(ShearSpanFactors, ConstantOutsideOnePointFiveToThreeAndLinearBetween) {
  struct Row {
    const char* fn;
    float (*f)(const int&, const float&);
    int kind;
    float lambda, psi;
  } rows[] = {
      {"FDPSI", FDPSI, 1, 1.0f, 0.68f},
      {"FDPSI", FDPSI, 1, 1.5f, 0.68f},
      {"FDPSI", FDPSI, 1, 2.25f, 0.84f},    // 0.68 + 0.32*0.75/1.5
      {"FDPSI", FDPSI, 1, 3.0f, 1.00f},
      {"FDPSI", FDPSI, 2, 2.25f, 0.74f},    // 0.60 + 0.28*0.5
      {"FDPSI", FDPSI, 2, 4.0f, 0.88f},
      {"FDPSI", FDPSI, 3, 2.0f, 0.58333f},  // 0.50 + 0.25*0.5/1.5
      {"FDPSI", FDPSI, 3, 3.5f, 0.75f},
      {"FDPSI", FDPSI, 0, 2.25f, 0.625f},   // not an anchorage kind: that of kind 3
      {"FDPSI6", FDPSI6, 1, 1.0f, 0.65f},
      {"FDPSI6", FDPSI6, 1, 2.25f, 0.825f}, // 0.65 + 0.35*0.5
      {"FDPSI6", FDPSI6, 2, 2.25f, 0.65f},  // 0.50 + 0.30*0.5
      {"FDPSI6", FDPSI6, 2, 3.0f, 0.80f},
      {"FDPSIGSS", FDPSIGSS, 1, 2.25f, 0.775f},  // 0.60 + 0.35*0.5
      {"FDPSIGSS", FDPSIGSS, 1, 3.0f, 0.95f},
      {"FDPSIGSS", FDPSIGSS, 0, 3.5f, 0.80f},
      {"FDPSIGSS", FDPSIGSS, 0, 1.2f, 0.50f},
  };
  for (const Row& row : rows)
    EXPECT_NEAR(row.f(row.kind, row.lambda), row.psi, 1e-5f)
        << row.fn << "(" << row.kind << ", " << row.lambda << ")";
}
