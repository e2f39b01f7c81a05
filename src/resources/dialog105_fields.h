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

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kSymmetricLabel = 1038;  // label "对称配筋As0=A's0"
constexpr int kAsp0Label = 1055;       // label "A" of A's0
constexpr int kAsp0Prime = 1072;       // its prime
constexpr int kAsp0Sub = 1056;         // its subscript "s0"
constexpr int kAsLabel = 1079;         // label "A" of the new As
constexpr int kAsSub = 1085;           // its subscript "s"
constexpr int kAspLabel = 1078;        // label "A" of the new A's
constexpr int kAspPrime = 1186;        // its prime
constexpr int kAspSub = 1075;          // its subscript "s"
constexpr int kSmallerLabel = 1071;    // label "Mn/kN·m"

}  // namespace qov::dlg105
