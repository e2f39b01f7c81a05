// Dialog routine of the bonded-steel eccentric columns: dialog 101 for codes
// 403 (design of the steel bonded symmetrically to both faces), 404 (check
// with a chosen angle section at each corner) and 409 (design of a plate on
// the tension face of a large-eccentricity column), dialog 119 for code 410
// (design of a plate on the tension face of a large-eccentricity tension
// member).
#pragma once
#include <string>

#include "preview/qovfig.h"

namespace qov::steel {

// What dialogs 101 and 119 hold for these codes. Lengths in mm, areas in mm2,
// forces in kN, moments in kN*m.
struct EccentricColumn {
  int a = 40;            // existing bars' centroid to the near face a_s0 = a'_s0
  int aa = 15;           // 403: added steel's centroid to the near face a_a
  int b = 0, h = 0;      // width, height (in the plane of bending)
  int fcu = 20;          // existing concrete cube grade
  int bar = 300;         // existing bar grade
  int steel = 1;         // steel class 1 ... 5 (Q235 ... Q460)
  int angle = 2;         // 404: angle section number 1 ... 84
  int seismic = 0;       // 1: seismic design
  int labc = 3;          // building class 1 A, 2 B, 3 C
  int lc = 3000;         // effective length lc
  float As0 = 0;         // existing bars A_s0 (403, 404, 409: A_s0 = A'_s0; 410: tension side)
  float e0 = 0;          // 403, 409: larger end moment Mm; 404: eccentricity e0 (mm); 410: M
  float N = 0;           // axial force: compression (403, 404, 409), tension (410)
  float second = 0;      // 403, 409: smaller end moment Mn; 404: Mn/Mm; 410: A'_s0 (mm2)
  float gre = 0.8f;      // 403: gamma_RE chosen, 0.8 or 0.75
};

// What differs between the types of the dialog routine.
struct EccentricColumnType {
  int code = 0;
  int dialog = 101;
  const char* data_file = "";   // input-data file in the working folder
  int seismic_box = 1060;       // check box "抗震设计"
  bool assumed_aa = false;      // 403: a_a and gamma_RE are entered and stored
  bool angle_list = true;       // the angle list is filled and read (dialog 101)
  enum Second { MomentPair, MomentRatio, Area } second = MomentPair;  // field 1019
  const char* moment_message = "柱端弯矩M2不能是0或小于0 ！";  // field 1017 below 0.1
  ColumnWork figure{ColumnWork::Angles, true};  // the preview's strengthening
};
// The group's table: 403, 404, 409 and 410.
extern const EccentricColumnType kEccentricColumnTypes[4];
// The row of a code (403's for any other number).
const EccentricColumnType& eccentric_column_type(int code);

// MODE 1 (fill): the input-data file of the code ("qov403IN.TXT" ...
// "qov410IN.TXT") is read into `x` and the fields, and the preview drawn; a
// missing or empty file puts the defaults into the fields; a record that
// cannot be read is reported in a message box and gives the defaults.
// MODE 0 (accept): the fields are read into `x` and NAME and checked, each
// rejection a message box counted in NERR; the file is rewritten whatever
// NERR is and the preview drawn.
// PATH (100 columns) gets the file's full name after its used length LPATH.
void GPDLG403(int MODE, const int& LPATH, std::string& PATH, const EccentricColumnType& type,
              std::string& NAME, int& NERR, EccentricColumn& x);

}  // namespace qov::steel
