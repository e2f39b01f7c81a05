// Field ids of dialog 125 (beam shear strengthening by prestressed
// high-strength wire ropes, P-SWR, codes 1103 design and 1104 check). The
// status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg113 {

constexpr int kShear = 1007;            // 1103: design shear V, kN; 1104: rope spacing sr, mm
constexpr int kConcrete = 1035;         // existing concrete grade, C13..C80
constexpr int kStirrupSteel = 1036;     // existing stirrup grade
constexpr int kRopeStrength = 1037;     // rope characteristic strength frk, N/mm2
constexpr int kRopeDiameter = 1040;     // rope diameter d, mm
constexpr int kWidth = 1042;            // web width b, mm
constexpr int kStirrupDiameter = 1054;  // existing stirrup diameter, mm (6.5 stored as 7)
constexpr int kCover = 1057;            // a, tension-bar resultant to the soffit, mm
constexpr int kHeight = 1059;           // height h, mm
constexpr int kConcentrated = 1060;     // check box: concentrated load dominant
constexpr int kShearGroup = 1067;       // group box of the shear field
constexpr int kShearLabel = 1072;       // label of the shear field
constexpr int kStirrupSpacing = 1074;   // existing stirrup spacing, mm
constexpr int kStirrupLegs = 1086;      // existing stirrup legs
constexpr int kLoadDistance = 1089;     // distance of the concentrated load from the support, mm
constexpr int kFlange = 1090;           // flange height t of a T or I section (0: rectangle), mm
constexpr int kFrameBeam = 1103;        // check box: frame beam or cantilever member
constexpr int kClosed = 1110;           // radio: closed rope hoops
constexpr int kOther = 1111;            // radio: hoops of another form
constexpr int kRopeHeight = 1119;       // height hr over which the ropes are laid, mm

}  // namespace qov::dlg113
