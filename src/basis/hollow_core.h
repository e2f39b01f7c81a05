// Hollow-core slab checked as an I-section: each circular hole of diameter D
// replaced by a rectangular hole of the same area and moment of inertia
// (hR = 0.866 D, bR = 0.907 D), web width b = b'f - n bR, compression flange
// h'f = h1 - (D - hR)/2.
#pragma once
#include "platform/report.h"

namespace qov::basis {

// Writes the derivation and the equivalent I-section to the book
// and the result file. a, a': bottom and top faces to the bar
// centroids; b'f, h: slab width and height; n: number of holes (all mm or
// counts); bR, b, h'f, hR as the caller derived them (mm). Only writes.
void CIRCHOLE(Report& rp, const int& a, const int& a_p, const int& bf_p, const int& h, const int& n,
              const float& bR, const float& b, const float& hf_p, const float& hR);

}  // namespace qov::basis
