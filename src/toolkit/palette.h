// The look of the toolkit's drawing numbers, shared by every front end that
// paints a display list (the SVG writer and the Qt one): the 256 colours of
// IGrColourN, the hatches of the fill styles and the dash patterns of the
// line styles.
//
// Colours come in eight blocks of 32 numbers, one hue per block, each running
// from a strong shade (first number of the block) through the pure hue to a
// lighter one (last number):
//     0-31   greys (1 black ... 31 light grey); 0 is the picture's background
//    32-63   red            (32, 48 strong red: bars, labels)
//    64-95   orange
//    96-127  concrete       (110 light concrete)
//   128-159  green
//   160-191  steel grey-blue (160: angles, plates, hoops)
//   192-223  blue           (192, 223: wraps, outlines)
//   224-255  purple
// Colour 0 is white, the background of every picture: the figures draw in
// colour 0 to hide strokes (the radii of an arc's sector, a missing beam).
#pragma once
#include <string>
#include <vector>

namespace qov::tk {

struct Rgb {
  unsigned char r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// Colour number -> RGB (numbers outside 0..255 are clamped into it).
Rgb palette_colour(int n);
// "#rrggbb"
std::string hex(Rgb c);
// The background of a picture (colour 0).
Rgb background_colour();

// Hatch of a fill style: parallel lines `spacing` pixels apart at `angle`
// degrees counter-clockwise from the x direction (y upwards); `cross` adds the
// lines at right angles to them.
//   style 1: hatch; density 1 (sparse) .. 5 (dense); direction 1 "/",
//            2 "\", 3 horizontal, 4 vertical
//   style 2: the same lines crossed
// Style 0 is the outline only; styles 3 (bar fill) and 4 fill solid in the
// current colour.
struct Hatch {
  double spacing = 8;
  double angle = 45;
  bool cross = false;
};
Hatch hatch_of(int style, int density, int direction);
// Whether a fill style fills solid, fills with a hatch, or not at all.
enum class FillKind { None, Hatch, Solid };
FillKind fill_kind(int style);

// Dash pattern of a line style for a pen `pen_px` pixels wide, as lengths of
// dash, gap, dash, gap ... in pixels; empty for a continuous line.
//   0 continuous, 2 broken, 3 dotted; any other style continuous.
std::vector<double> dash_of(int line_style, double pen_px);

}  // namespace qov::tk
