// Field ids of dialog 138 (shear of a column enlarged on all sides: codes 113
// rectangular design, 114 rectangular check, 121 circular check), for the
// routines that read and fill it. The status line is kStatusLine
// (resources/layout.h).
#pragma once

namespace qov::dlg138 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kForce = 1017;            // axial compression N, kN
constexpr int kForceAdded = 1019;       // axial compression added by the strengthening, kN
constexpr int kShear = 1021;            // design shear V, kN (113)
constexpr int kMemberName = 1029;       // member name
constexpr int kConcreteOld = 1035;      // existing concrete grade, C13..C80
constexpr int kConcreteNew = 1036;      // new concrete grade, C20..C80
constexpr int kSteelOld = 1039;         // existing stirrup grade, 235..500
constexpr int kBuildingClass = 1040;    // building class A, B, C
constexpr int kClearHeight = 1042;      // clear height of the column Hn, mm
constexpr int kSteelNew = 1052;         // new stirrup grade, 235..500
constexpr int kDiameterOld = 1054;      // existing stirrup diameter d1 (6.5 stored as 7)
constexpr int kCoverOld = 1057;         // a1 = a'1, existing bars to the existing faces, mm
constexpr int kCoverNew = 1059;         // a = a', new bars to the enlarged faces, mm
constexpr int kSeismic = 1060;          // check box: seismic design
constexpr int kDiameterNew = 1061;      // new stirrup diameter d2 (114, 121)
constexpr int kSpacingOld = 1074;       // existing stirrup spacing s1, mm
constexpr int kSpacingNew = 1076;       // new stirrup spacing s2, mm (114, 121)
constexpr int kLegsOld = 1086;          // legs of the existing stirrups
constexpr int kWidthOld = 1089;         // existing width b1, mm (113, 114)
constexpr int kWidthNew = 1090;         // enlarged width b2, mm (113, 114)
constexpr int kHeightOld = 1119;        // existing height h1, mm; 121: diameter D1
constexpr int kHeightNew = 1120;        // enlarged height h2, mm; 121: diameter D2

}  // namespace qov::dlg138
