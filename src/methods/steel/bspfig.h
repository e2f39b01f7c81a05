// The cross-section of a rectangular beam with a steel plate anchored to each
// side face and, for type 414, a stiffening rib on each plate: the dialog
// preview (BSPFIG) and the calculation-book picture (TEXFIGBSP). Lengths in
// mm.
#pragma once
#include "platform/report.h"

namespace qov::steel {

// The preview into the picture the caller selected (IGrSelect(3, 1003)):
// the b x h section centred on (500, 500), full size up to 800 mm, else
// 1000/(larger side + 100); the four corner bars (k is passed as 4); the
// plates beside the side faces from ap_top below the top, hp high; the ribs
// bs wide and ts thick with their centre ds below the top (type 415 passes
// 0, 0, 0); b and h as numbers.
void BSPFIG(const int& k, const int& b, const int& h, const int& ap_top, const int& hp, const int& bs,
            const int& ts, const int& ds);

// The book picture (picture environment 120 x 120 from (-10, -10)) at 0.1
// unit a mm, or 100/(larger side + 300) above 800 mm: the outline, the
// corner bars, the plates in magenta and, for code 414, the ribs; b and h as
// numbers with their dimension lines. `work` is set to 5 (callers pass a
// copy); `ts` is not drawn.
void TEXFIGBSP(Report& rp, int code, int b, int h, int& work, int ap_top, int hp, int bs, int ts, int ds);

}  // namespace qov::steel
