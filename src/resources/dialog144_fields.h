// Field ids of dialog 144 (shear capacity of a column of an existing A- or
// B-class building, code 1205). The status line is kStatusLine, the preview
// kPreview, the member name kMemberName and the result box kResultBoxAlt
// (resources/layout.h).
#pragma once

namespace qov::dlg144 {

constexpr int kAxialForce = 1015;      // axial force N, kN, compression positive
constexpr int kConcrete = 1035;        // existing concrete, C13 ... C60
constexpr int kStirrupGrade = 1036;    // design strength of the stirrups f_yv
constexpr int kStirrupDiameter = 1039; // stirrup diameter (6.5 stored as 7)
constexpr int kBuildingClass = 1040;   // A or B class
constexpr int kCover = 1042;           // a, bars' centroid to the near face, mm
constexpr int kLegs = 1057;            // stirrup legs n
constexpr int kClearHeight = 1059;     // clear height H_n, mm
constexpr int kOutputFrame = 1063;     // group box "输出结果" around the status line
constexpr int kSpacing = 1086;         // stirrup spacing s, mm
constexpr int kWidth = 1089;           // width b, mm
constexpr int kHeight = 1119;          // height h (along the shear), mm

}  // namespace qov::dlg144
