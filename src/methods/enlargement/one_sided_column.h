// The input of the routines of dialog 135: a rectangular column under
// eccentric compression enlarged on one side only, on its tension side with
// new tension bars (type 116) or on its compression side with new
// compression bars (117). Fields in the order of the input-data file's value
// record, named as the routines name them; what differs between the two types
// is a row of the group's table.
#pragma once

namespace qov::enlargement {

// Dialog 135: the existing section b x h with equal bars on both faces, the
// height h1 after enlargement, the bar distances, grades and the load.
struct OneSidedColumnInput {
  int IA0 = 0;      // 116: a = a'1, new tension bars to the enlarged face and existing
                    // compression bars to theirs; 117: a' = a, likewise, mm; the pool's IA
  int IA = 0;       // 116: d, existing tension bars to the enlarged face; 117: d', the
                    // existing compression bars, mm; the pool's IAB
  int IB = 0;       // width b, mm
  int IH = 0;       // existing height h, mm
  int IH1 = 0;      // height after enlargement h1, mm
  int IC0 = 0;      // existing concrete cube grade (C13..C80)
  int ICS = 0;      // new concrete cube grade (C20..C80; 116: the existing one)
  int IS0 = 0;      // existing bar grade (335, 400, 500)
  int ISS = 0;      // new bar grade (335, 400, 500)
  int KDZ = 0;      // 1: seismic design
  int LABC = 0;     // building class: 1 A, 2 B, 3 C
  int LC = 0;       // calculation length lc, mm
  float AS0 = 0;    // existing bars on each face As0 = A's0, mm2
  float ZL = 0;     // axial force N, kN
  float XM2 = 0;    // larger end moment Mm (M2), kN*m
  float XM1 = 0;    // other end moment Mn (M1), kN*m
};

// What dialog 135 and its routines do differently for each type.
struct OneSidedColumnType {
  int code = 0;
  const char* data_file = "";     // input-data file in the working folder
  const char* book_title = "";    // title of the calculation book and first result line
  bool compression_side = false;  // 117: new concrete and bars on the compression side
};

// The group's table: codes 116 and 117.
extern const OneSidedColumnType kOneSidedColumnTypes[2];
// The row of a code of dialog 135 (116's for any other number).
const OneSidedColumnType& one_sided_column_type(int code);

}  // namespace qov::enlargement
