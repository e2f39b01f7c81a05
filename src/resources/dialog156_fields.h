// Field ids of dialog 156 (beam thickened on its compression face, code 119),
// for the routines that read and fill it. The status line is kStatusLine
// (resources/layout.h).
#pragma once

namespace qov::dlg156 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kTensionBars = 1007;      // existing tension bars As0, mm2
constexpr int kCompressionBars = 1015;  // new compression bars A's1, mm2
constexpr int kMemberName = 1029;       // member name
constexpr int kConcreteOld = 1035;      // existing concrete grade, C13..C80
constexpr int kBarsOld = 1036;          // existing longitudinal bar grade
constexpr int kStirrupSteel = 1037;     // existing stirrup grade
constexpr int kConcreteNew = 1040;      // new concrete grade, C20..C80
constexpr int kWidth = 1042;            // width b, mm
constexpr int kBarsNew = 1051;          // new longitudinal bar grade
constexpr int kStirrupDiameter = 1054;  // stirrup diameter, mm (6.5 stored as 7)
constexpr int kHeight = 1057;           // existing height h1, mm
constexpr int kLayer = 1059;            // thickness d of the new layer, mm
constexpr int kStirrupSpacing = 1074;   // stirrup spacing, mm
constexpr int kCover = 1086;            // a, existing tension bars to the bottom face, mm
constexpr int kTopCover = 1089;         // a', new compression bars to the top face, mm
constexpr int kStirrupLegs = 1119;      // stirrup legs

}  // namespace qov::dlg156
