// Type 1006: design shear of the lower-right corner anchor (first row, last
// column) of a rectangular group of up to five rows and five columns under
// the shears Vx and Vy in the plane of the plate and a torsion T about the
// centre of the group (GB50367-2013 appendix F, formulas F.2.2 and F.2.4).
// No capacity is compared.
#pragma once
#include "methods/anchors/anchor_group.h"
#include "platform/report.h"

namespace qov::anchors {

// Writes the result file, the book and the status line, and closes both files.
void QOVEMBSV(Report& rp, const Input1006& in);

// Book figure: the group in plan with the arrows of the loads of at least
// 0.01 and the dimensions (L - 1) JX and (N - 1) JY.
void TEXFIGEMBSV(Report& rp, const int& JY, const int& JX, const int& N, const int& L,
                 const float& Vx, const float& Vy, const float& T);

}  // namespace qov::anchors
