// Field ids of dialog 105 (rectangular column under eccentric compression,
// enlarged on its sides: codes 110 symmetric design, 111 asymmetric design,
// 112 check for a given e0), for the routines that read and fill it. The
// status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg105 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kTensionBarsOld = 1007;   // existing far-side bars As0, mm2 (110: each side)
constexpr int kCompressionBarsOld = 1015;  // existing near-side bars A's0, mm2 (111, 112)
constexpr int kForce = 1017;            // axial force N, kN (112: eccentricity e0, mm)
constexpr int kMomentLarger = 1019;     // larger end moment Mm (M2), kN*m (112: Mn/Mm)
constexpr int kMomentOther = 1021;      // other end moment Mn (M1), kN*m (110, 111)
constexpr int kTensionBarsNew = 1023;   // added far-side bars As, mm2 (111, 112)
constexpr int kMemberName = 1029;       // member name
constexpr int kConcreteOld = 1035;      // existing concrete grade, C13..C80
constexpr int kConcreteNew = 1036;      // new concrete grade, C20..C80
constexpr int kBarsOld = 1039;          // existing bar grade, 335/400/500
constexpr int kBuildingClass = 1040;    // building class A, B, C
constexpr int kLength = 1042;           // calculation length of the column lc, mm
constexpr int kCompressionBarsNew = 1043;  // added near-side bars A's, mm2 (112)
constexpr int kBarsNew = 1052;          // added bar grade, 335/400/500
constexpr int kCoverOld = 1057;         // d = d', existing bars to the enlarged faces, mm
constexpr int kCoverNew = 1059;         // a = a', added bars to the enlarged faces, mm
constexpr int kSeismic = 1060;          // check box: seismic design
constexpr int kWidthOld = 1086;         // existing width b1, mm
constexpr int kHeightOld = 1089;        // existing height h1, mm
constexpr int kHeightNew = 1090;        // enlarged height h, mm
constexpr int kWidthNew = 1119;         // enlarged width b, mm

}  // namespace qov::dlg105
