// Field ids of dialog 157 (code 521): the axial-load ratio of a column
// lowered by wrapping it with fibre sheet, for the routine that reads and
// fills them. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg157 {

constexpr int kPreview = 1003;       // preview picture
constexpr int kThickness = 1007;     // sheet thickness tf, mm
constexpr int kAxialForce = 1015;    // axial force N, kN
constexpr int kMemberName = 1029;    // member name
constexpr int kConcrete = 1035;      // concrete grade, C13..C80
constexpr int kHoopGrade = 1036;     // hoop grade 235..500 (out of use)
constexpr int kProduct = 1037;       // sheet product 1..8
constexpr int kEnvironment = 1039;   // environment 1 indoor, 2 ordinary outdoor
constexpr int kShape = 1040;         // section 1 circular, 2 rectangular (out of use)
constexpr int kWidth = 1042;         // width b, mm (0: a circular column)
constexpr int kHeight = 1057;        // height h (the diameter of a circle), mm
constexpr int kStripWidth = 1059;    // strip width wf, mm (out of use)
constexpr int kStripSpacing = 1086;  // clear strip spacing sf, mm (out of use)
constexpr int kRadius = 1089;        // corner radius rc, mm
constexpr int kLength = 1119;        // effective length l0, mm

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kStripWidthLabel = 1011;    // label "纤维条带宽Wf"
constexpr int kWrapGroup = 1012;          // group box "截面加固方式(输入)"
constexpr int kStripSpacingLabel = 1014;  // label "纤维条带净间距Sf"
constexpr int kHoopStrengthLabel = 1072;  // label "相当箍筋强度"

}  // namespace qov::dlg157
