// Preview figures of the calculation dialogs. Each routine clears the
// preview picture that its caller has selected with IGrSelect(3, 1003) and
// draws the whole member again from its arguments (millimetres unless noted).
// None keeps state or changes an argument.
#pragma once

// What the column figure draws around the section.
struct ColumnWork {
  enum Kind {
    Angles,  // steel angles at the top corners
    Plates,  // plate segments under the bottom face
    Wrap,    // a sheet wrapped round the section
    Bare,    // nothing
  };
  Kind kind = Angles;
  bool bottom_angles = false;  // Angles: at the bottom corners too
  bool round_note = false;     // Wrap of a circular section: "(注：倒角半径不起作用)"
  bool bars = true;            // the longitudinal bars
};

// What the beam figure draws at the soffit and the top.
struct SoffitWork {
  enum Kind {
    Tendons,      // external tendons t below the soffit, beside it
    Angles,       // angles at the two bottom corners
    Layer,        // a plate, sheet, strip or mortar layer under the soffit
    WrappedSheet, // a sheet t wide under the soffit, turned up the sides when wider
    Nothing,      // only the top plate (when A'sp is above 0)
  };
  Kind kind = Nothing;
  bool tendon_extent = false;  // the scale takes in the tendon t below the section
  bool top_layer = false;      // Layer: a layer on top too when t is above 0
  bool side_legs = false;      // Layer: legs t high up the sides when t is above 1 scaled
};

// What the beam shear figure draws.
struct ShearWork {
  enum Sides {
    Hoops,         // welded U-hoops under an added concrete layer
    Plates,        // side plates, c high
    WrappedSheet,  // a U-wrapped sheet, c high on the sides
    Mortar,        // side mortar layers over the added layer, c high
  };
  Sides sides = Hoops;
  bool layer_below = false;  // the added layer drawn under the existing beam
                             // (150 mm more height to fit, "原" on the height)
  bool plus_a = false;       // "(+a)" beside the height
};

// Column section with its strengthening `work`: angles at the corners, plate
// segments under the bottom face, or a wrap; then the longitudinal bars (n in
// all, by size bands of the width). b = 0 draws a circular section of
// diameter h.
void SFIGCG(const ColumnWork& work, const int& n, const int& b, const int& h);

// Beam section (rectangle, T, or a flange u below the top) with its bottom
// and top bars and the soffit strengthening `work`: external tendons t below
// the soffit, angles at the bottom corners, a plate, sheet or strip under the
// soffit, a top sheet or plate, side legs of a mesh or rope layer t high. a
// is the cover of the bars;
// the two top bars are drawn when asp (A's) is above 0, the top plate when
// aspp (A'sp) is above 0.
void SFIGPC(const SoffitWork& work, const int& b, const int& h, const int& bf, const int& hf, const int& u,
            const int& a, const int& t, const float& asp, const float& aspp);

// Rectangular column b1 x h1 enlarged to b x h: enlarged outline and its bars,
// the hatched existing section and its bars, the existing hoop with nh - 2
// vertical and nv - 2 horizontal interior legs, and the enlarged hoop.
// side_bars adds bars on the side faces. b = 0 draws a circle of diameter h.
void SFIG1A(bool side_bars, const int& b, const int& h, const int& b1, const int& h1,
            const int& nh, const int& nv);

// Circular column of diameter d1 enlarged by a concentric ring to d2, with the
// hoop (n = 2) and cross-ties (n = 3, 4, 5 and more) of the existing section.
void DBCIRCLE(const int& d1, const int& d2, const int& n);

// Beam section strengthened for shear (`work`): U-hoops under an added
// concrete layer (the existing beam c deep from the top), side plates, a
// U-wrapped sheet or side mortar layers over the added layer, c high on the
// sides. k bars: 2 or 3 the bottom corners, 4 or more also the top ones. b
// below 1 draws a circle of diameter h. d is not drawn.
void SFIG13(const ShearWork& work, const int& k, const int& b, const int& h, const int& c, const int& d);

// Section before and after a layer is added or replaced: outer b x h with the
// inner b1 x h1 over it; inner width 0 draws two circles of diameters h and h1
// and labels h.
void ZDCFIG(const int& b1, const int& h1, const int& b, const int& h);

// Beam with a three-side concrete jacket: existing web b (a T with flange
// height t above 0), jacket of width b2 under the flange (closed for e at
// most 0, an open U for e above 0), anchored U-hoops, the bar across the top,
// labels b2 and h, k corner bars. h01 is the existing effective depth.
void SFIG1067(const int& k, const int& b, const int& h, const int& h01, const int& b2, const int& t,
              const int& e);

// Rectangular or T beam (flange bf x hf when bf is above b) whose compression
// concrete is replaced to the depth hn from the top: the zone outlined, the
// rest hatched, the four web corner bars when k is above 0, labels b and h.
void SFIGBMT(const int& k, const int& b, const int& h, const int& bf, const int& hf, const int& hn);
