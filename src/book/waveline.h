// Break lines and centre lines drawn inside an open picture of the
// calculation book. Neither writer sets colour or line width.
#pragma once
#include "platform/report.h"

namespace qov::book {

// A straight line from about (x1, y1) to (x2, y2) with a zig-zag break in its
// middle, across a member cut off in the drawing. Drawn when the points lie on
// one horizontal (y1 = y2) or one vertical (x1 = x2), both when they coincide
// (the horizontal first); otherwise nothing is written.
void WAVELINE(Report& rp, int x1, int y1, int x2, int y2);

// A horizontal dash-dot centre line at height y from x1: (x2 - x1) / 10
// dashes of 8 units every 11 units and the dots between them.
void DOT81LINEX(Report& rp, int x1, int y, int x2);

}  // namespace qov::book
