// Field ids of dialog 122 (code 507): the axial column confined by fibre
// sheet, for the routine that reads and fills them. The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg122 {

constexpr int kPreview = 1003;      // preview picture
constexpr int kBarArea = 1007;      // area A's0 of the existing longitudinal bars, mm2
constexpr int kThickness = 1015;    // thickness tf of one fibre layer, mm
constexpr int kMemberName = 1029;   // member name
constexpr int kConcrete = 1035;     // concrete grade, C13..C80
constexpr int kBarGrade = 1036;     // bar grade 235..500
constexpr int kModulus = 1037;      // fibre modulus Ef, N/mm2
constexpr int kImportance = 1039;   // member importance: item 1 ordinary, 2 important
constexpr int kRadius = 1042;       // corner radius r, mm
constexpr int kLayers = 1057;       // fibre layers nf
constexpr int kLength = 1059;       // effective length l0, mm
constexpr int kWidth = 1086;        // width b, mm (0: a circular column)
constexpr int kHeight = 1089;       // height h (the diameter of a circle), mm

}  // namespace qov::dlg122
