// Field ids of dialog 106 (beam shear by section enlargement, codes 103 to
// 107), for the routines that read and fill it. The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg106 {

constexpr int kPreview = 1003;           // preview picture
constexpr int kShear = 1015;             // design shear V, kN (107: new Asv2/s2, mm2/mm)
constexpr int kMemberName = 1029;        // member name
constexpr int kConcreteOld = 1035;       // existing concrete grade, C13..C80
constexpr int kStirrupSteelOld = 1036;   // existing stirrup steel grade
constexpr int kStirrupSteelNew = 1037;   // new stirrup steel grade (106, 107)
constexpr int kConcreteNew = 1039;       // new concrete grade, C20..C80
constexpr int kBuildingClass = 1040;     // A, B or C class of a seismic appraisal
constexpr int kLoadDistance = 1042;      // distance of the concentrated load from the support, mm
constexpr int kStirrupDiameter = 1054;   // existing stirrup diameter, mm
constexpr int kCover = 1057;             // a under the strengthened h0 (106, 107), mm
constexpr int kStirrupLegs = 1059;       // existing stirrup legs
constexpr int kConcentrated = 1060;      // check box: concentrated load dominant
constexpr int kSpanRatio = 1069;         // check box: span-to-depth ratio above 2.5
constexpr int kStirrupSpacing = 1074;    // existing stirrup spacing, mm
constexpr int kWidth = 1086;             // existing width b, mm
constexpr int kHeightExisting = 1089;    // existing effective height h01, mm
constexpr int kWidthAfter = 1090;        // width after strengthening b2, mm
constexpr int kSeismic = 1103;           // check box: seismic design
constexpr int kHeightAfter = 1119;       // effective height after strengthening h0, mm
constexpr int kFlange = 1120;            // flange height t of a T or I section, mm

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kHeightAfterSub = 1004;        // subscript "0" of the label of kHeightAfter
constexpr int kHeightAfterLabel = 1008;      // label "加固后h" of kHeightAfter
constexpr int kCoverLabel = 1016;            // label "a" of kCover
constexpr int kShearLabel = 1020;            // label "剪力/kN(输入)" of kShear
constexpr int kWidthAfterLabel = 1030;       // label "加固后b" of kWidthAfter
constexpr int kWidthAfterSub = 1055;         // its subscript "2"
constexpr int kStirrupSteelNewLabel = 1031;  // label "新箍筋" of kStirrupSteelNew
constexpr int kConcreteNewLabel = 1045;      // label "新混凝土" of kConcreteNew

}  // namespace qov::dlg106
