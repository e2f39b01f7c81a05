// Cross-section of an existing rectangular column with its stirrups, for the
// calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Spacing factor of the inner stirrup legs by the number of legs n on a side
// (n above 9 counts as 9): 4 0.33, 5 0.25, 6 0.2, 7 0.167, 8 0.143, 9 0.125;
// 0 for 3 or fewer (no spacing: one centre leg for 3, none below).
float stirrup_leg_factor(int n);

// Existing column b x h (mm) near the left of a 150-unit frame: outline in
// blue, hoop in black 3 units inside, nb - 2 inner legs across the width and
// nh - 2 across the height (at most 7 each), labels and dimensions.
void TEXFIGST(Report& rp, int b, int h, int nb, int nh);

}  // namespace qov::book
