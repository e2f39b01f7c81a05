// Field ids of dialog 118 (beam shear strengthening by a wire-rope mesh in
// polymer mortar, codes 603 and 604). The status line is kStatusLine
// (resources/layout.h).
#pragma once

namespace qov::dlg603 {

constexpr int kShear = 1007;            // 603: design shear V, kN; 604: Arw/srw, mm
constexpr int kConcrete = 1035;         // existing concrete grade, C13..C80
constexpr int kStirrupSteel = 1036;     // existing stirrup grade
constexpr int kRopeGrade = 1037;        // wire-rope grade code 1..5 (1000 ... 1670 N/mm2)
constexpr int kBuildingClass = 1040;    // A, B or C class of a seismic appraisal
constexpr int kCover = 1042;            // a, tension-bar resultant to the soffit, mm
constexpr int kStirrupDiameter = 1054;  // existing stirrup diameter, mm (6.5 stored as 7)
constexpr int kWidth = 1057;            // web width b, mm
constexpr int kLoadDistance = 1059;     // distance of the concentrated load from the support, mm
constexpr int kConcentrated = 1060;     // check box: concentrated load dominant
constexpr int kShearGroup = 1067;       // group box of the shear field
constexpr int kSeismic = 1069;          // check box: seismic design
constexpr int kSpanRatio = 1070;        // check box: span-to-depth ratio above 2.5
constexpr int kShearLabel = 1072;       // label of the shear field
constexpr int kStirrupSpacing = 1074;   // existing stirrup spacing, mm
constexpr int kStirrupLegs = 1086;      // existing stirrup legs
constexpr int kMortar = 1089;           // polymer mortar layer thickness tm, mm
constexpr int kFlange = 1090;           // flange height tf of a T or I section (0: rectangle), mm
constexpr int kFrameBeam = 1103;        // check box: frame beam or cantilever member
constexpr int kRing = 1111;             // radio: ring hoops
constexpr int kUHoop = 1112;            // radio: U-hoops
constexpr int kHeight = 1119;           // height h, mm

}  // namespace qov::dlg603
