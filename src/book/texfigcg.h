// Cross-section of a strengthened rectangular column, for the calculation book.
#pragma once
#include "platform/report.h"

namespace qov::book {

// The strengthening drawn on the column.
enum class ColumnFigure {
  TopAngles,     // steel angles at the top corners
  CornerAngles,  // steel angles at all four corners
  TensionPlate,  // a plate on the tension face, with a gap at the centre
  FibreWrap,     // a dashed wrap 2 units outside the outline
  Bare,          // nothing (an appraisal)
};

// Section drawing of a rectangular column near the left of the frame, with
// its labels, four corner bars and the strengthening of the type.
//   figure  the strengthening drawn
//   nbar    above 0 draws the four corner bars
//   b, h    section width and height in mm
void TEXFIGCG(Report& rp, ColumnFigure figure, int nbar, int b, int h);

}  // namespace qov::book
