// Cross-section of a rectangular column strengthened by enlargement, for the
// calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Two rectangles about (50, 50): the first section (black; it alone sets the
// scale) and the second (blue). Code 115 also draws the hoop of the first
// section with its inner legs (nb on the width side, nh on the height side)
// and labels both widths. A first width below 1 mm is a circle of diameter hA
// (a filled disc).
void TEXFIG1A(Report& rp, int code, int bA, int hA, int bB, int hB, int nb, int nh);

}  // namespace qov::book
