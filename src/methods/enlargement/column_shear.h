// The input of the shear routines of a column enlarged on all sides by a
// reinforced-concrete jacket (types 113, 114 and 121, dialog 138). Fields in
// the order of the input-data file's value record, named as the routines
// name them; what differs between the types is a row of the group's table.
#pragma once

namespace qov::enlargement {

// Dialog 138: the existing section b1 x h1 (121: diameter D1 in h1) inside
// the enlarged b2 x h2 (121: D2 in h2), the stirrups of both and the actions.
struct ColumnShearInput {
  int IAB = 0;      // a1 = a'1 (a0), existing bars to the existing faces, mm
  int IA = 0;       // a = a', new bars to the enlarged faces, mm
  int IB1 = 0;      // existing width b1, mm (121: 400 as stored, not used)
  int IB2 = 0;      // enlarged width b2, mm (121: 500 as stored, not used)
  int IH1 = 0;      // existing height h1, mm; 121: diameter D1
  int IH2 = 0;      // enlarged height h2, mm; 121: diameter D2
  int IC0 = 0;      // existing concrete cube grade (C13..C80)
  int ICS = 0;      // new concrete cube grade (C20..C80)
  int IS0 = 0;      // existing stirrup grade (235, 300, 335, 400, 500)
  int ISS = 0;      // new stirrup grade
  int KDZ = 0;      // 1: seismic design
  int LABC = 0;     // building class: 1 A, 2 B, 3 C
  int LC = 0;       // clear height of the column Hn, mm
  int IDG = 0;      // existing stirrup diameter d1, mm (7 stands for 6.5)
  int JDG = 0;      // new stirrup diameter d2, mm (7 stands for 6.5)
  int JZS = 0;      // legs of the existing stirrups
  int JS0 = 0;      // existing stirrup spacing s1, mm
  int JS1 = 0;      // new stirrup spacing s2, mm
  float ZL = 0;     // axial compression N, kN
  float XM2 = 0;    // axial compression added by the strengthening, Delta N, kN
  float V = 0;      // design shear V, kN (113; 1.0 for 114 and 121)
};

// What the types of dialog 138 do differently.
struct ColumnShearType {
  int code = 0;
  const char* data_file = "";    // input-data file in the working folder
  const char* book_title = "";   // title of the calculation book
  const char* no_height = "";    // message of a clear height of 0
  bool design = false;           // 113: the new stirrups are found for V
  bool circular = false;         // 121: circular section, diameters in h1 and h2
  // The summary of a seismic check: its text before Vu/1000 and that
  // value's width (two decimals).
  const char* seismic_summary = "";
  int seismic_summary_width = 9;
};

// The group's table: codes 113, 114 and 121 in order.
extern const ColumnShearType kColumnShearTypes[3];
// The row of a code of dialog 138 (121's for any other number).
const ColumnShearType& column_shear_type(int code);

}  // namespace qov::enlargement
