// Field ids of dialog 127 (shear check of a beam strengthened with a
// steel-bar mesh in composite mortar, HPFL, code 802). The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg802 {

constexpr int kShear = 1007;            // V0k, shear before strengthening, kN
constexpr int kConcrete = 1035;         // existing concrete grade, C13..C80
constexpr int kStirrupSteel = 1036;     // existing stirrup grade
constexpr int kMortarGrade = 1037;      // mortar grade M30..M50
constexpr int kMeshSteel = 1040;        // mesh bar grade
constexpr int kCover = 1042;            // a, tension-bar resultant to the soffit, mm
constexpr int kBuildingClass = 1052;    // A, B or C class of a seismic appraisal
constexpr int kStirrupDiameter = 1054;  // existing stirrup diameter, mm (6.5 stored as 7)
constexpr int kMeshSpacing = 1057;      // mesh bar spacing sv, mm
constexpr int kLoadDistance = 1059;     // distance of the concentrated load from the support, mm
constexpr int kConcentrated = 1060;     // check box: concentrated load dominant
constexpr int kMeshDiameter = 1061;     // mesh bar diameter, mm (6.5 stored as 7)
constexpr int kSpanRatio = 1069;        // check box: span-to-depth ratio above 2.5
constexpr int kStirrupSpacing = 1074;   // existing stirrup spacing, mm
constexpr int kStirrupLegs = 1086;      // existing stirrup legs
constexpr int kWidth = 1089;            // web width b, mm
constexpr int kHeight = 1090;           // height h, mm
constexpr int kSeismic = 1103;          // check box: seismic design
constexpr int kNote = 1110;             // note on the flange height t
constexpr int kMortar = 1119;           // mortar layer thickness tm, mm
constexpr int kFlange = 1120;           // flange height t of a T or I section (0: rectangle), mm

}  // namespace qov::dlg802
