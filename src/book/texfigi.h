// I-shaped sections for the calculation book: a web with a flange at each
// end; a flange not wider than the web is drawn as part of the web.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Shear wall thickened on one or both faces, upright: the compression flange
// at the foot, the tension flange at the head, the added concrete in blue.
//   unused    not read
//   b, b1     wall thickness and added thickness in mm
//   hw        wall length in mm
//   n         thickened faces: 1 one face, 2 or more both, 0 or less none
//   bf1, hf1  compression flange width and thickness in mm (foot)
//   bf2, hf2  tension flange width and thickness in mm (head)
void TEXFIGI(Report& rp, int unused, int b, int b1, int hw, int n, int bf1, int hf1, int bf2,
             int hf2);

// Flanged beam: compression flange on top, tension flange below, the width
// dimension under the section and the height dimension to the right.
//   unused    not read
//   b, h      web width and height in mm
//   bf, hf    tension flange width and thickness in mm (bottom)
//   bfc, hfc  compression flange width and thickness in mm (top)
void TEXFIGI7(Report& rp, int unused, int b, int h, int bf, int hf, int bfc, int hfc);

}  // namespace qov::book
