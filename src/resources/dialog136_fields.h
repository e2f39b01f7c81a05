// Field ids of dialog 136 (a column wrapped with prestressed high-strength
// wire ropes, code 1105). The status line is kStatusLine, the preview
// kPreview and the member name kMemberName (resources/layout.h).
#pragma once

namespace qov::dlg136 {

constexpr int kAs = 1007;              // existing longitudinal bars A's0, mm2
constexpr int kConcrete = 1035;        // concrete grade, C13..C80
constexpr int kStirrupSteel = 1037;    // existing stirrup grade
constexpr int kStirrupDiameter = 1039; // existing stirrup diameter, mm (6.5 stored as 7)
constexpr int kBarSteel = 1040;        // existing longitudinal bar grade
constexpr int kCover = 1042;           // cover c of the longitudinal bars, mm
constexpr int kStirrupSpacing = 1051;  // existing stirrup spacing s, mm
constexpr int kRopeDiameter = 1052;    // rope diameter, mm
constexpr int kRopeStrength = 1053;    // rope characteristic strength frk, N/mm2
constexpr int kLegsB = 1059;           // stirrup legs on the b side ("竖向肢数")
constexpr int kLegsH = 1086;           // stirrup legs on the h side ("横向肢数")
constexpr int kRopeSpacing = 1089;     // spacing sr of the rope turns, mm
constexpr int kWidth = 1090;           // width b (0: circular of diameter h), mm
constexpr int kLength = 1119;          // effective length l0, mm
constexpr int kHeight = 1120;          // height h or diameter D, mm

}  // namespace qov::dlg136
