// Section of a flexural member whose concrete is replaced to a depth hn from
// the compression face, for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// A rectangle, or a T with its flange on top when b < bf: the replaced layer
// in black, the concrete below it in blue, width labels under the section,
// depth labels to the right and the dimension lines. One picture.
//   unused  not read
//   b, h    web width and section height in mm
//   bf, hf  compression flange width and thickness in mm
//   hn      replacement depth in mm
void TEXFIGBMT(Report& rp, int unused, int b, int h, int bf, int hf, int hn);

}  // namespace qov::book
