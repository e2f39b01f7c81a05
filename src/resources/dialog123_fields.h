// Field ids of dialog 123 (reinforcement ratios of a rectangular column
// enlarged on all sides, code 115), for the routines that read and fill it.
// The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg123 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kBarsOld = 1007;          // existing longitudinal bars As0, mm2
constexpr int kBarsNew = 1015;          // new longitudinal bars As1, mm2
constexpr int kMemberName = 1029;       // member name
constexpr int kStirrupDiameterOld = 1035;  // existing stirrup diameter d0 (6.5 stored as 7)
constexpr int kStirrupSpacingOld = 1036;   // existing stirrup spacing s0, mm
constexpr int kCoverOld = 1042;         // cover c0 of the existing longitudinal bars, mm
constexpr int kStirrupDiameterNew = 1053;  // new stirrup diameter d (6.5 stored as 7)
constexpr int kStirrupSpacingNew = 1054;   // new stirrup spacing s, mm
constexpr int kLegsB = 1057;            // existing stirrup legs along the b side
constexpr int kLegsH = 1059;            // existing stirrup legs along the h side
constexpr int kCoverNew = 1086;         // cover c of the new longitudinal bars, mm
constexpr int kWidthOld = 1089;         // existing width b0, mm
constexpr int kWidthNew = 1090;         // enlarged width b, mm
constexpr int kHeightOld = 1119;        // existing height h0, mm
constexpr int kHeightNew = 1120;        // enlarged height h, mm

}  // namespace qov::dlg123
