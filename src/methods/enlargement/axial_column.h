// The input of the axially compressed column routines of dialog 137: a column
// enlarged by a concrete jacket (types 108 design, 109 check) or with its
// outer concrete replaced (201 thickness, 202 grade, 203 check). Fields in
// the order of the input-data file's value record, named as the routines name
// them; what differs between the types is a row of the group's table.
#pragma once

namespace qov::enlargement {

// Dialog 137: the existing section, the enlarged one or the replacement
// thickness, the grades, the length, the existing bars and the load.
struct AxialColumnInput {
  int IB0 = 0;      // existing width b1, mm; 0: a circular column
  int IH0 = 0;      // existing height h1, or diameter of a circular column, mm
  int IB = 0;       // 108, 109: width after enlargement b, mm; 202, 203: replacement thickness t
  int IH = 0;       // 108, 109: height or diameter after enlargement h, mm
  int IC0 = 0;      // existing concrete cube grade (108, 109: C13..C80; 201-203: C9..C80)
  int IS0 = 0;      // existing bar grade (235 ... 500)
  int ICS = 0;      // new or replacement concrete grade (C20..C80)
  int ISS = 0;      // 108, 109: new bar grade; 201-203: 1 propped during the work, 0 not
  int LH0 = 0;      // effective length l0, mm
  float AS0 = 0;    // existing longitudinal bars A's0, mm2
  float ZL = 0;     // axial force N, kN (109: added bars A's, mm2; 203: 0)
};

// What dialog 137 and its routines do differently for each type.
struct AxialColumnType {
  int code = 0;
  const char* data_file = "";    // input-data file in the working folder
  const char* book_title = "";   // title of the calculation book
  bool enlarged = false;         // a concrete jacket (108, 109), not replaced concrete
  bool design = false;           // 108, 201, 202: N given, the strengthening found
  bool thickness_given = false;  // 202, 203: the replacement thickness t is entered
  // Defaults of a missing input-data file that the type's checks pass: field
  // 1089 (b after enlargement, or t), A's0 (mm2) and field 1015 (N in kN, or
  // the added bars in mm2).
  int width = 500;
  float bars = 1256.0f;
  float load = 2000.0f;
};

// Whether a replaced band of thickness t (mm) leaves a core of the existing
// concrete (GB50367-2013 6.2.1 takes the replaced area Azh round the
// existing core Ac0): t below the half of each side b0, h0 (of the diameter
// h0 of a circular column, b0 = 0), halves taken in whole mm. The range of
// the thickness 202 and 203 accept, and of the thickness 201 may answer.
bool band_leaves_core(int b0, int h0, int t);

// The area (mm2) of a column section b x h, or of a circle of diameter h
// where b is 0: 0.7854 h^2. The existing column (b1, h1) and the enlarged
// one (b, h) of 108, 109, and the whole section A0 of 201-203.
float column_area(int b, int h);

// The replaced band of thickness t (mm2) round the core of existing
// concrete left inside it: a circle of diameter h0 (b0 = 0), Azh = 3.1416 t
// (h0 - t) and Ac0 = 0.7854 h0^2 - Azh; a rectangle b0 x h0, Azh = 2t (b0 +
// h0 - 2t) and Ac0 = (b0 - 2t)(h0 - 2t) (GB50367-2013 6.3.1).
struct ReplacedAreas {
  float Azh = 0, Ac0 = 0;
};
ReplacedAreas replaced_areas(int b0, int h0, int t);

// The group's table: codes 108, 109, 201, 202, 203 in order.
extern const AxialColumnType kAxialColumnTypes[5];
// The row of a code of dialog 137 (108's for any other number).
const AxialColumnType& axial_column_type(int code);

}  // namespace qov::enlargement
