// Cross-section of a beam strengthened in flexure, for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Section drawing of a beam strengthened in flexure: the rectangular, T or
// cross-shaped outline, two bottom bars and optional top bars, the added
// tension layer chosen by the kind, and the width and height dimensions.
//   kind     301-304 external tendons; 405/406 bonded plates; 413 angles;
//            501 sheet or plate; 502 fibre strip or wrap; 601 and above a
//            mortar layer wrapping soffit and sides (801, 802); 503-600 none
//   b, h     web width and total height in mm
//   bf, hf   flange width and thickness in mm (a T or cross when bf > b)
//   fd       depth of the flange top below the member top in mm (0: T;
//            above 0: cross; below 0 with bf > b: no outline)
//   scratch  set to 5 (callers pass a copy)
//   lv       tendon depth below the soffit (kinds below 404); 1 or more draws
//            the top plate (405, 406, 501); sheet width (502); height of the
//            wrapped layer on the sides (601 and above); in mm
//   asb      area of the top bars in mm^2: above 0.1 draws two top bars
//   tp       above 0 draws a top steel plate (kinds 404 and above but 502)
void TEXFIGPC(Report& rp, int kind, int b, int h, int bf, int hf, int fd, int& scratch, int lv,
              float asb, float tp);

}  // namespace qov::book
