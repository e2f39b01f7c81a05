// Cross-section of a precast hollow-core slab, for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Hollow-core slab with circular holes at a scale of 0.3 (smaller for a slab
// deeper than 253 mm or wider than 1433 mm, so that it stays within the
// picture's depth and the text width) and a fixed place (top edge at y = 70
// from x = 20): outline with the side keys, the
// holes, a bar in each web, optional top bars and the two bonded strips
// under the soffit. No dimensions.
//   code       not read
//   h1         thickness above the holes (mm)
//   h          slab height (mm)
//   bf         slab width (mm)
//   h2         thickness below the holes (mm)
//   n          number of holes
//   top_area   area of the top bars (above 0 draws two)
//   spare      not read
void TEXFIGBH(Report& rp, int code, int h1, int h, int bf, int h2, int n, double top_area,
              int spare);

}  // namespace qov::book
