// Factors of the concrete grade that the member kernels and the calculation
// routines share. Nothing is written.
#pragma once

namespace qov::basis {

// beta_c of GB50010-2010 6.3.1 (section limit of shear): 1.0 up to C50, then
// less by 0.00667 a grade, 0.8 at C80.
inline float beta_c(float grade) {
  return grade <= 50.0f ? 1.0f : 1.0f - (grade - 50.0f) * 0.00667f;
}

// alpha_1 of GB50010-2010 6.2.6 (rectangular stress block): 1.0 up to C50,
// 0.94 from C80, linear between.
inline float alpha_1(int grade) {
  if (grade >= 80) return 0.94f;
  if (grade > 50) return 1.0f - (grade - 50) * 0.06f / 30.0f;
  return 1.0f;
}

}  // namespace qov::basis
