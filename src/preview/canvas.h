// What every preview figure shares: the set-up of the preview canvas, the
// rules that shrink a member into it, bar marks and dimension labels.
//
// The canvas is the preview picture 1003 of the open dialog; the caller
// selects it with IGrSelect(3, 1003) before it calls a figure. Inside the
// drawing area (0.05 to 0.95 of the picture) the user units run from (0, 0)
// at the lower left to (1000, 1000) at the upper right; the member is centred
// on (500, 500). Colour, fill, line style, line width and text orientation
// stay in force from one figure call to the next: a figure sets what it needs
// and leaves the rest as it found it.
#pragma once
#include <optional>
#include <vector>

namespace qov::preview {

constexpr float kCentre = 500.0f;     // centre of the section, both axes
constexpr float kBarRadius = 12.0f;   // bar mark, drawing units, never scaled
constexpr int kLabelDigits = 5;       // field width of a dimension label
// Half the height of the characters of a label (0.11 of the drawing area's
// 1000 units on a picture wider than tall), drawing units.
constexpr float kLabelHalfHeight = 55.0f;
// The width a character column of a label takes, drawing units.
constexpr float kLabelColumn = 0.55f * 2.0f * kLabelHalfHeight;

// User units x1-x2 across and y1-y2 up in the drawing area 0.05-0.95 of the
// picture, set so that a unit is as long across as up (a circle stays round
// on a picture that is not square): the box fills the area along its larger
// extent and is centred along the other, whose units reach beyond it.
void square_units(float x1, float y1, float x2, float y2);

// The first steps of every figure: clear the picture, font 102 style 1 at
// 0.01333 x 0.036 then sized 0.05 x 0.11, text upright and centred both
// ways, the step colour (223 as a rule; 110
// in some figures; left out when absent), drawing area 0.05-0.95, square
// units 0-1000 on both axes, line width 2.
void set_up(std::optional<int> colour);

// Drawing units per millimetre: 1 while `extent` (mm) is at most `limit`,
// otherwise `span` / (`extent` + `margin`). Compared on the integers; the sum
// is taken wide, so that any extent gives a scale.
float shrink(int extent, int limit, float span, int margin);

// The sum of two lengths (mm) that a figure draws as one, such as h0 + a:
// taken wide and held within the range of int.
int length_sum(int a, int b);

// The standard rule: a rectangle b x h at full size while both sides are at
// most 800 mm, else 1000 / (larger side + 100).
float rectangle_scale(int b, int h);
// The standard rule for a circle of diameter d: full size up to 400 mm, else
// 400 / (d + 100).
float circle_scale(int d);
// The standard rule for a section drawn as a rectangle b x h, or, for b at
// most 0, as a circle of diameter h.
float section_scale(int b, int h);

// A scale s held so that a section `across` x `up` mm (either 0 or less for
// no limit that way) stays clear of the labels of its width at y = 70 under
// it and of its height at x = 920 beside it: at most 700 units wide and 720
// high (a label's characters 110 units high, 60.5 a column, and the bar
// marks of radius 12 at the section's corners). Sections of up to 700 mm
// keep the standard rule's full size.
float clear_of_labels(float s, int across, int up);
// section_scale(b, h) held so by clear_of_labels() for the rectangle b x h;
// a section the rule draws as a circle (b at most 0, or drawn less than a
// unit wide) keeps the rule, and a rectangle is never narrowed below a unit.
float labelled_section_scale(int b, int h);

// Interior legs of a rectangular hoop with `legs` legs in one direction (its
// two sides included), as fractions of the side in ascending order; none for
// 2 or fewer and for 10 or more. Four legs stand at 0.33 and 0.67 across a
// width, at 0.333 and 0.667 across a height.
const std::vector<float>& hoop_legs(int legs, bool across_height);

// A rectangle (IGrRectangle) when both its sides have a length; one of no
// width or height draws nothing.
void rectangle(float x1, float y1, float x2, float y2);
// A circle (WinGrCircle) when its radius is above 0.
void circle(float x, float y, float radius);
// The largest radius of a circular section drawn with its whole scaled
// diameter as the radius: its foot stays above the label at y = 70.
constexpr float kRoundRadius = 360.0f;

// A bar mark of radius 12 centred on (x, y), in the colour and fill in force.
void bar(float x, float y);

// Six bar marks round (x, y): below and above it at r, then left of it at dy
// above and below, then right of it likewise, dx to the side.
void six_bars(float x, float y, float r, float dx, float dy);
// The corner bars of a beam with k bars drawn: at xl and xr on the height yb
// when k >= 2, on the height yt too when k >= 4.
void beam_bars(int k, float xl, float xr, float yb, float yt);

// A dimension label: the millimetre value as a 5-character integer field.
void label(float x, float y, int mm);
// A height label: the text turned to 90 degrees for the value and back to 0.
void height_label(float x, float y, int mm);
// A label after a name ("D=" and the value): the name and the value's digits
// as one text, ending where the digits of label() at (x, y) end.
void named_label(float x, float y, const char* name, int mm);

// The anchor figures (FIGANCHOR1, FIGANCHORV, SFIGEMBED) set up apart: the
// drawing area 0.05-0.95 and square units 0-1000 first, then the picture cleared,
// font 102 style 1 at 0.00333 x 0.009 then sized 0.05 x 0.11, line width 2,
// outlines only, colour 160, text upright and centred both ways.
void anchor_set_up();
// An anchor or bar of those figures: a cross, 27 units to the left and 23 to
// the right, 25 up and down.
void anchor_cross(float x, float y);
// Thin lines and small characters of their dimensions, in colour 223.
void dimension_pen();

}  // namespace qov::preview
