// Column inside a steel tube, as a TikZ picture for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Section of a column jacketed by a steel tube, in TikZ centimetres
// (1 mm = 0.005 cm; a section over 2400 mm is drawn 12 cm across): the tube
// in blue, its inner outline and the new bars in red, the existing column in
// black.
//   tube    outer diameter or side of the tube (mm)
//   column  diameter or side of the existing column (mm)
//   kind    1 circle in circle, 2 square in square, 3 square tube around a
//           circular column, 4 circular tube around a square column; any
//           other value draws nothing inside the picture
void TEXFRCFIG(Report& rp, int tube, int column, int kind);

}  // namespace qov::book
