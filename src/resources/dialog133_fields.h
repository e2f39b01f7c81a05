// Field ids of dialog 133 (frame column strengthened in shear by bonded flat
// steel strips as closed hoops: codes 411 design, 412 check), for the routines
// that read and fill it. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg133 {

constexpr int kPreview = 1003;     // preview picture
constexpr int kN = 1007;           // axial force N, kN (compression positive)
constexpr int kLoad = 1015;        // 411: shear force V, kN; 412: clear strip spacing S, mm
constexpr int kLoadLabel = 1018;   // label of kLoad
constexpr int kMemberName = 1029;  // member name
constexpr int kConcrete = 1035;    // concrete grade, C9..C80
constexpr int kStirrups = 1036;    // stirrup grade
constexpr int kStrip = 1037;       // strip steel Q235..Q460
constexpr int kDiameter = 1039;    // stirrup diameter, mm (6.5 stored as 7)
constexpr int kClass = 1040;       // building class A/B/C
constexpr int kA = 1042;           // bars' centroid to the near face a, mm
constexpr int kSpacing = 1052;     // stirrup spacing s, mm
constexpr int kThickness = 1053;   // strip thickness t, mm
constexpr int kWidth = 1054;       // strip width w, mm
constexpr int kLegs = 1057;        // stirrup legs n
constexpr int kHn = 1059;          // clear column height Hn, mm
constexpr int kSeismic = 1060;     // seismic design
constexpr int kB = 1086;           // section width b, mm
constexpr int kH = 1089;           // section height h, mm

}  // namespace qov::dlg133
