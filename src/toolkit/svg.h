// A display list as an SVG picture, for people and tests to look at what a
// figure drew.
//
// Each operation is placed by the drawing state recorded with it: its user
// units (IGrUnits, y upwards) fill its drawing area (WinGrAreaFrac, fractions
// of the picture measured from the lower-left corner). Colours, hatches and
// dash patterns are those of palette.h; a pen of width n is n pixels wide.
//   Line, Rectangle, Polygon   as given, outlined and filled by the fill style
//   Circle                     in user units: on a picture whose units are not
//                              square it is an ellipse, so that it stays where
//                              the other shapes put it
//   Arc                        the outline of the whole sector, radii included
//                              (centre, radius, start and sweep in degrees
//                              counter-clockwise), filled by the fill style
//   Arrow                      a line with a filled head at its second point
//   Text, Integer              at the point, justified by hjust (0 left,
//                              1 centre, 2 right) and vjust (0 baseline,
//                              1 centre, 2 top), turned by the angle; the
//                              character height is a fraction of the drawing
//                              area's height, times the WinGrTextSize factor
// The picture starts as the background (colour 0) and is not clipped to the
// drawing area.
#pragma once
#include <string>

#include "toolkit/model.h"

namespace qov::tk {

std::string to_svg(const DisplayList& list, int width_px, int height_px);

}  // namespace qov::tk
