// Field ids of dialog 165 (column jacketed by a concrete-filled steel tube:
// codes 417 axial check, 418 eccentric check), for the routines that read and
// fill it. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg165 {

constexpr int kPreview = 1003;     // preview picture
constexpr int kAs0 = 1007;         // total area of the existing bars As, mm2
constexpr int kForce = 1015;       // axial force N, kN
constexpr int kThickness = 1017;   // tube wall thickness t, mm
constexpr int kMm = 1019;          // 418: larger end moment Mm, kN*m
constexpr int kMn = 1021;          // 418: smaller end moment Mn, kN*m (signed)
constexpr int kMemberName = 1029;  // member name
constexpr int kConcrete = 1035;    // existing concrete grade, C9..C80
constexpr int kSteel = 1036;       // tube steel Q235..Q460
constexpr int kNewConcrete = 1037; // new (filling) concrete grade, C40..C80
constexpr int kBars = 1040;        // grade of the existing bars
constexpr int kL0 = 1042;          // effective length l0, mm
constexpr int kJacket = 1051;      // jacket type 1..4 (圆套圆, 方套方, 圆套方, 方套圆)
constexpr int kColumn = 1059;      // existing column: diameter D1 or side B1, mm
constexpr int kTube = 1086;        // tube: inner diameter D or inner side Ba, mm
constexpr int kMmLabel = 1186;     // label of kMm
constexpr int kMnLabel = 1187;     // label of kMn

}  // namespace qov::dlg165
