// Dialog routine of dialog 110: beam flexure strengthened by steel bonded on
// the tension side (a plate on the soffit or angles at the bottom corners),
// optionally with steel bonded on the compression face. Codes 405 (design of
// the plate area), 406 (check with a given plate) and 413 (check with bonded
// angles).
#pragma once
#include <string>

namespace qov::steel {

// What dialog 110 holds. Lengths in mm, areas in mm2, moments in kN*m.
struct Beam110 {
  int b = 0, h = 0;          // web width, height
  int bf = 0, hf = 0;        // compression flange b'f, h'f (b'f <= b: rectangle)
  int a = 0, ap = 0;         // tension and compression bars' resultants to the near face
  int rows = 2;              // rows of tension bars, 1 or 2
  int seismic = 0;           // 1: seismic design
  int labc = 3;              // building class 1 A, 2 B, 3 C
  int fcu = 20;              // concrete cube grade
  int bar = 300;             // bar grade
  int angle = 2;             // angle section number 1 ... 84 (413)
  int steel = 1;             // steel class 1 ... 5 (Q235 ... Q460)
  int aa = 0;                // centroid of bottom angles to the soffit; 0 a plate (405, 406)
  int tsp = 5;               // plate thickness (406)
  float As0 = 0, As0p = 0;   // existing tension and compression bars
  float Aspp = 0;            // steel bonded on the compression face A'sp
  float M0k = 0;             // characteristic moment acting when the steel is bonded
  float M = 0;               // design moment (405, 413) or plate area Asp (406)
};

// What differs between the types of dialog 110.
struct Beam110Type {
  int code = 0;
  const char* data_file = "";  // input-data file in the working folder
  bool plate_given = false;    // 406: field 1019 holds the plate area Asp (not compared with
                               // M0k) and the plate thickness is read and stored
  bool angles = false;         // 413: the angle section is read, a_a is 0 (from the angle)
  bool design = false;         // 405: the design moment must exceed M0k
};
// The group's table: 405, 406 and 413.
extern const Beam110Type kBeam110Types[3];
// The row of a code of dialog 110 (405's for any other number).
const Beam110Type& beam110_type(int code);

// MODE 1 (fill): the input-data file of the type ("qov405IN.TXT", "qov406IN.TXT",
// "qov413IN.TXT") is read into `x` and the fields, and the preview drawn; a
// missing or empty file puts the defaults into the fields; a record that
// cannot be read is reported in a message box and gives the defaults.
// MODE 0 (accept): the fields are read into `x` and NAME and checked, each
// rejection a message box counted in NERR; the file is rewritten whatever
// NERR is and the preview drawn.
// PATH (100 columns) gets the file's full name after its used length LPATH.
void GPDLGS45(int MODE, const int& LPATH, std::string& PATH, const Beam110Type& type,
              std::string& NAME, int& NERR, Beam110& x);

}  // namespace qov::steel
