// Member drawings of the calculation book: LaTeX picture environments written
// to the book one command per record. Coordinates are integers in picture
// units (1 pt): a length in mm times the figure's scale factor, truncated
// toward zero, each written value on its own. Every number sits right-aligned
// in a field of fixed width (asterisks when it does not fit).
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/report.h"

namespace qov::book {

// Default scale, picture units per mm: the single-precision number nearest to
// one tenth (0.100000001490116...). Products with it are formed in double, so
// 50 - 0.5*0.1f*600 = 19.99999955 truncates to 19.
inline constexpr float S_DEFAULT = 0.1f;

// Truncation toward zero of a scaled value.
inline int itrunc(double v) { return static_cast<int>(v); }

// Least drawn width and height of a member's section, and least drawn size
// of a part of it (a flange, a layer, a strip, a gap), in picture units. The
// drawing of a slender member or of a thin part keeps these sizes; its
// labels keep the true ones.
inline constexpr int LEAST_SIDE = 16;
inline constexpr int LEAST_PART = 3;

// v within [lo, hi]; lo where the two cross.
inline int fit(int v, int lo, int hi) { return v > hi ? (hi < lo ? lo : hi) : (v < lo ? lo : v); }

// Directions of a segment.
inline constexpr std::string_view RIGHT = "1,0";
inline constexpr std::string_view LEFT = "-1,0";
inline constexpr std::string_view UP = "0,1";
inline constexpr std::string_view DOWN = "0,-1";
// Upwards as a few outlines write it, with a blank after the comma.
inline constexpr std::string_view UP_ = "0, 1";

// Field widths of a command: x, y, and its length, diameter or count.
struct Fields {
  int x;
  int y;
  int n;
};

// A size in mm as a figure's label: right-aligned in w columns, or as many as
// the number needs (a label shows the true size, never asterisks).
std::string size_label(long long mm, int w);

// "\begin{picture}(120,120)(-10,-10)": the standard frame.
void begin_picture(Report& rp);
// "\end{picture}" and the record "\ \\[9pt]" that follows every picture.
void end_picture(Report& rp);

// "\put(x,y){\line(dir){len}}"
void put_line(Report& rp, int x, int y, std::string_view dir, int len, Fields f);
// "\put(x,y){\circle*{d}}": a filled dot (a bar).
void put_dot(Report& rp, int x, int y, int d, Fields f);
// "\put(x,y){\circle{d}}": a circular outline.
void put_circle(Report& rp, int x, int y, int d, Fields f);
// Dashed lines: count dashes of 2 units every 3 units, from (x, y) to the
// right ("\multiput(x,y)(3,0){count}{\line(1,0){2}}") or upwards.
void dash_right(Report& rp, int x, int y, int count, Fields f);
void dash_up(Report& rp, int x, int y, int count, Fields f);

// A rectangular outline clockwise from its top-left corner: top, right side,
// bottom, left side. The sides stand at xl and xr, the bottom at yb; W and H
// are the lengths written (each scaled and truncated on its own, so that W
// need not be xr - xl).
void outline_clockwise(Report& rp, int xl, int xr, int yb, int W, int H, Fields f);

// A width dimension: the line at height y from 5 left of xl, W + 10 long, and
// ticks 10 long upwards from y_tick at xl and xr.
void width_dimension(Report& rp, int xl, int xr, int W, int y, int y_tick, Fields f);
// A height dimension: the line at x from 5 below yb, H + 10 long, and ticks
// `tick` long to the right from x_tick at yb and at yb + H.
void height_dimension(Report& rp, int x, int x_tick, int tick, int yb, int H, Fields f);

// Steel angles at the corners (xl, y) and (xr, y): at each a leg 10 long in
// direction `leg` (UP or DOWN) and one 10 long towards the other corner.
void corner_angles(Report& rp, int xl, int xr, int y, std::string_view leg, Fields f);

// Rectangle from the lower-left (x1, y1) to the upper-right (x2, y2) corner:
// bottom, right side, top, left side; x in fields of 6, y and lengths of 5.
void TEXRECTANGLE(Report& rp, int x1, int y1, int x2, int y2);

// Closed six-sided step outlines; the vertices are listed clockwise from the
// left end of the top edge. Full width at the top with the lower part on the
// left (LU) or right (RU); full width at the bottom with the upper part on
// the left (LD) or right (RD). Each writes "%Tshape" and six segments.
void TEXTSLU(Report& rp, const std::array<int, 6>& X, const std::array<int, 6>& Y);
void TEXTSRU(Report& rp, const std::array<int, 6>& X, const std::array<int, 6>& Y);
void TEXTSLD(Report& rp, const std::array<int, 6>& X, const std::array<int, 6>& Y);
void TEXTSRD(Report& rp, const std::array<int, 6>& X, const std::array<int, 6>& Y);

// Closed T outline, counter-clockwise from the lower-left corner of the web:
// web bottom, web right side, flange underside right, flange right end,
// flange top, flange left end, flange underside back, web left side.
void TEXTSHAPE(Report& rp, const std::array<int, 8>& X, const std::array<int, 8>& Y);

}  // namespace qov::book
