// Field ids of dialog 129 (shear check of a rectangular column strengthened
// with a high-performance ferrocement laminate, HPFL, code 807). The status
// line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg807 {

constexpr int kAxial = 1007;            // axial force N, kN (compression positive)
constexpr int kShear = 1015;            // V0k, shear before strengthening, kN
constexpr int kAxialIncrease = 1017;    // increase of the axial capacity, kN
constexpr int kConcrete = 1035;         // existing concrete grade, C13..C80
constexpr int kStirrupSteel = 1036;     // existing stirrup grade
constexpr int kMortarGrade = 1037;      // mortar grade M30..M50
constexpr int kMeshSteel = 1039;        // mesh bar grade
constexpr int kBuildingClass = 1040;    // A, B or C class building
constexpr int kCover = 1042;            // a_s, bar resultant to the near face, mm
constexpr int kStirrupSpacing = 1051;   // existing stirrup spacing s, mm
constexpr int kMeshDiameter = 1052;     // mesh bar diameter, mm (6.5 stored as 7)
constexpr int kStirrupDiameter = 1053;  // existing stirrup diameter, mm (6.5 stored as 7)
constexpr int kMortar = 1057;           // mortar layer thickness t_m, mm
constexpr int kClearHeight = 1059;      // clear height H_n of the column, mm
constexpr int kSeismic = 1060;          // check box: seismic design
constexpr int kStirrupLegs = 1086;      // existing stirrup legs n
constexpr int kMeshSpacing = 1089;      // mesh bar spacing s_h, mm
constexpr int kHeight = 1090;           // column height h, mm
constexpr int kWidth = 1119;            // column width b, mm

}  // namespace qov::dlg807
