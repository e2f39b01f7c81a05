// Cross-section of a beam or eccentric member with an added concrete layer,
// for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// Where the added layer lies and what it holds.
enum class LayerFigure {
  TopLayer,         // a layer on the top
  TopLayerWithBars, // a layer on the top with a second bar row under it
  BottomLayer,      // a layer at the bottom
};

// Section of a beam or member enlarged by a concrete layer: a rectangle or a
// T (top wider than the web), the layer boundary in blue, the bars and the
// dimensions, centred on (50, 50).
//   figure     the layer drawn
//   nbar       1 or more draws bars; 4 draws four per row
//   b, h       width and height in mm (b = 1000, h <= 150: a slab strip)
//   bt, tt     top width and top thickness in mm (a T when bt > b)
//   tl         thickness of the added layer in mm
//   top_area   area of the top bars in mm2 (above 0.1 draws them)
void TEXFIG0101(Report& rp, LayerFigure figure, int nbar, int b, int h, int bt, int tt, int tl,
                double top_area);

}  // namespace qov::book
