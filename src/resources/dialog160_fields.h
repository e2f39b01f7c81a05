// Field ids of dialog 160 (code 515): the small-eccentricity rectangular
// column wrapped with fibre sheet, for the routine that reads and fills
// them. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg160 {

constexpr int kPreview = 1003;      // preview picture
constexpr int kAxialForce = 1007;   // axial force N, kN
constexpr int kBarArea = 1017;      // bar area on each side As = A's, mm2
constexpr int kThickness = 1019;    // sheet thickness tf, mm
constexpr int kMemberName = 1029;   // member name
constexpr int kConcrete = 1035;     // concrete grade, C13..C80
constexpr int kBarGrade = 1036;     // bar grade 235..500
constexpr int kProduct = 1037;      // sheet product 1..8
constexpr int kEnvironment = 1039;  // environment 1 indoor, 2 ordinary outdoor
constexpr int kCorners = 1040;      // corner treatment 1 rounded, 2 arc-shaped faces
constexpr int kWidth = 1042;        // width b, mm
constexpr int kHeight = 1057;       // height h, mm
constexpr int kCover = 1059;        // bar centre to the near face a = a', mm
constexpr int kSeismic = 1060;      // seismic design
constexpr int kLength = 1086;       // column length lc (the effective length), mm
constexpr int kRadius = 1089;       // corner radius rc, mm

}  // namespace qov::dlg160
