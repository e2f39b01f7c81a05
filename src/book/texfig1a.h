// Cross-section of a rectangular column strengthened by enlargement, for the
// calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Two rectangles about (50, 50): the first section (black; it alone sets the
// scale) and the second (blue). With `hoop` (the first section is the existing
// one) also the hoop of the first section with its inner legs (nb on the width
// side, nh on the height side) and labels of both widths. A first width below
// 1 mm is a circle of diameter hA (a filled disc).
void TEXFIG1A(Report& rp, bool hoop, int bA, int hA, int bB, int hB, int nb, int nh);

}  // namespace qov::book
