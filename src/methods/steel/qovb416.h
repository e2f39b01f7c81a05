// Hollow-core slab with circular holes strengthened in flexure by a steel
// plate bonded to its soffit (code 416): design of the plate area by
// GB50367-2013 9.2 on the equivalent I-section of the slab. Static design.
#pragma once
#include <string>

#include "methods/steel/gpdlgs4k.h"
#include "platform/report.h"

namespace qov::steel {

// The equivalent I-section of a slab b'f wide and h deep with n holes of
// diameter D = h - h1 - h2: each hole a rectangle of equal area and second
// moment, hR = 0.866 D high and bR = 0.907 D wide; web b = b'f - n bR;
// compression flange h'f = h1 + (D - hR)/2 (D halved in whole mm).
struct EquivalentISection {
  int D = 0;
  float hR = 0, bR = 0;
  float b = 0, hf = 0;  // as computed
  int bi = 0, hfi = 0;  // their whole millimetres, used in the equations
};
EquivalentISection equivalent_i_section(int h, int h1, int h2, int bf, int n);

// Writes the result file, the book and the status line, and closes both
// files.
void QOVB416(Report& rp, const int& CODE, const std::string& NAME, const Slab155& x);

}  // namespace qov::steel
