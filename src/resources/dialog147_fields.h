// Field ids of dialog 147 (simply supported beam under four-point loading
// whose shear spans are strengthened by steel plates anchored with bolts to
// its side faces: code 415), for the routine that reads and fills it. The
// status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg147 {

constexpr int kPreview = 1003;       // preview picture
constexpr int kAs = 1007;            // tension bar area A_s, mm2
constexpr int kAsp = 1015;           // compression bar area A'_s, mm2
constexpr int kMemberName = 1029;    // member name
constexpr int kConcrete = 1035;      // concrete grade, C13..C80
constexpr int kBars = 1036;          // longitudinal bar grade
constexpr int kStirrups = 1037;      // stirrup grade
constexpr int kDiameter = 1039;      // stirrup diameter, mm (6.5 stored as 7)
constexpr int kA = 1042;             // tension bars' centroid to the near face a_s, mm
constexpr int kSpacing = 1052;       // stirrup spacing s, mm
constexpr int kHalfSupport = 1057;   // half the support width b_1, mm
constexpr int kLegs = 1059;          // stirrup legs
constexpr int kIndependent = 1060;   // independent beam
constexpr int kShearSpan = 1086;     // distance a of the load from the support, mm
constexpr int kHp = 1089;            // plate width h_p (vertical extent), mm
constexpr int kFyp = 1090;           // plate yield strength f_yp, MPa
constexpr int kFyb = 1091;           // bolt yield strength f_yb, MPa
constexpr int kPlateTop = 1119;      // plate upper edge to the beam top a'_p, mm
constexpr int kB = 1120;             // beam width b, mm
constexpr int kH = 1121;             // beam height h, mm
constexpr int kBolts = 1122;         // bolts m within the shear span
constexpr int kBoltDiameter = 1123;  // bolt diameter d_b, mm
constexpr int kRows = 1125;          // bolt rows
constexpr int kTp = 1127;            // total thickness t_p of the plates on both sides, mm

}  // namespace qov::dlg147
