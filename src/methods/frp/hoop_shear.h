// The input of the shear of a rectangular column strengthened with closed
// hoops of bonded fibre sheet (GB50367-2013 10.5.2; dialog 131): 508 designs
// the fibre amount Af/sf for a shear force, 509 checks the capacity with a
// given Af/sf. What differs between the two types is a row of the table.
#pragma once

namespace qov::frp {

// The names those of the routines' arguments; lengths mm, forces kN.
struct HoopShearInput {
  int IB = 0;     // column width b
  int IH = 0;     // column depth h in the direction of the shear
  int IA = 0;     // a, bars' centroid to the near face
  int ICS = 0;    // concrete cube grade
  int IDG = 0;    // stirrup diameter (6.5 mm stored as 7)
  int JSS = 0;    // stirrup grade 235..500
  int ISS = 0;    // fibre-sheet kind 1..7
  int JZS = 0;    // stirrup legs in the direction of the shear
  int JS = 0;     // stirrup spacing s
  int LH0 = 0;    // clear height Hn
  int KDZ = 0;    // 1: seismic design
  int KZY = 0;    // 1: important member
  int LABC = 0;   // building class 1 A, 2 B, 3 C
  float ZL = 0;   // axial force N, compression positive
  float XM2 = 0;  // 508: shear force V, kN; 509: fibre amount Af/sf, mm
};

// What the dialog routine and the calculation do differently for 508 and 509.
struct HoopShearType {
  int code = 0;
  const char* data_file = "";  // input-data file in the working folder
  bool check = false;          // 509: XM2 is Af/sf and the capacity is checked
  const char* title = "";      // book title
};

// The group's table: 508 and 509.
extern const HoopShearType kHoopShearTypes[2];
// The row of 508 or 509 (508's for any other number).
const HoopShearType& hoop_shear_type(int code);

}  // namespace qov::frp
