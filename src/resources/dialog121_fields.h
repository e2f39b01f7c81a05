// Field ids of dialog 121 (a column wound with steel wire, code 701). The
// status line is kStatusLine, the preview kPreview and the member name
// kMemberName (resources/layout.h).
#pragma once

namespace qov::dlg121 {

constexpr int kStirrupDiameter = 1035;  // existing stirrup diameter, mm (6.5 stored as 7)
constexpr int kWireDiameter = 1036;     // wire diameter 4, 5 or 7 mm
constexpr int kStirrupSteel = 1037;     // existing stirrup grade
constexpr int kCover = 1042;            // cover c of the longitudinal bars, mm
constexpr int kLegsB = 1057;            // stirrup legs within b (circular: each way)
constexpr int kLegsH = 1059;            // stirrup legs within h
constexpr int kStirrupSpacing = 1086;   // stirrup spacing s, mm
constexpr int kWireSpacing = 1089;      // wire spacing ss, mm
constexpr int kWidth = 1090;            // width b (0: circular of diameter h), mm
constexpr int kRadius = 1119;           // corner radius r under the wire, mm
constexpr int kHeight = 1120;           // height h or diameter D, mm

}  // namespace qov::dlg121
