// Dialog routine of dialog 109: the shear of a beam strengthened by flat
// steel strips bonded round it as hoops, design (code 407) and check (code
// 408).
#pragma once
#include <string>

namespace qov::steel {

// What dialog 109 holds. Lengths in mm, forces in kN.
struct HoopBeam {
  int b = 250, h = 600;   // web width and section depth
  int a = 30;             // a_s, tension bars' centroid to the near face
  int hf = 0;             // compression-flange depth h'f (0: rectangle)
  int hsp = 600;          // height h_sp of the strips from the soffit
  int fcu = 20;           // concrete cube grade
  int d = 6;              // stirrup diameter (7 is the 6.5 mm bar)
  int stirrup = 300;      // stirrup grade
  int steel = 1;          // strip steel class 1 ... 5 (Q235 ... Q460)
  int t = 4, w = 40;      // strip thickness and width w_sp
  int legs = 2;           // stirrup legs n
  int s = 200;            // stirrup spacing
  int bf = 250;           // flange width, set to b (not used)
  int concentrated = 0;   // 1: loaded mainly by concentrated loads
  int anchorage = 2;      // 1 anchored closed hoop, 2 U-hoop anchored by adhesive or plate, 3 plain U-hoop
  int seismic = 0;        // 1 seismic design
  int labc = 3;           // building class 1 A, 2 B, 3 C
  int span_depth = 0;     // 1: span-to-depth ratio above 2.5 (seismic design)
  int load_a = 0;         // distance a of the concentrated load from the support
  float load = 0;         // 407: shear force V, kN; 408: strip spacing S_a, mm
};

// What differs between the types of dialog 109.
struct HoopBeamType {
  int code = 0;
  const char* data_file = "";  // input-data file in the working folder
  bool check = false;          // 408: the field holds the strip spacing S_a, the capacity is checked
  float load = 0;              // the field's value of a first opening
  const char* title = "";      // title of the calculation book
  const char* result = "";     // result file (the shell opens it)
};
// The group's table: 407 and 408.
extern const HoopBeamType kHoopBeamTypes[2];
// The row of a code of dialog 109 (407's for any other number).
const HoopBeamType& hoop_beam_type(int code);

// MODE 1 (fill): "qov407IN.TXT" (407) or "qov408IN.TXT" (408) is read into
// `x` and the fields and the preview drawn; a missing or empty file gives the
// defaults, a record that cannot be read is reported in a message box and
// gives the defaults too. MODE 0 (accept): the fields are read into `x` and
// NAME and checked, each rejection a message box counted in NERR; the file is
// rewritten whatever NERR is and the preview drawn.
void GPDLGV47(int MODE, const int& LPATH, std::string& PATH, const HoopBeamType& type,
              std::string& NAME, int& NERR, HoopBeam& x);

}  // namespace qov::steel
