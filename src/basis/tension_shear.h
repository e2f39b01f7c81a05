// Shear capacity of a column under axial tension (GB50010-2010 6.3.14 for
// static design, 11.4.8 for seismic design). The tension takes 0.2 N from the
// capacity, V = (Vc + Vs - 0.2 N)/gamma; once the concrete term and the
// tension together fall below zero, the section is cracked through and the
// stirrups alone carry the shear: the capacity is not taken below the
// stirrups' term Vs/gamma. The clauses ask that term to be at least
// 0.36 ft b h0; stirrups that give less are reported short of it by the
// caller, and the capacity stays what they carry (a check credits no shear
// that the member has no steel for). A wall in tension (6.3.22) is bounded
// by its horizontal bars' term the same way. Forces in N, gamma 1 for static
// design.
#pragma once

namespace qov::basis {

struct TensionShear {
  float capacity = 0;    // the capacity taken, N: the calculated one or Vs/gamma
  bool bounded = false;  // the calculated capacity fell below Vs/gamma
};

// `calculated` the capacity with the tension term (already divided by gamma),
// `Vs` the stirrups' term before the divisor.
TensionShear tension_shear(float calculated, float Vs, float gamma);

// The least stirrups' term the clauses ask for, 0.36 ft b h0 (N; ft in
// N/mm2, b and h0 in mm).
float least_stirrup_shear(float ft, float b, float h0);

}  // namespace qov::basis
