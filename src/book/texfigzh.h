// Cross-section of the concrete-replacement method, for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Section b x h (mm) standing left of the frame's centre, its compression
// strip of depth hn in black and the rest in blue. hn = 0 (depth still to be
// found) draws a quarter-height strip labelled "hn"; hn above 0 draws the
// true depth and labels hn and h - hn. A negative hn keeps the strip depth of
// the previous figure (0 before the first) and writes no height label.
void TEXFIGZH(Report& rp, int b, int h, int hn);

}  // namespace qov::book
