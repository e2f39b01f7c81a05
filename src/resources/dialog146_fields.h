// Field ids of dialog 146 (beam strengthened in flexure by steel plates
// anchored with bolts to its side faces, each with an optional stiffening
// rib: code 414), for the routine that reads and fills it. The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg146 {

constexpr int kPreview = 1003;        // preview picture
constexpr int kAs = 1007;             // tension bar area A_s, mm2
constexpr int kAsp = 1015;            // compression bar area A'_s, mm2
constexpr int kMemberName = 1029;     // member name
constexpr int kBolts = 1033;          // bolts m between the section of maximum moment and the plate end
constexpr int kConcrete = 1035;       // concrete grade, C13..C80
constexpr int kBars = 1036;           // longitudinal bar grade
constexpr int kStirrups = 1037;       // stirrup grade
constexpr int kDiameter = 1039;       // stirrup diameter, mm (6.5 stored as 7)
constexpr int kA = 1042;              // tension bars' centroid to the near face a_s, mm
constexpr int kSpacing = 1052;        // stirrup spacing s_v, mm
constexpr int kAp = 1057;             // compression bars' centroid to the near face a'_s, mm
constexpr int kHp = 1059;             // plate width h_p (vertical extent), mm
constexpr int kCover = 1086;          // cover c of the longitudinal bars, mm
constexpr int kPlateBottom = 1089;    // plate lower edge to the beam bottom a_p, mm
constexpr int kFyp = 1090;            // yield strength of plates and ribs f_yp, MPa
constexpr int kFyb = 1091;            // bolt yield strength f_yb, MPa
constexpr int kBoltSpacing = 1092;    // horizontal bolt spacing s_b, mm
constexpr int kB = 1093;              // beam width b, mm
constexpr int kH = 1094;              // beam height h, mm
constexpr int kPlateTop = 1119;       // plate upper edge to the beam top a'_p, mm
constexpr int kRibThickness = 1120;   // rib thickness t_s, mm
constexpr int kRibWidth = 1121;       // rib width b_s, mm
constexpr int kRibDepth = 1122;       // rib centre to the beam top d'_s, mm
constexpr int kBoltDiameter = 1123;   // bolt diameter d_b, mm
constexpr int kRows = 1125;           // bolt rows n_b
constexpr int kToggle = 1126;         // "打开简报"
constexpr int kTp = 1127;             // plate thickness t_p, mm

}  // namespace qov::dlg146
