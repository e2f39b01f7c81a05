// Dialog routine of dialog 147: the shear of a simply supported beam under
// four-point loading whose shear spans are strengthened by steel plates
// anchored with bolts to its side faces (code 415).
#pragma once
#include <string>

namespace qov::steel {

// What dialog 147 holds (and `labc`, kept in the file only). Lengths in mm,
// strengths in MPa, areas in mm2.
struct PlatedShearSpan {
  int b = 200, h = 400;    // beam width and height
  int a = 40;              // a_s, tension bars' centroid to the near face
  int b1 = 75;             // half the support width
  int lds = 800;           // a, distance of the concentrated load from the support
  int fcu = 18;            // concrete cube grade
  int bar = 300;           // longitudinal bar grade
  int stirrup = 500;       // stirrup grade
  int d = 6;               // stirrup diameter (7 is the 6.5 mm bar)
  int s = 100;             // stirrup spacing
  int legs = 2;            // stirrup legs
  int tp = 8;              // total thickness of the plates on both sides
  int hp = 300;            // plate width (vertical extent)
  int ap_top = 50;         // a'_p, plate upper edge to the beam top
  int key = 1;             // 1 independent beam under concentrated loads
  int fyp = 235;           // plate yield strength
  int db = 16;             // bolt diameter
  int m = 10;              // bolts within the shear span
  int nb = 2;              // bolt rows
  int fyb = 640;           // bolt yield strength
  int labc = 2;            // kept in the file, not used
  float As = 942.0f;       // tension bars
  float Asp = 226.0f;      // compression bars
};

// MODE 1 (fill): "qov415IN.TXT" is read into `x` and the fields and the
// preview drawn; a missing or empty file gives the defaults, a record that
// cannot be read is reported in a message box and gives the defaults too.
// MODE 0 (accept): the fields are read into `x` and NAME and checked, each
// rejection a message box counted in NERR; the file is rewritten whatever
// NERR is and the preview drawn.
void SDLG415(int MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR, PlatedShearSpan& x);

}  // namespace qov::steel
