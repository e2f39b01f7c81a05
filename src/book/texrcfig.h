// Rectangular column with rounded corners strengthened into a circular
// column (steel mesh and polymer mortar), for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// The circle of the strengthened column in blue (diameter 40 units) and the
// rectangular core in black inside it, with the width and height labels and
// dimension lines. One picture.
//   b, h    column width and height in mm
//   r       corner radius of the existing column in mm
//   unused  not read
void TEXRCFIG(Report& rp, int b, int h, int r, int unused);

}  // namespace qov::book
