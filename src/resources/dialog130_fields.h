// Field ids of dialogs 130 (code 204, design) and 128 (code 205, check) of a
// rectangular column under eccentric compression with replaced concrete, for
// the routines that read and fill them. The status line is kStatusLine
// (resources/layout.h).
#pragma once

namespace qov::dlg130 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kForce = 1015;            // 204: axial force N, kN; 205: eccentricity e0, mm
constexpr int kBarsTension = 1017;      // tension bars As, mm2
constexpr int kBarsCompression = 1019;  // compression bars A's, mm2
constexpr int kMomentLarger = 1021;     // 204: larger end moment Mm, kN*m; 205: Mn/Mm
constexpr int kMomentSmaller = 1023;    // 204: smaller end moment Mn, kN*m (not in 128)
constexpr int kMemberName = 1029;       // member name
constexpr int kConcreteOld = 1035;      // existing concrete grade, C9..C80
constexpr int kBars = 1036;             // bar grade, 335/400/500
constexpr int kConcreteNew = 1037;      // replacement concrete grade, C20..C80
constexpr int kCover = 1042;            // a = a's, bar centroid to the near face, mm
constexpr int kLength = 1057;           // effective length lc, mm
constexpr int kDepth = 1059;            // replacement depth hn, mm (128 only)
constexpr int kWidth = 1086;            // width b, mm
constexpr int kHeight = 1089;           // height h, mm

}  // namespace qov::dlg130
