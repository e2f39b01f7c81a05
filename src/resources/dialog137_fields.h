// Field ids of dialog 137 (axially compressed column: codes 108 and 109
// enlarged by a concrete jacket, 201, 202 and 203 with replaced concrete; the
// ferrocement types 803 and 804 use the fields marked so), for the routines
// that read and fill it. The status line is kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg137 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kBarsOldArea = 1007;      // existing longitudinal bars A's0, mm2
constexpr int kForce = 1015;            // axial force N, kN (109: added bars A's, mm2)
constexpr int kMeshBars = 1017;         // longitudinal mesh bars A'se, mm2 (803, 804)
constexpr int kMemberName = 1029;       // member name
constexpr int kConcreteOld = 1035;      // existing concrete grade
constexpr int kConcreteNew = 1036;      // new or replacement concrete grade, C20..C80
constexpr int kBarsOld = 1040;          // existing bar grade
constexpr int kLength = 1042;           // effective length l0, mm
constexpr int kBarsNew = 1051;          // new bar grade (108, 109); propping (201-203)
constexpr int kMeshTransverse = 1052;   // transverse mesh bar grade (803, 804)
constexpr int kHoopDiameter = 1054;     // transverse bar diameter, mm (803, 804)
constexpr int kWidthOld = 1059;         // existing width b1, mm; 0: a circular column
constexpr int kHeightOld = 1086;        // existing height h1 or diameter, mm
constexpr int kWidthNew = 1089;         // enlarged width b, mm (202, 203: replacement thickness t)
constexpr int kHoopSpacing = 1090;      // transverse bar spacing sh, mm (803, 804)
constexpr int kHeightNew = 1119;        // enlarged height or diameter h, mm
constexpr int kChamferRadius = 1120;    // chamfer radius r, mm (803, 804)

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kWidthOldSub = 1004;          // subscript "1" of the label of kWidthOld
constexpr int kHeightOldSub = 1031;         // subscript "1" of the label of kHeightOld
constexpr int kWidthNewLabel = 1006;        // label "增大后b" of kWidthNew
constexpr int kHeightNewLabel = 1008;       // label "增大后h" of kHeightNew
constexpr int kChamferRadiusLabel = 1010;   // label of kChamferRadius
constexpr int kCircleNote = 1011;           // note "注：b1=b=0 为圆柱增大截面"
constexpr int kConcreteNewLabel = 1072;     // label "后浇混凝土" of kConcreteNew
constexpr int kForceLabel = 1080;           // label of kForce
constexpr int kMeshTransverseLabel = 1085;  // label "新配横筋网" of kMeshTransverse
constexpr int kHoopDiameterLabel = 1186;    // label of kHoopDiameter
constexpr int kMeshBarsLabel = 1187;        // label of kMeshBars
constexpr int kHoopSpacingLabel = 1188;     // label "sh/mm" of kHoopSpacing

}  // namespace qov::dlg137
