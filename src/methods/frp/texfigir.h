// Section of a beam with flanges (rectangle, T, inverted T or I) as a LaTeX
// picture in the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::frp {

// Picture (120,120)(0,0): the outline of the web b x h with a compression
// flange b'f x h'f on top and a tension flange bf x hf at the bottom (a
// flange no wider than the web is left out), the width and height
// dimensions with their values in mm. `sign` does not change the picture.
void TEXFIGIR(Report& rp, int sign, int b, int h, int bf, int hf, int bfc, int hfc);

}  // namespace qov::frp
