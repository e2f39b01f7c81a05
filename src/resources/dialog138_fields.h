// Field ids of dialog 138 (shear of a column enlarged on all sides: codes 113
// rectangular design, 114 rectangular check, 121 circular check), for the
// routines that read and fill it. The status line is kStatusLine
// (resources/layout.h).
#pragma once

namespace qov::dlg138 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kForce = 1017;            // axial compression N, kN
constexpr int kForceAdded = 1019;       // axial compression added by the strengthening, kN
constexpr int kShear = 1021;            // design shear V, kN (113)
constexpr int kMemberName = 1029;       // member name
constexpr int kConcreteOld = 1035;      // existing concrete grade, C13..C80
constexpr int kConcreteNew = 1036;      // new concrete grade, C20..C80
constexpr int kSteelOld = 1039;         // existing stirrup grade, 235..500
constexpr int kBuildingClass = 1040;    // building class A, B, C
constexpr int kClearHeight = 1042;      // clear height of the column Hn, mm
constexpr int kSteelNew = 1052;         // new stirrup grade, 235..500
constexpr int kDiameterOld = 1054;      // existing stirrup diameter d1 (6.5 stored as 7)
constexpr int kCoverOld = 1057;         // a1 = a'1, existing bars to the existing faces, mm
constexpr int kCoverNew = 1059;         // a = a', new bars to the enlarged faces, mm
constexpr int kSeismic = 1060;          // check box: seismic design
constexpr int kDiameterNew = 1061;      // new stirrup diameter d2 (114, 121)
constexpr int kSpacingOld = 1074;       // existing stirrup spacing s1, mm
constexpr int kSpacingNew = 1076;       // new stirrup spacing s2, mm (114, 121)
constexpr int kLegsOld = 1086;          // legs of the existing stirrups
constexpr int kWidthOld = 1089;         // existing width b1, mm (113, 114)
constexpr int kWidthNew = 1090;         // enlarged width b2, mm (113, 114)
constexpr int kHeightOld = 1119;        // existing height h1, mm; 121: diameter D1
constexpr int kHeightNew = 1120;        // enlarged height h2, mm; 121: diameter D2

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kB1Label = 1002;           // label "b" of the existing width
constexpr int kB1Sub = 1031;             // its subscript "1"
constexpr int kB2Label = 1080;           // label "b" of the enlarged width
constexpr int kB2Sub = 1073;             // its subscript "2"
constexpr int kNewDiameterLabel = 1079;  // label "φ" of the new stirrup diameter
constexpr int kNewDiameterSub = 1187;    // its subscript "2"
constexpr int kNewSpacingLabel = 1085;   // label "s" of the new stirrup spacing
constexpr int kNewSpacingSub = 1186;     // its subscript "2"
constexpr int kNewLegsLabel = 1188;      // label "肢数" of the new stirrup legs
constexpr int kNewLegsSub = 1011;        // its subscript "2"
constexpr int kNewLegsValue = 1049;      // label "=2", the new legs
constexpr int kShearLabel = 1071;        // label "V" of the shear

}  // namespace qov::dlg138
