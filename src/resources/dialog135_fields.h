// Field ids of dialog 135 (rectangular column under eccentric compression
// enlarged on one side: code 116 on the tension side, 117 on the compression
// side), for the routines that read and fill it. The status line is
// kStatusLine (resources/layout.h).
#pragma once

namespace qov::dlg135 {

constexpr int kPreview = 1003;          // preview picture
constexpr int kBars = 1007;             // existing bars on each side As0 = A's0, mm2
constexpr int kForce = 1017;            // axial force N, kN
constexpr int kMomentLarger = 1019;     // larger end moment Mm (M2), kN*m
constexpr int kMomentOther = 1021;      // other end moment Mn (M1), kN*m, signed
constexpr int kMemberName = 1029;       // member name
constexpr int kConcreteOld = 1035;      // existing concrete grade, C13..C80
constexpr int kBarsOld = 1036;          // existing bar grade, 335/400/500
constexpr int kBarsNew = 1037;          // new bar grade, 335/400/500
constexpr int kConcreteNew = 1039;      // new concrete grade, C20..C80 (117)
constexpr int kBuildingClass = 1040;    // building class A, B, C
constexpr int kCover = 1042;            // a (116) or a' (117), mm
constexpr int kHeightNew = 1057;        // height after enlargement h1, mm
constexpr int kSeismic = 1060;          // check box: seismic design
constexpr int kExistingBars = 1059;     // d (116) or d' (117), mm
constexpr int kLength = 1086;           // calculation length lc, mm
constexpr int kWidth = 1089;            // width b, mm
constexpr int kHeight = 1119;           // existing height h, mm

// Labels, notes and boxes that the rows of the table of types blank or hide
// for the types that do not use them.
constexpr int kConcreteNewLabel = 1041;   // label " 新混凝土" of kConcreteNew
constexpr int kExistingBarsComma = 1188;  // label "，" before kExistingBars

}  // namespace qov::dlg135
