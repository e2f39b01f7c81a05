// Preview of a beam section with flanges (rectangle, T, inverted T or I) in
// the picture of the crack-width and deflection dialogs of bonded-fibre beams.
#pragma once

namespace qov::frp {

// Draws into the drawing target the caller has selected (picture 1003):
// the outline of the web b x h with a top flange b'f x h'f and a bottom
// flange bf x hf (a flange narrower than the web is left out), the width
// and the turned height labels. `first` is not used. `sign` < 0 sets the
// outline's fill style first; `sign` > 0 adds four corner bars. `dtop` > 1
// adds a layer on the top face, dashed, with its thickness dtop - h.
// Sizes in mm; user units 0..1000, the section centred.
void FIGIO(const int& first, const int& sign, const int& b, const int& h, const float& bf,
           const float& hf, const float& bfc, const float& hfc, const float& dtop);

}  // namespace qov::frp
