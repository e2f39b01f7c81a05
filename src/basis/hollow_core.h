// Hollow-core slab checked as an I-section: each circular hole of diameter D
// replaced by a rectangular hole of the same area and moment of inertia
// (hR = 0.866 D, bR = 0.907 D) centred in the hole, web width
// b = b'f - n bR, compression flange h'f = h1 + (D - hR)/2 (the concrete
// above the holes and the part of the hole above the rectangle).
#pragma once
#include "platform/report.h"

namespace qov::basis {

// The equivalent I-section of a slab b'f wide and h deep with n holes of
// diameter D = h - h1 - h2 (mm); D is halved in whole millimetres for h'f.
struct EquivalentISection {
  int D = 0;
  float hR = 0, bR = 0;
  float b = 0, hf = 0;  // as computed
  int bi = 0, hfi = 0;  // their whole millimetres, used in the equations
};
EquivalentISection equivalent_i_section(int h, int h1, int h2, int bf, int n);

// Writes the derivation and the equivalent I-section to the book
// and the result file. a, a': bottom and top faces to the bar
// centroids; b'f, h: slab width and height; n: number of holes (all mm or
// counts); bR, b, h'f, hR as the caller derived them (mm). `b_taken`,
// `hf_taken`: the web width and flange height the caller's formulas take
// where they differ from b and h'f as printed (the whole millimetres of
// EquivalentISection): stated after them ("取整b=256mm"); below 0, none.
// Only writes.
void CIRCHOLE(Report& rp, const int& a, const int& a_p, const int& bf_p, const int& h, const int& n,
              const float& bR, const float& b, const float& hf_p, const float& hR, int b_taken = -1,
              float hf_taken = -1.0f);

}  // namespace qov::basis
