// Cross-section of a beam strengthened for shear, for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// What is drawn on the beam: the strengthening of a type.
enum class ShearFigure {
  WeldedLayerFound,  // U-stirrups under a new layer whose h0 is sought: the
                     // whole section, "h01" marked, the scale counting 150 mm more
  WeldedLayer,       // U-stirrups: the existing part (ht) on top, the new layer below
  Jacket,            // a three-sided concrete jacket of outer width bj
  BondedPlates,      // bonded side plates with a bottom U (hoop 1 closes the top)
  BondedSides,       // bonded side plates only
  FibreSheet,        // a fibre U-sheet of height ht
  WireMesh,          // a wire-rope mesh of height ht (wrap 1 closes it at the top)
};

// Section drawing of a beam strengthened for shear (U-stirrups of an
// enlargement, a three-side concrete jacket, bonded side plates, fibre sheets
// or a wire-rope mesh), with its corner bars and dimensions.
//   figure     the strengthening drawn
//   wrap       mesh: 1 closes it at the top
//   nbar       2 or more: bottom corner bars; 4 or more: top ones as well
//   b, h       section width and height in mm (b <= 0: circle of diameter h)
//   ht         height of the existing part or of the side strengthening in
//              mm; on return its scaled value (callers pass a copy)
//   bj         jacket: its outer width in mm
//   tf         jacket: slab thickness of a T beam in mm (0: rectangular)
//   hoop       plates with a bottom U: 1 closes them with a top line
void TEXFIG13(Report& rp, ShearFigure figure, int wrap, int nbar, int b, int h, int& ht, int bj,
              int tf, int hoop);

}  // namespace qov::book
