// Field ids of dialog 132 (axial column jacketed by bonded steel sections:
// codes 401 and 402), for the routines that read and fill it. The status line
// is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg132 {

constexpr int kPreview = 1003;     // preview picture
constexpr int kAs0 = 1007;         // existing longitudinal bars A's0, mm2
constexpr int kForce = 1015;       // 401: axial force N, kN; 402: steel sections A'a, mm2
constexpr int kMemberName = 1029;  // member name
constexpr int kConcrete = 1035;    // concrete grade, C9..C80
constexpr int kBars = 1036;        // bar grade
constexpr int kL0 = 1042;          // effective length l0, mm
constexpr int kAlpha = 1051;       // strength utilisation factor alpha_a, 0.9 or 1.0
constexpr int kFa = 1057;          // design compressive strength f'a of the sections, N/mm2
constexpr int kB = 1059;           // width b, mm
constexpr int kH = 1086;           // height h, mm

}  // namespace qov::dlg132
