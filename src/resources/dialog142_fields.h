// Field ids of dialog 142 (storey shear capacity of a column of an existing
// A-class building, code 1201). The status line is kStatusLine, the preview
// kPreview and the member name kMemberName (resources/layout.h).
#pragma once

namespace qov::dlg142 {

constexpr int kAxialForce = 1007;      // axial force N, kN, compression positive
constexpr int kAs = 1015;              // A_s = A'_s, bars of one side, mm2
constexpr int kConcrete = 1035;        // existing concrete, C13 ... C60
constexpr int kBarGrade = 1036;        // characteristic strength of the bars f_yk
constexpr int kStirrupGrade = 1037;    // characteristic strength of the stirrups f_yvk
constexpr int kStirrupDiameter = 1039; // stirrup diameter (6.5 stored as 7)
constexpr int kCover = 1042;           // a = a', bars' centroid to the near face, mm
constexpr int kSpacing = 1052;         // stirrup spacing s, mm
constexpr int kLegs = 1057;            // stirrup legs n
constexpr int kClearHeight = 1059;     // clear height H_n, mm
constexpr int kWidth = 1086;           // width b, mm
constexpr int kHeight = 1089;          // height h, mm

}  // namespace qov::dlg142
