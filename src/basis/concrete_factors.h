// Factors of the concrete grade that the member kernels and the calculation
// routines share. Nothing is written.
#pragma once

namespace qov::basis {

// beta_c of GB50010-2010 6.3.1 (section limit of shear): 1.0 up to C50, then
// less by 0.00667 a grade, 0.8 at C80.
inline float beta_c(float grade) {
  return grade <= 50.0f ? 1.0f : 1.0f - (grade - 50.0f) * 0.00667f;
}

// alpha_1 and beta_1 of GB50010-2010 6.2.6 (rectangular stress block):
// 1.0 and 0.8 up to C50, 0.94 and 0.74 from C80, both less by 0.06 over the
// grades between. The grade is a real: a mix of old and new concrete may lie
// between two grades.
struct StressBlock {
  float alpha1, beta1;
};
inline StressBlock stress_block(float grade) {
  if (grade <= 50.0f) return {1.0f, 0.8f};
  if (grade >= 80.0f) return {0.94f, 0.74f};
  const float t = (grade - 50.0f) * 0.06f / 30.0f;
  return {1.0f - t, 0.8f - t};
}

// eps_cu of GB50010-2010 6.2.1-5, the ultimate compressive strain of the
// concrete: 0.0033 up to C50, less by 0.00001 a grade above.
inline float eps_cu(float grade) { return grade <= 50.0f ? 0.0033f : 0.0033f - (grade - 50.0f) / 100000.0f; }

// alpha_1 and beta_1 of a whole grade.
inline float alpha_1(int grade) { return stress_block(static_cast<float>(grade)).alpha1; }
inline float beta_1(int grade) { return stress_block(static_cast<float>(grade)).beta1; }

}  // namespace qov::basis
