// Field ids of dialog 148 (shear of a beam with an unbonded sagging tie, code
// 304), for the routines that read and fill it. The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg148 {

constexpr int kPreview = 1003;        // preview picture
constexpr int kMemberName = 1029;     // member name
constexpr int kB = 1057;              // web width b, mm
constexpr int kH = 1121;              // beam height h, mm
constexpr int kA = 1042;              // tension bars' centroid to the tension face a, mm
constexpr int kBf = 1059;             // compression flange width b'f, mm (0: rectangle)
constexpr int kHf = 1122;             // compression flange thickness h'f, mm
constexpr int kConcrete = 1035;       // concrete grade, C13..C80
constexpr int kStirrupGrade = 1036;   // stirrup grade
constexpr int kLegs = 1090;           // stirrup legs
constexpr int kDiameter = 1039;       // stirrup diameter, mm (6.5 stored as 7)
constexpr int kSpacing = 1052;        // stirrup spacing, mm
constexpr int kPointLoad = 1060;      // check box: independent beam under point loads
constexpr int kLoadDistance = 1120;   // point load to the support, mm
constexpr int kTendon = 1037;         // tendon kind
constexpr int kLevel = 1021;          // prestress level
constexpr int kAp = 1089;             // tendon centroid below the soffit at mid-span ap, mm
constexpr int kArea = 1023;           // tendon area Ap, mm2
constexpr int kAnchor = 1086;         // height of the end anchorage a_b, mm
constexpr int kInclined = 1119;       // horizontal length of the inclined part L, mm

}  // namespace qov::dlg148
