// The input of the HPFL column dialogs of the group as their routines take
// it: 129 (column shear check, 807) and 137 (axially loaded member, 803 and
// 804).
#pragma once
#include <cmath>
#include "basis/stability.h"

#include "basis/stability.h"

namespace qov::wire_mortar {

// Dialog 129, in the order of the input-data file's value record.
struct ColumnShearInput {
  int IB = 0;     // column width b, mm (0 would be a circular column, refused)
  int IH = 0;     // column height h in the direction of the shear, mm
  int IA = 0;     // a_s, bar resultant to the near face, mm
  int IT = 0;     // mortar layer thickness t_m, mm
  int IC0 = 0;    // existing concrete grade (C..)
  int IS0 = 0;    // existing stirrup grade (235, 300, 335, 400, 500)
  int ISS = 0;    // mesh bar grade
  int MC = 0;     // mortar grade number (30..50)
  int LC = 0;     // clear height H_n of the column, mm
  int ISH = 0;    // mesh bar spacing s_h, mm
  int JS = 0;     // existing stirrup spacing s, mm
  int IDG = 0;    // existing stirrup diameter, mm (7 stands for 6.5)
  int JDG = 0;    // mesh bar diameter, mm (7 stands for 6.5)
  int JZS = 0;    // stirrup legs n
  int KDZ = 0;    // 1: seismic design
  int LABC = 0;   // building class: 1 A, 2 B, 3 C
  float ZL = 0;   // axial force N, kN (compression positive)
  float V = 0;    // V0k, shear of the loads not removed before strengthening, kN
  float DN = 0;   // increase of the axial compression capacity by the strengthening, kN
};

// Dialog 137 of 803 and 804, in the order of the input-data file's value
// record.
struct AxialMemberInput {
  int IB = 0;     // existing width b, mm (803: 0 for a circular column)
  int IH = 0;     // existing height h, mm (the diameter D of a circular column)
  int IT = 0;     // mortar layer thickness t_m, mm
  int IC = 0;     // cover c, mm (804)
  int IC0 = 0;    // existing concrete grade (C..)
  int IS0 = 0;    // existing longitudinal bar grade
  int ICS = 0;    // mortar grade number (30..50)
  int ISS = 0;    // longitudinal mesh bar grade
  int JSS = 0;    // transverse mesh bar (hoop) grade
  int IDG = 0;    // hoop diameter, mm (7 stands for 6.5)
  int IRS = 0;    // corner radius r of the rectangle, mm
  int ISH = 0;    // hoop spacing s_h, mm
  int LH0 = 0;    // effective length l0, mm
  float AS0 = 0;  // A's of the existing longitudinal bars, mm2
  float ASE = 0;  // A'se of the longitudinal mesh bars, mm2
  float ZL = 0;   // N0k, characteristic axial force before strengthening, kN
};

// What differs between 803 (the column with its laminate) and 804 (the
// rectangle wrapped into a circle).
struct AxialType {
  int code = 0;
  const char* data_file = "";  // input-data file in the working folder
  bool to_circle = false;      // 804: a circle round the rectangle (no circular column)
};

// The row of 803, or of 804 for any other number.
const AxialType& axial_type(int code);

// The concrete section A_c (mm2) of the existing column of 803 and 804, the
// one area its capacity before strengthening (N'1, N'1k) and its share N1 in
// the strengthened column take (GB50010-2010 6.2.15 takes the bars out of it
// above 3 % of them, in both alike): the rectangle b x h with its corners
// rounded to r (basis::chamfered_column_area), or 0.785 D^2 for the circle of
// 803 (b = 0, h the diameter D).
inline float existing_axial_area(int b, int h, int r) {
  return b == 0 ? basis::column_section_area(b, h, 0.785f) : basis::chamfered_column_area(b, h, r);
}

// 804 (CECS242-2016 5.5.2): the radius R' (mm) of the circle through the four
// points of the long faces of a b x h rectangle c from their ends, R' =
// 0.5 sqrt((L - 2c)^2 + S^2) with L the longer and S the shorter side (the
// squares formed in whole millimetres); the strengthened circle has R = R' + tm.
inline float circle_through_long_faces(int b, int h, int c) {
  const long long L = h >= b ? h : b, S = h >= b ? b : h;
  const long long Lc = L - 2LL * c;
  return 0.5f * std::sqrt(static_cast<float>(Lc * Lc + S * S));
}

// The area (mm2) the mortar of the circle of radius R (mm) round a b x h
// rectangle fills beside the longitudinal mesh A'se (mm2): 3.14 R^2 - b h -
// A'se, with 3.14 for pi as the method writes it.
inline float wrap_mortar_area(float R, int b, int h, float Ase) {
  return 3.14f * R * R - static_cast<float>(static_cast<long long>(b) * h) - Ase;
}

}  // namespace qov::wire_mortar
