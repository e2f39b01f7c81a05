// Records of the shear section limits (basis/shear_limits.h): the branch a
// limit takes and its value, to the result file, the book and the status
// line, as the column kernels write them. Forces in N (the book and the
// status line in kN), lengths in mm, strengths in N/mm2.
#pragma once
#include <string>

#include "platform/report.h"

namespace qov::basis::lines {

// The section as the caller's book names it: the symbols of b h0 in the
// formula (e.g. "b_1h_{10}", "bh_0") and the two numbers as it prints them.
struct LimitSection {
  std::string symbols;
  std::string b;
  std::string h0;
};

// The seismic limit of a column in the appraisal of A- and B-class
// buildings (GB50023-2009), [V] = k fc b h0 / gamma_Ra with k of
// seismic_column_limit_coefficient: the shear span against 2 and the
// coefficient taken ("λ=Hn/(2h0)=2.500＞2, 截面限制系数取0.2", or 0.15 for a
// short column), the limit V (N) with its numbers, and the status line.
// `lambda` the column's Hn/(2 h0), `k` the coefficient, `gamma` gamma_Ra.
void write_appraisal_column_limit(Report& rp, float lambda, float k, float fc, float b, float h0,
                                  float gamma, float V, const LimitSection& book);

}  // namespace qov::basis::lines
