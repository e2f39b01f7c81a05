// Field ids of dialog 109 (beam strengthened in shear by flat steel strips
// bonded round it as hoops: codes 407 design, 408 check), for the routines
// that read and fill it. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg109 {

constexpr int kPreview = 1003;      // preview picture
constexpr int kLoad = 1015;         // 407: shear force V, kN; 408: strip spacing S_a, mm
constexpr int kLoadLabel = 1022;    // label of kLoad
constexpr int kMemberName = 1029;   // member name
constexpr int kConcrete = 1035;     // concrete grade, C9..C80
constexpr int kStirrups = 1036;     // stirrup grade
constexpr int kStrip = 1037;        // strip steel Q235..Q460
constexpr int kAnchorage = 1039;    // hoop anchorage kind 1..3
constexpr int kClass = 1040;        // building class A/B/C
constexpr int kA = 1042;            // bars' centroid to the near face a_s, mm
constexpr int kDiameter = 1052;     // stirrup diameter, mm (6.5 stored as 7)
constexpr int kThickness = 1053;    // strip thickness t, mm
constexpr int kWidth = 1054;        // strip width w_sp, mm
constexpr int kLoadDistance = 1057; // distance a of the concentrated load from the support, mm
constexpr int kLegs = 1059;         // stirrup legs n
constexpr int kConcentrated = 1060; // beam loaded mainly by concentrated loads
constexpr int kSpanDepth = 1069;    // span-to-depth ratio above 2.5 (seismic design)
constexpr int kHsp = 1086;          // height h_sp of the strips from the soffit, mm
constexpr int kB = 1089;            // web width b, mm
constexpr int kH = 1090;            // section depth h, mm
constexpr int kSeismic = 1103;      // seismic design
constexpr int kSpacing = 1119;      // stirrup spacing s, mm
constexpr int kFlange = 1120;       // compression-flange depth h'f, mm (0: rectangle)

}  // namespace qov::dlg109
