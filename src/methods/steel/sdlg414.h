// Dialog routine of dialog 146: the flexure of a rectangular beam
// strengthened by steel plates anchored with bolts to its side faces, each
// plate with an optional stiffening rib near the top (code 414).
#pragma once
#include <string>

namespace qov::steel {

// What dialog 146 holds (and `extra`, kept in the file only). Lengths in mm,
// strengths in MPa, areas in mm2.
struct SidePlateBeam {
  int b = 200, h = 350;     // beam width and height
  int a = 40, ap = 40;      // a_s and a'_s, bars' centroids to the near faces
  int extra = 0;            // a shared value kept in the file, not used
  int fcu = 18;             // concrete cube grade
  int bar = 300;            // longitudinal bar grade
  int stirrup = 500;        // stirrup grade
  int d = 6;                // stirrup diameter (7 is the 6.5 mm bar)
  int sv = 100;             // stirrup spacing S_v
  int c = 25;               // cover of the longitudinal bars
  int tp = 4, hp = 250;     // plate thickness (one plate) and width (vertical extent)
  int ap_bottom = 50;       // a_p, plate lower edge to the beam bottom
  int ap_top = 50;          // a'_p, plate upper edge to the beam top
  int fyp = 235;            // yield strength of plates and ribs
  int ts = 6, bs = 40;      // rib thickness t_st and width b_st (0 and 0: no rib)
  int ds = 40;              // d'_s, rib centre to the beam top
  int db = 16;              // bolt diameter
  int m = 10;               // bolts between the section of maximum moment and the plate end
  int nb = 2;               // bolt rows
  int sb = 300;             // horizontal bolt spacing
  int fyb = 640;            // bolt yield strength
  float As = 942.0f;        // tension bars
  float Asp = 226.0f;       // compression bars
};

// MODE 1 (fill): "qov414IN.TXT" is read into `x` and the fields and the
// preview drawn; a missing or empty file gives the defaults, a record that
// cannot be read is reported in a message box and gives the defaults too.
// MODE 0 (accept): the fields are read into `x` and NAME and checked, each
// rejection a message box counted in NERR; the file is rewritten whatever
// NERR is and the preview drawn.
void SDLG414(int MODE, const int& LPATH, std::string& PATH, std::string& NAME, int& NERR, SidePlateBeam& x);

}  // namespace qov::steel
