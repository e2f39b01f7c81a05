// More preview figures of module qovfig: walls, confined and one-side enlarged
// columns, wrapped columns, wire-rope meshes, replaced column concrete and
// hollow-core slabs. Like those of qovfig.h, each routine clears the preview
// picture that its caller has selected with IGrSelect(3, 1003) and draws the
// whole member again from its arguments (millimetres unless noted); none keeps
// state or changes an argument.
#pragma once

// Shear wall of thickness bw and length hw (vertical in the picture), with a
// tension flange bf x hf at the lower end and a compression flange b'f x h'f
// (bfc, hfc) at the upper end where they are wider than the wall, and the new
// layer t thick in broken lines: on the right face for n = 1, t/2 on each face
// for n of 2 or more, none for n below 1. Labels bw, t and hw. The first two
// arguments are not read; `extra` is one more length the scale must hold.
void FIGI(const int& unused, const int& option, const int& bw, const int& t, const int& hw,
          const int& n, const float& bf, const float& hf, const float& bfc, const float& hfc,
          const float& extra);

// Column b x h with its hoop 20 (scaled) inside the faces and nb - 2 vertical
// and nh - 2 horizontal interior legs; labels b and h. b = 0 draws a circular
// column of diameter h with eight bars, a circular hoop and the cross ties of
// pattern nb (3 or 4).
void FIGSTRIP(const int& b, const int& h, const int& nb, const int& nh);

// Which face a one-face enlargement (FIGTZ) adds to, and whether the bars of
// the existing section are drawn.
struct OneFaceWork {
  bool existing_below = false;  // the line at c measured from the bottom, the
                                // new concrete on top (else c from the top)
  bool existing_bars = false;   // k below 4: the row of the existing section
};

// Rectangular or T section (flange bf x hf) h deep after strengthening on one
// face (`work`); c is the existing depth (h01 for beams, the existing height of
// columns, the added depth when the top layer is new), drawn as a line in
// colour 110. k = 4 draws three rows of four bars, another k above 0 rows of
// two: the bottom one, the top one when a (mm²) is above 0.1, and the row of
// the existing section when the work says so. z is not read.
void FIGTZ(const OneFaceWork& work, const int& k, const int& b, const int& h, const int& bf, const int& hf,
           const int& c, const int& z, const float& a);

// Rectangular column b x h wrapped with fibre sheet, full size up to 600 mm
// (else 600 / (larger side + 100)), r drawn at most half the shorter side
// (kind 1) or a tenth of it (kinds 0 and 2):
// kind 1 rounded corners of radius r, the wrap in broken lines just outside
// the faces; kind 0 or 2 the faces built out into shallow arcs that meet 0.297
// r inside the corners, the wrap in broken lines round them at one gap all
// round. Any other kind draws nothing. The code is not read.
void SFIG520(const int& code, const int& b, const int& h, const int& r, const int& kind);

// Rectangular beam b x h with a wire-rope mesh 18 units outside both sides up
// to hr above the soffit and under it; closed over the top when w = 1 (ring)
// and hr = h. k bars: 2 or 3 the bottom corners, 4 or more also the top ones.
// Code and d are not read.
void SFIG603(const int& code, const int& w, const int& k, const int& b, const int& h, const int& hr,
             const int& d);

// Rectangular column b x h whose compression concrete is replaced to the depth
// hn from the top: the band outlined, the rest hatched, eight bars, labels b
// and h. The code is not read.
void SFIGZH(const int& code, const int& b, const int& h, const int& hn);

// Hollow-core slab bf wide and h deep with n holes of diameter h - h1 - h2,
// the bottom bars a from the soffit (one in each rib), two top bars when as
// (mm²) is above 0, the strips bonded under the ribs, labels bf and h, and
// the detail of one slab edge at twice the size with its break line and the
// dimension lines h1 and h2. Code, z and t are not read.
void SFIGBH(const int& code, const int& h1, const int& h, const int& bf, const int& h2, const int& a,
            const int& n, const int& z, const float& as, const float& t);

// Break line along a horizontal or vertical segment (user units): straight
// with one zig-zag in its middle, in the colour and pen in force. A segment
// that is neither draws nothing; a point draws both.
void WAVELINE0(const float& x1, const float& y1, const float& x2, const float& y2);
