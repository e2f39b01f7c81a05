// Column section before and after strengthening, for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Existing and strengthened section centred on (50, 50): two nested
// rectangles (the existing one in blue) or, with b0 = b = 0, two concentric
// circles of diameters h (strengthened) and h0 (existing, blue).
//   b0, h0  existing section in mm (h0: existing diameter of a circle)
//   b, h    strengthened section in mm (h: strengthened diameter)
//   kind    circles only: 3 two diameters as a cross, 4 four chords in a #
//           pattern, 5 both; any other value no pattern
void TEXZDCFIG(Report& rp, int b0, int h0, int b, int h, int kind);

}  // namespace qov::book
