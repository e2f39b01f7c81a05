// What a person looking at a preview picture must be able to rely on, checked
// over its display list as the front ends draw it (pixels of the picture,
// y downwards on the screen; here y upwards as the user units run):
//   - a circle or arc is round: its radius as long across as up (within 1 %),
//     and longer than 0; a rectangle has two sides longer than 0;
//   - every shape and every text lies inside the picture (half a pixel of
//     rounding allowed);
//   - no line crosses a text, and no two texts overlap.
// A text's box: the characters in GB2312 columns, a column 0.55 of the
// character height wide (a Chinese character two columns); from 0.2 of the
// height below the baseline to 0.8 above it (centred or hanging text
// likewise), placed by its justification and turned by its angle. Leading
// blanks of an integer field are no ink and do not count.
// Lines are the segments of lines, arrows, the outlines of rectangles and
// polygons and the outlines of circles and arcs (an arc with the radii of its
// sector, as it is drawn); a fill's hatch is not a line, and neither is a
// stroke in the background colour 0, which rubs out. Touching is allowed: a
// line (its pen width included) may come up to 1 pixel into a text's box,
// as a label standing on the end tick of its dimension line does, but not
// through its characters; two texts may overlap by 1 pixel.
#pragma once
#include <string>
#include <vector>

#include "toolkit/model.h"

namespace preview_test {

// Every fault of a picture of width x height pixels, one line each (the
// operation in the form of describe()); none when it is sound.
std::vector<std::string> picture_faults(const qov::tk::DisplayList& list, int width, int height);

}  // namespace preview_test
