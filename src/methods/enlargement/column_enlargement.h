// The inputs of the column routines of section enlargement: a rectangular
// column under eccentric compression enlarged on its sides (types 110, 111,
// 112, dialog 105) and the reinforcement ratios of an enlarged column (115,
// dialog 123). Fields in the order of each input-data file's value record,
// named as the routines name them; what differs between the types of dialog
// 105 is a row of the group's table.
#pragma once

namespace qov::enlargement {

// Dialog 105: the existing section b1 x h1 inside the enlarged b x h, the
// bars and the load.
struct EccentricColumnInput {
  int IAB = 0;      // d = d', existing bars to the faces of the enlarged section, mm
  int IA = 0;       // a = a', added bars to the faces of the enlarged section, mm
  int IB1 = 0;      // existing width b1, mm
  int IB = 0;       // enlarged width b, mm
  int IH1 = 0;      // existing height h1, mm
  int IH = 0;       // enlarged height h, mm
  int IC0 = 0;      // existing concrete cube grade (C13..C80)
  int ICS = 0;      // new concrete cube grade (C20..C80)
  int IS0 = 0;      // existing bar grade (335, 400, 500)
  int ISS = 0;      // added bar grade (335, 400, 500)
  int KDZ = 0;      // 1: seismic design
  int LABC = 0;     // building class: 1 A, 2 B, 3 C
  int LC = 0;       // calculation length of the column lc, mm
  float AS0 = 0;    // existing far-side bars As0, mm2 (110: each side)
  float AS0B = 0;   // existing near-side bars A's0, mm2 (111, 112)
  float AS = 0;     // added far-side bars As, mm2 (111, 112)
  float ZL = 0;     // axial force N, kN (112: initial eccentricity e0, mm)
  float XM2 = 0;    // larger end moment Mm, kN*m (112: ratio Mn/Mm)
  float XM1 = 0;    // other end moment Mn, kN*m (112: added near-side bars A's, mm2)
};

// What dialog 105 does differently for each of its types.
struct EccentricColumnType {
  int code = 0;
  const char* data_file = "";    // input-data file in the working folder
  const char* book_title = "";   // title of the calculation book
  const char* far_bars_missing = "";  // message of an existing far-side bar area of 0
  bool both_sides = false;       // the near-side bars and the added far-side bars are entered
  bool given_eccentricity = false;  // e0 and Mn/Mm in place of N and the moments, A's entered
  bool asymmetric = false;       // the book states f_cm in the load block, not as f_c0
  // Defaults of a missing input-data file: As0, A's0, As, A's (mm2), then
  // the values of the load group (N or e0, Mm or Mn/Mm, Mn).
  float bars[4] = {};
  float load[3] = {};
};

// The group's table: codes 110 to 112 in order.
extern const EccentricColumnType kEccentricColumnTypes[3];
// The row of a code of dialog 105 (112's for any other number).
const EccentricColumnType& eccentric_column_type(int code);

// Dialog 123: an enlarged column's bars and hoops, before and after.
struct ColumnRatioInput {
  int IA0 = 0;      // cover c0 of the existing longitudinal bars, mm; the pool's IAB
  int IA = 0;       // cover c of the new longitudinal bars, mm
  int IB1 = 0;      // existing width b0, mm
  int IH1 = 0;      // existing height h0, mm
  int IB = 0;       // enlarged width b, mm
  int IH = 0;       // enlarged height h, mm
  int IDG = 0;      // existing stirrup diameter d0, mm (7 stands for 6.5)
  int IS0 = 0;      // existing stirrup spacing s0, mm
  int JDG = 0;      // new stirrup diameter d, mm (7 stands for 6.5)
  int ISS = 0;      // new stirrup spacing s, mm
  int NH = 0;       // existing stirrup legs along the b side; the pool's NB
  int NV = 0;       // existing stirrup legs along the h side; the pool's NH
  float AS0 = 0;    // existing longitudinal bars As0, mm2
  float AS = 0;     // new longitudinal bars As1, mm2
};

}  // namespace qov::enlargement
