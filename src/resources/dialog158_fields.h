// Field ids of dialog 158 (code 514): the eccentrically loaded circular
// column wrapped with fibre sheet, for the routine that reads and fills
// them. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg158 {

constexpr int kPreview = 1003;      // preview picture
constexpr int kThickness = 1007;    // sheet thickness tf, mm
constexpr int kAxialForce = 1015;   // axial force N, kN
constexpr int kBarArea = 1017;      // area of all longitudinal bars As, mm2
constexpr int kMoment = 1019;       // end moment Mm, kN*m
constexpr int kMemberName = 1029;   // member name
constexpr int kConcrete = 1035;     // concrete grade, C13..C80
constexpr int kBarGrade = 1036;     // bar grade 235..500
constexpr int kProduct = 1037;      // sheet product 1..8
constexpr int kEnvironment = 1039;  // environment 1 indoor, 2 ordinary outdoor
constexpr int kDiameter = 1042;     // diameter D, mm
constexpr int kCover = 1057;        // bar centre to the face a, mm
constexpr int kLength = 1059;       // column length lc (the effective length), mm
constexpr int kSeismic = 1060;      // seismic design

}  // namespace qov::dlg158
