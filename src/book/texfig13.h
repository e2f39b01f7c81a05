// Cross-section of a beam strengthened for shear, for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Section drawing of a beam strengthened for shear (U-stirrups of an
// enlargement, a three-side concrete jacket, bonded side plates, fibre sheets
// or a wire-rope mesh), with its corner bars and dimensions.
//   code       selects the drawing: 103-107, 407 (also for 408), 505 (506),
//              604 (603, 604, 1103, 1104)
//   wrap       603/604: 1 closes the mesh at the top
//   nbar       2 or more: bottom corner bars; 4 or more: top ones as well
//   b, h       section width and height in mm (b <= 0: circle of diameter h)
//   ht         height of the existing part or of the side strengthening in
//              mm; on return its scaled value (callers pass a copy)
//   bj         106/107: outer width of the jacket in mm
//   tf         106/107: slab thickness of a T beam in mm (0: rectangular)
//   hoop       407: 1 closes the plates with a top line
void TEXFIG13(Report& rp, int code, int wrap, int nbar, int b, int h, int& ht, int bj, int tf, int hoop);

}  // namespace qov::book
