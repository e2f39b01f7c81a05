// Type 1105: an axially loaded column wrapped with prestressed high-strength
// wire ropes (JGJ/T325-2014).
#pragma once
#include <string>

#include "methods/wire_mortar/rope_column.h"
#include "platform/report.h"

namespace qov::wire_mortar {

void QOVC1105(Report& rp, const std::string& NAME, const RopeColumnInput& in);

// Volumetric stirrup ratio of a circular column (cover a, stirrup diameter d,
// diameter D, spacing s, n legs counting the hoop as 2; 3 and 4 add two ties
// of d_cor and four of 0.8 d_cor), its steps in the book. The caller sees to
// a core d_cor = D - 2a above 0 and a spacing above 0.
void CCPVE(Report& rp, const int& a, const float& d, const int& D, const int& s, const int& n,
           float& rho_v);

}  // namespace qov::wire_mortar
