// Beam-column joint drawn into the calculation book: a plan of the joint in
// the upper half and an elevation in the lower half of a picture 200 units
// high, with the labels Hc, Bc, Bb and Hb.
#pragma once
#include "platform/report.h"

namespace qov::book {

// The members of the joint, drawn into the picture the caller has opened.
//   bc, hc     column width (along y in the plan) and height (along x) in mm;
//              bc below 1: a circular column of diameter hc
//   bb, hb     beam width and height in mm
//   e0         eccentricity of the beam axis from the column axis in mm
//   one_sided  0: beams on both sides; otherwise on the left only
//   k          output: the scale factor, picture units per mm
void TEXFIGJB(Report& rp, int bc, int hc, int bb, int hb, int e0, int one_sided, float& k);

// The existing joint as a complete picture.
void TEXFIGJ0(Report& rp, int bc, int hc, int bb, int hb, int e0, int one_sided);

// The joint strengthened by section enlargement as a complete picture: the
// members, and in black the four corner pieces of new concrete in the plan
// and the enlarged region in the elevation. b1j, h1j: width and height of
// the joint after enlargement in mm.
void TEXFIGJZ(Report& rp, int b1j, int h1j, int bc, int hc, int bb, int hb, int e0, int one_sided);

}  // namespace qov::book
