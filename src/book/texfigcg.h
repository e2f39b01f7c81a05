// Cross-section of a strengthened rectangular column, for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Section drawing of a rectangular column near the left of the frame, with
// its labels, four corner bars and the strengthening of the code: steel
// corner angles (top ones; 305 and 401-404 also bottom ones), a bottom plate
// (409, 410, 412, 510-513), a dashed fibre wrap (411, 507-509, 807) or
// nothing (1201, 1202).
//   code  selects the strengthening
//   nbar  above 0 draws the four corner bars
//   b, h  section width and height in mm
void TEXFIGCG(Report& rp, int code, int nbar, int b, int h);

}  // namespace qov::book
