// Circular column section with its wrap, for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// A circular column of diameter D (mm) with its wrap: the outer circle in
// blue, a slightly smaller one in black, the pattern of the wrap (kind 3: a
// cross of two diameters; 4: a # of four chords; other: none), the diameter
// label and the height dimension.
void TEXCPFIG(Report& rp, int D, int kind);

}  // namespace qov::book
