// Field ids of dialog 131 (shear of a rectangular column strengthened with
// closed fibre-sheet hoops: codes 508 design, 509 check), for the routines
// that read and fill it. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg131 {

constexpr int kPreview = 1003;     // preview picture
constexpr int kN = 1007;           // axial force N, kN (compression positive)
constexpr int kLoadGroup = 1013;   // group box of N and kLoad
constexpr int kLoad = 1015;        // 508: shear force V, kN; 509: fibre amount Af/sf, mm
constexpr int kLoadLabel = 1018;   // label of kLoad
constexpr int kMemberName = 1029;  // member name
constexpr int kConcrete = 1035;    // concrete grade, C13..C80
constexpr int kStirrups = 1036;    // stirrup grade
constexpr int kSpacing = 1037;     // stirrup spacing s, mm
constexpr int kDiameter = 1039;    // stirrup diameter, mm (6.5 stored as 7)
constexpr int kClass = 1040;       // building class A/B/C
constexpr int kA = 1042;           // bars' centroid to the near face a, mm
constexpr int kFibre = 1051;       // fibre-sheet kind 1..7
constexpr int kLegs = 1057;        // stirrup legs n
constexpr int kHn = 1059;          // clear column height Hn, mm
constexpr int kSeismic = 1060;     // seismic design
constexpr int kB = 1086;           // section width b, mm
constexpr int kH = 1089;           // section depth h (in the direction of the shear), mm
constexpr int kImportant = 1103;   // important member

}  // namespace qov::dlg131
