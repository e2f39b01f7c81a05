// Dialog routine of dialog 133: the shear of a rectangular frame column
// strengthened by flat steel strips bonded around it as closed hoops, design
// (code 411) and check (code 412).
#pragma once
#include <string>

namespace qov::steel {

// What dialog 133 holds. Lengths in mm, forces in kN.
struct HoopColumn {
  int b = 400, h = 500;     // section width and height (h in the direction of the shear)
  int a = 40;               // bars' centroid to the near face
  int fcu = 20;             // concrete cube grade
  int stirrup = 300;        // stirrup grade
  int steel = 1;            // strip steel class 1 ... 5 (Q235 ... Q460)
  int t = 4, w = 40;        // strip thickness and width
  int d = 6;                // stirrup diameter (7 is the 6.5 mm bar)
  int s = 100;              // stirrup spacing
  int legs = 0;             // stirrup legs
  int seismic = 0;          // 1 seismic design
  int labc = 3;             // building class 1 A, 2 B, 3 C
  int Hn = 0;               // clear height of the column
  float N = 0;              // axial force, compression positive
  float load = 0;           // 411: shear force V, kN; 412: clear strip spacing S, mm
};

// What differs between the types of dialog 133.
struct HoopColumnType {
  int code = 0;
  const char* data_file = "";  // input-data file in the working folder
  bool check = false;          // 412: the field holds the strip spacing S, the capacity is checked
  float load = 0;              // the field's value of a first opening
};
// The group's table: 411 and 412.
extern const HoopColumnType kHoopColumnTypes[2];
// The row of a code of dialog 133 (411's for any other number).
const HoopColumnType& hoop_column_type(int code);

// MODE 1 (fill): "qov411IN.TXT" (411) or "qov412IN.TXT" (412) is read into
// `x` and the fields and the preview drawn; a missing or empty file gives the
// defaults, a record that cannot be read is reported in a message box and
// gives the defaults too. MODE 0 (accept): the fields are read into `x` and
// NAME and checked, each rejection a message box counted in NERR; the file is
// rewritten whatever NERR is and the preview drawn.
void DLGCV411(int MODE, const int& LPATH, std::string& PATH, const HoopColumnType& type,
              std::string& NAME, int& NERR, HoopColumn& x);

}  // namespace qov::steel
