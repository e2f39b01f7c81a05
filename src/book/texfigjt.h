// Beam-column joint of a plane frame, drawn in TikZ for the calculation book:
// a plan around y = 9 cm and an elevation between y = 0 and 7 cm, with the
// strengthening of the type (wire-rope mesh, crossed steel strands, or bonded
// steel angles and plates).
#pragma once
#include "platform/report.h"

namespace qov::book {

// The strengthening drawn on the joint.
enum class JointFigure {
  WireMesh,        // a wire-rope mesh
  CrossedStrands,  // crossed steel strands
  BondedSteel,     // bonded steel angles and plates
};

// Writes one TikZ picture to the book.
//   figure     the strengthening drawn
//   bc         column width in mm (the plan depth of the column)
//   hc         column height in mm (not read)
//   bb, hb     beam width and height in mm (hb maps to 2 cm)
//   unused     not read
//   one_sided  0: beams on both sides; otherwise a beam on the left only
void TEXFIGJT(Report& rp, JointFigure figure, int bc, int hc, int bb, int hb, int unused, int one_sided);

// The zig-zag break mark across a horizontal (|y2 - y1| < 0.01) or vertical
// (|x2 - x1| < 0.01) member edge line from (x1, y1) to (x2, y2), in cm; one
// "\draw" record through six points, or nothing for any other line.
void TIKZWAVE(Report& rp, float x1, float y1, float x2, float y2);

}  // namespace qov::book
